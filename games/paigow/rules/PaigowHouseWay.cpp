// The house way: one split rule per seven-card category, each with a few
// variants (the variant plus the category's base is the tutorial's hand
// type), and the driver that tries a second joker straight and keeps the
// better split.

#include <cstdlib>
#include <cstring>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowTables.h"

namespace paigow {

namespace {

// Chooses which two of seven cards go in front. SetHand analyses the holding, has its category
// named, lets ApplyRule run that category's rule, and turns the two positions the rule sets into
// cards. Rules work on positions in cards_, which run from high rank to low, and return a variant
// that SetHand adds to the category's base. When the analysis left a second joker straight,
// SetHand swaps it into straightRun, applies the rule again and lets IsBetterSplit choose. The
// rules read category_, the group ranks and the runs as they stand, so that order of calls must be
// kept.
struct Singletons {
  int32_t r1 = 0, p1 = -1, r2 = 0, p2 = -1;
};

Singletons TwoSingletons(const PaigowAI& ai) {
  Singletons s;
  ai.NthSingleton(1, &s.r1, &s.p1);
  ai.NthSingleton(2, &s.r2, &s.p2);
  return s;
}

void Threshold(int32_t hi, int32_t lo, int32_t* t1, int32_t* t2) {
  *t1 = kNoThreshold;
  *t2 = 0;
  for (int32_t i = 0; i < kTwoPairThresholdCount; ++i) {
    const TwoPairThreshold& t = kTwoPairThresholds[i];
    // The first matching row wins; the higher pair must match exactly, the lower one within an
    // inclusive range. When no row matches, the answer stays kNoThreshold with 0.
    if (t.hi == hi && lo >= t.loFirst && lo <= t.loLast) {
      *t1 = t.t1;
      *t2 = t.t2;
      return;
    }
  }
}

// Rows are alternatives, but within one row every bound must hold. The rank ranges include both
// ends, while x must lie strictly below its limit.
bool FlushPairRowHolds(int32_t r, int32_t f2, int32_t x) {
  for (int32_t i = 0; i < kFlushPairClauseCount; ++i) {
    const FlushPairClause& c = kFlushPairClauses[i];
    if (r >= c.rankFirst && r <= c.rankLast && f2 >= c.f2First && f2 <= c.f2Last && x < c.xBelow) return true;
  }
  return false;
}

// Works like FlushPairRowHolds, except that s2 must be strictly above its bound, so a second
// singleton equal to it fails.
bool FullHouseRowHolds(int32_t t, int32_t p, int32_t s2) {
  for (int32_t i = 0; i < kFullHouseClauseCount; ++i) {
    const FullHouseClause& c = kFullHouseClauses[i];
    if (t >= c.tFirst && t <= c.tLast && p >= c.pFirst && p <= c.pLast && s2 > c.s2Above) return true;
  }
  return false;
}

bool QuadsStayTogether(int32_t q, int32_t s1, int32_t s2) {
  for (int32_t i = 0; i < kQuadsClauseCount; ++i) {
    const QuadsClause& c = kQuadsClauses[i];
    if (q >= c.qFirst && q <= c.qLast && s1 >= c.s1First && s1 <= c.s1Last && s2 > c.s2Above) return true;
  }
  return false;
}

bool Between(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

/// The first position from `from` on for which `take(position)` holds; -1.
template <typename Take>
int32_t FirstFrom(int32_t from, Take take) {
  // Cards are sorted from high to low, so the first match is also the highest-ranking one.
  for (int32_t pos = from; pos < kHoldingSize; ++pos) {
    if (take(pos)) return pos;
  }
  return -1;
}

/// The first two such positions (-1 for each one missing).
template <typename Take>
void FirstTwoFrom(int32_t from, Take take, int32_t* p1, int32_t* p2) {
  *p1 = FirstFrom(from, take);
  *p2 = *p1 < 0 ? -1 : FirstFrom(*p1 + 1, take);
}

}  // namespace

int32_t HandTypeCategory(int32_t type) {
  int32_t category = -1;
  for (int32_t c = 0; c < kCategoryCount; ++c) {
    // Relies on the bases ascending: the last base not above `type` names the category, which
    // undoes SetHand's base plus variant.
    if (kHandTypeBase[c] <= type) category = c;
  }
  return type < 0 || type >= kHandTypeCount ? -1 : category;
}

// Measured against whatever run stands in straightRun, so the answer can change while SetHand has
// the alternative in place.
bool PaigowAI::OutsideLowFive(int32_t rank) const { return rank > straightRun.R(4) || rank < straightRun.R(0); }

int32_t PaigowAI::TwoPairDecision(int32_t* p1, int32_t* p2) {
  int32_t lo1 = -1, lo2 = -1;
  const int32_t hi = PairPosition(Which::kHighest, nullptr, nullptr);
  const int32_t lo = PairPosition(Which::kLowest, &lo1, &lo2);
  const Singletons s = TwoSingletons(*this);
  int32_t t1 = 0, t2 = 0;
  Threshold(hi, lo, &t1, &t2);
  // Both pairs stay behind when the first singleton beats t1, or equals it and the second reaches
  // t2. With limits 13 and 10, K 10 in front qualifies and K 9 does not. Otherwise the lower pair
  // goes in front and the variant is 0.
  if (s.r1 > t1 || (s.r1 == t1 && s.r2 >= t2)) {
    *p1 = s.p1;
    *p2 = s.p2;
    return 1;
  }
  *p1 = lo1;
  *p2 = lo2;
  return 0;
}

// Three aces are always split. Three kings are split only when the singletons are weak: with 10 9
// as the singletons K 10 goes in front, but with J 4 the kings stay whole and J 4 goes. Lower
// trips stay together. Variants 0 to 3 stand for aces, split kings, whole kings and the rest.
int32_t PaigowAI::RuleTrips(int32_t* p1, int32_t* p2) {
  const int32_t p = CardPosition(tripsRank, 0);
  const Singletons s = TwoSingletons(*this);
  if (tripsRank == kAceRank) {
    *p1 = p;
    *p2 = s.p1;
    return 0;
  }
  if (tripsRank == 13 && s.r1 < 11 && s.r2 < 10) {
    *p1 = p;
    *p2 = s.p1;
    return 1;
  }
  *p1 = s.p1;
  *p2 = s.p2;
  return tripsRank == 13 ? 2 : 3;
}

int32_t PaigowAI::RuleStraightPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  // The rule returns at once, so a helper that answers true must have set both positions.
  if (PairKeepsStraight(r, a, b, p1, p2)) return 0;
  // Gives up the straight to keep the pair behind: A K Q J J 10 4 plays A K and leaves Q J J 10 4.
  // Position 0 is the ace, since this category has no joker and the pair is not aces.
  if (straightRun.Top() == kAceRank && Between(r, 10, 12)) {
    *p1 = 0;
    *p2 = FirstFrom(1, [&](int32_t pos) { return !IsPaired(RankAt(pos)); });
    return 2;
  }
  StraightSplit(p1, p2);
  return 1;
}

int32_t PaigowAI::RuleFlushPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  if (PairKeepsFlush(r, a, b, p1, p2)) return 0;
  int32_t n1 = -1, n2 = -1;
  NonFlushCards(&n1, &n2);
  // The pair's card may be either of the two non-flush cards, so they are sorted into the pair's
  // card and the other one. When that other one is absent, xPos is -1 and x is 0.
  const bool firstIsPair = n1 == a || n1 == b;
  const int32_t c = firstIsPair ? n1 : n2;
  const int32_t xPos = firstIsPair ? n2 : n1;
  const int32_t x = xPos >= 0 ? RankAt(xPos) : 0;
  int32_t f[2] = {0, 0}, found = 0;
  for (int32_t pos = 0; pos < kHoldingSize && found < 2; ++pos) {
    // The joker is admitted by name because RuleJokerFlushPair also sends holdings here.
    if (!IsPaired(RankAt(pos)) && (IsJokerAt(pos) || IsFlushCard(pos))) f[found++] = RankAt(pos);
  }
  // Plays the first two cards instead of the flush's leftovers. This takes an unpaired ace and a
  // jack or better among the flush cards, a spare card below a queen, a pair of sevens or higher,
  // and a table row that agrees.
  if (f[0] == kAceRank && f[1] > 10 && x < 12 && r > 6 && FlushPairRowHolds(r, f[1], x)) {
    *p1 = 0;
    *p2 = 1;
    return 2;
  }
  *p1 = c;
  *p2 = xPos;
  return 1;
}

int32_t PaigowAI::RuleJokerStraightPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  if (PairKeepsStraight(r, a, b, p1, p2)) return 0;
  const PaigowRun& run = straightRun;
  const int32_t L = run.length, R0 = run.R(0), R4 = run.R(4), jk = run.jokerRank;
  // With a joker held, a pair of aces is one natural ace and the joker, at positions 0 and 1, so
  // position 2 is the highest other card. Beside K 9 4 3 2 the run is the wheel with the joker as
  // 5: K 9 goes in front, variant 1, and ace, joker, 4 3 2 stay behind.
  if (r == kAceRank) {
    if (L == 6 || (L == 5 && R0 != kAceLowRank && R4 != kAceRank)) {
      *p1 = a;
      *p2 = FirstFrom(2, [&](int32_t pos) { return OutsideLowFive(RankAt(pos)); });
      return 3;
    }
    if (L >= 7) {
      *p1 = a;
      *p2 = 2;
      return 3;
    }
    *p1 = 2;
    *p2 = 3;
    return R0 == kAceLowRank ? 1 : 4;
  }
  int32_t x = 0;
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    // The joker is measured by the rank it fills in the run, so a joker inside the straight is not
    // mistaken for a spare ace.
    if (OutsideLowFive(IsJokerAt(pos) ? jk : RankAt(pos))) {
      x = RankAt(pos);
      break;
    }
  }
  const bool rows = (R4 == 10 && Between(r, 9, 10)) || (R4 == 11 && Between(r, 7, 12)) ||
                    (R4 == 12 && Between(r, 8, 12)) || (R4 == 13 && Between(r, 9, 12)) ||
                    (R4 == 13 && r == 13 && jk != 12);
  // Gives up the straight, plays the joker with the highest card outside the pair, and keeps the
  // pair behind. For joker 10 10 9 7 6 3 the run is 6..10 with the joker as 8, x is 3 and r is 10,
  // so the joker and the 9 go in front.
  if (x <= R4 + 1 && r >= 7 && R4 >= 10 && jk != R4 && rows) {
    *p1 = 0;
    *p2 = FirstFrom(1, [&](int32_t pos) { return RankAt(pos) != r; });
    return 2;
  }
  StraightOrPairSplit(p1, p2);
  return 1;
}

int32_t PaigowAI::RuleJokerFlushPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  if (PairKeepsFlush(r, a, b, p1, p2)) return 0;
  // Five natural cards make the flush on their own, so the joker is not needed behind.
  if (flushCount == 5) {
    FirstTwoFrom(0, [&](int32_t pos) { return !IsFlushCard(pos); }, p1, p2);
    return 1;
  }
  if (!HasCard(kAceRank, flushSuit)) return RuleFlushPair(p1, p2);
  // From here the flush suit holds an ace, which forms the pair with the joker at positions 0 and
  // 1; c is the rank of the best remaining card.
  const int32_t c = RankAt(2);
  // A suited king goes in front with the next card even if that costs the flush; the two aces
  // still stay behind as a pair.
  if (c == 13 && IsFlushCard(2)) {
    *p1 = 2;
    *p2 = 3;
    return 4;
  }
  // An off-suit king is no part of the flush, so it goes with another off-suit card and the flush
  // stays whole.
  if (c == 13) {
    *p1 = 2;
    *p2 = FirstFrom(3, [&](int32_t pos) { return !IsFlushCard(pos); });
    return 3;
  }
  if (c == 12 && IsFlushCard(2) && (HasCard(11, flushSuit) || HasCard(10, flushSuit))) {
    *p1 = 2;
    *p2 = 3;
    return 4;
  }
  FirstTwoFrom(1, [&](int32_t pos) { return !IsFlushCard(pos) && !IsJokerAt(pos); }, p1, p2);
  return 3;
}

int32_t PaigowAI::RuleJokerStraightFlushPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  if (PairKeepsFlush(r, a, b, p1, p2) || PairKeepsStraight(r, a, b, p1, p2)) return 0;
  const PaigowRun& run = straightRun;
  const int32_t L = run.length, R0 = run.R(0), R5 = run.R(5), R6 = run.R(6), jk = run.jokerRank;
  int32_t y = FirstFrom(0, [&](int32_t pos) { return !IsJokerAt(pos) && !IsFlushCard(pos) && !IsPaired(RankAt(pos)); });
  const auto firstOfRank = [&](int32_t rank) { return FirstFrom(0, [&](int32_t pos) { return RankAt(pos) == rank; }); };
  const auto outsideFrom = [&](int32_t from) {
    return FirstFrom(from, [&](int32_t pos) { return OutsideLowFive(RankAt(pos)); });
  };
  if (r == kAceRank) {
    const bool A = HasCard(kAceRank, flushSuit) && flushCount == 4;
    const bool B = (R0 == kAceLowRank || run.Top() == kAceRank) && L == 5;
    // The natural ace serves the flush and the five-card run needs an ace too, so both aces stay
    // and the next two cards go in front.
    if (A && B) {
      *p1 = 2;
      *p2 = 3;
      return R0 == kAceLowRank ? 3 : 2;
    }
    if (B) {
      *p1 = a;
      *p2 = y;
      return 1;
    }
    if (A) {
      *p1 = a;
      if (L < 6) {
        *p2 = outsideFrom(2);
      } else if (L == 6) {
        *p2 = R0 == kAceLowRank || R5 == kAceRank
                  ? FirstFrom(2, [&](int32_t pos) { return RankAt(pos) > R5 || RankAt(pos) < R0; })
                  : firstOfRank(R5);
      } else {
        *p2 = firstOfRank(R0 == kAceLowRank ? R6 : R5);
      }
      return 1;
    }
    // Only the positions are wanted from this call; its own variant is dropped in favour of 1.
    RuleStraightAndFlush(p1, p2);
    return 1;
  }
  // No unpaired off-suit card exists, so the spare is taken from the straight's surplus. Position
  // 0 is the joker here: a natural ace would have paired with it, and that case was handled above.
  if (y < 0) y = L == 5 ? outsideFrom(1) : R0 == kAceLowRank ? 0 : firstOfRank(R5);
  // Gives up the pair's off-suit card, so the flush keeps the suited one.
  const int32_t c = IsFlushCard(a) ? b : a;
  int32_t t[2] = {0, 0}, n = 0;
  const PaigowRun& sf = straightFlushRun;
  for (int32_t i = sf.length - 1, read = 0; i >= 0 && read < 4 && n < 2; --i, ++read) {
    // Collects the two highest ranks that natural cards fill, skipping the joker's rank in
    // straightRun: 9..K with the joker as queen gives 13 and 11.
    if (sf.ranks[i] != jk) t[n++] = sf.ranks[i];
  }
  const int32_t yr = y >= 0 ? RankAt(y) : 0;
  const bool high = (t[0] == 13 && t[1] == 12 && Between(r, 9, 13)) || (t[0] == 13 && t[1] == 11 && Between(r, 9, 12)) ||
                    (t[0] == 12 && t[1] > 9 && yr < 13) || (t[0] == 11 && r > 8 && yr < 12);
  // The straight flush is broken for two singletons only with a pair of eights or better, a run
  // topping out at jack or higher, and one of the listed combinations of top ranks.
  if (r > 7 && sf.Top() > 10 && high) {
    const Singletons s = TwoSingletons(*this);
    *p1 = s.p1;
    *p2 = s.p2;
    return 4;
  }
  *p1 = c;
  *p2 = y;
  return 3;
}

// Compares the front cards that each split leaves. The straight is played when its first front
// card is a jack or better and higher than the flush's, so K 3 beats Q 4. On equal first cards its
// second must be a jack or better beside an ace, or a nine or better beside anything lower. A
// missing position counts as rank 0.
int32_t PaigowAI::RuleStraightAndFlush(int32_t* p1, int32_t* p2) {
  int32_t a1 = -1, a2 = -1, b1 = -1, b2 = -1;
  FlushSplit(&a1, &a2);
  StraightSplit(&b1, &b2);
  const int32_t ra = a1 >= 0 ? RankAt(a1) : 0, rb = b1 >= 0 ? RankAt(b1) : 0, rb2 = b2 >= 0 ? RankAt(b2) : 0;
  const bool playStraight =
      (rb > 10 && rb > ra) || (rb == ra && ((rb == kAceRank && rb2 > 10) || (rb < kAceRank && rb2 > 8)));
  *p1 = playStraight ? b1 : a1;
  *p2 = playStraight ? b2 : a2;
  return playStraight ? 1 : 0;
}

int32_t PaigowAI::RuleStraightFlushAndPair(int32_t* p1, int32_t* p2) {
  int32_t a = -1, b = -1, r = 0;
  HighestPair(&a, &b, &r);
  if (PairKeepsFlush(r, a, b, p1, p2)) return 0;
  if (PairKeepsStraight(r, a, b, p1, p2)) return 1;
  // Adding 2 keeps these variants apart from 0 and 1, which mean that the pair went in front of a
  // flush or a straight.
  return RuleStraightAndFlush(p1, p2) + 2;
}

int32_t PaigowAI::RuleStraightTwoPair(int32_t* p1, int32_t* p2) {
  StraightOrPairSplit(p1, p2);
  if (*p1 >= 0 && *p2 >= 0 && RankAt(*p1) == RankAt(*p2)) return 0;
  const int32_t hi = PairPosition(Which::kHighest, nullptr, nullptr);
  const int32_t lo = PairPosition(Which::kLowest, nullptr, nullptr);
  // For these smallest pairs the split from StraightOrPairSplit stands. The test must come before
  // TwoPairDecision, which overwrites both positions.
  if (lo == 2 && (hi == 4 || hi == 3)) return 3;
  return TwoPairDecision(p1, p2) + 1;
}

int32_t PaigowAI::RuleFlushTwoPair(int32_t* p1, int32_t* p2) {
  FlushOrPairSplit(p1, p2);
  if (*p1 >= 0 && *p2 >= 0 && RankAt(*p1) == RankAt(*p2)) return 0;
  const int32_t hi = PairPosition(Which::kHighest, nullptr, nullptr);
  const int32_t lo = PairPosition(Which::kLowest, nullptr, nullptr);
  const Singletons s = TwoSingletons(*this);
  // Fours and threes add up to 7 and keep the split already set, provided the singletons are at
  // most J 10; fives and threes add up to 8 and go to TwoPairDecision.
  if (hi + lo < 8 && s.r1 < 12 && s.r2 < 11) return 3;
  return TwoPairDecision(p1, p2) + 1;
}

int32_t PaigowAI::RuleStraightFlushTwoPair(int32_t* p1, int32_t* p2) {
  const auto isPair = [&] { return *p1 >= 0 && *p2 >= 0 && RankAt(*p1) == RankAt(*p2); };
  FlushOrPairSplit(p1, p2);
  if (isPair()) return 0;
  // Replaces the positions of the first attempt, which is fine because that attempt counts only if
  // it gave a pair.
  StraightOrPairSplit(p1, p2);
  if (isPair()) return 0;
  const int32_t hi = PairPosition(Which::kHighest, nullptr, nullptr);
  const int32_t lo = PairPosition(Which::kLowest, nullptr, nullptr);
  const PaigowRun& sf = straightFlushRun;
  if (hi + lo < 10 || (sf.R(4) == 6 && hi < 7 && lo < 6)) {
    NonFlushCards(p1, p2);
    // Only one card lies off the flush suit, so a flush card has to join it, picked so that the
    // straight flush can spare it.
    if (*p2 < 0) {
      if (sf.length == 6) {
        *p2 = IsFlushCard(0) ? 0 : 1;
      } else {
        *p2 = FirstFrom(0, [&](int32_t pos) {
          const int32_t rank = RankAt(pos);
          // The ace is excluded by name because it reads as 14 even where it is the low end of the
          // run, and would otherwise count as outside it.
          return IsFlushCard(pos) && rank != kAceRank && (rank > sf.R(4) || rank < sf.lowRank);
        });
      }
    }
    return 3;
  }
  return TwoPairDecision(p1, p2) + 1;
}

int32_t PaigowAI::RuleStraightOrFlushTrips(int32_t* p1, int32_t* p2) {
  if (flush) {
    FlushSplit(p1, p2);
  } else {
    StraightSplit(p1, p2);
  }
  // Trips are the only group in this category, so two equal ranks in front are two of the trips.
  return *p1 >= 0 && *p2 >= 0 && RankAt(*p1) == RankAt(*p2) ? 0 : 1;
}

int32_t PaigowAI::RuleJokerFullHouse(int32_t* p1, int32_t* p2) {
  int32_t p = 0, pPos = -1, t = 0;
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    const int32_t rank = RankAt(pos);
    if (p == 0 && RankCount(rank) == 2) {
      p = rank;
      pPos = pos;
    }
    if (t == 0 && RankCount(rank) == 3) t = rank;
  }
  const auto firstTwoOfT = [&](bool offSuitOnly) {
    FirstTwoFrom(0, [&](int32_t pos) { return RankAt(pos) == t && !(offSuitOnly && IsFlushCard(pos)); }, p1, p2);
  };
  // With a joker and a natural ace held, aces are either the trips or the pair. Once the trips
  // case is settled, positions 0 and 1 are the ace and the joker, and what remains is whether they
  // or two of the trips go in front.
  if (t == kAceRank) {
    *p1 = pPos;
    *p2 = CardPosition(p, 1);
    return 0;
  }
  if (straightFlush) {
    if (straightRun.R(0) == kAceLowRank) {
      *p1 = 0;
      *p2 = 1;
      return 1;
    }
    // At most one of the trips is of the flush suit, so two others can go without touching the
    // straight flush.
    firstTwoOfT(true);
    return 2;
  }
  if (flush) {
    // Nines or lower stay behind as trips under the two aces; from tens up, two off-suit ones go
    // in front and the flush stays. Against a plain straight the limit is one rank higher.
    if (t < 10) {
      *p1 = 0;
      *p2 = 1;
      return 5;
    }
    firstTwoOfT(true);
    return 6;
  }
  if (t < 11) {
    *p1 = 0;
    *p2 = 1;
    return 3;
  }
  firstTwoOfT(false);
  return 4;
}

int32_t PaigowAI::RuleFullHouse(int32_t* p1, int32_t* p2) {
  const int32_t t = tripsRank, p = pairRank;
  const Singletons s = TwoSingletons(*this);
  // Keeps the full house whole when the pair is eights or lower, the singletons are an ace and a
  // ten or better, and a table row agrees.
  if (p < 9 && s.r1 == kAceRank && s.r2 > 9 && FullHouseRowHolds(t, p, s.r2)) {
    *p1 = s.p1;
    *p2 = s.p2;
    return 1;
  }
  *p1 = CardPosition(p, 0);
  *p2 = CardPosition(p, 1);
  return 0;
}

int32_t PaigowAI::RuleFullHouseAndPair(int32_t* p1, int32_t* p2) {
  // A A A 3 3 2 2 plays two aces and leaves A 3 3 2 2, which is still two pair.
  if (tripsRank == kAceRank && pairRank == 2 && secondPairRank == 3) {
    *p1 = 0;
    *p2 = 1;
    return 1;
  }
  // The higher of the two pairs (ranks held exactly twice).
  const int32_t high = secondPairRank;
  *p1 = CardPosition(high, 0);
  *p2 = CardPosition(high, 1);
  return 0;
}

int32_t PaigowAI::RuleQuads(int32_t* p1, int32_t* p2) {
  const Singletons s = TwoSingletons(*this);
  if (quadsRank != kAceRank && QuadsStayTogether(quadsRank, s.r1, s.r2)) {
    *p1 = s.p1;
    *p2 = s.p2;
    return 0;
  }
  *p1 = CardPosition(quadsRank, 0);
  *p2 = CardPosition(quadsRank, 1);
  return 1;
}

int32_t PaigowAI::RuleQuadsAndPair(int32_t* p1, int32_t* p2) {
  const int32_t q = quadsRank, p = pairRank;
  // Against a low pair the four are split: K K K K with 4 4 plays two kings and leaves K K 4 4,
  // while with 5 5 the fives go in front and the kings stay whole.
  if ((q == 14 && p < 6) || ((q == 13 || q == 12) && p < 5) || (q == 11 && p < 4)) {
    *p1 = CardPosition(q, 0);
    *p2 = CardPosition(q, 1);
    return 1;
  }
  *p1 = CardPosition(p, 0);
  *p2 = CardPosition(p, 1);
  return 0;
}

int32_t PaigowAI::RuleQuadsAndTrips(int32_t* p1, int32_t* p2) {
  const int32_t q = quadsRank, t = tripsRank;
  // Neighbouring ranks give up the trips: 9 9 9 9 8 8 8 plays two eights. Otherwise the higher
  // rank goes in front: 9 9 9 9 5 5 5 plays two nines and leaves a full house, and 4 4 4 4 K K K
  // plays two kings and keeps the fours.
  const int32_t rank = std::abs(q - t) == 1 ? t : (q > t ? q : t);
  *p1 = CardPosition(rank, 0);
  *p2 = CardPosition(rank, 1);
  return std::abs(q - t) == 1 ? 0 : 1;
}

int32_t PaigowAI::RuleQuadsStraightOrFlush(int32_t* p1, int32_t* p2) {
  // Among the four (positions 0..3): two natural aces, off the flush suit when there is one.
  FirstTwoFrom(
      0,
      [&](int32_t pos) {
        // Four of a kind fits beside a straight or flush in seven cards only as three natural aces
        // with the joker. The joker stays behind because it completes the straight or flush.
        if (pos > 3 || IsJokerAt(pos)) return false;
        return flush ? !IsFlushCard(pos) : RankAt(pos) == kAceRank;
      },
      p1, p2);
  return 0;
}

int32_t PaigowAI::ApplyRule(int32_t* p1, int32_t* p2) {
  *p1 = *p2 = -1;
  switch (category_) {
    // The highest card has to stay behind for the split to be legal, so the second and third
    // highest go in front.
    case kCatHighCard:
      *p1 = 1;
      *p2 = 2;
      return 0;
    case kCatOnePair: {
      const Singletons s = TwoSingletons(*this);
      *p1 = s.p1;
      *p2 = s.p2;
      return 0;
    }
    case kCatTwoPair: return TwoPairDecision(p1, p2);
    case kCatThreePairs:
    case kCatStraightOrFlushThreePairs: PairPosition(Which::kHighest, p1, p2); return 0;
    case kCatTrips: return RuleTrips(p1, p2);
    case kCatStraight: StraightSplit(p1, p2); return 0;
    case kCatFlush: FlushSplit(p1, p2); return 0;
    case kCatStraightPair: return RuleStraightPair(p1, p2);
    case kCatFlushPair: return RuleFlushPair(p1, p2);
    case kCatJokerStraightPair: return RuleJokerStraightPair(p1, p2);
    case kCatJokerFlushPair: return RuleJokerFlushPair(p1, p2);
    case kCatJokerStraightFlushPair: return RuleJokerStraightFlushPair(p1, p2);
    case kCatStraightAndFlush: return RuleStraightAndFlush(p1, p2);
    case kCatStraightFlushAndPair: return RuleStraightFlushAndPair(p1, p2);
    case kCatStraightTwoPair: return RuleStraightTwoPair(p1, p2);
    case kCatFlushTwoPair: return RuleFlushTwoPair(p1, p2);
    case kCatStraightFlushTwoPair: return RuleStraightFlushTwoPair(p1, p2);
    case kCatStraightOrFlushTrips: return RuleStraightOrFlushTrips(p1, p2);
    case kCatJokerStraightOrFlushFullHouse: return RuleJokerFullHouse(p1, p2);
    case kCatFullHouse: return RuleFullHouse(p1, p2);
    case kCatFullHouseAndPair: return RuleFullHouseAndPair(p1, p2);
    // secondTripsRank is the higher of the two, so its pair goes in front and the lower trips stay
    // whole.
    case kCatTwoTrips:
      *p1 = CardPosition(secondTripsRank, 0);
      *p2 = CardPosition(secondTripsRank, 1);
      return 0;
    case kCatQuads: return RuleQuads(p1, p2);
    case kCatQuadsAndPair: return RuleQuadsAndPair(p1, p2);
    case kCatQuadsAndTrips: return RuleQuadsAndTrips(p1, p2);
    case kCatFiveAces:
      *p1 = 0;
      *p2 = 1;
      return 0;
    case kCatQuadsStraightOrFlush: return RuleQuadsStraightOrFlush(p1, p2);
    // Also taken while category_ is still -1, that is, when GetCategory has not run since Analyse.
    default: return -1;
  }
}

void PaigowAI::EmitPair(int32_t p1, int32_t p2, CardByte* out1, CardByte* out2) const {
  // A rule that found no card answers no card, never a byte of another slot.
  if (p1 < 0 || p1 >= kHoldingSize || p2 < 0 || p2 >= kHoldingSize) {
    *out1 = *out2 = kNoCard;
    return;
  }
  const CardByte a = cards_[p1], b = cards_[p2];
  // The higher rank comes out first; equal ranks keep the order the rule gave them.
  const bool swap = CardRank(b) > CardRank(a);
  *out1 = swap ? b : a;
  *out2 = swap ? a : b;
}

int32_t PaigowAI::SetHand(const CardByte* cards, CardByte* out1, CardByte* out2) {
  Analyse(cards);
  const int32_t category = GetCategory();
  int32_t p1 = -1, p2 = -1;
  const int32_t variant = ApplyRule(&p1, &p2);
  if (variant < 0) {
    *out1 = *out2 = kNoCard;
    return -1;
  }
  EmitPair(p1, p2, out1, out2);
  int32_t type = kHandTypeBase[category] + variant;
  // Only the joker straight search fills alternativeRun, so other holdings skip the second
  // attempt.
  if (alternativeRun.length >= 5) {
    const CardByte first1 = *out1, first2 = *out2;
    const PaigowRun own = straightRun;
    straightRun = alternativeRun;
    const int32_t second = ApplyRule(&p1, &p2);
    CardByte s1 = kNoCard, s2 = kNoCard;
    EmitPair(p1, p2, &s1, &s2);
    // IsBetterSplit answers 1 on equal front cards as well, so a tie goes to the second run.
    if (second >= 0 && IsBetterSplit(s1, s2, first1, first2) == 1) {
      *out1 = s1;
      *out2 = s2;
      type = kHandTypeBase[category] + second;
    }
    // Restored whichever split won, so that the fields again match what Analyse produced.
    straightRun = own;
  }
  return type;
}

void PaigowAI::HouseWay(const CardByte* cards, CardByte* out1, CardByte* out2) { SetHand(cards, out1, out2); }

int32_t PaigowAI::HandType(const CardByte* cards) {
  CardByte a = kNoCard, b = kNoCard;
  return SetHand(cards, &a, &b);
}

int32_t PaigowAI::IsBetterSplit(CardByte a1, CardByte a2, CardByte b1, CardByte b2) {
  // The five-card values read only the holding's flags, which a second
  // straight does not change, so the analysis serves as it stands; the
  // kickers follow the analysis order.
  PaigowHandValue fa, fb, ta, tb;
  ValueOfRest(cards_, a1, a2, &fa);
  ValueOfRest(cards_, b1, b2, &fb);
  const int32_t c5 = fa.category == fb.category ? 0 : fa.category > fb.category ? -1 : 1;
  TwoCardValue(a1, a2, &ta);
  TwoCardValue(b1, b2, &tb);
  if (ta.category != tb.category) return ta.category > tb.category ? 1 : 0;
  if (ta.category == kTwoCardPair) return ta.kickers[0] >= tb.kickers[0] ? 1 : 0;
  // When neither front is a pair and both top out at ten or lower, the stronger five-card category
  // decides: 9 7 before a straight beats 10 8 before a pair. From a jack up only the higher front
  // card counts; the second card is ignored, and a tie goes to the first split.
  if (ta.kickers[0] < 11 && tb.kickers[0] < 11 && c5 != 0) return c5 == -1 ? 1 : 0;
  return ta.kickers[0] >= tb.kickers[0] ? 1 : 0;
}

}  // namespace paigow
