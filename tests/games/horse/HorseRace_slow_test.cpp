// Ten thousand seeded races, each checked step by step: every horse placed once,
// each stretch left only from its last position with the field placed on the
// next by its progress, the pace inside its bounds, the photo only for a tie
// for first place, and over all races each horse's winning frequency against
// the chance its odds imply.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "games/horse/rules/HorseRace.h"
#include "tests/support/SeededRandom.h"

namespace horse {
namespace {

constexpr int32_t kRaces = 10000;

struct Tally {
  int32_t runs = 0;
  int32_t wins = 0;
};

TEST(HorseRaceSimulation, TenThousandRacesKeepTheirRules) {
  tavlotest::SeededRandom random{20261219};
  std::map<int32_t, Tally> byWinOdds;  // win numerator -> horses run, races won
  int32_t photos = 0;
  int32_t lowerTies = 0;
  int32_t surges = 0;
  HorseRace race;
  for (int32_t n = 0; n < kRaces; ++n) {
    FieldOdds odds;
    ClearOdds(odds);
    GenerateHorseOdds(odds);
    race.Reset(odds);
    surges += race.SurgingHorse() >= 0;
    bool anyPlaced = false;
    int32_t steps = 0;
    while (!race.Finished()) {
      ASSERT_LT(++steps, 20000) << "race " << n << " never ends";
      std::array<int32_t, kHorseCount> before{};
      for (int32_t i = 0; i < kHorseCount; ++i) before[i] = race.Horse(i).place;
      const bool photoBefore = race.PhotoFlag();
      const int32_t phaseBefore = race.Phase();
      bool onEnd = false;
      for (int32_t i = 0; i < kHorseCount; ++i) onEnd |= race.Horse(i).position == kStretchEnd[phaseBefore];
      race.Step(nullptr);
      if (race.Phase() != phaseBefore) {
        // A stretch ends only once a horse stands on its last position; the
        // next one places every horse by its progress, the field as it ran.
        ASSERT_EQ(race.Phase(), phaseBefore + 1) << "race " << n;
        ASSERT_TRUE(onEnd) << "race " << n << ": stretch " << phaseBefore << " left early";
        for (int32_t i = 0; i < kHorseCount; ++i) {
          const RaceHorse& h = race.Horse(i);
          const int32_t phase = race.Phase();
          ASSERT_EQ(h.position, std::clamp(h.progress - kStretchOffset[phase], 0, kStretchEnd[phase]))
              << "race " << n << " horse " << i << " stretch " << phase;
        }
      }
      int32_t newlyPlaced = 0;
      for (int32_t i = 0; i < kHorseCount; ++i) {
        const RaceHorse& h = race.Horse(i);
        ASSERT_GE(h.pace, kSurgePace) << "race " << n;
        ASSERT_LE(h.pace, kMaxPace) << "race " << n;
        if (before[i] >= 0) {
          ASSERT_EQ(h.place, before[i]) << "a place never changes";
        }
        if (before[i] < 0 && h.place >= 0) ++newlyPlaced;
      }
      if (newlyPlaced > 0 && !anyPlaced) {
        // The first finish: a photo exactly when more than one horse crossed.
        EXPECT_EQ(race.PhotoFlag(), newlyPlaced > 1) << "race " << n;
        anyPlaced = true;
      } else {
        EXPECT_EQ(race.PhotoFlag(), photoBefore) << "race " << n << ": a photo only for first place";
        lowerTies += newlyPlaced > 1;
      }
    }
    std::array<int32_t, kHorseCount> seen{};
    for (int32_t i = 0; i < kHorseCount; ++i) {
      const RaceHorse& h = race.Horse(i);
      ASSERT_GE(h.place, 0) << "race " << n << " horse " << i << " unplaced";
      ASSERT_LT(h.place, kHorseCount);
      ++seen[h.place];
      EXPECT_GE(h.margin, 0);
      EXPECT_EQ(h.position, kStretchEnd[kHomeStretch]);
    }
    for (int32_t p = 0; p < kHorseCount; ++p) ASSERT_EQ(seen[p], 1) << "race " << n << " place " << p;
    const auto order = race.FinishingOrder();
    EXPECT_EQ(race.Horse(order[0]).margin, 0);
    if (race.PhotoFlag()) {
      ++photos;
      const PhotoPositions photo = race.Photo();
      EXPECT_EQ(photo[order[0]], kPhotoFinishPosition) << "race " << n;
      EXPECT_EQ(photo[order[1]], kPhotoFinishPosition) << "race " << n;
    }
    for (int32_t i = 0; i < kHorseCount; ++i) {
      Tally& t = byWinOdds[odds[i].Win()];
      ++t.runs;
      t.wins += race.Horse(i).place == 0;
    }
  }
  // The features of the race all turn up in ten thousand races.
  EXPECT_GT(photos, 0);
  EXPECT_GT(lowerTies, 0);
  EXPECT_NEAR(surges, kRaces / 10, 4 * std::sqrt(kRaces * 0.1 * 0.9));

  // Odds of W - 1 imply a chance of 1 / (W + 1). The pace follows the win
  // odds, but a draw above the pace bound is replaced by 10 to 15 ticks, which
  // is fast: the longest shots run quicker than the middle of the field. The
  // band allows for that and no more: every group of at least 200 horses wins
  // between a third and four times its implied chance (four standard errors
  // of the sample either side), and the favourites at 3 - 1 win at least as
  // often as their odds say.
  for (const auto& [w, t] : byWinOdds) {
    if (t.runs < 200) continue;
    const double implied = 1.0 / (w + 1);
    const double freq = static_cast<double>(t.wins) / t.runs;
    const double err = std::sqrt(implied * (1 - implied) / t.runs);
    EXPECT_LE(freq, 4 * implied + 4 * err) << w << " - 1: won " << t.wins << " of " << t.runs;
    EXPECT_GE(freq, implied / 3 - 4 * err) << w << " - 1: won " << t.wins << " of " << t.runs;
  }
  const Tally& favourite = byWinOdds[3];
  const double fErr = std::sqrt(0.25 * 0.75 / favourite.runs);
  EXPECT_GE(static_cast<double>(favourite.wins) / favourite.runs, 0.25 - 4 * fErr);
}

}  // namespace
}  // namespace horse
