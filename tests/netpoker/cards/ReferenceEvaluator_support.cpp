#include "tests/netpoker/cards/ReferenceEvaluator_support.h"

#include <vector>

namespace netpoker_test {

using netpoker::KIVCardValue;
using netpoker::KIVHandValue;

namespace {

using poker::HandCategory;
using poker::HandRank;

KIVHandValue Make(HandCategory c, int top, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
  return KIVHandValue(c, HandRank(static_cast<uint8_t>(top)), HandRank(static_cast<uint8_t>(k1)),
                      HandRank(static_cast<uint8_t>(k2)), HandRank(static_cast<uint8_t>(k3)),
                      HandRank(static_cast<uint8_t>(k4)));
}

bool Holds(const KIVCardValue* cards, int n, int handRank, int suit) {
  const int index = handRank == 1 ? 12 : handRank - 2;
  for (int i = 0; i < n; ++i) {
    if (cards[i].GetRank().index == index && cards[i].GetSuit().value == suit) return true;
  }
  return false;
}

}  // namespace

KIVHandValue ReferenceEvaluate(const KIVCardValue* cards, int n, bool high, bool aceHigh, bool aceLow,
                               bool straightsAndFlushes) {
  const int top = 13 + (aceHigh ? 1 : 0);
  const int bottom = 1 + (aceHigh ? 1 : 0);
  if (n == 0) return Make(poker::kHighCard, 0);
  if (!high && n > 5) {
    KIVHandValue best = Make(poker::kFiveOfAKind, 14);
    std::vector<KIVCardValue> five(5);
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int d = c + 1; d < n; ++d)
            for (int e = d + 1; e < n; ++e) {
              five = {cards[a], cards[b], cards[c], cards[d], cards[e]};
              const KIVHandValue v = ReferenceEvaluate(five.data(), 5, high, aceHigh, aceLow, straightsAndFlushes);
              if (v < best) best = v;
            }
    return best;
  }
  int count[15] = {};
  for (int i = 0; i < n; ++i) {
    const int r = cards[i].GetRank().index;
    if (r == 12) {
      if (aceHigh) ++count[14];
      if (aceLow) ++count[1];
    } else {
      ++count[r + 2];
    }
  }
  int bestRank = 0, bestCount = 0;
  for (int r = top; r >= bottom; --r) {
    if (count[r] > bestCount) bestRank = r, bestCount = count[r];
  }
  int secondRank = 0, secondCount = 0;
  for (int r = top; r >= bottom; --r) {
    if (r != bestRank && count[r] > secondCount) secondRank = r, secondCount = count[r];
  }
  int straightTop = 0;
  bool flush = false;
  int suitCount[5] = {};
  for (int i = 0; i < n; ++i) ++suitCount[cards[i].GetSuit().value >> 4];
  if (straightsAndFlushes && n >= 5) {
    for (int t = top; t >= 6 - (aceLow ? 1 : 0) && !straightTop; --t) {
      if (count[t] && count[t - 1] && count[t - 2] && count[t - 3] && count[t - 4]) straightTop = t;
    }
    for (int s = 4; s >= 1; --s) flush = flush || suitCount[s] >= 5;
    if (straightTop && flush) {
      int best = 0;
      for (int s = 4; s >= 1; --s) {
        if (suitCount[s] < 5) continue;
        for (int t = top; t >= 6 - (aceLow ? 1 : 0); --t) {
          bool all = true;
          for (int k = 0; k < 5 && all; ++k) all = Holds(cards, n, t - k, s << 4);
          if (all) {
            if (t > best) best = t;
            break;
          }
        }
      }
      if (best) return Make(poker::kStraightFlush, best);
    }
  }
  // The kickers: the highest ranks held that are neither a group of the hand
  // nor an earlier kicker, as many as the card count allows.
  auto kickers = [&](int skip1, int skip2, int wanted, int out[4]) {
    int found = 0;
    for (int r = top; r >= bottom && found < wanted; --r) {
      if (count[r] == 0 || r == skip1 || r == skip2) continue;
      out[found++] = r;
    }
  };
  int k[4] = {};
  if (bestCount == 4) {
    kickers(bestRank, -1, n >= 5 ? 1 : 0, k);
    return Make(poker::kFourOfAKind, bestRank, k[0]);
  }
  if (bestCount == 3 && secondCount >= 2) {
    int pair = secondRank;
    if (secondCount >= 3) {
      for (int r = top; r >= bottom; --r) {
        if (r != bestRank && count[r] >= 2) {
          pair = r;
          break;
        }
      }
    }
    return Make(poker::kFullHouse, bestRank, pair);
  }
  if (flush) {
    KIVHandValue best;
    bool any = false;
    for (int s = 4; s >= 1; --s) {
      if (suitCount[s] < 5) continue;
      int ranks[5] = {}, found = 0;
      for (int r = top; r >= 2 - (aceLow ? 1 : 0) && found < 5; --r) {
        if (Holds(cards, n, r, s << 4)) ranks[found++] = r;
      }
      const KIVHandValue v = Make(poker::kFlush, ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]);
      if (!any || v > best) best = v, any = true;
    }
    return best;
  }
  if (straightTop) return Make(poker::kStraight, straightTop);
  if (bestCount == 3) {
    kickers(bestRank, -1, n >= 5 ? 2 : (n >= 4 ? 1 : 0), k);
    return Make(poker::kThreeOfAKind, bestRank, k[0], k[1]);
  }
  if (bestCount == 2 && secondCount == 2) {
    kickers(bestRank, secondRank, n >= 5 ? 1 : 0, k);
    return Make(poker::kTwoPair, bestRank, secondRank, k[0]);
  }
  if (bestCount == 2) {
    kickers(bestRank, -1, n >= 5 ? 3 : n - 2 > 0 ? n - 2 : 0, k);
    return Make(poker::kPair, bestRank, k[0], k[1], k[2]);
  }
  kickers(bestRank, -1, n >= 5 ? 4 : n - 1, k);
  return Make(poker::kHighCard, bestRank, k[0], k[1], k[2], k[3]);
}

}  // namespace netpoker_test
