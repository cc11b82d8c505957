// The controls showcase: a room with dialogs holding the framework's controls
// (push buttons in every state, the default button, check boxes, radio buttons,
// group boxes, a list with its scroll bar, an edit box, a slider, an open pop-up
// menu with a submenu, titles and texts), drawn headless at the game's gamma with the
// data the build made and saved as tests/showcase.png in the build folder.
// Nothing they ask for may be missing from the data.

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
#include "framework/controls/qorGroupBox.h"
#include "framework/controls/qorListBoxEx.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorRoom.h"
#include "framework/qorText.h"
#include "platform/app/Application.h"
#include "platform/app/StartupValues.h"
#include "platform/app/Timer.h"
#include "platform/app/Window.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/resources/ResourceManager.h"
#include "tests/platform/system/TempFolder.h"

namespace {

/// The application without its run, over the build's data folder.
class ShowcaseApplication : public Application {
 public:
  ShowcaseApplication() {
    timer_ = new Timer();
    defaultResources_ = new ResourceManager();
    window_ = new Window();
    window_->Create();
  }
  ~ShowcaseApplication() override {
    delete defaultResources_;
    defaultResources_ = nullptr;
    delete window_;
    window_ = nullptr;
    delete timer_;
    timer_ = nullptr;
  }
};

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
     .x = 400,
     .y = 232,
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

class Showcase : public ::testing::Test {
 protected:
  Showcase() : folder_("tavlo-showcase-") {
    Startup().programFolder = folder_.Path() + "/";
    Startup().dataFolder = TAVLO_DATA_DIR "/";
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = 1;
    GetFrameClock() = FrameClock{};
    auto headless = std::make_unique<host::HeadlessHost>();
    host_ = headless.get();
    host::Host::Install(std::move(headless));
    resource_audit::Clear();
    resource_audit::Enable(true);
    app_ = std::make_unique<ShowcaseApplication>();
    // The game's own gamma: the window reads 1.5 when the settings name none.
    SetProgramGamma(1.5);
    app_->GetWindow()->GetPalette()->SetGamma(1.5);
    game_ = std::make_unique<ShowcaseGame>();
    game_->RequestRoom(1);
    Frame();
  }
  ~Showcase() override {
    game_.reset();
    app_.reset();
    host::Host::Uninstall();
    resource_audit::Enable(false);
    resource_audit::Clear();
  }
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
  /// A group box with a title in the heading font.
  void GroupBox(qorPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h, const char* title) {
    auto* box = new qorGroupBox();
    box->SetPlane(plane);
    box->SetPosition(x, y);
    box->SetSize(w, h);
    box->SetTitle(title);
    box->SetTitleFont(kHeadingFont);
    box->SetPriority(1);
    box->Init();
    box->Show();
  }
  uint32_t Pixel(int32_t x, int32_t y) {
    PixelBuffer* frame = app_->GetWindow()->GetFrameBuffer();
    return frame->GetPixel(x, y) & 0xffffff;  // blue, green, red in the low bytes
  }

  TempFolder folder_;
  host::HeadlessHost* host_ = nullptr;
  std::unique_ptr<ShowcaseApplication> app_;
  std::unique_ptr<ShowcaseGame> game_;
};

TEST_F(Showcase, EveryControlDrawsFromTheData) {
  qorPlane* base = game_->GetRoom()->GetBottomPlane();
  base->SetFillColour(kFelt);
  base->InvalidateAll();

  // A message box as the game asks its questions: title, text, Yes (the
  // default button) and No.
  qorDialogBox* box = Dialog(kMessageBoxView, 24, 20, 0, 0, "Quitting");
  box->AddText(new qorText(), "Are you sure you want to quit\nTavlo Casino 4?", kHeadingFont, 187, 85, 18, 38, 998,
               0x30);
  auto* yes = new ShowButton();
  box->AddButton(yes, qorDialogBox::kButtonView, 45, 135, 999, "Yes", qorDialogBox::kButtonFont,
                 qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  yes->SetCels(4, 5, 6, 7);
  auto* no = new ShowButton();
  box->AddButton(no, qorDialogBox::kButtonView, 115, 135, 999, "No", qorDialogBox::kButtonFont,
                 qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);

  // Check boxes and radio buttons in their states, in group boxes.
  qorDialogBox* options = Dialog(0, 272, 20, 344, 170, nullptr);
  GroupBox(options, 8, 12, 160, 150, "Speech");
  GroupBox(options, 176, 12, 160, 150, "Bankroll");
  options->AddCheckBox(new qorCheckBox(0), kCheckView, 20, 40, 2, "Character speech", kBodyFont, kBodyFont,
                       kDisabledBodyFont, 1, 1);
  options->AddCheckBox(new qorCheckBox(0), kCheckView, 20, 64, 2, "Animations", kBodyFont, kBodyFont,
                       kDisabledBodyFont, 0, 1);
  options->AddCheckBox(new qorCheckBox(0), kCheckView, 20, 88, 2, "Not installed", kBodyFont, kBodyFont,
                       kDisabledBodyFont, 1, 0);
  auto* group = new qorButtonGroup();
  group->SetPlane(options);
  options->AddRadioButton(new qorRadioButton(0, 0), group, kRadioView, 188, 40, 2, "$5,000 (default)", kBodyFont,
                          kBodyFont, kDisabledBodyFont, 1, 1);
  options->AddRadioButton(new qorRadioButton(1, 0), group, kRadioView, 188, 64, 2, "Under $5,000", kBodyFont,
                          kBodyFont, kDisabledBodyFont, 0, 1);
  options->AddRadioButton(new qorRadioButton(2, 0), group, kRadioView, 188, 88, 2, "Unlimited", kBodyFont,
                          kBodyFont, kDisabledBodyFont, 0, 0);

  // Push buttons in every state inside a group box, on a plain dialog face.
  qorDialogBox* buttons = Dialog(0, 24, 210, 472, 120, nullptr);
  GroupBox(buttons, 10, 14, 452, 96, "Buttons");
  const char* labels[] = {"Stand", "Hit", "Double", "Surrender"};
  ShowButton* row[4];
  for (int i = 0; i < 4; ++i) {
    row[i] = new ShowButton();
    buttons->AddButton(row[i], qorDialogBox::kButtonView, 24 + 70 * i, 36, 5, labels[i], qorDialogBox::kButtonFont,
                       qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  }
  row[2]->Disable();
  auto* ok = new ShowButton();
  buttons->AddButton(ok, qorDialogBox::kButtonView, 24 + 70 * 4 + 20, 36, 5, "OK", qorDialogBox::kButtonFont,
                     qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  ok->SetCels(4, 5, 6, 7);
  buttons->AddText(new qorText(), "Normal, pressed, disabled, hover and the default button", kBodyFont, 430, 15, 24,
                   70, 5, 0x11);

  // A list with a scroll bar, an edit box and a slider.
  qorDialogBox* more = Dialog(0, 24, 340, 420, 130, nullptr);
  GroupBox(more, 10, 14, 400, 106, "Lists, entries and sliders");
  ListBoxExConfig config;
  config.upView = config.downView = config.thumbView = 0;  // the scroll box's own pictures
  config.normalFont = kBodyFont;
  config.selectedFont = 49;
  config.x = 20;
  config.y = 28;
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
  more->AddText(new qorText(), "Name:", kHeadingFont, 60, 15, 190, 32, 3, 0x11);
  auto* entry = new EditBox();
  entry->SetPlane(more);
  entry->InitWithText(4, "Rebecca", 150, 15, 240, 32, EditBox::kPriority, 0x11);
  entry->SetBackColour(255, 255, 255);
  entry->SetMaxLength(14);
  entry->Show();
  more->AddText(new qorText(), "Brightness", kHeadingFont, 100, 15, 190, 58, 3, 0x11);
  auto* slider = new qorSlider(1);
  slider->SetPlane(more);
  slider->SetView(1009);
  slider->Init();
  slider->SetPosition(190, 76);
  slider->SetPriority(4);
  slider->SetRange(190, 190 + 172);
  slider->SetGauge(1059, 190, 76, 3);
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
  Frames(3);
  EXPECT_EQ(menu->GetHighlightedValue(), 136);

  app_->GetWindow()->InvalidateAll();
  app_->GetWindow()->FlushDirty();
  const std::string shot = std::filesystem::current_path().string() + "/showcase.png";
  ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;

  // Nothing the controls asked for is missing from the data.
  EXPECT_EQ(resource_audit::Report(), "");
  // The pictures drew: the dialogs are not the felt they cover, and each shows
  // many colours (bevels, gradients, lettering).
  for (const auto& [x0, y0, w, h] : std::vector<std::array<int32_t, 4>>{{24, 20, 224, 170}, {272, 20, 344, 170}, {24, 340, 420, 130}}) {
    std::set<uint32_t> colours;
    for (int32_t y = y0; y < y0 + h; y += 2)
      for (int32_t x = x0; x < x0 + w; x += 2) colours.insert(Pixel(x, y));
    EXPECT_GT(colours.size(), 40u) << "dialog at " << x0 << "," << y0;
  }
}

}  // namespace
