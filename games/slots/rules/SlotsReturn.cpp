/*
 * Works out what a machine gives back, exactly and by trial. The exact way goes through every
 * equally likely case, stops for classic types and draws for video types, and reduces the sum to a
 * fraction of credits paid over coins bet. The trial plays a real SlotsMachine over a purse with a
 * fixed seed, and checks after each pull that the money still adds up.
 */
#include "games/slots/rules/SlotsReturn.h"

#include <numeric>

#include "casino/money/Wallet.h"
#include "games/slots/rules/SlotsMachine.h"
#include "games/slots/rules/SlotsOutcome.h"

namespace slots {
namespace {

// A zero numerator reduces to 0/1, and the test on g avoids dividing by zero for 0/0.
void Reduce(ExactReturn& r) {
  const int64_t g = std::gcd(r.numerator, r.denominator);
  if (g > 1) r.numerator /= g, r.denominator /= g;
}

ExactReturn ClassicExact(int32_t type, int32_t coins, int32_t jackpotDollars) {
  ExactReturn r;
  const int32_t rows = PayRowCount(type);
  // Type 12's prize is 100..5099 credits evenly: its mean is 5199/2, so the
  // credits are counted in halves.
  int64_t halfCredits = 0;
  Pull pull;
  for (int32_t a = 0; a < kClassicStops; ++a) {
    for (int32_t b = 0; b < kClassicStops; ++b) {
      for (int32_t c = 0; c < kClassicStops; ++c) {
        pull.lineStops[0][0] = a, pull.lineStops[0][1] = b, pull.lineStops[0][2] = c;
        // Starts from the middle stop, where the real draw starts from the top. Each middle stop
        // belongs to exactly one top stop, so the cases remain equally likely.
        pull.lineStops[1][0] = WrapStop(a + 1, kClassicStops), pull.lineStops[1][1] = b;
        pull.lineStops[1][2] = WrapStop(c - 1, kClassicStops);
        pull.lineStops[2][0] = WrapStop(a - 1, kClassicStops), pull.lineStops[2][1] = b;
        pull.lineStops[2][2] = WrapStop(c + 1, kClassicStops);
        EvaluateLines(type, coins, pull);
        ++r.cases;
        bool won = false;
        for (int32_t row : pull.lineResults) {
          // Counts lines, not pulls: a case that wins on two lines adds two hits. The entry after
          // the last row counts cases with no win.
          if (row >= 0) ++r.rowHits[row], won = true;
        }
        if (!won) ++r.rowHits[rows];
        if (pull.jackpotHit) ++r.jackpotPulls;
        if (IsThreeLine(type) && pull.jackpotHit) {
          // As in SettlePull, the prize stands in for the line wins. The jackpot is converted at
          // denomination 3.
          halfCredits += type == kProgressiveType ? 2LL * JackpotCredits(3, jackpotDollars) : 5199;
        } else {
          halfCredits += 2LL * pull.winCredits;
        }
      }
    }
  }
  r.numerator = halfCredits;
  // The factor 2 cancels the counting in halves.
  r.denominator = r.cases * coins * 2;
  return r;
}

ExactReturn VideoExact(int32_t type, int32_t coins) {
  ExactReturn r;
  const int32_t rows = PayRowCount(type);
  // Every draw is visited once, so each row is weighted by its number of draws. The layout shown
  // does not matter, because the pay depends only on the row and the coins.
  for (int32_t draw = 0; draw < kOutcomeChances; ++draw) {
    const int32_t row = OutcomeOfDraw(type, draw);
    ++r.cases;
    if (row < 0) {
      ++r.rowHits[rows];
      continue;
    }
    ++r.rowHits[row];
    if (IsJackpotRow(type, row)) ++r.jackpotPulls;
    r.numerator += RowPay(type, row, coins);
  }
  r.denominator = r.cases * coins;
  return r;
}

}  // namespace

ExactReturn ComputeExactReturn(int32_t type, int32_t coins, int32_t jackpotDollars) {
  if (!IsValidType(type) || coins < 1 || coins > MachineTypeOf(type).maxCoins) return {};
  ExactReturn r = IsVideo(type) ? VideoExact(type, coins) : ClassicExact(type, coins, jackpotDollars);
  Reduce(r);
  return r;
}

SimulationRun SimulatePulls(int32_t type, int32_t coins, int64_t pulls, uint32_t seed, int32_t denomination) {
  SimulationRun run;
  if (!IsValidType(type) || coins < 1 || coins > MachineTypeOf(type).maxCoins) return run;
  if (denomination < 0 || denomination >= kDenominationCount) return run;
  const Money start = MakeMoney(900000000, 0);
  Purse purse(start);
  // Without a vehicle every win is paid in credits, which the money check below relies on.
  SlotsMachine machine(purse, type, denomination, false);
  machine.SetTimesAllowed(INT32_MAX);  // the simulator's broken fruit machine never closes
  Random random;
  random.Seed(seed);
  // The clock is kept out, so the same seed repeats the same run.
  OutcomeMemory memory(1000, false);
  const int64_t perCredit = MoneyToCents(CreditsToMoney(denomination, 1));
  const int64_t rows = PayRowCount(type);
  for (int64_t p = 0; p < pulls; ++p) {
    // A machine full with credits takes no bet: cash out as a player must.
    if (machine.Credits() >= kMaxCreditsBought) machine.CashOut();
    // Now and then the coins come straight from the bank, else from the credits.
    if (machine.Credits() < coins && p % 7 != 0) machine.BuyCredits(500);
    for (int32_t c = 0; c < coins; ++c) machine.BetOne();
    const int32_t bet = machine.CoinsBet();
    if (!machine.Spin(false, memory, random)) {
      run.moneyConserved = false;
      break;
    }
    const Pull pull = machine.CurrentPull();
    const Settlement s = machine.SettlePull(kDefaultJackpotDollars, random);
    ++run.pulls;
    run.coinsBet += bet;
    run.creditsPaid += s.winCredits;
    bool won = false;
    for (int32_t row : pull.lineResults) {
      if (row >= 0) ++run.rowHits[row], won = true;
    }
    if (!won) ++run.rowHits[rows];
    if (pull.jackpotHit) ++run.jackpotPulls;
    const int64_t held = MoneyToCents(purse.GetMoney()) + MoneyToCents(machine.MoneyInMachine());
    // Purse and machine together may differ from the start only by credits won less coins bet: at
    // 25 cents a credit, a bet of 3 that wins 10 raises the total by 175 cents.
    if (bet != coins || held != MoneyToCents(start) + (run.creditsPaid - run.coinsBet) * perCredit) {
      run.moneyConserved = false;
    }
  }
  machine.CashOut();
  // Checks once more after cashing out, now on the purse alone, since no credits or bet should
  // remain in the machine.
  if (MoneyToCents(purse.GetMoney()) != MoneyToCents(start) + (run.creditsPaid - run.coinsBet) * perCredit) {
    run.moneyConserved = false;
  }
  return run;
}

}  // namespace slots
