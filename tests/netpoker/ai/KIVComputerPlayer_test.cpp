// The computer players' personalities (the bet-size rows and the draw module),
// their spread-limit bet sizes and their observations of the other seats.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "netpoker/ai/KIVComputerPlayer.h"
#include "tests/support/SeededRandom.h"

namespace {

using netpoker::ai::KIVComputerPlayer;

// Builds computer players from numbered personalities and checks what their getters, bet sizes and
// seat counters then return. Each test makes its own KIVComputerPlayer objects, so no counter or
// mode leaks from one test to the next. A personality is loaded in two independent steps,
// InitDrawAI for the draw values and InitBetSizeAI for the bet-size rows, and a test calls the
// ones whose values it reads. Tests that depend on random numbers first create a SeededRandom,
// which makes their draws repeatable. The draw values are looked up by name through Read, which
// turns each table row into one getter call.
struct DrawValueCase {
  int16_t personality;
  const char* name;
  double value;
};

// Maps a value's name to its getter by exact comparison. A name that matches nothing is reported
// as a test failure before 0 is returned, so a misspelled row can't pass just because its expected
// value is 0.
double Read(const KIVComputerPlayer& p, const std::string& name) {
  if (name == "Looseness") return p.GetDrawLooseness();
  if (name == "LooseThreshold") return p.GetDrawLooseThreshold();
  if (name == "EarlyRaiseWeight") return p.GetDrawEarlyRaiseWeight();
  if (name == "EarlyCallWeight") return p.GetDrawEarlyCallWeight();
  if (name == "RaiseWeight") return p.GetDrawRaiseWeight();
  if (name == "CallWeight") return p.GetDrawCallWeight();
  if (name == "PatWeight") return p.GetDrawPatWeight();
  if (name == "SingleCardWeight") return p.GetDrawSingleCardWeight();
  if (name == "TwoCardWeight") return p.GetDrawTwoCardWeight();
  if (name == "ThreeCardWeight") return p.GetDrawThreeCardWeight();
  if (name == "CallPlanChance") return p.GetDrawCallPlanChance();
  if (name == "PlanMargin3") return p.GetDrawPlanMargin(3);
  if (name == "PlanMargin2") return p.GetDrawPlanMargin(2);
  if (name == "PlanMargin1") return p.GetDrawPlanMargin(1);
  if (name == "PlanNoise") return p.GetDrawPlanNoise();
  if (name == "FoldMarginStep") return p.GetDrawFoldMarginStep();
  if (name == "RaiseChance3") return p.GetDrawRaiseChance(3);
  if (name == "RaiseChance2") return p.GetDrawRaiseChance(2);
  if (name == "RaiseChance1") return p.GetDrawRaiseChance(1);
  if (name == "PlanStepChance") return p.GetDrawPlanStepChance();
  if (name == "PlanResetChance") return p.GetDrawPlanResetChance();
  if (name == "CheckBonusStep") return p.GetDrawCheckBonusStep();
  if (name == "RaiserPenaltyStep") return p.GetDrawRaiserPenaltyStep();
  if (name == "OffsetSpread") return p.GetDrawOffsetSpread();
  if (name == "DiscardBias") return p.GetDrawDiscardBias();
  ADD_FAILURE() << "no value " << name;
  return 0;
}

// Values of the house's personality sheet, read by their names: every getter
// at least once, over several personalities, so that a getter reading the
// wrong entry of the offline block shows.
const DrawValueCase kDrawValues[] = {
    {1, "Looseness", 5},          {6, "Looseness", 0},          {2, "LooseThreshold", 0.70},
    {7, "LooseThreshold", 0.35},  {5, "EarlyRaiseWeight", 0.23}, {6, "EarlyCallWeight", 0.27},
    {4, "RaiseWeight", 0.27},     {10, "CallWeight", 0.15},     {2, "PatWeight", 2.80},
    {7, "SingleCardWeight", 0.90}, {6, "TwoCardWeight", 2.40},  {3, "ThreeCardWeight", 0.23},
    {7, "CallPlanChance", 50},    {2, "PlanMargin3", 45},       {9, "PlanMargin2", 26},
    {7, "PlanMargin1", 12},       {6, "PlanNoise", 5},          {3, "FoldMarginStep", 2},
    {1, "RaiseChance3", 75},      {4, "RaiseChance2", 60},      {9, "RaiseChance1", 35},
    {2, "PlanStepChance", 85},    {9, "PlanResetChance", 40},   {8, "CheckBonusStep", 6},
    {7, "RaiserPenaltyStep", 65}, {3, "OffsetSpread", 83},      {8, "DiscardBias", 6},
};

// A new player per row means a value can only come from the personality that row names. The small
// tolerance is there because weights such as 0.23 have no exact binary form.
TEST(KIVComputerPlayer, DrawModuleValuesOfThePersonalities) {
  for (const DrawValueCase& c : kDrawValues) {
    KIVComputerPlayer p;
    p.InitDrawAI(c.personality);
    EXPECT_NEAR(Read(p, c.name), c.value, 1e-9) << c.name << " of personality " << c.personality;
  }
}

// Classes 0, 27 and 28 have the same value for all ten personalities, while the entries further
// down differ between them. Valid classes run from 0 to 31; one step outside on either side has to
// give 0.
TEST(KIVComputerPlayer, HandClassTableAndLevels) {
  for (int16_t personality = 1; personality <= 10; ++personality) {
    KIVComputerPlayer p;
    p.InitDrawAI(personality);
    EXPECT_EQ(p.GetDrawClassValue(27), 1000);
    EXPECT_EQ(p.GetDrawClassValue(28), 1000);
    EXPECT_EQ(p.GetDrawClassValue(0), 24);
    // Levels other than 1 and 2 read level 3.
    EXPECT_EQ(p.GetDrawRaiseChance(0), p.GetDrawRaiseChance(3));
    // Level 5 stands for levels above the range, as level 0 does for those below it; both fall
    // back to level 3.
    EXPECT_EQ(p.GetDrawPlanMargin(5), p.GetDrawPlanMargin(3));
    // A class outside the table reads nothing.
    EXPECT_EQ(p.GetDrawClassValue(-1), 0);
    EXPECT_EQ(p.GetDrawClassValue(32), 0);
  }
  // Entries picked from different personalities and classes, among them 31, the last valid class,
  // so that a shifted row or column gives a wrong number.
  const struct {
    int16_t personality, handClass, value;
  } entries[] = {{9, 29, 226}, {6, 18, 905}, {6, 17, 907}, {2, 31, 65}, {7, 24, 964}, {3, 30, 190}, {5, 5, 517}};
  for (const auto& e : entries) {
    KIVComputerPlayer p;
    p.InitDrawAI(e.personality);
    EXPECT_EQ(p.GetDrawClassValue(e.handClass), e.value) << "class " << e.handClass << " of " << e.personality;
  }
}

// A row holds five shares in percent, one for each bet form, and there is one row for each of the
// modes 1 to 3. The lambda loads a fresh player each time and returns the row in form order.
TEST(KIVComputerPlayer, BetSizeRows) {
  auto row = [](int16_t personality, int16_t mode) {
    KIVComputerPlayer p;
    p.InitBetSizeAI(personality);
    std::vector<int16_t> shares;
    for (int16_t form = 0; form < 5; ++form) shares.push_back(p.GetBetSizeShare(mode, form));
    return shares;
  };
  for (int16_t personality = 1; personality <= 10; ++personality) {
    for (int16_t mode = 1; mode <= 3; ++mode) {
      const std::vector<int16_t> r = row(personality, mode);
      // The shares must add up to 100 because they act as the chances of the forms. For
      // personality 4 in mode 1 that is 2 + 28 + 25 + 20 + 25.
      EXPECT_EQ(r[0] + r[1] + r[2] + r[3] + r[4], 100) << "personality " << personality << " mode " << mode;
    }
  }
  EXPECT_EQ(row(4, 1), (std::vector<int16_t>{2, 28, 25, 20, 25}));
  EXPECT_EQ(row(6, 2), (std::vector<int16_t>{2, 27, 26, 30, 15}));
  EXPECT_EQ(row(10, 3), (std::vector<int16_t>{1, 14, 25, 30, 30}));
  // Personalities 7, 8 and 9 bet with the rows of personality 1, so a change to one of these four
  // has to be made to all of them.
  for (int16_t same : {7, 8, 9})
    for (int16_t mode = 1; mode <= 3; ++mode) EXPECT_EQ(row(same, mode), row(1, mode));
}

TEST(KIVComputerPlayer, InitialisersTakeARandomPersonalityForZeroAndIgnoreOthers) {
  tavlotest::SeededRandom random(7);
  KIVComputerPlayer p;
  p.InitDrawAI(6);
  p.InitBetSizeAI(6);
  // 11 and -1 lie just outside the accepted range of 0 to 10. The calls must leave the values
  // loaded for personality 6 in place, and its number too.
  for (int16_t outside : {11, -1}) {
    p.InitDrawAI(outside);
    p.InitBetSizeAI(outside);
    EXPECT_EQ(p.GetDrawLooseness(), 0);
    EXPECT_EQ(p.GetBetSizeShare(1, 1), 40);
    EXPECT_EQ(p.GetPersonality(), 6);
  }
  // 0 draws a personality for each module: the values are those of one of the ten.
  std::set<int16_t> seen;
  // The personality is read after both modules are set up, and a reference player built from it
  // must have the same offset spread. The reported number therefore has to describe the draw
  // module even though the bet-size module has made its own draw since.
  for (int i = 0; i < 60; ++i) {
    KIVComputerPlayer q;
    q.InitDrawAI(0);
    q.InitBetSizeAI(0);
    ASSERT_GE(q.GetPersonality(), 1);
    ASSERT_LE(q.GetPersonality(), 10);
    KIVComputerPlayer reference;
    reference.InitDrawAI(q.GetPersonality());
    EXPECT_EQ(q.GetDrawOffsetSpread(), reference.GetDrawOffsetSpread());
    int16_t sum = 0;
    for (int16_t form = 0; form < 5; ++form) sum = static_cast<int16_t>(sum + q.GetBetSizeShare(2, form));
    EXPECT_EQ(sum, 100) << "the bet-size rows of a random personality are filled";
    seen.insert(q.GetPersonality());
  }
  // With ten equally likely personalities, 60 draws miss a given one about twice in a thousand
  // runs (0.9 to the power 60). Asking for eight leaves room for such a miss, yet a draw stuck on
  // a few values still fails.
  EXPECT_GE(seen.size(), 8u);
}

// In maximum mode the bet is the maximum itself, so no random number may be used up. An extra draw
// would shift every later decision that shares the generator.
TEST(KIVComputerPlayer, SpreadBetMaximumModeDrawsNothing) {
  tavlotest::SeededRandom random(3);
  KIVComputerPlayer p;
  p.InitBetSizeAI(1);
  p.SetBetSizeMode(netpoker::ai::kKIVMaxBetMode);
  EXPECT_EQ(p.ChooseSpreadBet(50, 500), 500);
  const uint32_t next = RandomRange(1000000);
  // Seeding again with 3 goes back to the start of the sequence. The number drawn after the bet
  // equals the first one of that sequence only if the bet took none.
  random.Seed(3);
  EXPECT_EQ(RandomRange(1000000), next);
}

TEST(KIVComputerPlayer, SpreadBetFormsStayWithinTheirRanges) {
  // Unit 50, maximum 500, personality 1: form 0 is 50, forms 1 and 2 are
  // multiples of 50 up to 200 and 400, form 3 is 200 plus 50..300, form 4 is 500.
  tavlotest::SeededRandom random(11);
  for (int16_t mode = 1; mode <= 3; ++mode) {
    KIVComputerPlayer p;
    p.InitBetSizeAI(1);
    p.SetBetSizeMode(mode);
    std::map<int32_t, int> counts;
    // With 20000 draws the standard error of a share is at most about 0.0035, so the tolerance of
    // 0.015 is more than four times that.
    const int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++counts[p.ChooseSpreadBet(50, 500)];
    for (const auto& [amount, n] : counts) {
      EXPECT_GE(amount, 50);
      EXPECT_LE(amount, 500);
      // Holds for form 4 as well, since the maximum of 500 is itself a multiple of the unit.
      EXPECT_EQ(amount % 50, 0) << amount;
    }
    // The maximum comes from form 4 and one sixth of form 3.
    const double expected = (p.GetBetSizeShare(mode, 4) + p.GetBetSizeShare(mode, 3) / 6.0) / 100.0;
    // Form 3 adds one of six steps to 200, and only the step of 300 reaches 500. A row of 2, 28,
    // 25, 20, 25 would give 25 + 20 / 6, about 28.3 percent.
    EXPECT_NEAR(counts[500] / static_cast<double>(kDraws), expected, 0.015) << "mode " << mode;
    // One unit comes from form 0 and a quarter of form 1.
    const double unit = (p.GetBetSizeShare(mode, 0) + p.GetBetSizeShare(mode, 1) / 4.0) / 100.0;
    // Form 1 has four equally likely amounts, 50 to 200, and form 2 adds two draws, so it starts
    // at 100 and contributes nothing here. The row 2, 28, 25, 20, 25 would give 2 + 28 / 4 = 9
    // percent.
    EXPECT_NEAR(counts[50] / static_cast<double>(kDraws), unit, 0.015) << "mode " << mode;
  }
}

TEST(KIVComputerPlayer, SpreadBetNeverPassesTheMaximum) {
  // With a maximum under two units the two-draw form would bet two units.
  tavlotest::SeededRandom random(5);
  // With unit 50 and maximum 60, two units would be 100 and must be cut to 60. With maximum 20 the
  // unit wins instead: the bet is 50, since a bet is never smaller than one unit.
  const struct {
    int32_t unit, maximum, lowest, highest;
  } cases[] = {{50, 60, 50, 60}, {10, 15, 10, 15}, {50, 50, 50, 50}, {50, 20, 50, 50}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    for (int16_t mode = 1; mode <= 4; ++mode) {
      KIVComputerPlayer p;
      p.InitBetSizeAI(3);
      p.SetBetSizeMode(mode);
      // Many bets per mode are needed because a form with a share of one or two percent seldom
      // comes up.
      for (int i = 0; i < 500; ++i) {
        const int32_t bet = p.ChooseSpreadBet(c.unit, c.maximum);
        ASSERT_GE(bet, c.lowest) << c.unit << ".." << c.maximum << " mode " << mode;
        ASSERT_LE(bet, c.highest) << c.unit << ".." << c.maximum << " mode " << mode;
      }
    }
  }
}

// One observation also counts for tables one player larger and smaller, kept within 2 to 8. A
// record at 5 players is read back at 4, 5 and 6, but one at 2 players only at 2 and 3.
TEST(KIVComputerPlayer, ObservationsCountForTheNeighbouringTableSizes) {
  const struct {
    int16_t players;
    std::set<int16_t> counted;
  } cases[] = {{2, {2, 3}}, {8, {7, 8}}, {5, {4, 5, 6}}};
  for (const auto& c : cases) {
    KIVComputerPlayer p;
    p.RecordDrawDeal(3, c.players);
    p.RecordDrawUncontestedWin(3, c.players);
    p.RecordDrawShowdown(3, c.players);
    for (int16_t size = 2; size <= 8; ++size) {
      const int expected = c.counted.count(size) ? 1 : 0;
      EXPECT_EQ(p.GetDrawDeals(3, size), expected) << "recorded at " << c.players << ", read at " << size;
      EXPECT_EQ(p.GetDrawUncontestedWins(3, size), expected);
      EXPECT_EQ(p.GetDrawShowdowns(3, size), expected);
      // The counters are kept per seat, so a record for seat 3 must leave seat 4 at zero for every
      // table size.
      EXPECT_EQ(p.GetDrawDeals(4, size), 0) << "another seat";
    }
  }
}

TEST(KIVComputerPlayer, CountersAreCappedAndShowdownsFade) {
  KIVComputerPlayer p;
  // Three records more than the cap: the counter has to stay at 12287 and not run on or wrap.
  for (int i = 0; i < 12290; ++i) p.RecordDrawDeal(1, 4);
  EXPECT_EQ(p.GetDrawDeals(1, 4), 12287);

  // Players 2 counts at sizes 2 and 3: both reach their 80th showdown together.
  KIVComputerPlayer q;
  for (int i = 0; i < 200; ++i) q.RecordDrawDeal(0, 2);
  for (int i = 0; i < 30; ++i) q.RecordDrawUncontestedWin(0, 2);
  for (int i = 0; i < 79; ++i) q.RecordDrawShowdown(0, 2);
  EXPECT_EQ(q.GetDrawShowdowns(0, 2), 79);
  // The 80th showdown halves all three counters of that size: 200 deals become 100, 30 uncontested
  // wins 15 and 80 showdowns 40. Halving them together keeps the ratios between them while newer
  // hands gain weight.
  q.RecordDrawShowdown(0, 2);
  for (int16_t size : {2, 3}) {
    EXPECT_EQ(q.GetDrawDeals(0, size), 100);
    EXPECT_EQ(q.GetDrawUncontestedWins(0, size), 15);
    EXPECT_EQ(q.GetDrawShowdowns(0, size), 40);
  }
  // Clears the seat's counters at every size, including size 3, which was only filled as a
  // neighbour of 2.
  q.ResetDrawOpponent(0);
  EXPECT_EQ(q.GetDrawDeals(0, 2), 0);
  EXPECT_EQ(q.GetDrawShowdowns(0, 3), 0);
}

TEST(KIVComputerPlayer, UncontestedRate) {
  KIVComputerPlayer p;
  p.InitDrawAI(1);  // UncontestedPrior 30, weight 25
  // Without a recorded deal the rate is the prior alone.
  EXPECT_NEAR(p.GetDrawUncontestedRate(2, 4), 0.075, 1e-12);
  for (int i = 0; i < 20; ++i) p.RecordDrawDeal(2, 4);
  for (int i = 0; i < 10; ++i) p.RecordDrawUncontestedWin(2, 4);
  // The prior counts like 25 extra deals with a rate of 0.075, so 10 wins in 20 deals give 11.875
  // / 45, about 0.264 and not 0.5. More observed deals pull the rate towards the observed share.
  EXPECT_NEAR(p.GetDrawUncontestedRate(2, 4), (10 + 25 * 0.075) / (20 + 25), 1e-12);
  EXPECT_NEAR(p.GetDrawUncontestedRate(2, 4), 0.264, 0.001);

  // No table size divides by 0 or reads past the counters: a count outside
  // 2..8 reads the nearest size, a seat outside 0..7 the prior.
  EXPECT_DOUBLE_EQ(p.GetDrawUncontestedRate(2, 0), p.GetDrawUncontestedRate(2, 2));
  EXPECT_DOUBLE_EQ(p.GetDrawUncontestedRate(2, 1), p.GetDrawUncontestedRate(2, 2));
  EXPECT_DOUBLE_EQ(p.GetDrawUncontestedRate(2, 12), p.GetDrawUncontestedRate(2, 8));
  EXPECT_NEAR(p.GetDrawUncontestedRate(9, 4), 0.075, 1e-12);
  EXPECT_NEAR(p.GetDrawUncontestedRate(-1, 4), 0.075, 1e-12);
  // Records for seats outside 0 to 7 have to be dropped without touching a counter, also when the
  // table size is out of range as well.
  p.RecordDrawDeal(8, 4);
  p.RecordDrawShowdown(-1, 9);
  EXPECT_EQ(p.GetDrawDeals(8, 4), 0);
}

// The mood stays 0 whichever flag is passed, and personality 2 keeps its level 3 raise chance of
// 90 after both updates.
TEST(KIVComputerPlayer, TournamentMoodIsPlain) {
  KIVComputerPlayer p;
  p.InitDrawAI(2);
  p.UpdateTournamentMood(false);
  EXPECT_EQ(p.GetTournamentMood(), 0);
  p.UpdateTournamentMood(true);
  EXPECT_EQ(p.GetTournamentMood(), 0);
  EXPECT_EQ(p.GetDrawRaiseChance(3), 90);
  // With the last argument false the whole ante must be covered: 5 against 5 is enough, 4 is not.
  // With true, any amount above zero will do, so 1 passes while 0 and -1 fail.
  EXPECT_TRUE(netpoker::ai::KIVCanAffordAnte(5, 5, false));
  EXPECT_FALSE(netpoker::ai::KIVCanAffordAnte(4, 5, false));
  EXPECT_TRUE(netpoker::ai::KIVCanAffordAnte(1, 5, true));
  EXPECT_FALSE(netpoker::ai::KIVCanAffordAnte(0, 5, true));
  EXPECT_FALSE(netpoker::ai::KIVCanAffordAnte(-1, 5, true));
}

}  // namespace
