/*
 * Runs the table as a chain of timed states. The room script maps each state to one step of the
 * Craps controller, and that step chooses the next state and arranges the wake-up. The dice and
 * the sweep run as sub-scripts that advance cel by cel, then wake their parent and are dropped.
 * The hand is a prop, not a script: it gathers mouse, key and menu input, plays the throw in Step
 * and calls DoRollDice at the release cel. With a network link only four of the states do
 * anything.
 */
#include "games/craps/CrapsScripts.h"

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorView.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsOnline.h"
#include "games/craps/CrapsResources.h"
#include "platform/system/Debug.h"

// Indexed by CrapsState, so the order must match the enum value for value; a new state needs an
// entry here and a higher kCrapsStateCount.
const char* const kCrapsStateNames[kCrapsStateCount] = {
    "CRAPS_SETUP",
    "CRAPS_CHOOSE_ROLLER",
    "CRAPS_BANTER",
    "CRAPS_PLACE_BETS",
    "CRAPS_CHOOSE_DICE",
    "CRAPS_DICE_OUT",
    "CRAPS_ROLL_DICE",
    "CRAPS_STICKMAN_CALL_ROLL",
    "CRAPS_STICKMAN_ODDS_RETURNED",
    "CRAPS_STICKMAN_WINNERS",
    "CRAPS_CHECK_BETS",
    "CRAPS_AFTER_PAYOUT",
    "CRAPS_SWEEP_LOSING_BETS",
    "CRAPS_END_SWEEP_LOSING_BETS",
    "CRAPS_SWEEP_WINNING_BETS",
    "CRAPS_END_SWEEP_WINNING_BETS",
    "CRAPS_SWEEP_COME_BETS",
    "CRAPS_END_SWEEP_COME_BETS",
    "CRAPS_FLIP_PLAQUES",
    "CRAPS_BEFORE_NEXT_ROUND",
    "CRAPS_AFTER_TOURNAMENT",
    "CRAPS_VELK_ROLLDONE",
    "CRAPS_VELK_PLAQUEFLIPSDONE",
    "CRAPS_VELK_CHIPSDONE",
};

namespace {

constexpr uint8_t kRollKey = 'r';
constexpr int32_t kShakeLimitX = 180;
constexpr int32_t kShakeStepX = 20;
// Used to compare differences of the game's clock, so one countdown second is 60 of its ticks.
constexpr int32_t kTicksPerSecond = 60;
constexpr uint32_t kWarningFlags = 0x2000 | 0x40;  // task-modal, information

const char* StateName(int32_t state) {
  return state >= 0 && state < kCrapsStateCount ? kCrapsStateNames[state] : "?";
}

/// Ends a sub-script: its parent is woken and drops it (which deletes it), so
/// nothing may touch the script afterwards.
void EndSubScript(qorScript* script) {
  // Without a client there is nobody to wake, and the script is left as it is. The parent is held
  // in a local, so it can still be used for the last call.
  auto* parent = static_cast<qorScript*>(script->GetClient());
  if (!parent) return;
  parent->WakeAfter(0);
  parent->SetSubScript(nullptr);
}

}  // namespace

// --- the room script ---------------------------------------------------------------

void CrapsRoomScript::SetNextState(int32_t state) {
  DebugPrint("Setting next state to: %s [%d]\n", StateName(state), state);
  qorScript::SetNextState(state);
}

void CrapsRoomScript::WakeAfter(int32_t ticks) {
  DebugPrint("Set Ticks: %d\n", ticks);
  qorScript::WakeAfter(ticks);
}

// The state is set before the wake, so the script wakes into the new state and not the one chosen
// earlier.
void CrapsRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

const char* CrapsRoomScript::CurrentStateName() const { return StateName(GetState()); }

void CrapsRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DebugPrint("Processing state: %s [%d]\n", StateName(state), state);
  Craps* c = TheCraps();
  if (!c) return;
  // This branch returns for every state, so no step of the local game can run while a link exists.
  if (CrapsNetLink* link = CrapsNet()) {
    // Online the server's messages drive the table: only these states run.
    switch (state) {
      case CRAPS_SETUP: c->StartOnlineTable(); break;
      case CRAPS_VELK_ROLLDONE: link->ShowRollResult(); break;
      case CRAPS_VELK_PLAQUEFLIPSDONE: link->AnimateBetResults(); break;
      case CRAPS_VELK_CHIPSDONE: link->SettleBets(); break;
      default: break;
    }
    return;
  }
  switch (state) {
    case CRAPS_SETUP: c->StartTable(); break;
    case CRAPS_CHOOSE_ROLLER: c->DoChooseRoller(); break;
    case CRAPS_BANTER: c->DoBanter(); break;
    case CRAPS_PLACE_BETS: c->DoPlaceBets(); break;
    case CRAPS_CHOOSE_DICE: c->DoChooseDice(); break;
    case CRAPS_DICE_OUT: c->DoDiceOut(); break;
    case CRAPS_ROLL_DICE: c->DoRollDice(); break;
    case CRAPS_STICKMAN_CALL_ROLL: c->DoCallRoll(); break;
    case CRAPS_STICKMAN_ODDS_RETURNED: c->DoOddsReturned(); break;
    case CRAPS_STICKMAN_WINNERS: c->DoCallWinners(); break;
    case CRAPS_CHECK_BETS: c->DoCheckBets(); break;
    case CRAPS_AFTER_PAYOUT: c->DoAfterPayout(); break;
    case CRAPS_SWEEP_LOSING_BETS: c->DoSweepLosingBets(); break;
    case CRAPS_END_SWEEP_LOSING_BETS: c->DoEndSweepLosingBets(); break;
    case CRAPS_SWEEP_WINNING_BETS: c->DoSweepWinningBets(); break;
    case CRAPS_END_SWEEP_WINNING_BETS: c->DoEndSweepWinningBets(); break;
    case CRAPS_SWEEP_COME_BETS: c->DoSweepComeBets(); break;
    case CRAPS_END_SWEEP_COME_BETS: c->DoEndSweepComeBets(); break;
    case CRAPS_FLIP_PLAQUES: c->DoFlipPlaques(); break;
    case CRAPS_BEFORE_NEXT_ROUND: c->DoBeforeNextRound(); break;
    case CRAPS_AFTER_TOURNAMENT: c->DoAfterTournament(); break;
    default: break;  // the internet client's states
  }
}

// --- the dice ----------------------------------------------------------------------

void RollingDiceScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Craps* c = TheCraps();
  if (!c) return;
  qorProp* dice[2] = {c->GetDieProp(0), c->GetDieProp(1)};
  switch (state) {
    case 0: {
      if (qorView* close = c->GetCloseUp()) close->Hide();
      for (int32_t i = 0; i < 2; ++i) {
        if (qorView* face = c->GetDiceFace(i)) face->Hide();
      }
      CrapsHand* hand = c->GetHand();
      // Decided while the hand's visibility can still be read, since the next line hides it. From
      // a visible hand the tumble starts partway in, at the cel where the dice leave it.
      cel_ = hand && hand->IsVisible() ? craps::kTumbleFromHandCel : 0;
      if (hand) hand->Hide();
      for (int32_t i = 0; i < 2; ++i) {
        dice[i]->SetView(craps::kTumblingDieView[i]);
        dice[i]->SetPosition(0, 0);
        dice[i]->SetCel(cel_);
        dice[i]->Show();
      }
      // With animations off the counter jumps to the end, so the next state finds nothing left to
      // play and puts the dice to rest after one short wait.
      if (!c->AnimationsOn()) cel_ = static_cast<int16_t>(dice[0]->LastCel());
      SetNextState(1);
      WakeAfter(kTicksPerCel);
      break;
    }
    case 1:
      // The first die decides how long the tumble lasts. The second is held at its own last cel if
      // its picture is shorter.
      if (cel_ < dice[0]->LastCel()) {
        ++cel_;
        for (qorProp* d : dice) d->SetCel(cel_ <= d->LastCel() ? cel_ : d->LastCel());
        SetNextState(1);
        WakeAfter(kTicksPerCel);
        break;
      }
      for (int32_t i = 0; i < 2; ++i) {
        dice[i]->SetView(craps::kRestingDieView[i]);
        // Faces count from 1 and cels from 0, so a rolled 4 shows cel 3.
        dice[i]->SetCel(c->Table().GetDie(i) - 1);
      }
      if (c->Options().showBigDice) {
        if (qorView* close = c->GetCloseUp()) close->Show();
        for (int32_t i = 0; i < 2; ++i) {
          if (qorView* face = c->GetDiceFace(i)) {
            face->SetCel(c->Table().GetDie(i) - 1);
            face->Show();
          }
        }
      }
      // Must run before the room script wakes: it clears the roll-in-progress flag and fills the
      // call line.
      c->RollFinished();
      if (CrapsRoomScript* room = c->Script()) {
        // Set before the sub-script ends, because ending it wakes the room script, which then
        // enters this state.
        room->SetNextState(CrapsNet() ? CRAPS_VELK_ROLLDONE : CRAPS_STICKMAN_CALL_ROLL);
      }
      EndSubScript(this);
      break;
    default:
      break;
  }
}

void CrapsChipSweepScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Craps* c = TheCraps();
  qorProp* sweep = c ? c->GetSweep() : nullptr;
  if (!sweep) {
    EndSubScript(this);
    return;
  }
  if (state == 0) {
    cel_ = 0;
    sweep->SetView(craps::kStickmanSweepView);
    sweep->SetPosition(0, 0);
    sweep->SetCel(0);
    sweep->Show();
  } else if (cel_ < sweep->LastCel()) {
    sweep->SetCel(++cel_);
    // The losing bets disappear while the hook passes over them, not at the end of its movement.
    if (cel_ == craps::kStickmanSweepClearCel) {
      c->Table().ClearLosingAreas();
      c->RedrawAllAreas();
    }
  } else {
    // Whatever the picture had not reached yet leaves the table now.
    c->Table().ClearLosingAreas();
    c->RedrawAllAreas();
    EndSubScript(this);
    return;
  }
  // State 0 only places the hook; after that the script keeps re-entering state 1 until the last
  // cel is reached.
  SetNextState(1);
  WakeAfter(kTicksPerCel);
}

// --- the shooter's hand ------------------------------------------------------------

int32_t CrapsHand::ShakeCel(int32_t x) {
  if (x >= kShakeLimitX) return -1;
  return craps::kHandShakeLastCel - (x < 0 ? 0 : x) / kShakeStepX;
}

void CrapsHand::Show() {
  // Each showing is a new throw: the flags and the five-second countdown start over, and Roll
  // works once more.
  warned_ = false;
  countdown_ = kWarningSeconds;
  qorGame* game = GetGame();
  lastSecond_ = game ? static_cast<uint32_t>(game->GetTime()) : 0;
  thrown_ = false;
  throwing_ = false;
  pressed_ = false;
  qorProp::Show();
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(Craps::kRollCommand, true);
}

// Also stops a throw that is still playing. thrown_ keeps its value until the next Show.
void CrapsHand::Hide() {
  qorProp::Hide();
  throwing_ = false;
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(Craps::kRollCommand, false);
}

void CrapsHand::Roll() {
  // One throw per showing, whether the click, the key or the menu asks first.
  if (thrown_ || !IsVisible()) return;
  Throw();
  thrown_ = true;
}

void CrapsHand::Throw() {
  if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(Craps::kRollCommand, false);
  throwing_ = true;
  throwTicks_ = 0;
  // A zero countdown also keeps the instructions from appearing once the throw has begun.
  countdown_ = 0;
}

int32_t CrapsHand::HandleEvent(qorEvent* event) {
  if (event->claimed) return event->claimed;
  switch (event->type) {
    case MOUSE_DOWN:
      // Only a press on the hand itself starts a shake; after that, moving and releasing count
      // wherever the pointer is.
      if (IsVisible() && !thrown_ && Contains(event->x, event->y)) {
        pressed_ = true;
        event->claimed = 1;
      }
      break;
    case MOUSE_MOVE:
      if (pressed_) {
        const int32_t cel = ShakeCel(event->x);
        if (cel >= 0) SetCel(cel);
      }
      break;
    case MOUSE_UP:
      if (pressed_) {
        pressed_ = false;
        Roll();
        event->claimed = 1;
      }
      break;
    case KEY_CHAR:
      // Setting bit 0x20 folds upper case into lower: 'R' is 0x52 and becomes 0x72, which is 'r'.
      if ((event->key | 0x20) == kRollKey && IsVisible() && !thrown_) {
        Roll();
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
  return event->claimed;
}

void CrapsHand::Step() {
  qorProp::Step();
  if (!IsVisible()) return;
  qorGame* game = GetGame();
  const uint32_t now = game ? static_cast<uint32_t>(game->GetTime()) : 0;
  if (throwing_) {
    // Two steps pass for each cel of the throw.
    if (++throwTicks_ < kThrowTicksPerCel) return;
    throwTicks_ = 0;
    if (GetCel() < LastCel()) SetCel(GetCel() + 1);
    if (GetCel() == craps::kHandReleaseCel) {
      // Cleared before the roll, so later steps do not advance the throw. The hand is still
      // visible, which tells DoRollDice to roll instead of showing the hand again.
      throwing_ = false;
      if (Craps* c = TheCraps()) c->DoRollDice();
    }
    return;
  }
  // The countdown rests while the button is held and ends for good after a throw or the message.
  if (countdown_ <= 0 || pressed_ || warned_) return;
  // The unsigned difference stays correct if the clock value wraps around.
  if (now - lastSecond_ < static_cast<uint32_t>(kTicksPerSecond)) return;
  --countdown_;
  lastSecond_ = now;
  DebugPrint("Seconds until warning: %d\n", countdown_);
  if (countdown_ == 0) {
    // Set before the message appears, so a step that runs while it is open cannot bring up a
    // second one.
    warned_ = true;
    CasinoRoom::ShowMessage(
                   "Click on the hand to roll the dice.  Or click on the hand and hold down the mouse button to shake "
                   "the dice.  Then release the mouse button to roll.",
                   "Rolling", kWarningFlags);
  }
}
