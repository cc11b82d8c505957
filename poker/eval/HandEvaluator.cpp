#include "poker/eval/HandEvaluator.h"

#include <algorithm>
#include <vector>

#include "poker/eval/CardSet.h"
#include "poker/eval/HandTables.h"

namespace poker {

namespace {

bool Better(const HandRules& rules, const HandValue& a, const HandValue& b) {
  return rules.High() ? a > b : a < b;
}

HandValue StartValue(const HandRules& rules) {
  return rules.High() ? kWorstHighValue : kWorstLowValue;
}

/// Calls visit(positions) for every k-subset (k <= 5) of `count` positions, in
/// `CardCombination` order, without allocating: k = 0 gives one empty subset.
template <typename Visit>
void ForEachSubset(int count, int k, Visit visit) {
  if (k < 0 || k > 5 || k > count) return;
  int p[5];
  for (int i = 0; i < k; ++i) p[i] = i;
  for (;;) {
    visit(static_cast<const int*>(p));
    int i = k - 1;
    while (i >= 0 && p[i] == count - k + i) --i;
    if (i < 0) return;
    ++p[i];
    for (int j = i + 1; j < k; ++j) p[j] = p[i] + (j - i);
  }
}

/// Evaluates five cards picked from a larger hand, through the tables where they can.
class FiveCardPicker {
 public:
  FiveCardPicker(const CardCode* cards, const HandRules& rules)
      : cards_(cards),
        rules_(rules),
        tables_(tables::HasTables(rules) ? &tables::TablesFor(rules) : nullptr) {}

  HandValue Evaluate(const int* p) const {
    const CardCode five[5] = {cards_[p[0]], cards_[p[1]], cards_[p[2]], cards_[p[3]], cards_[p[4]]};
    if (tables_ != nullptr) {
      const uint64_t counts = tables::SumCounts(five, 5);
      if (tables::CountsUsable(counts)) {
        const uint32_t packed = tables::LookUp(*tables_, counts, 5, [&](int suit) {
          return tables::SuitRanks(five, 5, suit);
        });
        if (packed != 0) return HandValue::FromPacked(packed);
      }
    }
    return EvaluateCards(five, 5, rules_);
  }

 private:
  const CardCode* cards_;
  const HandRules rules_;
  const tables::RuleTables* tables_;
};

/// A low hand of more than five cards is its lowest five-card subset.
HandValue LowestFive(const CardCode* cards, int count, const HandRules& rules) {
  HandValue best = kWorstLowValue;
  const FiveCardPicker picker(cards, rules);
  ForEachSubset(count, 5, [&](const int* p) { best = std::min(best, picker.Evaluate(p)); });
  return best;
}

}  // namespace

namespace {

/// Everything that the short road of EvaluateCards does not take: building the
/// tables, flushes, wild cards, cards held twice, larger hands.
[[gnu::noinline]] HandValue EvaluateCardsFully(const CardCode* cards, int count,
                                               const HandRules& rules) {
  if (count > 0 && count <= tables::kMaxTableCards && tables::HasTables(rules)) {
    const uint64_t counts = tables::SumCounts(cards, count);
    if (tables::CountsUsable(counts)) {
      const uint32_t value = tables::LookUp(tables::TablesFor(rules), counts, count, [&](int suit) {
        return tables::SuitRanks(cards, count, suit);
      });
      if (value != 0) return HandValue::FromPacked(value);
    }
  }
  if (!rules.High() && count > 5) return LowestFive(cards, count, rules);
  return detail::EvaluateBySteps(cards, count, rules);
}

}  // namespace

HandValue EvaluateCards(const CardCode* cards, int count, const HandRules& rules) {
  // The short road: a natural hand of up to seven cards without a flush, under
  // rules whose tables are built.
  if (static_cast<unsigned>(count - 1) < tables::kMaxTableCards && tables::HasTables(rules)) {
    const tables::RuleTables* t =
        tables::g_builtTables[rules.Bits()].load(std::memory_order_acquire);
    if (t != nullptr) {
      const uint64_t counts = tables::SumCounts(cards, count);
      if (tables::CountsUsable(counts) &&
          (t->flushValues == nullptr || tables::FlushSuit(counts) < 0))
        return HandValue::FromPacked(t->bySize[count].Value(counts & tables::kRankCountsMask));
    }
  }
  return EvaluateCardsFully(cards, count, rules);
}

int FindBestFive(const CardCode* cards, int count, const HandRules& rules, int best[5]) {
  HandValue bestValue = StartValue(rules);
  int found = 0;
  const FiveCardPicker picker(cards, rules);
  ForEachSubset(count, 5, [&](const int* p) {
    const HandValue v = picker.Evaluate(p);
    if (!Better(rules, v, bestValue)) return;
    bestValue = v;
    std::copy(p, p + 5, best);
    found = 1;
  });
  return found;
}

namespace {

/// Some cards of a hand (an Omaha hole pair or board triple) with their summary.
struct Part {
  int16_t positions[3];
  uint64_t counts;
  uint64_t bits;  // bit 16 * suit + rank of each natural card
};

/// Every k-subset of the cards in `CardCombination` order (k = count gives the one
/// part of all of them, even for no card). Returns the number of parts.
int CollectParts(const CardCode* cards, int count, int k, Part* parts) {
  int n = 0;
  ForEachSubset(count, k, [&](const int* p) {
    Part& part = parts[n++];
    part = Part{{-1, -1, -1}, 0, 0};
    for (int i = 0; i < k; ++i) {
      const CardCode card = cards[p[i]];
      part.positions[i] = static_cast<int16_t>(p[i]);
      part.counts += tables::kCardCounts[card.code];
      if (card.IsNatural())
        part.bits |= uint64_t{1} << (16 * ((card.GetSuit().value >> 4) - 1) + card.GetRank().index);
    }
  });
  return n;
}

int Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return static_cast<int>(b);
}

}  // namespace

int FindBestOmaha(const CardCode* hole, int holeCount, const CardCode* board, int boardCount,
                  const HandRules& rules, OmahaPick* pick) {
  const int boardUsed = std::min(boardCount, 3);  // the whole board when it is small
  constexpr int kOnStack = 56;                    // three of eight board cards
  const int pairsWanted = Binomial(holeCount, 2), triplesWanted = Binomial(boardCount, boardUsed);
  Part pairsOnStack[kOnStack], triplesOnStack[kOnStack];
  std::vector<Part> pairsOnHeap, triplesOnHeap;
  Part* pairs = pairsOnStack;
  Part* triples = triplesOnStack;
  if (pairsWanted > kOnStack) pairs = (pairsOnHeap.resize(pairsWanted), pairsOnHeap.data());
  if (triplesWanted > kOnStack) triples = (triplesOnHeap.resize(triplesWanted), triplesOnHeap.data());
  const int pairCount = CollectParts(hole, holeCount, 2, pairs);
  const int tripleCount = CollectParts(board, boardCount, boardUsed, triples);

  const int cards = 2 + boardUsed;
  const tables::RuleTables* t = tables::HasTables(rules) ? &tables::TablesFor(rules) : nullptr;
  HandValue best = StartValue(rules);
  int found = 0;
  for (int i = 0; i < pairCount; ++i) {
    const Part& pair = pairs[i];
    for (int j = 0; j < tripleCount; ++j) {
      const Part& triple = triples[j];
      const uint64_t counts = pair.counts + triple.counts;
      uint32_t packed = 0;
      if (t != nullptr && tables::CountsUsable(counts)) {
        packed = tables::LookUp(*t, counts, cards, [&](int suit) {
          return static_cast<unsigned>((pair.bits | triple.bits) >> (16 * suit)) & 0x1FFF;
        });
      }
      HandValue v = HandValue::FromPacked(packed);
      if (packed == 0) {
        CardCode candidate[5] = {hole[pair.positions[0]], hole[pair.positions[1]]};
        for (int k = 0; k < boardUsed; ++k) candidate[2 + k] = board[triple.positions[k]];
        v = EvaluateCards(candidate, cards, rules);
      }
      if (!Better(rules, v, best)) continue;
      best = v;
      found = 1;
      pick->hole[0] = pair.positions[0];
      pick->hole[1] = pair.positions[1];
      for (int k = 0; k < 3; ++k) pick->board[k] = triple.positions[k];
      pick->boardCount = boardUsed;
      pick->value = v;
    }
  }
  return found;
}

// --- the operations of CardSet that search for the best hand ---------------------

CardSet CardSet::BestOmahaCards(const CardSet& board, const HandRules& rules) const {
  CardSet best;
  OmahaPick pick;
  if (FindBestOmaha(cards_, count_, board.cards_, board.count_, rules, &pick)) {
    best.Add(cards_[pick.hole[0]]);
    best.Add(cards_[pick.hole[1]]);
    for (int k = 0; k < pick.boardCount; ++k) best.Add(board.cards_[pick.board[k]]);
  }
  return best;
}

HandValue CardSet::EvaluateOmahaHand(const CardSet& board, const HandRules& rules) const {
  OmahaPick pick;
  if (FindBestOmaha(cards_, count_, board.cards_, board.count_, rules, &pick)) return pick.value;
  return CardSet().EvaluateHand(rules);  // no candidate: the value of the empty best hand
}

}  // namespace poker
