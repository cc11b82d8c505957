// The Criss Cross hand ratings: which line of the cross serves the high hand, a
// high rating from a decision tree and the opponent-holding table, a low rating
// of each line against every opponent holding, and the value of the draws.

#include <algorithm>

#include "poker/analysis/PartialHoldings.h"
#include "poker/analysis/StudOutcomes.h"
#include "poker/players/HomeGameHands.h"

namespace poker {
namespace {

using homegame::Ladder;

constexpr int A = 14, K = 13, Q = 12, J = 11, T = 10;
constexpr HandRules kLowRules = kLowAceEitherRules;

// own is the better of the best fives made with the two lines, hole the hand's cards alone, and
// line the stronger line. The s and suit fields hold the straight and suit counts of the bare
// lines, without the hand.
struct CrossValues {
  HandValue own, hole, line, rowValue, columnValue;
  int32_t sCol = 0, sRow = 0;
  int16_t suitCol = 0, suitRow = 0, suitBoard = 0;
  int16_t classCol = 1, classRow = 1;
};

double TopLadderStraight(HandRank r) {
  return Ladder(r, A, {0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15}, 0.05);
}

// One minus the share of opponent holdings that make a straight with a line.
double StraightThreat(const CrossValues& x, int32_t round) {
  const double most = std::max(x.sCol, x.sRow);
  switch (round) {
    case 0: return 1.0;
    case 1: return 1 - x.sRow / 249900.0;
    case 2: return 1 - most / 249900.0;
    // The counts are divided before the larger is taken, since the two divisors differ: 2400
    // column straights give 0.0096 and 2300 row straights 0.0100, so the row is the bigger threat.
    case 3: return 1 - std::max(x.sCol / 249900.0, x.sRow / 230300.0);
    case 4: return 1 - most / 230300.0;
    default: return 1 - most / 211876.0;
  }
}

double FlushPosition(const CrossValues& x) {
  const HandValue c = x.columnValue, r = x.rowValue, h = x.hole;
  const HandRank top = h.GetTopRank();
  if (x.suitBoard != 3 && x.suitBoard != 2) return Ladder(x.own.GetTopRank(), A, {0.95, 0.7, 0.4}, 0.1);
  const bool three = x.suitBoard == 3;
  // Picks the line the hole cards are measured against: the column for a higher suit count or
  // higher ranks, compared from the top down, otherwise the row. The third rank is compared only
  // with three suited cards.
  const bool columnRef = x.suitCol > x.suitRow || c.GetTopRank() > r.GetTopRank() ||
                         (c.GetTopRank() == r.GetTopRank() && c.GetKicker1() > r.GetKicker1()) ||
                         (three && c.GetTopRank() == r.GetTopRank() && c.GetKicker1() == r.GetKicker1() &&
                          c.GetKicker2() > r.GetKicker2());
  const HandValue ref = columnRef ? c : r;
  if (h.GetTopRank() > ref.GetTopRank()) return Ladder(top, A, {1.0, 0.7, 0.4}, 0.2);
  if (h.GetKicker1() > ref.GetKicker1()) return Ladder(top, K, {1.0, 0.7, 0.4}, 0.2);
  if (three && h.GetKicker2() > ref.GetKicker2()) return Ladder(top, Q, {1.0, 0.7, 0.4}, 0.2);
  return Ladder(top, three ? J : Q, {1.0, 0.7, 0.4}, 0.2);
}

// P: where OWN stands among the hands of its category, against the stronger line.
double CrossPosition(const CrossValues& x, int16_t c, int32_t round) {
  const HandValue o = x.own, l = x.line;
  const HandRank top = o.GetTopRank(), k1 = o.GetKicker1(), k2 = o.GetKicker2(), k3 = o.GetKicker3();
  // A line has at most three cards, so trips, a pair or neither covers it, and the cases below
  // need no branch for two pair on the line.
  const bool lineTrips = l.GetCategory() == kThreeOfAKind;
  const bool linePair = !lineTrips && l.GetCategory() == kPair;
  const HandRank lt = l.GetTopRank(), lk1 = l.GetKicker1(), lk2 = l.GetKicker2();
  switch (c) {
    case 8:
    case 4: return TopLadderStraight(top) * StraightThreat(x, round);
    case 7:
      if (lineTrips) return top > lt ? 1.0 : top == lt ? 0.99 : 0.05;
      if (linePair) {
        if (top > lt) return Ladder(top, A, {1.0, 0.95, 0.9, 0.85}, 0.8);
        if (top == lt) return Ladder(top, A, {1.0, 0.9, 0.8}, 0.7);
        return 0.2;
      }
      return homegame::Twelfths(top);
    case 6:
      if (lineTrips) {
        if (top > lt) return Ladder(top, A, {1.0, 0.95}, 0.9);
        if (k1 > lk1) return Ladder(k1, A, {0.8, 0.7}, 0.5);
        return 0.2;
      }
      if (linePair) {
        // The own trips outrank the line's pair: on 6 6 T, queens beat the side card too (12 >
        // 10), tens match it for 0.8 and eights get 0.75.
        if (top > lt) {
          if (top > lk1) return Ladder(top, A, {1.0, 0.95, 0.9}, 0.85);
          return top == lk1 ? 0.8 : 0.75;
        }
        if (top == lt) return k1 > lk1 ? 0.65 : k1 == lk1 ? 0.5 : 0.35;
        return 0.25;
      }
      return homegame::Twelfths(top);
    case 5: return FlushPosition(x);
    case 3:
      if (lineTrips) return Ladder(k1, A, {0.95, 0.7}, 0.6);
      if (linePair) {
        if (k1 > lk1) return Ladder(k1, A, {0.95, 0.75}, 0.65);
        return k2 > lk2 ? 0.5 : 0.35;
      }
      return homegame::TwentySixths(top);
    case 2:
      if (linePair) {
        // The line's pair is the higher one here, so the own lower pair cannot be aces and its
        // ladder starts at the king.
        if (top == lt) return k1 > lk1 ? Ladder(k1, K, {0.95, 0.85, 0.75}, 0.65) : k1 == lk1 ? 0.5 : 0.25;
        if (k1 == lt) {
          if (top > lk1) return Ladder(top, A, {0.95, 0.85, 0.75, 0.65}, 0.55);
          if (top == lk1) return Ladder(top, A, {0.95, 0.8, 0.65, 0.5}, 0.35);
          return 0.35;
        }
        return Ladder(top, A, {0.95, 0.9, 0.85, 0.8}, 0.75);
      }
      if (round == 0) return Ladder(top, A, {0.95, 0.85, 0.75, 0.5}, 0.2);
      return top > lt ? Ladder(top, A, {0.95, 0.8, 0.7, 0.6}, 0.35) : 0.2;
    case 1:
      if (linePair) {
        // The line's pair is shared, so the first kicker that differs from the line's sets the
        // place, with the third kicker as the last resort.
        if (k1 != lk1) return Ladder(k1, A, {0.9, 0.7, 0.6, 0.4}, 0.1);
        if (k2 != lk2) return Ladder(k2, K, {0.9, 0.7, 0.6, 0.4}, 0.1);
        return Ladder(k3, Q, {0.9, 0.7, 0.6, 0.4}, 0.1);
      }
      if (round == 0) return homegame::TwentySixths(top);
      if (top > lt) return Ladder(top, A, {1.0, 0.9, 0.85, 0.8}, 0.75);
      return top == lt ? 0.5 : 0.2;
    default:
      if (round == 0) return Ladder(top, A, {0.9, 0.7, 0.6, 0.4}, 0.1);
      if (round == 1) {
        if (top != lt) return Ladder(top, A, {0.9, 0.7, 0.4}, 0.2);
        return Ladder(k1, K, {0.9, 0.7, 0.6, 0.4}, 0.1);
      }
      if (top != lt) return Ladder(top, A, {0.9, 0.6, 0.3}, 0.1);
      if (k1 != lk1) return Ladder(k1, K, {0.9, 0.6, 0.4, 0.2}, 0.05);
      return Ladder(k2, Q, {0.9, 0.5, 0.2}, 0.05);
  }
}

// (ties / 2 + wins) / all of a (losses, ties, wins) triple; 0 for no holdings.
double Share(const int32_t* three) {
  // Ten losses, four ties and six wins give (2 + 6) / 20 = 0.4.
  const int32_t all = three[0] + three[1] + three[2];
  return all > 0 ? (three[1] * 0.5 + three[2]) / all : 0.0;
}

// The chance of a good low from the cards to come, weighed by an opponent-low
// distribution; the tops 9 down to 5 are summed in that order.
double LowChance(const CardSet& hand, const double* weights) {
  int16_t counts[10];
  CountLowOutcomesUnseen(hand, counts);
  int32_t total = 0;
  for (const int16_t n : counts) total += n;
  // total takes in all ten outcomes while the sum below uses the first five, so chances of other
  // outcomes pull the result down. With nothing counted this return avoids a division by zero.
  if (total <= 0) return 0.0;
  double sum = 0.0;
  for (int i = 4; i >= 0; --i) sum += counts[i] * weights[i] / total;
  return sum;
}

bool IsMadeLow(HandValue low) { return low.GetCategory() == kHighCard && low.GetTopRank() <= kHandRankNine; }

}  // namespace

// Rates the current seat with both lines of the cross and stores the results in its decision
// state; a missing seat changes nothing. The high hand is settled first, since its category drives
// highRating and decides whether straight and flush draws still count.
void EstimateCrissCrossHand(const HomeGameTable& t, int32_t round) {
  if (t.currentSeat < 0 || t.currentSeat >= 8 || !t.seats[t.currentSeat]) return;
  round = std::clamp(round, 0, kCrissCrossLastRound);
  DecisionSeatState& s = Decisions().seats[t.currentSeat];
  const CardSet own = t.seats[t.currentSeat]->GetHandSet();
  const CardSet row = t.board ? t.board->GetCrossLine(kRowLine, round) : CardSet();
  const CardSet column = t.board ? t.board->GetCrossLine(kColumnLine, round) : CardSet();
  CardSet handRow = own, handColumn = own;
  handRow += row;
  handColumn += column;

  CrossValues x;
  x.rowValue = row.EvaluateHand(kHighRules);
  x.columnValue = column.EvaluateHand(kHighRules);
  x.line = x.rowValue > x.columnValue ? x.rowValue : x.columnValue;
  const HandValue highColumn = handColumn.BestFiveCards(kHighRules).EvaluateHand(kHighRules);
  const HandValue highRow = handRow.BestFiveCards(kHighRules).EvaluateHand(kHighRules);
  // Equal category and top rank are enough for both lines to stay usable, even when kickers
  // differ: queens with an ace and queens with a king both pass. The low hands then choose between
  // the lines.
  const bool equalTops = highColumn.GetCategory() == highRow.GetCategory() &&
                         highColumn.GetTopRank() == highRow.GetTopRank();
  if (highColumn > highRow) {
    x.own = highColumn;
    s.columnHighUsable = 1;
    s.rowHighUsable = equalTops ? 1 : 0;
  } else {
    x.own = highRow;
    s.rowHighUsable = 1;
    s.columnHighUsable = equalTops ? 1 : 0;
  }
  x.hole = own.EvaluateHand(kHighRules);
  const HandValue lowRow = handRow.EvaluateHand(kLowRules);
  const HandValue lowColumn = handColumn.EvaluateHand(kLowRules);
  // Of two lines that serve the high hand alike, the one with the better low stays.
  if (lowColumn < lowRow) {
    // A line that alone serves the high hand keeps its flag whatever its low is, and equal lows
    // favour the row, so exactly one flag is left set.
    if (s.columnHighUsable) s.rowHighUsable = 0;
  } else if (s.rowHighUsable) {
    s.columnHighUsable = 0;
  }

  int32_t sHC = 0, sHR = 0;
  int16_t suitHC = 0, suitHR = 0;
  // The completions are counted for at most six cards: not in the last round.
  if (round < kCrissCrossLastRound && handColumn.GetCount() <= 6 && handRow.GetCount() <= 6) {
    CountStraightCompletionsCross(handColumn, sHC, suitHC);
    CountStraightCompletionsCross(handRow, sHR, suitHR);
  }
  // Uncounted hands leave this at 0, so the last round gets no flush draw.
  const int16_t suitHand = std::max(suitHC, suitHR);
  CountStraightCompletionsCross(column, x.sCol, x.suitCol);
  CountStraightCompletionsCross(row, x.sRow, x.suitRow);
  x.suitBoard = std::max(x.suitCol, x.suitRow);
  x.classCol = BoardPartialClass(column);
  x.classRow = BoardPartialClass(row);
  // A line holds at most three cards: its class is one of the table's first 11.
  constexpr int16_t kLineClasses = 11;
  if (x.classCol < 1 || x.classCol > kLineClasses) x.classCol = 1;
  if (x.classRow < 1 || x.classRow > kLineClasses) x.classRow = 1;

  const int16_t c = homegame::CategoryIndex(x.own.GetCategory());
  const double p = CrossPosition(x, c, round);
  const double rowPosition = homegame::HoldingPosition(x.classRow, c, p);
  // In rounds 0, 1 and 3 the row alone sets the rating; in the others the lower of the two
  // positions does, so the line less favourable to the hand counts.
  s.highRating = round == 0 || round == 1 || round == 3
                     ? rowPosition
                     : std::min(homegame::HoldingPosition(x.classCol, c, p), rowPosition);

  s.splitRating = s.rowLowRating = s.columnLowRating = 0.0;
  int32_t counts[6];
  if (round == 1) {
    CountLowRankCompletions(own, lowRow, lowRow, row, column, counts);
    s.rowLowRating = Share(counts);
  } else if (round >= 2) {
    CountLowRankCompletions(own, lowRow, lowColumn, row, column, counts);
    const double a1 = Share(counts), a2 = Share(counts + 3);
    // The second call swaps the lines, so its triples come back swapped too: b2 pairs with a1 for
    // the row and b1 with a2 for the column. The smaller of each pair is kept.
    CountLowRankCompletions(own, lowColumn, lowRow, column, row, counts);
    const double b1 = Share(counts), b2 = Share(counts + 3);
    s.rowLowRating = std::min(a1, b2);
    s.columnLowRating = std::min(a2, b1);
  }
  s.splitRating = std::max(s.rowLowRating, s.columnLowRating);

  s.drawPotential = 0.0;
  bool made = false;
  if (round <= 4) {
    const double* wa = homegame::kCrossLowWeightsA;
    const double* wb = homegame::kCrossLowWeightsB;
    double lp = 0.0;
    switch (round) {
      case 0: lp = LowChance(handRow, wa); break;
      // The lines are blended, with 0.65 going to the column in rounds 1 and 3 and to the row in
      // round 2. A column chance of 0.2 and a row chance of 0.4 in round 2 give 0.07 + 0.26 =
      // 0.33.
      case 1: lp = LowChance(handColumn, wa) * 0.65 + LowChance(handRow, wb) * 0.35; break;
      case 2: lp = LowChance(handColumn, wb) * 0.35 + LowChance(handRow, wb) * 0.65; break;
      case 3: lp = LowChance(handColumn, wb) * 0.65 + LowChance(handRow, wb) * 0.35; break;
      default: lp = std::max(LowChance(handRow, wb), LowChance(handColumn, wb)); break;
    }
    // A made low drops the low chance; in round 1 the row alone is tested. The made flag also ends
    // the function below, so no straight or flush draw is added either.
    if ((round == 1 && IsMadeLow(lowRow)) || (round >= 2 && (IsMadeLow(lowColumn) || IsMadeLow(lowRow)))) {
      lp = 0.0;
      made = true;
    }
    s.drawPotential += lp;
  }
  // A made straight or better ends here too, but keeps the low chance already added.
  if (made || c >= 4) return;

  // The straight draw.
  if (round == 0) {
    s.drawPotential += sHR / 17296.0;
  } else if (round <= 4 && (round <= 2 || (x.classRow < 4 && x.classCol < 4))) {
    double a = 0.0, b = 0.0;
    switch (round) {
      case 1: a = sHR / 1081.0 - x.sRow / 249900.0, b = sHC / 17296.0; break;
      case 2: a = sHR / 1081.0 - x.sRow / 249900.0, b = sHC / 1081.0 - x.sCol / 249900.0; break;
      case 3: a = sHR / 46.0, b = sHC / 1081.0 - x.sCol / 249900.0; break;
      default: a = sHR / 46.0, b = sHC / 46.0; break;
    }
    // Round 1 adds the smaller of the two, later rounds the larger: 0.05 and 0.02 add 0.02 in
    // round 1 and 0.05 after it.
    if (round == 1) {
      s.drawPotential += b <= a ? a : b;
    } else if (b > a) {
      s.drawPotential += b;
    } else if (a > 0) {
      s.drawPotential += a;
    }
  }

  // The flush draw.
  if (round == 0) {
    constexpr double kC = 0.4716119333950046;
    // Four suited cards: 0.4716 plus 0.3636 of the remaining 0.5284 adds about 0.6638.
    if (suitHand == 4) s.drawPotential += kC + (1 - kC) * 0.36363636363636365;
    else if (suitHand == 3) s.drawPotential += 0.07284921369102684;
  } else if (round <= 2) {
    if (suitHand == 4) s.drawPotential += 0.3538390379278446;
  } else if (suitHand == 4) {
    // From round 3 on the classes of both lines decide: both under 4 add the full value, one under
    // 4 beside a 4 adds half of it, and anything else adds nothing.
    const bool rowLow = x.classRow < 4, colLow = x.classCol < 4;
    if (rowLow && colLow) {
      s.drawPotential += 0.1956521739130435;
    } else if ((rowLow && x.classCol == 4) || (colLow && x.classRow == 4)) {
      s.drawPotential += 0.09782608695652174;
    }
  }
}

}  // namespace poker
