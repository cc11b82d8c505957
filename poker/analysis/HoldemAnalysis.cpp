/*
 * Rates hold'em holdings and boards by sorting them into class numbers and by counting outcomes.
 * Boards are divided by the hand they already make, then by suit count and by how closely their
 * ranks lie, which Gaps measures. The counting functions take the known cards out of a full mask,
 * walk the unseen ones and evaluate one reused ExtendedHand per outcome. The straight-flush and
 * low functions work out what hole cards could still make of a board.
 */
#include "poker/analysis/HoldemAnalysis.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"
#include "poker/analysis/PartialHoldings.h"

namespace poker {

using analysis::RankTally;

namespace {

/// The fixed fractions of the groups 1 .. 6 (not what the grouping rules give).
constexpr double kGroupFrequencies[6] = {4.0 / 17, 70.0 / 221, 83.0 / 663,
                                         7.0 / 39, 62.0 / 663, 11.0 / 221};

// The tests run from strong to weak and the first match decides, so later ones rely on what
// earlier ones removed: past the ace test the high card is at most a king and the low card at most
// an 8. Ten-six unsuited reaches the last unsuited line and gives 2, nine-five gives 1; suited
// cards never fall below 2.
int16_t GroupOf(CardCode a, CardCode b) {
  const int x = a.GetRank().HighValue().value, y = b.GetRank().HighValue().value;
  const int h = std::max(x, y), l = std::min(x, y);
  const bool suited = a.GetSuit() == b.GetSuit();
  if (h >= 12 && l >= 12) return 6;
  if (h >= 10 && l >= 10) return 5;
  if (h >= 9 && l >= 9) return 4;
  if (h == 14) return 4;
  if (!suited) {
    if (l == 8 && h <= 9) return 4;
    if (l == 7 && h == 7) return 4;
    if (l == 8 || h == 13 || (l == 7 && h == 8) || l == h) return 3;
    return h >= 11 || l >= 6 ? 2 : 1;
  }
  if (l == 8 && h <= 10) return 4;
  if ((l == 7 && h == 8) || (l == 6 && h == 7)) return 4;
  if (l == 8 || h == 13) return 3;
  if ((l == 7 && h == 9) || (l == 6 && h == 8) || (l == 5 && h == 6) || (l == 4 && h == 5)) return 3;
  return 2;
}

/// The board's ranks marked on positions 2 .. 13, or with an ace on 1 .. 14 with the
/// ace at both ends; the empty positions between neighbours, bottom up.
struct Gaps {
  int gap[6] = {};
  int count = 0;
  bool ace = false;

  // Ranks are marked first, so a paired rank adds no gap. A-5-9 marks 1, 5, 9 and 14 and gives the
  // gaps 3, 3, 4. Unused entries stay 0, which reads like touching ranks, so direct reads of gap
  // must allow for count.
  explicit Gaps(const CardSet& board) {
    bool marked[15] = {};
    for (int i = 0; i < board.GetCount(); ++i) {
      const int index = analysis::RankIndexOf(board.GetCard(i));
      if (index < 0) continue;
      if (index == kRankAce.index) {
        ace = true;
        marked[1] = marked[14] = true;
      } else {
        marked[CardRank(static_cast<uint8_t>(index)).HighValue().value] = true;
      }
    }
    int previous = 0;
    for (int q = 1; q <= 14; ++q) {
      if (!marked[q]) continue;
      if (previous != 0 && count < 6) gap[count++] = q - previous - 1;
      previous = q;
    }
  }

  /// Some `run` neighbouring gaps sum below `limit`.
  bool AnyRunBelow(int run, int limit) const {
    // With fewer than run gaps the loop never starts and the answer is false, so boards with few
    // distinct ranks are handled here.
    for (int i = 0; i + run <= count; ++i) {
      int sum = 0;
      for (int k = 0; k < run; ++k) sum += gap[i + k];
      if (sum < limit) return true;
    }
    return false;
  }
};

int FlopStraightness(const CardSet& board) {
  Gaps g(board);
  // With an ace, gap 0 lies above the low ace and gap 2 below the high one. Both adjoin gap 1, so
  // the smaller stands for the better end: A-K-Q has 10, 0, 0 and becomes 0, 0.
  if (g.ace) g.gap[0] = std::min(g.gap[0], g.gap[2]);
  // Three ranks with fewer than three empty places between them fit into five consecutive ranks,
  // so two hole cards can complete a straight.
  if (g.gap[0] + g.gap[1] < 3) return 2;
  return g.gap[0] < 3 || g.gap[1] < 3 ? 1 : 0;
}

int TurnStraightness(const CardSet& board) {
  const Gaps g(board);
  const int* x = g.gap;
  if (!g.ace) {
    // Four ranks fit into one five-rank window when at most one place between them is empty:
    // 5-7-8-9 has the gaps 1, 0, 0 and scores 3.
    if (x[0] + x[1] + x[2] < 2) return 3;
    if (x[0] + x[1] < 3 || x[1] + x[2] < 3) return 2;
  } else {
    if (x[0] + x[1] + x[2] < 2 || x[1] + x[2] + x[3] < 2) return 3;
    if (g.AnyRunBelow(2, 3)) return 2;
  }
  // A single gap below 4 puts two ranks into one five-rank window; the flop's limit for its lowest
  // positive score is 3.
  return g.AnyRunBelow(1, 4) ? 1 : 0;
}

int RiverStraightness(const CardSet& board) {
  const Gaps g(board);
  // Three neighbouring gaps cover four ranks, so 2 means one hole card can complete a straight;
  // the next test covers three ranks, which need two hole cards.
  if (g.AnyRunBelow(3, 2)) return 2;
  return g.AnyRunBelow(2, 3) ? 1 : 0;
}

int16_t ClassifyFlop(const CardSet& board) {
  const HandCategory category = board.EvaluateHand(kHighRules).GetCategory();
  if (category == kThreeOfAKind) return 1;
  if (category == kPair) return board.MaxSuitCount() == 2 ? 2 : 3;
  if (category != kHighCard) return 0;
  const int suited = std::clamp(board.MaxSuitCount(), 1, 3);
  // Three classes per suit count, the most connected first: 4 to 6 for three suited, 7 to 9 for
  // two, 10 to 12 for none. Two suited with straightness 1 gives 4 + 3 + 1 = 8.
  return static_cast<int16_t>(4 + 3 * (3 - suited) + (2 - FlopStraightness(board)));
}

int16_t ClassifyTurn(const CardSet& board) {
  switch (PartialHandClass(board)) {
    case 27: return 13;
    case 26: case 25: return 14;
    case 24: return 15;
    case 23: return 16;
    case 22: return 17;
    case 21: return 18;
    case 20: return 19;
    case 19: case 18: return 20;
    case 17: return 21;
    // From here each case owns four consecutive numbers: straightness 3 gives 22 and 0 gives 25,
    // and the next case starts at 26.
    case 16: return static_cast<int16_t>(22 + 3 - TurnStraightness(board));
    case 15: return static_cast<int16_t>(26 + 3 - TurnStraightness(board));
    case 14: return static_cast<int16_t>(30 + 3 - TurnStraightness(board));
    case 13: return static_cast<int16_t>(34 + 3 - TurnStraightness(board));
    case 12: return static_cast<int16_t>(38 + 3 - TurnStraightness(board));
    default: return 0;
  }
}

int16_t ClassifyRiver(const CardSet& board) {
  const HandValue v = board.EvaluateHand(kHighRules);
  const HandCategory category = v.GetCategory();
  const int suited = board.MaxSuitCount();
  // Takes three numbers from first on, most connected first. The last block starts at 68 and ends
  // at 70, the final row of the hint table.
  const auto byStraightness = [&board](int first) {
    return static_cast<int16_t>(first + 2 - RiverStraightness(board));
  };
  if (category == kStraightFlush) return v.GetTopRank() == kHandRankAce ? 42 : 43;
  if (category == kFourOfAKind) {
    // True when no hole card can improve on the fifth card: it is an ace, or a king beside four
    // aces.
    const bool bestFifth = v.GetKicker1() == kHandRankAce ||
                           (v.GetTopRank() == kHandRankAce && v.GetKicker1() == kHandRankKing);
    return bestFifth ? 44 : 45;
  }
  if (category == kFullHouse) return 46;
  if (category == kFlush) return byStraightness(47);
  if (category == kStraight) {
    if (suited == 4) return 50;
    if (suited == 3) return 51;
    return v.GetTopRank() == kHandRankAce ? 52 : 53;
  }
  if (category == kThreeOfAKind) return 54;
  if (category == kTwoPair) return suited == 3 ? 55 : 56;
  if (category == kPair) {
    if (suited == 4) return 57;
    if (suited == 3) return 58;
    return byStraightness(59);
  }
  if (category == kHighCard) {
    if (suited == 4) return byStraightness(62);
    if (suited == 3) return byStraightness(65);
    return byStraightness(68);
  }
  return 0;
}

}  // namespace

// Needs at least two cards in hole; their order does not matter.
int16_t HoldemStartingGroup(const CardSet& hole) { return GroupOf(hole.GetCard(0), hole.GetCard(1)); }

// Over the common denominator 663 the fractions are 156, 210, 83, 119, 62 and 33, which add up to
// 663, so the groups together come to one.
double HoldemGroupFrequency(int16_t group) {
  return group >= 1 && group <= 6 ? kGroupFrequencies[group - 1] : 0.0;
}

// Compares the hands as the board stands, without dealing further cards. With 47 cards unseen the
// walk visits 47 * 46 / 2 = 1081 pairs. A group of 0 or less admits every pair; one that no pair
// belongs to leaves all three counts at zero.
void RateAgainstAllHoleCards(const CardSet& hole, CardSet board, int32_t& losses, int32_t& ties,
                             int32_t& wins, int16_t group) {
  losses = ties = wins = 0;
  const HandValue ours = (board + hole).EvaluateHand(kHighRules);
  CardMask mask;
  mask.Fill();
  mask.RemoveSet(hole);
  mask.RemoveSet(board);
  analysis::ExtendedHand theirHand(board);  // the board, then their holding
  analysis::ForEachCombination(analysis::UnseenCards(mask), 2, [&](const CardCode* pair, int) {
    if (group > 0 && GroupOf(pair[0], pair[1]) != group) return;
    // Replaces the pair of the previous visit; the board stays in place as the base.
    theirHand.SetAdded(pair, 2);
    const HandValue theirs = theirHand.EvaluateHigh();
    if (theirs > ours) {
      ++losses;
    } else if (theirs == ours) {
      ++ties;
    } else {
      ++wins;
    }
  });
}

// The first count is a part of the second, so only the last three add up to the number of unseen
// cards. J-T on 9-8-2 with no four of a suit and 47 natural cards unseen gives 8, 23, 24 and 0.
// Gains are measured on hole and board together, so a card that merely pairs the board counts too.
void CountNextCardImprovements(const CardSet& hole, CardSet board, int32_t& toStraightOrBetter,
                               int32_t& betterCategory, int32_t& betterSameCategory,
                               int32_t& noGain) {
  toStraightOrBetter = betterCategory = betterSameCategory = noGain = 0;
  const CardSet both = board + hole;
  const HandValue current = both.EvaluateHand(kHighRules);
  CardMask mask;
  mask.Fill();
  mask.RemoveSet(hole);
  mask.RemoveSet(board);
  analysis::ExtendedHand hand(both);
  analysis::ForEachCombination(analysis::UnseenCards(mask), 1, [&](const CardCode* card, int) {
    hand.SetAdded(card, 1);
    const HandValue next = hand.EvaluateHigh();
    if (next.GetCategory() > current.GetCategory()) {
      if (next.GetCategory() >= kStraight) ++toStraightOrBetter;
      ++betterCategory;
    } else if (next > current && next.GetCategory() == current.GetCategory()) {
      ++betterSameCategory;
    } else {
      ++noGain;
    }
  });
}

int StraightFlushPossible(const CardSet& board, int32_t atLeastThree) {
  const analysis::SuitTally suits = analysis::TallySuits(board);
  for (int s = 0; s < 4; ++s) {
    if (suits.count[s] < 3) continue;
    // The lowest window runs from 5 down to position 1, where the ace plays low.
    for (int top = 14; top >= 5; --top) {
      int held = 0, missing = 0;
      bool abandoned = false;
      for (int q = top; q >= top - 4; --q) {
        const CardCode card(HandRank(static_cast<uint8_t>(q)).ToIndex(), kNaturalSuits[s]);
        if (!board.Contains(card)) {
          ++missing;
          continue;
        }
        // Without the flag, a window is given up at its fourth held card, but a neighbour may
        // still count: 9-8-7-6 of a suit already succeeds in the window J to 7, which holds three.
        if (++held == 4 && !atLeastThree) {
          abandoned = true;
          break;
        }
      }
      // The abandoned test is needed because the early break leaves missing at 1 or less, which
      // would otherwise pass.
      if (!abandoned && missing < 3) return 1;
    }
  }
  return 0;
}

int16_t ClassifyBoard(const CardSet& board) {
  switch (board.GetCount()) {
    case 3: return ClassifyFlop(board);
    case 4: return ClassifyTurn(board);
    case 5: return ClassifyRiver(board);
    default: return 0;
  }
}

// Counts distinct ranks from ace to 8, so A-A-4-8-K gives 3.
int16_t CountLowBoardRanks(const CardSet& board) {
  const RankTally t = analysis::TallyLow(board);
  int16_t n = 0;
  for (int r = 1; r <= 8; ++r) n += t.Has(r);
  return n;
}

// Takes the lowest five ranks that two hole cards and three board cards can supply. A rank on the
// board may come from either side and is assigned only when one side's quota forces it. For
// 2-4-8-K-K the hole supplies A and 3, the board 2, 4 and 8, and the result is 8-4-3-2-A.
HandValue BestPossibleLow(const CardSet& board) {
  const RankTally t = analysis::TallyLow(board);
  int either = 0, hole = 0, fromBoard = 0;
  int chosen[5], n = 0;
  for (int r = 1; r <= 13 && n < 5; ++r) {
    const int c = t.count[r];
    // With one to three copies on the board, another can still be in the hole, so the source stays
    // open.
    if (c >= 1 && c <= 3) {
      chosen[n++] = r;
      ++either;
    } else if (hole < 2 && c < 4) {
      chosen[n++] = r;
      ++hole;
      while (hole + either >= 3) --either, ++fromBoard;
    } else if (c > 0 && fromBoard < 3) {
      // Reached with cards on the board only when all four copies lie there, so the rank cannot
      // come from the hole.
      chosen[n++] = r;
      ++fromBoard;
      while (fromBoard + either >= 4) --either, ++hole;
    }
  }
  if (n < 5) return kWorstLowValue;  // not called on such boards
  const auto rank = [&chosen](int i) { return HandRank(static_cast<uint8_t>(chosen[i])); };
  // chosen runs upward, while a hand value wants its highest rank first.
  return HandValue(kHighCard, rank(4), rank(3), rank(2), rank(1), rank(0));
}

}  // namespace poker
