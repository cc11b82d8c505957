// The gambler statistics pop-up driven through the window procedure: a press
// on a seated character opens it at the seat's place and the release closes
// it; its four rows for every kind of figure (money text, the last net's
// three labels, the session net's "-$"), the credit card of a person's level
// and none for a computer, the bet a tournament hides, the fitted name, and
// no pop-up for an open seat or online. Screenshots of a person's and a
// computer's pop-up over the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "casino/dialogs/GamblerStatsArt.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/resources/ResourceAudit.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

class Stats : public HouseDialogsWorld {
 protected:
  /// Alice (a person) at seat 0, Leo (a computer) at seat 1, seats 2 and 3 open.
  room_test::TestTable* Seat(int32_t room = kRoomBlackjack) {
    Persons({{"Alice", 2000}});
    room_test::TestTable* t = EnterTable(room);
    if (!t) return nullptr;
    t->BeginSeatEdit(Record(1));
    t->HandleSeatMenuCommand(308);  // Leo
    Frames(2);
    return t;
  }
  /// The middle of a seat's figure on the screen.
  static void FigurePoint(room_test::TestTable* t, int32_t seat, int32_t* x, int32_t* y) {
    BoardCharacterChanger* area = t->Figure(seat)->GetChanger();
    ASSERT_NE(area, nullptr);
    *x = area->GetPlane()->GetLeft() + area->GetX() + area->GetWidth() / 2;
    *y = area->GetPlane()->GetTop() + area->GetY() + area->GetHeight() / 2;
  }
  void PressOn(room_test::TestTable* t, int32_t seat) {
    int32_t x = 0, y = 0;
    FigurePoint(t, seat, &x, &y);
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    Pump();
    Frames(2);
  }
  void Release(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Pump();
    Frames(2);
  }
  static std::string Text(qorText* text) { return text && text->GetText() ? text->GetText() : "(none)"; }
  static std::string Row(int32_t row) {
    GamblerStatsDialog* d = GetGamblerStatsDialog();
    return d ? Text(d->GetLabel(row)) + " " + Text(d->GetValue(row)) : "(no pop-up)";
  }
  /// Opens the pop-up on a seat as the figure's press does, without the mouse.
  GamblerStatsDialog* Open(room_test::TestTable* t, int32_t seat) {
    t->ShowGamblerStats(t->Figure(seat));
    Frames(1);
    return GetGamblerStatsDialog();
  }
};

TEST_F(Stats, APressOnAFigureOpensItsPopUpBesideItAndTheReleaseClosesIt) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  struct Case {
    int32_t seat, x, y;
    const char* name;
  };
  // The blackjack table's places of seats 0 and 1.
  for (const Case& c : {Case{0, 458, 147, "Alice"}, Case{1, 329, 219, "Leo"}}) {
    PressOn(t, c.seat);
    GamblerStatsDialog* d = GetGamblerStatsDialog();
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_TRUE(d->IsShown());
    EXPECT_FALSE(d->IsModal()) << "the table goes on under it";
    EXPECT_EQ(d->GetLeft(), std::min(c.x, 640 - kGamblerStatsWidth)) << c.name << ": kept on the screen";
    EXPECT_EQ(d->GetTop(), c.y) << c.name;
    EXPECT_EQ(d->GetWidth(), kGamblerStatsWidth) << "sized by its picture";
    EXPECT_EQ(d->GetHeight(), kGamblerStatsHeight);
    EXPECT_EQ(Text(d->GetNameText()), c.name);
    // A panel the table shows while the button is held stays under it.
    auto* panel = new qorPlane(0, 0, 640, 480);
    panel->Show();
    Frames(1);
    EXPECT_EQ(t->GetPlanes().Last(), d) << c.name << ": the pop-up stays on top";
    panel->Dispose();
    // The pointer wanders onto the pop-up before the button comes up: it
    // closes all the same.
    Release(d->GetLeft() + 40, d->GetTop() + 40);
    EXPECT_EQ(GetGamblerStatsDialog(), nullptr) << c.name;
  }
  // An open seat has no figures to show.
  PressOn(t, 2);
  EXPECT_EQ(GetGamblerStatsDialog(), nullptr);
  Release(10, 10);
  // Online the press opens nothing either.
  game_->SetInternetMode(1);
  t->ShowGamblerStats(t->Figure(0));
  EXPECT_EQ(GetGamblerStatsDialog(), nullptr);
  game_->SetInternetMode(0);
}

TEST_F(Stats, TheFourRowsForEveryKindOfFigure) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  struct Case {
    const char* name;
    Money bank, onTable, lastNet, sessionNet;
    const char* rows[4];
  };
  const Case cases[] = {
      {"all even", {2000, 0}, {0, 0}, {0, 0}, {0, 0},
       {"Bank: $2,000.00", "Total bet: $0.00", "Last net: $0.00", "Session net: $0.00"}},
      {"a loss of 25", {1975, 0}, {25, 0}, {-25, 0}, {-12, -50},
       {"Bank: $1,975.00", "Total bet: $25.00", "Just lost: $25.00", "Session net: -$12.50"}},
      {"a blackjack paid", {1234567, 5}, {10, 0}, {7, 50}, {40, 50},
       {"Bank: $1,234,567.05", "Total bet: $10.00", "Just won: $7.50", "Session net: $40.50"}},
      // Only the whole dollars decide the label; under a dollar keeps its 0.
      {"half a dollar lost", {5, 50}, {0, 0}, {0, -50}, {0, -50},
       {"Bank: $5.50", "Total bet: $0.00", "Last net: $0.50", "Session net: -$0.50"}},
      {"in debt", {-40, 0}, {0, 0}, {-1000, 0}, {-2040, 0},
       {"Bank: -$40.00", "Total bet: $0.00", "Just lost: $1,000.00", "Session net: -$2,040.00"}},
  };
  for (const Case& c : cases) {
    for (int32_t seat : {0, 1}) {
      Gambler* g = t->gamblers[seat].get();
      g->GetBank()->SetMoney(&c.bank, 0, 0);
      t->onTable[seat] = c.onTable;
      g->SetLastNet(&c.lastNet);
      g->SetSessionNet(&c.sessionNet);
      ASSERT_NE(Open(t, seat), nullptr) << c.name;
      for (int32_t row = 0; row < 4; ++row) {
        EXPECT_EQ(Row(row), c.rows[row]) << c.name << ", seat " << seat;
        // Each on one line of its box: a wrapped text would show only a part.
        for (qorText* text : {GetGamblerStatsDialog()->GetLabel(row), GetGamblerStatsDialog()->GetValue(row)}) {
          EXPECT_LT(text->GetRawTextWidth(), text->GetBoxWidth()) << c.rows[row];
          EXPECT_LE(text->GetLineHeight(), text->GetBoxHeight());
        }
      }
      t->CloseGamblerStats();
    }
  }
}

TEST_F(Stats, WhileItIsHeldThePopUpFollowsTheBankAndTheBetsAsThePlaqueDoes) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  Gambler* leo = t->GetGamblerAt(1);
  ASSERT_NE(leo, nullptr);
  const Money before = MakeMoney(1035, 0);
  leo->GetBank()->SetMoney(&before, false, true);
  PressOn(t, 1);
  ASSERT_NE(GetGamblerStatsDialog(), nullptr);
  EXPECT_EQ(Row(0), "Bank: $1,035.00");
  EXPECT_EQ(Row(1), "Total bet: $0.00");
  // Leo bets $25 while the button is still held: the plaque and the pop-up agree.
  const Money after = MakeMoney(1010, 0);
  leo->GetBank()->SetMoney(&after, false, true);
  t->onTable[1] = MakeMoney(25, 0);
  const Money won = MakeMoney(35, 0);
  leo->AddWinnings(&won);
  Frames(2);
  EXPECT_EQ(BankLine(t->Figure(1)), "$1,010.00");
  EXPECT_EQ(Row(0), "Bank: $1,010.00");
  EXPECT_EQ(Row(1), "Total bet: $25.00");
  EXPECT_EQ(Row(2), "Just won: $35.00");
  EXPECT_EQ(Row(3), "Session net: $35.00");
  int32_t x = 0, y = 0;
  FigurePoint(t, 1, &x, &y);
  Release(x, y);
  EXPECT_EQ(GetGamblerStatsDialog(), nullptr);
}

TEST_F(Stats, APersonShowsTheCardOfTheCreditLevelAComputerNone) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  struct Case {
    int32_t level, cel;
  };
  // A damaged record byte must not pick a card the picture does not have.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {9, 7}, {-3, 0}, {127, 7}};
  for (const Case& c : cases) {
    Record(0)->creditLevel = static_cast<int8_t>(c.level);
    GamblerStatsDialog* d = Open(t, 0);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->GetCreditCard(), nullptr);
    EXPECT_TRUE(d->GetCreditCard()->IsVisible()) << c.level;
    EXPECT_EQ(d->GetCreditCard()->GetView(), kSmallCreditCardPicture);
    EXPECT_EQ(d->GetCreditCard()->GetCel(), c.cel) << "level " << c.level;
    t->CloseGamblerStats();
  }
  // The same pop-up shown again for Leo hides the card it showed for Alice.
  Record(0)->creditLevel = 4;
  Open(t, 0);
  t->ShowGamblerStats(t->Figure(1));
  GamblerStatsDialog* d = GetGamblerStatsDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->GetNameText()), "Leo");
  EXPECT_FALSE(d->GetCreditCard()->IsVisible());
}

TEST_F(Stats, ATournamentHidesTheOtherPlayersStakesBetweenRounds) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  t->onTable[0] = MakeMoney(50, 0);
  t->onTable[1] = MakeMoney(75, 0);
  game_->SetTournamentInProgress(1);
  Open(t, 1);
  EXPECT_EQ(Row(1), "Total bet: ") << "blank, not even a $";
  Open(t, 0);
  EXPECT_EQ(Row(1), "Total bet: $50.00") << "the one person sees her own";
  // During a round every stake lies on the table for all to see.
  t->betweenRounds = false;
  Open(t, 1);
  EXPECT_EQ(Row(1), "Total bet: $75.00");
}

TEST_F(Stats, ALongNameIsCutToItsBoxAndAPersonsEndsBeforeTheCard) {
  Persons({{"Maximilianus Wo", 2000}});
  room_test::TestTable* t = EnterTable(kRoomBlackjack);
  ASSERT_NE(t, nullptr);
  GamblerStatsDialog* d = Open(t, 0);
  ASSERT_NE(d, nullptr);
  qorText* name = d->GetNameText();
  const std::string shown = Text(name);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(std::string("Maximilianus Wo").rfind(shown, 0), 0u) << "cut from the end: " << shown;
  EXPECT_LT(name->GetX() + name->GetRawTextWidth(), d->GetCreditCard()->GetX()) << shown;
  EXPECT_LE(name->GetLineHeight(), name->GetBoxHeight()) << "no glyph clipped";
}

TEST_F(Stats, PlacesOutsideTheTablesFollowTheSeatAndStayOnTheScreen) {
  // The keno room has no table of places: 20 left of and 80 above the seat.
  room_test::TestTable* t = Seat(kRoomKeno);
  ASSERT_NE(t, nullptr);
  struct Case {
    int32_t seat, x, y;
  };
  for (const Case& c : {Case{1, 320, 180}, Case{0, 640 - kGamblerStatsWidth, 120}}) {
    GamblerStatsDialog* d = Open(t, c.seat);
    ASSERT_NE(d, nullptr) << c.seat;
    EXPECT_EQ(d->GetLeft(), c.x) << c.seat;
    EXPECT_EQ(d->GetTop(), c.y) << c.seat;
    t->CloseGamblerStats();
  }
}

TEST_F(Stats, ThePopUpOverTheTable) {
  room_test::TestTable* t = Seat();
  ASSERT_NE(t, nullptr);
  Record(0)->creditLevel = 3;
  const Money bank = MakeMoney(52340, 50), bet = MakeMoney(125, 0), last = MakeMoney(-25, 0),
              session = MakeMoney(-12, -50);
  t->gamblers[0]->GetBank()->SetMoney(&bank, 0, 0);
  t->onTable[0] = bet;
  t->gamblers[0]->SetLastNet(&last);
  t->gamblers[0]->SetSessionNet(&session);
  PressOn(t, 0);
  ASSERT_NE(GetGamblerStatsDialog(), nullptr);
  Shot("stats_person");
  Release(5, 5);
  const Money won = MakeMoney(150, 0);
  t->gamblers[1]->SetLastNet(&won);
  t->gamblers[1]->SetSessionNet(&won);
  PressOn(t, 1);
  ASSERT_NE(GetGamblerStatsDialog(), nullptr);
  Shot("stats_computer");
  Release(5, 5);
}

using StatsAudit = Audited<Stats>;

TEST_F(StatsAudit, ThePopUpFindsItsArtForAPersonAndAComputerAtEveryTable) {
  for (int32_t room : {kRoomBlackjack, kRoomCraps, kRoomRoulette}) {
    room_test::TestTable* t = Seat(room);
    ASSERT_NE(t, nullptr) << room;
    for (int32_t seat : {0, 1}) {
      PressOn(t, seat);
      EXPECT_NE(GetGamblerStatsDialog(), nullptr) << room << "/" << seat;
      Shot("audit_stats_" + std::to_string(room) + "_" + std::to_string(seat));
      Release(5, 5);
    }
  }
  EXPECT_EQ(resource_audit::Report(), "");
}

}  // namespace
}  // namespace dialogs_test
