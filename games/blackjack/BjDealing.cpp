// The deal at the blackjack table: the dealer's lines, the cards going out, the
// insurance offers, the players' turns (the person's choices and the tutorial's
// advice on them) and the dealer's play.

#include "games/blackjack/Bj.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/SeatedCharacter.h"
#include "casino/bets/BetArt.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjInternal.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BjOnline.h"
#include "games/blackjack/BlackjackResources.h"
#include "games/blackjack/rules/BjAdvice.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

/// The "Play" page of the tutorial: the actions open to the hand.
constexpr int16_t kPlayPage = 0;
constexpr const char* kPlayTitle = "Play";

}  // namespace

using bjtable::PlayRoomSound;
using bjtable::Wake;

// --- the dealer --------------------------------------------------------------------------

int32_t BjDealer::LineGroup(int32_t situation) {
  // Turns a situation number into the number of a line group, or -1 when the dealer has nothing to
  // say. Situation 1 speaks a total and situation 3 a hand's result, both for the current player,
  // so the current seat must be right before Announce is called.
  Bj* bj = TheBj();
  const bj::Hand& dealer = bj->GetTable().DealerHand();
  BjPlayer* p = bj->CurrentPlayer();
  switch (situation) {
    case 0:
      return 52050;
    case 1: {
      if (!p || !bj->Options().showTotals) return -1;
      // With a shoe of one deck the players' totals stay unspoken, while the dealer's own total is
      // still called.
      if (bj->GetTable().GetShoe().DeckCount() <= 1 && p->GetSeat() != bj::kDealerSeat) return -1;
      const bj::Hand& hand = p->Rules().GetHand();
      const int32_t best = hand.BestTotal(), hard = hand.HardTotal();
      if (best > 21) return -1;
      // A best total that differs from the hard one means an ace counted high, and it has lines of
      // its own up to 19. Best 17 with hard 7 gives 52024, a plain 17 gives 52014. A soft 20 or 21
      // uses the plain line, 52017 or 52018, so the plain numbers end just below the lowest soft
      // one, 52019 for a hard total of 2.
      return hard != best && best <= 19 ? 52017 + hard : 51997 + best;
    }
    case 2:
      return dealer.UpCardIsAce() ? 52150 : -1;
    case 3: {
      // A split hand has several results and one line cannot speak for them, so marker 0 is read
      // just for an unsplit hand. A dealer blackjack is left to situation 4.
      if (dealer.IsBlackjack() || !p || p->Rules().GetHand().IsSplit()) return -1;
      switch (p->Rules().GetHand().MarkerOf(0)) {
        case bj::kMarkerWin: return 52225;
        case bj::kMarkerPush: return 52175;
        case bj::kMarkerLose: return 52075;
        default: return -1;
      }
    }
    case 4:
      return dealer.IsBlackjack() ? 52200 : 52100;
    case 5:
      return bj->CurrentSeat() == bj::kDealerSeat ? 52125 : 52325;
    case 6:
      return 52250;
    default:
      return -1;
  }
}

// Looks for a sync resource with the group's number in every archive of the mouth's resource
// manager, or of the application's default one when the mouth has none. The first archive that has
// it settles the answer. The number is cast to unsigned, so negative groups have to be sorted out
// beforehand, as Announce does.
bool BjDealer::HasLines(int32_t group) {
  qorProp* mouth = GetMouth();
  ResourceManager* manager = mouth && mouth->GetResourceManager() ? mouth->GetResourceManager() : nullptr;
  if (!manager) {
    VApplication* app = GetApplication();
    manager = app ? app->GetDefaultResourceManager() : nullptr;
  }
  if (!manager) return false;
  const uint32_t tag = ResourceTag(kResSync);
  for (int32_t i = 0; i < manager->GetArchiveCount(); ++i) {
    PRF* archive = manager->GetArchive(i);
    if (archive && archive->Has(tag, static_cast<uint32_t>(group))) return true;
  }
  return false;
}

// The caller is handed to the spoken line or woken at once, so a script can wait on this without
// knowing whether the dealer speaks. Because the wake-up may come straight away, callers set their
// next state before they call.
void BjDealer::Announce(int32_t situation, qorScript* caller) {
  const int32_t group = LineGroup(situation);
  DebugPrint("\nDealer playing sync: %d\n", group);
  // A line group that was never recorded leaves the dealer silent.
  if (group >= 0 && TheBj()->Options().dealerVoice && HasLines(group)) {
    SayRandomLine(group, caller, 0);
  } else {
    Wake(caller);
  }
}

// Sets the resting pictures directly, skipping a prop that is absent, and wakes the caller after
// kDealerRestTicks so the pose is seen before play goes on.
void BjDealer::ReturnToRest(qorScript* caller) {
  Bj* bj = TheBj();
  // The return to rest is one short move: the arm goes back over the shoe.
  if (qorProp* reach = bj->DealerReach()) {
    reach->SetView(bj::kDealerRestReachView);
    reach->SetCel(0);
  }
  if (qorProp* base = bj->DealerBase()) {
    base->SetView(bj::kDealerRestBaseView);
    base->SetCel(0);
  }
  Wake(caller, bj::kDealerRestTicks);
}

// --- dealing -----------------------------------------------------------------------------

bool Bj::AnimationsOn() const {
  // Three things must agree: a game exists, its animation option is on, and fastDeal is not set.
  Game* game = casinoroom::TheGame();
  return game && game->AnimationsEnabled() && !fastDeal;
}

// The table gets the card first, because RefreshSeat draws the seat from the table's state.
// RandomRange(3) yields 0 to 2, one of the three card sounds.
void Bj::DealCardToSeat(int32_t seat) {
  table_->DealCardToSeat(seat);
  RefreshSeat(seat);
  PlayRoomSound(kCardDealtSounds[RandomRange(3)]);
}

// Draws one card for the current seat. The dealer takes it directly; for a player ApplyAction
// carries out the hit, double or split chosen earlier, so an action must already be set on the
// seat.
void Bj::DealHitCard(qorScript* caller) {
  const int32_t seat = CurrentSeat();
  if (seat == bj::kDealerSeat) {
    table_->DealDealerCard();
  } else {
    table_->ApplyAction(seat);
  }
  PlayRoomSound(kCardDealtSounds[RandomRange(3)]);
  RefreshSeat(seat);
  // Without a caller the card is still dealt and drawn, but no total is announced.
  if (!caller) return;
  const bj::Hand& hand = table_->GetSeat(seat).GetHand();
  const int32_t action = table_->GetSeat(seat).GetAction();
  // A total is called while the hand may still go on. After a bust, a double or split aces the
  // caller is woken after a short pause instead.
  if (!hand.IsBusted() && action != bj::kActionDouble && !hand.HasSplitAces()) {
    dealer_->Announce(1, caller);
  } else {
    Wake(caller, bj::kQuietCardTicks);
  }
}

void Bj::AfterDeal() {
  SetCurrentSeat(CurrentSeat() - 1);
  // Set before the announcement: the dealer speaks here just when the up card is an ace, and
  // otherwise Announce wakes the script without a line.
  Script()->SetNextState(kStateNextTurn);
  dealer_->Announce(2, Script());
}

// --- insurance ---------------------------------------------------------------------------

void Bj::OfferInsurance() {
  // A seat that cannot be offered insurance is passed over. A person gets the dialog and the
  // script stays in this state until InsuranceAnswered moves it on; a computer player decides on
  // the spot.
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  BjPlayer* p = CurrentPlayer();
  if (!p || !table_->CanOfferInsurance(seat)) {
    script->GoTo(kStateNextTurn);
    return;
  }
  if (p->IsHuman()) {
    // Each question is asked by a dialog of its own; the one answered before goes.
    if (!GetInsuranceDialog()) {
      insuranceDialog_ = std::make_unique<BjInsuranceDialog>(0);
      insuranceDialog_->SetPic(kMessageBoxPicture);
    }
    // Build adds just the controls that are missing and clears the dialog's hintShown, so it is
    // run for each question, even on a dialog that already exists.
    insuranceDialog_->Build();
    insuranceDialog_->Center(0, 0);
    insuranceDialog_->Open();
    tutorial::SelectTutorial(tutorial::kBlackjackInsurance);
    return;
  }
  SeatedCharacter* c = p->GetCharacter();
  const int32_t type = c ? c->GetType() : -1;
  // Four character types insure, each one time in six. The type test comes first, so the other
  // types use up no random number, and a seat without a character has type -1 and declines.
  const bool insures = (type == 1 || type == 2 || type == 4 || type == 9) && RandomRange(6) == 0;
  script->SetNextState(kStateNextTurn);
  // A refusal by the table is treated like a "no": no chip sound, no talk, and the script goes on
  // at once.
  if (insures && table_->TakeInsurance(seat)) {
    PlayRoomSound(kChipSound);
    RefreshSeat(seat);
    TableTalk(0, script);
  } else {
    script->WakeAfter(0);
  }
}

// The person's counterpart of the computer branch in OfferInsurance. The current seat must still
// be the one that was asked, since the insurance is taken for CurrentSeat().
void Bj::InsuranceAnswered(bool yes) {
  BjRoomScript* script = Script();
  tutorial::SelectTutorial(tutorial::kNone);
  script->SetNextState(kStateNextTurn);
  if (yes && table_->TakeInsurance(CurrentSeat())) {
    PlayRoomSound(kChipSound);
    RefreshSeat(CurrentSeat());
    TableTalk(0, script);
  } else {
    script->WakeAfter(0);
  }
}

void Bj::ResolveInsurance() {
  const int32_t seat = CurrentSeat();
  table_->ResolveInsurance(seat);
  RefreshSeat(seat);
  Script()->GoTo(kStateNextTurn);
}

// --- the players' turns ------------------------------------------------------------------

void Bj::BeginTurn() {
  // Runs at the start of a turn and again from AfterAction for each further decision, so one seat
  // can pass through here several times. A natural goes straight to the talk, an automatic turn
  // skips to kStateAfterAction, a person gets the dialog, and a computer player picks its action
  // here.
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  BjPlayer* p = CurrentPlayer();
  if (!p) {
    script->GoTo(kStateNextTurn);
    return;
  }
  const bj::TurnStart start = table_->BeginTurn(seat);
  RefreshSeat(seat);
  if (start == bj::kTurnNatural) {
    PlayRoomSound(kChipSound);
    script->SetNextState(kStateActionAnim);
    dealer_->Announce(4, script);
    return;
  }
  if (start == bj::kTurnAutomatic) {
    script->GoTo(kStateAfterAction);
    return;
  }
  if (p->IsHuman()) {
    // Cleared for every decision, not once per hand, so a person is held back at most once for
    // each choice.
    hintShown = false;
    if (casinoroom::TutorialOn()) {
      tutorial::SelectTutorial(tutorial::kBlackjackPlay);
      ShowActionChoices();
      ShowPlayAdvice();
    } else {
      tutorial::SelectTutorial(tutorial::kNone);
    }
    // No next state is set for a person: the script stays in kStateBeginTurn, which ChooseAction
    // demands before it accepts a move.
    ShowActionDialog();
    return;
  }
  tutorial::SelectTutorial(tutorial::kNone);
  int32_t action = RecommendedAction(seat);
  // If the table refuses the recommended action, the computer player stands, so that a choice is
  // made before the script goes on.
  if (!table_->ChooseAction(seat, action)) table_->ChooseAction(seat, bj::kActionStand);
  script->GoTo(kStateActionAnim);
}

void Bj::DoActionAnim() {
  // The next state comes first because TableTalk wakes the script immediately when nobody has a
  // remark.
  Script()->SetNextState(kStateApplyAction);
  TableTalk(1, Script());
}

void Bj::ApplyAction() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  script->SetNextState(kStateActionResponse);
  // Actions that bring a card are handed to a hit script and return without a wake-up here.
  // Surrender is applied on the spot; standing needs nothing from the table, so it just wakes the
  // script.
  switch (table_->GetSeat(seat).GetAction()) {
    case bj::kActionHit:
    case bj::kActionDouble:
    case bj::kActionSplit:
      script->SetSubScript(new BjHitScript(script));
      return;
    case bj::kActionSurrender:
      table_->ApplyAction(seat);
      RefreshSeat(seat);
      break;
    default:
      break;
  }
  script->WakeAfter(0);
}

void Bj::DoActionResponseAnim() {
  Script()->SetNextState(kStateAfterAction);
  TableTalk(2, Script());
}

void Bj::AfterAction() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  // While the turn is not over the same seat goes back to kStateBeginTurn, either with the same
  // hand after a hit or with the next hand of a split.
  const bj::AfterActionStep step = table_->AfterAction(seat);
  RefreshSeat(seat);
  if (step == bj::kTurnOver) {
    script->GoTo(kStateNextTurn);
  } else {
    if (step == bj::kNextSubHand) PlayRoomSound(kCardDealtSounds[0]);
    script->GoTo(kStateBeginTurn);
  }
}

bool Bj::CanAct(int32_t action) const { return table_->IsActionOpen(CurrentSeat(), action); }

int32_t Bj::RecommendedAction(int32_t seat) { return table_->RecommendedAction(seat); }

void Bj::ShowActionChoices() {
  if (!CurrentPlayer()) return;
  char text[bj::kAdviceTextSize];
  bj::ActionChoicesText(CanAct(bj::kActionDouble), CanAct(bj::kActionSplit), CanAct(bj::kActionSurrender), text,
                        sizeof text);
  tutorial::SetPageText(kPlayPage, kPlayTitle, text);
}

void Bj::ShowPlayAdvice() {
  const int32_t seat = CurrentSeat();
  // The advice reads a player's hand against the dealer's up card, so the dealer's own seat is
  // left out.
  if (!CurrentPlayer() || seat >= bj::kPlayerSeats) return;
  const bj::Hand& hand = table_->GetSeat(seat).GetHand();
  bj::AdviceQuestion q;
  // Both totals are passed on, which lets the advice tell a soft hand from a hard one: best 17
  // with hard 7 holds an ace counted as 11.
  q.best = hand.BestTotal();
  q.hard = hand.HardTotal();
  q.upCard = table_->DealerHand().UpCardValue();
  q.action = RecommendedAction(seat);
  q.canSplit = CanAct(bj::kActionSplit);
  q.canDouble = CanAct(bj::kActionDouble);
  q.canSurrender = CanAct(bj::kActionSurrender);
  bj::PlayAdvice advice;
  bj::MakePlayAdvice(q, &advice);
  tutorial::SetPageText(tutorial::kStrategyPage, bjtable::kStrategyTitle, advice.text);
  tutorial::SetPageViews(tutorial::kStrategyPage, bj::ChartPicture(advice.chart), bj::kChartMarkerView,
                         bj::ChartMarkerX(advice.cell), bj::ChartMarkerY(advice.cell));
}

// The dialog's buttons and the flick pad both end here, so every test on a person's move is made
// in this one place. Nothing happens unless it is a person's undecided turn, the script waits in
// kStateBeginTurn and the action is open.
void Bj::ChooseAction(int32_t action) {
  BjPlayer* p = CurrentPlayer();
  BjRoomScript* script = Script();
  if (!p || !p->IsHuman() || !IsPhase(bj::kPhasePlayersTurns) || script->GetState() != kStateBeginTurn) return;
  if (p->Rules().IsDecided() || !CanAct(action)) return;
  if (BjOnlineTable* online = TheBjOnline()) {
    // The table plays the action and tells every seat.
    EnableActionCommands(false);
    if (actionDialog_) actionDialog_->Close();
    // Marks the hand as decided so that a second click fails the IsDecided test above and the
    // action is not sent twice.
    p->Rules().SetDecided(true);
    online->SendAction(action);
    script->GoTo(kStateNextRound);
    return;
  }
  Game* game = casinoroom::TheGame();
  if (game && game->IsTutorialOptionOn() && !hintShown) {
    // With the tutorial option on and "stand" recommended, a first "hit" is held back and the
    // dialog opens again; the second "hit" finds hintShown set and goes through. A move that
    // follows the advice is never delayed.
    const int32_t recommended = RecommendedAction(CurrentSeat());
    if (action != recommended) {
      // The first move against the advice is held back: the Strategy page
      // opens instead (the room's hint marks the recommended button).
      hintShown = true;
      ShowActionDialog();
      tutorial::ShowHint();
      return;
    }
  }
  // The table has the last word. If it refuses, the dialog and the commands stay as they are and
  // the person can choose again.
  if (!table_->ChooseAction(CurrentSeat(), action)) return;
  EnableActionCommands(false);
  if (CasinoRoom* room = casinoroom::Room()) room->CloseAllPopUps();
  if (actionDialog_) actionDialog_->Close();
  script->GoTo(kStateActionAnim);
}

void Bj::EnableActionCommands(bool on) {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  // Hit and stand follow the switch alone; the other three must also be open to the current hand,
  // so this has to run again when the hand changes.
  room->EnableCommand(kCommandHit, on);
  room->EnableCommand(kCommandStand, on);
  room->EnableCommand(kCommandDouble, on && CanAct(bj::kActionDouble));
  room->EnableCommand(kCommandSplit, on && CanAct(bj::kActionSplit));
  room->EnableCommand(kCommandSurrender, on && CanAct(bj::kActionSurrender));
}

void Bj::ShowActionDialog() {
  EnableActionCommands(true);
  // Built once and then reused. Open tests each button against the current hand every time.
  if (!actionDialog_) {
    actionDialog_ = std::make_unique<ActionDialog>(0);
    actionDialog_->SetPic(bj::kActionDialogPicture);
    actionDialog_->Build();
    actionDialog_->Center(0, bjtable::kDialogDrop);
  }
  actionDialog_->Open();
}

// --- the dealer's turn -------------------------------------------------------------------

void Bj::RevealDealerHand() {
  BjRoomScript* script = Script();
  table_->RevealDealerHand();
  RefreshSeat(bj::kDealerSeat);
  script->SetNextState(kStatePlayDealer);
  // Situation 1 speaks the current player's total, so the dealer's total is heard just when the
  // current seat is the dealer's.
  dealer_->Announce(1, script);
}

// Works as a loop through the script: while the dealer must hit, the state names itself as the
// next one, so the test is made again after each card.
void Bj::PlayDealer() {
  BjRoomScript* script = Script();
  if (table_->DealerMustHit()) {
    SetCurrentSeat(bj::kDealerSeat);
    script->SetNextState(kStatePlayDealer);
    script->SetSubScript(new BjHitScript(script));
    return;
  }
  if (table_->DealerHand().IsBusted()) table_->DealerHand().SetOutcomeMarker(bj::kMarkerBust);
  // The settlement starts before the first seat: -1 puts the current seat ahead of seat 0, and the
  // phase is changed before kStateNextTurn runs.
  SetCurrentSeat(-1);
  SetPhase(bj::kPhaseSettlement);
  RefreshSeat(bj::kDealerSeat);  // its final total
  script->GoTo(kStateNextTurn);
}
