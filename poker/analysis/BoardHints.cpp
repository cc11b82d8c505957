/*
 * Turns a board into display text: its class picks a row of fixed lines, and suit and
 * straight-flush tests pick the entries for Texas hold'em and Omaha separately. The low line is
 * formatted from the best low instead, once the count of low ranks shows that one is possible.
 */
#include "poker/analysis/BoardHints.h"

#include <cstdio>

#include "poker/analysis/HoldemAnalysis.h"

namespace poker {

namespace {

/// The character of a low rank (ace 1 .. king 13).
char LowRankLetter(int rank) {
  // Index 0 is a filler, so the rank itself is the index: 1 gives A, 10 gives T.
  static constexpr char kLetters[] = "?A23456789TJQK";
  return rank >= 1 && rank <= 13 ? kLetters[rank] : '?';
}

}  // namespace

BoardHints BoardHintLines(const CardSet& board) {
  const int boardClass = ClassifyBoard(board);
  const BoardHintRow& row = kBoardHintRows[boardClass >= 0 && boardClass < kBoardClasses ? boardClass : 0];
  BoardHints hints;
  if (row.texasFewFirst != nullptr && board.MaxSuitCount() < 3) {
    hints.texasFirst = row.texasFewFirst;
    hints.texasSecond = row.texasFewSecond;
  } else if (StraightFlushPossible(board, 1)) {
    hints.texasFirst = row.texasFlushFirst;
    hints.texasSecond = row.texasFlushSecond;
  } else {
    hints.texasFirst = row.texasFirst;
    hints.texasSecond = row.texasSecond;
  }
  hints.omaha = StraightFlushPossible(board, 0) ? row.omahaFlush : row.omaha;
  return hints;
}

std::string LowHintLine(const CardSet& board) {
  // Must come before BestPossibleLow, which needs three distinct board ranks to fill its five
  // places.
  if (CountLowBoardRanks(board) < 3) return std::string();
  const HandValue low = BestPossibleLow(board);
  char line[64];
  std::snprintf(line, sizeof line, "Low Hand Possible (Best: %c-%c-%c-%c-%c)",
                LowRankLetter(low.GetTopRank().value), LowRankLetter(low.GetKicker1().value),
                LowRankLetter(low.GetKicker2().value), LowRankLetter(low.GetKicker3().value),
                LowRankLetter(low.GetKicker4().value));
  return line;
}

}  // namespace poker
