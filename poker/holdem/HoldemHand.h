#pragma once
// One hand of the hold'em family (Texas hold'em, Omaha, Omaha hi-lo) at the
// offline table, without its pictures: the deal (who plays, the button, the
// shuffle, the hole cards round by round), the blinds and the four fixed-limit
// betting rounds through the pot manager, the flop card by card, the turn and
// the river, the computer players' turns and the human's through the play
// dialog's choice with its advice and board hints, the showdown level by level
// with the hi-lo split, the payout into the seats' money and the closing
// remark. The room steps it and shows what it reports; the simulator and the
// tests step it with no room at all.

#include <cstdint>
#include <string>

#include "poker/game/BettingChoice.h"
#include "poker/game/HandEnding.h"
#include "poker/game/PokerGame.h"
#include "poker/game/PotSettlement.h"
#include "poker/game/SeatBets.h"
#include "poker/game/TableTalk.h"

namespace poker {

/// The hand's state shared by its deal, its play and its betting actions.
struct HoldemHandState {
  int32_t playersInHand = 0;
  int32_t playersNotFolded = 0;
  int32_t boardCardsDealt = 0;
  int32_t potResult = 0;
  int32_t chosenAction = 0;
  int32_t humanAdvice = 0;
  int32_t talkSituation = 0;
  int32_t commentSeat = 0;
  int32_t bettingClosed = 0;
  int32_t firstPotPending = 0;
  int16_t winnerPosition = -1;
  int32_t tournamentWinnerSeat = -1;
  int32_t stackUnits = 0;
  int32_t dealRound = 0;
};

/// Talk situations of the hand (what the closing remark comments on).
enum HoldemTalk : int32_t {
  kTalkNothing = 0,
  kTalkFold = 1,
  kTalkCheck = 2,
  kTalkCall = 3,
  kTalkBet = 4,
  kTalkRaise = 5,
  kTalkAllIn = 6,
  kTalkPotTaken = 7,
  kTalkTournamentLead = 8,
  kTalkSmallPot = 9,
  kTalkBigPot = 10,
  kTalkUncontested = 11,
  kTalkTiedPot = 12,
  kTalkScoop = 13,
  kTalkSplitHalves = 15,
};

/// What the room shows of the hand; every call is optional. Cards reach the
/// room through PokerTableView (PokerGame::SetView).
class HoldemTableShow {
 public:
  virtual ~HoldemTableShow() = default;
  virtual void PlayShuffleSound() {}
  virtual void PlayChipSound() {}
  /// Money went from the seat into the pot, or from the pot to the seat.
  virtual void OnChipsToPot(int32_t /*seat*/, int32_t /*dollars*/) {}
  virtual void OnChipsToSeat(int32_t /*seat*/, int32_t /*dollars*/) {}
  /// The seat's cards are laid out face up (the human's hand, a showdown) or
  /// leave the table (a fold).
  virtual void ShowCards(int32_t /*seat*/, bool /*faceUp*/) {}
  virtual void HideCards(int32_t /*seat*/) {}
  /// The human's turn, with the hand's choice set up. A show that keeps a
  /// play dialog of its own answers true and gives its answer by PlayAnswer
  /// (0 while open, then the button); otherwise the hand's choice is pressed.
  virtual bool OpenPlayDialog(const BettingChoice& /*choice*/, int32_t /*raiseAmount*/, int32_t /*blindRound*/,
                              int32_t /*suggested*/) {
    return false;
  }
  virtual int32_t PlayAnswer() const { return 0; }
  /// The tutorial panel's page for the human's turn; the rule lines are
  /// hidden (empty) when an action is carried out.
  virtual void ShowAdvice(const std::string& /*text*/) {}
  virtual void ShowRuleLines(const std::string& /*first*/, const std::string& /*second*/) {}
  /// The current seat is about to carry out the action (the books as they
  /// stand before it).
  virtual void OnAction(int32_t /*seat*/, int32_t /*action*/, const PotManager& /*pot*/) {}
};

/// What a step of the hand waits for before the next one.
enum class HoldemWait {
  kTicks,  // `ticks` game steps
  kCue,    // the card's flight, the sound or the remark started (at once without a room)
  kHuman,  // the play dialog's answer: step again each tick until it comes
  kDone,   // the hand is over and banked
};
struct HoldemStep {
  HoldemWait wait = HoldemWait::kTicks;
  int32_t ticks = 0;
};

/// The first text, the second text and the tutorial page of the board hints.
struct HoldemHints {
  std::string first;
  std::string second;
  std::string page;
};
/// The board hints for the game type and board (0, 3, 4 or 5 cards).
HoldemHints MakeHoldemHints(int32_t gameType, const CardSet& board);

/// The hand values of the two evaluation settings.
inline constexpr HandRules kHoldemLowRules{0, 0, 1, 0, 0, 0, 0};
/// A hand's best high value (Omaha: exactly two hole and three board cards).
HandValue HoldemHighValue(int32_t gameType, const CardSet& hole, const CardSet& board);
/// Omaha hi-lo's best low of two hole and three board cards; above the
/// qualifier (kNoOmahaLow) when it is no eight-or-better low.
HandValue HoldemLowValue(const CardSet& hole, const CardSet& board);

class HoldemHand : private HandEndFamily {
 public:
  /// A hand at the table; `show` and `speaker` may be null (no room).
  HoldemHand(PokerGame& game, HoldemTableShow* show = nullptr, TableSpeaker* speaker = nullptr);

  /// Runs the state entered and answers what to wait for before the next step.
  HoldemStep Advance();
  bool IsDone() const { return done_; }
  /// True once the hand went to a showdown.
  bool WentToShowdown() const { return showdown_; }

  /// The play dialog's choice while the human is to act; the room presses it.
  BettingChoice& GetChoice() { return choice_; }
  const HoldemHints& GetHints() const { return hints_; }
  const HoldemHandState& GetState() const { return hand_; }
  /// The play-speed setting 0..: the computer's think time and the closing pause.
  void SetPlaySpeed(int32_t speed) { speed_ = speed; }

  // The betting actions of the current seat (trial 1: only the talk situation
  // is set and -99 answered). Amount below 1: the round's fixed bet.
  int32_t HoldemCall(int32_t trial);
  int32_t HoldemBet(int32_t trial, int32_t amount);
  int32_t HoldemRaise(int32_t trial, int32_t amount);
  int32_t HoldemBlindBet(int32_t amount);
  int32_t HoldemBlindRaise();
  /// Dollars the human may raise: the fixed bet, or what is left after calling.
  int32_t HoldemBetCap();
  int32_t HoldemIsLateRound() const { return hand_.boardCardsDealt >= 4 ? 1 : 0; }
  /// The current seat's action: a computer's decision, 5 for the human (whose
  /// advice is kept), fold for anything else.
  int32_t DecideHoldemTurn();

 private:
  HoldemStep DealState(int32_t state);
  HoldemStep PlayState(int32_t state);
  HoldemStep EndState(int32_t state);
  int32_t FixedBet() const;
  void Pay(PokerPlayer& p, int32_t units);
  SeatBets Bets();
  void Record(int32_t moment, int32_t subjectSeat);
  void FirstSeatAfterDealer(int32_t wantedState);
  void Blinds();
  void ShowHumanHand();
  int32_t TalkBeforeAction();
  void CarryOutAction();
  void PaySeat(int32_t position, int32_t units);
  bool Say(int32_t seat, TalkRemark remark);
  // --- HandEndFamily: the showdown, the payout and the remarks ---
  void HideCaptionsForShowdown() override;
  void MarkShowdownHand() override { showdown_ = true; }
  void ShowHand(int16_t position) override;
  void PayShownLevel() override;
  void PayUncontestedPot() override;
  PotSettlement Settlement() override;
  StrongHands ClosingStrongHands() const override;
  int32_t& TournamentWinnerSeat() override { return hand_.tournamentWinnerSeat; }
  bool SayClosingRemark(int32_t seat, TalkRemark remark) override { return Say(seat, remark); }
  int32_t ClosingPlaySpeed() const override { return speed_; }
  bool IsComputer(int32_t seat) const;

  PokerGame& game_;
  HoldemTableShow* show_;
  TableSpeaker* speaker_;
  HoldemHandState hand_;
  BettingChoice choice_;
  HoldemHints hints_;
  bool dealing_ = true;
  int32_t state_ = 0;
  int32_t seatsDealt_ = 0;
  int32_t speed_ = 0;
  bool done_ = false;
  bool showdown_ = false;
  bool dialogKept_ = false;
};

}  // namespace poker
