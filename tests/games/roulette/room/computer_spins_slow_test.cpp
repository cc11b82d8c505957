// A thousand spins of four computer characters, in eight runs of 125 on wheels
// seeded apart (each run a test of its own, so they go side by side): at every
// frame the money at the table (banks, undecided stakes, the house's win, less
// what fresh characters brought) stays what it was, and the table's pictures do
// not pile up.

#include <gtest/gtest.h>

#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/system/Random.h"
#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

constexpr int32_t kSpinsPerRun = 125;

class ComputerSpins : public RouletteWorld, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ComputerSpins, SpinsConserveMoneyAndObjects) {
  ApplicationRandom().Seed(GetParam());
  Persons({});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  ReviewDialog(false);
  RouletteRoom* room = EnterRoulette();
  ASSERT_NE(room, nullptr);
  Frames(5);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
    ASSERT_TRUE(R()->GetPlayer(s)->IsPresent()) << s;
    EXPECT_FALSE(R()->GetPlayer(s)->IsHuman()) << s;
  }
  const int64_t start = MoneyAtTable();
  int32_t castAfterTen = -1, planesAfterTen = -1;
  int64_t worst = 0;
  const int32_t limit = 4000000;
  const int32_t frames = RunUntil(
      [&] {
        const int64_t drift = MoneyAtTable() - start;
        if (drift != 0 && worst == 0) worst = drift;
        if (R()->SpinsDone() == 10 && castAfterTen < 0) {
          castAfterTen = room->GetBottomPlane()->GetCast().Size();
          planesAfterTen = room->GetPlanes().Size();
        }
        return R()->SpinsDone() >= kSpinsPerRun;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_EQ(worst, 0) << "money appeared or vanished";
  EXPECT_NE(R()->HouseNetCents(), 0);
  EXPECT_EQ(room->GetBottomPlane()->GetCast().Size(), castAfterTen) << "pictures pile up";
  EXPECT_LE(room->GetPlanes().Size(), planesAfterTen);
}

INSTANTIATE_TEST_SUITE_P(EightWheels, ComputerSpins, ::testing::Values(11u, 23u, 37u, 41u, 53u, 67u, 79u, 97u));

}  // namespace
}  // namespace roulette_test
