/*
 * Checks how a hand starts: which seats are dealt in, and how the down cards then travel round
 * them. The fixture gives each seated player a whole number of bet units, so a row of numbers
 * reads as who can pay. DealInPlayers hands out the betting positions in seat order, and
 * DealDownCardInTurn then deals one card per call, starting from the current seat.
 */
#include "poker/game/HandDeal.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace poker {
namespace {

// Seats 0..7: empty (-1) or seated with so many bet units.
class HandDealFixture : public ::testing::Test {
 protected:
  HandDealFixture() : game(kTexasHoldem, 5) { game.SetLimits(5); }
  void Seat(const std::array<int32_t, kSeatCount>& units) {
    for (int32_t s = 0; s < kSeatCount; ++s) {
      // A seat with -1 is left unfilled, while 0 units seats a player with an empty purse; neither
      // is given a betting position.
      if (units[s] < 0) continue;
      purses[s] = Purse(Money{units[s] * game.GetBetUnit(), 0});
      game.SeatPlayer(s, s == kHumanSeat ? kHumanPlayer : kComputerPlayer, s, &purses[s]);
    }
  }
  PokerGame game;
  std::array<Purse, kSeatCount> purses;
};

TEST_F(HandDealFixture, PlayersWhoCanPayAUnitAreDealtInBySeat) {
  // Seat 1 empty, seat 3 short of a unit, seat 6 exactly one unit.
  Seat({4, -1, 9, 0, 2, 7, 1, 3});
  std::vector<int32_t> started;
  const int32_t n = DealInPlayers(game, [&](int32_t seat) { started.push_back(seat); });
  EXPECT_EQ(n, 6);
  EXPECT_EQ(started, (std::vector<int32_t>{0, 2, 4, 5, 6, 7}));
  const std::array<int32_t, kSeatCount> positions{0, -1, 1, -1, 2, 3, 4, 5};
  for (int32_t s = 0; s < kSeatCount; ++s) {
    EXPECT_EQ(game.GetPlayer(s)->GetBettingPosition(), positions[s]) << "seat " << s;
    EXPECT_EQ(game.GetPlayer(s)->IsPlaying(), positions[s] < 0 ? kNotPlaying : kInHand) << "seat " << s;
  }
}

TEST_F(HandDealFixture, DownCardsGoRoundTheSeatsStillInTheHand) {
  Seat({5, 5, 5, 5, -1, 5, 5, 5});
  const int32_t n = DealInPlayers(game, [](int32_t) {});
  ASSERT_EQ(n, 7);
  // Seat 2 sits this one out, seat 6 is all in: it is dealt to all the same.
  game.GetPlayer(2)->SetPlaying(kNotPlaying);
  game.GetPlayer(6)->SetPlaying(kAllInPlaying);
  game.GetDeck().Shuffle();
  game.SetCurrentSeat(3);
  int32_t dealt = 0, rounds = 0;
  std::vector<int32_t> order;
  for (int32_t card = 0; card < 12; ++card) {
    order.push_back(game.GetCurrentSeat());
    // The 6 is the number of seats dealt to, since seat 2 has left the seven. The call returns
    // true on each sixth card and puts dealt back to 0, so twelve cards make two rounds.
    if (DealDownCardInTurn(game, 6, dealt)) ++rounds;
  }
  EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 6, 7, 0, 1, 3, 5, 6, 7, 0, 1}));
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(dealt, 0);
  for (int32_t s : {0, 1, 3, 5, 6, 7}) EXPECT_EQ(game.GetPlayer(s)->GetCardCount(), 2) << "seat " << s;
  EXPECT_EQ(game.GetPlayer(2)->GetCardCount(), 0);
}

}  // namespace
}  // namespace poker
