// Sound objects: what plays, the length a play answers, and that every caller
// is woken, whether or not anything is heard.

#include <gtest/gtest.h>

#include "framework/qorSound.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"
#include "tests/support/World.h"
#include "tests/platform/sound/SoundFiles.h"

namespace {

using world::CueCounter;
using world::WorldTest;

// The resource number the fixture's wave is stored under. Row "missing sound" uses 4321 instead,
// so nothing may be made under that number.
constexpr int32_t kEffect = 1200;
constexpr int32_t kEffectTicks = 40;

// Lets a test switch effects off. It is a global because SetEffectsQuery is given a plain
// function, which can't capture the fixture.
bool g_effectsOn = true;
bool EffectsOn() { return g_effectsOn; }

class SoundTest : public WorldTest {
 protected:
  // The flag is set again for each test because it outlives the fixture: a test that ends with
  // effects off would otherwise silence the next one.
  SoundTest() {
    MakeWave(kEffect, kEffectTicks);
    App().StartSound();
    g_effectsOn = true;
    qorSound::SetEffectsQuery(&EffectsOn);
  }
  // The query is static in qorSound, so it is taken out again before tests with other fixtures
  // run.
  ~SoundTest() override { qorSound::SetEffectsQuery(nullptr); }

  Sounder* Output() { return App().GetSounder(); }
  /// Channels holding a sound.
  int32_t Busy() {
    int32_t n = 0;
    for (int32_t c = 0; c < VSounder::kChannels; ++c) n += Output()->GetChannelSound(c) != nullptr;
    return n;
  }
};

TEST_F(SoundTest, PlayAnswersTheLengthAndCuesTheCallerWhenTheSoundEnds) {
  qorSound sound;
  CueCounter caller;
  const int32_t length = sound.Play(kEffect, -1, &caller, -1);
  EXPECT_GE(length, kEffectTicks);
  EXPECT_EQ(Busy(), 1);
  EXPECT_NE(sound.GetPlayId(), 0);
  EXPECT_EQ(caller.cues, 1);
  // The two Now() terms cancel, leaving ReadClock() + length: the wake is counted from the clock
  // as read, not from the frame's tick.
  EXPECT_EQ(caller.GetWakeTick(), Now() + length + (qorGame::ReadClock() - Now()));
}

TEST_F(SoundTest, NothingPlaysAndTheCallerWakesAtOnce) {
  struct Case {
    const char* name;
    bool effects;
    bool forced;
    int32_t number;
    bool output;
    bool plays;
  };
  // The "no sound output" row must stay last, since StopSound is not undone within the loop.
  const Case cases[] = {
      {"effects off", false, false, kEffect, true, false},
      {"effects off, forced", false, true, kEffect, true, true},
      {"missing sound", true, false, 4321, true, false},
      {"no sound output", true, true, kEffect, false, false},
  };
  for (const Case& c : cases) {
    g_effectsOn = c.effects;
    if (!c.output) App().StopSound();
    qorSound sound;
    sound.SetForced(c.forced);
    CueCounter caller;
    const int32_t length = sound.Play(c.number, -1, &caller, -1);
    EXPECT_EQ(length > 0, c.plays) << c.name;
    EXPECT_EQ(caller.cues, 1) << c.name;
    // A play that fails answers 0 and still cues once, with a wake at the current tick, so a
    // waiting script is not left hanging.
    if (!c.plays) {
      EXPECT_EQ(caller.GetWakeTick(), Now()) << c.name;
    }
    sound.Stop();
  }
}

TEST_F(SoundTest, ASecondPlayEndsTheFirstAndTheLoopCountHoldsForOnePlay) {
  qorSound sound;
  const int32_t once = sound.Play(kEffect, -1, nullptr, -1);
  const int32_t firstId = sound.GetPlayId();
  sound.SetLoop(2);
  // Number -1 plays the sound's present number again, here kEffect; the last argument is the pan.
  const int32_t looped = sound.Play(-1, -1, nullptr, 5);
  EXPECT_NE(sound.GetPlayId(), firstId);
  EXPECT_EQ(Busy(), 1) << "the first sound was ended";
  // A margin of 40 lets a fixed addition count once: if 40 ticks answered 50, two passes would
  // answer 90, above 2 * 50 - 40 = 60.
  EXPECT_GT(looped, 2 * once - 40);
  EXPECT_EQ(sound.GetNumber(), kEffect);
  EXPECT_EQ(sound.GetPan(), 5);
  EXPECT_EQ(sound.Play(-1, -1, nullptr, -1), once);
}

TEST_F(SoundTest, StopEndsTheSoundAndIsHarmlessAfterwards) {
  qorSound sound;
  EXPECT_EQ(sound.GetPosition(), -1);
  sound.Play(kEffect, -1, nullptr, -1);
  EXPECT_NE(sound.GetPosition(), -1);
  sound.Stop();
  EXPECT_EQ(Busy(), 0);
  EXPECT_EQ(sound.GetPosition(), -1);
  sound.Stop();
  EXPECT_EQ(Busy(), 0);
}

TEST_F(SoundTest, SharedSoundsAndTheForcedOne) {
  g_effectsOn = false;
  EXPECT_EQ(GetEffectsSound()->Play(kEffect, -1, nullptr, -1), 0);
  EXPECT_GT(GetForcedSound()->Play(kEffect, -1, nullptr, -1), 0);
  GetForcedSound()->Stop();
}

TEST_F(SoundTest, SongStreamsTheWaveLessItsHeaderAndLastTwoBytes) {
  sound_test::WaveSpec spec;
  // With a 44-byte header the file is 1000 bytes long, so the stream holds 1000 - 44 - 2 = 954.
  spec.data.assign(1000 - 44, 0x80);
  WriteFile("3600.WAV", sound_test::MakeWave(spec));
  qorSong song(3600, nullptr);
  ASSERT_NE(song.GetStream(), nullptr);
  EXPECT_EQ(song.GetStreamSize(), 954u);
  qorSong::Install();
  Resource* viaManager = App().GetDefaultResourceManager()->Get(7, 3600);
  ASSERT_NE(dynamic_cast<qorSong*>(viaManager), nullptr);
  EXPECT_EQ(viaManager->GetStreamSize(), 954u);
  App().GetDefaultResourceManager()->Release(viaManager);
  // The creator is registered statically, so it is removed to keep type 7 from yielding songs in
  // later tests.
  ResourceManager::SetCreator(7, nullptr);
}

}  // namespace
