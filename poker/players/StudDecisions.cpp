/*
 * Chooses a computer player's action in seven-card stud, with or without the baseball wild cards,
 * and decides whether to match the pot in baseball. On a new street the decision entry point
 * analyses the cards, stores outcome counts, a strength estimate and a decision state in the
 * seat's memory, and then turns that state into a check, bet, call, raise or fold. While the state
 * is undecided, the estimate is first weighed against the price of calling. The memory is static
 * and outlives each call, so it must be reset before a new hand. The pot-match decision leaves a
 * mark there that later makes a fold less likely.
 */
#include "poker/players/StudDecisions.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/analysis/StudOutcomes.h"
#include "poker/eval/CardMask.h"
#include "poker/eval/CardSet.h"
#include "poker/players/StudSupport.h"
#include "poker/players/StudTables.h"

namespace poker {

// The array is created at the first call and shared by the whole program, indexed by seat number.
// Nothing here locks it, so decisions for different tables must not run at the same time.
std::array<StudSeatMemory, 8>& StudMemory() {
  static std::array<StudSeatMemory, 8> memory{};
  return memory;
}

StudUpCards& StudShowing() {
  static StudUpCards showing{};
  return showing;
}

// Street -1 matches no street from 3 to 7, so the seat's next decision runs the full analysis. The
// other fields keep their old values until that analysis rewrites them; the luck factors are
// redrawn on street 3 alone.
void ResetStudMemory(const StudTable& table, bool allSeats) {
  for (int32_t s = 0; s < stud::kStudSeats; ++s) {
    if (allSeats || stud::DealtIn(table, s)) {
      StudMemory()[s].lastStreet = -1;
      StudMemory()[s].matchStreet = -1;
    }
  }
}

namespace stud {

// A zero or negative n gives 0 without a draw. Callers rely on this when a computed range shrinks
// to nothing, and it keeps a negative number from turning into a huge unsigned one. They treat the
// result as lying from 0 to n - 1.
int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

// The order of the tests matters: the index is checked before the array is read, and the pointer
// before it is followed.
bool Seated(const StudTable& t, int32_t s) {
  return s >= 0 && s < kStudSeats && t.seats[s] && t.seats[s]->GetKind() != kEmptySeat;
}
bool InHand(const StudTable& t, int32_t s) { return Seated(t, s) && t.seats[s]->IsPlaying() == kInHand; }
// This is wider than InHand, since it accepts every playing state but kNotPlaying. Use it for
// cards that have been seen, and InHand for opponents who can still win.
bool DealtIn(const StudTable& t, int32_t s) { return Seated(t, s) && t.seats[s]->IsPlaying() != kNotPlaying; }
// The pot's counters are indexed by betting position, not by seat number. The seat pointer is not
// checked here, so test Seated or InHand first.
int16_t Position(const StudTable& t, int32_t s) { return static_cast<int16_t>(t.seats[s]->GetBettingPosition()); }

bool CanDecide(const StudTable& t) { return Seated(t, t.currentSeat) && t.pot != nullptr; }

int32_t AllOthersChecked(const StudTable& t) {
  std::array<const PokerPlayer*, 8> seats{};
  for (int32_t s = 0; s < kStudSeats; ++s) seats[s] = Seated(t, s) ? t.seats[s] : nullptr;
  return DidAllOthersCheck(seats, t.currentSeat, *t.pot);
}

// Adds up the round's checks by the other players still in, but one raise among them makes the
// result 0, whatever was counted before it. Checks of 1 and 2 give 3, and with a raise by either
// player they give 0.
int32_t ChecksSinceLastRaise(const StudTable& t) {
  int32_t checks = 0;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == t.currentSeat || !InHand(t, j)) continue;
    checks += t.pot->GetRoundChecks(Position(t, j));
    if (t.pot->GetRoundRaises(Position(t, j)) > 0) return 0;
  }
  return checks;
}

int32_t RaisesByOthers(const StudTable& t) {
  int32_t raises = 0;
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j != t.currentSeat && InHand(t, j)) raises += t.pot->GetHandRaises(Position(t, j));
  }
  return raises;
}

// The result is an even share of the pot with a symmetric wobble. For 4 players it is 0.25 when
// both draws agree, and draws of 9 and 0 give 1.09 / 4 = 0.2725. The maximum prevents a division
// by zero.
double Shift(int16_t jitter, int32_t playersIn) {
  const int32_t a = R(jitter);
  const int32_t b = R(jitter);
  return (a / 100.0 + 1.0 - b / 100.0) / std::max(playersIn, 1);
}

// Two draws are added and one subtracted, so the noise leans upward: k = 11 gives -10 to 20.
// Separate statements fix which draw is subtracted, because C++ does not set the evaluation order
// inside one expression.
int32_t Noise(int32_t k) {
  const int32_t a = R(k);
  const int32_t b = R(k);
  const int32_t c = R(k);
  return a + b - c;
}

double TopFactor(HandRank top) {
  switch (top.value) {
    case 14: return 0.0;
    case 13: return 0.2;
    case 12: return 0.3;
    case 11: return 0.4;
    case 10: return 0.5;
    case 9: return 0.6;
    case 8: return 0.7;
    case 7: return 0.8;
    default: return 0.9;
  }
}

// The hand factor runs from 0.60 to 1.40 and each opponent factor from 0.25 to 1.75, both centred
// on 1. Summing several draws makes middle values more likely than the extremes.
void RollLuck(StudSeatMemory& m) {
  int32_t luck = 60;
  for (int i = 0; i < 4; ++i) luck += R(21);
  m.handLuck = luck * 0.01;
  for (double& factor : m.opponentLuck) {
    int32_t f = 25;
    for (int i = 0; i < 3; ++i) f += R(51);
    factor = f * 0.01;
  }
}

double Share(int32_t part, int32_t total) { return total > 0 ? static_cast<double>(part) / total : 0.0; }

// Value and bluff states of the same height share a level. The second member names the bluff state
// of that level, so a caller can compare it with the current state. States with no level give 0,
// which sends the caller to passive play.
StudLevelStep StepLevel(int16_t state) {
  switch (state) {
    case kStudValueHigh: return {3, kStudBluffHigh};
    case kStudBluffHigh: return {3, kStudBluffHigh};
    case kStudHoldsSplitCard: return {3, kStudBluffHigh};
    case kStudValueMid: return {2, kStudBluffMid};
    case kStudBluffMid: return {2, kStudBluffMid};
    case kStudValueLow: return {1, kStudBluffLow};
    case kStudBluffLow: return {1, kStudBluffLow};
    default: return {0, kStudNone};
  }
}

bool IsBluff(int16_t state) { return state == kStudBluffHigh || state == kStudBluffMid || state == kStudBluffLow; }

// The real estimate is tried against all three bars before the bluff estimate. With bars of 0.85,
// 0.65 and 0.45, an estimate of 0.5 and a bluff estimate of 0.9 give kStudValueLow, not a high
// bluff. On false the state is left untouched.
bool PickAggression(StudSeatMemory& m, double estimate, double bluffEstimate, int16_t tH, int16_t tM, int16_t tL,
                    double shift) {
  const double high = tH / 100.0 + shift, mid = tM / 100.0 + shift, low = tL / 100.0 + shift;
  if (estimate > high) m.decisionState = kStudValueHigh;
  else if (estimate > mid) m.decisionState = kStudValueMid;
  else if (estimate > low) m.decisionState = kStudValueLow;
  else if (bluffEstimate > high) m.decisionState = kStudBluffHigh;
  else if (bluffEstimate > mid) m.decisionState = kStudBluffMid;
  else if (bluffEstimate > low) m.decisionState = kStudBluffLow;
  else return false;
  return true;
}

// Softens the state after an aggressive move so that the seat does not keep raising all street.
// The reset is rolled only when the step down missed: with 20 and 10 the state drops in 20 of 100
// cases and resets in 8. A bluff that steps down becomes a value or call-down state.
void StepDown(StudSeatMemory& m, int16_t level, int16_t stepDown, int16_t reset, bool keepState) {
  if (level == 3) {
    if (R(100) < stepDown && !keepState) {
      m.decisionState = R(100) < stepDown / 2 ? kStudValueLow : kStudValueMid;
    } else if (R(100) < reset && !keepState) {
      m.decisionState = kStudUndecided;
    }
  } else if (level == 2) {
    if (R(100) < stepDown) {
      m.decisionState = R(100) < stepDown / 2 ? kStudCallDown : kStudValueLow;
    } else if (R(100) < reset) {
      m.decisionState = kStudUndecided;
    }
  } else {
    if (R(100) < stepDown) {
      m.decisionState = kStudCallDown;
    } else if (R(100) < reset) {
      m.decisionState = kStudUndecided;
    }
  }
}

int32_t PassiveEnd(const StudTable& t, StudSeatMemory& m, int16_t resetChance) {
  const bool canCheck = t.pot->CanCheck() != 0;
  // A bluff that faces a bet gives up here, before the reset roll. Other states check or call, and
  // a reset lets the next turn on this street choose again.
  if (!canCheck && IsBluff(m.decisionState)) return kFold;
  if (R(100) < resetChance) m.decisionState = kStudUndecided;
  return canCheck ? kCheck : kCall;
}

int32_t LockedPlay(const StudTable& t, PokerPlayer& p, int32_t checkOneIn) {
  p.SetBetSizeMode(3);
  if (t.pot->CanCheck()) {
    // When the others have all checked, one more check would end the round with no money won, so
    // the hand bets without a roll.
    if (AllOthersChecked(t)) return kBet;
    return R(checkOneIn) == 0 ? kCheck : kBet;
  }
  return t.pot->CanRaise() ? kRaise : kCall;
}

CardMask UnseenBy(const StudTable& t, const CardSet& hand, bool baseball) {
  CardMask unseen;
  unseen.Fill();
  // The hand sets used in baseball carry wild codes in place of threes and nines, so the eight
  // natural cards are exchanged for eight wild ones. Without this the mask and the hands would use
  // different codes.
  if (baseball) {
    for (CardSuit suit : kNaturalSuits) {
      unseen.Remove(CardCode(kRankThree, suit));
      unseen.Remove(CardCode(kRankNine, suit));
    }
    for (int i = 0; i < 8; ++i) unseen.Add(CardCode(kRankWild, kSuitWild));
  }
  unseen.RemoveSet(hand);
  for (int32_t j = 0; j < kStudSeats; ++j) {
    // Folded players were dealt in too, so their up cards stay out of the mask. Hidden cards of
    // opponents are left in, as this seat cannot know them.
    if (j == t.currentSeat || !DealtIn(t, j)) continue;
    unseen.RemoveSet(baseball ? t.seats[j]->GetUpCardsThreesNinesWild() : t.seats[j]->GetUpCards());
  }
  return unseen;
}

// Scores from 0 to 10 how threatening a set of up cards looks. The aggression choice compares the
// score with R(10), so 10 takes effect every time and 0 not at all.
int16_t SevenStudShowLevel(const CardSet& up, int32_t street, bool baseball, int16_t previous) {
  const HandValue v = up.EvaluateHand(kHighRules);
  const HandCategory cat = v.GetCategory();
  const int top = v.GetTopRank().value;
  if (baseball) {
    const bool wild = up.Contains(CardCode(kRankWild, kSuitWild)) != 0;
    if (street <= 3) return wild ? 10 : 0;
    if (street == 4) {
      if (cat >= kPair) return wild ? (top == 14 ? 10 : 5) : 3;
      return 0;
    }
    if (street == 5) {
      if (cat >= kThreeOfAKind) return top == 14 ? 10 : 8;
      return cat == kPair ? 3 : 0;
    }
    if (cat >= kFourOfAKind) return 10;
    if (cat == kThreeOfAKind) return top == 14 ? 10 : 6;
    return 0;
  }
  if (street <= 3) return top == 14 ? 4 : top == 13 ? 1 : 0;
  if (street == 4) {
    if (cat >= kPair) return top >= 11 ? 10 : top >= 7 ? 7 : 5;
    return 0;
  }
  if (street == 5) {
    if (cat == kThreeOfAKind) return 10;
    if (cat == kPair) return top >= 13 ? 10 : top >= 10 ? 7 : 4;
    if (up.MaxSuitCount() == 3) return 7;
    if (cat == kHighCard && up.CountStraightGaps() == 0) return 5;
    return 0;
  }
  if (cat >= kTwoPair) return 10;
  // A pair below tens keeps the previous street's score. A pair of eights that scored 4 on street
  // 5 still scores 4 on street 6.
  if (cat == kPair) return top >= 13 ? 5 : top >= 10 ? 2 : previous;
  const int gaps = up.CountStraightGaps();
  if (gaps == 0) return 10;
  if (gaps == 1) return 5;
  const int suits = up.MaxSuitCount();
  if (suits == 4) return 10;
  if (suits == 3) return 4;
  return 0;
}

void AnalyseSevenStudStreet(const StudTable& t, int32_t street, int32_t playersDealt, int32_t playersIn) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  const bool baseball = t.wildRule == kStudBaseball;

  const int32_t raisesSeen = RaisesByOthers(t);
  const int16_t b = p.GetSevenStudBluffRange();
  const int32_t r1 = R(b);
  const int32_t r2 = R(b);
  const int16_t penalty = p.GetSevenStudRaiseBluffPenalty();
  // The offset is drawn once per street and kept, so the urge to bluff stays steady through that
  // street. Draws of 7 and 2 with two raises seen and a penalty draw of 3 give 7 - 2 - 6 = -1.
  m.bluffOffset = static_cast<int16_t>(r1 - r2 - raisesSeen * R(penalty + 1));

  const CardSet hand = baseball ? p.GetAllCardsThreesNinesWild() : p.GetHandSet();
  const CardMask unseen = UnseenBy(t, hand, baseball);
  CountSevenStudOutcomes(hand, unseen, m.outcomeCounts.data());

  // Seven-card stud has two hidden cards per player until the last card, which is also dealt face
  // down.
  const auto h = static_cast<int16_t>(street >= 7 ? 3 : 2);
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == s) {
      const CardSet up = baseball ? p.GetUpCardsThreesNinesWild() : p.GetUpCards();
      // This is the deck as the opponents see it: the seat's own hidden cards count as unseen and
      // its up cards do not. The hand includes the up cards, so they must be removed after the
      // hand is added.
      CardMask view = unseen;
      view.AddSet(hand);
      view.RemoveSet(up);
      CountStudImprovements(hand, view, up, h, m.versusBeats[s], m.versusTies[s], m.versusLoses[s]);
      const int32_t total = m.versusBeats[s] + m.versusTies[s] + m.versusLoses[s];
      // The percentage of hands the opponents could imagine here that lose to the real one. At 85
      // the hand is marked concealed in 85 of 100 cases.
      const int32_t hidden = total > 0 ? static_cast<int32_t>(m.versusLoses[s] * 100.0 / total) : 0;
      m.concealed = R(100) < hidden ? 1 : 0;
      m.showLevel = SevenStudShowLevel(up, street, baseball, m.showLevel);
    } else if (InHand(t, j)) {
      // Seats that are out of the hand keep stale counts, so each later loop over these arrays
      // must test InHand.
      const CardSet up = baseball ? t.seats[j]->GetUpCardsThreesNinesWild() : t.seats[j]->GetUpCards();
      CountStudImprovements(hand, unseen, up, h, m.versusBeats[j], m.versusTies[j], m.versusLoses[j]);
    }
  }
  m.lastStreet = static_cast<int16_t>(street);
  m.lastPlayersIn = static_cast<int16_t>(playersIn);
  if (street == 3) RollLuck(m);
  // The estimate reads the outcome counts, the versus counts and the luck factors, so it has to
  // come after all of them.
  m.winEstimate = EstimateSevenStudStrength(t, street, playersDealt, playersIn);
  m.decisionState = kStudUndecided;

  if (street >= 5) {
    // Near lock means that every remaining opponent loses in at least this share of the cases. An
    // empty count gives a share of 0 and so rules it out.
    const double bar = baseball ? 0.995 : 0.99;
    bool nearLock = true;
    for (int32_t j = 0; j < kStudSeats && nearLock; ++j) {
      if (j == s || !InHand(t, j)) continue;
      const int32_t total = m.versusBeats[j] + m.versusTies[j] + m.versusLoses[j];
      nearLock = Share(m.versusLoses[j], total) >= bar;
    }
    if (nearLock) m.decisionState = kStudNearLock;
  }
  // All cards are dealt by now, so one holding that beats the hand is enough to deny the state.
  // Ties are allowed, and this overrides a near lock.
  if (street >= 7) {
    bool beaten = false;
    for (int32_t j = 0; j < kStudSeats; ++j) {
      if (j != s && InHand(t, j) && m.versusBeats[j] > 0) beaten = true;
    }
    if (!beaten) m.decisionState = kStudUnbeatable;
  }
}

double EstimateSevenStudStrength(const StudTable& t, int32_t street, int32_t playersDealt, int32_t /*playersIn*/) {
  const int32_t s = t.currentSeat;
  PokerPlayer& p = *t.seats[s];
  StudSeatMemory& m = StudMemory()[s];
  const bool baseball = t.wildRule == kStudBaseball;
  double product = 1.0;
  const double base = p.GetSevenStudLooseLimit() / std::max(playersDealt, 1);
  const HandValue plain = p.GetHandSet().EvaluateHand(kHighRules);
  const double topFactor = baseball ? 0.0 : TopFactor(plain.GetTopRank());
  const std::array<double, 10>& q = SevenStudBaseline(street, baseball);
  std::array<double, 10> c{};
  double sum = 0.0;
  // After the loop c[i] is the sum of q[0] to q[i]. Below, outcome i is weighted by 1 - c[i - 1],
  // so it loses the baseline share of the outcomes listed before it.
  for (int i = 0; i < 10; ++i) c[i] = sum += q[i];
  const double tripsWeight = baseball || plain.GetCategory() == kThreeOfAKind ? 0.0 : 1.0;
  int32_t total = 0;
  for (int16_t n : m.outcomeCounts) total += n;
  const auto& n = m.outcomeCounts;
  double e = 0.0;
  if (total > 0) {
    if (!baseball) {
      e = n[0] * 1.0 / total + n[1] * (1 - c[0]) / total + n[2] * (1 - c[1]) / total + n[3] * (1 - c[2]) / total +
          n[4] * (1 - c[3]) / total + n[5] * (1 - c[4]) / total +
          n[6] * ((1 - topFactor * q[6]) - c[5]) * tripsWeight / total;
      if (plain.GetCategory() > kThreeOfAKind) e = 0.0;
    } else {
      e = n[0] * 1.0 / total + n[1] * (1 - c[0]) / total;
      if (p.GetAllCardsThreesNinesWild().EvaluateHand(kHighRules).GetCategory() > kThreeOfAKind) e = 0.0;
    }
  }
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == s || !InHand(t, j)) continue;
    // A loose opponent's bets carry little information, so the weight stays at 1. For the others
    // it grows with each raise and call.
    const bool loose = p.GetSevenStudUncontestedRate(static_cast<int16_t>(j), static_cast<int16_t>(playersDealt)) *
                           m.opponentLuck[j] > base;
    double w = 1.0;
    if (!loose) {
      const int16_t pos = Position(t, j);
      const int32_t rr = t.pot->GetRoundRaises(pos), rc = t.pot->GetRoundCalls(pos);
      // The hand totals include the current round, so it is subtracted to avoid counting the same
      // action under both weights.
      const int32_t hr = t.pot->GetHandRaises(pos) - rr, hc = t.pot->GetHandCalls(pos) - rc;
      const double scale = baseball ? 4.0 : 1.0;
      w = 1 + p.GetSevenStudEarlierRaiseWeight() * hr / scale + p.GetSevenStudEarlierCallWeight() * hc / scale +
          p.GetSevenStudRoundRaiseWeight() * rr / scale + p.GetSevenStudRoundCallWeight() * rc / scale;
    }
    const int32_t T = m.versusBeats[j] + m.versusTies[j] + m.versusLoses[j];
    if (T <= 0) continue;
    // With e = 0.1, w = 1.5, 20% beaten and 4% tied, the factor is 1.1 - 0.3 - 0.015 = 0.785. The
    // product can exceed 1, so it is a score and not a probability.
    product *= (1 + e) - w * m.versusBeats[j] / T - (w * 0.25) * m.versusTies[j] / T;
    // Without this floor, two negative factors would multiply into a strong positive estimate.
    if (product < 0.0) product = 0.0;
  }
  product *= m.handLuck;
  return std::min(product, 100.0);
}

int32_t ChooseSevenStudAggression(const StudTable& t, int32_t street, int32_t playersIn) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const int32_t checks = ChecksSinceLastRaise(t);
  const int32_t a = R(p.GetSevenStudCheckBluffBonus() + 1);
  const int32_t b1 = R(5);
  const int32_t b = b1 * R(m.showLevel);
  const int32_t bluff = m.bluffOffset + checks * a + b;
  // The first ten bluff points have no effect. A bluff of 25 lifts an estimate of 0.40 to 0.55.
  const double effective = bluff > 10 ? m.winEstimate + (bluff - 10) / 100.0 : m.winEstimate;
  int16_t tH = p.GetSevenStudThreshold(3);
  int16_t tM = p.GetSevenStudThreshold(2);
  int16_t tL = p.GetSevenStudThreshold(1);
  const double shift = Shift(p.GetSevenStudThresholdJitter(), playersIn);
  // Strong-looking up cards halve the bars. Otherwise a concealed hand raises them on streets 4
  // and 5, from 60 to 120 or 90, so it tends to play quietly.
  if (R(10) < m.showLevel) {
    tH /= 2, tM /= 2, tL /= 2;
  } else if (m.concealed == 1) {
    if (street == 4) {
      tH *= 2, tM *= 2, tL *= 2;
    } else if (street == 5) {
      tH = static_cast<int16_t>(tH * 3 / 2), tM = static_cast<int16_t>(tM * 3 / 2),
      tL = static_cast<int16_t>(tL * 3 / 2);
    }
  }
  return PickAggression(m, m.winEstimate, effective, tH, tM, tL, shift) ? 1 : 0;
}

int16_t AdjustedSevenStudBetChance(const StudTable& t, int32_t street, int16_t level) {
  const int16_t chance = t.seats[t.currentSeat]->GetSevenStudBetChance(level);
  const bool canCheck = t.pot->CanCheck() != 0;
  // Closes half the gap to 100, so a chance of 40 becomes 70.
  if (street >= 7 && canCheck) return static_cast<int16_t>(chance + (100 - chance) / 2);
  if (t.wildRule == kStudBaseball && street < 5 && !canCheck) return static_cast<int16_t>(chance / 2);
  return chance;
}

namespace {

int32_t SevenStudAggressive(const StudTable& t, int32_t street) {
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  const StudLevelStep step = StepLevel(m.decisionState);
  if (step.level == 0) return PassiveEnd(t, m, p.GetSevenStudResetChance());
  const int16_t level = step.level;
  const int32_t damper = t.spreadLimit ? 0 : p.GetSevenStudThirdStreetDamper();
  // A damper of 4 lets one in four hands go on. Under spread limit the damper is 0, R returns 0,
  // and no hand is held back.
  if (street == 3 && R(damper) != 0) return PassiveEnd(t, m, p.GetSevenStudResetChance());
  const int32_t r10 = R(10);
  // Threatening up cards shrink the range and make a low roll likely. With a level of 10 and a
  // draw of 9 the roll comes from R(10).
  const int32_t roll = R(100 - m.showLevel * r10);
  if (roll >= AdjustedSevenStudBetChance(t, street, level)) return PassiveEnd(t, m, p.GetSevenStudResetChance());
  const PotManager& pot = *t.pot;
  if (!pot.CanCheck() && !pot.CanRaise() && m.decisionState == step.bluffState) return kFold;
  // The bet size is set from the level held before StepDown, which may change the state for the
  // next turn.
  p.SetBetSizeMode(level);
  const int16_t d = p.GetSevenStudStepDownChance();
  const int16_t r = p.GetSevenStudResetChance();
  StepDown(m, level, d, r, false);
  if (pot.CanCheck()) return kBet;
  if (pot.CanRaise()) {
    if (t.wildRule == kStudBaseball) {
      if (R(3) != 0) return kRaise;
    } else if (t.wildRule == kStudNoWild) {
      const bool raise = street >= 7   ? R(4) != 0
                         : street == 6 ? R(4) != 0
                         : street == 5 ? R(3) != 0
                         : street == 4 ? R(2) != 0
                                       : R(5) < 2;
      if (raise) return kRaise;
    }
  }
  if (level == 3) return kCall;
  // The state is read after StepDown, so a bluff that has just become a call-down calls instead of
  // folding.
  return m.decisionState == kStudBluffMid || m.decisionState == kStudBluffLow ? kFold : kCall;
}

}  // namespace
}  // namespace stud

using namespace stud;

int32_t DecideSevenStudAction(const StudTable& t, int32_t street, int32_t playersDealt, int32_t playersIn,
                              int32_t bringIn) {
  if (!CanDecide(t)) return kFold;
  street = std::clamp(street, 3, 7);
  PokerPlayer& p = *t.seats[t.currentSeat];
  Decisions().Current(DecisionFamily::kStud) = &p;
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  if (m.lastStreet != street) {
    AnalyseSevenStudStreet(t, street, playersDealt, playersIn);
  } else if (m.lastPlayersIn != playersIn && m.decisionState != kStudUnbeatable &&
             m.decisionState != kStudNearLock && m.decisionState != kStudCallDown) {
    m.lastPlayersIn = static_cast<int16_t>(playersIn);
    m.winEstimate = EstimateSevenStudStrength(t, street, playersDealt, playersIn);
    m.decisionState = kStudUndecided;
  } else {
    m.winEstimate = EstimateSevenStudStrength(t, street, playersDealt, playersIn);
  }
  const PotManager& pot = *t.pot;
  switch (m.decisionState) {
    case kStudUnbeatable: return LockedPlay(t, p, 8);
    case kStudNearLock:
      p.SetBetSizeMode(3);
      if (pot.CanCheck()) {
        if (AllOthersChecked(t)) return kBet;
        return R(5) == 0 ? kCheck : kBet;
      }
      if (pot.CanRaise()) {
        // Both rolls must succeed, so a step-down chance of 20 gives 4 in 100.
        if (R(100) < p.GetSevenStudStepDownChance() && R(100) < p.GetSevenStudStepDownChance()) {
          m.decisionState = kStudValueHigh;
        }
        return kRaise;
      }
      return kCall;
    case kStudUndecided: break;
    default: return SevenStudAggressive(t, street);
  }
  if (!pot.FacesBet()) return ChooseSevenStudAggression(t, street, playersIn) ? SevenStudAggressive(t, street) : kCheck;
  const int32_t toCall = pot.GetAmountToCall();
  const int32_t inPot = pot.GetPot();
  // An estimate of 0.3 with 10 to call into a pot of 50 gives 0.3 / 0.2 = 1.5. With nothing to
  // call or an empty pot the huge value passes every threshold.
  const double ratio = toCall > 0 && inPot > 0 ? m.winEstimate / (static_cast<double>(toCall) / inPot) : 1e9;
  const int16_t n = p.GetSevenStudOddsNoise();
  int32_t k = 0;
  if (street == 3 && !t.spreadLimit && toCall == bringIn) {
    k = 0;
  } else if (street == 3) {
    k = n / (R(5) + 1);
  } else if (street == 4) {
    k = n / (R(2) + 1);
  } else {
    k = n * (playersIn - 1);
  }
  int32_t x = Noise(k);
  const int32_t c = std::min<int32_t>(p.GetSevenStudOddsNoise(), 10);
  if (t.wildRule == kStudBaseball) {
    // These draws lower the bar for calling, more so on early streets. A large odds noise narrows
    // them through c.
    x -= R((street == 3 ? 22 : street == 4 ? 15 : 10) - c);
    for (int i = 0; i < 3; ++i) x -= R(17 - street - c);
  } else if (street == 3) {
    x -= R(20 - c), x -= R(17 - c), x -= R(10 - c);
  } else if (street == 4) {
    x -= R(18 - c), x -= R(16 - c), x -= R(10 - c);
  } else if (street == 5) {
    x -= R(10 - c), x -= R(10 - c) / 3, x -= R(10 - c) / 3;
  } else if (street == 6) {
    x -= R(10 - c) / 3;
  }
  // The floor keeps the threshold at 0.05 or above. An x of 10 asks for a ratio over 1.5, and -10
  // for one over 0.5.
  if (x < -19) x = -19;
  const double threshold = x / 20.0 + 1.0;
  if (ratio > threshold) {
    if (ChooseSevenStudAggression(t, street, playersIn)) return SevenStudAggressive(t, street);
    if (R(100) < p.GetSevenStudCallDownChance()) m.decisionState = kStudCallDown;
    return kCall;
  }
  // A seat that faced the pot-match choice on this street seldom folds: it calls in 6 of 7 cases
  // on street 3 and in 2 of 3 on street 7.
  if (m.matchStreet == street && R(10 - street) != 0) {
    m.decisionState = kStudCallDown;
    return kCall;
  }
  return kFold;
}

void FindHighestUnseenSpade(const StudTable& t) {
  CardMask mask;
  mask.Fill();
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (DealtIn(t, j)) mask.RemoveSet(t.seats[j]->GetUpCards());
  }
  // The deuce is the fallback when no spade from ace down to three is left in the mask.
  CardCode found(kRankDeuce, kSuitSpades);
  for (int rank = kRankAce.index; rank >= kRankThree.index; --rank) {
    const CardCode spade(CardRank(static_cast<uint8_t>(rank)), kSuitSpades);
    if (mask.Contains(spade)) {
      found = spade;
      break;
    }
  }
  StudShowing().highestUnseenSpade = found;
}

void EstimateUpCardPotentials(const StudTable& t) {
  CardMask mask;
  mask.Fill();
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (DealtIn(t, j)) mask.RemoveSet(t.seats[j]->GetUpCards());
  }
  for (int32_t j = 0; j < kStudSeats; ++j) {
    StudShowing().upCardPotential[j] =
        InHand(t, j) ? BestWithOneMoreCard(t.seats[j]->GetUpCards(), mask) : HandValue(kHighCard, kHandRankNone);
  }
}

int32_t DecideBaseballPotMatch(const StudTable& t, int32_t street) {
  if (!CanDecide(t)) return 0;
  street = std::clamp(street, 3, 7);
  PokerPlayer& p = *t.seats[t.currentSeat];
  StudSeatMemory& m = StudMemory()[t.currentSeat];
  m.matchStreet = static_cast<int16_t>(street);
  Decisions().Current(DecisionFamily::kStud) = &p;
  const int32_t pot = t.pot->GetPot();
  const int32_t stack = p.GetMoney();
  // A stack smaller than the pot lowers the ratio: 50 against 200 gives 0.25. Larger stacks count
  // as 1.
  const double ratio = pot > 0 && stack <= pot ? static_cast<double>(stack) / pot : 1.0;
  const double r = ratio / 4.0;
  const HandValue hand = p.GetAllCardsThreesNinesWild().EvaluateHand(kHighRules);
  if (street <= 4) {
    int32_t showing = 0;
    for (int32_t j = 0; j < kStudSeats; ++j) {
      if (j != t.currentSeat && InHand(t, j) &&
          t.seats[j]->GetUpCardsThreesNinesWild().Contains(CardCode(kRankWild, kSuitWild))) {
        ++showing;
      }
    }
    if (showing == 0) return 1;
    const HandValue bar = street == 3      ? HandValue(kPair, kHandRankAce)
                          : showing == 1 ? HandValue(kThreeOfAKind, kHandRankEight)
                                         : HandValue(kThreeOfAKind, kHandRankAce);
    if (hand >= bar) return 1;
    const double K = street == 3 ? (showing == 1 ? 150.0 : 300.0) : (showing == 1 ? 100.0 : 350.0);
    // A smaller range makes a bluff match more likely. On street 3 with one wild card showing, a
    // full ratio gives 37 and a ratio of 0.25 gives 9.
    const auto k = static_cast<int32_t>(K * r);
    return R(k) < p.GetSevenStudBluffRange() ? 1 : 0;
  }
  for (int32_t j = 0; j < kStudSeats; ++j) {
    if (j == t.currentSeat || !InHand(t, j)) continue;
    // If an opponent's up cards alone beat the whole hand, matching is refused.
    if (hand < t.seats[j]->GetUpCardsThreesNinesWild().EvaluateHand(kHighRules)) return 0;
  }
  if (hand.GetCategory() >= kStraightFlush) return 1;
  const int32_t a = R(p.GetSevenStudBluffRange() / 4);
  const int32_t b = R(13);
  const double x = (a + b * 5 + 70) / 100.0;
  // The estimate comes from the seat's last betting decision. With a = 2, b = 6 and an estimate of
  // 0.2, 1.02 * 0.2 = 0.204 exceeds the largest possible bar of 0.125, so the seat matches.
  return x * m.winEstimate > r / 2.0 ? 1 : 0;
}

}  // namespace poker
