// Fuzzes the CMP (IMA ADPCM) decoder: whatever decoded size the header states,
// it decodes within the payload or refuses.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound/SoundData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> payload(data, data + size);
  PcmSound sound;
  if (!DecodeCmpPayload(payload.empty() ? nullptr : payload.data(), payload.size(), sound)) return 0;
  if (sound.pcm.size() != static_cast<size_t>(sound.length) * 2) __builtin_trap();
  const std::vector<uint8_t> wav = EncodeWavFile(sound);
  PcmSound back;
  if (!ReadWavePayload(wav.data(), wav.size(), back) || back.pcm != sound.pcm) __builtin_trap();
  return 0;
}
