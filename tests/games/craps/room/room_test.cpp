// The craps room as a player meets it: the table set up with its seats, the
// person's bets through the areas, the shooter's hand, the review dialog's
// "Don't ask me again", the stickman's silence, the room's answers to the casino.

#include <gtest/gtest.h>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/GamblersBank.h"
#include "framework/qorEvent.h"
#include "framework/qorView.h"
#include "casino/tournament/TournamentDialogs.h"
#include "games/craps/CrapsDialogs.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsTableLayout.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

// Plays the craps room through its own interface and checks what clicks, keys and mouse events
// leave in the bank, on the table and among the pictures. CrapsWorld seats the players and enters
// the room; RunUntil then runs frames until a condition holds and gives their number, so a result
// equal to the limit means the wait failed. Tests on AliceAlone start from a $1000 bank with $5
// chosen, and reach a throw through FinishBetting and then an event, a command or a direct Roll.
// The dice are not fixed here, so expected values are worked out from the roll that fell.
qorEvent Mouse(int32_t type, int32_t x, int32_t y) {
  qorEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

/// Alice alone at the table, at her betting turn with $5 chosen.
class AliceAlone : public CrapsWorld {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests use c and alice without
  // checking them for null.
  void SetUp() override {
    Seat(1, false);
    c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_GT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 3000), 0);
    alice = c->GetCurrentPlayer();
    ASSERT_NE(alice, nullptr);
    // ClickArea takes its stake from this amount, so it has to be set before the first click. Five
    // dollars is also the table's minimum.
    alice->SetBetAmount(5, 0);
  }
  Money Bank() const { return alice->GetBank()->GetMoney(); }
  /// Done, then frames until the hand waits for the throw.
  void FinishBetting() {
    c->GetBettingDialog()->GetButton()->Activate();
    // ASSERT_LT leaves by a plain return, which is why this helper has to return void.
    ASSERT_LT(RunUntil([&] { return c->GetHand()->IsVisible(); }, 3000), 3000);
  }
  Craps* c = nullptr;
  CrapsPlayer* alice = nullptr;
};

TEST_F(AliceAlone, ThePersonSitsAtSeatThreeAndShootsWithoutBeingAsked) {
  EXPECT_EQ(alice->GetSeat(), 3);
  EXPECT_STREQ(alice->GetName(), "Alice");
  EXPECT_EQ(c->Round().GetShooterSeat(), 3);
  // The streamed front() is evaluated only when the expectation fails, that is, when the list
  // holds at least one message.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_TRUE(c->GetBettingDialog()->IsShown());
}

TEST_F(AliceAlone, APassLineBetLeavesTheBankAndLiesInChipsOnItsArea) {
  // True puts the chosen $5 down, and false further on takes it back: 1000 to 995 and up to 1000
  // again.
  c->ClickArea(craps::kAreaPassLine, true);
  EXPECT_EQ(Bank(), MakeMoney(995, 0));
  EXPECT_EQ(game_->GetPlayerRecord(0)->bank, MakeMoney(995, 0)) << "the person's record follows the bank";
  EXPECT_EQ(c->Table().StakeOf(craps::kAreaPassLine, 3), MakeMoney(5, 0));
  // This has to be an ASSERT, because the next line reads element 0. A $5 stake is cut into a
  // single chip.
  ASSERT_EQ(c->ChipsOf(craps::kAreaPassLine, 3).size(), 1u);
  qorView* chip = c->ChipsOf(craps::kAreaPassLine, 3)[0].get();
  // The Pass Line has one row of chips for each seat, so the anchor is picked by the seat number,
  // 3.
  EXPECT_EQ(chip->GetX(), craps::kAreaSpots[craps::kAreaPassLine].anchors[3].x);
  // The odds spot on the same picture opens only once the point is on.
  EXPECT_FALSE(c->GetArea(craps::kAreaPassLineOdds)->IsVisible());
  EXPECT_TRUE(c->GetArea(craps::kAreaPassLine)->IsVisible());
  c->ClickArea(craps::kAreaPassLine, false);
  EXPECT_EQ(Bank(), MakeMoney(1000, 0));
  EXPECT_TRUE(c->ChipsOf(craps::kAreaPassLine, 3).empty());
}

TEST_F(AliceAlone, RefusedBetsSayWhyAndTakeNothing) {
  // Each refusal has its own bound: $2000 is more than the $1000 in the bank, and $1 is less than
  // the $5 minimum.
  alice->SetBetAmount(2000, 0);
  c->ClickArea(craps::kAreaField, true);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Bank Exceeded: You don't have enough money to place this bet.");
  alice->SetBetAmount(1, 0);
  c->ClickArea(craps::kAreaField, true);
  EXPECT_EQ(Messages().back(), "Min Bet: The minimum bet is $5.");
  // Read after both refusals, so one check shows that neither click took money.
  EXPECT_EQ(Bank(), MakeMoney(1000, 0));
}

TEST_F(AliceAlone, TheHandShakesByTheMouseAndThrowsOnRelease) {
  c->ClickArea(craps::kAreaPassLine, true);
  FinishBetting();
  CrapsHand* hand = c->GetHand();
  EXPECT_EQ(hand->GetCel(), craps::kHandWaitingCel);
  EXPECT_EQ(c->RollsPlayed(), 0);
  // A press on the hand, moves to x = 45 and past 180, a release elsewhere.
  qorEvent down = Mouse(MOUSE_DOWN, hand->GetX() + 1, hand->GetY() + 1);
  int32_t x = 0, y = 0;
  // Looks for a point on the hand in steps of 4 pixels. When the inner loop stops on a hit, the
  // outer step still adds 4 to y before testing again, so the scan ends only if that lower point
  // is on the hand too; otherwise it goes on from x = 0 in that row.
  for (y = 0; y < 480 && !hand->Contains(x, y); y += 4)
    for (x = 0; x < 640 && !hand->Contains(x, y); x += 4) {
    }
  ASSERT_TRUE(hand->Contains(x, y)) << "the hand shows somewhere";
  down = Mouse(MOUSE_DOWN, x, y);
  EXPECT_EQ(hand->HandleEvent(&down), 1);
  qorEvent move = Mouse(MOUSE_MOVE, 45, 300);
  hand->HandleEvent(&move);
  // 45 / 20 is 2 in whole numbers, and 18 - 2 gives cel 16.
  EXPECT_EQ(hand->GetCel(), 16);
  move = Mouse(MOUSE_MOVE, 400, 300);
  hand->HandleEvent(&move);
  // ShakeCel gives -1 for x = 400, which leaves the last cel in place instead of choosing a new
  // one.
  EXPECT_EQ(hand->GetCel(), 16) << "past 180 the cel stays";
  qorEvent up = Mouse(MOUSE_UP, 600, 20);
  hand->HandleEvent(&up);
  EXPECT_TRUE(hand->IsThrown());
  // Both conditions are needed: the resting dice and the close-up are checked below, so the roll
  // must be counted and also no longer in progress.
  ASSERT_LT(RunUntil([&] { return c->RollsPlayed() == 1 && !c->rollInProgress; }, 600), 600);
  EXPECT_FALSE(hand->IsVisible());
  // A second press after the throw does nothing.
  qorEvent again = Mouse(MOUSE_DOWN, x, y);
  // 0 means the hand did not take the event, against the 1 it gave for the first press at the same
  // point.
  EXPECT_EQ(hand->HandleEvent(&again), 0);
  const int32_t d1 = c->Table().GetDie(0), d2 = c->Table().GetDie(1);
  EXPECT_GE(d1, 1);
  EXPECT_LE(d2, 6);
  EXPECT_EQ(c->GetDieProp(0)->GetView(), craps::kRestingDieView[0]);
  // Cels count from 0 and faces from 1, so a four is shown by cel 3.
  EXPECT_EQ(c->GetDieProp(0)->GetCel(), d1 - 1);
  EXPECT_EQ(c->GetDiceFace(1)->GetCel(), d2 - 1);
  EXPECT_TRUE(c->GetCloseUp()->IsVisible()) << "big dice are on by default";
}

// The cases fit 18 - x / 20 in whole numbers for x from 0 to 179, so cels run from 18 down to 10,
// and from 180 on the answer is -1. Values on both sides of a band edge are listed (19 and 20, 179
// and 180) because an error of one would show there.
TEST(CrapsHandCels, ShakingFollowsTheMouseInTwentyPixelBands) {
  const struct {
    int32_t x, cel;
  } cases[] = {{0, 18}, {19, 18}, {20, 17}, {45, 16}, {160, 10}, {179, 10}, {180, -1}, {600, -1}};
  for (const auto& k : cases) EXPECT_EQ(CrapsHand::ShakeCel(k.x), k.cel) << k.x;
}

TEST_F(AliceAlone, TheKeyRThrowsAndTheRollIsSettledIntoTheBank) {
  c->ClickArea(craps::kAreaField, true);
  FinishBetting();
  qorEvent key;
  key.type = KEY_CHAR;
  key.key = 'R';
  c->GetHand()->HandleEvent(&key);
  // The bank may be compared only after seat 3's bets have been gone through, which this flag
  // reports.
  ASSERT_LT(RunUntil([&] { return c->Round().Turn(3).checked; }, 2000), 2000);
  const int32_t total = c->Table().GetRollTotal();
  const bool field = total < 5 || total > 8;
  // The amount paid includes the $5 stake: a 2 or 12 pays double, 5 + 10 = 15, and the other
  // winning totals pay even money, 5 + 5 = 10. After a roll of 12 the bank holds 995 + 15 = 1010;
  // after a 7 it stays at 995.
  const int32_t paid = !field ? 0 : total == 2 || total == 12 ? 15 : 10;
  EXPECT_EQ(Bank(), MakeMoney(995 + paid, 0)) << "roll " << total;
}

TEST_F(AliceAlone, ContinuesAfterEachPayoutUntilDontAskMeAgain) {
  GameBlock* block = game_->GetGameBlock(kRoomCraps, 0);
  block->SetByte(Craps::kContinueByte, 1);
  // SetUp has already entered the room, so the changed byte has to be passed on to the running
  // table.
  c->ApplyOptions(false);
  // Alice has no stake down, and the dialog is still expected after the roll.
  FinishBetting();
  c->GetHand()->Roll();
  ASSERT_LT(RunUntil([&] { return c->GetContinueDialog() != nullptr; }, 3000), 3000);
  CrapsContinueDialog* dialog = c->GetContinueDialog();
  EXPECT_TRUE(dialog->IsShown());
  const int32_t state = State();
  Frames(200);
  EXPECT_EQ(State(), state) << "the table waits for Continue";
  // The tick has to come before the button, because Activate ends the dialog at once, with no
  // frame in between. The dialog pointer is not used after that.
  dialog->GetCheckBox()->Check();
  dialog->GetButton()->Activate();
  EXPECT_EQ(c->GetContinueDialog(), nullptr);
  // The choice has to reach two places: the stored byte, and the options the running table works
  // with.
  EXPECT_EQ(block->GetByte(Craps::kContinueByte), 0);
  EXPECT_FALSE(c->Options().continueButton);
  ASSERT_LT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 3000), 3000);
}

TEST_F(AliceAlone, TheRoomAnswersTheCasinoFromTheTable) {
  auto* room = TheCrapsRoom();
  ASSERT_NE(room, nullptr);
  c->ClickArea(craps::kAreaPassLine, true);
  c->ClickArea(craps::kAreaField, true);
  Money onTable{};
  room->GetAmountOnTable(3, &onTable);
  // Two bets of $5 on different areas are added up for the seat.
  EXPECT_EQ(onTable, MakeMoney(10, 0));
  EXPECT_EQ(room->GetGamblerByName("Alice"), alice);
  EXPECT_EQ(room->GetGamblerAt(3), alice);
  // A name that sits at the table cannot be changed, while a name nobody there bears can.
  EXPECT_FALSE(room->CanChangePlayer("Alice"));
  EXPECT_TRUE(room->CanChangePlayer("Nobody"));
  EXPECT_EQ(room->GetMaxOddsBet(), room->GetMaximumBet() * c->Options().freeOddsMultiple);
  EXPECT_TRUE(room->CanLeaveNow()) << "no one has finished betting, the point is off";
  // Leaving between rolls gives the stakes back.
  room->SettleBeforeLeaving();
  // The bank stood at 990 after the two bets, and both stakes come back: 990 + 10 = 1000.
  EXPECT_EQ(Bank(), MakeMoney(1000, 0));
  EXPECT_FALSE(c->Table().SeatHasBets(3));
}

TEST_F(AliceAlone, RestartRoundGoesBackToBettingWithTheDiceKept) {
  auto* room = TheCrapsRoom();
  room->RestartRound();
  // One frame is run before the seat is read, so that the restart can take effect.
  Frame();
  EXPECT_EQ(c->GetCurrentSeat(), 3);
  ASSERT_LT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 600), 600);
  EXPECT_EQ(c->Round().GetShooterSeat(), 3);
}

TEST_F(AliceAlone, TheHintFlashesTheLineBetsOnTheComeOut) {
  TheCrapsRoom()->ShowHint(0);
  int32_t lit = 0;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) lit += c->IsHighlightShown(a) ? 1 : 0;
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaPassLine));
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaDontPassHigh));
  EXPECT_TRUE(c->IsHighlightShown(craps::kAreaDontPassLow));
  // Together with the three checks above, a total of three proves that no other area is lit. Don't
  // Pass has two areas, hence three lights for two kinds of bet.
  EXPECT_EQ(lit, 3);
}

TEST_F(CrapsWorld, TheStickmanNeverSpeaksWithHisVoiceOff) {
  Seat(1, false);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  Frames(5);
  ASSERT_NE(c->GetStickMan(), nullptr);
  c->GetStickMan()->SetAlwaysTalk(false);
  // Asked 300 times, so that a yes given only now and then would still be likely to show.
  for (int32_t i = 0; i < 300; ++i) EXPECT_FALSE(c->GetStickMan()->ShouldTalk());
}

TEST_F(CrapsWorld, ComputersFillTheTableAndTheFirstOfferGoesToSeatTwo) {
  Seat(1, true);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  ASSERT_LT(RunUntil([&] { return c->Round().IsShooterAccepted(); }, 3000), 3000);
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    EXPECT_TRUE(c->GetPlayer(s)->IsPresent()) << s;
    EXPECT_EQ(c->GetPlayer(s)->GetCharacter()->GetSeatX(), CrapsPlayer::kSeatX[s]);
  }
  const int32_t shooter = c->Round().GetShooterSeat();
  // Seat 2 takes the dice unless it bets against them; then seat 3 is asked.
  if (c->Round().IsRightBettor(2)) {
    EXPECT_EQ(shooter, 2);
  } else {
    EXPECT_EQ(shooter, 3);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "Picking Shooter: Alice, would you like to roll the dice?");
  }
}

}  // namespace
}  // namespace craps_test

namespace craps_test {
namespace {

TEST_F(AliceAlone, TheRollCommandThrowsOnlyWhileTheHandWaits) {
  auto* room = TheCrapsRoom();
  // The result tells whether the command is known, not whether dice were thrown: it is true here
  // with no hand out, and false for the next number.
  EXPECT_TRUE(room->DoGameAction(Craps::kRollCommand));
  EXPECT_EQ(c->RollsPlayed(), 0) << "no hand, no throw";
  EXPECT_FALSE(room->DoGameAction(Craps::kRollCommand + 1));
  FinishBetting();
  room->DoGameAction(Craps::kRollCommand);
  ASSERT_LT(RunUntil([&] { return c->RollsPlayed() == 1; }, 600), 600);
}

TEST_F(CrapsWorld, TheDiceDialogTakesTwoDiceAndCanBeSwitchedOff) {
  Seat(1, false);
  // Set before Enter, so the room starts with the option on and needs no ApplyOptions.
  game_->GetGameBlock(kRoomCraps, 0)->SetByte(Craps::kDiceSelectionByte, 1);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  ASSERT_GT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 3000), 0);
  c->GetBettingDialog()->GetButton()->Activate();
  ASSERT_LT(RunUntil([&] { return c->GetDiceDialog() != nullptr; }, 600), 600);
  CrapsDiceDialog* dialog = c->GetDiceDialog();
  EXPECT_TRUE(dialog->IsShown());
  // Time enough for a hand to appear if the roll did not wait for the dialog.
  Frames(60);
  EXPECT_FALSE(c->GetHand()->IsVisible()) << "the roll waits for the dice";
  c->DiceChosen(false);
  EXPECT_EQ(c->GetDiceDialog(), dialog) << "one die is not a pair";
  // True reports a full pair: the dialog goes, the stored byte falls to 0 and the hand may come
  // out.
  c->DiceChosen(true);
  EXPECT_EQ(c->GetDiceDialog(), nullptr);
  EXPECT_EQ(game_->GetGameBlock(kRoomCraps, 0)->GetByte(Craps::kDiceSelectionByte), 0);
  ASSERT_LT(RunUntil([&] { return c->GetHand()->IsVisible(); }, 600), 600);
}

}  // namespace
}  // namespace craps_test

namespace craps_test {
namespace {

TEST_F(CrapsWorld, ATournamentPlaysItsShootersHandsAndEndsOnTheFloor) {
  Seat(1, true);
  // Has to be set before Enter, since the room is expected to open with the tournament's set-up
  // dialog.
  game_->SetTournamentInProgress(1);
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  auto* room = TheCrapsRoom();
  ASSERT_TRUE(room->IsTournamentRunning());
  Frames(3);
  ASSERT_NE(room->GetTournDialog(), nullptr) << "the set-up dialog comes first";
  room->GetTournDialog()->GetButton(TournButton::kOk)->Activate();
  Frame();
  // The game options dialog opens on its Players tab; its OK begins the play.
  if (CasinoGameDialog* options = GetCasinoGameDialog()) {
    options->GetButton(GameDlgButton::kOk)->Activate();
    Frame();
  }
  EXPECT_EQ(c->Round().GetTournamentTurns(), 1);
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    EXPECT_TRUE(c->GetPlayer(s)->IsPresent()) << s;
    // Everyone starts with the table minimum as the chosen bet.
    EXPECT_EQ(c->GetPlayer(s)->GetBetDollars(), room->GetMinimumBet()) << s;
  }
  // Alice finishes betting whenever it is her turn and throws when she
  // shoots; the computers play on until the last shooter's seven-out.
  const int32_t frames = RunUntil(
      [&] {
        // The condition also plays Alice's part, so it changes the table while it is being asked.
        // Without these two calls the game would stand still at her turn or at her throw.
        if (c->Table().IsBettingOpen()) c->FinishBetting();
        if (c->GetHand()->IsVisible()) c->GetHand()->Roll();
        // Stops one state short of the end, before the winner's dialog can open and wait.
        return State() == CRAPS_AFTER_TOURNAMENT - 1;
      },
      60000);
  ASSERT_LT(frames, 60000) << "the tournament ends; turns " << c->Round().GetTournamentTurns();
  EXPECT_GT(c->Round().GetTournamentTurns(), 2) << "two turns, then past the last";
  // The winner the room reports has to agree with the one the round works out afresh from the same
  // table.
  EXPECT_EQ(room->GetTournamentWinner(), c->Round().DecideTournamentWinner());
  EXPECT_TRUE(c->Round().HasSingleLeader());
  // The winner's dialog would wait for its click: the test ends here.
  game_->Quit(1);
}

}  // namespace
}  // namespace craps_test
