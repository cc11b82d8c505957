// Sound catalogue of the house dialogs: the hall of fame's processional, a
// four-bar phrase of brass over strings and timpani, and its quieter strings-
// and-celesta version for a hall of fame opened from the game options dialog.

#include "casino/dialogs/HouseDialogArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"
#include "tools/data/ScoreRenderer.h"

using namespace music;

namespace {

constexpr uint8_t kLead = 0, kHorns = 1, kPad = 2, kDrum = 3, kHarpCh = 4;

Score Hall(bool quiet) {
  Score s;
  s.tempo = 84;
  s.bars = 4;
  s.loudness = quiet ? 0.12 : 0.18;
  s.roomSize = 0.8;
  s.reverbLevel = 0.8;
  s.SetPart(Part(kPad, quiet ? kSlowStrings : kStrings, 84, 70));
  s.SetPart(Part(kHarpCh, kCelesta, 90, 60));
  Line(s, kPad, 0, "[C4 E4 G4]:4 [A3 C4 F4]:4 [B3 D4 G4]:4 [C4 E4 G4 C5]:4", 76);
  Line(s, kHarpCh, 0, "C4:0.5 G4:0.5 C5:0.5 E5:0.5 C5:0.5 G4:0.5 E4:0.5 G4:0.5 "
                      "F3:0.5 C4:0.5 F4:0.5 A4:0.5 F4:0.5 C4:0.5 A3:0.5 C4:0.5 "
                      "G3:0.5 D4:0.5 G4:0.5 B4:0.5 G4:0.5 D4:0.5 B3:0.5 D4:0.5 "
                      "C4:0.5 E4:0.5 G4:0.5 C5:0.5 G4:0.5 E4:0.5 C4:0.5 r:0.5", quiet ? 70 : 64);
  if (!quiet) {
    s.SetPart(Part(kLead, kTrumpet, 104, 50));
    s.SetPart(Part(kHorns, kFrenchHorn, 96, 55));
    s.SetPart(Part(kDrum, kTimpani, 100, 50));
    Line(s, kLead, 0, "G4:1.5 C5:0.5 E5:2 F5:1.5 E5:0.5 C5:2 D5:1.5 B4:0.5 G4:2 C5:3 r:1", 96);
    Line(s, kHorns, 0, "E4:2 G4:2 F4:2 A4:2 G4:2 D4:2 E4:3 r:1", 80);
    Line(s, kDrum, 0, "C2:1 r:3 F2:1 r:3 G2:1 r:1 G2:0.5 G2:0.5 r:1 C2:1 r:3", 90);
  }
  return s;
}

/// Four bars and the reverb's tail: the dialog plays it again and again.
constexpr double kSeconds = 12.0;
PcmSound Processional() { return Jingle(Hall(false), kSeconds); }
PcmSound QuietProcessional() { return Jingle(Hall(true), kSeconds); }

const ArtEntry kHouseDialogSounds[] = {
    ArtSoundEntry(kHallOfFameSound, "The hall of fame's processional (brass, strings, timpani)", kSeconds,
                  Processional),
    ArtSoundEntry(kHallOfFameOverOptionsSound, "The hall of fame's processional, strings and celesta", kSeconds,
                  QuietProcessional),
};

}  // namespace

ART_CATALOGUE(house_dialogs_sounds, kHouseDialogSounds);
