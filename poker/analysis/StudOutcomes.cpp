#include "poker/analysis/StudOutcomes.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"
#include "poker/analysis/LowballClasses.h"

namespace poker {

using analysis::ExtendedHand;
using analysis::kMostAnalysedCards;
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

/// CountLowOutcomes' count of a best low: its top card five .. king at 0 .. 8, no
/// five distinct low cards at 9; -1 for a top card outside (none is counted).
int LowOutcomeIndex(const HandValue& low) {
  if (low.GetCategory() != kHighCard) return 9;
  const int top = low.GetTopRank().value;
  return top >= 5 && top <= 13 ? top - 5 : -1;
}

/// The hand keys of a held set plus every combination of `depth` unseen cards, a
/// card added a level at a time, for the usual case: the held cards natural with
/// none twice, every unseen card natural and none of them held, at most seven cards
/// in all. Usable() is false otherwise (the caller takes the general road). The
/// high and low values of a key come from one slot: the slots are the same for
/// every rule set, only a high flush looks elsewhere.
class KeyWalk {
 public:
  KeyWalk(const CardSet& held, CardMask unseen, int depth) : high_(kHighRules), depth_(depth) {
    const int heldCount = held.GetCount();
    if (!high_.Usable() || heldCount + depth > 7) return;
    CardCode cards[7];
    for (int i = 0; i < heldCount; ++i) cards[i] = held.GetCard(i);
    if (!analysis::NaturalAndDistinct(cards, heldCount, &base_)) return;
    uint64_t seen = base_.mask;
    CardCode card;
    while (unseen.TakeNext(card)) {
      if (!card.IsNatural() || count_ == analysis::kMostUnseenCards) return;
      const HandKey::Card& added = HandKey::kCards[card.code];
      if ((seen & added.mask) != 0) return;
      seen |= added.mask;
      added_[count_++] = added;
    }
    usable_ = true;
  }

  bool Usable() const { return usable_; }

  /// Calls visit(key) for every combination (once with the held cards alone at depth 0).
  template <typename Visit>
  void ForEach(Visit visit) const {
    const int n = count_;
    if (depth_ == 0) visit(base_);
    for (int i = 0; i < n && depth_ >= 1; ++i) {
      const HandKey one = base_.Plus(added_[i]);
      if (depth_ == 1) {
        visit(one);
        continue;
      }
      for (int j = i + 1; j < n; ++j) {
        const HandKey two = one.Plus(added_[j]);
        if (depth_ == 2) {
          visit(two);
          continue;
        }
        for (int k = j + 1; k < n; ++k) visit(two.Plus(added_[k]));
      }
    }
  }

  /// The high value number of a key at its slot.
  uint32_t HighNumber(const HandKey& k, uint32_t slot) const {
    const KeyTables& h = high_.Tables();
    return (k.key & h.flushBits) != 0 ? h.flushNumbers[k.SuitRanks(k.FlushSuit())] : h.rankNumbers[slot];
  }
  const KeyTables& HighTables() const { return high_.Tables(); }

  /// The packed high value of a key at its slot.
  uint32_t High(const HandKey& k, uint32_t slot) const {
    return high_.Tables().ValueOfNumber(static_cast<uint16_t>(HighNumber(k, slot))).Packed();
  }

 private:
  NaturalEvaluator high_;
  HandKey base_;
  HandKey::Card added_[analysis::kMostUnseenCards];
  int count_ = 0;
  int depth_ = 0;
  bool usable_ = false;
};

void CountCategories(const CardSet& hand, CardMask unseen, int depth, int16_t counts[10]) {
  std::fill(counts, counts + 10, 0);
  if (const KeyWalk walk(hand, unseen, depth); walk.Usable()) {
    walk.ForEach([&](const HandKey& k) {
      ++counts[CategoryCount(HandValue::FromPacked(walk.High(k, KeySlot(k.key))).GetCategory())];
    });
    return;
  }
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

/// Where a value falls among a rule set's value numbers (which order as the
/// values do): the numbers below `below` have smaller values, number `below` is
/// the value itself when `equal`.
struct NumberCut {
  uint32_t below = 0;
  uint32_t equal = 0;

  NumberCut(const KeyTables& t, HandValue v) {
    const HandValue* end = t.values + t.valueCount;
    const HandValue* at = std::lower_bound(t.values, end, v);
    below = static_cast<uint32_t>(at - t.values);
    equal = at != end && *at == v ? 1 : 0;
  }
  /// 0 for a number whose value is greater, 1 equal, 2 smaller.
  /// Two compares added, no branch: the outcomes of a walk do not follow a pattern.
  int Side(uint32_t number) const {
    return static_cast<int>(number < below + equal) + static_cast<int>(number < below);
  }
};

/// CountFutureOutcomes' grid by hand keys; false, counts untouched, where the
/// walk is not usable.
bool CountHighLowGridByKeys(CardMask unseen, const CardSet& s, int depth, HandValue highReference,
                            HandValue lowReference, int32_t counts[9]) {
  const KeyWalk walk(s, unseen, depth);
  if (!walk.Usable()) return false;
  // By value numbers: half the bytes of the values, so more of both tables stays
  // in the caches through the walk.
  const KeyTables& lowTables = LowEvaluator().Tables();
  const uint16_t* lowNumbers = lowTables.rankNumbers;
  const NumberCut high(walk.HighTables(), highReference), low(lowTables, lowReference);
  // Four grids in turn: outcomes in a row mostly land in the same cell, and one
  // grid would chain every count on the one before.
  constexpr int kGrids = 4;
  int32_t grids[kGrids][9] = {};
  uint32_t turn = 0;
  walk.ForEach([&](const HandKey& k) {
    const uint32_t slot = KeySlot(k.key);
    const int column = high.Side(walk.HighNumber(k, slot));
    const int row = 2 - low.Side(lowNumbers[slot]);  // a smaller low is the better
    ++grids[turn++ % kGrids][3 * row + column];
  });
  for (int cell = 0; cell < 9; ++cell) {
    counts[cell] = 0;
    for (const auto& grid : grids) counts[cell] += grid[cell];
  }
  return true;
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
  const NaturalEvaluator lowTables = LowEvaluator();
  if (const KeyWalk walk(hand, unseen, depth); walk.Usable()) {
    walk.ForEach([&](const HandKey& k) {
      if (const int index = LowOutcomeIndex(lowTables.Evaluate(k)); index >= 0) ++counts[index];
    });
    return;
  }
  analysis::ForEachCombination(UnseenCards(unseen), depth, [&](const CardCode* added, int k) {
    extended.SetAdded(added, k);
    const HandKey* key = extended.NaturalKey();
    const HandValue low =
        key != nullptr ? lowTables.Evaluate(*key) : BestLowCards(extended.Cards(), extended.Count());
    if (const int index = LowOutcomeIndex(low); index >= 0) ++counts[index];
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
  const HandValue lowReference = BestLowCards(hand);
  if (CountHighLowGridByKeys(unseen, s, DepthFor(n), hand.EvaluateHand(kHighRules), lowReference, counts)) return;
  const NaturalEvaluator low = LowEvaluator();
  CountGrid(hand, unseen, s, n, lowReference, false, counts,
            [&low](const ExtendedHand& e, const CardCode*, int) {
              const HandKey* key = e.NaturalKey();
              return key != nullptr ? low.Evaluate(*key) : BestLowCards(e.Cards(), e.Count());
            });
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
