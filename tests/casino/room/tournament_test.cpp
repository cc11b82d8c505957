// A tournament at a fake table from the set-up dialog to the winner: the
// bankrolls a person may choose, seats of persons who cannot cover it, every
// bank on the bankroll while the real one stays aside, the rounds on the status
// panel with a play-off while the lead is shared, hidden bets between rounds,
// and the winner paid once into the real bank, which every seat plays from
// again afterwards.

#include "casino/records/PlayerRecord.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/room/RoomWorld.h"

namespace room_test {
namespace {

// The fixture drives the set-up dialog through posted mouse messages and sets banks directly, so
// each test decides who leads without playing any hands.
class Tournament : public RoomWorld {
 protected:
  /// Enters the table as the games menu does for "Tournament".
  TestTable* EnterTournament(int32_t room = kRoomBlackjack) {
    // Stakes and flag are both set before the table is entered. The flag is the one that
    // cancelling or finishing the tournament clears again.
    game_->SetTableStakes(kStakesTournament);
    game_->SetTournamentInProgress(1);
    return EnterTable(room);
  }
  /// Chooses the bankroll in the set-up dialog and presses OK.
  void Confirm(TestTable* t, int32_t choice) {
    // The ASSERT macros return from the enclosing function, so a failure in here ends Confirm but
    // not the test that called it.
    t->ShowTournDialog();
    TournDialog* dialog = t->GetTournDialog();
    ASSERT_NE(dialog, nullptr);
    qorRadioButton* radio = dialog->GetBankrollRadio(choice);
    ASSERT_TRUE(radio->IsEnabled());
    // A click on the radio, then OK.
    const int32_t x = dialog->GetLeft() + radio->GetX() + 4, y = dialog->GetTop() + radio->GetY() + 4;
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    // Frames run until the queue is empty, but at most ten, so a message that is never taken
    // cannot hang the test.
    for (int32_t i = 0; i < 10 && !host_->Queue().Empty(); ++i) Frame();
    // This makes sure the click arrived before OK is pressed; otherwise the dialog could go on
    // with its preselected choice 0.
    ASSERT_TRUE(radio->IsChecked()) << choice;
    dialog->GetButton(TournButton::kOk)->Activate();
  }
  void SetBank(TestTable* t, int32_t seat, int32_t dollars) {
    const Money m = MakeMoney(dollars, 0);
    // The amount replaces the bank's content and is not added to it, so the standings in a test
    // are exactly the figures passed in.
    t->gamblers[seat]->GetBank()->SetMoney(&m, false, false);
  }
  /// The winner's dialog closes at the first mouse release it sees.
  void ReleaseMouseLater() { host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(300, 200)); }
  std::string StatusText(TestTable* t) {
    // Without a status dialog the text is empty, so a comparison fails normally instead of reading
    // through a null pointer.
    return t->GetTournStatusDialog() ? t->GetTournStatusDialog()->GetRoundText()->GetText() : "";
  }
  int64_t TournamentWinnings(int32_t seat) {
    // The result is in cents: a prize of $5,000 reads as 500000. Only the blackjack block is
    // looked at, so the craps test reads its own.
    return MoneyToCents(Record(seat)->games[kGameBlackjack].GetMoney(block::kBjTournamentWinnings));
  }
};

TEST_F(Tournament, TheBankrollsAPersonCanCoverAreOffered) {
  // 4999 is one dollar short of the $5,000 bankroll, which is choice 1, so only choice 0 at $1,000
  // stays enabled.
  Persons({{"Alice", 4999}});
  TestTable* t = EnterTournament();
  t->ShowTournDialog();
  TournDialog* dialog = t->GetTournDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetTitle()->GetText(), "Blackjack Tournament -- 25 Hands");
  EXPECT_TRUE(dialog->GetBankrollRadio(0)->IsEnabled());
  EXPECT_TRUE(dialog->GetBankrollRadio(0)->IsChecked());
  for (int32_t v = 1; v < roomrules::kBankrollChoices; ++v) EXPECT_FALSE(dialog->GetBankrollRadio(v)->IsEnabled()) << v;
  EXPECT_TRUE(dialog->GetDeckRadio(1)->IsChecked()) << "two decks preselected at blackjack";
  t->ShowTournDialog();
  EXPECT_EQ(t->GetTournDialog(), dialog) << "a second call opens nothing new";
}

TEST_F(Tournament, CancelReturnsToTheFloorWithTheFlagCleared) {
  Persons({{"Alice", 4999}});
  TestTable* t = EnterTournament();
  t->ShowTournDialog();
  t->GetTournDialog()->GetButton(TournButton::kCancel)->Activate();
  Frame();
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
  // EnterTournament set this flag, so a 0 here is the work of Cancel.
  EXPECT_EQ(game_->IsTournamentInProgress(), 0);
}

TEST_F(Tournament, APersonWhoCannotCoverTheBankrollLosesTheSeat) {
  // Bob is one dollar short of $25,000 while Alice can cover it, so one Confirm shows both
  // outcomes.
  Persons({{"Alice", 30000}, {"Bob", 24999}});
  TestTable* t = EnterTournament(kRoomRoulette);
  Confirm(t, 2);  // $25,000
  EXPECT_EQ(t->GetTournamentRounds(), 10);
  EXPECT_EQ(Record(1)->kind, kRecordComputer) << "Bob's seat went open and a computer took it";
  EXPECT_STRNE(Record(1)->name, "Bob");
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(t->gamblers[seat]->GetBank()->GetDollars(), 25000) << seat;
    EXPECT_EQ(t->gamblers[seat]->GetBet().dollars, 250) << "the bets start at the $25,000 table's minimum";
  }
  EXPECT_EQ(Record(0)->bank.dollars, 30000) << "Alice's real bank stays aside";
}

TEST_F(Tournament, RoundsPlayOffATieAndTheWinnerIsPaidOnce) {
  Persons({{"Alice", 8000}});
  TestTable* t = EnterTournament();
  Confirm(t, 1);  // $5,000
  ASSERT_TRUE(t->IsTournamentRunning());
  EXPECT_EQ(t->tournamentsStarted, 1);
  EXPECT_EQ(t->GetTournamentLevel(), 5000);
  EXPECT_EQ(t->GetMinimumBet(), 25);
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(t->gamblers[seat]->GetBank()->GetDollars(), 5000) << seat;
    EXPECT_TRUE(t->gamblers[seat]->IsPresent()) << "open seats were filled";
  }
  // Between rounds the computers' bets are hidden, Alice's is not; in a round none.
  EXPECT_EQ(t->IsBetHidden(0), 0);
  EXPECT_EQ(t->IsBetHidden(1), 1);
  t->betweenRounds = false;
  EXPECT_EQ(t->IsBetHidden(1), 0);
  t->betweenRounds = true;

  // Seats 0 and 1 rise together to 6000 by round 25, while seat 2 sinks to 4750 and seat 3 stays
  // at 5000. Winner gives -1 up to round 24 because rounds remain, and at round 25 because the
  // lead is shared.
  for (int32_t round = 1; round <= 25; ++round) {
    t->betweenRounds = false;
    EXPECT_EQ(t->rounds.BeginRound(), round);
    EXPECT_EQ(StatusText(t), std::to_string(round) + "/25");
    SetBank(t, 0, 5000 + 40 * round);
    SetBank(t, 1, 5000 + 40 * round);
    SetBank(t, 2, 5000 - 10 * round);
    t->betweenRounds = true;
    EXPECT_EQ(t->rounds.Winner(), -1) << round;
  }
  EXPECT_EQ(Record(0)->bank.dollars, 8000) << "no round touches the real bank";
  // Alice and seat 1 share the lead: a tie breaker, the text moved left once.
  qorText* text = t->GetTournStatusDialog()->GetRoundText();
  // The position is read before the first tie breaker moves the text, so both later checks measure
  // from the regular place.
  const int32_t regularX = text->GetX();
  t->rounds.BeginRound();
  EXPECT_EQ(StatusText(t), "Tie Breaker");
  EXPECT_EQ(text->GetX(), regularX - 50);
  EXPECT_EQ(text->GetBoxWidth(), 85);
  // No bank has changed since round 25, so seats 0 and 1 are still level at 6000 and the play-off
  // goes on.
  EXPECT_EQ(t->rounds.Winner(), -1);
  t->rounds.BeginRound();
  EXPECT_EQ(text->GetX(), regularX - 50) << "the text moves only once";
  // 6100 against 6000 gives seat 0 the lead alone, which is what ends the play-off.
  SetBank(t, 0, 6100);
  EXPECT_EQ(t->rounds.Winner(), 0);

  // The release has to be queued beforehand, since the test cannot post anything while
  // FinishTournament is running.
  ReleaseMouseLater();
  EXPECT_TRUE(t->FinishTournament(t->rounds.Winner()));
  ASSERT_NE(t->GetTournWinnerDialog(), nullptr);
  EXPECT_STREQ(t->GetTournWinnerDialog()->GetNameText()->GetText(), "Alice");
  EXPECT_STREQ(t->GetTournWinnerDialog()->GetPrizeText()->GetText(), "WON $5,000");
  EXPECT_EQ(t->GetTournWinnerDialog()->GetPicCel(), 0) << "the blackjack picture";
  EXPECT_EQ(t->GetTournamentWinner(), 0);
  EXPECT_EQ(game_->IsTournamentInProgress(), 0);
  // 8000 + 5000 = 13000. The prize is the bankroll; the 6100 Alice held at the end of play is not
  // paid out.
  EXPECT_EQ(Record(0)->bank.dollars, 13000) << "the real bank and the bankroll as prize";
  EXPECT_EQ(TournamentWinnings(0), 500000) << "booked as tournament winnings";
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetDollars(), 13000) << "the seat plays from the real bank again";
  EXPECT_EQ(t->gamblers[1]->GetBank()->GetDollars(), 1000) << "a computer's bankroll at the $5 limits";
  EXPECT_EQ(BankLine(t->Figure(0)), "$13,000.00");
  // A second end pays nothing.
  EXPECT_FALSE(t->FinishTournament(0));
  EXPECT_EQ(Record(0)->bank.dollars, 13000);
  EXPECT_EQ(TournamentWinnings(0), 500000);
  Frame();
  EXPECT_EQ(game_->GetCurrentRoom(), kRoomCasinoFloor);
}

TEST_F(Tournament, AComputerWinsAndTheLoserKeepsTheRealBank) {
  Persons({{"Alice", 8000}});
  TestTable* t = EnterTournament(kRoomCraps);
  Confirm(t, 0);  // $1,000
  EXPECT_EQ(t->GetTournamentRounds(), 4);
  // No bank changes during these rounds, so all seats stand at 1000 until the two calls below put
  // seat 2 ahead with 1900.
  for (int32_t round = 1; round <= 4; ++round) t->rounds.BeginRound();
  SetBank(t, 0, 200);
  SetBank(t, 2, 1900);
  // The name is copied before the tournament ends, because the computer at seat 2 is not fixed by
  // the test and the seat may change afterwards.
  const std::string winner = t->gamblers[2]->GetName();
  ASSERT_EQ(t->rounds.Winner(), 2);
  ReleaseMouseLater();
  EXPECT_TRUE(t->FinishTournament(2));
  EXPECT_EQ(t->GetTournWinnerDialog()->GetNameText()->GetText(), winner);
  EXPECT_EQ(t->GetTournWinnerDialog()->GetPicCel(), 1) << "the craps picture";
  // Alice ended play with 200, but that was tournament money; her record still holds the 8000 she
  // came with.
  EXPECT_EQ(Record(0)->bank.dollars, 8000);
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetDollars(), 8000);
  EXPECT_EQ(MoneyToCents(Record(0)->games[kGameCraps].GetMoney(block::kCrapsTournamentWinnings)), 0);
}

TEST_F(Tournament, AnyBankrollOutsideTheChoicesBecomesTheSmallest) {
  Persons({{"Alice", 8000}});
  TestTable* t = EnterTournament();
  // 777 is no bankroll on offer and falls back to 1000; the deck count of 3 is not kept either and
  // comes out as 1.
  t->SetTournamentSettings(25, 777, 3);
  Money bankroll;
  t->GetTournamentBankroll(&bankroll);
  EXPECT_EQ(bankroll.dollars, 1000);
  EXPECT_EQ(t->GetTournamentLevel(), 1000);
  EXPECT_EQ(t->GetTournamentDecks(), 1);
  // A seat number outside the table is stored as -1, the value that also stands for no winner in
  // the rounds.
  t->SetTournamentWinner(8);
  EXPECT_EQ(t->GetTournamentWinner(), -1);
}

}  // namespace
}  // namespace room_test
