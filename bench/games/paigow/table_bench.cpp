// The pai gow room: drawing a whole frame of the full table (four computer
// characters, the seven cards of all five places on the felt, chips on the
// spots), the same while the dealer's hands carry a place's cards out, and a computer place setting its seven cards by the house way as the
// table does it (the cards' bytes, the split, the cards laid out). The built
// data are read from $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include "bench/support/RoomBenchWorld.h"
#include "casino/RoomNumbers.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowRoom.h"
#include "platform/graphics/VWindow.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomPaiGow, "pai gow poker", &BuildPaigowRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

/// The casino with four computer characters at the pai gow table, played on
/// until every place holds its seven cards.
struct PaigowTable : benchworld::World {
  /// `dealing`: stops while the dealer's hands are out over the felt instead.
  explicit PaigowTable(bool dealing = false) {
    if (dealing) {
      // The deal animated: animations on and a play speed that shows them.
      Startup().dataOnHardDisk = 0;
      game->GetPlayerRecord(0)->speed = 5;
    }
    game->GetPlayerRecord(0)->charactersOn = 1;
    GameBlock* block = game->GetGameBlock(kRoomPaiGow, 0);
    block->SetByte(paigow::Options::kContinueByte, 0);
    block->SetByte(paigow::Options::kDealerVoiceByte, 0);
    game->RequestRoom(kRoomPaiGow);
    for (int32_t i = 0; i < 20000; ++i) {
      Paigow* p = ThePaigow();
      if (p && !dealing && p->IsPhase(paigow::kPhaseSettingHands)) break;
      if (p && dealing && p->DealPropA() && p->DealPropA()->IsVisible() && p->DealPropA()->GetCel() >= 12 &&
          p->GetPlayer(0)->GetHand().Size() + p->GetPlayer(1)->GetHand().Size() >= 7)
        break;
      Frame();
    }
  }
};

void BM_PaigowFullTableFrame(benchmark::State& state) {
  PaigowTable table(state.range(0) != 0);
  VWindow* window = table.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = table.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  int32_t cards = 0;
  if (Paigow* p = ThePaigow())
    for (int32_t s = 0; s < paigow::kPlaces; ++s) cards += p->GetPlayer(s)->GetHand().Size();
  state.counters["cards"] = cards;
}
BENCHMARK(BM_PaigowFullTableFrame)->ArgName("dealing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PaigowComputerSetsHand(benchmark::State& state) {
  PaigowTable table;
  Paigow* p = ThePaigow();
  if (!p) {
    state.SkipWithError("no pai gow table");
    return;
  }
  int32_t seat = 0;
  for (auto _ : state) {
    p->SetHandByHouseWay(seat);
    seat = (seat + 1) % paigow::kPlaces;
  }
}
BENCHMARK(BM_PaigowComputerSetsHand)->Unit(benchmark::kMicrosecond);

}  // namespace
