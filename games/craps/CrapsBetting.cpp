// The betting of a round: who shoots, each seat's turn to bet (a person's
// clicks on the areas, the tutorial's advice, the Done button), until all bets
// are down.

#include "games/craps/Craps.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsOnline.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/rules/StrategyAdvice.h"

namespace {

using crapsroom::PlayRoomSound;

constexpr int16_t kBettingPage = 0;  // the tutorial's "Betting" page
constexpr int32_t kGreetingGroup = 2275;
constexpr uint32_t kRefusalFlags = 0x2000 | 0x30;  // task-modal, exclamation
constexpr uint32_t kQuestionFlags = 0x2000 | 0x20 | 0x4;  // task-modal, question, Yes/No
constexpr int32_t kAnswerYes = 6;

}  // namespace

// --- bet areas -------------------------------------------------------------------

int32_t CrapsBetArea::CanBetNow(bool) {
  // The bool argument is ignored. Whether a bet may go down now is left to the table, which judges
  // the area's number alone.
  Craps* c = TheCraps();
  return c && c->Table().CanBetNow(GetAreaId());
}

// Takes mouse-downs that fall on a visible area and passes everything else back with its claimed
// flag as it was. A plain left click adds a bet; the right button or Shift takes one down.
int32_t CrapsBetArea::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_DOWN || !IsVisible() || !Contains(event->x, event->y)) {
    return event->claimed;
  }
  Craps* c = TheCraps();
  // While betting is closed the click is left unclaimed, so this area does not swallow a click
  // that does nothing.
  if (!c || !c->Table().IsBettingOpen()) return 0;
  event->claimed = 1;
  const bool takeDown = (event->modifiers & (MOD_RIGHT_BUTTON | MOD_SHIFT)) != 0;
  // At the server's table the click is only sent on. No stake changes here; the bet appears when
  // ShowSeatBet is called with the seat's new amount.
  if (CrapsNet()) {
    c->SendClickedBet(GetAreaId(), !takeDown);
    return 1;
  }
  c->ClickArea(GetAreaId(), !takeDown);
  return 1;
}

// --- the shooter and the bets ------------------------------------------------------

void Craps::StartTable() {
  CrapsRoomScript* script = Script();
  SetUpTable();
  CasinoRoom* room = casinoroom::Room();
  // With a tournament running, its dialog comes up and the function returns before naming a next
  // state or greeting anyone.
  if (room && room->IsTournamentRunning()) {
    room->ShowTournDialog();
    return;
  }
  script->SetNextState(CRAPS_CHOOSE_ROLLER);
  stickman_->SayRandomLine(kGreetingGroup, script, 0);
}

// Handles one offer of the dice per pass. The next state is first set to this same step, so
// anything but an accepted offer runs it again and makes a new offer; an accepted one replaces
// that with the banter.
void Craps::DoChooseRoller() {
  CrapsRoomScript* script = Script();
  SyncSeats();
  script->SetNextState(CRAPS_CHOOSE_ROLLER);
  craps::DiceOffer offer = round_.OfferDice(options_.automaticRoll);
  const int32_t seat = table_.GetCurrentSeat();
  if (offer == craps::DiceOffer::kAskHuman) {
    CrapsPlayer* p = GetPlayer(seat);
    char text[96];
    std::snprintf(text, sizeof text, "%s, would you like to roll the dice?", p ? p->GetName() : "");
    const bool yes = CasinoRoom::ShowMessage(text, "Picking Shooter", kQuestionFlags) == kAnswerYes;
    // The person's answer overwrites the offer, so the check below serves both a yes given in the
    // message box and an offer that came back accepted at once.
    offer = round_.AnswerOffer(seat, yes);
  }
  if (offer == craps::DiceOffer::kAccepted) {
    SetShooter(round_.GetShooterSeat());
    SetCurrentPlayer(round_.FirstHumanSeat());
    script->SetNextState(CRAPS_BANTER);
  }
  script->WakeAfter(0);
}

// Runs before every pass of the betting and not just once a round, because DoPlaceBets names the
// banter as its next state. BeginBetting and the stickman's prompt are therefore called repeatedly
// within one round.
void Craps::DoBanter() {
  CrapsRoomScript* script = Script();
  if (round_.GetShooterSeat() >= 0 && shooterMarker_ && !shooterMarker_->IsVisible()) SetShooter(round_.GetShooterSeat());
  script->SetNextState(CRAPS_PLACE_BETS);
  round_.BeginBetting();
  stickman_->PromptBets(script);
}

// Serves one seat per pass: banter, place bets, banter again, until AdvanceCurrentPlayer gives a
// seat with no player. That ends the betting and leads on to choosing the dice. A person's turn
// waits for clicks, while a computer's bets are placed within the pass.
void Craps::DoPlaceBets() {
  CrapsRoomScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  SyncSeats();
  const int32_t seat = AdvanceCurrentPlayer();
  CrapsPlayer* p = GetPlayer(seat);
  if (!p) {
    table_.SetBettingOpen(false);
    if (room) {
      room->CloseSeatMenu(true);
      if (BetAmountControls* controls = room->GetBetAmountControls()) controls->Disable();
    }
    // The current seat has walked past the last bettor by now, so it is put back on the shooter
    // for the steps with the dice.
    if (round_.GetShooterSeat() >= 0) SetCurrentPlayer(round_.GetShooterSeat());
    tutorial::SelectTutorial(tutorial::kNone);
    if (room && room->IsTournamentRunning()) room->RefreshAllChips();
    RedrawAllAreas();
    TableTalk(craps::kTalkBetsDown, CRAPS_CHOOSE_DICE, 0);
    return;
  }
  script->SetNextState(CRAPS_BANTER);
  if (room) room->UpdateBetDisplay(p);
  if (p->IsHuman()) {
    table_.SetBettingOpen(true);
    casinoroom::OpenBettingTurn(*p);
    if (room && room->IsOutOfMoney(p)) room->ShowOutOfMoneyDialog(p);
    RefreshBetAreas();
    // A person's turn can come through here many times, since the wait below runs out and leads
    // back through the banter. The check on the dialog keeps its opening and the first advice to
    // the pass that finds it closed.
    if (bettingDialog_ && !bettingDialog_->IsShown()) {
      // The turn opens: its record and the advice for the moment.
      bettingDialog_->Open();
      tutorial::SelectTutorial(tutorial::kCrapsBet);
      UpdateAdvice(true);
    }
    // The wait grows with the game speed setting: a Speed() of 10 gives 10 * 6 + 60 = 120. Done
    // does not wait for it, because FinishBetting moves the script on directly.
    script->WakeAfter(Speed() * 6 + 60);
    return;
  }
  tutorial::SelectTutorial(tutorial::kNone);
  // A broke computer player gets a new bankroll in ordinary play only. In a tournament no money
  // may come in from outside, so it goes on with what it has.
  if (room && room->IsOutOfMoney(p) && !room->IsTournamentRunning()) ReplaceBrokeComputer(p);
  PlaceComputerBets();
  TableTalk(craps::kTalkComputerBet, CRAPS_BANTER, Speed() * 12);
}

// Places or takes down a bet for the person whose turn it is, offline. Clicks during a computer's
// turn, or on an area that is closed now, are dropped without a message.
void Craps::ClickArea(int32_t area, bool add) {
  CrapsPlayer* p = GetCurrentPlayer();
  if (!p || !p->IsHuman() || !table_.CanBetNow(area)) return;
  // The seat's record takes over the amount the player has selected before PlaceBet runs, so a
  // change made since the last click counts for this one.
  table_.Seat(GetCurrentSeat()).chosenBet = p->GetBet();
  const craps::PlacementOutcome out = table_.PlaceBet(area, add, Money{}, true);
  if (out.code == craps::Placement::kPlaced || out.code == craps::Placement::kRemoved) {
    PlayRoomSound(kChipSound);
    // The outcome may name another area than the one clicked, and that one is redrawn; a negative
    // number means the clicked area itself.
    RedrawArea(out.area >= 0 ? out.area : area);
    RefreshBetAreas();
    if (CasinoRoom* room = casinoroom::Room()) room->UpdateBetDisplay(p);
    return;
  }
  // Refusals that have no caption stay silent; the others get a message box whose text can name
  // the table minimum.
  if (const char* caption = craps::PlacementCaption(out.code)) {
    char text[96];
    craps::PlacementText(out.code, table_.Limits().minimum, text, sizeof text);
    CasinoRoom::ShowMessage(text, caption, kRefusalFlags);
  }
}

// Fills both tutorial pages from one reading of the table. The flag is true when the turn opens
// and false when Done is pressed with a recommended bet missing.
void Craps::UpdateAdvice(bool beforeBetting) {
  const int32_t seat = GetCurrentSeat();
  if (!GetPlayer(seat)) return;
  const craps::AdvicePages pages = craps::BuildAdvice(table_, seat, beforeBetting);
  tutorial::SetPageText(kBettingPage, craps::kBettingPageTitle, pages.betting.c_str());
  tutorial::SetPageText(tutorial::kStrategyPage, craps::kStrategyPageTitle, pages.strategy.c_str());
}

// Ends the person's turn and returns true, or returns false with the betting still open. With the
// tutorial on, the first Done without a recommended bet shows the hint and is refused; a second
// Done goes through, bet or no bet. The warning is then reset, so the next turn can warn again.
bool Craps::FinishBetting() {
  CrapsPlayer* p = GetCurrentPlayer();
  if (!p || !p->IsHuman()) return false;
  Game* game = casinoroom::TheGame();
  if (game && game->IsTutorialOptionOn() && !tutorialWarned &&
      craps::IsMissingRecommendedBet(table_, GetCurrentSeat())) {
    // The turn ends only after the advice was seen once.
    tutorialWarned = true;
    UpdateAdvice(false);
    tutorial::ShowHint();
    return false;
  }
  if (options_.stickmanVoice && stickman_) stickman_->StopSpeech();
  tutorialWarned = false;
  HideAllHighlights();
  round_.Turn(GetCurrentSeat()).doneBetting = true;
  table_.SetBettingOpen(false);
  RefreshBetAreas();
  p->ClearBankChips();
  p->ClearChipPile();
  // The script is moved only while it waits in the betting state; in any other state it goes on by
  // its own next state.
  if (CrapsRoomScript* script = Script(); script && script->GetState() == CRAPS_PLACE_BETS) {
    script->GoTo(CRAPS_BANTER);
  }
  return true;
}
