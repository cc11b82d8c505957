// The floor's sounds as the player hears them: the welcome line, the keno call,
// the ambient lines, the sign-in's typing click and the hall of fame's loop all
// sound from the middle of the stereo picture.

#include <climits>
#include <functional>

#include "casino/Game.h"
#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "framework/controls/qorCheckBox.h"
#include "floor/FloorResources.h"
#include "framework/qorSound.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/sound/Sound.h"
#include "platform/sound/Sounder.h"
#include "players/LoginDialog.h"
#include "tests/floor/FloorWorld.h"
#include "tests/support/Harness.h"

namespace floor_test {
namespace {

constexpr int32_t kMixerCentre = 32768;

/// The pan the mixer is handed for what `sound` last started: the channel's
/// while it plays, else the pan the sound object keeps; -1 means the centre.
int32_t HeardPan(qorSound* sound) {
  if (sound == nullptr) return INT_MIN;
  int32_t pan = sound->GetPan();
  if (Sounder* out = qorSound::Output()) {
    for (int32_t c = 0; c < VSounder::kChannels; ++c)
      if (out->GetChannelSound(c) != nullptr && out->GetChannelId(c) == sound->GetPlayId())
        pan = out->GetChannelSound(c)->pan;
  }
  return pan == -1 ? kMixerCentre : pan;
}

class FloorSound : public FloorWorld {
 public:
  Game& G() { return *game_; }
  host::HeadlessHost& H() { return *host_; }

 protected:
  FloorSound() : FloorWorld(/*onHardDisk=*/false) {}

  /// The floor with nobody signed in: the sign-in dialog is up.
  Room0* ArriveUnsigned() {
    People(0, 0);
    game_->GetPlayerRecord(0)->backgroundAudio = 1;
    game_->GetPlayerRecord(0)->soundEffects = 1;
    game_->RequestRoom(kRoomCasinoFloor);
    Frame();
    return Floor();
  }
};

TEST_F(FloorSound, EverySoundOfTheFloorPlaysFromTheCentre) {
  struct Case {
    const char* name;
    bool stillPlaying;
    std::function<qorSound*(FloorSound&, Room0*)> play;
  } cases[] = {
      {"welcome line", true,
       [](FloorSound&, Room0* floor) {
         floor->OnLoginClosed();
         return floor->GetAmbientSound();
       }},
      {"keno call", true,
       [](FloorSound& w, Room0* floor) {
         w.G().kenoNextGameTime = w.G().GetTime() + Room0::kKenoCallEarliest + 10;
         floor->Step();
         return floor->GetAmbientSound();
       }},
      {"ambient line", true,
       [](FloorSound&, Room0* floor) {
         Room0::ShuffleAmbientLines();
         floor->SayNextAmbientLine();
         return floor->GetAmbientSound();
       }},
      {"typing click", true,
       [](FloorSound& w, Room0* floor) {
         harness::SendKey(w.G(), KEY_CHAR, 'A', 0);
         return floor->GetSound(0);
       }},
      {"hall of fame loop (closed by Esc)", false,
       [](FloorSound& w, Room0* floor) {
         host::PostKeyCombination("esc", w.H().Queue());
         floor->ShowHallOfFame();
         return floor->GetSound(0);
       }},
  };
  for (const Case& c : cases) {
    Room0* floor = ArriveUnsigned();
    ASSERT_NE(floor, nullptr) << c.name;
    qorSound* sound = c.play(*this, floor);
    ASSERT_NE(sound, nullptr) << c.name;
    if (c.stillPlaying) { EXPECT_NE(sound->GetPlayId(), 0) << c.name << ": nothing was played"; }
    EXPECT_EQ(HeardPan(sound), kMixerCentre) << c.name;
    if (Sounder* out = qorSound::Output()) out->EndSound(-1, 1);
  }
}


TEST_F(FloorSound, BackgroundAudioOffInTheOptionsStopsTheAmbientLineAndTheMusic) {
  Enter(kRoomCasinoFloor);
  Room0* floor = Floor();
  ASSERT_NE(floor, nullptr);
  Sounder* sounder = qorSound::Output();
  ASSERT_NE(sounder, nullptr);
  ASSERT_NE(sounder->GetSong(), nullptr) << "the floor's music plays";
  floor->PlayAmbientSound(floorres::kSoundFirstAmbient);
  ASSERT_NE(floor->GetAmbientSound()->GetPosition(), -1) << "an ambient line is under way";
  ASSERT_TRUE(floor->OpenGameDialog(CasinoGameDialog::kControlsTab, 0));
  CasinoGameDialog* options = GetCasinoGameDialog();
  ASSERT_NE(options, nullptr);
  options->GetControlsTab()->GetCheckBox(CasinoControlsTab::kBackgroundAudio)->Uncheck();
  options->GetButton(0)->Activate();  // OK
  EXPECT_EQ(floor->GetAmbientSound()->GetPosition(), -1) << "the ambient line stopped";
  EXPECT_EQ(sounder->GetSong(), nullptr) << "the music stopped";
}

}  // namespace
}  // namespace floor_test
