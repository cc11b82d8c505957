// IMA ADPCM decoding against the published step and index tables.
#include "platform/sound/ImaAdpcm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The standard IMA ADPCM tables, as published.
constexpr int kStandardSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Bit 3 of a code is only its sign, so the second half repeats the first. Codes 0 to 3 shrink the
// next step by one entry, while 4 to 7 grow it by 2, 4, 6 or 8.
constexpr int kStandardIndex[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// An independent decoder of the same stream: low nibble first, the predictor
// kept within -32767..32767.
std::vector<int16_t> ReferenceDecode(const std::vector<uint8_t>& in, size_t samples) {
  std::vector<int16_t> out;
  int predictor = 0, index = 0;
  for (size_t n = 0; n < samples; ++n) {
    const uint8_t byte = in[n / 2];
    const int code = (n % 2 == 0) ? (byte & 0xF) : (byte >> 4);
    const int step = kStandardSteps[index];
    // The eighth of a step is added whatever the code, so code 0 still moves the predictor: at
    // step 16 it adds 2.
    int diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    predictor += (code & 8) ? -diff : diff;
    if (predictor > 32767) predictor = 32767;
    if (predictor < -32767) predictor = -32767;
    // The index moves only after the step has been used, so a code sets the step size of the next
    // sample. Code 7 from index 0 leads to entry 8, step 16.
    index += kStandardIndex[code];
    index = index < 0 ? 0 : (index > 88 ? 88 : index);
    out.push_back(static_cast<int16_t>(predictor));
  }
  return out;
}

std::vector<int16_t> Decode(const std::vector<uint8_t>& in, size_t samples, uint32_t* consumed = nullptr) {
  // The 0xEE fill makes any output the decoder leaves unwritten read back as -4370, which can't
  // pass for silence.
  std::vector<uint8_t> bytes(samples * 2, 0xEE);
  ImaAdpcmState state;
  InitImaAdpcm(state);
  state.input = in.data();
  state.inputEnd = in.data() + in.size();
  state.output = bytes.data();
  const uint32_t used = DecodeImaAdpcm(state, static_cast<uint32_t>(samples * 2));
  if (consumed != nullptr) *consumed = used;
  std::vector<int16_t> out(samples);
  for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return out;
}

TEST(ImaAdpcm, TablesAreTheStandardOnes) {
  for (int i = 0; i < 89; ++i) EXPECT_EQ(kImaStepTable[i], kStandardSteps[i]) << "step " << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(kImaIndexTable[i], kStandardIndex[i]) << "index " << i;
}

TEST(ImaAdpcm, FirstCodesOfAByte) {
  // 0x07: code 7 first (7>>3 + 7 + 3 + 1 = 11), then code 0 at step 16 (+2).
  const std::vector<int16_t> out = Decode({0x07}, 2);
  EXPECT_EQ(out[0], 11);
  EXPECT_EQ(out[1], 13);
  // 0x0F: code 15 is code 7 negated.
  EXPECT_EQ(Decode({0x0F}, 1)[0], -11);
}

TEST(ImaAdpcm, SaturatesAtPlusAndMinus32767) {
  // Each code 7 raises the index by 8, so after 11 codes it sits at 88, the largest step. One more
  // code there adds 61436, which is beyond the whole positive range and must be clamped.
  const std::vector<int16_t> up = Decode(std::vector<uint8_t>(200, 0x77), 400);
  EXPECT_EQ(up.back(), 32767);
  const std::vector<int16_t> down = Decode(std::vector<uint8_t>(200, 0xFF), 400);
  EXPECT_EQ(down.back(), -32767);
  for (int16_t s : down) EXPECT_NE(s, -32768);
}

TEST(ImaAdpcm, MatchesTheReferenceOnNoise) {
  // The fixed seed gives the same 5000 bytes on each run, so a mismatch can be reproduced.
  std::mt19937 rng(12345);
  std::vector<uint8_t> in(5000);
  for (uint8_t& b : in) b = static_cast<uint8_t>(rng());
  uint32_t consumed = 0;
  EXPECT_EQ(Decode(in, in.size() * 2, &consumed), ReferenceDecode(in, in.size() * 2));
  EXPECT_EQ(consumed, in.size());
}

TEST(ImaAdpcm, StopsAtTheEndOfItsInput) {
  // Three bytes give six samples; the rest are silence and nothing more is read.
  const std::vector<uint8_t> in = {0x77, 0x77, 0x77};
  uint32_t consumed = 0;
  const std::vector<int16_t> out = Decode(in, 10, &consumed);
  EXPECT_EQ(consumed, 3u);
  // Only six samples are asked for here, because a seventh would make the reference read past the
  // three bytes.
  const std::vector<int16_t> expected = ReferenceDecode(in, 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], expected[i]);
  for (int i = 6; i < 10; ++i) EXPECT_EQ(out[i], 0);
}

}  // namespace
