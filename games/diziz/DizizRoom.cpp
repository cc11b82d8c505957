/*
 * Drives a spin of the three-window machine with two scripts that call into the cabinet. The room
 * script maps each state to cabinet work and picks the state after it. At kSpin it hands over to
 * DizizSpinScript, which reveals the windows, sets kSettle on the room script and then has itself
 * deleted. Both scripts do nothing while there is no cabinet.
 */
#include "games/diziz/DizizRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "games/diziz/DizizCabinet.h"
#include "games/diziz/DizizSounds.h"
#include "platform/system/Random.h"

using namespace dizizres;

namespace {

DizizRoom* gRoom = nullptr;

}  // namespace

DizizRoom* TheDizizRoom() { return gRoom; }

qorRoom* BuildDizizRoom() { return new DizizRoom(); }

DizizRoom::DizizRoom() : CabinetRoom(kSoundAmbient, kAmbientTicks, 1) {
  gRoom = this;
  // The genie's four animations are read now, so a spin starts smoothly.
  casinoroom::PreloadViews({kFigureSpinLoop, kFigureSpinStart, kFigureSpinEnd, kFigureIdle});
}

DizizRoom::~DizizRoom() { gRoom = nullptr; }

// --- the room script -----------------------------------------------------------------

void DizizRoomScript::GoTo(int32_t state, int32_t ticks) {
  SetNextState(state);
  WakeAfter(ticks);
}

void DizizRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DizizCabinet* m = TheDizizCabinet();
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
    // No next state is chosen here. The sub-script sets kSettle when its reveal is over.
    case kSpin:
      SetSubScript(new DizizSpinScript());  // no caller: its end does not wake this script
      break;
    case kSettle:
      m->ShowOverlay(true);
      m->PlayIdleFigure();
      // Evaluate settles the spin and returns the state to enter next, so this line must run once
      // per spin.
      GoTo(m->Evaluate());
      break;
    case kWishGranted: m->ShowWishGranted(this); break;
    case kWishReplaced: m->ShowWishReplaced(this); break;
    case kWishEnded: m->ShowWishEnded(this); break;
    default: break;
  }
}

void DizizSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DizizCabinet* m = TheDizizCabinet();
  if (!m || !m->Rules()) return;
  switch (state) {
    case 0:
      // The spin's result was fixed when it was started; the windows show it.
      SetNextState(1);
      m->FadeOutSymbols();
      m->PlaySpinStart(this);
      break;
    case 1: {
      if (window_ == 0 && pass_ == 0 && casinoroom::SoundEffectsOn()) {
        m->PlaySound(DizizRoom::kEffectsSound, kSoundReveal, 3);
      }
      const int32_t symbol = pass_ < 2 ? static_cast<int32_t>(ApplicationRandom().Range(kSymbolCount))
                                       : m->Rules()->CurrentSpin().windows[window_];
      m->Reveal(window_, symbol, pass_ < 2 || window_ == 0, this);
      // Three windows by three passes make nine reveals. Passes 0 and 1 show random symbols and
      // pass 2 the decided ones; after the ninth, pass_ is 3 and state 2 follows.
      if (++window_ == 3) window_ = 0, ++pass_;
      SetNextState(pass_ < 3 ? 1 : 2);
      break;
    }
    default: {
      DizizRoom* r = TheDizizRoom();
      auto* room = r ? dynamic_cast<DizizRoomScript*>(r->GetScript()) : nullptr;
      if (!room) return;
      room->SetNextState(DizizRoomScript::kSettle);
      // The closing animation gets the room script as its caller, because this script is gone
      // after the next statement. Nothing below that may touch a member.
      m->PlaySpinEnd(room);
      room->SetSubScript(nullptr);  // deletes this script
      break;
    }
  }
}
