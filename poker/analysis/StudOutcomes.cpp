#include "poker/analysis/StudOutcomes.h"

#include <algorithm>
#include <array>
#include <bit>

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

/// C(n, k) for the n (0 .. 4) unseen cards of a rank and k (0 .. 3) of them added.
constexpr int32_t kChooseOfRank[5][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}, {1, 4, 6, 4}};

/// What a card of each rank adds to the rank part and count of a key.
constexpr std::array<uint64_t, 13> MakeRankSteps() {
  std::array<uint64_t, 13> steps{};
  for (int r = 0; r < 13; ++r) steps[r] = RankPart(r) + HandKey::kCountUnit;
  return steps;
}
constexpr std::array<uint64_t, 13> kRankSteps = MakeRankSteps();

/// The ranks some unseen cards hold, with how many cards of each.
struct RankCounts {
  uint64_t steps[13];  // kRankSteps of the rank
  int32_t cards[13];   // 1 .. 4
  int count = 0;

  /// From cards of each rank, deuce first; ranks without cards are left out.
  explicit RankCounts(const uint8_t* byRank) {
    for (int r = 0; r < 13; ++r) {
      if (byRank[r] == 0) continue;
      steps[count] = kRankSteps[r];
      cards[count++] = byRank[r];
    }
  }
};

/// Calls visit(key, weight) for every multiset of `depth` (0 .. 3) of the ranks,
/// at most as many of a rank as it has cards: key gets each rank's step, weight
/// (never 0) how many sets of cards have those ranks.
template <typename Visit>
void ForEachRankMultiset(const RankCounts& ranks, uint64_t key, int depth, Visit visit) {
  const int n = ranks.count;
  const uint64_t* step = ranks.steps;
  const int32_t* cards = ranks.cards;
  switch (depth) {
    case 0:
      visit(key, 1);
      return;
    case 1:
      for (int a = 0; a < n; ++a) visit(key + step[a], cards[a]);
      return;
    case 2:
      for (int a = 0; a < n; ++a) {
        const uint64_t one = key + step[a];
        if (cards[a] >= 2) visit(one + step[a], kChooseOfRank[cards[a]][2]);
        for (int b = a + 1; b < n; ++b) visit(one + step[b], cards[a] * cards[b]);
      }
      return;
    default:
      for (int a = 0; a < n; ++a) {
        const uint64_t one = key + step[a], two = one + step[a];
        const int32_t pairs = kChooseOfRank[cards[a]][2];
        if (cards[a] >= 3) visit(two + step[a], kChooseOfRank[cards[a]][3]);
        for (int b = a + 1; b < n; ++b) {
          if (pairs != 0) visit(two + step[b], pairs * cards[b]);
          const uint64_t mixed = one + step[b];
          const int32_t ab = cards[a] * cards[b];
          if (cards[b] >= 2) visit(mixed + step[b], cards[a] * kChooseOfRank[cards[b]][2]);
          for (int c = b + 1; c < n; ++c) visit(mixed + step[c], ab * cards[c]);
        }
      }
      return;
  }
}

/// The outcomes of a held set plus every combination of `depth` unseen cards,
/// for the usual case: the held cards natural with none twice, every unseen card
/// natural and none of them held, at most seven cards in all. Usable() is false
/// otherwise (the caller takes the general road). Without a flush a hand's high
/// and low values are those of its ranks, so the combinations are walked by the
/// multisets of ranks they add (at most 455 for three cards instead of thousands
/// of card sets), each counted as often as cards make it; the combinations that
/// make a flush are walked again by the flush suit's cards and move their count
/// to the flush's value.
class RankWalk {
 public:
  RankWalk(const CardSet& held, CardMask unseen, int depth) : high_(kHighRules), depth_(depth) {
    const int heldCount = held.GetCount();
    if (!high_.Usable() || heldCount + depth > 7 || unseen.wild13 != 0 || unseen.wild14 != 0) return;
    CardCode cards[7];
    for (int i = 0; i < heldCount; ++i) cards[i] = held.GetCard(i);
    if (!analysis::NaturalAndDistinct(cards, heldCount, &base_)) return;
    // The key's suits run clubs first, the mask's spades first.
    const uint16_t bySuit[4] = {unseen.clubs, unseen.diamonds, unseen.hearts, unseen.spades};
    for (int suit = 0; suit < 4; ++suit) {
      unseenRanks_[suit] = bySuit[suit] & kFullSuitMask;
      if ((unseenRanks_[suit] & base_.SuitRanks(suit)) != 0) return;
      for (int r = 0; r < 13; ++r) {
        const unsigned bit = unseenRanks_[suit] >> r & 1;
        rankCounts_[r] = static_cast<uint8_t>(rankCounts_[r] + bit);
        unseenCounts_[suit] += static_cast<int>(bit);
      }
    }
    usable_ = true;
  }

  bool Usable() const { return usable_; }

  /// Calls visit(slot, weight) for the ranks of every combination: the slot of
  /// the key's rank part, the number of combinations of those ranks.
  template <typename Visit>
  void ForEachRanks(Visit visit) const {
    const RankCounts ranks(rankCounts_);
    ForEachRankMultiset(ranks, base_.key, depth_, [&visit](uint64_t key, int32_t weight) {
      visit(KeySlot(key), weight);
    });
  }

  /// Calls visit(slot, highNumber, weight) so that the weights at each (slot,
  /// high number) add up to the combinations with that rank multiset and high
  /// value: once per rank multiset at its ranks' number, then per flush a move
  /// of its combinations (a negative weight there, the same weight at the
  /// flush's number).
  template <typename Visit>
  void ForEachHigh(Visit visit) const {
    const KeyTables& h = high_.Tables();
    ForEachRanks([&](uint32_t slot, int32_t weight) { visit(slot, h.rankNumbers[slot], weight); });
    if (h.flushBits == 0) return;
    for (int suit = 0; suit < 4; ++suit) {
      const unsigned held = base_.SuitRanks(suit), open = unseenRanks_[suit];
      // The key's suit counter starts at 3.
      const int need = 8 - static_cast<int>(base_.key >> (HandKey::kSuitShift + 4 * suit) & 0xF);
      const int most = std::min(depth_, unseenCounts_[suit]);
      if (need > most) continue;
      // The other cards of the combination come from the other suits.
      uint8_t byRank[13];
      for (int r = 0; r < 13; ++r) byRank[r] = static_cast<uint8_t>(rankCounts_[r] - (open >> r & 1));
      const RankCounts others(byRank);
      ForEachSuitSubset(open, std::max(need, 0), most, [&](unsigned added, uint64_t key, int count) {
        const uint32_t flush = h.flushNumbers[held | added];
        ForEachRankMultiset(others, key, depth_ - count, [&](uint64_t full, int32_t weight) {
          const uint32_t slot = KeySlot(full);
          visit(slot, h.rankNumbers[slot], -weight);
          visit(slot, flush, weight);
        });
      });
    }
  }

  const KeyTables& HighTables() const { return high_.Tables(); }

 private:
  /// Calls visit(ranks, key, count) for every subset of `fewest` .. `most` of the
  /// rank bits `open` of one suit: the subset, the base key with its ranks added
  /// and its size.
  template <typename Visit>
  void ForEachSuitSubset(unsigned open, int fewest, int most, Visit visit) const {
    auto descend = [&](auto& self, unsigned from, unsigned picked, uint64_t key, int count) -> void {
      if (count >= fewest) visit(picked, key, count);
      if (count == most) return;
      for (unsigned rest = from; rest != 0; rest &= rest - 1) {
        const int r = std::countr_zero(rest);
        self(self, rest & (rest - 1), picked | 1u << r, key + kRankSteps[r], count + 1);
      }
    };
    descend(descend, open, 0u, base_.key, 0);
  }

  NaturalEvaluator high_;
  HandKey base_;
  unsigned unseenRanks_[4] = {};  // by the key's suits, clubs first
  int unseenCounts_[4] = {};      // the cards of unseenRanks_
  uint8_t rankCounts_[13] = {};   // unseen cards of each rank, deuce first
  int depth_ = 0;
  bool usable_ = false;
};

void CountCategories(const CardSet& hand, CardMask unseen, int depth, int16_t counts[10]) {
  std::fill(counts, counts + 10, 0);
  if (const RankWalk walk(hand, unseen, depth); walk.Usable()) {
    const KeyTables& high = walk.HighTables();
    int32_t tally[10] = {};
    walk.ForEachHigh([&](uint32_t, uint32_t number, int32_t weight) {
      tally[CategoryCount(high.ValueOfNumber(static_cast<uint16_t>(number)).GetCategory())] += weight;
    });
    for (int i = 0; i < 10; ++i) counts[i] = static_cast<int16_t>(tally[i]);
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
  const KeyTables& lowTables = LowEvaluator().Tables();
  const RankWalk walk(s, unseen, depth);
  if (!walk.Usable() || lowTables.flushBits != 0) return false;
  const uint16_t* lowNumbers = lowTables.rankNumbers;
  const NumberCut high(walk.HighTables(), highReference), low(lowTables, lowReference);
  std::fill(counts, counts + 9, 0);
  walk.ForEachHigh([&](uint32_t slot, uint32_t highNumber, int32_t weight) {
    const int column = high.Side(highNumber);
    const int row = 2 - low.Side(lowNumbers[slot]);  // a smaller low is the better
    counts[3 * row + column] += weight;
  });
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
  if (const RankWalk walk(hand, unseen, depth); walk.Usable() && lowTables.Tables().flushBits == 0) {
    const KeyTables& low = lowTables.Tables();
    int32_t tally[10] = {};
    walk.ForEachRanks([&](uint32_t slot, int32_t weight) {
      if (const int index = LowOutcomeIndex(low.ValueOfNumber(low.rankNumbers[slot])); index >= 0) tally[index] += weight;
    });
    for (int i = 0; i < 10; ++i) counts[i] = static_cast<int16_t>(tally[i]);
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
