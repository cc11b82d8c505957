/*
 * Expands 4-bit codes into 8-bit or 16-bit samples, each code adding a scaled step to a running
 * predictor and choosing the next step size. InitImaAdpcm must run before a stream's first
 * DecodeImaAdpcm; later calls continue from the same state, even in the middle of a byte.
 */
#include "platform/sound/ImaAdpcm.h"

const int16_t kImaStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

const int8_t kImaIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// Leaves the input and output pointers and outputBits alone; these are the caller's to set.
void InitImaAdpcm(ImaAdpcmState& state) {
  state.nibbleCounter = 0;
  state.predictor = 0;
  state.difference = 0;
  state.currentByte = 0;
  state.currentCode = 0;
  state.stepIndex = 0;
  state.step = kImaStepTable[0];
}

uint32_t DecodeImaAdpcm(ImaAdpcmState& state, uint32_t outputBytes) {
  const uint32_t samples = state.outputBits == 8 ? outputBytes : outputBytes / 2;
  uint32_t consumed = 0;
  for (uint32_t i = 0; i < samples; ++i) {
    int32_t sample = 0;
    const bool lowNibble = (state.nibbleCounter & 1u) == 0;
    // Tested only when a new byte is due: the high nibble comes from currentByte, so the last byte
    // yields both its samples.
    if (lowNibble && state.input >= state.inputEnd) {
      // Out of input: silence for the rest, the state left where it stopped.
      sample = 0;
    } else {
      if (lowNibble) {
        state.currentByte = *state.input++;
        ++consumed;
        state.currentCode = static_cast<int16_t>(state.currentByte & 0x0F);
      } else {
        state.currentCode = static_cast<int16_t>((state.currentByte >> 4) & 0x0F);
      }
      const int32_t code = state.currentCode;
      const int32_t step = state.step;
      // Code 5 at step 7 gives 0 + 7 + 1 = 8; the index then rises from 0 to 4, making the next
      // step 11.
      int32_t diff = step >> 3;
      if (code & 4) diff += step;
      if (code & 2) diff += step >> 1;
      if (code & 1) diff += step >> 2;
      if (code & 8) diff = -diff;
      state.difference = diff;
      state.predictor += diff;
      // Keeps the predictor within -32767 to 32767, so it fits the 16-bit output.
      if (state.predictor > 32766) state.predictor = 32767;
      if (state.predictor < -32766) state.predictor = -32767;
      int32_t index = state.stepIndex + kImaIndexTable[code];
      if (index < 0) index = 0;
      if (index > 88) index = 88;
      state.stepIndex = static_cast<int16_t>(index);
      state.step = kImaStepTable[index];
      ++state.nibbleCounter;
      sample = state.predictor;
    }
    // Eight-bit output is the high byte with its top bit flipped, so silence is 0x80.
    if (state.outputBits == 8) {
      *state.output++ = static_cast<uint8_t>(((sample >> 8) & 0xFF) ^ 0x80);
    } else {
      const uint16_t word = static_cast<uint16_t>(static_cast<int16_t>(sample));
      *state.output++ = static_cast<uint8_t>(word & 0xFF);
      *state.output++ = static_cast<uint8_t>(word >> 8);
    }
  }
  return consumed;
}
