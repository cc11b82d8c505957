/*
 * Turns random draws into reel results and dial stops, and carries a spin through two steps. Spin
 * stores the reels and marks them pending, leaving the coins on the bet meter. Settle reads and
 * clears that bet, uses up the armed multiplier, and then pays or arms a new one. The pending flag
 * links the two: it refuses a second Spin and makes a repeated Settle do nothing.
 */
#include "games/dovur/rules/DovurMachine.h"

#include <cstdio>

#include "platform/system/Debug.h"

namespace dovur {
namespace {

/// The first index whose running sum of chance x 100,000 passes r, -1 none.
int32_t FirstUnder(const double* chances, int32_t count, int32_t r) {
  double sum = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    sum += chances[i] * 100000.0;
    // Strict comparison: chances of 0.25 and 0.5 give index 0 for draws 0 to 24,999, index 1 up to
    // 74,999 and -1 beyond. An entry with no chance is never picked.
    if (r < sum) return i;
  }
  return -1;
}

/// The smallest k in 0..9 with (from + k) mod 10 = to.
int32_t StepsUp(int32_t from, int32_t to) {
  for (int32_t k = 0; k < kDialPositions; ++k) {
    if ((from + k) % kDialPositions == to) return k;
  }
  return 0;
}

}  // namespace

int32_t OutcomeOfDraw(int32_t r) { return FirstUnder(kOutcomeChance, kSymbolCount, r); }

int32_t MultiplierOfDraw(int32_t r) { return FirstUnder(kMultiplierChance, kMultiplierCount, r); }

int32_t PayOf(int32_t symbol, int32_t coins) {
  if (symbol < 0 || symbol >= kSymbolCount || coins < 1 || coins > kMaxCoins) return 0;
  return kPayTable[symbol][coins - 1];
}

Reels PickLosingReels(Random& random) {
  Reels reels;
  reels.symbol[0] = static_cast<int32_t>(random.Range(kSymbolCount));
  reels.symbol[1] = static_cast<int32_t>(random.Range(kSymbolCount));
  if (reels.symbol[0] == reels.symbol[1]) {
    int32_t third = static_cast<int32_t>(random.Range(kSymbolCount - 1));
    // Skips the paired symbol while keeping the other seven equally likely: after a pair of 3s, a
    // draw of 2 stays 2 and a draw of 3 becomes 4.
    if (third >= reels.symbol[0]) ++third;
    reels.symbol[2] = third;
  } else {
    reels.symbol[2] = static_cast<int32_t>(random.Range(kSymbolCount));
  }
  return reels;
}

Reels PickOutcome(Random& random) {
  const int32_t outcome = OutcomeOfDraw(static_cast<int32_t>(random.Range(kOutcomeDraws)));
  if (outcome < 0) return PickLosingReels(random);
  Reels reels;
  for (int32_t& s : reels.symbol) s = outcome;
  return reels;
}

DialStops PickDialStops(int32_t currentCel, int32_t multiplierIndex, Random& random) {
  // Dial positions by multiplier index; they must agree with kDialMultiplier.
  static constexpr int32_t kX2[] = {1, 3, 5, 8}, kX3[] = {4, 6, 9}, kX5[] = {2, 7};
  DialStops d;
  switch (multiplierIndex) {
    case 0: d.third = kX2[random.Range(4)]; break;
    case 1: d.third = kX3[random.Range(3)]; break;
    case 2: d.third = kX5[random.Range(2)]; break;
    default: d.third = 0; break;
  }
  if (currentCel < 0 || currentCel >= kDialPositions) currentCel = 0;
  const int32_t a = static_cast<int32_t>(random.Range(6)) + 1;
  // Landing 1 to 6 positions up is reached by running backward 9 to 4.
  d.first = (currentCel + a) % kDialPositions;
  const int32_t b = static_cast<int32_t>(random.Range(6)) + 4;
  int32_t second = (d.first + b) % kDialPositions;
  // The distance up from third to second is the length of the last backward run, so 0 to 3 is too
  // short. Each case shifts second to make that run 4 or 9, choosing the direction by b so the
  // forward run also stays within 4 to 9. With first 2, b 5 and third 6, second moves from 7 to
  // 10, wrapping to 0: runs of 8 and 4.
  switch (StepsUp(d.third, second)) {
    case 0: second += b < 6 ? 4 : -1; break;
    case 1: second += b < 7 ? 3 : -2; break;
    case 2: second += b < 8 ? 2 : -3; break;
    case 3: second += b == 9 ? -4 : 1; break;
    default: break;
  }
  if (second < 0) second += kDialPositions;
  if (second > kDialPositions - 1) second -= kDialPositions;
  d.second = second;
  DebugPrint("Picking bonus, cel1: %hd, cel2: %hd, cel3: %hd\n", static_cast<short>(d.first),
             static_cast<short>(d.second), static_cast<short>(d.third));
  return d;
}

Machine::Machine(Wallet& bank, int32_t denomination)
    : MachineMeters(bank, ValidDenomination(denomination) ? denomination : kDefaultDenomination, kMaxCoins, kMaxWin,
                    dovur::kMaxCredits) {}  // the meter's own limit is the larger one

bool Machine::Spin(Random& random) {
  // Checked before drawing, so a refused spin consumes no random numbers.
  if (pending_ || CoinsBet() <= 0) return false;
  return Spin(PickOutcome(random));
}

bool Machine::Spin(const Reels& decided) {
  if (pending_ || CoinsBet() <= 0) return false;
  SetWin(0);
  result_ = decided;
  pending_ = true;
  return true;
}

Settlement Machine::Settle(Random& random) {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  s.settled = true;
  s.reels = result_;
  s.coins = CoinsBet();
  const bool armed = multiplierIndex_ >= 0;
  // Copied before the reset below, since any settled spin uses up the multiplier, even a losing or
  // bonus one.
  const int32_t armedIndex = multiplierIndex_;
  SetBet(0);
  multiplierIndex_ = -1;
  if (!result_.ThreeAlike()) {
    SetWin(0);
    return s;
  }
  s.symbol = result_.symbol[0];
  if (s.symbol == kBonusSymbol) {
    s.bonus = true;
    multiplierIndex_ = MultiplierOfDraw(static_cast<int32_t>(random.Range(kOutcomeDraws)));
    return s;
  }
  int32_t pay = PayOf(s.symbol, s.coins);
  if (armed) {
    pay *= kMultiplier[armedIndex];
    s.multiplied = true;
    s.usedMultiplier = armedIndex;
  }
  s.pay = pay;
  // The top pay times the top multiplier (15,000) stays under the win meter's
  // cap: the whole pay goes into the credits.
  SetWin(pay);
  if (TakeLimitCashOut()) {
    s.cashedOut = true;
    s.cashOutWorth = LimitCashOutPaid();
  }
  return s;
}

Money Machine::SettleBeforeLeaving(Random& random, Settlement* settled) {
  const Settlement s = Settle(random);
  // With no spin pending, this receives a default Settlement whose settled is false.
  if (settled != nullptr) *settled = s;
  // Two additions, the credits first: the bank caps each at its limit.
  return PayEverythingBack();
}

}  // namespace dovur
