#pragma once
// What the slot machines' benchmarks share: spins of a machine of the rules,
// kept in credits between them, and a machine's room played spin after spin
// while the whole screen is drawn each frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/RoomBenchWorld.h"
#include "casino/money/Wallet.h"
#include "platform/system/Random.h"

namespace benchworld {

/// Cashes out and buys `buy` credits again when the machine's credits have
/// fallen under `low` or risen over `high`, so that every spin can bet.
template <class Machine>
void KeepCredits(Machine& machine, int32_t low, int32_t high, int32_t buy) {
  if (machine.Credits() < low || machine.Credits() > high) {
    machine.CashOut();
    machine.BuyCredits(buy);
  }
}

/// Spins of a machine of the rules over a purse of a billion dollars at the
/// third denomination, each at the largest bet, refilled by KeepCredits and
/// settled by `settle(machine, random)` (which also plays what the machine has
/// besides the spin).
template <class Machine, class Settle>
void RunSpins(benchmark::State& state, int32_t low, int32_t high, int32_t buy, Settle settle) {
  Purse purse(MakeMoney(1000000000, 0));
  Machine machine(purse, 3);
  Random random;
  random.Seed(5);
  machine.BuyCredits(buy);
  for (auto _ : state) {
    KeepCredits(machine, low, high, buy);
    machine.BetMax();
    machine.Spin(random);
    settle(machine, random);
  }
}

/// A machine's room with 1000 credits in the machine (`TheMachine` finds it
/// while the room exists), spinning again whenever it is idle.
template <class Machine, Machine* (*TheMachine)()>
struct MachineCabinet : World {
  explicit MachineCabinet(int32_t room) {
    game->RequestRoom(room);
    for (int32_t i = 0; i < 600 && !TheMachine(); ++i) Frame();
    for (int32_t i = 0; i < 60; ++i) Frame();
    if (Machine* m = TheMachine()) m->BuyCredits(1000);
  }
  void KeepSpinning() {
    Machine* m = TheMachine();
    if (m && m->IsIdle() && m->IsButtonEnabled(Machine::kPlayMax)) m->PlayMax();
  }
};

/// A whole frame of the machine's cabinet while it plays: one tick of the
/// game (scripts, cycles and readouts move) and the screen drawn again.
template <class Machine, Machine* (*TheMachine)()>
void RunCabinetFrames(benchmark::State& state, int32_t room) {
  MachineCabinet<Machine, TheMachine> cabinet(room);
  if (!TheMachine()) {
    state.SkipWithError(("no machine in room " + std::to_string(room)).c_str());
    return;
  }
  for (int32_t i = 0; i < 120; ++i) {
    cabinet.KeepSpinning();
    cabinet.Frame();
  }
  for (auto _ : state) {
    cabinet.KeepSpinning();
    cabinet.Frame();
    cabinet.RedrawAll();
  }
}

}  // namespace benchworld
