// The announcer: the lines of each call in their order and on their channels,
// one call at a time, the surge call cutting in, the results call cut short,
// and the race asking for its calls at the right moments.

#include <gtest/gtest.h>

#include <vector>

#include "games/horse/rules/HorseAnnouncer.h"
#include "tests/support/SeededRandom.h"

namespace horse {
namespace {

using Ch = AnnouncerChannel;

struct Heard {
  Ch channel;
  int32_t line;
};

// Walks the call from its first state as the room's script does, every line
// playing to its end; returns the lines heard. Stops at the end state.
std::vector<Heard> PlayOut(HorseAnnouncer& a, bool* raceStarted = nullptr) {
  std::vector<Heard> heard;
  for (int32_t guard = 0; guard < 20 && a.Talking(); ++guard) {
    const AnnouncerAction act = a.EnterState(a.NextState());
    if (act.startRace && raceStarted) *raceStarted = true;
    bool cued = false;
    for (const AnnouncerPlay& p : act.plays) {
      if (p.channel == Ch::kNone) continue;
      heard.push_back({p.channel, p.line});
      cued |= p.cue;
    }
    if (cued) a.LinePlayed();
  }
  return heard;
}

class HorseAnnouncerTest : public ::testing::Test {
 protected:
  void SetUp() override { a.PrepareRace(true); }
  int32_t Slot(AnnouncerSlot s) const { return a.SlotLine(s); }
  tavlotest::SeededRandom random{5};
  HorseAnnouncer a;
};

TEST_F(HorseAnnouncerTest, EachCallQueuesItsLinesOnAlternateChannels) {
  const std::array<int32_t, 3> three{2, 0, 4};
  const std::array<int32_t, kHorseCount> five{3, 1, 4, 0, 2};
  struct Case {
    const char* name;
    std::function<bool()> call;
    int32_t firstState;
    std::vector<Heard> lines;
  };
  const Ch v1 = Ch::kVoice1, v2 = Ch::kVoice2;
  const Case cases[] = {
      {"start", [&] { return a.CallStart(); }, kStartCall,
       {{Ch::kRoom1, kStartSignal}, {v1, Slot(kSlotStartA)}, {Ch::kRoom2, kStartSound}, {v2, Slot(kSlotStartB)}}},
      {"early", [&] { return a.CallEarly(three); }, kEarlyCall,
       {{v1, Slot(kSlotEarly)}, {v2, NameLine(2)}, {v1, NameLine(0)}, {v2, NameLine(4)}}},
      {"mid-race", [&] { return a.CallMidRace(three); }, kMidRaceCall,
       {{v1, Slot(kSlotMidRace)}, {v2, NameLine(2)}, {v1, NameLine(0)}, {v2, NameLine(4)}}},
      {"late", [&] { return a.CallLate(three); }, kLateCall,
       {{v1, Slot(kSlotLate)}, {v2, NameLine(2)}, {v1, NameLine(0)}, {v2, NameLine(4)}}},
      {"order", [&] { return a.CallOrder(five); }, kOrderCall,
       {{v1, NameLine(3)}, {v2, Slot(kSlotOrder1)}, {v1, NameLine(1)}, {v2, Slot(kSlotOrder2)},
        {v1, NameLine(4)}, {v2, Slot(kSlotOrder3)}, {v1, NameLine(0)}, {v2, Slot(kSlotOrder4)},
        {v1, NameLine(2)}, {v2, Slot(kSlotOrder5)}}},
      {"tied leaders", [&] { return a.CallTiedLeaders(); }, kTiedLeadersCall, {{v1, Slot(kSlotTiedLeaders)}}},
      {"photo", [&] { return a.CallPhotoFinish(); }, kPhotoCall, {{v1, Slot(kSlotPhotoFinish)}}},
      {"results", [&] { return a.CallResults(1, 3, 0); }, kResultsCall,
       {{v1, ResultNumberLine(1)}, {v2, Slot(kSlotResultWin)}, {v1, ResultNumberLine(3)},
        {v2, Slot(kSlotResultPlace)}, {v1, ResultNumberLine(0)}, {v2, Slot(kSlotResultShow)}}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.call()) << c.name;
    EXPECT_TRUE(a.Talking());
    EXPECT_EQ(a.NextState(), c.firstState) << c.name;
    EXPECT_EQ(a.WakeDelay(), c.firstState == kStartCall ? HorseAnnouncer::kStartDelay : 0) << c.name;
    bool started = false;
    const std::vector<Heard> heard = PlayOut(a, &started);
    EXPECT_FALSE(a.Talking()) << c.name << " ends";
    EXPECT_EQ(started, c.firstState == kStartCall) << c.name;
    ASSERT_EQ(heard.size(), c.lines.size()) << c.name;
    for (size_t k = 0; k < heard.size(); ++k) {
      EXPECT_EQ(heard[k].channel, c.lines[k].channel) << c.name << " line " << k;
      EXPECT_EQ(heard[k].line, c.lines[k].line) << c.name << " line " << k;
    }
  }
}

TEST_F(HorseAnnouncerTest, OneCallAtATimeAndTheSurgeCutsIn) {
  ASSERT_TRUE(a.CallEarly({0, 1, 2}));
  a.EnterState(a.NextState());
  a.LinePlayed();
  a.EnterState(a.NextState());  // the first horse's name is playing
  EXPECT_FALSE(a.CallLate({3, 4, 0})) << "dropped while a call plays";
  EXPECT_FALSE(a.CallTiedLeaders());
  a.CallSurge(3);
  EXPECT_TRUE(a.Talking());
  EXPECT_EQ(a.NextState(), kSurgeCall);
  a.LinePlayed();  // the silenced line ending late moves nothing
  EXPECT_EQ(a.NextState(), kSurgeCall);
  const std::vector<Heard> heard = PlayOut(a);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].line, NameLine(3));
  EXPECT_EQ(heard[1].line, Slot(kSlotSurge));
  EXPECT_FALSE(a.Talking());
}

TEST_F(HorseAnnouncerTest, TheResultsCallIsCutShortAndThePhotoLocksItsButton) {
  ASSERT_TRUE(a.CallResults(0, 1, 2));
  a.EnterState(a.NextState());
  a.Silence();  // the next-race button
  EXPECT_FALSE(a.Talking());
  EXPECT_EQ(a.NextState(), kIdle);
  a.LinePlayed();
  EXPECT_EQ(a.NextState(), kIdle) << "nothing of the call goes on";

  ASSERT_TRUE(a.CallPhotoFinish());
  EXPECT_EQ(a.EnterState(a.NextState()).resultButton, 0);
  a.LinePlayed();
  EXPECT_EQ(a.EnterState(a.NextState()).resultButton, 1);
}

TEST_F(HorseAnnouncerTest, OffMeansSilentAndVoicesDifferOnlyByNumber) {
  a.PrepareRace(false);
  EXPECT_FALSE(a.CallStart());
  EXPECT_FALSE(a.CallResults(0, 1, 2));
  a.CallSurge(1);
  EXPECT_FALSE(a.Talking());
  // Every slot's line is one of its row's variants, for either voice.
  bool voices[kVoices] = {};
  for (int32_t n = 0; n < 200; ++n) {
    a.PrepareRace(true);
    voices[a.Voice()] = true;
    for (int32_t s = 0; s < kSlotCount; ++s) {
      ASSERT_GE(a.SlotLine(static_cast<AnnouncerSlot>(s)), kSlotLines[s].first);
      ASSERT_LT(a.SlotLine(static_cast<AnnouncerSlot>(s)), kSlotLines[s].first + kSlotLines[s].variants);
    }
  }
  EXPECT_TRUE(voices[0] && voices[1]);
}

// A caller that counts what the race asks for.
struct CountingCaller : RaceCaller {
  explicit CountingCaller(const HorseRace& r) : race(r) {}
  const HorseRace& race;
  bool accept = true;
  std::vector<int32_t> askedAtStep;  // the race's step count at each standings call
  int32_t early = 0, mid = 0, order = 0, late = 0, tied = 0, surge = 0;
  bool Asked(int32_t& count) {
    ++count;
    askedAtStep.push_back(race.StepCount());
    return accept;
  }
  bool CallEarly(const std::array<int32_t, 3>&) override { return Asked(early); }
  bool CallMidRace(const std::array<int32_t, 3>&) override { return Asked(mid); }
  bool CallOrder(const std::array<int32_t, kHorseCount>&) override { return Asked(order); }
  bool CallLate(const std::array<int32_t, 3>&) override { return Asked(late); }
  bool CallTiedLeaders() override { return Asked(tied); }
  void CallSurge(int32_t) override { ++surge; }
};

TEST(HorseRaceCalls, TheStandingsAskForTheCallsInEveryRace) {
  tavlotest::SeededRandom random{77};
  int32_t racesWithEarly = 0;
  int32_t surgeRaces = 0;
  HorseRace race;
  for (int32_t n = 0; n < 300; ++n) {
    FieldOdds odds;
    ClearOdds(odds);
    GenerateHorseOdds(odds);
    race.Reset(odds);
    CountingCaller caller{race};
    race.RunToEnd(&caller);
    // The standings are taken every tenth step of this race, counted from
    // its own start: a count carried over from the last race would shift them.
    for (int32_t step : caller.askedAtStep) ASSERT_EQ(step % kStandingsInterval, 0) << "race " << n;
    ASSERT_TRUE(race.Finished());
    racesWithEarly += caller.early > 0;
    EXPECT_GT(caller.order + caller.mid, 0) << "race " << n;
    EXPECT_GT(caller.late, 0) << "race " << n;
    EXPECT_LE(caller.tied, 1) << "a tied-leaders call that was made is not repeated";
    EXPECT_EQ(caller.surge, race.SurgingHorse() >= 0 ? 1 : 0) << "race " << n;
    surgeRaces += caller.surge;
  }
  EXPECT_GT(racesWithEarly, 100);
  EXPECT_GT(surgeRaces, 0);
}

}  // namespace
}  // namespace horse
