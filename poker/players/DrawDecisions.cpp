/*
 * Picks the bets and discards of a computer seat in five-card draw, high or lowball, through one
 * shared decision that a small variant object adapts to either game. A betting call turns the hand
 * into a class, the class and the opponents' betting into a win estimate, and the estimate into a
 * plan kept in the seat's record between calls. The luck factors must be rolled before a hand is
 * classified, because classifying already weighs the made hand with them. The high game's discard
 * step leaves bluff flags in the same record, which the betting after the draw then reads.
 */
#include "poker/players/DrawDecisions.h"

#include <algorithm>

#include "poker/analysis/HighDrawClasses.h"
#include "poker/analysis/LowballClasses.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/players/DecisionTable.h"

namespace poker {
namespace {

using decision::ChecksBeforeBet;
using decision::ForEachOpponent;
using decision::OthersChecked;
using decision::R;

// High hands classify with a pair of jacks as class 14 and a straight flush as 28.
constexpr int16_t kPairOfJacks = 14;
constexpr int16_t kPairOfQueens = 15;
constexpr int16_t kStraightFlushClass = 28;

// The player counts of the opponent statistics and of the fair-share divisions.
int32_t Players(int32_t n) { return std::clamp(n, 2, 8); }

// Null when nobody can act. The functions reachable from outside test this before they touch Seat;
// PlanBet, FoldsToBet and LevelPlanAction dereference it at once and rely on the test in Decide.
PokerPlayer* Acting(const DrawTable& t) { return decision::SeatPlayer(t); }
DrawSeatState& Seat(const DrawTable& t) { return DrawSeats()[t.currentSeat]; }
int16_t Position(const PokerPlayer& p) { return static_cast<int16_t>(p.GetBettingPosition()); }

// The getters of one variant's parameter block (the high draw's or lowball's).
struct Getters {
  int16_t (PokerPlayer::*callLooseness)() const;
  int16_t (PokerPlayer::*checkBluffFactor)() const;
  // Takes a level of 1 to 3 and gives percentage points: 20 is read as 0.20.
  int16_t (PokerPlayer::*betThreshold)(int16_t) const;
  int16_t (PokerPlayer::*thresholdNoise)() const;
  int16_t (PokerPlayer::*foldNoise)() const;
  int16_t (PokerPlayer::*callDownChance)() const;
  int16_t (PokerPlayer::*stepDownChance)() const;
  int16_t (PokerPlayer::*resetChance)() const;
  int16_t (PokerPlayer::*raisePenalty)() const;
  int16_t (PokerPlayer::*bluffRange)() const;
};
// Filled by position. Apart from betThreshold the entries share one type, so two swapped getters
// would still compile; keep the order of the struct.
constexpr Getters kHigh{&PokerPlayer::GetDrawCallLooseness,   &PokerPlayer::GetDrawCheckBluffFactor,
                        &PokerPlayer::GetDrawBetThreshold,    &PokerPlayer::GetDrawThresholdNoise,
                        &PokerPlayer::GetDrawFoldNoise,       &PokerPlayer::GetDrawCallDownChance,
                        &PokerPlayer::GetDrawStepDownChance,  &PokerPlayer::GetDrawResetChance,
                        &PokerPlayer::GetDrawRaisePenalty,    &PokerPlayer::GetDrawBluffRange};
constexpr Getters kLow{&PokerPlayer::GetLowballCallLooseness,  &PokerPlayer::GetLowballCheckBluffFactor,
                       &PokerPlayer::GetLowballBetThreshold,   &PokerPlayer::GetLowballThresholdNoise,
                       &PokerPlayer::GetLowballFoldNoise,      &PokerPlayer::GetLowballCallDownChance,
                       &PokerPlayer::GetLowballStepDownChance, &PokerPlayer::GetLowballResetChance,
                       &PokerPlayer::GetLowballRaisePenalty,   &PokerPlayer::GetLowballBluffRange};

// A getter's value compared with a fresh draw: the getter draws first.
bool Beats(int16_t value, int32_t range) { return value > R(range); }

int32_t RaisesSeen(const DrawTable& t) {
  int32_t raises = 0;
  ForEachOpponent(t, [&](int32_t, int16_t pos) {
    raises += t.pot->GetHandRaises(pos);
    return true;
  });
  return raises;
}

// The plan of a value bet or bluff from the win estimate against the three
// thresholds with their noise; 1 when a plan was chosen.
int32_t PlanBet(const DrawTable& t, const Getters& g, int32_t activePlayers) {
  const PokerPlayer& p = *Acting(t);
  DrawSeatState& s = Seat(t);
  const int32_t checks = ChecksBeforeBet(t);
  // One draw is shared by all the checks. With an offset of 4, 3 checks and a draw of 5, q is 19
  // and the bluff estimate is the real one plus 0.09; up to q = 10 there is no bonus.
  const int32_t r = R((p.*g.checkBluffFactor)() + 1);
  const int32_t q = s.handOffset + checks * r;
  const double e = s.winEstimate;
  const double bluff = q < 11 ? e : e + (q - 10) / 100.0;
  const double t3 = (p.*g.betThreshold)(3) / 100.0;
  const double t2 = (p.*g.betThreshold)(2) / 100.0;
  const double t1 = (p.*g.betThreshold)(1) / 100.0;
  const int16_t x = (p.*g.thresholdNoise)();
  const int32_t a = R(x);
  const int32_t b = R(x);
  // The fair share, 1 over the players left, blurred by two draws that cancel on average. With a
  // noise of 10 and 4 players it lies between 0.2275 and 0.2725, so a threshold of 20 asks for an
  // estimate of roughly 0.45.
  const double d = (a / 100.0 + 1.0 - b / 100.0) / std::max(activePlayers, 1);
  // The first rule that holds wins, so the order is the policy: level 3 value comes before
  // everything, and a pat bluff made at the draw outranks a level 2 value bet. The rules on the
  // raised bluff estimate come last.
  const struct {
    bool holds;
    int16_t plan;
  } rules[] = {
      {e > t3 + d, kDrawPlanValue3},     {s.patBluff != 0, kDrawPlanBluff3},    {e > t2 + d, kDrawPlanValue2},
      {s.oneCardBluff != 0, kDrawPlanBluff2}, {e > t1 + d, kDrawPlanValue1}, {bluff > t3 + d, kDrawPlanBluff3},
      {bluff > t2 + d, kDrawPlanBluff2}, {bluff > t1 + d, kDrawPlanBluff1},
  };
  for (const auto& rule : rules) {
    if (rule.holds) {
      s.plan = rule.plan;
      return 1;
    }
  }
  return 0;
}

int16_t PlanLevel(int16_t plan) {
  switch (plan) {
    case kDrawPlanValue3: case kDrawPlanBluff3: return 3;
    case kDrawPlanValue2: case kDrawPlanBluff2: return 2;
    case kDrawPlanValue1: case kDrawPlanBluff1: return 1;
    default: return 0;
  }
}
// Relies on the three bluff plans being consecutive values of the enum.
bool IsBluff(int16_t plan) { return plan >= kDrawPlanBluff1 && plan <= kDrawPlanBluff3; }

// The variant's own steps around the shared decision.
struct Variant {
  const Getters& g;
  bool lowball;
  void RollLuck(const DrawTable& t) const { lowball ? draw::RollLowballLuck(t) : draw::RollDrawLuck(t); }
  void Classify(const DrawTable& t, int32_t before, int32_t players) const {
    lowball ? draw::ClassifyLowballHand(t, before, players) : draw::ClassifyDrawHand(t, before, players);
  }
  double WinChance(const DrawTable& t, int32_t before, int32_t players) const {
    return lowball ? draw::LowballWinChance(t, before, players, 0) : draw::DrawWinChance(t, before, players);
  }
  int16_t RaiseChance(const DrawTable& t, int32_t before, int16_t level, int32_t active) const {
    return lowball ? draw::LowballRaiseChance(t, before, level) : draw::DrawRaiseChance(t, before, level, active);
  }
  // The plan a strong class starts the phase with (1 for any other).
  int16_t StartPlan(int16_t handClass) const {
    // Class 38 starts strong 8 times in 10, class 37 7 times and class 36 5 times. The rest start
    // neutral and must earn a plan in PlanBet.
    if (lowball) {
      if (handClass == 41) return kDrawPlanMonster;
      if (handClass == 40 || handClass == 39) return kDrawPlanStrong;
      if (handClass == 38) return R(10) < 8 ? kDrawPlanStrong : kDrawPlanNeutral;
      if (handClass == 37) return R(10) < 7 ? kDrawPlanStrong : kDrawPlanNeutral;
      if (handClass == 36) return R(10) < 5 ? kDrawPlanStrong : kDrawPlanNeutral;
      return kDrawPlanNeutral;
    }
    if (handClass == kStraightFlushClass) return kDrawPlanMonster;
    if (handClass == 27 || handClass == 26) return kDrawPlanStrong;
    if (handClass == 25) return R(5) < 4 ? kDrawPlanStrong : kDrawPlanNeutral;
    if (handClass == 24) return R(5) < 3 ? kDrawPlanStrong : kDrawPlanNeutral;
    return kDrawPlanNeutral;
  }
};

// Plan 1 facing a bet: whether the pot odds, with their noise, make it a fold.
bool FoldsToBet(const DrawTable& t, const Variant& v, int32_t before, int32_t active) {
  const PokerPlayer& p = *Acting(t);
  const PotManager& pot = *t.pot;
  const int32_t toCall = pot.GetAmountToCall();
  const int32_t inPot = pot.GetPot();
  // The estimate over the price of the call. Calling 2 into a pot of 10 with an estimate of 0.3
  // gives 0.3 / 0.2 = 1.5. Nothing to call or an empty pot would divide by zero, so the ratio is
  // then set high enough to stay in.
  const double ratio = toCall > 0 && inPot > 0 ? Seat(t).winEstimate / (static_cast<double>(toCall) / inPot) : 1e9;
  int32_t n = (p.*v.g.foldNoise)() * (R(active - 1) + 1);
  if (before && !t.spreadLimit) n = 0;
  const int32_t n1 = R(n), n2 = R(n), n3 = R(n);
  int32_t noise = n1 + n2 - n3;
  if (before) {
    noise -= R((p.*v.g.callLooseness)());
    if (!t.spreadLimit && toCall <= t.earlyBet) noise -= R((p.*v.g.callLooseness)());
    if (!t.spreadLimit) noise -= R((p.*v.g.callLooseness)() / 2);
  }
  // Holds the bar at 1 - 19/20 = 0.05 or above, so an estimate of 0 facing a real price still
  // folds.
  noise = std::max(noise, -19);
  return ratio <= 1.0 + noise / 20.0;
}

// The value and bluff plans of a level (step 7), or -1 to fall through to the
// passive close.
int32_t LevelPlanAction(const DrawTable& t, const Variant& v, int32_t before, int32_t active) {
  PokerPlayer& p = *Acting(t);
  DrawSeatState& s = Seat(t);
  const PotManager& pot = *t.pot;
  const int16_t level = PlanLevel(s.plan);
  if (level == 0) return -1;
  // Failing this draw is not yet a fold: -1 hands over to the passive close, which checks, calls
  // or drops a bluff.
  if (R(100) >= v.RaiseChance(t, before, level, active)) return -1;
  p.SetBetSizeMode(level);
  const bool bluffPlan = IsBluff(s.plan);
  if (!pot.CanCheck() && !pot.CanRaise() && bluffPlan) return kFold;
  if (R(100) < (p.*v.g.stepDownChance)()) {
    // A bluff steps down to a value plan, not to a smaller bluff: level 3 becomes Value2. Besides
    // the next decision, this affects the fold test further down.
    s.plan = level == 3 ? kDrawPlanValue2 : level == 2 ? kDrawPlanValue1 : kDrawPlanCallDown;
  } else if (R(100) < (p.*v.g.resetChance)()) {
    s.plan = kDrawPlanNeutral;
  }
  if (pot.CanCheck()) return kBet;
  if (pot.CanRaise() && R(3) != 0) return kRaise;
  if (level <= 2 && IsBluff(s.plan)) return kFold;
  return kCall;
}

int32_t Decide(const DrawTable& t, const Variant& v, int32_t before, int32_t dealt, int32_t active,
               int32_t anteMultiplier) {
  PokerPlayer* player = Acting(t);
  if (!player) return kFold;
  PokerPlayer& p = *player;
  const PotManager& pot = *t.pot;
  DrawSeatState& s = Seat(t);
  before = before ? 1 : 0;
  const int16_t marker = before ? 1 : 2;
  // 1. The phase's bookkeeping.
  if (s.roundMarker == marker) {
    // An unchanged player count or a committed plan needs just a new estimate. A committed plan
    // does not take over a changed count, so once a strong hand has dropped to Value3 the next
    // call still finds the difference and classifies afresh.
    if (s.lastPlayersInHand == active || s.plan == kDrawPlanMonster || s.plan == kDrawPlanStrong ||
        s.plan == kDrawPlanCallDown) {
      s.winEstimate = v.WinChance(t, before, dealt);
    } else {
      s.lastPlayersInHand = static_cast<int16_t>(active);
      v.Classify(t, before, active);
      s.winEstimate = v.WinChance(t, before, dealt);
      s.plan = kDrawPlanNeutral;
    }
  } else {
    // 2. The first decision of the phase.
    if (before) v.RollLuck(t);
    // Needs the luck rolled just above in the first round; after the draw the factors of that
    // round are still in force.
    v.Classify(t, before, active);
    const int32_t raisesSeen = RaisesSeen(t);
    if (before) {
      const int16_t range = (p.*v.g.bluffRange)();
      const int32_t a = R(range);
      const int32_t b = R(range);
      // With draws of 7 and 3, two raises seen and a penalty draw of 1, the offset is 7 - 3 - 2 =
      // 2. A higher offset brings bluffs nearer.
      s.handOffset = static_cast<int16_t>(a - b - raisesSeen * R((p.*v.g.raisePenalty)() + 1));
    } else {
      // Continues from the first round's offset. The raises counted are those of the whole hand,
      // so earlier ones weigh in again.
      s.handOffset = static_cast<int16_t>(s.handOffset - raisesSeen * R((p.*v.g.raisePenalty)() + 1));
    }
    s.roundMarker = marker;
    s.lastPlayersInHand = static_cast<int16_t>(active);
    s.winEstimate = v.WinChance(t, before, dealt);
    s.plan = v.StartPlan(s.handClass);
  }
  // 3. Opening a pot that was passed and re-anted.
  if (!v.lowball && before && anteMultiplier > 1 && pot.CanCheck() && s.handClass >= kPairOfJacks &&
      s.handClass <= kStraightFlushClass) {
    // One attempt to open per pass. A multiplier of 3 with 6 dealt gives a limit of 4, hence 3
    // passes; at a chance of 20 percent that opens about 49 times in 100.
    for (int32_t i = 1; i < anteMultiplier + (8 - dealt) / 2; ++i) {
      if (R(100) < p.GetDrawReopenChance()) {
        p.SetBetSizeMode(static_cast<int16_t>(R(3) + 1));
        return kBet;
      }
    }
  }
  // 4, 5. The monster and the strong hand.
  if (s.plan == kDrawPlanMonster || s.plan == kDrawPlanStrong) {
    const bool monster = s.plan == kDrawPlanMonster;
    p.SetBetSizeMode(3);
    // When the others have checked it bets outright. Otherwise it checks once in 8 draws with the
    // monster and once in 5 with the strong hand.
    if (pot.CanCheck()) return OthersChecked(t) || R(monster ? 8 : 5) != 0 ? kBet : kCheck;
    if (!pot.CanRaise()) return kCall;
    if (monster) return kRaise;
    // Both draws must succeed, so a chance of 30 percent weakens the plan 9 times in 100. The
    // raise is still made this time.
    if (R(100) < (p.*v.g.stepDownChance)() && R(100) < (p.*v.g.stepDownChance)()) s.plan = kDrawPlanValue3;
    return kRaise;
  }
  // 6. The neutral plan.
  if (s.plan == kDrawPlanNeutral) {
    if (!pot.FacesBet()) {
      if (PlanBet(t, v.g, active) == 0) return kCheck;
    } else {
      if (FoldsToBet(t, v, before, active)) return kFold;
      if (PlanBet(t, v.g, active) == 0) {
        // Calling down skips the fold test in later decisions of the phase, unless the reset at
        // the end makes the plan neutral again.
        if (R(100) < (p.*v.g.callDownChance)()) s.plan = kDrawPlanCallDown;
        return kCall;
      }
    }
  }
  // 7. The level plans.
  const int32_t action = LevelPlanAction(t, v, before, active);
  if (action >= 0) return action;
  // 8. Calling down, or a raise chance not taken.
  if (!pot.CanCheck() && IsBluff(s.plan)) return kFold;
  if (R(100) < (p.*v.g.resetChance)()) s.plan = kDrawPlanNeutral;
  return pot.CanCheck() ? kCheck : kCall;
}

void ClearFlags(int32_t flags[5]) { std::fill(flags, flags + 5, 0); }

}  // namespace

std::array<DrawSeatState, 8>& DrawSeats() {
  static std::array<DrawSeatState, 8> seats{};
  return seats;
}

// Clearing the marker is enough to send the next decision down the first-decision path. Seats
// outside 0..7 are ignored.
void ResetDrawPhase(int32_t seat) {
  if (seat >= 0 && seat < 8) DrawSeats()[seat].roundMarker = 0;
}

namespace draw {

void RollDrawLuck(const DrawTable& t) {
  if (!Acting(t)) return;
  DrawSeatState& s = Seat(t);
  const int32_t a = R(21), b = R(21), c = R(21), d = R(21);
  // Four draws of 0 to 20 put the factor between 0.60 and 1.40, clustered around 1.00.
  s.handLuck = (a + b + c + d + 60) / 100.0;
  for (double& luck : s.opponentLuck) {
    const int32_t x = R(51), y = R(51), z = R(51);
    luck = (x + y + z + 25) / 100.0;
  }
}

void RollLowballLuck(const DrawTable& t) {
  if (!Acting(t)) return;
  DrawSeatState& s = Seat(t);
  const int32_t a = R(11), b = R(11), c = R(11), d = R(11);
  s.handLuck = (a + b + c + d + 80) / 100.0;
  for (double& luck : s.opponentLuck) {
    const int32_t x = R(51), y = R(51), z = R(51);
    luck = (x + y + z + 25) / 100.0;
  }
}

double DrawWinChance(const DrawTable& t, int32_t before, int32_t players) {
  const PokerPlayer* acting = Acting(t);
  if (!acting) return 0.0;
  const PokerPlayer& p = *acting;
  const DrawSeatState& s = Seat(t);
  const PotManager& pot = *t.pot;
  const auto n = static_cast<int16_t>(Players(players));
  double chance = 1.0;
  const double bar = p.GetDrawStrongBar() / n;
  ForEachOpponent(t, [&](int32_t j, int16_t pos) {
    const PokerPlayer& o = *t.seats[j];
    const double strength = p.GetDrawOpponentStrength(static_cast<int16_t>(j), n) * s.opponentLuck[j];
    const double v = p.GetDrawClassValue(s.handClass) / 1000.0;
    double factor = v;
    // An opponent rated above the bar keeps the plain class value as factor: the betting of that
    // seat is ignored.
    if (strength <= bar) {
      int32_t raises = pot.GetHandRaises(pos), calls = pot.GetHandCalls(pos), earlierRaises = 0, earlierCalls = 0;
      if (!before) {
        // After the draw, three raises in the hand of which one is this round's count as 2 earlier
        // raises and, doubled, 2 current ones.
        earlierRaises = raises - pot.GetRoundRaises(pos);
        earlierCalls = calls - pot.GetRoundCalls(pos);
        raises = 2 * pot.GetRoundRaises(pos);
        calls = 2 * pot.GetRoundCalls(pos);
      }
      // Raises and calls count twice as much when the acting seat opened; after the draw this
      // comes on top of the first doubling.
      if (p.GetOpenedPot()) raises *= 2, calls *= 2;
      const int32_t checks = before && raises == 0 && calls == 0 ? pot.GetHandChecks(pos) : 0;
      double f = 1.0 + earlierRaises * p.GetDrawEarlierRaiseWeight();
      f += earlierCalls * p.GetDrawEarlierCallWeight();
      f += raises * p.GetDrawRaiseWeight();
      f += calls * p.GetDrawCallWeight();
      f -= checks * p.GetDrawCallLooseness() / 100.0;
      if (!before) {
        switch (o.GetCardsDrawn()) {
          case 0: f += p.GetDrawDrew0Weight(); break;
          case 1: f += p.GetDrawDrew1Weight(); break;
          case 2: f += p.GetDrawDrew2Weight(); break;
          case 3: f += p.GetDrawDrew3Weight(); break;
          default: break;
        }
      }
      if (o.GetOpenedPot()) f += p.GetDrawDrew3Weight();
      // Scales the chance of losing to this opponent. With v = 0.7 and f = 1.5 the factor is 1 -
      // 0.3 * 1.5 = 0.55; f = 1 leaves v.
      factor = 1.0 - (1.0 - v) * f;
    }
    // A large f makes the factor negative; without the floor two such factors would multiply to a
    // positive chance.
    chance = std::max(chance * factor, 0.0);
    if (!before && o.GetOpenedPot() && s.handClass < kPairOfQueens) chance = 0.0;
    return true;
  });
  // A hand set to draw is worth its class value, so the opponents' product is dropped.
  if (s.drawingFlag) chance = p.GetDrawClassValue(s.handClass) / 1000.0;
  // The luck can lift the result above 1: 0.9 * 1.3 is 1.17. It is an estimate, not a strict
  // probability.
  return std::min(chance * s.handLuck, 100.0);
}

double LowballWinChance(const DrawTable& t, int32_t before, int32_t players, int32_t drawingMode) {
  const PokerPlayer* acting = Acting(t);
  if (!acting) return 0.0;
  const PokerPlayer& p = *acting;
  const DrawSeatState& s = Seat(t);
  const PotManager& pot = *t.pot;
  const auto n = static_cast<int16_t>(Players(players));
  double chance = 1.0;
  const double bar = p.GetLowballStrongBar() / n;
  ForEachOpponent(t, [&](int32_t j, int16_t pos) {
    const PokerPlayer& o = *t.seats[j];
    const double strength = p.GetLowballOpponentStrength(static_cast<int16_t>(j), n) * s.opponentLuck[j];
    const double v = p.GetLowballClassValue(s.handClass) / 1000.0;
    double factor = v;
    if (strength <= bar) {
      int32_t raises = 0, calls = 0, earlierRaises = 0, earlierCalls = 0, checks = 0;
      if (!before) {
        raises = pot.GetRoundRaises(pos);
        calls = pot.GetRoundCalls(pos);
        earlierRaises = pot.GetHandRaises(pos) - raises;
        earlierCalls = pot.GetHandCalls(pos) - calls;
        checks = raises == 0 && calls == 0 ? pot.GetRoundChecks(pos) : 0;
      } else {
        raises = pot.GetHandRaises(pos);
        calls = pot.GetHandCalls(pos);
        checks = raises == 0 && calls == 0 ? pot.GetHandChecks(pos) : 0;
      }
      if (drawingMode) {
        // The checks were settled above from the real counts, so they still apply when the bets
        // move to the earlier-round weights.
        earlierRaises = raises, earlierCalls = calls;
        raises = calls = 0;
      }
      double drawTerm = 0.0;
      const int32_t drawn = o.GetCardsDrawn();
      if (drawingMode) {
        drawTerm = drawn == 1 ? p.GetLowballDrew1Weight() : drawn < 2 ? p.GetLowballDrew0Weight()
                                                                      : p.GetLowballDrewMoreWeight();
      } else if (!before) {
        drawTerm = drawn == 0   ? p.GetLowballDrew0Weight()
                   : drawn == 1 ? p.GetLowballDrew1Weight()
                   : drawn > 1  ? p.GetLowballDrewMoreWeight()
                                : 0.0;
      }
      double f = 1.0 + earlierRaises * p.GetLowballEarlierRaiseWeight();
      f += earlierCalls * p.GetLowballEarlierCallWeight();
      f += raises * p.GetLowballRaiseWeight();
      f += calls * p.GetLowballCallWeight();
      // Dividing by 35 makes a check weigh nearly three times what it does in the high game for
      // the same looseness.
      f -= checks * p.GetLowballCallLooseness() / 35.0;
      f += drawTerm;
      factor = 1.0 - (1.0 - v) * f;
    }
    chance = std::max(chance * factor, 0.0);
    return true;
  });
  if (s.drawingFlag) chance = p.GetLowballClassValue(s.handClass) / 1000.0;
  return std::min(chance * s.handLuck, 100.0);
}

void ClassifyDrawHand(const DrawTable& t, int32_t before, int32_t players) {
  const PokerPlayer* p = Acting(t);
  if (!p) return;
  DrawSeatState& s = Seat(t);
  const CardSet hand = p->GetHandSet();
  s.handClass = DrawPatClass(hand);
  // The made hand's class and a cleared flag must be in the record before DrawWinChance runs; with
  // the flag still set it would return a plain class value.
  s.drawingFlag = 0;
  if (!before) return;
  const int16_t d = DrawDrawingClass(hand);
  // Switches when the made hand's chance falls short of the draw's value: 0.28 against a value of
  // 350, or 0.35, goes to the draw. A negative class means there is none.
  if (d >= 0 && DrawWinChance(t, 1, players) < p->GetDrawClassValue(d) / 1000.0) {
    s.handClass = d;
    s.drawingFlag = 1;
  }
}

void ClassifyLowballHand(const DrawTable& t, int32_t before, int32_t players) {
  const PokerPlayer* p = Acting(t);
  if (!p) return;
  DrawSeatState& s = Seat(t);
  const CardSet hand = p->GetHandSet();
  s.handClass = LowballPatClass(hand);
  s.drawingFlag = 0;
  if (!before) return;
  int16_t best = -1;
  for (const int16_t c : {LowballDrawOneClass(hand), LowballDrawTwoClass(hand), LowballDrawThreeClass(hand)}) {
    // On equal values the earlier candidate stays, so the draw of fewer cards wins.
    if (c >= 0 && (best < 0 || p->GetLowballClassValue(c) > p->GetLowballClassValue(best))) best = c;
  }
  if (best < 0) return;
  const double w = LowballWinChance(t, 1, players, 1);
  // Below 0.2 the made hand is given up even for a draw worth less, say 0.15 against 0.10.
  if (w < p->GetLowballClassValue(best) / 1000.0 || w < 0.2) {
    s.handClass = best;
    s.drawingFlag = 1;
  }
}

int16_t DrawRaiseChance(const DrawTable& t, int32_t before, int16_t level, int32_t active) {
  const PokerPlayer* p = Acting(t);
  if (!p) return 0;
  const int16_t c = p->GetDrawRaiseChance(level);
  // Goes halfway to 100: 40 becomes 70.
  if (!before && t.pot->CanCheck()) return static_cast<int16_t>(c + (100 - c) / 2);
  // Zero for a first raise against one opponent. Three active players and one raise of its own
  // give 2, which halves the chance after the draw and takes it to two thirds before.
  const int32_t n = t.pot->GetRoundRaises(Position(*p)) + active - 2;
  if (!before) {
    return static_cast<int16_t>(n == 1 ? c * 2 / 3 : n == 2 ? c / 2 : n == 3 ? c / 3 : n > 3 ? c / 4 : c);
  }
  return static_cast<int16_t>(n == 2 ? c * 2 / 3 : n == 3 ? c / 2 : n > 3 ? c / 3 : c);
}

int16_t LowballRaiseChance(const DrawTable& t, int32_t before, int16_t level) {
  const PokerPlayer* p = Acting(t);
  if (!p) return 0;
  const int16_t c = p->GetLowballRaiseChance(level);
  if (!before && t.pot->CanCheck()) return static_cast<int16_t>(c + (100 - c) / 2);
  return c;
}

int16_t ChooseDrawMode(const DrawTable& t, const CardSet& hand) {
  const PokerPlayer* acting = Acting(t);
  if (!acting) return kDrawNormal;
  const PokerPlayer& p = *acting;
  DrawSeatState& s = Seat(t);
  // Cleared before any later exit, so flags of an earlier hand do not carry into the betting after
  // this draw.
  s.patBluff = 0;
  s.oneCardBluff = 0;
  if (s.drawingFlag || p.IsPlaying() == kAllInPlaying) return kDrawNormal;
  const HandCategory category = hand.EvaluateHand(kHighRules).GetCategory();
  // Both tests of a bluff pass: the bluff range against two fresh draws.
  const auto bluffs = [&](int32_t first, int32_t second) {
    // With a bluff range of 30, bounds of 600 and 200 pass at 5 and 15 percent, together 0.75
    // percent. The second draw is skipped when the first fails.
    return Beats(p.GetDrawBluffRange(), first) && Beats(p.GetDrawBluffRange(), second);
  };
  if (category == kFourOfAKind) return R(2) == 0 ? kStandPat : kDrawNormal;
  // Three of a kind now and then draws two, keeping the three alone.
  if (category == kThreeOfAKind) return Beats(p.GetDrawVariationChance(), 20) ? kDrawTwo : kDrawNormal;
  if (category == kTwoPair) {
    if (!bluffs(600, 200)) return kDrawNormal;
    s.patBluff = 1;
    return kStandPat;
  }
  if (category == kPair || category == kHighCard) {
    if (Beats(p.GetDrawVariationChance(), 80)) return kDrawTwo;
    if (bluffs(1200, 400)) {
      s.oneCardBluff = 1;
      return kDrawOne;
    }
    if (bluffs(1200, 400)) {
      s.patBluff = 1;
      return kStandPat;
    }
  }
  return kDrawNormal;
}

}  // namespace draw

int32_t DecideDrawAction(const DrawTable& t, int32_t before, int32_t dealt, int32_t active, int32_t anteMultiplier) {
  return Decide(t, Variant{kHigh, false}, before, dealt, active, anteMultiplier);
}

int32_t DecideLowballAction(const DrawTable& t, int32_t before, int32_t dealt, int32_t active) {
  return Decide(t, Variant{kLow, true}, before, dealt, active, 1);
}

void ComputerDrawDiscards(const DrawTable& t, int32_t flags[5], int32_t active) {
  ClearFlags(flags);
  const PokerPlayer* p = Acting(t);
  if (!p || p->GetCardCount() != 5) return;
  // A marker other than 1 means the seat has made no decision before this draw, so the luck in the
  // record is not this hand's.
  if (Seat(t).roundMarker != 1) draw::RollDrawLuck(t);
  draw::ClassifyDrawHand(t, 1, active);
  const CardSet hand = p->GetHandSet();
  const int16_t mode = draw::ChooseDrawMode(t, hand);
  ChooseHighDiscards(hand, Seat(t).handClass, flags, mode);
}

// Same order as the high version, but without a bluff choice: the class alone settles the
// discards.
void ComputerLowballDiscards(const DrawTable& t, int32_t flags[5], int32_t active) {
  ClearFlags(flags);
  const PokerPlayer* p = Acting(t);
  if (!p || p->GetCardCount() != 5) return;
  if (Seat(t).roundMarker != 1) draw::RollLowballLuck(t);
  draw::ClassifyLowballHand(t, 1, active);
  ChooseLowballDiscards(p->GetHandSet(), Seat(t).handClass, flags);
}

}  // namespace poker
