// Pop-up menus and drop lists from menu records, driven by real mouse and key
// messages: building and placing, the cascade delay, choosing, closing by a
// press elsewhere, hot keys while the menus are open or closed, check
// marks and disabled items; drop lists under their buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ListsTestSupport.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/qorView.h"

namespace liststest {
namespace {

using Values = std::vector<int32_t>;

constexpr int32_t kTestFont = 90;  // ListsTest::kFont

/// Root menu 1 at (50, 40): items 20 high and 100 wide, inset 3 pixels.
///   Open      y  3..23      Games -> menu 2 (automatically placed)
///   ------    y 23..29      Sound (checked)
///   Games     y 29..49      Quit
///   Sound     y 49..69
///   Quit      y 69..89
constexpr MenuDefinition kMenus[] = {
    {.id = 1,
     .itemWidth = 100,
     .itemHeight = 20,
     .font = kTestFont,
     .x = 50,
     .y = 40,
     .items = {{101, "Open", -1, 0}, {-2}, {102, "Games", 2, 0}, {103, "Sound", -1, 1}, {104, "Quit", -1, 0}, {-1}}},
    {.id = 2,
     .itemWidth = 80,
     .itemHeight = 20,
     .font = kTestFont,
     .items = {{201, "Blackjack", -1, 0}, {202, "Craps", -1, 0}, {-1}}},
    {.id = -1},
};

/// Drop list records: values as the dialogs give them.
constexpr MenuDefinition kDropLists[] = {
    {.id = 10,
     .itemWidth = 90,
     .itemHeight = 14,
     .font = kTestFont,
     .items = {{50000, "Alice"}, {50001, "Bob"}, {50002, "Carol"}, {7, "Fixed"}, {50003, "Dave"}, {-1}}},
    {.id = -1},
};

/// A menu of the test tables that notes every choice.
class TestMenu : public qorPopUpMenu {
 public:
  TestMenu(Values* chosen, int32_t style = 0) : qorPopUpMenu(style, 0), chosen_(chosen) {}
  const MenuDefinition* GetSubmenuDefinition(int32_t id) override { return FindMenuDefinition(kMenus, id); }
  qorPopUpMenu* CreateSubmenu() override { return new TestMenu(chosen_, style_); }
  void ItemChosen(int32_t value) override { chosen_->push_back(value); }

 private:
  Values* chosen_;
};

class TestDropList : public qorDropList {
 public:
  explicit TestDropList(Values* chosen) : qorDropList(1, 1), chosen_(chosen) {}
  void ItemChosen(int32_t value) override { chosen_->push_back(value); }

 private:
  Values* chosen_;
};

class PopUpMenuTest : public ListsTest {
 protected:
  static constexpr int32_t kButtonView = 800;

  void SetUp() override {
    ListsTest::SetUp();
    MakeCels(qorPopUpMenuItem::kArrowView, 1, 6, 8);
    MakeCels(qorPopUpMenuItem::kArrowHighlightedView, 1, 6, 8);
    MakeCels(qorPopUpMenuItem::kArrowDisabledView, 1, 6, 8);
    MakeCels(qorPopUpMenuItem::kCheckView, 4, 8, 8);
    MakeCels(kButtonView, 4, 80, 14);
    for (int32_t font :
         {qorPopUpMenuItem::kNormalFont, qorPopUpMenuItem::kDisabledFont, qorPopUpMenuItem::kHighlightedFont}) {
      MakeFont(font, kFontPicture);
    }
    // Whatever lies under the menus notes the presses it gets.
    under_ = AddRecorder(nullptr, &log_, "under");
  }
  TestMenu* MakeMenu() {
    auto* menu = new TestMenu(&chosen_);
    menu->Build(FindMenuDefinition(kMenus, 1));
    return menu;
  }
  qorPopUpMenuItem* Item(qorPopUpMenu* menu, int32_t value) { return menu->FindItemByValue(value); }
  /// Screen centre of an item.
  static int32_t CX(qorPopUpMenuItem* item) { return item->ScreenX() + item->GetWidth() / 2; }
  static int32_t CY(qorPopUpMenuItem* item) { return item->ScreenY() + item->GetHeight() / 2; }
  /// A pop-up button in a dialog plane at (200, 100).
  qorPopUpButton* MakeButton(const char* label) {
    qorPlane* dialog = MakePlane(200, 100, 300, 200);
    auto* button = new qorPopUpButton(3);
    button->SetPlane(dialog);
    button->SetView(kButtonView);
    button->SetLabel(label);
    button->InitWithLabel(0, 0);
    button->SetPosition(20, 30);
    button->SetPriority(4);
    button->Show();
    return button;
  }
  size_t PressesUnder() const {
    size_t n = 0;
    for (const std::string& line : log_) n += line.rfind("under 1 ", 0) == 0;
    return n;
  }

  Values chosen_;
  world::RecordingFeature* under_ = nullptr;
};

TEST_F(PopUpMenuTest, BuildingSizesPlacesAndStacksTheItems) {
  TestMenu* menu = MakeMenu();
  EXPECT_EQ(menu->GetMenuId(), 1);
  EXPECT_EQ(menu->ItemCount(), 5);
  EXPECT_EQ(menu->GetRect(), qorRECT(50, 40, 50 + 106, 40 + 86 + 6));
  const int32_t tops[] = {3, 23, 29, 49, 69};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(menu->ItemAt(i)->GetY(), tops[i]);
    EXPECT_EQ(menu->ItemAt(i)->GetX(), 3);
  }
  EXPECT_EQ(menu->ItemAt(1)->GetHeight(), 6);  // a separator is a third of an item
  EXPECT_TRUE(menu->ItemAt(1)->IsSeparator());
  EXPECT_EQ(menu->GetBackgroundRect()->GetPriority(), qorPopUpMenu::kRootPriority);
  EXPECT_EQ(menu->GetBevel(5)->GetFillSet(), qorMenuColours::kFace);
  EXPECT_EQ(menu->GetBevel(0)->GetRect(), qorRECT(1, 1, 106, 92));
  EXPECT_TRUE(menu->IsItemChecked(103));
  EXPECT_FALSE(menu->IsItemChecked(101));
  qorPopUpMenu* games = Item(menu, 102)->GetSubmenu();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->GetLeft(), 53 + 100);  // against the item's right edge
  EXPECT_EQ(games->GetTop(), 40 + 29);
  EXPECT_NE(Item(menu, 102)->GetArrow(), nullptr);
  EXPECT_EQ(Item(menu, 201)->GetMenu(), games);  // found in the submenu
  EXPECT_TRUE(menu->IsHidden());
  EXPECT_TRUE(games->IsHidden());
}

TEST_F(PopUpMenuTest, TheOpenMenuDrawsItsBevelSeparatorAndHighlight) {
  constexpr uint32_t kRoomColour = 0x306030;
  Room()->GetBottomPlane()->SetFillColour(kRoomColour);
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  MoveTo(CX(games), CY(games));
  Frame();
  // Colours are drawn corrected for the display's gamma.
  auto drawn = [](uint32_t rgb) { return qorRect::GammaCorrected(rgb, qorRect::CurrentGamma()) & 0xffffff; };
  EXPECT_EQ(FramePixel(50 + 1, 40 + 1), drawn(qorMenuColours::kWhite));         // light top-left
  EXPECT_EQ(FramePixel(50 + 105, 40 + 91), drawn(qorMenuColours::kBevelDark));  // dark bottom-right
  EXPECT_EQ(FramePixel(50 + 2, 40 + 50), drawn(qorMenuColours::kWhite));        // the inner frame
  EXPECT_EQ(FramePixel(50 + 60, 40 + 23 + 2), drawn(qorMenuColours::kWhite));   // the separator's two lines
  EXPECT_EQ(FramePixel(50 + 60, 40 + 23 + 3), drawn(qorMenuColours::kSeparatorGrey));
  EXPECT_EQ(FramePixel(53 + 80, 40 + 29 + 17), drawn(qorMenuColours::kHighlight));
  EXPECT_EQ(FramePixel(53 + 80, 40 + 49 + 17), drawn(qorMenuColours::kFace));
  menu->Close();
  Frame();
  EXPECT_EQ(FramePixel(53 + 80, 40 + 29 + 17), kRoomColour);  // a plane's fill is drawn as it is
}

TEST_F(PopUpMenuTest, AFullRecordOfAHundredEntriesIsReadNoFurther) {
  static MenuDefinition full{.id = 5, .itemWidth = 50, .itemHeight = 3};
  for (int32_t i = 0; i < MenuDefinition::kMaxMenuItems; ++i) full.items[i] = {1000 + i, "x", -1, 0};
  EXPECT_EQ(full.CountItems(), 100);
  TestMenu menu(&chosen_);
  menu.Build(&full);
  EXPECT_EQ(menu.ItemCount(), 100);
}

TEST_F(PopUpMenuTest, MenusAreKeptOnTheScreen) {
  static constexpr MenuDefinition kCorner{
      .id = 6, .itemWidth = 114, .itemHeight = 20, .x = 600, .y = 470, .items = {{1, "a"}, {2, "b"}, {3, "c"}, {-1}}};
  TestMenu menu(&chosen_);
  menu.Build(&kCorner);
  EXPECT_EQ(menu.GetWidth(), 120);
  EXPECT_EQ(menu.GetHeight(), 66);
  EXPECT_EQ(menu.GetLeft(), 519);
  EXPECT_EQ(menu.GetTop(), 413);
}

TEST_F(PopUpMenuTest, ASubmenuOpensAfterHalfASecondOnItsItemAndItsChoiceIsDelivered) {
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  qorPopUpMenu* sub = games->GetSubmenu();
  MoveTo(CX(games), CY(games));
  EXPECT_TRUE(games->IsHighlighted());
  EXPECT_EQ(menu->GetHighlightedValue(), 102);
  for (int32_t i = 0; i < 10; ++i) MoveTo(CX(games) + i - 5, CY(games) + (i % 3));  // restless on the item
  EXPECT_TRUE(sub->IsHidden());
  Frames(19);  // 29 ticks since the pointer came
  EXPECT_TRUE(sub->IsHidden());
  Frame();
  ASSERT_TRUE(sub->IsShown());
  EXPECT_EQ(Room()->GetCapturePlane(), sub);
  qorPopUpMenuItem* craps = Item(menu, 202);
  MoveTo(CX(craps), CY(craps));
  EXPECT_TRUE(craps->IsHighlighted());
  EXPECT_TRUE(games->IsHighlighted());  // the path stays lit
  Click(CX(craps), CY(craps));
  EXPECT_EQ(chosen_, (Values{202}));
  EXPECT_EQ(sub->GetSelection(), 202);
  EXPECT_TRUE(sub->IsHidden());
  EXPECT_TRUE(menu->IsHidden());
  EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
  EXPECT_EQ(PressesUnder(), 0u);
}

TEST_F(PopUpMenuTest, MovingToAnotherItemBeforeTheDelayCancelsTheSubmenu) {
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  MoveTo(CX(games), CY(games));
  Frames(15);
  qorPopUpMenuItem* sound = Item(menu, 103);
  MoveTo(CX(sound), CY(sound));
  EXPECT_FALSE(games->IsHighlighted());
  Frames(40);
  EXPECT_TRUE(games->GetSubmenu()->IsHidden());
}

TEST_F(PopUpMenuTest, LeavingTheMenusKeepsTheOpenPathAndAnotherItemClosesTheSubmenuLater) {
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  MoveTo(CX(games), CY(games));
  Frames(32);
  qorPopUpMenu* sub = games->GetSubmenu();
  ASSERT_TRUE(sub->IsShown());
  qorPopUpMenuItem* blackjack = Item(menu, 201);
  MoveTo(CX(blackjack), CY(blackjack));
  EXPECT_TRUE(blackjack->IsHighlighted());
  MoveTo(400, 400);  // outside every menu
  EXPECT_TRUE(games->IsHighlighted());
  EXPECT_FALSE(blackjack->IsHighlighted());
  EXPECT_TRUE(sub->IsShown());
  qorPopUpMenuItem* quit = Item(menu, 104);
  MoveTo(CX(quit), CY(quit));
  EXPECT_TRUE(quit->IsHighlighted());
  EXPECT_FALSE(games->IsHighlighted());
  Frames(20);
  EXPECT_TRUE(sub->IsShown());
  Frames(12);
  EXPECT_TRUE(sub->IsHidden());
  EXPECT_TRUE(menu->IsShown());
  EXPECT_EQ(Room()->GetCapturePlane(), menu);  // the chain still open holds the mouse
  // So a press outside still closes it, and reaches what lies beneath.
  Click(400, 400);
  EXPECT_TRUE(menu->IsHidden());
  EXPECT_EQ(PressesUnder(), 1u);
}

TEST_F(PopUpMenuTest, APressOutsideClosesTheWholeChainAndGoesOnToWhatIsUnder) {
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  MoveTo(CX(games), CY(games));
  Frames(32);
  ASSERT_TRUE(games->GetSubmenu()->IsShown());
  LeftDown(500, 300);
  EXPECT_TRUE(menu->IsHidden());
  EXPECT_TRUE(games->GetSubmenu()->IsHidden());
  EXPECT_FALSE(games->IsHighlighted());
  EXPECT_EQ(PressesUnder(), 1u);
  LeftUp(500, 300);
  EXPECT_TRUE(chosen_.empty());
}

TEST_F(PopUpMenuTest, SeparatorsItemsWithSubmenusAndDisabledItemsAreNotChosen) {
  TestMenu* menu = MakeMenu();
  menu->DisableItem(101);
  menu->Open();
  qorPopUpMenuItem* separator = menu->ItemAt(1);
  MoveTo(CX(separator), CY(separator));
  EXPECT_FALSE(separator->IsHighlighted());
  Click(CX(separator), CY(separator));
  qorPopUpMenuItem* games = Item(menu, 102);
  Click(CX(games), CY(games));
  qorPopUpMenuItem* open = Item(menu, 101);
  MoveTo(CX(open), CY(open));
  EXPECT_TRUE(open->IsHighlighted());  // lit, but in its disabled font
  EXPECT_EQ(open->GetFont(), qorPopUpMenuItem::kDisabledFont);
  Frames(35);
  Click(CX(open), CY(open));
  EXPECT_TRUE(chosen_.empty());
  EXPECT_TRUE(menu->IsShown());
  // A press on one item and the release on another chooses the second.
  qorPopUpMenuItem* quit = Item(menu, 104);
  LeftDown(CX(games), CY(games));
  LeftUp(CX(quit), CY(quit));
  EXPECT_EQ(chosen_, (Values{104}));
}

TEST_F(PopUpMenuTest, HotKeysChooseWhileTheMenusAreClosedAndDisabledOnesPassTheKeyOn) {
  TestMenu* menu = MakeMenu();
  Item(menu, 104)->SetHotkey('Q');
  Item(menu, 202)->SetHotkey('c');
  Item(menu, 101)->SetHotkey('o');
  menu->DisableItem(101);
  ASSERT_TRUE(menu->IsHidden());
  PressKey("q");
  EXPECT_EQ(chosen_, (Values{104}));
  PressKey("shift+c");  // upper case: compared lower-cased
  EXPECT_EQ(chosen_, (Values{104, 202}));
  log_.clear();
  PressKey("o");
  EXPECT_EQ(chosen_.size(), 2u);
  EXPECT_NE(std::find(log_.begin(), log_.end(), "under 4 0,0"), log_.end());
  EXPECT_TRUE(menu->IsHidden());
}

TEST_F(PopUpMenuTest, OpenMenusAnswerOnlyTheirHotKeys) {
  TestMenu* menu = MakeMenu();
  Item(menu, 104)->SetHotkey('Q');
  menu->Open();
  PressKey("down");
  PressKey("right");
  EXPECT_EQ(menu->GetHighlightedValue(), -1);
  EXPECT_TRUE(Item(menu, 102)->GetSubmenu() == nullptr || Item(menu, 102)->GetSubmenu()->IsHidden());
  PressKey("enter");  // no menu key: nothing chosen, the menu stays
  PressKey("esc");
  EXPECT_TRUE(chosen_.empty());
  EXPECT_TRUE(menu->IsShown());
  PressKey("q");
  EXPECT_EQ(chosen_, (Values{104}));
  EXPECT_TRUE(menu->IsHidden());
}

TEST_F(PopUpMenuTest, CheckMarksAndTheDisabledLook) {
  TestMenu* menu = MakeMenu();
  menu->CheckItem(101);
  menu->UncheckItem(103);
  menu->CheckItem(999);  // no such item: nothing
  EXPECT_TRUE(menu->IsItemChecked(101));
  EXPECT_FALSE(menu->IsItemChecked(103));
  EXPECT_FALSE(menu->IsItemChecked(999));
  EXPECT_FALSE(menu->IsItemEnabled(999));
  menu->Open();
  qorPopUpMenuItem* open = Item(menu, 101);
  ASSERT_NE(open->GetCheckMark(), nullptr);
  EXPECT_TRUE(open->GetCheckMark()->IsVisible());
  EXPECT_EQ(open->GetCheckMark()->GetCel(), qorPopUpMenuItem::kCheckNormalCel);
  MoveTo(CX(open), CY(open));
  EXPECT_EQ(open->GetCheckMark()->GetCel(), qorPopUpMenuItem::kCheckHighlightedCel);
  EXPECT_EQ(open->GetFont(), qorPopUpMenuItem::kHighlightedFont);
  menu->DisableItem(102);
  EXPECT_EQ(Item(menu, 102)->GetArrow()->GetView(), qorPopUpMenuItem::kArrowDisabledView);
  menu->DisableItem(101);
  EXPECT_EQ(open->GetCheckMark()->GetCel(), qorPopUpMenuItem::kCheckDisabledCel);
  menu->EnableItem(101);
  EXPECT_EQ(open->GetFont(), kTestFont);  // the record's font is the items' normal font
  menu->Close();
  EXPECT_TRUE(open->GetCheckMark()->IsHidden());
}

TEST_F(PopUpMenuTest, AButtonOpensAndClosesItsMenuAndAPopUpMenuKeepsTheLabel) {
  TestMenu* menu = MakeMenu();
  qorPopUpButton* button = MakeButton("Menu");
  button->SetCaption("Game", kTestFont);
  ASSERT_NE(button->GetCaption(), nullptr);
  EXPECT_EQ(button->GetCaption()->GetX(), button->GetX() + 4);
  EXPECT_EQ(button->GetCaption()->GetY(), button->GetY() - 14);
  button->Hide();
  EXPECT_TRUE(button->GetCaption()->IsHidden());
  button->Show();
  EXPECT_TRUE(button->GetCaption()->IsVisible());
  menu->SetOwnerButton(button);
  EXPECT_EQ(button->GetMenu(), menu);
  const int32_t bx = button->ScreenX() + 10, by = button->ScreenY() + 5;
  Click(bx, by);
  EXPECT_TRUE(menu->IsShown());
  EXPECT_EQ(menu->GetLeft(), 50);  // a pop-up menu keeps its own place
  Click(bx, by);                   // the same button closes it
  EXPECT_TRUE(menu->IsHidden());
  Click(bx, by);
  qorPopUpMenuItem* quit = Item(menu, 104);
  Click(CX(quit), CY(quit));
  EXPECT_EQ(chosen_, (Values{104}));
  EXPECT_STREQ(button->GetLabel(), "Menu");
  delete button->GetPlane();  // the button goes first: the menu forgets it
  EXPECT_EQ(menu->GetOwnerButton(), nullptr);
  menu->Open();
  EXPECT_TRUE(menu->IsShown());
}

TEST_F(PopUpMenuTest, ADropListOpensUnderItsButtonAndShowsTheChoiceOnIt) {
  auto* list = new TestDropList(&chosen_);
  qorPopUpButton* button = MakeButton("none");
  list->SetOwnerButton(button);
  list->Build(FindMenuDefinition(kDropLists, 10));
  EXPECT_EQ(list->GetBackgroundRect()->GetFrameSet(), 0u);
  EXPECT_TRUE(list->GetBackgroundRect()->IsFrameOn());
  EXPECT_EQ(list->GetBevel(0), nullptr);
  EXPECT_EQ(list->GetHeight(), 5 * 14 + 2);
  const int32_t bx = button->ScreenX() + 10, by = button->ScreenY() + 5;
  Click(bx, by);
  ASSERT_TRUE(list->IsShown());
  EXPECT_EQ(Room()->GetModalPlane(), list);
  EXPECT_EQ(list->GetLeft(), button->ScreenX());
  EXPECT_EQ(list->GetTop(), button->ScreenY() + 14);
  EXPECT_EQ(list->ItemAt(0)->GetY(), 1);
  qorPopUpMenuItem* bob = list->FindItemByValue(50001);
  Click(CX(bob), CY(bob));
  EXPECT_EQ(chosen_, (Values{50001}));
  EXPECT_STREQ(button->GetLabel(), "Bob");
  EXPECT_TRUE(list->IsHidden());
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  // The entry already chosen, and a disabled one, only close the list.
  Click(bx, by);
  Click(CX(bob), CY(bob));
  EXPECT_TRUE(list->IsHidden());
  list->DisableItem(7);
  Click(bx, by);
  qorPopUpMenuItem* fixed = list->FindItemByValue(7);
  Click(CX(fixed), CY(fixed));  // a click on a disabled entry does nothing
  EXPECT_TRUE(list->IsShown());
  list->ChooseItem(fixed);  // and choosing it only closes the list
  EXPECT_EQ(chosen_, (Values{50001}));
  EXPECT_TRUE(list->IsHidden());
  EXPECT_EQ(list->GetSelection(), 50001);
  // A press on the button while the list is open closes it.
  Click(bx, by);
  Click(bx, by);
  EXPECT_TRUE(list->IsHidden());
}

TEST_F(PopUpMenuTest, DropListRemovalsRenumberTheAutomaticValuesInPlace) {
  auto* list = new TestDropList(&chosen_);
  list->Build(FindMenuDefinition(kDropLists, 10));
  list->SetSelection(50003);
  const int32_t carolY = list->FindItemByValue(50002)->GetY();
  list->RemoveItemByText("Bob");
  ASSERT_EQ(list->ItemCount(), 4);
  EXPECT_STREQ(list->ItemAt(1)->GetText(), "Carol");
  EXPECT_EQ(list->ItemAt(1)->GetValue(), 50001);
  EXPECT_EQ(list->ItemAt(1)->GetY(), carolY);  // entries keep their places
  EXPECT_EQ(list->ItemAt(2)->GetValue(), 7);
  EXPECT_EQ(list->ItemAt(3)->GetValue(), 50002);
  EXPECT_EQ(list->GetSelection(), 50003);
  EXPECT_EQ(list->GetHeight(), 5 * 14 + 2);
  list->RemoveItemByText("nobody");
  list->RemoveItemByText("carol");  // case counts
  EXPECT_EQ(list->ItemCount(), 4);
  EXPECT_EQ(list->ItemAt(3)->GetValue(), 50002);
  list->RemoveAllItems();
  EXPECT_EQ(list->ItemCount(), 0);
  list->Open();  // nothing to show
  EXPECT_TRUE(list->IsHidden());
}

TEST_F(PopUpMenuTest, AppendedItemsTakeTheNextAutomaticValue) {
  static constexpr MenuDefinition kEmpty{.id = 8, .itemWidth = 60, .itemHeight = 14, .items = {{-1}}};
  auto* list = new TestDropList(&chosen_);
  list->Build(&kEmpty);
  EXPECT_EQ(list->AppendTextItem("a", kTestFont, -1)->GetValue(), 50000);
  EXPECT_EQ(list->AppendTextItem("b", kTestFont, -1)->GetValue(), 50001);
  EXPECT_EQ(list->AppendTextItem("c", kTestFont, 12)->GetValue(), 12);
  EXPECT_EQ(list->AppendTextItem("d", kTestFont, -1)->GetValue(), 50002);
  EXPECT_EQ(list->GetHeight(), 4 * 14 + 2);
  list->Open();
  EXPECT_TRUE(list->IsShown());
}

TEST_F(PopUpMenuTest, RoomsGoWithTheirMenusInAnyOrder) {
  // Two rooms alike: what the first holds over the second's count is its menus,
  // and the room change must take every one of their objects, each once.
  RegisterPlainRoom(2);
  RegisterPlainRoom(3);
  EnterRoom(2);
  const int32_t live = LiveObjects();
  TestMenu* menu = MakeMenu();
  menu->Open();
  qorPopUpMenuItem* games = Item(menu, 102);
  ASSERT_NE(games, nullptr);
  MoveTo(CX(games), CY(games));
  Frames(32);
  ASSERT_NE(games->GetSubmenu(), nullptr) << "the pointer resting on the item opened its submenu";
  menu->Close();
  menu->Open();  // the root is raised above its submenu: the room deletes the submenu first
  MakeButton("x");
  const int32_t withMenus = LiveObjects();
  EXPECT_GT(withMenus, live + menu->ItemCount()) << "the menu, its items, its submenu and the button";
  EnterRoom(3);
  EXPECT_EQ(LiveObjects(), live) << "of " << withMenus - live << " objects of the menus";
}

}  // namespace
}  // namespace liststest
