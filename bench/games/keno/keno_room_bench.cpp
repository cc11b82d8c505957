// The keno lounge: one frame of the room while the board shows a drawing (the
// drawing's step, the ball animations, the ticket view and the drawing of the
// screen), and the settlement of one drawn game over 100 player files, each
// holding 100 open tickets. The built data are read from $TAVLO_DATA, else from
// build/data beside this program's folder.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/support/RoomBenchWorld.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/records/PlayerFile.h"
#include "casino/records/PlayerRecord.h"
#include "games/keno/KenoRoom.h"
#include "platform/graphics/VWindow.h"
#include "platform/runtime/Timer.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomKeno, "keno", &BuildKenoRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

using benchworld::World;

/// A submitted ticket of ten spots for 100 games from `first`.
KenoTicketRecord OpenTicket(int32_t first, int32_t i) {
  KenoTicketRecord t = keno::FreshTicket();
  for (int32_t k = 0; k < 10; ++k) t.picks[k] = static_cast<uint8_t>((i * 7 + k * 8) % 80 + 1);
  t.price = 2;
  t.games = 100;
  t.firstGame = static_cast<uint32_t>(first);
  t.net = -200;
  return t;
}

/// Runs frames until the board shows a drawing.
bool StartDrawing(World& world) {
  world.game->kenoNextGameTime = world.game->GetTime();
  for (int32_t i = 0; i < 10; ++i) {
    world.Frame();
    if (TheKenoRoom() && TheKenoRoom()->IsDrawing()) return true;
  }
  return false;
}

void BM_KenoBoardFrameDuringADrawing(benchmark::State& state) {
  World world;
  PlayerRecord* r = world.game->GetPlayerRecord(0);
  r->kind = kRecordPerson;
  std::snprintf(r->name, sizeof r->name, "Alice");
  r->bank = MakeMoney(5000, 0);
  for (int32_t i = 0; i < 3; ++i) r->kenoTickets[i] = OpenTicket(world.game->GetKenoGameNumber(), i);
  world.game->SaveSeat(0);
  world.Enter(kRoomKeno);
  for (int32_t i = 0; i < 5; ++i) world.Frame();
  VWindow* window = world.app->GetWindow();
  if (!StartDrawing(world)) {
    state.SkipWithError("no drawing started");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    Timer::SleepUntilNextTick();
    if (!TheKenoRoom() || !TheKenoRoom()->IsDrawing()) StartDrawing(world);
    state.ResumeTiming();
    world.game->Step();
    window->FlushDirty();
  }
}
BENCHMARK(BM_KenoBoardFrameDuringADrawing)->Unit(benchmark::kMicrosecond);

void BM_KenoSettlementOfHundredFullPlayerFiles(benchmark::State& state) {
  World world;
  for (int32_t n = 0; n < 100; ++n) {
    PlayerRecord record;
    world.game->InitPlayerRecord(0, &record);
    record.kind = kRecordPerson;
    std::snprintf(record.name, sizeof record.name, "Player %d", n);
    for (int32_t i = 0; i < kKenoTicketCount; ++i) record.kenoTickets[i] = OpenTicket(1, i + n);
    SavePlayerFile(record, world.game->FilePath(PlayerFileName(n).c_str()));
  }
  for (auto _ : state) {
    state.PauseTiming();
    world.game->GetKenoHistory().nextGame = 1;
    state.ResumeTiming();
    world.game->DrawKenoGame();
  }
}
BENCHMARK(BM_KenoSettlementOfHundredFullPlayerFiles)->Unit(benchmark::kMillisecond);

}  // namespace
