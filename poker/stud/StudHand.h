#pragma once
// One hand of seven-card stud ("7 Card Stud", "7 Card Stud Hi-Lo") at the
// offline table as the table's family script: the deal (who plays, an eighth
// player sitting out, the button, the antes, two down cards round by round),
// third to seventh street card by card (the seventh face down but the human's),
// the bring-in by the lowest card showing and the later rounds opened by the
// best hand showing, the computer turns and the human's through the play
// dialog with its advice, the remarks, the showdown level by level with the
// hi-lo split, the payout and the closing remark.

#include <cstdint>
#include <memory>

#include "poker/game/PokerFamilyScript.h"
#include "poker/game/PotSettlement.h"
#include "poker/game/SeatBets.h"
#include "poker/players/StudDecisions.h"

namespace poker {

/// The hand's state shared by its deal, its streets, its betting and its end.
struct StudHandState {
  int32_t street = 0;
  int32_t playersDealt = 0;
  int32_t playersIn = 0;
  int32_t hintAction = kHumanToChoose;
  int32_t action = 0;
  int32_t talkCode = 0;
  int32_t bankUnits = 0;
  int32_t bringInOpen = 0;
  int32_t handDecided = 0;
  int32_t potResult = 0;
  int32_t pairRemarkMade = 0;
  int32_t openerSeat = -1;
  int32_t wentToShowdown = 0;
  int32_t talkSeat = -1;
  int32_t tournamentWinner = -1;
  int32_t dealRounds = 0;
  int32_t cardsThisRound = 0;
  int32_t sitOutSeat = -1;  // the eighth player, dealt out
};

/// The talk codes: of an action, then of the end of the hand.
enum StudTalk : int32_t {
  kStudTalkNothing = 0,
  kStudTalkFold = 1,
  kStudTalkCheck = 2,
  kStudTalkCall = 3,
  kStudTalkBet = 4,
  kStudTalkRaise = 5,
  kStudTalkAllIn = 6,
  kStudTalkPotTaken = 7,
  kStudTalkTournamentLead = 8,
  kStudTalkSmallPot = 9,
  kStudTalkBigPot = 10,
  kStudTalkUncontested = 11,
  kStudTalkTiedPot = 12,
  kStudTalkScoop = 13,
  kStudTalkSplitHalves = 15,
};

/// Raises per betting round; the bring-in round allows one more, the
/// completion of the bring-in.
inline constexpr int16_t kStudMostRaises = 3;

class StudHand : public PokerFamilyScript, private HandEndFamily {
 public:
  const StudHandState& GetHand() const { return hand_; }

  // The bet actions of the current seat (trial 1: only the talk code is set
  // and -99 answered). Amount below 1: the street's bet.
  int32_t StudPostAnte();
  int32_t StudCall(int32_t trial);
  int32_t StudBet(int32_t trial, int32_t amount);
  int32_t StudRaise(int32_t trial, int32_t amount);
  int32_t StudBringIn();
  int32_t StudIsLateStreet() const { return hand_.street >= 5 ? 1 : 0; }
  /// Dollars the play dialog shows beside Raise.
  int32_t StudRaiseDisplayAmount();
  /// The current seat's action: a computer's decision, 5 for the human (whose
  /// suggestion becomes the hint action), fold for an empty seat.
  int32_t StudDispatchTurn();

  /// The table as the stud decisions read it.
  StudTable DecisionTable();

 protected:
  void EnterState(int32_t state) override;

 private:
  // The deal.
  void EnterDealState(int32_t state);
  // Third to seventh street and the betting.
  void EnterPlayState(int32_t state);
  // The showdown, the payout and the end of the hand.
  void EnterEndState(int32_t state);

  int32_t StreetBet() const;
  int32_t BankUnits();
  void Pay(PokerPlayer& p, int32_t units);
  SeatBets Bets();
  void FirstSeatAfterDealer(bool allInToo);
  void ReturnUncalledBet();
  void Record(int32_t moment, int32_t seat);
  bool OpenRound(bool bringIn);
  void CarryOutAction();
  void TalkAboutAction();
  void ShowHumanHand();
  /// Every seat's action caption goes, but the dealt-out seat's "Sitting Out".
  void HideActionCaptions();
  void PaySeat(int32_t position, int32_t units);
  // --- HandEndFamily: the showdown, the payout and the remarks ---
  void HideCaptionsForShowdown() override { HideActionCaptions(); }
  void MarkShowdownHand() override { MarkShowdown(); }
  void ShowHand(int16_t position) override;
  void PayShownLevel() override;
  void PayUncontestedPot() override;
  PotSettlement Settlement() override;
  StrongHands ClosingStrongHands() const override;
  int32_t& TournamentWinnerSeat() override { return hand_.tournamentWinner; }
  bool SayClosingRemark(int32_t seat, TalkRemark remark) override { return Remark(seat, remark); }
  int32_t ClosingPlaySpeed() const override { return View().GetPlaySpeed(); }
  bool IsComputer(int32_t seat) const;
  bool Say(int32_t seat, TalkRemark remark);
  bool HiLo() const;

  StudHandState hand_;
};

/// One stud hand as the table's family script.
std::unique_ptr<PokerFamilyScript> MakeStudScript();

}  // namespace poker
