/*
 * Checks a poker player's state through its public calls: money, the ante decision, views of the
 * cards held, sorting, card markers, tournament mood, bet sizes, personality and captions. Most
 * tests put a fresh player on a fake table whose public fields set the situation, deal it cards
 * from a deck and compare the views by position. The tests with random choices use a fixture with
 * two generators seeded alike: the player draws from one, and the test repeats the steps on the
 * other. Those tests must make their own draws in the player's order, or all later comparisons
 * drift apart.
 */
#include "poker/players/PokerPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/Random.h"
#include "poker/players/CardCodes.h"
#include "tests/poker/players/PlayersTest_support.h"

namespace poker {
namespace {

// Registers app as the generator the player draws from and keeps twin in step with it for the
// test's own calculation. The clean-up runs even after a fatal assertion, so the registered
// pointer never outlives the fixture.
class SeededRandom : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Seed(99);
    twin.Seed(99);
    SetApplicationRandom(&app);
  }
  void TearDown() override { SetApplicationRandom(nullptr); }
  // Draws from the twin only. A range of 0 takes no number.
  int R(int n) { return n == 0 ? 0 : static_cast<int>(twin.Range(static_cast<uint32_t>(n))); }
  Random app, twin;
};

// A deck whose cards the hands point at.
struct Cards {
  // The deck owns the cards and a player holds only pointers to them, so a Cards object is
  // declared before the players that use it and is destroyed after them. Numbers run through a
  // suit from ace to king, 13 to a suit: 0 is an ace, 12 a king and 22 the ten of the next suit.
  Deck deck{0, 1};
  const Card* operator[](int32_t number) const { return deck.At(number); }
};

// Keeps the order of the list, which matters because the sets are compared card by card.
CardSet Codes(std::initializer_list<int32_t> numbers) {
  CardSet set;
  for (int32_t n : numbers) set.Add(CardNumberToCode(n));
  return set;
}

void ExpectSet(const CardSet& got, std::initializer_list<int32_t> numbers, const char* what) {
  const CardSet want = Codes(numbers);
  // The count is checked first and ends the helper on a mismatch, so the loop never asks got for a
  // card it does not have.
  ASSERT_EQ(got.GetCount(), want.GetCount()) << what;
  for (int i = 0; i < want.GetCount(); ++i) EXPECT_EQ(got.GetCard(i), want.GetCard(i)) << what << " card " << i;
}

// The two -1 values mean "none yet". Zero would not do for the cards drawn, because standing pat
// is also a draw of 0.
TEST(PokerPlayerState, ANewPlayerStartsAsTheTableExpects) {
  PokerPlayer p;
  EXPECT_EQ(p.GetKind(), kHumanPlayer);
  EXPECT_EQ(p.IsPlaying(), kInHand);
  EXPECT_EQ(p.GetBettingPosition(), -1);
  EXPECT_EQ(p.GetSeat(), 1);
  EXPECT_EQ(p.GetTournamentMood(), 0);
  EXPECT_EQ(p.GetBetSizeMode(), 0);
  EXPECT_EQ(p.GetChosenBet(), 0);
  EXPECT_EQ(p.GetCardsDrawn(), -1) << "not drawn yet, never read unset";
  EXPECT_EQ(p.GetHandsPlayed(), 0);
}

TEST(PokerPlayerState, MoneyMovesThroughTheWalletAndTheHandResult) {
  Purse purse(Money{1000, 50});
  PokerPlayer p;
  p.SetWallet(&purse);
  EXPECT_EQ(p.AddMoney(25), 1025);
  EXPECT_EQ(p.SubtractMoney(40), 985);
  // The hand result follows the additions and subtractions: +25 - 40 = -15.
  EXPECT_EQ(p.GetHandResult(), -15);
  // Setting the money directly is not a win or a loss, so the hand result stays at -15, as the
  // running net at the end confirms.
  p.SetMoney(7);
  EXPECT_EQ(purse.GetMoney().dollars, 7);
  EXPECT_EQ(purse.GetMoney().cents, 50) << "the cents stay";
  // The first hand banks -15 and the second, after the reset, banks +5. The last net is therefore
  // 5 and the running net -10.
  p.BankHandResult();
  p.ResetHandResult();
  p.AddMoney(5);
  p.BankHandResult();
  EXPECT_EQ(p.GetLastHandNet(), 5);
  EXPECT_EQ(p.GetRunningNet(), -10);
}

// An empty purse outweighs both the auto-ante and the dealer's duty. A human who has to be asked
// counts as not playing until there is an answer. A new player starts as in the hand, so the
// kNotPlaying rows show that the call itself clears that state.
TEST(PokerPlayerState, TheAnteQuestion) {
  struct Case {
    const char* name;
    int32_t kind, dollars, autoAnte, dealer;
    AnteDecision want;
    int32_t playing;
  } cases[] = {
      {"empty seat", kEmptySeat, 50, 0, 0, AnteDecision::kDeclined, kNotPlaying},
      {"computer with a dollar", kComputerPlayer, 1, 0, 0, AnteDecision::kPlays, kInHand},
      {"computer broke", kComputerPlayer, 0, 0, 0, AnteDecision::kDeclined, kNotPlaying},
      {"human is asked", kHumanPlayer, 10, 0, 0, AnteDecision::kAskHuman, kNotPlaying},
      {"human broke", kHumanPlayer, 0, 0, 0, AnteDecision::kDeclined, kNotPlaying},
      {"human with auto-ante", kHumanPlayer, 10, 1, 0, AnteDecision::kPlays, kInHand},
      {"human dealing", kHumanPlayer, 10, 0, 1, AnteDecision::kPlays, kInHand},
      {"human dealing, broke", kHumanPlayer, 0, 0, 1, AnteDecision::kDeclined, kNotPlaying},
  };
  for (const Case& c : cases) {
    FakeTable table;
    table.autoAnte = c.autoAnte;
    Purse purse(Money{c.dollars, 0});
    PokerPlayer p;
    p.SetTable(&table);
    p.SetWallet(&purse);
    p.SetKind(c.kind);
    p.SetDealer(c.dealer);
    EXPECT_EQ(p.DecideAnte(), c.want) << c.name;
    EXPECT_EQ(p.IsPlaying(), c.playing) << c.name;
  }
}

TEST(PokerPlayerCards, StudViewsByDealOrder) {
  Cards cards;
  FakeTable table;
  PokerPlayer p;
  p.SetTable(&table);
  // Each new card goes to index 0, so a card's deal order is the count minus 1 minus its index.
  // With seven cards, index 0 is deal order 6 and index 6 is deal order 0. The views keep index
  // order, so they list the latest card first.
  for (int32_t n : {0, 14, 28, 42, 5, 19, 33}) p.AddCard(cards[n]);  // dealt in this order
  EXPECT_EQ(p.GetCard(0), cards[33]) << "the last card dealt is in front";
  ExpectSet(p.GetHandSet(), {33, 19, 5, 42, 28, 14, 0}, "hand");
  ExpectSet(p.GetUpCards(), {19, 5, 42, 28}, "up cards: deal orders 2..5");
  ExpectSet(p.GetHoleCards(), {33, 14, 0}, "hole cards: 0, 1 and 6");
  PokerPlayer five;
  // The table is shared with the first player, so the structure is changed only after that
  // player's checks are done.
  table.structure = kStructureFiveStud;
  five.SetTable(&table);
  for (int32_t n : {0, 14, 28, 42, 5}) five.AddCard(cards[n]);
  ExpectSet(five.GetUpCards(), {5, 42, 28, 14}, "five-card stud: deal orders 1..4");
  ExpectSet(five.GetHoleCards(), {0}, "five-card stud: the first card");
}

TEST(PokerPlayerCards, WildViewsAndExtraCards) {
  Cards cards;
  PokerPlayer p;
  for (int32_t n : {2, 11, 20, 8}) p.AddCard(cards[n]);  // three, queen of spades, 8, nine
  p.AddExtraCard(cards[47]);
  p.AddExtraCard(cards[30]);
  // The hand comes first, from the latest card to the earliest, then the extra cards, also latest
  // first. That gives 8, 20, 11, 2, 30, 47, where 8 and 47 are nines and 2 is a three.
  const CardSet all = p.GetAllCardsThreesNinesWild();
  ASSERT_EQ(all.GetCount(), 6);
  EXPECT_EQ(all.GetCard(0), kWildCard);  // the nine, dealt last
  EXPECT_EQ(all.GetCard(3), kWildCard);  // the three
  EXPECT_EQ(all.GetCard(4), CardNumberToCode(30));
  EXPECT_EQ(all.GetCard(5), kWildCard);  // the nine of suit 3
  const CardSet queen = p.GetHandSetSpadeQueenWild();
  EXPECT_EQ(queen.GetCard(2), kWildCard);
  // Under this rule the nine keeps its own code; only the queen of spades turns wild.
  EXPECT_EQ(queen.GetCard(0), CardNumberToCode(8));
  // The four cards are 8 and 20 from the hand, then 47 and 30. The extra cards come in the
  // opposite order to the view of all cards above, so the wild nine is at index 2 here and was at
  // index 5 there.
  const CardSet up = p.GetUpCardsThreesNinesWild();
  ASSERT_EQ(up.GetCount(), 4) << "deal orders 2 and 3, then the extra cards first dealt first";
  EXPECT_EQ(up.GetCard(2), kWildCard);
  EXPECT_EQ(up.GetCard(3), CardNumberToCode(30));
}

TEST(PokerPlayerCards, BoardViews) {
  Cards cards;
  PokerPlayer board;
  board.SetSeat(kBoardSeat);
  for (int32_t n : {40, 30, 20, 10}) board.AddCard(cards[n]);  // index 0..3 hold 10, 20, 30, 40
  struct Case {
    int32_t turned;
    std::vector<int32_t> want;
  } turnedCases[] = {{0, {}}, {1, {40}}, {2, {30, 40}}, {3, {20, 30, 40}}, {4, {10, 20, 30, 40}}};
  // Board cards are turned in the order they were dealt, which is from the highest index down, but
  // the view lists them by rising index. With two turned, indexes 3 and 2 are up and the result
  // reads 30, 40.
  for (const auto& c : turnedCases) {
    const CardSet got = board.GetTurnedBoard(c.turned);
    ASSERT_EQ(got.GetCount(), static_cast<int>(c.want.size())) << "turned " << c.turned;
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(got.GetCard(i), CardNumberToCode(c.want[i]));
  }
  PokerPlayer cross;
  // Cards turn from index 4 down to 0. With three turned, 4, 3 and 2 are up, and of these 4 and 2
  // lie in the row. With one turned only card 4 is up, so the column is empty.
  for (int32_t n : {4, 3, 2, 1, 0}) cross.AddCard(cards[n]);  // index i holds card i
  ExpectSet(cross.GetCrossLine(0, 1), {4}, "row, one turned");
  ExpectSet(cross.GetCrossLine(0, 3), {4, 2}, "row, three turned");
  ExpectSet(cross.GetCrossLine(1, 5), {3, 1, 0}, "column, all turned");
  ExpectSet(cross.GetCrossLine(1, 1), {}, "column, one turned");
}

TEST(PokerPlayerCards, SortingByKeyOrLowballOrWild) {
  Cards cards;
  struct Case {
    const char* name;
    int32_t gameType, wildRule;
    std::vector<int32_t> dealt;  // dealt in this order
    std::vector<int32_t> sorted;
  } cases[] = {
      {"high: descending, ace on top", 0, 0, {4, 0, 12, 22}, {0, 12, 22, 4}},
      {"lowball: ascending, ace lowest", 6, 0, {4, 12, 22, 0}, {0, 4, 22, 12}},
      {"threes and nines wild on top", 0, 1, {12, 2, 0, 21}, {21, 2, 0, 12}},
      {"queen of spades wild on top", 0, 2, {0, 11, 12}, {11, 0, 12}},
      {"one card", 0, 0, {5}, {5}},
      {"no card", 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    // The deck and the table both get the game type of the case, so the cards and the rule for
    // sorting them agree. The deck is declared before the player because the player keeps pointers
    // into it.
    Deck deck(c.gameType, 1);
    FakeTable table;
    table.gameType = c.gameType;
    table.wildRule = c.wildRule;
    PokerPlayer p;
    p.SetTable(&table);
    for (int32_t n : c.dealt) p.AddCard(deck.At(n));
    p.SortCards();
    // This also covers a hand of one card and an empty hand, which sorting must leave as they are.
    ASSERT_EQ(p.GetCardCount(), static_cast<int32_t>(c.sorted.size())) << c.name;
    for (size_t i = 0; i < c.sorted.size(); ++i) {
      EXPECT_EQ(p.GetCard(static_cast<int32_t>(i))->GetValue(), c.sorted[i]) << c.name << " index " << i;
    }
  }
}

// A set matching more held cards than the group has markers marks only as
// many; the other groups are untouched.
TEST(PokerPlayerCards, MarkCardsStaysWithinTheMarkersOfItsGroup) {
  Cards cards;
  PokerPlayer p;
  p.SetSeat(0);
  for (int32_t n : {1, 2, 3, 4, 5}) p.AddCard(cards[n]);
  const CardSet all = Codes({1, 2, 3, 4, 5});
  // Modes 0 and 1 share markers 0 and 1, mode 2 has markers 2 and 3, and mode 3 has markers 4 to
  // 6. Modes outside 0 to 3, here 4 and -1, mark nothing.
  struct Case {
    int16_t mode;
    std::vector<int16_t> shown;  // markers that must be up
  } cases[] = {{0, {0, 1}}, {1, {0, 1}}, {2, {2, 3}}, {3, {4, 5, 6}}, {4, {}}, {-1, {}}};
  for (const Case& c : cases) {
    // The same player serves all the cases, so markers left from the case before must be taken
    // down first.
    p.HideCardMarkers();
    p.MarkCards(all, c.mode);
    for (int16_t m = 0; m < kCardMarkerCount; ++m) {
      const bool want = std::find(c.shown.begin(), c.shown.end(), m) != c.shown.end();
      EXPECT_EQ(p.GetCardMarker(m).shown, want) << "mode " << c.mode << " marker " << m;
    }
  }
  p.HideCardMarkers();
  // Markers are handed out in index order, not in the order of the set. The hand lies as 5, 4, 3,
  // 2, 1, so the group's first marker goes to card 5 at index 0 and the second to card 3 at index
  // 2, and the third stays down.
  p.MarkCards(Codes({3, 5}), 3);
  EXPECT_EQ(p.GetCardMarker(4).cardIndex, 0) << "card 5 is at index 0";
  EXPECT_EQ(p.GetCardMarker(5).cardIndex, 2);
  EXPECT_FALSE(p.GetCardMarker(6).shown);
  p.HideCards();
  EXPECT_FALSE(p.GetCardMarker(4).shown);
}

// A marker stays on its card while later cards are dealt in front of it, the
// hand is sorted or a card is thrown: the stud hole cards stay marked from the
// second street to the seventh.
TEST(PokerPlayerCards, MarkersKeepToTheirCardsAsTheHandChanges) {
  Cards cards;
  PokerPlayer p;
  p.SetSeat(kHumanSeat);
  p.AddCard(cards[10]);
  p.AddCard(cards[20]);
  p.MarkCards(p.GetHandSet(), 3);
  // Collects the cards under the markers from 4 up, the group that mode 3 uses. It compares cards
  // and not indexes, because each newly dealt card pushes the others back by one: card 10 is at
  // index 1 when marked and at index 2 after the next deal.
  const auto marked = [&p] {
    std::set<const Card*> on;
    for (int16_t m = 4; m < kCardMarkerCount; ++m) {
      const CardMarker& marker = p.GetCardMarker(m);
      if (marker.shown && marker.cardIndex >= 0) on.insert(p.GetCard(marker.cardIndex));
    }
    return on;
  };
  const std::set<const Card*> hole{cards[10], cards[20]};
  for (const int32_t n : {30, 40, 5, 50}) {
    p.AddCard(cards[n]);
    EXPECT_EQ(marked(), hole) << "after card " << n;
  }
  p.SortCards();
  EXPECT_EQ(marked(), hole) << "sorted";
  p.RemoveCard(cards[10]);
  EXPECT_EQ(marked(), (std::set<const Card*>{cards[20]})) << "a thrown card takes no marker along";
  p.ClearCards();
  // The new card lands at index 0, where a marker left from the old hand would show on it.
  p.AddCard(cards[7]);
  EXPECT_TRUE(marked().empty()) << "the next hand's cards are not marked";
}

TEST(PokerPlayerCards, RemovingAndClearingLeavesTheDeckItsCards) {
  Cards cards;
  PokerPlayer p;
  p.AddCard(cards[7]);
  p.AddCard(cards[8]);
  p.RemoveCard(cards[7]);
  ASSERT_EQ(p.GetCardCount(), 1);
  EXPECT_EQ(p.GetCard(0), cards[8]);
  // An index past the last card gives null.
  EXPECT_EQ(p.GetCard(1), nullptr);
  p.AddExtraCard(cards[9]);
  p.ClearCards();
  EXPECT_EQ(p.GetCardCount(), 0);
  EXPECT_TRUE(p.GetExtraCards().empty());
  // The card can still be read after the hand is cleared, since the player gives up only its
  // pointers.
  EXPECT_EQ(cards.deck.At(7)->GetValue(), 7);
}

TEST_F(SeededRandom, TournamentMoodFromStandingAndDraws) {
  struct Case {
    const char* name;
    int16_t place;
    int32_t gap, rounds, hand;
  } cases[] = {
      {"leader far ahead, last hand", 1, -100, 20, 20},
      {"leader a little ahead", 1, -30, 20, 2},
      {"far behind", 3, 200, 10, 9},
      {"a little behind", 2, 30, 10, 9},
      {"just behind, long to go", 2, 10, 40, 1},
  };
  FakeTable table;
  table.tournament = true;
  for (const Case& c : cases) {
    table.place = c.place;
    table.gap = c.gap;
    table.rounds = c.rounds;
    table.hand = c.hand;
    // The generators run on from trial to trial, so the fifty trials see different draws while
    // each starts with a new player.
    for (int trial = 0; trial < 50; ++trial) {
      PokerPlayer p;
      p.SetTable(&table);
      p.UpdateTournamentMood();
      // The same steps on the twin generator.
      const int g = c.gap / table.lateBet;
      // On the last hand the difference is 0 and is raised to 1, which makes the divisor below 1 /
      // 2 + 1 = 1. The gap, counted in late bets, therefore weighs most at the end.
      int remaining = std::max(1, c.rounds - c.hand);
      const int d = remaining / 2 + 1;
      int want;
      if (c.place == 1) {
        const int a = R(5);
        // A negative gap means a lead, so it is turned around. A lead of 10 late bets with divisor
        // 1 beats the highest possible sum, 4 + 4, and always gives mood 1; a lead of 3 with 18
        // hands left gives 3 / 10 = 0 and never does.
        want = (-g) / d > a + R(5) ? 1 : 0;
      } else {
        const int t = g / d;
        // The first draw gets its own statement because C++ does not fix the order in which the
        // two sides of a sum are evaluated, and the ranges 7 and 5 are different.
        const int a = R(7);
        if (t > a + R(5)) {
          // One draw in three gives mood 2, the others mood 3. A gap of 20 late bets on the last
          // hands always comes here, since the two draws add up to at most 10.
          want = R(3) == 0 ? 2 : 3;
        } else {
          const int b = R(3);
          // The third draw is taken only when the comparison holds. The smaller gap leads at most
          // to mood 2, never to mood 3.
          want = t > b + R(3) ? (R(3) == 0 ? 0 : 2) : 0;
        }
      }
      ASSERT_EQ(p.GetTournamentMood(), want) << c.name;
      // Each side takes one more number here, so the generators stay in step for the next trial.
      ASSERT_EQ(app.Next(), twin.Next()) << c.name << ": the draws differ";
    }
  }
  // A leader ten late bets ahead with one hand left is always comfortable.
  table.place = 1;
  table.gap = -100;
  table.rounds = 5;
  table.hand = 5;
  PokerPlayer p;
  p.SetTable(&table);
  for (int i = 0; i < 100; ++i) {
    p.UpdateTournamentMood();
    EXPECT_EQ(p.GetTournamentMood(), 1);
  }
  table.tournament = false;
  // The mood was 1 from the loop above, so this shows that leaving the tournament resets it.
  p.UpdateTournamentMood();
  EXPECT_EQ(p.GetTournamentMood(), 0);
}

TEST_F(SeededRandom, SpreadBetSizes) {
  PokerPlayer p;
  p.InitBetSizeAI(1);
  p.SetBetSizeMode(1);
  for (int i = 0; i < 2000; ++i) {
    const int32_t bet = p.ChooseSpreadBet(5, 100);
    const int r = R(100);
    int want;
    // For this personality and mode, one draw from 0 to 99 picks the kind of bet, with the limits
    // at 2, 30, 70 and 90. The first and last kinds take no further draw.
    if (r < 2) {
      want = 5;
    } else if (r < 30) {
      // 40% of the maximum is 40, or 8 units of 5, so the small bet runs from 5 to 40.
      want = 5 * (R(8) + 1);
    } else if (r < 70) {
      const int a = R(8);
      // Two draws over the same 8 units give 2 to 16 units, which is 10 to 80 with middle sizes
      // the most frequent.
      want = 5 * (a + R(8) + 2);
    } else if (r < 90) {
      // The large bet starts above the 40 and spreads over the remaining 12 units, from 45 to 100.
      want = 40 + 5 * (R(12) + 1);
    } else {
      want = 100;
    }
    ASSERT_EQ(bet, want);
    ASSERT_TRUE(bet >= 5 && bet <= 100);
  }
  p.SetBetSizeMode(4);
  EXPECT_EQ(p.ChooseSpreadBet(5, 100), 100);
  EXPECT_EQ(app.Next(), twin.Next()) << "the maximum takes no draw";
  // A unit above 40% of the maximum: the small bet is one unit, the medium two.
  p.SetBetSizeMode(2);
  for (int i = 0; i < 500; ++i) {
    const int32_t bet = p.ChooseSpreadBet(30, 50);
    EXPECT_TRUE(bet == 30 || bet == 60 || bet == 50) << bet;
  }
}

TEST_F(SeededRandom, PersonalityComesFromTheCharacterOrTheTutorialCharacter) {
  FakeTable table;
  table.tutorialCharacter = 0;  // personality 2
  PokerPlayer human;
  human.SetTable(&table);
  human.Setup(0);
  // Tutorial character 0 gives personality 2, whose values are in row 1 of the table, because
  // personalities count from 1 and rows from 0.
  EXPECT_EQ(human.GetPersonality(), 2);
  EXPECT_EQ(human.GetParameter(kTexasOffset + kTexasStartTries), kTexasValues[1][kTexasStartTries]);
  PokerPlayer computer;
  computer.SetTable(&table);
  computer.SetKind(kComputerPlayer);
  computer.SetCharacterId(8);
  computer.Setup(0);
  EXPECT_EQ(computer.GetPersonality(), 9);
  // The block of trash fields at the end is left out. For the rest, a zero would mean a field that
  // Setup did not fill, which works because this personality stores no zeros there.
  for (int16_t i = 0; i < kPokerAIFieldCount - kTrashFieldCount; ++i) {
    EXPECT_NE(computer.GetParameter(i), 0) << "field " << i << " filled";
  }
  computer.InitTexasAI(11);
  EXPECT_EQ(computer.GetParameter(kTexasOffset + kTexasStartTries), kTexasValues[8][kTexasStartTries])
      << "an unknown personality leaves the block";
  computer.InitDrawAI(0);
  // The twin has not been used before this line, so the match also shows that the two Setup calls
  // and the rejected personality 11 took no draws.
  const int16_t picked = static_cast<int16_t>(R(10) + 1);
  EXPECT_EQ(computer.GetParameter(kDrawOffset + kDrawBluffRange), kDrawValues[picked - 1][kDrawBluffRange]);
  PokerPlayer empty;
  empty.SetKind(kEmptySeat);
  empty.Setup(0);
  EXPECT_EQ(empty.GetPersonality(), 0);
}

TEST(PokerPlayerCaptions, Amounts) {
  struct Case {
    int32_t amount;
    const char* text;
  } cases[] = {{0, "$0"},           {999, "$999"},           {1000, "$1,000"},
               {1005, "$1,005"},    {999999, "$999,999"},    {1000000, "$1,000,000"},
               {1234567, "$1,234,567"}, {2000050, "$2,000,050"}};
  // The groups after the first are filled up to three digits: 1005 reads $1,005 and not $1,5.
  for (const Case& c : cases) EXPECT_EQ(FormatCaptionAmount(c.amount), c.text);
}

TEST(PokerPlayerCaptions, ActionCaptionLines) {
  struct Case {
    int32_t code;
    const char* line1;
    const char* line2;
  } cases[] = {{1, "Open", "$25"},       {8, "Open", "$25"},         {106, "Open", "$25"},
               {2, "Raise", "$25"},      {3, "Call", ""},            {4, "Fold", ""},
               {5, "Check", ""},         {6, "Blind Open", "$25"},   {7, "Blind Raise", "$25"},
               {9, "All-In", ""},        {10, "Match Pot", ""},      {99, "Thinking...", ""},
               {100, "Stand Pat", ""},   {101, "Draw 1", ""},        {105, "Draw 5", ""}};
  // The amount of 25 is passed with each code, but it appears only for opens, raises and the
  // blinds. Codes 101 to 105 carry the number of cards drawn as code minus 100.
  for (const Case& c : cases) {
    PokerPlayer p;
    p.ShowHandName(kPair);
    p.ShowActionCaption(c.code, 25);
    EXPECT_EQ(p.GetActionLine1().text, c.line1) << c.code;
    EXPECT_EQ(p.GetActionLine2().text, c.line2) << c.code;
    EXPECT_TRUE(p.GetActionLine2().shown) << "an empty line 2 is shown empty";
    EXPECT_TRUE(p.IsActionPlateShown());
    EXPECT_TRUE(p.GetHandCaption().shown) << "an action leaves the hand caption up";
  }
}

TEST(PokerPlayerCaptions, HandCaptions) {
  struct Case {
    HandValue value;
    const char* caption;
  } cases[] = {
      {HandValue(kHighCard, HandRank(8), HandRank(6), HandRank(4), HandRank(3), HandRank(1)), "8-6-4-3-A"},
      {HandValue(kHighCard, HandRank(14), HandRank(13), HandRank(9), HandRank(7), HandRank(3)), "A-K-9-7-3"},
      {HandValue(kHighCard, HandRank(10), HandRank(0), HandRank(12), HandRank(11), HandRank(2)), "T-x-Q-J-2"},
      {HandValue(kStraightFlush, kHandRankAce), "Royal Flush"},
      {HandValue(kStraightFlush, kHandRankKing), "Straight Flush"},
      {HandValue(kPair, kHandRankAce), "Pair"},
      {HandValue(kThreeOfAKind, kHandRankTen), "3 of a Kind"},
      {HandValue(kFiveOfAKind, kHandRankAce), "5 of a Kind"},
  };
  // A high card spells out its five ranks: both 1 and 14 print as A, 10 as T and 0 as x. A
  // straight flush becomes a royal flush only with the ace on top.
  for (const Case& c : cases) {
    PokerPlayer p;
    p.ShowHandCaption(c.value);
    EXPECT_EQ(p.GetHandCaption().text, c.caption);
    p.ShowSecondHandCaption(c.value);
    EXPECT_EQ(p.GetSecondHandCaption().text, c.caption);
  }
  struct Name {
    uint8_t category;
    const char* name;
  } names[] = {{0x10, "High Card"},   {0x30, "Four Flush"}, {0x70, "Dog"},        {0x80, "Tiger"},
               {0xC0, "Straight Flush"}, {0xCE, "Royal Flush"}, {0xD0, "Dog Flush"}, {0xE0, "Tiger Flush"}};
  // The code 0xCE is the straight flush code 0xC0 plus 14, the rank printed as A above, and it has
  // a name of its own. The other codes here end in 0.
  for (const Name& n : names) {
    PokerPlayer p;
    p.ShowHandName(HandCategory(n.category));
    EXPECT_EQ(p.GetHandCaption().text, n.name);
  }
  // A rank past the ace gives a question mark.
  EXPECT_EQ(HandRankToChar(HandRank(15)), '?');
}

TEST(PokerPlayerCaptions, PlatesAndMarkers) {
  PokerPlayer p;
  p.ShowAtSeat();
  p.ShowActionCaption(kCaptionCall, 0);
  // Hiding the caption takes down its text lines, but the plate belongs to the seat and goes only
  // when the player leaves it.
  p.HideActionCaption();
  EXPECT_TRUE(p.IsActionPlateShown()) << "the plate stays while seated";
  EXPECT_FALSE(p.GetActionLine1().shown);
  p.LeaveSeat();
  EXPECT_FALSE(p.IsActionPlateShown());
  p.ShowSplitMarker(0);
  EXPECT_TRUE(p.IsSplitMarkerShown());
  p.HideSplitMarker();
  p.ShowSplitMarker(3);
  EXPECT_TRUE(p.IsSplitMarkerShown());
  p.ShowHandName(kFlush);
  p.HideHandCaption();
  EXPECT_EQ(p.GetHandCaption().text, "Flush") << "a hidden caption keeps its text";
  p.CountHandPlayed();
  p.CountHandPlayed();
  EXPECT_EQ(p.GetHandsPlayed(), 2);
  // The setter returns the player itself, so calls can be chained.
  EXPECT_EQ(p.SetColorScheme(3), &p);
  EXPECT_TRUE(p.IsLeftwardSeat() == false);
  p.SetSeat(5);
  EXPECT_TRUE(p.IsLeftwardSeat()) << "seat 5 lays out to the left";
  p.SetSeat(kBoardSeat);
  EXPECT_FALSE(p.IsLeftwardSeat());
}

}  // namespace
}  // namespace poker
