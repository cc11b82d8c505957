// Ten million rolls with a bet of every kind riding: each kind's return over
// its decided bets lies within its interval around the exact return, worked
// out here from the dice alone. The rolls are played as ten tables of a
// million side by side (each its own dice, seeded apart) and their tallies
// added up.

#include "games/craps/rules/BetSurvey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace craps {
namespace {

constexpr int64_t kRolls = 10000000;
constexpr int kTables = 10;
constexpr double U = 1320;  // the survey's unit stake
// All 68 kinds are checked at once: each interval is wide enough (z = 3.42) that
// all of them together hold with 95% probability.
constexpr double kZ = 3.42;

double P(int total) { return (6 - std::abs(total - 7)) / 36.0; }
// Probability that the number comes before a seven.
double Before7(int n) { return P(n) / (P(n) + P(7)); }

struct Outcome {
  double weight;    // relative frequency among the kind's decided bets
  double staked;
  double returned;
};

struct Exact {
  std::vector<Outcome> outcomes;
  void Add(double w, double x, double y) { outcomes.push_back({w, x, y}); }
  double Return() const {
    double x = 0, y = 0;
    for (const Outcome& o : outcomes) x += o.weight * o.staked, y += o.weight * o.returned;
    return y / x;
  }
  // Standard deviation of the ratio estimate over n decided bets.
  double Deviation(double n) const {
    double w = 0, x = 0, v = 0, r = Return();
    for (const Outcome& o : outcomes) w += o.weight, x += o.weight * o.staked;
    for (const Outcome& o : outcomes) v += o.weight / w * (o.returned - r * o.staked) * (o.returned - r * o.staked);
    return std::sqrt(v / n) / (x / w);
  }
};

const int kNumbers[6] = {4, 5, 6, 8, 9, 10};
double TrueOddsFor(int n) { return n == 4 || n == 10 ? 2.0 : n == 5 || n == 9 ? 1.5 : 1.2; }
// 2X odds behind a $U line bet, raised on the 6 and 8 to pay 6:5 whole.
double DoOddsStake(int n) { return n == 6 || n == 8 ? U / 2 + 2 * U : 2 * U; }
// 2X laid against the number: what wins 2U at the true odds.
double DontOddsStake(int n) { return 2 * U * TrueOddsFor(n); }

Exact OneRoll(const double pays[13]) {
  Exact e;
  for (int t = 2; t <= 12; ++t) e.Add(P(t), U, pays[t] > 0 ? U * (1 + pays[t]) : 0);
  return e;
}

Exact NumberVsSeven(double winProbability, double staked, double returned) {
  Exact e;
  e.Add(winProbability, staked, returned);
  e.Add(1 - winProbability, staked, 0);
  return e;
}

Exact ExactFor(int kind) {
  Exact e;
  if (kind == kPassLine || kind == kDontPass) {
    bool pass = kind == kPassLine;
    e.Add(P(7) + P(11), U, pass ? 2 * U : 0);
    e.Add(P(2) + P(3), U, pass ? 0 : 2 * U);
    if (pass) e.Add(P(12), U, 0);  // for Don't Pass the 12 decides nothing
    for (int n : kNumbers) {
      e.Add(P(n) * Before7(n), U, pass ? 2 * U : 0);
      e.Add(P(n) * (1 - Before7(n)), U, pass ? 0 : 2 * U);
    }
    return e;
  }
  if (kind == kPassLineOdds || kind == kDontPassOdds) {
    for (int n : kNumbers) {
      if (kind == kPassLineOdds) {
        double x = DoOddsStake(n);
        e.Add(P(n) * Before7(n), x, x * (1 + TrueOddsFor(n)));
        e.Add(P(n) * (1 - Before7(n)), x, 0);
      } else {
        double x = DontOddsStake(n);
        e.Add(P(n) * (1 - Before7(n)), x, x * (1 + 1 / TrueOddsFor(n)));
        e.Add(P(n) * Before7(n), x, 0);
      }
    }
    return e;
  }
  if (kind == kCome) {
    e.Add(P(7) + P(11), U, 2 * U);
    e.Add(P(2) + P(3) + P(12), U, 0);
    return e;
  }
  if (kind == kDontCome) {
    e.Add(P(2) + P(3), U, 2 * U);
    e.Add(P(7) + P(11), U, 0);
    return e;
  }
  int slot = (kind - kComePoint4) % 6;
  int n = kind >= kComePoint4 && kind <= kLay4 + 5 ? kNumbers[slot] : 0;
  double commission = std::ceil(U / 20);
  if (IsComePointKind(kind)) return NumberVsSeven(Before7(n), U, 2 * U);
  if (IsDontComePointKind(kind)) return NumberVsSeven(1 - Before7(n), U, 2 * U);
  if (IsComeOddsKind(kind)) return NumberVsSeven(Before7(n), DoOddsStake(n), DoOddsStake(n) * (1 + TrueOddsFor(n)));
  if (IsDontComeOddsKind(kind)) {
    return NumberVsSeven(1 - Before7(n), DontOddsStake(n), DontOddsStake(n) * (1 + 1 / TrueOddsFor(n)));
  }
  if (IsPlaceKind(kind)) {
    double pays = n == 4 || n == 10 ? 9.0 / 5 : n == 5 || n == 9 ? 7.0 / 5 : 7.0 / 6;
    return NumberVsSeven(Before7(n), U, U + std::floor(U * pays));
  }
  if (IsDontPlaceKind(kind)) {
    double pays = n == 4 || n == 10 ? 5.0 / 11 : n == 5 || n == 9 ? 5.0 / 8 : 4.0 / 5;
    return NumberVsSeven(1 - Before7(n), U, U + std::floor(U * pays));
  }
  if (IsBuyKind(kind)) return NumberVsSeven(Before7(n), U + commission, U * (1 + TrueOddsFor(n)));
  if (IsLayKind(kind)) return NumberVsSeven(1 - Before7(n), U + commission, U * (1 + 1 / TrueOddsFor(n)));
  if (kind == kBig6 || kind == kBig8) return NumberVsSeven(Before7(kind == kBig6 ? 6 : 8), U, 2 * U);
  if (IsHardKind(kind)) {
    int h = 4 + 2 * (kind - kHard4);
    double hard = 1 / 36.0;
    double win = hard / (hard + P(7) + P(h) - hard);
    return NumberVsSeven(win, U, U * (1 + (h == 4 || h == 10 ? 7 : 9)));
  }
  double pays[13] = {};
  switch (kind) {
    case kTwo: pays[2] = 30; break;
    case kThree: pays[3] = 15; break;
    case kEleven: pays[11] = 15; break;
    case kTwelve: pays[12] = 30; break;
    case kAnySeven: pays[7] = 4; break;
    case kAnyCraps: pays[2] = pays[3] = pays[12] = 7; break;
    case kField:
      pays[2] = pays[12] = 2;
      pays[3] = pays[4] = pays[9] = pays[10] = pays[11] = 1;
      break;
    case kHorn: {
      // A quarter on each of 2, 3, 11, 12: the winning quarter is paid, the others lose.
      for (int t = 2; t <= 12; ++t) {
        double q = U / 4;
        double won = t == 2 || t == 12 ? q * 31 : t == 3 || t == 11 ? q * 16 : 0;
        e.Add(P(t), U, won);
      }
      return e;
    }
    default: break;
  }
  return OneRoll(pays);
}

TEST(BetSurvey, EveryKindReturnsItsExactReturnOverTenMillionRolls) {
  SurveyResult parts[kTables];
  std::vector<std::thread> tables;
  for (int i = 0; i < kTables; ++i) {
    tables.emplace_back([&parts, i] {
      SurveyOptions options;
      options.rolls = kRolls / kTables;
      options.seed = 20261219 + static_cast<uint32_t>(i) * 7919;
      options.allBetsWorking = true;  // the come odds then ride every roll like their points
      parts[i] = RunBetSurvey(options);
    });
  }
  for (std::thread& t : tables) t.join();
  SurveyResult result;
  for (const SurveyResult& part : parts) {
    result.rolls += part.rolls;
    for (int kind = 0; kind < kKindCount; ++kind) {
      result.kinds[kind].staked += part.kinds[kind].staked;
      result.kinds[kind].returned += part.kinds[kind].returned;
      result.kinds[kind].decisions += part.kinds[kind].decisions;
    }
  }
  ASSERT_EQ(result.rolls, kRolls);
  int checked = 0;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const KindTally& t = result.kinds[kind];
    ASSERT_GT(t.decisions, 100000) << kKindNames[kind];
    Exact exact = ExactFor(kind);
    double measured = static_cast<double>(t.returned) / static_cast<double>(t.staked);
    double width = kZ * exact.Deviation(static_cast<double>(t.decisions));
    EXPECT_NEAR(measured, exact.Return(), width)
        << kKindNames[kind] << " (" << kind << "): exact " << exact.Return() << ", measured " << measured;
    ++checked;
  }
  EXPECT_EQ(checked, kKindCount);
}

}  // namespace
}  // namespace craps
