// The Cincinnati hand estimate: a fixed scheme of categories, ranks and
// constants over the own four cards and the board turned so far.

#include <algorithm>

#include "poker/analysis/PartialHoldings.h"
#include "poker/players/PokerAIModules.h"
#include "poker/players/HomeGameHands.h"

namespace poker {
namespace homegame {

// The index orders the categories from weakest to strongest. HoldingPosition uses it as a column
// of the counts table and CategoryShare as its case number, so the order here ties them together.
// A category not in the list counts as high card.
int16_t CategoryIndex(HandCategory category) {
  static constexpr HandCategory kOrder[] = {kHighCard, kPair,     kTwoPair,      kThreeOfAKind, kStraight,
                                            kFlush,    kFullHouse, kFourOfAKind, kStraightFlush};
  for (int16_t i = 0; i < kHoldingCategories; ++i)
    if (kOrder[i] == category) return i;
  return 0;
}

// Turns a place inside a category into a place among the counted holdings of the board class:
// weaker categories count in full, the own one by share, cut to whole holdings. With 600 below,
// 300 in the category, 1000 in total and share 0.5 the result is (600 + 150) / 1000 = 0.75. A
// class out of range uses row 1, and a row without holdings gives 0.
double HoldingPosition(int16_t boardClass, int16_t c, double share) {
  if (boardClass < 1 || boardClass > kHoldingClasses) boardClass = 1;
  c = std::clamp<int16_t>(c, 0, kHoldingCategories - 1);
  const int32_t* row = kCincinnatiHoldingCounts[boardClass - 1];
  int32_t below = 0, total = 0;
  for (int16_t i = 0; i < kHoldingCategories; ++i) {
    total += row[i];
    if (i < c) below += row[i];
  }
  const auto part = static_cast<int32_t>(row[c] * share);
  return total > 0 ? (below + part) / static_cast<double>(total) : 0.0;
}

}  // namespace homegame

namespace {

using homegame::Ladder;

HandRank Top(HandValue v) { return v.GetTopRank(); }
HandRank K1(HandValue v) { return v.GetKicker1(); }
HandRank K2(HandValue v) { return v.GetKicker2(); }
HandRank K3(HandValue v) { return v.GetKicker3(); }
HandCategory Cat(HandValue v) { return v.GetCategory(); }

// Hand ranks put the ace at 14, while the rank index of a card code puts it at 12; the two scales
// must not be compared directly.
constexpr int A = 14, K = 13, Q = 12, J = 11, T = 10;

// The hand cut up for the share functions: best is the best five cards, own and used are its parts
// from the hand and from the board, board is the whole turned board, and left is what the best
// five do not use of it.
struct CincinnatiValues {
  HandValue best, board, own, used, left;
  int32_t boardStraights = 0;
  int16_t boardSuitMax = 0;
  int16_t boardClass = 1;
};

double HighCardShare(const CincinnatiValues& x, int32_t round) {
  const HandValue b = x.best, d = x.board;
  if (round == 0) return Ladder(Top(b), A, {0.9, 0.7, 0.6, 0.4}, 0.1);
  if (round == 1) {
    if (Top(b) == Top(d)) return Ladder(K1(b), K, {0.9, 0.7, 0.6, 0.4}, 0.1);
    return Ladder(Top(b), A, {0.9, 0.7, 0.4}, 0.2);
  }
  if (Top(b) == Top(d)) {
    if (K1(b) == K1(d)) return Ladder(K2(b), Q, {0.9, 0.5, 0.2}, 0.05);
    return Ladder(K1(b), K, {0.9, 0.6, 0.4, 0.2}, 0.05);
  }
  return Ladder(Top(b), A, {0.9, 0.6, 0.3}, 0.1);
}

double PairShare(const CincinnatiValues& x, int32_t round) {
  const HandValue b = x.best, d = x.board;
  if (Cat(d) == kPair) {
    if (K1(b) == K1(d) && K2(b) == K2(d)) return Ladder(K3(b), Q, {0.9, 0.7, 0.6, 0.4}, 0.1);
    if (K1(b) == K1(d)) return Ladder(K2(b), K, {0.9, 0.7, 0.6, 0.4}, 0.1);
    return Ladder(K1(b), A, {0.9, 0.7, 0.6, 0.4}, 0.1);
  }
  if (round == 0) return homegame::TwentySixths(Top(b));
  if (Top(b) > Top(d)) return Ladder(Top(b), A, {1.0, 0.9, 0.85, 0.8}, 0.75);
  return Top(b) == Top(d) ? 0.5 : 0.2;
}

double TwoPairShare(const CincinnatiValues& x, int32_t round) {
  const HandValue b = x.best, d = x.board;
  if (Cat(d) == kTwoPair) {
    if (Top(b) > Top(d)) return Ladder(Top(b), A, {0.95, 0.85, 0.75, 0.65}, 0.55);
    if (K1(b) > K1(d)) return Ladder(Top(b), K, {0.95, 0.85, 0.75, 0.65}, 0.55);
    return Ladder(K2(b), A, {0.5}, 0.2);
  }
  if (Cat(d) == kPair) {
    if (Top(b) == Top(d)) {
      if (K1(b) > K1(d)) return Ladder(Top(b), K, {0.95, 0.85, 0.75}, 0.65);
      return K1(b) == K1(d) ? 0.5 : 0.25;
    }
    // The board's pair is the lower of the two here, so the higher one is compared with the
    // board's side card: on 5 5 9, queens give 12 > 9, nines tie with it and sevens fall to 0.35.
    if (K1(b) == Top(d)) {
      if (Top(b) > K1(d)) return Ladder(Top(b), A, {0.95, 0.85, 0.75, 0.65}, 0.55);
      if (Top(b) == K1(d)) return Ladder(Top(b), A, {0.95, 0.8, 0.65, 0.5}, 0.35);
      return 0.35;
    }
    return Ladder(Top(b), A, {0.95, 0.9, 0.85, 0.8}, 0.75);
  }
  if (round == 0) return Ladder(Top(b), A, {0.95, 0.85, 0.75, 0.5}, 0.2);
  if (Top(b) > Top(d)) return Ladder(Top(b), A, {0.95, 0.8, 0.7, 0.6}, 0.35);
  return 0.2;
}

double ThreeShare(const CincinnatiValues& x) {
  const HandValue b = x.best, d = x.board;
  if (Cat(d) == kThreeOfAKind || Cat(d) == kPair) {
    const bool trips = Cat(d) == kThreeOfAKind;
    if (K1(b) > K1(d)) return trips ? Ladder(K1(b), A, {0.95, 0.7}, 0.6) : Ladder(K1(b), A, {0.95, 0.75}, 0.65);
    return K2(b) > K2(d) ? 0.5 : 0.35;
  }
  return homegame::TwentySixths(Top(b));
}

double StraightShare(const CincinnatiValues& x, int32_t round) {
  const double q = Ladder(Top(x.best), A, {0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15}, 0.05);
  const double d = round <= 1 ? 194580.0 : round == 2 ? 211876.0 : round == 3 ? 230300.0 : 249900.0;
  return (1.0 - x.boardStraights / d) * q;
}

double FlushShare(const CincinnatiValues& x) {
  const HandValue o = x.own, u = x.used, l = x.left;
  const HandRank top = Top(o);
  // Own cards are compared with the board cards used in the same flush, position by position. If
  // the board holds the higher top card, the own one cannot be an ace, so the next ladder starts
  // at the king.
  switch (x.boardSuitMax) {
    case 4:
    case 3:
      if (Top(o) > Top(u)) return Ladder(top, A, {1.0, 0.7, 0.4}, 0.2);
      if (K1(o) > K1(u)) return Ladder(top, K, {1.0, 0.7, 0.4}, 0.2);
      if (K2(o) > K2(u)) return Ladder(top, Q, {1.0, 0.7, 0.4}, 0.2);
      if (x.boardSuitMax == 3) return Ladder(top, J, {1.0, 0.7, 0.4}, 0.2);
      if (K3(o) > K3(u)) return Ladder(top, J, {1.0, 0.7, 0.4}, 0.2);
      return Ladder(top, 9, {1.0, 0.7, 0.4}, 0.2);
    case 2: {
      const bool twoSuits = x.boardClass == 14 || x.boardClass == 20 || x.boardClass == 24;
      if (Top(o) > Top(u) && (!twoSuits || Top(o) > Top(l))) return Ladder(top, A, {1.0, 0.7, 0.4}, 0.2);
      if (K1(o) > K1(u) && (!twoSuits || K1(o) > K1(l))) return Ladder(top, K, {1.0, 0.7, 0.4}, 0.2);
      return Ladder(top, Q, {1.0, 0.7, 0.4}, 0.2);
    }
    default:
      return Ladder(Top(x.best), A, {0.95, 0.7, 0.4}, 0.1);
  }
}

double FullHouseShare(const CincinnatiValues& x) {
  const HandValue b = x.best, d = x.board;
  if (Cat(d) == kThreeOfAKind) {
    if (Top(b) > Top(d)) return Ladder(Top(b), A, {1.0, 0.95}, 0.9);
    if (K1(b) > K1(d)) return Ladder(K1(b), A, {0.8, 0.7}, 0.5);
    return 0.2;
  }
  if (Cat(d) == kTwoPair) {
    if (Top(b) > Top(d)) return Ladder(Top(b), A, {1.0, 0.95}, 0.9);
    if (Top(b) == Top(d)) return K1(b) > K1(d) ? 0.8 : 0.5;
    return 0.2;
  }
  if (Cat(d) == kPair) {
    if (Top(b) > Top(d)) {
      if (Top(b) > K1(d)) return Ladder(Top(b), A, {1.0, 0.95, 0.9}, 0.85);
      return Top(b) == K1(d) ? 0.8 : 0.75;
    }
    // Trips in the board pair's rank leave the second rank to decide: on 8 8 K, an eight with two
    // aces gives 14 > 13 and 0.65, an eight with a king 0.5.
    if (Top(b) == Top(d)) return K1(b) > K1(d) ? 0.65 : K1(b) == K1(d) ? 0.5 : 0.35;
    return 0.25;
  }
  return homegame::Twelfths(Top(b));
}

double FourShare(const CincinnatiValues& x) {
  const HandValue b = x.best, d = x.board;
  if (Cat(d) == kFourOfAKind) {
    if (Top(b) > Top(d)) return 1.0;
    // Four of a kind on the board belongs to everyone, so the kicker decides; with four aces out,
    // the best kicker left is a king.
    return Top(d).value == A ? Ladder(K1(b), K, {0.98, 0.3}, 0.1) : Ladder(K1(b), A, {0.98, 0.3}, 0.1);
  }
  if (Cat(d) == kThreeOfAKind) return Top(b) > Top(d) ? 1.0 : Top(b) == Top(d) ? 0.99 : 0.05;
  if (Cat(d) == kTwoPair) {
    if (Top(b) > Top(d)) return 1.0;
    if (Top(b) == Top(d)) return 0.95;
    return Top(b) > K1(d) ? 0.6 : Top(b) == K1(d) ? 0.3 : 0.02;
  }
  if (Cat(d) == kPair) {
    if (Top(b) > Top(d)) return Ladder(Top(b), A, {1.0, 0.95, 0.9, 0.85}, 0.8);
    if (Top(b) == Top(d)) return Ladder(Top(b), A, {1.0, 0.9, 0.8}, 0.7);
    return 0.2;
  }
  return homegame::Twelfths(Top(b));
}

double CategoryShare(const CincinnatiValues& x, int16_t c, int32_t round) {
  switch (c) {
    case 0: return HighCardShare(x, round);
    case 1: return PairShare(x, round);
    case 2: return TwoPairShare(x, round);
    case 3: return ThreeShare(x);
    case 4:
    case 8: return StraightShare(x, round);
    case 5: return FlushShare(x);
    case 6: return FullHouseShare(x);
    default: return FourShare(x);
  }
}

// The chance that no opponent card of the suit beats the own card of value v
// (13 best) on the high side, or that the own low card holds on the low side.
double HighSideChance(int32_t round, int32_t v) {
  // h counts the higher ranks of the suit, and the four factors chain the chance that four unseen
  // cards avoid them. In round 0 a king (v = 12) gives h = 1 and 44/45 * 45/46 * 46/47 * 47/48 =
  // 44/48, about 0.917.
  const int32_t h = 13 - v;
  double p = 1.0;
  for (int32_t base = 45; base <= 48; ++base) p *= (base - round - h) / static_cast<double>(base - round);
  return p;
}

double LowSideChance(int32_t round, int32_t v) {
  double x = ((48 - round) - (13 - v)) / static_cast<double>(48 - round);
  x = x * x;
  return x * x;
}

}  // namespace

// Writes highRating, splitRating and drawPotential of the current seat; a missing seat leaves them
// as they were. The round is clamped first, as it selects the turned board cards and the divisors
// further down.
void EstimateCincinnatiHand(const HomeGameTable& t, int32_t round) {
  if (t.currentSeat < 0 || t.currentSeat >= 8 || !t.seats[t.currentSeat]) return;
  round = std::clamp(round, 0, kCincinnatiLastRound);
  DecisionSeatState& s = Decisions().seats[t.currentSeat];
  const CardSet own = t.seats[t.currentSeat]->GetHandSet();
  const CardSet board = t.board ? t.board->GetTurnedBoard(round) : CardSet();
  CardSet all = own;
  all += board;
  const CardSet best = all.BestFiveCards(kHighRules);
  // Taking the board out of the best five leaves what the hand supplies, and boardPart is then the
  // rest. The leftover needs boardPart, so the three steps keep this order.
  const CardSet ownPart = best - board;
  const CardSet boardPart = best - ownPart;
  const CardSet leftover = board - boardPart;

  CincinnatiValues x;
  x.best = best.EvaluateHand(kHighRules);
  x.board = board.EvaluateHand(kHighRules);
  x.own = ownPart.EvaluateHand(kHighRules);
  x.used = boardPart.EvaluateHand(kHighRules);
  x.left = leftover.EvaluateHand(kHighRules);
  int32_t allStraights = 0;
  int16_t allSuitMax = 0;
  // The counts are made for at most seven cards (the own four and three turned).
  if (round < 4 && all.GetCount() <= 7) CountStraightCompletions(all, allStraights, allSuitMax);
  if (board.GetCount() <= 7) CountStraightCompletions(board, x.boardStraights, x.boardSuitMax);
  x.boardClass = PartialHandClass(board);

  const int16_t c = homegame::CategoryIndex(Cat(x.best));
  s.highRating = homegame::HoldingPosition(x.boardClass, c, CategoryShare(x, c, round));

  // The split half: before the split turn every suit and side weighs an eighth;
  // from it on only the split card's suit and side count.
  const int16_t n = static_cast<int16_t>(std::clamp<int16_t>(t.splitTurn, 1, 4));
  // splitTurn is held to 1..4, so round 0 counts as before the split even when splitTurn is 0.
  const bool split = round >= n;
  s.splitRating = 0.0;
  int32_t sure = 0;
  for (const CardSuit suit : kNaturalSuits) {
    if (split && suit != t.splitCardSuit) continue;
    int32_t high = 0, low = 0;  // 13 for the ace on either side, 0 without the suit
    for (int i = 0; i < own.GetCount(); ++i) {
      const CardCode card = own.GetCard(i);
      if (!card.IsNatural() || card.GetSuit() != suit) continue;
      const int index = card.GetRank().index;  // 0 deuce .. 12 ace
      // Both scales run upward in strength: a king (index 11) is 12 high and 1 low, a deuce 1 high
      // and 12 low, and the ace 13 on both.
      high = std::max(high, index + 1);
      low = std::max(low, index == kRankAce.index ? 13 : 12 - index);
    }
    // Before the split turn an ace (13) on a side is a sure half.
    auto side = [&](int32_t v, double p) {
      if (split) {
        // After the split one suit and one side remain, so the single chance is the whole rating
        // and is not divided by eight.
        s.splitRating = p;
      } else {
        if (v == 13) ++sure;
        s.splitRating += p / 8.0;
      }
    };
    if ((!split || t.splitCardHigh) && high > 0) side(high, HighSideChance(round, high));
    if ((!split || !t.splitCardHigh) && low > 0) side(low, LowSideChance(round, low));
  }

  // An ace before the split scores on both sides, so two aces of different suits make sure 4 and
  // start the draw value at 0.5; after the split sure stays 0.
  s.drawPotential = sure / 8.0;
  // A straight or better gets no value from the draws below. Five suited cards already make a
  // flush, so the suit tests look for exactly four, or three in round 0.
  if (c < 4) {
    auto addPositive = [&s](double v) {
      if (v > 0.0) s.drawPotential += v;
    };
    switch (round) {
      case 0: s.drawPotential += allStraights / 194580.0; break;
      // The board's own straights are taken off, and addPositive drops a result below zero, so
      // this step cannot lower the draw value.
      case 1: addPositive(allStraights / 16215.0 - x.boardStraights / 249900.0); break;
      case 2:
        if (x.boardClass < 4) addPositive(allStraights / 1035.0);
        break;
      case 3:
        if (x.boardClass < 7) addPositive(allStraights / 45.0);
        break;
      default: break;
    }
    switch (round) {
      case 0:
        if (allSuitMax == 4) s.drawPotential += 0.574992207295982;
        else if (allSuitMax == 3) s.drawPotential += 0.09994603761948814;
        break;
      case 1:
        if (allSuitMax == 4) s.drawPotential += 0.4909343200740056;
        break;
      case 2:
        if (x.boardClass < 4 && allSuitMax == 4) s.drawPotential += 0.3652173913043478;
        else if (x.boardClass == 4 && allSuitMax == 4) s.drawPotential += 0.1826086956521739;
        break;
      case 3:
        if (x.boardClass < 7) s.drawPotential += 0.2;
        else if (x.boardClass == 7) s.drawPotential += 0.13999999999999999;
        break;
      default: break;
    }
  }
}

}  // namespace poker
