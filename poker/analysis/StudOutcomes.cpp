#include "poker/analysis/StudOutcomes.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"
#include "poker/analysis/LowballClasses.h"

namespace poker {

using analysis::ExtendedHand;
using analysis::UnseenCards;

namespace {

int16_t CategoryCount(HandCategory category) {
  if (category == kFiveOfAKind) return 0;
  if (category == kStraightFlush) return 1;
  if (category == kFourOfAKind) return 2;
  if (category == kFullHouse) return 3;
  if (category == kFlush) return 4;
  if (category == kStraight) return 5;
  if (category == kThreeOfAKind) return 6;
  if (category == kTwoPair) return 7;
  if (category == kPair) return 8;
  return 9;
}

/// Cards to come to fill a hand of `held` cards to `full`, at most `most`.
int DepthToFill(int held, int full, int most) { return std::clamp(full - held, 0, most); }

/// Cards to come for n: 0 below 1, n for 1 .. 3, two above three.
int DepthFor(int16_t n) { return n < 1 ? 0 : n <= 3 ? n : 2; }

void CountCategories(const CardSet& hand, CardMask unseen, int depth, int16_t counts[10]) {
  std::fill(counts, counts + 10, 0);
  ExtendedHand extended(hand);
  analysis::ForEachCombination(UnseenCards(unseen), depth, [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    ++counts[CategoryCount(extended.EvaluateHigh().GetCategory())];
  });
}

int Compare(const HandValue& a, const HandValue& b) { return a > b ? 1 : a == b ? 0 : -1; }

/// Grid index 0 better, 1 equal, 2 worse of a value that is better when greater.
int HighColumn(const HandValue& outcome, const HandValue& reference) {
  return 1 - Compare(outcome, reference);
}
/// The same for a value that is better when smaller.
int LowRow(const HandValue& outcome, const HandValue& reference) {
  return 1 + Compare(outcome, reference);
}

/// A copy of the set with the first fully wild card as the queen of spades.
CardSet WildAsSpadeQueen(CardSet set) {
  for (int i = 0; i < set.GetCount(); ++i)
    if (set.GetCard(i) == kWildCard) {
      set.Remove(kWildCard);
      set.Add(CardCode(kRankQueen, kSuitSpades));
      break;
    }
  return set;
}

/// The grid of S's outcomes: side(outcome, added, k) gives the second value of an
/// outcome (smaller is better) to compare with `sideReference`. With `spadeGrid`
/// an outcome better high and equal on the side counts in counts[0].
template <typename Side>
void CountGrid(const CardSet& hand, CardMask unseen, const CardSet& s, int16_t n,
               const HandValue& sideReference, bool spadeGrid, int32_t counts[9], Side side) {
  std::fill(counts, counts + 9, 0);
  const HandValue highReference = hand.EvaluateHand(kHighRules);
  ExtendedHand extended(s);
  analysis::ForEachCombination(UnseenCards(unseen), DepthFor(n), [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    const int column = HighColumn(extended.EvaluateHigh(), highReference);
    int row = LowRow(side(extended, added, k), sideReference);
    if (spadeGrid && row == 1 && column == 0) row = 0;
    ++counts[3 * row + column];
  });
}

}  // namespace

void CountSevenStudOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]) {
  CountCategories(hand, unseen, DepthToFill(hand.GetCount(), 7, 2), counts);
}

void CountFiveStudOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]) {
  CountCategories(hand, unseen, DepthToFill(hand.GetCount(), 5, 3), counts);
}

HandValue BestWithOneMoreCard(const CardSet& hand, CardMask unseen) {
  HandValue best(kHighCard, kHandRankNone);
  ExtendedHand extended(hand);
  analysis::ForEachCombination(UnseenCards(unseen), 1, [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    best = std::max(best, extended.EvaluateHigh());
  });
  return best;
}

void CountStudImprovements(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                           int32_t& better, int32_t& equal, int32_t& worse) {
  better = equal = worse = 0;
  const HandValue reference = hand.EvaluateHand(kHighRules);
  ExtendedHand extended(s);
  analysis::ForEachCombination(UnseenCards(unseen), DepthFor(n), [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    const int cmp = Compare(extended.EvaluateHigh(), reference);
    ++(cmp > 0 ? better : cmp == 0 ? equal : worse);
  });
}

void CountLowOutcomes(const CardSet& hand, CardMask unseen, int16_t counts[10]) {
  std::fill(counts, counts + 10, 0);
  ExtendedHand extended(hand);
  const int depth = DepthToFill(hand.GetCount(), 7, 2);
  analysis::ForEachCombination(UnseenCards(unseen), depth, [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    const HandValue low = BestLowCards(extended.Cards(), extended.Count());
    if (low.GetCategory() != kHighCard) {
      ++counts[9];
      return;
    }
    const int top = low.GetTopRank().value;
    if (top >= 5 && top <= 13) ++counts[top - 5];
  });
}

void CountLowOutcomesUnseen(const CardSet& hand, int16_t counts[10]) {
  CardMask unseen;
  unseen.Fill();
  unseen.RemoveSet(hand);
  CountLowOutcomes(hand, unseen, counts);
}

void CountFutureOutcomes(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                         int32_t counts[9]) {
  CountGrid(hand, unseen, s, n, BestLowCards(hand), false, counts,
            [](const ExtendedHand& e, const CardCode*, int) { return BestLowCards(e.Cards(), e.Count()); });
}

void CountFutureOutcomesHighSpade(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                                  int32_t counts[9]) {
  CountGrid(hand, unseen, s, n, WildAsSpadeQueen(hand).HighSpadeValue(), true, counts,
            [](const ExtendedHand& e, const CardCode*, int) {
              return WildAsSpadeQueen(e.ToSet()).HighSpadeValue();
            });
}

void CountFutureOutcomesSpadeQueen(const CardSet& hand, CardMask unseen, CardSet s, int16_t n,
                                   int32_t counts[9]) {
  CountGrid(hand, unseen, s, n, hand.SpadeQueenValue(), true, counts,
            [](const ExtendedHand& e, const CardCode*, int) { return e.ToSet().SpadeQueenValue(); });
}

void CountFutureOutcomesHoleSpade(const CardSet& hand, CardMask unseen, CardSet hole, CardSet s,
                                  int16_t n, int32_t counts[9]) {
  CountGrid(hand, unseen, s, n, hole.HighSpadeValue(), true, counts,
            [](const ExtendedHand&, const CardCode* added, int k) {
              CardSet cards;
              for (int i = 0; i < k; ++i) cards.Add(added[i]);
              return cards.HighSpadeValue();
            });
}

}  // namespace poker
