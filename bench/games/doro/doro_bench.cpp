// The four-reel machine: one spin bet, drawn and settled through the rules
// (with the bonus collection paid as the room does), and a whole frame of the
// cabinet while its reels, road, readouts and lights animate. The built data
// are read from $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include "bench/support/MachineBench.h"
#include "casino/RoomNumbers.h"
#include "games/doro/DoroCabinet.h"
#include "games/doro/DoroRoom.h"
#include "games/doro/rules/DoroMachine.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomDoroVezad, "Doro Vezad", &BuildDoroRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

void BM_DoroPull(benchmark::State& state) {
  // The bonus's clock runs out every 26th spin it is running.
  benchworld::RunSpins<doro::DoroMachine>(state, 2, 900000000, 100000000, [spins = 0](auto& machine, Random&) mutable {
    if (machine.BonusRunning() && ++spins % 26 == 0) machine.BonusTimerExpired();
    benchmark::DoNotOptimize(machine.Settle());
    benchmark::DoNotOptimize(machine.PayBonusCollection());
  });
}
BENCHMARK(BM_DoroPull);

void BM_DoroCabinetFrame(benchmark::State& state) {
  benchworld::RunCabinetFrames<DoroCabinet, TheDoroCabinet>(state, kRoomDoroVezad);
}
BENCHMARK(BM_DoroCabinetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
