// Reading WAVE and CMP sound payloads, and the 8-bit conversion.
#include "platform/sound/SoundData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sound/RiffReader.h"
#include "tests/platform/sound/SoundFiles.h"

namespace {

using sound_test::MakeCmp;
using sound_test::MakeWave;
using sound_test::WaveSpec;

TEST(SoundData, RatesSnapToThePlayableOnes) {
  struct Case {
    uint32_t stored;
    uint16_t plays;
  } cases[] = {{8000, 11025},  {11025, 11025}, {16000, 11025}, {22050, 22050}, {32000, 22050},
               {44100, 44100}, {48000, 44100}, {0, 11025},     {96000, 22050}};  // 96000: low 16 bits 30464
  for (const Case& c : cases) {
    PcmSound sound;
    WaveSpec spec;
    spec.rate = c.stored;
    // The two calls build separate but equal files. Both temporaries live until the read has
    // returned, and the sound is checked only through its own fields afterwards.
    ASSERT_TRUE(ReadWavePayload(MakeWave(spec).data(), MakeWave(spec).size(), sound)) << c.stored;
    EXPECT_EQ(sound.rate, c.plays) << c.stored;
  }
}

TEST(SoundData, FormatAndLengthFromTheFmtChunk) {
  struct Case {
    const char* name;
    // The block align, not the bit depth, decides the sample width: align / channels is the bytes
    // per sample. 12-bit mono with align 2 counts as 16-bit, and 4-bit stereo with align 2 counts
    // as 8-bit.
    uint16_t channels, bits, align;
    uint32_t dataBytes;
    int32_t format;
    uint32_t length;
  } cases[] = {
      {"8-bit mono", 1, 8, 1, 1000, kSoundFormat8Mono, 1000},
      {"8-bit stereo", 2, 8, 2, 1000, kSoundFormat8Stereo, 500},
      {"16-bit mono", 1, 16, 2, 1000, kSoundFormat16Mono, 500},
      {"16-bit stereo", 2, 16, 4, 4000, kSoundFormat16Stereo, 1000},
      {"odd data size", 1, 16, 2, 1001, kSoundFormat16Mono, 500},
      {"12-bit by block align", 1, 12, 2, 1000, kSoundFormat16Mono, 500},
      {"4-bit stereo by block align", 2, 4, 2, 1000, kSoundFormat8Stereo, 500},
  };
  for (const Case& c : cases) {
    WaveSpec spec;
    spec.channels = c.channels;
    spec.bits = c.bits;
    spec.blockAlign = c.align;
    spec.data.assign(c.dataBytes, 0x55);
    const std::vector<uint8_t> file = MakeWave(spec);
    PcmSound sound;
    ASSERT_TRUE(ReadWavePayload(file.data(), file.size(), sound)) << c.name;
    EXPECT_EQ(sound.format, c.format) << c.name;
    EXPECT_EQ(sound.length, c.length) << c.name;
    // The PCM keeps every data byte even when the last frame is incomplete: 1001 bytes stay 1001,
    // while the length counts only 500 whole frames.
    EXPECT_EQ(sound.pcm.size(), c.dataBytes) << c.name;
  }
}

TEST(SoundData, ChunksAreFoundPastOthersAndTheirPadBytes) {
  WaveSpec spec;
  spec.extraBeforeFmt = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};  // odd size, pad byte
  spec.extraBeforeData = {'f', 'a', 'c', 't', 4, 0, 0, 0, 1, 2, 3, 4};
  // Five bytes make MakeWave add a pad byte after the data. The comparison below fails if the
  // reader takes that byte for sound.
  spec.data = {1, 2, 3, 4, 5};
  const std::vector<uint8_t> file = MakeWave(spec);
  PcmSound sound;
  ASSERT_TRUE(ReadWavePayload(file.data(), file.size(), sound));
  EXPECT_EQ(sound.pcm, spec.data);
}

TEST(SoundData, BadWavesAreSilentAndNeverReadPastThePayload) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // The good file is 108 bytes: 12 of RIFF header, 24 of "fmt " chunk, 8 of "data" header and 64
  // of sound. The cases below each spoil one aspect of such a file.
  const std::vector<uint8_t> good = MakeWave(WaveSpec{});
  cases.push_back({"empty", {}});
  cases.push_back({"not RIFF", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}});
  {
    std::vector<uint8_t> b = good;
    // Offset 8 holds the form type, after "RIFF" and the size, so only the kind of RIFF file
    // changes here.
    std::memcpy(b.data() + 8, "AVI ", 4);
    cases.push_back({"other form", b});
  }
  // The "data" header still states 64 bytes, but only 54 are left.
  cases.push_back({"truncated in the data", std::vector<uint8_t>(good.begin(), good.end() - 10)});
  // The "fmt " body starts at offset 20, so a cut at 30 leaves 10 of its 16 bytes.
  cases.push_back({"truncated in the header", std::vector<uint8_t>(good.begin(), good.begin() + 30)});
  {
    WaveSpec s;
    s.omitFmt = true;
    cases.push_back({"no fmt chunk", MakeWave(s)});
  }
  {
    WaveSpec s;
    s.omitData = true;
    cases.push_back({"no data chunk", MakeWave(s)});
  }
  {
    WaveSpec s;
    // 14 bytes end right after the block align, so the bits-per-sample field is missing.
    s.fmtBytes = 14;
    cases.push_back({"short fmt chunk", MakeWave(s)});
  }
  {
    WaveSpec s;
    // Format tag 1 is plain PCM, so tag 2 has to be refused before its bytes are taken for
    // samples.
    s.formatTag = 2;
    s.bits = 4;
    s.blockAlign = 256;
    cases.push_back({"compressed format", MakeWave(s)});
  }
  {
    WaveSpec s;
    s.channels = 3;
    cases.push_back({"three channels", MakeWave(s)});
  }
  {
    WaveSpec s;
    s.bits = 24;
    s.blockAlign = 3;
    cases.push_back({"24-bit", MakeWave(s)});
  }
  {
    WaveSpec s;
    // Added to the data offset of 44, this size passes the largest signed 32-bit value, so a
    // bounds check done in signed 32-bit arithmetic could be fooled.
    s.dataSizeOverride = 0x7FFFFFF0;
    cases.push_back({"data size beyond the payload", MakeWave(s)});
  }
  for (const Case& c : cases) {
    // An exact-size heap copy lets the address sanitizer catch any over-read.
    std::vector<uint8_t> exact(c.bytes);
    PcmSound sound;
    std::string problem;
    // The empty case passes a null pointer with size 0, which must be refused like the others. On
    // failure the caller gets no format, no PCM and a stated reason.
    EXPECT_FALSE(ReadWavePayload(exact.empty() ? nullptr : exact.data(), exact.size(), sound, &problem)) << c.name;
    EXPECT_EQ(sound.format, kSoundFormatNone) << c.name;
    EXPECT_TRUE(sound.pcm.empty()) << c.name;
    EXPECT_FALSE(problem.empty()) << c.name;
  }
}

TEST(SoundData, SixteenBitStereoConvertsToEightBit) {
  WaveSpec spec;
  spec.channels = 2;
  spec.bits = 16;
  spec.blockAlign = 4;
  spec.data.resize(4000);
  for (size_t i = 0; i < 2000; ++i) {
    // Steps of 33 run through the whole 16-bit range and wrap at i = 1986, so both signs and all
    // the high bytes are converted.
    const uint16_t v = static_cast<uint16_t>(i * 33);
    WriteLe16(&spec.data[2 * i], v);
  }
  const std::vector<uint8_t> file = MakeWave(spec);
  PcmSound sound;
  ASSERT_TRUE(ReadWavePayload(file.data(), file.size(), sound));
  ASSERT_EQ(sound.format, kSoundFormat16Stereo);
  ASSERT_EQ(sound.length, 1000u);
  ASSERT_TRUE(ConvertPcmTo8Bit(sound));
  EXPECT_EQ(sound.format, kSoundFormat8Stereo);
  // The length counts frames, so it stays at 1000 while the byte count halves from 4000 to 2000.
  EXPECT_EQ(sound.length, 1000u);
  ASSERT_EQ(sound.pcm.size(), 2000u);
  for (size_t i = 0; i < 2000; ++i) {
    const uint16_t v = static_cast<uint16_t>(i * 33);
    // Only the high byte is kept, and subtracting 128 moves it from signed to unsigned. For i =
    // 1000, v is 0x80E8, a large negative sample, and the result is 0.
    ASSERT_EQ(sound.pcm[i], static_cast<uint8_t>((v >> 8) - 128)) << i;
  }
}

TEST(SoundData, EightBitConversionOfSingleSamples) {
  struct Case {
    int16_t in;
    uint8_t out;
  } cases[] = {{0x1234, 0x92}, {-32768, 0x00}, {32767, 0xFF}, {0, 0x80}, {-1, 0x7F}};
  for (const Case& c : cases) {
    PcmSound sound;
    sound.format = kSoundFormat16Mono;
    sound.length = 1;
    sound.pcm = {static_cast<uint8_t>(c.in & 0xFF), static_cast<uint8_t>((c.in >> 8) & 0xFF)};
    ASSERT_TRUE(ConvertPcmTo8Bit(sound));
    EXPECT_EQ(sound.format, kSoundFormat8Mono);
    EXPECT_EQ(sound.pcm, std::vector<uint8_t>{c.out}) << c.in;
  }
  PcmSound eight;
  eight.format = kSoundFormat8Mono;
  // A sound that is already 8-bit has nothing to convert, and the call reports that by returning
  // false.
  EXPECT_FALSE(ConvertPcmTo8Bit(eight));
}

TEST(SoundData, CmpDecodesToSixteenBitMonoAt22050) {
  const std::vector<uint8_t> codes = {0x07, 0x70, 0x88, 0x1F};
  // The header states the decoded size in bytes. Each code byte holds two samples of two bytes,
  // hence the factor of 4: 4 codes give 16 bytes, or 8 samples.
  const std::vector<uint8_t> cmp = MakeCmp(static_cast<uint32_t>(codes.size() * 4), codes);
  PcmSound sound;
  ASSERT_TRUE(DecodeCmpPayload(cmp.data(), cmp.size(), sound));
  EXPECT_EQ(sound.format, kSoundFormat16Mono);
  EXPECT_EQ(sound.rate, 22050);
  EXPECT_EQ(sound.length, 8u);
  ASSERT_EQ(sound.pcm.size(), 16u);
  // The first code byte is 0x07, so its low nibble, 7, gives 11 and its high nibble, 0, adds 2.
  EXPECT_EQ(static_cast<int16_t>(ReadLe16(&sound.pcm[0])), 11);
  EXPECT_EQ(static_cast<int16_t>(ReadLe16(&sound.pcm[2])), 13);
}

TEST(SoundData, CmpSizesThatDisagreeWithThePayload) {
  const std::vector<uint8_t> codes(100, 0x34);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool decodes;
    // The length follows the stated size, at two bytes per sample. 398 bytes are 199 samples, one
    // more than 99 code bytes hold, and that is still accepted. 404 bytes would need a 101st code
    // byte and are refused.
    uint32_t length;
  } cases[] = {
      {"exact", MakeCmp(400, codes), true, 200},
      {"payload longer than stated", MakeCmp(200, codes), true, 100},
      {"odd sample count", MakeCmp(398, std::vector<uint8_t>(99, 0x34)), true, 199},
      {"payload shorter than stated", MakeCmp(404, codes), false, 0},
      {"huge stated size", MakeCmp(0xFFFFFFFF, codes), false, 0},
      {"header only", MakeCmp(0, {}), true, 0},
      {"header cut short", std::vector<uint8_t>(20, 0), false, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> exact(c.bytes);
    PcmSound sound;
    std::string problem;
    EXPECT_EQ(DecodeCmpPayload(exact.data(), exact.size(), sound, &problem), c.decodes) << c.name;
    EXPECT_EQ(sound.length, c.length) << c.name;
    EXPECT_EQ(sound.pcm.size(), c.length * 2) << c.name;
    // A reason is given exactly when decoding fails, and success must leave the string empty.
    EXPECT_EQ(problem.empty(), c.decodes) << c.name;
  }
}

TEST(SoundData, DecodedSoundsWriteOutAsStandardWavFiles) {
  const std::vector<uint8_t> cmp = MakeCmp(40, std::vector<uint8_t>(10, 0x5A));
  PcmSound speech;
  ASSERT_TRUE(DecodeSoundResource("CMP ", cmp.data(), cmp.size(), speech));
  const std::vector<uint8_t> wav = EncodeWavFile(speech);
  ASSERT_EQ(wav.size(), 44u + 40u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own 8 bytes of tag and size.
  EXPECT_EQ(ReadLe32(&wav[4]), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(ReadLe32(&wav[24]), 22050u);
  // The byte rate is 22050 frames of 2 bytes each. The sample rate is at offset 24 and the bits
  // per sample at 34.
  EXPECT_EQ(ReadLe32(&wav[28]), 44100u);
  EXPECT_EQ(ReadLe16(&wav[34]), 16);
  PcmSound back;
  ASSERT_TRUE(DecodeSoundResource("WAVE", wav.data(), wav.size(), back));
  EXPECT_EQ(back.format, speech.format);
  EXPECT_EQ(back.length, speech.length);
  EXPECT_EQ(back.pcm, speech.pcm);
  std::string problem;
  // The type string picks the decoder, so an unknown type fails even though the bytes are a valid
  // WAVE file.
  EXPECT_FALSE(DecodeSoundResource("TEX ", wav.data(), wav.size(), back, &problem));
}

}  // namespace
