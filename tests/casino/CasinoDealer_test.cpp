// Dealers' speech over a small synthetic speech archive: the talk setting,
// lines not used lately, resetting a used-up group, the cache of 100
// situations, groups longer than the used-line flags, and a mouse release
// cutting a line short.

#include "casino/CasinoDealer.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/qorRailCycle.h"
#include "platform/system/Debug.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

constexpr int32_t kSyncBase = 51000;
constexpr int32_t kFirstSound = 5000;

class DealerTest : public CasinoWorldTest {
 protected:
  DealerTest() {
    MakePicture(9100, {{40, 60, 0x604030}});
    dealer_ = new CasinoDealer();
    dealer_->SetView(9100);
    dealer_->InitAt(300, 100, 10);
    dealer_->SetSyncBase(kSyncBase);
  }
  /// A situation of `lines` lines, each a sound `ticks` long with two mouth cels.
  void MakeSituation(int32_t situation, int32_t lines, int32_t ticks = 6) {
    std::vector<SyncRecord> records;
    for (int32_t i = 0; i < lines; ++i) {
      const int32_t sound = kFirstSound + situation * 40 + i;
      MakeWave(sound, ticks);
      records.push_back({static_cast<uint16_t>(sound), 0, {{1, static_cast<uint16_t>(ticks / 2)}, {2, 1}}});
    }
    MakeSync(kSyncBase + situation, records);
  }
  qorRailCycle* Speaking() { return dynamic_cast<qorRailCycle*>(dealer_->GetMouth()->GetCycle()); }
  CasinoDealer* dealer_;
  world::CueCounter caller_;
};

TEST_F(DealerTest, TalkSettingDecidesWhetherTheDealerSpeaks) {
  MakeSituation(1, 3);
  dealer_->SetAlwaysTalk(false);
  Fake().attitude = 0;
  for (int32_t i = 0; i < 20; ++i) dealer_->SayRandomLine(1, &caller_, 45);
  EXPECT_EQ(Speaking(), nullptr);
  EXPECT_EQ(caller_.cues, 20);
  EXPECT_EQ(caller_.lastCueTicks, 45);
  const int32_t block = dealer_->FindCacheBlock(1);
  for (int32_t line = 0; line < 3; ++line) EXPECT_FALSE(dealer_->IsLineUsed(block, line)) << "silence marks nothing";
  EXPECT_FALSE(dealer_->SetAlwaysTalk(true));
  dealer_->SayRandomLine(1, &caller_, 45);
  EXPECT_NE(Speaking(), nullptr) << "always talking, whatever the setting";
  dealer_->SetTalkOn(false);
  dealer_->StopSpeech();
  const int32_t before = caller_.cues;
  dealer_->SayRandomLine(1, &caller_, 7);
  EXPECT_EQ(caller_.cues, before + 1) << "talk switched off";
}

TEST_F(DealerTest, UsedLinesWaitUntilTheGroupIsUsedUp) {
  MakeSituation(2, 4);
  auto usedLines = [this] {
    const int32_t block = dealer_->FindCacheBlock(2);
    int32_t used = 0;
    for (int32_t line = 0; line < 4; ++line) used += dealer_->IsLineUsed(block, line);
    return used;
  };
  // Each line said grows the used set by one (no line twice), unless every
  // draw hit a used line and the group started over with this one.
  int32_t previous = 0;
  bool full = false;
  for (int32_t i = 0; i < 200 && !full; ++i) {
    dealer_->SayRandomLine(2, nullptr, 0);
    dealer_->StopSpeech();
    const int32_t used = usedLines();
    EXPECT_TRUE(used == previous + 1 || used == 1) << "after " << previous << " used, " << used;
    previous = used;
    full = used == 4;
  }
  ASSERT_TRUE(full);
  // With every line used the next request resets the group and says one.
  dealer_->SayRandomLine(2, nullptr, 0);
  EXPECT_EQ(usedLines(), 1);
}

TEST_F(DealerTest, QuietPlayersMostlyHearTheFirstFiveLines) {
  MakeSituation(3, 12, 2);
  Fake().attitude = 4;
  int32_t late = 0;
  constexpr int32_t kTrials = 1200;
  for (int32_t i = 0; i < kTrials; ++i) {
    dealer_->ClearSituationCache();
    dealer_->SayRandomLine(3, nullptr, 0);
    const int32_t block = dealer_->FindCacheBlock(3);
    for (int32_t line = 5; line < 12; ++line) late += dealer_->IsLineUsed(block, line);
    dealer_->StopSpeech();
  }
  // Lines 5-11 take part a quarter of the time, then 7 of 12 draws land there.
  const double expected = kTrials * 0.25 * 7.0 / 12.0;
  EXPECT_NEAR(late, expected, expected * 0.3);
}

std::vector<std::string>& Traces() {
  static std::vector<std::string> traces;
  return traces;
}

TEST_F(DealerTest, CacheOfAHundredSituations) {
  for (int32_t s = 0; s < CasinoDealer::kCacheBlocks; ++s) EXPECT_EQ(dealer_->FindCacheBlock(1000 + s), s);
  EXPECT_EQ(dealer_->FindFreeCacheBlock(), -1);
  Traces().clear();
  SetDebugSink([](const char* text) { Traces().push_back(text); });
  const int32_t thrown = dealer_->FindCacheBlock(5000);
  SetDebugSink(nullptr);
  ASSERT_GE(thrown, 0);
  EXPECT_EQ(dealer_->GetBlockSituation(thrown), 5000);
  EXPECT_EQ(dealer_->FindCacheBlock(5000), thrown);
  ASSERT_EQ(Traces().size(), 1u);
  EXPECT_EQ(Traces()[0], "No free situation cache-blocks. Throwing away cache-block " + std::to_string(thrown) +
                             ", sync " + std::to_string(1000 + thrown) + ".\n");
}

TEST_F(DealerTest, RoomsRaiseTheirOwnSituations) {
  struct Case {
    int32_t room, situation, resource;
  };
  const Case cases[] = {{kRoomBlackjack, 7, 52007}, {kRoomPaiGow, 7, 52007}, {kRoomCraps, 7, 51007},
                        {kRoomRoulette, 7, 50007},  {kRoomKeno, 7, 7},        {kRoomBlackjack, 10007, 10007}};
  dealer_->SetSyncBase(0);
  for (const Case& c : cases) {
    MakeSync(c.resource, {{static_cast<uint16_t>(kFirstSound), 0, {{1, 1}}}});
    MakeWave(kFirstSound, 2);
    Traces().clear();
    SetDebugSink([](const char* text) { Traces().push_back(text); });
    dealer_->SayForGame(c.room, c.situation, nullptr, 0);
    SetDebugSink(nullptr);
    dealer_->StopSpeech();
    bool said = false;
    for (const std::string& t : Traces())
      said |= t == "\nDealer playing sync: " + std::to_string(c.resource) + " sub 0\n";
    EXPECT_TRUE(said) << c.room << " " << c.situation;
  }
}

TEST_F(DealerTest, MissingSituationsAndLongGroups) {
  dealer_->SayRandomLine(77, &caller_, 12);
  EXPECT_EQ(caller_.cues, 1);
  EXPECT_EQ(caller_.lastCueTicks, 12);
  EXPECT_EQ(Speaking(), nullptr);
  // A group of 40 lines: only the first 30 are ever said, and saying line 35
  // directly marks nothing past the flags.
  MakeSituation(4, 40, 2);
  for (int32_t i = 0; i < 200; ++i) {
    dealer_->SayRandomLine(4, nullptr, 0);
    dealer_->StopSpeech();
  }
  dealer_->Say(4, 35, nullptr, 0);
  EXPECT_NE(Speaking(), nullptr);
  const int32_t block = dealer_->FindCacheBlock(4);
  EXPECT_FALSE(dealer_->IsLineUsed(block, 35));
}

TEST_F(DealerTest, MouseReleaseCutsTheLineShort) {
  MakeSituation(5, 2, 120);
  dealer_->SayRandomLine(5, &caller_, 0);
  Frames(2);
  ASSERT_NE(Speaking(), nullptr);
  const int32_t before = caller_.cues;
  Mouse(MOUSE_UP, 20, 20);
  EXPECT_EQ(Speaking(), nullptr);
  EXPECT_EQ(caller_.cues, before + 1) << "the waiting script goes on at once";
}

}  // namespace
