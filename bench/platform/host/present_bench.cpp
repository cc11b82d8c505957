// What a present costs the host: copying a frame's area into the screen
// picture (comparing it with what is there), and scaling the picture into a
// full-screen window surface, on each path the processor has: the whole
// picture, the area of a spinning roulette wheel, a band a marquee's bulbs
// change, and a small changed part, at the scales of a 1920x1080 screen
// (1440x1080 in a 1920-pixel row) and of a 1024x768 one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"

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
  // A window surface starts on a page, as the display's shared memory does.
  std::vector<uint32_t> surface(static_cast<size_t>(width) * height + 1024);
  uint32_t* const pixels =
      reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(surface.data()) + 4095) & ~uintptr_t{4095});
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

}  // namespace
