// The split games' and Pass the Trash's betting decisions and the Criss Cross
// declaration on states built in the tests.

#include "poker/players/HomeGameDecisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/poker/players/HomeGameTest_support.h"

namespace poker {
namespace {

using test::HomeGameFixture;

// Lets the shared loops run one test body against both split games; the two differ here in the
// decision called and in the number of their last round.
enum class Game { kCincinnati, kCrissCross };

// The seat that decides is the table's current one, so the acts that move the turn come before
// this call. The result is only an answer: the pot is not changed by it, and a test may ask many
// times at the same spot.
int32_t Decide(Game g, HomeGameFixture& f, int32_t round, int32_t dealt, int32_t left) {
  return g == Game::kCincinnati ? DecideCincinnatiAction(f.table, round, dealt, left)
                                : DecideCrissCrossAction(f.table, round, dealt, left);
}

// Three players: the own cards of seat 0 and some for the others; a board of five
// (Cincinnati reads its first four).
void Deal(HomeGameFixture& f, int32_t n, int16_t personality, int16_t mood = 0) {
  // Seats n players of one personality and mood, then deals by seat. n may be at most 8, the
  // number of hands listed; a larger one would read past the array.
  f.Seat(n, personality, mood);
  const char* hands[8] = {"Ac 9d 7h 2h", "Kd Ks 4c 5c", "Qh Jh Th 3s", "8s 8c 6d 6h",
                          "2c 3c 4d 5d", "9s 9h Js Jd", "7c 7d Tc Td", "4s 4h 3d 3h"};
  for (int32_t s = 0; s < n; ++s) f.Give(f.players[s], hands[s]);
  f.Give(f.board, "Kc 8d Js 3c 6c");
}

// Seat 0 holds the ace of clubs and clubs are the split suit, so its split rating must be exactly
// 1 whatever the seed draws.
TEST(CincinnatiDecision, TheAceOfTheSplitSuitLocksTheSplitHalf) {
  struct Case {
    int32_t round;
    std::vector<int16_t> plans;  // the lock, or where its bet may step it
  } cases[] = {{1, {kPlanSplitLocked, kPlanRaise2, kPlanReview}}, {3, {kPlanSplitLocked, kPlanRaise2, kPlanReview}},
               {4, {kPlanSplitLockedLast}}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "round " << c.round << " seed " << seed);
      HomeGameFixture f(seed);
      Deal(f, 3, 3);
      // A split turn of 1 puts rounds 1, 3 and 4 all at or past the split. The win estimate test
      // further down uses 4 instead, to keep its round 2 before it.
      f.table.splitTurn = 1;
      f.table.splitCardSuit = kSuitClubs;
      f.table.splitCardHigh = 0;
      const int32_t action = Decide(Game::kCincinnati, f, c.round, 3, 3);
      EXPECT_DOUBLE_EQ(f.State().splitRating, 1.0);
      EXPECT_NE(std::find(c.plans.begin(), c.plans.end(), f.State().plan), c.plans.end()) << f.State().plan;
      // Nobody has bet, so a call, a raise or a fold would be wrong here; the seed may still
      // choose between the two actions that are left.
      EXPECT_TRUE(action == kBet || action == kCheck) << action;
    }
  }
}

// The plan is put in place by hand, so the cards do not matter: first with two players still to
// act behind the seat, then with both checked, then facing a bet.
TEST(SplitGameDecision, TheSureLastRoundPlanBetsOrRaisesAndChecksOnlyWhileOthersHaveToAct) {
  for (const Game g : {Game::kCincinnati, Game::kCrissCross}) {
    const int32_t last = g == Game::kCincinnati ? kCincinnatiLastRound : kCrissCrossLastRound;
    int checks = 0;
    constexpr int kTrials = 4000;
    for (int i = 0; i < kTrials; ++i) {
      HomeGameFixture f(100 + i);
      Deal(f, 3, 1);
      f.Act("");
      DecisionSeatState& s = f.State();
      // newHand equal to the round and lastPlayersLeft equal to the players left tell the decision
      // that this seat is up to date, so it plays the plan set here instead of rating the hand and
      // choosing its own.
      s.newHand = static_cast<int16_t>(last), s.lastPlayersLeft = 3, s.plan = kPlanSplitLockedLast;
      const int32_t a = Decide(g, f, last, 3, 3);
      ASSERT_TRUE(a == kCheck || a == kBet) << a;
      checks += a == kCheck;
      // The bet size mode is 3 after a check too, so it is set before or apart from the choice
      // between checking and betting.
      EXPECT_EQ(f.players[0].GetBetSizeMode(), 3);
    }
    // The check is expected once in eight: 4000 / 8 = 500, so 351 to 649 pass. The standard
    // deviation is about 21, which leaves the bounds some seven deviations wide, and the fixed
    // seeds make every run count the same.
    EXPECT_GT(checks, kTrials / 8 - 150);
    EXPECT_LT(checks, kTrials / 8 + 150);
    struct After {
      const char* acts;
      int32_t want;
    } afters[] = {{"cc", kBet}, {"b", kRaise}};
    // Fifty calls run on one generator, so each sees other draws. If the one-in-eight check were
    // still possible after two checks, all fifty would bet only about once in 800 runs.
    for (const After& a : afters) {
      HomeGameFixture f(7);
      Deal(f, 3, 1);
      f.Act(a.acts);
      DecisionSeatState& s = f.State();
      s.newHand = static_cast<int16_t>(last), s.lastPlayersLeft = 3, s.plan = kPlanSplitLockedLast;
      for (int i = 0; i < 50; ++i) EXPECT_EQ(Decide(g, f, last, 3, 3), a.want) << a.acts;
    }
  }
}

TEST(SplitGameDecision, ABluffPlanThatCanNeitherCheckNorRaiseFolds) {
  for (const Game g : {Game::kCincinnati, Game::kCrissCross}) {
    for (const int16_t plan : {kPlanBluff1, kPlanBluff2, kPlanBluff3}) {
      for (uint32_t seed = 1; seed <= 30; ++seed) {
        HomeGameFixture f(seed);
        Deal(f, 3, 2);
        // A raise limit of 0 still lets the opening bet through. Seat 1 then faces that bet with
        // no raise left, and a bluff plan does not fall back on a call.
        f.pot.StartBettingRound(0, 0);  // no raise left among three
        f.Act("b");
        ASSERT_EQ(f.pot.CanRaise(), 0);
        DecisionSeatState& s = f.State();
        s.newHand = 2, s.lastPlayersLeft = 3, s.plan = plan, s.highRating = 0.3;
        EXPECT_EQ(Decide(g, f, 2, 3, 3), kFold) << "plan " << plan << " seed " << seed;
      }
    }
  }
}

TEST(SplitGameDecision, AHopelessEstimateFoldsToABet) {
  // An estimate of 0 is below the lowest fold threshold, 0.05, in every round.
  for (const Game g : {Game::kCincinnati, Game::kCrissCross}) {
    for (int32_t round = 0; round <= 5; ++round) {
      // Cincinnati's last round is 4, while Criss Cross goes on to 5.
      if (g == Game::kCincinnati && round > 4) continue;
      for (uint32_t seed = 1; seed <= 20; ++seed) {
        HomeGameFixture f(seed);
        Deal(f, 4, 4);
        f.Act("b");
        DecisionSeatState& s = f.State();
        // The hand's luck multiplies the whole estimate, so a luck of 0 makes it exactly 0 for any
        // cards. The review plan is the one that weighs the estimate against the pot odds.
        s.newHand = static_cast<int16_t>(round), s.lastPlayersLeft = 4, s.plan = kPlanReview, s.handLuck = 0.0;
        EXPECT_EQ(Decide(g, f, round, 4, 4), kFold) << "round " << round;
        EXPECT_DOUBLE_EQ(s.winEstimate, 0.0);
      }
    }
  }
}

TEST(CrissCrossDecision, RoundZeroFoldsByTheCheckDiscountAlone) {
  // Round 0: the fold noise's range is 0, so the threshold is 1 - R(c) / 20 with
  // c the check discount (10 for personality 4). The estimate is set to 0.77 of
  // the pot odds: the seat folds exactly when that draw is 4 or less.
  int folds = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    HomeGameFixture f(seed);
    Deal(f, 4, 4);
    f.Act("b");
    DecisionSeatState& s = f.State();
    s.newHand = 0, s.lastPlayersLeft = 4, s.plan = kPlanReview;
    // The luck starts at 1 so that the estimate read below is unscaled. Dividing by it then yields
    // the luck that puts the final estimate at 0.77 of the odds; with another starting luck the
    // division would be off by that factor.
    s.highRating = 0.5, s.splitRating = 0.4, s.rowLowRating = 0.4, s.handLuck = 1.0;
    s.opponentLuck.fill(1.0);
    const double odds = f.pot.GetAmountToCall() / static_cast<double>(f.pot.GetPot());
    s.handLuck = 0.77 * odds / homegame::EstimateCrissCrossWin(f.table, 0, 4);
    Random twin;
    twin.Seed(seed);
    // This draw is thrown away: the decision makes it before the discount's, and the twin has to
    // make it too or the next value would not be the same one.
    twin.Range(3);  // R(players left - 1)
    // A draw of 4 gives a threshold of 1 - 4 / 20 = 0.80, above 0.77, so the seat folds; 5 gives
    // 0.75 and it stays. Five of the ten values fold, about 150 of the 300 seeds.
    const bool wantFold = twin.Range(10) <= 4;
    const int32_t action = Decide(Game::kCrissCross, f, 0, 4, 4);
    EXPECT_EQ(action == kFold, wantFold) << "seed " << seed;
    folds += action == kFold;
  }
  EXPECT_GT(folds, 100);
  EXPECT_LT(folds, 200);
}

// lastPlayersLeft is the witness. A plan that is reopened stores the new count of 3, and a plan
// that is kept leaves the 4 alone.
TEST(SplitGameDecision, AFoldInTheRoundReopensTheRaisePlansOnly) {
  struct Case {
    int16_t plan;
    bool reopened;
  } cases[] = {{kPlanRaise1, true},  {kPlanRaise2, true},       {kPlanRaise3, true},
               {kPlanBluff1, true},  {kPlanBluff2, true},       {kPlanBluff3, true},
               {kPlanCallDown, false}, {kPlanSplitLockedLast, false}, {kPlanNearlySureLast, false},
               {kPlanNearlySure, false}};
  for (const Game g : {Game::kCincinnati, Game::kCrissCross}) {
    for (const Case& c : cases) {
      HomeGameFixture f(3);
      Deal(f, 4, 5);
      f.Act("bf");
      DecisionSeatState& s = f.State();
      // newHand already equals the round, so the fold is the only news: four players were left at
      // the seat's last decision and three are left now.
      s.newHand = 3, s.lastPlayersLeft = 4, s.plan = c.plan;
      Decide(g, f, 3, 4, 3);
      EXPECT_EQ(s.lastPlayersLeft, c.reopened ? 3 : 4) << "plan " << c.plan;
    }
  }
}

TEST(SplitGameDecision, TheHandsFactorsAreDrawnOnceAtTheFirstDecisionOfRoundZero) {
  for (const Game g : {Game::kCincinnati, Game::kCrissCross}) {
    HomeGameFixture f(11);
    Deal(f, 3, 1);
    f.Act("");
    Decide(g, f, 0, 3, 3);
    // A copy, not a reference: the later decisions work on the same seat state, and a reference
    // would compare it with itself.
    const DecisionSeatState first = f.State();
    EXPECT_GE(first.handLuck, 0.6);
    EXPECT_LE(first.handLuck, 1.4);
    for (const double o : first.opponentLuck) EXPECT_TRUE(o >= 0.25 && o <= 1.75) << o;
    // Again in round 0 with a player fewer: the factors and the offset stay.
    Decide(g, f, 0, 3, 2);
    EXPECT_EQ(f.State().handLuck, first.handLuck);
    EXPECT_EQ(f.State().opponentLuck, first.opponentLuck);
    EXPECT_EQ(f.State().handOffset, first.handOffset);
    // A seat that first acts after round 0 keeps the last hand's factors; nobody
    // raised this round, so the offset stays too.
    HomeGameFixture later(12);
    Deal(later, 3, 1);
    later.Act("");
    // Marked values set before the seat's first decision, which comes in round 2. Any new draw or
    // change of the offset would replace them, so they are compared exactly.
    later.State().handLuck = 1.23, later.State().handOffset = 7;
    Decide(g, later, 2, 3, 3);
    EXPECT_EQ(later.State().handLuck, 1.23);
    EXPECT_EQ(later.State().handOffset, 7);
  }
}

// Worked numbers: a base of 75 free to check in the last round gains half of the remaining 25, cut
// to 12, for 87; halved against an early bet it is 37. For the cross 30 + 70 / 2 = 65. The early
// bet that halves the Cincinnati chance leaves the cross chance at 30.
TEST(SplitGameDecision, BetPercents) {
  struct Case {
    const char* name;
    Game game;
    int16_t personality, mood;
    int32_t round;
    bool facing;
    int16_t plan, level, want;
  } cases[] = {
      {"last round, free to check: half the rest added", Game::kCincinnati, 1, 0, 4, false, 5, 3, 75 + 12},
      {"early round facing a bet: halved", Game::kCincinnati, 1, 0, 1, true, 5, 3, 37},
      {"early round facing a bet with the split half locked: kept", Game::kCincinnati, 1, 0, 1, true, 7, 3, 75},
      {"round 3 facing a bet: kept", Game::kCincinnati, 1, 0, 3, true, 5, 3, 75},
      {"leading comfortably: halved", Game::kCincinnati, 1, 1, 3, false, 5, 2, 25},
      {"cross, last round, a chance of 30", Game::kCrissCross, 2, 0, 5, false, 3, 1, 65},
      {"cross, early round facing a bet: kept", Game::kCrissCross, 2, 0, 1, true, 3, 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    Deal(f, 3, c.personality, c.mood);
    f.Act(c.facing ? "b" : "");
    f.State().plan = c.plan;
    const int16_t got = c.game == Game::kCincinnati ? homegame::GetCincinnatiBetPercent(f.table, c.round, c.level)
                                                    : homegame::GetCrissCrossBetPercent(f.table, c.round, c.level);
    EXPECT_EQ(got, c.want);
  }
}

TEST(SplitGameDecision, TheWinEstimateIgnoresTheBettingOfAnOpponentTakenForABluffer) {
  // Seat 0 checked and seat 1 bet before the split; seat 2 estimates. With a
  // believable rate seat 1's bet lowers the estimate; taken for a bluffer (most
  // of its pots won without a showdown) it leaves seat 1's factor as it was.
  double estimates[2];
  // Both passes use the same seed, cards and acts, so the record kept on seat 1 is the only
  // difference between the two estimates.
  for (int bluffer = 0; bluffer < 2; ++bluffer) {
    HomeGameFixture f(5);
    Deal(f, 3, 1);
    f.table.splitTurn = 4;
    f.Act("cb");
    ASSERT_EQ(f.table.currentSeat, 2);
    if (bluffer) {
      // The record belongs to the estimating seat 2 and is about seat 1. Each pass adds one deal
      // and one uncontested win, so 200 of them outweigh whatever rate the record started with.
      for (int i = 0; i < 200; ++i) {
        f.players[2].RecordDeal(OpponentBlock::kCincinnati, 1, 3);
        f.players[2].RecordUncontestedWin(OpponentBlock::kCincinnati, 1, 3);
      }
    }
    DecisionSeatState& s = f.State();
    // These ratings supply the constants of the factor below: 1 - 0.6 = 0.4 for the high half and
    // 1 - 0.5 = 0.5 for the split half. With no draw potential and every luck at 1, nothing else
    // enters the product.
    s.highRating = 0.6, s.splitRating = 0.5, s.drawPotential = 0.0, s.handLuck = 1.0;
    s.opponentLuck.fill(1.0);
    estimates[bluffer] = homegame::EstimateCincinnatiWin(f.table, 2, 3);
  }
  // Personality 1: round raise weight 0.40, check discount 5. Before the split
  // an opponent's factor is (s - 0.5) x 2 + h.
  auto factor = [](double threat) {
    const double h = 1 - 0.4 * threat, s = 1 - 0.5 * threat;
    return (s - 0.5) * 2.0 + h;
  };
  // The check gives a threat of 6/7 and a factor of 0.8. The bet raises seat 1's threat from 1 to
  // 1.4 and drops its factor from 0.6 to 0.04, so the estimates are 0.032 when the bet is believed
  // and 0.48 when it is not.
  const double checked = factor(1.0 - 5 / 35.0);
  EXPECT_NEAR(estimates[0], checked * factor(1.4), 1e-12);
  EXPECT_NEAR(estimates[1], checked * factor(1.0) * 1.0, 1e-12) << "the bluffer's bet is not counted";
}

TEST(CrissCrossDecision, TheWinEstimateWeighsTheHalvesAndTheBothWaysValue) {
  // Two quiet opponents (factor 1), personality 1 (draw weight 75), draw
  // potential 0.2: the estimate of n = 2 halves, or the both-ways value when larger.
  struct Case {
    const char* name;
    double high, split, rowLow, columnLow;
    uint32_t rowUsable, columnUsable;
    uint32_t aims;
  } cases[] = {
      {"a low line that does not serve the high hand", 0.3, 0.6, 0.6, 0.2, 1, 0, 0},
      {"a low below the high counts as the high", 0.7, 0.2, 0.2, 0.2, 0, 1, 0},
      {"strong both ways", 0.9, 0.9, 0.9, 0.9, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    Deal(f, 3, 1);
    DecisionSeatState& s = f.State();
    s.highRating = c.high, s.splitRating = c.split, s.rowLowRating = c.rowLow, s.columnLowRating = c.columnLow;
    s.rowHighUsable = c.rowUsable, s.columnHighUsable = c.columnUsable;
    s.drawPotential = 0.2, s.handLuck = 1.25;
    s.opponentLuck.fill(1.0);
    // The low half is never valued below the high rating. In the second case a split rating of 0.2
    // beside a high of 0.7 is reckoned as 0.7.
    const double lo = std::max(c.split, c.high);
    // The line with the better low is taken if it also serves the high hand, otherwise the other
    // line. Equal lows count the column as the better one.
    const double lineLow = c.rowLow <= c.columnLow ? (c.columnUsable ? c.columnLow : c.rowLow)
                                                   : (c.rowUsable ? c.rowLow : c.columnLow);
    // The weaker of the two ratings gets three fifths of the weight, so one strong half cannot
    // carry a both-ways hand.
    const double bothOne = lineLow <= c.high ? (3 * lineLow + 2 * c.high) / 5 : (2 * lineLow + 3 * c.high) / 5;
    const double draw = 75 / 200.0 * 0.2;
    const double halves = (lo * lo + draw) * 0.25 + ((lo * 0.5 + 0.5) * (lo * 0.5 + 0.5) + draw) * 0.5 * 0.5 + 0.125;
    const double both = bothOne * bothOne;
    // In the last case both ways is worth 0.9 x 0.9 = 0.81 against 0.590625 for the halves, so it
    // is taken and the aim is set. Times the luck of 1.25 that makes 1.0125: the estimate is not
    // capped at 1.
    const double want = (both > 0.1 && both > halves ? both : halves) * 1.25;
    EXPECT_NEAR(homegame::EstimateCrissCrossWin(f.table, 3, 3), want, 1e-12);
    EXPECT_EQ(s.aimsForBoth, c.aims);
  }
}

// --- The declaration ---------------------------------------------------------

// The rule read anew: both ways when high x low clears the noisy threshold and
// a line serves it (the better-low line when it also serves the high hand, else
// the other when high x its low clears the threshold); else the better half.
void ExpectedDeclaration(const DecisionSeatState& s, double threshold, int32_t* decl, int32_t* line) {
  const bool columnBetterLow = s.rowLowRating <= s.columnLowRating;
  const int32_t better = columnBetterLow ? kColumnLine : kRowLine;
  // Works because the two line constants are 0 and 1.
  const int32_t other = 1 - better;
  const bool betterUsable = better == kColumnLine ? s.columnHighUsable : s.rowHighUsable;
  const double otherLow = other == kColumnLine ? s.columnLowRating : s.rowLowRating;
  if (s.highRating * s.splitRating > threshold) {
    if (betterUsable) {
      *decl = kDeclareBoth, *line = better;
      // The line is written only for a both-ways declaration. For high or low the caller's value
      // stays, which is why the tests compare the line for both ways alone.
      return;
    }
    if (s.highRating * otherLow > threshold) {
      *decl = kDeclareBoth, *line = other;
      return;
    }
  }
  *decl = s.highRating <= s.splitRating ? kDeclareLow : kDeclareHigh;
}

TEST(CrissCrossDeclaration, AFreshRatingDecidesAsTheRuleReads) {
  // The deals come from a generator of their own. Drawing them from the fixture's would shift the
  // two draws that the twin has to reproduce.
  std::mt19937 deal(99);
  int both = 0, low = 0, high = 0;
  for (uint32_t i = 0; i < 600; ++i) {
    HomeGameFixture f(1000 + i);
    const int32_t n = 2 + static_cast<int32_t>(i % 4);
    f.Seat(n, static_cast<int16_t>(1 + i % 10));
    std::vector<int> cards(52);
    for (int c = 0; c < 52; ++c) cards[c] = c;
    // The first nine cards of one shuffled deck are used, four owned and five on the cross, so no
    // card can appear twice.
    std::shuffle(cards.begin(), cards.end(), deal);
    std::string own, cross;
    auto text = [](int c) { return std::string(1, "23456789TJQKA"[c % 13]) + "shdc"[c / 13] + " "; };
    for (int c = 0; c < 4; ++c) own += text(cards[c]);
    for (int c = 4; c < 9; ++c) cross += text(cards[c]);
    f.Give(f.players[0], own);
    f.Give(f.board, cross);
    Random twin;
    twin.Seed(1000 + i);
    // Two statements fix the order of the draws. Inside one subtraction C++ would leave open which
    // call runs first, and the sign of the noise with it.
    const int32_t up = static_cast<int32_t>(twin.Range(20));
    const int32_t down = static_cast<int32_t>(twin.Range(20));
    const int16_t bothThreshold = f.players[0].GetCrissCrossBothThreshold();
    // The noise runs from 0.81 to 1.19. With draws of 10 and 5, four players and a both-ways
    // threshold of 100, this gives 1.05 x 0.75 = 0.7875, which high x low must exceed.
    const double threshold = ((up - down) * 0.01 + 1.0) * (1 - 1.0 / n) / (bothThreshold / 100.0);
    int32_t decl = 0, line = -1;
    DecideCrissCrossDeclaration(f.table, &decl, &line);
    int32_t wantDecl = 0, wantLine = -1;
    // Reads the ratings that the declaration has just stored for seat 0, so it must come after
    // that call. The test therefore covers the choice made from the ratings, not the ratings
    // themselves.
    ExpectedDeclaration(Decisions().seats[0], threshold, &wantDecl, &wantLine);
    ASSERT_EQ(decl, wantDecl) << own << "/ " << cross;
    if (decl == kDeclareBoth) {
      EXPECT_EQ(line, wantLine) << own << "/ " << cross;
    }
    if (decl != kDeclareBoth) {
      EXPECT_EQ(Decisions().seats[0].aimsForBoth, 0u);
    }
    both += decl == kDeclareBoth, low += decl == kDeclareLow, high += decl == kDeclareHigh;
    EXPECT_EQ(f.random.Next(), twin.Next()) << "two draws, no more";
  }
  EXPECT_GT(both, 0);
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}

TEST(CrissCrossDeclaration, ASeatThatBetInTheLastRoundKeepsItsBothWaysAim) {
  struct Case {
    const char* name;
    uint32_t aims, rowUsable, columnUsable;
    double high, split, rowLow, columnLow;
    int32_t decl, line;
  } cases[] = {
      {"both, the column the better low and usable", 1, 0, 1, 0.2, 0.7, 0.5, 0.7, kDeclareBoth, kColumnLine},
      {"both, the column the better low, not usable", 1, 1, 0, 0.2, 0.7, 0.5, 0.7, kDeclareBoth, kRowLine},
      {"both, equal lows count the column better", 1, 0, 1, 0.2, 0.6, 0.6, 0.6, kDeclareBoth, kColumnLine},
      {"both, the row the better low and usable", 1, 1, 0, 0.2, 0.7, 0.7, 0.5, kDeclareBoth, kRowLine},
      {"both, the row the better low, not usable", 1, 0, 1, 0.2, 0.7, 0.7, 0.5, kDeclareBoth, kColumnLine},
      {"no aim: the better half, high", 0, 1, 0, 0.8, 0.7, 0.7, 0.5, kDeclareHigh, -1},
      {"no aim: equal ratings declare low", 0, 1, 0, 0.7, 0.7, 0.7, 0.5, kDeclareLow, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    Deal(f, 3, 1);
    DecisionSeatState& s = f.State();
    // newHand at the last round marks the ratings as current, so the declaration uses the stored
    // ones and makes no draw. In the both-ways cases the high rating is only 0.2, so the result
    // rests on the stored aim and not on a strong product.
    s.newHand = kCrissCrossLastRound, s.aimsForBoth = c.aims, s.rowHighUsable = c.rowUsable;
    s.columnHighUsable = c.columnUsable, s.highRating = c.high, s.splitRating = c.split;
    s.rowLowRating = c.rowLow, s.columnLowRating = c.columnLow;
    Random twin;
    // The same seed as a fixture built without one, so equal next values prove that the generator
    // was not touched.
    twin.Seed(1);
    int32_t decl = 0, line = -1;
    DecideCrissCrossDeclaration(f.table, &decl, &line);
    EXPECT_EQ(decl, c.decl);
    if (c.decl == kDeclareBoth) {
      EXPECT_EQ(line, c.line);
    }
    EXPECT_EQ(s.highRating, c.high) << "no new rating";
    EXPECT_EQ(f.random.Next(), twin.Next()) << "no draw";
  }
}

// --- Pass the Trash ----------------------------------------------------------

TEST(TrashDecision, AFixedMixDrawnInItsOrder) {
  // The same rule replayed on a twin generator: every action, bet size and draw.
  struct Spot {
    const char* acts;
    int16_t mostRaises;
  } spots[] = {{"", 3}, {"c", 3}, {"b", 3}, {"br", 3}, {"b", 0}};
  for (const Spot& spot : spots) {
    HomeGameFixture f(21);
    Deal(f, 4, 1);
    f.pot.StartBettingRound(0, spot.mostRaises);
    f.Act(spot.acts);
    Random twin;
    twin.Seed(21);
    int tally[5] = {};
    for (int i = 0; i < 3000; ++i) {
      // The decision does not act on the pot, so these two stay the same for all 3000 calls of a
      // spot.
      const bool canCheck = f.pot.CanCheck(), canRaise = f.pot.CanRaise();
      int32_t want = 0, mode = -1;
      if (canCheck) {
        want = twin.Range(7) == 0 ? kBet : kCheck;
      } else if (twin.Range(7) == 0 && canRaise) {
        want = kRaise;
      } else {
        // The one-in-seven draw is spent even when no raise is allowed, because it stands before
        // the test for one. Only when it does not lead to a raise is the one-in-four fold drawn.
        want = twin.Range(4) != 0 ? kCall : kFold;
      }
      if (want != kCheck && want != kFold) mode = static_cast<int32_t>(twin.Range(3)) + 1;
      // A marker outside the sizes 1 to 3: if it is still there after a check or a fold, no size
      // was set.
      f.players[f.table.currentSeat].SetBetSizeMode(-1);
      // The round runs from 3 to 7 while the expected action ignores it, so the mix must be the
      // same in each of them.
      const int32_t got = DecideTrashAction(f.table, 3 + i % 5, 4, 4);
      ASSERT_EQ(got, want) << spot.acts << " call " << i;
      EXPECT_EQ(f.players[f.table.currentSeat].GetBetSizeMode(), mode);
      ++tally[got];
    }
    EXPECT_EQ(f.random.Next(), twin.Next());
    if (f.pot.CanCheck()) {
      EXPECT_NEAR(tally[kBet], 3000 / 7, 80);
    } else if (!f.pot.CanRaise()) {
      EXPECT_EQ(tally[kRaise], 0);
      EXPECT_NEAR(tally[kFold], 3000 / 4, 90) << "a 0 from the seven still reaches the four";
    }
  }
}

TEST(TrashDecision, ThePassIsTheThreeCardsOutsideTheFourLowest) {
  struct Case {
    const char* hand;  // index 0 first
    const char* passed;
  } cases[] = {{"Ac 2d 3h 4s Jc Qd Kh", "Jc Qd Kh"}, {"Kh 2d 9c 3h Ac 4s Qd", "Kh 9c Qd"}};
  for (const Case& c : cases) {
    HomeGameFixture f;
    f.Give(f.players[0], c.hand);
    // The ace counts as the lowest card. From K 2 9 3 A 4 Q the four lowest are A 2 3 4, which
    // leaves the king, the nine and the queen. The results are compared as a set, so their order
    // is free.
    const auto pass = ChooseTrashPass(f.players[0]);
    CardSet got;
    for (const Card* card : pass) {
      ASSERT_NE(card, nullptr);
      got.Add(CardToCode(*card));
    }
    const CardSet want = test::ParseCards(c.passed);
    EXPECT_EQ(got.GetCount(), 3);
    for (int i = 0; i < want.GetCount(); ++i) EXPECT_TRUE(got.Contains(want.GetCard(i))) << c.hand;
  }
  HomeGameFixture f;
  f.Give(f.players[0], "Ac 2d 3h 4s Jc");
  const auto pass = ChooseTrashPass(f.players[0]);
  // Five cards leave only one outside the four lowest, so entries may be null here. One that is
  // not null must point at a card the player really holds, checked by address and not by value.
  for (const Card* card : pass) {
    if (card) {
      EXPECT_TRUE(f.players[0].GetCards().end() !=
                          std::find(f.players[0].GetCards().begin(), f.players[0].GetCards().end(), card));
    }
  }
}

}  // namespace
}  // namespace poker
