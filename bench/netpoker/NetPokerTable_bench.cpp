// The networked poker table: a whole frame of the full table drawn (eight
// people seated, five cards at every seat, the pot's chips and its panel, a
// caption at every seat), and the table's evaluator beside the offline
// evaluator on the same seven-card hands. The built data are read from
// $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "bench/support/RoomBenchWorld.h"
#include "casino/RoomNumbers.h"
#include "casino/characters/BoardCharacter.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/cards/KIVCards.h"
#include "platform/graphics/VWindow.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomPoker, "poker", &netpoker::BuildNetPokerRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

using namespace netpoker;

/// A network client that only answers what the room asks while it is built.
class QuietClient : public KIVPokerClient {
 public:
  // The constructor below tests for seat 5 literally when it deals and lays out the hands, so a
  // change here must be made there too.
  int32_t OwnSeat() const override { return 5; }
  const KIVTableMirror& Mirror() const override { return mirror_; }
  void ResetTable() override {}
  void SendMySeat() override {}
  void SendAnte() override {}
  void SendBet() override {}
  void SendDiscards() override {}
  uint32_t IsPartialBankSet(int16_t) const override { return 0; }

 private:
  KIVTableMirror mirror_;
};

// Builds the table in the order the room needs: the client is installed before Enter, because the
// room queries it while being built, and seats are filled before the deal. Later benchmarks in the
// same process rely on the destructor undoing the global client and internet mode.
struct NetPokerBenchTable : benchworld::World {
  QuietClient client;
  NetPokerBenchTable() {
    game->SetInternetMode(1);
    SetPokerClient(&client);
    Enter(kRoomPoker);
    KIVPokerGame* g = TheKIVGame();
    // Without a game the table stays bare, and the frame benchmark still runs but reports potChips
    // as 0.
    if (!g) return;
    for (int32_t s = 0; s < kTableSeats; ++s) {
      KIVPokerPlayer* p = g->GetPlayer(s);
      p->Figure()->SetType(kCharacterHuman, 1);
      // Looks step by five, so seat 0 gets 1, seat 1 gets 6 and seat 7 gets 36; no two seats share
      // one.
      p->Figure()->SetLook(1 + s * 5);
      p->SetPlayerKind(kHumanPlayer);
      p->SetBank(1000 * (s + 1));
      p->SetPlaying(kInHand);
      p->ShowSeat();
    }
    g->SetDealer(2);
    g->ShuffleDeck(1);
    // One card to each seat per round, so five rounds give everyone five. The s == 5 argument
    // singles out the client's own seat.
    for (int32_t round = 0; round < 5; ++round)
      for (int32_t s = 0; s < kTableSeats; ++s) g->DealCards(g->GetPlayer(s), 1, s == 5, nullptr, 0, 0, 0);
    for (int32_t i = 0; i < 30; ++i) Frame();
    for (int32_t s = 0; s < kTableSeats; ++s) {
      if (s == 5) g->GetPlayer(s)->ShowDrawHand(0);
      else g->GetPlayer(s)->LayOutHandAfterDiscard(0);
      g->GetPlayer(s)->ShowActionCaption(caption::kRaise, 250 * (s + 1));
    }
    // The chips and the panel's figure are set by separate calls, so both amounts have to be kept
    // equal by hand.
    g->AddPotChips(9875);
    g->ShowPotText(9875);
    g->ShowGameTitle(kGameDraw);
    for (int32_t i = 0; i < 5; ++i) Frame();
  }
  // The room is left, and a frame run, while the client is still installed. The client is a
  // member, destroyed only after this body, so the global pointer is cleared before it can dangle.
  ~NetPokerBenchTable() {
    game->RequestRoom(kRoomCasinoFloor);
    Frame();
    SetPokerClient(nullptr);
    game->SetInternetMode(0);
  }
};

void BM_NetPokerFullTableFrame(benchmark::State& state) {
  NetPokerBenchTable table;
  VWindow* window = table.app->GetWindow();
  // Painting left over from the set-up is flushed here, outside the timing.
  window->FlushDirty();
  qorRoom* room = table.game->GetRoom();
  for (auto _ : state) {
    // Every plane is marked dirty again on each pass; otherwise the flush would find nothing
    // changed. No game frame runs in the loop, so the same picture is drawn each time.
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  state.counters["potChips"] = TheKIVGame() ? TheKIVGame()->PotChipCount() : 0;
}
BENCHMARK(BM_NetPokerFullTableFrame)->Unit(benchmark::kMicrosecond);

/// 4,096 random seven-card hands, dealt in advance.
std::vector<std::array<KIVCardValue, 7>> SevenCardHands() {
  std::vector<std::array<KIVCardValue, 7>> hands(4096);
  std::array<KIVCardValue, 52> deck;
  // Card 0 is rank 0 of suit 0x10; card 51 is rank 51 % 13 = 12 of suit (3 + 1) * 0x10 = 0x40.
  for (int i = 0; i < 52; ++i)
    deck[static_cast<size_t>(i)] = KIVCardValue(KIVCardRank(static_cast<uint8_t>(i % 13)),
                                                KIVCardSuit(static_cast<uint8_t>((i / 13 + 1) * 0x10)));
  // The fixed seed gives all three evaluator benchmarks the same hands, so their times can be
  // compared.
  std::mt19937 random(7);
  for (auto& h : hands) {
    // A partial shuffle: place 0 draws from 0 to 51, place 6 from 6 to 51. The deck is not reset
    // between hands, but swaps keep it a permutation, so no hand holds a card twice.
    for (int i = 0; i < 7; ++i) std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(std::uniform_int_distribution<int>(i, 51)(random))]);
    std::copy(deck.begin(), deck.begin() + 7, h.begin());
  }
  return hands;
}

void BM_NetPokerEvaluateSeven(benchmark::State& state) {
  const auto hands = SevenCardHands();
  std::vector<KIVCardSet> sets(hands.size());
  for (size_t i = 0; i < hands.size(); ++i)
    for (const KIVCardValue& c : hands[i]) sets[i].Add(c);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sets[i].EvaluateHigh());
    // The mask wraps 4095 back to 0 and depends on there being exactly 4,096 hands; another count
    // needs another mask.
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_NetPokerEvaluateSeven);

void BM_OfflineEvaluateSeven(benchmark::State& state) {
  const auto hands = SevenCardHands();
  // The hands are converted to the offline evaluator's own set type before timing, so only the
  // evaluation is measured.
  std::vector<poker::CardSet> sets(hands.size());
  for (size_t i = 0; i < hands.size(); ++i)
    for (const KIVCardValue& c : hands[i]) sets[i].Add(c);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sets[i].EvaluateHand(poker::kHighRules));
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_OfflineEvaluateSeven);

void BM_NetPokerEvaluateLowballSeven(benchmark::State& state) {
  const auto hands = SevenCardHands();
  std::vector<KIVCardSet> sets(hands.size());
  for (size_t i = 0; i < hands.size(); ++i)
    for (const KIVCardValue& c : hands[i]) sets[i].Add(c);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sets[i].EvaluateLowball());
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_NetPokerEvaluateLowballSeven);

}  // namespace
