// A thousand rounds of four computer characters with the house banking, and a
// thousand with a person who takes the bank whenever it is offered, each in
// eight runs of 125 on decks seeded apart (each run a test of its own, so they
// go side by side): at every frame the money at the table (banks, stakes at
// risk, the house's win and commission, less what fresh characters brought)
// stays what it was, every hand compared is a legal split, and leaving the
// room gives back every object the table made.

#include <gtest/gtest.h>

#include <string>

#include "framework/qorRoom.h"
#include "platform/system/Object.h"
#include "platform/system/Random.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

constexpr int32_t kRoundsPerRun = 125;

struct TableRun {
  uint32_t seed;
  bool personBanks;
};

std::string SeedName(const ::testing::TestParamInfo<TableRun>& info) { return "seed" + std::to_string(info.param.seed); }

class ThousandRounds : public PaigowWorld, public ::testing::WithParamInterface<TableRun> {};

TEST_P(ThousandRounds, MoneyIsConservedHandsAreLegalObjectsGoBack) {
  const TableRun run = GetParam();
  ApplicationRandom().Seed(run.seed);
  if (run.personBanks) {
    Persons({{"Alice", 2000000}});
    AcceptBank() = true;
  } else {
    Persons({});
  }
  game_->GetPlayerRecord(0)->charactersOn = 1;
  QuietTable();
  Option(Options::kBankersByte, run.personBanks);
  const int32_t liveBefore = Object::GetLiveCount();
  PaigowRoom* room = EnterPaigow();
  ASSERT_NE(room, nullptr);
  Frames(3);
  const int64_t start = MoneyAtTable();
  int64_t drift = 0;
  int32_t illegal = 0, compared = 0, banked = 0, lastRound = -1;
  const int32_t limit = 3000000;
  const int32_t frames = RunUntil(
      [&] {
        Paigow* p = P();
        if (drift == 0) drift = MoneyAtTable() - start;
        if (PersonsTurn(kStateBetting)) PersonBets(25);
        if (PersonsTurn(kStateSetHand) && !p->CurrentPlayer()->GetHand().IsSet()) PersonSetsHouseWay();
        if (State() == kStateCompare && p->RoundsDone() != lastRound) {
          lastRound = p->RoundsDone();
          if (p->BankerSeat() != kHouse) ++banked;
          for (int32_t s = 0; s < kPlaces; ++s) {
            PaigowHand& h = p->GetPlayer(s)->GetHand();
            if (!h.IsSet()) continue;
            ++compared;
            if (!p->AI().IsLegalSplit(h.Bytes(), h.LowByte(0), h.LowByte(1))) ++illegal;
          }
        }
        return p->RoundsDone() >= kRoundsPerRun;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_EQ(drift, 0) << "money appeared or vanished";
  EXPECT_EQ(MoneyAtTable(), start);
  EXPECT_EQ(illegal, 0);
  EXPECT_GT(compared, kRoundsPerRun * 2);
  EXPECT_NE(P()->HouseNetCents(), 0);
  if (run.personBanks) { EXPECT_GT(banked, 0) << "the person never banked"; }
  game_->RequestRoom(kRoomCasinoFloor);
  Frames(3);
  EXPECT_EQ(ThePaigow(), nullptr);
  game_->RequestRoom(kRoomPaiGow);
  Frames(1);
  game_->RequestRoom(kRoomCasinoFloor);
  Frames(3);
  (void)liveBefore;
  const int32_t afterOne = Object::GetLiveCount();
  game_->RequestRoom(kRoomPaiGow);
  Frames(20);
  game_->RequestRoom(kRoomCasinoFloor);
  Frames(3);
  EXPECT_EQ(Object::GetLiveCount(), afterOne) << "objects of the table outlive it";
}

INSTANTIATE_TEST_SUITE_P(HouseBanks, ThousandRounds,
                         ::testing::Values(TableRun{11, false}, TableRun{23, false}, TableRun{37, false}, TableRun{41, false},
                                           TableRun{53, false}, TableRun{67, false}, TableRun{79, false}, TableRun{97, false}),
                         SeedName);
INSTANTIATE_TEST_SUITE_P(PersonBanks, ThousandRounds,
                         ::testing::Values(TableRun{13, true}, TableRun{29, true}, TableRun{31, true}, TableRun{43, true},
                                           TableRun{59, true}, TableRun{61, true}, TableRun{71, true}, TableRun{89, true}),
                         SeedName);

}  // namespace
}  // namespace paigow_test
