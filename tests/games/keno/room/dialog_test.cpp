// The keno tickets dialog as a person uses it: the card edited by its boxes,
// arrows and games box; buying refused and allowed by the bank; the ticket
// list's New, Duplicate and Delete; the pay table under the icon; the help line;
// the results browser over a ticket's drawn games; and quick play.

#include <gtest/gtest.h>

#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomDialogs.h"
#include "framework/qorEvent.h"
#include "framework/qorRect.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketsDialog.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/RoomWorld.h"
#include "tests/games/keno/room/KenoRooms.h"

namespace keno {
namespace {

// Tests drive the dialog through its own controls, then compare what it shows with Alice's record
// in seat 0. Messages the game would show the player are collected by room_test::Messages().
class KenoDialogTest : public room_test::RoomWorld {
 protected:
  KenoDialogTest() {
    Game::SetRoomTable(kKenoTestRooms, std::size(kKenoTestRooms));
    // The dialogs are installed as a pointer in shared state, so the destructor sets it back to
    // null; otherwise a later test in the same process would still find the keno dialogs
    // installed.
    SetRoomDialogs(&GetKenoRoomDialogs());
  }
  ~KenoDialogTest() override { SetRoomDialogs(nullptr); }

  /// The dialog over the blackjack table (no keno room), for Alice with `cents`.
  KenoTicketDialog* Open(int64_t cents = 100000) {
    // Persons takes whole dollars, so the bank is written into the record afterwards to allow odd
    // cents. The record is edited and saved before the room is requested; keep that order when
    // adding more setup.
    Persons({{"Alice", 0}});
    Record(0)->bank = MoneyFromCents(cents);
    game_->SaveSeat(0);
    game_->RequestRoom(kRoomBlackjack);
    Frame();
    EXPECT_TRUE(OpenKenoTicketsDialog(GetCasinoRoom()));
    return TheKenoTicketsDialog();
  }
  void Pick(KenoTicketDialog* d, std::initializer_list<int32_t> numbers) {
    // Activating a box toggles it, so a number that is already marked would be unmarked. Lists
    // passed here must leave out numbers the card already holds.
    for (int32_t n : numbers) d->NumberBox(n)->Activate();
  }
  // Sends one character straight to the games box and returns the box's answer, which is 0 for a
  // character it refuses. The cast to uint8_t keeps the key from going negative where char is
  // signed.
  int32_t Type(KenoTicketDialog* d, char c) {
    qorEvent e;
    e.type = KEY_CHAR;
    e.key = static_cast<uint8_t>(c);
    return d->GamesBox()->HandleEvent(&e);
  }
  std::string Text(KenoTicketDialog* d, int32_t which) { return d->Text(which)->GetText(); }
  void Submit(KenoTicketDialog* d) { d->Button(KenoDialogButton::kSubmit)->Activate(); }
};

TEST_F(KenoDialogTest, TheCardIsEditedByItsBoxesArrowsAndGamesBox) {
  KenoTicketDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "1/1");
  EXPECT_EQ(Text(d, KenoTicketDialog::kNet), "Net:");
  EXPECT_EQ(Text(d, KenoTicketDialog::kRange), "");
  EXPECT_EQ(Text(d, KenoTicketDialog::kBank), "Bank: $1,000.00");
  Pick(d, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(d->CurrentRecord()->price, 1);
  d->NumberBox(10)->Activate();
  EXPECT_EQ(d->CurrentRecord()->price, 2);  // ten spots start at $2
  EXPECT_EQ(Text(d, KenoTicketDialog::kPicks), "10");
  // The price arrows step through $2, $5, $10 and $20 (dearer first).
  EXPECT_FALSE(d->Scroller(1).Arrow(1)->IsVisible());
  d->Scroller(1).Arrow(0)->Activate();
  EXPECT_EQ(d->CurrentRecord()->price, 5);
  d->Scroller(1).Arrow(0)->Activate();
  d->Scroller(1).Arrow(0)->Activate();
  EXPECT_EQ(d->CurrentRecord()->price, 20);
  EXPECT_FALSE(d->Scroller(1).Arrow(0)->IsVisible());
  // This unmarks 10 and leaves nine numbers. The seven picked next, 10 among them, make 16, a
  // count that cannot be submitted: a card takes up to 15 numbers or exactly 20.
  d->NumberBox(10)->Activate();
  Pick(d, {10, 11, 12, 13, 14, 15, 16});
  EXPECT_FALSE(d->Button(KenoDialogButton::kSubmit)->IsEnabled());  // 16 spots
  Pick(d, {17, 18, 19, 20});
  EXPECT_TRUE(d->Button(KenoDialogButton::kSubmit)->IsEnabled());  // twenty
  // The ten-spot card had been raised to $20, but at twenty spots the price is 10: a price reached
  // with one count of numbers need not survive a change to another.
  EXPECT_EQ(d->CurrentRecord()->price, 10);
  // With twenty marked, a further number is ignored and pushes none of the others out.
  d->NumberBox(21)->Activate();
  EXPECT_EQ(d->CountMarkedNumbers(), 20);
  // The games box takes 0..100 only.
  Type(d, '\b');
  EXPECT_EQ(Text(d, KenoTicketDialog::kCost), "$0");
  EXPECT_EQ(Type(d, 'x'), 0);
  for (char c : {'1', '0', '0'}) Type(d, c);
  EXPECT_EQ(d->CurrentRecord()->games, 100);
  // Another digit would make 1005, so the key is refused and the box stays at 100. The same limit
  // stops the 0 after "11" further down, since 110 is over 100.
  EXPECT_EQ(Type(d, '5'), 0);
  for (int32_t i = 0; i < 3; ++i) Type(d, '\b');
  Type(d, '1');
  Type(d, '1');
  EXPECT_EQ(Type(d, '0'), 0);
  EXPECT_EQ(d->CurrentRecord()->games, 11);
  Type(d, '\b');
  Type(d, '\b');
  // An empty box buys one game.
  Submit(d);
  EXPECT_EQ(d->CurrentRecord()->games, 1);
  // One game at $10 is charged, 1000 cents, and the net starts as the whole cost, -$10, before any
  // game has been drawn.
  EXPECT_EQ(MoneyToCents(Record(0)->bank), 100000 - 1000);
  EXPECT_EQ(Text(d, KenoTicketDialog::kNet), "Net: -$10");
  // Buying closes the card to editing, so the price arrow disappears and the list button is
  // disabled.
  EXPECT_FALSE(d->Scroller(1).Arrow(0)->IsVisible());
  EXPECT_FALSE(d->ListButton(1)->IsEnabled());
}

// Every text over the card reads: each field's label stands in the gap over
// it, touching neither its field's edge nor the field above (the labels sat on
// their fields' borders, GAMES on the name field's bottom edge), and the
// figures written in the fields, at their widest, stay inside them.
TEST_F(KenoDialogTest, TheFieldsOverTheCardKeepClearOfTheirLabels) {
  KenoTicketDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Pick(d, {1, 2, 3, 4, 5, 6});
  d->SpecialBox()->Activate();
  for (int32_t step = 0; step < 3; ++step) d->Scroller(1).Arrow(0)->Activate();  // $7 up to $70, the widest
  Type(d, 8);                           // backspace, then 100 games
  for (char c : {'1', '0', '0'}) Type(d, c);
  ASSERT_EQ(d->CurrentRecord()->price, 70);
  ASSERT_EQ(d->CurrentRecord()->games, 100);
  // Fields are placed relative to the panel, while the frame buffer covers the window, so pixel()
  // adds the dialog's corner to each coordinate.
  const qorRECT at = d->GetRect();
  // Everything is invalidated and flushed first, so that the buffer shows the controls as they are
  // now, including a figure hidden or shown a moment before.
  auto frame = [&] {
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    return app_->GetWindow()->GetFrameBuffer();
  };
  auto pixel = [&](PixelBuffer* b, int32_t x, int32_t y) { return b->GetPixel(at.left + x, at.top + y); };
  // Compares the three low bytes one by one and allows a difference of 40 in each, so gentle
  // shading in the panel does not count as ink. Values of 100 and 140 match; 100 and 141 do not.
  // The top byte is ignored.
  auto near = [](uint32_t a, uint32_t b) {
    for (int32_t shift : {0, 8, 16})
      if (std::abs(static_cast<int32_t>((a >> shift) & 0xff) - static_cast<int32_t>((b >> shift) & 0xff)) > 40)
        return false;
    return true;
  };
  // A row of the panel from x0 to x1 (inclusive) in one colour.
  auto plain = [&](PixelBuffer* b, int32_t y, int32_t x0, int32_t x1) {
    // Each pixel is compared with the first of the row and not with its neighbour, so a slow drift
    // of colour cannot add up unnoticed.
    for (int32_t x = x0; x <= x1; ++x)
      if (!near(pixel(b, x, y), pixel(b, x0, y))) return false;
    return true;
  };
  struct Case {
    const char* field;
    kenores::CardField place;
    qorFeature* figure;
  } const cases[] = {
      {"player", kenores::kPersonField, d->Scroller(0).Text()},
      {"price", kenores::kPriceField, d->Scroller(1).Text()},
      {"games", kenores::kGamesField, d->GamesBox()},
  };
  PixelBuffer* shown = frame();
  std::vector<uint32_t> before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const kenores::CardField& f = c.place;
    // The field covers x to x + w - 1 and y to y + h - 1, so these four are the lines just outside
    // it, where the bevel is drawn.
    const int32_t left = f.x - 1, right = f.x + f.w, top = f.y - 1, bottom = f.y + f.h;  // the bevel
    // Rows nearer than kFieldLabelGap must be bare. The label may begin exactly at that distance,
    // which is where the search below ends; the search covers seven rows and needs ink in just one
    // of them.
    for (int32_t gap = 1; gap < kenores::kFieldLabelGap; ++gap)
      EXPECT_TRUE(plain(shown, top - gap, left, right)) << "ink " << gap << " rows over the field";
    EXPECT_TRUE(plain(shown, bottom + 1, left, right)) << "ink right under the field";
    bool label = false;
    for (int32_t y = top - kenores::kFieldLabelGap - 6; y <= top - kenores::kFieldLabelGap; ++y)
      label = label || !plain(shown, y, left, right);
    EXPECT_TRUE(label) << "the field's label is over it";
  }
  // The figures' own pixels: what changes when they are hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const kenores::CardField& f = c.place;
    PixelBuffer* with = frame();
    // The pixels are copied out before the figure is hidden, because the next frame may be drawn
    // into the same buffer.
    before.clear();
    // The area reaches 12 pixels past the field on each side, so that figures spilling over the
    // edge are caught. Both passes must walk it in the same order, since the saved pixels are
    // matched by index alone.
    for (int32_t y = f.y - 12; y < f.y + f.h + 12; ++y)
      for (int32_t x = f.x - 12; x < f.x + f.w + 12; ++x) before.push_back(pixel(with, x, y));
    c.figure->Hide();
    PixelBuffer* without = frame();
    int32_t drawn = 0;
    size_t i = 0;
    for (int32_t y = f.y - 12; y < f.y + f.h + 12; ++y)
      for (int32_t x = f.x - 12; x < f.x + f.w + 12; ++x, ++i) {
        // The index advances in the loop header together with x, so skipping an unchanged pixel
        // keeps the two frames in step.
        if (before[i] == pixel(without, x, y)) continue;
        ++drawn;
        EXPECT_TRUE(x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h)
            << "drawn outside its field at (" << x << ", " << y << ")";
      }
    // Without this the test would pass for a figure that drew nothing, because no changed pixel
    // would ever reach the check above.
    EXPECT_GT(drawn, 20) << "the figure is drawn";
    // Shown again so that the next field's first frame has all the figures in it and only its own
    // figure changes.
    c.figure->Show();
  }
}

TEST_F(KenoDialogTest, TheMarkListAndTheSpecialBet) {
  KenoTicketDialog* d = Open();
  d->ChooseKind(408);  // Quick Pick 10
  EXPECT_EQ(d->CountMarkedNumbers(), 10);
  EXPECT_EQ(d->CurrentRecord()->price, 2);
  // Read before the box is activated, because unmarking the number changes the picks. The stored
  // pick is the number on the card, so it can be used directly to find its box.
  int32_t first = d->CurrentRecord()->picks[0];
  d->NumberBox(first)->Activate();
  EXPECT_EQ(d->List(1)->GetSelection(), 406);  // back to "None", nine picks kept
  EXPECT_EQ(d->CountMarkedNumbers(), 9);
  d->ChooseKind(410);  // The Edge
  EXPECT_EQ(d->CountMarkedNumbers(), 32);
  EXPECT_EQ(d->CurrentRecord()->price, 5);
  EXPECT_TRUE(d->SpecialKindPicture()->IsVisible());
  // The marks of The Edge are fixed: activating a box neither adds a number nor removes one, and
  // the count stays at 32.
  d->NumberBox(45)->Activate();
  EXPECT_EQ(d->CountMarkedNumbers(), 32);
  // The six numbers picked next count as exactly six, which is what lets the special bet be
  // offered, so none of The Edge's 32 marks is carried over as a pick.
  d->ChooseKind(406);
  Pick(d, {1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(d->SpecialBox()->IsEnabled());
  d->SpecialBox()->Activate();
  EXPECT_TRUE(d->SpecialBox()->IsChecked());
  EXPECT_EQ(d->CurrentRecord()->price, 14);
  d->Scroller(1).Arrow(0)->Activate();
  EXPECT_EQ(d->CurrentRecord()->price, 28);
  // The special bet goes together with its price: 28 belongs to the special bet, and the card
  // falls back to an ordinary price of 10.
  d->NumberBox(7)->Activate();  // a seventh pick drops the bet
  EXPECT_FALSE(d->SpecialBox()->IsChecked());
  EXPECT_EQ(d->CurrentRecord()->price, 10);
}

TEST_F(KenoDialogTest, BuyingNeedsTheWholeDollars) {
  // Ten spots at $2 for 10 games cost $20, so the two banks lie on either side of the limit:
  // $19.99 is one cent short and $20.00 is just enough, leaving nothing.
  for (int64_t cents : {1999, 2000}) {
    KenoTicketDialog* d = Open(cents);
    Pick(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Type(d, '\b');
    Type(d, '1');
    Type(d, '0');
    // The message list is shared and outlives a dialog, so it is emptied before the purchase for
    // the counts below to concern this one alone.
    room_test::Messages().clear();
    Submit(d);
    if (cents == 1999) {
      ASSERT_EQ(room_test::Messages().size(), 1u);
      EXPECT_EQ(room_test::Messages()[0], "Cannot Submit Ticket: You don't have enough money!");
      // A refusal leaves the card open for changes and the bank as it was, so the player can lower
      // the cost and try again.
      EXPECT_TRUE(IsEditable(*d->CurrentRecord()));
      EXPECT_EQ(MoneyToCents(Record(0)->bank), 1999);
    } else {
      EXPECT_TRUE(room_test::Messages().empty());
      EXPECT_EQ(MoneyToCents(Record(0)->bank), 0);
      EXPECT_EQ(Text(d, KenoTicketDialog::kBank), "Bank: $0.00");
    }
    d->Close();
    Frame();
  }
}

TEST_F(KenoDialogTest, NewDuplicateAndDeleteWorkTheList) {
  Persons({{"Alice", 1000}});
  for (int32_t i = 0; i < 3; ++i) {
    KenoTicketRecord t = FreshTicket();
    // The picks 10, 11 and 12 tell the three tickets apart after the list has been changed. A
    // firstGame other than 0 makes a ticket a submitted one; 0 marks an empty slot in the record.
    t.picks[0] = static_cast<uint8_t>(10 + i);
    t.firstGame = 1;
    t.net = -1;
    Record(0)->kenoTickets[i] = t;
  }
  game_->SaveSeat(0);
  game_->RequestRoom(kRoomBlackjack);
  Frame();
  ASSERT_TRUE(OpenKenoTicketsDialog(GetCasinoRoom()));
  KenoTicketDialog* d = TheKenoTicketsDialog();
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "3/3");
  EXPECT_TRUE(d->Button(KenoDialogButton::kDuplicate)->IsEnabled());
  d->Button(KenoDialogButton::kDuplicate)->Activate();
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "4/4");
  // The copy has the pick of the third ticket, the one on show when the dialog opened, but it is a
  // new card that can still be edited.
  EXPECT_EQ(d->CurrentRecord()->picks[0], 12);
  EXPECT_TRUE(IsEditable(*d->CurrentRecord()));
  // GoTo counts from 0 and the counter from 1, so GoTo(0) shows "1/4".
  d->Tickets()->GoTo(0);
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "1/4");
  // New on a submitted ticket goes to the unsubmitted last one and clears it.
  d->Button(KenoDialogButton::kNew)->Activate();
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "4/4");
  EXPECT_EQ(d->CountMarkedNumbers(), 0);
  // Delete of a submitted ticket takes it out of the record, unrefunded.
  d->Tickets()->GoTo(1);
  d->Button(KenoDialogButton::kDelete)->Activate();
  // The ticket with pick 11 is gone and the one with 12 has moved down into its slot, leaving slot
  // 2 empty: tickets in the record stay together without gaps. The fourth card in the list was
  // never submitted and is not in the record.
  EXPECT_EQ(Record(0)->kenoTickets[1].picks[0], 12);
  EXPECT_EQ(Record(0)->kenoTickets[2].firstGame, 0u);
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "1/3");
  EXPECT_EQ(MoneyToCents(Record(0)->bank), 100000);
}

TEST_F(KenoDialogTest, TheMostTicketsAPersonHoldsIsAHundred) {
  Persons({{"Alice", 1000}});
  for (int32_t i = 0; i < 100; ++i) {
    KenoTicketRecord t = FreshTicket();
    t.picks[0] = 1;
    t.firstGame = 1;
    Record(0)->kenoTickets[i] = t;
  }
  game_->SaveSeat(0);
  game_->RequestRoom(kRoomBlackjack);
  Frame();
  ASSERT_TRUE(OpenKenoTicketsDialog(GetCasinoRoom()));
  KenoTicketDialog* d = TheKenoTicketsDialog();
  d->Button(KenoDialogButton::kNew)->Activate();
  ASSERT_EQ(room_test::Messages().size(), 1u);
  EXPECT_EQ(room_test::Messages()[0],
            "Too Many Tickets: You can not create or duplicate more than 100 Keno tickets at a time.");
  // The refused New leaves the list at its full hundred and still on the last ticket, adding no
  // blank card.
  EXPECT_EQ(Text(d, KenoTicketDialog::kCounter), "100/100");
}

TEST_F(KenoDialogTest, ThePayTableShowsTheTicketsRows) {
  struct Case {
    int32_t kind, picks, price;
    bool special;
    const char* title;
    int32_t rows;
    const char* firstCatch;
    const char* firstAmount;
    const char* lastAmount;
  };
  // Rows run from the highest catch to the lowest. A 20-spot ticket has 21 of them, from 20 down
  // to 0, because catching nothing pays as well: that is the 1,000 in the last row. The one-spot
  // table and The Edge leave the price out of their titles.
  const Case cases[] = {
      {0, 1, 10, false, "1 Spot", 1, "1", "30", "30"},
      {0, 4, 5, false, "4 Spots at $5", 3, "4", "600", "5"},
      {0, 4, 14, true, "4 Spots at $14", 2, "4", "2,720", "40"},
      {0, 12, 2, false, "12 Spots at $2", 7, "12", "50,000", "10"},
      {0, 20, 10, false, "20 Spots at $10", 21, "20", "100,000", "1,000"},
      {kKenoEdge, 0, 5, false, "The Edge", 21, "20", "250,000", "25,000"},
  };
  KenoTicketDialog* d = Open();
  for (const Case& c : cases) {
    // The table is filled from these arguments and not from the card, which stays blank through
    // the whole loop.
    d->Payouts()->ShowTable(c.kind, c.picks, c.special, c.price);
    EXPECT_STREQ(d->Payouts()->Title()->GetText(), c.title);
    ASSERT_EQ(d->Payouts()->Rows(), c.rows) << c.title;
    EXPECT_STREQ(d->Payouts()->CatchText(0), c.firstCatch) << c.title;
    EXPECT_STREQ(d->Payouts()->AmountText(0), c.firstAmount) << c.title;
    EXPECT_STREQ(d->Payouts()->AmountText(c.rows - 1), c.lastAmount) << c.title;
    d->HidePayouts();
    // Hiding also empties the table, so rows of a longer one cannot remain under a shorter one
    // shown next.
    EXPECT_EQ(d->Payouts()->Rows(), 0);
  }
  // 17 spots show nothing; the pointer leaving the icon hides a shown table.
  Pick(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  d->ShowPayouts();
  EXPECT_FALSE(d->Payouts()->IsVisible());
  // Unmarking 17 and then 16 brings the card to 15 numbers, a count that has a pay table, so
  // moving over the icon now shows one.
  d->NumberBox(17)->Activate();
  d->NumberBox(16)->Activate();
  qorEvent over;
  over.type = MOUSE_MOVE;
  const qorRECT& icon = d->PayoutButton()->GetRect();
  over.x = (icon.left + icon.right) / 2;
  over.y = (icon.top + icon.bottom) / 2;
  d->PayoutButton()->HandleEvent(&over);
  EXPECT_TRUE(d->Payouts()->IsVisible());
  EXPECT_STREQ(d->Payouts()->Title()->GetText(), "15 Spots at $2");
  qorEvent away;
  away.type = MOUSE_MOVE;
  // This event keeps its default position, which is off the icon. The same handler that showed the
  // table hides it when the pointer is elsewhere.
  d->PayoutButton()->HandleEvent(&away);
  EXPECT_FALSE(d->Payouts()->IsVisible());
}

TEST_F(KenoDialogTest, TheHelpLineExplainsWhatIsUnderThePointer) {
  KenoTicketDialog* d = Open();
  auto at = [&](qorFeature* f) {
    const qorRECT& r = f->GetRect();
    const char* help = d->Help()->HelpAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // A null answer becomes "(none)", which keeps it apart from an empty help text such as the one
    // expected over an unpicked number.
    return std::string(help ? help : "(none)");
  };
  EXPECT_EQ(at(d->Button(KenoDialogButton::kSubmit)),
            "You must pick at least one number on this card before submitting it.");
  EXPECT_EQ(at(d->PayoutButton()),
            "Use this icon to see the possible payouts for this card (once you pick one or more numbers).");
  d->NumberBox(23)->Activate();
  EXPECT_EQ(at(d->NumberBox(23)), "You picked this number.");
  EXPECT_EQ(at(d->NumberBox(24)), "");
  EXPECT_EQ(at(d->Button(KenoDialogButton::kNew)), "Use the New button to create a new card.");
  d->ChooseKind(410);
  EXPECT_EQ(at(d->NumberBox(23)),
            "You have marked certain numbers automatically on this card. You may not change individual numbers on "
            "these specially marked cards.");
}

// Why "Submit" is or is not available, by the card's state; a submitted card
// says so whatever it shows, Top/Bottom with no marked box included.
TEST_F(KenoDialogTest, TheSubmitButtonsHelpFollowsTheCard) {
  const std::string kSubmitted = "This card has already been submitted.";
  struct Case {
    const char* name;
    int32_t kind;  // a "Mark:" item, 0 for numbers picked by hand
    int32_t picks;
    bool submit;
    std::string help;
  } const cases[] = {
      {"nothing marked", 0, 0, false, "You must pick at least one number on this card before submitting it."},
      {"17 marked", 0, 17, false, "You must pick 15 or fewer numbers, or exactly 20, before submitting your card."},
      {"4 marked", 0, 4, false,
       "Click the Submit button when you are finished picking numbers on this card and would like to enter the "
       "card for play."},
      {"4 marked, submitted", 0, 4, true, kSubmitted},
      {"20 marked, submitted", 0, 20, true, kSubmitted},
      {"Top/Bottom, submitted", 411, 0, true, kSubmitted},
      {"Left/Right, submitted", 412, 0, true, kSubmitted},
      {"The Edge, submitted", 410, 0, true, kSubmitted},
  };
  KenoTicketDialog* d = Open();
  const qorRECT& r = d->Button(KenoDialogButton::kSubmit)->GetRect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one dialog. New clears a card that is still open and goes on to a fresh one
    // after a submitted card, so each case starts blank either way.
    d->Button(KenoDialogButton::kNew)->Activate();
    ASSERT_TRUE(d->Ticket().IsEditable());
    if (c.kind) d->ChooseKind(c.kind);
    for (int32_t n = 1; n <= c.picks; ++n) d->NumberBox(n)->Activate();
    if (c.submit) Submit(d);
    // Makes sure the purchase went through, or was not made, before the help is read; if it had
    // been refused, the text would describe another state of the card.
    ASSERT_EQ(d->Ticket().IsEditable(), !c.submit);
    const char* help = d->Help()->HelpAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(std::string(help ? help : "(none)"), c.help);
  }
}

TEST_F(KenoDialogTest, TheResultsBrowserStepsThroughTheDrawnGames) {
  KenoTicketDialog* d = Open();
  // Set before the ticket is bought, so that its three games are 12, 13 and 14.
  game_->GetKenoHistory().nextGame = 12;
  Pick(d, {5});
  Type(d, '\b');
  Type(d, '3');
  Submit(d);
  KenoDialogWinGameScroller* b = d->Browser();
  EXPECT_EQ(b->ShownGame(), 0);
  EXPECT_FALSE(b->GameText()->IsVisible());
  for (int32_t g = 0; g < 2; ++g) {
    game_->DrawKenoGame();  // away from the keno room: completed at once
  }
  d->Refresh();
  // Games 12 and 13 have been drawn and 14 has not, so the browser stands on 13, the latest, and
  // offers only the step back. At 12, the ticket's first game, only the step forward is offered.
  EXPECT_EQ(b->ShownGame(), 13);
  EXPECT_STREQ(b->GameText()->GetText(), "0013");
  EXPECT_TRUE(b->Button(0)->IsVisible());
  EXPECT_FALSE(b->Button(1)->IsVisible());
  const uint8_t* drawn = game_->GetKenoDraw(13);
  EXPECT_TRUE(b->IsMarked(drawn[0]));
  b->Button(0)->Activate();
  EXPECT_EQ(b->ShownGame(), 12);
  EXPECT_FALSE(b->Button(0)->IsVisible());
  EXPECT_TRUE(b->Button(1)->IsVisible());
  // A game draws twenty numbers, so index 19 is the last of them; the check on game 13 used the
  // first.
  EXPECT_TRUE(b->IsMarked(game_->GetKenoDraw(12)[19]));
  // A picked number drawn in the shown game.
  const int32_t n = game_->GetKenoDraw(12)[0];
  d->Refresh();
  b->Button(0)->Activate();
  // The ticket's one pick is 5, so the combined help text is asked for when the number drawn is
  // that one.
  if (d->NumberBox(n)->IsChecked()) {
    const qorRECT& r = d->NumberBox(n)->GetRect();
    EXPECT_STREQ(d->Help()->HelpAt((r.left + r.right) / 2, (r.top + r.bottom) / 2),
                 "You picked this number and it was drawn for the game shown.");
  }
}

TEST_F(KenoDialogTest, QuickPlayInTheRoomPaysAsItPlays) {
  Persons({{"Alice", 1000}});
  game_->SaveSeat(0);
  game_->RequestRoom(kRoomKeno);
  Frame();
  // In the keno room the dialog opens by itself within a few frames. RunUntil gives back the
  // frames it used, so a result below the limit means the dialog appeared in time.
  ASSERT_LT(RunUntil([] { return TheKenoTicketsDialog() != nullptr; }, 20), 20);
  KenoTicketDialog* d = TheKenoTicketsDialog();
  d->ChooseKind(409);  // Quick Pick 20: the zero catch pays too
  Type(d, '\b');
  Type(d, '3');
  Submit(d);
  const int64_t after = MoneyToCents(Record(0)->bank);
  // Three games at $5 are paid for on submission, so 1500 cents are gone before quick play begins.
  EXPECT_EQ(after, 100000 - 1500);
  const int32_t game = game_->GetKenoGameNumber();
  d->ChooseInterval(404);
  ASSERT_TRUE(d->HasChild());
  // The child counts 1/3, 2/3, 3/3 with bars of 47, 95 and 143 and closes in the fourth frame.
  const int32_t widths[3] = {47, 95, 143};
  const char* counters[3] = {"1/3", "2/3", "3/3"};
  for (int32_t i = 0; i < 3; ++i) {
    Frame();
    KenoQuickPlayDialog* q = d->Child();
    ASSERT_NE(q, nullptr) << i;
    EXPECT_STREQ(q->Counter()->GetText(), counters[i]);
    // The bar is the played share of 143 pixels, rounded down: a third is 47.67 and gives 47, two
    // thirds are 95.33 and give 95.
    EXPECT_EQ(q->Bar()->GetWidth(), widths[i]);
    EXPECT_EQ(q->Bar()->GetHeight(), 10);
    // One game is played in each frame, before the check, so the first pass already expects the
    // number after the starting one. The remainder makes the number after kKenoGames wrap round to
    // 1.
    EXPECT_EQ(game_->GetKenoGameNumber(), (game + i) % kKenoGames + 1) << i;
  }
  Frame();
  EXPECT_FALSE(d->HasChild());
  EXPECT_EQ(Record(0)->kenoTickets[0].done, 1);
  EXPECT_EQ(Record(0)->kenoPending, 0u);
  // The ticket's net already includes its cost of 15, and so does the bank saved in "after", so
  // adding 15 leaves the winnings alone. A net of -15 means nothing was won and the bank is
  // unchanged; a net of 5 means 20 was won, or 2000 cents more.
  EXPECT_EQ(MoneyToCents(Record(0)->bank), after + 100 * (Record(0)->kenoTickets[0].net + 15));
  EXPECT_EQ(game_->GetKenoInterval(), 2);
}

}  // namespace
}  // namespace keno
