// A computer character that runs out of money is replaced at its turn by a fresh
// one: the seat takes the newcomer's bankroll into a bank of its own, what the
// newcomer brought is counted as money brought to the table, and the table
// plays on with every cent accounted for. The replacement gives the seat a new
// bank object, so nothing may keep the old one across it (run under
// AddressSanitizer as well: roulette.broke_computer_asan).

#include <gtest/gtest.h>

#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

class BrokeComputer : public RouletteWorld {
 protected:
  RouletteRoom* FourComputers() {
    Persons({});
    game_->GetPlayerRecord(0)->charactersOn = 1;
    ReviewDialog(false);
    RouletteRoom* room = EnterRoulette();
    Frames(5);
    return room;
  }
  void SetBank(int32_t seat, int32_t dollars) {
    RoulettePlayer* p = R()->GetPlayer(seat);
    ASSERT_TRUE(p && p->IsPresent() && !p->IsHuman() && p->GetBank()) << seat;
    const Money m = MakeMoney(dollars, 0);
    p->GetBank()->SetMoney(&m, false, false);
  }
};

TEST_F(BrokeComputer, IsReplacedWithAFreshBankrollAndTheMoneyStaysAccounted) {
  ASSERT_NE(FourComputers(), nullptr);
  ASSERT_LT(RunUntil([&] { return State() == roulette::kStateBeginBetting; }, 20000), 20000);
  // Two seats below the table's minimum: each is replaced at its turn.
  const int32_t broke[] = {0, 2};
  for (int32_t seat : broke) SetBank(seat, 1);
  const int64_t start = MoneyAtTable();
  Money bankroll;
  game_->GetComputerBankroll(&bankroll);
  const int64_t fresh = MoneyToCents(bankroll);
  ASSERT_GT(fresh, 100);
  int64_t worst = 0;
  const int32_t limit = 400000;
  const int32_t frames = RunUntil(
      [&] {
        const int64_t drift = MoneyAtTable() - start;
        if (drift != 0 && worst == 0) worst = drift;
        return R()->InjectedCents() == 2 * (fresh - 100) && R()->SpinsDone() >= 3;
      },
      limit);
  ASSERT_LT(frames, limit) << "injected " << R()->InjectedCents();
  EXPECT_EQ(worst, 0) << "money appeared or vanished";
  EXPECT_EQ(R()->InjectedCents(), 2 * (fresh - 100)) << "each replacement counted once";
  for (int32_t seat : broke) {
    RoulettePlayer* p = R()->GetPlayer(seat);
    ASSERT_TRUE(p && p->IsPresent() && p->GetBank()) << seat;
    EXPECT_NE(p->GetBank(), R()->GetPlayer(seat == 0 ? 1 : 3)->GetBank()) << "a bank of its own";
    EXPECT_EQ(R()->Table().Seat(seat)->characterType >= 0, true) << seat;
  }
}

}  // namespace
}  // namespace roulette_test
