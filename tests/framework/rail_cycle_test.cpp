// The lip-sync cycle: mouth cels timed against the line's sound as it really
// plays, the rest cel while the sound plays on, the queue of lines and its
// bound, and the cue when everything has been said.

#include <gtest/gtest.h>

#include <vector>

#include "framework/qorProp.h"
#include "framework/qorRailCycle.h"
#include "framework/qorSound.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"
#include "tests/support/World.h"

namespace {

using world::CueCounter;
using world::WorldTest;

constexpr int32_t kMouth = 6000;
constexpr int32_t kSync = 3000;
constexpr uint16_t kLine = 1500;
constexpr uint16_t kRest = 7;

class RailCycleTest : public WorldTest {
 protected:
  RailCycleTest() {
    App().StartSound();
    MakeWave(kLine, 40);
    std::vector<CelSpec> cels;
    for (int32_t i = 0; i < 12; ++i) cels.push_back({4, 4, 0x101010u * static_cast<uint32_t>(i + 1)});
    MakePicture(kMouth, cels);
    mouth_ = new qorProp();
    mouth_->SetView(kMouth);
    mouth_->Init();
    mouth_->Show();
  }

  /// The sound's length as a play of it answers (its ticks plus the output's slack).
  int32_t LineTicks() {
    qorSound probe;
    const int32_t ticks = probe.Play(kLine, -1, nullptr, -1);
    probe.Stop();
    return ticks;
  }

  /// A new cycle on the mouth, cueing `caller`.
  qorRailCycle* Attach(qorScript* caller) {
    auto* cycle = new qorRailCycle(caller);
    mouth_->SetCycle(cycle);
    return cycle;
  }

  /// The mouth's cel after each of `frames` frames, until the cycle is gone
  /// (then -1 for the rest).
  std::vector<int32_t> Run(int32_t frames) {
    std::vector<int32_t> cels;
    for (int32_t i = 0; i < frames; ++i) {
      Frame();
      cels.push_back(mouth_->GetCycle() ? mouth_->GetCel() : -1);
    }
    return cels;
  }

  /// Index of the first entry that is not `value`, from `from` on.
  static int32_t Until(const std::vector<int32_t>& cels, int32_t from, int32_t value) {
    int32_t i = from;
    while (i < static_cast<int32_t>(cels.size()) && cels[static_cast<size_t>(i)] == value) ++i;
    return i;
  }

  qorProp* mouth_ = nullptr;
};

TEST_F(RailCycleTest, FramesThenTheRestCelUntilTheSoundEndsThenTheCue) {
  const int32_t sound = LineTicks();
  MakeSync(kSync, {{kLine, kRest, {{1, 5}, {2, 5}, {3, 5}}}});
  CueCounter caller;
  qorRailCycle* cycle = Attach(&caller);
  cycle->QueueSync(kSync, 0);
  EXPECT_EQ(mouth_->GetCel(), 1) << "the line starts as it is queued";
  const std::vector<int32_t> cels = Run(sound + 5);
  // Frame i of the run is tick i + 1 after the start.
  EXPECT_EQ(Until(cels, 0, 1), 4);
  EXPECT_EQ(Until(cels, 4, 2), 9);
  EXPECT_EQ(Until(cels, 9, 3), 14);
  EXPECT_EQ(Until(cels, 14, kRest), sound - 1);
  EXPECT_EQ(cels[static_cast<size_t>(sound - 1)], -1) << "finished when the sound ended";
  EXPECT_EQ(mouth_->GetCycle(), nullptr);
  EXPECT_EQ(mouth_->GetCel(), kRest);
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(RailCycleTest, FramesLongerThanTheSoundEndRightAfterTheLastFrame) {
  const int32_t sound = LineTicks();
  const uint16_t each = static_cast<uint16_t>(sound / 2 + 10);
  MakeSync(kSync, {{kLine, kRest, {{4, each}, {5, each}}}});
  CueCounter caller;
  Attach(&caller)->QueueSync(kSync, 0);
  const std::vector<int32_t> cels = Run(3 * each);
  EXPECT_EQ(Until(cels, 0, 4), each - 1);
  EXPECT_EQ(Until(cels, each - 1, 5), 2 * each - 1);
  EXPECT_EQ(cels[static_cast<size_t>(2 * each - 1)], -1);
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(RailCycleTest, ALineWithoutFramesShowsCelZeroThenTheRestCel) {
  const int32_t sound = LineTicks();
  MakeSync(kSync, {{kLine, kRest, {}}});
  mouth_->SetCel(5);
  Attach(nullptr)->QueueSync(kSync, 0);
  EXPECT_EQ(mouth_->GetCel(), 0);
  const std::vector<int32_t> cels = Run(sound + 2);
  EXPECT_EQ(cels[0], kRest);
  EXPECT_EQ(Until(cels, 0, kRest), sound - 1);
}

TEST_F(RailCycleTest, LinesPlayOneAfterTheOther) {
  MakeSync(kSync, {{2, 8, {{1, 3}}}, {2, 0xFFFF, {{2, 3}, {0xFFFF, 3}}}});
  CueCounter caller;
  qorRailCycle* cycle = Attach(&caller);
  cycle->QueueSync(kSync, 0);
  cycle->QueueSync(kSync, 1);
  EXPECT_EQ(cycle->GetQueued(), 2);
  EXPECT_EQ(mouth_->GetCel(), 1);
  const std::vector<int32_t> cels = Run(10);
  // Line 0 (sound number 2 is not a sound: silent) ends after its frame and
  // line 1 starts in the same step; its 0xFFFF frame shows the rest cel kept
  // from line 0.
  EXPECT_EQ(cels, (std::vector<int32_t>{1, 1, 2, 2, 2, 8, 8, 8, -1, -1}));
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(RailCycleTest, ALateStepJumpsToTheFrameDueNow) {
  MakeSync(kSync, {{2, kRest, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}}});
  Attach(nullptr)->QueueSync(kSync, 0);
  Advance(11);
  Frame();
  EXPECT_EQ(mouth_->GetCel(), 3);
}

TEST_F(RailCycleTest, BadSoundNumbersPlaySilentlyAndAreMarked) {
  MakeSync(kSync, {{999, kRest, {{1, 2}}}});
  qorRailCycle* cycle = Attach(nullptr);
  cycle->QueueSync(kSync, 0);
  Resource* sync = App().GetDefaultResourceManager()->Get(qorRailCycle::kSyncType, kSync);
  ASSERT_NE(sync->Data(), nullptr);
  EXPECT_EQ(sync->Bytes()[2] | sync->Bytes()[3] << 8, 0xFFFF) << "marked in the cached resource";
  App().GetDefaultResourceManager()->Release(sync);
  EXPECT_EQ(App().GetSounder()->GetChannelSound(0), nullptr);
  // Without a sound the line ends right after its frame, on the rest cel.
  EXPECT_EQ(Run(4), (std::vector<int32_t>{1, -1, -1, -1}));
  EXPECT_EQ(mouth_->GetCel(), kRest);
}

TEST_F(RailCycleTest, MissingOrDamagedSyncQueuesNothing) {
  CueCounter caller;
  qorRailCycle* cycle = Attach(&caller);
  cycle->QueueSync(4444, 0);
  EXPECT_EQ(cycle->GetQueued(), 0);
  EXPECT_EQ(cycle->GetSyncCount(4444, nullptr), 0);
  // The count claims three records; the payload ends inside the second.
  std::vector<uint8_t> damaged = {3, 0, 0xdc, 5, 7, 0, 1, 0, 1, 0, 5, 0, 0xdc, 5, 7, 0, 4, 0, 1, 0};
  WriteFile("4445.RLS", damaged);
  EXPECT_EQ(cycle->GetSyncCount(4445, nullptr), 3);
  cycle->QueueSync(4445, 1);
  cycle->QueueSync(4445, 2);
  cycle->QueueSync(4445, -1);
  EXPECT_EQ(cycle->GetQueued(), 0);
  EXPECT_EQ(qorRailCycle::FindSyncRecord(damaged.data(), static_cast<uint32_t>(damaged.size()), 0),
            damaged.data() + 2);
  Frame();
  EXPECT_EQ(mouth_->GetCycle(), nullptr) << "an idle cycle finishes at its first step";
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(RailCycleTest, AFullRingRefusesMoreLines) {
  // Line i shows cel i; the rest cel is one no line shows.
  std::vector<SyncRecord> records;
  for (uint16_t i = 0; i < 12; ++i) records.push_back({2, 11, {{i, 2}}});
  MakeSync(kSync, records);
  qorRailCycle* cycle = Attach(nullptr);
  for (int32_t i = 0; i < 12; ++i) cycle->QueueSync(kSync, i);
  EXPECT_EQ(cycle->GetQueued(), qorRailCycle::kRingSize);
  EXPECT_TRUE(cycle->IsFull());
  // The ten that fitted play in order; the two refused never show.
  std::vector<int32_t> shown{mouth_->GetCel()};
  for (int32_t cel : Run(40)) {
    if (cel != shown.back() && cel != 11 && cel != -1) shown.push_back(cel);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RailCycleTest, StopEndsTheLineAndTheSoundAndCues) {
  MakeSync(kSync, {{kLine, kRest, {{1, 50}}}, {kLine, kRest, {{2, 50}}}});
  qorSound voice;
  CueCounter caller;
  qorRailCycle* cycle = Attach(&caller);
  cycle->SetSound(&voice);
  cycle->QueueSync(kSync, 0);
  cycle->QueueSync(kSync, 1);
  Frames(3);
  EXPECT_NE(voice.GetPosition(), -1);
  cycle->Stop();
  EXPECT_EQ(mouth_->GetCycle(), nullptr);
  EXPECT_EQ(mouth_->GetCel(), kRest);
  EXPECT_EQ(voice.GetPosition(), -1);
  EXPECT_EQ(caller.cues, 1);
}

TEST_F(RailCycleTest, RandomLineIsOneOfTheRecords) {
  MakeSync(kSync, {{2, kRest, {{3, 2}}}, {2, kRest, {{4, 2}}}});
  qorRailCycle* cycle = Attach(nullptr);
  cycle->QueueRandomSync(kSync);
  EXPECT_EQ(cycle->GetQueued(), 1);
  EXPECT_TRUE(mouth_->GetCel() == 3 || mouth_->GetCel() == 4);
}

}  // namespace
