// The casino's menu bar drawn with the data the build made: a table room with
// each of its five menus opened in turn (the games menu with a cascade open),
// a machine room's bar with the player's name and bank, and the internet bar.
// Every shot is saved beside the test program as menubar_<what>.png; nothing
// the bar asks for may be missing from the data.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/SeatedCharacter.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/records/PlayerFile.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorRoom.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/system/StartupValues.h"
#include "tests/tools/DataFolderShots.h"

namespace {

class Figure : public SeatedCharacter {
 public:
  int32_t GetType() override { return kFigureHuman; }
  const char* GetName() override { return "Robin"; }
  int32_t GetLook() override { return 0; }
  int32_t GetSeatX() override { return 0; }
  int32_t GetSeatY() override { return 0; }
  qorView* GetPlaque() override { return nullptr; }
};

/// A room of felt with the bar along its bottom.
class BarRoom : public qorRoom, public CasinoMenuHost {
 public:
  BarRoom() { current = this; }
  ~BarRoom() override {
    if (current == this) current = nullptr;
  }
  void Init() override {
    qorRoom::Init();
    auto* felt = new qorRect();
    felt->InitAt(0, 0, 1);
    felt->SetSize(640, 480);
    felt->SetFill(0x0d5c2e);
    felt->SetFrame(0x0d5c2e);
    felt->Show();
    gambler = std::make_unique<Gambler>(0);
    gambler->SetCharacter(new Figure());
    const Money bank{12500, 0};
    gambler->GetBank()->SetMoney(&bank, false, true);
    Game* game = GetCasinoGame();
    bar = new CasinoMenu(game->GetCurrentRoom(), game->IsInternetMode() != 0, this);
    bar->InitAt(CasinoMenu::kBarX, CasinoMenu::kBarY, CasinoMenu::kBarPriority);
    bar->Show();
    bar->Refresh();
  }
  Gambler* GetCurrentGambler() override { return gambler.get(); }

  CasinoMenu* bar = nullptr;
  std::unique_ptr<Gambler> gambler;
  static BarRoom* current;
};
BarRoom* BarRoom::current = nullptr;

qorRoom* BuildBarRoom() { return new BarRoom(); }
const RoomTableEntry kRooms[] = {{0, "Blackjack", BuildBarRoom}, {6, "Slots", BuildBarRoom},
                                 {1, "Craps", BuildBarRoom},     {9000, "Casino floor", BuildBarRoom}};

class MenuBarShots : public DataFolderShots {
 protected:
  MenuBarShots() : DataFolderShots("tavlo-menubar-") {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    game_ = std::make_unique<Game>();
    game_->SetFileFolder(folder_.Path() + "/");
    CopyRecordText(game_->GetPlayerRecord(0)->name, kNameSize, "Robin");
  }
  ~MenuBarShots() override {
    game_.reset();
    Game::SetRoomTable(nullptr, 0);
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      Timer::SleepUntilNextTick();
      game_->Step();
    }
  }
  void Enter(int32_t room) {
    game_->RequestRoom(room);
    Frames(3);
    ASSERT_EQ(game_->GetCurrentRoom(), room);
  }
  CasinoMenu& Bar() { return *BarRoom::current->bar; }
  void Shot(const std::string& what) {
    Frames(1);
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    const std::string shot = std::filesystem::current_path().string() + "/menubar_" + what + ".png";
    ASSERT_TRUE(host_->SaveScreenshot(shot)) << shot;
  }
  uint32_t Pixel(int32_t x, int32_t y) { return app_->GetWindow()->GetFrameBuffer()->GetPixel(x, y) & 0xffffff; }
  /// The number of colours in a rectangle of the frame.
  size_t Colours(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::set<uint32_t> colours;
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x) colours.insert(Pixel(x, y));
    return colours.size();
  }

  std::unique_ptr<Game> game_;
};

TEST_F(MenuBarShots, EachMenuOfTheTableBarOpens) {
  Enter(kRoomBlackjack);
  const char* names[CasinoMenu::kSlots] = {"exit", "games", "options", "actions", "help"};
  for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) {
    CasinoPopUpMenu* menu = Bar().GetMenu(slot);
    Bar().GetButton(slot)->Activate();
    ASSERT_TRUE(menu->IsShown()) << names[slot];
    if (slot == 1) {
      // The stakes of blackjack cascade beside their item.
      qorPopUpMenuItem* blackjack = menu->FindItemByValue(1);
      blackjack->Highlight();
      blackjack->OpenSubmenuNow();
      ASSERT_TRUE(blackjack->GetSubmenu()->IsShown());
      blackjack->GetSubmenu()->FindItemByValue(12)->Highlight();
    }
    if (slot == 3) Bar().DisableCommand(428);
    Shot(names[slot]);
    // The open menu drew: its face is the menu grey with lettering on it.
    EXPECT_GT(Colours(menu->GetLeft() + 4, menu->GetTop() + 4, 60, 14), 4u) << names[slot];
    for (int32_t other = 0; other < CasinoMenu::kSlots; ++other) {
      EXPECT_EQ(Bar().GetMenu(other)->IsShown(), other == slot) << names[slot];
    }
  }
  // The bar and its buttons drew: many colours along the bottom.
  EXPECT_GT(Colours(0, 452, 240, 26), 60u);
  EXPECT_EQ(resource_audit::Report(), "");
}

TEST_F(MenuBarShots, TheMachineBarShowsTheNameAndBank) {
  Enter(kRoomSlots);
  EXPECT_STREQ(Bar().GetBankText()->GetText(), "$12,500.00");
  Bar().GetButton(3)->Activate();
  Shot("slots");
  // The cream plate holds dark lettering.
  EXPECT_GT(Colours(230, 452, 90, 24), 8u);
  EXPECT_EQ(resource_audit::Report(), "");
}

TEST_F(MenuBarShots, TheInternetBar) {
  game_->SetInternetMode(1);
  Enter(kRoomCraps);
  Bar().GetButton(2)->Activate();
  Shot("internet");
  EXPECT_GT(Colours(61, 452, 140, 26), 30u);
  EXPECT_EQ(resource_audit::Report(), "");
  game_->SetInternetMode(0);
}

}  // namespace
