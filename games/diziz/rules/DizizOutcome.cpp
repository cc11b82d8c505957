/*
 * Turns random draws into spins by looking them up in running sums of the probability tables.
 * DrawSpin() picks the outcome first, then fills the windows to match it. The weight functions
 * count draws from the same sums, so they agree with the lookups.
 */
#include "games/diziz/rules/DizizOutcome.h"

#include <cmath>

#include "games/diziz/rules/DizizTables.h"

namespace diziz {
namespace {

/// A table's running sums, added up in its order as doubles.
template <int N>
struct Sums {
  double sum[N];
  explicit Sums(const double (&p)[N]) {
    double s = 0.0;
    for (int i = 0; i < N; ++i) sum[i] = s += p[i] * 100000.0;
  }
  int32_t Find(uint32_t r) const {
    for (int i = 0; i < N; ++i) {
      if (static_cast<double>(r) < sum[i]) return i;
    }
    return -1;
  }
  // Find() accepts whole draws strictly below a sum, so the sum's ceiling counts them: a sum of
  // 2.5 takes draws 0, 1 and 2.
  int32_t Weight(int32_t i) const {
    const int32_t below = static_cast<int32_t>(std::ceil(sum[i]));
    return below - (i == 0 ? 0 : static_cast<int32_t>(std::ceil(sum[i - 1])));
  }
};

const Sums<kSymbolCount>& OutcomeSums() {
  static const Sums<kSymbolCount> s(kOutcomeProbability);
  return s;
}

const Sums<kWishCount>& WishSums() {
  static const Sums<kWishCount> s(kWishProbability);
  return s;
}

}  // namespace

int32_t OutcomeForDraw(uint32_t r) { return OutcomeSums().Find(r); }
int32_t WishForDraw(uint32_t r) { return WishSums().Find(r); }

int32_t OutcomeWeight(int32_t symbol) {
  if (symbol == kNoOutcome) return kDraws - static_cast<int32_t>(std::ceil(OutcomeSums().sum[kSymbolCount - 1]));
  return symbol >= 0 && symbol < kSymbolCount ? OutcomeSums().Weight(symbol) : 0;
}

int32_t WishWeight(int32_t wish) { return wish >= 0 && wish < kWishCount ? WishSums().Weight(wish) : 0; }

Windows LosingLayout(Random& random) {
  Windows w{};
  w[0] = static_cast<int32_t>(random.Range(kSymbolCount));
  w[1] = static_cast<int32_t>(random.Range(kSymbolCount));
  if (w[0] == w[1]) {
    w[2] = static_cast<int32_t>(random.Range(kSymbolCount - 1));
    // Steps over the symbol already shown twice: with 2 in both windows, a draw of 1 stays and 2
    // becomes 3.
    if (w[2] >= w[0]) ++w[2];
  } else {
    w[2] = static_cast<int32_t>(random.Range(kSymbolCount));
  }
  return w;
}

SpinResult DrawSpin(Random& random) {
  SpinResult s;
  s.outcome = OutcomeForDraw(random.Range(kDraws));
  if (s.outcome == kNoOutcome) {
    s.windows = LosingLayout(random);
  } else {
    s.windows = {s.outcome, s.outcome, s.outcome};
    // A draw beyond the last wish sum gives -1, which Settle() turns into wish 0.
    if (s.outcome == kWishSymbol) s.wish = WishForDraw(random.Range(kDraws));
  }
  return s;
}

}  // namespace diziz
