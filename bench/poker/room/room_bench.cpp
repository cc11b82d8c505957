// The poker room: a whole frame of the full table drawn (seven computer
// characters and the person, five cards at every seat, the bet stacks, the
// pot's chips and text, the captions), and one game step of the room with the
// table in that state. The built data are read from $TAVLO_DATA, else from
// build/data beside this program.

#include <benchmark/benchmark.h>

#include "bench/support/RoomBenchWorld.h"
#include "casino/RoomNumbers.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/graphics/VWindow.h"
#include "poker/room/PokerRoom.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomPoker, "poker", &BuildPokerRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

/// Eight seated at the poker table, five cards dealt to each and laid out
/// (the person's face up), chips in the pot and an action caption at every
/// computer seat.
struct PokerBenchTable : benchworld::World {
  /// `extraBets` more small bets into the pot after the first round's.
  explicit PokerBenchTable(int32_t extraBets = 0) {
    game->GetPlayerRecord(0)->charactersOn = 1;
    game->RequestRoom(kRoomPoker);
    for (int32_t i = 0; i < 600; ++i) {
      RoomPoker* room = ThePokerRoom();
      if (room && room->Table() && room->Table()->DealDialog()->IsShown()) break;
      Frame();
    }
    PokerTable* table = ThePokerRoom() ? ThePokerRoom()->Table() : nullptr;
    if (!table) return;
    table->DealDialog()->Hide();
    poker::PokerGame& g = table->Game();
    g.GetDeck().Shuffle();
    g.RotateButton();
    for (int32_t round = 0; round < 5; ++round)
      for (int32_t s = 0; s < poker::kSeatCount; ++s)
        if (g.IsPresent(s)) g.DealCard(*g.GetPlayer(s), s == poker::kHumanSeat);
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      table->ShowCards(s, s == poker::kHumanSeat);
      if (s != poker::kHumanSeat) g.GetPlayer(s)->ShowActionCaption(3, 10);
      table->OnChipsToPot(s, 137);
    }
    for (int32_t i = 0; i < extraBets; ++i) table->OnChipsToPot(i % poker::kSeatCount, 1 + i % 7);
    for (int32_t i = 0; i < 5; ++i) Frame();
  }
};

void BM_PokerFullTableFrame(benchmark::State& state) {
  PokerBenchTable table(static_cast<int32_t>(state.range(0)));
  VWindow* window = table.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = table.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  RoomPoker* poker = ThePokerRoom();
  const PotPile* pot = poker && poker->Table() ? poker->Table()->Pot() : nullptr;
  state.counters["potDollars"] = poker && poker->Table() ? poker->Table()->PotShown() : 0;
  state.counters["potChips"] = pot ? pot->ChipCount() : 0;
}
// The first round's pot (40 chips), and a pot of the most chips it shows.
BENCHMARK(BM_PokerFullTableFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_PokerRoomStep(benchmark::State& state) {
  PokerBenchTable table;
  for (auto _ : state) table.Frame();
}
BENCHMARK(BM_PokerRoomStep)->Unit(benchmark::kMicrosecond);

}  // namespace
