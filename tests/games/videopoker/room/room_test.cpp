// The video poker room played through its machine as a person plays it: the
// demonstration hand, Bet Max and the deal, holds, the draw and its pay, the
// money slot, practice mode stopping a draw off the advice, and leaving or
// quitting with cards held.

#include "tests/games/videopoker/room/VPokerWorld.h"

namespace {

using vpoker_test::VideoPokerRoom;
using videopoker::Phase;

TEST_F(VideoPokerRoom, EnteringShowsAJudgedHandAndMovesNoMoney) {
  Enter(0, 4, 1000);
  EXPECT_EQ(BankDollars(), 1000);
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(G()->CoinValue(), 5);
  EXPECT_EQ(G()->GetPhase(), Phase::kBetting);
  EXPECT_EQ(G()->Hand().Count(), 5);
}

TEST_F(VideoPokerRoom, BetMaxDealsAndTheDrawPaysIntoTheCredits) {
  Enter(5, 3, 1000);
  M()->BetMax();
  EXPECT_EQ(BankDollars(), 995);
  ASSERT_TRUE(RunToIdle());
  ASSERT_EQ(G()->GetPhase(), Phase::kHolding);
  M()->ShowHint();
  EXPECT_TRUE(G()->HoldsMatchAdvice());
  M()->DealOrDraw();
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(G()->GetPhase(), Phase::kBetting);
  const int32_t win = WinOfHand(5);
  EXPECT_EQ(G()->Credits(), win);
  M()->CashOut();
  EXPECT_EQ(BankDollars(), 995 + win);
  EXPECT_EQ(Record(0)->bank.dollars, 995 + win) << "the bank is saved in the player's record";
}

TEST_F(VideoPokerRoom, TheMoneySlotWaitsForTheDealToEnd) {
  Enter(1, 3, 1000);
  M()->BetMax();
  Frame();
  ASSERT_TRUE(M()->Busy());
  M()->OpenCreditDialog();
  Frame();
  EXPECT_NE(State(), VPokerRoomScript::kCreditDialog);
}

TEST_F(VideoPokerRoom, CreditsKeepThePlayerSeatedUntilCashedOut) {
  Enter(0, 3, 5000);
  VPokerRoom* room = TheVPokerRoom();
  room->BuyCredits(1000);
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(G()->Credits(), 1000);
  EXPECT_EQ(BankDollars(), 4000);
  EXPECT_EQ(room->CanChangePlayer("Alice"), 0);
  Money onTable{};
  room->GetAmountOnTable(0, &onTable);
  EXPECT_EQ(MoneyToCents(onTable), 100000);
  M()->CashOut();
  EXPECT_EQ(room->CanChangePlayer("Alice"), 1);
  EXPECT_EQ(BankDollars(), 5000);
}

TEST_F(VideoPokerRoom, PracticeModeStopsOneDrawOffTheAdviceAndHoldsItOnHint) {
  Enter(0, 3, 1000);
  Record(0)->tutorialOn[kRoomVideoPoker] = 1;
  Record(0)->practiceOn[kRoomVideoPoker] = 1;
  // Deals until the advice keeps at least one card, so holding none is off it.
  for (int32_t hand = 0; hand < 50; ++hand) {
    M()->BetMax();
    ASSERT_TRUE(RunToIdle());
    if (G()->AdvisedPositions() != 0) break;
    M()->DealOrDraw();
    ASSERT_TRUE(RunToIdle());
  }
  ASSERT_NE(G()->AdvisedPositions(), 0U);
  M()->DealOrDraw();
  Frame();
  EXPECT_EQ(G()->GetPhase(), Phase::kHolding) << "the draw off the advice is stopped";
  EXPECT_TRUE(M()->Player()->adviceShown);
  M()->ShowHint();
  EXPECT_TRUE(G()->HoldsMatchAdvice());
  M()->DiscardAll();
  M()->DealOrDraw();  // the second try draws whatever is held
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(G()->GetPhase(), Phase::kBetting);
}

TEST_F(VideoPokerRoom, LeavingWithCardsHeldPlaysTheHandOutAndPaysIt) {
  Enter(8, 3, 1000);
  M()->BetMax();
  ASSERT_TRUE(RunToIdle());
  ASSERT_EQ(G()->GetPhase(), Phase::kHolding);
  M()->ShowHint();
  TheVPokerRoom()->SettleBeforeLeaving();
  EXPECT_EQ(G()->GetPhase(), Phase::kBetting);
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(BankDollars(), 995 + WinOfHand(5));
}

TEST_F(VideoPokerRoom, QuittingDuringTheDealAnimationStillPaysTheHand) {
  Enter(10, 3, 1000);
  M()->BetMax();
  Frame();
  ASSERT_TRUE(M()->Busy());
  game_->RequestQuit(1);
  EXPECT_EQ(G()->GetPhase(), Phase::kBetting);
  EXPECT_EQ(BankDollars(), 995 + WinOfHand(5));
}

}  // namespace
