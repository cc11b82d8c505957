// The controls showcase: a room with dialogs holding the framework's controls
// (push buttons in every state, the default button, check boxes, radio buttons,
// group boxes, page tabs with their pages, drop buttons with a drop list open,
// a list with its scroll bar, an edit box, a slider, an open pop-up menu with a
// submenu, titles and texts), drawn headless at the game's gamma with the data
// the build made and saved as tests/showcase.png in the build folder. Nothing
// they ask for may be missing from the data.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/controls/EditBox.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorGroupBox.h"
#include "framework/controls/qorListBoxEx.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorSlider.h"
#include "framework/controls/qorTab.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorRoom.h"
#include "framework/qorText.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/resources/ResourceManager.h"
#include "tests/tools/DataFolderShots.h"

namespace {

class ShowcaseGame : public qorGame {
 public:
  void BuildRoom(int32_t room) override {
    qorGame::BuildRoom(room);
    if (room < 0) return;
    room_ = new qorRoom();
    room_->Init();
  }
};

/// A push button that does nothing when activated.
class ShowButton : public qorButton {};

/// The showcase's menu (the casino menus' look: items 20 high in font 47) with a
/// checked item, a disabled one, a separator and a submenu.
constexpr MenuDefinition kMenus[] = {
    {.id = 1,
     .itemWidth = 138,
     .itemHeight = 20,
     .font = 47,
     .x = 402,
     .y = 296,
     .items = {{106, "About Tavlo Casino...", -1, 0},
               {111, "About Blackjack...", -1, 0},
               {108, "Tutorial Mode", -1, 1},
               {109, "Hint  T", -1, 0},
               {-2},
               {136, "Tutorial Character", 2, 0},
               {132, "Setup Wizard...", -1, 0},
               {-1}}},
    {.id = 2, .itemWidth = 90, .itemHeight = 20, .font = 47, .items = {{601, "Anna"}, {602, "Bart"}, {-1}}},
    {.id = -1},
};

class ShowMenu : public qorPopUpMenu {
 public:
  ShowMenu() : qorPopUpMenu(0, 0) {}
  const MenuDefinition* GetSubmenuDefinition(int32_t id) override { return FindMenuDefinition(kMenus, id); }
  qorPopUpMenu* CreateSubmenu() override { return new ShowMenu(); }
};

constexpr int32_t kFelt = 0x0d5c2e;
constexpr int32_t kTitleFont = 32, kHeadingFont = 47, kBodyFont = 37, kDisabledBodyFont = 48;
constexpr int32_t kCheckView = 1001, kRadioView = 1063, kMessageBoxView = 1085;
constexpr int32_t kTabView = 1004, kSelectedTabView = 1060;
constexpr int32_t kWideDropView = 1048, kDropView = 6003;
constexpr int32_t kDropItemFont = 37, kDropDisabledFont = 48, kDropHighlightFont = 50;

/// The tabbed dialog's geometry, as the game options dialog lays it out: the tab
/// row 63 pixels apart on the top edge of the page, its first tab 6 pixels in.
constexpr int32_t kTabX = 12, kTabY = 14, kTabStep = 63;
constexpr int32_t kPageX = 6, kPageY = kTabY + 15, kPageW = 360, kPageH = 172;
/// The page's frame: an outline, and inside it a highlight (top and left) and a
/// shadow (bottom and right), in the tabs' colours.
constexpr uint32_t kPageOutline = 0x2a2a2a, kPageHighlight = 0xffffff, kPageShadow = 0x9c9c9c;

/// The blackjack rules' drop lists: 14-pixel items in the body font, opened
/// under their buttons.
constexpr MenuDefinition kDropLists[] = {
    {.id = 200,
     .itemWidth = 121,
     .itemHeight = 14,
     .font = kDropItemFont,
     .items = {{201, "Las Vegas Strip"}, {202, "Downtown Vegas"}, {203, "Atlantic City"}, {204, "Reno"},
               {205, "Custom"}, {-1}}},
    {.id = 206,
     .itemWidth = 91,
     .itemHeight = 14,
     .font = kDropItemFont,
     .items = {{207, "1"}, {208, "2"}, {209, "4"}, {210, "6"}, {-1}}},
    {.id = 211,
     .itemWidth = 91,
     .itemHeight = 14,
     .font = kDropItemFont,
     .items = {{212, "11 only"}, {213, "10 & 11"}, {214, "9, 10 & 11"}, {215, "Hard Hands Only"}, {216, "Anything"},
               {-1}}},
    {.id = 217,
     .itemWidth = 91,
     .itemHeight = 14,
     .font = kDropItemFont,
     .items = {{218, "Late"}, {219, "Never"}, {-1}}},
    {.id = 220,
     .itemWidth = 91,
     .itemHeight = 14,
     .font = kDropItemFont,
     .items = {{221, "1 Time"}, {222, "3 Times"}, {223, "Never"}, {-1}}},
    {.id = -1},
};

/// A page tab with the game options dialog's look: the row picture while
/// unselected, label a pixel low; the raised picture one pixel to the left while
/// selected, label a pixel high, over the page.
class ShowTab : public qorTab {
 public:
  ShowTab(int32_t value, int32_t x) : qorTab(value, 0, 0, 0), x_(x) {}
  void Show() override {
    const bool selected = IsChecked();
    SetLabelTextOffset(0, selected ? -1 : 1);
    SetPriority(selected ? 3 : 1);
    SetView(selected ? kSelectedTabView : kTabView);
    SetPosition(selected ? x_ - 1 : x_, kTabY);
    qorTab::Show();
  }

 private:
  int32_t x_;
};

class Showcase : public DataFolderShots {
 protected:
  Showcase() : DataFolderShots("tavlo-showcase-") {
    game_ = std::make_unique<ShowcaseGame>();
    game_->RequestRoom(1);
    Frame();
  }
  ~Showcase() override { game_.reset(); }
  void Frame() {
    Timer::SleepUntilNextTick();
    game_->Step();
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
  }
  /// A mouse move to screen point (x, y), aimed at the plane under it.
  void MoveMouse(int32_t x, int32_t y) {
    qorPlane* target = game_->GetRoom()->TargetPlaneAt(x, y);
    ASSERT_NE(target, nullptr);
    qorEvent event;
    event.type = MOUSE_MOVE;
    event.x = x - target->GetLeft();
    event.y = y - target->GetTop();
    event.plane = target;
    game_->HandleEvent(&event);
  }
  /// A dialog on picture `view` (or, with view 0, a face-grey plane of that size)
  /// at (x, y), titled.
  qorDialogBox* Dialog(int32_t view, int32_t x, int32_t y, int32_t w, int32_t h, const char* title) {
    auto* d = new qorDialogBox(0, 0);  // joins the current room
    if (view) {
      d->SetPic(view, 0);
    } else {
      d->SetSize(w, h);
      d->SetFillColour(0xdddddd);
    }
    d->MoveTo(x, y);
    if (title) d->SetTitle(title, kTitleFont);
    d->Show();
    return d;
  }
  /// A group box with a title in the heading font; on a tab's page when `page`
  /// is given.
  qorGroupBox* GroupBox(qorPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h, const char* title,
                        qorTab* page = nullptr, int32_t priority = 1) {
    auto* box = new qorGroupBox();
    // Page items join the page before they are set up, as the game's tabs
    // build them (putting a feature already set up on a page files it under
    // the rest of its plane).
    if (page) page->AddPageItem(box);
    box->SetPlane(plane);
    box->SetPosition(x, y);
    box->SetSize(w, h);
    box->SetTitle(title);
    box->SetTitleFont(kHeadingFont);
    box->SetPriority(priority);
    box->Init();
    box->Show();
    return box;
  }
  /// A check box on a tab's page as the dialogs add them, its label 20 pixels
  /// to the right.
  qorCheckBox* CheckBox(qorDialogBox* dialog, qorTab* page, int32_t x, int32_t y, const char* label,
                        int32_t checked, int32_t enabled) {
    auto* box = new qorCheckBox(0);
    page->AddPageItem(box);
    dialog->AddCheckBox(box, kCheckView, x, y, 4, label, kBodyFont, kBodyFont, kDisabledBodyFont, checked, enabled);
    return box;
  }
  /// A drop button on a tab's page with its caption above it and its drop
  /// list, showing the entry `selected`.
  qorPopUpButton* DropButton(qorDialogBox* dialog, qorTab* page, int32_t view, int32_t x, int32_t y,
                             const char* caption, int32_t list, int32_t selected) {
    auto* button = new qorPopUpButton(list);
    page->AddPageItem(button);
    button->SetPlane(dialog);
    button->SetLabelFonts(kBodyFont, kBodyFont, kDisabledBodyFont);
    button->SetLabel("");
    button->SetView(view);
    button->InitWithLabel(0, 0);
    button->SetPriority(4);
    button->SetPosition(x, y);
    button->Show();
    button->SetCaption(caption, kBodyFont);
    auto* menu = new qorDropList(1, 1);
    menu->SetOwnerButton(button);
    menu->Build(FindMenuDefinition(kDropLists, list));
    menu->SetItemFonts(kDropItemFont, kDropDisabledFont, kDropHighlightFont);
    menu->SetSelection(selected);
    return button;
  }
  /// A drawn rectangle filled, or only framed, in `colour`.
  void Rect(qorPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, bool filled,
            int32_t priority) {
    auto* rect = new qorRect();
    rect->SetPlane(plane);
    rect->SetSize(w, h);
    rect->SetPosition(x, y);
    rect->Init();
    if (filled)
      rect->SetFill(colour);
    else
      rect->SetFrame(colour);
    rect->SetPriority(priority);
    rect->Show();
  }
  /// A raised panel: the face grey (drawn at the display's gamma, as the
  /// pictures are) in an outline, and one pixel in a highlight along the top
  /// and left and a shadow along the bottom and right.
  void RaisedPanel(qorPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h, int32_t priority) {
    Rect(plane, x, y, w, h, qorGreys::kFace, true, priority);
    Rect(plane, x, y, w, h, kPageOutline, false, priority);
    Rect(plane, x + 1, y + 1, w - 3, 1, kPageHighlight, true, priority);
    Rect(plane, x + 1, y + 1, 1, h - 3, kPageHighlight, true, priority);
    Rect(plane, x + 1, y + h - 2, w - 2, 1, kPageShadow, true, priority);
    Rect(plane, x + w - 2, y + 1, 1, h - 2, kPageShadow, true, priority);
  }
  uint32_t Pixel(int32_t x, int32_t y) {
    PixelBuffer* frame = app_->GetWindow()->GetFrameBuffer();
    return frame->GetPixel(x, y) & 0xffffff;  // blue, green, red in the low bytes
  }

  std::unique_ptr<ShowcaseGame> game_;
};

TEST_F(Showcase, EveryControlDrawsFromTheData) {
  qorPlane* base = game_->GetRoom()->GetBottomPlane();
  base->SetFillColour(kFelt);
  base->InvalidateAll();

  // A message box as the game asks its questions: title, text, Yes (the
  // default button) and No.
  qorDialogBox* box = Dialog(kMessageBoxView, 16, 12, 0, 0, "Quitting");
  box->AddText(new qorText(), "Are you sure you want to quit\nTavlo Casino 4?", kHeadingFont, 187, 85, 18, 38, 998,
               0x30);
  auto* yes = new ShowButton();
  box->AddButton(yes, qorDialogBox::kButtonView, 45, 135, 999, "Yes", qorDialogBox::kButtonFont,
                 qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  yes->SetCels(4, 5, 6, 7);
  auto* no = new ShowButton();
  box->AddButton(no, qorDialogBox::kButtonView, 115, 135, 999, "No", qorDialogBox::kButtonFont,
                 qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);

  // A tabbed dialog as the game options dialog: four tabs on the top edge of
  // a page, "Setup" selected. Its page holds the table rules: drop buttons (one
  // disabled, one with its list open), check boxes and radio buttons in their
  // states, in group boxes; the other tabs' pages are hidden.
  qorDialogBox* options = Dialog(0, 252, 12, 372, 206, nullptr);
  const int32_t px = kPageX, py = kPageY;
  RaisedPanel(options, px, py, kPageW, kPageH, 2);
  auto* tabs = new qorTabGroup();
  tabs->SetPlane(options);
  tabs->SetTabFonts(kBodyFont, kBodyFont, kBodyFont, kBodyFont);
  enum { kControlsTab, kSetupTab, kPlayersTab, kStatsTab };
  struct TabPlace {
    int32_t value;
    const char* label;
    int32_t place;  // in the row, from the left
  };
  // The order the game adds them in; the row reads Controls, Players, Setup, Stats.
  const TabPlace places[] = {{kPlayersTab, "Players", 1}, {kControlsTab, "Controls", 0}, {kSetupTab, "Setup", 2},
                             {kStatsTab, "Stats", 3}};
  ShowTab* tab[4] = {};
  for (const TabPlace& place : places) {
    auto* t = new ShowTab(place.value, kTabX + kTabStep * place.place);
    t->SetPlane(options);
    tabs->AddTab(t);
    t->SetLabel(place.label);
    t->SetView(kTabView);
    t->Init();
    t->SetPosition(kTabX + kTabStep * place.place, kTabY);
    t->SetPriority(1);
    tab[place.value] = t;
  }
  qorTab* setup = tab[kSetupTab];
  DropButton(options, setup, kDropView, px + 12, py + 24, "Number of Decks", 206, 209);
  DropButton(options, setup, kDropView, px + 116, py + 24, "Double Down", 211, 216);
  qorPopUpButton* surrender = DropButton(options, setup, kDropView, px + 12, py + 60, "Surrender", 217, 218);
  surrender->Disable();
  DropButton(options, setup, kDropView, px + 116, py + 60, "Splitting", 220, 222);
  GroupBox(options, px + 12, py + 98, 204, 66, "Options", setup, 3);
  CheckBox(options, setup, px + 22, py + 112, "Double down after split", 1, 1);
  CheckBox(options, setup, px + 22, py + 130, "Resplit aces", 0, 1);
  CheckBox(options, setup, px + 22, py + 148, "Insurance", 1, 0);
  GroupBox(options, px + 228, py + 14, 122, 74, "Bankroll", setup, 3);
  auto* bankroll = new qorButtonGroup();
  bankroll->SetPlane(options);
  const struct {
    const char* label;
    int32_t checked, enabled;
  } radios[] = {{"$5,000", 1, 1}, {"Under $5,000", 0, 1}, {"Unlimited", 0, 0}};
  for (int32_t i = 0; i < 3; ++i) {
    auto* radio = new qorRadioButton(i, 0);
    setup->AddPageItem(radio);
    options->AddRadioButton(radio, bankroll, kRadioView, px + 238, py + 30 + 19 * i, 4, radios[i].label, kBodyFont,
                            kBodyFont, kDisabledBodyFont, radios[i].checked, radios[i].enabled);
  }
  qorPopUpButton* rules = DropButton(options, setup, kWideDropView, px + 228, py + 112, "Rules", 200, 201);
  // The other pages.
  qorTab* controls = tab[kControlsTab];
  GroupBox(options, px + 12, py + 14, 160, 80, "Speech", controls, 3);
  CheckBox(options, controls, px + 24, py + 32, "Character speech", 1, 1);
  CheckBox(options, controls, px + 24, py + 54, "Animations", 0, 1);
  qorText* pageTexts[2] = {};
  const char* texts[] = {"Nobody is seated yet.", "No games played yet."};
  for (int32_t i = 0; i < 2; ++i) {
    pageTexts[i] = new qorText();
    tab[i ? kStatsTab : kPlayersTab]->AddPageItem(pageTexts[i]);
    options->AddText(pageTexts[i], texts[i], kBodyFont, 200, 15, px + 12, py + 14, 3, 0x11);
  }
  tabs->SelectValue(kSetupTab);

  // Push buttons in every state inside a group box, on a plain dialog face.
  qorDialogBox* buttons = Dialog(0, 16, 226, 376, 104, nullptr);
  GroupBox(buttons, 8, 12, 360, 84, "Buttons");
  const char* labels[] = {"Stand", "Hit", "Double", "Surrender"};
  ShowButton* row[4];
  for (int i = 0; i < 4; ++i) {
    row[i] = new ShowButton();
    buttons->AddButton(row[i], qorDialogBox::kButtonView, 20 + 66 * i, 32, 5, labels[i], qorDialogBox::kButtonFont,
                       qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  }
  row[2]->Disable();
  auto* ok = new ShowButton();
  buttons->AddButton(ok, qorDialogBox::kButtonView, 20 + 66 * 4 + 8, 32, 5, "OK", qorDialogBox::kButtonFont,
                     qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  ok->SetCels(4, 5, 6, 7);
  buttons->AddText(new qorText(), "Normal, pressed, disabled, hover and the default button", kBodyFont, 340, 15, 20,
                   66, 5, 0x11);

  // A list with a scroll bar, an edit box and a slider.
  qorDialogBox* more = Dialog(0, 16, 340, 376, 128, nullptr);
  GroupBox(more, 8, 12, 360, 106, "Lists, entries and sliders");
  ListBoxExConfig config;
  config.upView = config.downView = config.thumbView = 0;  // the scroll box's own pictures
  config.normalFont = kBodyFont;
  config.selectedFont = 49;
  config.x = 18;
  config.y = 28;
  config.width = 136;
  auto* list = new qorListBoxEx();
  list->SetPlane(more);
  list->Init(&config);
  list->SetPriority(3);
  list->Show();
  for (const char* name : {"Anna", "Bart", "Carlos", "Elayne", "Ethel", "Jasper", "Kathryn", "Leo"}) {
    auto* r = new qorListTextEx();
    list->AddRow(r);
    r->Init();
    r->SetText(name);
    r->SetHeight(15);
    r->SetPriority(9);
  }
  list->SelectIndex(2);
  more->AddText(new qorText(), "Name:", kHeadingFont, 40, 15, 170, 32, 3, 0x11);
  auto* entry = new EditBox();
  entry->SetPlane(more);
  entry->InitWithText(4, "Rebecca", 140, 15, 214, 32, EditBox::kPriority, 0x11);
  entry->SetBackColour(255, 255, 255);
  entry->SetMaxLength(14);
  entry->Show();
  more->AddText(new qorText(), "Brightness", kHeadingFont, 100, 15, 170, 58, 3, 0x11);
  auto* slider = new qorSlider(1);
  slider->SetPlane(more);
  slider->SetView(1009);
  slider->Init();
  slider->SetPosition(170, 76);
  slider->SetPriority(4);
  slider->SetRange(170, 170 + 172);
  slider->SetGauge(1059, 170, 76, 3);
  slider->SetValue(110);
  slider->Show();

  // An open pop-up menu with its submenu.
  auto* menu = new ShowMenu();
  menu->Build(FindMenuDefinition(kMenus, 1));
  menu->DisableItem(132);
  menu->Open();

  Frame();
  // The pointer on the menu's submenu item highlights it and, half a second
  // later, opens the submenu; the buttons show their pressed and hover looks.
  qorPopUpMenuItem* cascade = menu->FindItemByValue(136);
  ASSERT_NE(cascade, nullptr);
  MoveMouse(cascade->ScreenX() + 20, cascade->ScreenY() + 10);
  Frames(40);
  no->SetState(3);
  row[1]->SetState(1);
  row[3]->SetState(3);
  // Last, the Rules list opens under its button (it takes the mouse) with the
  // pointer on an entry.
  rules->Activate();
  qorPopUpMenu* drop = rules->GetMenu();
  ASSERT_TRUE(drop->IsShown());
  qorPopUpMenuItem* pointed = drop->FindItemByValue(203);
  ASSERT_NE(pointed, nullptr);
  MoveMouse(pointed->ScreenX() + 30, pointed->ScreenY() + 7);
  Frames(3);
  EXPECT_EQ(menu->GetHighlightedValue(), 136);
  EXPECT_EQ(drop->GetHighlightedValue(), 203);
  EXPECT_STREQ(rules->GetLabel(), "Las Vegas Strip");
  // Only the selected tab's page shows.
  EXPECT_TRUE(setup->IsChecked());
  EXPECT_TRUE(surrender->IsVisible());
  for (qorText* text : pageTexts) EXPECT_TRUE(text->IsHidden());

  app_->GetWindow()->InvalidateAll();
  app_->GetWindow()->FlushDirty();
  const std::string shot = std::filesystem::current_path().string() + "/showcase.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;

  // Nothing the controls asked for is missing from the data.
  EXPECT_EQ(resource_audit::Report(), "");
  // The pictures drew: the dialogs are not the felt they cover, and each shows
  // many colours (bevels, gradients, lettering).
  for (const auto& [x0, y0, w, h] :
       std::vector<std::array<int32_t, 4>>{{16, 12, 224, 170}, {252, 12, 372, 206}, {16, 340, 376, 128}}) {
    std::set<uint32_t> colours;
    for (int32_t y = y0; y < y0 + h; y += 2)
      for (int32_t x = x0; x < x0 + w; x += 2) colours.insert(Pixel(x, y));
    EXPECT_GT(colours.size(), 40u) << "dialog at " << x0 << "," << y0;
  }
  // The selected tab joins its page: under it the page's top edge gives way to
  // the page's face, while under the tabs beside it the edge runs on.
  const int32_t edge = options->GetTop() + kPageY;
  const uint32_t face = Pixel(options->GetLeft() + kPageX + 8, edge + 8);
  const int32_t selectedMiddle = options->GetLeft() + tab[kSetupTab]->GetX() + 32;
  const int32_t besideMiddle = options->GetLeft() + tab[kPlayersTab]->GetX() + 32;
  EXPECT_EQ(Pixel(selectedMiddle, edge), face);
  EXPECT_EQ(Pixel(selectedMiddle, edge + 1), face);
  EXPECT_NE(Pixel(besideMiddle, edge), face);
  EXPECT_NE(Pixel(besideMiddle, edge + 1), face);
}

}  // namespace
