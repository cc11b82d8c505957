// A thousand rounds at the blackjack table with only computer players (four
// runs of 250 from shoes seeded apart, each a test of its own so that they go
// side by side), the next round starting by itself: no money is made or lost on the way (every
// bank, the stakes on the table and the house's take add up to the start plus
// the bankrolls given to broke players' replacements, every seat's bank also
// saved in its record), and leaving the table frees every object it made.

#include "casino/SeatedCharacter.h"
#include "platform/system/Object.h"
#include "platform/system/Random.h"
#include "tests/games/blackjack/BjWorld.h"

namespace {

using bjworld::BjWorld;
using bjworld::Options;

constexpr int32_t kRoundsPerRun = 250;

class BjThousandRounds : public BjWorld, public ::testing::WithParamInterface<uint32_t> {};

int64_t TableMoney(Bj* bj) {
  int64_t sum = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = bj->GetPlayer(s);
    if (!p || !p->IsPresent()) continue;
    sum += MoneyToCents(p->GetBank()->GetMoney()) + MoneyToCents(bj->AmountOnTable(s));
  }
  return sum;
}

TEST_P(BjThousandRounds, MoneyAndObjectsAreKept) {
  Open(bjworld::ComputersOnly());
  ApplicationRandom().Seed(GetParam());
  game_->RequestRoom(kRoomCraps);  // an empty room first: the count before the table
  Frame();
  Frame();
  const int32_t liveBefore = Object::GetLiveCount();
  Enter();
  ASSERT_NE(B(), nullptr);
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    ASSERT_TRUE(B()->GetPlayer(s)->IsPresent()) << s;
    ASSERT_FALSE(B()->GetPlayer(s)->IsHuman()) << s;
  }
  const int64_t start = TableMoney(B());
  int32_t rounds = 0;
  bool wasOver = false;
  int64_t frames = 0;
  while (rounds < kRoundsPerRun && frames < 3000000) {
    Frame();
    ++frames;
    const bool over = B()->IsPhase(bj::kPhaseRoundOver);
    if (!over && wasOver) {  // the next round has begun: the last one is booked
      ++rounds;
      ASSERT_EQ(TableMoney(B()) + B()->HouseNetCents(), start + B()->InjectedCents()) << "round " << rounds;
    }
    wasOver = over;
  }
  ASSERT_EQ(rounds, kRoundsPerRun) << "after " << frames << " frames";
  // The computers' banks are in their records too.
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    const PlayerRecord* r = game_->FindRecordByCharacter(
        dynamic_cast<const Character*>(B()->GetPlayer(s)->GetCharacter()->AsCharacter()));
    ASSERT_NE(r, nullptr) << s;
    EXPECT_EQ(MoneyToCents(r->bank), MoneyToCents(B()->GetPlayer(s)->GetBank()->GetMoney())) << s;
  }
  game_->RequestRoom(kRoomCraps);
  Frame();
  Frame();
  EXPECT_EQ(TheBj(), nullptr);
  EXPECT_EQ(Object::GetLiveCount(), liveBefore);
}

INSTANTIATE_TEST_SUITE_P(FourShoes, BjThousandRounds, ::testing::Values(4242u, 17u, 29u, 53u));

}  // namespace
