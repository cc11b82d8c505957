/*
 * Decides how a computer seat bets and discards in five-card draw. A state kept for each seat
 * carries its luck, hand class, estimated strength and current plan from turn to turn. The first
 * decision of a betting round classifies the hand, estimates its chance against the opponents'
 * actions and sets a starting plan; later turns refresh the chance and follow or change that plan.
 * The discard choice falls between the rounds and leaves bluff flags that the raise planning
 * reads. A seat must be reset before a new hand, or a hand that ended before the draw would pass
 * its plan on to the next.
 */
#include "netpoker/ai/ComputerDecisions.h"

#include <algorithm>
#include <limits>

#include "platform/system/Random.h"

namespace netpoker::ai {
namespace {

// The classes the decisions name: a pair of queens, and the strong made hands
// that start a round with a plan of their own.
constexpr int16_t kPairOfQueens = 15;
constexpr int16_t kStraightClass = 24;
constexpr int16_t kFlushClass = 25;
constexpr int16_t kFullHouseClass = 26;
constexpr int16_t kFourOfAKindClass = 27;
constexpr int16_t kStraightFlushClass = 28;

constexpr int32_t kInHand = 1;
constexpr int32_t kAllIn = 2;

// The lowest value of the fold noise: the bar v / 20 + 1 stays at 0.05 or above.
constexpr int32_t kLowestFoldNoise = -19;
constexpr double kFoldNoiseScale = 20.0;
constexpr double kChanceBar = 100.0;
constexpr double kPerMille = 1000.0;
constexpr double kPercent = 100.0;

// One set of states serves the whole program, indexed by seat number alone. Two tables in play at
// once would share them.
std::array<KIVDrawSeatState, kKIVTableSeats>& Seats() {
  static std::array<KIVDrawSeatState, kKIVTableSeats> seats{};
  return seats;
}

/// A draw from [0, n); 0 without drawing for a range of 0 or less.
int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

/// A player count as a table size 2..8 (the divisions and the observations).
int32_t TableSize(int32_t players) { return std::clamp<int32_t>(players, kKIVMinTablePlayers, kKIVMaxTablePlayers); }

// Seat and Self index their arrays without a check, so a function that can be called from outside
// must pass this test before using them.
bool Ready(const KIVDrawTable& t) {
  return t.currentSeat >= 0 && t.currentSeat < kKIVTableSeats && t.pot != nullptr && t.player != nullptr;
}

KIVDrawSeatState& Seat(const KIVDrawTable& t) { return Seats()[static_cast<size_t>(t.currentSeat)]; }
const KIVSeatView& Self(const KIVDrawTable& t) { return t.seats[static_cast<size_t>(t.currentSeat)]; }
int16_t Position(const KIVSeatView& s) { return static_cast<int16_t>(s.bettingPosition); }

/// The other seats still in the hand (not folded, not all in), in seat order;
/// f(seat, view) gives false to stop.
template <typename F>
void ForEachOpponent(const KIVDrawTable& t, F f) {
  // Empty seats, folded players and all-in players are skipped, so an all-in opponent does not
  // lower the win chance.
  for (int32_t j = 0; j < kKIVTableSeats; ++j) {
    const KIVSeatView& o = t.seats[static_cast<size_t>(j)];
    if (j == t.currentSeat || o.kind == 0 || o.playState != kInHand) continue;
    if (!f(j, o)) return;
  }
}

// Class values are per mille: 850 gives a chance of 0.85.
double ClassChance(const KIVComputerPlayer& p, int16_t handClass) { return p.GetDrawClassValue(handClass) / kPerMille; }

// Few discards hint at a made hand and have weights of their own. Four or more add no threat.
double DiscardWeight(const KIVComputerPlayer& p, int32_t discards) {
  switch (discards) {
    case 0: return p.GetDrawPatWeight();
    case 1: return p.GetDrawSingleCardWeight();
    case 2: return p.GetDrawTwoCardWeight();
    case 3: return p.GetDrawThreeCardWeight();
    default: return 0.0;
  }
}

int16_t PlanLevel(int16_t plan) {
  switch (plan) {
    case kKIVPlanValue3: case kKIVPlanBluff3: return 3;
    case kKIVPlanValue2: case kKIVPlanBluff2: return 2;
    case kKIVPlanValue1: case kKIVPlanBluff1: return 1;
    default: return 0;
  }
}
// Levels other than 3 and 2 give the lowest bluff, so level 0 has to be ruled out by the caller.
int16_t BluffPlanOf(int16_t level) {
  return level == 3 ? kKIVPlanBluff3 : level == 2 ? kKIVPlanBluff2 : kKIVPlanBluff1;
}
// Relies on the three bluff plans having consecutive numbers, with no other plan between them.
bool IsBluffPlan(int16_t plan) { return plan >= kKIVPlanBluff1 && plan <= kKIVPlanBluff3; }

int32_t HandRaisesOfOthers(const KIVDrawTable& t) {
  int32_t raises = 0;
  ForEachOpponent(t, [&](int32_t, const KIVSeatView& o) {
    raises += t.pot->GetHandRaises(Position(o));
    return true;
  });
  return raises;
}

// Starts the plan over but keeps the seat's luck and offset. Storing playersIn stops the same fold
// from triggering this again next turn, and the class must be set before the chance, which reads
// it.
void Reclassify(const KIVDrawTable& t, int32_t before, int32_t playersIn, int32_t playersDealt) {
  KIVDrawSeatState& s = Seat(t);
  s.playersIn = static_cast<int16_t>(playersIn);
  draw::ClassifyDrawHand(t, before, playersIn);
  s.strength = draw::DrawWinChance(t, before, playersDealt);
  s.plan = kKIVPlanWeighOdds;
}

/// The strong made hands' plans: the best hand (6) and a strong hand (7).
int32_t StrongHandAction(const KIVDrawTable& t, bool best) {
  KIVComputerPlayer& p = *t.player;
  const KIVPotManager& pot = *t.pot;
  p.SetBetSizeMode(3);
  // Slow play: while some opponent has not checked exactly once, the best hand checks 1 time in 8
  // and a strong one 1 in 5. Once all the others have checked it bets, as another check could end
  // the round without a bet.
  if (pot.CanCheck()) return draw::AllOthersHaveOneCheck(t) == 0 && R(best ? 8 : 5) == 0 ? kKIVCheck : kKIVBet;
  if (!pot.CanRaise()) return kKIVCall;
  // Both draws must succeed, so a step chance of 40 gives 16 per cent. The new plan takes effect
  // next turn; this turn still raises.
  if (!best && R(100) < p.GetDrawPlanStepChance() && R(100) < p.GetDrawPlanStepChance())
    Seat(t).plan = kKIVPlanValue3;
  return kKIVRaise;
}

/// A level plan's bet or raise; -1 when its chance fails (the passive close follows).
int32_t LevelPlanAction(const KIVDrawTable& t, int32_t before, int32_t playersIn) {
  KIVComputerPlayer& p = *t.player;
  KIVDrawSeatState& s = Seat(t);
  const KIVPotManager& pot = *t.pot;
  const int16_t level = PlanLevel(s.plan);
  if (level == 0) return -1;
  // A chance of 0 never gets past this line, and one of 100 always does.
  if (R(100) >= draw::AdjustedRaiseChance(t, before, level, playersIn)) return -1;
  p.SetBetSizeMode(level);
  const int16_t bluff = BluffPlanOf(level);
  // A bluff that cannot raise folds rather than pays. The test stands before the plan changes
  // below, because afterwards the plan may no longer be the bluff.
  if (!pot.CanCheck() && !pot.CanRaise() && s.plan == bluff) return kKIVFold;
  if (R(100) < p.GetDrawPlanStepChance()) {
    // Steps down one level after acting, and a bluff turns into the value plan below it. A level 2
    // bluff that has just stepped down therefore no longer matches the fold test further down, and
    // calls instead.
    s.plan = level == 3 ? kKIVPlanValue2 : level == 2 ? kKIVPlanValue1 : kKIVPlanCallDown;
  } else if (R(100) < p.GetDrawPlanResetChance()) {
    s.plan = kKIVPlanWeighOdds;
  }
  if (pot.CanCheck()) return kKIVBet;
  // When a raise is allowed it is made two times in three; otherwise the seat calls, or folds if
  // it is still on a low bluff.
  if (pot.CanRaise() && R(3) != 0) return kKIVRaise;
  if (level < 3 && s.plan == bluff) return kKIVFold;
  return kKIVCall;
}

/// Plan 1 facing a bet: whether the pot odds, with their noise, say fold.
bool FoldsOnOdds(const KIVDrawTable& t, int32_t before, int32_t playersIn) {
  const KIVComputerPlayer& p = *t.player;
  const double ratio = draw::PotOddsRatio(Seat(t).strength, t.pot->GetAmountToCall(), t.pot->GetPot());
  // With four players the factor runs from 1 to 3, so a margin step of 3 gives a spread of 3, 6 or
  // 9. More players allow more noise.
  const int32_t spread = p.GetDrawFoldMarginStep() * (R(TableSize(playersIn) - 1) + 1);
  const int32_t a = R(spread);
  const int32_t b = R(spread);
  const int32_t c = R(spread);
  int32_t v = a + b - c;
  // Looseness lowers the bar before the draw, so a loose player folds less often there.
  if (before) v -= R(p.GetDrawLooseness());
  v = std::max(v, kLowestFoldNoise);
  // Strength 0.3 with 10 to call into 40 gives a ratio of 0.3 / 0.25 = 1.2. Noise of 5 puts the
  // bar at 1.25 and folds; noise of 3 puts it at 1.15 and plays on.
  return v / kFoldNoiseScale + 1.0 >= ratio;
}

}  // namespace

namespace draw {

double PotOddsRatio(double strength, int32_t toCall, int32_t pot) {
  // Nothing to call gives infinity, which no bar reaches, so the seat never folds for free. An
  // empty pot gives 0, which is under the lowest bar and folds.
  if (toCall <= 0) return std::numeric_limits<double>::infinity();
  if (pot <= 0) return 0.0;
  return strength / (static_cast<double>(toCall) / pot);
}

// A seat outside the table gets a scratch state that is cleared at each such call, so writes to it
// reach no real seat.
KIVDrawSeatState& MutableSeat(int32_t seat) {
  static KIVDrawSeatState scratch;
  if (seat < 0 || seat >= kKIVTableSeats) return scratch = KIVDrawSeatState{};
  return Seats()[static_cast<size_t>(seat)];
}

void DrawLuckFactors(const KIVDrawTable& t) {
  if (!Ready(t)) return;
  KIVDrawSeatState& s = Seat(t);
  // Whole per cents divided by 100 (not multiplied by 0.01): 1.40 is then the
  // nearest double to 1.4, and a factor meets the loose bar exactly as the
  // offline table's does.
  const int32_t a = R(21), b = R(21), c = R(21), d = R(21);
  // Four draws of 0 to 20 give a luck from 0.60 to 1.40, gathered around 1.00. The opponents'
  // factors below run from 0.25 to 1.75, also around 1.00.
  s.luck = (60 + a + b + c + d) / kPercent;
  for (double& f : s.opponentFactor) {
    const int32_t x = R(51), y = R(51), z = R(51);
    f = (25 + x + y + z) / kPercent;
  }
}

// Multiplies one factor per opponent still in, so the chance falls as the field grows. With no
// opponents left it is 1 times the seat's luck.
double DrawWinChance(const KIVDrawTable& t, int32_t before, int32_t players) {
  if (!Ready(t)) return 0.0;
  const KIVComputerPlayer& p = *t.player;
  const KIVDrawSeatState& s = Seat(t);
  const KIVPotManager& pot = *t.pot;
  const auto n = static_cast<int16_t>(TableSize(players));
  const double classChance = ClassChance(p, s.handClass);
  const bool selfOpened = Self(t).openerFlag != 0;
  double chance = 1.0;
  const double floor = p.GetDrawLooseThreshold() / n;
  ForEachOpponent(t, [&](int32_t j, const KIVSeatView& o) {
    const int16_t pos = Position(o);
    const double e = p.GetDrawUncontestedRate(static_cast<int16_t>(j), n) * s.opponentFactor[static_cast<size_t>(j)];
    double factor = classChance;
    // An opponent whose noisy uncontested rate is above the floor counts as loose: his betting is
    // ignored and the bare class chance applies. From the others, bets are read as a threat.
    if (e <= floor) {
      int32_t raises = 0, calls = 0, earlyRaises = 0, earlyCalls = 0, checks = 0;
      double discardThreat = 0.0;
      // Before the draw the whole hand's actions count, and checks lower the threat just for a
      // player who has neither raised nor called. After the draw this round counts double and the
      // earlier round has weights of its own.
      if (before) {
        raises = pot.GetHandRaises(pos);
        calls = pot.GetHandCalls(pos);
        checks = raises == 0 && calls == 0 ? pot.GetHandChecks(pos) : 0;
      } else {
        raises = 2 * pot.GetRoundRaises(pos);
        calls = 2 * pot.GetRoundCalls(pos);
        earlyRaises = pot.GetHandRaises(pos) - pot.GetRoundRaises(pos);
        earlyCalls = pot.GetHandCalls(pos) - pot.GetRoundCalls(pos);
        discardThreat = DiscardWeight(p, o.discardCount);
      }
      // Raising or calling against a seat that opened counts twice, since the opponent did so in
      // spite of the opening.
      if (selfOpened) raises *= 2, calls *= 2;
      double threat = 1.0 + p.GetDrawEarlyRaiseWeight() * earlyRaises + p.GetDrawEarlyCallWeight() * earlyCalls +
                      p.GetDrawRaiseWeight() * raises + p.GetDrawCallWeight() * calls -
                      (p.GetDrawLooseness() / kPercent) * checks + discardThreat;
      if (o.openerFlag) threat += p.GetDrawThreeCardWeight();
      // The threat enlarges the chance of losing: a class chance of 0.8 and a threat of 1.5 give 1
      // - 0.2 * 1.5 = 0.7. A big threat makes this negative, hence the clamp at 0 below.
      factor = 1.0 - (1.0 - classChance) * threat;
    }
    chance = std::max(chance * factor, 0.0);
    // After the draw, one opener among the opponents brings any class below a pair of queens to 0,
    // and later factors cannot raise it again.
    if (!before && o.openerFlag && s.handClass < kPairOfQueens) chance = 0.0;
    return true;
  });
  // A hand that is still drawing is worth its class chance alone, whatever the product above came
  // to.
  if (s.drawingClass == 1) chance = classChance;
  // The cap is 100.0 and not 1, so good luck can lift the result above 1. Treat it as a score to
  // compare, not as a strict probability.
  return std::min(chance * s.luck, kChanceBar);
}

void ClassifyDrawHand(const KIVDrawTable& t, int32_t before, int32_t players) {
  if (!Ready(t)) return;
  KIVDrawSeatState& s = Seat(t);
  // The made class and a drawing mark of 0 must be in the state before DrawWinChance is called
  // below, because it reads both from there.
  s.handClass = t.hand.DrawPatClass();
  s.drawingClass = 0;
  if (!before) return;
  const int16_t d = t.hand.DrawDrawingClass();
  if (d < 0) return;
  const double made = DrawWinChance(t, 1, players);
  // The draw replaces the made hand just when its class chance is strictly higher. A tie keeps the
  // made hand.
  if (ClassChance(*t.player, d) > made) {
    s.handClass = d;
    s.drawingClass = 1;
  }
}

// Asks for exactly one check from each opponent, so none or two count as no. With no opponents the
// answer is 1.
int32_t AllOthersHaveOneCheck(const KIVDrawTable& t) {
  if (!Ready(t)) return 0;
  int32_t all = 1;
  ForEachOpponent(t, [&](int32_t, const KIVSeatView& o) {
    if (t.pot->GetRoundChecks(Position(o)) != 1) all = 0;
    return all == 1;
  });
  return all;
}

int16_t AdjustedRaiseChance(const KIVDrawTable& t, int32_t before, int16_t level, int32_t playersIn) {
  if (!Ready(t)) return 0;
  const int32_t p = t.player->GetDrawRaiseChance(level);
  // Counts the seat's own raises this round plus the players beyond two; a larger count cuts the
  // chance further.
  const int32_t k = t.pot->GetRoundRaises(Position(Self(t))) + (playersIn - 2);
  int32_t chance = p;
  if (before) {
    // A chance of 60 with four players and no raise yet has a count of 2 and becomes 40. After the
    // draw, an unbet pot lifts 60 to 80, while facing a bet with the same count halves it to 30.
    chance = k == 2 ? p * 2 / 3 : k == 3 ? p / 2 : k > 3 ? p / 3 : p;
  } else if (t.pot->CanCheck()) {
    chance = p + (100 - p) / 2;
  } else {
    chance = k == 1 ? p * 2 / 3 : k == 2 ? p / 2 : k == 3 ? p / 3 : k > 3 ? p / 4 : p;
  }
  return static_cast<int16_t>(chance);
}

// Sets a value or bluff plan and gives 1, or gives 0 and leaves the plan alone.
int32_t ChooseRaisePlan(const KIVDrawTable& t, int32_t playersIn) {
  if (!Ready(t)) return 0;
  const KIVComputerPlayer& p = *t.player;
  KIVDrawSeatState& s = Seat(t);
  int32_t checks = 0;
  ForEachOpponent(t, [&](int32_t, const KIVSeatView& o) {
    const int16_t pos = Position(o);
    checks += t.pot->GetRoundChecks(pos);
    if (t.pot->GetRoundRaises(pos) > 0) {
      // One raise by an opponent this round wipes out the sign of weakness that the others' checks
      // gave, so the search stops.
      checks = 0;
      return false;
    }
    return true;
  });
  const int32_t boost = s.offset + checks * R(p.GetDrawCheckBonusStep() + 1);
  // Just the part of the boost above 10 counts: 25 adds 0.15 to the strength used by the bluff
  // rules, while the value rules keep the true strength.
  const double bluffStrength = boost > 10 ? s.strength + (boost - 10) / kPercent : s.strength;
  const int32_t up = R(p.GetDrawPlanNoise());
  const int32_t down = R(p.GetDrawPlanNoise());
  // Centres on an even share of the pot: four players with noise of 10 up and 4 down give 1.06 / 4
  // = 0.265. A margin of 20 then asks for a strength above 0.465.
  const double jitter = (1.0 + up / kPercent - down / kPercent) / TableSize(playersIn);
  const double m3 = p.GetDrawPlanMargin(3) / kPercent + jitter;
  const double m2 = p.GetDrawPlanMargin(2) / kPercent + jitter;
  const double m1 = p.GetDrawPlanMargin(1) / kPercent + jitter;
  const struct {
    bool holds;
    int16_t plan;
  } rules[] = {
      {m3 < s.strength, kKIVPlanValue3},     {s.patBluff != 0, kKIVPlanBluff3},  {m2 < s.strength, kKIVPlanValue2},
      {s.oneCardBluff != 0, kKIVPlanBluff2}, {m1 < s.strength, kKIVPlanValue1},  {m3 < bluffStrength, kKIVPlanBluff3},
      {m2 < bluffStrength, kKIVPlanBluff2},  {m1 < bluffStrength, kKIVPlanBluff1},
  };
  // The first rule that holds wins, so their order matters. A pat bluff yields to the top value
  // plan alone, and at each level real strength is tried before boosted strength.
  for (const auto& rule : rules) {
    if (rule.holds) {
      s.plan = rule.plan;
      return 1;
    }
  }
  return 0;
}

// Gives the number of cards to discard against the usual play, or -1 for no override. The bluff
// flags are cleared first, so an early return leaves none from an earlier draw.
int16_t ChooseDrawOverride(const KIVDrawTable& t) {
  if (!Ready(t)) return -1;
  const KIVComputerPlayer& p = *t.player;
  KIVDrawSeatState& s = Seat(t);
  s.patBluff = 0;
  s.oneCardBluff = 0;
  if (s.drawingClass == 1 || Self(t).playState == kAllIn) return -1;
  const KIVHandCategory category = t.hand.EvaluateHigh().GetCategory();
  const int16_t spread = p.GetDrawOffsetSpread();
  // Both draws must fall below the spread. A spread of 60 against 600 and 200 gives 10 per cent of
  // 30 per cent, so 3 per cent.
  const auto bluffs = [&](int32_t first, int32_t second) { return spread > R(first) && spread > R(second); };
  // Standing pat here sets no bluff flag, because the hand is real.
  if (category == poker::kFourOfAKind) return R(2) == 0 ? 0 : -1;
  if (category == poker::kThreeOfAKind) return p.GetDrawDiscardBias() > R(20) ? 2 : -1;
  if (category == poker::kTwoPair) {
    if (!bluffs(600, 200)) return -1;
    s.patBluff = 1;
    return 0;
  }
  if (category == poker::kPair || category == poker::kHighCard) {
    if (p.GetDrawDiscardBias() > R(80)) return 2;
    if (bluffs(1200, 400)) {
      s.oneCardBluff = 1;
      return 1;
    }
    // A fresh pair of draws with the same odds, reached after the one-card bluff has failed, so at
    // most one of the two flags is set.
    if (bluffs(1200, 400)) {
      s.patBluff = 1;
      return 0;
    }
  }
  return -1;
}

}  // namespace draw

int32_t KIVDecideDrawBet(const KIVDrawTable& t, int32_t beforeDraw, int32_t playersDealt, int32_t playersIn) {
  if (!Ready(t)) return kKIVFold;
  KIVComputerPlayer& p = *t.player;
  const KIVPotManager& pot = *t.pot;
  KIVDrawSeatState& s = Seat(t);
  const int32_t before = beforeDraw ? 1 : 0;
  const int16_t round = before ? 1 : 2;
  // The marker tells the first turn of a round from later ones. Luck is drawn before the draw
  // alone, so the seat keeps the same luck for the whole hand.
  if (s.roundMarker != round) {
    // The first decision of the round.
    if (before) draw::DrawLuckFactors(t);
    draw::ClassifyDrawHand(t, before, playersIn);
    const int32_t raises = HandRaisesOfOthers(t);
    if (before) {
      const int32_t a = R(p.GetDrawOffsetSpread());
      const int32_t b = R(p.GetDrawOffsetSpread());
      // The difference of two equal draws centres on 0, and the others' raises pull it down. After
      // the draw the old offset is carried on and reduced again.
      s.offset = static_cast<int16_t>(a - b - raises * R(p.GetDrawRaiserPenaltyStep() + 1));
    } else {
      s.offset = static_cast<int16_t>(s.offset - raises * R(p.GetDrawRaiserPenaltyStep() + 1));
    }
    s.roundMarker = round;
    s.playersIn = static_cast<int16_t>(playersIn);
    // The class was chosen with the players still in, but strength is measured with the number
    // dealt, so folds do not change the table size used here.
    s.strength = draw::DrawWinChance(t, before, playersDealt);
    s.plan = kKIVPlanWeighOdds;
    if (s.handClass == kStraightFlushClass) {
      s.plan = kKIVPlanBestHand;
    } else if (s.handClass == kFourOfAKindClass || s.handClass == kFullHouseClass) {
      s.plan = kKIVPlanStrongHand;
    } else if (s.handClass == kFlushClass) {
      // A flush takes the strong plan 4 times in 5 and a straight 3 in 5. Otherwise they weigh the
      // odds like weaker hands.
      if (R(5) < 4) s.plan = kKIVPlanStrongHand;
    } else if (s.handClass == kStraightClass) {
      if (R(5) < 3) s.plan = kKIVPlanStrongHand;
    }
  } else if (playersIn != s.playersIn && s.plan != kKIVPlanCallDown && s.plan != kKIVPlanBestHand &&
             s.plan != kKIVPlanStrongHand) {
    // A player has folded since the last turn: the seat starts over.
    Reclassify(t, before, playersIn, playersDealt);
  } else {
    // The plan stays, but the strength is worked out again because opponents may have acted since
    // the last turn.
    s.strength = draw::DrawWinChance(t, before, playersDealt);
  }

  if (s.plan == kKIVPlanBestHand) return StrongHandAction(t, true);
  if (s.plan == kKIVPlanStrongHand) return StrongHandAction(t, false);
  if (s.plan == kKIVPlanWeighOdds) {
    if (pot.FacesBet()) {
      // Folding is settled before raising is considered, so a hand with poor odds does not reach
      // the bluff rules on this turn.
      if (FoldsOnOdds(t, before, playersIn)) return kKIVFold;
      if (draw::ChooseRaisePlan(t, playersIn) == 0) {
        // The call is made either way; this draw decides whether later turns also call down
        // instead of weighing the odds again.
        if (R(100) < p.GetDrawCallPlanChance()) s.plan = kKIVPlanCallDown;
        return kKIVCall;
      }
    } else if (draw::ChooseRaisePlan(t, playersIn) == 0) {
      return kKIVCheck;
    }
  }
  const int32_t action = LevelPlanAction(t, before, playersIn);
  if (action >= 0) return action;
  // Calling down, or a raise chance not taken.
  if (!pot.CanCheck() && IsBluffPlan(s.plan)) return kKIVFold;
  if (R(100) < p.GetDrawPlanResetChance()) s.plan = kKIVPlanWeighOdds;
  return pot.CanCheck() ? kKIVCheck : kKIVCall;
}

KIVTurnDecision KIVDecideComputerTurn(const KIVDrawTable& t, const KIVBetLimits& limits, int32_t beforeDraw,
                                      int32_t playersDealt, int32_t playersIn) {
  KIVTurnDecision d;
  d.action = KIVDecideDrawBet(t, beforeDraw, playersDealt, playersIn);
  // Other actions keep the default amount. When there is a sum, its upper limit depends on the
  // side of the draw, and the player object is told what was chosen.
  if ((d.action == kKIVBet || d.action == kKIVRaise) && t.player) {
    const int32_t maximum = beforeDraw ? limits.maxBetBeforeDraw : limits.maxBetAfterDraw;
    d.amount = t.player->ChooseSpreadBet(limits.minimumBet, maximum);
    t.player->SetChosenBet(d.amount);
  }
  return d;
}

void KIVChooseDrawDiscards(const KIVDrawTable& t, int32_t flags[kKIVDrawHandSize], int32_t playersIn) {
  // Cleared before the guard, so a seat that is not ready or a hand of the wrong size leaves with
  // no card marked.
  std::fill(flags, flags + kKIVDrawHandSize, 0);
  if (!Ready(t) || t.hand.GetCount() != kKIVDrawHandSize) return;
  // A seat that made no decision before the draw has no luck for this hand yet, and the
  // classification below needs it.
  if (Seat(t).roundMarker != 1) draw::DrawLuckFactors(t);
  draw::ClassifyDrawHand(t, 1, playersIn);
  const int16_t drawOverride = draw::ChooseDrawOverride(t);
  // The override can force a count such as 0 for a pat bluff; -1 leaves the choice to the hand and
  // its class.
  t.hand.ChooseHighDiscards(Seat(t).handClass, flags, drawOverride);
}

void KIVResetDrawSeat(int32_t seat) {
  // Clearing the marker is enough to make the next decision count as the first of a round. The
  // other fields keep their values until they are set again.
  if (seat >= 0 && seat < kKIVTableSeats) Seats()[static_cast<size_t>(seat)].roundMarker = 0;
}

const KIVDrawSeatState& KIVGetDrawSeat(int32_t seat) { return draw::MutableSeat(seat); }

// Wipes the full states, luck, offsets and bluff flags included, where KIVResetDrawSeat clears one
// seat's marker.
void KIVClearDrawSeats() { Seats().fill(KIVDrawSeatState{}); }

}  // namespace netpoker::ai
