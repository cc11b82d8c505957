// The keno lounge's sounds (games/keno/KenoResources.h): the blower's air
// with the balls clattering in the globe through a drawing, a ball dropping
// into its cup in the rack, and a crayon marking a number on the ticket.

#include "games/keno/KenoResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace kenores;

constexpr double kDrawingSeconds = 3.0;
constexpr double kLoopFade = 0.2;
constexpr double kDropSeconds = 0.5;
constexpr double kMarkSeconds = 0.25;

/// The blower: a steady rush of air and plastic balls knocking together and
/// against the glass, at random moments.
PcmSound Drawing() {
  SoundSynth s(kSoundRateMid, kDrawingSeconds + kLoopFade, kSoundDrawing);
  const double total = kDrawingSeconds + kLoopFade;
  s.BandNoise(0, total, 0.22, 180, 1800, Envelope{0.0, total, 0.0});
  s.Noise(0, total, 0.08, 400, Envelope{0.0, total, 0.0});
  for (int i = 0; i < 70; ++i) {
    const double t = (total - 0.1) * s.Random();
    const double f = 1900 + 1600 * s.Random();
    s.Impact(t, {f, f * 2.3, f * 3.9}, 0.03 + 0.03 * s.Random(), 0.08 + 0.12 * s.Random());
  }
  s.MakeLoop(kLoopFade);
  s.Normalise(0.6);
  return s.ToPcm16();
}

/// A ball drops into its cup: a hollow knock and a short roll.
PcmSound BallDrop() {
  SoundSynth s(kSoundRateMid, kDropSeconds, kSoundBallDrop);
  s.Impact(0.0, {620, 1480, 2900}, 0.12, 0.5);
  s.Impact(0.09, {700, 1650}, 0.06, 0.22);
  s.BandNoise(0.1, 0.3, 0.05, 800, 3000, Envelope{0.02, 0.1, 0.18});
  return s.ToEffect(0.7);
}

/// A crayon crosses a number: two quick scratches on paper.
PcmSound TicketMark() {
  SoundSynth s(kSoundRateMid, kMarkSeconds, kSoundTicketMark);
  s.BandNoise(0.0, 0.09, 0.5, 1800, 7000, Envelope{0.01, 0.05, 0.03});
  s.BandNoise(0.11, 0.1, 0.45, 1500, 6500, Envelope{0.01, 0.06, 0.03});
  return s.ToEffect(0.55);
}

const ArtEntry kKenoSounds[] = {
    ArtLoopEntry(kSoundDrawing, "Keno blower: air and balls (looped)", kDrawingSeconds, Drawing),
    ArtSoundEntry(kSoundBallDrop, "Keno rack: a ball drops into its cup", kDropSeconds, BallDrop),
    ArtSoundEntry(kSoundTicketMark, "Keno ticket: a crayon marks a number", kMarkSeconds, TicketMark),
};

}  // namespace

ART_CATALOGUE(keno_sounds, kKenoSounds);
