#include "poker/table/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

namespace poker {
namespace {

TEST(DeckTest, NewDeckHoldsTheCardsInNumberOrder) {
  Deck deck(0, 1);
  for (int32_t p = 0; p < kDeckSize; ++p) {
    ASSERT_NE(deck.At(p), nullptr);
    EXPECT_EQ(deck.At(p)->GetValue(), p);
    EXPECT_EQ(deck.At(p)->GetSuitIndex(), p / 13);
    EXPECT_EQ(deck.At(p)->GetRankIndex(), p % 13);
  }
  EXPECT_EQ(deck.At(-1), nullptr);
  EXPECT_EQ(deck.At(52), nullptr);
}

TEST(DeckTest, AcesSortHighExceptInLowball) {
  struct Case {
    int32_t gameType;
    int32_t aceRank;
  } cases[] = {{0, 13}, {1, 13}, {5, 13}, {kGameTypeDrawLowball, 0}};
  for (const Case& c : cases) {
    Deck deck(c.gameType, 1);
    for (int32_t p = 0; p < kDeckSize; ++p) {
      const int32_t rank = p % 13;
      EXPECT_EQ(deck.At(p)->GetSortRank(), rank == 0 ? c.aceRank : rank)
          << "game " << c.gameType << " card " << p;
    }
  }
}

// The shuffle as the table has always done it, on a twin generator: five passes,
// each position swapped with a partner among the first 51.
TEST(DeckTest, ShuffleSwapsWithPartnersAmongTheFirst51Only) {
  Deck deck(0, 4242);
  Random twin;
  twin.Seed(4242);
  std::array<int32_t, kDeckSize> expected{};
  for (int32_t p = 0; p < kDeckSize; ++p) expected[p] = p;
  bool lastMovedByPartner = false;
  for (int pass = 0; pass < 5; ++pass) {
    for (int32_t i = 0; i < kDeckSize; ++i) {
      const uint32_t j = twin.Range(51);
      ASSERT_LT(j, 51u);
      if (i != 51 && j == 51) lastMovedByPartner = true;
      std::swap(expected[i], expected[j]);
    }
  }
  EXPECT_FALSE(lastMovedByPartner);
  deck.DealNext();
  deck.Shuffle();
  EXPECT_EQ(deck.GetDealPosition(), 0);
  std::set<int32_t> seen;
  for (int32_t p = 0; p < kDeckSize; ++p) {
    EXPECT_EQ(deck.At(p)->GetValue(), expected[p]) << "position " << p;
    seen.insert(deck.At(p)->GetValue());
  }
  EXPECT_EQ(seen.size(), 52u);
}

// A deck nobody seeded is seeded from the system's random source, so two
// decks made in the same second deal differently.
TEST(DeckTest, AnUnseededDeckIsSeededFromTheSystem) {
  Deck a(0), b(0);
  EXPECT_EQ(a.GetShuffling(), Deck::Shuffling::kUniform);
  a.Shuffle();
  b.Shuffle();
  bool differ = false;
  for (int32_t p = 0; p < kDeckSize; ++p) differ = differ || a.At(p)->GetValue() != b.At(p)->GetValue();
  EXPECT_TRUE(differ) << "two decks made at once dealt the same order";
}

// The uniform shuffle, on a twin generator: from the last position down, each
// swaps with a partner among itself and the positions before it; and over many
// shuffles every card lands on every position about equally often (a partner
// drawn from the positions before only, or from the whole deck, is far off).
TEST(DeckTest, TheUniformShuffleIsFisherYates) {
  Deck deck(0, 4242, Deck::Shuffling::kUniform);
  Random twin;
  twin.Seed(4242);
  std::array<int32_t, kDeckSize> expected{};
  for (int32_t p = 0; p < kDeckSize; ++p) expected[p] = p;
  for (int32_t i = kDeckSize - 1; i > 0; --i) std::swap(expected[i], expected[twin.Range(i + 1)]);
  deck.DealNext();
  deck.Shuffle();
  EXPECT_EQ(deck.GetDealPosition(), 0);
  for (int32_t p = 0; p < kDeckSize; ++p) EXPECT_EQ(deck.At(p)->GetValue(), expected[p]) << "position " << p;

  constexpr int32_t kShuffles = 52 * 2000;
  std::array<std::array<int32_t, kDeckSize>, kDeckSize> seen{};  // [card][position]
  for (int32_t n = 0; n < kShuffles; ++n) {
    deck.Shuffle();
    for (int32_t p = 0; p < kDeckSize; ++p) ++seen[deck.At(p)->GetValue()][p];
  }
  // 2,000 expected in each; six standard deviations is about 270.
  int32_t worst = 0;
  for (const auto& card : seen)
    for (int32_t count : card) worst = std::max(worst, std::abs(count - 2000));
  EXPECT_LT(worst, 270) << "a card and a position more than six deviations from even";
}

TEST(DeckTest, DealingWalksThePositionsAndStopsAfter52) {
  Deck deck(0, 7);
  deck.Shuffle();
  for (int32_t p = 0; p < kDeckSize; ++p) EXPECT_EQ(deck.DealNext(), deck.At(p));
  EXPECT_EQ(deck.DealNext(), nullptr);
  deck.ResetDealPosition();
  EXPECT_EQ(deck.DealNext(), deck.At(0));
}

}  // namespace
}  // namespace poker
