#pragma once
// A headless world for the framework's tests: the headless host with its
// virtual clock, an application with a window, a timer and a resource manager
// over a temporary data folder, and a game whose rooms the tests register by
// number. Pictures are made on the fly as loose TEX files.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "framework/qorScript.h"
#include "platform/runtime/Application.h"
#include "tests/support/Harness.h"

namespace host {
class HeadlessHost;
}
class qorProp;

namespace fwtest {

/// A game whose rooms are built by the builders registered with it.
class TestGame : public qorGame {
 public:
  using Builder = std::function<qorRoom*()>;
  void Register(int32_t number, Builder builder) { builders_[number] = std::move(builder); }
  void BuildRoom(int32_t room) override;
  int32_t builds = 0;

 private:
  std::map<int32_t, Builder> builders_;
};

/// A room that records what happens to it.
class TestRoom : public qorRoom {
 public:
  explicit TestRoom(std::vector<std::string>* log = nullptr, std::string name = "room")
      : log_(log), name_(std::move(name)) {}
  ~TestRoom() override {
    if (log_) log_->push_back(name_ + " deleted");
  }
  void Init() override {
    qorRoom::Init();
    if (log_) log_->push_back(name_ + " built");
  }
  void OnModalStart() override {
    ++modalStarts;
    qorRoom::OnModalStart();
  }
  void OnModalEnd() override {
    ++modalEnds;
    qorRoom::OnModalEnd();
  }
  int32_t modalStarts = 0;
  int32_t modalEnds = 0;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

/// A script that logs each state it enters and then does what the test says.
class LogScript : public qorScript {
 public:
  using Action = std::function<void(LogScript&, int32_t state)>;
  LogScript(std::vector<std::string>* log, std::string name, qorScript* caller = nullptr, Action action = {})
      : qorScript(caller), log_(log), name_(std::move(name)), action_(std::move(action)) {}
  ~LogScript() override {
    if (log_) log_->push_back(name_ + " deleted");
  }
  void EnterState(int32_t state) override;
  void SetAction(Action action) { action_ = std::move(action); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  Action action_;
};

/// A script that only counts the cues it gets.
class CueCounter : public qorScript {
 public:
  void WakeAfter(int32_t ticks) override {
    ++cues;
    qorScript::WakeAfter(ticks);
  }
  int32_t cues = 0;
};

/// A feature that logs every event it is offered ("name type x,y") and, when
/// told to, claims it or runs an action.
class RecordingFeature : public qorFeature {
 public:
  RecordingFeature(std::vector<std::string>* log, std::string name, int32_t claim = 0)
      : log_(log), name_(std::move(name)), claim_(claim) {}
  int32_t HandleEvent(qorEvent* event) override;
  std::function<void(qorEvent*)> onEvent;

 private:
  std::vector<std::string>* log_;
  std::string name_;
  int32_t claim_;
};

/// The world: host, application and game, with a first room built.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Runs after the world is made, before the first room is built.
  virtual void BeforeFirstRoom() {}

  host::HeadlessHost& Host() { return *host_; }
  TestGame& Game() { return *game_; }
  qorRoom* Room() { return game_->GetRoom(); }
  VWindow* Window();

  /// Registers a plain room under `number`.
  void RegisterPlainRoom(int32_t number);
  /// Requests `number` and runs the frame that builds it.
  void EnterRoom(int32_t number);
  /// Moves the clock to the next tick and runs one frame.
  void Frame();
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Frame();
  }
  int32_t Now() const { return game_->GetTime(); }

  /// Dispatches a mouse event at screen point (x, y) as the window procedure
  /// does: aimed at the room's target plane, coordinates relative to it.
  int32_t Mouse(int32_t type, int32_t x, int32_t y, int32_t modifiers = MOD_LEFT_BUTTON);
  /// Dispatches a key event as the window procedure does.
  int32_t Key(int32_t type, uint8_t key);

  /// A TEX picture with the given loops, each a list of cels {width, height,
  /// x offset, y offset, colour 0xRRGGBB}, written as a loose file for `id`.
  struct CelSpec {
    int32_t width, height, xOffset, yOffset;
    uint32_t colour;
    /// Columns on the left of every row left transparent.
    int32_t clearLeft = 0;
  };
  void MakePicture(int32_t id, const std::vector<std::vector<CelSpec>>& loops);
  /// One loop of `cels` cels, all `size` square, no offsets.
  void MakeStrip(int32_t id, int32_t cels, int32_t size = 8, uint32_t colour = 0xff0000);

  /// The frame pixel at (x, y) as 0xRRGGBB.
  uint32_t FramePixel(int32_t x, int32_t y);

  harness::TempProgramFolder programFolder_{"tavlo-framework-"};
  /// The program folder (its data folder is folder_ + "/data").
  const std::string folder_ = programFolder_.Path();
  std::vector<std::string> log_;

 private:
  host::HeadlessHost* host_ = nullptr;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<TestGame> game_;
};

}  // namespace fwtest
