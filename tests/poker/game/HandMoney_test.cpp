// A seat's money through a hand: from the hand's start to its banking the
// seat's wallet hears, before each change, what the hand holds of its money;
// outside a hand it hears nothing, and a hand let go of (banked, called off,
// the seat's occupant changed) is told that it holds nothing.

#include "poker/game/HandMoney.h"

#include <gtest/gtest.h>

#include <vector>

#include "poker/game/PokerGame.h"

namespace poker {
namespace {

struct Heard {
  int64_t heldCents, changeCents, bankCents;
  bool operator==(const Heard&) const = default;
};

struct ListeningPurse : Purse {
  using Purse::Purse;
  std::vector<Heard> heard;
  void HoldAside(AsidePlace place, Money held, Money change) override {
    EXPECT_EQ(place, AsidePlace::kPokerPot);
    heard.push_back({MoneyToCents(held), MoneyToCents(change), MoneyToCents(GetMoney())});
  }
};

TEST(HandMoney, TellsWhatTheHandHoldsBeforeEachChange) {
  ListeningPurse purse(Money{100, 0});
  HandMoney money;
  money.Attach(&purse);
  money.AddMoney(Money{-5, 0});  // no hand: nothing told
  EXPECT_TRUE(purse.heard.empty());
  money.OpenHand();
  money.CloseHand();
  EXPECT_TRUE(purse.heard.empty()) << "a hand that moved nothing tells nothing";
  money.OpenHand();
  money.AddMoney(Money{-5, 0});
  money.AddMoney(Money{-10, 0});
  money.AddMoney(Money{40, 0});
  EXPECT_EQ(money.Held(), (Money{-25, 0}));
  money.CloseHand();
  const std::vector<Heard> expected = {
      {500, -500, 9500}, {1500, -1000, 9000}, {-2500, 4000, 8000}, {0, 0, 12000}};
  // Each telling comes before its change: the bank heard is the one before it.
  EXPECT_EQ(purse.heard, expected);
  EXPECT_EQ(purse.GetMoney(), (Money{120, 0}));
  EXPECT_FALSE(money.HandOpen());
  // A new occupant mid-hand: the one before hears the hand holds nothing of theirs.
  ListeningPurse next(Money{50, 0});
  money.OpenHand();
  money.AddMoney(Money{-5, 0});
  purse.heard.clear();
  money.Attach(&next);
  EXPECT_EQ(purse.heard, (std::vector<Heard>{{0, 0, 11500}}));
  EXPECT_FALSE(money.HandOpen());
  EXPECT_EQ(money.GetMoney(), (Money{50, 0}));
  money.Attach(nullptr);
  money.AddMoney(Money{5, 0});
  EXPECT_EQ(money.GetMoney(), Money{});
}

// The table opens every seat's hand money when a deal resets the results, and
// lets go of it when the hand is banked or called off.
TEST(HandMoney, TheTableHoldsTheSeatsMoneyFromTheDealToTheBanking) {
  PokerGame game(kTexasHoldem, 3);
  ListeningPurse human(Money{100, 0});
  Purse computer(Money{100, 0});
  game.SeatPlayer(kHumanSeat, kHumanPlayer, 100, &human);
  game.SeatPlayer(0, kComputerPlayer, 1, &computer);
  game.GetPlayer(kHumanSeat)->SubtractMoney(5);
  EXPECT_TRUE(human.heard.empty()) << "between hands nothing is in play";
  for (const bool banked : {true, false}) {
    human.heard.clear();
    game.ClearTable(false);
    EXPECT_FALSE(game.GetHandMoney(kHumanSeat).HandOpen()) << "clearing the cards alone starts no hand";
    game.ClearTable(true);
    EXPECT_TRUE(game.GetHandMoney(kHumanSeat).HandOpen());
    game.GetPlayer(kHumanSeat)->SubtractMoney(10);
    EXPECT_EQ(game.GetHandMoney(kHumanSeat).Held(), (Money{10, 0}));
    if (banked) {
      game.EndHand();
    } else {
      game.CloseHandMoney();
    }
    ASSERT_EQ(human.heard.size(), 2u);
    EXPECT_EQ(human.heard.back(), (Heard{0, 0, MoneyToCents(human.GetMoney())}));
    EXPECT_FALSE(game.GetHandMoney(kHumanSeat).HandOpen());
  }
  EXPECT_EQ(game.TotalSeatMoney(), 100 + 75);
}

}  // namespace
}  // namespace poker
