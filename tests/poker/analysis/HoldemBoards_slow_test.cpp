// Every flop, turn and river against a classifier written here from the board
// descriptions, and exact preflop equities against a random holding.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

#include "poker/analysis/HoldemAnalysis.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::InParallel;

/// A board described as the class tables describe it.
struct BoardTerms {
  std::vector<int> groups;  // how many cards of each rank held, largest first
  int mostOfOneSuit = 0;
  int suitsUsed = 0;
  std::vector<int> positions;  // occupied rank positions, an ace at 1 and 14
  bool ace = false;
  bool flush = false;
  int straightTop = 0;  // five distinct consecutive ranks, the wheel topped by 5

  explicit BoardTerms(const std::vector<CardCode>& board) {
    int ranks[13] = {}, suits[4] = {};
    for (CardCode c : board) {
      ++ranks[c.GetRank().index];
      // The suit's value carries a number from 1 to 4 above its low four bits, shifted down here
      // to an index from 0 to 3.
      ++suits[(c.GetSuit().value >> 4) - 1];
    }
    for (int r = 0; r < 13; ++r)
      if (ranks[r]) groups.push_back(ranks[r]);
    // Sorting through reverse iterators puts the largest group first, the order in which Pattern's
    // arguments have to be written.
    std::sort(groups.rbegin(), groups.rend());
    for (int s : suits) {
      mostOfOneSuit = std::max(mostOfOneSuit, s);
      suitsUsed += s > 0;
    }
    ace = ranks[12] > 0;
    // The low ace goes in first and the high one comes last from the loop, so the positions stay
    // ascending. A board with an ace thus has one position more than it has ranks: A-2-4 gives 1,
    // 2, 4, 14.
    if (ace) positions.push_back(1);
    for (int r = 0; r < 13; ++r)
      if (ranks[r]) positions.push_back(r + 2);
    flush = board.size() == 5 && mostOfOneSuit == 5;
    if (board.size() == 5 && groups.size() == 5) {
      // The ace's copy at 1 is skipped, otherwise A-K-Q-J-T would span 1 to 14 and not be seen as
      // a straight. The wheel is caught separately two lines down.
      const int low = positions[ace ? 1 : 0], high = positions.back();
      if (high - low == 4) straightTop = high;
      if (ace && positions[4] == 5) straightTop = 5;  // 1 2 3 4 5 and the ace at 14
    }
  }

  // A gap is the number of ranks missing between two neighbouring positions: 2, 7, 13 gives 4 and
  // 5, and adjacent ranks give 0.
  std::vector<int> Gaps() const {
    std::vector<int> g;
    for (size_t i = 1; i < positions.size(); ++i) g.push_back(positions[i] - positions[i - 1] - 1);
    return g;
  }
  bool Pattern(std::initializer_list<int> p) const { return groups == std::vector<int>(p); }
};

/// Some `run` neighbouring gaps sum below `limit`.
bool RunBelow(const std::vector<int>& g, int run, int limit) {
  // With fewer gaps than the run asks for the loop does not start and the answer is false. Paired
  // rivers rely on this, as they have fewer positions.
  for (size_t i = 0; i + run <= g.size(); ++i) {
    int sum = 0;
    for (int k = 0; k < run; ++k) sum += g[i + k];
    if (sum < limit) return true;
  }
  return false;
}

// Grades how well three distinct ranks connect, 2 being the closest: two gaps summing below 3 mean
// that all three fit into one straight. Paired flops must be sorted out before the call, since
// with an ace g[2] exists only for three ranks.
int FlopS(const BoardTerms& t) {
  std::vector<int> g = t.Gaps();
  // The gap between the two other ranks stays, and the ace joins them from its nearer side. A-2-4
  // has gaps 0, 1, 9, which become 0 and 1, so the grade is 2.
  if (t.ace) g = {std::min(g[0], g[2]), g[1]};
  return g[0] + g[1] < 3 ? 2 : (g[0] < 3 || g[1] < 3) ? 1 : 0;
}

// Grade 3 needs four ranks within five neighbouring positions, grade 2 three ranks, grade 1 two
// ranks. The closest grade is tried first because a board that meets it meets the looser ones too.
int TurnS(const BoardTerms& t) {
  const std::vector<int> g = t.Gaps();
  // Without an ace the three gaps are the only triple; with one, g1..g3 and g2..g4.
  if (RunBelow(g, 3, 2)) return 3;
  if (RunBelow(g, 2, 3)) return 2;
  return RunBelow(g, 1, 4) ? 1 : 0;
}

int RiverS(const BoardTerms& t) {
  const std::vector<int> g = t.Gaps();
  return RunBelow(g, 3, 2) ? 2 : RunBelow(g, 2, 3) ? 1 : 0;
}

int PlainClass(const std::vector<CardCode>& board) {
  const BoardTerms t(board);
  const int most = t.mostOfOneSuit;
  if (board.size() == 3) {
    if (t.Pattern({3})) return 1;
    if (t.Pattern({2, 1})) return most == 2 ? 2 : 3;
    // Three suited cards start at 4, two at 7 and three different suits at 10, each block running
    // from the best connected down. K-7-2 in three suits has gaps 4 and 5, grade 0, so 4 + 6 + 2 =
    // 12.
    return 4 + 3 * (3 - most) + (2 - FlopS(t));
  }
  if (board.size() == 4) {
    if (t.Pattern({4})) return 13;
    if (t.Pattern({3, 1})) return 14;
    // The number of suits tells how the two pairs overlap: two suits when both pairs have the same
    // ones, three when they share one, four when they share none.
    if (t.Pattern({2, 2})) return t.suitsUsed == 2 ? 15 : t.suitsUsed == 3 ? 16 : 17;
    if (t.Pattern({2, 1, 1})) {
      if (most == 3) return 18;
      if (most == 2) return t.suitsUsed == 2 ? 19 : 20;
      return 21;
    }
    const int block = most == 4 ? 22 : most == 3 ? 26 : most == 2 && t.suitsUsed == 2 ? 30
                      : most == 2 ? 34 : 38;
    // Each suit block holds four classes, closest first. 2h 7h Kh Qc has gaps 4, 4, 0, so only the
    // single gap of 0 passes: grade 1, and 26 + 3 - 1 = 28.
    return block + 3 - TurnS(t);
  }
  // The straight flush has to come before the flush and straight checks below, either of which
  // would also accept it.
  if (t.straightTop && t.flush) return t.straightTop == 14 ? 42 : 43;
  if (t.Pattern({4, 1})) {
    int quads = 0, odd = 0;
    for (CardCode c : board) {
      int n = 0;
      for (CardCode d : board) n += d.GetRank() == c.GetRank();
      (n == 4 ? quads : odd) = c.GetRank().index;
    }
    // Class 44 is the quads whose fifth card is already the highest possible, an ace, or a king
    // beside four aces, so no hole card can improve on the board.
    return odd == 12 || (quads == 12 && odd == 11) ? 44 : 45;
  }
  if (t.Pattern({3, 2})) return 46;
  if (t.flush) return 47 + 2 - RiverS(t);
  if (t.straightTop) return most == 4 ? 50 : most == 3 ? 51 : t.straightTop == 14 ? 52 : 53;
  if (t.Pattern({3, 1, 1})) return 54;
  if (t.Pattern({2, 2, 1})) return most == 3 ? 55 : 56;
  if (t.Pattern({2, 1, 1, 1})) return most == 4 ? 57 : most == 3 ? 58 : 59 + 2 - RiverS(t);
  // Five suited cards have returned as a flush above, so four is the most left here. The three
  // blocks start at 62, 65 and 68 and end at 70.
  return (most == 4 ? 62 : most == 3 ? 65 : 68) + 2 - RiverS(t);
}

TEST(HoldemBoardsSlowTest, EveryBoardClassAgreesWithTheDescriptions) {
  for (int size = 3; size <= 5; ++size) {
    // Each first card has its own map, so parallel calls do not write to the same one; the maps
    // are added up after the run.
    std::vector<std::map<int, long>> byFirst(52);
    std::atomic<long> disagreements{0};
    InParallel(52, [&](int first) {
      std::vector<CardCode> rest;
      // The other cards come after the first in deck order, so a board is met once, under its
      // lowest card. The total against C(52, size) confirms it.
      for (int i = first + 1; i < 52; ++i) rest.push_back(test::Deck(i));
      test::ForEachSubset(rest, size - 1, [&](const std::vector<CardCode>& others) {
        std::vector<CardCode> board = {test::Deck(first)};
        board.insert(board.end(), others.begin(), others.end());
        CardSet set;
        for (CardCode c : board) set.Add(c);
        const int got = ClassifyBoard(set), expected = PlainClass(board);
        ++byFirst[first][got];
        // Every disagreement is counted, but only the first five are printed, to keep a broad
        // failure readable.
        if (got != expected && disagreements.fetch_add(1) < 5)
          ADD_FAILURE() << test::Text(set) << ": " << got << " expected " << expected;
      });
    });
    EXPECT_EQ(disagreements.load(), 0);
    std::map<int, long> byClass;
    long total = 0;
    for (const auto& m : byFirst)
      for (const auto& [c, n] : m) byClass[c] += n, total += n;
    EXPECT_EQ(total, test::Binomial(52, size));
    EXPECT_EQ(byClass.count(0), 0u) << size << " cards";
    if (size == 3) {
      EXPECT_EQ(byClass[1], 52);
      // 13 ranks, 6 pairs of suits, 12 odd ranks and 2 suits for the odd card make 1872.
      EXPECT_EQ(byClass[2], 1872);  // the odd card in a suit of the pair
      EXPECT_EQ(byClass[3], 1872);
      EXPECT_EQ(byClass[4] + byClass[5] + byClass[6], 4 * test::Binomial(13, 3));
    } else if (size == 4) {
      EXPECT_EQ(byClass[13], 13);
      EXPECT_EQ(byClass[14], 13 * 4 * 48);
      EXPECT_EQ(byClass[15] + byClass[16] + byClass[17], test::Binomial(13, 2) * 36);
    } else {
      EXPECT_EQ(byClass[42], 4);
      EXPECT_EQ(byClass[43], 36);
      // Twelve ranks of quads with any of four aces and four aces with any of four kings: 48 + 4 =
      // 52.
      EXPECT_EQ(byClass[44], 52);
      EXPECT_EQ(byClass[45], 624 - 52);
      EXPECT_EQ(byClass[46], 3744);
      EXPECT_EQ(byClass[47] + byClass[48] + byClass[49], 5108);
      EXPECT_EQ(byClass[50] + byClass[51] + byClass[52] + byClass[53], 10200);
    }
  }
}

/// Our share of the pot against one random holding over every river: the sum of
/// the ratings against all holdings on each board.
double PreflopEquity(const CardSet& hole) {
  const std::vector<CardCode> rest = test::DeckWithout({&hole});
  std::vector<std::array<long, 3>> tallies(rest.size());
  // The work is split by the board's earliest card in deck order, and each part adds to its own
  // tally, so no locking is needed.
  InParallel(static_cast<int>(rest.size()), [&](int first) {
    std::vector<CardCode> after(rest.begin() + first + 1, rest.end());
    test::ForEachSubset(after, 4, [&](const std::vector<CardCode>& four) {
      const CardSet board = {rest[first], four[0], four[1], four[2], four[3]};
      int32_t losses, ties, wins;
      RateAgainstAllHoleCards(hole, board, losses, ties, wins, 0);
      tallies[first][0] += losses, tallies[first][1] += ties, tallies[first][2] += wins;
    });
  });
  long losses = 0, ties = 0, wins = 0;
  for (const auto& t : tallies) losses += t[0], ties += t[1], wins += t[2];
  // Each of the C(50, 5) boards leaves 45 cards and C(45, 2) = 990 opposing pairs, about 2.1
  // billion comparisons in all; a board missed or met twice would break the sum.
  EXPECT_EQ(losses + ties + wins, test::Binomial(50, 5) * test::Binomial(45, 2));
  // A tie splits the pot between two players, so it counts as half a win.
  return (wins + ties / 2.0) / static_cast<double>(losses + ties + wins);
}

// The published all-in equities against a random hand, each pair a case of
// its own (so that they go side by side).
struct PublishedEquity {
  const char* cards;
  const char* name;
  double equity;
};
// GoogleTest finds this overload through the parameter's namespace and shows the name in its
// output in place of the raw bytes of the struct.
void PrintTo(const PublishedEquity& e, std::ostream* os) { *os << e.name; }

class PreflopEquityAgainstARandomHand : public ::testing::TestWithParam<PublishedEquity> {};

TEST_P(PreflopEquityAgainstARandomHand, MatchesThePublishedFigure) {
  EXPECT_NEAR(PreflopEquity(test::Cards(GetParam().cards)), GetParam().equity, 0.001) << GetParam().cards;
}

INSTANTIATE_TEST_SUITE_P(HoldemBoardsSlowTest, PreflopEquityAgainstARandomHand,
                         ::testing::Values(PublishedEquity{"As Ah", "PocketAces", 0.852},
                                           PublishedEquity{"Ks Kh", "PocketKings", 0.824}));

}  // namespace
}  // namespace poker
