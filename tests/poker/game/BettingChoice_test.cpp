/*
 * Checks the player's betting prompt and the prompt shown before a deal, through real game and pot
 * objects. The betting tests seat three players, start a pot round, play the bets that come before
 * the human, then call Setup and read back labels, amounts, suggestion and help text. Order
 * matters: Setup comes after the pot actions, since the call amount and the raise state come from
 * them. The last test covers the deal prompt, which sets the round's bets on the game and advances
 * the tournament hand count.
 */
#include "poker/game/BettingChoice.h"

#include <gtest/gtest.h>

#include <array>

namespace poker {
namespace {

// Three players; with the dealer at seat 5 the positions are seat 6, seat 1
// and the human at seat 5.
class BettingFixture : public ::testing::Test {
 protected:
  // Can be called again within one test to start over with other money. A failed ASSERT here only
  // leaves this function, so the calling test would carry on.
  void Table(int32_t humanMoney) {
    purses[1] = Purse(Money{5000000, 0});
    purses[5] = Purse(Money{humanMoney, 0});
    purses[6] = Purse(Money{5000000, 0});
    game.SeatPlayer(1, kComputerPlayer, 1, &purses[1]);
    game.SeatPlayer(5, kHumanPlayer, 100, &purses[5]);
    game.SeatPlayer(6, kComputerPlayer, 6, &purses[6]);
    game.SetDealer(5);
    ASSERT_EQ(game.AssignBettingPositions(), 3);
    game.SetCurrentSeat(kHumanSeat);
  }
  PotManager& Pot() { return game.GetPotManager(); }
  PokerGame game{kFiveDraw, 1};
  // Indexed by seat number. The game is given their addresses, so they live in the fixture and not
  // in Table.
  std::array<Purse, kSeatCount> purses;
  BettingChoice choice;
};

TEST_F(BettingFixture, NothingToCallReadsCheckAndOpenOrRaiseInTheBlindRound) {
  Table(500);
  Pot().Init(3);
  // Position 2 is the human, who acts first here, so there is no bet to call.
  Pot().StartBettingRound(2, 3);
  choice.Setup(game, 20, 0, kRaiseOpenButton);
  EXPECT_STREQ(choice.CheckCallLabel(), "Check");
  EXPECT_STREQ(choice.RaiseOpenLabel(), "Open");
  EXPECT_EQ(choice.CallAmountText(), "");
  EXPECT_EQ(choice.RaiseAmountText(), "$20");
  EXPECT_TRUE(choice.IsRaiseEnabled());
  EXPECT_EQ(choice.GetSuggested(), kRaiseOpenButton);
  EXPECT_EQ(choice.GetTitle(), "Betting (Pot $0)");
  EXPECT_EQ(choice.ButtonHelp(),
            "Click the Check button to remain in the hand without increasing the current bet.\n\nClick the Open "
            "button to start the betting for this round by betting the amount shown.");
  // The pot is unchanged and there is still nothing to call; the third argument, now 1, turns Open
  // into Raise.
  choice.Setup(game, 20, 1, kNoButton);
  EXPECT_STREQ(choice.CheckCallLabel(), "Check");
  EXPECT_STREQ(choice.RaiseOpenLabel(), "Raise");
}

TEST_F(BettingFixture, FacingABetShowsTheCallCappedAtTheMoneyAndTheRaise) {
  struct Case {
    int32_t humanMoney, bet, raise;
    // With $7 against a bet of $10 the call shows $7, but the raise text stays at the $20 passed
    // in. A raise of 0 disables the button and blanks its text.
    const char* callText;
    const char* raiseText;
    bool raiseEnabled;
  } cases[] = {
      {500, 10, 20, "$10", "$20", true},
      {7, 10, 20, "$7", "$20", true},
      {5000000, 1000, 1000000, "$1,000", "$1,000,000", true},
      {500, 10, 0, "$10", "", false},
  };
  for (const Case& c : cases) {
    Table(c.humanMoney);
    Pot().Init(3);
    Pot().StartBettingRound(0, 3);
    // Positions 0 and 1 act, which brings the turn to the human at position 2.
    Pot().Bet(c.bet);
    Pot().Call();
    ASSERT_EQ(Pot().GetCurrentPosition(), 2);
    choice.Setup(game, c.raise, 0, kRaiseOpenButton);
    EXPECT_STREQ(choice.CheckCallLabel(), "Call");
    EXPECT_STREQ(choice.RaiseOpenLabel(), "Raise");
    EXPECT_EQ(choice.CallAmountText(), c.callText);
    EXPECT_EQ(choice.RaiseAmountText(), c.raiseText);
    EXPECT_EQ(choice.IsRaiseEnabled(), c.raiseEnabled);
    EXPECT_EQ(choice.GetSuggested(), c.raiseEnabled ? kRaiseOpenButton : kCheckCallButton);
    const std::string help = choice.ButtonHelp();
    // Searching backwards from index 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(help.rfind("Click the Call button", 0), 0u);
    EXPECT_NE(help.find("click the Fold button to drop out."), std::string::npos);
  }
}

TEST_F(BettingFixture, NoRaisesLeftDisablesRaiseAndMovesTheSuggestion) {
  Table(500);
  Pot().Init(3);
  // One raise is allowed and position 1 uses it. The human owes 10 + 10 = $20, and the pot holds
  // 10 + 20 = $30.
  Pot().StartBettingRound(0, 1);
  Pot().Bet(10);
  Pot().Raise(10);
  ASSERT_EQ(Pot().CanRaise(), 0);
  choice.Setup(game, 10, 0, kRaiseOpenButton);
  EXPECT_FALSE(choice.IsRaiseEnabled());
  EXPECT_EQ(choice.RaiseAmountText(), "");
  EXPECT_EQ(choice.GetSuggested(), kCheckCallButton);
  EXPECT_NE(choice.ButtonHelp().find("You cannot raise at this time"), std::string::npos);
  EXPECT_EQ(choice.CallAmountText(), "$20");
  EXPECT_EQ(choice.GetTitle(), "Betting (Pot $30)");
  // The raise (its click, hot key or menu command) does nothing while disabled.
  EXPECT_FALSE(choice.Press(kRaiseOpenButton));
  EXPECT_TRUE(choice.IsOpen());
  EXPECT_EQ(choice.GetAnswer(), kAnswerNone);
  // The first accepted press sets the answer and closes the choice; later presses return false and
  // leave the answer alone until Setup clears it.
  EXPECT_TRUE(choice.Press(kFoldButton));
  EXPECT_EQ(choice.GetAnswer(), kFoldButton);
  EXPECT_FALSE(choice.IsOpen());
  EXPECT_FALSE(choice.Press(kCheckCallButton));
  EXPECT_EQ(choice.GetAnswer(), kFoldButton);
  choice.Setup(game, 10, 0, kNoButton);
  EXPECT_EQ(choice.GetAnswer(), kAnswerNone);
  EXPECT_EQ(choice.GetSuggested(), kNoButton);
}

TEST(DealPromptTest, OpeningSetsTheRoundBetsAndDealCountsTournamentHands) {
  // The ante is half the minimum, rounded down (25 gives 12, 1 gives 0), the blind equals it, and
  // the late bet is twice the early one.
  struct Case {
    int32_t minimum, ante, early, late;
    const char* text;
  } cases[] = {{25, 12, 25, 50, "Early round bet: $25\nLate round bet: $50"},
               {5000, 2500, 5000, 10000, "Early round bet: $5,000\nLate round bet: $10,000"},
               {1, 0, 1, 2, "Early round bet: $1\nLate round bet: $2"}};
  for (const Case& c : cases) {
    PokerGame game(kTexasHoldem, 1);
    EXPECT_EQ(OpenDealPrompt(game, c.minimum), c.text);
    EXPECT_EQ(game.GetAnte(), c.ante);
    EXPECT_EQ(game.GetBlind(), c.ante);
    EXPECT_EQ(game.GetEarlyBet(), c.early);
    EXPECT_EQ(game.GetLateBet(), c.late);
  }
  PokerGame game(kTexasHoldem, 1);
  int32_t hand = 1;
  // Without the tournament flag the hand number stays at 1; the two presses with it count to 3,
  // and the game holds the same number.
  PressDeal(game, false, &hand);
  EXPECT_EQ(hand, 1);
  PressDeal(game, true, &hand);
  PressDeal(game, true, &hand);
  EXPECT_EQ(hand, 3);
  EXPECT_EQ(game.GetTournamentHand(), 3);
}

}  // namespace
}  // namespace poker
