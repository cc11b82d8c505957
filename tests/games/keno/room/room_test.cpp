// The keno lounge played through its board, ticket view and tickets dialog as a
// person plays it: a ticket marked by its number boxes, bought and paid by the
// drawing shown ball by ball; the drawing's states on the board and the ticket
// view; leaving or opening the dialog in the middle of a drawing; the ticket
// view's players and pictures; the clock and quick play with and without the
// room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomDialogs.h"
#include "games/keno/KenoBoard.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketView.h"
#include "games/keno/KenoTicketsDialog.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/RoomWorld.h"
#include "tests/games/keno/room/KenoRooms.h"

namespace keno {
namespace {

/// A menu bar that keeps which commands are grey.
class GreyingBar : public CasinoMenuBar {
 public:
  void SetBarView(int32_t) override {}
  void Init() override {}
  void MoveTo(int32_t, int32_t) override {}
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void Refresh() override {}
  void CloseMenus() override {}
  void DisableButtons() override {}
  void EnableButtons() override {}
  void SetButtonEnabled(int32_t, bool) override {}
  void SetCommandEnabled(int32_t command, bool on) override { enabled[command] = on; }
  void SetCommandChecked(int32_t, bool) override {}
  void ShowPlayerName(Gambler*) override {}
  void ShowClock(bool) override {}
  bool shown = false;
  std::map<int32_t, bool> enabled;
};
GreyingBar* gBar = nullptr;
std::unique_ptr<CasinoMenuBar> MakeGreyingBar(CasinoRoom*) {
  auto bar = std::make_unique<GreyingBar>();
  gBar = bar.get();
  return bar;
}

constexpr uint8_t kDraw[kKenoDrawn] = {1, 2, 3, 4, 10, 20, 30, 40, 50, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};

class KenoRoomTest : public room_test::RoomWorld {
 protected:
  KenoRoomTest() {
    Game::SetRoomTable(kKenoTestRooms, std::size(kKenoTestRooms));
    SetRoomDialogs(&GetKenoRoomDialogs());
  }
  ~KenoRoomTest() override {
    SetRoomDialogs(nullptr);
    SetCasinoMenuBarFactory(nullptr);
  }

  KenoRoom* Enter() {
    game_->RequestRoom(kRoomKeno);
    Frame();
    EXPECT_LT(RunUntil([] { return TheKenoRoom() && TheKenoRoom()->Board(); }, 50), 50);
    return TheKenoRoom();
  }
  /// A submitted ticket of the person at `seat` for `games` games from the
  /// current game, with the picks.
  void GiveTicket(int32_t seat, int32_t index, std::initializer_list<uint8_t> picks, int32_t price = 1,
                  int32_t games = 1) {
    KenoTicketRecord t = FreshTicket();
    int32_t i = 0;
    for (uint8_t n : picks) t.picks[i++] = n;
    t.price = static_cast<uint8_t>(price);
    t.games = static_cast<int8_t>(games);
    t.firstGame = static_cast<uint32_t>(game_->GetKenoGameNumber());
    t.net = -price * games;
    Record(seat)->kenoTickets[index] = t;
    game_->SaveSeat(seat);
  }
  /// Makes the clock due now: the next frame draws a game.
  void DrawNow() { game_->kenoNextGameTime = game_->GetTime(); }
  /// The drawing of the current game shows these numbers.
  void SetDrawing(const uint8_t numbers[kKenoDrawn]) {
    std::memcpy(game_->GetKenoHistory().draws[game_->GetKenoGameNumber()], numbers, kKenoDrawn);
  }
  KenoDrawing* Drawing() {
    KenoRoom* room = TheKenoRoom();
    return room && room->Board() ? dynamic_cast<KenoDrawing*>(room->Board()->GetScript()) : nullptr;
  }
  int64_t Bank(int32_t seat = 0) { return MoneyToCents(Record(seat)->bank); }
};

TEST_F(KenoRoomTest, ATicketMarkedByClicksIsBoughtAndPaidByTheDrawingShownBallByBall) {
  Persons({{"Alice", 1000}});
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  // Nobody holds a ticket: the view hides and the tickets dialog opens.
  KenoTicketDialog* d = TheKenoTicketsDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(room->Board()->TicketView()->IsVisible());
  EXPECT_FALSE(d->Button(KenoDialogButton::kSubmit)->IsEnabled());
  EXPECT_FALSE(d->Button(KenoDialogButton::kDuplicate)->IsEnabled());
  for (int32_t n : {1, 2, 3, 4}) d->NumberBox(n)->Activate();
  EXPECT_EQ(d->CountMarkedNumbers(), 4);
  EXPECT_TRUE(d->Button(KenoDialogButton::kSubmit)->IsEnabled());
  EXPECT_STREQ(d->Text(KenoTicketDialog::kPicks)->GetText(), "4");
  d->Button(KenoDialogButton::kSubmit)->Activate();
  const int32_t game = game_->GetKenoGameNumber();
  EXPECT_EQ(Bank(), 99900);
  EXPECT_EQ(Record(0)->kenoTickets[0].firstGame, static_cast<uint32_t>(game));
  EXPECT_STREQ(d->Text(KenoTicketDialog::kNet)->GetText(), "Net: -$1");
  EXPECT_FALSE(d->NumberBox(5)->IsChecked());
  d->NumberBox(5)->Activate();  // a submitted ticket takes no picks
  EXPECT_EQ(d->CountMarkedNumbers(), 4);
  d->Button(KenoDialogButton::kClose)->Activate();
  Frame();
  EXPECT_EQ(TheKenoTicketsDialog(), nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_TRUE(view->IsVisible());
  EXPECT_STREQ(view->NameText()->GetText(), "Alice");
  EXPECT_STREQ(view->PicksText()->GetText(), "4");
  EXPECT_TRUE(view->IsPickMarked(3));
  EXPECT_FALSE(view->IsPickMarked(5));

  DrawNow();
  Frame();
  ASSERT_TRUE(room->IsDrawing());
  SetDrawing(kDraw);
  ASSERT_NE(Drawing(), nullptr);
  // Ball by ball: marker k lights the k-th number and the ticket view marks it.
  for (int32_t k = 1; k <= 3; ++k) {
    ASSERT_LT(RunUntil([&] { return Drawing()->Balls() == k; }, 400), 400) << k;
    EXPECT_TRUE(room->Board()->Marker(k - 1)->IsVisible());
    EXPECT_EQ(room->Board()->Marker(k - 1)->GetCel(), kDraw[k - 1] - 1);
    EXPECT_TRUE(view->IsDrawnMarked(kDraw[k - 1]));
    EXPECT_FALSE(view->IsDrawnMarked(kDraw[k]));
  }
  EXPECT_FALSE(room->Board()->Clock()->IsVisible());
  EXPECT_EQ(game_->GetKenoGameNumber(), game);  // completed only at the end
  ASSERT_LT(RunUntil([&] { return !room->IsDrawing(); }, 5000), 5000);
  EXPECT_EQ(Drawing()->Balls(), 20);
  EXPECT_EQ(game_->GetKenoGameNumber(), NextGameNumber(game));
  // Four of four at $1 pays 120, into the bank at once.
  EXPECT_EQ(Bank(), 99900 + 12000);
  EXPECT_EQ(Record(0)->kenoPending, 0u);
  EXPECT_EQ(Record(0)->kenoTickets[0].done, 1);
  EXPECT_EQ(Record(0)->kenoTickets[0].net, 119);
  EXPECT_EQ(game_->kenoNextGameTime, game_->GetTime() + 2 * kTicksPerMinute);
  for (int32_t k = 0; k < 20; ++k) EXPECT_FALSE(room->Board()->Marker(k)->IsVisible());
  EXPECT_TRUE(room->Board()->Clock()->IsVisible());
  EXPECT_EQ(room->Board()->ShownGame(), NextGameNumber(game));
  // The ticket is done: nobody holds one for the next game, the view only hides.
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(TheKenoTicketsDialog(), nullptr);
}

TEST_F(KenoRoomTest, TheDrawingsStatesRunTheBlowerTheRackAndTheCloseAndAreReused) {
  Persons({{"Alice", 1000}});
  GiveTicket(0, 0, {50}, 1, 2);
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoAnimator* b = room->Board();
  for (int32_t round = 0; round < 2; ++round) {
    DrawNow();
    Frame();
    ASSERT_TRUE(room->IsDrawing()) << round;
    Frame();
    EXPECT_TRUE(b->DrawLoop()->IsVisible());
    EXPECT_TRUE(b->Indicator()->IsVisible());
    EXPECT_EQ(b->Indicator()->GetView(), kenores::kIndicatorView);
    EXPECT_EQ(b->TicketView()->Overlay()->GetOpacity(), 128);
    // A ball is coming: the lamp lights, the ball rises, then rolls into the rack.
    ASSERT_LT(RunUntil([&] { return b->Indicator()->GetView() == kenores::kIndicatorLitView; }, 100), 100);
    ASSERT_LT(RunUntil([&] { return b->FirstBall()->IsVisible() != 0; }, 100), 100);
    ASSERT_LT(RunUntil([&] { return b->SecondBall()->IsVisible() != 0; }, 200), 200);
    EXPECT_EQ(b->SecondBall()->GetView(), kenores::kSecondBallView);
    EXPECT_EQ(b->Indicator()->GetView(), kenores::kIndicatorView);
    ASSERT_LT(RunUntil([&] { return Drawing()->Balls() == 20; }, 5000), 5000);
    ASSERT_LT(RunUntil([&] { return b->SecondBall()->GetView() == kenores::kRackClearView; }, 400), 400);
    ASSERT_LT(RunUntil([&] { return !b->DrawLoop()->IsVisible(); }, 200), 200);
    EXPECT_TRUE(room->IsDrawing());  // the quiet ticks before the game counts
    ASSERT_LT(RunUntil([&] { return !room->IsDrawing(); }, 200), 200);
    EXPECT_EQ(b->TicketView()->Overlay()->GetOpacity(), 255);
  }
}

// Once the last ball is in, the ticket shown says what it won in this game,
// each ticket its own as the view pages, until the board clears for the next.
TEST_F(KenoRoomTest, TheLastBallShowsTheTicketsResultUntilTheBoardClears) {
  Persons({{"Alice", 1000}});
  GiveTicket(0, 0, {1, 2, 3, 4}, 5, 1);    // four of four at $5: $600
  GiveTicket(0, 1, {5, 6, 7, 8}, 1, 1);    // none caught
  GiveTicket(0, 2, {1, 5, 6, 7}, 1, 2);    // one of four: nothing back, a game to come
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_TRUE(view->IsVisible());
  DrawNow();
  Frame();
  ASSERT_TRUE(room->IsDrawing());
  SetDrawing(kDraw);
  ASSERT_LT(RunUntil([&] { return Drawing()->Balls() == 19; }, 5000), 5000);
  EXPECT_FALSE(view->ResultText()->IsVisible()) << "nothing said before the last ball";
  ASSERT_LT(RunUntil([&] { return view->ResultText()->IsVisible() != 0; }, 400), 400);
  EXPECT_TRUE(room->IsDrawing());
  const char* expected[] = {"WON $600", "NO WIN", "NO WIN"};
  for (int32_t ticket = 0; ticket < 3; ++ticket) {
    SCOPED_TRACE(ticket);
    ASSERT_EQ(view->ShownTicket(), ticket);
    EXPECT_TRUE(view->ResultText()->IsVisible());
    EXPECT_STREQ(view->ResultText()->GetText(), expected[ticket]);
    if (ticket < 2) view->Button(3)->Activate();
  }
  ASSERT_LT(RunUntil([&] { return !room->IsDrawing(); }, 400), 400);
  // The two-game ticket stays for the next game, its card clean again.
  ASSERT_TRUE(view->IsVisible());
  EXPECT_FALSE(view->ResultText()->IsVisible());
  EXPECT_FALSE(view->IsDrawnMarked(1));
}

TEST_F(KenoRoomTest, LeavingOrOpeningTheDialogMidDrawingStillCompletesAndPaysTheGame) {
  for (bool leave : {true, false}) {
    Persons({{"Alice", 1000}});
    GiveTicket(0, 0, {1, 2, 3, 4});
    KenoRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    const int32_t game = game_->GetKenoGameNumber();
    DrawNow();
    Frame();
    SetDrawing(kDraw);
    ASSERT_LT(RunUntil([&] { return Drawing() && Drawing()->Balls() == 5; }, 2000), 2000);
    if (leave) {
      game_->RequestRoom(kRoomCasinoFloor);
      Frame();
      EXPECT_EQ(TheKenoRoom(), nullptr);
    } else {
      ASSERT_TRUE(room->ShowKenoTickets());
      EXPECT_FALSE(room->IsDrawing());
      EXPECT_NE(TheKenoTicketsDialog(), nullptr);
      for (int32_t k = 0; k < 20; ++k) EXPECT_FALSE(room->Board()->Marker(k)->IsVisible());
      EXPECT_FALSE(room->Board()->DrawLoop()->IsVisible());
      EXPECT_FALSE(room->Board()->TicketView()->IsDrawnMarked(1));
    }
    EXPECT_EQ(game_->GetKenoGameNumber(), NextGameNumber(game)) << leave;
    EXPECT_EQ(Bank(), 100000 + 12000) << leave;
    EXPECT_EQ(Record(0)->kenoTickets[0].done, 1) << leave;
    EXPECT_EQ(game_->kenoNextGameTime, game_->GetTime() + 2 * kTicksPerMinute) << leave;
    game_->RequestRoom(kRoomCasinoFloor);
    Frame();
    EXPECT_EQ(TheKenoTicketsDialog(), nullptr);  // the dialog goes with the room
  }
}

TEST_F(KenoRoomTest, TheDrawingGreysThePlayersControlsAndStatisticsCommands) {
  SetCasinoMenuBarFactory(MakeGreyingBar);
  Persons({{"Alice", 1000}});
  GiveTicket(0, 0, {1}, 1, 5);
  KenoRoom* room = Enter();
  ASSERT_NE(gBar, nullptr);
  EXPECT_FALSE(gBar->shown);  // the ticket view reaches down to the bar's place
  DrawNow();
  Frame();
  ASSERT_TRUE(room->IsDrawing());
  for (int32_t command : {104, 102, 134}) EXPECT_FALSE(gBar->enabled[command]) << command;
  ASSERT_LT(RunUntil([&] { return !room->IsDrawing(); }, 5000), 5000);
  for (int32_t command : {104, 102, 134}) EXPECT_TRUE(gBar->enabled[command]) << command;
  game_->RequestRoom(kRoomCasinoFloor);
  Frame();
  gBar = nullptr;
}

TEST_F(KenoRoomTest, TheBoardCountsDownAndShowsTheGameInTurnWithThePanels) {
  Persons({{"Alice", 1000}});
  GiveTicket(0, 0, {1}, 1, 100);
  game_->GetKenoHistory().nextGame = 7;
  Record(0)->kenoInterval = 10;
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoAnimator* b = room->Board();
  EXPECT_EQ(b->GameNumber().DigitCel(0), 9);  // 0007
  EXPECT_EQ(b->GameNumber().DigitCel(1), 9);
  EXPECT_EQ(b->GameNumber().DigitCel(2), 9);
  EXPECT_EQ(b->GameNumber().DigitCel(3), 6);
  game_->kenoNextGameTime = game_->GetTime() + 9 * kTicksPerMinute + 5 * 60 + 30;
  Frame();
  EXPECT_STREQ(b->Clock()->GetText(), "9:05");
  ASSERT_LT(RunUntil([&] { return std::strcmp(b->Clock()->GetText(), "9:04") == 0; }, 70), 70);
  // 9:03 is the first multiple of three: the first panel, then the second at
  // 9:00, then the game number at 8:57.
  ASSERT_LT(RunUntil([&] { return std::strcmp(b->Clock()->GetText(), "9:03") == 0; }, 70), 70);
  EXPECT_TRUE(b->Panel(0)->IsVisible());
  EXPECT_FALSE(b->GameNumber().IsShown());
  ASSERT_LT(RunUntil([&] { return std::strcmp(b->Clock()->GetText(), "9:00") == 0; }, 200), 200);
  EXPECT_TRUE(b->Panel(1)->IsVisible());
  EXPECT_FALSE(b->Panel(0)->IsVisible());
  ASSERT_LT(RunUntil([&] { return std::strcmp(b->Clock()->GetText(), "8:57") == 0; }, 200), 200);
  EXPECT_TRUE(b->GameNumber().IsShown());
  EXPECT_FALSE(b->Panel(1)->IsVisible());
  // A game drawn without the board (the dialog open) shows at the next frame.
  game_->GetKenoHistory().nextGame = 1000;
  Frame();
  EXPECT_EQ(b->ShownGame(), 1000);
  EXPECT_EQ(b->GameNumber().DigitCel(0), 0);  // 1000
  EXPECT_EQ(b->GameNumber().DigitCel(3), 9);
}

TEST_F(KenoRoomTest, WinningsMadeElsewhereAreReportedAndPaidOnEntering) {
  Persons({{"Alice", 1000}, {"Bob", 500}});
  Record(0)->kenoPending = 250;
  game_->RequestRoom(kRoomBlackjack);
  Frame();
  Enter();
  ASSERT_EQ(room_test::Messages().size(), 1u);
  EXPECT_EQ(room_test::Messages()[0], "Keno Update: Alice has won $250. The amount has been added to your account.");
  EXPECT_EQ(Bank(0), 125000);
  EXPECT_EQ(Bank(1), 50000);
  EXPECT_EQ(Record(0)->kenoPending, 0u);
}

TEST_F(KenoRoomTest, TheViewReachesEveryHolderAndKeepsOnePicturePerLook) {
  // Alice holds tickets, Bob none, Carol two: Carol is reached all the same.
  Persons({{"Alice", 1000}, {"Bob", 1000}, {"Carol", 1000}});
  Record(2)->look = 2;  // not of the second look group
  GiveTicket(0, 0, {7});
  GiveTicket(2, 0, {8, 9});
  GiveTicket(2, 1, {10, 11, 12}, 5);
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(TheKenoTicketsDialog(), nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_EQ(view->PlayerCount(), 2);
  EXPECT_STREQ(view->NameText()->GetText(), "Alice");
  EXPECT_FALSE(view->Button(0)->IsVisible());
  EXPECT_TRUE(view->Button(1)->IsVisible());
  EXPECT_FALSE(view->Button(3)->IsVisible());
  view->Button(1)->Activate();
  EXPECT_STREQ(view->NameText()->GetText(), "Carol");
  EXPECT_STREQ(view->PicksText()->GetText(), "2");
  EXPECT_TRUE(view->Button(3)->IsVisible());
  EXPECT_FALSE(view->Button(2)->IsVisible());
  view->Button(3)->Activate();
  EXPECT_EQ(view->ShownTicket(), 1);
  EXPECT_STREQ(view->PriceText()->GetText(), "$5");
  EXPECT_STREQ(view->CostText()->GetText(), "$5");
  EXPECT_FALSE(view->Button(3)->IsVisible());
  // Carol's picture is the same before and after the tickets are read again.
  const int32_t picture = view->GetView();
  EXPECT_EQ(picture, kenores::kTicketPanelPlainView);
  room->ReloadTicketView();
  view->Button(1)->Activate();
  EXPECT_STREQ(view->NameText()->GetText(), "Carol");
  EXPECT_EQ(view->GetView(), picture);
  EXPECT_EQ(view->ShownTicket(), 0);  // positions start again after each reading
}

TEST_F(KenoRoomTest, MoreThanFourPersonsListTheFirstFour) {
  Persons({{"Ann", 100}, {"Ben", 100}, {"Cat", 100}, {"Dan", 100}, {"Eve", 100}, {"Fay", 100}});
  for (int32_t seat = 0; seat < 6; ++seat) GiveTicket(seat, 0, {static_cast<uint8_t>(seat + 1)});
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_EQ(view->PlayerCount(), 4);
  EXPECT_STREQ(view->PlayerName(3), "Dan");
  for (int32_t i = 0; i < 5; ++i) view->NextPlayer();
  EXPECT_STREQ(view->NameText()->GetText(), "Dan");
  ASSERT_TRUE(room->ShowKenoTickets());
  KenoTicketDialog* d = TheKenoTicketsDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Persons(), 4);
  EXPECT_EQ(d->Scroller(0).GetCount(), 4);
  for (int32_t i = 0; i < 6; ++i) d->Scroller(0).Scroll(1);
  EXPECT_EQ(d->CurrentPerson(), 3);
  EXPECT_STREQ(d->PersonName(d->CurrentPerson()), "Dan");
}

TEST_F(KenoRoomTest, TheViewShowsRangesAndRegionKinds) {
  Persons({{"Alice", 1000}});
  game_->GetKenoHistory().nextGame = 998;
  GiveTicket(0, 0, {}, 5, 5);
  Record(0)->kenoTickets[0].kind = kKenoEdge;
  GiveTicket(0, 1, {}, 5, 1);
  Record(0)->kenoTickets[1].kind = kKenoTopBottom;
  KenoRoom* room = Enter();
  KenoTicketHand* view = room->Board()->TicketView();
  EXPECT_STREQ(view->RangeText()->GetText(), "0998-0002");
  EXPECT_FALSE(view->PicksText()->IsVisible());
  EXPECT_TRUE(view->Overlay()->IsVisible());
  EXPECT_EQ(view->Overlay()->GetCel(), 2);
  int32_t crosses = 0;
  for (int32_t n = 1; n <= kKenoNumbers; ++n) crosses += view->IsPickMarked(n) ? 1 : 0;
  EXPECT_EQ(crosses, 32);
  view->Button(3)->Activate();
  EXPECT_STREQ(view->RangeText()->GetText(), "0998");
  EXPECT_EQ(view->Overlay()->GetCel(), 0);
  EXPECT_FALSE(view->IsPickMarked(1));
}

// The ticket's game numbers and the Special stamp sit in the strip between the
// card's two blocks: drawn or not, nothing outside the strip changes, so they
// cover neither the card's lines nor its numbers; the region kinds' shading
// lies on the card, from its first column to its last.
TEST_F(KenoRoomTest, TheTicketsGameNumbersAndStampKeepToTheStripBetweenTheBlocks) {
  Persons({{"Alice", 1000}});
  game_->GetKenoHistory().nextGame = 995;
  GiveTicket(0, 0, {3, 9, 10, 12}, 28, 10);
  Record(0)->kenoTickets[0].special = 1;
  GiveTicket(0, 1, {}, 5, 1);
  Record(0)->kenoTickets[1].kind = kKenoEdge;
  game_->SaveSeat(0);
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_STREQ(view->RangeText()->GetText(), "0995-0004");
  ASSERT_TRUE(view->SpecialBet()->IsVisible());
  // The strip: below the upper block's last row, above the lower block's first.
  const int32_t top = kenores::PickMarkY(40) + 19, bottom = kenores::PickMarkY(41);
  const int32_t left = view->GetRect().left, right = view->GetRect().right;
  auto frame = [&] {
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    std::vector<uint32_t> pixels;
    PixelBuffer* buffer = app_->GetWindow()->GetFrameBuffer();
    for (int32_t y = view->GetRect().top; y < view->GetRect().bottom; ++y)
      for (int32_t x = left; x < right; ++x) pixels.push_back(buffer->GetPixel(x, y));
    return pixels;
  };
  const std::vector<uint32_t> shown = frame();
  view->RangeText()->Hide();
  view->SpecialBet()->Hide();
  const std::vector<uint32_t> bare = frame();
  int32_t inStrip = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == bare[i]) continue;
    const int32_t x = left + static_cast<int32_t>(i) % (right - left);
    const int32_t y = view->GetRect().top + static_cast<int32_t>(i) / (right - left);
    ASSERT_TRUE(y > top && y < bottom) << "drawn over the card at (" << x << ", " << y << ")";
    ++inStrip;
  }
  EXPECT_GT(inStrip, 200) << "the game numbers and the stamp are drawn";
  view->Button(3)->Activate();
  ASSERT_TRUE(view->Overlay()->IsVisible());
  const qorRECT& shade = view->Overlay()->GetRect();
  EXPECT_LE(shade.left, kenores::PickMarkX(1) - 2);
  EXPECT_GE(shade.right, kenores::PickMarkX(10) + 18);
  EXPECT_GE(shade.left, left);
  EXPECT_LE(shade.right, right);
  EXPECT_LE(shade.bottom, view->GetRect().bottom);
}

// The ticket view's figures read with their printed labels: the games, price
// and cost stand on the baselines of the GAMES, PRICE and COST printed right of
// them, and the spot count sits centred from top to bottom in its printed box.
TEST_F(KenoRoomTest, TheTicketViewsFiguresLineUpWithTheirLabels) {
  Persons({{"Alice", 100000}});
  GiveTicket(0, 0, {3, 9, 10, 12}, 70, 100);  // the widest figures: 100 games, $7000
  KenoRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  KenoTicketHand* view = room->Board()->TicketView();
  ASSERT_STREQ(view->CostText()->GetText(), "$7000");
  PixelBuffer* screen = app_->GetWindow()->GetFrameBuffer();
  auto frame = [&] {
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
  };
  const uint32_t paper = [&] {
    frame();
    return screen->GetPixel(kenores::kPanelLeft + 10, kenores::kPanelTop + 40);
  }();
  auto ink = [&](int32_t x, int32_t y) {
    const uint32_t p = screen->GetPixel(x, y);
    int32_t d = 0;
    for (int32_t shift : {0, 8, 16})
      d += std::abs(static_cast<int32_t>((p >> shift) & 0xff) - static_cast<int32_t>((paper >> shift) & 0xff));
    return d > 90;
  };
  struct Box {
    int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    void Add(int32_t x, int32_t y) {
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  };
  // A figure's own pixels (those that change when it is hidden), and its
  // baseline: the bottom of its last digit (a "$" reaches below it).
  int32_t baseline = 0;
  auto figure = [&](qorText* text) {
    const qorRECT r = text->GetRect();
    frame();
    std::vector<uint32_t> with;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) with.push_back(screen->GetPixel(x, y));
    text->Hide();
    frame();
    Box b;
    size_t i = 0;
    std::vector<std::pair<int32_t, int32_t>> changed;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x, ++i)
        if (with[i] != screen->GetPixel(x, y)) {
          b.Add(x, y);
          changed.emplace_back(x, y);
        }
    baseline = 0;
    for (const auto& [x, y] : changed)
      if (x >= b.right - 4) baseline = std::max(baseline, y);
    return b;  // left hidden: the printed ticket alone is on the screen
  };
  struct Case {
    const char* label;
    qorText* text;
    int32_t scanRight;  // where the printed label must lie before
  } const cases[] = {
      {"GAMES", view->GamesText(), view->PriceText()->GetRect().left},
      {"PRICE", view->PriceText(), kenores::kPanelLeft + kenores::kPanelW - 8},
      {"COST", view->CostText(), kenores::kPanelLeft + kenores::kPanelW - 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Box f = figure(c.text);
    ASSERT_GT(f.right, f.left) << "the figure is drawn";
    Box label;  // above the card's first row
    for (int32_t y = f.top; y <= std::min(f.bottom + 3, kenores::PickMarkY(1) - 1); ++y)
      for (int32_t x = f.right + 2; x < c.scanRight; ++x)
        if (ink(x, y)) label.Add(x, y);
    ASSERT_GT(label.right, label.left) << "the label is printed right of its figure";
    // The figures' face is outlined: its glyphs end a pixel above the outline.
    EXPECT_NEAR(label.bottom, baseline - 1, 1) << "the label's baseline";
  }
  const Box spots = figure(view->PicksText());
  ASSERT_GT(spots.right, spots.left);
  const int32_t column = (spots.left + spots.right) / 2;
  int32_t above = spots.top - 1, below = spots.bottom + 1;
  while (above > kenores::kPanelTop && !ink(column, above)) --above;
  while (below < kenores::kPanelTop + kenores::kPanelH && !ink(column, below)) ++below;
  EXPECT_NEAR(spots.top - above, below - spots.bottom, 1) << "the spot count between its box's edges";
}

// A person's name stands on one line in its box, in the ticket view and in the
// dialog: a short one in the box's own face, a long one in the narrower face,
// one too wide even for that shortened from its end (a wrapped name lost its
// end and left the top of a second line showing under the box).
TEST_F(KenoRoomTest, NamesOfEveryLengthStayOnOneLineInTheirBoxes) {
  struct Case {
    const char* name;
    bool whole;
    bool ownFace;
  } const cases[] = {
      {"Ann", true, true},
      {"Bartholomew Kim", true, false},  // the longest a record holds
      {"WWWWWWWWWWWWWWW", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Persons({{c.name, 1000}});
    GiveTicket(0, 0, {1, 2, 3});
    KenoRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->ShowKenoTickets());
    KenoTicketDialog* d = TheKenoTicketsDialog();
    ASSERT_NE(d, nullptr);
    for (qorText* text : {room->Board()->TicketView()->NameText(), d->Scroller(0).Text()}) {
      const std::string shown = text->GetText();
      EXPECT_EQ(shown == c.name, c.whole) << shown;
      EXPECT_EQ(std::string(c.name).rfind(shown, 0), 0u) << shown;
      EXPECT_LT(text->GetRawTextWidth(), text->GetBoxWidth()) << shown;
      EXPECT_EQ(text->GetFont() != kenores::kLongNameFont, c.ownFace) << shown;
    }
    d->Close();
    game_->RequestRoom(kRoomBlackjack);
    Frame();
  }
}

TEST_F(KenoRoomTest, TheClockAndTheIntervalListWorkWithoutTheKenoRoom) {
  Persons({{"Alice", 1000}});
  game_->RequestRoom(kRoomBlackjack);
  Frame();
  ASSERT_EQ(TheKenoRoom(), nullptr);
  ASSERT_TRUE(OpenKenoTicketsDialog(GetCasinoRoom()));
  KenoTicketDialog* d = TheKenoTicketsDialog();
  ASSERT_NE(d, nullptr);
  d->List(0)->SetSelection(402);
  d->ChooseInterval(402);
  EXPECT_EQ(game_->GetKenoInterval(), 5);
  EXPECT_EQ(game_->kenoNextGameTime, game_->GetTime() + 5 * kTicksPerMinute);
  // Quick play away from the room: the games are drawn, the winnings wait.
  for (int32_t n : {1, 2, 3, 4}) d->NumberBox(n)->Activate();
  d->TypeGames(3);
  d->Button(KenoDialogButton::kSubmit)->Activate();
  EXPECT_EQ(Bank(), 100000 - 300);
  EXPECT_EQ(d->GamesToResolveOpenTickets(), 3);
  const int32_t game = game_->GetKenoGameNumber();
  d->ChooseInterval(404);
  ASSERT_TRUE(d->HasChild());
  ASSERT_LT(RunUntil([&] { return !d->HasChild(); }, 10), 10);
  EXPECT_EQ(game_->GetKenoGameNumber(), (game + 2) % kKenoGames + 1);
  EXPECT_EQ(Record(0)->kenoTickets[0].done, 1);
  EXPECT_EQ(Bank(), 100000 - 300);  // paid only in the keno room
  EXPECT_EQ(game_->GetKenoInterval(), 2);  // quick play ends at two minutes
  EXPECT_EQ(d->List(0)->GetSelection(), 401);
}

}  // namespace
}  // namespace keno
