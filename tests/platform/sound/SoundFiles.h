#pragma once
// Builders of sound payloads for the sound tests and the fuzz seed generator.

#include <cstdint>
#include <vector>

#include "platform/sound/RiffReader.h"

namespace sound_test {

/// A RIFF WAVE file to build; every field can be set wrong on purpose.
struct WaveSpec {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 8;
  uint16_t blockAlign = 1;
  uint32_t fmtBytes = 16;
  std::vector<uint8_t> data = std::vector<uint8_t>(64, 0x80);
  /// Raw chunks placed before "fmt " and before "data".
  std::vector<uint8_t> extraBeforeFmt;
  std::vector<uint8_t> extraBeforeData;
  bool omitFmt = false;
  bool omitData = false;
  /// When not 0, the size written into the "data" chunk header.
  uint32_t dataSizeOverride = 0;
};

inline void Append32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void Append16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline std::vector<uint8_t> MakeWave(const WaveSpec& s) {
  std::vector<uint8_t> body;
  Append32(body, FourCC('W', 'A', 'V', 'E'));
  body.insert(body.end(), s.extraBeforeFmt.begin(), s.extraBeforeFmt.end());
  if (!s.omitFmt) {
    Append32(body, FourCC('f', 'm', 't', ' '));
    Append32(body, s.fmtBytes);
    std::vector<uint8_t> fmt;
    Append16(fmt, s.formatTag);
    Append16(fmt, s.channels);
    Append32(fmt, s.rate);
    Append32(fmt, s.rate * s.blockAlign);
    Append16(fmt, s.blockAlign);
    Append16(fmt, s.bits);
    fmt.resize(s.fmtBytes, 0);
    body.insert(body.end(), fmt.begin(), fmt.end());
    if (s.fmtBytes & 1u) body.push_back(0);
  }
  body.insert(body.end(), s.extraBeforeData.begin(), s.extraBeforeData.end());
  if (!s.omitData) {
    Append32(body, FourCC('d', 'a', 't', 'a'));
    Append32(body, s.dataSizeOverride != 0 ? s.dataSizeOverride : static_cast<uint32_t>(s.data.size()));
    body.insert(body.end(), s.data.begin(), s.data.end());
    if (s.data.size() & 1u) body.push_back(0);
  }
  std::vector<uint8_t> file;
  Append32(file, FourCC('R', 'I', 'F', 'F'));
  Append32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

/// A "CMP " payload: the 32-byte header stating `decodedBytes`, then `codes`.
inline std::vector<uint8_t> MakeCmp(uint32_t decodedBytes, const std::vector<uint8_t>& codes) {
  std::vector<uint8_t> out(32, 0);
  WriteLe32(&out[8], decodedBytes);
  out.insert(out.end(), codes.begin(), codes.end());
  return out;
}

}  // namespace sound_test
