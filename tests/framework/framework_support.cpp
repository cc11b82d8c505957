/*
 * Gives each test a running game on a headless host, steps it frame by frame and records what its
 * scripts and features receive. SetUp builds host, application and game in that order and enters
 * room 1; TearDown takes them down in reverse. Recorders append strings to a shared log, which
 * starts empty once the first room is in. Test pictures are written as files into the data folder,
 * and drawn pixels are read back from the window's frame buffer.
 */
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FrameworkTestSupport.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"

namespace fwtest {

// A negative number stops after the base class's part: no room is built or counted. An
// unregistered number gets a bare qorRoom. room_ is set before Init, so code that Init reaches
// already finds the new room there.
void TestGame::BuildRoom(int32_t room) {
  qorGame::BuildRoom(room);
  if (room < 0) return;
  ++builds;
  auto it = builders_.find(room);
  room_ = it != builders_.end() ? it->second() : new qorRoom();
  room_->Init();
}

// The entry is logged before the action runs, so if the action enters another state, that entry
// follows this one.
void LogScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  if (log_) log_->push_back(name_ + " " + std::to_string(state));
  if (action_) action_(*this, state);
}

// Logs name, type and position, as in "high 3 5,6". onEvent runs after the claim is set and so has
// the last word; the result also reflects a claim made by an earlier handler.
int32_t RecordingFeature::HandleEvent(qorEvent* event) {
  if (log_) {
    log_->push_back(name_ + " " + std::to_string(event->type) + " " + std::to_string(event->x) + "," +
                    std::to_string(event->y));
  }
  if (claim_) event->claimed = 1;
  if (onEvent) onEvent(event);
  return event->claimed;
}

void FrameworkTest::SetUp() {
  harness::InstallHeadlessHost();
  // The cast relies on the line above having installed a HeadlessHost.
  host_ = static_cast<host::HeadlessHost*>(host::Host::Get());
  app_ = std::make_unique<harness::HarnessApplication>(true);
  game_ = std::make_unique<TestGame>();
  RegisterPlainRoom(1);
  BeforeFirstRoom();
  EnterRoom(1);
  log_.clear();
}

void FrameworkTest::TearDown() {
  game_.reset();
  app_.reset();
  host::Host::Uninstall();
  host_ = nullptr;
}

VWindow* FrameworkTest::Window() { return app_->GetWindow(); }

void FrameworkTest::RegisterPlainRoom(int32_t number) {
  game_->Register(number, [this, number] { return new TestRoom(&log_, "room " + std::to_string(number)); });
}

// The request is carried out by a game step, hence the frame. A failed ASSERT leaves only this
// helper, not the test that called it.
void FrameworkTest::EnterRoom(int32_t number) {
  game_->RequestRoom(number);
  Frame();
  ASSERT_EQ(game_->GetCurrentRoom(), number);
}

// Waits for a new tick so that a frame is due; the assertion keeps a skipped frame from going
// unnoticed.
void FrameworkTest::Frame() {
  Timer::SleepUntilNextTick();
  game_->Step();
  ASSERT_TRUE(game_->FrameRan());
}

int32_t FrameworkTest::Mouse(int32_t type, int32_t x, int32_t y, int32_t modifiers) {
  return harness::SendMouse(*game_, type, x, y, modifiers);
}

int32_t FrameworkTest::Key(int32_t type, uint8_t key) { return harness::SendKey(*game_, type, key, 0); }

namespace {
// Low byte first: 300 becomes 0x2c, 0x01. Anything above 16 bits is dropped.
void Put16(std::vector<uint8_t>& out, int32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xff));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}
}  // namespace

// The body is encoded before the palette is written, because encoding is what collects the
// colours, though the palette precedes it in the file.
void FrameworkTest::MakePicture(int32_t id, const std::vector<std::vector<CelSpec>>& loops) {
  // Palette: entry 0 black, then one entry per distinct colour in order of use.
  std::vector<uint32_t> colours{0};
  // Indices are one byte, so a picture may use at most 256 distinct colours, black included.
  auto indexOf = [&colours](uint32_t colour) {
    for (size_t i = 0; i < colours.size(); ++i) {
      if (colours[i] == colour) return static_cast<uint8_t>(i);
    }
    colours.push_back(colour);
    return static_cast<uint8_t>(colours.size() - 1);
  };
  std::vector<uint8_t> body;
  Put16(body, static_cast<int32_t>(loops.size()));
  for (const auto& loop : loops) {
    Put16(body, static_cast<int32_t>(loop.size()));
    for (const CelSpec& cel : loop) {
      Put16(body, cel.width);
      Put16(body, cel.height);
      Put16(body, 0);
      Put16(body, 0);
      Put16(body, cel.xOffset);
      Put16(body, cel.yOffset);
      const uint8_t index = indexOf(cel.colour);
      for (int32_t y = 0; y < cel.height; ++y) {
        // Each row is built apart because its byte count goes before it. With width 40 and
        // clearLeft 10 it holds a clear run of 10 and a colour run of 30, 3 + 4 = 7 bytes.
        std::vector<uint8_t> row;
        if (cel.clearLeft > 0) {
          row.push_back(1);
          Put16(row, cel.clearLeft);
        }
        if (cel.width > cel.clearLeft) {
          row.push_back(8);
          Put16(row, cel.width - cel.clearLeft);
          row.push_back(index);
        }
        Put16(body, static_cast<int32_t>(row.size()));
        body.insert(body.end(), row.begin(), row.end());
      }
    }
  }
  std::vector<uint8_t> payload{'t', 'e', 'x', ' ', '1', '0', '0', '1'};
  // Unused entries are written as black, so the palette always takes 768 bytes.
  for (int32_t i = 0; i < 256; ++i) {
    const uint32_t c = i < static_cast<int32_t>(colours.size()) ? colours[static_cast<size_t>(i)] : 0;
    payload.push_back(static_cast<uint8_t>(c >> 16));
    payload.push_back(static_cast<uint8_t>(c >> 8));
    payload.push_back(static_cast<uint8_t>(c));
  }
  payload.insert(payload.end(), body.begin(), body.end());
  std::ofstream out(folder_ + "/data/" + std::to_string(id) + ".TEX", std::ios::binary);
  out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
}

void FrameworkTest::MakeStrip(int32_t id, int32_t cels, int32_t size, uint32_t colour) {
  std::vector<CelSpec> loop;
  for (int32_t i = 0; i < cels; ++i) loop.push_back({size, size, 0, 0, colour});
  MakePicture(id, {loop});
}

uint32_t FrameworkTest::FramePixel(int32_t x, int32_t y) {
  PixelBuffer* frame = Window()->GetFrameBuffer();
  const uint32_t bgrx = frame->GetPixel(x, y);
  return bgrx & 0xffffff;  // blue, green, red in memory: 0xRRGGBB as a word
}

}  // namespace fwtest
