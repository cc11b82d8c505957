/*
 * Binds the casino's room interface to the machine and runs the machine's two scripts. Init
 * creates the machine before the script that drives it, and the destructor removes them in the
 * opposite order. Most questions the casino asks are passed to the machine, with a harmless answer
 * when there is none. During a spin, control goes from the room script to SultanSpinScript and
 * back at kSettle, where the machine's Evaluate picks the next state.
 */
#include "games/diziz/SultanRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"
#include "framework/qorView.h"
#include "games/diziz/DizizSounds.h"
#include "games/diziz/Sultan.h"
#include "platform/resources/ResourceManager.h"
#include "platform/runtime/Application.h"
#include "platform/system/Random.h"

using namespace dizizres;

namespace {

// The scripts find the room through this pointer. The constructor sets it and the destructor
// clears it, so one room may exist at a time.
SultanRoom* gRoom = nullptr;

int32_t GameNow() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

// With no game to ask, sound effects count as on.
bool EffectsOn() {
  const ::Game* game = casinoroom::TheGame();
  return !game || game->SoundEffectsEnabled();
}

}  // namespace

SultanRoom* TheSultanRoom() { return gRoom; }

qorRoom* BuildSultanRoom() { return new SultanRoom(); }

SultanRoom::SultanRoom() {
  gRoom = this;
  if (qorGame* game = GetGame()) game->SetTitle("Slot Machines");
  SetPic(0);
  clickSound_ = std::make_unique<qorSound>();
  // The genie's four animations are read now, so a spin starts smoothly.
  VApplication* app = GetApplication();
  if (ResourceManager* resources = app ? app->GetDefaultResourceManager() : nullptr) {
    for (const int32_t view : {kFigureSpinLoop, kFigureSpinStart, kFigureSpinEnd, kFigureIdle}) {
      resources->Preload(qorView::kTexType, view);
    }
  }
}

SultanRoom::~SultanRoom() {
  if (qorGame* game = GetGame()) game->SetTitle("");
  // The script goes before the machine it calls, and gRoom is cleared last, so TheSultanRoom()
  // still answers while both are being removed.
  SetScript(nullptr);
  machine_.reset();
  clickSound_.reset();
  gRoom = nullptr;
}

void SultanRoom::Init() {
  CasinoRoom::Init();
  // The ambient sound is due from the start. With Init at time 1000 it can play at 1001; the next
  // due time is then 4601, so it plays again at 4602 at the earliest.
  nextAmbient_ = GameNow();
  if (!machine_) machine_ = std::make_unique<Sultan>();
  SetScript(new SultanRoomScript());
}

void SultanRoom::Step() {
  auto* script = dynamic_cast<SultanRoomScript*>(GetScript());
  const ::Game* game = casinoroom::TheGame();
  // The ambient sound starts in the idle state only. If its time comes during a spin, it waits for
  // the first idle step after it.
  if (script && script->GetState() == SultanRoomScript::kIdle && game && game->BackgroundAudioEnabled()) {
    PlayAmbientSound();
  }
  CasinoRoom::Step();
}

void SultanRoom::PlayAmbientSound() {
  if (GameNow() <= nextAmbient_) return;
  nextAmbient_ = GameNow() + kAmbientTicks;
  if (qorSound* s = Sound(kAmbientSound)) s->Play(kSoundAmbient, -1, nullptr, -1);
}

qorSound* SultanRoom::Sound(int32_t which) const {
  switch (which) {
    case kAmbientSound: return GetSound(0);
    case kEffectsSound: return GetSound(1);
    case kClickSound: return clickSound_.get();
    default: return nullptr;
  }
}

// Answers 0 only while a machine exists and is not idle.
int32_t SultanRoom::CanLeaveNow() { return machine_ && !machine_->IsIdle() ? 0 : 1; }

Gambler* SultanRoom::GetCurrentGambler() { return machine_ ? machine_->Player() : nullptr; }

void SultanRoom::ResetMachineMeters(Gambler*) {
  if (machine_) machine_->ResetMeters();
}

// The player may change only when neither credits nor a bet are left on the machine, or when there
// is no machine.
int32_t SultanRoom::CanChangePlayer(const char*) {
  const diziz::DizizMachine* rules = machine_ ? machine_->Rules() : nullptr;
  return !rules || (rules->Credits() == 0 && rules->Bet() == 0) ? 1 : 0;
}

// Without a machine, the caller's amount is left as it was.
void SultanRoom::GetAmountOnTable(int32_t, Money* out) {
  if (machine_ && out) *out = machine_->AmountOnTable();
}

void SultanRoom::BuyCredits(int32_t n) {
  if (machine_) machine_->BuyCredits(n);
}

void SultanRoom::SettleBeforeLeaving() {
  if (machine_) machine_->SettleBeforeLeaving();
}

// Finds the button that stands for the command and presses it. True means the command belongs to
// this machine, even when its button is disabled and nothing happens; false leaves it to the
// caller.
bool SultanRoom::DoGameAction(int32_t command) {
  Sultan* m = machine_.get();
  if (!m || !m->Rules()) return false;
  for (int32_t i = 0; i < kButtonCount; ++i) {
    if (kDizizButtonCommands[i] != command) continue;
    if (!m->IsButtonEnabled(i)) return true;  // the menu obeys the buttons
    switch (i) {
      case Sultan::kBetOne: m->BetOne(); break;
      case Sultan::kBetMax: m->BetMax(); break;
      case Sultan::kPlayMax: m->PlayMax(); break;
      case Sultan::kSpin: m->Spin(); break;
      // The button left over after the four named cases is Cash Out.
      default: m->CashOut(); break;
    }
    return true;
  }
  return false;
}

// --- the room script -----------------------------------------------------------------

void SultanRoomScript::GoTo(int32_t state, int32_t ticks) {
  SetNextState(state);
  WakeAfter(ticks);
}

void SultanRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Sultan* m = TheSultan();
  if (!m) return;
  switch (state) {
    case kSetup:
      m->Setup();
      GoTo(kIdle);
      break;
    case kIdle:
      m->EnterIdle();
      break;
    case kEmpty:
      m->StartAttractLights();
      GoTo(kIdle);
      break;
    // Chooses no next state. The sub-script sets kSettle at the end of its reveal.
    case kSpin:
      SetSubScript(new SultanSpinScript());  // no caller: its end does not wake this script
      break;
    case kSettle:
      m->ShowOverlay(true);
      m->PlayIdleFigure();
      GoTo(m->Evaluate());
      break;
    case kWishGranted: m->ShowWishGranted(this); break;
    case kWishReplaced: m->ShowWishReplaced(this); break;
    case kWishEnded: m->ShowWishEnded(this); break;
    default: break;
  }
}

// State 0 clears the windows and raises the genie's arms, state 1 runs once per reveal, and state
// 2 hands back to the room script.
void SultanSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Sultan* m = TheSultan();
  if (!m || !m->Rules()) return;
  switch (state) {
    case 0:
      // The spin's result was fixed when it was started; the windows show it.
      SetNextState(1);
      m->FadeOutSymbols();
      m->PlaySpinStart(this);
      break;
    case 1: {
      if (window_ == 0 && pass_ == 0 && EffectsOn()) m->PlaySound(SultanRoom::kEffectsSound, kSoundReveal, 3);
      // Passes 0 and 1 draw at random for show only. Pass 2 reads the decided spin, so these draws
      // never change what is paid.
      const int32_t symbol = pass_ < 2 ? static_cast<int32_t>(ApplicationRandom().Range(kSymbolCount))
                                       : m->Rules()->CurrentSpin().windows[window_];
      m->Reveal(window_, symbol, pass_ < 2 || window_ == 0, this);
      // Counts windows 0 to 2, then starts a new pass. After nine reveals pass_ reaches 3 and
      // state 2 is chosen.
      if (++window_ == 3) window_ = 0, ++pass_;
      SetNextState(pass_ < 3 ? 1 : 2);
      break;
    }
    default: {
      SultanRoom* r = TheSultanRoom();
      auto* room = r ? dynamic_cast<SultanRoomScript*>(r->GetScript()) : nullptr;
      if (!room) return;
      room->SetNextState(SultanRoomScript::kSettle);
      // The closing animation gets the room script as its caller, since this script is deleted by
      // the next statement and may not touch its members after that.
      m->PlaySpinEnd(room);
      room->SetSubScript(nullptr);  // deletes this script
      break;
    }
  }
}
