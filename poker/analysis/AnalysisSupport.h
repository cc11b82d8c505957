#pragma once
// Small pieces shared by the hand analyses: the evaluations they use, rank tallies,
// the unseen cards in the order the card mask hands them out, and the walk over
// every combination of them.

#include <cstdint>

#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"
#include "poker/eval/HandKey.h"

namespace poker::analysis {

/// Most cards a mask can hand out: the 52 natural cards and both wild counters full.
inline constexpr int kMostUnseenCards = 52 + 2 * 255;

/// A hand of at most this many cards is evaluated from an array on the stack.
inline constexpr int kMostAnalysedCards = 32;

/// The cards still unseen, in the order `CardMask::TakeNext` hands them out.
struct UnseenCards {
  CardCode cards[kMostUnseenCards];
  int count = 0;

  explicit UnseenCards(CardMask mask) {
    CardCode card;
    while (count < kMostUnseenCards && mask.TakeNext(card)) cards[count++] = card;
  }
};

/// Whether `count` cards are all natural and none is held twice; `key` gets their
/// hand key when they are (and at most seven).
bool NaturalAndDistinct(const CardCode* cards, int count, HandKey* key);

/// A hand being extended: its own cards first, then up to three cards added at
/// the end, evaluated without building a `CardSet` per outcome. While the base and
/// the added cards are natural and distinct the high value comes from the hand key
/// of the base plus the added cards.
class ExtendedHand {
 public:
  explicit ExtendedHand(const CardSet& base) : high_(kHighRules) {
    const int n = base.GetCount() < kMostAnalysedCards - 3 ? base.GetCount() : kMostAnalysedCards - 3;
    for (int i = 0; i < n; ++i) cards_[i] = base.GetCard(i);
    base_ = count_ = n;
    baseNatural_ = n <= 7 && high_.Usable() && NaturalAndDistinct(cards_, n, &baseKey_);
    keyed_ = baseNatural_;
    key_ = baseKey_;
  }

  /// The base cards followed by `added` (at most three cards).
  void SetAdded(const CardCode* added, int count) {
    for (int i = 0; i < count; ++i) cards_[base_ + i] = added[i];
    count_ = base_ + count;
    keyed_ = baseNatural_ && count_ <= 7;
    key_ = baseKey_;
    uint64_t maskSum = baseKey_.mask;
    for (int i = 0; i < count && keyed_; ++i) {
      keyed_ = added[i].IsNatural();
      key_.Add(added[i]);
      maskSum += HandKey::kCards[added[i].code].mask;
    }
    keyed_ = keyed_ && maskSum == key_.mask;  // no card twice
  }

  /// The high value (the high rules of the game).
  HandValue EvaluateHigh() const {
    if (keyed_ && high_.Takes(key_)) return high_.Evaluate(key_);
    return EvaluateCards(cards_, count_, kHighRules);
  }
  /// The hand key of base and added cards while they are natural, distinct and
  /// at most seven; null otherwise.
  const HandKey* NaturalKey() const { return keyed_ ? &key_ : nullptr; }
  const CardCode* Cards() const { return cards_; }
  int Count() const { return count_; }
  /// The hand as a `CardSet`, for the operations that need one.
  CardSet ToSet() const {
    CardSet set;
    for (int i = 0; i < count_; ++i) set.Add(cards_[i]);
    return set;
  }

 private:
  NaturalEvaluator high_;
  CardCode cards_[kMostAnalysedCards];
  int base_ = 0;
  int count_ = 0;
  HandKey baseKey_, key_;
  bool baseNatural_ = false;
  bool keyed_ = false;
};

/// Calls visit(cards, depth) for every combination of `depth` (0 .. 3) distinct
/// unseen cards: the outer card first in mask order, each deeper card from what
/// follows it, so every unordered combination comes exactly once. Depth 0 visits
/// once with no card.
template <typename Visit>
void ForEachCombination(const UnseenCards& unseen, int depth, Visit visit) {
  CardCode picked[3];
  const int n = unseen.count;
  const CardCode* c = unseen.cards;
  switch (depth) {
    case 0:
      visit(static_cast<const CardCode*>(picked), 0);
      return;
    case 1:
      for (int i = 0; i < n; ++i) {
        picked[0] = c[i];
        visit(static_cast<const CardCode*>(picked), 1);
      }
      return;
    case 2:
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
          picked[0] = c[i], picked[1] = c[j];
          visit(static_cast<const CardCode*>(picked), 2);
        }
      return;
    default:
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
          for (int k = j + 1; k < n; ++k) {
            picked[0] = c[i], picked[1] = c[j], picked[2] = c[k];
            visit(static_cast<const CardCode*>(picked), 3);
          }
      return;
  }
}

/// A card's rank index when it is a card at all (0 .. 14), else -1.
inline int RankIndexOf(CardCode card) {
  const int index = card.GetRank().index;
  return index <= kRankWild.index ? index : -1;
}

/// Counts by `HandRank` position 1 .. 14 (entry 0 unused).
struct RankTally {
  int count[15] = {};

  bool Has(int position) const { return count[position] > 0; }
};

/// Each card at its high value; a natural ace also at 1. Both wild ranks count at 14.
RankTally TallyHighWithLowAce(const CardSet& set);
/// Each card at its low value (ace 1, the fully wild card 13).
RankTally TallyLow(const CardSet& set);
/// Each card at its low value and, where that differs, at its high value too: a
/// natural ace counts at 1 and at 14.
RankTally TallyBothEnds(const CardSet& set);

/// Cards of each natural suit, in the walking order spades, hearts, diamonds, clubs.
struct SuitTally {
  int count[4] = {};

  int Largest() const;
  /// Suits holding at least one card.
  int Used() const;
  /// The first suit (in walking order) holding exactly `n` cards, or -1.
  int FirstWith(int n) const;
};

SuitTally TallySuits(const CardSet& set);
/// Walking-order index of a natural card's suit (spades 0 .. clubs 3), -1 for others.
int SuitOrderOf(CardCode card);

}  // namespace poker::analysis
