/*
 * Plays hands through VPGame with a purse of its own and, after each one, checks that no money
 * appeared or vanished. Coins are $1, so credits, coins and dollars can be added directly.
 */
#include "games/videopoker/rules/VPSimulation.h"

#include <cmath>

#include "games/videopoker/rules/VPGame.h"

namespace videopoker {

double SimulationRun::HalfInterval95() const {
  // The sample variance divides by n - 1. Two one-coin hands winning 0 and 2 give mean 1, variance
  // (4 - 2) / 1 = 2 and a half width of 196 percent. Rounding can push the variance just below
  // zero, hence the test before the root.
  if (hands < 2) return 0;
  const double perCoin = static_cast<double>(creditsWon) / static_cast<double>(coinsBet);
  const double mean = perCoin;
  const double n = static_cast<double>(hands);
  const double variance = (sumSquares - n * mean * mean) / (n - 1);
  return 100.0 * 1.96 * std::sqrt(variance > 0 ? variance / n : 0);
}

SimulationRun SimulateHands(int32_t type, int32_t coins, int64_t hands, uint32_t seed) {
  SimulationRun run;
  // Bad input gives an empty run whose moneyConserved is still true.
  if (!IsValidType(type) || coins < 1 || coins > kMaxCoins) return run;
  const int64_t startDollars = 1000000000;
  Purse purse(MakeMoney(static_cast<int32_t>(startDollars), 0));
  VPGame game(type, 1, purse, seed);
  // Credits bought now and then from the bank keep both ways of betting busy.
  game.BuyCredits(1000);
  for (int64_t h = 0; h < hands; ++h) {
    if (game.Credits() < coins) game.BuyCredits(1000);
    for (int32_t c = 0; c < coins; ++c) game.BetOne();
    game.Deal();
    game.HoldAdvised();
    const HandResult result = game.Draw();
    ++run.hands;
    run.coinsBet += result.coins;
    run.creditsWon += result.win;
    const double perCoin = static_cast<double>(result.win) / result.coins;
    run.sumSquares += perCoin * perCoin;
    ++run.rows[result.row < 0 ? MachineTypeOf(type).rowCount : result.row];
    const int64_t held = MoneyToCents(purse.GetMoney()) / 100 + game.Credits() + game.CoinsBet();
    // Comparing result.coins also catches a bet that fell short, since BetOne's answer is ignored
    // above.
    if (held != startDollars - run.coinsBet + run.creditsWon || result.coins != coins) run.moneyConserved = false;
  }
  game.CashOut();
  if (MoneyToCents(purse.GetMoney()) / 100 != startDollars - run.coinsBet + run.creditsWon) run.moneyConserved = false;
  return run;
}

}  // namespace videopoker
