/*
 * Draws a spin in two stages: a number is looked up in running sums to give the outcome, then
 * reels are laid out to show it. The layout follows the outcome and never changes it, so the odds
 * rest on the sums alone. OutcomeWeight counts draws from the same sums, which keeps computed odds
 * equal to played ones.
 */
#include "games/doro/rules/DoroOutcome.h"

#include <cmath>

#include "games/doro/rules/DoroTables.h"

namespace doro {
namespace {

/// The draw's running sums, added up in table order as doubles.
struct Thresholds {
  double sum[kSymbolCount];
  Thresholds() {
    double s = 0.0;
    for (int32_t i = 0; i < kSymbolCount; ++i) {
      s += kOutcomeProbability[i] * 1000000.0;
      sum[i] = s;
    }
  }
};

const Thresholds& TheThresholds() {
  static const Thresholds t;
  return t;
}

// Counts the whole numbers from 0 that lie below the sum: for 2.5 these are 0, 1 and 2, and the
// ceiling is 3.
int32_t DrawsBelow(double sum) { return static_cast<int32_t>(std::ceil(sum)); }

}  // namespace

int32_t OutcomeForDraw(uint32_t r) {
  const Thresholds& t = TheThresholds();
  const double x = static_cast<double>(r);
  for (int32_t i = 0; i < kSymbolCount; ++i) {
    if (x < t.sum[i]) return i;
  }
  return kNoOutcome;
}

int32_t OutcomeWeight(int32_t symbol) {
  const Thresholds& t = TheThresholds();
  if (symbol == kNoOutcome) return kOutcomeDraws - DrawsBelow(t.sum[kSymbolCount - 1]);
  if (symbol < 0 || symbol >= kSymbolCount) return 0;
  // Differences of neighbouring counts, so all the weights and the no-win weight add up to
  // kOutcomeDraws exactly.
  return DrawsBelow(t.sum[symbol]) - (symbol == 0 ? 0 : DrawsBelow(t.sum[symbol - 1]));
}

bool IsWin(const Reels& reels) {
  for (int32_t i = 0; i < kReelCount; ++i) {
    for (int32_t j = i + 1; j < kReelCount; ++j) {
      // Neighbours are not enough, because a wild matches both sides: 3, wild, 5 must fail on the
      // pair 3 and 5.
      if (!SymbolsMatch(reels[i], reels[j])) return false;
    }
  }
  return true;
}

int32_t WinningSymbol(const Reels& reels) {
  for (const int32_t s : reels) {
    if (s != kWild) return s;
  }
  return kWild;
}

Reels LayoutFor(int32_t outcome, Random& random) {
  Reels reels{};
  if (outcome != kNoOutcome) {
    // Reel k always shows the outcome itself, so WinningSymbol can read it back even if the other
    // three turn wild.
    const int32_t k = static_cast<int32_t>(random.Range(kReelCount));
    for (int32_t i = 0; i < kReelCount; ++i) {
      if (i == k) reels[i] = outcome;
      else reels[i] = random.Range(5) == 0 ? kWild : outcome;
    }
    return reels;
  }
  reels[0] = static_cast<int32_t>(random.Range(10));
  reels[1] = static_cast<int32_t>(random.Range(10));
  const bool firstTwo = SymbolsMatch(reels[0], reels[1]);
  if (!firstTwo) {
    reels[2] = static_cast<int32_t>(random.Range(10));
  } else {
    reels[2] = static_cast<int32_t>(random.Range(9));
    if (reels[2] >= 1) ++reels[2];  // anything but the wild
  }
  if (!firstTwo || !SymbolsMatch(reels[0], reels[2])) {
    reels[3] = static_cast<int32_t>(random.Range(10));
  } else {
    // One of the eight symbols that are neither the wild nor reel 2's.
    int32_t pick = static_cast<int32_t>(random.Range(8));
    for (int32_t s = 0; s < kSymbolCount; ++s) {
      if (s == kWild || s == reels[2]) continue;
      // With reel 2 showing 4 and pick 3, the loop counts past 0, 2 and 3, skips 1 and 4, and
      // takes 5.
      if (pick-- == 0) {
        reels[3] = s;
        break;
      }
    }
  }
  return reels;
}

SpinResult DrawSpin(Random& random) {
  SpinResult spin;
  spin.outcome = OutcomeForDraw(random.Range(kOutcomeDraws));
  spin.reels = LayoutFor(spin.outcome, random);
  return spin;
}

}  // namespace doro
