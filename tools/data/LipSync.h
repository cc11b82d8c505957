#pragma once
// Lip-sync records from a speech synthesiser's phoneme timing: each phoneme is
// given the mouth shape it is spoken with (the cels of a character's head
// picture, figure::Mouth), and the phonemes' start times become the timed frames
// of a SYNC record, rounded to the game's ticks so that every cel change lands
// within half a tick of its phoneme.

#include <cstdint>
#include <string>
#include <vector>

/// One phoneme as the synthesiser reported it: its name and start (ms from the
/// start of the sound).
struct TimedPhoneme {
  std::string name;
  int32_t startMs = 0;
};

/// One frame of a SYNC record.
struct SyncFrame {
  uint16_t cel = 0;
  uint16_t ticks = 0;
};

inline constexpr int32_t kSyncTicksPerSecond = 60;

/// The mouth cel a phoneme is spoken with (eSpeak's phoneme names); pauses and
/// unknown names close the mouth (cel 0).
uint16_t MouthCelOf(const std::string& phoneme);

/// The frames of a line: one per run of phonemes with the same mouth, from the
/// first phoneme to `endMs` (the end of the speech). Frame k starts at the tick
/// nearest its phoneme's start; frames that round to no tick are dropped.
std::vector<SyncFrame> MakeSyncFrames(const std::vector<TimedPhoneme>& phonemes, int32_t endMs);

/// A SYNC record: sound number, rest cel and the frames, little-endian.
void AppendSyncRecord(std::vector<uint8_t>& out, uint16_t sound, uint16_t restCel,
                      const std::vector<SyncFrame>& frames);
/// A SYNC payload: the record count, then the records.
std::vector<uint8_t> MakeSyncPayload(const std::vector<std::vector<uint8_t>>& records);
