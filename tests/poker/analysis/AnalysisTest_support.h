#pragma once
// Helpers of the analysis tests: those of the evaluation tests, plus plain
// brute-force references written from the rules of poker alone.

#include <cstdint>
#include <vector>

#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"
#include "tests/poker/eval/EvalTest_support.h"

namespace poker::test {

/// The best StandardRank of any five of the cards (at least five).
uint32_t StandardBest(const std::vector<CardCode>& cards);

/// The 52 natural cards without those of the sets.
std::vector<CardCode> DeckWithout(std::initializer_list<const CardSet*> sets);

/// A full mask without the cards of the sets.
CardMask MaskWithout(std::initializer_list<const CardSet*> sets);

/// n choose k.
int64_t Binomial(int n, int k);

/// Calls visit(picked) for every k-subset of `cards` (k <= 5).
template <typename Visit>
void ForEachSubset(const std::vector<CardCode>& cards, int k, Visit visit) {
  std::vector<CardCode> picked(k);
  std::vector<int> at(k);
  auto descend = [&](auto& self, int level, int from) -> void {
    if (level == k) {
      visit(picked);
      return;
    }
    for (int i = from; i < static_cast<int>(cards.size()); ++i) {
      picked[level] = cards[i];
      self(self, level + 1, i + 1);
    }
  };
  descend(descend, 0, 0);
}

}  // namespace poker::test
