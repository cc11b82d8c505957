/*
 * Plays whole rounds by calling the table's methods directly, without AdvanceTurn. Each spin runs
 * bet, spin, check, tally, sweep and reset in that order, because the tally reads results that the
 * check writes and the sweeps clear.
 */
#include "games/roulette/rules/RouletteSimulation.h"

#include "games/roulette/rules/RouletteTable.h"
#include "platform/system/Random.h"

namespace roulette {
namespace {

constexpr int32_t kPlayerSeat = 0;
/// Enough for every spin's stakes and winnings without touching the bank's cap.
constexpr int32_t kStartingBank = 1000000;

}  // namespace

EverySpotRun RunEverySpot(int64_t spins, uint32_t seed, int32_t stake) {
  // This generator lives on the stack, so the application's pointer to it has to be withdrawn
  // before the function returns.
  Random random;
  random.Seed(seed);
  SetApplicationRandom(&random);

  RouletteTable table;
  table.SetLimits({1, kMoneyCap});
  RouletteSeat& player = *table.Seat(kPlayerSeat);
  player.SeatCharacter(kCharacterHuman, "Simulator");

  EverySpotRun run;
  int32_t kindOf[kSpotCount];
  for (int32_t s = 0; s < kSpotCount; ++s) kindOf[s] = GetBetKind(s);
  const Money stakeMoney = MakeMoney(stake, 0);

  for (int64_t i = 0; i < spins; ++i) {
    // Starting each spin from the same bank keeps the expected balance below free of earlier
    // results.
    player.SetBank(MakeMoney(kStartingBank, 0));
    for (int32_t s = 0; s < kSpotCount; ++s) {
      if (table.PlaceBet(kPlayerSeat, s, true, stakeMoney).refusal == PlaceRefusal::kNone) {
        KindTotals& k = run.kinds[kindOf[s]];
        ++k.bets;
        k.staked += stake;
      }
    }
    table.StartSpin();
    const int32_t pocket = table.FinishSpin();
    ++run.pocketCounts[pocket];
    const Money net = table.CheckBets(kPlayerSeat);
    int64_t returned = 0;
    for (int32_t s = 0; s < kSpotCount; ++s) {
      const SpotBet* bet = table.Bets().Bet(kPlayerSeat, s);
      if (bet->result == kResultWin) {
        run.kinds[kindOf[s]].returned += bet->amount.dollars;
        returned += bet->amount.dollars;
      }
    }
    const int64_t staked = int64_t{stake} * kSpotCount;
    // At a stake of 1, a spin that returns 180 dollars must show a net of 22 and a bank of
    // 1000022. The staked sum assumes all 158 bets were accepted, so a refused bet clears the flag
    // too.
    if (MoneyToCents(player.BankMoney()) != (int64_t{kStartingBank} - staked + returned) * 100 ||
        MoneyToCents(net) != (returned - staked) * 100) {
      run.moneyConserved = false;
    }
    table.SweepLosingBets();
    table.SweepWinningBets();
    table.EndSweepWinningBets();
    table.ResetRound();
    ++run.spins;
  }
  SetApplicationRandom(nullptr);
  return run;
}

}  // namespace roulette
