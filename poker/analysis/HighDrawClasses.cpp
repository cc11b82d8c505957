/*
 * Sorts a five-card draw hand into numbered classes and turns such a class back into discards. The
 * pat class follows from the evaluated high hand, the drawing class from suit counts and rank
 * tallies. ChooseHighDiscards does not get the run or window that led to a drawing class; it
 * searches the hand for it again. The class must therefore belong to the same hand, and the
 * searches on both sides must stay in step.
 */
#include "poker/analysis/HighDrawClasses.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"

namespace poker {

using analysis::RankTally;

namespace {

constexpr int kPositions = 5;

/// The longest run of present ranks 1 .. 14 (the lowest of equally long ones) and
/// the rank it ends on.
struct LongestRun {
  int length = 0;
  int end = 0;

  // With the ace tallied at 1 as well, A-2-3-4-9 gives length 4 ending on 4.
  explicit LongestRun(const RankTally& t) {
    int run = 0;
    for (int r = 1; r <= 14; ++r) {
      run = t.Has(r) ? run + 1 : 0;
      if (run > length) length = run, end = r;
    }
  }
};

// Counts distinct ranks, not cards: a pair adds one.
int PresentIn(const RankTally& t, int from, int to) {
  int n = 0;
  for (int r = from; r <= to; ++r) n += t.Has(r);
  return n;
}

int HighValueOf(CardCode card) { return card.GetRank().HighValue().value; }
int LowValueOf(CardCode card) { return card.GetRank().LowValue().value; }

void SetAll(int32_t flags[kPositions], int32_t value) { std::fill(flags, flags + kPositions, value); }

/// Keeps (flag 0) the cards among positions 0 .. 4 for which keep(card) holds.
template <typename Keep>
void KeepWhere(const CardSet& hand, int32_t flags[kPositions], Keep keep) {
  for (int i = 0; i < kPositions && i < hand.GetCount(); ++i)
    if (keep(hand.GetCard(i))) flags[i] = 0;
}

// Every card of a listed rank is kept, so naming a pair's rank once keeps both its cards.
void KeepRanks(const CardSet& hand, int32_t flags[kPositions], std::initializer_list<HandRank> ranks) {
  KeepWhere(hand, flags, [&ranks](CardCode card) {
    for (HandRank r : ranks)
      if (HighValueOf(card) == r.value) return true;
    return false;
  });
}

void KeepSuit(const CardSet& hand, int32_t flags[kPositions], int suit) {
  KeepWhere(hand, flags, [suit](CardCode card) { return analysis::SuitOrderOf(card) == suit; });
}

/// The straight draws with a pair throw one card of the pair; true when it applied.
bool ThrowOneOfPair(const CardSet& hand, const HandValue& v, int32_t flags[kPositions]) {
  // Any other category leaves the flags untouched for the caller to fill. For a pair, 9-9-8-7-6
  // loses its first 9 and keeps the four-card run.
  if (v.GetCategory() != kPair) return false;
  SetAll(flags, 0);
  for (int i = 0; i < kPositions && i < hand.GetCount(); ++i)
    if (HighValueOf(hand.GetCard(i)) == v.GetTopRank().value) {
      flags[i] = 1;
      break;
    }
  return true;
}

}  // namespace

int16_t DrawPatClass(const CardSet& hand) {
  const HandValue v = hand.EvaluateHand(kHighRules);
  const HandCategory category = v.GetCategory();
  const int top = v.GetTopRank().value;
  if (category == kStraightFlush) return 28;
  if (category == kFourOfAKind) return 27;
  if (category == kFullHouse) return 26;
  if (category == kFlush) return 25;
  if (category == kStraight) return 24;
  if (category == kThreeOfAKind) return top == 14 ? 23 : top >= 11 ? 22 : 21;
  if (category == kTwoPair) return top == 14 ? 20 : top >= 11 ? 19 : 18;
  // Each pair rank has its own class: twos give 5, aces 17, just below the two-pair classes.
  if (category == kPair) return static_cast<int16_t>(top + 3);
  return top == 14 ? 4 : top == 13 ? 3 : top == 12 ? 2 : top == 11 ? 1 : 0;
}

int16_t DrawDrawingClass(const CardSet& hand) {
  // Four of a suit outranks any straight draw in the same hand. A complete flush has five and does
  // not match.
  if (hand.MaxSuitCount() == 4) return 29;
  const RankTally t = analysis::TallyHighWithLowAce(hand);
  const LongestRun run(t);
  if (run.length >= 5) return -1;
  // A run ending on 4 starts with the ace and one ending on 14 stops at it, so only one rank
  // completes either.
  if (run.length == 4) return run.end == 4 || run.end == 14 ? 31 : 30;
  if (PresentIn(t, 2, 14) < 4) return -1;
  int most = 0;
  // 5-6-8-9-K has four ranks in the window 5 to 9 and becomes 31. An ace is present at 1 and 14,
  // but five places never span both.
  for (int s = 1; s <= 10; ++s) most = std::max(most, PresentIn(t, s, s + 4));
  return most == 4 ? 31 : -1;
}

void ChooseHighDiscards(const CardSet& hand, int16_t drawClass, int32_t flags[5], int16_t style) {
  if (style == kStandPat) {
    SetAll(flags, 0);
    return;
  }
  if (style != kDrawNormal && style != kDrawTwo) style = kDrawOne;
  const int c = drawClass;
  if (c < 0 || c > 31) return;
  if (c == 29) {
    SetAll(flags, 1);
    const int suit = analysis::TallySuits(hand).FirstWith(4);
    if (suit >= 0) KeepSuit(hand, flags, suit);
    return;
  }
  const HandValue v = hand.EvaluateHand(kHighRules);
  const HandRank top = v.GetTopRank(), k1 = v.GetKicker1(), k2 = v.GetKicker2(),
                 k3 = v.GetKicker3();
  if (c == 30 || c == 31) {
    if (ThrowOneOfPair(hand, v, flags)) return;
    SetAll(flags, 1);
    const RankTally t = analysis::TallyHighWithLowAce(hand);
    if (c == 30) {
      // The run's four cards: its end by low value, the three below by high value.
      const LongestRun run(t);
      // 5-6-7-8-K ends its run on 8: the 8 matches by low value, 5 to 7 by high value, and the
      // king is thrown.
      KeepWhere(hand, flags, [&run](CardCode card) {
        const int h = HighValueOf(card);
        return LowValueOf(card) == run.end || (h >= run.end - 3 && h <= run.end - 1);
      });
    } else {
      // The highest five-rank window holding four present ranks.
      int w = 0;
      // Going down from 10 settles hands with two such windows: 3-5-6-7-9 has four ranks in both 3
      // to 7 and 5 to 9, so w becomes 5 and the 3 goes.
      for (int s = 10; s >= 1 && w == 0; --s)
        if (PresentIn(t, s, s + 4) == 4) w = s;
      // The bottom place is compared by low value so that an ace can fill it: A-2-3-5-9 gives w =
      // 1 and keeps all but the 9. In the window from 10 the ace matches by its high value
      // instead.
      KeepWhere(hand, flags, [w](CardCode card) {
        const int h = HighValueOf(card);
        return LowValueOf(card) == w || (h >= w + 1 && h <= w + 4);
      });
    }
    return;
  }
  SetAll(flags, 1);
  if (c == 27) {
    KeepRanks(hand, flags, {top});
  } else if (c == 24 || c == 25 || c == 26 || c == 28) {
    // Nothing is thrown from these classes under any style. They must be taken out before the next
    // test, since c >= 21 would match them too.
    SetAll(flags, 0);
  } else if (c >= 21) {
    // Only kDrawTwo throws both odd cards; the other styles hold the first kicker beside the three
    // and draw one.
    if (style == kDrawTwo) KeepRanks(hand, flags, {top});
    else KeepRanks(hand, flags, {top, k1});
  } else if (c >= 18) {
    KeepRanks(hand, flags, {top, k1});
  } else if (c >= 5) {
    // The kept kickers set the draw: none means three new cards, one means two, two means one.
    if (style == kDrawNormal) KeepRanks(hand, flags, {top});
    else if (style == kDrawTwo) KeepRanks(hand, flags, {top, k1});
    else KeepRanks(hand, flags, {top, k1, k2});
  } else {
    const int suit = analysis::TallySuits(hand).FirstWith(3);
    // Three cards of one suit matter only when drawing two; without them the three highest cards
    // stay.
    if (style == kDrawTwo && hand.MaxSuitCount() == 3 && suit >= 0) KeepSuit(hand, flags, suit);
    else if (style == kDrawNormal) KeepRanks(hand, flags, {top, k1});
    else if (style == kDrawTwo) KeepRanks(hand, flags, {top, k1, k2});
    else KeepRanks(hand, flags, {top, k1, k2, k3});
  }
}

}  // namespace poker
