/*
 * Grades five-card lowball hands and picks their discards, working from one ace-to-five reading of
 * the hand held in LowView. The pat function maps category and leading ranks to a class; the three
 * draw functions find the highest rank that would be kept and turn it into a code through
 * DrawCode. ChooseLowballDiscards reads the hand again and splits the same cases, so it needs a
 * class computed from that very hand, and a change to either side must be matched in the other.
 * BestLowCards stands apart and finds the best low of any number of cards, by table or by a rank
 * scan.
 */
#include "poker/analysis/LowballClasses.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"

namespace poker {

namespace {

constexpr int kPositions = 5;

/// Class of the kept cards' top rank r for draws keeping four, three or two cards:
/// r = lowest gives the first code, each rank up to ten one more, any other r the last.
int16_t DrawCode(int r, int lowest, int first) {
  // For draw one, lowest is 4 and first is 42: a kept ten gives 48 and last is 49, shared by jack,
  // queen, king and any rank below lowest.
  const int last = first + 10 - lowest + 1;
  return static_cast<int16_t>(r >= lowest && r <= 10 ? first + r - lowest : last);
}

// The three ranges must stay adjacent and in this order, because ChooseLowballDiscards tells how
// many cards to keep by comparing with these starts alone.
constexpr int kDrawOneFirst = 42, kDrawTwoFirst = 50, kDrawThreeFirst = 59;
constexpr int kLastPatClass = 41;

// Ranks count the ace as 1. What a kicker holds depends on the category: with a pair, top is the
// paired rank and k1 > k2 > k3 the others; with two pair, k1 is the lower pair and k2 the odd
// card.
struct LowView {
  HandCategory category;
  int top, k1, k2, k3;

  explicit LowView(const CardSet& hand) {
    const HandValue v = hand.EvaluateHand(kAceToFiveLowRules);
    category = v.GetCategory();
    top = v.GetTopRank().value;
    k1 = v.GetKicker1().value;
    k2 = v.GetKicker2().value;
    k3 = v.GetKicker3().value;
  }
};

int LowValueOf(CardCode card) { return card.GetRank().LowValue().value; }

/// Throws (flag 1) up to `most` cards of rank r among positions 0 .. 4, the
/// earliest first.
void Throw(const CardSet& hand, int32_t flags[kPositions], int r, int most = kPositions) {
  for (int i = 0; i < kPositions && i < hand.GetCount() && most > 0; ++i)
    if (flags[i] == 0 && LowValueOf(hand.GetCard(i)) == r) flags[i] = 1, --most;
}

/// Throws every card of rank r but the earliest.
void ThrowAllButFirst(const CardSet& hand, int32_t flags[kPositions], int r) {
  // Keeps the earliest copy, where Throw with a limit keeps the later ones, so the helper chosen
  // decides which suit stays.
  bool first = true;
  for (int i = 0; i < kPositions && i < hand.GetCount(); ++i) {
    if (LowValueOf(hand.GetCard(i)) != r) continue;
    if (!first) flags[i] = 1;
    first = false;
  }
}

}  // namespace

int16_t LowballPatClass(const CardSet& hand) {
  const LowView v(hand);
  if (v.category >= kTwoPair) return 0;
  // A pair of aces gives 11 and a pair of tens 2; jacks, queens and kings share 1, so no pair
  // reaches 12, where unpaired hands begin.
  if (v.category == kPair) return static_cast<int16_t>(v.top <= 10 ? 12 - v.top : 1);
  if (v.category != kHighCard) return 0;
  const int k1 = v.k1;
  switch (v.top) {
    case 13: return k1 <= 6 ? 14 : k1 <= 9 ? 13 : 12;
    case 12: return k1 <= 6 ? 17 : k1 <= 8 ? 16 : 15;
    case 11: return k1 <= 6 ? 20 : k1 <= 8 ? 19 : 18;
    // A lower second card scores higher: 10-9 gives 21 and 10-4 gives 26, just below the 27 of
    // 9-8.
    case 10: return k1 >= 4 && k1 <= 9 ? static_cast<int16_t>(21 + 9 - k1) : 0;
    case 9: return k1 >= 4 && k1 <= 8 ? static_cast<int16_t>(27 + 8 - k1) : 0;
    case 8: return k1 >= 4 && k1 <= 7 ? static_cast<int16_t>(32 + 7 - k1) : 0;
    case 7: return k1 >= 4 && k1 <= 6 ? static_cast<int16_t>(36 + 6 - k1) : 0;
    case 6: return k1 >= 4 && k1 <= 5 ? static_cast<int16_t>(39 + 5 - k1) : 0;
    case 5: return 41;
    default: return 0;
  }
}

int16_t LowballDrawOneClass(const CardSet& hand) {
  const LowView v(hand);
  int r;
  if (v.category == kHighCard) r = v.k1;
  else if (v.category == kPair) r = std::max(v.top, v.k1);
  else return -1;
  return DrawCode(r, 4, kDrawOneFirst);
}

int16_t LowballDrawTwoClass(const CardSet& hand) {
  const LowView v(hand);
  int r;
  // A pair leaves four ranks, of which the highest goes, so r is the second highest: 9-9-7-4-2
  // gives 7 and class 50 + 7 - 3 = 54.
  if (v.category == kHighCard) r = v.k2;
  else if (v.category == kPair) r = v.top > v.k1 ? v.k1 : v.top > v.k2 ? v.top : v.k2;
  else if (v.category == kTwoPair) r = std::max(v.top, v.k2);
  else if (v.category == kThreeOfAKind) r = std::max(v.top, v.k1);
  else return -1;
  return DrawCode(r, 3, kDrawTwoFirst);
}

int16_t LowballDrawThreeClass(const CardSet& hand) {
  const LowView v(hand);
  int r;
  // Here r is the second lowest rank present. Two pair 8-8-5-5-K has the ranks 5, 8 and 13, so r
  // is 8 and the class 59 + 8 - 2 = 65.
  if (v.category == kHighCard) r = v.k3;
  else if (v.category == kPair) r = v.top > v.k2 ? v.k2 : v.top > v.k3 ? v.top : v.k3;
  else if (v.category == kTwoPair) r = v.top > v.k2 ? std::max(v.k1, v.k2) : v.top;
  else if (v.category == kThreeOfAKind) r = v.top > v.k1 ? v.k1 : v.top > v.k2 ? v.top : v.k2;
  else if (v.category == kFullHouse || v.category == kFourOfAKind) r = std::max(v.top, v.k1);
  else return -1;
  return DrawCode(r, 2, kDrawThreeFirst);
}

void ChooseLowballDiscards(const CardSet& hand, int16_t drawClass, int32_t flags[5]) {
  std::fill(flags, flags + kPositions, 0);
  if (drawClass <= kLastPatClass) return;
  const LowView v(hand);
  const HandCategory c = v.category;
  if (drawClass < kDrawTwoFirst) {  // keep four
    if (c == kHighCard) Throw(hand, flags, v.top);
    else if (c == kPair) Throw(hand, flags, v.top, 1);
  } else if (drawClass < kDrawThreeFirst) {  // keep three
    if (c == kHighCard) {
      Throw(hand, flags, v.top);
      Throw(hand, flags, v.k1);
    } else if (c == kPair) {
      if (v.top > v.k1) {
        Throw(hand, flags, v.top);
      } else {
        Throw(hand, flags, v.top, 1);
        Throw(hand, flags, v.k1);
      }
    } else if (c == kTwoPair) {
      Throw(hand, flags, v.top, 1);
      Throw(hand, flags, v.k1, 1);
    } else if (c == kThreeOfAKind) {
      Throw(hand, flags, v.top, 2);
    }
  } else {  // keep two
    if (c == kHighCard) {
      Throw(hand, flags, v.top);
      Throw(hand, flags, v.k1);
      Throw(hand, flags, v.k2);
    } else if (c == kPair) {
      // A pair above k2 goes whole, along with k1; a lower pair gives up one card while k1 and k2
      // go. Both ways throw three cards and leave two ranks.
      if (v.top > v.k2) {
        Throw(hand, flags, v.top);
        Throw(hand, flags, v.k1);
      } else {
        Throw(hand, flags, v.k1);
        Throw(hand, flags, v.k2);
        Throw(hand, flags, v.top, 1);
      }
    } else if (c == kTwoPair) {
      if (v.k2 > v.top) {
        Throw(hand, flags, v.k2);
        Throw(hand, flags, v.top, 1);
        Throw(hand, flags, v.k1, 1);
      } else {
        Throw(hand, flags, v.top);
        Throw(hand, flags, v.k1, 1);
      }
    } else if (c == kThreeOfAKind) {
      if (v.top > v.k1) {
        Throw(hand, flags, v.top);
      } else {
        ThrowAllButFirst(hand, flags, v.top);
        Throw(hand, flags, v.k1);
      }
    } else if (c == kFullHouse) {
      ThrowAllButFirst(hand, flags, v.top);
      Throw(hand, flags, v.k1, 1);
    } else if (c == kFourOfAKind) {
      ThrowAllButFirst(hand, flags, v.top);
    }
  }
}

HandValue BestLowCards(const CardSet& holding) { return BestLowCards(holding.Cards(), holding.GetCount()); }

const NaturalEvaluator& LowEvaluator() {
  // Built on the first call and shared afterwards; the language runs this initialisation once even
  // when threads arrive together.
  static const NaturalEvaluator low(kAceToFiveLowRules);
  return low;
}

HandValue BestLowCards(const CardCode* cards, int count) {
  // Natural cards, none twice, at most seven: the low rules' tables.
  if (HandKey key; count <= 7 && analysis::NaturalAndDistinct(cards, count, &key)) return LowEvaluator().Evaluate(key);
  bool present[14] = {};
  for (int i = 0; i < count; ++i)
    if (const int index = analysis::RankIndexOf(cards[i]); index >= 0)
      present[CardRank(static_cast<uint8_t>(index)).LowValue().value] = true;
  // Repeated ranks collapse here, so A-A-2-3-4-9-9-K yields 1, 2, 3, 4, 9 and a nine-high low.
  int lows[5], n = 0;
  for (int r = 1; r <= 13 && n < 5; ++r)
    if (present[r]) lows[n++] = r;
  // Too few ranks for an unpaired low, so pairs have to count and every card is evaluated.
  if (n < 5) return EvaluateCards(cards, count, kAceToFiveLowRules);
  const auto rank = [&lows](int i) { return HandRank(static_cast<uint8_t>(lows[i])); };
  return HandValue(kHighCard, rank(4), rank(3), rank(2), rank(1), rank(0));
}

}  // namespace poker
