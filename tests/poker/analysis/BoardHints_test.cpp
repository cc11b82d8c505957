// The hint lines of boards: the class picks the row, the straight flush test and
// (class 54) the suits pick the lines.

#include <gtest/gtest.h>

#include <string>

#include "poker/analysis/BoardHints.h"
#include "poker/analysis/HoldemAnalysis.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

// The class is asserted before the lines are compared, because a wrong class would pick another
// row and make the line failures misleading.
TEST(BoardHintsTest, LinesOfBoards) {
  // Boards sharing a class show what else decides the lines. In class 18, 9s Ts Js can become a
  // straight flush while 9s 2s Ks allows just a flush. Class 54 has three cases: 7s 8s 9s brings
  // in the straight flush, 7s 2s Ks only the flush, and 7s 7h 7d 2c Kd, with at most two cards of
  // a suit, drops the flush wording.
  const struct {
    const char* board;
    int boardClass;
    const char* first;
    const char* second;
    const char* omaha;
  } kCases[] = {
      {"", 0, "", "", ""},
      {"Ks Kh Kd", 1, "Four of a Kind Possible", "Full House Likely", "Four of a Kind, Full House Possible"},
      {"9h Th Jh", 4, "Straight Flush Possible, Flush Likely", "Straight Possible",
       "Straight Flush, Flush, Straight Possible"},
      {"2c 7d Ks", 12, "Flush Unlikely", "No Straights Developed Yet", "No Good Possibilities Yet"},
      {"9s 9h Ks Kh", 15, "Four of a Kind, Full House Possible", "About 1 in 2 Flush Possibility",
       "Four of a Kind, Full House Possible"},
      {"9s 9h Ts Js", 18, "Straight Flush, Four of a Kind Possible", "Full House, Flush Possible",
       "Straight Flush, Four of a Kind, ... Possible"},
      {"9s 9h 2s Ks", 18, "Four of a Kind, Full House Possible", "Flush Possible",
       "Four of a Kind, Full House, Flush Possible"},
      {"5h 6h 7h 8h", 22, "Straight Flush Possible, Flush Likely", "Straight Very Possible",
       "Straight Flush, Flush, Straight Possible"},
      {"2h 7h Kh Qc", 28, "Flush Possible", "No Straights Developed Yet", "Flush Possible"},
      {"As Ks Qs Js Ts", 42, "Straight Flush on Board", "All Hands Win", "Straight Flush, Flush, Straight Possible"},
      {"2c 3d 4h 5c 6d", 53, "Straight on Board", "Better Straight Possible", "Straight Possible"},
      {"7s 7h 7d 8s 9s", 54, "Straight Flush, Four of a Kind Possible", "Full House Likely, Flush Possible",
       "Straight Flush, Four of a Kind, ... Possible"},
      {"7s 7h 7d 2s Ks", 54, "Four of a Kind Possible", "Full House Likely, Flush Possible",
       "Four of a Kind, Full House Possible"},
      {"7s 7h 7d 2c Kd", 54, "Four of a Kind Possible", "Full House Likely", "Four of a Kind, Full House Possible"},
      {"2c 7d Ks 9h 4c", 70, "No Straights or Flushes Possible", "", "No Straights or Flushes Possible"},
  };
  for (const auto& c : kCases) {
    const CardSet board = Cards(c.board);
    ASSERT_EQ(ClassifyBoard(board), c.boardClass) << c.board;
    const BoardHints hints = BoardHintLines(board);
    EXPECT_STREQ(hints.texasFirst, c.first) << c.board;
    EXPECT_STREQ(hints.texasSecond, c.second) << c.board;
    EXPECT_STREQ(hints.omaha, c.omaha) << c.board;
  }
}

TEST(BoardHintsTest, EveryClassHasItsLines) {
  // Starts at 1 because class 0 is the empty board, whose lines are empty.
  for (int c = 1; c < kBoardClasses; ++c) {
    const BoardHintRow& row = kBoardHintRows[c];
    for (const char* line : {row.texasFlushFirst, row.texasFirst, row.omahaFlush, row.omaha}) {
      // Fatal, since building a std::string from a null pointer on the next line would be
      // undefined.
      ASSERT_NE(line, nullptr) << c;
      EXPECT_GT(std::string(line).size(), 5u) << c;
    }
    // Checks both directions: class 54 must have this extra line and no other class may.
    EXPECT_EQ(row.texasFewFirst != nullptr, c == 54) << c;
  }
}

// A low needs three different board ranks of eight or less, as two come from the hand. With 2, 3
// and 4 the best additions are A and 5, giving 5-4-3-2-A; with 6, 7 and 8 they are A and 2. In the
// last board the paired ace counts once and the nine is too high, leaving two low ranks and an
// empty line.
TEST(BoardHintsTest, LowLine) {
  EXPECT_EQ(LowHintLine(Cards("Kc Qd 2h 3s 4d")), "Low Hand Possible (Best: 5-4-3-2-A)");
  EXPECT_EQ(LowHintLine(Cards("6c 7d 8h Ks Kd")), "Low Hand Possible (Best: 8-7-6-2-A)");
  EXPECT_EQ(LowHintLine(Cards("Ac Ad 2h 9s Kd")), "");
}

}  // namespace
}  // namespace poker
