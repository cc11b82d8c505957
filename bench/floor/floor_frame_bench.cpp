// A frame of the casino floor over the built data, in each of its areas: the
// floor room running (the ambient glints, the race screens, the map), drawn
// into the frame and copied to the headless host's screen. The slots area, with
// the most hot spots and glints, is the busiest.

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
  bool InArea(int32_t area) { return Nav() && Navigator::GetCurrentArea() == area; }
};

void BM_FloorFrame(benchmark::State& state) {
  const int32_t area = static_cast<int32_t>(state.range(0));
  FloorBench world(area);
  if (!world.InArea(area)) {
    state.SkipWithError("the floor did not open in the area");
    return;
  }
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FloorFrame)
    ->Arg(1201)
    ->Arg(1202)
    ->Arg(1203)
    ->Arg(1204)
    ->Arg(1205)
    ->Arg(1206)
    ->Arg(1207)
    ->Arg(1229)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
