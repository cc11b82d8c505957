/*
 * Chooses the actions of computer players in two split-pot games that share one decision routine,
 * and holds simpler code for a third game's betting and card passing. The first turn of a round
 * rates the hand, estimates the win and settles on a plan; later turns of that round refresh the
 * estimate and usually carry the plan on. The plan, the ratings and the luck factors live in the
 * seat's DecisionSeatState, so nearly every helper reads or changes that shared record. The
 * ratings must be in place before an estimate, and the estimate before the fold and raise tests.
 * The declaration at the end reuses what the last betting round left in the record.
 */
#include "poker/players/HomeGameDecisions.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/analysis/PartialHoldings.h"
#include "poker/players/CardCodes.h"
#include "poker/players/DecisionTable.h"

namespace poker {
namespace {

using decision::ForEachOpponent;
using decision::OthersChecked;
using decision::R;
using decision::SeatPlayer;

// R(n) + R(n) - R(n), drawn left to right.
int32_t TwoUpOneDown(int32_t n) {
  // Each draw has its own statement because C++ does not fix the order in which the operands of +
  // and - are evaluated. The result leans upwards: with draws of 0 to 4 it spans -4 to 8 and
  // averages 2.
  const int32_t a = R(n);
  const int32_t b = R(n);
  return a + b - R(n);
}

DecisionSeatState& SeatState(const HomeGameTable& t) { return decision::SeatState(t); }

// The Cincinnati and Criss Cross parameter blocks share their layout and their
// rules; the decisions read them through their own getters.
struct SplitParams {
  // Borrowed, so a SplitParams must not outlive the player it was built from.
  const PokerPlayer& p;
  bool cross;

  int16_t CheckDiscount() const { return cross ? p.GetCrissCrossCheckDiscount() : p.GetCincinnatiCheckDiscount(); }
  double CredibleLimit() const { return cross ? p.GetCrissCrossCredibleLimit() : p.GetCincinnatiCredibleLimit(); }
  double EarlierRaiseWeight() const {
    return cross ? p.GetCrissCrossEarlierRaiseWeight() : p.GetCincinnatiEarlierRaiseWeight();
  }
  double EarlierCallWeight() const {
    return cross ? p.GetCrissCrossEarlierCallWeight() : p.GetCincinnatiEarlierCallWeight();
  }
  double RoundRaiseWeight() const { return cross ? p.GetCrissCrossRoundRaiseWeight() : p.GetCincinnatiRoundRaiseWeight(); }
  double RoundCallWeight() const { return cross ? p.GetCrissCrossRoundCallWeight() : p.GetCincinnatiRoundCallWeight(); }
  int16_t CallDownChance() const { return cross ? p.GetCrissCrossCallDownChance() : p.GetCincinnatiCallDownChance(); }
  int16_t RaiseThreshold(int16_t level) const {
    return cross ? p.GetCrissCrossRaiseThreshold(level) : p.GetCincinnatiRaiseThreshold(level);
  }
  int16_t ThresholdNoise() const { return cross ? p.GetCrissCrossThresholdNoise() : p.GetCincinnatiThresholdNoise(); }
  int16_t FoldNoise() const { return cross ? p.GetCrissCrossFoldNoise() : p.GetCincinnatiFoldNoise(); }
  int16_t BetChance(int16_t level) const { return cross ? p.GetCrissCrossBetChance(level) : p.GetCincinnatiBetChance(level); }
  int16_t StepDownChance() const { return cross ? p.GetCrissCrossStepDownChance() : p.GetCincinnatiStepDownChance(); }
  int16_t PlanResetChance() const { return cross ? p.GetCrissCrossPlanResetChance() : p.GetCincinnatiPlanResetChance(); }
  int16_t CheckBluffFactor() const { return cross ? p.GetCrissCrossCheckBluffFactor() : p.GetCincinnatiCheckBluffFactor(); }
  int16_t RaisePenalty() const { return cross ? p.GetCrissCrossRaisePenalty() : p.GetCincinnatiRaisePenalty(); }
  int16_t BluffSpread() const { return cross ? p.GetCrissCrossBluffSpread() : p.GetCincinnatiBluffSpread(); }
  int16_t DrawWeight() const { return cross ? p.GetCrissCrossDrawWeight() : p.GetCincinnatiDrawWeight(); }
  double UncontestedRate(int32_t seat, int32_t players) const {
    const auto s = static_cast<int16_t>(seat), n = static_cast<int16_t>(players);
    return cross ? p.EstimateCrissCrossUncontestedRate(s, n) : p.EstimateCincinnatiUncontestedRate(s, n);
  }
};

// How much an opponent's betting lowers the own chances: 1 plus its weighted
// bets, raises and calls, less its checks of this round when `countChecks`.
double ThreatFactor(const SplitParams& k, const PotManager& pot, int16_t pos, bool mayCountChecks) {
  // The round's counts are taken off the hand's counts below, so an action is weighted once: with
  // three raises in the hand and one of them in this round, two get the earlier weight and one the
  // round weight.
  const int16_t rr = pot.GetRoundRaises(pos), rc = pot.GetRoundCalls(pos);
  const int16_t hr = pot.GetHandRaises(pos), hc = pot.GetHandCalls(pos);
  // A check counts only for an opponent who has neither called nor raised since in this round.
  // With a discount of 7, one check lowers the factor by 0.2, and a factor below 1 lifts the own
  // chances instead of cutting them.
  const int16_t ch = mayCountChecks && rc == 0 && rr == 0 ? pot.GetRoundChecks(pos) : 0;
  double f = 1.0 + k.EarlierRaiseWeight() * (hr - rr);
  f += k.EarlierCallWeight() * (hc - rc);
  f += k.RoundRaiseWeight() * rr;
  f += k.RoundCallWeight() * rc;
  return f - ch * (k.CheckDiscount() / 35.0);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }

// Criss Cross counts as split from round 0. Cincinnati waits for the table's split turn, held to
// 1..4, so its round 0 is always before the split.
bool IsSplitTurnOn(const HomeGameTable& t, int32_t round, bool cross) {
  return cross || round >= Clamp(t.splitTurn, 1, 4);
}

// Sets the plan when the win estimate (or its bluff form) clears a raise level.
int32_t ChooseRaisePlan(const HomeGameTable& t, const SplitParams& k, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  const int32_t checks = decision::ChecksBeforeBet(t);
  const int32_t x = R(k.CheckBluffFactor() + 1);
  // Checks ahead of this seat can push the offset up, by one drawn amount for each check. Offsets
  // up to 10 leave the bluff estimate equal to the real one; beyond that each point adds 0.01, so
  // an offset of 25 adds 0.15.
  const int32_t o = s.handOffset + checks * x;
  const double e = s.winEstimate;
  const double bluff = o <= 10 ? e : (o - 10) / 100.0 + e;
  const int16_t t3 = k.RaiseThreshold(3);
  const int16_t t2 = k.RaiseThreshold(2);
  const int16_t t1 = k.RaiseThreshold(1);
  const int16_t r = k.ThresholdNoise();
  // Drawn in separate statements to keep the order of the random draws fixed.
  const int32_t up = R(r);
  const int32_t down = R(r);
  // The noise is centred on 1 and then shared among the players left: draws of 8 up and 3 down
  // with four players give 1.05 / 4 = 0.2625. The lower bound of 1 keeps the divisor from being
  // zero.
  const double noise = (up / 100.0 + 1.0 - down / 100.0) / std::max(playersLeft, 1);
  return PickRaisePlan(s, e, bluff, t3, t2, t1, noise) ? 1 : 0;
}

int16_t BetPercent(const HomeGameTable& t, const SplitParams& k, int32_t round, int16_t level) {
  int16_t v = k.BetChance(level);
  const bool canCheck = t.pot->CanCheck() != 0;
  const int32_t lastRound = k.cross ? kCrissCrossLastRound : kCincinnatiLastRound;
  if (round == lastRound && canCheck) {
    // In the last round a seat that may check moves halfway towards certainty, for example from 40
    // to 70.
    v = static_cast<int16_t>(v + (100 - v) / 2);
  } else if (!k.cross && round < 3 && SeatState(t).plan != kPlanSplitLocked && !canCheck) {
    // Before round 3 a Cincinnati seat facing a bet raises half as readily, 45 becoming 22 in
    // whole numbers. A locked split hand keeps its full chance.
    v = static_cast<int16_t>(v / 2);
  }
  return v;
}

// The fold test of a seat facing a bet with plan 1: the pot odds against a
// threshold of 1 moved by noise (never below 0.05).
bool FoldsToBet(const HomeGameTable& t, const SplitParams& k, int32_t round, int32_t playersLeft) {
  const DecisionSeatState& s = SeatState(t);
  // The estimate is divided by the price of the call: an estimate of 0.2 with 10 to call into 40
  // gives 0.2 / 0.25 = 0.8. An empty pot gives 0, which lies below the lowest possible threshold
  // and therefore folds.
  const double ratio =
      t.pot->GetPot() > 0 ? s.winEstimate / (t.pot->GetAmountToCall() / static_cast<double>(t.pot->GetPot())) : 0.0;
  int32_t d = 0;
  if (k.cross) {
    // The noise range grows with a drawn share of the players left, and as the noise leans
    // upwards, a crowded pot folds more often. Round 0 drops the range after the draw and only
    // loosens the threshold by the check discount.
    int32_t n = k.FoldNoise() * (R(playersLeft - 1) + 1);
    if (round == 0) n = 0;
    d = TwoUpOneDown(n);
    if (round == 0) d -= R(k.CheckDiscount());
  } else {
    const int16_t splitTurn = static_cast<int16_t>(Clamp(t.splitTurn, 1, 4));
    const bool split = round >= splitTurn;
    // Rounds still to come widen the noise once the split is on; this reaches 0 in round 4.
    const int32_t more = split ? 4 - round : 0;
    const int16_t noise = k.FoldNoise();
    const int32_t seats = R(playersLeft - 1) + 1;
    // With a fold noise of 3, two seats and one extra round drawn, the range is 3 * (2 + 1) = 9.
    // Before the split turn it is zeroed, leaving only the downward draws below.
    int16_t range = static_cast<int16_t>(noise * (seats + R(more)));
    if (!split) range = 0;
    d = TwoUpOneDown(range);
    if (!split) {
      // Before the split turn the player calls more loosely, and more so the earlier that turn
      // comes: a second full draw for turn 1, a half-size one for turn 2, nothing more for 3 or 4.
      d -= R(k.CheckDiscount());
      if (splitTurn == 1) {
        d -= R(k.CheckDiscount());
      } else if (splitTurn == 2) {
        d -= R(k.CheckDiscount() / 2);
      }
    }
    // The cap of 10 keeps (10 - c) / 2 from going negative. A low fold noise and an early round
    // widen this last loosening: noise 4 in round 1 gives a range of 4 + 3 = 7.
    const int16_t c = std::min<int16_t>(k.FoldNoise(), 10);
    d -= R((5 - round) + (10 - c) / 2);
  }
  d = std::max(d, -19);
  // Every step of d moves the threshold by 0.05. A ratio of 0.8 folds at d = -2 (threshold 0.9)
  // but stays in at d = -6 (threshold 0.7).
  return ratio <= d / 20.0 + 1.0;
}

bool IsOneOf(int16_t plan, std::initializer_list<int16_t> plans) {
  return std::find(plans.begin(), plans.end(), plan) != plans.end();
}

// The plans of the last round that bet for value: check now and then while
// someone has still to check, else bet or raise.
int32_t PlaySureHand(const HomeGameTable& t, const SplitParams& k, PokerPlayer& player, int32_t checkOneIn,
                     bool mayStepDown) {
  DecisionSeatState& s = SeatState(t);
  // Set before the choice, so the mode is 3 even when the turn ends in a check or a call.
  player.SetBetSizeMode(3);
  if (t.pot->CanCheck()) return OthersChecked(t) == 0 && R(checkOneIn) == 0 ? kCheck : kBet;
  if (!t.pot->CanRaise()) return kCall;
  // Both draws must succeed, so a chance of 50 steps down about one time in four. This turn still
  // raises; the weaker plan takes effect from the seat's next turn.
  if (mayStepDown && R(100) < k.StepDownChance() && R(100) < k.StepDownChance()) s.plan = kPlanRaise3;
  return kRaise;
}

// A raise plan's turn: bet or raise with the level's chance, stepping the plan
// down or back to 1; a failed chance plays passively (-1).
int32_t PlayBetLevel(const HomeGameTable& t, const SplitParams& k, PokerPlayer& player, int32_t round, int16_t level,
                     int16_t bluffPlan, int16_t lowerPlan) {
  DecisionSeatState& s = SeatState(t);
  // The chance is drawn before the percent is read (its getter may draw too).
  const int32_t roll = R(100);
  if (roll >= BetPercent(t, k, round, level)) return -1;
  player.SetBetSizeMode(level);
  const bool canCheck = t.pot->CanCheck() != 0, canRaise = t.pot->CanRaise() != 0;
  // A bluff that can neither check nor raise gives up here, before the plan can change.
  if (!canCheck && !canRaise && s.plan == bluffPlan) return kFold;
  // The plan is replaced before the action is chosen, and the tests below read the new one: a
  // level 1 or 2 bluff that has just stepped down calls where it would otherwise fold. The split
  // lock bars the reset to review but not the step down.
  if (R(100) < k.StepDownChance()) {
    s.plan = lowerPlan;
  } else if (R(100) < k.PlanResetChance() && s.plan != kPlanSplitLocked) {
    s.plan = kPlanReview;
  }
  if (canCheck) return kBet;
  if (level == 3) {
    // A nearly sure hand raises whenever it can; other level 3 plans do so on half of the draws
    // and otherwise call, bluffs included.
    if (canRaise && (R(2) != 0 || s.plan == kPlanNearlySure)) return kRaise;
    return kCall;
  }
  if (canRaise && R(2) != 0) return kRaise;
  return s.plan == bluffPlan ? kFold : kCall;
}

int32_t PlayPassive(const HomeGameTable& t, const SplitParams& k) {
  DecisionSeatState& s = SeatState(t);
  const bool canCheck = t.pot->CanCheck() != 0;
  if (!canCheck && IsOneOf(s.plan, {kPlanBluff1, kPlanBluff2, kPlanBluff3})) return kFold;
  // Reached by a call-down plan directly and by raise plans whose chance failed. Going back to
  // review means the next turn runs the fold and raise tests afresh, while an untouched call-down
  // plan keeps calling without them.
  if (R(100) < k.PlanResetChance()) s.plan = kPlanReview;
  return canCheck ? kCheck : kCall;
}

// f(the seat's parameters) for the seat to act; `none` without a player.
template <typename Result, typename F>
Result WithParams(const HomeGameTable& t, bool cross, Result none, F f) {
  const PokerPlayer* player = SeatPlayer(t);
  return player ? f(SplitParams{*player, cross}) : none;
}

double EstimateWin(const HomeGameTable& t, bool cross, int32_t round, int32_t playersDealt) {
  return cross ? homegame::EstimateCrissCrossWin(t, round, playersDealt)
               : homegame::EstimateCincinnatiWin(t, round, playersDealt);
}

// The decision both split games share; they differ in the hand rating, the win
// estimate, the fold noise, the strong-hand plans and the bet percent.
int32_t DecideSplitGameAction(const HomeGameTable& t, bool cross, int32_t round, int32_t playersDealt,
                              int32_t playersLeft) {
  PokerPlayer* player = SeatPlayer(t);
  if (!player) return kFold;
  // Done before the seat's record is read for this decision.
  Decisions().Current(DecisionFamily::kHoldem) = player;
  const SplitParams k{*player, cross};
  DecisionSeatState& s = SeatState(t);
  // newHand holds the round whose first turn was already handled, so equality marks a later turn
  // in the same round. The hand ratings are kept then, but the estimate is redone because
  // opponents may have bet since.
  if (s.newHand == round) {
    // A change in the number of players reopens the plan, except for call-down and the strong-hand
    // plans, which are kept.
    if (s.lastPlayersLeft != playersLeft &&
        !IsOneOf(s.plan, {kPlanCallDown, kPlanSplitLockedLast, kPlanSplitLocked, kPlanNearlySureLast, kPlanNearlySure})) {
      s.lastPlayersLeft = static_cast<int16_t>(playersLeft);
      s.winEstimate = EstimateWin(t, cross, round, playersDealt);
      s.plan = kPlanReview;
    } else {
      s.winEstimate = EstimateWin(t, cross, round, playersDealt);
    }
  } else {
    if (round == 0) {
      homegame::RollHandFactors(s);
      int32_t raises = 0;
      ForEachOpponent(t, [&](int32_t, int16_t pos) {
        raises += t.pot->GetHandRaises(pos);
        return true;
      });
      const int16_t v = k.BluffSpread();
      const int32_t a = R(v);
      const int32_t b = R(v);
      const int32_t c = R(k.RaisePenalty() + 1);
      // The difference of two draws centres the bluff offset on 0, and each opponent's raise takes
      // off the same drawn penalty: 15 - 4 with two raises at 3 each leaves 5.
      s.handOffset = static_cast<int16_t>(a - b - raises * c);
    } else if (IsSplitTurnOn(t, round, cross)) {
      int32_t raises = 0;
      ForEachOpponent(t, [&](int32_t, int16_t pos) {
        raises += t.pot->GetRoundRaises(pos);
        return true;
      });
      // The offset carries over from earlier rounds and is only lowered here, by this round's
      // raises. Cincinnati rounds between 0 and the split turn leave it as it was.
      s.handOffset = static_cast<int16_t>(s.handOffset - raises * R(k.RaisePenalty() + 1));
    }
    s.newHand = static_cast<int16_t>(round);
    s.lastPlayersLeft = static_cast<int16_t>(playersLeft);
    if (cross) {
      // The rating has to come before EstimateWin, which works from the high and split ratings and
      // the draw potential in the record.
      EstimateCrissCrossHand(t, round);
    } else {
      EstimateCincinnatiHand(t, round);
    }
    s.winEstimate = EstimateWin(t, cross, round, playersDealt);
    s.plan = kPlanReview;
    if (cross) {
      // The strong hands, tried in order; a row's draw is made only when its
      // round and rating hold.
      static constexpr struct {
        int32_t round;
        // Selects the rating that the row tests: the split rating when true, the high rating when
        // false.
        bool split;
        double above;
        // A value of 1 takes the plan without a draw.
        int32_t oneIn;
        int16_t plan;
      } kStrong[] = {{5, true, 0.9999, 1, kPlanSplitLockedLast}, {5, false, 0.9999, 1, kPlanSplitLockedLast},
                     {5, true, 0.99, 1, kPlanNearlySureLast},    {5, false, 0.99, 1, kPlanNearlySureLast},
                     {4, true, 0.99, 1, kPlanNearlySure},        {4, false, 0.99, 1, kPlanNearlySure},
                     {3, true, 0.99, 2, kPlanNearlySure},        {3, false, 0.99, 2, kPlanNearlySure},
                     {2, true, 0.99, 3, kPlanNearlySure},        {2, false, 0.99, 3, kPlanNearlySure}};
      // The first matching row wins, so the 0.9999 rows must precede the 0.99 rows that the same
      // rating would also pass. A hand strong both ways gets two tries in the earlier rounds: in
      // round 3 that makes 1 - 1/2 * 1/2 = 3/4.
      for (const auto& row : kStrong) {
        const double rating = row.split ? s.splitRating : s.highRating;
        if (row.round == round && rating > row.above && (row.oneIn == 1 || R(row.oneIn) == 0)) {
          s.plan = row.plan;
          break;
        }
      }
    } else if (s.splitRating > 0.9999) {
      // Tested before the high rating and in every round, so a locked split takes precedence. The
      // separate last-round plan sends the turn to PlaySureHand instead of the percentage-driven
      // betting.
      s.plan = round == 4 ? kPlanSplitLockedLast : kPlanSplitLocked;
    } else if (round == 4 && s.highRating > 0.99) {
      s.plan = kPlanNearlySureLast;
    } else if (round == 3 && s.highRating > 0.99) {
      s.plan = kPlanNearlySure;
    } else if (round == 2 && s.highRating > 0.99 && R(3) == 0) {
      // In round 2 a near-certain high hand commits on only one draw in three; otherwise it stays
      // under review.
      s.plan = kPlanNearlySure;
    }
  }

  if (s.plan == kPlanSplitLockedLast) return PlaySureHand(t, k, *player, 8, false);
  if (s.plan == kPlanNearlySureLast) return PlaySureHand(t, k, *player, 5, true);
  if (s.plan == kPlanReview) {
    if (t.pot->FacesBet()) {
      // Folding is tested first, so a hand that is too weak for the price gets no chance to turn
      // into a raise or a bluff.
      if (FoldsToBet(t, k, round, playersLeft)) return kFold;
      if (ChooseRaisePlan(t, k, playersLeft) == 0) {
        // Once set, this plan skips the review on later turns and so the fold test with it.
        if (R(100) < k.CallDownChance()) s.plan = kPlanCallDown;
        return kCall;
      }
    } else if (ChooseRaisePlan(t, k, playersLeft) == 0) {
      return kCheck;
    }
  }
  int32_t action = -1;
  // The plan is read again here because ChooseRaisePlan works on the same record, so a plan picked
  // a moment ago is played in this very turn.
  if (IsOneOf(s.plan, {kPlanRaise3, kPlanBluff3, kPlanSplitLocked, kPlanNearlySure})) {
    action = PlayBetLevel(t, k, *player, round, 3, kPlanBluff3, kPlanRaise2);
  } else if (IsOneOf(s.plan, {kPlanRaise2, kPlanBluff2})) {
    action = PlayBetLevel(t, k, *player, round, 2, kPlanBluff2, kPlanRaise1);
  } else if (IsOneOf(s.plan, {kPlanRaise1, kPlanBluff1})) {
    action = PlayBetLevel(t, k, *player, round, 1, kPlanBluff1, kPlanCallDown);
  }
  return action >= 0 ? action : PlayPassive(t, k);
}

}  // namespace

namespace homegame {

void RollHandFactors(DecisionSeatState& s) {
  auto luck = [] {
    // Four draws of 0 to 20 on top of 60 give a factor from 0.60 to 1.40, centred on 1.00 and
    // seldom near its ends.
    int32_t sum = 60;
    for (int i = 0; i < 4; ++i) sum += R(21);
    return sum * 0.01;
  };
  s.handLuck = luck();
  s.handLuck2 = luck();
  for (double& o : s.opponentLuck) {
    // Opponents get a wider spread than the seat itself: 25 plus three draws of 0 to 50 gives 0.25
    // to 1.75, again centred on 1.00.
    int32_t sum = 25;
    for (int i = 0; i < 3; ++i) sum += R(51);
    o = sum * 0.01;
  }
}

double EstimateCincinnatiWin(const HomeGameTable& t, int32_t round, int32_t playersDealt) {
  const PokerPlayer* player = SeatPlayer(t);
  if (!player) return 0.0;
  const SplitParams k{*player, false};
  const DecisionSeatState& s = SeatState(t);
  const int32_t dealt = std::max(playersDealt, 1);
  const bool split = IsSplitTurnOn(t, round, false);
  double w = 1.0;
  // The limit shrinks as more players are dealt in: 0.9 with six players is 0.15.
  const double credible = k.CredibleLimit() / dealt;
  ForEachOpponent(t, [&](int32_t j, int16_t pos) {
    const double b = k.UncontestedRate(j, dealt) * s.opponentLuck[j];
    double h = s.highRating, sp = s.splitRating;
    // Only an opponent whose uncontested rate, scaled by the hand's luck, stays within the limit
    // has its betting taken seriously. Above it the bets are ignored and the plain ratings stand.
    if (b <= credible) {
      const double f = ThreatFactor(k, *t.pot, pos, !split);
      // The factor scales the gap to certainty: a rating of 0.8 against a factor of 1.5 falls to 1
      // - 0.2 * 1.5 = 0.7. A large factor would go below zero, hence the floor.
      h = std::max(0.0, 1 - (1 - s.highRating) * f);
      sp = std::max(0.0, 1 - (1 - s.splitRating) * f);
    }
    // With the split on, the better side carries four fifths: 0.9 and 0.4 give 0.8. Before it, a
    // split rating of 0.5 is neutral and a better one adds twice its surplus, so 0.6 with a high
    // of 0.7 gives 0.9. This form can exceed 1.
    const double factor = split ? (4.0 * std::max(h, sp) + std::min(h, sp)) / 5.0 : (sp - 0.5) * 2.0 + h;
    w = std::max(0.0, w * factor);
    return true;
  });
  // The draw is added after the product, so a hand whose product fell to zero can still have a
  // chance. A weight of 20 with a potential of 0.5 adds 0.1 before luck scales the sum.
  w = (w + k.DrawWeight() / 100.0 * s.drawPotential) * s.handLuck;
  return std::min(w, 100.0);
}

// An empty seat yields 0, the same as when no raise plan is picked.
int32_t ChooseCincinnatiRaisePlan(const HomeGameTable& t, int32_t, int32_t playersLeft) {
  return WithParams(t, false, 0, [&](const SplitParams& k) { return ChooseRaisePlan(t, k, playersLeft); });
}

int16_t GetCincinnatiBetPercent(const HomeGameTable& t, int32_t round, int16_t level) {
  return WithParams<int16_t>(t, false, 0, [&](const SplitParams& k) { return BetPercent(t, k, round, level); });
}

double EstimateCrissCrossWin(const HomeGameTable& t, int32_t, int32_t playersDealt) {
  const PokerPlayer* player = SeatPlayer(t);
  if (!player) return 0.0;
  const SplitParams k{*player, true};
  DecisionSeatState& s = SeatState(t);
  const int32_t dealt = std::max(playersDealt, 1);
  const double base = k.CredibleLimit() / dealt;
  double split = 1.0, lowProduct = 1.0, both = 1.0;
  int32_t n = 0;
  // The low of a line that also serves the high hand.
  const double lineLow = s.rowLowRating <= s.columnLowRating
                             ? (s.columnHighUsable ? s.columnLowRating : s.rowLowRating)
                             : (s.rowHighUsable ? s.rowLowRating : s.columnLowRating);
  ForEachOpponent(t, [&](int32_t j, int16_t pos) {
    ++n;
    const double f =
        k.UncontestedRate(j, dealt) * s.opponentLuck[j] <= base ? ThreatFactor(k, *t.pot, pos, true) : 1.0;
    // A factor of 1, used for opponents whose betting is not believed, leaves the ratings
    // unchanged.
    double hi = std::max(0.0, 1 - (1 - s.highRating) * f);
    double lo = std::max(0.0, 1 - (1 - s.splitRating) * f);
    // lineLow is the better of the two lines' lows if the high hand can use that line, else the
    // other line's: a row of 0.6 and a column of 0.8 give 0.8 or, without a usable column, 0.6.
    const double lw = std::max(0.0, 1 - (1 - lineLow) * f);
    lo = std::max(lo, hi);
    // Half of each opponent's weight counts as no contest: a chance of 0.6 becomes 0.8 here, while
    // lowProduct takes the full 0.6.
    split *= lo * 0.5 + 0.5;
    lowProduct *= lo;
    // The weaker of the two ways weighs three fifths, since winning both needs both: 0.5 and 0.7
    // give 0.58.
    both *= lw <= hi ? (3 * lw + 2 * hi) / 5 : (2 * lw + 3 * hi) / 5;
    return true;
  });
  const double draw = k.DrawWeight() / 200.0 * s.drawPotential;
  double halfN = 1.0, halfNMinus1 = 1.0;
  for (int32_t i = 0; i < n; ++i) halfN *= 0.5;
  for (int32_t i = 0; i + 1 < n; ++i) halfNMinus1 *= 0.5;
  // Blends full and halved opposition by the number of opponents. Two opponents at 0.6 each and no
  // draw give 0.36 * 0.25 + 0.64 * 0.25 + 0.125 = 0.375.
  double est = (lowProduct + draw) * halfN + (split + draw) * (1 - halfNMinus1) * 0.5 + halfN * 0.5;
  // Going both ways must beat the one-way estimate and a floor of 0.1. The choice is stored for
  // the declaration, so calling this function changes the record. Luck is applied afterwards and
  // has no part in the choice.
  if (both > 0.1 && both > est) {
    est = both;
    s.aimsForBoth = 1;
  } else {
    s.aimsForBoth = 0;
  }
  return est * s.handLuck;
}

int32_t ChooseCrissCrossRaisePlan(const HomeGameTable& t, int32_t, int32_t playersLeft) {
  return WithParams(t, true, 0, [&](const SplitParams& k) { return ChooseRaisePlan(t, k, playersLeft); });
}

int16_t GetCrissCrossBetPercent(const HomeGameTable& t, int32_t round, int16_t level) {
  return WithParams<int16_t>(t, true, 0, [&](const SplitParams& k) { return BetPercent(t, k, round, level); });
}

}  // namespace homegame

int32_t DecideCincinnatiAction(const HomeGameTable& table, int32_t round, int32_t playersDealt, int32_t playersLeft) {
  // A round outside the range is played as the nearest valid one.
  return DecideSplitGameAction(table, false, Clamp(round, 0, kCincinnatiLastRound), playersDealt, playersLeft);
}

int32_t DecideCrissCrossAction(const HomeGameTable& table, int32_t round, int32_t playersDealt, int32_t playersLeft) {
  return DecideSplitGameAction(table, true, Clamp(round, 0, kCrissCrossLastRound), playersDealt, playersLeft);
}

// The line is written only when both ways are declared; otherwise the caller's value stays
// untouched.
void DecideCrissCrossDeclaration(const HomeGameTable& t, int32_t* declaration, int32_t* line) {
  PokerPlayer* player = SeatPlayer(t);
  if (!player) {
    *declaration = kDeclareHigh;
    return;
  }
  DecisionSeatState& s = SeatState(t);
  // No last-round turn was recorded for this seat, so the hand is rated now and the both-ways
  // question is settled by a threshold instead of the stored flag.
  if (s.newHand != kCrissCrossLastRound) {
    Decisions().Current(DecisionFamily::kHoldem) = player;
    EstimateCrissCrossHand(t, kCrissCrossLastRound);
    // More unfolded players raise the threshold: four of them with a personality value of 80 and
    // neutral noise give 0.75 / 0.8 = 0.9375, which the product of the two ratings must exceed. A
    // single player gives 0.
    const int32_t n = std::max<int32_t>(t.pot->CountUnfolded(), 1);
    const int32_t up = R(20);
    const int32_t down = R(20);
    const double noise = (up - down) * 0.01 + 1.0;
    const int16_t both = player->GetCrissCrossBothThreshold();
    // A threshold of 0 or less (no such personality) never lets both ways pass.
    const double threshold = both > 0 ? noise * (1 - 1.0 / n) / (both / 100.0) : 1e300;
    if (s.highRating * s.splitRating > threshold) {
      *declaration = kDeclareBoth;
      // The line with the better low is preferred if the high hand can use it. Otherwise the other
      // line must pass the threshold with its own low; if it fails, control falls through and the
      // one-way declaration at the end overwrites kDeclareBoth.
      if (s.rowLowRating <= s.columnLowRating) {
        if (s.columnHighUsable) {
          *line = kColumnLine;
          return;
        }
        if (s.highRating * s.rowLowRating > threshold) {
          *line = kRowLine;
          return;
        }
      } else {
        if (s.rowHighUsable) {
          *line = kRowLine;
          return;
        }
        if (s.highRating * s.columnLowRating > threshold) {
          *line = kColumnLine;
          return;
        }
      }
    }
    s.aimsForBoth = 0;
  } else if (s.aimsForBoth) {
    *declaration = kDeclareBoth;
    // The same line choice as in EstimateCrissCrossWin, so the declared line is the one whose low
    // the estimate was based on.
    if (s.rowLowRating <= s.columnLowRating) {
      *line = s.columnHighUsable ? kColumnLine : kRowLine;
    } else {
      *line = s.rowHighUsable ? kRowLine : kColumnLine;
    }
    return;
  }
  *declaration = s.highRating <= s.splitRating ? kDeclareLow : kDeclareHigh;
}

int32_t DecideTrashAction(const HomeGameTable& t, int32_t, int32_t, int32_t) {
  PokerPlayer* player = SeatPlayer(t);
  if (!player) return kFold;
  Decisions().Current(DecisionFamily::kStud) = player;
  // The size level, 1 to 3, is drawn after the action has been settled, and for calls as well as
  // bets and raises.
  auto sized = [player](int32_t action) {
    player->SetBetSizeMode(static_cast<int16_t>(R(3) + 1));
    return action;
  };
  if (t.pot->CanCheck()) return R(7) == 0 ? sized(kBet) : kCheck;
  // The cards play no part. Facing a bet that may be raised, the odds are 1/7 raise, 9/14 call and
  // 3/14 fold; without a raise they become 3/4 call and 1/4 fold.
  if (R(7) == 0 && t.pot->CanRaise()) return sized(kRaise);
  return R(4) != 0 ? sized(kCall) : kFold;
}

std::array<const Card*, 3> ChooseTrashPass(const PokerPlayer& player) {
  std::array<const Card*, 3> passed{};
  const CardSet holding = player.GetHandSet();
  int32_t positions[3] = {};
  CardSet pass, keep;
  PickCardsToPass(holding, positions, pass, keep);
  // Positions count from the holding's last card (0) up to its first (6); a
  // short hand has no card at the higher positions.
  constexpr int32_t kHoldingCards = 7;
  for (int i = 0; i < 3; ++i) {
    // Position 0 maps to index 6 and position 6 to index 0. In a five-card hand position 1 maps to
    // index 5, which does not exist, so that entry stays null and the caller has to allow for it.
    const int32_t place = kHoldingCards - 1 - positions[i];
    if (place >= 0 && place < player.GetCardCount()) passed[i] = player.GetCard(place);
  }
  return passed;
}

}  // namespace poker
