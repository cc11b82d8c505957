// The poker room played as a person plays it: seated at seat 5 among the
// computer characters, the deal prompt's button clicked, the betting decision
// and the discards made in the dialogs by clicks, keys and menu commands, the
// hint, what the casino asks of the room during and between hands, and the
// banks on disk after the hand.

#include <gtest/gtest.h>

#include <algorithm>

#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialRecords.h"
#include "casino/room/RoomDialogs.h"
#include "poker/players/view/SeatLayout.h"
#include "poker/room/PokerRoomArt.h"
#include "tests/poker/room/PokerWorld.h"

namespace poker_room_test {
namespace {

// Each chip value shows its own three looks of the chips' picture, in the
// order the picture draws them; a value no chip has shows none.
TEST(PokerPotChipsTest, EachValueHasItsOwnThreeLooksOfThePicture) {
  // With three looks to a value the first cels are multiples of 3: 25 starts at 9, so three values
  // are drawn before it, and 1000 at 21 has seven before it. 7 and 0 are no chip's value and give
  // -1.
  struct Case {
    int32_t value, cel;
  } cases[] = {{1, 0}, {25, 9}, {1000, 21}, {1000000, 42}, {7, -1}, {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(pokerroom::PotChipFirstCel(c.value), c.cel) << c.value;
  // One flag for each cel of the picture. A cel claimed by two values would draw the same chip for
  // different money, and the second claim finds the flag already set.
  std::vector<bool> used(pokerroom::kPotChipCels, false);
  for (int32_t value : poker::kPotChipValues) {
    const int32_t first = pokerroom::PotChipFirstCel(value);
    // Both bounds are ASSERTs because the loop below indexes the flags with them; a -1 or a run
    // past the last cel would reach outside the vector.
    ASSERT_GE(first, 0) << value;
    ASSERT_LE(first + pokerroom::kPotChipLooks, pokerroom::kPotChipCels) << value;
    for (int32_t look = 0; look < pokerroom::kPotChipLooks; ++look) {
      EXPECT_FALSE(used[first + look]) << value;
      used[first + look] = true;
    }
  }
}

// Steps shared by the tests, driving the table through its dialogs. The RunTo helpers return true
// when their dialog came up before the limit of 3000, so a hand that hangs fails the test instead
// of blocking it.
class PokerRoomTest : public PokerWorld {
 protected:
  void ClickDeal() { ClickOn(Dealing(), Dealing()->GetDealButton()); }
  bool RunToPlayDialog() {
    return RunUntil([] { return Table()->PlayDialog()->IsShown(); }, 3000) < 3000;
  }
  bool RunToDiscardDialog() {
    return RunUntil([] { return Table()->DiscardDialog()->IsShown(); }, 3000) < 3000;
  }
  // Both conditions are needed: the hand must be over and the prompt must be up again, since a
  // click on Deal is only meaningful when the two hold together.
  bool RunToNextDeal() {
    return RunUntil([] { return !Table()->HandRunning() && Dealing()->IsShown(); }, 3000) < 3000;
  }
  void ClickBetting(int32_t button) {
    PokerPlayDialog* d = Table()->PlayDialog();
    ClickOn(d, d->GetButton(button));
  }
  // Card buttons count from 1 and run against the hand's order: button k stands for hand position
  // 5 - k, so button 5 is the first card.
  void ClickCard(int32_t button) {
    PokerDiscardDialog* d = Table()->DiscardDialog();
    ClickOn(d, d->GetCardButton(button));
  }
  // Returned as a std::string so that EXPECT_EQ compares the letters and not two pointers.
  std::string Label(int32_t button) { return Table()->DiscardDialog()->GetLabel(button)->GetText(); }
};

TEST_F(PokerRoomTest, ThePersonSitsAtSeatFiveAmongTheComputersAndIsOfferedTheDeal) {
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(Table(), nullptr);
  poker::PokerGame& game = Table()->Game();
  EXPECT_EQ(game.GetSelectedGame(), poker::kFiveDraw);
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    PokerSeat* seat = Table()->Seat(s);
    ASSERT_NE(seat, nullptr) << s;
    ASSERT_NE(seat->Figure(), nullptr) << s;
    EXPECT_EQ(seat->IsHuman(), s == poker::kHumanSeat) << s;
    // The seat's own flag and the kind kept by the game's player are separate answers to the same
    // question, and they have to agree for each seat.
    EXPECT_EQ(game.GetPlayer(s)->GetKind(), s == poker::kHumanSeat ? poker::kHumanPlayer : poker::kComputerPlayer);
    EXPECT_GT(game.GetPlayer(s)->GetMoney(), 0) << "every seat plays from its bank";
  }
  EXPECT_STREQ(Table()->Seat(poker::kHumanSeat)->GetName(), "Alice");
  EXPECT_EQ(Bank(poker::kHumanSeat), 1000);
  EXPECT_EQ(room->GetGamblerByName("Alice"), Table()->Seat(poker::kHumanSeat));
  // Names are matched with their case, so "alice" finds nobody.
  EXPECT_EQ(room->GetGamblerByName("alice"), nullptr);
  EXPECT_EQ(room->GetGamblerOf(Table()->Seat(3)->GetCharacter()), Table()->Seat(3));
  // The deal prompt names the table's bets.
  int32_t minimum = 0, maximum = 0;
  game_->GetTableLimits(&minimum, &maximum);
  EXPECT_TRUE(Dealing()->IsShown());
  EXPECT_STREQ(Dealing()->GetDealButton()->GetLabel(), "Deal");
  EXPECT_EQ(std::string(Dealing()->GetLimitsText()->GetText()), poker::DealLimitsText(minimum));
  EXPECT_EQ(game.GetEarlyBet(), minimum);
  // The later bet follows from the minimum: a table with a minimum of 5 bets 5 early and 10 late.
  EXPECT_EQ(game.GetLateBet(), 2 * minimum);
  // Before the first deal the person may leave, and nothing is on the table.
  EXPECT_EQ(room->CanLeaveNow(), 1);
  Money on{};
  room->GetAmountOnTable(poker::kHumanSeat, &on);
  EXPECT_EQ(on.dollars, 0);
}

TEST_F(PokerRoomTest, AHandIsPlayedThroughTheDialogsByClicksAndTheBanksAreSaved) {
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  poker::PokerGame& game = Table()->Game();
  // The sum of what the seats hold, without the pot. It drops while bets lie on the table and must
  // be back at this figure once the pot is paid.
  const int64_t before = TableMoney();
  ClickDeal();
  EXPECT_TRUE(Table()->HandRunning());
  EXPECT_FALSE(Dealing()->IsShown());
  // The script deals one card per step, 5 rounds of 8 seats, and opens the dialog only after the
  // fortieth step.
  ASSERT_TRUE(RunToPlayDialog());
  // During the hand the person may not leave; the ante is on the table.
  EXPECT_EQ(room->CanLeaveNow(), 0);
  Money on{};
  room->GetAmountOnTable(poker::kHumanSeat, &on);
  EXPECT_EQ(on.dollars, game.GetBlind());
  EXPECT_EQ(Bank(poker::kHumanSeat), 1000 - game.GetBlind());
  EXPECT_EQ(Record(0)->bank.dollars, 1000 - game.GetBlind()) << "the ante is saved at once";
  // The person's cards face up, the others' face down.
  for (const poker::Card* c : game.GetPlayer(poker::kHumanSeat)->GetCards())
    EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), c->GetValue());
  // Seat 2 stands in for the computer seats.
  for (const poker::Card* c : game.GetPlayer(2)->GetCards())
    EXPECT_EQ(Table()->Cards().Find(*c)->GetCel(), poker::kCardBackCel);
  // The cards that make a hand are marked where they lie.
  poker::PokerPlayer* me = game.GetPlayer(poker::kHumanSeat);
  // Marking changes only the player's record of the markers; the frame after it lets the table's
  // views follow before they are looked at.
  me->MarkCards(me->GetHandSet(), 3);
  Frames(1);
  for (int32_t m = 4; m < poker::kCardMarkerCount; ++m) {
    const poker::CardMarker& marker = me->GetCardMarker(static_cast<int16_t>(m));
    ASSERT_TRUE(marker.shown) << m;
    qorView* view = Table()->CardMarker(poker::kHumanSeat, m);
    ASSERT_NE(view, nullptr) << m;
    EXPECT_TRUE(view->IsVisible()) << m;
    // A marker names its card by the place in the hand, so the card is fetched first and then its
    // view; the marker stands at the card's x plus the offset of mode 3, the mode passed to
    // MarkCards.
    poker::CardView* card = Table()->Cards().Find(*me->GetCard(marker.cardIndex));
    EXPECT_EQ(view->GetX(), card->GetX() + poker::CardMarkerForMode(3).dx) << m;
  }
  me->HideCardMarkers();
  Frames(1);
  EXPECT_FALSE(Table()->CardMarker(poker::kHumanSeat, 4)->IsVisible());
  // All eight seats have anted and nobody has bet yet: with a blind of 5 the pot shows 40.
  EXPECT_EQ(Table()->PotShown(), 8 * game.GetBlind());
  EXPECT_TRUE(Table()->PotText()->IsVisible());
  EXPECT_EQ(std::string(Table()->PotText()->GetText()), poker::FormatPotText(8 * game.GetBlind()));
  // Nothing to call: Check and Open, the frame round the suggested button.
  PokerPlayDialog* play = Table()->PlayDialog();
  EXPECT_STREQ(play->GetButton(poker::kCheckCallButton)->GetLabel(), "Check");
  EXPECT_STREQ(play->GetButton(poker::kRaiseOpenButton)->GetLabel(), "Open");
  EXPECT_TRUE(play->GetSuggestionFrame()->IsVisible());
  // The script suggests Check when it opens the dialog, so the frame stands round that button, 2
  // pixels above its top edge.
  EXPECT_EQ(play->GetSuggestionFrame()->GetY(), play->GetButton(poker::kCheckCallButton)->GetY() - 2);
  EXPECT_FALSE(play->GetHintHighlight()->IsVisible());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kPokerBet);
  // The highlight stays hidden until the hint is asked for, and then falls on the same button the
  // frame suggests.
  room->ShowHint(0);
  EXPECT_TRUE(play->GetHintHighlight()->IsVisible());
  EXPECT_EQ(play->GetHintHighlight()->GetY(), play->GetButton(poker::kCheckCallButton)->GetY() + 1);
  ClickBetting(poker::kRaiseOpenButton);
  EXPECT_FALSE(play->IsShown());
  ASSERT_TRUE(RunToDiscardDialog());
  // The script notes the answer in the state after the dialog closes, so it is read only once the
  // discard dialog has come up.
  EXPECT_EQ(HighCardScript::lastAnswer, poker::kRaiseOpenButton);
  // Opening costs one early bet on top of the ante: with a blind of 5 and an early bet of 5, 1000
  // becomes 990 and the amount on the table 10.
  EXPECT_EQ(Bank(poker::kHumanSeat), 1000 - game.GetBlind() - game.GetEarlyBet());
  room->GetAmountOnTable(poker::kHumanSeat, &on);
  EXPECT_EQ(on.dollars, game.GetBlind() + game.GetEarlyBet());
  // The discards: three marks at most, a marked card unmarked by a click.
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) EXPECT_EQ(Label(k), "Hold") << k;
  // The script allows three discards, so the first three clicks mark and the fourth changes
  // nothing.
  ClickCard(1);
  ClickCard(2);
  ClickCard(3);
  ClickCard(4);
  EXPECT_EQ(Label(1), "Discard");
  EXPECT_EQ(Label(3), "Discard");
  EXPECT_EQ(Label(4), "Hold") << "the fourth mark is refused";
  EXPECT_FALSE(Table()->DiscardDialog()->GetMark(4)->IsVisible());
  EXPECT_TRUE(Table()->DiscardDialog()->GetMark(1)->IsVisible());
  ClickCard(1);
  EXPECT_EQ(Label(1), "Hold");
  // The hint's marks replace the person's: hand positions 0 and 1 are buttons 5 and 4.
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kPokerDiscard);
  // Buttons 2 and 3 are still marked from the clicks above; the hint must clear them as well as
  // set its own two.
  room->ShowHint(0);
  for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(Label(k), "Hold") << k;
  EXPECT_EQ(Label(4), "Discard");
  EXPECT_EQ(Label(5), "Discard");
  ClickOn(Table()->DiscardDialog(), Table()->DiscardDialog()->GetOkButton());
  EXPECT_FALSE(Table()->DiscardDialog()->IsShown());
  ASSERT_TRUE(RunToNextDeal());
  // The two cards the hint marked are the ones exchanged, and each is replaced at once, so the
  // hand is back at five.
  EXPECT_EQ(HighCardScript::replaced, 2);
  EXPECT_EQ(game.GetPlayer(poker::kHumanSeat)->GetCardCount(), 5);
  // The pot went to its winner: no money appeared or vanished, and every bank is saved.
  EXPECT_EQ(TableMoney(), before);
  EXPECT_EQ(Table()->PotShown(), 0);
  EXPECT_FALSE(Table()->PotText()->IsVisible());
  EXPECT_EQ(Record(0)->bank.dollars, Bank(poker::kHumanSeat));
  EXPECT_EQ(room->CanLeaveNow(), 1);
  room->GetAmountOnTable(poker::kHumanSeat, &on);
  EXPECT_EQ(on.dollars, 0);
}

TEST_F(PokerRoomTest, KeysAndTheMenuCommandsPressTheButtons) {
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  Key('d');
  ASSERT_TRUE(Table()->HandRunning()) << "D deals";
  ASSERT_TRUE(RunToPlayDialog());
  EXPECT_TRUE(room->DoGameAction(503));
  EXPECT_FALSE(Table()->PlayDialog()->IsShown());
  // A fold sends the script straight to the showdown, past the discard state, so the next prompt
  // comes without another answer from the person.
  ASSERT_TRUE(RunToNextDeal());
  EXPECT_EQ(HighCardScript::lastAnswer, poker::kFoldButton);
  EXPECT_FALSE(Table()->DiscardDialog()->IsShown()) << "a folded person does not draw";
  EXPECT_FALSE(room->DoGameAction(504));
  // The next hand: C checks.
  Key(' ');
  ASSERT_TRUE(RunToPlayDialog());
  Key('c');
  ASSERT_TRUE(RunToDiscardDialog());
  EXPECT_EQ(HighCardScript::lastAnswer, poker::kCheckCallButton);
  Key('2');
  EXPECT_EQ(Label(2), "Discard");
  Key('\r');
  ASSERT_TRUE(RunToNextDeal());
  // The count comes from the single card marked with the 2 key, confirmed with Enter.
  EXPECT_EQ(HighCardScript::replaced, 1);
}

TEST_F(PokerRoomTest, TheWinnerIsMarkedAndAComputerWinnersRemarkIsWaitedFor) {
  Talk(16);
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  ClickDeal();
  ASSERT_TRUE(RunToPlayDialog());
  EXPECT_TRUE(room->DoGameAction(503)) << "the person folds: a computer takes the pot";
  // Gives the first seat whose figure is speaking, or -1 when all are silent.
  auto talking = [] {
    for (int32_t s = 0; s < poker::kSeatCount; ++s)
      if (Table()->Seat(s)->Figure()->IsTalking()) return s;
    return -1;
  };
  // The wait also ends with the hand, so a winner who says nothing fails at the check of the
  // speaker below and not by running out the limit.
  ASSERT_LT(RunUntil([&] { return talking() >= 0 || !Table()->HandRunning(); }, 3000), 3000);
  const int32_t speaker = talking();
  ASSERT_GE(speaker, 0) << "the winner speaks";
  EXPECT_EQ(speaker, HighCardScript::lastWinner);
  EXPECT_TRUE(Table()->Game().GetPlayer(speaker)->IsWinnerMarkerShown());
  Frames(1);
  // While the remark goes on the hand stays where it is.
  ASSERT_TRUE(Table()->HandRunning());
  const int32_t state = Table()->Script()->GetState();
  int32_t spoken = 0;
  // The limit keeps a speech that never ends from hanging the test.
  while (Table()->Seat(speaker)->Figure()->IsTalking() && spoken < 3000) {
    EXPECT_EQ(Table()->Script()->GetState(), state);
    Frame();
    ++spoken;
  }
  // Shows that the loop really watched a remark; one that ended at once would leave the state
  // unchecked.
  EXPECT_GT(spoken, 5);
  ASSERT_TRUE(RunToNextDeal());
}

TEST_F(PokerRoomTest, TheTableGivesBackEveryObjectItMadeWhenItIsLeft) {
  // The ASSERT macros return from the function they stand in, which therefore has to return
  // nothing.
  auto playAndLeave = [&] {
    RoomPoker* room = SeatAlice(1000);
    ASSERT_NE(room, nullptr);
    ClickDeal();
    ASSERT_TRUE(RunToPlayDialog());
    room->DoGameAction(503);
    ASSERT_TRUE(RunToNextDeal());
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(3);
    EXPECT_EQ(ThePokerRoom(), nullptr);
  };
  playAndLeave();
  // The first visit may create objects that stay for good, so the count is taken after it; a
  // second visit must add none.
  const int32_t afterOne = Object::GetLiveCount();
  playAndLeave();
  EXPECT_EQ(Object::GetLiveCount(), afterOne) << "objects of the table outlive it";
}

TEST_F(PokerRoomTest, LeavingDuringAHandGivesEverySeatItsBetsBack) {
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  const int64_t before = TableMoney();
  ClickDeal();
  ASSERT_TRUE(RunToPlayDialog());
  ASSERT_LT(TableMoney(), before);
  // Settling hands the bets back to the seats and ends the hand. The ante was already saved as
  // spent, so the record on disk has to return to 1000 too.
  room->SettleBeforeLeaving();
  EXPECT_EQ(TableMoney(), before);
  EXPECT_EQ(Bank(poker::kHumanSeat), 1000);
  EXPECT_EQ(Record(0)->bank.dollars, 1000);
  EXPECT_FALSE(Table()->HandRunning());
}

TEST_F(PokerRoomTest, LeavingAfterThePotIsPaidGivesBackOnlyWhatTheHandStillHolds) {
  // The person folds and a computer takes the pot; the table is left while the
  // winner's remark holds the hand open, after the pot was paid and banked.
  Talk(16);
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  const int64_t before = TableMoney();
  ClickDeal();
  ASSERT_TRUE(RunToPlayDialog());
  ASSERT_TRUE(room->DoGameAction(503));
  // The script shows the winner's marker right after paying, so a marker on a seat means the pot
  // has left the table.
  const auto paid = [&] {
    for (int32_t s = 0; s < poker::kSeatCount; ++s)
      if (Table()->Game().GetPlayer(s)->IsWinnerMarkerShown()) return true;
    return false;
  };
  ASSERT_LT(RunUntil([&] { return paid() || !Table()->HandRunning(); }, 3000), 3000);
  // Once the hand is over, settling would have nothing to get wrong, so the test insists on
  // catching it between payment and end.
  ASSERT_TRUE(Table()->HandRunning()) << "the hand ended before it could be left paid";
  ASSERT_TRUE(paid());
  room->SettleBeforeLeaving();
  // Refunding the bets after the pot was paid would raise the total above what the seats began
  // with.
  EXPECT_EQ(TableMoney(), before) << "no chip is handed out twice";
  EXPECT_FALSE(Table()->HandRunning());
}

TEST_F(PokerRoomTest, ABrokeComputerIsReplacedWhenTheHandIsDealt) {
  RoomPoker* room = SeatAlice(1000);
  ASSERT_NE(room, nullptr);
  PokerSeat* broke = Table()->Seat(2);
  const ::Money none{};
  broke->GetBank()->SetMoney(&none, true, true);
  ASSERT_EQ(Bank(2), 0);
  ClickDeal();
  EXPECT_GT(Bank(2), 0) << "a fresh character with a fresh bank took the seat";
  // The seat object stays and only its character changes, so the pointer taken before the deal
  // reads the newcomer's figure, which must match the game's player.
  EXPECT_EQ(Table()->Game().GetPlayer(2)->GetCharacterId(), broke->Figure()->GetType());
}

/// The casino's out-of-money dialog, counted.
class OutOfMoneyDialogs : public RoomDialogs {
 public:
  // Notes the gambler and returns without asking anything, so the hand goes on with the bank still
  // empty.
  void ShowOutOfMoney(CasinoRoom*, Gambler* gambler) override { shownFor.push_back(gambler); }
  std::vector<Gambler*> shownFor;
};

TEST_F(PokerRoomTest, APersonWithoutMoneyIsOfferedTheOutOfMoneyDialogUnlessSkipped) {
  OutOfMoneyDialogs dialogs;
  SetRoomDialogs(&dialogs);
  RoomPoker* room = SeatAlice(0);
  ASSERT_NE(room, nullptr);
  ClickDeal();
  ASSERT_EQ(dialogs.shownFor.size(), 1u);
  EXPECT_EQ(dialogs.shownFor[0], Table()->Seat(poker::kHumanSeat));
  ASSERT_TRUE(RunToNextDeal());
  // With 0 dollars he cannot cover the bet unit, so the script marks him as not playing and opens
  // neither dialog for him.
  EXPECT_FALSE(Table()->PlayDialog()->IsShown()) << "a person without money sits the hand out";
  Table()->Seat(poker::kHumanSeat)->SetSkipping(1);
  ClickDeal();
  // The count stays at the one offer from the first deal.
  EXPECT_EQ(dialogs.shownFor.size(), 1u) << "skip me when it's my turn";
  SetRoomDialogs(nullptr);
}

TEST_F(PokerRoomTest, AGameWhoseFamilyIsNotAtTheTableSaysSoAndOffersTheDealAgain) {
  // The hold'em family taken from the table for this test, put back after it.
  const poker::FamilyScriptMaker holdem = poker::ReplaceFamilyScript(poker::kFamilyHoldem, nullptr);
  // Restoring from a destructor covers each way out of the test, a failed ASSERT included;
  // otherwise later tests in the same run would find no hold'em.
  struct PutBack {
    poker::FamilyScriptMaker maker;
    ~PutBack() { poker::ReplaceFamilyScript(poker::kFamilyHoldem, maker); }
  } putBack{holdem};
  RoomPoker* room = SeatAlice(1000, poker::kTexasHoldem);
  ASSERT_NE(room, nullptr);
  ClickDeal();
  EXPECT_FALSE(Table()->HandRunning());
  EXPECT_TRUE(Dealing()->IsShown());
  // An ASSERT, since back() on an empty list is undefined.
  ASSERT_FALSE(room_test::Messages().empty());
  EXPECT_EQ(room_test::Messages().back(), "Poker: Texas Hold'em is not dealt yet.");
  EXPECT_EQ(room->CanLeaveNow(), 1);
  // The refusal comes before any ante is taken.
  EXPECT_EQ(Bank(poker::kHumanSeat), 1000);
}

}  // namespace
}  // namespace poker_room_test
