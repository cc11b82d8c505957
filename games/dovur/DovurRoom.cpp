/*
 * Runs the room as a state machine around the cabinet. The room script enters a state, lets the
 * cabinet do the work and takes from it the next state and the wait before it; idle sets neither
 * and rests until GoTo wakes it. Reel spins and the wheel's turn run as sub-scripts, which hand
 * back a room state through EndSubScript and are deleted there. Menu commands are passed straight
 * to the cabinet.
 */
#include "games/dovur/DovurRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "casino/menus/MenuCommands.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "games/dovur/DovurCabinet.h"
#include "games/dovur/DovurResources.h"
#include "games/dovur/DovurSounds.h"
#include "platform/system/Random.h"

using namespace dovurres;

namespace {

// Set by the constructor and cleared by the destructor; buttons and sub-scripts reach the room
// through it, so they test for null.
DovurRoom* gRoom = nullptr;

constexpr int32_t kAmbientTicks = 3600;  // a minute
constexpr int32_t kCommandCashOut = roomcommand::kMachineCashOut, kCommandSpin = roomcommand::kMachineSpin,
                  kCommandPlayMax = roomcommand::kMachinePlayMax, kCommandBetOne = roomcommand::kMachineBetOne,
                  kCommandBetMax = roomcommand::kMachineBetMax;
// In ticks of a sixtieth of a second. The first wait is multiplied by the game speed, the other
// two are fixed.
constexpr int32_t kFirstStopTicks = 9, kNextStopTicks = 25, kDialPauseTicks = 30;

/// The sub-script hands the room script its next state and ends.
void EndSubScript(int32_t roomState) {
  DovurRoom* room = TheDovurRoom();
  qorScript* caller = room ? room->GetScript() : nullptr;
  if (!caller) return;
  room->GoTo(roomState);
  // Runs inside the sub-script's own EnterState, so the next state is queued first and the calling
  // code has to return at once without using its members.
  caller->SetSubScript(nullptr);  // deletes the sub-script
}

/// The Controls tab switched background audio: on, while the machine waits and
/// the hall is silent, the murmur starts at once; off, it stops.
void OnBackgroundAudio(CasinoRoom* room, bool on) {
  // The cast gives null for another kind of room, and the switch is then ignored.
  auto* bank = dynamic_cast<DovurRoom*>(room);
  qorSound* ambient = bank ? bank->GetSound(0) : nullptr;
  if (!ambient) return;
  if (!on) {
    ambient->Stop();
    return;
  }
  qorScript* script = bank->GetScript();
  // A negative position means nothing is playing, so a murmur under way is not restarted.
  if (script && script->GetState() == DovurRoomScript::kIdle && ambient->GetPosition() < 0) {
    bank->ResetAmbientTimer();
    bank->PlayAmbientSound();
  }
}

}  // namespace

DovurRoom* TheDovurRoom() { return gRoom; }

qorRoom* BuildDovurRoom() { return new DovurRoom(); }

DovurRoom::DovurRoom() : MachineRoom(kSoundLobby, kAmbientTicks, 2) {
  gRoom = this;
  SetBackgroundAudioHook(OnBackgroundAudio);
}

DovurRoom::~DovurRoom() {
  // Members are destroyed after this body, so TheDovurRoom() already answers null while the
  // machine goes away.
  gRoom = nullptr;
  SetBackgroundAudioHook(nullptr);
}

void DovurRoom::PlayAlarmSound(int32_t sound, int32_t loops) {
  qorSound* alarm = OwnSound(0);
  if (!alarm) return;
  // Set on every call because one sound object serves button clicks and alarms alike; an earlier
  // loop count would otherwise carry over.
  alarm->SetLoop(loops);
  alarm->Play(sound, -1, nullptr, -1);
}

void DovurRoom::StopAlarmSound() {
  if (qorSound* alarm = OwnSound(0)) alarm->Stop();
}

void DovurRoom::PlayStopSound(int32_t sound) {
  // A separate sound from the alarm's, so a stopping reel does not cut off what plays there.
  if (qorSound* stop = OwnSound(1)) stop->Play(sound, -1, nullptr, -1);
}

void DovurRoom::GoTo(int32_t state) {
  if (qorScript* s = GetScript()) {
    // The state is set before the wake, and the wake is needed because a script resting in idle
    // has no timer of its own.
    s->SetNextState(state);
    s->WakeAfter(0);
  }
}

int32_t DovurRoom::BetOnMachine() const { return machine_->Rules()->CoinsBet(); }

void DovurRoom::BuyCredits(int32_t n) {
  // A cancelled dialog buys nothing and leaves the script alone; a purchase enters idle again so
  // that the buttons follow the new credits.
  if (machine_ && machine_->BuyCredits(n)) GoTo(DovurRoomScript::kIdle);
}

// True means the command was passed on, not that the machine acted on it; false leaves it
// unhandled.
bool DovurRoom::DoGameAction(int32_t command) {
  DovurCabinet* m = machine_.get();
  if (!m || !m->Rules()) return false;
  switch (command) {
    case kCommandCashOut: m->CashOut(); return true;
    case kCommandSpin: m->Spin(); return true;
    case kCommandPlayMax: m->PlayMax(); return true;
    case kCommandBetOne: m->BetOne(); return true;
    case kCommandBetMax: m->BetMax(); return true;
    default: return false;
  }
}

// --- the scripts -------------------------------------------------------------------------

void DovurRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DovurCabinet* m = TheDovurCabinet();
  if (!m) return;
  // A state that sets neither value goes to idle at once, as set-up does.
  int32_t next = kIdle, wake = 0;
  switch (state) {
    case kSetUp:
      m->SetUp();
      break;
    case kIdle:
      m->EnterIdle();
      return;  // waits for a game action, a purchase or a settle
    case kSpin:
      // The room script sets no wake here; the sub-script ends by sending it to kSettle.
      SetSubScript(new DovurSpinScript());
      return;
    case kSettle:
      m->SettleSpin(&next, &wake);
      break;
    case kBonus:
      SetSubScript(new DialSpinScript());
      return;
    case kShortWin: m->StepShortWinAnimation(&next, &wake); break;
    case kFullWin: m->StepFullWinAnimation(&next, &wake); break;
    case kJackpot: m->StepJackpotAnimation(&next, &wake); break;
    case kJackpotClose: m->StepJackpotClose(&next, &wake); break;
    default: break;
  }
  SetNextState(next);
  WakeAfter(wake);
}

void DovurSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DovurCabinet* m = TheDovurCabinet();
  if (!m) return;
  switch (state) {
    case 0: {
      m->StartReels();
      const ::Game* game = casinoroom::TheGame();
      SetNextState(1);
      // At speed 6 the first reel stops after 6 x 9 + 1 = 55 ticks, the second 25 later and the
      // third 25 after that. Without a game the speed counts as 1, giving 10 ticks.
      WakeAfter((game ? game->GetSpeed() : 1) * kFirstStopTicks + 1);
      return;
    }
    case 1:
    case 2:
      // States 1 and 2 stop reels 0 and 1.
      m->StopReel(state - 1);
      SetNextState(state + 1);
      WakeAfter(kNextStopTicks);
      return;
    case 3:
      m->StopReel(2);
      SetNextState(4);
      WakeAfter(0);
      return;
    default:
      EndSubScript(DovurRoomScript::kSettle);
      return;
  }
}

void DialSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DovurCabinet* m = TheDovurCabinet();
  if (!m || !m->Dial() || !m->Rules()) return;
  qorProp* dial = m->Dial();
  qorSound* sound = nullptr;
  if (CasinoRoom* room = casinoroom::Room()) sound = room->GetSound(1);
  const auto turn = [&](qorCycle* cycle, int32_t next) {
    // Set before the cycle starts, so that the cue it sends on reaching its end cel finds the
    // right state waiting.
    SetNextState(next);
    dial->SetCycle(cycle);
    if (sound) {
      sound->SetLoop(0);
      sound->Play(kSoundDial, -1, nullptr, -1);
    }
  };
  switch (state) {
    case 0: {
      // The multiplier comes from the rules, not from where the wheel lands. The three stops are
      // kept in members because each turn starts in a later EnterState call: down to the first, up
      // to the second, down to the third, with a pause of 30 ticks after the first two.
      const dovur::DialStops d = dovur::PickDialStops(dial->GetCel(), m->Rules()->MultiplierIndex(), ApplicationRandom());
      first_ = d.first, second_ = d.second, third_ = d.third;
      turn(new DovurCycleReverseTo(first_, this), 1);
      return;
    }
    case 1:
    case 3:
      if (sound) sound->Stop();
      SetNextState(state + 1);
      WakeAfter(kDialPauseTicks);
      return;
    case 2:
      turn(new DovurCycleForwardTo(second_, this), 3);
      return;
    case 4:
      turn(new DovurCycleReverseTo(third_, this), 5);
      return;
    // State 5, cued by the last turn: the sign lights up once the wheel is at rest, then the room
    // goes back to idle.
    default:
      m->ShowMultiplier(m->Rules()->MultiplierIndex());
      if (sound) sound->Stop();
      EndSubScript(DovurRoomScript::kIdle);
      return;
  }
}
