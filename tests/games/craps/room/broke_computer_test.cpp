// A computer character that has run out of money at the craps table (below the
// minimum with nothing on the table) gets a fresh bankroll at its betting turn:
// the seat plays on, what the fresh bankroll brought is counted once as money
// from outside, and no cent appears or vanishes otherwise. Run it under
// AddressSanitizer too when the way a seat is refilled changes: a reseat gives
// the seat a new bank object, so nothing may keep the old one across it.

#include <gtest/gtest.h>

#include <vector>

#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

class BrokeComputer : public CrapsWorld {
 protected:
  Craps* FourComputers() {
    Seat(0, true);
    Craps* c = Enter();
    // Before the first bets: the shooter is being chosen.
    if (!c || !RunToState(CRAPS_CHOOSE_ROLLER)) return nullptr;
    return c;
  }
  static void SetBank(CrapsPlayer* p, int32_t dollars) {
    const Money m = MakeMoney(dollars, 0);
    p->GetBank()->SetMoney(&m, false, false);
  }
};

TEST_F(BrokeComputer, GetsAFreshBankrollAtItsTurnAndEveryCentStaysAccounted) {
  Craps* c = FourComputers();
  ASSERT_NE(c, nullptr);
  // Every computer seat with nothing on the table is cut to $1, below the $5
  // minimum; each has its turn to bet before the first roll.
  std::vector<int32_t> broke;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = c->GetPlayer(s);
    ASSERT_TRUE(p && p->IsPresent() && !p->IsHuman() && p->GetBank()) << "seat " << s;
    if (c->Table().SeatHasBets(s)) continue;
    SetBank(p, 1);
    broke.push_back(s);
  }
  ASSERT_FALSE(broke.empty());
  Money bankroll;
  game_->GetComputerBankroll(&bankroll);
  const int64_t fresh = MoneyToCents(bankroll);
  ASSERT_GT(fresh, 500);
  const int64_t expected = static_cast<int64_t>(broke.size()) * (fresh - 100);

  c->Table().ClearTallies();
  const int64_t start = BanksCents(c) + TableCents(c->Table());
  int64_t drift = 0;
  int32_t lastRolls = c->RollsPlayed();
  const int32_t limit = 20000;
  const int32_t frames = RunUntil(
      [&] {
        // The books are looked at once each roll is over, when nothing is in flight.
        if (c->RollsPlayed() > lastRolls && Script()->GetState() < CRAPS_BANTER && !c->rollInProgress) {
          lastRolls = c->RollsPlayed();
          const int64_t now = BanksCents(c) + TableCents(c->Table()) + HouseCents(c->Table());
          if (drift == 0) drift = now - start - c->InjectedCents();
        }
        return lastRolls >= 3;
      },
      limit);
  ASSERT_LT(frames, limit) << "stuck in " << Script()->CurrentStateName() << " after " << c->RollsPlayed()
                           << " rolls";
  EXPECT_EQ(drift, 0) << "money appeared or vanished";
  EXPECT_EQ(c->InjectedCents(), expected) << "each fresh bankroll counted once";
  for (int32_t s : broke) {
    CrapsPlayer* p = c->GetPlayer(s);
    ASSERT_TRUE(p && p->IsPresent() && !p->IsHuman() && p->GetBank()) << "seat " << s;
    EXPECT_EQ(c->Table().Seat(s).wallet, &p->Wallet()) << "the rules pay the seat's own bank, seat " << s;
    EXPECT_GE(MoneyToCents(c->GetSeatTotal(s)) + MoneyToCents(p->GetBank()->GetMoney()), 500)
        << "seat " << s << " can bet again";
  }
}

}  // namespace
}  // namespace craps_test
