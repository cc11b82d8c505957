// Seating at a running table: one person at two seats plays from one bank,
// player changes carry banks and running nets over or start them afresh, the
// seat menu's commands and refusals, and the bank text every seat of a person
// shows.

#include <cstring>
#include <set>

#include "casino/room/SeatMenus.h"
#include "tests/casino/room/RoomWorld.h"

namespace room_test {
namespace {

using Seating = RoomWorld;

// Two rows with the same name stand for one person at two seats: Alice holds seats 0 and 1, Bob
// holds seat 2.
TEST_F(Seating, OnePersonAtTwoSeatsPlaysFromOneBank) {
  Persons({{"Alice", 2000}, {"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  ASSERT_NE(t, nullptr);
  GamblersBank* shared = t->gamblers[0]->GetBank();
  EXPECT_EQ(t->gamblers[1]->GetBank(), shared) << "the later seat takes the first seat's bank object";
  // The count is the number of gamblers holding this bank object, so seats 0 and 1 make it 2 and
  // Bob's seat adds nothing.
  EXPECT_EQ(shared->GetRefCount(), 2);
  EXPECT_NE(t->gamblers[2]->GetBank(), shared);
  // A win at one seat shows on both plaques and lands in Alice's record once.
  const Money win = MakeMoney(150, 0);
  // The win goes in through seat 1 and is read back through seat 0: 2000 + 150 = 2150. A total of
  // 2300 would mean it had been booked once per seat.
  t->gamblers[1]->GetBank()->AddMoney(&win);
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetDollars(), 2150);
  EXPECT_EQ(Record(0)->bank.dollars, 2150);
  EXPECT_EQ(Record(1)->bank.dollars, 2150) << "the other seat of the same person is kept in line";
  EXPECT_EQ(BankLine(t->Figure(0)), "$2,150.00");
  EXPECT_EQ(BankLine(t->Figure(1)), "$2,150.00");
  EXPECT_EQ(BankLine(t->Figure(2)), "$700.00");
}

TEST_F(Seating, SplittingAndSharingAgainFollowTheRecords) {
  Persons({{"Alice", 2000}, {"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  // Seat 1 becomes Leo: both seats get banks of their own, and only what
  // still matches is shared again.
  auto records = Records();
  records[1].kind = kRecordComputer;
  std::snprintf(records[1].name, sizeof records[1].name, "Leo");
  records[1].figureType = 3;
  t->ApplyPlayers(records.data());
  EXPECT_NE(t->gamblers[0]->GetBank(), t->gamblers[1]->GetBank());
  // Seat 1 has let go of the shared bank, so the count falls from 2 to 1 while Alice's amount
  // stays at 2000.
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetRefCount(), 1);
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetDollars(), 2000);
  EXPECT_EQ(t->gamblers[1]->GetBank()->GetDollars(), 5000) << "a computer joins with the $10 table's bankroll";
  EXPECT_EQ(t->Figure(1)->GetType(), 3);
  EXPECT_STREQ(t->Figure(1)->GetName(), "Leo");
  EXPECT_EQ(t->settled, 1) << "a change settles the table first";
  EXPECT_EQ(t->betsCleared, 1);
  EXPECT_EQ(t->vacated, 1);
  // Bob joins Alice's second seat: he shares nothing with her.
  records = Records();
  // Copying the whole record makes seats 2 and 3 the same person, and that match is what lets them
  // share a bank below.
  records[3] = records[2];  // the room keeps each seat's figure
  t->ApplyPlayers(records.data());
  EXPECT_EQ(t->gamblers[3]->GetBank(), t->gamblers[2]->GetBank());
  EXPECT_EQ(t->gamblers[2]->GetBank()->GetRefCount(), 2);
  EXPECT_STREQ(t->Figure(3)->GetName(), "Bob");
  EXPECT_TRUE(t->Figure(3)->IsHuman());
}

TEST_F(Seating, TheSameRecordsAgainChangeNoSeat) {
  Persons({{"Alice", 2000}, {"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  GamblersBank* before = t->gamblers[0]->GetBank();
  // The counter is read before the call because entering the table may already have raised it;
  // only the step of one counts.
  const int32_t options = t->optionsApplied;
  auto records = Records();
  t->ApplyPlayers(records.data());
  EXPECT_EQ(t->settled, 0);
  EXPECT_EQ(t->betsCleared, 0);
  EXPECT_EQ(t->vacated, 0);
  EXPECT_EQ(t->restarts, 0);
  // Banks are rebuilt even when no seat changes, so a pointer from GetBank() must be fetched again
  // after each ApplyPlayers. The amount survives in the new object, here 2000.
  EXPECT_NE(t->gamblers[0]->GetBank(), before) << "every seat still gets a fresh bank";
  EXPECT_EQ(t->gamblers[1]->GetBank(), t->gamblers[0]->GetBank()) << "shared again by person";
  EXPECT_EQ(t->gamblers[0]->GetBank()->GetDollars(), 2000);
  EXPECT_EQ(t->optionsApplied, options + 1);
}

TEST_F(Seating, AMovedPersonKeepsSessionNetAndSkipANewcomerStartsAtZero) {
  Persons({{"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  ASSERT_STREQ(t->Figure(1)->GetName(), "Bob");
  // Seat 3 has to be open beforehand, so that Bob's arrival there is a move to a free seat and not
  // a swap.
  ASSERT_EQ(t->Figure(3)->GetType(), Character::kOpenSeat);
  const Money net = MakeMoney(-120, 0), bet = MakeMoney(25, 0);
  t->gamblers[1]->SetSessionNet(&net);
  t->gamblers[1]->SetLastNet(&net);
  t->gamblers[1]->SetSkipping(1);
  t->gamblers[3]->SetBet(&bet);
  t->gamblers[3]->SetSessionNet(&net);
  // Bob moves from seat 1 to seat 3; Carol, who has a player file, takes seat 1.
  PlayerRecord carol;
  // InitPlayer runs first, so the kind, name and bank set below replace whatever it filled in.
  game_->InitPlayer(7, &carol);
  carol.kind = kRecordPerson;
  std::snprintf(carol.name, sizeof carol.name, "Carol");
  carol.bank = MakeMoney(900, 0);
  // The file must exist before ApplyPlayers runs. The seat record below gets only Carol's name, so
  // her 900 can come from nowhere but this file.
  ASSERT_EQ(game_->SavePlayer(&carol, "user7.log"), 1);
  auto records = Records();
  // The copy to seat 3 comes before the renaming. The other way round, Carol would be carried to
  // seat 3 and Bob would be gone from the table.
  records[3] = records[1];
  std::snprintf(records[1].name, sizeof records[1].name, "Carol");
  t->ApplyPlayers(records.data());
  ASSERT_STREQ(t->Figure(3)->GetName(), "Bob");
  ASSERT_STREQ(t->Figure(1)->GetName(), "Carol");
  Money session, last, chosen;
  t->gamblers[3]->GetSessionNet(&session);
  t->gamblers[3]->GetLastNet(&last);
  EXPECT_EQ(session.dollars, -120) << "the session net comes along";
  EXPECT_EQ(last.dollars, 0) << "the last net does not";
  EXPECT_EQ(t->gamblers[3]->IsSkipping(), 1);
  EXPECT_EQ(t->gamblers[3]->GetBank()->GetDollars(), 700) << "Bob's stored bank";
  // The variable still holds the -120 read from seat 3, so a 0 afterwards shows that seat 1
  // reported a net of its own.
  t->gamblers[1]->GetSessionNet(&session);
  t->gamblers[1]->GetBet(&chosen);
  EXPECT_EQ(session.dollars, 0);
  EXPECT_EQ(chosen.dollars, 0);
  EXPECT_EQ(t->gamblers[1]->IsSkipping(), 0);
  EXPECT_EQ(t->gamblers[1]->GetBank()->GetDollars(), 900) << "Carol's bank from her file";
  EXPECT_EQ(Record(1)->bank.dollars, 900);
  // Two seats changed, but they were handed over in one ApplyPlayers call, so there is one restart
  // and not one per seat.
  EXPECT_EQ(t->restarts, 1);
}

TEST_F(Seating, ClearingASeatLeavesAnOpenSeatWithZeroNets) {
  Persons({{"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  const Money net = MakeMoney(40, 0);
  t->gamblers[1]->SetSessionNet(&net);
  // ClearSeat takes no seat number; it works on the record chosen here, so this call has to come
  // first.
  t->BeginSeatEdit(Record(1));
  t->ClearSeat();
  EXPECT_EQ(Record(1)->kind, kRecordEmpty);
  EXPECT_EQ(Record(1)->figureType, kFigureOpenSeat);
  EXPECT_EQ(t->Figure(1)->GetType(), Character::kOpenSeat);
  EXPECT_STREQ(t->Figure(1)->GetPlaqueObject()->GetNameLine()->GetText(), "Open");
  Money session;
  t->gamblers[1]->GetSessionNet(&session);
  EXPECT_EQ(session.dollars, 0);
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr) << "the edit ends with the commit";
}

TEST_F(Seating, SeatMenuCommandsSeatEachCharacterOnce) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable();
  // 301 is Anna (type 7).
  t->BeginSeatEdit(Record(1));
  t->HandleSeatMenuCommand(seatmenu::kFirstCharacter);
  // The figure type is not the command's offset: the first command gives type 7, and the one after
  // it gives type 0, Bart.
  EXPECT_EQ(Record(1)->figureType, 7);
  EXPECT_STREQ(Record(1)->name, "Anna");
  EXPECT_EQ(Record(1)->kind, kRecordComputer);
  EXPECT_STREQ(t->Figure(1)->GetName(), "Anna");
  // Anna again at another seat: refused by name, nothing changes.
  t->BeginSeatEdit(Record(2));
  t->HandleSeatMenuCommand(seatmenu::kFirstCharacter);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Players: Anna is already sitting at the table."}));
  EXPECT_EQ(Record(2)->kind, kRecordEmpty);
  // A refused choice ends the edit just as a successful one does, so each further command needs
  // its own BeginSeatEdit.
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  // A command that names no character drops the edit.
  t->BeginSeatEdit(Record(2));
  // One past the last character is the nearest id that no longer names one, so it checks the upper
  // edge of the command range.
  t->HandleSeatMenuCommand(seatmenu::kLastCharacter + 1);
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  EXPECT_EQ(Record(2)->kind, kRecordEmpty);
}

TEST_F(Seating, ASeatNumberOutsideTheTableStartsNoEdit) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable();
  // Seats run from 0 to kSeats - 1. The 9 lies above that range and the -3 further down lies below
  // it, so both bounds are checked.
  Record(1)->seat = 9;
  t->BeginSeatEdit(Record(1));
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
  // With no edit open, ClearSeat has to leave the records alone; Alice's seat is checked as still
  // taken.
  t->ClearSeat();  // nothing to commit
  EXPECT_EQ(Record(0)->kind, kRecordPerson);
  Record(1)->seat = -3;
  t->BeginSeatEdit(Record(1));
  EXPECT_EQ(t->GetSeatEditRecord(), nullptr);
}

TEST_F(Seating, FillingAndEmptyingTheOpenSeats) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable();
  t->FillOpenSeats();
  std::set<int32_t> types;
  // The loop starts at 1 because seat 0 belongs to Alice, whom neither filling nor emptying may
  // touch.
  for (int32_t seat = 1; seat < kSeats; ++seat) {
    EXPECT_EQ(Record(seat)->kind, kRecordComputer) << seat;
    EXPECT_LT(t->Figure(seat)->GetType(), 10);
    types.insert(Record(seat)->figureType);
    EXPECT_EQ(t->gamblers[seat]->GetBank()->GetDollars(), 5000);
  }
  // The set drops duplicates, so it reaches a size of three only if no two of the filled seats got
  // the same character.
  EXPECT_EQ(types.size(), 3u) << "three different characters";
  t->RemoveComputers();
  for (int32_t seat = 1; seat < kSeats; ++seat) EXPECT_EQ(Record(seat)->kind, kRecordEmpty) << seat;
  EXPECT_EQ(Record(0)->kind, kRecordPerson);
}

TEST_F(Seating, TheSeatMenuIsRefusedDuringARoundOrATournament) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable();
  t->betweenRounds = false;
  t->ShowSeatMenu(t->gamblers[1].get(), 300, 300);
  EXPECT_EQ(t->GetSeatMenu(), nullptr);
  // The table is put back between rounds so that the tournament alone can cause the second
  // refusal.
  t->betweenRounds = true;
  game_->SetTournamentInProgress(1);
  t->ShowSeatMenu(t->gamblers[1].get(), 300, 300);
  EXPECT_EQ(t->GetSeatMenu(), nullptr);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"No Player Changes: You can't change players while a game is in progress.",
                                      "No Player Changes: You can't change players while a tournament is in progress."}));
  game_->SetTournamentInProgress(0);
  // Opened near the corner: kept on the screen, the open seat's variant.
  t->ShowSeatMenu(t->gamblers[2].get(), 635, 478);
  ASSERT_NE(t->GetSeatMenu(), nullptr);
  EXPECT_EQ(t->GetSeatMenu()->GetMenuId(), seatmenu::kOpen);
  EXPECT_LE(t->GetSeatMenu()->GetLeft() + t->GetSeatMenu()->GetWidth(), 639);
  EXPECT_LE(t->GetSeatMenu()->GetTop() + t->GetSeatMenu()->GetHeight(), 479);
  // ShowSeatMenu opens the edit itself, which is why ItemChosen below can seat a character without
  // a BeginSeatEdit here.
  EXPECT_EQ(t->GetSeatEditRecord(), Record(2));
  // Its "Clear" choice is absent for an open seat; choosing a character seats it.
  t->GetSeatMenu()->ItemChosen(seatmenu::kFirstCharacter + 1);  // Bart
  EXPECT_EQ(Record(2)->figureType, 0);
  EXPECT_STREQ(Record(2)->name, "Bart");
}

}  // namespace
}  // namespace room_test

namespace room_test {
namespace {

TEST_F(Seating, ANewLookIsNoSeatChangeButRedressesTheFigure) {
  Persons({{"Alice", 2000}, {"Bob", 700}});
  TestTable* t = EnterTable();
  auto records = Records();
  // The look is not part of who sits at a seat. The figure and the record take it over, yet the
  // table is neither settled nor vacated.
  records[1].look = 9;
  t->ApplyPlayers(records.data());
  EXPECT_EQ(t->Figure(1)->GetLook(), 9);
  EXPECT_EQ(t->settled, 0) << "no seat changed";
  EXPECT_EQ(t->vacated, 0);
  EXPECT_EQ(Record(1)->look, 9);
}

TEST_F(Seating, ABrokeComputerMakesRoomForAnotherWithAFreshBank) {
  Persons({{"Alice", 2000}});
  TestTable* t = EnterTable();
  t->FillOpenSeats();
  // The old type is kept because the newcomer must differ from the character who leaves as well as
  // from those at seats 1 and 3.
  const int32_t before = t->Figure(2)->GetType();
  const Money broke = MakeMoney(3, 0);
  t->gamblers[2]->GetBank()->SetMoney(&broke, false, false);
  t->ReplaceComputerPlayer(t->Figure(2));
  EXPECT_NE(t->Figure(2)->GetType(), before);
  EXPECT_LT(t->Figure(2)->GetType(), 10);
  for (int32_t seat : {1, 3}) EXPECT_NE(t->Figure(seat)->GetType(), t->Figure(2)->GetType()) << "no character twice";
  // The newcomer does not inherit the 3 dollars left at the seat but starts with the same 5000 as
  // the computers seated by FillOpenSeats.
  EXPECT_EQ(t->gamblers[2]->GetBank()->GetDollars(), 5000);
  // A person is never replaced.
  t->ReplaceComputerPlayer(t->Figure(0));
  // The check for a person sits inside ReplaceComputerPlayer, so calling it on Alice's figure
  // leaves her seated.
  EXPECT_TRUE(t->Figure(0)->IsHuman());
}

}  // namespace
}  // namespace room_test
