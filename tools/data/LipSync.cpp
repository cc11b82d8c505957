/*
 * Phonemes become mouth cels, neighbours with the same cel merge into runs, the runs become frames
 * measured in ticks, and the frames are written out as bytes. No state is kept between calls: the
 * frames from MakeSyncFrames go to AppendSyncRecord, and the finished records go to
 * MakeSyncPayload.
 */
#include "tools/data/LipSync.h"

#include <cmath>

namespace {
// Mouth cels (the order of figure::Mouth).
constexpr uint16_t kRest = 0, kSmallOpen = 1, kOpen = 2, kRound = 3, kWide = 4, kLipBite = 5, kPressed = 6;

void PutLe16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Rounds to the nearest tick: 100 ms is exactly 6 ticks, while 40 ms is 2.4 and becomes 2.
int32_t TickOf(int32_t ms) { return static_cast<int32_t>(std::lround(ms * kSyncTicksPerSecond / 1000.0)); }
}  // namespace

// Only the first character decides, so a diphthong such as "aI" takes the shape of its opening
// vowel, kOpen. Case matters: 'n' and 'N' have entries of their own.
uint16_t MouthCelOf(const std::string& phoneme) {
  if (phoneme.empty()) return kRest;
  const char c = phoneme[0];
  switch (c) {
    case 'p': case 'b': case 'm': return kPressed;
    case 'f': case 'v': return kLipBite;
    case 'w': case 'o': case 'O': case 'u': case 'U': return kRound;
    case 'a': case 'A': case '&': case 'V': case '0': return kOpen;
    case 'i': case 'I': case 's': case 'z': case 'S': case 'Z': case 'T': case 'D': case 't': return kWide;
    case 'e': case 'E': case '@': case '3': case 'r': case 'l': case 'n': case 'N': case 'd': case 'k':
    case 'g': case 'h': case 'j': case 'x': case 'y': case 'Y':
      return kSmallOpen;
    default: return kRest;  // pauses ('_'), stress marks and anything unknown
  }
}

std::vector<SyncFrame> MakeSyncFrames(const std::vector<TimedPhoneme>& phonemes, int32_t endMs) {
  // Runs of one mouth shape, each with the tick it starts at.
  std::vector<std::pair<uint16_t, int32_t>> runs;
  for (const TimedPhoneme& p : phonemes) {
    const uint16_t cel = MouthCelOf(p.name);
    if (!runs.empty() && runs.back().first == cel) continue;
    runs.push_back({cel, TickOf(p.startMs)});
  }
  std::vector<SyncFrame> frames;
  const int32_t endTick = TickOf(endMs);
  for (size_t i = 0; i < runs.size(); ++i) {
    const int32_t next = i + 1 < runs.size() ? runs[i + 1].second : endTick;
    // Lengths are differences of rounded start ticks, so rounding errors do not add up along a
    // line. Runs at 0 and 40 ms with the end at 100 ms start at ticks 0 and 2 and last 2 and 4
    // ticks.
    const int32_t ticks = next - runs[i].second;
    if (ticks <= 0) continue;
    frames.push_back({runs[i].first, static_cast<uint16_t>(ticks)});
  }
  // The first frame counts from the record's start: phonemes that start late
  // (a leading pause) hold the rest cel until then.
  if (!runs.empty() && runs.front().second > 0) frames.insert(frames.begin(), {kRest, static_cast<uint16_t>(runs.front().second)});
  return frames;
}

void AppendSyncRecord(std::vector<uint8_t>& out, uint16_t sound, uint16_t restCel,
                      const std::vector<SyncFrame>& frames) {
  PutLe16(out, sound);
  PutLe16(out, restCel);
  // The count is a 16-bit field, and each frame after it takes four bytes, so n frames make a
  // record of 6 + 4n bytes.
  PutLe16(out, static_cast<uint16_t>(frames.size()));
  for (const SyncFrame& f : frames) {
    PutLe16(out, f.cel);
    PutLe16(out, f.ticks);
  }
}

std::vector<uint8_t> MakeSyncPayload(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> out;
  PutLe16(out, static_cast<uint16_t>(records.size()));
  for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}
