#pragma once
// Scores (MusicScore.h) played through FluidSynth with a General MIDI sound font
// into the game's PCM: songs as 8-bit mono loops for the sound output's stream,
// jingles as 16-bit mono effects. Rendering is slow next to drawing, so every
// result is kept in a cache folder under a hash of everything it is made from
// (the score, the sound font, the renderer's version): a build in which one song
// changed renders only that song.
//
// The sound font: $TAVLO_SOUNDFONT when set, else FluidR3_GM.sf2 (Debian's
// fluid-soundfont-gm), else TimGM6mb.sf2 (timgm6mb-soundfont), in
// /usr/share/sounds/sf2.

#include <string>
#include <vector>

#include "platform/sound/SoundData.h"
#include "tools/data/MusicScore.h"

/// Where rendered scores are kept between builds; empty (the default) keeps none.
void SetScoreCacheFolder(const std::string& folder);

/// The sound font file scores are rendered with; empty when none is installed.
std::string FindSoundFont();

/// A song: each channel brought to its level in the mix (ScorePart::level), the
/// score's loop rendered twice (so that the second pass opens with
/// the first one's reverb and held notes), its second pass taken and its last
/// moments cross-faded into the sound before the loop point, so that the end
/// runs on into the start without a seam. 8-bit mono at 22,050 samples a second,
/// LoopSamples(score) samples followed by kSongSpareSamples repeating the first.
/// False with `error` set when the score is empty or nothing renders.
bool RenderSong(const music::Score& score, PcmSound* out, std::string* error);

/// Samples a song's loop lasts (an even number, so the WAVE needs no pad byte).
uint32_t LoopSamples(const music::Score& score);

/// A jingle: the score played once, `seconds` long (its ring-out faded away over
/// the last part); 16-bit mono at 22,050, peaking at `peak` of full scale.
bool RenderJingle(const music::Score& score, double seconds, double peak, PcmSound* out, std::string* error);

/// RenderJingle for a catalogue's sound function: the sound, or (with the reason
/// written to the error output) an empty one, which fails the entry.
PcmSound Jingle(const music::Score& score, double seconds, double peak = 0.85);

/// The mono mix of a score as floats (for tests and tools), `seconds` long.
bool RenderScoreSamples(const music::Score& score, double seconds, std::vector<float>* out, std::string* error);
