#pragma once
// One hand of the draw family ("5 Card Draw" and "5 Card Draw Lowball") as the
// table's family script: the deal of five cards face down round by round, the
// blinds and the first fixed-limit betting round, the draw in seat order from
// the seat after the dealer (computers by their draw logic, the human through
// the discard dialog with the computer logic's choice as the hint, the
// replacements from the deck and then from the reshuffled discards), the
// second round, the showdown level by level (high, or lowball: aces low,
// straights and flushes not counted), the payout, the remarks and the end of
// the hand. The room steps it and shows it through its hand view; the
// simulator and the tests run it with the quiet base view.

#include <array>
#include <cstdint>
#include <memory>

#include "poker/game/PokerFamilyScript.h"
#include "poker/game/PotSettlement.h"
#include "poker/game/SeatBets.h"
#include "poker/players/DrawDecisions.h"

namespace poker {

/// The hand's state shared by the deal, the betting actions and the play.
struct DrawHandState {
  int32_t playersInHand = 0;
  int32_t playersNotFolded = 0;
  int32_t stackUnits = 0;
  int32_t bettingRound = 0;  // 0 before the draw, 1 from the draw on
  int32_t potResult = 0;
  int32_t chosenAction = 0;
  int32_t suggestedAction = 0;
  int32_t actionCode = 0;
  int32_t remarkSeat = -1;
  int32_t bettingClosed = 0;
  int32_t firstAward = 0;
  std::array<int32_t, 5> discardFlags{};
  int32_t cardsDealtInDraw = 0;
  int16_t winnerPosition = -1;
  int32_t tournamentWinnerSeat = -1;
  int32_t dealRound = 0;
};

/// The classification of the last action, and at the end of the hand of the
/// remark to make.
enum DrawActionCode : int32_t {
  kCodeNothing = 0,
  kCodeFold = 1,
  kCodeCheck = 2,
  kCodeCall = 3,
  kCodeBet = 4,
  kCodeRaise = 6,
  kCodeAllIn = 7,
  kCodeWin = 8,
  kCodeTournamentLead = 9,
  kCodeSmallPot = 10,
  kCodeBigPot = 11,
  kCodeUncontested = 12,
  kCodeShared = 13,
};

/// The draw's limit for the human.
inline constexpr int32_t kMostHumanDiscards = 3;

/// Chooses a computer seat's discards in place of its draw logic (tests that
/// make every player draw a given number of cards); null: the draw logic.
using DrawDiscardOverride = void (*)(const PokerPlayer& player, std::array<int32_t, 5>& flags);

class DrawScript : public PokerFamilyScript, private HandEndFamily {
 public:
  DrawScript() = default;
  const DrawHandState& GetHand() const { return hand_; }
  void SetDiscardOverride(DrawDiscardOverride chooser) { discardOverride_ = chooser; }

  // The betting actions of the current seat (trial 1: only the action code is
  // set and -99 answered).
  int32_t DrawCall(int32_t trial);
  int32_t DrawBet(int32_t trial);
  int32_t DrawRaise(int32_t trial);
  int32_t DrawBlindBet(int32_t amount);
  int32_t DrawBlindRaise();
  /// Dollars the human may raise: the fixed bet, or what is left after calling.
  int32_t DrawBetCap();
  /// The current seat's action: a computer's decision, 5 for the human (whose
  /// suggestion is kept), fold for an empty seat.
  int32_t DecideDrawTurn();

 protected:
  void EnterState(int32_t state) override;

 private:
  void DealState(int32_t state);
  void PlayState(int32_t state);
  void DrawState(int32_t state);
  void EndState(int32_t state);
  void Next(int32_t state, int32_t ticks);
  bool IsHigh() const;
  DrawTable TableFor(int32_t seat) const;
  bool IsComputer(int32_t seat) const;
  int32_t FixedBet() const;
  void Pay(PokerPlayer& p, int32_t units);
  SeatBets Bets();
  void FirstSeatAfterDealer(bool (*wanted)(const PokerPlayer&));
  void Blinds();
  void GoToPotResult();
  bool RemarkOnAction();
  void CarryOutAction();
  void ShowHumanHand();
  void ChooseDiscards(const PokerPlayer& player);
  void ThrowAway(PokerPlayer& player, int32_t index);
  void Record(int32_t subjectSeat, int32_t kind);
  // --- HandEndFamily: the showdown, the award and the remarks ---
  void HideCaptionsForShowdown() override;
  void MarkShowdownHand() override { MarkShowdown(); }
  void ShowHand(int16_t position) override;
  void PayShownLevel() override;
  void PayUncontestedPot() override;
  PotSettlement Settlement() override;
  StrongHands ClosingStrongHands() const override;
  int32_t& TournamentWinnerSeat() override { return hand_.tournamentWinnerSeat; }
  bool SayClosingRemark(int32_t seat, TalkRemark remark) override { return Remark(seat, remark); }
  int32_t ClosingPlaySpeed() const override { return View().GetPlaySpeed(); }

  DrawHandState hand_;
  int32_t seatsDealt_ = 0;
  DrawDiscardOverride discardOverride_ = nullptr;
};

/// One draw hand as the table's family script.
std::unique_ptr<PokerFamilyScript> MakeDrawScript();

}  // namespace poker
