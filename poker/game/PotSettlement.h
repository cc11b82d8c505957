#pragma once
// The end of a hand as the draw, stud and hold'em families share it: a pot
// level paid to its winner, to tied winners one after another or in its high
// and low halves, a pot taken without a showdown, the pot-size rule of the
// closing remark, the remark itself and the tournament's last word. What each
// family shows at its showdown, how it moves money and its talk codes stay its
// own; where the games differ (the low half's qualifier, which winners talk,
// what counts as a strong hand) the family says so through the arguments.

#include <cstdint>
#include <functional>

#include "poker/game/PokerGame.h"
#include "poker/game/TableTalk.h"

namespace poker {

/// A talk code a family does not have.
inline constexpr int32_t kNoTalkCode = INT32_MIN;

/// A family's talk codes for the end of a hand (its action codes are others).
struct EndTalkCodes {
  int32_t nothing = 0;
  int32_t potTaken = kNoTalkCode;
  int32_t smallPot = kNoTalkCode;
  int32_t bigPot = kNoTalkCode;
  int32_t uncontested = kNoTalkCode;
  int32_t tiedPot = kNoTalkCode;
  int32_t scoop = kNoTalkCode;
  int32_t splitHalves = kNoTalkCode;
  int32_t tournamentLead = kNoTalkCode;
};

/// From which hand category up the closing remarks call a hand strong: the
/// computer winner's, the human winner's (the table's answer) and the losing
/// computer's that answers.
struct StrongHands {
  HandCategory winner = kFullHouse;
  HandCategory humanWinner = kFlush;
  HandCategory loser = kFullHouse;
};

/// How a hi-lo level is split.
struct SplitRules {
  /// A low above this does not qualify for the low half.
  HandValue lowQualifier;
  /// A half's winner with nobody in the other half talks as the pot's taker,
  /// and tied winners of a half talk only then (else tied high winners talk
  /// and the remark is dropped when the low half has winners).
  bool loneHalfTalks = false;
};

/// The seat that speaks and its remark; no seat: nobody.
struct RemarkChoice {
  int32_t seat = -1;
  TalkRemark remark = TalkRemark::kCount;
  bool Speaks() const { return seat >= 0; }
};

/// Game steps of the pause after a hand at the play-speed setting: a second
/// for the fastest, one more for each of the next two, three at most.
int32_t ClosingPauseTicks(int32_t playSpeed);

/// Whether a computer player sits at the seat.
bool IsComputerSeat(const PokerGame& game, int32_t seat);
/// A computer player drawn at random, among those still betting in the hand
/// or among all seated; -1 (and nothing drawn) when there is none.
int32_t DrawComputerSeat(const PokerGame& game, bool inHandOnly);

/// The end of one hand: its level payouts set the family's talk code and the
/// seat that comments, which the closing remark then reads.
class PotSettlement {
 public:
  /// Pays a position's winnings (units) into its seat the family's way.
  using PaySeat = std::function<void(int32_t position, int32_t units)>;
  /// Records the seat's win without a showdown in the opponent statistics.
  using RecordWin = std::function<void(int32_t seat)>;

  /// `players` is the hand's count for the pot-size rule; `firstLevel` whether
  /// the level paid is the hand's first (only it makes the small- or big-pot
  /// remark, besides a pot taken without a showdown).
  PotSettlement(PokerGame& game, const EndTalkCodes& codes, int32_t& talk, int32_t& talkSeat, int32_t players,
                bool firstLevel, PaySeat pay);

  /// The pot-size rule: a big or a small pot, else `otherwise`.
  void SetPotTalk(int32_t units, int32_t otherwise);
  /// A tied winner's part in the remark: the first computer among the tied
  /// winners comments (a coin lets each later one take over); without a
  /// computer among them there is no remark.
  void TieTalk(int32_t seat, bool computerSeen);

  /// A level with one side: its winner (the side's best hand) takes it, tied
  /// winners are paid one by one, lowest position first, each marked a
  /// winner. Answers the winner's position or kTie (or below 0: nobody).
  int16_t PayLevel(int32_t side);
  /// A hi-lo level: the high half and the qualifying low half, each winner
  /// marked (high: winnings, low: split); one hand may take both.
  void PaySplitLevel(const SplitRules& rules);
  /// The last player not folded takes the whole pot; answers the position.
  int16_t PayUncontested(const RecordWin& record);

  /// In a casino tournament: the winner's seat once it is over (-1 while it
  /// goes on or outside one); while it goes on, a computer's win may turn into
  /// the remark on its lead.
  int32_t CheckTournament();
  /// The closing remark on the talk code (after CheckTournament).
  RemarkChoice ChooseClosingRemark(const StrongHands& strong) const;
  /// The tournament's last word: the winner's, or a computer's on losing it.
  RemarkChoice ChooseTournamentRemark(int32_t winnerSeat) const;

 private:
  template <typename Marker>
  void PayTied(int32_t side, bool halves, Marker marker, bool talk);
  bool IsEndTalk(int32_t code) const;

  PokerGame& game_;
  const EndTalkCodes& codes_;
  int32_t& talk_;
  int32_t& talkSeat_;
  int32_t players_;
  bool firstLevel_;
  PaySeat pay_;
};

}  // namespace poker
