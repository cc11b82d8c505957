#include "poker/eval/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "poker/eval/CardCombination.h"
#include "poker/eval/CardSet.h"
#include "poker/eval/HandTables.h"

namespace poker {

namespace {

using tables::HandBits;

/// The k-subsets of n positions in `CardCombination` order, for the small set sizes
/// the game deals with.
template <int N, int K, int Count>
constexpr std::array<std::array<int8_t, K>, Count> MakeSubsets() {
  std::array<std::array<int8_t, K>, Count> subsets{};
  std::array<int8_t, K> current{};
  for (int i = 0; i < K; ++i) current[i] = static_cast<int8_t>(i);
  for (int s = 0; s < Count; ++s) {
    subsets[s] = current;
    int i = K - 1;
    while (i >= 0 && current[i] == N - K + i) --i;
    if (i < 0) break;
    ++current[i];
    for (int j = i + 1; j < K; ++j) current[j] = static_cast<int8_t>(current[i] + (j - i));
  }
  return subsets;
}

constexpr auto kFiveOfSix = MakeSubsets<6, 5, 6>();
constexpr auto kFiveOfSeven = MakeSubsets<7, 5, 21>();

bool Better(const HandRules& rules, const HandValue& a, const HandValue& b) {
  return rules.high ? a > b : a < b;
}

HandValue StartValue(const HandRules& rules) {
  return rules.high ? kWorstHighValue : kWorstLowValue;
}

/// Calls visit(positions) for every five-card subset of `count` positions, in
/// `CardCombination` order.
template <typename Visit>
void ForEachFive(int count, Visit visit) {
  int positions[5];
  auto fromTable = [&](const auto& subsets) {
    for (const auto& s : subsets) {
      for (int i = 0; i < 5; ++i) positions[i] = s[i];
      visit(positions);
    }
  };
  if (count == 6) return fromTable(kFiveOfSix);
  if (count == 7) return fromTable(kFiveOfSeven);
  CardCombination subsets(count, 5);
  while (subsets.Next()) {
    for (int i = 0; i < 5; ++i) positions[i] = subsets.Get(i);
    visit(positions);
  }
}

/// A low hand of more than five cards is its lowest five-card subset.
HandValue LowestFive(const CardCode* cards, int count, const HandRules& rules) {
  HandValue best = kWorstLowValue;
  ForEachFive(count, [&](const int* p) {
    const CardCode five[5] = {cards[p[0]], cards[p[1]], cards[p[2]], cards[p[3]], cards[p[4]]};
    const HandValue v = EvaluateCards(five, 5, rules);
    if (v < best) best = v;
  });
  return best;
}

}  // namespace

HandValue EvaluateCards(const CardCode* cards, int count, const HandRules& rules) {
  if (count > 0 && count <= tables::kMaxTableCards && tables::HasTables(rules)) {
    HandBits hand;
    for (int i = 0; i < count; ++i) hand.Add(cards[i]);
    if (hand.AllDistinctNatural(count)) {
      // Among six or seven cards a low hand must dodge any flush: look at subsets.
      if (rules.high || count <= 5 || !rules.straightsFlushes || hand.FlushSuit() < 0)
        return tables::LookUp(tables::TablesFor(rules), hand, count);
      return LowestFive(cards, count, rules);
    }
  }
  if (!rules.high && count > 5) return LowestFive(cards, count, rules);
  return detail::EvaluateBySteps(cards, count, rules);
}

int FindBestFive(const CardCode* cards, int count, const HandRules& rules, int best[5]) {
  HandValue bestValue = StartValue(rules);
  int found = 0;
  ForEachFive(count, [&](const int* p) {
    const CardCode five[5] = {cards[p[0]], cards[p[1]], cards[p[2]], cards[p[3]], cards[p[4]]};
    const HandValue v = EvaluateCards(five, 5, rules);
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
  int16_t positions[3] = {-1, -1, -1};
  HandBits bits;
};

/// Every k-subset of the cards in `CardCombination` order (k = count gives the one
/// part of all of them, even for no card).
void CollectParts(const CardCode* cards, int count, int k, std::vector<Part>& parts) {
  parts.clear();
  CardCombination c(count, k);
  while (c.Next()) {
    Part& p = parts.emplace_back();
    for (int i = 0; i < k; ++i) {
      p.positions[i] = static_cast<int16_t>(c.Get(i));
      p.bits.Add(cards[c.Get(i)]);
    }
  }
}

}  // namespace

int FindBestOmaha(const CardCode* hole, int holeCount, const CardCode* board, int boardCount,
                  const HandRules& rules, OmahaPick* pick) {
  // Kept from one call to the next: the analysis routines call this for every
  // holding they consider.
  thread_local std::vector<Part> pairs, triples;
  CollectParts(hole, holeCount, 2, pairs);
  const int boardUsed = std::min(boardCount, 3);
  CollectParts(board, boardCount, boardUsed, triples);  // the whole board when it is small

  const int cards = 2 + boardUsed;
  const tables::RuleTables* t = tables::HasTables(rules) ? &tables::TablesFor(rules) : nullptr;
  HandValue best = StartValue(rules);
  int found = 0;
  for (const Part& pair : pairs) {
    for (const Part& triple : triples) {
      const HandBits hand = pair.bits + triple.bits;
      HandValue v;
      if (t != nullptr && hand.AllDistinctNatural(cards)) {
        v = tables::LookUp(*t, hand, cards);
      } else {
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
