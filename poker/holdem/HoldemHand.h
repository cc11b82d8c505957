#pragma once
// One hand of the hold'em family (Texas hold'em, Omaha, Omaha hi-lo) at the
// offline table, without its pictures: the deal (who plays, the button, the
// shuffle, the hole cards round by round), the blinds and the four fixed-limit
// betting rounds through the pot manager, the flop card by card, the turn and
// the river, the computer players' turns and the human's through the play
// dialog's choice with its advice and board hints, the showdown level by level
// with the hi-lo split, the payout into the seats' money and the closing
// remark, as the table's family script: the room steps it and shows it
// through its hand view; the simulator and the tests step it with no room.

#include <cstdint>
#include <memory>
#include <string>

#include "poker/game/BettingChoice.h"
#include "poker/game/HandEnding.h"
#include "poker/game/PokerFamilyScript.h"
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

class HoldemHand : public PokerFamilyScript, private HandEndFamily {
 public:
  const HoldemHandState& GetHand() const { return hand_; }
  /// The board hints of the human's last turn.
  const HoldemHints& GetHints() const { return hints_; }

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

 protected:
  void EnterState(int32_t state) override;

 private:
  // The deal.
  void EnterDealState(int32_t state);
  // The blinds, the betting rounds and the board cards between them.
  void EnterPlayState(int32_t state);
  // The showdown, the payout and the end of the hand.
  void EnterEndState(int32_t state);
  /// The next state, entered after `ticks` game steps.
  void Go(int32_t state, int32_t ticks) {
    SetNextState(state);
    WakeAfter(ticks);
  }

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
  // --- HandEndFamily: the showdown, the payout and the remarks ---
  void HideCaptionsForShowdown() override;
  void MarkShowdownHand() override { MarkShowdown(); }
  void ShowHand(int16_t position) override;
  void PayShownLevel() override;
  void PayUncontestedPot() override;
  PotSettlement Settlement() override;
  StrongHands ClosingStrongHands() const override;
  int32_t& TournamentWinnerSeat() override { return hand_.tournamentWinnerSeat; }
  bool SayClosingRemark(int32_t seat, TalkRemark remark) override { return Remark(seat, remark); }
  int32_t ClosingPlaySpeed() const override { return speed_; }
  bool IsComputer(int32_t seat) const;

  HoldemHandState hand_;
  HoldemHints hints_;
  int32_t seatsDealt_ = 0;
  // The play-speed setting as the hand began: the computer's think time and
  // the closing pause.
  int32_t speed_ = 0;
};

/// One hold'em hand as the table's family script.
std::unique_ptr<PokerFamilyScript> MakeHoldemScript();

}  // namespace poker
