// The evaluation steps of a poker hand under any rule flags, card by card and rank
// by rank: groups, straights, flushes, the special hands and the wild cards. The
// lookup tables of HandTables.cpp are filled from this code.

#include <algorithm>
#include <array>
#include <cstdint>

#include "poker/eval/CardCombination.h"
#include "poker/eval/HandEvaluator.h"

namespace poker::detail {

namespace {

struct Flags {
  bool high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog;
};

Flags Normalise(const HandRules& r) {
  return Flags{r.High(),      r.AceHigh(), r.AceLow(), r.StraightsFlushes(),
               r.FourFlush(), r.Tiger(),   r.Dog()};
}

HandValue MakeValue(HandCategory category, const int ranks[5]) {
  auto r = [](int v) { return HandRank(static_cast<uint8_t>(v)); };
  return HandValue(category, r(ranks[0]), r(ranks[1]), r(ranks[2]), r(ranks[3]), r(ranks[4]));
}

HandValue MakeValue(HandCategory category, int top, int k1 = 0, int k2 = 0, int k3 = 0,
                    int k4 = 0) {
  const int ranks[5] = {top, k1, k2, k3, k4};
  return MakeValue(category, ranks);
}

/// One tiger or dog pattern: two end ranks and four middle ranks, highest first.
struct SpecialPattern {
  int endHigh;
  int endLow;
  int middle[4];
};

constexpr SpecialPattern kBigTiger{13, 8, {12, 11, 10, 9}};
constexpr SpecialPattern kLittleTiger{8, 3, {7, 6, 5, 4}};
constexpr SpecialPattern kBigDog{14, 9, {13, 12, 11, 10}};
constexpr SpecialPattern kLittleDog{7, 2, {6, 5, 4, 3}};

/// The tallies and ranges of one evaluation of a whole set.
class Evaluation {
 public:
  Evaluation(const CardCode* cards, int count, Flags f) : n_(count), f_(f) {
    const int ah = f.aceHigh, al = f.aceLow;
    scanTop_ = 13 + ah;
    scanBottom_ = 1 + ah;
    lowTop_ = 13 + ah;
    lowBottom_ = 2 - al;
    for (int i = 0; i < count; ++i) Tally(cards[i]);
    for (int v = 1; v <= 14; ++v) group_[v] = count_[v];
    group_[1] += wildAce_;
    group_[14] += wildAce_;
    wildsForGroups_ = f.high ? wild_ : 0;
    wildsForStraights_ = f.high ? wild_ + wildAce_ : 0;
  }

  HandValue Run();

 private:
  void Tally(CardCode card);
  int Group(int v) const { return group_[v]; }
  int SuitCards(int s) const { return suitCount_[s] + wildsForStraights_; }

  int TopOfRun(unsigned present, int wilds) const;
  int FindStraight() const;
  int FindStraightFlush() const;
  bool FillPattern(const SpecialPattern& p, int suit, int ranks[5]) const;
  bool FindSpecial(bool tiger, bool flush, HandValue* value) const;
  void FlushRanks(int suit, bool flush, bool* stop, int ranks[5]) const;
  int FindKickers(int excludeA, int excludeB, int wanted, int kickers[]) const;
  void FillLowKickers(int group, int wanted, int kickers[]) const;
  HandValue HighCard() const;
  void PlaceLowWilds(int ranks[5]) const;

  const int n_;
  const Flags f_;
  int scanTop_, scanBottom_, lowTop_, lowBottom_;
  int count_[16] = {};         // natural cards per HandRank 1 .. 14
  int group_[16] = {};         // group count: count_, with the ace-like wilds at 1 and 14
  bool held_[4][16] = {};      // [natural suit, spades first][HandRank]: that card is held
  int suitCount_[4] = {};      // natural cards per suit, spades first
  int wild_ = 0;               // W: fully wild cards
  int wildAce_ = 0;            // B: ace-like wild cards
  int wildsForGroups_ = 0;
  int wildsForStraights_ = 0;
  int primary_ = 0, primaryCount_ = 0;
  int secondary_ = 0, secondaryCount_ = 0;
};

/// Position of a natural suit in the suit walk (spades 0 .. clubs 3), or -1.
int SuitIndex(CardSuit suit) {
  const int high = suit.value >> 4;
  return (suit.value & 0x0F) == 0 && high >= 1 && high <= 4 ? 4 - high : -1;
}

/// Number of bits set in each five-bit window of ranks.
constexpr std::array<uint8_t, 32> kCountOfFive = [] {
  std::array<uint8_t, 32> counts{};
  for (unsigned w = 0; w < 32; ++w)
    counts[w] = static_cast<uint8_t>((w & 1) + (w >> 1 & 1) + (w >> 2 & 1) + (w >> 3 & 1) + (w >> 4 & 1));
  return counts;
}();

void Evaluation::Tally(CardCode card) {
  const CardRank rank = card.GetRank();
  if (rank == kRankWild) {
    ++wild_;
    return;
  }
  if (rank == kRankWildAce) {
    ++wildAce_;
    return;
  }
  if (rank.index > kRankAce.index) return;  // no card
  const int s = SuitIndex(card.GetSuit());
  if (rank == kRankAce) {
    if (f_.aceHigh) ++count_[14];
    if (f_.aceLow) ++count_[1];
    if (s >= 0) held_[s][14] = held_[s][1] = true;
  } else {
    ++count_[rank.index + 2];
    if (s >= 0) held_[s][rank.index + 2] = true;
  }
  if (s >= 0) ++suitCount_[s];
}

/// The top of the highest run of five ranks among `present` (bit per HandRank) in
/// which `wilds` wild cards fill the missing ranks; 0 when there is none.
int Evaluation::TopOfRun(unsigned present, int wilds) const {
  for (int v = 13 + f_.aceHigh; v >= 6 - f_.aceLow; --v)
    if (5 - kCountOfFive[present >> (v - 4) & 0x1F] <= wilds) return v;
  return 0;
}

int Evaluation::FindStraight() const {
  unsigned present = 0;
  for (int r = 1; r <= 14; ++r)
    if (count_[r] != 0) present |= 1u << r;
  if (!f_.high && wildAce_ > 0) present |= 1u << 1 | 1u << 14;
  return TopOfRun(present, wildsForStraights_);
}

int Evaluation::FindStraightFlush() const {
  int best = 0;
  for (int s = 0; s < 4; ++s) {
    if (suitCount_[s] + wild_ + wildAce_ < 5) continue;
    unsigned held = 0;
    for (int r = 1; r <= 14; ++r)
      if (held_[s][r]) held |= 1u << r;
    best = std::max(best, TopOfRun(held, wild_ + wildAce_));
  }
  return best;
}

/// Fits the pattern, wild cards standing in for its end ranks first and then for
/// its middle ranks from the top; at most one middle rank may stay missing. The end
/// ranks must be held in `suit` (or, with suit -1, anywhere in the set).
bool Evaluation::FillPattern(const SpecialPattern& p, int suit, int ranks[5]) const {
  auto endPresent = [&](int r) {
    if (suit >= 0) return held_[suit][r];
    return count_[r] != 0 || (r == 14 && !f_.high && f_.aceHigh && wildAce_ > 0);
  };
  int wilds = wildsForStraights_;
  for (int end : {p.endHigh, p.endLow}) {
    if (endPresent(end)) continue;
    if (wilds == 0 || (end == 14 && !f_.aceHigh)) return false;  // the ace must count high
    --wilds;
  }
  int missing = 0, missingRank = 0;
  for (int m : p.middle) {
    if (count_[m] != 0) continue;
    if (wilds > 0) {
      --wilds;
      continue;
    }
    ++missing;
    missingRank = m;
  }
  if (missing > 1) return false;
  ranks[0] = p.endHigh;
  int k = 1;
  for (int m : p.middle) {
    if (k == 4) break;
    if (m != missingRank) ranks[k++] = m;
  }
  ranks[4] = p.endLow;
  return true;
}

/// Tiger (or dog), plain or flush: the big form first, the little form only when
/// the big one fails (in every flush suit).
bool Evaluation::FindSpecial(bool tiger, bool flush, HandValue* value) const {
  const SpecialPattern& big = tiger ? kBigTiger : kBigDog;
  const SpecialPattern& little = tiger ? kLittleTiger : kLittleDog;
  const HandCategory category =
      flush ? (tiger ? kTigerFlush : kDogFlush) : (tiger ? kTiger : kDog);
  const bool bigAllowed = tiger || f_.aceHigh;
  for (const SpecialPattern* p : {&big, &little}) {
    if (p == &big && !bigAllowed) continue;
    bool found = false;
    HandValue best;
    if (!flush) {
      int ranks[5];
      if (FillPattern(*p, -1, ranks)) {
        best = MakeValue(category, ranks);
        found = true;
      }
    } else {
      for (int s = 0; s < 4; ++s) {
        if (SuitCards(s) < 5) continue;
        int ranks[5];
        if (!FillPattern(*p, s, ranks)) continue;
        const HandValue v = MakeValue(category, ranks);
        if (!found || v > best) best = v;
        found = true;
      }
    }
    if (found) {
      *value = best;
      return true;
    }
  }
  return false;
}

/// The five ranks of one suit's flush (or four flush); sets *stop when the walk
/// over the suits must end at this suit.
void Evaluation::FlushRanks(int suit, bool flush, bool* stop, int ranks[5]) const {
  int wilds = wildsForStraights_;
  int v = lowTop_;
  for (int slot = 0; slot < 4; ++slot) {
    ranks[slot] = 0;
    for (; v >= lowBottom_; --v) {
      if (held_[suit][v]) break;
      if (wilds > 0) {
        --wilds;
        break;
      }
    }
    if (v >= lowBottom_) ranks[slot] = v--;
  }
  ranks[4] = 0;
  if (flush) {
    for (; v >= lowBottom_; --v) {
      if (held_[suit][v]) {
        ranks[4] = v;
        break;
      }
    }
    return;
  }
  if (n_ < 5) return;
  // A four flush in five or more cards: the highest card outside the suit.
  for (int w = lowTop_; w >= lowBottom_ && ranks[4] == 0; --w)
    for (int t = 0; t < 4; ++t)
      if (t != suit && held_[t][w]) {
        ranks[4] = w;
        break;
      }
  if (!f_.high && wild_ > 0) {
    // The wild card takes the lowest rank that makes neither a pair, a straight
    // nor a little tiger or dog.
    for (int w = lowBottom_; w <= lowTop_; ++w) {
      if (std::find(ranks, ranks + 4, w) != ranks + 4) continue;
      const int lo = std::min({ranks[0], ranks[1], ranks[2], ranks[3], w});
      const int hi = std::max({ranks[0], ranks[1], ranks[2], ranks[3], w});
      if (f_.straightsFlushes && hi - lo == 4) continue;
      if (f_.tiger && lo == 3 && hi == 8) continue;
      if (f_.dog && lo == 2 && hi == 7) continue;
      ranks[4] = w;
      break;
    }
  }
  if (!f_.high && wildAce_ > 0) {
    ranks[4] = f_.aceHigh ? 14 : 1;
    *stop = true;
  }
}

/// Up to `wanted` kicker ranks, highest first, other than the excluded ranks; an
/// ace-like wild card may stand for a rank 14 or 1, once each. Unfound kickers are 0.
int Evaluation::FindKickers(int excludeA, int excludeB, int wanted, int kickers[]) const {
  int wildAces = wildAce_;
  int found = 0;
  for (int v = scanTop_; v >= scanBottom_ && found < wanted; --v) {
    if (v == excludeA || v == excludeB) continue;
    if (count_[v] != 0) {
      kickers[found++] = v;
    } else if ((v == 14 || v == 1) && wildAces > 0) {
      --wildAces;
      kickers[found++] = v;
    }
  }
  for (int i = found; i < wanted; ++i) kickers[i] = 0;
  return found;
}

/// Low hands with wild cards: each empty kicker takes the lowest rank that is
/// neither the group's rank nor a kicker already set; the kickers stay descending.
void Evaluation::FillLowKickers(int group, int wanted, int kickers[]) const {
  if (f_.high || wild_ == 0) return;
  for (int i = 0; i < wanted; ++i) {
    if (kickers[i] != 0) continue;
    for (int v = lowBottom_; v <= lowTop_; ++v) {
      if (v == group || std::find(kickers, kickers + wanted, v) != kickers + wanted) continue;
      kickers[i] = v;
      break;
    }
  }
  std::sort(kickers, kickers + wanted, [](int a, int b) { return a > b; });
}

HandValue Evaluation::HighCard() const {
  int ranks[5] = {primary_, 0, 0, 0, 0};
  const int wanted = std::min(n_, 5);
  int k = 1;
  for (int v = primary_ - 1; v >= scanBottom_ && k < wanted; --v)
    if (count_[v] != 0 || (v == 1 && wildAce_ > 0)) ranks[k++] = v;
  if (!f_.high && wild_ > 0) PlaceLowWilds(ranks);
  return MakeValue(kHighCard, ranks);
}

/// A low hand without a natural pair: each wild card takes the lowest rank the hand
/// lacks, moved up where that would make a straight (or a little tiger or dog).
void Evaluation::PlaceLowWilds(int ranks[5]) const {
  bool marked[16] = {}, wild[16] = {};
  for (int i = 0; i < 5; ++i)
    if (ranks[i] != 0) marked[ranks[i]] = true;
  for (int w = 0; w < wild_; ++w) {
    for (int v = lowBottom_; v <= lowTop_; ++v) {
      if (marked[v]) continue;
      marked[v] = wild[v] = true;
      break;
    }
  }
  auto highestMarked = [&] {
    for (int v = lowTop_ + 1; v >= 1; --v)
      if (marked[v]) return v;
    return 0;
  };
  auto lowestMarked = [&] {
    for (int v = 1; v <= 15; ++v)
      if (marked[v]) return v;
    return 0;
  };
  auto moveWild = [&](int from, int to) {
    marked[from] = wild[from] = false;
    marked[to] = wild[to] = true;
  };
  auto highestWildAtOrBelow = [&](int limit) {
    for (int v = limit; v >= 1; --v)
      if (wild[v]) return v;
    return 0;
  };
  const bool test = n_ == 5 && (f_.straightsFlushes || (f_.dog && !f_.aceLow));
  if (test) {
    int lo = 2 - f_.aceLow;
    int hi = highestMarked();
    if (f_.straightsFlushes) {
      while (hi < 15 && (hi == lo + 4 || (f_.tiger && hi == 8 && lo == 3) ||
                         (f_.dog && hi == 7 && lo == 2))) {
        const int w = highestWildAtOrBelow(hi);
        if (w == 0) break;
        moveWild(w, hi + 1);
        lo = lowestMarked();
        hi = hi + 1;
      }
    } else if (hi == 7 && lo == 2) {
      if (wild[2]) {
        for (int v = 3; v <= lowTop_; ++v)
          if (!marked[v]) {
            moveWild(2, v);
            break;
          }
      } else if (const int w = highestWildAtOrBelow(7); w != 0) {
        moveWild(w, 8);
      }
    }
  }
  int k = 0;
  for (int v = 13 + f_.aceHigh; v >= 2 - f_.aceLow && k < 5; --v)
    if (marked[v]) ranks[k++] = v;
  for (; k < 5; ++k) ranks[k] = 0;
}

HandValue Evaluation::Run() {
  // Primary and secondary groups: the highest rank with the largest group count.
  for (int v = scanTop_; v >= scanBottom_; --v) {
    if (Group(v) > primaryCount_) {
      primary_ = v;
      primaryCount_ = Group(v);
    }
  }
  if (primaryCount_ == 0 && f_.high) primary_ = 13 + f_.aceHigh;
  for (int v = scanTop_; v >= scanBottom_; --v) {
    if (v != primary_ && Group(v) > secondaryCount_) {
      secondary_ = v;
      secondaryCount_ = Group(v);
    }
  }
  const int groupSize = primaryCount_ + wildsForGroups_;
  if (groupSize >= 5) return MakeValue(kFiveOfAKind, primary_);

  int straightTop = 0;
  bool flush = false, fourFlushMark = false;
  if (f_.straightsFlushes && (n_ >= 5 || (f_.fourFlush && n_ >= 4))) {
    straightTop = FindStraight();
    for (int s = 0; s < 4; ++s) {
      if (SuitCards(s) >= 5) {
        flush = true;
        fourFlushMark = false;
        break;
      }
      if (SuitCards(s) == 4 && f_.fourFlush) fourFlushMark = true;
    }
    HandValue special;
    if (flush && f_.tiger && FindSpecial(true, true, &special)) return special;
    if (flush && f_.dog && FindSpecial(false, true, &special)) return special;
    if (straightTop != 0 && flush) {
      if (const int top = FindStraightFlush(); top != 0) return MakeValue(kStraightFlush, top);
    }
  }

  if (groupSize == 4) {
    int kicker = 0;
    if (n_ >= 5) FindKickers(primary_, primary_, 1, &kicker);
    if (!f_.high && wild_ > 0) kicker = primary_ == 2 - f_.aceLow ? 3 - f_.aceLow : 2 - f_.aceLow;
    return MakeValue(kFourOfAKind, primary_, kicker);
  }
  if (groupSize == 3 && secondaryCount_ >= 2) {
    int pairRank = secondary_;
    if (secondaryCount_ >= 3) {
      for (int v = scanTop_; v >= scanBottom_; --v)
        if (v != primary_ && Group(v) >= 2) {
          pairRank = v;
          break;
        }
    }
    return MakeValue(kFullHouse, primary_, pairRank);
  }

  HandValue fourFlushValue;
  if (flush || fourFlushMark) {
    const HandCategory category = flush ? kFlush : kFourFlush;
    bool haveBest = false, stop = false;
    HandValue best;
    for (int s = 0; s < 4 && !stop; ++s) {
      const int cards = SuitCards(s);
      if (!(cards >= 5 || (fourFlushMark && cards == 4))) continue;
      int ranks[5];
      FlushRanks(s, flush, &stop, ranks);
      const HandValue v = MakeValue(category, ranks);
      if (!haveBest || v > best) best = v;
      haveBest = true;
    }
    if (flush) return best;
    fourFlushValue = best;
  }

  HandValue special;
  if (f_.tiger && n_ >= 5 && FindSpecial(true, false, &special)) return special;
  if (f_.dog && n_ >= 5 && FindSpecial(false, false, &special)) return special;
  if (straightTop != 0) return MakeValue(kStraight, straightTop);

  if (groupSize == 3) {
    int kickers[2];
    const int wanted = (n_ >= 4) + (n_ >= 5);
    FindKickers(primary_, primary_, wanted, kickers);
    FillLowKickers(primary_, wanted, kickers);
    return MakeValue(kThreeOfAKind, primary_, wanted > 0 ? kickers[0] : 0,
                     wanted > 1 ? kickers[1] : 0);
  }
  if (primaryCount_ == 2 && secondaryCount_ == 2) {
    int kicker = 0;
    if (n_ >= 5) FindKickers(primary_, secondary_, 1, &kicker);
    if (!f_.high && wild_ > 0 && kicker == 0) {
      for (int v = 2 - f_.aceLow; v <= 4 - f_.aceLow; ++v)
        if (v != primary_ && v != secondary_) {
          kicker = v;
          break;
        }
    }
    return MakeValue(kTwoPair, primary_, secondary_, kicker);
  }
  if (fourFlushMark) return fourFlushValue;
  if (groupSize == 2) {
    int kickers[3];
    const int wanted = (n_ >= 3) + (n_ >= 4) + (n_ >= 5);
    FindKickers(primary_, primary_, wanted, kickers);
    FillLowKickers(primary_, wanted, kickers);
    return MakeValue(kPair, primary_, wanted > 0 ? kickers[0] : 0, wanted > 1 ? kickers[1] : 0,
                     wanted > 2 ? kickers[2] : 0);
  }
  return HighCard();
}

HandValue Evaluate(const CardCode* cards, int count, Flags f) {
  if (count <= 0) return MakeValue(kHighCard, 0);
  if (!f.high && count > 5) {
    HandValue best = kWorstLowValue;
    CardCombination subsets(count, 5);
    CardCode five[5];
    while (subsets.Next()) {
      for (int i = 0; i < 5; ++i) five[i] = cards[subsets.Get(i)];
      const HandValue v = Evaluate(five, 5, f);
      if (v < best) best = v;
    }
    return best;
  }
  if (!f.high && f.aceHigh && f.aceLow) {
    Flags high = f, low = f;
    high.aceLow = false;
    low.aceHigh = false;
    return std::min(Evaluate(cards, count, high), Evaluate(cards, count, low));
  }
  return Evaluation(cards, count, f).Run();
}

}  // namespace

HandValue EvaluateBySteps(const CardCode* cards, int count, const HandRules& rules) {
  return Evaluate(cards, count, Normalise(rules));
}

}  // namespace poker::detail
