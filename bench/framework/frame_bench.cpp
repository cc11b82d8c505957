// A frame of a busy room: 200 actors, each cycling through its cels and moving
// to a new spot whenever it arrives, over a full-screen background picture;
// the frame step runs the room, then draws the dirty rectangles into the frame
// and copies them to the headless host's screen. A second case moves only a
// few actors, so that the dirty rectangles stay apart instead of collapsing to
// one full-screen redraw. A third steps a plane of a few busy actors among
// hundreds of idle ones, as a table's plane holds its chips.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/qorCycle.h"
#include "framework/qorGame.h"
#include "framework/qorMotion.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/TexWriter.h"
#include "platform/system/Random.h"

namespace {

constexpr int32_t kBackground = 500;
constexpr int32_t kActorPicture = 501;
constexpr int32_t kActorSize = 32;
constexpr int32_t kActorCels = 4;

void WriteTex(const std::string& path, const std::vector<RgbaImage>& cels) {
  TexWriter writer;
  std::vector<uint32_t> colours;
  for (const RgbaImage& cel : cels) {
    for (int32_t y = 0; y < cel.height; ++y) {
      for (int32_t x = 0; x < cel.width; ++x) {
        const uint8_t* p = cel.At(x, y);
        if (p[3]) colours.push_back(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
      }
    }
  }
  writer.BuildPalette(colours);
  for (const RgbaImage& cel : cels) writer.AddCel(cel, kTexModeNormal, false);
  const std::vector<uint8_t> payload = writer.WriteTexture();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
}

/// A felt-like background with bands of colour, and round actors whose cels
/// differ in colour; their corners are transparent.
void WritePictures(const std::string& folder) {
  RgbaImage background(640, 480);
  for (int32_t y = 0; y < 480; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      uint8_t* p = background.At(x, y);
      p[0] = static_cast<uint8_t>(20 + (x / 40) * 8);
      p[1] = static_cast<uint8_t>(90 + (y / 30) * 6);
      p[2] = static_cast<uint8_t>(30 + ((x + y) / 80) * 10);
      p[3] = 255;
    }
  }
  WriteTex(folder + std::to_string(kBackground) + ".TEX", {background});
  std::vector<RgbaImage> cels;
  for (int32_t c = 0; c < kActorCels; ++c) {
    RgbaImage cel(kActorSize, kActorSize);
    for (int32_t y = 0; y < kActorSize; ++y) {
      for (int32_t x = 0; x < kActorSize; ++x) {
        const double dx = x - 15.5, dy = y - 15.5;
        if (std::sqrt(dx * dx + dy * dy) > 15.5) continue;
        uint8_t* p = cel.At(x, y);
        p[0] = static_cast<uint8_t>(200 + c * 15);
        p[1] = static_cast<uint8_t>(40 + c * 50 + y);
        p[2] = static_cast<uint8_t>(60 + x * 4);
        p[3] = 255;
      }
    }
    cels.push_back(cel);
  }
  WriteTex(folder + std::to_string(kActorPicture) + ".TEX", cels);
}

class BenchApplication : public Application {
 public:
  BenchApplication() {
    StartServices(false);
    window_->Create();
  }
  ~BenchApplication() override { StopServices(); }
};

/// Sends its actor to a random spot each time the actor arrives.
class WanderScript : public qorScript {
 public:
  void EnterState(int32_t state) override {
    qorScript::EnterState(state);
    auto* actor = GetClientAs<qorActor>();
    const auto x = static_cast<int32_t>(RandomRange(640 - kActorSize));
    const auto y = static_cast<int32_t>(RandomRange(480 - kActorSize));
    actor->SetMotion(new qorMoveTo(this, x, y));
  }
};

class BusyRoom : public qorRoom {
 public:
  BusyRoom(int32_t actors, int32_t idle) : actors_(actors), idle_(idle) { SetPic(kBackground); }
  void Init() override {
    qorRoom::Init();
    // Hidden actors with nothing to do, under the busy ones in the step list.
    for (int32_t i = 0; i < idle_; ++i) {
      auto* actor = new qorActor();
      actor->SetView(kActorPicture);
      actor->Init();
    }
    for (int32_t i = 0; i < actors_; ++i) {
      auto* actor = new qorActor();
      actor->SetView(kActorPicture);
      actor->InitAt(static_cast<int32_t>(RandomRange(600)), static_cast<int32_t>(RandomRange(440)), i % 5);
      actor->Show();
      actor->cycleSpeed = 1;
      actor->moveSpeed = 1;
      actor->stepSize = 3;
      actor->SetCycle(new qorForward(nullptr));
      actor->SetScript(new WanderScript());
    }
  }

 private:
  int32_t actors_;
  int32_t idle_;
};

class BenchGame : public qorGame {
 public:
  BenchGame(int32_t actors, int32_t idle) : actors_(actors), idle_(idle) {}
  void BuildRoom(int32_t room) override {
    qorGame::BuildRoom(room);
    if (room < 0) return;
    room_ = new BusyRoom(actors_, idle_);
    room_->Init();
  }

 private:
  int32_t actors_;
  int32_t idle_;
};

/// The whole world for one benchmark run.
struct World {
  explicit World(int32_t actors, int32_t idle = 0) {
    char pattern[] = "/tmp/tavlo-frame-bench-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    Startup().programFolder = folder + "/";
    Startup().dataFolder = folder + "/";
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = 1;
    WritePictures(Startup().dataFolder);
    host::Host::Install(std::make_unique<host::HeadlessHost>());
    GetFrameClock() = FrameClock{};
    app = std::make_unique<BenchApplication>();
    ApplicationRandom().Seed(12345);
    game = std::make_unique<BenchGame>(actors, idle);
    game->RequestRoom(1);
    Frame();
    Frame();
  }
  ~World() {
    game.reset();
    app.reset();
    host::Host::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Frame() {
    Timer::SleepUntilNextTick();
    game->Step();
  }
  std::string folder;
  std::unique_ptr<BenchApplication> app;
  std::unique_ptr<BenchGame> game;
};

void BM_FrameOfBusyRoom(benchmark::State& state) {
  World world(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) world.Frame();
  state.counters["actors"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameOfBusyRoom)->Arg(200)->Arg(4)->Unit(benchmark::kMicrosecond);

/// The plane's step alone (the clock stands still, so the busy actors' cycles
/// and motions wait for their periods): what the idle actors cost it.
void BM_StepOfMostlyIdlePlane(benchmark::State& state) {
  World world(4, static_cast<int32_t>(state.range(0)));
  qorPlane* plane = world.game->GetRoom()->GetBottomPlane();
  for (auto _ : state) plane->Step();
  state.counters["idle"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StepOfMostlyIdlePlane)->Arg(0)->Arg(668)->Unit(benchmark::kNanosecond);

}  // namespace
