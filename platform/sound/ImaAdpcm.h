#pragma once
// IMA ADPCM decoding of compressed speech: one continuous stream of 4-bit codes,
// two per byte, low nibble first, with no blocks or block headers.

#include <cstddef>
#include <cstdint>

/// The decoder's state between calls.
struct ImaAdpcmState {
  const uint8_t* input = nullptr;
  /// One past the last input byte: the decoder never reads from here on.
  const uint8_t* inputEnd = nullptr;
  uint8_t* output = nullptr;
  uint32_t nibbleCounter = 0;
  int32_t predictor = 0;
  int32_t difference = 0;
  int16_t currentByte = 0;
  int16_t currentCode = 0;
  int16_t step = 0;
  int16_t stepIndex = 0;
  /// 16 for signed little-endian samples, 8 for unsigned bytes.
  int16_t outputBits = 16;
};

/// The standard IMA step sizes, 7 to 32767.
extern const int16_t kImaStepTable[89];
/// The standard IMA step-index changes for codes 0-7 (and again for 8-15).
extern const int8_t kImaIndexTable[16];

/// Resets the predictor, step index, step and nibble counter.
void InitImaAdpcm(ImaAdpcmState& state);
/// Decodes `outputBytes` bytes of samples (two bytes per sample at 16 bits, one
/// at 8) to `state.output`. Returns the input bytes consumed. Once the input is
/// used up the remaining samples are silence.
uint32_t DecodeImaAdpcm(ImaAdpcmState& state, uint32_t outputBytes);
