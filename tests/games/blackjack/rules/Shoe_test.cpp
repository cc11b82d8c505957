// The shoe: its cards, the shuffle and its determinism, the shuffle point, the
// look-up by card byte, and the recycling of the discards when it runs out in
// the middle of a deal.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjShoe.h"
#include "games/blackjack/rules/BjTable.h"

namespace {

std::vector<int> DealingOrder(const bj::Shoe& shoe) {
  std::vector<int> order;
  for (int i = 0; i < shoe.CardCount(); ++i) order.push_back(shoe.CardAt(i));
  return order;
}

TEST(ShoeTest, EveryDeckIsWholeBeforeAndAfterShuffles) {
  for (int decks : bj::kDeckChoices) {
    bj::Shoe shoe(decks, 7);
    ASSERT_EQ(shoe.CardCount(), 52 * decks);
    EXPECT_EQ(shoe.DeckCount(), decks);
    for (int pass = 0; pass < 3; ++pass) {
      int seen[15][4] = {};
      std::set<int> ids;
      for (int i = 0; i < shoe.CardCount(); ++i) {
        const bj::Card& card = shoe.GetCard(shoe.CardAt(i));
        ASSERT_GE(card.rank, 2);
        ASSERT_LE(card.rank, bj::kAce);
        ++seen[card.rank][card.suit];
        ids.insert(shoe.CardAt(i));
      }
      EXPECT_EQ(static_cast<int>(ids.size()), shoe.CardCount());
      for (int rank = 2; rank <= bj::kAce; ++rank) {
        for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(seen[rank][suit], decks);
      }
      shoe.Reshuffle();
    }
  }
}

TEST(ShoeTest, OrderFollowsTheSeed) {
  bj::Shoe a(6, 12345);
  bj::Shoe b(6, 12345);
  bj::Shoe c(6, 54321);
  a.Reshuffle();
  b.Reshuffle();
  c.Reshuffle();
  EXPECT_EQ(DealingOrder(a), DealingOrder(b));
  EXPECT_NE(DealingOrder(a), DealingOrder(c));
  a.Reshuffle();
  EXPECT_NE(DealingOrder(a), DealingOrder(b)) << "each shuffle goes on from the last";
}

TEST(ShoeTest, ShufflePointAndReshuffleFlag) {
  bj::Shoe one(1, 1);
  one.SetShufflePoint(80.0);
  EXPECT_EQ(one.ShufflePoint(), 41) << "52 x 80 / 100 = 41.6, truncated";
  EXPECT_TRUE(one.NeedsShuffle()) << "a new shoe is shuffled before its first deal";
  one.Reshuffle();
  EXPECT_FALSE(one.NeedsShuffle());

  bj::Shoe six(6, 1);
  six.SetShufflePoint(50.0);
  six.Reshuffle();
  for (int i = 0; i < 155; ++i) ASSERT_NE(six.DealCard(), bj::kNoCard);
  EXPECT_FALSE(six.NeedsShuffle());
  six.DealCard();
  EXPECT_TRUE(six.NeedsShuffle()) << "a deal that would start at index 156 starts from a fresh shoe";
}

TEST(ShoeTest, FindCardByByteTakesOnlyCardsInTheShoe) {
  bj::Shoe shoe(1, 3);
  shoe.Reshuffle();
  const int ace = shoe.FindCard(0x10);
  ASSERT_NE(ace, bj::kNoCard);
  EXPECT_EQ(shoe.GetCard(ace).rank, bj::kAce);
  EXPECT_EQ(shoe.GetCard(ace).suit, 0);
  EXPECT_EQ(shoe.FindCard(0x10), bj::kNoCard) << "the one ace of clubs is out of the shoe now";
  const int king = shoe.FindCard(0x4C);
  ASSERT_NE(king, bj::kNoCard);
  EXPECT_EQ(shoe.GetCard(king).rank, 13);
  EXPECT_EQ(shoe.GetCard(king).suit, 3);
  EXPECT_EQ(shoe.FindCard(0x0D), bj::kNoCard) << "a rank nibble of 13 names no card";
  EXPECT_EQ(shoe.FindCard(0x50), bj::kNoCard) << "a suit nibble of 5 names no card";
  EXPECT_EQ(shoe.FindCard(0x00), bj::kNoCard);
}

TEST(ShoeTest, CardBytesAndPointValues) {
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= bj::kAce; ++rank) {
      bj::Card card;
      card.rank = static_cast<int8_t>(rank);
      card.suit = static_cast<int8_t>(suit);
      int r = 0;
      int s = 0;
      ASSERT_TRUE(bj::DecodeCardByte(bj::CardByte(card), &r, &s));
      EXPECT_EQ(r, rank);
      EXPECT_EQ(s, suit);
    }
  }
  bj::Card ace;
  ace.rank = bj::kAce;
  ace.suit = 2;
  bj::Card king;
  king.rank = 13;
  king.suit = 3;
  EXPECT_EQ(bj::PointValue(ace), 11);
  EXPECT_EQ(bj::PointValue(king), 10);
}

// A one-deck table whose deal goes on until the shoe runs out: the hands hold
// every card dealt, hits keep coming to the current seat.
class RecycleTest : public testing::Test {
 protected:
  RecycleTest() : table_(bj::PresetRules(bj::kPresetDowntownVegas), 99) {
    for (int seat = 0; seat < bj::kPlayerSeats; ++seat) {
      bj::Seat& s = table_.GetSeat(seat);
      s.SetPresent(true);
      s.SetHuman(true);
      s.SetWallet(&banks_[seat]);
    }
    table_.SetMinimumBet(MakeMoney(5, 0));
  }

  std::vector<int> TableCards() const {
    std::vector<int> ids;
    for (int seat = 0; seat < bj::kSeats; ++seat) {
      const bj::Hand& hand = table_.GetSeat(seat).GetHand();
      for (int i = 0; i < hand.ListCount(); ++i) ids.push_back(hand.CardAt(i));
    }
    return ids;
  }

  bj::Table table_;
  Purse banks_[bj::kPlayerSeats] = {Purse(MakeMoney(1000, 0)),
                                                Purse(MakeMoney(1000, 0)),
                                                Purse(MakeMoney(1000, 0)),
                                                Purse(MakeMoney(1000, 0))};
};

TEST_F(RecycleTest, NoCardOnTheTableIsDealtAgainAndTheCountStartsFromTheTable) {
  // Burn cards over several deals so that discards exist, then hold one deal
  // open for long enough to run through the shoe.
  for (int round = 0; round < 2; ++round) {
    table_.ResetRound();
    for (int seat = 0; seat < bj::kPlayerSeats; ++seat) ASSERT_TRUE(table_.GetSeat(seat).PlaceMainBet(MakeMoney(5, 0)));
    table_.DealInitialCards();
  }
  const int beforeRecycle = table_.GetShoe().CardsLeft();
  ASSERT_GT(beforeRecycle, 0);
  const std::vector<int> dealt = TableCards();
  std::set<int> onTable(dealt.begin(), dealt.end());
  ASSERT_EQ(onTable.size(), dealt.size());
  // Hits go round the four seats: 32 cards run the shoe out, then the ten
  // discards of the first deal come back, of which eight are dealt.
  int seat = 0;
  bool recycled = false;
  for (int hit = 0; hit < 40; ++hit) {
    table_.SetCurrentSeat(seat);
    table_.GetSeat(seat).SetAction(bj::kActionHit);
    const int id = table_.DealHitCard();
    ASSERT_NE(id, bj::kNoCard) << "hit " << hit;
    EXPECT_TRUE(onTable.insert(id).second) << "card " << id << " dealt twice in one deal";
    seat = (seat + 1) % bj::kPlayerSeats;
    if (table_.GetShoe().GetReshuffleFlag() && !recycled) {
      recycled = true;
      // Right after the recycle: the count holds the table's face-up cards only.
      int running = 0;
      int seen = 0;
      for (int tableId : TableCards()) {
        const bj::Card& card = table_.GetShoe().GetCard(tableId);
        ++seen;
        if (!card.counted) continue;
        const int v = bj::PointValue(card);
        running += v <= 6 ? 1 : (v >= 10 ? -1 : 0);
      }
      EXPECT_EQ(table_.GetCount().CardsSeen(), seen);
      EXPECT_EQ(table_.GetCount().RunningCount(), running);
      EXPECT_EQ(table_.GetShoe().CardsLeft(), 52 - static_cast<int>(TableCards().size()));
    }
  }
  EXPECT_TRUE(recycled);
  // The next deal starts from a full shoe.
  EXPECT_TRUE(table_.GetShoe().NeedsShuffle());
  EXPECT_TRUE(table_.ResetRound());
  EXPECT_EQ(table_.GetShoe().CardsLeft(), 52);
  EXPECT_EQ(table_.GetCount().CardsSeen(), 0);
}

TEST_F(RecycleTest, AShoeWithEveryCardOnTheTableDealsNothing) {
  table_.ResetRound();
  ASSERT_TRUE(table_.GetSeat(0).PlaceMainBet(MakeMoney(5, 0)));
  table_.DealInitialCards();
  // Seat 0 takes the rest of the deck across split hands' worth of room.
  int dealt = 0;
  table_.SetCurrentSeat(0);
  for (int i = 0; i < 60; ++i) {
    if (table_.GetSeat(table_.CurrentSeat()).GetHand().CardCount() >= bj::Hand::kMaxSubHandCards) {
      table_.SetCurrentSeat(table_.CurrentSeat() + 1);
      if (table_.CurrentSeat() >= bj::kPlayerSeats) break;
    }
    if (table_.DealHitCard() == bj::kNoCard) break;
    ++dealt;
  }
  std::vector<int> ids = TableCards();
  std::set<int> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size()) << "no card twice on the table, however long the deal";
  EXPECT_EQ(static_cast<int>(ids.size()), 52) << "the deal goes on until every card is out";
  EXPECT_EQ(dealt, 48);
}

}  // namespace

namespace {

// The initial deal against the same deal made card by card with DealCardToSeat
// (players from seat 0 up, then the dealer, twice), from the same shoe left
// with a given number of cards: the hands, the faces, the count and the shoe
// end the same, the recycling at the end of the shoe included.
struct InitialDealCase {
  const char* name;
  int32_t preset;
  int players;  // seats 0.. with a bet
  bool humans;  // else computer players, face down in a one-deck game
  int cardsLeft;
};

class InitialDealTest : public testing::TestWithParam<InitialDealCase> {};

struct DealtTable {
  explicit DealtTable(const InitialDealCase& c) : table(bj::PresetRules(c.preset), 321) {
    for (int seat = 0; seat < bj::kPlayerSeats; ++seat) {
      bj::Seat& s = table.GetSeat(seat);
      s.SetPresent(true);
      s.SetHuman(c.humans);
      s.SetWallet(&banks[seat]);
    }
    table.SetMinimumBet(MakeMoney(5, 0));
    table.ResetRound();
    for (int seat = 0; seat < c.players; ++seat) EXPECT_TRUE(table.GetSeat(seat).PlaceMainBet(MakeMoney(5, 0)));
    // Cards dealt to the discards until the shoe holds the case's number: they
    // come back when it runs out.
    bj::Shoe& shoe = table.GetShoe();
    while (shoe.CardsLeft() > c.cardsLeft) shoe.ResetCard(shoe.DealCard());
  }
  /// Everything the deal leaves behind, in one line per seat.
  std::vector<std::string> State() const {
    std::vector<std::string> lines;
    for (int seat = 0; seat < bj::kSeats; ++seat) {
      const bj::Hand& hand = table.GetSeat(seat).GetHand();
      std::string line = "seat " + std::to_string(seat) + ":";
      for (int i = 0; i < hand.ListCount(); ++i) {
        const bj::Card& card = table.GetShoe().GetCard(hand.CardAt(i));
        line += " " + std::to_string(hand.CardAt(i)) + (card.faceUp ? "u" : "d") + (card.counted ? "c" : "") +
                "@" + std::to_string(card.owner);
      }
      lines.push_back(line);
    }
    const bj::CardCount& count = table.GetCount();
    const bj::Shoe& shoe = table.GetShoe();
    lines.push_back("count " + std::to_string(count.CardsSeen()) + " " + std::to_string(count.RunningCount()) + " " +
                    std::to_string(count.AcesSeen()) + " true " + std::to_string(count.TrueCount()));
    lines.push_back("shoe " + std::to_string(shoe.CardsLeft()) + " next " + std::to_string(shoe.GetNextIndex()) +
                    (shoe.GetReshuffleFlag() ? " recycled" : "") + " last " + std::to_string(table.LastDealtCard()));
    return lines;
  }

  bj::Table table;
  Purse banks[bj::kPlayerSeats] = {Purse(MakeMoney(1000, 0)), Purse(MakeMoney(1000, 0)), Purse(MakeMoney(1000, 0)),
                                   Purse(MakeMoney(1000, 0))};
};

TEST_P(InitialDealTest, DealsAsCardByCard) {
  const InitialDealCase& c = GetParam();
  DealtTable together(c);
  DealtTable oneByOne(c);
  ASSERT_EQ(together.State(), oneByOne.State()) << "the same table before the deal";
  together.table.DealInitialCards();
  for (int round = 0; round < 2; ++round) {
    for (int seat = 0; seat < c.players; ++seat) oneByOne.table.DealCardToSeat(seat);
    oneByOne.table.DealCardToSeat(bj::kDealerSeat);
  }
  EXPECT_EQ(together.State(), oneByOne.State());
  EXPECT_EQ(together.table.GetSeat(bj::kDealerSeat).GetHand().ListCount(), 2);
  EXPECT_EQ(together.table.GetPhase(), bj::kPhaseDealt);
  // The hole card counts once it is turned up, on both.
  together.table.RevealDealerHand();
  oneByOne.table.RevealDealerHand();
  EXPECT_EQ(together.State(), oneByOne.State());
}

// A deal of n players takes 2 (n + 1) cards: one more left deals them all at
// once, exactly as many or fewer recycle the discards on the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialDealTest,
    testing::Values(InitialDealCase{"OnePlayerFullShoe", bj::kPresetLasVegasStrip, 1, true, 208},
                    InitialDealCase{"OnePlayerOneToSpare", bj::kPresetLasVegasStrip, 1, true, 5},
                    InitialDealCase{"OnePlayerExactlyEnough", bj::kPresetLasVegasStrip, 1, true, 4},
                    InitialDealCase{"OnePlayerRunsOutMidDeal", bj::kPresetLasVegasStrip, 1, true, 2},
                    InitialDealCase{"FourPlayersOneToSpare", bj::kPresetAtlanticCity, 4, true, 11},
                    InitialDealCase{"FourPlayersExactlyEnough", bj::kPresetAtlanticCity, 4, true, 10},
                    InitialDealCase{"TwoComputersOneDeck", bj::kPresetDowntownVegas, 2, false, 40},
                    InitialDealCase{"ThreeComputersOneDeckRunsOut", bj::kPresetDowntownVegas, 3, false, 5}),
    [](const testing::TestParamInfo<InitialDealCase>& info) { return std::string(info.param.name); });

}  // namespace
