// The Hi-Lo tally: values, counting each card once, the true count on half
// decks with its floor and rounding, and the ace verdict.

#include <gtest/gtest.h>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjCardCount.h"

namespace {

/// Counts `cards` cards face up: `twos` twos (+1 each), then eights (0).
void CountTwosThenEights(bj::CardCount& count, int twos, int cards) {
  for (int i = 0; i < cards; ++i) {
    bj::Card card = bjtest::MakeCard(i < twos ? 2 : 8);
    count.CountCard(card);
  }
}

TEST(CardCountTest, HiLoValuesAndOneCountPerCard) {
  struct Case {
    int rank;
    int running;
    int aces;
  };
  const Case cases[] = {{2, 1, 0},  {6, 1, 0},  {7, 0, 0},           {9, 0, 0},
                        {10, -1, 0}, {13, -1, 0}, {bj::kAce, -1, 1}};
  for (const Case& c : cases) {
    bj::CardCount count;
    count.SetDecks(6);
    bj::Card card = bjtest::MakeCard(c.rank);
    count.CountCard(card);
    count.CountCard(card);  // turned up twice
    EXPECT_EQ(count.CardsSeen(), 1) << c.rank;
    EXPECT_EQ(count.RunningCount(), c.running) << c.rank;
    EXPECT_EQ(count.AcesSeen(), c.aces) << c.rank;
    EXPECT_TRUE(card.counted);
  }
}

TEST(CardCountTest, TrueCountOnHalfDecks) {
  bj::CardCount count;
  count.SetDecks(1);
  CountTwosThenEights(count, 3, 26);  // 26 cards: +3 running count
  EXPECT_EQ(count.RunningCount(), 3);
  EXPECT_EQ(count.TrueCount(), 3) << "half decks left 1.0";
  for (int i = 0; i < 26; ++i) {
    bj::Card card = bjtest::MakeCard(8);
    count.CountCard(card);
  }
  EXPECT_EQ(count.TrueCount(), 0) << "every card seen";
  count.ResetCount();
  EXPECT_EQ(count.CardsSeen(), 0);
  EXPECT_EQ(count.TrueCount(), 0);
}

TEST(CardCountTest, DivisorFloorAndRoundingHalfAwayFromZero) {
  bj::CardCount count;
  count.SetDecks(1);
  // 51 cards seen, running count +1: the divisor floor of 0.25 gives 4.
  for (int i = 0; i < 51; ++i) {
    bj::Card card = bjtest::MakeCard(i == 0 ? 2 : 8);
    count.CountCard(card);
  }
  EXPECT_EQ(count.TrueCount(), 4);

  // Running count -5 on 2.0 half decks is -2.5: -3; +5 is +2.5: 3.
  for (int sign : {-1, 1}) {
    bj::CardCount c;
    c.SetDecks(2);
    for (int i = 0; i < 52 * 2 - 52; ++i) {
      bj::Card card = bjtest::MakeCard(i < 5 ? (sign < 0 ? 10 : 3) : 8);
      c.CountCard(card);
    }
    EXPECT_EQ(c.TrueCount(), 3 * sign);
  }
}

TEST(CardCountTest, TrueCountIsThatOfTheLastCardCountedWhateverTheDecksSince) {
  // 26 cards of one deck at +3 read 3; six decks set afterwards change nothing
  // until a card is counted again (the round start copies the same 3).
  bj::CardCount count;
  count.SetDecks(1);
  CountTwosThenEights(count, 3, 26);
  count.SetDecks(6);
  count.StartRound();
  EXPECT_EQ(count.RoundStartCount(), 3);
  EXPECT_EQ(count.TrueCount(), 3);
  bj::Card seven = bjtest::MakeCard(7);
  count.CountCard(seven);  // 27 of 312 seen: 3 / (12 - 27 / 26) rounds to 0
  EXPECT_EQ(count.TrueCount(), 0);
  EXPECT_EQ(count.TrueCount(), count.ComputeTrueCount());
}

TEST(CardCountTest, AceVerdict) {
  bj::CardCount count;
  count.SetDecks(1);
  EXPECT_EQ(count.AceVerdict(), bj::CardCount::kAceNeutral) << "nothing seen";
  for (int i = 0; i < 4; ++i) {
    bj::Card ace = bjtest::MakeCard(bj::kAce, i);
    count.CountCard(ace);
  }
  EXPECT_EQ(count.AceVerdict(), bj::CardCount::kAcePoor) << "every ace seen";

  bj::CardCount rich;
  rich.SetDecks(1);
  // 20 non-aces seen: 32 cards left for 4 aces, one in 8: rich.
  for (int i = 0; i < 20; ++i) {
    bj::Card card = bjtest::MakeCard(9);
    rich.CountCard(card);
  }
  EXPECT_EQ(rich.AceVerdict(), bj::CardCount::kAceRich);
}

TEST(CardCountTest, NetsBySignOfTheTrueCount) {
  bj::CountNets nets;
  nets.Book(MakeMoney(10, 0), 0);
  nets.Book(MakeMoney(-5, -50), -1);
  nets.Book(MakeMoney(7, 25), 3);
  nets.Book(MakeMoney(2, 0), 0);
  nets.BookCents(-25, 1);
  EXPECT_EQ(nets.zeroCents, 1200);
  EXPECT_EQ(nets.negativeCents, -550);
  EXPECT_EQ(nets.positiveCents, 700);
}

}  // namespace
