// Setting the hands: the house and the computers by the house way, the person
// by choosing two cards (checked for legality and, in practice mode, against
// the house way), the hint and the tutorial's strategy tip.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialRecords.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDialogs.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowOnline.h"
#include "games/paigow/PaigowResources.h"
#include "games/paigow/PaigowRoom.h"
#include "games/paigow/rules/PaigowTips.h"

using namespace paigow;

namespace {

constexpr uint32_t kOkExclamation = 0x2000 | 0x30;
constexpr const char* kStrategyTitle = "Strategy";

// Compares the category, both ranks and the first `kickers` kickers, so two different sets of
// cards can count as the same value.
bool SameValue(const PaigowHandValue& a, const PaigowHandValue& b, int32_t kickers) {
  if (a.category != b.category || a.rank1 != b.rank1 || a.rank2 != b.rank2) return false;
  for (int32_t i = 0; i < kickers; ++i)
    if (a.kickers[i] != b.kickers[i]) return false;
  return true;
}

}  // namespace

// Handles the current seat's turn to set its hand. The house and the computers are set at once and
// the script is pointed at kStateAdvance; for a person the cards are only laid out face up, and
// offline it is AcceptLowHand that later moves the script on.
void Paigow::HandSettingTurn() {
  PaigowPlayer* p = CurrentPlayer();
  PaigowRoomScript* script = Script();
  if (!p || !script) return;
  if (!p->IsHuman() || p->IsHouse()) {
    SetHandByHouseWay(currentSeat_);
    tutorial::SelectTutorial(tutorial::kNone);
    script->SetNextState(kStateAdvance);
    const bool banker = currentSeat_ == banker_;
    // Once the banker has set his hand the seat goes to the one before him, as in AcceptLowHand:
    // with the house banking at 4 it becomes 3.
    if (banker) currentSeat_ = banker_ - 1;
    if (p->IsHouse()) {
      dealer_->Comment(1, script);
    } else {
      // The comment's subject is the seat that set its hand.
      const int32_t walk = currentSeat_;
      currentSeat_ = p->GetSeat();
      CharacterComment(0, script);
      // walk may hold the banker's step back made above, which must outlast the comment.
      currentSeat_ = walk;
    }
    return;
  }
  PaigowHand& hand = p->GetHand();
  hand.LayOut();
  for (int32_t i = 0; i < hand.Size(); ++i) hand.CardAt(i)->TurnUp(currentSeat_);
  // Each hand a person sets gets a fresh practice warning in AcceptLowHand.
  hintGiven = false;
  if (casinoroom::TutorialOn()) {
    tutorial::SelectTutorial(tutorial::kPaiGowPlay);
    ShowStrategyTip();
  } else {
    tutorial::SelectTutorial(tutorial::kNone);
  }
}

// Leaves a hand that is not full untouched. The low cards have to be set before ArrangeSplit parts
// the hand.
void Paigow::SetHandByHouseWay(int32_t seat) {
  PaigowPlayer* p = GetPlayer(seat);
  if (!p || !p->GetHand().IsFull()) return;
  PaigowHand& hand = p->GetHand();
  CardByte low1 = kNoCard, low2 = kNoCard;
  ai_.HouseWay(hand.Bytes(), &low1, &low2);
  hand.SetLowHand(low1, low2);
  hand.ArrangeSplit();
}

bool Paigow::CanChooseCard(const PaigowCard* card) const {
  if (!card) return false;
  PaigowPlayer* p = CurrentPlayer();
  if (PaigowNetLink* link = NetLink())
    return link->NetPhase() == kNetPhaseSettingHands && currentSeat_ == link->MySeat() &&
           card->GetOwner() == currentSeat_ && p && !p->GetHand().IsSet();
  if (casinoroom::Online()) return false;
  PaigowRoomScript* script = Script();
  return script && script->GetState() == kStateSetHand && card->GetOwner() == currentSeat_ && p && p->IsHuman() &&
         !p->IsHouse();
}

bool Paigow::HasTwoChosen() const {
  PaigowPlayer* p = CurrentPlayer();
  return p && p->GetHand().CountChosen() == 2;
}

bool Paigow::IsLowHandLegal(const PaigowHand& hand) {
  return ai_.IsLegalSplit(hand.Bytes(), hand.LowByte(0), hand.LowByte(1)) != 0;
}

// Compares the values of the two splits, not their cards, so a choice that differs from the house
// way only in cards of equal value still passes. The five-card hands are checked first, and a
// difference there settles it.
bool Paigow::MatchesHouseWay(const PaigowHand& hand) {
  CardByte w1 = kNoCard, w2 = kNoCard;
  ai_.HouseWay(hand.Bytes(), &w1, &w2);
  PaigowHandValue chosenFive, wayFive, chosenTwo, wayTwo;
  ai_.FiveCardValue(hand.Bytes(), hand.LowByte(0), hand.LowByte(1), &chosenFive);
  ai_.FiveCardValue(hand.Bytes(), w1, w2, &wayFive);
  if (!SameValue(chosenFive, wayFive, 5)) return false;
  PaigowAI::TwoCardValue(hand.LowByte(0), hand.LowByte(1), &chosenTwo);
  PaigowAI::TwoCardValue(w1, w2, &wayTwo);
  return chosenTwo.category == wayTwo.category && chosenTwo.kickers[0] == wayTwo.kickers[0] &&
         chosenTwo.kickers[1] == wayTwo.kickers[1];
}

void Paigow::AcceptLowHand() {
  PaigowPlayer* p = CurrentPlayer();
  if (!p || !HasTwoChosen()) return;
  PaigowHand& hand = p->GetHand();
  HideDoneDialog();
  if (!IsLowHandLegal(hand)) {
    CasinoRoom::ShowMessage("Your two-card hand cannot beat your five-card hand.  Select a different two-card hand.",
                            "Illegal Low Hand", kOkExclamation);
    // The script's state is left alone, so the person can choose two cards again.
    hand.UnchooseLowCards();
    return;
  }
  Game* game = casinoroom::TheGame();
  if (game && game->IsTutorialOptionOn() && !hintGiven && !MatchesHouseWay(hand)) {
    // The warning comes once per hand: accepting a second time goes through even if the choice
    // still differs from the house way.
    hintGiven = true;
    tutorial::ShowHint();
    return;
  }
  hand.ArrangeSplit();
  if (PaigowNetLink* link = NetLink()) {
    link->SendHand();
    return;
  }
  if (currentSeat_ == banker_) currentSeat_ = banker_ - 1;
  if (!casinoroom::Online()) paigowtable::GoTo(kStateAdvance);
}

void Paigow::ShowHint() {
  PaigowPlayer* p = CurrentPlayer();
  if (!p || !p->GetHand().IsFull() || p->IsHouse()) return;
  PaigowHand& hand = p->GetHand();
  for (int32_t i = 0; i < hand.Size(); ++i) {
    PaigowCard* c = hand.CardAt(i);
    // A chosen card lies kChosenDrop (25) lower, so undoing the choice moves it up by the same
    // amount.
    if (c->IsSelected()) {
      c->SetSelected(0);
      c->MoveBy(0, -kChosenDrop);
    }
  }
  CardByte w1 = kNoCard, w2 = kNoCard;
  ai_.HouseWay(hand.Bytes(), &w1, &w2);
  // The slots are filled only so that LowIndex can find the two cards for the markers; clearing
  // them has to wait until the loop has run.
  hand.SetLowHand(w1, w2);
  for (int32_t i = 0; i < 2; ++i)
    if (PaigowCard* c = hand.CardAt(hand.LowIndex(i))) c->ShowHintMarker(currentSeat_);
  // The recommendation is shown, not chosen: the person still clicks the cards.
  hand.ClearSlots();
  HideDoneDialog();
}

void Paigow::ShowStrategyTip() {
  PaigowPlayer* p = CurrentPlayer();
  if (!p || !p->GetHand().IsFull()) return;
  CardByte w1 = kNoCard, w2 = kNoCard;
  // Only the returned type is used, to pick the tip's text; the two cards are dropped and no low
  // hand is set.
  const int32_t type = ai_.SetHand(p->GetHand().Bytes(), &w1, &w2);
  tutorial::SetPageText(tutorial::kStrategyPage, kStrategyTitle, StrategyTipText(type).c_str());
}
