/*
 * Binds the four-reel machine to its casino room and drives it with scripts. Init creates the
 * machine and the room script; the casino's questions about credits, players and leaving are
 * passed on to the machine, with a neutral answer when there is none. The room script moves from
 * set-up to idle, and a spin adds a sub-script that animates the reels and then sends the room
 * script to settle. The room owns the machine and two of the four sounds it plays on, so the order
 * of destruction matters.
 */
#include "games/doro/RoadKillRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"
#include "framework/qorView.h"
#include "games/doro/DoroSounds.h"
#include "games/doro/RoadKill.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Application.h"
#include "platform/system/Random.h"

using namespace dorores;

namespace {

RoadKillRoom* gRoom = nullptr;

int32_t GameNow() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

// With no game object the effects count as on, whereas Step keeps the ambient sound silent in that
// case.
bool EffectsOn() {
  const ::Game* game = casinoroom::TheGame();
  return !game || game->SoundEffectsEnabled();
}

}  // namespace

RoadKillRoom* TheRoadKillRoom() { return gRoom; }

qorRoom* BuildRoadKillRoom() { return new RoadKillRoom(); }

RoadKillRoom::RoadKillRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Slot Machines");
  SetPic(0);
  winSound_ = std::make_unique<qorSound>();
  clickSound_ = std::make_unique<qorSound>();
  // The spinning reels' picture is read now, so the first spin starts smoothly.
  VApplication* app = GetApplication();
  if (ResourceManager* resources = app ? app->GetDefaultResourceManager() : nullptr) {
    resources->Preload(qorView::kTexType, kSpinningReel);
  }
}

RoadKillRoom::~RoadKillRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The order counts: the script goes first because its states call the machine, then the machine,
  // then the sounds it plays on. gRoom is cleared last, so TheRoadKillRoom() still answers while
  // these are taken down.
  SetScript(nullptr);
  machine_.reset();
  winSound_.reset();
  clickSound_.reset();
  gRoom = nullptr;
}

void RoadKillRoom::Init() {
  CasinoRoom::Init();
  // PlayAmbientSound needs a time later than this, so the first play may come one tick after
  // entry.
  nextAmbient_ = GameNow();
  // A machine that already exists is kept with its state when Init runs again; the script is
  // replaced each time.
  if (!machine_) machine_ = std::make_unique<RoadKill>();
  SetScript(new RoadKillRoomScript());
}

void RoadKillRoom::Step() {
  auto* script = dynamic_cast<RoadKillRoomScript*>(GetScript());
  const ::Game* game = casinoroom::TheGame();
  if (script && script->GetState() == RoadKillRoomScript::kIdle && game && game->BackgroundAudioEnabled()) {
    PlayAmbientSound();
  }
  CasinoRoom::Step();
}

void RoadKillRoom::PlayAmbientSound() {
  if (GameNow() <= nextAmbient_) return;
  // The due time is set even if no sound is found. A play at tick 1001 sets 3701, so the next one
  // comes at 3702 at the earliest.
  nextAmbient_ = GameNow() + kAmbientTicks;
  if (qorSound* s = Sound(kAmbientSound)) s->Play(kSoundAmbient, -1, nullptr, -1);
}

qorSound* RoadKillRoom::Sound(int32_t which) const {
  switch (which) {
    case kAmbientSound: return GetSound(0);
    case kEffectsSound: return GetSound(1);
    case kWinSound: return winSound_.get();
    case kClickSound: return clickSound_.get();
    default: return nullptr;
  }
}

// 0 holds the player back while the machine is busy; a room without a machine can be left.
int32_t RoadKillRoom::CanLeaveNow() { return machine_ && !machine_->IsIdle() ? 0 : 1; }

Gambler* RoadKillRoom::GetCurrentGambler() { return machine_ ? machine_->Player() : nullptr; }

void RoadKillRoom::ResetMachineMeters(Gambler*) {
  if (machine_) machine_->ResetMeters();
}

int32_t RoadKillRoom::CanChangePlayer(const char*) {
  const doro::DoroMachine* rules = machine_ ? machine_->Rules() : nullptr;
  // Another player may take over only when no credits and no bet are left in the machine, or when
  // there are no rules to ask.
  return !rules || (rules->Credits() == 0 && rules->CoinsBet() == 0) ? 1 : 0;
}

void RoadKillRoom::GetAmountOnTable(int32_t, Money* out) {
  if (machine_ && out) *out = machine_->AmountOnTable();
}

void RoadKillRoom::BuyCredits(int32_t n) {
  if (machine_) machine_->BuyCredits(n);
}

void RoadKillRoom::SettleBeforeLeaving() {
  if (machine_) machine_->SettleBeforeLeaving();
}

bool RoadKillRoom::DoGameAction(int32_t command) {
  RoadKill* m = machine_.get();
  if (!m || !m->Rules()) return false;
  // The menu obeys the buttons, as their clicks do.
  for (int32_t i = 0; i < kButtonCount; ++i) {
    if (kButtonCommands[i] != command) continue;
    // True means the command was this machine's, even though a disabled button does nothing. False
    // is returned for a command that matches no button, or when the machine or its rules are
    // absent.
    if (!m->IsButtonEnabled(i)) return true;
    switch (i) {
      case RoadKill::kPlayMax: m->PlayMax(); break;
      case RoadKill::kBetMax: m->BetMax(); break;
      case RoadKill::kBetOne: m->BetOne(); break;
      case RoadKill::kSpin: m->Spin(); break;
      default: m->CashOut(); break;
    }
    return true;
  }
  return false;
}

// --- the room script -----------------------------------------------------------------

void RoadKillRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

void RoadKillRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  RoadKill* m = TheRoadKill();
  if (!m) return;
  switch (state) {
    case kSetup:
      m->Setup();
      GoTo(kIdle);
      break;
    case kIdle:
      m->EnterIdle();
      break;  // waits for a game action, credits or the bonus's end
    case kSpin:
      m->BeginSpin();
      // The room script sets no wake of its own here; it stays in this state until the sub-script
      // calls GoTo(kSettle).
      SetSubScript(new RoadKillSpinScript(this));
      break;
    case kSettle:
      // No next state is set here because Evaluate itself sends the script back to idle.
      m->Evaluate();
      break;
    default:
      break;
  }
}

void RoadKillSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  RoadKill* m = TheRoadKill();
  if (!m) return;
  switch (state) {
    case 0:
      // The spin's result was fixed when it was started; the reels show it.
      m->StartReels();
      if (EffectsOn()) m->PlaySound(RoadKillRoom::kClickSound, kSoundIgnition);
      WakeAfter(kSpeedUpTicks);
      break;
    case 1:
      // With effects on, the engine sound carries this script along and its end brings on the
      // brakes, so no wake is set.
      if (EffectsOn()) m->PlaySound(RoadKillRoom::kEffectsSound, kSoundCruise, this);
      else WakeAfter(kQuietCruiseTicks);
      break;
    case 2:
      m->ShowStopOverlays(true);
      m->FlashStop();
      if (EffectsOn()) m->PlaySound(RoadKillRoom::kEffectsSound, kSoundBrake);
      WakeAfter(kBrakeTicks);
      break;
    case 3:
      if (EffectsOn()) {
        // The winning symbol is looked up only when the reels do win; -1 otherwise, which can't
        // match the horn's symbol 5.
        const int32_t s = m->Rules() && doro::IsWin(m->Rules()->CurrentSpin().reels)
                              ? doro::WinningSymbol(m->Rules()->CurrentSpin().reels)
                              : -1;
        m->PlaySound(RoadKillRoom::kEffectsSound,
                     s == 5 ? kSoundHorn : kSoundStopA + 2 * static_cast<int32_t>(ApplicationRandom().Range(2)));
      }
      WakeAfter(kStopTicks);
      break;
    case 4:
      m->StopReels();
      if (EffectsOn()) m->PlayWinSound();
      WakeAfter(kSettleTicks);
      break;
    default: {
      qorScript* parent = GetCaller();
      auto* room = dynamic_cast<RoadKillRoomScript*>(parent);
      // Must come before the next line, which deletes this script while its function is still
      // running; nothing after that line may touch a member.
      if (room) room->GoTo(RoadKillRoomScript::kSettle);
      if (parent) parent->SetSubScript(nullptr);  // deletes this script
      break;
    }
  }
}
