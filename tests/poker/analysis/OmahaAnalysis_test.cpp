// Omaha analysis against its examples and against plain searches written here.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "poker/analysis/OmahaAnalysis.h"
#include "tests/poker/analysis/AnalysisTest_support.h"

namespace poker {
namespace {

using test::Cards;

std::vector<CardCode> Of(const CardSet& s) { return {s.Cards(), s.Cards() + s.GetCount()}; }

/// Calls visit(five) for every hand of two of the hole cards and three board cards.
template <typename Visit>
void ForEachOmahaHand(const std::vector<CardCode>& hole, const std::vector<CardCode>& board, Visit visit) {
  test::ForEachSubset(hole, 2, [&](const std::vector<CardCode>& two) {
    test::ForEachSubset(board, 3, [&](const std::vector<CardCode>& three) {
      std::vector<CardCode> five = two;
      five.insert(five.end(), three.begin(), three.end());
      visit(five);
    });
  });
}

/// The best eight-or-better low by trying every Omaha hand.
HandValue PlainOmahaLow(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
  HandValue best = kNoOmahaLow;
  ForEachOmahaHand(hole, board, [&best](const std::vector<CardCode>& five) {
    int r[5];
    for (int i = 0; i < 5; ++i) r[i] = five[i].GetRank().LowValue().value;
    std::sort(r, r + 5);
    if (std::adjacent_find(r, r + 5) != r + 5 || r[4] > 8) return;
    best = std::min(best, test::Value(kHighCard, r[4], r[3], r[2], r[1], r[0]));
  });
  return best;
}

uint32_t PlainOmahaHigh(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
  uint32_t best = 0;
  ForEachOmahaHand(hole, board, [&best](const std::vector<CardCode>& five) {
    best = std::max(best, test::StandardRank(five.data()));
  });
  return best;
}

TEST(OmahaAnalysisTest, BestOmahaLowExamples) {
  EXPECT_EQ(BestOmahaLow(Cards("Ac 2d Kh Ks"), Cards("3c 4d 5h Qs Qd")), test::Value(kHighCard, 5, 4, 3, 2, 1));
  EXPECT_EQ(BestOmahaLow(Cards("Ac 2d 3h 4s"), Cards("5c 6d 7h Ks Qd")), test::Value(kHighCard, 7, 6, 5, 2, 1));
  EXPECT_EQ(BestOmahaLow(Cards("Ac Kd Kh Qs"), Cards("2c 3d 4h 5s 6d")), kNoOmahaLow);
}

TEST(OmahaAnalysisTest, BestOmahaLowAgreesWithAPlainSearch) {
  std::mt19937 random(11);
  std::vector<CardCode> deck;
  for (int i = 0; i < 52; ++i) deck.push_back(test::Deck(i));
  for (int trial = 0; trial < 4000; ++trial) {
    std::shuffle(deck.begin(), deck.end(), random);
    // Low cards are made common so that most deals have a low to find.
    std::stable_partition(deck.begin(), deck.begin() + 30, [](CardCode c) {
      return c.GetRank().LowValue().value <= 8;
    });
    std::shuffle(deck.begin(), deck.begin() + 12, random);
    const std::vector<CardCode> hole(deck.begin(), deck.begin() + 4);
    const int boardCount = 3 + trial % 3;
    const std::vector<CardCode> board(deck.begin() + 4, deck.begin() + 4 + boardCount);
    CardSet h, b;
    for (CardCode c : hole) h.Add(c);
    for (CardCode c : board) b.Add(c);
    ASSERT_EQ(BestOmahaLow(h, b), PlainOmahaLow(hole, board)) << test::Text(h) << " / " << test::Text(b);
  }
}

TEST(OmahaAnalysisTest, RatingAgainstEveryOpposingPair) {
  const CardSet hole = Cards("Ac 2d Ks Qs"), board = Cards("3s 4h 9s Jd 5c");
  const std::vector<CardCode> unseen = test::DeckWithout({&hole, &board});
  for (int high = 0; high <= 1; ++high) {
    int32_t losses = -1, ties = -1, wins = -1;
    RateOmahaHand(hole, board, losses, ties, wins, high);
    int expected[3] = {};
    const uint32_t ourHigh = PlainOmahaHigh(Of(hole), Of(board));
    const HandValue ourLow = PlainOmahaLow(Of(hole), Of(board));
    test::ForEachSubset(unseen, 2, [&](const std::vector<CardCode>& pair) {
      int cmp;
      if (high) {
        const uint32_t v = PlainOmahaHigh(pair, Of(board));
        cmp = v > ourHigh ? 1 : v == ourHigh ? 0 : -1;
      } else {
        const HandValue v = PlainOmahaLow(pair, Of(board));
        cmp = v < ourLow ? 1 : v == ourLow ? 0 : -1;
      }
      ++expected[1 - cmp];
    });
    EXPECT_EQ(losses, expected[0]) << high;
    EXPECT_EQ(ties, expected[1]) << high;
    EXPECT_EQ(wins, expected[2]) << high;
    EXPECT_EQ(losses + ties + wins, 903);  // C(43, 2)
  }
  // Neither side can have a low on this board: every holding ties.
  int32_t losses, ties, wins;
  RateOmahaHand(Cards("Ac 2d Ks Qs"), Cards("Ts Jh Qd Kc 9c"), losses, ties, wins, 0);
  EXPECT_EQ(ties, 903);
}

// Four hearts on the board make no flush for a hole with one heart: exactly two hole
// cards play. Counted by the best five of all cards the rating would differ.
TEST(OmahaAnalysisTest, RatingPlaysExactlyTwoHoleCards) {
  const CardSet hole = Cards("Ah Kc Qd Jc"), board = Cards("2h 5h 8h Th 3c");
  int32_t losses, ties, wins;
  RateOmahaHand(hole, board, losses, ties, wins, 1);
  int omaha[3] = {}, anyFive[3] = {};
  const uint32_t ours = PlainOmahaHigh(Of(hole), Of(board));
  std::vector<CardCode> all = Of(hole);
  all.insert(all.end(), board.Cards(), board.Cards() + 5);
  const uint32_t oursAnyFive = test::StandardBest(all);
  EXPECT_EQ(test::StandardCategory(oursAnyFive), 5);  // a flush, which Omaha does not allow
  EXPECT_LT(test::StandardCategory(ours), 5);
  test::ForEachSubset(test::DeckWithout({&hole, &board}), 2, [&](const std::vector<CardCode>& pair) {
    const uint32_t v = PlainOmahaHigh(pair, Of(board));
    ++omaha[v > ours ? 0 : v == ours ? 1 : 2];
    std::vector<CardCode> theirs = pair;
    theirs.insert(theirs.end(), board.Cards(), board.Cards() + 5);
    const uint32_t w = test::StandardBest(theirs);
    ++anyFive[w > oursAnyFive ? 0 : w == oursAnyFive ? 1 : 2];
  });
  EXPECT_EQ(losses, omaha[0]);
  EXPECT_EQ(ties, omaha[1]);
  EXPECT_EQ(wins, omaha[2]);
  EXPECT_NE(losses, anyFive[0]);
  EXPECT_EQ(hole.EvaluateOmahaHand(board, kHighRules).GetCategory(), kHighCard);  // ace-king high
}

TEST(OmahaAnalysisTest, DrawsOfTheHoleCards) {
  uint16_t r[12];
  for (uint16_t& x : r) x = 77;
  CountOmahaHiLoDraws(Cards("As Ah Ks Kh"), r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                      r[9], r[10], r[11]);
  EXPECT_EQ(r[1], 0);   // pairExtra
  EXPECT_EQ(r[2], 14);  // highPair
  EXPECT_EQ(r[3], 13);  // secondPair
  EXPECT_EQ(r[4], 14);  // highCard
  EXPECT_EQ(r[5], 13);  // secondCard
  EXPECT_EQ(r[6], 0);   // suitExtra
  EXPECT_EQ(r[7], 14);  // suitHigh1: spades
  EXPECT_EQ(r[8], 14);  // suitHigh2: hearts
  EXPECT_EQ(r[9], 0);   // one low rank: no low count
  EXPECT_EQ(r[10], 0);
  CountOmahaHiLoDraws(Cards("3s 3h 3d 7c"), r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                      r[9], r[10], r[11]);
  EXPECT_EQ(r[1], 1);
  EXPECT_EQ(r[2], 3);
  EXPECT_EQ(r[3], 0);
  EXPECT_EQ(r[5], 3);
  EXPECT_EQ(r[7], 0);
  EXPECT_EQ(r[9], 2);
  EXPECT_EQ(r[10], 3);
  EXPECT_EQ(r[11], 7);
}

// The straight flops: every flop of three distinct ranks with which two hole cards
// make a straight, counted card by card.
TEST(OmahaAnalysisTest, StraightFlopsAgreeWithAPlainCount) {
  for (const char* text : {"9s 8h 7d 2c", "As 2h 3d Kc", "Ts Jh Qd Kc", "5s 5h 6d 6c", "2s 7h Qd Ac"}) {
    const CardSet hole = Cards(text);
    uint16_t r[9];
    CountOmahaDraws(hole, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    int expected = 0;
    test::ForEachSubset(test::DeckWithout({&hole}), 3, [&](const std::vector<CardCode>& flop) {
      // The suits are dealt afresh so that no five cards make a flush.
      bool made = false;
      test::ForEachSubset(Of(hole), 2, [&](const std::vector<CardCode>& two) {
        std::vector<CardCode> five = flop;
        five.insert(five.end(), two.begin(), two.end());
        for (int i = 0; i < 5; ++i) five[i].SetSuit(kNaturalSuits[i % 4]);
        made = made || test::StandardCategory(test::StandardRank(five.data())) == 4;
      });
      expected += made;
    });
    EXPECT_EQ(r[0], expected) << text;
  }
}

/// The Omaha straight of two of the hole cards and three of the board cards: the
/// highest top, 0 for none.
int PlainStraightTop(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
  int best = 0;
  ForEachOmahaHand(hole, board, [&best](std::vector<CardCode> five) {
    for (int i = 0; i < 5; ++i) five[i].SetSuit(kNaturalSuits[i % 4]);
    const uint32_t r = test::StandardRank(five.data());
    if (test::StandardCategory(r) == 4) best = std::max(best, static_cast<int>(r >> 16 & 15));
  });
  return best;
}

struct OutsCase {
  const char* hole;
  const char* board;
};

// Straights and flushes card by card: the board's best possible one is what some
// two unseen cards make, the holding's is what its own two make.
TEST(OmahaAnalysisTest, OutsAgreeWithAPlainCount) {
  const OutsCase kCases[] = {{"5s 6h Kc Kd", "5c 6d 7h"}, {"8s 9s Ts Jh", "7s Qd 2s"},
                             {"As Ks 4h 5h", "Qs 3h 2h Js"}, {"2c 3c Ac Ad", "Kc Qc 7d"},
                             {"Ah Kh 4h 5d", "Qh 3h"}, {"9s 8s 4h 5d", "2s"}};
  for (const OutsCase& c : kCases) {
    const CardSet hole = Cards(c.hole), board = Cards(c.board);
    const OmahaOuts outs = CountOmahaOuts(hole, board);
    const std::vector<CardCode> unseen = test::DeckWithout({&hole, &board});
    OmahaOuts expected;
    test::ForEachSubset(unseen, 5 - board.GetCount(), [&](const std::vector<CardCode>& more) {
      std::vector<CardCode> full = Of(board);
      full.insert(full.end(), more.begin(), more.end());
      CardSet fullSet;
      for (CardCode x : full) fullSet.Add(x);
      const bool straights = board.GetCount() >= 3;
      const int ours = straights ? PlainStraightTop(Of(hole), full) : 0;
      int possible = 0;
      for (int top = 14; top >= 5 && !possible && straights; --top) {
        int onBoard = 0;
        for (int q = top - 4; q <= top; ++q) {
          bool has = false;
          for (CardCode x : full)
            has = has || x.GetRank().HighValue().value == q || (q == 1 && x.GetRank() == kRankAce);
          onBoard += has;
        }
        if (onBoard >= 3) possible = top;
      }
      if (!possible) ++expected.noStraight;
      else if (!ours) ++expected.straightAgainst;
      else if (ours == possible) ++expected.nutStraight;
      else ++expected.straight;
      // Flushes: the first suit with three board cards.
      int suit = -1;
      for (int s = 0; s < 4 && suit < 0; ++s) {
        int n = 0;
        for (CardCode x : full) n += x.GetSuit() == kNaturalSuits[s];
        if (n >= 3) suit = s;
      }
      if (suit < 0) {
        ++expected.noFlush;
        return;
      }
      int inHole = 0;
      for (int i = 0; i < hole.GetCount(); ++i) inHole += hole.GetCard(i).GetSuit() == kNaturalSuits[suit];
      if (inHole < 2) {
        ++expected.flushAgainst;
        return;
      }
      CardCode nut(kRankNine, kNaturalSuits[suit]);
      for (int r = kRankAce.index; r >= kRankTen.index; --r) {
        const CardCode card(CardRank(static_cast<uint8_t>(r)), kNaturalSuits[suit]);
        if (!fullSet.Contains(card)) {
          nut = card;
          break;
        }
      }
      ++(hole.Contains(nut) ? expected.nutFlush : expected.flush);
    });
    // Before the flop the rank completions leave out boards that repeat a rank;
    // the flushes are counted card by card on every board.
    if (board.GetCount() >= 3) {
      EXPECT_EQ(outs.noStraight, expected.noStraight) << c.hole << " / " << c.board;
      EXPECT_EQ(outs.nutStraight, expected.nutStraight) << c.hole << " / " << c.board;
      EXPECT_EQ(outs.straight, expected.straight) << c.hole << " / " << c.board;
      EXPECT_EQ(outs.straightAgainst, expected.straightAgainst) << c.hole << " / " << c.board;
    }
    EXPECT_EQ(outs.noFlush, expected.noFlush) << c.hole << " / " << c.board;
    EXPECT_EQ(outs.nutFlush, expected.nutFlush) << c.hole << " / " << c.board;
    EXPECT_EQ(outs.flush, expected.flush) << c.hole << " / " << c.board;
    EXPECT_EQ(outs.flushAgainst, expected.flushAgainst) << c.hole << " / " << c.board;
    if (board.GetCount() < 3) continue;
    const int64_t all = test::Binomial(static_cast<int>(unseen.size()), 5 - board.GetCount());
    EXPECT_EQ(outs.noQuads + outs.quads + outs.boardTrips, all);
    EXPECT_EQ(outs.noFullHouse + outs.nutFullHouse + outs.fullHouse + outs.fullHouseAgainst, all);
    const OmahaLowOuts low = CountOmahaLowOuts(hole, board);
    EXPECT_EQ(low.noLow + low.nutLow + low.low + low.lowAgainst, all);
  }
}

TEST(OmahaAnalysisTest, OutsExamples) {
  // A full board: one completion in each group.
  int32_t c[19];
  for (int32_t& x : c) x = -5;
  CountOmahaHiLoOuts(Cards("As Ah 2c 3c"), Cards("Ad 4c 5c 9h Kh"), c[0], c[1], c[2], c[3], c[4],
                     c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15],
                     c[16], c[17], c[18]);
  EXPECT_EQ(c[0] + c[1] + c[2] + c[3], 1);
  EXPECT_EQ(c[1], 1);  // nutLow: A-2-3 in the hole with A-4-5 on the board
  EXPECT_EQ(c[4] + c[5] + c[6], 1);
  EXPECT_EQ(c[4], 1);  // noQuads
  EXPECT_EQ(c[7] + c[8] + c[9] + c[10], 1);
  EXPECT_EQ(c[7], 1);  // noFullHouse: no rank twice on the board
  EXPECT_EQ(c[11] + c[12] + c[13] + c[14], 1);
  EXPECT_EQ(c[11], 1);  // noFlush: two clubs on the board
  EXPECT_EQ(c[15] + c[16] + c[17] + c[18], 1);
  EXPECT_EQ(c[16], 1);  // nutStraight: the wheel is the only straight the board allows

  // Trips on the board and one more in the hole make four of a kind.
  const OmahaOuts quads = CountOmahaOuts(Cards("9s Kd 2c 3c"), Cards("9h 9d 9c Qs 4d"));
  EXPECT_EQ(quads.quads, 1);
  const OmahaOuts trips = CountOmahaOuts(Cards("Ts Kd 2c 3c"), Cards("9h 9d 9c Qs 4d"));
  EXPECT_EQ(trips.boardTrips, 1);
  EXPECT_EQ(trips.fullHouseAgainst, 1);  // Q-Q or 9-Q in a hole would make one
  EXPECT_EQ(trips.nutFullHouse + trips.fullHouse, 0);
  EXPECT_EQ(CountOmahaOuts(Cards("Qd Qc 2c 3c"), Cards("9h 9d 9c Qs 4d")).nutFullHouse, 1);
  EXPECT_EQ(CountOmahaOuts(Cards("4s 4c 2c 3c"), Cards("9h 9d 9c Qs 4d")).fullHouse, 1);
}

}  // namespace
}  // namespace poker
