// The pai gow client's own rules: the table code from the table's name (the
// last stake text found wins, so "$2500" is not the $25 table; a name without
// "Pai Gow" names no table) and the order its hands are sorted in (jokers and
// aces first).

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <cstdio>
#include <string>

#include "games/paigow/net/PaigowVELK.h"
#include "games/paigow/rules/PaigowCards.h"
#include "net/VELK.h"
#include "tests/net/fake_network.h"

namespace {

TEST(PaigowClientTest, TheTableCodeComesFromThePaiGowTablesNameAndItsLastStake) {
  struct Case {
    const char* option;
    int16_t code;
  };
  const Case cases[] = {
      {"Pai Gow $25", 'P'},       {"Pai Gow $100", 'Q'},  {"Pai Gow $500", 'R'}, {"Pai Gow $2500", 'S'},
      {"Pai Gow $2,500", 'S'},    {"Pai Gow", 255},       {"Blackjack $25", 255},
  };
  for (const Case& c : cases) {
    net_test::FakeNetwork net;
    net.me = 0;
    net.option = c.option;
    VELK session(net.Entries());
    PaigowVELK client(&session);
    EXPECT_EQ(client.TableCode(), c.code) << c.option;
    client.Detach();
  }
}

TEST(PaigowClientTest, AHandIsSortedHighestFirstWithJokersAndAcesFirst) {
  using paigow::MakeCard;
  std::array<uint8_t, 7> hand = {MakeCard(2, 0),  MakeCard(14, 1), MakeCard(13, 2), paigow::kJoker,
                                 MakeCard(13, 0), MakeCard(14, 3), MakeCard(7, 1)};
  const std::multiset<uint8_t> cards(hand.begin(), hand.end());
  PaigowVELK::SortHand(hand.data());
  EXPECT_EQ(std::multiset<uint8_t>(hand.begin(), hand.end()), cards);
  const int32_t want[7] = {14, 14, 14, 13, 13, 7, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(PaigowVELK::CardSortValue(hand[size_t(i)]), want[i]) << "card " << i;
}

}  // namespace
