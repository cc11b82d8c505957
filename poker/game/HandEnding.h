#pragma once
// The end of a hand as every family plays it, state by state: the showdown
// level by level (each hand shown in turn, then the level paid, then the next
// level), a pot taken without a showdown, the closing remark or the
// tournament's last word, the pause and the hand banked. What a family shows
// of a hand, how it pays a level and which remarks it makes stay its own,
// behind HandEndFamily.

#include <cstdint>

#include "poker/game/PokerGame.h"
#include "poker/game/PotSettlement.h"
#include "poker/game/TableTalk.h"

namespace poker {

/// The states of the end of a hand, counted from the family's first one.
enum HandEndState : int32_t {
  kEndLevelStart = 0,   // a pot level starts, or the showdown is over
  kEndShowNext = 1,     // the next hand of the level is shown
  kEndPayLevel = 2,     // the level is paid
  kEndUncontested = 3,  // the last player in takes the pot
  kEndClosing = 4,      // the tournament check and the closing remark
  kEndTournament = 5,   // the tournament's last word
  kEndPause = 6,        // the pause after the hand
  kEndToEnd = 7,
  kEndHandOver = 9,     // the hand is banked
};

/// Waits until the view is no longer busy (a remark spoken) instead of ticks.
inline constexpr int32_t kWaitForView = -1;

/// The state the end of a hand enters next and what it waits for first.
struct HandEndStep {
  int32_t next = kEndHandOver;
  int32_t ticks = 0;  // game steps, or kWaitForView
  bool done = false;  // the hand is banked: nothing follows
};

/// What a family does at the end of its hand.
class HandEndFamily {
 public:
  virtual ~HandEndFamily() = default;
  /// The action captions go before the hands are shown.
  virtual void HideCaptionsForShowdown() = 0;
  /// Cards are shown down in this hand.
  virtual void MarkShowdownHand() = 0;
  /// The hand at the betting position is shown and judged.
  virtual void ShowHand(int16_t position) = 0;
  /// The level shown is paid; the levels after it are side pots.
  virtual void PayShownLevel() = 0;
  virtual void PayUncontestedPot() = 0;
  /// The family's settlement of the hand (talk codes, players, payer).
  virtual PotSettlement Settlement() = 0;
  /// What the closing remarks call a strong hand.
  virtual StrongHands ClosingStrongHands() const = 0;
  /// Where the tournament's winner is kept between the two remark states.
  virtual int32_t& TournamentWinnerSeat() = 0;
  /// A computer's remark; false when it is silent.
  virtual bool SayClosingRemark(int32_t seat, TalkRemark remark) = 0;
  /// The casino's play-speed setting (the pause after the hand).
  virtual int32_t ClosingPlaySpeed() const = 0;
};

/// Runs one state of the end of a hand and answers the next.
HandEndStep RunHandEnd(PokerGame& game, HandEndFamily& family, int32_t state);

}  // namespace poker
