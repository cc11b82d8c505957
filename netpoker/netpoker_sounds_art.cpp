// The networked poker table's own sound: the soft two-note chime with which a
// phase dialog comes up. The cards, the shuffle and the chips sound as at the
// offline poker table.

#include "netpoker/NetPokerArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/SoundSynth.h"

namespace {

/// Two struck bell notes a fourth apart, the second a little softer.
PcmSound DialogChime() {
  SoundSynth s(kSoundRateMid, 0.5, netpoker::art::kSoundDialog);
  s.Impact(0.01, {1318.5, 2637, 3955.5}, 0.22, 0.35);
  s.Impact(0.12, {1760, 3520, 5280}, 0.25, 0.28);
  return s.ToEffect(0.55);
}

const ArtEntry kNetPokerSounds[] = {
    ArtSoundEntry(netpoker::art::kSoundDialog, "Networked poker: a phase dialog comes up", 0.5, DialogChime),
};

}  // namespace

ART_CATALOGUE(netpoker_sounds, kNetPokerSounds);
