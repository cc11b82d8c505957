/*
 * Sorts small holdings into numbered classes by rank pattern and suit spread, counts how cards to
 * come finish a straight or a low, and splits off three cards to pass. Classing is a dispatch on
 * the card count, then on hand category and suit tally. The two counting jobs work on rank tallies
 * instead of single cards: they walk the rank choices and weight each by the cards left. No state
 * is kept between calls, and the outputs are overwritten rather than added to.
 */
#include "poker/analysis/PartialHoldings.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"
#include "poker/eval/CardCombination.h"

namespace poker {

using analysis::RankTally;
using analysis::SuitTally;

namespace {

int16_t ClassOfTwo(HandCategory category, const SuitTally& suits) {
  if (category != kHighCard) return 5;
  return suits.Largest() == 2 ? 4 : 3;
}

int16_t ClassOfThree(HandCategory category, const SuitTally& suits) {
  if (category == kHighCard) {
    const int most = suits.Largest();
    return most >= 3 ? 8 : most == 2 ? 7 : 6;
  }
  // Two cards of one suit here mean the odd card shares a suit with one of the pair.
  if (category == kPair) return suits.Largest() == 2 ? 10 : 9;
  return 11;
}

/// A pair among positions 0 .. 3, largest suit count 2, three or more suits: 19 when
/// the two unpaired cards of those positions share a suit, else 18.
int16_t ClassOfSpreadPair(const CardSet& holding) {
  // Positions 2 and 3 are missing from the table because they are the starting values, kept when
  // no listed pair matches.
  static constexpr int kPairs[5][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}};
  int first = 2, second = 3;
  for (const auto& p : kPairs) {
    if (holding.GetCard(p[0]).GetRank() == holding.GetCard(p[1]).GetRank()) {
      first = p[0];
      second = p[1];
      break;
    }
  }
  int others[2], n = 0;
  for (int i = 0; i < 4; ++i)
    if (i != first && i != second) others[n++] = i;
  return holding.GetCard(others[0]).GetSuit() == holding.GetCard(others[1]).GetSuit() ? 19 : 18;
}

int16_t ClassOfFourOrMore(const CardSet& holding, HandCategory category, const SuitTally& suits) {
  const int most = suits.Largest();
  const bool twoSuits = suits.Used() <= 2;
  if (category == kHighCard) {
    if (most <= 1) return 12;
    if (most == 2) return twoSuits ? 14 : 13;
    return most == 3 ? 15 : 16;
  }
  if (category == kPair) {
    if (most == 3) return 21;
    // A pair spans two suits, so four natural cards with a pair hold at most three of one suit,
    // and 17 is then the case of four different suits.
    if (most != 2) return 17;
    return twoSuits ? 20 : ClassOfSpreadPair(holding);
  }
  if (category == kTwoPair) {
    if (most != 2) return 22;
    return twoSuits ? 24 : 23;
  }
  if (category == kThreeOfAKind) return most == 2 ? 26 : 25;
  return 27;
}

/// Shared by both straight completion counts: `toCome` ranks are added.
void CountStraightCompletionsWith(const CardSet& holding, int toCome, int32_t& count,
                                  int16_t& largestSuitCount) {
  largestSuitCount = static_cast<int16_t>(holding.MaxSuitCount());
  count = 0;
  // The ace has to count at both ends, since the windows below run from ace-to-five up to
  // ten-to-ace.
  const RankTally held = analysis::TallyHighWithLowAce(holding);
  toCome = std::min(toCome, 4);
  CardCombination ranks(13, toCome);
  while (ranks.Next()) {
    bool added[15] = {};
    int32_t weight = 1;
    for (int i = 0; i < toCome; ++i) {
      const int value = ranks.Get(i) + 1;  // ace 1, deuce 2 .. king 13
      added[value] = true;
      // A rank already held has fewer cards left, and one held four times brings the weight to
      // zero. With 5 6 7 8 K held, adding 2 4 9 weighs 4 * 4 * 4 = 64.
      weight *= 4 - held.count[value];
    }
    added[14] = added[14] || added[1];
    for (int top = 14; top >= 5; --top) {
      bool complete = true;
      for (int q = top - 4; q <= top && complete; ++q) complete = added[q] || held.Has(q);
      if (complete) {
        count += weight;
        // One straight is enough: 4 and 9 added to 5 6 7 8 complete several windows, yet their
        // weight must be counted once.
        break;
      }
    }
  }
}

/// C(available, needed) for the small numbers a rank offers.
int32_t Choose(int available, int needed) {
  int32_t ways = 1;
  // Multiplying before dividing keeps each step exact: for two of four, 4 / 1 = 4, then 4 * 3 / 2
  // = 6.
  for (int i = 0; i < needed; ++i) ways = ways * (available - i) / (i + 1);
  return ways;
}

void Tally(int cmp, int32_t weight, int32_t* three) { three[cmp < 0 ? 0 : cmp == 0 ? 1 : 2] += weight; }

int Compare(const HandValue& a, const HandValue& b) { return a < b ? -1 : a == b ? 0 : 1; }

}  // namespace

int16_t PartialHandClass(const CardSet& holding) {
  const int n = holding.GetCount();
  if (n == 0) return 1;
  if (n == 1) return 2;
  const HandCategory category = holding.EvaluateHand(kHighRules).GetCategory();
  const SuitTally suits = analysis::TallySuits(holding);
  if (n == 2) return ClassOfTwo(category, suits);
  if (n == 3) return ClassOfThree(category, suits);
  return ClassOfFourOrMore(holding, category, suits);
}

int16_t BoardPartialClass(const CardSet& holding) { return PartialHandClass(holding); }

void CountStraightCompletions(const CardSet& holding, int32_t& count, int16_t& largestSuitCount) {
  // Three held cards would leave five to come, which the shared count cuts to four.
  CountStraightCompletionsWith(holding, 8 - holding.GetCount(), count, largestSuitCount);
}

void CountStraightCompletionsCross(const CardSet& holding, int32_t& count,
                                   int16_t& largestSuitCount) {
  CountStraightCompletionsWith(holding, 7 - holding.GetCount(), count, largestSuitCount);
}

void CountLowRankCompletions(const CardSet& holding, HandValue a, HandValue b, CardSet c1,
                             CardSet c2, int32_t counts[6]) {
  std::fill(counts, counts + 6, 0);
  const RankTally own = analysis::TallyLow(holding);
  const RankTally first = analysis::TallyLow(c1);
  const RankTally second = analysis::TallyLow(c2);
  const HandValue noLow(kHighCard, kHandRankAce);
  int v[4];
  // The values never decrease, so each multiset comes up once and equal values stand side by side,
  // as the weighting below relies on.
  for (v[0] = 1; v[0] <= 13; ++v[0])
    for (v[1] = v[0]; v[1] <= 13; ++v[1])
      for (v[2] = v[1]; v[2] <= 13; ++v[2])
        for (v[3] = v[2]; v[3] <= 13; ++v[3]) {
          int32_t weight = 1;
          for (int i = 0; i < 4 && weight > 0; ++i) {
            if (i > 0 && v[i] == v[i - 1]) continue;  // each distinct value once
            int needed = 0;
            for (int j = i; j < 4 && v[j] == v[i]; ++j) ++needed;
            const int available = 4 - own.count[v[i]] - first.count[v[i]] - second.count[v[i]];
            // If the three sets hold one 3 and no 5 or 9, the multiset 3 3 5 9 weighs 3 * 4 * 4 =
            // 48.
            weight = available < needed ? 0 : weight * Choose(available, needed);
          }
          if (weight == 0) continue;
          bool present[14] = {};
          for (int x : v) present[x] = true;
          // Only c1 lends its ranks to the low; the holding and c2 merely reduce what is
          // available.
          for (int r = 1; r <= 13; ++r) present[r] = present[r] || first.Has(r);
          int lows[5], found = 0;
          for (int r = 1; r <= 13 && found < 5; ++r)
            if (present[r]) lows[found++] = r;
          const auto rank = [&lows](int i) { return HandRank(static_cast<uint8_t>(lows[i])); };
          // The ranks were gathered in ascending order, so the highest goes first: A 2 3 in c1
          // with 3 3 5 9 gives 9 5 3 2 A.
          const HandValue low = found < 5 ? noLow
                                          : HandValue(kHighCard, rank(4), rank(3), rank(2),
                                                      rank(1), rank(0));
          Tally(Compare(low, a), weight, counts);
          Tally(Compare(low, b), weight, counts + 3);
        }
}

void PickCardsToPass(const CardSet& holding, int32_t positions[3], CardSet& pass, CardSet& keep) {
  constexpr int kHoldingCards = 7;
  const HandValue low = holding.EvaluateHand(kLowAceEitherRules);
  if (low.GetCategory() != kHighCard) {
    positions[0] = 2, positions[1] = 1, positions[2] = 0;
  } else {
    bool marked[kHoldingCards] = {};
    // The top card of the low is left out, so four marked cards out of seven leave exactly three
    // to pass.
    const HandRank kickers[4] = {low.GetKicker1(), low.GetKicker2(), low.GetKicker3(),
                                 low.GetKicker4()};
    for (const HandRank k : kickers) {
      for (int i = 0; i < kHoldingCards && i < holding.GetCount(); ++i) {
        const int index = analysis::RankIndexOf(holding.GetCard(i));
        if (index < 0 || CardRank(static_cast<uint8_t>(index)).LowValue() != k) continue;
        marked[i] = true;
        // One card per rank is marked, so a duplicate of a low rank can still be passed.
        break;
      }
    }
    int n = 0;
    // Places run from the first card and positions from the last: unmarked places 1, 4 and 6
    // become positions 5, 2 and 0.
    for (int i = 0; i < kHoldingCards && n < 3; ++i)
      if (!marked[i]) positions[n++] = kHoldingCards - 1 - i;
    while (n < 3) positions[n++] = 0;  // only with fewer than seven cards held
    std::sort(positions, positions + 3, [](int32_t x, int32_t y) { return x > y; });
  }
  pass.Clear();
  keep = holding;
  for (int k = 0; k < 3; ++k) {
    const int place = kHoldingCards - 1 - positions[k];
    if (place >= holding.GetCount()) continue;
    // Cards are read from the untouched holding, so removals from `keep` cannot shift the places;
    // neither output may be the holding itself.
    const CardCode card = holding.GetCard(place);
    keep.Remove(card);
    pass.Add(card);
  }
}

}  // namespace poker
