// The computer players' betting and discards at the local table: the house
// rules' cases of the strong hands, the fold bar, the win chance against the
// opponents' betting, the raise chances, the plans and their steps, and the
// draw overrides, each over seeded runs.

#include <cmath>
#include <functional>
#include <set>

#include "tests/netpoker/ai/DrawTableFixture.h"

namespace aitest {
namespace {

const std::vector<std::string> kStraightFlush = {"9h", "Th", "Jh", "Qh", "Kh"};
const std::vector<std::string> kTenHigh = {"2c", "5d", "7h", "9s", "Tc"};
const std::vector<std::string> kAces = {"Ac", "Ad", "8h", "5s", "2c"};

using DecisionsTest = DrawTableTest;

TEST_F(DecisionsTest, StraightFlushChecksOnlyWhileSomeoneHasNotChecked) {
  // Everyone before it has checked once: it always opens.
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    Deal(3, 2, kStraightFlush);
    pot_.Check();
    pot_.Check();
    ASSERT_EQ(KIVDecideDrawBet(table_, 1, 3, 3), kKIVBet) << "seed " << seed;
    EXPECT_EQ(State(2).plan, kKIVPlanBestHand);
    EXPECT_EQ(Player(2).GetBetSizeMode(), 3);
  }
  // First to act: it checks once in eight turns.
  int checks = 0;
  for (uint32_t seed = 1; seed <= 1600; ++seed) {
    Seed(seed);
    Deal(3, 0, kStraightFlush);
    const int32_t action = KIVDecideDrawBet(table_, 1, 3, 3);
    ASSERT_TRUE(action == kKIVBet || action == kKIVCheck);
    checks += action == kKIVCheck;
  }
  EXPECT_NEAR(checks / 1600.0, 1.0 / 8, 0.03);
  // Facing a bet it raises while a raise is allowed.
  Deal(3, 1, kStraightFlush);
  pot_.Bet(10);
  EXPECT_EQ(KIVDecideDrawBet(table_, 1, 3, 3), kKIVRaise);
}

TEST_F(DecisionsTest, AHandUnderTheFoldBarAlwaysFoldsToABet) {
  // Ten high against a bet of 1000 into 10 of antes: the pot odds are far below
  // 0.05, the lowest the noisy bar reaches.
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    Seed(seed);
    Deal(2, 0, kTenHigh);
    pot_.Bet(1000);
    Act(1, kTenHigh);
    ASSERT_EQ(KIVDecideDrawBet(table_, 1, 2, 2), kKIVFold) << "seed " << seed;
    EXPECT_LT(State(1).strength * 1010 / 1000, 0.05);
  }
}

TEST_F(DecisionsTest, PotOddsAreWellDefinedForEmptyAmounts) {
  const struct {
    double strength;
    int32_t toCall, pot;
    double ratio;
  } cases[] = {{0.5, 10, 40, 2.0}, {0.25, 30, 30, 0.25}, {0.5, 10, 0, 0.0}, {0.5, 0, 0, INFINITY}, {0.0, 0, 50, INFINITY}};
  for (const auto& c : cases) {
    const double r = draw::PotOddsRatio(c.strength, c.toCall, c.pot);
    EXPECT_FALSE(std::isnan(r));
    EXPECT_EQ(r, c.ratio) << c.strength << " " << c.toCall << " " << c.pot;
  }
}

TEST_F(DecisionsTest, WithNobodyElseAbleToActTheChanceIsTheLuckAlone) {
  bool aboveOne = false;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Seed(seed);
    Deal(3, 0, kTenHigh);
    table_.seats[1].playState = 2;  // all in
    table_.seats[2].playState = 3;  // folded
    draw::DrawLuckFactors(table_);
    draw::ClassifyDrawHand(table_, 1, 3);
    const double chance = draw::DrawWinChance(table_, 1, 3);
    EXPECT_DOUBLE_EQ(chance, State(0).luck);
    EXPECT_GE(chance, 0.6);
    EXPECT_LE(chance, 1.4);
    aboveOne = aboveOne || chance > 1.0;
  }
  EXPECT_TRUE(aboveOne);
}

struct ThreatCase {
  const char* name;
  int32_t before;
  int16_t handClass;
  void (*play)(KIVPotManager&);  // from position 0 of two, after the antes
  int32_t opponentDiscards, opponentOpened, selfOpened, looseOpponent;
  double chance;
};

void Nothing(KIVPotManager&) {}
void BothCheck(KIVPotManager& p) { p.Check(); p.Check(); }
void OpponentOpens(KIVPotManager& p) { p.Check(); p.Bet(10); }
void OpponentCalls(KIVPotManager& p) { p.Bet(10); p.Call(); }
/// Before the draw the opponent raised, after it the opponent opens.
void RaiseThenOpen(KIVPotManager& p) {
  p.Bet(10);
  p.Raise(10);
  p.Call();
  p.StartBettingRound(0, 3);
  p.Check();
  p.Bet(10);
}

// A pair of aces (class 17, 907 per mille for personality 1) against one
// opponent at seat 1; luck and the opponent's factor 1. Personality 1's
// weights: raise 0.30, call 0.20, early raise 0.20, one card 0.80, three cards
// 0.40, looseness 5.
const ThreatCase kThreats[] = {
    {"nothing done", 1, 17, Nothing, -1, 0, 0, 0, 0.907},
    {"a check lowers the threat", 1, 17, BothCheck, -1, 0, 0, 0, 1 - 0.093 * 0.95},
    {"an open", 1, 17, OpponentOpens, -1, 0, 0, 0, 1 - 0.093 * 1.3},
    {"a call", 1, 17, OpponentCalls, -1, 0, 0, 0, 1 - 0.093 * 1.2},
    {"own opening doubles the bets", 1, 17, OpponentOpens, -1, 0, 1, 0, 1 - 0.093 * 1.6},
    {"the opponent opened the pot", 1, 17, Nothing, -1, 1, 0, 0, 1 - 0.093 * 1.4},
    {"a loose opponent's betting is not weighed", 1, 17, OpponentOpens, -1, 0, 0, 1, 0.907},
    {"after the draw: early raise, open, one card", 0, 17, RaiseThenOpen, 1, 0, 0, 0,
     1 - 0.093 * (1 + 0.2 + 0.3 * 2 + 0.8)},
    {"after the draw the opener beats less than queens", 0, 14, Nothing, 3, 1, 0, 0, 0.0},
    {"queens may beat the opener", 0, 15, Nothing, 3, 1, 0, 0, 1 - (1 - 0.842) * (1 + 0.4 + 0.4)},
    {"a threat past 1 leaves nothing", 1, 0, OpponentOpens, -1, 0, 0, 0, 0.0},
};

TEST_F(DecisionsTest, WinChanceWeighsTheOpponentsBetting) {
  for (const ThreatCase& c : kThreats) {
    Deal(2, 0, kAces);
    c.play(pot_);
    table_.seats[1].discardCount = c.opponentDiscards;
    table_.seats[1].openerFlag = c.opponentOpened;
    table_.seats[0].openerFlag = c.selfOpened;
    if (c.looseOpponent) {
      for (int i = 0; i < 40; ++i) Player(0).RecordDrawDeal(1, 2);
      for (int i = 0; i < 30; ++i) Player(0).RecordDrawUncontestedWin(1, 2);
    }
    KIVDrawSeatState& s = State(0);
    s.luck = 1.0;
    s.opponentFactor.fill(1.0);
    s.handClass = c.handClass;
    s.drawingClass = 0;
    EXPECT_NEAR(draw::DrawWinChance(table_, c.before, 2), c.chance, 1e-9) << c.name;
    Player(0).ResetDrawOpponent(1);
  }
}

TEST_F(DecisionsTest, ADrawIsChosenWhenItsChanceBeatsTheMadeHand) {
  // King high (243 per mille) holding four hearts (191): the flush draw is
  // taken when the king high's chance times the luck falls below 0.191.
  const std::vector<std::string> kFlushDraw = {"2h", "5h", "9h", "Kh", "3c"};
  for (double luck : {0.6, 0.7, 0.78, 0.8, 1.0, 1.4}) {
    Deal(2, 0, kFlushDraw);
    State(0).luck = luck;
    State(0).opponentFactor.fill(1.0);
    draw::ClassifyDrawHand(table_, 1, 2);
    const bool drawing = 0.243 * luck < 0.191;
    EXPECT_EQ(State(0).drawingClass, drawing ? 1 : 0) << luck;
    EXPECT_EQ(State(0).handClass, drawing ? 29 : 3) << luck;
    EXPECT_NEAR(draw::DrawWinChance(table_, 1, 2), (drawing ? 0.191 : 0.243) * luck, 1e-9);
    // After the draw the hand is classed as it stands.
    draw::ClassifyDrawHand(table_, 0, 2);
    EXPECT_EQ(State(0).handClass, 3);
  }
}

TEST_F(DecisionsTest, RaiseChanceByRaisesAndPlayers) {
  // Personality 1: 75 per cent at level 3.
  const struct {
    int32_t before, playersIn, facing, ownRaise;
    int16_t chance;
  } cases[] = {
      {1, 2, 0, 0, 75}, {1, 3, 0, 0, 75}, {1, 4, 0, 0, 50}, {1, 5, 0, 0, 37}, {1, 6, 0, 0, 25}, {1, 8, 0, 0, 25},
      {0, 2, 1, 0, 75}, {0, 3, 1, 0, 50}, {0, 4, 1, 0, 37}, {0, 5, 1, 0, 25}, {0, 6, 1, 0, 18}, {0, 4, 0, 0, 87},
      {0, 2, 1, 1, 50}, {1, 3, 1, 1, 50},
  };
  for (const auto& c : cases) {
    Deal(3, 0, kAces);
    if (c.ownRaise) {
      pot_.Bet(10);       // position 0
      pot_.Raise(10);     // position 1
      pot_.Fold();        // position 2
      pot_.Raise(10);     // position 0 raises back
      Act(1, kAces);
    } else if (c.facing) {
      pot_.Bet(10);
      Act(1, kAces);
    }
    EXPECT_EQ(draw::AdjustedRaiseChance(table_, c.before, 3, c.playersIn), c.chance)
        << "before " << c.before << " players " << c.playersIn << " facing " << c.facing << " raised " << c.ownRaise;
  }
}

TEST_F(DecisionsTest, BluffFlagsOfTheDrawBecomePlans) {
  const struct {
    int32_t patBluff, oneCardBluff;
    double strength;
    int16_t plan;
  } cases[] = {
      {1, 0, 0.1, kKIVPlanBluff3}, {0, 1, 0.1, kKIVPlanBluff2}, {1, 0, 5.0, kKIVPlanValue3},
      {0, 1, 5.0, kKIVPlanValue3}, {0, 0, 5.0, kKIVPlanValue3}, {0, 0, -1.0, kKIVPlanWeighOdds},
  };
  for (const auto& c : cases) {
    Deal(2, 0, kTenHigh);
    KIVDrawSeatState& s = State(0);
    s.patBluff = c.patBluff;
    s.oneCardBluff = c.oneCardBluff;
    s.strength = c.strength;
    s.offset = 0;
    s.plan = kKIVPlanWeighOdds;
    EXPECT_EQ(draw::ChooseRaisePlan(table_, 2), c.plan == kKIVPlanWeighOdds ? 0 : 1);
    EXPECT_EQ(s.plan, c.plan) << c.patBluff << c.oneCardBluff << " " << c.strength;
  }
  // A stand-pat bluff outlives the next deal.
  State(0).patBluff = 1;
  KIVResetDrawSeat(0);
  EXPECT_EQ(KIVGetDrawSeat(0).patBluff, 1);
  EXPECT_EQ(KIVGetDrawSeat(0).roundMarker, 0);
}

TEST_F(DecisionsTest, PlansStepDownToValuePlans) {
  // A raised bluff at level 3 becomes the level-2 value plan, never level 2's
  // bluff; at level 1 it becomes calling down.
  const struct {
    int16_t from;
    std::set<int16_t> allowed;
    int16_t stepped;
  } cases[] = {{kKIVPlanBluff3, {kKIVPlanBluff3, kKIVPlanValue2, kKIVPlanWeighOdds}, kKIVPlanValue2},
               {kKIVPlanBluff2, {kKIVPlanBluff2, kKIVPlanValue1, kKIVPlanWeighOdds}, kKIVPlanValue1},
               {kKIVPlanBluff1, {kKIVPlanBluff1, kKIVPlanCallDown, kKIVPlanWeighOdds}, kKIVPlanCallDown},
               {kKIVPlanValue3, {kKIVPlanValue3, kKIVPlanValue2, kKIVPlanWeighOdds}, kKIVPlanValue2}};
  for (const auto& c : cases) {
    bool stepped = false;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      Deal(2, 0, kTenHigh);
      pot_.Bet(10);
      Act(1, kTenHigh);
      KIVDrawSeatState& s = State(1);
      s.roundMarker = 1;
      s.playersIn = 2;
      s.plan = c.from;
      const int32_t action = KIVDecideDrawBet(table_, 1, 2, 2);
      ASSERT_TRUE(c.allowed.count(s.plan)) << "plan " << c.from << " became " << s.plan;
      ASSERT_NE(action, kKIVCheck);
      ASSERT_NE(action, kKIVBet);
      stepped = stepped || s.plan == c.stepped;
    }
    EXPECT_TRUE(stepped) << "plan " << c.from;
  }
}

TEST_F(DecisionsTest, AFoldElsewhereStartsTheSeatOverUnlessItsPlanIsSet) {
  const struct {
    int16_t plan;
    bool startsOver;
  } cases[] = {{kKIVPlanWeighOdds, true}, {kKIVPlanValue1, true}, {kKIVPlanBluff3, true},
               {kKIVPlanCallDown, false}, {kKIVPlanBestHand, false}, {kKIVPlanStrongHand, false}};
  for (const auto& c : cases) {
    Deal(4, 0, kTenHigh);
    KIVDrawSeatState& s = State(0);
    s.roundMarker = 1;
    s.playersIn = 4;
    s.plan = c.plan;
    s.handClass = 20;  // not the hand's class: a new classing shows
    KIVDecideDrawBet(table_, 1, 4, 3);
    EXPECT_EQ(s.handClass, c.startsOver ? 0 : 20) << "plan " << c.plan;
    EXPECT_EQ(s.playersIn, c.startsOver ? 3 : 4) << "plan " << c.plan;
  }
}

struct DrawPattern {
  std::vector<int32_t> flags;
  const char* name;
};

/// How often each of `patterns` is chosen over `runs` seeded draws of the
/// hand dealt (any other pattern fails the test).
std::vector<int> DrawFrequencies(DrawTableTest& t, const std::vector<DrawPattern>& patterns, int runs,
                                 std::function<void(KIVDrawTable&)> adjust = nullptr) {
  std::vector<int> counts(patterns.size());
  for (int run = 1; run <= runs; ++run) {
    t.random_.Seed(static_cast<uint32_t>(run));
    KIVResetDrawSeat(0);
    if (adjust) adjust(t.table_);
    int32_t flags[5] = {9, 9, 9, 9, 9};
    KIVChooseDrawDiscards(t.table_, flags, 2);
    const std::vector<int32_t> got(flags, flags + 5);
    bool known = false;
    for (size_t i = 0; i < patterns.size(); ++i) {
      if (got == patterns[i].flags) ++counts[i], known = true;
    }
    EXPECT_TRUE(known) << "run " << run << ": " << got[0] << got[1] << got[2] << got[3] << got[4];
    if (!known) break;
  }
  return counts;
}

class DiscardsTest : public DrawTableTest {};

TEST_F(DiscardsTest, FourOfAKindStandsPatHalfTheTime) {
  Deal(2, 0, {"7c", "7d", "Kh", "7s", "7h"});
  const auto n = DrawFrequencies(*this, {{{0, 0, 0, 0, 0}, "pat"}, {{0, 0, 1, 0, 0}, "one"}}, 2000);
  EXPECT_NEAR(n[0] / 2000.0, 0.5, 0.04);
}

TEST_F(DiscardsTest, ThreeOfAKindDrawsOneOrNowAndThenTwo) {
  Deal(2, 0, {"9c", "9d", "4s", "9h", "Kc"});
  const auto n = DrawFrequencies(*this, {{{0, 0, 1, 0, 0}, "one"}, {{0, 0, 1, 0, 1}, "two"}}, 4000);
  EXPECT_NEAR(n[1] / 4000.0, 3.0 / 20, 0.02);  // DiscardBias 3 of 20
}

TEST_F(DiscardsTest, APairDrawsThreeWithTheOccasionalVariation) {
  // Personality 1: two cards 3 in 80; a one-card bluff 60/1200 x 60/400; a pat
  // bluff as often after it.
  Deal(2, 0, kAces);
  const std::vector<DrawPattern> patterns = {{{0, 0, 1, 1, 1}, "three"},
                                             {{0, 0, 0, 1, 1}, "two"},
                                             {{0, 0, 0, 0, 1}, "one as a bluff"},
                                             {{0, 0, 0, 0, 0}, "pat as a bluff"}};
  const int kRuns = 8000;
  const auto n = DrawFrequencies(*this, patterns, kRuns);
  EXPECT_NEAR(n[1] / double(kRuns), 3.0 / 80, 0.01);
  EXPECT_NEAR(n[2] / double(kRuns), 0.05 * 0.15, 0.004);
  EXPECT_GT(n[2], 0);
  EXPECT_GT(n[3], 0);
  // The bluff is remembered for the betting.
  for (uint32_t seed = 1; seed <= 20000; ++seed) {
    Seed(seed);
    int32_t flags[5];
    KIVChooseDrawDiscards(table_, flags, 2);
    const int32_t thrown = flags[0] + flags[1] + flags[2] + flags[3] + flags[4];
    EXPECT_EQ(State(0).patBluff, thrown == 0 ? 1 : 0);
    EXPECT_EQ(State(0).oneCardBluff, thrown == 1 ? 1 : 0);
  }
}

TEST_F(DiscardsTest, AllInOrDrawingSeatsTakeTheStandardDraw) {
  Deal(2, 0, kAces);
  const auto allIn = DrawFrequencies(*this, {{{0, 0, 1, 1, 1}, "three"}}, 500,
                                     [](KIVDrawTable& t) { t.seats[0].playState = 2; });
  EXPECT_EQ(allIn[0], 500);
  // An open-ended straight draw chosen over eight high (class 30, 170 against
  // 24 per mille): the four in a row are kept, whatever the personality's whims.
  Deal(2, 0, {"2c", "5c", "6d", "7h", "8s"});
  const auto drawing = DrawFrequencies(*this, {{{1, 0, 0, 0, 0}, "one to the straight"}}, 500);
  EXPECT_EQ(drawing[0], 500);
  EXPECT_EQ(State(0).handClass, 30);
}

TEST_F(DecisionsTest, ADecisionWithoutItsSeatFoldsAndThrowsNothing) {
  const struct {
    const char* name;
    void (*spoil)(KIVDrawTable&);
  } cases[] = {
      {"seat below the table", [](KIVDrawTable& t) { t.currentSeat = -1; }},
      {"seat past the table", [](KIVDrawTable& t) { t.currentSeat = 8; }},
      {"no books", [](KIVDrawTable& t) { t.pot = nullptr; }},
      {"no player", [](KIVDrawTable& t) { t.player = nullptr; }},
  };
  for (const auto& c : cases) {
    Deal(2, 0, kAces);
    c.spoil(table_);
    EXPECT_EQ(KIVDecideDrawBet(table_, 1, 2, 2), kKIVFold) << c.name;
    const KIVTurnDecision d = KIVDecideComputerTurn(table_, KIVBetLimits{10, 50, 100}, 1, 2, 2);
    EXPECT_EQ(d.action, kKIVFold) << c.name;
    EXPECT_EQ(d.amount, 0) << c.name;
    int32_t flags[5] = {1, 1, 1, 1, 1};
    KIVChooseDrawDiscards(table_, flags, 2);
    EXPECT_EQ(std::vector<int32_t>(flags, flags + 5), std::vector<int32_t>(5, 0)) << c.name;
  }
  // A hand of other than five cards throws nothing.
  Deal(2, 0, {"Ac", "Ad", "8h", "5s"});
  int32_t flags[5] = {1, 1, 1, 1, 1};
  KIVChooseDrawDiscards(table_, flags, 2);
  EXPECT_EQ(std::vector<int32_t>(flags, flags + 5), std::vector<int32_t>(5, 0));
  EXPECT_EQ(KIVGetDrawSeat(12).roundMarker, 0);
}

TEST_F(DecisionsTest, PlayerCountsOutsideTheTableAreWellDefined) {
  // Counts of 0 or 1 (no division by them) and past 8 read as the nearest size.
  for (int32_t count : {0, 1, 9}) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
      Seed(seed);
      Deal(2, 0, kAces);
      const int32_t action = KIVDecideDrawBet(table_, 1, count, count);
      EXPECT_TRUE(action == kKIVCheck || action == kKIVBet) << count;
      EXPECT_TRUE(std::isfinite(State(0).strength)) << count;
      EXPECT_GE(State(0).strength, 0.0);
      EXPECT_LE(State(0).strength, 100.0);
    }
  }
}

TEST_F(DecisionsTest, ATurnSizesItsOpenWithinTheRoundsLimits) {
  int opens = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    Seed(seed);
    Deal(3, 0, kStraightFlush);
    for (int32_t before : {1, 0}) {
      KIVResetDrawSeat(0);
      const KIVBetLimits limits{10, 50, 100};
      const KIVTurnDecision d = KIVDecideComputerTurn(table_, limits, before, 3, 3);
      if (d.action != kKIVBet) continue;
      ++opens;
      EXPECT_GE(d.amount, 10);
      EXPECT_LE(d.amount, before ? 50 : 100);
      EXPECT_EQ(Player(0).GetChosenBet(), d.amount);
    }
  }
  EXPECT_GT(opens, 600);
}

}  // namespace
}  // namespace aitest
