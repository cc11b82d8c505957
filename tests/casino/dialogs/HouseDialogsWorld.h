#pragma once
// The house dialogs' test world: the casino room's world (a real game over a
// temporary folder, tables of four seats, the built data) with the house
// dialogs installed, input through the window procedure, and screenshots.

#include <filesystem>
#include <string>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/HouseDialogs.h"
#include "framework/controls/qorButton.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/runtime/Window.h"
#include "platform/system/IniFile.h"
#include "tests/casino/room/RoomWorld.h"

namespace dialogs_test {

class HouseDialogsWorld : public room_test::RoomWorld {
 protected:
  HouseDialogsWorld() {
    InstallHouseDialogs();
    Startup().dataOnHardDisk = 0;
  }
  ~HouseDialogsWorld() override { SetRoomDialogs(nullptr); }

  void Pump() {
    for (int32_t i = 0; i < 40 && !host_->Queue().Empty(); ++i) Frame();
  }
  void MoveTo(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    Pump();
  }
  void Click(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Pump();
    Frames(2);
  }
  /// A click on the middle of a feature of a plane.
  void ClickOn(qorFeature* feature) {
    ASSERT_NE(feature, nullptr);
    qorPlane* plane = feature->GetPlane();
    Click(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
          plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
  }
  void HoverOn(qorFeature* feature) {
    qorPlane* plane = feature->GetPlane();
    MoveTo(plane->GetLeft() + feature->GetX() + feature->GetWidth() / 2,
           plane->GetTop() + feature->GetY() + feature->GetHeight() / 2);
  }
  void Key(const std::string& name) {
    ASSERT_TRUE(host::PostKeyCombination(name, host_->Queue())) << name;
    Pump();
    Frames(2);
  }
  void Type(const std::string& text) {
    host::PostTypedText(text, host_->Queue());
    Pump();
  }
  /// The window drawn whole and saved as `name`.png in the test folder.
  void Shot(const std::string& name) {
    Frames(2);
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    const std::string path = std::filesystem::current_path().string() + "/" + name + ".png";
    ASSERT_TRUE(host_->SaveScreenshot(path)) << path;
  }
  CasinoGameDialog* OpenOptions(int32_t tab) {
    EXPECT_TRUE(ShowGameOptionsDialog(tab));
    Frames(2);
    return GetCasinoGameDialog();
  }
  std::string Setting(const char* key) {
    char value[64] = {};
    app_->GetSettings()->GetString(key, "(none)", value, sizeof value);
    return value;
  }
};

/// The fixture `World` with the missing-resource audit recording, from a clean
/// report, for the fixture's life.
template <typename World>
class Audited : public World {
 protected:
  Audited() {
    resource_audit::Clear();
    resource_audit::Enable(true);
  }
  ~Audited() override {
    resource_audit::Enable(false);
    resource_audit::Clear();
  }
};

}  // namespace dialogs_test
