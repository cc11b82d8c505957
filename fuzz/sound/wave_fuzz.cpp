// Fuzzes the WAVE payload reader: any bytes give a sound or a refusal, never a
// read outside the payload; what it accepts must also play without reading past
// its PCM and convert to 8-bit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so the sanitizer sees any read past the end.
  std::vector<uint8_t> payload(data, data + size);
  PcmSound sound;
  if (!ReadWavePayload(payload.empty() ? nullptr : payload.data(), payload.size(), sound)) return 0;
  if (static_cast<uint64_t>(sound.length) * SoundBlockAlign(sound.format) > sound.pcm.size()) __builtin_trap();
  std::vector<uint8_t> pcm(sound.pcm);
  Mixer mixer;
  MixerSample sample;
  sample.pcm = pcm.data();
  sample.frames = sound.length;
  sample.format = sound.format;
  sample.rate = sound.rate;
  if (mixer.StartSample(sample) != 0) {
    int16_t out[2 * 700];
    mixer.Render(out, 700);
  }
  ConvertPcmTo8Bit(sound);
  return 0;
}
