// The blackjack table's own logic beside the rules: computer betting, the
// remarks of table talk, the hand signals, the card-count lines, the layout and
// the cels and pictures the rules' cards and strategy charts are shown with.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "framework/qorEvent.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BjTalk.h"
#include "games/blackjack/BlackjackResources.h"
#include "games/blackjack/rules/BjAdvice.h"
#include "games/blackjack/rules/BjBetting.h"
#include "games/blackjack/rules/BjRules.h"

namespace {

// Builds a table with limits 5 to 1000. Fields not set here keep the defaults of BetSituation, so
// a test that needs a tournament, a leader or a round count must add them itself.
bj::BetSituation Table(int32_t bank, int32_t tc) {
  bj::BetSituation s;
  s.minimum = 5;
  s.maximum = 1000;
  s.bank = bank;
  s.trueCount = tc;
  return s;
}

// The base bet climbs in multiples of the minimum: a count of 1 gives 2 x 5 = 10, a count of 9
// gives 12 x 5 = 60, and a count of 20 still gives 60. The last case has only 42 in the bank, and
// the bet becomes exactly 42, not rounded to a multiple of 5.
TEST(ComputerBetting, BaseGrowsWithTheCountAndStopsAtTheBank) {
  struct Case {
    int32_t tc, bank, base;
  } cases[] = {{-3, 1000, 5}, {0, 1000, 5}, {1, 1000, 10}, {2, 1000, 15}, {3, 1000, 15}, {4, 1000, 20},
               {5, 1000, 30}, {6, 1000, 30}, {7, 1000, 40}, {8, 1000, 50}, {9, 1000, 60}, {20, 1000, 60},
               {9, 42, 42}};
  for (const Case& c : cases) EXPECT_EQ(bj::BaseBet(Table(c.bank, c.tc)), c.base) << c.tc;
  // In a tournament a bank of 3, below the minimum of 5, still yields a base bet of 3. BaseBet
  // alone does not refuse it.
  bj::BetSituation t = Table(3, 0);
  t.tournament = true;
  EXPECT_EQ(bj::BaseBet(t), 3);
}

TEST(ComputerBetting, StylesAtAZeroCountOnAFiveDollarTable) {
  // Fixed seeds on both generators make the 2000 rounds repeat exactly, so the sets of amounts
  // compared below cannot change from run to run.
  Random style, table;
  style.Seed(1);
  table.Seed(2);
  std::set<int32_t> seen[bj::kBettingStyles];
  for (int32_t i = 0; i < 2000; ++i) {
    for (int32_t st = 0; st < bj::kBettingStyles; ++st) {
      // Reset before each call, because the function gets a pointer to it; nothing stored there
      // can carry over to another style or round.
      int32_t progression = 1;
      const int32_t a = bj::ComputerBetAmount(st, Table(1000, 0), style, table, &progression);
      EXPECT_EQ(a % 5, 0) << st;
      EXPECT_GE(a, 5) << st;
      EXPECT_LE(a, 500) << st;  // half the bank
      seen[st].insert(a);
    }
  }
  // These are exact sets, so style 1 must produce each of 5, 10 and 15 at least once, while styles
  // 0 and 5 must not vary at all. The other styles are held only to the limits checked in the
  // loop.
  EXPECT_EQ(seen[0], (std::set<int32_t>{5}));
  EXPECT_EQ(seen[1], (std::set<int32_t>{5, 10, 15}));
  EXPECT_EQ(seen[5], (std::set<int32_t>{5}));
}

TEST(ComputerBetting, BrokeSeatsBetNothingAndStylesComeFromTheCharacter) {
  Random a, b;
  int32_t progression = 1;
  // A bank of 4 cannot cover the minimum of 5, so the bet is 0, not the remaining 4.
  EXPECT_EQ(bj::ComputerBetAmount(0, Table(4, 0), a, b, &progression), 0);
  const int32_t styles[] = {6, 3, 0, 1, 2, 6, 4, 5, 5, 3};
  // The array is indexed by character type and holds the expected style. A type beyond the table,
  // such as 100 below, falls back to style 0.
  for (int32_t type = 0; type < 10; ++type) EXPECT_EQ(bj::BettingStyleOf(type), styles[type]);
  EXPECT_EQ(bj::BettingStyleOf(100), 0);
}

TEST(ComputerBetting, ATournamentLeaderFarAheadProtectsItsLead) {
  Random a, b;
  bj::BetSituation s = Table(5000, 0);
  s.tournament = true;
  // A leader's bank equal to the seat's own bank makes this seat the leader.
  s.leaderBank = 5000;
  s.leadMargin = 2000;  // above minimum + maximum
  s.rounds = 10;
  s.played = 4;
  int32_t progression = 1;
  EXPECT_EQ(bj::ComputerBetAmount(0, s, a, b, &progression), 5);
  // Leading does not lift the bank check: 4 is still below the minimum of 5, so the bet drops to
  // 0.
  s.bank = 4;
  EXPECT_EQ(bj::ComputerBetAmount(0, s, a, b, &progression), 0);
}

// A situation of -1 means no remark. For kind 1 with action 0 the total selects the remark (15
// gives 101, 18 gives 115, 20 gives 116), and a human in kind 1 gets none; in kind 2 the same bust
// gives 106 for a computer and 112 for a human.
TEST(TableTalk, RemarksFollowTheTable) {
  Random r;
  bjtalk::Facts f;
  struct Case {
    int32_t kind;
    bool human;
    int32_t action, total;
    bool busted;
    int32_t situation;
  } cases[] = {
      {0, false, -1, 0, false, 104}, {0, true, -1, 0, false, -1},  {1, false, 0, 15, false, 101},
      {1, false, 0, 18, false, 115}, {1, false, 0, 20, false, 116}, {1, false, 1, 12, false, 100},
      {1, false, 2, 11, false, 102}, {1, false, 3, 16, false, 103}, {1, true, 1, 12, false, -1},
      {1, false, 4, 16, false, -1},  {2, false, 1, 23, true, 106},  {2, true, 1, 23, true, 112},
      {2, false, 1, 21, false, 338}, {2, true, 1, 14, false, 109},  {2, true, 1, 18, false, 108},
      {2, true, 2, 21, false, 110},  {2, true, 2, 15, false, 111},  {2, true, 2, 18, false, -1},
      {2, false, 0, 18, false, -1},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that no fact from the previous row can influence the next choice.
    f = {};
    f.kind = c.kind;
    f.human = c.human;
    f.action = c.action;
    f.total = c.total;
    f.busted = c.busted;
    // Three cards in every row, so the totals of 21 are never two-card naturals.
    f.cards = 3;
    EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, c.situation) << c.kind << " " << c.action << " " << c.total;
  }
  f = {};
  f.kind = 2;
  f.human = false;
  f.busted = true;
  // A busted computer also gets a shared remark, returned with its chance, so the test can check
  // both without depending on a draw.
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).shared, 340);
  EXPECT_DOUBLE_EQ(bjtalk::ChooseRemark(f, r).sharedChance, 0.5);
}

// The facts build up from step to step. With stakes of 5, a bank of 30 draws the warning and 500
// does not; an empty bank has its own remark, different for human and computer.
TEST(TableTalk, ALosingPersonNearBrokeHearsTheWarning) {
  Random r;
  bjtalk::Facts f;
  f.kind = 3;
  f.human = true;
  f.lastMarker = bj::kMarkerLose;
  f.stakes = 5;
  f.bankDollars = 30;
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, 319);
  f.bankDollars = 500;
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, 318);
  f.bankDollars = 0;
  f.bankEmpty = true;
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, 336);
  f.human = false;
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, 335);
  // The bank is still marked empty here, so this also shows that a win takes precedence over the
  // empty-bank remark.
  f.lastMarker = bj::kMarkerWin;
  EXPECT_EQ(bjtalk::ChooseRemark(f, r).situation, 105);
}

// One axis must travel far enough by itself: 49,49 is about 69 long diagonally yet gives -1, and
// 70,70 gives -1 because both axes qualify. With the left button an upward move does not compete,
// so 60,-80 still counts as sideways; with the right button a leftward 60 works like a rightward
// one.
TEST(FlickPad, GesturesChooseActions) {
  struct Case {
    int32_t mask, dx, dy, action;
  } cases[] = {
      {MOD_LEFT_BUTTON, 60, 0, 0},   {MOD_LEFT_BUTTON, 0, 60, 1},   {MOD_LEFT_BUTTON, 49, 49, -1},
      {MOD_LEFT_BUTTON, 60, -80, 0}, {MOD_LEFT_BUTTON, 70, 70, -1}, {MOD_RIGHT_BUTTON, 60, 0, 3},
      {MOD_RIGHT_BUTTON, 0, 90, 2},  {MOD_RIGHT_BUTTON, -60, 10, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FlickPad::GestureAction(c.mask, 200, 200, 200 + c.dx, 200 + c.dy), c.action) << c.dx << "," << c.dy;
}

TEST(CardCountDialog, LinesOfTheCount) {
  char rows[4][48];
  CardCountLines(3, 1, 24, 0, rows);
  EXPECT_STREQ(rows[0], "Running Count: 3");
  EXPECT_STREQ(rows[1], "True Count: 1");
  EXPECT_STREQ(rows[2], "Deck: Neutral");
  EXPECT_STREQ(rows[3], "Aces: Neutral (24 left)");
  // The word for the aces follows the last argument, not the number left: 24 reads Neutral above
  // while 20 reads Rich below. The buffer is reused, so each call must overwrite the earlier
  // lines.
  CardCountLines(-5, -2, 0, -1, rows);
  EXPECT_STREQ(rows[2], "Deck: Low Card Rich");
  EXPECT_STREQ(rows[3], "Aces: Poor (0 left)");
  CardCountLines(5, 2, 20, 1, rows);
  EXPECT_STREQ(rows[2], "Deck: High Card Rich");
  EXPECT_STREQ(rows[3], "Aces: Rich (20 left)");
}

TEST(TableLayout, CardsFanAndSplitHandsTakeTheirSlots) {
  using bjlayout::CardPosition;
  // The arguments are seat, sub-hand, card, number of sub-hands and whether the card lies
  // sideways. Each further card moves 12 to the right here, so card 2 is at 515 + 24 = 539.
  EXPECT_EQ(CardPosition(0, 0, 0, 1, false).x, 515);
  EXPECT_EQ(CardPosition(0, 0, 2, 1, false).x, 539);
  EXPECT_EQ(CardPosition(0, 0, 2, 1, false).y, 162);
  EXPECT_EQ(CardPosition(4, 0, 3, 1, false).x, 310);
  EXPECT_EQ(CardPosition(4, 0, 3, 1, false).y, 70);
  // Four sub-hands: sub-hand 2 takes slot 3 and sub-hand 3 slot 4.
  EXPECT_EQ(CardPosition(1, 2, 0, 4, false).x, 323);
  EXPECT_EQ(CardPosition(1, 3, 0, 4, false).x, 402);
  // The same sub-hand moves when the number of hands changes: sub-hand 2 is at 374 among three
  // hands but at 323 among four.
  EXPECT_EQ(CardPosition(1, 2, 0, 3, false).x, 374);
  // A double's sideways card lies 25 left and 5 lower.
  EXPECT_EQ(CardPosition(2, 0, 2, 1, true).x, 192 + 24 - 25);
  EXPECT_EQ(CardPosition(2, 0, 2, 1, true).y, 236 - 12 + 5);
  EXPECT_EQ(bjlayout::ChipPosition(3, 0, 1).x, 70);
  EXPECT_EQ(bjlayout::ChipPosition(3, 1, 2).x, 61);
  // Any index outside the table lands at the origin, never outside the tables.
  EXPECT_EQ(CardPosition(9, 0, 0, 1, false).x, 0);
  // Both sides of the range are tried: seat 9 above it and seat -1 below it.
  EXPECT_EQ(bjlayout::ChipPosition(-1, 0, 1).x, 0);
}

TEST(TableLayout, EveryCardHasItsOwnFaceCelAndTheBackStandsApart) {
  std::set<int32_t> faces;
  for (int suit = 0; suit < bj::kSuits; ++suit) {
    for (int rank = 2; rank <= bj::kAce; ++rank) {
      bj::Card card;
      card.rank = static_cast<int8_t>(rank);
      card.suit = static_cast<int8_t>(suit);
      const int32_t cel = bj::FaceCel(card);
      EXPECT_GE(cel, 0);
      EXPECT_LT(cel, bj::kCardFaceCount);
      faces.insert(cel);
    }
  }
  // A set drops duplicates, so a full deck's worth of entries proves that no two cards share a
  // face.
  EXPECT_EQ(faces.size(), static_cast<size_t>(bj::kCardsPerDeck));
  EXPECT_EQ(faces.count(bj::kBackCel), 0u);
  EXPECT_LT(bj::kBackCel, bj::kCardViewCels);
  // Ace first within a suit: the ace of the third suit, the king of the last.
  bj::Card ace;
  ace.rank = bj::kAce;
  ace.suit = 2;
  // The ace has the highest rank value but the first cel of its suit: 2 x 13 + 0 = 26. The king
  // comes last: 3 x 13 + 12 = 51.
  EXPECT_EQ(bj::FaceCel(ace), 26);
  bj::Card king;
  king.rank = 13;
  king.suit = 3;
  EXPECT_EQ(bj::FaceCel(king), 51);
}

TEST(TableLayout, EachStrategyChartHasItsPictureAndItsCellsTheirPlace) {
  const struct {
    bj::Chart chart;
    int32_t picture;
  } charts[] = {{bj::Chart::kNone, 0},
                {bj::Chart::kSoftDoubling, bj::kChartSoftDoubling},
                {bj::Chart::kHardHitStand, bj::kChartHardHitStand},
                {bj::Chart::kSoftHitStand, bj::kChartSoftHitStand},
                {bj::Chart::kPairs, bj::kChartPairs},
                {bj::Chart::kSurrender, bj::kChartSurrender},
                {bj::Chart::kHardDoubling, bj::kChartHardDoubling}};
  std::set<int32_t> pictures;
  for (const auto& c : charts) {
    EXPECT_EQ(bj::ChartPicture(c.chart), c.picture) << static_cast<int>(c.chart);
    pictures.insert(c.picture);
  }
  EXPECT_EQ(pictures.size(), std::size(charts)) << "no two charts share a picture";
  // The marker's place on the page: cell (0, 0) at the chart's origin offset,
  // one cell width per up-card and one cell height per row.
  const struct {
    // A cell is written row first, then column, while x comes from the column and y from the row:
    // {3, 9} gives x = 39 + 126 = 165 and y = 60 + 54 = 114.
    bj::ChartCell cell;
    int32_t x, y;
  } cells[] = {{{0, 0}, 39, 60}, {{3, 9}, 39 + 9 * 14, 60 + 3 * 18}, {{11, 4}, 39 + 4 * 14, 60 + 11 * 18}};
  for (const auto& c : cells) {
    EXPECT_EQ(bj::ChartMarkerX(c.cell), c.x) << c.cell.row << "," << c.cell.column;
    EXPECT_EQ(bj::ChartMarkerY(c.cell), c.y) << c.cell.row << "," << c.cell.column;
  }
  // The play advice names the chart and cell the table marks: hard 16 against
  // an ace on the hit-or-stand chart, second row, last column.
  bj::PlayAdvice advice;
  // The third value is the dealer's up-card, with the ace as 11. Columns start at up-card 2, so
  // the ace falls in column 11 - 2 = 9.
  bj::MakePlayAdvice({16, 16, 11, bj::kActionHit, false, false, false}, &advice);
  EXPECT_EQ(bj::ChartPicture(advice.chart), bj::kChartHardHitStand);
  EXPECT_EQ(bj::ChartMarkerX(advice.cell), 39 + 9 * 14);
  EXPECT_EQ(bj::ChartMarkerY(advice.cell), 60 + 1 * 18);
}

}  // namespace
