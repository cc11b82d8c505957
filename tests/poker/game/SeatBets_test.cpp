/*
 * Checks how SeatBets turns a call, bet, raise or blind into a payment, a caption, a talk code and
 * an all-in state. Start deals a fresh round in which position 0 has opened or checked and seat 1
 * is to act; Bets then makes a short-lived SeatBets that reports into the fixture's paid, talk and
 * stack. Amounts in the cases are bet units, while purses, captions and the raise cap are in
 * dollars, hence the factors of GetBetUnit. The last test follows an uncalled bet back to its
 * owner.
 */
#include "poker/game/SeatBets.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace poker {
namespace {

// In order: nothing to say (the blinds), call, bet, raise, all in.
constexpr ActionTalkCodes kCodes{0, 3, 4, 5, 6};
// Not one of the codes above, so an action that failed to set talk would show.
constexpr int32_t kStale = 99;

// Three players in positions 0, 1, 2 at seats 0, 1, 2; position 0 has opened
// with `opening` units (0: nobody has bet) and seat 1 acts with a stack of
// `stack` units. What the actions pay goes down in `paid`.
class SeatBetsFixture : public ::testing::Test {
 protected:
  SeatBetsFixture() : game(kTexasHoldem, 3) { game.SetLimits(5); }

  // Only seat 1 gets the stack under test; the others hold 1000 units and never run short. Seats
  // equal positions here, which lets the tests use 1 for both.
  void Start(int32_t opening, int32_t stack) {
    const int32_t unit = game.GetBetUnit();
    for (int32_t s = 0; s < 3; ++s) {
      purses[s] = Purse(Money{s == 1 ? stack * unit : 1000 * unit, 0});
      game.SeatPlayer(s, kComputerPlayer, s, &purses[s]);
      game.GetPlayer(s)->SetPlaying(kInHand);
      game.GetPlayer(s)->SetBettingPosition(s);
    }
    PotManager& pot = game.GetPotManager();
    pot.Init(3);
    pot.StartBettingRound(0, 4);
    if (opening > 0) {
      pot.Bet(opening);
    } else {
      // Checking passes the turn to position 1 with nothing to call, as an opening bet or blind
      // needs.
      pot.Check();
    }
    // The pot keeps its own turn by position, and the game's acting seat is set separately; both
    // must point at the same player.
    game.SetCurrentSeat(1);
    // -1 tells "no payment made" apart from a payment of 0.
    paid = -1;
    talk = kStale;
  }
  // The callback only notes the units and moves no money, so seat 1's purse stays as Start filled
  // it.
  SeatBets Bets() {
    return SeatBets(game, kCodes, talk, stack, [this](PokerPlayer& p, int32_t units) {
      EXPECT_EQ(p.GetSeat(), 1);
      paid = units;
    });
  }
  const PokerPlayer& Actor() const { return *game.GetPlayer(1); }

  PokerGame game;
  std::array<Purse, 3> purses;
  int32_t paid = -1;
  int32_t talk = kStale;
  // Written by SeatBets: the acting player's money in bet units, as it was before he paid.
  int32_t stack = 0;
};

enum class Kind { kCall, kBet, kRaise, kBlind, kBlindRaise };

// A payment that takes the last unit is already all in, not only one that falls short: calling 4
// with a stack of 4 and with a stack of 3 both go all in, paying 4 and 3.
TEST_F(SeatBetsFixture, ActionsPayWhatTheStackAllowsAndGoAllInWhenShort) {
  struct Case {
    const char* name;
    Kind kind;
    int32_t opening, stack, amount;
    // The caption's figure is not always what was paid. A raise of 2 over a bet of 2 pays 4 but
    // shows 2, and a blind raise to 2 over a blind of 1 pays 2 and shows 1. An all-in caption
    // shows the whole payment.
    int32_t paid, caption, captionUnits, talk, playing;
    // A raise that cannot pass the call is no raise: facing 4 with a stack of 4, the player pays 4
    // and his count stays 0.
    int32_t raises;  // the seat's raises in the round; -1 not asked
  } cases[] = {
      {"a call", Kind::kCall, 2, 10, 0, 2, kCaptionCall, 2, 3, kInHand, -1},
      {"a call of the whole stack is all in", Kind::kCall, 4, 4, 0, 4, kCaptionAllIn, 4, 6, kAllInPlaying, -1},
      {"a short call is all in", Kind::kCall, 4, 3, 0, 3, kCaptionAllIn, 3, 6, kAllInPlaying, -1},
      {"an opening bet", Kind::kBet, 0, 10, 2, 2, kCaptionOpen, 2, 4, kInHand, -1},
      {"a bet of the whole stack is all in", Kind::kBet, 0, 2, 2, 2, kCaptionAllIn, 2, 6, kAllInPlaying, -1},
      {"a raise pays the call and the raise", Kind::kRaise, 2, 10, 2, 4, kCaptionRaise, 2, 5, kInHand, 1},
      {"a raise to the whole stack is all in", Kind::kRaise, 2, 4, 2, 4, kCaptionAllIn, 4, 6, kAllInPlaying, 1},
      {"a raise that cannot pass the call calls all in", Kind::kRaise, 4, 4, 2, 4, kCaptionAllIn, 4, 6,
       kAllInPlaying, 0},
      {"a blind", Kind::kBlind, 0, 10, 1, 1, kCaptionBlindOpen, 1, 0, kInHand, -1},
      {"a blind of the whole stack is all in", Kind::kBlind, 0, 1, 1, 1, kCaptionAllIn, 1, 6, kAllInPlaying, -1},
      {"the blind raise to the early bet", Kind::kBlindRaise, 1, 10, 2, 2, kCaptionBlindRaise, 1, 0, kInHand, -1},
      {"a blind raise past the stack is all in", Kind::kBlindRaise, 1, 2, 2, 2, kCaptionAllIn, 2, 6, kAllInPlaying,
       -1},
      {"a blind raise with no more than the blind calls all in", Kind::kBlindRaise, 2, 2, 4, 2, kCaptionAllIn, 2, 6,
       kAllInPlaying, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.opening, c.stack);
    int32_t answer = 0;
    switch (c.kind) {
      case Kind::kCall: answer = Bets().Call(0); break;
      case Kind::kBet: answer = Bets().Bet(0, c.amount, kCaptionOpen); break;
      case Kind::kRaise: answer = Bets().Raise(0, c.amount); break;
      case Kind::kBlind: answer = Bets().BlindBet(c.amount); break;
      case Kind::kBlindRaise: answer = Bets().BlindRaise(c.amount); break;
    }
    EXPECT_NE(answer, kTrialAction);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(stack, c.stack);
    EXPECT_EQ(talk, c.talk);
    std::string line1, line2;
    // The expected text comes from the same caption function, so this checks the choice of caption
    // and amount rather than the wording.
    ActionCaptionLines(c.caption, c.captionUnits * game.GetBetUnit(), &line1, &line2);
    EXPECT_EQ(Actor().GetActionLine1().text, line1);
    EXPECT_EQ(Actor().GetActionLine2().text, line2);
    EXPECT_EQ(Actor().IsPlaying(), c.playing);
    EXPECT_EQ(game.GetPotManager().GetBetTotal(1), c.paid);
    if (c.raises >= 0) {
      EXPECT_EQ(game.GetPotManager().GetRoundRaises(1), c.raises);
    }
  }
}

// Passing 1 as the first argument asks what the action would be. The talk code is set as if it
// were done, all in included, but nothing is paid, the player's state stays, and the amount to
// call is still the opening bet.
TEST_F(SeatBetsFixture, TrialOnlyTellsWhatTheActionWouldBe) {
  struct Case {
    const char* name;
    Kind kind;
    int32_t opening, stack, talk;
  } cases[] = {
      {"a call", Kind::kCall, 2, 10, 3},
      {"a call all in", Kind::kCall, 4, 3, 6},
      {"a bet", Kind::kBet, 0, 10, 4},
      {"a raise", Kind::kRaise, 2, 10, 5},
      {"a raise that can only call", Kind::kRaise, 4, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.opening, c.stack);
    const int32_t answer = c.kind == Kind::kCall  ? Bets().Call(1)
                           : c.kind == Kind::kBet ? Bets().Bet(1, 2, kCaptionOpen)
                                                  : Bets().Raise(1, 2);
    EXPECT_EQ(answer, kTrialAction);
    EXPECT_EQ(talk, c.talk);
    EXPECT_EQ(paid, -1);
    EXPECT_EQ(Actor().IsPlaying(), kInHand);
    EXPECT_EQ(game.GetPotManager().GetAmountToCall(), c.opening);
  }
}

// The cap is the smaller of the fixed bet and the stack left after calling, never below 0. With 2
// to call, a stack of 3 leaves 1; with 4 to call, the same stack leaves nothing and the cap is 0.
TEST_F(SeatBetsFixture, RaiseCapIsTheFixedBetOrWhatIsLeftAfterCalling) {
  struct Case {
    int32_t opening, stack, fixed, units;
  } cases[] = {{2, 10, 2, 2}, {2, 3, 2, 1}, {4, 3, 2, 0}, {0, 1, 2, 1}};
  for (const Case& c : cases) {
    Start(c.opening, c.stack);
    EXPECT_EQ(Bets().RaiseCap(c.fixed), c.units * game.GetBetUnit())
        << "opening " << c.opening << " stack " << c.stack;
  }
}

// The opener bet 5 and is called for only 2, so 3 units come back once no one else can call.
// Before that the function answers -1 and leaves `dollars` as it was.
TEST_F(SeatBetsFixture, UncalledBetGoesBackToItsSeat) {
  Start(5, 2);
  int32_t dollars = -1;
  EXPECT_EQ(ReturnUncalledBet(game, dollars), -1);  // nothing uncalled yet
  EXPECT_EQ(dollars, -1);
  Bets().Call(0);  // all in for 2 of the 5
  game.SetCurrentSeat(2);
  // With seat 1 all in and seat 2 folded, the opener has nobody left to bet against, so the
  // betting closes.
  ASSERT_EQ(game.GetPotManager().Fold(), kNoMoreBetting);
  const int32_t before = game.GetPlayer(0)->GetMoney();
  EXPECT_EQ(ReturnUncalledBet(game, dollars), 0);
  EXPECT_EQ(dollars, 3 * game.GetBetUnit());
  EXPECT_EQ(game.GetPlayer(0)->GetMoney(), before + dollars);
}

}  // namespace
}  // namespace poker
