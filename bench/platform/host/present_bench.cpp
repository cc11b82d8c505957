// What a present costs the host: copying a frame's area into the screen
// picture (comparing it with what is there), and scaling the picture into a
// window surface, the whole of it or a small changed part, at the scale of a
// 1920x1080 screen (1440x1080).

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

/// Scaling `area` of the picture (all of it, or a 64x64 change) to 1440x1080.
void BM_ScaleIntoSurface(benchmark::State& state) {
  const std::vector<uint32_t> px = Picture();
  host::PictureScaler scaler;
  scaler.SetSizes(640, 480, 1440, 1080);
  std::vector<uint32_t> surface(1440 * 1080);
  const host::HostRect area = state.range(0) ? host::HostRect{0, 0, 640, 480} : host::HostRect{300, 200, 364, 264};
  for (auto _ : state) {
    scaler.Scale(px.data(), 640 * 4, scaler.Reach(area), surface.data(), 1440 * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleIntoSurface)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
