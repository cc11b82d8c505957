/*
 * Checks the advice offered to the human player: the choice of cards to discard, the text about a
 * hand before the draw, and the strategy text read off the whole table. DiscardChoice is driven
 * directly through its buttons and DrawAdviceText is given bare card sets. For
 * ComposeStrategyText, a fixture builds a table, folds the seats that should not count, gives
 * chosen cards to the rest and searches the text that comes back.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "poker/game/DrawHints.h"
#include "poker/game/StrategyHints.h"
#include "poker/players/CardCodes.h"

namespace poker {
namespace {

// Card numbers: suit x 13 + rank, rank 0 the ace.
constexpr int32_t C(int32_t suit, int32_t rank) { return suit * 13 + rank; }

CardSet Hand(PokerGame& g, std::initializer_list<int32_t> numbers) {
  CardSet set;
  // The decks in these tests are never shuffled, so a number from C() picks the same card each
  // time.
  for (int32_t n : numbers) set.Add(CardToCode(*g.GetDeck().At(n)));
  return set;
}

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(DiscardChoiceTest, ClicksMarkUpToTheLimitAndUnmarkAlways) {
  // Buttons run 1 to 5 in the opposite direction to hand positions: position = 5 - button. Toggle
  // answers with the button number, or with 0 when there is no such button, as for 0 and 6.
  DiscardChoice d;
  d.Start(3, {});
  EXPECT_EQ(d.Toggle(1), 1);
  d.Toggle(2);
  d.Toggle(3);
  EXPECT_EQ(d.Toggle(4), 4);  // at the limit: no mark, but the answer
  EXPECT_FALSE(d.IsMarked(4));
  EXPECT_EQ(d.GetMarkedCount(), 3);
  // Taking the mark off button 2 brings the count from 3 to 2, which makes room for button 4 to be
  // marked afterwards.
  d.Toggle(2);
  EXPECT_STREQ(d.Label(2), "Hold");
  d.Toggle(4);
  EXPECT_STREQ(d.Label(4), "Discard");
  EXPECT_TRUE(d.DiscardsPosition(1));   // button 4 shows hand position 1
  EXPECT_FALSE(d.DiscardsPosition(3));  // button 2
  EXPECT_EQ(d.Toggle(0) + d.Toggle(6), 0);
  d.Start(3, {});
  EXPECT_EQ(d.GetMarkedCount(), 0);
  EXPECT_FALSE(d.IsMarked(1));
}

// The hint marks the suggested cards, replacing the player's own marks, and
// never more than the draw allows.
TEST(DiscardChoiceTest, HintMarksTheSuggestionCappedAtTheLimit) {
  struct Case {
    int32_t most;
    std::array<int32_t, 5> suggested;  // by hand position
    std::array<bool, 5> marked;        // by button 1..5
  } cases[] = {
      {3, {0, 0, 1, 1, 0}, {false, true, true, false, false}},
      {3, {1, 1, 1, 1, 1}, {true, true, true, false, false}},
      {1, {1, 0, 0, 0, 1}, {true, false, false, false, false}},
      {3, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    DiscardChoice d;
    d.Start(c.most, c.suggested);
    // This is the player's own mark, which the hint has to drop first. In the case with a limit of
    // 1 it would otherwise use up the only discard, and button 1 could not be marked.
    d.Toggle(3);
    // The hint goes through the buttons from 1 upwards and stops at the limit. With all five cards
    // suggested and a limit of 3, buttons 1, 2 and 3 are marked, which are hand positions 4, 3 and
    // 2.
    d.ApplyHint();
    int32_t count = 0;
    for (int32_t k = 1; k <= 5; ++k) {
      EXPECT_EQ(d.IsMarked(k), c.marked[k - 1]) << "button " << k;
      count += d.IsMarked(k);
    }
    EXPECT_EQ(d.GetMarkedCount(), count);
    EXPECT_LE(count, c.most);
  }
}

TEST(DrawAdviceTest, AdviceFollowsTheHandsCategory) {
  PokerGame g(kFiveDraw, 1);
  struct Case {
    std::initializer_list<int32_t> cards;
    const char* start;
  } cases[] = {
      {{C(0, 9), C(0, 10), C(0, 11), C(0, 12), C(0, 0)}, "You have a Straight Flush.\n\n"},
      {{C(0, 4), C(1, 4), C(2, 4), C(0, 7), C(1, 7)}, "You have a Full House."},
      {{C(0, 4), C(1, 4), C(2, 4), C(3, 4), C(1, 7)}, "You have Four of a Kind."},
      {{C(0, 4), C(1, 4), C(2, 4), C(3, 2), C(1, 7)}, "You have Three of a Kind."},
      {{C(0, 4), C(1, 4), C(2, 2), C(3, 2), C(1, 7)}, "You have Two Pair."},
      {{C(0, 4), C(1, 4), C(2, 1), C(3, 2), C(1, 7)}, "You have One Pair."},
      {{C(0, 4), C(1, 9), C(2, 1), C(3, 2), C(1, 7)}, "You have a High Card hand."},
  };
  for (const Case& c : cases) {
    const std::string text = DrawAdviceText(Hand(g, c.cards), kHighWins);
    // Searching backwards from index 0 can match only at the very start, so this tests what the
    // text begins with.
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
  }
  EXPECT_EQ(DrawAdviceText(Hand(g, {C(0, 4), C(1, 4)}), kLowWins).rfind("Break any pairs", 0), 0u);
}

class StrategyFixture : public ::testing::Test {
 protected:
  void Make(int32_t type) {
    game = std::make_unique<PokerGame>(type, 1);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      purses[s] = Purse(Money{100, 0});
      game->SeatPlayer(s, s == kHumanSeat ? kHumanPlayer : kComputerPlayer, s, &purses[s]);
    }
    game->SetCurrentSeat(kHumanSeat);
  }
  void Give(int32_t seat, std::initializer_list<int32_t> cards) {
    // Cards are added to those already held, so a test that wants a fresh hand at the same table
    // calls ClearCards first.
    for (int32_t n : cards) game->GetPlayer(seat)->AddCard(game->GetDeck().At(n));
  }
  void Out(std::initializer_list<int32_t> seats) {
    for (int32_t s : seats) game->GetPlayer(s)->SetPlaying(kFoldedPlaying);
  }
  std::string Text(int32_t round) {
    // Each player is named P plus the seat number, so the tests can look for one seat's line in
    // the text.
    return ComposeStrategyText(*game, round, [](int32_t seat) { return "P" + std::to_string(seat); });
  }
  std::unique_ptr<PokerGame> game;
  std::array<Purse, kSeatCount> purses;
};

TEST_F(StrategyFixture, DrawBeforeTheDrawAdvisesOnTheHand) {
  Make(kFiveDraw);
  Give(kHumanSeat, {C(0, 4), C(1, 4), C(2, 4), C(0, 7), C(1, 7)});
  EXPECT_EQ(Text(0).rfind("You have a Full House.\n\nRaise only if", 0), 0u);
  game->GetPlayer(kHumanSeat)->ClearCards();
  Give(kHumanSeat, {C(0, 4), C(1, 4), C(2, 4), C(0, 2), C(1, 7)});
  EXPECT_EQ(Text(0).rfind("You have Three of a Kind.\n\n", 0), 0u);
  // Make builds a new table with empty hands, so nothing needs clearing here.
  Make(kFiveDrawLowball);
  Give(kHumanSeat, {C(0, 4), C(1, 4), C(2, 4), C(0, 7), C(1, 7)});
  EXPECT_EQ(Text(0).rfind("Before the draw, you will usually", 0), 0u);
  Make(kTexasHoldem);
  EXPECT_EQ(Text(0), "");
}

TEST_F(StrategyFixture, AfterTheDrawEachOpponentInTheHandIsRead) {
  Make(kFiveDraw);
  // Seats 1, 5 and 6 stay in. Seat 5 is the human, who gets the advice and is therefore not read
  // as an opponent.
  Out({0, 2, 3, 4, 7});
  PokerPlayer& caller = *game->GetPlayer(1);
  caller.SetBetBeforeDraw(1);
  caller.SetCardsDrawn(1);
  PokerPlayer& blind = *game->GetPlayer(6);
  blind.SetBetBeforeDraw(0);
  blind.SetCardsDrawn(0);
  const std::string text = Text(1);
  EXPECT_EQ(text.rfind("Base your play on what the other players did", 0), 0u);
  EXPECT_TRUE(Has(text, "\n\nP1: Made an unforced bet and drew 1.\nLikely had Two Pair")) << text;
  EXPECT_TRUE(Has(text, "\n\nP6: Made only a forced bet and stood pat.\nLikely has a Straight")) << text;
  EXPECT_FALSE(Has(text, "P5:"));
  EXPECT_FALSE(Has(text, "P0:"));
  EXPECT_LT(text.find("P1:"), text.find("P6:"));
  // With no opponent left in the hand, the introduction stands alone.
  Out({1, 6});
  EXPECT_EQ(Text(1),
            "Base your play on what the other players did in the first betting round and in the draw.  These give "
            "clues to their hand types.  Here is a summary:");
}

TEST_F(StrategyFixture, LowballReadingsDependOnTheDrawAndTheBet) {
  Make(kFiveDrawLowball);
  Out({0, 2, 3, 4, 7});
  game->GetPlayer(1)->SetBetBeforeDraw(1);
  game->GetPlayer(1)->SetCardsDrawn(0);
  // The bet before the draw is left as it was at seating, which reads as a forced bet only.
  game->GetPlayer(6)->SetCardsDrawn(3);
  const std::string text = Text(1);
  EXPECT_TRUE(Has(text, "P1: Made an unforced bet and stood pat.\nLikely has 9-High or lower.")) << text;
  EXPECT_TRUE(Has(text, "P6: Made only a forced bet and drew 3.\nOnly had two low cards")) << text;
}

TEST_F(StrategyFixture, StudNamesTheBestShowingAtTheLowerSeatAndTheThreats) {
  Make(kSevenStud);
  Out({0, 2, 4, 7});
  // Two hole cards, then the up cards.
  Give(1, {C(0, 1), C(1, 2), C(2, 11), C(3, 11), C(0, 5), C(1, 7)});
  // Seat 3 shows the same ranks as seat 1, a pair of rank 11 with ranks 5 and 7, so the tie goes
  // to the lower seat.
  Give(3, {C(0, 2), C(1, 3), C(0, 11), C(1, 11), C(2, 5), C(3, 7)});
  Give(kHumanSeat, {C(2, 1), C(3, 2), C(2, 3), C(1, 4), C(3, 5), C(0, 7)});
  Give(6, {C(1, 1), C(0, 3), C(2, 9), C(2, 10), C(2, 12), C(1, 8)});
  const std::string text = Text(0);
  EXPECT_EQ(text.rfind("Highest Hand Showing: [P1] Pair\n", 0), 0u) << text;
  // Working out the best hand showing must not leave that player's caption on display.
  EXPECT_FALSE(game->GetPlayer(1)->GetHandCaption().shown);
  EXPECT_FALSE(Has(text, "Lowest Hand Showing"));
  // Three hearts that are also a straight draw with one gap: the last test wins.
  EXPECT_TRUE(Has(text, "\nP6: Straight?")) << text;
  // The human's own up cards have ranks 3, 4, 5 and 7, one gap short of a straight, so the human's
  // seat is listed too.
  EXPECT_TRUE(Has(text, "\nP5: Straight?")) << text;
  EXPECT_FALSE(Has(text, "P1: ")) << text;
}

TEST_F(StrategyFixture, StudThreatsWaitForTheHumansFifthCardAndLowsNeedTwoUpCards) {
  Make(kSevenStudHiLo);
  Out({0, 2, 4, 7, 6});
  Give(1, {C(0, 1), C(1, 2), C(2, 11)});
  Give(3, {C(0, 2), C(1, 3), C(0, 1)});
  Give(kHumanSeat, {C(2, 1), C(3, 2), C(1, 3)});
  std::string text = Text(0);
  EXPECT_FALSE(Has(text, "Lowest Hand Showing")) << text;
  // Threat lines are the ones with a question mark, so its absence shows that none was written
  // while the human holds three cards.
  EXPECT_EQ(text.find('?'), std::string::npos) << text;
  Give(1, {C(0, 4)});
  // Seat 3 now shows ranks 1 and 3, which is lower than the human's 3 and 4 and seat 1's 4 and 11.
  Give(3, {C(0, 3)});
  Give(kHumanSeat, {C(1, 4)});
  text = Text(0);
  EXPECT_TRUE(Has(text, "Lowest Hand Showing: [P3] ")) << text;
}

}  // namespace
}  // namespace poker
