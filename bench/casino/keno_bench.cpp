// The end of a background keno game in the busiest casino: 100 player files,
// each with 100 tickets still running, all settled against the drawing and
// written back; and the player record's codec alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "casino/Game.h"
#include "casino/records/PlayerFile.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace {

class BenchApplication : public Application {
 public:
  BenchApplication() { StartServices(false); }
  ~BenchApplication() override { StopServices(); }
};

struct World {
  // Builds from the bottom up: folders, host, application services, then the game that fills in
  // the player records. The fixed seed gives each run the same random sequence.
  World() {
    char pattern[] = "/tmp/tavlo-keno-bench-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    Startup().programFolder = folder + "/";
    Startup().dataFolder = folder + "/";
    host::Host::Install(std::make_unique<host::HeadlessHost>());
    GetFrameClock() = FrameClock{};
    app = std::make_unique<BenchApplication>();
    ApplicationRandom().Seed(777);
    game = std::make_unique<Game>();
    for (int32_t n = 0; n < kPlayerFileCount; ++n) {
      PlayerRecord r;
      // The defaults go in first, so that they cannot overwrite the kind, names and tickets set
      // below.
      game->InitPlayer(0, &r);
      r.kind = kRecordPerson;
      const std::string name = "Player " + std::to_string(n);
      CopyRecordText(r.name, kNameSize, name.c_str());
      CopyRecordText(r.fileName, kFileNameSize, PlayerFileName(n).c_str());
      for (int32_t i = 0; i < kKenoTicketCount; ++i) {
        KenoTicketRecord& t = r.kenoTickets[i];
        t.kind = kKenoPicked;
        t.price = 1;
        t.games = 100;
        t.firstGame = 1;
        t.net = 0;
        // Steps of 7 give ten different numbers from 1 to 80: the offsets reach only 63, so none
        // wraps round onto another. Ticket 0 picks 1, 8, 15 and on to 64; ticket 79 starts at 80
        // and goes on with 7 and 14.
        for (int32_t p = 0; p < 10; ++p) t.picks[p] = static_cast<uint8_t>(1 + (i + 7 * p) % 80);
      }
      SavePlayerFile(r, Startup().programFolder + PlayerFileName(n));
    }
  }
  ~World() {
    // Taken down in the reverse of the building order: the game before the services, the services
    // before the host.
    game.reset();
    app.reset();
    host::Host::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  std::unique_ptr<BenchApplication> app;
  std::unique_ptr<Game> game;
};

// World writes the player files before the loop starts, so that work stays out of the timing.
void BM_KenoGameWithAHundredPlayerFiles(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    // Games 1..99 lie within every ticket's run, so each game settles all 10,000.
    world.game->GetKenoHistory().nextGame = 1 + static_cast<uint32_t>(state.iterations() % 90);
    world.game->DrawKenoGame();
  }
}
BENCHMARK(BM_KenoGameWithAHundredPlayerFiles)->Unit(benchmark::kMillisecond);

// Each pass decodes into the record it has just encoded, so the next pass encodes the decoded
// copy. The buffer is allocated once, outside the timing.
void BM_PlayerRecordRoundTrip(benchmark::State& state) {
  PlayerRecord r;
  InitRecordGeneral(&r, 0);
  InitRecordGameBlocks(&r);
  std::vector<uint8_t> image(kPlayerRecordSize);
  for (auto _ : state) {
    EncodePlayerRecord(r, image.data());
    benchmark::DoNotOptimize(DecodePlayerRecord(image.data(), image.size(), &r));
  }
}
BENCHMARK(BM_PlayerRecordRoundTrip);

}  // namespace
