// The frame's way to the screen: a flush of the whole frame, and a frame of many
// small changes, against a window whose blit copies into a memory screen the way
// a host does (bottom-up frame rows into a top-down picture), and against the
// headless host itself.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"

namespace {

class MemoryScreenWindow : public VWindow, public FrameRenderer {
 public:
  explicit MemoryScreenWindow(bool drawBackground) : drawBackground_(drawBackground), screen_(640 * 480) {
    SetViewportSize(640, 480);
    SetFrameRenderer(this);
    Show();
  }
  void Blit(const qorRECT& rect) override {
    if (host::Host* h = host::Host::Get()) {
      // As the main window hands the frame over.
      const PixelBuffer& frame = *GetFrameBuffer();
      host::FrameView view{frame.GetBits(), frame.GetWidth(), frame.GetHeight(), frame.GetStride(), true};
      h->Blit(view, host::HostRect{rect.left, rect.top, rect.right, rect.bottom});
      h->Present();
      return;
    }
    qorRECT d = rect, s = rect;
    ClipBlitRects(d, qorRECT(0, 0, 640, 480), s, qorRECT(0, 0, 640, 480));
    const PixelBuffer& frame = *GetFrameBuffer();
    for (int32_t y = s.top; y < s.bottom; ++y)
      std::memcpy(&screen_[static_cast<size_t>(y) * 640 + s.left], frame.GetRow(y) + 4 * s.left, 4 * s.Width());
    benchmark::DoNotOptimize(screen_.data());
  }
  /// A plane's background fill, the least a room draws.
  void RenderRect(const qorRECT& r) override {
    if (drawBackground_)
      GetFrameBuffer()->FillRect(r.left, r.top, r.right - 1, r.bottom - 1, MakeColour(0, 96, 0), kBlendAlpha);
  }

 private:
  bool drawBackground_;
  std::vector<uint32_t> screen_;
};

/// Installs the headless host for the run of one benchmark when asked to.
struct HostForRun {
  explicit HostForRun(bool headless) {
    if (headless) {
      auto h = std::make_unique<host::HeadlessHost>();
      h->OpenWindow("bench", false, false);
      host::Host::Install(std::move(h));
    }
  }
  ~HostForRun() { host::Host::Uninstall(); }
};

void BM_FlushWholeFrame(benchmark::State& state) {
  HostForRun hostForRun(state.range(1) != 0);
  MemoryScreenWindow w(state.range(0) != 0);
  for (auto _ : state) {
    w.InvalidateAll();
    w.FlushDirty();
  }
}
BENCHMARK(BM_FlushWholeFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"draw", "headless"})
    ->Unit(benchmark::kMicrosecond);

void BM_FrameOfSmallChanges(benchmark::State& state) {
  HostForRun hostForRun(state.range(2) != 0);
  MemoryScreenWindow w(state.range(1) != 0);
  const int count = static_cast<int>(state.range(0));
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> x(0, 620), y(0, 460);
  std::vector<qorRECT> rects;
  for (int i = 0; i < 1000; ++i) {
    const int l = x(rng), t = y(rng);
    rects.emplace_back(l, t, l + 16, t + 16);
  }
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) w.AddDirtyRect(rects[next++ % rects.size()]);
    w.FlushDirty();
  }
}
BENCHMARK(BM_FrameOfSmallChanges)
    ->Args({50, 0, 0})
    ->Args({50, 1, 0})
    ->Args({8, 1, 0})
    ->Args({50, 1, 1})
    ->Args({8, 1, 1})
    ->ArgNames({"rects", "draw", "headless"})
    ->Unit(benchmark::kMicrosecond);

void BM_AddDirtyRect(benchmark::State& state) {
  MemoryScreenWindow w(false);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> x(0, 620), y(0, 460);
  for (auto _ : state) {
    w.ClearDirty();
    for (int i = 0; i < 10; ++i) {
      const int l = x(rng), t = y(rng);
      w.AddDirtyRect(qorRECT(l, t, l + 20, t + 20));
    }
    benchmark::DoNotOptimize(w.GetDirtyCount());
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_AddDirtyRect);

void BM_LoadPalette(benchmark::State& state) {
  Palette p;
  std::vector<uint8_t> pal(kPalPayloadBytes);
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>(i * 7);
  for (auto _ : state) {
    pal[kPalHeaderBytes] ^= 1;  // a change, so the inverse table is rebuilt
    p.LoadPaletteData(pal.data(), pal.size());
    p.UpdateInverseTable();
  }
}
// What an 8-bit screen pays per palette change.
BENCHMARK(BM_LoadPalette)->Unit(benchmark::kMillisecond);

}  // namespace
