// The songs' written melodies against their chord charts: a long melody note
// that is not in its chord and lies a semitone above one of the chord's notes
// (the classic avoid note: a fourth over a major third, a flat ninth over a
// minor chord's root) is a slip in the note data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"

namespace {

using namespace music;

/// The channel every song writes its melody on.
constexpr uint8_t kLeadChannel = 0;

TEST(SongHarmony, LongMelodyNotesAvoidTheSemitoneAboveTheirChordsNotes) {
  int songs = 0;
  for (const ArtCatalogueTable& t : ArtCatalogues()) {
    for (size_t i = 0; i < t.count; ++i) {
      const ArtEntry& e = t.entries[i];
      if (!e.makeScore) continue;
      const Score s = e.makeScore();
      ASSERT_FALSE(s.harmony.empty()) << DescribeArtEntry(e) << " states no chord chart";
      ++songs;
      std::string slips;
      for (const ScoreNote& n : s.notes) {
        if (n.channel != kLeadChannel || n.beats < 0.9) continue;
        const Chord& c = ChordAt(s.harmony, std::fmod(n.beat, s.LoopBeats())).chord;
        std::vector<int> tones;
        for (int k : c.intervals) tones.push_back((c.root + k) % 12);
        const int pc = n.key % 12;
        if (std::find(tones.begin(), tones.end(), pc) != tones.end()) continue;
        if (std::find(tones.begin(), tones.end(), (pc + 11) % 12) != tones.end()) {
          const int bar = static_cast<int>(n.beat) / s.beatsPerBar;
          slips += " key " + std::to_string(n.key) + " in bar " + std::to_string(bar + 1) + ";";
        }
      }
      EXPECT_EQ(slips, "") << DescribeArtEntry(e);
    }
  }
  EXPECT_GE(songs, 12);
}

}  // namespace
