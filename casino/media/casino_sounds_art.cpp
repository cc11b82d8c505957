// The casino's shared sound effects (casino/media/CasinoSounds.h): cards, chips,
// dice, the interface's clicks, the till, and the jingles for wins, losses, turns
// and tournaments. Struck and rubbed things are synthesised (tools/data/SoundSynth.h);
// the jingles are short scores played by the synthesiser the songs use.

#include "casino/media/CasinoSounds.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/MusicScore.h"
#include "tools/data/ScoreRenderer.h"
#include "tools/data/SoundSynth.h"

using namespace music;

namespace {

constexpr uint16_t kRate = kSoundRateMid;
constexpr double kPeak = 0.8;

// --- cards and chips -------------------------------------------------------------------

/// A card slid off the shoe across the felt and slapped down; `seed` varies the
/// slide's length and the slap's brightness.
PcmSound CardDealt(uint32_t seed) {
  SoundSynth s(kRate, 0.32, seed);
  const double slide = 0.08 + 0.05 * s.Random();
  s.BandNoise(0, slide + 0.02, 0.22, 1800, 7500, Envelope{slide * 0.5, 0, slide});
  const double top = 4200 + 1800 * s.Random();
  s.BandNoise(slide, 0.06, 0.9, 500, top, Envelope{0.0005, 0, 0.035});
  s.Tone(slide, 0.06, 170, 110, 0.25, Waveform::Sine, Envelope{0.001, 0, 0.04});
  return s.ToEffect(kPeak);
}
PcmSound CardDealt1() { return CardDealt(1); }
PcmSound CardDealt2() { return CardDealt(2); }
PcmSound CardDealt3() { return CardDealt(3); }

/// A card flicked over: a quick rising rustle and the snap of it landing.
PcmSound CardFlip() {
  SoundSynth s(kRate, 0.2, 11);
  s.BandNoise(0, 0.07, 0.45, 2500, 9000, Envelope{0.01, 0, 0.05});
  s.BandNoise(0.06, 0.05, 0.9, 700, 5200, Envelope{0.0005, 0, 0.025});
  s.Tone(0.06, 0.04, 200, 130, 0.2, Waveform::Sine, Envelope{0.001, 0, 0.03});
  return s.ToEffect(kPeak);
}

/// The partials of a clay chip struck by another chip.
std::vector<double> ChipPartials(SoundSynth& s) {
  const double f = 3100 + 700 * s.Random();
  return {f, f * 1.48, f * 2.05, f * 2.7};
}

/// One chip set down on the cloth: a muffled click and the felt's thud.
PcmSound ChipOnFelt() {
  SoundSynth s(kRate, 0.2, 21);
  s.Impact(0, ChipPartials(s), 0.025, 0.5);
  s.Tone(0, 0.06, 240, 150, 0.35, Waveform::Sine, Envelope{0.0008, 0, 0.045});
  s.BandNoise(0, 0.03, 0.4, 400, 3000, Envelope{0.0005, 0, 0.02});
  return s.ToEffect(kPeak);
}

/// Chips dropped one after another onto a stack: bright clacks, closer together.
PcmSound ChipStack() {
  SoundSynth s(kRate, 0.5, 22);
  double t = 0;
  for (int i = 0; i < 5; ++i) {
    s.Impact(t, ChipPartials(s), 0.05, 0.8 - 0.1 * i);
    t += 0.07 - 0.01 * i + 0.015 * s.Random();
  }
  s.Tone(0, 0.08, 200, 140, 0.25, Waveform::Sine, Envelope{0.001, 0, 0.05});
  return s.ToEffect(kPeak);
}

/// Losing chips raked off the table: cloth rustling under a rattle of chips.
PcmSound ChipsSwept() {
  SoundSynth s(kRate, 0.8, 23);
  s.BandNoise(0, 0.75, 0.35, 300, 2800, Envelope{0.15, 0.25, 0.3});
  for (int i = 0; i < 16; ++i) {
    const double t = 0.05 + 0.6 * s.Random();
    s.Impact(t, ChipPartials(s), 0.03, 0.15 + 0.25 * s.Random());
  }
  return s.ToEffect(kPeak);
}

// --- dice, interface, till ------------------------------------------------------------------

/// Two dice striking the table's wooden wall, then hopping twice on the felt.
PcmSound DiceHit() {
  SoundSynth s(kRate, 0.5, 31);
  s.Impact(0, {1850, 2750, 4150, 5600}, 0.06, 0.9);
  s.Impact(0.013, {1700, 2600, 3900, 5300}, 0.055, 0.75);
  s.Impact(0.13, {1300, 2100, 3300}, 0.03, 0.3);
  s.Impact(0.21, {1250, 2000, 3200}, 0.025, 0.18);
  s.Impact(0.27, {1200, 2050}, 0.02, 0.1);
  return s.ToEffect(kPeak);
}

/// A push button of the interface: a short, soft tick.
PcmSound ButtonClick() {
  SoundSynth s(kRate, 0.08, 41);
  s.Impact(0, {2300, 3900, 5800}, 0.012, 0.6);
  s.Tone(0, 0.03, 900, 700, 0.3, Waveform::Sine, Envelope{0.0005, 0, 0.02});
  return s.ToEffect(0.6);
}

/// One key of a keyboard: the key's click, its thock at the bottom, its release.
PcmSound KeyClick() {
  SoundSynth s(kRate, 0.12, 42);
  s.Impact(0, {1650, 3100, 5200}, 0.015, 0.6);
  s.Tone(0.006, 0.04, 320, 210, 0.4, Waveform::Sine, Envelope{0.001, 0, 0.025});
  s.Impact(0.07, {2100, 3800}, 0.01, 0.2);
  return s.ToEffect(0.6);
}

/// A bell's partials (a small hand bell, slightly out of harmonic).
std::vector<double> BellPartials(double hz) { return {hz, hz * 2.0, hz * 2.76, hz * 5.4, hz * 8.9}; }

/// The till: the drawer's clunk and slide, the bell, coins settling in the tray.
PcmSound CashRegister() {
  SoundSynth s(kRate, 1.4, 51);
  s.Impact(0, {720, 1310, 2140}, 0.09, 0.7);
  s.BandNoise(0.02, 0.26, 0.35, 300, 2600, Envelope{0.03, 0.1, 0.12});
  s.Impact(0.26, {520, 980}, 0.06, 0.5);
  s.Impact(0.3, BellPartials(2150), 0.9, 0.55);
  for (double t : {0.36, 0.41, 0.47, 0.55}) s.Impact(t, {5200 + 900 * s.Random(), 7300, 9100}, 0.09, 0.2);
  return s.ToEffect(kPeak);
}

/// Coins spilling into a metal tray.
PcmSound CoinDrop() {
  SoundSynth s(kRate, 0.9, 61);
  double t = 0;
  for (int i = 0; i < 9; ++i) {
    const double f = 4200 + 1500 * s.Random();
    s.Impact(t, {f, f * 1.62, f * 2.13}, 0.12, 0.7 - 0.05 * i);
    t += 0.03 + 0.06 * s.Random();
  }
  s.Tone(0, 0.1, 400, 300, 0.2, Waveform::Sine, Envelope{0.001, 0, 0.06});
  return s.ToEffect(kPeak);
}

// --- jingles -----------------------------------------------------------------------------------

Score Ensemble(double tempo) {
  Score s;
  s.tempo = tempo;
  s.roomSize = 0.6;
  s.reverbLevel = 0.8;
  return s;
}

/// A soft two-note chime: it is this player's turn.
PcmSound YourTurn() {
  Score s = Ensemble(120);
  s.SetPart(Part(0, kVibraphone, 110, 60, 20));
  s.SetPart(Part(1, kCelesta, 80, 60));
  Line(s, 0, 0, "G5:0.5 C6:1.5", 96);
  Line(s, 1, 0, "G6:0.5 C7:1.5", 70);
  return Jingle(s, 1.0, 0.7);
}

/// A short bright jingle for a win: glockenspiel and vibraphone up the chord.
PcmSound WinJingle() {
  Score s = Ensemble(150);
  s.SetPart(Part(0, kGlockenspiel, 100, 50));
  s.SetPart(Part(1, kVibraphone, 110, 55, 20));
  s.SetPart(Part(2, kPizzicato, 80, 40));
  Line(s, 0, 0, "C6:0.25 E6:0.25 G6:0.25 C7:1.25", 100);
  Line(s, 1, 0, "C5:0.25 E5:0.25 G5:0.25 [C5 E5 G5 C6]:1.25", 96);
  Line(s, 2, 0, "C4:0.25 E4:0.25 G4:0.25 C5:1.25", 90);
  return Jingle(s, 1.4);
}

/// A fanfare for a big win: brass and strings run up to a held chord, cymbal.
PcmSound BigWin() {
  Score s = Ensemble(140);
  s.SetPart(Part(0, kBrassSection, 118, 50));
  s.SetPart(Part(1, kStrings, 100, 60));
  s.SetPart(Part(2, kGlockenspiel, 90, 50));
  s.SetPart(Kit(kStandardKit, 110, 50));
  Line(s, 0, 0, "G4:1/3 G4:1/3 G4:1/3 C5:0.5 E5:0.5 G5:0.5 [C5 E5 G5 C6]:3", 104);
  Line(s, 1, 0, "C4:0.25 D4:0.25 E4:0.25 F4:0.25 G4:0.25 A4:0.25 B4:0.5 [C5 G5 C6 E6]:3", 90);
  Line(s, 2, 2.5, "C7:0.25 G6:0.25 E6:0.25 C7:2", 90);
  Line(s, 9, 2.5, "C#3:2", 110);  // crash cymbal on the chord
  Line(s, 9, 0, "A2:0.25 A2:0.25 A2:0.25 A2:0.25 A2:0.25 A2:0.25 A2:0.5", 80);  // timbale-like tom run
  return Jingle(s, 3.0);
}

/// A gentle falling figure for a loss: muted trumpet, a bass note under it.
PcmSound Lose() {
  Score s = Ensemble(100);
  s.SetPart(Part(0, kMutedTrumpet, 104, 50));
  s.SetPart(Part(1, kAcousticBass, 100, 30));
  Line(s, 0, 0, "G4:0.5 F#4:0.5 F4:0.5 E4:1.5", 90);
  Line(s, 1, 0, "C3:1.5 C2:1.5", 90);
  return Jingle(s, 1.9, 0.7);
}

/// The tournament's winner is shown: a brass fanfare with timpani and cymbal.
PcmSound TournamentWinner() {
  Score s = Ensemble(112);
  s.SetPart(Part(0, kTrumpet, 120, 50));
  s.SetPart(Part(1, kBrassSection, 104, 50));
  s.SetPart(Part(2, kTimpani, 110, 50));
  s.SetPart(Part(3, kStrings, 90, 60));
  s.SetPart(Kit(kStandardKit, 100, 50));
  Line(s, 0, 0, "C5:1/3 C5:1/3 C5:1/3 G5:1 E5:0.5 G5:0.5 >C6:3", 104);
  Line(s, 1, 0, "r:1 [E4 G4]:1 [C4 E4]:0.5 [E4 G4]:0.5 [E4 G4 C5]:3", 92);
  Line(s, 2, 0, "C2:1/3 C2:1/3 C2:1/3 G2:1 r:1 C2:0.25 C2:0.25 C2:0.25 C2:0.25 C2:2", 100);
  Line(s, 3, 3, "[C4 G4 C5 E5]:3", 84);
  Line(s, 9, 3, "C#3:2", 110);
  return Jingle(s, 3.6);
}

const ArtEntry kCasinoSounds[] = {
    ArtSoundEntry(kSoundCardDealt1, "Card dealt onto the felt (1)", 0.32, CardDealt1),
    ArtSoundEntry(kSoundCardDealt2, "Card dealt onto the felt (2)", 0.32, CardDealt2),
    ArtSoundEntry(kSoundCardDealt3, "Card dealt onto the felt (3)", 0.32, CardDealt3),
    ArtSoundEntry(kSoundYourTurn, "Chime: your turn", 1.0, YourTurn),
    ArtSoundEntry(kSoundTournamentWinner, "Fanfare: the tournament's winner", 3.6, TournamentWinner),
    ArtSoundEntry(kSoundChipOnFelt, "Chip set down on the felt", 0.2, ChipOnFelt),
    ArtSoundEntry(kSoundChipStack, "Chips clicked onto a stack", 0.5, ChipStack),
    ArtSoundEntry(kSoundChipsSwept, "Chips swept off the table", 0.8, ChipsSwept),
    ArtSoundEntry(kSoundCardFlip, "Card flipped face up", 0.2, CardFlip),
    ArtSoundEntry(kSoundDiceHit, "Dice strike the table's wall", 0.5, DiceHit),
    ArtSoundEntry(kSoundButtonClick, "Button click", 0.08, ButtonClick),
    ArtSoundEntry(kSoundKeyClick, "Key click", 0.12, KeyClick),
    ArtSoundEntry(kSoundCashRegister, "Cash register: drawer, bell and coins", 1.4, CashRegister),
    ArtSoundEntry(kSoundWinJingle, "Jingle: a win", 1.4, WinJingle),
    ArtSoundEntry(kSoundBigWin, "Fanfare: a big win", 3.0, BigWin),
    ArtSoundEntry(kSoundLose, "Jingle: a loss", 1.9, Lose),
    ArtSoundEntry(kSoundCoinDrop, "Coins dropping into a tray", 0.9, CoinDrop),
};

}  // namespace

ART_CATALOGUE(casino_sounds, kCasinoSounds);
