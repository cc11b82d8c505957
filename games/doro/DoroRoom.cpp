/*
 * Runs the four-reel machine's room through two nested state scripts. The room script sets the
 * machine up, waits in idle, starts a spin and settles it; for the spin it hangs a sub-script
 * under itself that times the reels, brake lights and sounds. The sub-script's last state sends
 * the room script on to settling and then has itself deleted. Both find the machine through
 * TheDoroCabinet() and do no machine work while that is null.
 */
#include "games/doro/DoroRoom.h"

#include <cstring>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "games/doro/DoroCabinet.h"
#include "games/doro/DoroSounds.h"
#include "platform/system/Random.h"

using namespace dorores;

namespace {

DoroRoom* gRoom = nullptr;

}  // namespace

DoroRoom* TheDoroRoom() { return gRoom; }

qorRoom* BuildDoroRoom() { return new DoroRoom(); }

DoroRoom::DoroRoom() : CabinetRoom(kSoundAmbient, kAmbientTicks, 2) {
  gRoom = this;
  // The spinning reels' picture is read now, so the first spin starts smoothly.
  casinoroom::PreloadViews({kSpinningReel});
}

DoroRoom::~DoroRoom() { gRoom = nullptr; }

// --- the room script -----------------------------------------------------------------

void DoroRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

void DoroRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DoroCabinet* m = TheDoroCabinet();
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
      SetSubScript(new DoroSpinScript(this));
      break;
    case kSettle:
      m->Evaluate();
      break;
    default:
      break;
  }
}

void DoroSpinScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  DoroCabinet* m = TheDoroCabinet();
  if (!m) return;
  switch (state) {
    case 0:
      // The spin's result was fixed when it was started; the reels show it.
      m->StartReels();
      if (casinoroom::SoundEffectsOn()) m->PlaySound(DoroRoom::kClickSound, kSoundIgnition);
      WakeAfter(kSpeedUpTicks);
      break;
    case 1:
      // No timer is set on this branch: the script goes along with the sound, whose end moves it
      // on. Without sound effects the short wait takes that place.
      if (casinoroom::SoundEffectsOn()) m->PlaySound(DoroRoom::kEffectsSound, kSoundCruise, this);
      else WakeAfter(kQuietCruiseTicks);
      break;
    case 2:
      m->ShowStopOverlays(true);
      m->FlashStop();
      if (casinoroom::SoundEffectsOn()) m->PlaySound(DoroRoom::kEffectsSound, kSoundBrake);
      WakeAfter(kBrakeTicks);
      break;
    case 3:
      if (casinoroom::SoundEffectsOn()) {
        // Only a win of symbol 5 gets the horn. Otherwise a draw of 0 plays 103005 and a draw of 1
        // plays 103007; the doubling steps over 103006, which is a win sound.
        const int32_t s = m->Rules() && doro::IsWin(m->Rules()->CurrentSpin().reels)
                              ? doro::WinningSymbol(m->Rules()->CurrentSpin().reels)
                              : -1;
        m->PlaySound(DoroRoom::kEffectsSound,
                     s == 5 ? kSoundHorn : kSoundStopA + 2 * static_cast<int32_t>(ApplicationRandom().Range(2)));
      }
      WakeAfter(kStopTicks);
      break;
    case 4:
      m->StopReels();
      if (casinoroom::SoundEffectsOn()) m->PlayWinSound();
      WakeAfter(kSettleTicks);
      break;
    default: {
      qorScript* parent = GetCaller();
      auto* room = dynamic_cast<DoroRoomScript*>(parent);
      // The room script must get its next state first, because the SetSubScript call below
      // destroys this object.
      if (room) room->GoTo(DoroRoomScript::kSettle);
      if (parent) parent->SetSubScript(nullptr);  // deletes this script
      break;
    }
  }
}
