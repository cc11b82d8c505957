// What a present costs the host: copying a frame's area into the screen
// picture (comparing it with what is there), and scaling the picture into a
// full-screen window surface, on each path the processor has: the whole
// picture, the area of a spinning roulette wheel, a band a marquee's bulbs
// change, and a small changed part, at the scales of a 1920x1080 screen
// (1440x1080 in a 1920-pixel row) and of a 1024x768 one; and a whole present
// of a marquee whose bulbs chase round, half of them changing each tick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"
#include "platform/host/SurfacePresenter.h"

namespace {

std::vector<uint32_t> Picture() {
  std::vector<uint32_t> px(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) px[static_cast<size_t>(y) * 640 + x] = static_cast<uint32_t>(x * 977 + y * 131) * 0x010101u;
  return px;
}

host::FrameView View(const std::vector<uint32_t>& px) {
  return host::FrameView{reinterpret_cast<const uint8_t*>(px.data()), 640, 480, 640 * 4, false};
}

/// A full-screen surface of `width` x `height` that starts on a page, as a
/// window's shared-memory surface does, so that its rows fall on cache lines
/// as they do in the game.
struct PageSurface {
  PageSurface(int width, int height) : memory(static_cast<size_t>(width) * height + 1024) {}
  uint32_t* Pixels() {
    return reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(memory.data()) + 4095) & ~uintptr_t{4095});
  }
  std::vector<uint32_t> memory;
};

/// The whole frame copied again with nothing changed: the comparison alone.
void BM_CopyUnchangedFrame(benchmark::State& state) {
  const std::vector<uint32_t> px = Picture();
  host::ScreenPicture screen;
  screen.Copy(View(px), {0, 0, 640, 480});
  screen.TakeChanged();
  for (auto _ : state) {
    screen.Copy(View(px), {0, 0, 640, 480});
    benchmark::DoNotOptimize(screen.TakeChanged());
  }
}
BENCHMARK(BM_CopyUnchangedFrame)->Unit(benchmark::kMicrosecond);

/// The picture areas scaled, in picture coordinates.
constexpr host::HostRect kAreas[] = {
    {0, 0, 640, 480},      // all of it
    {128, 68, 512, 412},   // the roulette wheel while it spins
    {0, 0, 640, 20},       // a marquee's top row of bulbs
    {300, 200, 364, 264},  // a 64x64 change
};
constexpr const char* kAreaNames[] = {"whole", "wheel", "band", "64x64"};
constexpr host::ScalerPath kPaths[] = {host::ScalerPath::kScalar, host::ScalerPath::kSse2, host::ScalerPath::kSsse3,
                                       host::ScalerPath::kAvx2};
constexpr const char* kPathNames[] = {"scalar", "SSE2", "SSSE3", "AVX2"};

/// Scaling area range(1) on path range(0) into a full-screen surface of
/// range(2) x range(3), the picture centred in it.
void BM_ScaleIntoSurface(benchmark::State& state) {
  const auto path = kPaths[state.range(0)];
  const std::vector<host::ScalerPath> supported = host::SupportedScalerPaths();
  if (path > supported.back()) {
    state.SkipWithError("the processor lacks this path");
    return;
  }
  host::ForceScalerPath(path);
  const int width = static_cast<int>(state.range(2)), height = static_cast<int>(state.range(3));
  const std::vector<uint32_t> px = Picture();
  const host::HostRect box = host::LetterboxIn(width, height, 640, 480);
  host::PictureScaler scaler;
  scaler.SetSizes(640, 480, box.Width(), box.Height());
  PageSurface surface(width, height);
  uint32_t* const pixels = surface.Pixels();
  uint32_t* origin = pixels + static_cast<size_t>(box.top) * width + box.left;
  const host::HostRect reach = scaler.Reach(kAreas[state.range(1)]);
  for (auto _ : state) {
    scaler.Scale(px.data(), 640 * 4, reach, origin, width * 4);
    benchmark::ClobberMemory();
  }
  host::ForceScalerPath(supported.back());
  state.SetLabel(std::string(kPathNames[state.range(0)]) + " " + kAreaNames[state.range(1)]);
  state.SetItemsProcessed(state.iterations() * reach.Width() * reach.Height());
}
BENCHMARK(BM_ScaleIntoSurface)
    ->ArgNames({"path", "area", "w", "h"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}, {1920}, {1080}})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {1024}, {768}})
    ->Unit(benchmark::kMicrosecond);

/// The marquee's four cels over the picture: bulbs 16 pixels apart round a
/// 636x66 band at the top, every fourth lit with a glow of 8 pixels around
/// it, the lit ones one bulb further on in each next cel.
std::vector<std::vector<uint32_t>> MarqueeCels() {
  std::vector<std::vector<uint32_t>> cels;
  for (int cel = 0; cel < 4; ++cel) {
    std::vector<uint32_t> px = Picture();
    int n = 0;
    const auto bulb = [&](int cx, int cy) {
      const bool lit = (n++ + cel) % 4 == 0;
      for (int y = std::max(0, cy - 8); y <= std::min(65, cy + 8); ++y)
        for (int x = cx - 8; x <= cx + 8; ++x) {
          const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
          if (d2 < 9) px[static_cast<size_t>(y) * 640 + x] = lit ? 0xFFFFFFu : 0xA08030u;
          else if (lit && d2 < 64) px[static_cast<size_t>(y) * 640 + x] = 0xFFE04Au - static_cast<uint32_t>(d2);
        }
    };
    for (int x = 14; x <= 626; x += 16) bulb(x, 10);
    for (int y = 22; y <= 50; y += 14) bulb(626, y);
    for (int x = 626; x >= 14; x -= 16) bulb(x, 60);
    for (int y = 50; y >= 22; y -= 14) bulb(14, y);
    cels.push_back(std::move(px));
  }
  return cels;
}

/// A tick of the marquee: its band copied in (compared with what is there)
/// and presented into a full-screen surface of range(0) x range(1).
void BM_PresentMarquee(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::vector<std::vector<uint32_t>> cels = MarqueeCels();
  host::ScreenPicture screen;
  host::SurfacePresenter presenter;
  PageSurface surface(width, height);
  screen.Copy(View(cels[0]), {0, 0, 640, 480});
  presenter.Present(screen, surface.Pixels(), width, height, width * 4, true);
  int64_t pixels = 0;
  for (size_t tick = 1; auto _ : state) {
    screen.Copy(View(cels[tick++ % cels.size()]), {2, 0, 638, 66});
    for (const host::HostRect& r : presenter.Present(screen, surface.Pixels(), width, height, width * 4, false))
      pixels += static_cast<int64_t>(r.Width()) * r.Height();
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PresentMarquee)->ArgNames({"w", "h"})->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

}  // namespace
