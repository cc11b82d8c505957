#pragma once
// The one headless test world of the framework and everything above it: the
// headless host with its virtual clock, an application with a window, a timer,
// a default resource manager over a temporary data folder and (when asked for)
// the sound output on the silent device, and a game whose rooms the tests
// register by number (any other number is a plain room). Pictures, fonts,
// lip-sync tables and sounds are written into the data folder as loose files by
// the tests themselves.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "framework/qorScript.h"
#include "platform/runtime/Application.h"
#include "platform/resources/TexWriter.h"
#include "tests/support/Harness.h"

namespace host {
class HeadlessHost;
}

namespace world {

/// The application without its run; the sound output only on request.
using WorldApplication = harness::HarnessApplication;

/// A game whose rooms are built by the builders registered with it; every
/// other number is a plain room.
class WorldGame : public qorGame {
 public:
  using Builder = std::function<qorRoom*()>;
  void Register(int32_t number, Builder builder) { builders_[number] = std::move(builder); }
  void BuildRoom(int32_t room) override;
  bool KeepsSongAcross(int32_t from, int32_t to) const override { return keepsSong && keepsSong(from, to); }
  int32_t builds = 0;
  /// When set, says which switches keep the song playing.
  std::function<bool(int32_t from, int32_t to)> keepsSong;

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

/// A script that counts its cues and the states it enters.
class CueCounter : public qorScript {
 public:
  void WakeAfter(int32_t ticks) override {
    ++cues;
    lastCueTicks = ticks;
    qorScript::WakeAfter(ticks);
  }
  int32_t cues = 0;
  int32_t lastCueTicks = 0;
};

/// One glyph of a test font: the character, its width in the picture.
struct GlyphSpec {
  uint8_t character;
  int32_t width;
};

/// The colour of every glyph of the test fonts.
inline constexpr uint32_t kGlyphColour = 0x204080;

class WorldTest : public ::testing::Test {
 protected:

  WorldTest();
  ~WorldTest() override;

  host::HeadlessHost& Host() { return *host_; }
  WorldApplication& App() { return *app_; }
  WorldGame& Game() { return *game_; }
  qorRoom* Room() { return game_->GetRoom(); }
  qorPlane* BasePlane() { return Room()->GetBottomPlane(); }
  VWindow* Window();

  /// Registers a room under `number` that logs its building and deletion.
  void RegisterPlainRoom(int32_t number);
  /// Requests room `number` and runs the frame that builds it.
  void EnterRoom(int32_t number);
  /// Moves the clock to the next tick and runs one frame.
  void Frame();
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Frame();
  }
  int32_t Now() const { return game_->GetTime(); }
  /// Moves the virtual clock on by whole ticks without running a frame.
  void Advance(int32_t ticks);
  /// The objects alive once the resource cache has let go of every resource
  /// nothing holds (a picture stays cached after its first use; that is no leak).
  int32_t LiveObjects();

  /// A mouse event at screen point (x, y), aimed as the window procedure aims
  /// it (at the room's target plane, coordinates relative to it).
  int32_t Mouse(int32_t type, int32_t x, int32_t y, int32_t modifiers = MOD_LEFT_BUTTON);
  /// A key-character event.
  int32_t Char(uint8_t key, int32_t modifiers = 0);
  /// A key event of any type, aimed as the window procedure aims it.
  int32_t Key(int32_t type, uint8_t key);
  /// Draws every dirty rectangle now.
  void Flush();
  /// Paints the whole frame black and redraws everything.
  void Redraw();

  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
  /// TEX picture `id`: one loop of solid cels {width, height, 0xRRGGBB}; cels
  /// with `clearLeft` keep that many transparent columns on the left.
  struct CelSpec {
    int32_t width, height;
    uint32_t colour;
    int32_t clearLeft = 0;
  };
  void MakePicture(int32_t id, const std::vector<CelSpec>& cels);
  /// TEX picture `id`: one loop of these cels.
  void WritePicture(int32_t id, const std::vector<RgbaImage>& cels);
  /// TEX picture `id` with the given loops, each a list of solid cels {width,
  /// height, x offset, y offset, 0xRRGGBB}, written with the colours exactly
  /// as given (palette entry 0 black, then the colours in order of use).
  struct LoopCel {
    int32_t width, height, xOffset, yOffset;
    uint32_t colour;
    /// Columns on the left of every row left transparent.
    int32_t clearLeft = 0;
  };
  void MakeLoops(int32_t id, const std::vector<std::vector<LoopCel>>& loops);
  /// One loop of `cels` cels, all `size` square, no offsets.
  void MakeStrip(int32_t id, int32_t cels, int32_t size = 8, uint32_t colour = 0xff0000);
  /// FONT `id` over a new glyph picture `pictureId`: the glyphs side by side in
  /// one row, each `height` high and solid in kGlyphColour (blanks and
  /// newlines transparent), the box of glyph i
  /// starting where glyph i - 1 ends. Characters not listed have no glyph box
  /// unless `glyphCount` reaches them (their boxes are then 1 pixel).
  void MakeFont(int32_t id, int32_t pictureId, const std::vector<GlyphSpec>& glyphs, int32_t height,
                int32_t lineHeight, int32_t spacing = 0, int32_t extraWidth = 0, int32_t glyphCount = 128);
  /// The usual test font: every printable character 4 wide, ' ' 2 wide, 'W' 8
  /// wide, '|' 1 wide, '\n' 0 wide; 6 high, lines 10 apart.
  void MakeStandardFont(int32_t id, int32_t pictureId);
  /// "<id>.WAV": 8-bit mono at 22050 samples a second, `ticks` ticks long.
  void MakeWave(int32_t id, int32_t ticks);
  /// SYNC `id`: the records, each {sound, rest cel, {cel, ticks} ...}.
  struct SyncRecord {
    uint16_t sound;
    uint16_t restCel;
    std::vector<std::pair<uint16_t, uint16_t>> frames;
  };
  void MakeSync(int32_t id, const std::vector<SyncRecord>& records);

  /// The frame pixel at (x, y) as 0xRRGGBB.
  uint32_t FramePixel(int32_t x, int32_t y);
  /// Pixels of the frame rectangle (right and bottom exclusive) that are `rgb`.
  int32_t CountPixels(const qorRECT& area, uint32_t rgb);

  std::string DataFolder() const { return folder_.DataFolder(); }

 private:
  harness::TempProgramFolder folder_{"tavlo-world-"};

 protected:
  /// The program folder (its data folder is folder_ + "/data").
  const std::string programFolder_ = folder_.Path();
  /// What logging rooms, scripts and features write.
  std::vector<std::string> log_;

 private:
  host::HeadlessHost* host_ = nullptr;
  std::unique_ptr<WorldApplication> app_;
  std::unique_ptr<WorldGame> game_;
};

}  // namespace world
