// The pai gow table's round at the server: the deal round the table, what each
// player may see of it, the checks of a set hand, the house way where a player
// sets none or an illegal one, and the settlement with the house's commission.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/paigow/rules/PaigowCards.h"
#include "server/tables/PaigowRound.h"

namespace {

using paigow::CardByte;
using paigow::MakeCard;
using tabled::kHiddenCard;
using tabled::PaigowRound;
using namespace tabled::paigowwire;
using Answer = PaigowRound::Answer;

constexpr int kJ = 11, kQ = 12, kK = 13, kA = 14;

// Place by place, first place 0: seat 0, 1, 2, 3, then the house.
const std::vector<CardByte> kFixture = {
    // seat 0: three pairs, aces kings queens: wins both hands
    MakeCard(kA, 0), MakeCard(kA, 1), MakeCard(kK, 0), MakeCard(kK, 1), MakeCard(kQ, 0), MakeCard(kQ, 1),
    MakeCard(kJ, 2),
    // seat 1: nine high, below the house in both hands
    MakeCard(9, 2), MakeCard(8, 0), MakeCard(7, 1), MakeCard(5, 0), MakeCard(4, 1), MakeCard(3, 2),
    MakeCard(2, 1),
    // seat 2: a pair of deuces over the house's ten high; nine-seven ties the house's two-card hand
    MakeCard(2, 2), MakeCard(2, 3), MakeCard(9, 3), MakeCard(7, 2), MakeCard(5, 1), MakeCard(4, 2),
    MakeCard(3, 3),
    // seat 3: no bet
    MakeCard(kK, 2), MakeCard(kK, 3), MakeCard(kQ, 2), MakeCard(kJ, 0), MakeCard(10, 1), MakeCard(8, 1),
    MakeCard(6, 0),
    // the house: ten high, nine-seven in its two-card hand
    MakeCard(10, 0), MakeCard(9, 1), MakeCard(7, 0), MakeCard(6, 1), MakeCard(4, 0), MakeCard(3, 1),
    MakeCard(2, 0)};

PaigowRound::Deck DeckStartingWith(const std::vector<CardByte>& top) {
  PaigowRound::Deck deck{};
  std::copy(top.begin(), top.end(), deck.begin());
  size_t at = top.size();
  for (int i = 0; i < paigow::kDeckSize; ++i) {
    const CardByte c = paigow::DeckCard(i);
    if (std::find(top.begin(), top.end(), c) == top.end()) deck[at++] = c;
  }
  return deck;
}

PaigowRound::Deck Ordered() { return DeckStartingWith({}); }

constexpr std::array<bool, 4> kAll = {true, true, true, true};

/// A round in which the seats bet `bets` (0 sits out) and the cards are dealt.
void BetAndDeal(PaigowRound& r, std::array<int32_t, 4> bets, const PaigowRound::Deck& deck, int first = 0) {
  r.StartBetting(kAll);
  for (int s = 0; s < 4; ++s) ASSERT_EQ(r.Bet(s, bets[s], 25, 2500, 1'000'000), Answer::kAccepted);
  r.Deal(deck, first);
}

std::set<CardByte> SeatCards(const PaigowRound& r, int seat) {
  const auto& c = r.State().seats[seat].cards;
  return {c, c + 7};
}

TEST(PaigowRoundTest, DealsSevenToEachPlaceRoundTheTableFromTheFirstPlace) {
  PaigowRound r;
  const auto deck = Ordered();
  BetAndDeal(r, {25, 25, 25, 25}, deck, 2);
  // First place 2: seat 2, seat 3, the house, seat 0, seat 1.
  const int order[5] = {2, 3, kHouse, 0, 1};
  for (int block = 0; block < 5; ++block) {
    const int place = order[block];
    const uint8_t* cards = place == kHouse ? r.State().houseCards : r.State().seats[place].cards;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cards[i], deck[block * 7 + i]) << "place " << place << " card " << i;
    EXPECT_EQ(r.PlaceOfDealt(block * 7), place);
  }
  // The undealt eighteen cards never go into the table's record.
  for (int i = kDealtCards; i < 52; ++i) EXPECT_EQ(r.State().deck[i], paigow::kNoCard);
}

TEST(PaigowRoundTest, EachPlayerSeesOnlyTheCardsOfTheSeatItPlaysUntilTheyAreTurned) {
  // A place nobody plays is no one's: not the sitting-out seat's player's, nor
  // whoever sits down where a player left before the hands are turned.
  struct Case {
    const char* what;
    std::array<int32_t, 4> bets;
    int left;  // the seat whose player left after the deal, -1 none
  };
  const Case cases[] = {{"every seat plays", {25, 25, 25, 25}, -1},
                        {"seat 1 sits out, seat 2's player left", {25, 0, 25, 25}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaigowRound r;
    BetAndDeal(r, c.bets, Ordered(), 1);
    if (c.left >= 0) r.Drop(c.left);
    const auto check = [&](int recipient, const char* when) {
      const auto mine = [&](int place) {
        return place == recipient && recipient < 4 && c.bets[place] > 0 && place != c.left;
      };
      const auto deal = r.DealFor(recipient);
      const auto copy = r.CopyFor(recipient);
      for (int i = 0; i < kDealtCards; ++i) {
        const int place = r.PlaceOfDealt(i);
        const bool own = mine(place) || r.Revealed(place);
        EXPECT_EQ(deal.cards[i] != kHiddenCard, own) << when << ": recipient " << recipient << " card " << i;
        EXPECT_EQ(copy.deck[i] != kHiddenCard, own) << when << ": recipient " << recipient << " deck " << i;
      }
      for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 7; ++i)
          EXPECT_EQ(copy.seats[p].cards[i] != kHiddenCard, mine(p) || r.Revealed(p))
              << when << ": recipient " << recipient << " seat " << p;
      for (int i = 0; i < 7; ++i) EXPECT_EQ(copy.houseCards[i] != kHiddenCard, r.Revealed(kHouse)) << when;
    };
    for (int recipient = 0; recipient < 8; ++recipient) check(recipient, "dealt");
    ASSERT_EQ(r.SetHand(0, r.State().seats[0].cards[0], r.State().seats[0].cards[1]) == Answer::kRefused, false);
    // Seat 0's set hand: its own cards to itself, card backs to the others.
    for (int recipient = 0; recipient < 4; ++recipient) {
      const auto m = r.SetHandFor(0, recipient);
      EXPECT_EQ(m.value == kHiddenCard, recipient != 0);
      EXPECT_EQ(m.value2 == kHiddenCard, recipient != 0);
    }
    r.SetUnsetByHouseWay();
    r.SetHouseHand();
    EXPECT_TRUE(r.Revealed(kHouse));
    EXPECT_FALSE(r.Revealed(0));
    for (int recipient = 0; recipient < 8; ++recipient) check(recipient, "house turned");
    r.Settle();
    for (int recipient = 0; recipient < 8; ++recipient) check(recipient, "showdown");
    EXPECT_EQ(r.SetHandFor(0, 3).value, r.SeatAt(0).hand.low1);
  }
}

TEST(PaigowRoundTest, ASetHandMustBeTheSeatsOwnTwoCardsAndLegal) {
  PaigowRound r;
  BetAndDeal(r, {25, 25, 25, 0}, DeckStartingWith(kFixture));
  const CardByte aceS = MakeCard(kA, 0), aceH = MakeCard(kA, 1);
  const CardByte seat1Nine = MakeCard(9, 2);
  struct Case {
    const char* what;
    int seat;
    CardByte a, b;
    Answer answer;
  };
  const Case cases[] = {
      {"another seat's card", 0, aceS, seat1Nine, Answer::kRefused},
      {"the house's card", 0, aceS, MakeCard(10, 0), Answer::kRefused},
      {"one card twice", 0, aceS, aceS, Answer::kRefused},
      {"a hidden code", 0, aceS, kHiddenCard, Answer::kRefused},
      {"no card", 0, paigow::kNoCard, aceS, Answer::kRefused},
      {"a seat without a bet", 3, MakeCard(kK, 2), MakeCard(kK, 3), Answer::kRefused},
      {"no seat", 5, aceS, aceH, Answer::kRefused},
      // Nine-eight in the two-card hand leaves seven high: the two-card hand beats the five.
      {"an illegal split", 1, seat1Nine, MakeCard(8, 0), Answer::kHouseWay},
      {"a second answer", 1, MakeCard(7, 1), MakeCard(5, 0), Answer::kRefused},
      {"a legal split", 0, aceS, aceH, Answer::kAccepted},
  };
  for (const Case& c : cases) EXPECT_EQ(r.SetHand(c.seat, c.a, c.b), c.answer) << c.what;
  // The illegal split was replaced by the house way: a legal hand of the seat's own cards.
  const auto& one = r.SeatAt(1);
  EXPECT_TRUE(one.handSet && one.byHouseWay);
  EXPECT_EQ((std::set<CardByte>{one.hand.low1, one.hand.low2}), (std::set<CardByte>{MakeCard(8, 0), MakeCard(7, 1)}));
  EXPECT_TRUE(SeatCards(r, 1).count(one.hand.low1) && SeatCards(r, 1).count(one.hand.low2));
  paigow::PaigowAI ai;
  EXPECT_TRUE(ai.IsLegalSplit(one.hand.cards, one.hand.low1, one.hand.low2));
  EXPECT_FALSE(r.SeatAt(0).byHouseWay);
  EXPECT_EQ(r.SeatAt(0).hand.low1, aceS);
  EXPECT_FALSE(r.AllHandsSet());  // seat 2 has not answered
  r.SetUnsetByHouseWay();
  EXPECT_TRUE(r.AllHandsSet());
  EXPECT_TRUE(r.SeatAt(2).byHouseWay);
  EXPECT_FALSE(r.SeatAt(3).handSet);
}

TEST(PaigowRoundTest, BetsAreRefusedOutsideTheTableLimitsAndTheBank) {
  struct Case {
    const char* what;
    int seat;
    int32_t amount;
    int64_t bankCents;
    Answer answer;
  };
  const Case cases[] = {
      {"below the minimum", 0, 24, 100'000, Answer::kRefused},
      {"above the maximum", 0, 251, 100'000, Answer::kRefused},
      {"more than the bank", 0, 100, 9'999, Answer::kRefused},
      {"negative", 0, -25, 100'000, Answer::kRefused},
      {"seat not asked", 2, 25, 100'000, Answer::kRefused},
      {"sitting out", 1, 0, 0, Answer::kAccepted},
      {"the whole bank", 0, 100, 10'000, Answer::kAccepted},
      {"a second bet", 0, 25, 100'000, Answer::kRefused},
  };
  PaigowRound r;
  r.StartBetting({true, true, false, true});
  for (const Case& c : cases) EXPECT_EQ(r.Bet(c.seat, c.amount, 25, 250, c.bankCents), c.answer) << c.what;
  EXPECT_FALSE(r.AllBetsIn());
  r.SitOutUnanswered();
  EXPECT_TRUE(r.AllBetsIn());
  EXPECT_TRUE(r.Plays(0));
  EXPECT_FALSE(r.Plays(1) || r.Plays(2) || r.Plays(3));
}

TEST(PaigowRoundTest, SettlesAgainstTheHouseWayWithTheCommissionOnAWin) {
  PaigowRound r;
  BetAndDeal(r, {25, 100, 50, 0}, DeckStartingWith(kFixture));
  r.SetUnsetByHouseWay();
  r.SetHouseHand();
  // The house way keeps ten high with nine-seven in the two-card hand.
  const std::set<CardByte> houseTwo = {r.House().low1, r.House().low2};
  EXPECT_EQ(houseTwo, (std::set<CardByte>{MakeCard(9, 1), MakeCard(7, 0)}));
  r.Settle();
  struct Expect {
    paigow::SeatResult result;
    bool five, two;
    int64_t net, commission;
  };
  const Expect want[3] = {
      {paigow::kResultWon, true, true, 2'300, 200},  // $25 pays $23: 95 % truncated
      {paigow::kResultLost, false, false, -10'000, 0},
      {paigow::kResultPush, true, false, 0, 0},  // the tied two-card hand goes to the house
  };
  for (int s = 0; s < 3; ++s) {
    const auto& seat = r.SeatAt(s);
    EXPECT_EQ(seat.result, want[s].result) << "seat " << s;
    EXPECT_EQ(seat.fiveWin, want[s].five) << "seat " << s;
    EXPECT_EQ(seat.twoWin, want[s].two) << "seat " << s;
    EXPECT_EQ(seat.netCents, want[s].net) << "seat " << s;
    EXPECT_EQ(seat.commissionCents, want[s].commission) << "seat " << s;
    EXPECT_EQ(r.State().seats[s].fiveCardWin, want[s].five ? 1 : 0);
    EXPECT_EQ(r.State().seats[s].twoCardWin, want[s].two ? 1 : 0);
  }
  EXPECT_EQ(r.SeatAt(3).netCents, 0);
  EXPECT_EQ(r.State().phase, kPhaseShowdown);
  // A seat whose player left plays no more: nothing of its stake is settled.
  PaigowRound left;
  BetAndDeal(left, {25, 100, 50, 0}, DeckStartingWith(kFixture));
  left.Drop(0);
  EXPECT_FALSE(left.Plays(0));
  EXPECT_EQ(left.SetHand(0, MakeCard(kA, 0), MakeCard(kA, 1)), Answer::kRefused);
  left.SetUnsetByHouseWay();
  left.SetHouseHand();
  left.Settle();
  EXPECT_EQ(left.SeatAt(0).netCents, 0);
  EXPECT_EQ(left.SeatAt(1).netCents, -10'000);
  // A void round returns every stake.
  r.Void();
  for (int s = 0; s < 3; ++s) EXPECT_EQ(r.SeatAt(s).netCents, 0);
  EXPECT_EQ(r.SeatAt(0).result, paigow::kResultPush);
}

TEST(PaigowRoundTest, ANewRoundForgetsTheCardsButKeepsTheSeats) {
  PaigowRound r;
  r.MutableState().tableCode = 'Q';
  r.MutableState().seats[1].head.present = 1;
  r.MutableState().seats[1].bank = 900;
  BetAndDeal(r, {25, 25, 25, 25}, Ordered());
  r.SetUnsetByHouseWay();
  r.SetHouseHand();
  r.Settle();
  r.StartBetting({false, true, false, false});
  const auto& st = r.State();
  EXPECT_EQ(st.tableCode, 'Q');
  EXPECT_EQ(st.phase, kPhaseBetting);
  EXPECT_EQ(st.seats[1].head.present, 1);
  EXPECT_EQ(st.seats[1].bank, 900);
  EXPECT_EQ(st.seats[1].head.gameByte, 1);
  EXPECT_EQ(st.seats[0].head.gameByte, 0);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(st.seats[p].cards[0], paigow::kNoCard);
  EXPECT_EQ(st.houseTwoCard[0], paigow::kNoCard);
  EXPECT_FALSE(r.Revealed(kHouse));
}

}  // namespace
