// The evaluation tests' helpers are built into this program too.
#include "tests/poker/eval/EvalTest_support.cpp"

#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker::test {

// Seven cards mean 21 subsets to rank. Fewer than five give no subset at all, and the result stays
// 0.
uint32_t StandardBest(const std::vector<CardCode>& cards) {
  uint32_t best = 0;
  ForEachSubset(cards, 5, [&best](const std::vector<CardCode>& five) {
    best = std::max(best, StandardRank(five.data()));
  });
  return best;
}

std::vector<CardCode> DeckWithout(std::initializer_list<const CardSet*> sets) {
  std::vector<CardCode> deck;
  for (int i = 0; i < 52; ++i) {
    bool known = false;
    for (const CardSet* s : sets) known = known || s->Contains(Deck(i));
    if (!known) deck.push_back(Deck(i));
  }
  return deck;
}

CardMask MaskWithout(std::initializer_list<const CardSet*> sets) {
  CardMask mask;
  mask.Fill();
  for (const CardSet* s : sets) mask.RemoveSet(*s);
  return mask;
}

// Multiplying before dividing keeps each division exact, since r is itself a binomial after every
// step: for n = 5, k = 2 it goes 1, 4, then 4 * 5 / 2 = 10.
int64_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

}  // namespace poker::test
