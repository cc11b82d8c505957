#pragma once
// The built-in tutorial records: one per game situation, each with two main
// topics, up to seven tips under a header, and the pages of the practice-mode
// box and the Hint button. The games select the record that fits the moment
// and write live advice into a copy of it (the panel's); the table itself is
// never changed.

#include <cstdint>

namespace tutorial {

inline constexpr int32_t kPages = 11;
inline constexpr int32_t kTitleSize = 64;
inline constexpr int32_t kTextSize = 2048;
inline constexpr int32_t kHeaderSize = 64;
/// Pages 0 and 1 are the main topics, 2..8 the tips, 9 the practice-mode box
/// and 10 the Hint button.
inline constexpr int32_t kStrategyPage = 1;
inline constexpr int32_t kPracticePage = 9;
inline constexpr int32_t kHintPage = 10;
/// A box height that fits the info window to its text and pictures.
inline constexpr int16_t kFitHeight = -1;

/// Record keys, by situation.
enum Key : int32_t {
  kEndKey = -1,
  kNone = 0,              // no topic applies (a computer acts, a hand ends, set-up)
  kBlackjackBet = 1,      // blackjack: the human places a bet
  kBlackjackInsurance = 2,
  kBlackjackPlay = 3,     // blackjack: the human's turn to act
  kPokerBet = 4,
  kPokerDiscard = 5,
  kPaiGowBet = 6,
  kPaiGowPlay = 7,
  kVideoPokerBet = 8,
  kVideoPokerHold = 9,
  kCrapsBet = 10,
  kRoulette = 11,
  kSlots = 12,
};
inline constexpr int32_t kRecordCount = 13;

struct TutorialPage {
  char title[kTitleSize];  // empty: not listed
  char text[kTextSize];    // empty: never highlights
  int16_t boxWidth;
  int16_t boxHeight;       // kFitHeight in every built-in page
  int32_t view1;           // pictures under the text, 0 = none
  int32_t view2;
  int32_t view2dx;         // the second picture's offset from the first
  int32_t view2dy;
};

struct TutorialRecord {
  int32_t key;   // kEndKey ends the table
  int32_t hint;  // nonzero: the situation offers a hint
  char header[kHeaderSize];
  TutorialPage pages[kPages];
};

/// The table: kRecordCount records in key order, then the end record.
const TutorialRecord* BuiltInRecords();
/// The record with that key, searched up to the end record; null when none.
const TutorialRecord* FindRecord(int32_t key);

}  // namespace tutorial
