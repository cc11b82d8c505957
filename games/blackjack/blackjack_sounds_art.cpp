// The blackjack room's sounds (games/blackjack/BlackjackSounds.h). The cards it
// deals sound with the casino's card sounds (casino/media/casino_sounds_art.cpp).

#include <cmath>

#include "games/blackjack/BlackjackSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

/// The table's sounds go with its pictures.
constexpr const char* kTableArchive = "bjcraps.prf";

/// The shoe's decks shuffled: two riffles of cards flicking past the thumbs,
/// faster in the middle, each closed with the cards purring together as they are
/// bridged, and the pack squared with two taps on the table.
PcmSound ShoeShuffle() {
  SoundSynth s(kSoundRateMid, 1.6, 4019);
  auto riffle = [&](double start, double length, int cards) {
    for (int i = 0; i < cards; ++i) {
      const double x = static_cast<double>(i) / cards;
      // Flicks bunch up in the middle of the riffle.
      const double t = start + length * (x - 0.12 * std::sin(2 * M_PI * x));
      const double level = 0.35 + 0.4 * std::sin(M_PI * x);
      s.BandNoise(t, 0.007, level, 2200 + 1500 * s.Random(), 9000, Envelope{0.0003, 0, 0.005});
    }
    s.BandNoise(start + length, 0.2, 0.22, 1200, 6000, Envelope{0.03, 0.06, 0.1});
  };
  riffle(0.02, 0.5, 52);
  riffle(0.7, 0.45, 48);
  for (double t : {1.36, 1.48}) {
    s.Impact(t, {620, 1150, 1900}, 0.03, 0.5);
    s.BandNoise(t, 0.03, 0.4, 500, 4000, Envelope{0.0005, 0, 0.02});
  }
  return s.ToEffect(0.8);
}

const ArtEntry kBlackjackSounds[] = {
    InArchive(ArtSoundEntry(kSoundShoeShuffle, "The shoe shuffled", 1.6, ShoeShuffle), kTableArchive),
};

}  // namespace

ART_CATALOGUE(blackjack_sounds, kBlackjackSounds);
