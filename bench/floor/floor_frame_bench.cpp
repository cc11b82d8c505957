// A frame of the casino floor over the built data, in each of its areas: the
// floor room running (the ambient glints, the race screens, the map), drawn
// into the frame and copied to the headless host's screen, and (whole = 1) the
// same frame with the whole screen drawn again, as when the area is entered.
// The slots area, with the most hot spots and glints, is the busiest.

#include <benchmark/benchmark.h>

#include "tests/floor/FloorWorld.h"

namespace {

class FloorBench : public floor_test::FloorWorld {
 public:
  explicit FloorBench(int32_t area) {
    Navigator::SetCurrentArea(area);
    Enter(kRoomCasinoFloor);
    // Let the room settle (its first frames draw the whole screen).
    Frames(30);
  }
  void TestBody() override {}
  void Step() { Frame(); }
  /// The whole screen drawn again, as when the area is entered.
  void StepRedrawingAll() {
    if (qorPlane* plane = game_->GetRoom()->GetBottomPlane()) plane->InvalidateAll();
    Frame();
  }
  bool InArea(int32_t area) { return Nav() && Navigator::GetCurrentArea() == area; }
};

void BM_FloorFrame(benchmark::State& state) {
  const int32_t area = static_cast<int32_t>(state.range(0));
  FloorBench world(area);
  if (!world.InArea(area)) {
    state.SkipWithError("the floor did not open in the area");
    return;
  }
  const bool whole = state.range(1) != 0;
  for (auto _ : state) whole ? world.StepRedrawingAll() : world.Step();
}
BENCHMARK(BM_FloorFrame)
    ->ArgNames({"area", "whole"})
    ->ArgsProduct({{1201, 1202, 1203, 1204, 1205, 1206, 1207, 1229}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
