// A thousand rolls of computer players at the real craps room, in four runs of
// 250 with dice seeded apart (each run a test of its own, so that they go side
// by side): every dollar stays in a bank, on the table or with the house (as
// the bet tallies count it), and the table's pictures stay as many as its
// stakes need.

#include <gtest/gtest.h>

#include "framework/qorView.h"
#include "platform/system/Random.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

int32_t ChipsNeeded(int32_t dollars) {
  int32_t counts[kChipDenominationCount];
  return dollars > 0 ? CutChips(dollars, counts) : 0;
}

constexpr int32_t kRollsPerRun = 250;

class ComputerRolls : public CrapsWorld, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ComputerRolls, KeepEveryDollarAndNoStrayPictures) {
  ApplicationRandom().Seed(GetParam());
  Seat(0, true);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(RunToState(CRAPS_PLACE_BETS));
  int32_t present = 0;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) present += c->GetPlayer(s)->IsPresent() ? 1 : 0;
  ASSERT_GE(present, 2) << "computers fill the table";
  c->Table().ClearTallies();
  const int64_t start = BanksCents(c) + TableCents(c->Table());
  const int32_t planes = game_->GetRoom()->GetPlanes().Size();
  int32_t sevenOuts = 0, pointsMade = 0, lastRolls = 0;
  while (c->RollsPlayed() < kRollsPerRun) {
    // A roll is over when the script has left its last state for the next
    // betting turn or the choice of a new shooter.
    const int32_t frames = RunUntil(
        [&] { return c->RollsPlayed() > lastRolls && Script()->GetState() < CRAPS_BANTER && !c->rollInProgress; },
        5000);
    ASSERT_LT(frames, 5000) << "stuck in " << Script()->CurrentStateName() << " after " << c->RollsPlayed()
                            << " rolls";
    lastRolls = c->RollsPlayed();
    sevenOuts += c->Round().GetLastDecision() == craps::kDecisionSevenOut ? 1 : 0;
    pointsMade += c->Round().GetLastDecision() == craps::kDecisionPointMade ? 1 : 0;
    const int64_t now = BanksCents(c) + TableCents(c->Table()) + HouseCents(c->Table());
    ASSERT_EQ(now, start + c->InjectedCents()) << "after roll " << c->RollsPlayed();
    for (int32_t a = 0; a < craps::kAreaCount; ++a) {
      for (int32_t row = 0; row < craps::kSeatCount; ++row) {
        const craps::SeatBet& bet = c->Table().Area(a).rows[row];
        ASSERT_EQ(static_cast<int32_t>(c->ChipsOf(a, row).size()), ChipsNeeded(bet.stake.dollars))
            << "area " << a << " row " << row;
      }
    }
  }
  EXPECT_EQ(game_->GetRoom()->GetPlanes().Size(), planes) << "every dialog of a roll is gone again";
  // In 250 rolls the players' line bets are decided by the hundred, and some
  // 25 shooters seven out and nearly as many make their points.
  EXPECT_GT(c->Table().Tally(craps::kPassLine).decisions + c->Table().Tally(craps::kDontPass).decisions, 100);
  EXPECT_GT(sevenOuts, 12) << "the dice go round the table";
  EXPECT_GT(pointsMade, 12);
  EXPECT_GT(HouseCents(c->Table()), 0) << "the house keeps its edge over the run";
}

INSTANTIATE_TEST_SUITE_P(FourShooters, ComputerRolls, ::testing::Values(2u, 19u, 31u, 47u));

}  // namespace
}  // namespace craps_test
