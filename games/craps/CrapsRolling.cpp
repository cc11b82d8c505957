// The roll: the dice chosen, the stickman's "dice are out", the throw, his call
// of the roll and of the winners, and the puck.

#include "games/craps/Craps.h"

#include <cstdio>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/CrapsSounds.h"
#include "games/craps/rules/StickmanCalls.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

using crapsroom::PlayRoomSound;

constexpr int32_t kOddsReturnedGroup = 3500;

// A null script is accepted, so callers can pass whatever Script() or a caller argument gives
// them.
void Wake(qorScript* script, int32_t ticks = 0) {
  if (script) script->WakeAfter(ticks);
}

/// What the stickman says on the call line for the roll on the table.
void RollCallText(const craps::BetTable& t, char* out, size_t size) {
  // Indexed directly by the dice total; slots 0 and 1 stay empty because two dice cannot total
  // less than 2.
  static const char* const kNames[13] = {"",     "",      "Two",   "Three", "Four",   "Five", "Six",
                                         "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
  const craps::CrapsRoll roll = t.GetRoll();
  const int32_t total = roll.Total();
  // Any total outside 2 to 12 gives an empty call line, and the check also keeps the index inside
  // both 13-entry tables.
  if (total < 2 || total > 12) {
    out[0] = '\0';
    return;
  }
  const char* tail = "";
  // The first matching test wins, so results that decide the line come before the plain hard roll.
  // A hard eight that makes the point reads "Eight the hard way, winner!", while the same dice
  // with another point standing read "Eight the hard way!".
  if (roll.IsComeOutNatural()) tail = total == 7 ? ", front line winner!" : ", yo-leven, winner!";
  else if (roll.IsComeOutCraps()) tail = total == 2 ? ", aces, craps!" : total == 12 ? ", boxcars, craps!" : ", craps!";
  else if (roll.IsSevenOut()) tail = ", seven out, line away!";
  else if (roll.IsPointMade()) tail = roll.IsHardRoll() ? " the hard way, winner!" : ", the point, winner!";
  else if (roll.IsNewPoint()) tail = roll.IsHardRoll() ? " the hard way, the point is " : ", the point is ";
  else if (roll.IsHardRoll() && craps::FamilySlot(total) >= 0) tail = " the hard way!";
  static const char* const kLower[13] = {"",      "",      "two",  "three", "four",   "five", "six",
                                         "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  // A new point names the number twice: 2 and 3 give "Five, the point is five.", and 2 and 2 give
  // "Four the hard way, the point is four."
  if (roll.IsNewPoint()) {
    std::snprintf(out, size, "%s%s%s.", kNames[total], tail, kLower[total]);
  } else {
    std::snprintf(out, size, "%s%s", kNames[total], *tail ? tail : ".");
  }
}

}  // namespace

// --- the stickman ------------------------------------------------------------------

void CrapsStickMan::Init() {
  CasinoDealer::Init();
  SetPriority(100);
}

bool CrapsStickMan::ShouldTalk() {
  Craps* c = TheCraps();
  Game* game = casinoroom::TheGame();
  // The flag is read by switching it off and keeping the returned value, which the next line puts
  // back, so asking the question leaves the setting as it was.
  const bool always = SetAlwaysTalk(false);
  SetAlwaysTalk(always);
  return craps::StickmanTalks(c && c->Options().stickmanVoice, always, game ? game->GetAttitude() : 8,
                              RandomRange(256));
}

// A negative group means there is nothing to say. The caller is then woken at once, because no
// spoken line will do it and the script would stay asleep in its state.
void CrapsStickMan::SayGroup(int32_t group, qorScript* caller) {
  if (group < 0) {
    Wake(caller);
    return;
  }
  SayRandomLine(group, caller, 0);
}

void CrapsStickMan::PromptBets(qorScript* caller) {
  Craps* c = TheCraps();
  // The always-talk flag is off while this prompt is chosen and spoken, and is restored at the
  // end. A return added in between would have to restore it too.
  const bool always = SetAlwaysTalk(false);
  craps::PromptState s;
  CrapsPlayer* p = c->GetCurrentPlayer();
  CrapsDoneDialog* dialog = c->GetBettingDialog();
  // True only while a person is the current player, has not finished betting and has the betting
  // dialog open in front of him.
  s.humanBetting = p && p->IsHuman() && !c->Round().Turn(p->GetSeat()).doneBetting && dialog && dialog->IsShown();
  s.shooterStreak = c->Round().GetShooterStreak();
  s.sameShooter = c->Round().IsSameShooter();
  s.activePlayers = c->Round().CountActivePlayers();
  s.lastDecision = c->Round().GetLastDecision();
  s.shooterRolls = c->Round().GetShooterRolls();
  SayGroup(craps::PromptGroup(s, c->Table().GetPoint()), caller);
  SetAlwaysTalk(always);
}

void CrapsStickMan::CallDiceOut(qorScript* caller) { SayGroup(craps::DiceOutGroup(TheCraps()->Table().GetPoint()), caller); }

void CrapsStickMan::CallRoll(qorScript* caller) { SayGroup(craps::RollCallGroup(TheCraps()->Table()), caller); }

// --- the dice ----------------------------------------------------------------------

void Craps::DoChooseDice() {
  // The script is either woken here or left asleep behind the dice dialog, in which case
  // DiceChosen wakes it. The next state is set before the branch, so both ways lead to
  // CRAPS_DICE_OUT.
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_DICE_OUT);
  const int32_t shooter = round_.GetShooterSeat();
  CrapsPlayer* p = GetPlayer(shooter);
  if (p && p->IsHuman() && !round_.Turn(shooter).diceDialogShown && options_.diceSelection &&
      !options_.automaticRoll) {
    // Marked before the dialog opens, so that coming through this state again in the same turn
    // goes straight on.
    round_.Turn(shooter).diceDialogShown = true;
    if (!GetDiceDialog()) {
      diceDialog_ = std::make_unique<CrapsDiceDialog>();
      diceDialog_->SetPic(craps::kDiceDialogPicture);
      diceDialog_->Build();
      diceDialog_->Center(0, 0);
    }
    diceDialog_->Open();
    return;
  }
  script->WakeAfter(0);
}

void Craps::DiceChosen(bool dontAskAgain) {
  // The first pick only counts. The second closes the dialog and wakes the script, and only that
  // call's dontAskAgain is looked at.
  if (++pickedDice < 2) return;
  if (dontAskAgain) SaveOptionOff(kDiceSelectionByte);
  SetCurrentPlayer(-1);
  if (diceDialog_) diceDialog_->Hide();
  Wake(Script());
}

void Craps::DoDiceOut() {
  CrapsRoomScript* script = Script();
  // Set before the call, because SayGroup may wake the script immediately when there is no line
  // for the point.
  script->SetNextState(CRAPS_ROLL_DICE);
  stickman_->CallDiceOut(script);
}

// For a person this runs twice. The first pass shows the waiting hand and returns with the script
// asleep; the hand calls again when its throw reaches the release cel, and since it is visible by
// then, the dice are really rolled.
void Craps::DoRollDice() {
  // Both numbers are drawn ahead of the early returns, so a pass that only shows the hand uses up
  // two random values as well. Adding 1 turns 0 to 5 into the faces 1 to 6.
  const int32_t a = static_cast<int32_t>(RandomRange(6)) + 1;
  const int32_t b = static_cast<int32_t>(RandomRange(6)) + 1;
  // A second call while the dice still tumble is ignored; RollFinished opens the way again.
  if (rollInProgress) return;
  CrapsRoomScript* script = Script();
  if (!script) return;
  const int32_t shooter = round_.GetShooterSeat();
  CrapsPlayer* p = GetPlayer(shooter);
  if (p) SetCurrentPlayer(shooter);
  if (p && p->IsHuman() && hand_ && !hand_->IsVisible() && !options_.automaticRoll) {
    hand_->SetView(p->IsLookGroupA() ? craps::kHandViewA : craps::kHandViewB);
    for (auto& die : diceProps_) die->Hide();
    if (closeUp_) closeUp_->Hide();
    for (auto& face : diceFaces_) face->Hide();
    hand_->SetCel(craps::kHandWaitingCel);
    hand_->SetPosition(0, 0);
    hand_->Show();
    return;
  }
  DebugPrint("Roll is: %d\n", a + b);
  rollInProgress = true;
  round_.Roll(a, b);
  DebugPrint("-> %d rolls for shooter %d\n", round_.GetShooterRolls(), shooter);
  ++rollsPlayed_;
  // Kept in a member because two later states need it: DoOddsReturned moves the puck for a new
  // point, and DoBeforeNextRound moves it for other rolls.
  newPoint_ = table_.GetRoll().IsNewPoint();
  // No next state is set here. The dice script sets it on the room script when the dice rest, then
  // wakes it.
  script->SetSubScript(new RollingDiceScript());
  PlayRoomSound(kSoundDiceRoll);
}

// Called by the dice script before the room script resumes, so the call line already shows when
// the stickman speaks.
void Craps::RollFinished() {
  rollInProgress = false;
  if (hand_) hand_->Hide();
  SetCurrentPlayer(-1);
  table_.SetCurrentSeat(-1);
  char text[80];
  RollCallText(table_, text, sizeof text);
  if (callText_) {
    callText_->SetText(text);
    callText_->Show();
  }
}

void Craps::DoCallRoll() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_STICKMAN_ODDS_RETURNED);
  stickman_->CallRoll(script);
}

void Craps::DoOddsReturned() {
  CrapsRoomScript* script = Script();
  // The puck goes to a new point now, before the winners are called; for any other roll it waits
  // until the bets are settled.
  if (newPoint_) ShowPuck(table_.GetRollTotal());
  script->SetNextState(CRAPS_STICKMAN_WINNERS);
  if (table_.AreComeOddsReturned()) {
    stickman_->SayGroup(kOddsReturnedGroup, script);
  } else {
    script->WakeAfter(0);
  }
}

void Craps::DoCallWinners() {
  CrapsRoomScript* script = Script();
  script->SetNextState(CRAPS_CHECK_BETS);
  stickman_->SayGroup(craps::ChooseStickmanCall(table_, random_), script);
}

// Moves the puck for a rolled number and clicks only when its face changes. What the number means
// depends on whether a point stands, so callers must run this before the point is updated.
void Craps::ShowPuck(int32_t number) {
  if (!puck_) return;
  const int32_t before = puck_->GetCel();
  if (!casinoroom::Online() && table_.GetPoint() != 0) {
    // With point 6 standing, an 8 leaves the puck alone, while a 6 or a 7 sends it to the off
    // spot.
    if (number != 7 && number != table_.GetPoint()) return;
    if (before == craps::kPuckCelOn) PlayRoomSound(kSoundPuckClick);
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
    return;
  }
  // With no point standing, or online, the number picks the place: one with a slot turns the puck
  // on above its box, any other turns it off.
  const int32_t slot = craps::FamilySlot(number);
  if (slot >= 0) {
    puck_->SetCel(craps::kPuckCelOn);
    puck_->SetPosition(craps::kPuckOnX[slot], craps::kPuckY);
  } else {
    puck_->SetCel(craps::kPuckCelOff);
    puck_->SetPosition(craps::kPuckOffX, craps::kPuckY);
  }
  if (puck_->GetCel() != before) PlayRoomSound(kSoundPuckClick);
}
