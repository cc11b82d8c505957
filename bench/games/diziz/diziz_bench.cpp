// The three-window machine: one spin bet, drawn and settled through the
// rules (the wish moved on as it comes), and a whole frame of the cabinet
// while the genie, the windows' fades, the readouts and the lights animate.
// The built data are read from $TAVLO_DATA, else from build/data beside this
// program.

#include <benchmark/benchmark.h>

#include "bench/support/MachineBench.h"
#include "casino/RoomNumbers.h"
#include "games/diziz/DizizCabinet.h"
#include "games/diziz/DizizRoom.h"
#include "games/diziz/rules/DizizMachine.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomDizizAdizid, "Diziz Adizid", &BuildDizizRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

void BM_DizizPull(benchmark::State& state) {
  benchworld::RunSpins<diziz::DizizMachine>(state, 3, 900000000, 100000000,
                                            [](auto& machine, Random&) { benchmark::DoNotOptimize(machine.Settle()); });
}
BENCHMARK(BM_DizizPull);

void BM_DizizCabinetFrame(benchmark::State& state) {
  benchworld::RunCabinetFrames<DizizCabinet, TheDizizCabinet>(state, kRoomDizizAdizid);
}
BENCHMARK(BM_DizizCabinetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
