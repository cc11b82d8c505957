// A computer character that runs out of money is replaced at its turn by a fresh
// one. The replacement gives the seat a new bank object (the old one is
// deleted), so the table reads every bank through the seat's wallet: the
// newcomer's bankroll is counted once as money brought to the table, and not a
// cent appears or vanishes while the table plays on.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "tests/games/paigow/room/PaigowWorld.h"

namespace paigow_test {
namespace {

class BrokeComputer : public PaigowWorld {};

TEST_F(BrokeComputer, IsReplacedWithAFreshBankrollAndTheMoneyStaysAccounted) {
  Persons({});
  game_->GetPlayerRecord(0)->charactersOn = 1;
  QuietTable();
  ASSERT_NE(EnterPaigow(), nullptr);
  ASSERT_LT(RunUntil([&] { return State() == kStateBetting; }, 20000), 20000);
  const int32_t broke[] = {0, 2};
  for (int32_t seat : broke) {
    PaigowPlayer* p = P()->GetPlayer(seat);
    ASSERT_TRUE(p && p->IsPresent() && !p->IsHuman() && p->GetBank()) << seat;
    const Money one = MakeMoney(1, 0);
    p->GetBank()->SetMoney(&one, false, false);
  }
  Money bankroll;
  game_->GetComputerBankroll(&bankroll);
  const int64_t fresh = MoneyToCents(bankroll);
  ASSERT_GT(fresh, 200);
  const int64_t start = MoneyAtTable();
  int64_t drift = 0;
  const int32_t rounds = P()->RoundsDone();
  const int32_t limit = 400000;
  const int32_t frames = RunUntil(
      [&] {
        if (drift == 0) drift = MoneyAtTable() - start;
        return P()->InjectedCents() >= 2 * (fresh - 100) && P()->RoundsDone() >= rounds + 2;
      },
      limit);
  ASSERT_LT(frames, limit) << "injected " << P()->InjectedCents() << ", drift " << drift << ", rounds " << P()->RoundsDone() - rounds;
  EXPECT_EQ(drift, 0) << "money appeared or vanished";
  // Each newcomer brings the bankroll less what the broke seat still held
  // (its last dollar, or nothing once it is bet away): two replacements, each
  // counted once.
  EXPECT_LE(P()->InjectedCents(), 2 * fresh) << "each replacement counted once";
  for (int32_t seat : broke) {
    PaigowPlayer* p = P()->GetPlayer(seat);
    ASSERT_TRUE(p && p->IsPresent() && p->GetBank()) << seat;
    EXPECT_NE(p->GetBank(), P()->GetPlayer(seat == 0 ? 1 : 3)->GetBank()) << "a bank of its own";
  }
}

}  // namespace
}  // namespace paigow_test
