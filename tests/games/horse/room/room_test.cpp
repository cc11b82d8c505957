// The race track played through its controller as a person plays it: the
// room's answers to the casino (one seat, nothing on a table), a ticket refused
// and one taken, the race run to the results board, the payment into the bank
// and the player's file, and the next race cutting the results call short.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/EditBox.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseRoom.h"
#include "tests/casino/room/RoomWorld.h"
#include "tests/support/Harness.h"

namespace horse {
namespace {

const RoomTableEntry kHorseRooms[] = {
    {kRoomHorseRacing, "Horse Racing", BuildHorseRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class HorseRoomTest : public room_test::RoomWorld {
 protected:
  HorseRoomTest() { Game::SetRoomTable(kHorseRooms, std::size(kHorseRooms)); }

  HorseGame* Enter(int32_t bank) {
    Persons({{"Alice", bank}});
    game_->RequestRoom(kRoomHorseRacing);
    Frame();
    EXPECT_LT(RunUntil([] { return TheHorseGame() && TheHorseGame()->State() == kStateBetting; }, 200), 200);
    return TheHorseGame();
  }
  /// Types an amount into a horse's box and chooses its kind (-1: none).
  void Bet(HorseGame* g, int32_t horse, const char* amount, int32_t kind) {
    g->AmountBox(horse)->SetText(amount);
    g->PullTicket();
    if (kind >= 0) g->ChooseKind(3 * horse + kind);
  }
  int64_t Bank() {
    HorseGame* g = TheHorseGame();
    return g && g->GetPlayer() && g->GetPlayer()->GetBank() ? MoneyToCents(g->GetPlayer()->GetBank()->GetMoney()) : -1;
  }
  /// A left press and release at (x, y) as the window hands them over.
  void ClickAt(int32_t x, int32_t y) {
    harness::SendMouse(*game_, MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
    harness::SendMouse(*game_, MOUSE_UP, x, y, MOD_LEFT_BUTTON);
    Frame();
  }
  void Type(const char* text) {
    for (const char* c = text; *c; ++c) harness::SendKey(*game_, KEY_CHAR, static_cast<uint8_t>(*c), 0);
    Frame();
  }
  static std::string Text(EditBox* box) { return box && box->GetText() ? box->GetText() : ""; }
  /// Runs the race to the results board, past a photo's result button.
  bool RunToResults() {
    return RunUntil(
               [] {
                 HorseGame* h = TheHorseGame();
                 if (h && h->State() == kStateFinish) h->Continue();
                 return h && h->State() == kStateResults;
               },
               20000) < 20000;
  }
  int64_t SavedBank() {
    const PlayerRecord* r = game_->FindRecordByName("Alice", 1);
    return r ? MoneyToCents(r->bank) : -1;
  }
};

TEST_F(HorseRoomTest, OneSeatAndNothingOnATable) {
  HorseGame* g = Enter(500);
  ASSERT_NE(g, nullptr);
  HorseRoom* room = TheHorseRoom();
  ASSERT_NE(room->GetGamblerAt(0), nullptr);
  for (int32_t seat = 1; seat < kSeatCount; ++seat) EXPECT_EQ(room->GetGamblerAt(seat), nullptr) << seat;
  EXPECT_EQ(room->GetGamblerByName("Alice"), room->GetGamblerAt(0));
  EXPECT_EQ(room->GetGamblerByName("Bob"), nullptr);
  // The amount is set whatever the caller left in it.
  Money amount = MakeMoney(77, 25);
  room->GetAmountOnTable(0, &amount);
  EXPECT_EQ(amount, MakeMoney(0, 0));
  EXPECT_EQ(room->GetMinimumBet(), 2);
  EXPECT_EQ(room->CanLeaveNow(), 1);
  EXPECT_EQ(room->IsOutOfMoney(nullptr), 0);
}

TEST_F(HorseRoomTest, ARefusedTicketChangesNothingAndATakenOneIsPaidAtTheResults) {
  HorseGame* g = Enter(500);
  ASSERT_NE(g, nullptr);
  Bet(g, 4, "10", kShow);
  Bet(g, 2, "25", -1);
  EXPECT_FALSE(g->SubmitBets());
  ASSERT_FALSE(room_test::Messages().empty());
  EXPECT_EQ(room_test::Messages().back(), "Incomplete Ticket: Choose Win, Place, or Show for all horses you have bets on.");
  EXPECT_EQ(Bank(), 50000);
  g->ChooseKind(3 * 2 + kPlace);
  Bet(g, 0, "1", kWin);  // raised to the minimum of 2
  ASSERT_TRUE(g->SubmitBets());
  EXPECT_EQ(g->AmountBox(0)->GetText(), std::string("2"));
  EXPECT_EQ(Bank(), 50000 - 3700);
  if (HorseRoomScript* s = g->Script()) s->GoTo(kStateStart, 5);
  EXPECT_EQ(TheHorseRoom()->CanLeaveNow(), 0) << "the race is on";
  ASSERT_TRUE(RunToResults());
  // Every horse placed once; the ticket paid what its bets won.
  std::array<int32_t, kHorseCount> places{};
  int32_t expected = 0;
  for (int32_t i = 0; i < kHorseCount; ++i) {
    places[i] = g->Race().Horse(i).place;
    expected += g->Ticket().Payout(i, places[i]);
  }
  EXPECT_EQ(g->LastPaid(), expected);
  EXPECT_EQ(Bank(), 50000 - 3700 + 100 * expected);
  EXPECT_EQ(SavedBank(), Bank()) << "the bank is in the player's file";
}

// The player's own clicks on the bet box: a press on a row, its strip or one
// of its lamps, takes the typing there and leaves a 1 in another row as 2.
TEST_F(HorseRoomTest, APressOnARowOrItsLampsTakesTheFocusAndFixesTheOthers) {
  HorseGame* g = Enter(500);
  ASSERT_NE(g, nullptr);
  struct Case {
    const char* name;
    int32_t kind;  // the lamp pressed on the top row, or -1 for its strip
  };
  const Case cases[] = {{"strip", -1}, {"Win lamp", kWin}, {"Place lamp", kPlace}, {"Show lamp", kShow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->ClearBets();
    g->FocusRow(0);
    Type("1");
    ASSERT_EQ(Text(g->AmountBox(0)), "1");
    const BetRow& top = g->Row(4);
    qorFeature* target = c.kind < 0 ? static_cast<qorFeature*>(top.background) : top.radio[c.kind];
    // The strip is pressed right of its lamps, a lamp at its middle.
    const qorRECT& r = target->GetRect();
    ClickAt(c.kind < 0 ? r.left + 400 : (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(Text(g->AmountBox(0)), "2") << "the bottom row's 1 raised when the top row is pressed";
    EXPECT_TRUE(g->AmountBox(4)->HasFocus());
    EXPECT_FALSE(g->AmountBox(0)->HasFocus());
    Type("25");
    EXPECT_EQ(Text(g->AmountBox(4)), "25") << "the digits go to the row pressed";
    EXPECT_EQ(g->Ticket().Kind(4), c.kind);
  }
}

// In the ticks between a ticket taken and the race's start the bet box stands
// still: a second press of Place Bets, a lamp, the Clear button or typing
// leaves the ticket and the bank as they were at the first press.
TEST_F(HorseRoomTest, ATakenTicketIsChargedOnceAndKeptUntilTheRace) {
  HorseGame* g = Enter(500);
  ASSERT_NE(g, nullptr);
  Bet(g, 4, "10", kWin);
  ASSERT_TRUE(g->SubmitBets());
  if (HorseRoomScript* s = g->Script()) s->GoTo(kStateStart, 5);
  const size_t messages = room_test::Messages().size();
  EXPECT_FALSE(g->SubmitBets()) << "a second press takes nothing";
  const qorRECT& show = g->Row(4).radio[kShow]->GetRect();
  ClickAt((show.left + show.right) / 2, (show.top + show.bottom) / 2);
  g->ClearBets();
  Type("5");
  EXPECT_EQ(room_test::Messages().size(), messages) << "nor tells the player anything";
  EXPECT_EQ(Bank(), 50000 - 1000) << "charged once";
  EXPECT_EQ(g->Ticket().Kind(4), kWin);
  EXPECT_EQ(g->Ticket().Bet(4), 10);
  ASSERT_TRUE(RunToResults());
  const int32_t paid = g->Race().Horse(4).place == 0 ? 10 * g->Odds()[4].kind[kWin].numerator : 0;
  EXPECT_EQ(g->LastPaid(), paid);
  EXPECT_EQ(Bank(), 50000 - 1000 + 100 * paid);
}

TEST_F(HorseRoomTest, TheNextRaceCutsTheResultsCallShortAndBringsNewOdds) {
  HorseGame* g = Enter(500);
  ASSERT_NE(g, nullptr);
  Bet(g, 3, "20", kWin);
  ASSERT_TRUE(g->SubmitBets());
  if (HorseRoomScript* s = g->Script()) s->GoTo(kStateStart, 5);
  ASSERT_TRUE(RunToResults());
  g->Announcer().PrepareRace(true);  // speaking, whatever the data hold
  ASSERT_TRUE(g->Announcer().CallResults(0, 1, 2));
  g->NextRaceButton();
  EXPECT_FALSE(g->Announcer().Talking());
  ASSERT_LT(RunUntil([] { return TheHorseGame()->State() == kStateBetting; }, 200), 200);
  EXPECT_EQ(g->Ticket().TotalBet(), 0);
  for (int32_t i = 0; i < kHorseCount; ++i) EXPECT_GE(g->Odds()[i].Win(), 3) << "new odds for horse " << i;
  EXPECT_EQ(TheHorseRoom()->CanLeaveNow(), 1);
}

}  // namespace
}  // namespace horse
