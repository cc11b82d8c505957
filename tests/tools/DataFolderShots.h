#pragma once
// The fixture of the tests that draw with the data the build made: a fresh
// program folder, the build's data folder, a headless host, the resource audit
// recording and a window at the game's own gamma (1.5, what the window reads
// when the settings name none). A derived fixture makes its game after this
// and frees it in its destructor, before the window goes.

#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/Palette.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "framework/qorGame.h"
#include "platform/system/StartupValues.h"
#include "tests/platform/system/TempFolder.h"
#include "tests/support/Harness.h"

class DataFolderShots : public ::testing::Test {
 protected:
  static constexpr double kGameGamma = 1.5;

  explicit DataFolderShots(const char* folderPrefix) : folder_(folderPrefix) {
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
    app_ = std::make_unique<harness::HarnessApplication>(false);
    SetProgramGamma(kGameGamma);
    app_->GetWindow()->GetPalette()->SetGamma(kGameGamma);
  }
  ~DataFolderShots() override {
    app_.reset();
    host::Host::Uninstall();
    resource_audit::Enable(false);
    resource_audit::Clear();
  }

  TempFolder folder_;
  host::HeadlessHost* host_ = nullptr;
  std::unique_ptr<harness::HarnessApplication> app_;
};
