// The seven-card stud split games (hi-lo, High Chicago, Murder, The Bitch) and
// five-card stud.

#include <algorithm>

#include "poker/analysis/StudOutcomes.h"
#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"
#include "poker/players/StudDecisions.h"
#include "poker/players/StudSupport.h"
#include "poker/players/StudTables.h"

namespace poker {
namespace stud {
namespace {

// The codes are shared by the pool set-up, the show level and the rival check below. The wild card
// is a code of its own, outside the 52, so it has to be added to a pool explicitly.
constexpr CardCode kAceOfSpades{kRankAce, kSuitSpades};
constexpr CardCode kQueenOfSpades{kRankQueen, kSuitSpades};
constexpr CardCode kWildCard{kRankWild, kSuitWild};

bool IsMurder(const StudTable& t) { return t.splitRule == kStudMurder; }
// In these decisions hi-lo is the case with no spade rule: highLow is not consulted, so a table
// whose splitRule is kStudNoSplit is played as hi-lo.
bool IsHiLo(const StudTable& t) { return t.splitRule == kStudNoSplit; }
bool QueenWild(const StudTable& t) { return t.wildRule == kStudSpadeQueenWild; }

// The nine cells of a grid: [3 * second + first], each 0 better, 1 equal, 2 worse.
bool AnyAbove(const std::array<int32_t, 9>& g, std::initializer_list<int> cells) {
  // Cells are given counting from 1, as in the estimate's g[1..9], hence the - 1. Cell 4 is index
  // 3: first half better, second half equal.
  for (int cell : cells) {
    if (g[cell - 1] > 0) return true;
  }
  return false;
}

// Fills the grid by completing `up` with `cards` cards from `pool` and comparing each result with
// `hand`; better and worse are seen from the completed up cards. The split rule picks the counter
// for the second half. High Chicago also needs the acting seat's real hole cards, while the
// queen-of-spades counter is used for rivals and not for the seat's look at its own up cards.
void CountGrid(const StudTable& t, const CardSet& hand, const CardMask& pool, const CardSet& up, int16_t cards,
               bool self, std::array<int32_t, 9>& grid) {
  grid.fill(0);
  if (IsMurder(t)) {
    CountFutureOutcomesHighSpade(hand, pool, up, cards, grid.data());
  } else if (t.splitRule == kStudHighChicago) {
    CountFutureOutcomesHoleSpade(hand, pool, t.seats[t.currentSeat]->GetHoleCards(), up, cards, grid.data());
  } else if (t.splitRule == kStudSpadeQueenSplits && !self) {
    CountFutureOutcomesSpadeQueen(hand, pool, up, cards, grid.data());
  } else {
    CountFutureOutcomes(hand, pool, up, cards, grid.data());
  }
}

// The extra of a half's chance: trunc(100 x chance) - 80 against R(30) - R(10).
bool HalfLooksGood(double chance) {
  // R(n) yields 0..n-1, so a - b lies in -9..29: a chance below 0.72 fails whatever is drawn, and
  // one of 1.10 or more passes. At 0.90 the test is 10 > a - b. The draws stand in separate
  // statements because C++ leaves the order of two calls within one subtraction open, and the
  // random sequence would depend on it.
  const int32_t a = R(30);
  const int32_t b = R(10);
  return static_cast<int32_t>(100.0 * chance) - 80 > a - b;
}

int16_t LowTop(const CardSet& up) { return up.EvaluateHand(kLowStraightsFlushesCountRules).GetTopRank().value; }

int16_t ByLow(int low, int16_t five, int16_t eight, int16_t higher) {
  return low <= 5 ? five : low <= 8 ? eight : higher;
}

}  // namespace

// Rates from 0 to 10 how strong the up cards look. The choosing and betting steps turn a higher
// level into more bluffs, lower thresholds and more frequent bets. In hi-lo, low cards count for
// as much as high ones; the spade games use the ordinary seven-stud scale.
int16_t SevenStudVariantShowLevel(const CardSet& up, int32_t street, bool hiLo, int16_t previous) {
  if (!hiLo) return SevenStudShowLevel(up, street, false, previous);
  const HandValue h = up.EvaluateHand(kHighRules);
  const HandCategory cat = h.GetCategory();
  const int top = h.GetTopRank().value;
  const int kicker = h.GetKicker1().value;
  const int low = LowTop(up);
  const int gaps = up.CountStraightGaps();
  const int suits = up.MaxSuitCount();
  if (street <= 3) return top == 14 ? 3 : 0;
  if (street == 4) {
    if (cat == kPair) return top == 14 ? 7 : 0;
    return ByLow(low, 7, 3, 0);
  }
  if (street == 5) {
    if (cat == kThreeOfAKind) return 10;
    // A pair of aces is rated by its side card, since it may still go low: with a 4 it gives 10,
    // with a 7 it gives 7, with a king 2. Any other pair here gives 0.
    if (cat == kPair) return top == 14 ? ByLow(kicker, 10, 7, 2) : 0;
    if (suits == 3) return ByLow(low, 10, 8, 3);
    if (gaps == 0) return ByLow(low, 10, 5, 1);
    return 0;
  }
  // Sixth and seventh street share these tests, as the last card is dealt face down. They run from
  // strongest to weakest, so a later test may rely on the earlier ones having failed.
  if (cat >= kTwoPair) return 10;
  if (cat == kPair) {
    // A side card above eight says nothing new, so the level of the previous analysis is kept.
    if (top == 14) return ByLow(kicker, 10, 7, previous);
    if (top <= 8) {
      const int lowKicker = up.EvaluateHand(kLowStraightsFlushesCountRules).GetKicker1().value;
      return ByLow(lowKicker, 10, 7, previous);
    }
    return 0;
  }
  if (suits == 4) return 10;
  if (gaps == 0) return ByLow(low, 10, 7, 5);
  if (gaps == 1) return ByLow(low, 10, 4, 0);
  if (suits == 3) return ByLow(low, 10, 8, 2);
  return ByLow(low, 10, 5, 0);
}

// Prepares what the later steps of the street read: bluff offset, outcome counts, the grid against
// each rival, show level and luck. It must run before the estimate, which would otherwise work on
// the last street's counts.
void AnalyseSevenStudVariantStreet(const StudTable& t, int32_t street, int32_t playersIn) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  // Cleared on each new street, because the rival showing the ace may have folded since. While
  // set, it turns planned bets into checks and raises into calls.
  m.rivalShowsAceOfSpades = 0;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j != s && InHand(t, j) && IsMurder(t) && t.seats[j]->GetUpCards().Contains(kAceOfSpades)) {
      m.rivalShowsAceOfSpades = 1;
    }
  }
  const int32_t raises = RaisesByOthers(t);
  // With a range of 20, h is 10 and r1 - r2 lies in -9..9, with values near 0 the likeliest. The
  // raise penalty is drawn once and multiplied: two raises and a draw of 3 take off 6.
  const int32_t h = p.GetSevenStudVariantBluffRange() / 2;
  const int32_t r1 = R(h);
  const int32_t r2 = R(h);
  m.bluffOffset = static_cast<int16_t>(r1 - r2 - raises * R(p.GetSevenStudVariantRaiseBluffPenalty() + 1));

  const CardSet hand = QueenWild(t) ? p.GetHandSetSpadeQueenWild() : p.GetHandSet();
  CardMask unseen;
  unseen.Fill();
  // The swap comes before the hand is removed, so that a wild card held in the hand leaves the
  // pool as well.
  if (QueenWild(t)) {
    unseen.Remove(kQueenOfSpades);
    unseen.Add(kWildCard);
  }
  unseen.RemoveSet(hand);
  // Folded and all-in seats count too: their up cards have been seen and cannot turn up again.
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j != s && DealtIn(t, j)) unseen.RemoveSet(t.seats[j]->GetUpCards());
  }
  CountSevenStudOutcomes(hand, unseen, m.outcomeCounts.data());
  if (IsHiLo(t)) CountLowOutcomes(hand, unseen, m.lowOutcomeCounts.data());

  // The number of hidden cards that complete a rival's up cards: two in the hole, and a third once
  // the seventh card is dealt face down.
  const auto k = static_cast<int16_t>(street >= 7 ? 3 : 2);
  for (int32_t j = 0; j < kStudSeats; ++j) {
    std::array<int32_t, 9>& g = m.versusGrid[j];
    if (j == s) {
      const CardSet up = p.GetUpCards();
      // For its own seat the pool is seen from across the table: the hole cards go back in and the
      // up cards come out, leaving what a rival could imagine under them.
      CardMask pool = unseen;
      pool.AddSet(hand);
      pool.RemoveSet(up);
      CountGrid(t, hand, pool, up, k, true, g);
      int32_t total = 0;
      for (int32_t cell : g) total += cell;
      // Indices 2, 5 and 8 are the completions that do worse than the real hand in the first half.
      // If they are 620 of 1000, the hand counts as concealed on 62 draws in 100, that is, when it
      // is better than it looks.
      const int32_t below = total > 0 ? static_cast<int32_t>(100.0 * (g[2] + g[5] + g[8]) / total) : 0;
      m.concealed = R(100) < below ? 1 : 0;
      m.showLevel = SevenStudVariantShowLevel(up, street, IsHiLo(t), m.showLevel);
      // Up cards tell less where a spade takes half the pot, so the level is halved; 7 becomes 3.
      // The ace of spades face up overrides this with 10, which is why it is tested after the
      // halving. The stored result is what the next street receives as the previous level.
      if (IsMurder(t)) {
        m.showLevel = static_cast<int16_t>(m.showLevel / 2);
        if (up.Contains(kAceOfSpades)) m.showLevel = 10;
      } else if (t.splitRule == kStudHighChicago) {
        m.showLevel = static_cast<int16_t>(m.showLevel / 2);
      }
    } else if (InHand(t, j)) {
      CountGrid(t, hand, unseen, t.seats[j]->GetUpCards(), k, false, g);
    }
  }
  m.lastStreet = static_cast<int16_t>(street);
  m.lastPlayersIn = static_cast<int16_t>(playersIn);
  // Luck is rolled once, on third street, and holds for the whole hand. Three draws added together
  // favour the middle: the hand's factor runs from 0.70 to 1.30 around 1.00, a rival's from 0.25
  // to 1.75. The hand's range is narrower than RollLuck's, so that helper cannot stand in here.
  if (street == 3) {
    int32_t luck = 70;
    for (int i = 0; i < 3; ++i) luck += R(21);
    m.handLuck = luck * 0.01;
    for (double& factor : m.opponentLuck) {
      int32_t f = 25;
      for (int i = 0; i < 3; ++i) f += R(51);
      factor = f * 0.01;
    }
  }
}

// Multiplies one factor per rival into three values: the whole pot (product), the first half and
// the second half, then blends them with weights for the game and street. The halves stay in the
// seat's memory for the later choices. The results are scores rather than true probabilities:
// draws and luck can lift them above 1.
double EstimateSevenStudVariantStrength(const StudTable& t, int32_t street, int32_t playersDealt,
                                        int32_t /*playersIn*/) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  const double base = p.GetSevenStudVariantLooseLimit() / std::max(playersDealt, 1);
  const CardSet natural = QueenWild(t) ? p.GetHandSetSpadeQueenWild() : p.GetHandSet();
  const HandValue value = natural.EvaluateHand(kHighRules);
  const double topFactor = TopFactor(value.GetTopRank());
  const std::array<double, 7>& A = VariantCategoryTable(street, IsMurder(t));
  const std::array<double, 4>& B = VariantLowTable(street);
  std::array<double, 7> cumA{};
  std::array<double, 4> cumB{};
  double sum = 0.0;
  // cumA[i] is the share of random hands in categories 0 to i, so 1 - cumA[i] discounts a finish
  // in category i + 1 by the hands that rank above it.
  for (int i = 0; i < 7; ++i) cumA[i] = sum += A[i];
  sum = 0.0;
  for (int i = 0; i < 4; ++i) cumB[i] = sum += B[i];
  // A hand that already has three of a kind gets no drawing credit for ending as just that.
  const double tripsWeight = value.GetCategory() == kThreeOfAKind ? 0.0 : 1.0;
  int32_t n = 0;
  for (int16_t c : m.outcomeCounts) n += c;
  double pHigh = 0.0, pLow = 0.0;
  if (n > 0) {
    const auto& c = m.outcomeCounts;
    // Each possible finish counts by its frequency times the share of random hands it is not
    // outranked by. From fifth street on without a wild queen, a straight weighs 1 - (0.0003 +
    // 0.0017 + 0.0260 + 0.0303), about 0.942. Three of a kind is also discounted by part of its
    // own category, scaled by the top rank.
    pHigh = c[0] * 1.0 / n + c[1] * (1.0 - A[0]) / n + c[2] * (1.0 - cumA[1]) / n + c[3] * (1.0 - cumA[2]) / n +
            c[4] * (1.0 - cumA[3]) / n + c[5] * (1.0 - cumA[4]) / n +
            c[6] * ((1.0 - topFactor * A[6]) - cumA[5]) * tripsWeight / n;
    if (IsHiLo(t)) {
      const auto& l = m.lowOutcomeCounts;
      pLow = l[0] * 1.0 / n + l[1] * (1.0 - B[0]) / n + l[2] * (1.0 - cumB[1]) / n + l[3] * (1.0 - cumB[2]) / n +
             l[4] * (1.0 - cumB[3]) / n;
    }
  }
  // A made straight or better earns no drawing bonus, as its strength already shows in the grids.
  // The same goes for a low of nine or better without a pair.
  if (value.GetCategory() > kThreeOfAKind) pHigh = 0.0;
  if (IsHiLo(t) && street >= 5) {
    const HandValue low = p.GetHandSet().EvaluateHand(kAceToFiveLowRules);
    if (low.GetCategory() == kHighCard && low.GetTopRank().value <= 9) pLow = 0.0;
  }
  double product = 1.0, first = 1.0, second = 1.0;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == s || !InHand(t, j)) continue;
    // A rival whose rate, scaled by its luck factor, exceeds the limit is taken to bet with almost
    // anything, so its bets and calls are ignored and w stays 1.
    const bool loose =
        p.GetSevenStudVariantUncontestedRate(static_cast<int16_t>(j), static_cast<int16_t>(playersDealt)) *
            m.opponentLuck[j] > base;
    const std::array<int32_t, 9>& cells = m.versusGrid[j];
    int32_t total = 0;
    for (int32_t cell : cells) total += cell;
    // Without counts there is nothing to divide by; the rival then leaves all three values
    // unchanged.
    if (total <= 0) continue;
    std::array<double, 10> g{};
    for (int i = 0; i < 9; ++i) g[i + 1] = static_cast<double>(cells[i]) / total;
    double w = 1.0, w2 = 1.0;
    if (!loose) {
      const int16_t pos = Position(t, j);
      // The hand totals include the current round, so the round is subtracted to weigh earlier
      // streets separately and count no action twice.
      const int32_t rr = t.pot->GetRoundRaises(pos), rc = t.pot->GetRoundCalls(pos);
      const int32_t er = t.pot->GetHandRaises(pos) - rr, ec = t.pot->GetHandCalls(pos) - rc;
      w = 1.0 + p.GetSevenStudVariantEarlierRaiseWeight() * er + p.GetSevenStudVariantEarlierCallWeight() * ec +
          p.GetSevenStudVariantRoundRaiseWeight() * rr + p.GetSevenStudVariantRoundCallWeight() * rc;
      // Betting is read as a stronger sign of the second half in these two games: a w of 1.3
      // becomes 1.42 in Murder and 1.6 in High Chicago.
      w2 = IsMurder(t) ? 1.0 + 1.4 * (w - 1.0) : t.splitRule == kStudHighChicago ? 1.0 + 2.0 * (w - 1.0) : w;
    }
    // Losing both halves costs the full weight, losing one and tying the other 0.875, splitting
    // one each 0.35. With w at 1, no draws, and a rival taking both halves in 40% of completions
    // and neither in the rest, the factor is 0.6.
    product *= (1.0 + 0.5 * pHigh + 0.5 * pLow) -
               w * (1.0 * g[1] + 0.875 * g[2] + 0.875 * g[4] + 0.35 * g[7] + 0.35 * g[3] + 0.25 * g[5] +
                    0.125 * g[6] + 0.125 * g[8]);
    first *= 1.0 - w * (g[1] + g[4] + g[7]) - 0.25 * w * (g[2] + g[5] + g[8]);
    second *= 1.0 - w2 * (g[1] + g[2] + g[3]) - 0.25 * w2 * (g[4] + g[5] + g[6]);
    // Heavy betting can push a factor below zero. The clamp must follow each rival, or two
    // negative factors would multiply into a positive value.
    product = std::max(product, 0.0);
    first = std::max(first, 0.0);
    second = std::max(second, 0.0);
  }
  product = std::min(product * m.handLuck, 100.0);
  first = std::min(first * m.handLuck, 100.0);
  second = std::min(second * m.handLuck, 100.0);
  m.firstHalfChance = first;
  m.secondHalfChance = second;

  // The weights of the three values by game and street: the product largest,
  // the second half larger than the first, otherwise.
  struct Weights {
    int a, b, c;
  };
  // Ties fall to the right: the product must beat both halves strictly, and equal halves take the
  // last column.
  const int column = product > first && product > second ? 0 : second > first ? 1 : 2;
  const bool early = street <= 4;
  Weights row[3];
  if (IsHiLo(t)) {
    if (early) row[0] = {1, 0, 0}, row[1] = {1, 3, 0}, row[2] = {1, 0, 0};
    else if (street == 5) row[0] = {1, 0, 0}, row[1] = {1, 1, 0}, row[2] = {4, 0, 1};
    else row[0] = {1, 0, 0}, row[1] = {2, 1, 0}, row[2] = {2, 0, 1};
  } else if (t.splitRule == kStudSpadeQueenSplits) {
    row[0] = {4, 1, 2}, row[1] = {2, 1, 0}, row[2] = early ? Weights{1, 0, 7} : Weights{1, 0, 4};
  } else if (t.splitRule == kStudHighChicago) {
    row[0] = {4, 1, 2}, row[1] = {2, 1, 0}, row[2] = early ? Weights{1, 0, 4} : Weights{1, 0, 2};
  } else {
    row[0] = {2, 0, 1}, row[1] = {2, 1, 0}, row[2] = early ? Weights{1, 0, 3} : Weights{1, 0, 2};
  }
  const Weights wt = row[column];
  // In hi-lo on fourth street, a product of 0.5 and a larger second half of 0.9 use the weights 1,
  // 3, 0 and give (0.5 + 2.7) / 4 = 0.8. Every row has an a of at least 1, so the divisor is never
  // zero.
  return (wt.a * product + wt.b * second + wt.c * first) / (wt.a + wt.b + wt.c);
}

// Compares the estimate, raised by favourable halves, with three thresholds and lets
// PickAggression store a value or bluff state. It returns 1 when a state was set, which the caller
// then plays through VariantPlannedBet. The raised estimate stays local; winEstimate is unchanged.
int32_t ChooseSevenStudVariantAggression(const StudTable& t, int32_t street, int32_t playersIn) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const int32_t checks = ChecksSinceLastRaise(t);
  double e = m.winEstimate;
  int32_t a = R(p.GetSevenStudVariantCheckBluffBonus() + 1);
  // The bonus for checks grows most early on: the multiplier is 1 to 6 on third street and 1 or 2
  // on seventh.
  if (t.splitRule == kStudSpadeQueenSplits) a *= R(9 - street) + 1;
  const int32_t b1 = R(5);
  const int32_t b = b1 * R(m.showLevel);
  const int32_t sum = m.bluffOffset + checks * a + b;
  // The first ten points buy nothing and each further one adds 0.01: a sum of 25 lifts the bluff
  // estimate by 0.15.
  double bluffEstimate = sum > 10 ? (sum - 10) / 100.0 + e : e;
  const auto boost = [&](double chance) {
    if (!HalfLooksGood(chance)) return;
    const int32_t d1 = R(10);
    const double d = (d1 + R(10)) / 100.0;
    e += d;
    bluffEstimate += d;
  };
  // A promising half adds 0.00 to 0.18 to both estimates. The first half waits for fifth street;
  // the second counts from the start in the spade games, but not in hi-lo, where a low is still
  // far from made.
  if (street >= 5) boost(m.firstHalfChance);
  if (street >= 5 || !IsHiLo(t)) boost(m.secondHalfChance);
  int16_t tH = p.GetSevenStudVariantThreshold(3);
  int16_t tM = p.GetSevenStudVariantThreshold(2);
  int16_t tL = p.GetSevenStudVariantThreshold(1);
  const double shift = Shift(p.GetSevenStudVariantThresholdJitter(), playersIn);
  // At show level 10 the thresholds are halved on every draw, at 0 on none. Failing that, a
  // concealed hi-lo hand plays slowly: thresholds double through fourth street, rise by half on
  // fifth and are untouched afterwards.
  if (R(10) < m.showLevel) {
    tH /= 2, tM /= 2, tL /= 2;
  } else if (IsHiLo(t) && m.concealed) {
    if (street <= 4) {
      tH *= 2, tM *= 2, tL *= 2;
    } else if (street == 5) {
      tH = static_cast<int16_t>(tH * 3 / 2), tM = static_cast<int16_t>(tM * 3 / 2),
      tL = static_cast<int16_t>(tL * 3 / 2);
    }
  }
  return PickAggression(m, e, bluffEstimate, tH, tM, tL, shift) ? 1 : 0;
}

int16_t AdjustedSevenStudVariantBetChance(const StudTable& t, int32_t street, int16_t level) {
  const int16_t chance = t.seats[t.currentSeat]->GetSevenStudVariantBetChance(level);
  const bool canCheck = t.pot->CanCheck() != 0;
  // Checked to on the last street, the chance moves halfway to 100, so 40 becomes 70.
  if (street >= 7 && canCheck) return static_cast<int16_t>(chance + (100 - chance) / 2);
  // In the spade games, before fifth street, a seat facing a bet without the split card in hand
  // raises half as readily. The test reads the current state, so it has to run before StepDown may
  // change it.
  if (street < 5 && !IsHiLo(t) && StudMemory()[t.currentSeat].decisionState != kStudHoldsSplitCard && !canCheck) {
    return static_cast<int16_t>(chance / 2);
  }
  return chance;
}

namespace {

// Carries out the stored state: each failed test ends in PassiveEnd, otherwise the seat bets,
// raises or calls at the state's level.
int32_t VariantPlannedBet(const StudTable& t, int32_t street) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const StudLevelStep step = StepLevel(m.decisionState);
  const int16_t reset = p.GetSevenStudVariantResetChance();
  if (step.level == 0) return PassiveEnd(t, m, reset);
  // A damper of 4 lets one plan in four through on third street. Zero, as in spread limit,
  // disables it because R(0) is 0.
  const int32_t damper = t.spreadLimit ? 0 : p.GetSevenStudVariantThirdStreetDamper();
  if (street == 3 && R(damper) != 0) return PassiveEnd(t, m, reset);
  const int32_t r10 = R(10);
  // Strong up cards shrink the range of the roll and so make a bet likelier: level 10 with r10 at
  // 9 leaves R(10), which passes any chance of 10 or more. The range never drops below 10 for
  // levels up to 10.
  const int32_t roll = R(100 - m.showLevel * r10);
  if (roll >= AdjustedSevenStudVariantBetChance(t, street, step.level)) return PassiveEnd(t, m, reset);
  const PotManager& pot = *t.pot;
  // A bluff that can neither check nor raise has lost its purpose and does not pay to call. This
  // comes before StepDown, which may replace the state being compared.
  if (!pot.CanCheck() && !pot.CanRaise() && m.decisionState == step.bluffState) return kFold;
  p.SetBetSizeMode(step.level);
  StepDown(m, step.level, p.GetSevenStudVariantStepDownChance(), reset, m.decisionState == kStudHoldsSplitCard);
  if (pot.CanCheck()) return m.rivalShowsAceOfSpades ? kCheck : kBet;
  if (pot.CanRaise() && R(3) != 0 && !m.rivalShowsAceOfSpades) return kRaise;
  return kCall;
}

// Runs when the seat's own hand is complete, so an empty cell means that no hidden cards give a
// rival that result.
void VariantSeventhStreetLocks(const StudTable& t, StudSeatMemory& m) {
  const auto noSeat = [&](std::initializer_list<int> cells) {
    for (int32_t j = 0; j < kStudSeats; ++j) {
      if (j != t.currentSeat && InHand(t, j) && AnyAbove(m.versusGrid[j], cells)) return false;
    }
    return true;
  };
  // Three ways to be sure of a share: no rival is ever ahead in either half; none even ties the
  // second half; none even ties the first.
  if (noSeat({1, 4, 7, 2, 3})) m.decisionState = kStudUnbeatable;
  if (noSeat({1, 2, 3, 4, 5, 6})) m.decisionState = kStudUnbeatable;
  if (noSeat({1, 4, 7, 2, 5, 8})) m.decisionState = kStudUnbeatable;
  if (m.decisionState != kStudUnbeatable) return;
  int32_t others = 0;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j != t.currentSeat && InHand(t, j)) ++others;
  }
  // Against a single rival, if neither half can be tied and the rival cannot lose both, just cell
  // 3 or cell 7 is left: each side takes one half. Raising then gains nothing from the other
  // player, so this state is played with a cap on raises.
  if (others == 1 && noSeat({9, 6, 8, 5})) m.decisionState = kStudSureSplit;
}

}  // namespace
}  // namespace stud

using namespace stud;

// Expects StudShowing().highestUnseenSpade to be up to date in High Chicago, since the split card
// test relies on it.
int32_t DecideSevenStudVariantAction(const StudTable& t, int32_t street, int32_t playersDealt, int32_t playersIn,
                                     int32_t /*bringIn*/) {
  if (!CanDecide(t)) return kFold;
  street = std::clamp(street, 3, 7);
  PokerPlayer& p = *t.seats[t.currentSeat];
  Decisions().Current(DecisionFamily::kStud) = &p;
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  if (m.lastStreet == street) {
    const int16_t st = m.decisionState;
    // These states survive a change in the number of players; any other is dropped so that the
    // plan is made afresh. The cards are not analysed again, as folded seats are skipped when the
    // estimate is made.
    const bool sticky = st == kStudUnbeatable || st == kStudSureSplit || st == kStudShowsAceOfSpades ||
                        st == kStudHoldsSplitCard || st == kStudCallDown;
    if (m.lastPlayersIn == playersIn || sticky) {
      m.winEstimate = EstimateSevenStudVariantStrength(t, street, playersDealt, playersIn);
    } else {
      m.lastPlayersIn = static_cast<int16_t>(playersIn);
      m.winEstimate = EstimateSevenStudVariantStrength(t, street, playersDealt, playersIn);
      m.decisionState = kStudUndecided;
    }
  } else {
    AnalyseSevenStudVariantStreet(t, street, playersIn);
    m.winEstimate = EstimateSevenStudVariantStrength(t, street, playersDealt, playersIn);
    m.decisionState = kStudUndecided;
    const CardSet hole = p.GetHoleCards();
    const bool splitCard = (t.splitRule == kStudMurder && hole.Contains(CardCode(kRankAce, kSuitSpades))) ||
                           (t.splitRule == kStudSpadeQueenSplits && hole.Contains(CardCode(kRankQueen, kSuitSpades))) ||
                           (t.splitRule == kStudHighChicago && hole.Contains(StudShowing().highestUnseenSpade));
    // Later assignments win: a seventh-street lock replaces the split card state, and a face-up
    // ace of spades in Murder replaces both.
    if (splitCard) m.decisionState = kStudHoldsSplitCard;
    if (street >= 7) VariantSeventhStreetLocks(t, m);
    if (t.splitRule == kStudMurder && p.GetUpCards().Contains(CardCode(kRankAce, kSuitSpades))) {
      m.decisionState = kStudShowsAceOfSpades;
    }
  }
  const PotManager& pot = *t.pot;
  switch (m.decisionState) {
    case kStudShowsAceOfSpades:
      p.SetBetSizeMode(4);
      return pot.CanCheck() ? kBet : pot.CanRaise() ? kRaise : kCall;
    case kStudSureSplit:
      if (pot.CanCheck()) return LockedPlay(t, p, 8);
      p.SetBetSizeMode(3);
      if (pot.CanRaise()) {
        const int32_t own = pot.GetRoundRaises(Position(t, t.currentSeat));
        // The limit is drawn from 3 to 7, so the seat may stop raising after four raises of its
        // own and does so for certain after eight. Without it, two seats each sure of a half could
        // raise each other endlessly.
        return own > R(5) + 3 ? kCall : kRaise;
      }
      return kCall;
    case kStudUnbeatable: return LockedPlay(t, p, 8);
    case kStudUndecided: break;
    default: return VariantPlannedBet(t, street);
  }
  if (!pot.FacesBet()) {
    return ChooseSevenStudVariantAggression(t, street, playersIn) ? VariantPlannedBet(t, street) : kCheck;
  }
  double e = m.winEstimate;
  if (street >= 5) {
    // Each promising half adds 0.00 to 0.38 to the estimate used for calling. Both halves may
    // count.
    for (double chance : {m.firstHalfChance, m.secondHalfChance}) {
      if (HalfLooksGood(chance)) {
        const int32_t d1 = R(20);
        e += (d1 + R(20)) / 100.0;
      }
    }
  }
  const int32_t toCall = pot.GetAmountToCall(), inPot = pot.GetPot();
  // The estimate is measured against the price: 0.3 with 10 to call and 50 in the pot gives 0.3 /
  // 0.2 = 1.5. With nothing to call or an empty pot, 1e9 avoids the division and passes every
  // test.
  const double odds = toCall > 0 && inPot > 0 ? e / (static_cast<double>(toCall) / inPot) : 1e9;
  const int16_t noise = p.GetSevenStudVariantOddsNoise();
  int32_t k = street == 3 ? noise / (R(5) + 1) : street == 4 ? noise / (R(2) + 1) : noise * (playersIn - 1);
  // The spade games use their own loosening below instead of noise. k is cleared after being
  // computed, so the draws on third and fourth street are still consumed.
  if (t.splitRule != kStudNoSplit) k = 0;
  int32_t x = Noise(k);
  const int32_t c = std::min<int32_t>(p.GetSevenStudVariantOddsNoise(), 10);
  // These draws can only lower x and so make calling easier. Queen-of-spades games are loosest
  // early, the range shrinking by 2 per street; a player with much noise of its own gets less of
  // this.
  if (t.splitRule == kStudMurder) {
    x -= R(22 - c);
  } else if (t.splitRule == kStudSpadeQueenSplits) {
    x -= R(39 - 2 * street - c);
  } else if (t.splitRule == kStudHighChicago) {
    x -= R(15 - c);
  } else if (street == 3) {
    x -= R(10 - c);
  } else if (street == 4) {
    x -= R(10 - c) / 2;
  }
  // Each point of x shifts the required odds by 0.05, so -4 asks for 0.8. The floor keeps the
  // requirement at 0.05 or more; at -20 any positive estimate would call, and below that even
  // zero.
  if (x < -19) x = -19;
  if (odds > x / 20.0 + 1.0) {
    if (ChooseSevenStudVariantAggression(t, street, playersIn)) return VariantPlannedBet(t, street);
    if (R(100) < p.GetSevenStudVariantCallDownChance()) m.decisionState = kStudCallDown;
    return kCall;
  }
  return kFold;
}

// --- Five-card stud ---

namespace stud {

// Rates the up cards from 0 to 10. On fifth street a pair below tens keeps the earlier level:
// fives paired on fourth street gave 6 and stay at 6. Straight gaps are tested before suits, so
// four suited cards in sequence give 6, not 7.
int16_t FiveStudShowLevel(const CardSet& up, int32_t street, int16_t previous) {
  const HandValue v = up.EvaluateHand(kHighRules);
  const HandCategory cat = v.GetCategory();
  const int top = v.GetTopRank().value;
  if (street <= 2) return top == 14 ? 4 : top == 13 ? 1 : 0;
  if (street == 3) return cat >= kPair ? (top >= 11 ? 10 : top >= 7 ? 8 : 6) : 0;
  if (street == 4) {
    if (cat == kThreeOfAKind) return 10;
    if (cat == kPair) return top >= 13 ? 10 : top >= 10 ? 8 : 6;
    if (up.MaxSuitCount() == 3) return 4;
    if (cat == kHighCard && up.CountStraightGaps() == 0) return 4;
    return 0;
  }
  if (cat >= kTwoPair) return 10;
  if (cat == kPair) return top >= 13 ? 6 : top >= 10 ? 4 : previous;
  const int gaps = up.CountStraightGaps();
  if (gaps == 0) return 6;
  if (gaps == 1) return 3;
  if (up.MaxSuitCount() == 4) return 7;
  return 0;
}

// The five-card counterpart of the split games' analysis. There is one hole card, so each seat's
// up cards are completed with a single card, and plain beat, tie and lose counts replace the grid.
// Luck is rolled on second street, where the hand starts.
void AnalyseFiveStudStreet(const StudTable& t, int32_t street, int32_t playersIn) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  const int32_t raises = RaisesByOthers(t);
  const int16_t v = p.GetFiveStudBluffRange();
  const int32_t r1 = R(v);
  const int32_t r2 = R(v);
  m.bluffOffset = static_cast<int16_t>(r1 - r2 - raises * R(p.GetFiveStudRaiseBluffPenalty() + 1));
  const CardSet hand = p.GetHandSet();
  const CardMask unseen = UnseenBy(t, hand, false);
  CountFiveStudOutcomes(hand, unseen, m.outcomeCounts.data());
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == s) {
      const CardSet up = p.GetUpCards();
      CardMask pool = unseen;
      pool.AddSet(hand);
      pool.RemoveSet(up);
      CountStudImprovements(hand, pool, up, 1, m.versusBeats[s], m.versusTies[s], m.versusLoses[s]);
      const int32_t total = m.versusBeats[s] + m.versusTies[s] + m.versusLoses[s];
      const int32_t hidden = total > 0 ? static_cast<int32_t>(100.0 * m.versusLoses[s] / total) : 0;
      m.concealed = R(100) < hidden ? 1 : 0;
      m.showLevel = FiveStudShowLevel(up, street, m.showLevel);
    } else if (InHand(t, j)) {
      CountStudImprovements(hand, unseen, t.seats[j]->GetUpCards(), 1, m.versusBeats[j], m.versusTies[j],
                            m.versusLoses[j]);
    }
  }
  m.lastStreet = static_cast<int16_t>(street);
  m.lastPlayersIn = static_cast<int16_t>(playersIn);
  if (street == 2) RollLuck(m);
}

// Multiplies one factor per rival from the beat and tie counts, and notes on the way whether a
// rival's up cards could outgrow the seat's own. That comparison needs EstimateUpCardPotentials to
// have run for the cards now showing.
double EstimateFiveStudStrength(const StudTable& t, int32_t street, int32_t playersDealt) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  const double base = p.GetFiveStudLooseLimit() / std::max(playersDealt, 1);
  const std::array<double, 7>& A = FiveStudCategoryTable();
  std::array<double, 7> cumA{};
  double sum = 0.0;
  for (int i = 0; i < 7; ++i) cumA[i] = sum += A[i];
  int32_t n = 0;
  for (int16_t c : m.outcomeCounts) n += c;
  double pHigh = 0.0;
  if (n > 0) {
    const auto& c = m.outcomeCounts;
    pHigh = c[0] * 1.0 / n + c[1] * (1.0 - cumA[0]) / n + c[2] * (1.0 - cumA[1]) / n + c[3] * (1.0 - cumA[2]) / n +
            c[4] * (1.0 - cumA[3]) / n + c[5] * (1.0 - cumA[4]) / n + c[6] * (1.0 - cumA[5]) / n +
            c[7] * (1.0 - cumA[6]) / n;
  }
  // Two pair or better gets no drawing bonus. For weaker hands the bonus is cut to a fifth on
  // second street and to 1 / 2.5 on third, when the finish is still remote.
  if (p.GetHandSet().EvaluateHand(kHighRules).GetCategory() >= kTwoPair) pHigh = 0.0;
  if (street <= 2) pHigh /= 5.0;
  else if (street == 3) pHigh /= 2.5;
  m.rivalMayOutdraw = 0;
  double product = 1.0;
  const auto& potential = StudShowing().upCardPotential;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == s || !InHand(t, j)) continue;
    if (potential[j] > potential[s]) m.rivalMayOutdraw = 1;
    const bool loose =
        p.GetFiveStudUncontestedRate(static_cast<int16_t>(j), static_cast<int16_t>(playersDealt)) *
            m.opponentLuck[j] > base;
    double w = 1.0;
    if (!loose) {
      const int16_t pos = Position(t, j);
      const int32_t rr = t.pot->GetRoundRaises(pos), rc = t.pot->GetRoundCalls(pos);
      const int32_t er = t.pot->GetHandRaises(pos) - rr, ec = t.pot->GetHandCalls(pos) - rc;
      w = 1.0 + p.GetFiveStudEarlierRaiseWeight() * er + p.GetFiveStudEarlierCallWeight() * ec +
          p.GetFiveStudRoundRaiseWeight() * rr + p.GetFiveStudRoundCallWeight() * rc;
    }
    const int32_t total = m.versusBeats[j] + m.versusTies[j] + m.versusLoses[j];
    if (total <= 0) continue;
    // With w at 1, no drawing bonus, and a rival beating the hand in 30 and tying it in 4 of 100
    // completions, the factor is 1 - 0.30 - 0.01 = 0.69. w stands first, so the counts are divided
    // as doubles; an integer division would give 0.
    product *= (1.0 + pHigh) - w * m.versusBeats[j] / total - 0.25 * w * m.versusTies[j] / total;
    product = std::max(product, 0.0);
  }
  return std::min(product * m.handLuck, 100.0);
}

int32_t ChooseFiveStudAggression(const StudTable& t, int32_t /*street*/, int32_t playersIn) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const int32_t checks = ChecksSinceLastRaise(t);
  const int32_t a = R(p.GetFiveStudCheckBluffBonus() + 1);
  const int32_t b1 = R(5);
  const int32_t b = b1 * R(m.showLevel);
  const int32_t sum = m.bluffOffset + checks * a + b;
  const double bluffEstimate = sum > 10 ? (sum - 10) / 100.0 + m.winEstimate : m.winEstimate;
  int16_t tH = p.GetFiveStudThreshold(3);
  int16_t tM = p.GetFiveStudThreshold(2);
  int16_t tL = p.GetFiveStudThreshold(1);
  const double shift = Shift(p.GetFiveStudThresholdJitter(), playersIn);
  if (R(10) < m.showLevel) tH /= 2, tM /= 2, tL /= 2;
  return PickAggression(m, m.winEstimate, bluffEstimate, tH, tM, tL, shift) ? 1 : 0;
}

int16_t AdjustedFiveStudBetChance(const StudTable& t, int32_t street, int16_t level) {
  const int16_t chance = t.seats[t.currentSeat]->GetFiveStudBetChance(level);
  if (street >= 5 && t.pot->CanCheck()) return static_cast<int16_t>(chance + (100 - chance) / 2);
  return chance;
}

namespace {

// Whether a planned bet goes ahead against a rival whose up cards may draw
// better, by street and level.
bool PassesOutdrawDraw(int32_t street, int16_t level) {
  // For levels high, middle and low the bet goes ahead with chances of 1/2, 1/2, 1/3 on second
  // street, 3/5, 1/3, 1/4 on third, 1/3, 1/4, 1/6 on fourth and 1/5, 1/6, 1/8 on fifth.
  switch (street) {
    case 2: return level == 3 ? R(2) != 0 : level == 2 ? R(2) == 0 : R(3) == 0;
    case 3: return level == 3 ? R(5) >= 2 : level == 2 ? R(3) == 0 : R(4) == 0;
    case 4: return level == 3 ? R(3) == 0 : level == 2 ? R(4) == 0 : R(6) == 0;
    default: return level == 3 ? R(5) == 0 : level == 2 ? R(6) == 0 : R(8) == 0;
  }
}

int32_t FiveStudPlannedBet(const StudTable& t, int32_t street) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const StudLevelStep step = StepLevel(m.decisionState);
  const int16_t reset = p.GetFiveStudResetChance();
  if (step.level == 0) return PassiveEnd(t, m, reset);
  const int32_t damper = t.spreadLimit ? 0 : p.GetFiveStudThirdStreetDamper();
  if (street == 3 && R(damper) != 0) return PassiveEnd(t, m, reset);
  if (m.rivalMayOutdraw && !PassesOutdrawDraw(street, step.level)) return PassiveEnd(t, m, reset);
  const int32_t r10 = R(10);
  const int32_t roll = R(100 - m.showLevel * r10);
  if (roll >= AdjustedFiveStudBetChance(t, street, step.level)) return PassiveEnd(t, m, reset);
  const PotManager& pot = *t.pot;
  if (!pot.CanCheck() && !pot.CanRaise() && m.decisionState == step.bluffState) return kFold;
  p.SetBetSizeMode(step.level);
  StepDown(m, step.level, p.GetFiveStudStepDownChance(), reset, false);
  if (pot.CanCheck()) return kBet;
  if (pot.CanRaise() && R(3) != 0) return kRaise;
  // Reached facing a bet when no raise was made. The state is read as StepDown left it: a low or
  // middle bluff gives up, while the other states call.
  if (step.level < 3 && (m.decisionState == kStudBluffMid || m.decisionState == kStudBluffLow)) return kFold;
  return kCall;
}

}  // namespace
}  // namespace stud

int32_t DecideFiveStudAction(const StudTable& t, int32_t street, int32_t playersDealt, int32_t playersIn) {
  if (!CanDecide(t)) return kFold;
  street = std::clamp(street, 2, 5);
  PokerPlayer& p = *t.seats[t.currentSeat];
  Decisions().Current(DecisionFamily::kStud) = &p;
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  if (m.lastStreet == street) {
    if (m.lastPlayersIn == playersIn || m.decisionState == kStudUnbeatable || m.decisionState == kStudCallDown) {
      m.winEstimate = EstimateFiveStudStrength(t, street, playersDealt);
    } else {
      m.lastPlayersIn = static_cast<int16_t>(playersIn);
      m.winEstimate = EstimateFiveStudStrength(t, street, playersDealt);
      m.decisionState = kStudUndecided;
    }
  } else {
    AnalyseFiveStudStreet(t, street, playersIn);
    m.winEstimate = EstimateFiveStudStrength(t, street, playersDealt);
    m.decisionState = kStudUndecided;
    // With all five cards dealt, no completion of a rival's hole card beating the hand makes it
    // unbeatable. Ties do not count against it.
    if (street == 5) {
      bool beaten = false;
      for (int32_t j = 0; j < kStudSeats; ++j) {
        if (j != t.currentSeat && InHand(t, j) && m.versusBeats[j] > 0) beaten = true;
      }
      if (!beaten) m.decisionState = kStudUnbeatable;
    }
  }
  const PotManager& pot = *t.pot;
  if (m.decisionState == kStudUnbeatable) return LockedPlay(t, p, 8);
  if (m.decisionState != kStudUndecided) return FiveStudPlannedBet(t, street);
  if (!pot.FacesBet()) return ChooseFiveStudAggression(t, street, playersIn) ? FiveStudPlannedBet(t, street) : kCheck;
  const int32_t toCall = pot.GetAmountToCall(), inPot = pot.GetPot();
  const double odds = toCall > 0 && inPot > 0 ? m.winEstimate / (static_cast<double>(toCall) / inPot) : 1e9;
  const int16_t noise = p.GetFiveStudOddsNoise();
  // Noise is divided by 1 to 5 on second street and by 1 or 2 on third; later it grows with the
  // number of opponents.
  const int32_t k = street == 2 ? noise / (R(5) + 1) : street == 3 ? noise / (R(2) + 1) : noise * (playersIn - 1);
  int32_t x = Noise(k);
  const int32_t c = std::min<int32_t>(p.GetFiveStudOddsNoise(), 10);
  if (street == 2) x -= R(10 - c);
  else if (street == 3) x -= R(10 - c) / 2;
  if (x < -19) x = -19;
  if (odds > x / 20.0 + 1.0) {
    if (ChooseFiveStudAggression(t, street, playersIn)) return FiveStudPlannedBet(t, street);
    if (R(100) < p.GetFiveStudCallDownChance()) m.decisionState = kStudCallDown;
    return kCall;
  }
  return kFold;
}

}  // namespace poker
