// Hold'em analysis against its examples and against references computed here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "poker/analysis/HoldemAnalysis.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

// The table covers all six groups, which rise with strength: A-A is 6 and offsuit 7-2 is 1. Suits
// count as well, since 7-2 moves from group 1 to group 2 when suited.
TEST(HoldemAnalysisTest, StartingGroupExamples) {
  const struct {
    const char* hole;
    int group;
  } kCases[] = {{"As Ah", 6}, {"As Kd", 6}, {"Kc Qh", 6}, {"Js Td", 5}, {"9s 9h", 4},
                {"As 2d", 4}, {"9s 8d", 4}, {"7s 7h", 4}, {"8s 7d", 3}, {"2s 2h", 3},
                {"Ks 2d", 3}, {"Qs 2d", 2}, {"7s 2d", 1}, {"5s 4s", 3}, {"7s 2s", 2}};
  for (const auto& c : kCases) EXPECT_EQ(HoldemStartingGroup(Cards(c.hole)), c.group) << c.hole;
}

// The rules put 372 holdings in group 2 and 214 in group 3; the other groups hold
// what their fixed fractions say.
TEST(HoldemAnalysisTest, StartingGroupsOfAllHoldings) {
  std::map<int, int> byGroup;
  // Keeping b above a meets each of the C(52, 2) = 1326 holdings once, so the six counts below add
  // up to 1326.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) ++byGroup[HoldemStartingGroup(CardSet{test::Deck(a), test::Deck(b)})];
  EXPECT_EQ(byGroup, (std::map<int, int>{{1, 312}, {2, 372}, {3, 214}, {4, 238}, {5, 124}, {6, 66}}));
  // The frequencies follow a table of their own, not the counts above: groups 2 and 3 stand at 420
  // and 166 against 372 and 214. What one gains the other loses, 48 holdings, so the total is
  // still 1326 and the fractions still sum to 1.
  const int kFixedCounts[6] = {312, 420, 166, 238, 124, 66};
  double sum = 0;
  for (int g = 1; g <= 6; ++g) {
    EXPECT_DOUBLE_EQ(HoldemGroupFrequency(static_cast<int16_t>(g)), kFixedCounts[g - 1] / 1326.0);
    sum += HoldemGroupFrequency(static_cast<int16_t>(g));
  }
  EXPECT_NEAR(sum, 1.0, 1e-12);
  EXPECT_EQ(HoldemGroupFrequency(0), 0.0);
  EXPECT_EQ(HoldemGroupFrequency(7), 0.0);
}

/// Losses, ties and wins of the holding against every opposing pair, by best five.
std::array<int, 3> PlainRating(const CardSet& hole, const CardSet& board, int group = 0) {
  // Hole and board cards are pooled because a hold'em hand may play two, one or none of its hole
  // cards. The calls below pass three to five board cards, so each side picks its best five from
  // five to seven.
  std::vector<CardCode> ours(board.Cards(), board.Cards() + board.GetCount());
  ours.insert(ours.end(), hole.Cards(), hole.Cards() + 2);
  const uint32_t mine = test::StandardBest(ours);
  std::array<int, 3> r{};
  test::ForEachSubset(test::DeckWithout({&hole, &board}), 2, [&](const std::vector<CardCode>& pair) {
    // Group 0 turns the filter off. Otherwise a pair of another group is left out of all three
    // counts, so their sum is the size of the group among the unseen cards.
    if (group > 0 && HoldemStartingGroup(CardSet{pair[0], pair[1]}) != group) return;
    std::vector<CardCode> theirs(board.Cards(), board.Cards() + board.GetCount());
    theirs.insert(theirs.end(), pair.begin(), pair.end());
    const uint32_t v = test::StandardBest(theirs);
    // The index follows the order losses, ties, wins, seen from our side: a higher opposing value
    // goes to 0, an equal one to 1, a lower one to 2.
    ++r[v > mine ? 0 : v == mine ? 1 : 2];
  });
  return r;
}

TEST(HoldemAnalysisTest, RatingAgainstAllHoleCards) {
  const struct {
    const char* hole;
    const char* board;
    int group;
  } kCases[] = {{"As Ah", "2c 7d Ks", 0}, {"Td 9d", "8d 7c 2d Jh", 0}, {"5h 5s", "Ah Kh Qh Jh 2c", 0},
                {"Ac Kc", "2c 7d Ks", 6}, {"7s 2d", "As Ks Qs Js 9d", 3}};
  for (const auto& c : kCases) {
    // No count can be -1, so an output left unwritten would fail the comparison.
    int32_t losses = -1, ties = -1, wins = -1;
    RateAgainstAllHoleCards(Cards(c.hole), Cards(c.board), losses, ties, wins,
                            static_cast<int16_t>(c.group));
    const std::array<int, 3> expected = PlainRating(Cards(c.hole), Cards(c.board), c.group);
    EXPECT_EQ((std::array<int, 3>{losses, ties, wins}), expected) << c.hole << " / " << c.board;
  }
  // Against A-A on 2-7-K: the nine sets and the 27 two pairs win, the last A-A ties.
  int32_t losses, ties, wins;
  RateAgainstAllHoleCards(Cards("As Ah"), Cards("2c 7d Ks"), losses, ties, wins, 0);
  EXPECT_EQ(losses, 36);
  EXPECT_EQ(ties, 1);
  // Five cards are known and 47 unseen, which gives C(47, 2) = 1081 opposing pairs.
  EXPECT_EQ(losses + ties + wins, 1081);
  // Without a board only the number of opposing pairs is checked, not how they split into losses,
  // ties and wins.
  RateAgainstAllHoleCards(Cards("As Ah"), CardSet(), losses, ties, wins, 6);
  // Group 6 without the two aces held: A-A 1, A-K 8, A-Q 8, K-K 6, Q-Q 6, K-Q 16.
  EXPECT_EQ(losses + ties + wins, 45);
}

TEST(HoldemAnalysisTest, NextCardImprovements) {
  const CardSet hole = Cards("Td 9d"), board = Cards("8d 7c 2d");
  int32_t straightOrBetter = -1, betterCategory = -1, sameCategory = -1, none = -1;
  CountNextCardImprovements(hole, board, straightOrBetter, betterCategory, sameCategory, none);
  // These three outputs split the 47 unseen cards between them. The straight-or-better count is a
  // part of the better-category count, so adding it would count those cards twice.
  EXPECT_EQ(betterCategory + sameCategory + none, 47);
  // Counted here: each unseen card by the category it gives.
  int expectStraight = 0, expectBetter = 0, expectSame = 0;
  const CardSet all = board + hole;
  const std::vector<CardCode> base(all.Cards(), all.Cards() + all.GetCount());
  // Flop and hole cards are exactly five, so they are ranked directly; once a sixth card joins
  // them the best five have to be searched for.
  const uint32_t now = test::StandardRank(base.data());
  for (CardCode c : test::DeckWithout({&hole, &board})) {
    std::vector<CardCode> six = base;
    six.push_back(c);
    const uint32_t next = test::StandardBest(six);
    // A higher category number is a stronger hand, and 4 is the straight. Starting from ten high,
    // 9 diamonds, 6 other straight cards and 14 cards that only pair a rank give 29 here, 15 of
    // them a straight or better.
    if (test::StandardCategory(next) > test::StandardCategory(now)) {
      ++expectBetter;
      expectStraight += test::StandardCategory(next) >= 4;
    } else if (next > now) {
      // The other 18 cards land here: a non-diamond five, for example, turns T-9-8-7-2 into
      // T-9-8-7-5. That makes 29 + 18 = 47, so no card is left without an improvement.
      ++expectSame;
    }
  }
  EXPECT_EQ(straightOrBetter, expectStraight);
  EXPECT_EQ(betterCategory, expectBetter);
  EXPECT_EQ(sameCategory, expectSame);
  // Nine diamonds make a flush, the six other jacks and sixes a straight.
  EXPECT_EQ(straightOrBetter, 15);
}

// The suited cards must fit into five neighbouring ranks: 9-T-J does, 2-7-K does not. The ace also
// counts low, so A-2-4 of spades is completed by the 3 and 5, whatever the offsuit king.
TEST(HoldemAnalysisTest, StraightFlushPossible) {
  const struct {
    const char* board;
    int atLeastThree, expected;
  } kCases[] = {{"9h Th Jh", 1, 1}, {"9h Th Jh", 0, 1},      {"2h 7h Kh", 1, 0},
                {"2h 7h", 1, 0},    {"9h Th Jh Qh", 1, 1},   {"9h Th Jh Qh", 0, 1},
                {"9h Th Jh Qh Kh", 0, 1}, {"2s 3s 4s 5s 6s", 0, 1}, {"2s 3s 4s 5s 6s", 1, 1},
                {"As 2s 4s Kd", 1, 1}};
  for (const auto& c : kCases)
    EXPECT_EQ(StraightFlushPossible(Cards(c.board), c.atLeastThree), c.expected)
        << c.board << " " << c.atLeastThree;
}

// Class 0 is for boards that are not a flop, turn or river, here those of none, two and six cards.
// The other examples keep to a range per size: 1 to 12 for three cards, 13 to 41 for four, 42 and
// up for five.
TEST(HoldemAnalysisTest, ClassifyBoardExamples) {
  const struct {
    const char* board;
    int expected;
  } kCases[] = {{"", 0},           {"Kc Kd", 0},         {"Ks Kh Kd", 1},     {"2c 7d Ks", 12},
                {"As Ks Qs Js Ts", 42}, {"2c 3d 4h 5c 6d", 53}, {"9h Th Jh", 4},  {"2h 7h Kh", 6},
                {"Ks Kh 2s", 2},   {"Ks Kh 2d", 3},      {"7s 7h 7d 7c", 13}, {"7s 7h 7d 2c", 14},
                {"9s 9h Kc 4c", 20}, {"9s 9h Ks 4d", 20},  {"9s 9h Kc 4d", 21},
                {"5h 6h 7h 8h", 22}, {"2h 7h Kh Qc", 28}, {"Ah Ad Ac As Kd", 44},
                {"Ah Ad Ac As Qd", 45}, {"Kh Kd Kc Ks Ad", 44}, {"2c 3c 4c 5c 7d 9h", 0}};
  for (const auto& c : kCases) EXPECT_EQ(ClassifyBoard(Cards(c.board)), c.expected) << c.board;
}

TEST(HoldemAnalysisTest, LowBoards) {
  // The pair of aces counts as one rank and the nine is too high, which leaves the ace and the
  // deuce.
  EXPECT_EQ(CountLowBoardRanks(Cards("Ac Ad 2h 9s Kd")), 2);
  EXPECT_EQ(CountLowBoardRanks(Cards("Ac 8d 2h 3s 7d")), 5);
  // Two free hole cards fill the gaps: A-5 completes 2-3-4 to the wheel, and A-2 under 6-7-8 gives
  // 8-7-6-2-1.
  EXPECT_EQ(BestPossibleLow(Cards("Kc Qd 2h 3s 4d")), test::Value(kHighCard, 5, 4, 3, 2, 1));
  EXPECT_EQ(BestPossibleLow(Cards("6c 7d 8h Ks Kd")), test::Value(kHighCard, 8, 7, 6, 2, 1));
}

/// The lowest five distinct low ranks that two hole cards of any ranks still
/// available and three of the board's cards make, searched plainly.
HandValue PlainBestPossibleLow(const CardSet& board) {
  int onBoard[14] = {};
  for (int i = 0; i < board.GetCount(); ++i) ++onBoard[board.GetCard(i).GetRank().LowValue().value];
  HandValue best = kWorstLowValue;
  const std::vector<CardCode> b(board.Cards(), board.Cards() + board.GetCount());
  test::ForEachSubset(b, 3, [&](const std::vector<CardCode>& three) {
    // The hole ranks differ because a pair could not be part of five distinct ranks. Ranks run
    // from the ace at 1 to the king at 13, with index 0 unused.
    for (int x = 1; x <= 13; ++x)
      for (int y = x + 1; y <= 13; ++y) {
        if (onBoard[x] == 4 || onBoard[y] == 4) continue;  // no such card left for the hole
        bool used[14] = {};
        used[x] = used[y] = true;
        bool distinct = true;
        for (CardCode c : three) {
          const int r = c.GetRank().LowValue().value;
          distinct = distinct && !used[r];
          used[r] = true;
        }
        if (!distinct) continue;
        int r[5], n = 0;
        for (int q = 1; q <= 13; ++q)
          if (used[q]) r[n++] = q;
        // Two hole ranks and three board ranks, all distinct, fill r in ascending order, so it is
        // read backwards to pass the highest rank first. The smaller value is the better low.
        best = std::min(best, test::Value(kHighCard, r[4], r[3], r[2], r[1], r[0]));
      }
  });
  return best;
}

TEST(HoldemAnalysisTest, BestPossibleLowAgreesWithAPlainSearch) {
  std::mt19937 random(5);
  std::vector<CardCode> deck;
  for (int i = 0; i < 52; ++i) deck.push_back(test::Deck(i));
  int tried = 0;
  // Boards that cannot make a low are skipped, so the loop counts those compared and caps the
  // deals at 20000. The check after the loop fails if the cap came before 3000 comparisons.
  for (int trial = 0; trial < 20000 && tried < 3000; ++trial) {
    std::shuffle(deck.begin(), deck.end(), random);
    CardSet board;
    for (int i = 0; i < 5; ++i) board.Add(deck[i]);
    if (CountLowBoardRanks(board) < 3) continue;
    ++tried;
    ASSERT_EQ(BestPossibleLow(board), PlainBestPossibleLow(board)) << test::Text(board);
  }
  EXPECT_EQ(tried, 3000);
}

}  // namespace
}  // namespace poker
