/*
 * Chooses the action of a computer seat in Texas hold'em, Omaha and Omaha hi-lo. Each game
 * prepares its own first round and street analysis, then hands over to two shared routines that
 * play out the plan held in the seat's record. The record's newHand field steers the path:
 * non-zero before the flop it triggers the hand's preparation, and later it holds the board size
 * last analysed. Further calls on a street redo the estimate and keep the card counts. The flop
 * has to be analysed before the turn or river, as the luck factors are rolled there.
 */
#include "poker/players/HoldemDecisions.h"

#include <algorithm>

#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/players/DecisionTable.h"

namespace poker {
namespace {

using decision::ChecksBeforeBet;
using decision::ForEachOpponent;
using decision::OthersChecked;
using decision::R;

// The seat to act and its player; also nothing to work on without a board holder.
PokerPlayer* SeatPlayer(const HoldemTable& t) { return t.board ? decision::SeatPlayer(t) : nullptr; }

DecisionSeatState& SeatState(const HoldemTable& t) { return decision::SeatState(t); }
// Dereferences without a test. The decision entry points check the seat first; the functions of
// the holdem namespace that use it expect the caller to have done so.
const PokerPlayer& Acting(const HoldemTable& t) { return *t.seats[t.currentSeat]; }

int32_t HandRaisesOfOthers(const HoldemTable& t) {
  int32_t raises = 0;
  ForEachOpponent(t, [&](int32_t, int16_t pos) {
    raises += t.pot->GetHandRaises(pos);
    return true;
  });
  return raises;
}

bool IsBluff(int16_t plan) { return plan == kPlanBluff1 || plan == kPlanBluff2 || plan == kPlanBluff3; }
// The aggression level of a raise or bluff plan; 0 for any other.
int16_t PlanLevel(int16_t plan) {
  switch (plan) {
    case kPlanRaise1: case kPlanBluff1: return 1;
    case kPlanRaise2: case kPlanBluff2: return 2;
    case kPlanRaise3: case kPlanBluff3: return 3;
    default: return 0;
  }
}
// A bluff drops to a raise plan one level lower, not to a smaller bluff: Bluff3 becomes Raise2,
// and level 1 ends in calling down.
int16_t StepDown(int16_t level) {
  return level == 3 ? kPlanRaise2 : level == 2 ? kPlanRaise1 : kPlanCallDown;
}

// Bet when the player may check, else raise when raises are left, else call.
int32_t Aggressive(const PotManager& pot) {
  if (pot.CanCheck()) return kBet;
  return pot.CanRaise() ? kRaise : kCall;
}

// How much an opponent's betting in the hand makes it a threat: 1 plus its
// weighted bets, raises and calls of earlier rounds and of this one.
struct ThreatWeights {
  double earlierRaise, earlierCall, roundRaise, roundCall;
};
// The pot's books are read by betting position. Subtracting the round from the hand gives the
// earlier rounds: two raises in all, one of them in this round, with weights of 0.2 and 0.3 make 1
// + 0.2 + 0.3 = 1.5.
double Threat(const PotManager& pot, int16_t pos, const ThreatWeights& w) {
  const int16_t rr = pot.GetRoundRaises(pos), rc = pot.GetRoundCalls(pos);
  const int16_t er = static_cast<int16_t>(pot.GetHandRaises(pos) - rr);
  const int16_t ec = static_cast<int16_t>(pot.GetHandCalls(pos) - rc);
  double m = 1.0 + er * w.earlierRaise;
  m += ec * w.earlierCall;
  m += rr * w.roundRaise;
  m += rc * w.roundCall;
  return m;
}

// The family's first-round moves once the plan is known: the raise plans try
// their chance (and may step down a level), everything else plays passively,
// which in a spread-limit game may still bet when the others have checked.
struct FirstRoundRules {
  int16_t (*raiseChance)(const HoldemTable&, int32_t, int16_t);
  int16_t (*stepDownChance)(const PokerPlayer&);
  int16_t (*checkBluffFactor)(const PokerPlayer&);
};

int32_t PassiveFirstRound(const HoldemTable& t, const FirstRoundRules& k) {
  if (!t.pot->CanCheck()) return kCall;
  if (!t.spreadLimit) return kCheck;
  PokerPlayer& player = *t.seats[t.currentSeat];
  const int32_t checks = ChecksBeforeBet(t);
  const int32_t r = R(k.checkBluffFactor(player) + 1);
  // An offset of -2 with 3 checks and a draw of 5 reaches 13 and bets; without checks the offset
  // alone would have to exceed 10.
  if (SeatState(t).handOffset + checks * r > 10) {
    player.SetBetSizeMode(static_cast<int16_t>(R(3) + 1));
    return kBet;
  }
  return kCheck;
}

int32_t ActFirstRound(const HoldemTable& t, const FirstRoundRules& k) {
  DecisionSeatState& s = SeatState(t);
  PokerPlayer& player = *t.seats[t.currentSeat];
  if (s.plan == kPlanWeak) {
    if (!t.pot->CanCheck()) return kFold;
    return PassiveFirstRound(t, k);
  }
  // Bluff plans count as level 0 before the flop, so they play passively.
  const int16_t level = IsBluff(s.plan) ? 0 : PlanLevel(s.plan);
  if (level > 0) {
    const int32_t draw = R(100);
    if (draw < k.raiseChance(t, 0, level)) {
      player.SetBetSizeMode(level);
      const int32_t down = R(100);
      // The new plan serves the next decision; this one still bets or raises at the level it
      // started with.
      if (down < k.stepDownChance(player)) s.plan = StepDown(level);
      return Aggressive(*t.pot);
    }
  }
  return PassiveFirstRound(t, k);
}

// The later rounds' moves by plan, shared by the three games (their fields and
// the raise-plan choice differ).
struct LaterRoundRules {
  int16_t (*raiseChance)(const HoldemTable&, int32_t, int16_t);
  int16_t (*stepDownChance)(const PokerPlayer&);
  int16_t (*reviewChance)(const PokerPlayer&);
  int16_t (*foldNoise)(const PokerPlayer&);
  int16_t (*callDownChance)(const PokerPlayer&);
  bool (*choosePlan)(const HoldemTable&, int32_t);
};

int32_t ActLaterRound(const HoldemTable& t, const LaterRoundRules& k, int32_t boardCards, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  PokerPlayer& player = *t.seats[t.currentSeat];
  const PotManager& pot = *t.pot;
  if (s.plan == kPlanNuts) {
    player.SetBetSizeMode(3);
    if (pot.CanCheck()) {
      // While the others have not all checked, the nuts check once in eight draws; after checks
      // all round the bet is certain.
      if (OthersChecked(t)) return kBet;
      return R(8) == 0 ? kCheck : kBet;
    }
    return pot.CanRaise() ? kRaise : kCall;
  }
  if (s.plan == kPlanReview) {
    if (pot.FacesBet()) {
      // The pot odds against 1 give or take noise. A bet into an empty pot is
      // outside what the books produce; it then counts as odds of 0.
      const int32_t potSize = pot.GetPot();
      // An estimate of 0.3 facing 10 into a pot of 50 gives 0.3 / 0.2 = 1.5, the estimate over the
      // price.
      const double ratio = potSize > 0 ? s.winEstimate / (pot.GetAmountToCall() / static_cast<double>(potSize)) : 0.0;
      // The noise range grows with the opponents: a fold noise of 2 with 4 players left draws from
      // 0 to 5 three times. With one player left the range is 0 and so is the noise.
      const auto n = static_cast<int16_t>(k.foldNoise(player) * (playersLeft - 1));
      const int32_t a = R(n);
      const int32_t b = R(n);
      const int32_t c = R(n);
      // Draws of 3, 2 and 1 set the bar at 1.4. Two are added and one subtracted, so the noise
      // leans towards folding.
      if (ratio <= 1.0 + (a + b - c) / 10.0) return kFold;
      if (!k.choosePlan(t, playersLeft)) {
        const int32_t draw = R(100);
        // Calling down bypasses this price test on later calls until a review draw or a new street
        // restores the review plan.
        if (draw < k.callDownChance(player)) s.plan = kPlanCallDown;
        return kCall;
      }
    } else if (!k.choosePlan(t, playersLeft)) {
      return kCheck;
    }
  }
  // A plan chosen just above is read here, so it can act in the same call.
  const int16_t level = PlanLevel(s.plan);
  if (level > 0) {
    const int32_t draw = R(100);
    if (draw < k.raiseChance(t, boardCards, level)) {
      player.SetBetSizeMode(level);
      if (IsBluff(s.plan) && !pot.CanCheck() && !pot.CanRaise()) return kFold;
      const int32_t down = R(100);
      // The two draws are alternatives: the review chance is tried when the step down has not
      // happened. Either change waits for the next decision.
      if (down < k.stepDownChance(player)) {
        s.plan = StepDown(level);
      } else {
        const int32_t review = R(100);
        if (review < k.reviewChance(player)) s.plan = kPlanReview;
      }
      return Aggressive(pot);
    }
  }
  if (IsBluff(s.plan) && !pot.CanCheck()) return kFold;
  const int32_t review = R(100);
  if (review < k.reviewChance(player)) s.plan = kPlanReview;
  return pot.CanCheck() ? kCheck : kCall;
}

// The first and later rounds both answer through the plan; what a street's
// first call analyses differs by game.
int32_t ClampBoard(int32_t boardCards) { return std::clamp(boardCards, 0, kHoldemRiver); }

void RollLuck(DecisionSeatState& s, bool second) {
  // Four draws of 0 to 20 give 0.60 to 1.40, clustered around 1.00; the opponents' three draws
  // give 0.25 to 1.75 around the same middle.
  const auto luck = [] { return (60 + R(21) + R(21) + R(21) + R(21)) * 0.01; };
  s.handLuck = luck();
  if (second) s.handLuck2 = luck();
  for (int32_t j = 0; j < 8; ++j) s.opponentLuck[j] = (25 + R(51) + R(51) + R(51)) * 0.01;
}

// --- Texas hold'em ---

int16_t TexasStepDown(const PokerPlayer& p) { return p.GetTexasStepDownChance(); }
int16_t TexasReview(const PokerPlayer& p) { return p.GetTexasReviewChance(); }
int16_t TexasFoldNoise(const PokerPlayer& p) { return p.GetTexasFoldNoise(); }
int16_t TexasCallDown(const PokerPlayer& p) { return p.GetTexasCallDownChance(); }
int16_t TexasCheckBluff(const PokerPlayer& p) { return p.GetTexasCheckBluffFactor(); }
bool TexasChoosePlan(const HoldemTable& t, int32_t playersLeft) {
  return holdem::SetTexasPlanFromEstimate(t, playersLeft) != 0;
}
constexpr FirstRoundRules kTexasFirst{holdem::TexasRaiseChance, TexasStepDown, TexasCheckBluff};
// Filled by position. Four neighbouring entries have the same type, so a wrong order would still
// compile.
constexpr LaterRoundRules kTexasLater{holdem::TexasRaiseChance, TexasStepDown, TexasReview,
                                      TexasFoldNoise, TexasCallDown, TexasChoosePlan};

int32_t DecideTexasFirstRound(const HoldemTable& t, int32_t playersDealt, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  // Runs once a hand: newHand is cleared here, and further calls in the round keep the offset and
  // group and work from the plan already set.
  if (s.newHand != 0) {
    const int16_t v = player.GetTexasBluffSpread();
    const int32_t a = R(v);
    // Half the difference of two draws: a spread of 20 gives -9 to 9, too little by itself to pass
    // the bluff limit of 10.
    s.handOffset = static_cast<int16_t>((a - R(v)) / 2);
    const CardSet hole = player.GetHandSet();
    // A hand short of its two hole cards has no group: it counts as the weakest.
    s.startGroup = hole.GetCount() >= 2 ? std::clamp<int16_t>(HoldemStartingGroup(hole), 1, 6) : 1;
    s.newHand = 0;
    const auto players = static_cast<int16_t>(playersDealt);
    const auto played = static_cast<int32_t>(player.GetTexasPlayChance(s.startGroup, players) * 100);
    // A play chance of 0.5 becomes 50 and beats the draws 0 to 49; a chance of 0 ends in the weak
    // plan.
    if (played > R(100)) {
      // Higher groups and fewer players mean more tries: 3 start tries, group 4 and 6 players left
      // make 10. Each try hits at a tenth of the play chance, 5 percent for a chance of 0.5.
      const int32_t tries = player.GetTexasStartTries() + s.startGroup + 9 - playersLeft;
      int32_t hits = 0;
      for (int32_t i = 0; i < tries; ++i) {
        const auto chance = static_cast<int32_t>(player.GetTexasPlayChance(s.startGroup, players) * 10);
        if (chance > R(100)) ++hits;
      }
      s.plan = hits >= 5 ? kPlanRaise3 : hits >= 3 ? kPlanRaise2 : hits >= 1 ? kPlanRaise1 : kPlanCallDown;
    } else {
      s.plan = kPlanWeak;
    }
  }
  return ActFirstRound(t, kTexasFirst);
}

void AnalyseTexasStreet(const HoldemTable& t, int32_t boardCards, int32_t playersDealt, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  const CardSet hole = player.GetHandSet();
  const CardSet board = t.board->GetHandSet();
  // With the river out there is no next card to count, and the estimate does not read these counts
  // then.
  if (boardCards < kHoldemRiver) {
    CountNextCardImprovements(hole, board, s.nextCardCounts[0], s.nextCardCounts[1], s.nextCardCounts[2],
                              s.nextCardCounts[3]);
    const int32_t raises = HandRaisesOfOthers(t);
    const int16_t v = player.GetTexasBluffSpread();
    const int32_t a = R(v);
    const int32_t b = R(v);
    const int32_t penalty = R(player.GetTexasRaisePenalty() + 1);
    s.handOffset = static_cast<int16_t>(a - b - raises * penalty);
  } else {
    // The highest value at which the bluff bonus is still zero, so on the river one counted check
    // with a non-zero draw is enough to start it.
    s.handOffset = 10;
  }
  for (int16_t g = 6; g >= 1; --g) {
    RateAgainstAllHoleCards(hole, board, s.beatenBy[g - 1], s.ties[g - 1], s.beats[g - 1], g);
  }
  s.newHand = static_cast<int16_t>(boardCards);
  s.lastPlayersLeft = static_cast<int16_t>(playersLeft);
  if (boardCards == 3) {
    // Rolled on the flop and kept for the turn and river; it must come before the estimate, which
    // multiplies by these factors.
    RollLuck(s, true);
    const auto suited = [&](int16_t (PokerPlayer::*spread)() const) {
      // Two draws in tenths above 1: a spread of 6 gives 1.0 to 2.0, so the factor can raise a
      // threat but not lower it.
      const int32_t x = R((player.*spread)());
      return (x + R((player.*spread)())) / 10.0 + 1.0;
    };
    s.threeSuitedFactor = suited(&PokerPlayer::GetTexasThreeSuitedSpread);
    s.fourSuitedFactor = suited(&PokerPlayer::GetTexasFourSuitedSpread);
  }
  s.winEstimate = holdem::EstimateTexasWinChance(t, boardCards, playersDealt);
  s.plan = kPlanReview;
  // Ties are allowed: the hand is the nuts when no holding in the six groups beats it. Before the
  // river later cards could still change that, so the plan stays at review.
  if (boardCards == kHoldemRiver &&
      std::all_of(s.beatenBy.begin(), s.beatenBy.end(), [](int32_t n) { return n == 0; })) {
    s.plan = kPlanNuts;
  }
}

// A later call on the same street: a fold since the last look sends the plan
// back to review (the nuts and calling down hold); the estimate is always redone.
template <typename Estimate>
void RefreshStreet(DecisionSeatState& s, int32_t playersLeft, Estimate estimate) {
  if (s.lastPlayersLeft != playersLeft && s.plan != kPlanNuts && s.plan != kPlanCallDown) {
    s.lastPlayersLeft = static_cast<int16_t>(playersLeft);
    s.winEstimate = estimate();
    s.plan = kPlanReview;
  } else {
    s.winEstimate = estimate();
  }
}

// --- Omaha and Omaha hi-lo ---

int16_t OmahaChance(const HoldemTable& t, int32_t boardCards, int16_t level) {
  return holdem::OmahaRaiseChance(t, boardCards, level, false);
}
int16_t OmahaHiLoChance(const HoldemTable& t, int32_t boardCards, int16_t level) {
  return holdem::OmahaRaiseChance(t, boardCards, level, true);
}
int16_t OmahaStepDown(const PokerPlayer& p) { return p.GetOmahaValue(kOmahaStepDownChance); }
int16_t OmahaReview(const PokerPlayer& p) { return p.GetOmahaValue(kOmahaReviewChance); }
int16_t OmahaFoldNoise(const PokerPlayer& p) { return p.GetOmahaFoldNoise(); }
int16_t OmahaCallDown(const PokerPlayer& p) { return p.GetOmahaValue(kOmahaCallDownChance); }
int16_t OmahaCheckBluff(const PokerPlayer& p) { return p.GetOmahaCheckBluffFactor(); }
int16_t HiLoStepDown(const PokerPlayer& p) { return p.GetOmahaHiLoValue(kOmahaHiLoStepDownChance); }
int16_t HiLoReview(const PokerPlayer& p) { return p.GetOmahaHiLoValue(kOmahaHiLoReviewChance); }
int16_t HiLoFoldNoise(const PokerPlayer& p) { return p.GetOmahaHiLoFoldNoise(); }
int16_t HiLoCallDown(const PokerPlayer& p) { return p.GetOmahaHiLoValue(kOmahaHiLoCallDownChance); }
int16_t HiLoCheckBluff(const PokerPlayer& p) { return p.GetOmahaHiLoCheckBluffFactor(); }

constexpr FirstRoundRules kOmahaFirst{OmahaChance, OmahaStepDown, OmahaCheckBluff};
constexpr FirstRoundRules kHiLoFirst{OmahaHiLoChance, HiLoStepDown, HiLoCheckBluff};
constexpr LaterRoundRules kOmahaLater{OmahaChance,    OmahaStepDown, OmahaReview,
                                      OmahaFoldNoise, OmahaCallDown, holdem::ChooseOmahaRaisePlan};
// Hi-lo takes its raise plan from the same function as Omaha, so the Omaha thresholds, noise and
// check factor steer both games.
constexpr LaterRoundRules kHiLoLater{OmahaHiLoChance, HiLoStepDown, HiLoReview,
                                     HiLoFoldNoise,   HiLoCallDown, holdem::ChooseOmahaRaisePlan};

// The start plan of a level: the top levels need a one-in-three draw each.
int16_t OmahaStartPlan(int32_t level) {
  // Each miss falls through to the next bound. Level 12 gives Raise3 in 9 of 27 cases, Raise2 in
  // 6, Raise1 in 4 and calling down in 8.
  if (level >= 12 && R(3) == 0) return kPlanRaise3;
  if (level >= 10 && R(3) == 0) return kPlanRaise2;
  if (level >= 8 && R(3) == 0) return kPlanRaise1;
  return level >= 5 ? kPlanCallDown : kPlanWeak;
}

int32_t DecideOmahaFirstRound(const HoldemTable& t, int32_t playersLeft, bool hiLo) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  if (s.newHand != 0) {
    const int16_t k = hiLo ? player.GetOmahaHiLoBluffSpread() : player.GetOmahaBluffSpread();
    const int32_t a = R(k);
    s.handOffset = static_cast<int16_t>((a - R(k)) / 2);
    s.newHand = 0;
    const CardSet hole = player.GetHandSet();
    int16_t level = 0, tries = 0;
    if (hiLo) {
      const int16_t t2 = holdem::OmahaHiLoStartScore(player, hole, nullptr, nullptr);
      // The hi-lo score adds twice the high score to the low one, and its divisors are three times
      // as large. A score of 90 here or 30 in Omaha gives level 6 and, with 6 players left, 34
      // tries.
      level = static_cast<int16_t>(t2 / 15);
      tries = static_cast<int16_t>(t2 / 3 + 10 - playersLeft);
    } else {
      const int16_t score = holdem::OmahaStartScore(player, hole);
      level = static_cast<int16_t>(score / 5);
      tries = static_cast<int16_t>(score + 10 - playersLeft);
    }
    const int16_t chance = hiLo ? player.GetOmahaHiLoStartChance() : player.GetOmahaStartChance();
    for (int16_t i = 0; i < tries; ++i) {
      if (R(100) < chance) ++level;
    }
    s.plan = OmahaStartPlan(level);
  }
  return ActFirstRound(t, hiLo ? kHiLoFirst : kOmahaFirst);
}

void AnalyseOmahaStreet(const HoldemTable& t, int32_t boardCards, int32_t playersDealt, int32_t playersLeft,
                        bool hiLo) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  const CardSet hole = player.GetHandSet();
  const CardSet board = t.board->GetHandSet();
  if (boardCards >= kHoldemRiver) {
    s.handOffset = 10;
  } else {
    const int16_t k = hiLo ? player.GetOmahaHiLoBluffSpread() : player.GetOmahaBluffSpread();
    const int16_t p = hiLo ? player.GetOmahaHiLoRaisePenalty() : player.GetOmahaRaisePenalty();
    const int32_t raises = HandRaisesOfOthers(t);
    const int32_t a = R(k);
    const int32_t b = R(k);
    s.handOffset = static_cast<int16_t>(a - b - raises * R(p + 1));
  }
  RateOmahaHand(hole, board, s.beatenBy[0], s.ties[0], s.beats[0], 1);
  auto& c = s.classOutcomes;
  if (hiLo) {
    RateOmahaHand(hole, board, s.beatenBy[1], s.ties[1], s.beats[1], 0);
    auto& l = s.lowOutcomes;
    // The four low counts are read later as none, best, lesser and lost; the fifteen others go by
    // position to ClassShare, which depends on this order.
    CountOmahaHiLoOuts(hole, board, l[0], l[1], l[2], l[3], c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                       c[9], c[10], c[11], c[12], c[13], c[14]);
  } else {
    CountOmahaOuts(hole, board, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12],
                   c[13], c[14]);
  }
  s.newHand = static_cast<int16_t>(boardCards);
  s.lastPlayersLeft = static_cast<int16_t>(playersLeft);
  if (boardCards == 3) RollLuck(s, false);
  s.winEstimate = hiLo ? holdem::EstimateOmahaHiLoWin(t, boardCards, playersDealt)
                       : holdem::EstimateOmahaWin(t, boardCards, playersDealt);
  s.plan = kPlanReview;
  if (boardCards >= kHoldemRiver) {
    // In hi-lo three cases qualify: beaten on neither side, neither beaten nor tied on the high
    // side, or the same on the low side.
    const bool nuts = hiLo ? (s.beatenBy[0] + s.beatenBy[1] == 0 || s.beatenBy[0] + s.ties[0] == 0 ||
                              s.beatenBy[1] + s.ties[1] == 0)
                           : s.beatenBy[0] == 0;
    if (nuts) s.plan = kPlanNuts;
  }
}

int32_t DecideOmahaFamily(const HoldemTable& t, int32_t boardCards, int32_t playersDealt, int32_t playersLeft,
                          bool hiLo) {
  PokerPlayer* player = SeatPlayer(t);
  if (!player) return kFold;
  Decisions().Current(DecisionFamily::kHoldem) = player;
  boardCards = ClampBoard(boardCards);
  if (boardCards == 0) return DecideOmahaFirstRound(t, playersLeft, hiLo);
  DecisionSeatState& s = SeatState(t);
  // A changed board size means a new street: 3 stored from the flop against 4 on the turn starts a
  // full analysis.
  if (s.newHand != boardCards) {
    AnalyseOmahaStreet(t, boardCards, playersDealt, playersLeft, hiLo);
  } else {
    RefreshStreet(s, playersLeft, [&] {
      return hiLo ? holdem::EstimateOmahaHiLoWin(t, boardCards, playersDealt)
                  : holdem::EstimateOmahaWin(t, boardCards, playersDealt);
    });
  }
  return ActLaterRound(t, hiLo ? kHiLoLater : kOmahaLater, boardCards, playersLeft);
}

// The part of the class model shared by the two Omaha estimates: the chance of
// the hand's best or lesser holding of four of a kind, a full house, a flush or a
// straight on the completed board, with the showdown share P for the rest.
struct ClassModel {
  double completions = 0.0;  // S: the board completions counted
  double lesserWeight = 0.0;  // a
};

double ClassShare(const std::array<int32_t, 15>& c, double P, double lesserHandWeight, double discount,
                  int32_t credible, ClassModel* model) {
  // The first group's four counts cover the completions between them, so their sum serves as the
  // total for the other classes too.
  const double S = static_cast<double>(c[3]) + c[4] + c[5] + c[6];
  // A hand short of the best loses value with each credible opponent: a weight of 0.6 against two
  // of them becomes 0.2.
  const double a = lesserHandWeight / (credible + 1);
  if (model) *model = ClassModel{S, a};
  // No completion counted (nothing to weigh): the showdown share alone.
  if (S <= 0.0) return P;
  const double p4 = 1.0 - c[0] / S;
  const double w4 = c[1] > 0 ? c[1] / static_cast<double>(c[1] + c[2]) : 0.0;
  const double b = discount / (credible + 1);
  double p[3], best[3], lesser[3];
  for (int i = 0; i < 3; ++i) {
    // Groups of four for full house, flush and straight: no such hand, the best one, a lesser one,
    // and one that loses.
    const int32_t none = c[3 + 4 * i], nut = c[4 + 4 * i], less = c[5 + 4 * i], lost = c[6 + 4 * i];
    const double made = static_cast<double>(nut) + less + lost;
    p[i] = 1.0 - none / S;
    best[i] = nut > 0 ? nut / made : 0.0;
    lesser[i] = less > 0 ? less / made : 0.0;
    // A class that is nearly certain is trimmed: with a discount of 0.1 and one credible opponent,
    // p = 1.0 becomes 0.95, while 0.8 is left as it is.
    if (p[i] > 1.0 - discount) p[i] -= b;
  }
  double x = P;
  // Built from the straight outwards, so a higher class takes precedence and the lower ones share
  // what remains. With p = 0.2, best and lesser 0.5, a = 0.2 and x = 0.4 a step gives 0.2 * 0.6 +
  // 0.8 * 0.4 = 0.44.
  for (int i = 2; i >= 0; --i) x = p[i] * (best[i] + a * lesser[i]) + (1.0 - p[i]) * x;
  return p4 * w4 + (1.0 - p4) * x;
}

}  // namespace

namespace holdem {

int16_t TexasRaiseChance(const HoldemTable& t, int32_t boardCards, int16_t level) {
  int16_t p = Acting(t).GetTexasRaiseChance(level);
  // On the river with a free check the chance moves halfway to 100: 40 becomes 70.
  if (boardCards >= kHoldemRiver && t.pot->CanCheck()) p = static_cast<int16_t>(p + (100 - p) / 2);
  return p;
}

int32_t SetTexasPlanFromEstimate(const HoldemTable& t, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  const int32_t checks = ChecksBeforeBet(t);
  const int32_t r = R(player.GetTexasCheckBluffFactor() + 1);
  const int32_t o = s.handOffset + checks * r;
  const double e = s.winEstimate;
  // An offset of 4, 3 checks and a draw of 4 make 16, a bonus of 0.06.
  const double bluff = o > 10 ? e + (o - 10) / 100.0 : e;
  const int16_t t3 = player.GetTexasRaiseThreshold(3);
  const int16_t t2 = player.GetTexasRaiseThreshold(2);
  const int16_t t1 = player.GetTexasRaiseThreshold(1);
  const int16_t w = player.GetTexasThresholdNoise();
  // The two draws cancel on average. A noise of 20 with 4 players left puts the share between
  // 0.2025 and 0.2975.
  const int32_t up = R(w);
  const int32_t down = R(w);
  // With nobody counted as left the fair share is the whole pot.
  const double share = (up / 100.0 + 1.0 - down / 100.0) / std::max(playersLeft, 1);
  return PickRaisePlan(s, e, bluff, t3, t2, t1, share) ? 1 : 0;
}

double EstimateTexasWinChance(const HoldemTable& t, int32_t boardCards, int32_t playersDealt) {
  const DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  const auto players = static_cast<int16_t>(playersDealt);
  double P = 1.0;
  const double limit = player.GetTexasCredibleLimit() / std::max(playersDealt, 1);
  const CardSet hole = player.GetHandSet();
  const CardSet board = t.board->GetHandSet();
  const bool belowFlush = (hole + board).EvaluateHand(kHighRules).GetCategory() < kFlush;
  const int suited = board.MaxSuitCount();
  ForEachOpponent(t, [&](int32_t o, int16_t pos) {
    // An opponent rated above the limit is treated as holding random cards: the betting is ignored
    // and the plain group frequencies are used.
    const bool random = player.EstimateTexasUncontestedRate(static_cast<int16_t>(o), players) * s.opponentLuck[o] > limit;
    double weight = 1.0;
    if (!random) {
      weight = Threat(*t.pot, pos,
                      {player.GetTexasEarlierRaiseWeight(), player.GetTexasEarlierCallWeight(),
                       player.GetTexasRoundRaiseWeight(), player.GetTexasRoundCallWeight()});
      // A board of five in one suit needs no factor of its own, since the hand is then a flush at
      // least.
      if (belowFlush && suited == 3) weight *= s.threeSuitedFactor;
      if (belowFlush && suited == 4) weight *= s.fourSuitedFactor;
    }
    for (int16_t g = 6; g >= 1; --g) {
      const double N = static_cast<double>(s.beatenBy[g - 1]) + s.ties[g - 1] + s.beats[g - 1];
      if (N <= 0.0) continue;  // no holding of the group is left unseen
      const double lose = s.beatenBy[g - 1] / N, tie = s.ties[g - 1] / N;
      if (random) {
        const double f = HoldemGroupFrequency(g);
        // A tie costs a quarter of a loss. A frequency of 0.1 with 0.3 lost and 0.2 tied gives 1 -
        // 0.03 - 0.005 = 0.965.
        P *= 1.0 - f * lose - f * tie * 0.25;
      } else {
        const double c = player.EstimateTexasHoldingChance(static_cast<int16_t>(o), g, players);
        P *= 1.0 - lose * weight * c - tie * weight * 0.25 * c;
      }
      // A heavy weight can push a step below zero; without the floor, two such steps would
      // multiply to a positive chance.
      if (P < 0.0) P = 0.0;
    }
    return true;
  });
  P *= s.handLuck;
  if (boardCards < kHoldemRiver) {
    // Two hole cards and the board leave 50 - boardCards unseen: 47 on the flop, 46 on the turn.
    // The bonus is added after the luck factor and has one of its own.
    P += s.nextCardCounts[0] / static_cast<double>(50 - boardCards) * player.GetTexasDrawWeight() * s.handLuck2;
  }
  return P;
}

int16_t OmahaRaiseChance(const HoldemTable& t, int32_t boardCards, int16_t level, bool hiLo) {
  const PokerPlayer& player = Acting(t);
  int16_t c = hiLo ? player.GetOmahaHiLoRaiseChance(level) : player.GetOmahaRaiseChance(level);
  if (boardCards >= kHoldemRiver && t.pot->CanCheck()) c = static_cast<int16_t>(c + (100 - c) / 2);
  return c;
}

bool ChooseOmahaRaisePlan(const HoldemTable& t, int32_t playersLeft) {
  DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  const int32_t c = ChecksBeforeBet(t);
  // Checks move the bluff sum in steps of 5 here. An offset of 2, one check and a draw of 3 make
  // 17, a bonus of 0.07.
  const auto r = static_cast<int16_t>(R(player.GetOmahaCheckBluffFactor() + 1) * 5);
  const int32_t v = s.handOffset + c * r;
  const double e = s.winEstimate;
  const double bluff = v > 10 ? e + (v - 10) / 100.0 : e;
  const int16_t t3 = player.GetOmahaRaiseThreshold(3);
  const int16_t t2 = player.GetOmahaRaiseThreshold(2);
  const int16_t t1 = player.GetOmahaRaiseThreshold(1);
  const int16_t n = player.GetOmahaValue(kOmahaThresholdNoise);
  const int32_t up = R(n);
  const double noise = ((up / 100.0 + 1.0) - R(n) / 100.0) / std::max(playersLeft, 1);
  return PickRaisePlan(s, e, bluff, t3, t2, t1, noise);
}

double EstimateOmahaWin(const HoldemTable& t, int32_t boardCards, int32_t playersDealt) {
  const DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  double P = 1.0;
  int32_t credible = 0;
  const double limit = player.GetOmahaCredibleLimit() / std::max(playersDealt, 1);
  const double N = static_cast<double>(s.beatenBy[0]) + s.ties[0] + s.beats[0];
  ForEachOpponent(t, [&](int32_t o, int16_t pos) {
    const double rate =
        player.EstimateOmahaUncontestedRate(static_cast<int16_t>(o), static_cast<int16_t>(playersDealt)) *
        s.opponentLuck[o];
    double m = 1.0;
    if (rate <= limit) {
      // Counted even when there is no holding to weigh below, because the class model and the draw
      // weight depend on it.
      ++credible;
      m = Threat(*t.pot, pos,
                 {player.GetOmahaEarlierRaiseWeight(), player.GetOmahaEarlierCallWeight(),
                  player.GetOmahaRoundRaiseWeight(), player.GetOmahaRoundCallWeight()});
    }
    if (N <= 0.0) return true;  // no opposing holding left to weigh
    // One factor for each of the six two-card pairs in four hole cards. With 50 of 1000 holdings
    // better, no ties and m = 1 the opponent leaves 0.95 to the sixth power, about 0.74.
    for (int i = 0; i < 6; ++i) {
      P *= 1.0 - m * s.beatenBy[0] / N - 0.25 * m * s.ties[0] / N;
      if (P < 0.0) P = 0.0;
    }
    return true;
  });
  const double X = ClassShare(s.classOutcomes, P, player.GetOmahaValue(kOmahaLesserHandWeight) / 100.0,
                              player.GetOmahaValue(kOmahaMadeClassDiscount) / 100.0, credible, nullptr);
  // The class model's part in the blend grows with the streets to come and the credible opponents:
  // a weight of 5 on the flop with two of them gives 0.25. Above 1 it turns the other part
  // negative, and the clamp bounds the result.
  const double w = player.GetOmahaValue(kOmahaDrawWeight) / 100.0 * (6 - boardCards + credible);
  return std::clamp((X * w + (1.0 - w) * P) * s.handLuck, 0.0, 100.0);
}

double EstimateOmahaHiLoWin(const HoldemTable& t, int32_t boardCards, int32_t playersDealt) {
  const DecisionSeatState& s = SeatState(t);
  const PokerPlayer& player = Acting(t);
  double PH = 1.0, PL = 1.0;
  int32_t credible = 0;
  const double limit = player.GetOmahaHiLoCredibleLimit() / std::max(playersDealt, 1);
  const double NH = static_cast<double>(s.beatenBy[0]) + s.ties[0] + s.beats[0];
  const double NL = static_cast<double>(s.beatenBy[1]) + s.ties[1] + s.beats[1];
  ForEachOpponent(t, [&](int32_t o, int16_t pos) {
    const double rate =
        player.EstimateOmahaHiLoUncontestedRate(static_cast<int16_t>(o), static_cast<int16_t>(playersDealt)) *
        s.opponentLuck[o];
    double m = 1.0;
    if (rate <= limit) {
      ++credible;
      m = Threat(*t.pot, pos,
                 {player.GetOmahaHiLoEarlierRaiseWeight(), player.GetOmahaHiLoEarlierCallWeight(),
                  player.GetOmahaHiLoRoundRaiseWeight(), player.GetOmahaHiLoRoundCallWeight()});
    }
    for (int i = 0; i < 6; ++i) {
      // A side with no opposing holding left to weigh keeps its share.
      if (NH > 0.0) PH *= 1.0 - m * s.beatenBy[0] / NH - 0.25 * m * s.ties[0] / NH;
      // Ties take nothing off the low side, unlike the quarter taken on the high side.
      if (NL > 0.0) PL *= 1.0 - m * s.beatenBy[1] / NL;
      if (PH < 0.0) PH = 0.0;
      if (PL < 0.0) PL = 0.0;
    }
    return true;
  });
  ClassModel model;
  const double X = ClassShare(s.classOutcomes, PH, player.GetOmahaHiLoValue(kOmahaHiLoLesserHandWeight) / 100.0,
                              player.GetOmahaHiLoValue(kOmahaHiLoMadeClassDiscount) / 100.0, credible, &model);
  const auto& l = s.lowOutcomes;
  const double made = static_cast<double>(l[1]) + l[2] + l[3];
  // The share of completions that bring a low, measured against the total counted for the high
  // side; with none counted it is 0 and the high side decides alone.
  const double q = model.completions > 0.0 ? 1.0 - l[0] / model.completions : 0.0;
  const double lb = l[1] > 0 ? l[1] / made : 0.0;
  const double ll = l[2] > 0 ? l[2] / made : 0.0;
  const double a = model.lesserWeight;
  // Where there is a low the pot is split, so the two sides are averaged; otherwise the high share
  // stands alone. X = 0.4, lb = 0.5, a * ll = 0.1 and q = 0.5 give 0.25 + 0.2 = 0.45.
  const double Y = q * (X + lb + a * ll) / 2.0 + (1.0 - q) * X;
  if (s.beatenBy[1] + s.beats[1] == 0) PL = Y + lb + a * ll;
  const double w = player.GetOmahaHiLoValue(kOmahaHiLoDrawWeight) / 100.0 * (6 - boardCards + credible);
  const double e = (Y * w + (1.0 - w) * (q * (PH + PL) / 2.0 + (1.0 - q) * PH)) * s.handLuck;
  return std::clamp(e, 0.0, 100.0);
}

namespace {
struct StartFields {
  int16_t straightDivisor, pairBonus, suitBonus, highCardBonus;
};

// Adds bonuses and penalties as signed numbers and floors the sum at 0. A rank of 0 for a pair,
// suit or high card adds nothing.
int16_t HighScore(const StartFields& f, uint16_t straightFlops, uint16_t pairExtra, uint16_t highPair,
                  uint16_t secondPair, uint16_t highCard, uint16_t secondCard, uint16_t suitExtra,
                  uint16_t suitHigh1, uint16_t suitHigh2) {
  // A divisor of 0 would divide by zero: the straight flops then add nothing.
  auto score = static_cast<int16_t>(f.straightDivisor > 0 ? straightFlops / f.straightDivisor : 0);
  const auto add = [&](int32_t v) { score = static_cast<int16_t>(score + v); };
  const int16_t pb = f.pairBonus, sb = f.suitBonus, hb = f.highCardBonus;
  const auto pair = [&](uint16_t rank, bool top) {
    // With a bonus of 5, a top pair of aces scores 14, kings 12, queens 8, nines to jacks 6 and
    // lower pairs 5.
    if (top && rank == 14) return pb + 9;
    if (rank == 13) return pb + 7;
    if (rank == 12) return pb + 3;
    if (rank >= 9 && rank <= 11) return pb + 1;
    if (rank >= 2 && rank <= 8) return static_cast<int32_t>(pb);
    return 0;
  };
  add(pair(highPair, true));
  add(pair(secondPair, false));
  if (pairExtra > 0) add(-5 * pairExtra * pairExtra);
  const auto suit = [&](uint16_t rank) {
    if (rank == 14) return sb + 9;
    if (rank == 13) return sb + 7;
    if (rank == 12) return sb + 3;
    if (rank >= 2 && rank <= 11) return sb + 1;
    return 0;
  };
  add(suit(suitHigh1));
  add(suit(suitHigh2));
  // The uint16_t is promoted to int, so the product is negative: 1 costs 1 point, 2 cost 4.
  if (suitExtra > 0) add(-suitExtra * suitExtra);
  if (highCard == 14) add(hb + 4);
  if (highCard == 13) add(hb + 2);
  if (secondCard == 13) add(hb + 2);
  if (secondCard == 12) add(hb);
  return score < 0 ? int16_t{0} : score;
}
}  // namespace

int16_t OmahaStartScore(const PokerPlayer& player, const CardSet& hole) {
  uint16_t v[9] = {};
  // Nine slots filled by position and passed on in the same order to HighScore, whose counts and
  // ranks share one type; the compiler would not notice a swap.
  CountOmahaDraws(hole, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  const StartFields f{player.GetOmahaValue(kOmahaStraightDivisor), player.GetOmahaValue(kOmahaPairBonus),
                      player.GetOmahaValue(kOmahaSuitBonus), player.GetOmahaValue(kOmahaHighCardBonus)};
  return HighScore(f, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

int16_t OmahaHiLoStartScore(const PokerPlayer& player, const CardSet& hole, int16_t* highScore, int16_t* lowScore) {
  uint16_t v[12] = {};
  CountOmahaHiLoDraws(hole, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
  const StartFields f{player.GetOmahaHiLoValue(kOmahaHiLoStraightDivisor),
                      player.GetOmahaHiLoValue(kOmahaHiLoPairBonus), player.GetOmahaHiLoValue(kOmahaHiLoSuitBonus),
                      player.GetOmahaHiLoValue(kOmahaHiLoHighCardBonus)};
  const int16_t high = HighScore(f, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  const int16_t lb = player.GetOmahaHiLoValue(kOmahaHiLoLowBonus);
  int32_t low = 0;
  const uint16_t count = v[9], first = v[10], second = v[11];
  // With a low bonus of 2, a count of 3, first 1 and second 2 give 8 + 10 + 10 = 28; values
  // outside the listed ones add 0.
  low += count == 2 ? lb + 3 : count == 3 ? lb + 6 : count == 4 ? lb + 8 : 0;
  low += first == 1 ? lb + 8 : first == 2 ? lb + 4 : first == 3 ? lb : 0;
  low += second == 2 ? lb + 8 : second == 3 ? lb + 4 : second == 4 ? lb : 0;
  // The two parts are optional; the first-round decision passes null for both.
  if (highScore) *highScore = high;
  if (lowScore) *lowScore = static_cast<int16_t>(low);
  return static_cast<int16_t>(2 * high + low);
}

}  // namespace holdem

// A missing player, pot or board folds before the record is touched. After that the analysis or
// refresh has to precede the action, which reads the plan and estimate they leave.
int32_t DecideTexasAction(const HoldemTable& t, int32_t boardCards, int32_t playersDealt, int32_t playersLeft) {
  PokerPlayer* player = SeatPlayer(t);
  if (!player) return kFold;
  Decisions().Current(DecisionFamily::kHoldem) = player;
  boardCards = ClampBoard(boardCards);
  if (boardCards == 0) return DecideTexasFirstRound(t, playersDealt, playersLeft);
  DecisionSeatState& s = SeatState(t);
  if (s.newHand != boardCards) {
    AnalyseTexasStreet(t, boardCards, playersDealt, playersLeft);
  } else {
    // The estimate is redone because bets made since the last look change how much of a threat an
    // opponent is.
    RefreshStreet(s, playersLeft, [&] { return holdem::EstimateTexasWinChance(t, boardCards, playersDealt); });
  }
  return ActLaterRound(t, kTexasLater, boardCards, playersLeft);
}

int32_t DecideOmahaAction(const HoldemTable& t, int32_t boardCards, int32_t playersDealt, int32_t playersLeft) {
  return DecideOmahaFamily(t, boardCards, playersDealt, playersLeft, false);
}

int32_t DecideOmahaHiLoAction(const HoldemTable& t, int32_t boardCards, int32_t playersDealt,
                              int32_t playersLeft) {
  return DecideOmahaFamily(t, boardCards, playersDealt, playersLeft, true);
}

}  // namespace poker
