#include "tools/data/ImaEncoder.h"

#include <algorithm>

#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/SoundData.h"

namespace {
/// Where the header keeps the decoded size in bytes.
constexpr size_t kDecodedSizeOffset = 8;

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

std::vector<uint8_t> EncodeCmpPayload(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out(kCmpHeaderBytes + (samples.size() + 1) / 2, 0);
  std::copy_n("CMP ", 4, out.begin());
  PutLe32(out.data() + kDecodedSizeOffset, static_cast<uint32_t>(samples.size() * 2));
  int32_t predictor = 0;
  int32_t index = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const int32_t step = kImaStepTable[index];
    int32_t diff = samples[i] - predictor;
    uint8_t code = 0;
    if (diff < 0) {
      code = 8;
      diff = -diff;
    }
    // The decoder's reconstruction: step/8 plus the bits' shares of the step.
    int32_t delta = step >> 3;
    if (diff >= step) {
      code |= 4;
      diff -= step;
      delta += step;
    }
    if (diff >= step >> 1) {
      code |= 2;
      diff -= step >> 1;
      delta += step >> 1;
    }
    if (diff >= step >> 2) {
      code |= 1;
      delta += step >> 2;
    }
    predictor += (code & 8) ? -delta : delta;
    // Clamped as the decoder clamps, so both sides follow the same predictor.
    if (predictor > 32766) predictor = 32767;
    if (predictor < -32766) predictor = -32767;
    index = std::clamp(index + kImaIndexTable[code], 0, 88);
    uint8_t& byte = out[kCmpHeaderBytes + i / 2];
    byte |= (i % 2 == 0) ? code : static_cast<uint8_t>(code << 4);
  }
  return out;
}
