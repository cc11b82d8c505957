// Settling a seat against the banker, and the tournament standing tests.

#include <gtest/gtest.h>

#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowStandings.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

// The wins here lose a twentieth to the house, but at least a dollar: $100 wins 100 less 5 and
// returns 195 with the stake, while $5 wins 5 less 1 and returns 9.
TEST(Settlement, HouseBankedBets) {
  struct Case {
    const char* name;
    int32_t stake;
    SeatResult result;
    int32_t back;  // dollars returned to the wallet
  } cases[] = {
      {"a $10 win pays $9 besides the stake", 10, kResultWon, 19},
      {"a $20 win pays $19", 20, kResultWon, 39},
      {"a $5 win pays $4", 5, kResultWon, 9},
      {"a $100 win pays $95", 100, kResultWon, 195},
      {"a push returns the stake", 10, kResultPush, 10},
      {"a loss keeps it", 10, kResultLost, 0},
  };
  for (const Case& c : cases) {
    Purse wallet(MakeMoney(1000 - c.stake, 0));  // the stake was taken when placed
    const Money paid = SettleWithHouse(wallet, MakeMoney(c.stake, 0), c.result);
    // The amount returned includes the stake, so a $10 win takes the wallet from 990 to 1009.
    EXPECT_EQ(paid.dollars, c.back) << c.name;
    EXPECT_EQ(wallet.GetMoney().dollars, 1000 - c.stake + c.back) << c.name;
  }
}

// On a seat's bet the winner's dollar of commission reaches neither purse: the banker pays 10
// while the bettor gets 9 besides the stake, and a losing seat's 10 brings the banker 9. The
// house's own bet moves the full 10 both ways.
TEST(Settlement, PlayerBankedBets) {
  struct Case {
    const char* name;
    bool house;  // the house's own bet, at even money
    SeatResult result;
    int32_t bettor, banker;  // wallet changes in dollars, the stake already taken from the bettor
  } cases[] = {
      {"a seat's $10 win: $19 back, the banker pays $10", false, kResultWon, 19, -10},
      {"a seat's $10 loss: the banker gains $9", false, kResultLost, 0, 9},
      {"a seat's push moves nothing else", false, kResultPush, 10, 0},
      {"the house's $10 loss: the banker gains $10", true, kResultLost, 0, 10},
      {"the house's $10 win: the banker pays $10", true, kResultWon, 0, -10},
  };
  for (const Case& c : cases) {
    // Both purses start at 0, so the balance read afterwards is the change itself, and the
    // banker's may be negative.
    Purse bettor(MakeMoney(0, 0)), banker(MakeMoney(0, 0));
    // A null bettor stands for the house: there is no wallet to credit, so the bettor column stays
    // 0 even when the house wins.
    SettleWithPlayerBanker(c.house ? nullptr : &bettor, banker, MakeMoney(10, 0), c.result,
                           c.house ? kHouseBetRatio : kSeatRatio);
    EXPECT_EQ(bettor.GetMoney().dollars, c.bettor) << c.name;
    EXPECT_EQ(banker.GetMoney().dollars, c.banker) << c.name;
  }
}

// The two hands are compared separately, and a tied hand counts for the banker. A seat that copies
// both hands therefore loses, while a seat that wins one hand and ties or loses the other gets a
// push.
TEST(Settlement, TiesGoToTheBanker) {
  PaigowAI ai;
  const auto set = [](const char* seven, const char* two) {
    SetHand h{};
    const auto cards = test::Seven(seven);
    ToHandOrder(cards.data(), h.cards);
    const auto low = test::Cards(two);
    h.low1 = low[0];
    h.low2 = low[1];
    return h;
  };
  struct Case {
    const char* name;
    SetHand banker, seat;
    SeatResult result;
  } cases[] = {
      {"both hands higher", set("Ka Kb 9c 7d 5a 3b 2c", "9c 7d"), set("Aa Ab Qc Jd 8a 6b 4c", "Qc Jd"), kResultWon},
      {"one higher, one lower", set("Ka Kb 9c 7d 5a 3b 2c", "9c 7d"), set("Aa Ab 8c 6d 5b 3a 2d", "8c 6d"), kResultPush},
      {"a copy of both hands loses", set("Ka Kb 9c 7d 5a 3b 2c", "9c 7d"), set("Kc Kd 9a 7b 5c 3d 2a", "9a 7b"), kResultLost},
      {"one tie and one win is a push", set("Ka Kb 9c 7d 5a 3b 2c", "9c 7d"), set("Aa Ab Qc Jd 8a 6b 4c", "9a 7b"),
       kResultPush},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareWithBanker(ai, c.banker, c.seat), c.result) << c.name;
}

// Both limits include the exact value. Against a leader of 1000, a second bank of 750 leaves a
// lead of 250, just a quarter, but 751 leaves 249 and is not enough. A bank of 500 is far behind
// and 501 is not.
TEST(Standings, FarAheadAndBehindWithEmptyBanks) {
  struct Case {
    const char* name;
    int64_t bank, leader, second;
    bool ahead, behind;
  } cases[] = {
      {"no bank above 0: neither (no division by 0)", 0, 0, 0, false, false},
      {"leader by a quarter is far ahead", 1000, 1000, 750, true, false},
      {"leader by less than a quarter is not", 1000, 1000, 751, false, false},
      {"half the leader's bank is far behind", 500, 1000, 500, false, true},
      {"above half is not", 501, 1000, 500, false, false},
      {"a broke seat against a leader", 0, 200, 0, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFarAhead(c.bank, c.leader, c.second), c.ahead) << c.name;
    EXPECT_EQ(IsFarBehind(c.bank, c.leader), c.behind) << c.name;
  }
}

}  // namespace
}  // namespace paigow
