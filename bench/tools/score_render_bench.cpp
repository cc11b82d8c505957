// Rendering the casino's songs through the synthesiser, one song on one core, as
// the data build does for a song whose score changed (the build runs the songs
// side by side on every core and must stay under three minutes on eight).

#include <benchmark/benchmark.h>

#include "tools/data/ArtCatalogue.h"
#include "tools/data/ScoreRenderer.h"

namespace {

const ArtEntry* SongEntry(int32_t id) {
  for (const ArtCatalogueTable& t : ArtCatalogues())
    for (size_t i = 0; i < t.count; ++i)
      if (t.entries[i].makeScore && t.entries[i].id == id) return &t.entries[i];
  return nullptr;
}

void BM_RenderSong(benchmark::State& state) {
  const ArtEntry* entry = SongEntry(static_cast<int32_t>(state.range(0)));
  if (entry == nullptr || FindSoundFont().empty()) {
    state.SkipWithError("no such song or no sound font");
    return;
  }
  SetScoreCacheFolder("");
  const music::Score score = entry->makeScore();
  for (auto _ : state) {
    PcmSound song;
    std::string error;
    if (!RenderSong(score, &song, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(song.pcm.data());
  }
  state.counters["song_seconds"] = score.LoopSeconds();
}
// The longest songs: the floor's theme, a bossa, a medium swing.
BENCHMARK(BM_RenderSong)->Arg(101001)->Arg(3505)->Arg(3500)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
