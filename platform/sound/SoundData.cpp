/*
 * Converts between stored sound payloads and PcmSound, the decoded form with a format code, rate,
 * length in frames and PCM bytes. DecodeSoundResource picks a decoder by tag: ReadWavePayload
 * copies the samples out of a RIFF file, and DecodeCmpPayload expands ADPCM codes to 16-bit mono.
 * Both report failure through Fail, which empties the result. ConvertPcmTo8Bit narrows a decoded
 * sound in place, and EncodeWavFile writes one back as a WAVE file. No state is kept between
 * calls.
 */
#include "platform/sound/SoundData.h"

#include <algorithm>
#include <cstring>

#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/RiffReader.h"

namespace {

constexpr uint32_t kWaveForm = FourCC('W', 'A', 'V', 'E');
constexpr uint32_t kFmtChunk = FourCC('f', 'm', 't', ' ');
constexpr uint32_t kDataChunk = FourCC('d', 'a', 't', 'a');
constexpr uint16_t kWaveFormatPcm = 1;
constexpr size_t kFmtBytes = 16;
constexpr size_t kCmpDecodedSizeOffset = 8;

// Resets `out` so that no caller sees a half-filled sound, and returns false so that a decoder can
// leave with `return Fail(...)`. `problem` may be null.
bool Fail(PcmSound& out, std::string* problem, const char* text) {
  out = PcmSound{};
  if (problem != nullptr) *problem = text;
  return false;
}

/// The format code from the channel count and bits, or, for other bit depths,
/// from the channel count and block align.
int32_t FormatFromFmt(uint16_t channels, uint16_t bits, uint16_t blockAlign) {
  if (bits == 8 || bits == 16) {
    if (channels == 1) return bits == 8 ? kSoundFormat8Mono : kSoundFormat16Mono;
    if (channels == 2) return bits == 8 ? kSoundFormat8Stereo : kSoundFormat16Stereo;
    return kSoundFormatNone;
  }
  // Here the container size decides: 12-bit mono samples with block align 2 count as 16-bit mono,
  // while 24-bit mono with block align 3 has no format code.
  if (channels == 1 && blockAlign == 1) return kSoundFormat8Mono;
  if (channels == 1 && blockAlign == 2) return kSoundFormat16Mono;
  if (channels == 2 && blockAlign == 2) return kSoundFormat8Stereo;
  if (channels == 2 && blockAlign == 4) return kSoundFormat16Stereo;
  return kSoundFormatNone;
}

}  // namespace

int SoundBlockAlign(int32_t format) {
  switch (format) {
    case kSoundFormat8Mono: return 1;
    case kSoundFormat8Stereo: return 2;
    case kSoundFormat16Mono: return 2;
    case kSoundFormat16Stereo: return 4;
    default: return 0;
  }
}

int SoundBits(int32_t format) {
  if (format == kSoundFormat8Mono || format == kSoundFormat8Stereo) return 8;
  if (format == kSoundFormat16Mono || format == kSoundFormat16Stereo) return 16;
  return 0;
}

int SoundChannels(int32_t format) {
  if (format == kSoundFormat8Mono || format == kSoundFormat16Mono) return 1;
  if (format == kSoundFormat8Stereo || format == kSoundFormat16Stereo) return 2;
  return 0;
}

// Rates between two supported ones go down to the lower, and anything below the lowest goes up to
// it. The result is thus one of the three rate constants, whatever the file states; the samples
// themselves are not resampled.
uint16_t SnapSoundRate(uint32_t samplesPerSecond) {
  const uint16_t rate = static_cast<uint16_t>(samplesPerSecond & 0xFFFF);
  if (rate == kSoundRateLow || rate == kSoundRateMid || rate == kSoundRateHigh) return rate;
  if (rate < kSoundRateMid) return kSoundRateLow;
  if (rate < kSoundRateHigh) return kSoundRateMid;
  return kSoundRateHigh;
}

bool ReadWavePayload(const uint8_t* data, size_t size, PcmSound& out, std::string* problem) {
  RiffReader riff(data, size);
  RiffChunk wave;
  switch (riff.DescendForm(kWaveForm, wave)) {
    case RiffError::None: break;
    case RiffError::Truncated: return Fail(out, problem, "truncated RIFF chunk");
    default: return Fail(out, problem, "not a RIFF WAVE file");
  }
  RiffChunk fmt;
  // Descend starts at the first chunk on each call, so the "fmt " and "data" chunks may come in
  // either order, with other complete chunks around them.
  if (RiffReader::Descend(wave, kFmtChunk, fmt) != RiffError::None) {
    return Fail(out, problem, "no complete \"fmt \" chunk");
  }
  // Guards the fixed-offset reads below, the last of which ends at byte 16. A longer chunk is
  // accepted and its extra bytes are ignored.
  if (fmt.size < kFmtBytes) return Fail(out, problem, "\"fmt \" chunk too short");
  const uint16_t formatTag = ReadLe16(fmt.data);
  const uint16_t channels = ReadLe16(fmt.data + 2);
  const uint32_t samplesPerSecond = ReadLe32(fmt.data + 4);
  const uint16_t blockAlign = ReadLe16(fmt.data + 12);
  const uint16_t bits = ReadLe16(fmt.data + 14);
  if (formatTag != kWaveFormatPcm) return Fail(out, problem, "not PCM data");
  const int32_t format = FormatFromFmt(channels, bits, blockAlign);
  if (format == kSoundFormatNone) return Fail(out, problem, "unsupported channels or sample size");

  RiffChunk samples;
  switch (RiffReader::Descend(wave, kDataChunk, samples)) {
    case RiffError::None: break;
    case RiffError::Truncated: return Fail(out, problem, "\"data\" chunk runs past the payload");
    default: return Fail(out, problem, "no \"data\" chunk");
  }
  out.format = format;
  out.rate = SnapSoundRate(samplesPerSecond);
  // The block align cannot be 0 here, because kSoundFormatNone was refused above. The division
  // drops a partial last frame from the length: 10 bytes of 16-bit stereo give 2 frames, though
  // `pcm` keeps all 10 bytes.
  out.length = samples.size / static_cast<uint32_t>(SoundBlockAlign(format));
  out.pcm.assign(samples.data, samples.data + samples.size);
  return true;
}

bool DecodeCmpPayload(const uint8_t* data, size_t size, PcmSound& out, std::string* problem) {
  if (data == nullptr || size < kCmpHeaderBytes) return Fail(out, problem, "CMP header truncated");
  const uint32_t decodedBytes = ReadLe32(data + kCmpDecodedSizeOffset);
  const uint64_t samples = decodedBytes / 2;
  // Two codes per byte; a final odd sample may lack its byte and decodes as silence.
  const uint64_t needed = samples / 2;
  // Checked before the output is allocated, so a corrupt header cannot demand a buffer out of
  // proportion to the payload. A stated size of 10 bytes means 5 samples and needs 2 code bytes;
  // the fifth sample may be absent.
  if (needed > size - kCmpHeaderBytes) {
    return Fail(out, problem, "CMP data shorter than its stated decoded size");
  }
  out.format = kSoundFormat16Mono;
  out.rate = kSoundRateMid;
  out.length = static_cast<uint32_t>(samples);
  // Zero is silence in 16-bit PCM, so a sample the decoder does not write stays silent. The buffer
  // must reach its full size before `state.output` takes its address.
  out.pcm.assign(static_cast<size_t>(samples) * 2, 0);
  ImaAdpcmState state;
  InitImaAdpcm(state);
  state.input = data + kCmpHeaderBytes;
  state.inputEnd = data + size;
  state.output = out.pcm.data();
  state.outputBits = 16;
  DecodeImaAdpcm(state, static_cast<uint32_t>(samples * 2));
  return true;
}

bool ConvertPcmTo8Bit(PcmSound& sound) {
  if (sound.format != kSoundFormat16Mono && sound.format != kSoundFormat16Stereo) return false;
  const size_t count = static_cast<size_t>(sound.length) * static_cast<size_t>(SoundChannels(sound.format));
  std::vector<uint8_t> narrow(count);
  for (size_t i = 0; i < count; ++i) {
    // Keeps the high byte of the little-endian sample and flips its top bit, because 8-bit PCM is
    // unsigned around 0x80: 0x0000 becomes 0x80, 0x7FFF becomes 0xFF and 0x8000 becomes 0x00.
    narrow[i] = static_cast<uint8_t>(sound.pcm[2 * i + 1] ^ 0x80);
  }
  sound.pcm = std::move(narrow);
  sound.format = sound.format == kSoundFormat16Mono ? kSoundFormat8Mono : kSoundFormat8Stereo;
  return true;
}

std::vector<uint8_t> EncodeWavFile(const PcmSound& sound) {
  const uint32_t align = static_cast<uint32_t>(SoundBlockAlign(sound.format));
  // Takes the smaller of the two sizes so that the copy below stays inside `pcm`. An unknown
  // format has align 0 and yields a bare 44-byte header.
  const uint32_t dataBytes = static_cast<uint32_t>(
      std::min<uint64_t>(static_cast<uint64_t>(sound.length) * align, sound.pcm.size()));
  std::vector<uint8_t> file(44 + dataBytes + (dataBytes & 1u), 0);
  uint8_t* p = file.data();
  WriteLe32(p, FourCC('R', 'I', 'F', 'F'));
  // The RIFF size includes the pad byte but the "data" size does not: 5 data bytes make a 50-byte
  // file, with 42 here and 5 in the "data" header.
  WriteLe32(p + 4, static_cast<uint32_t>(file.size() - 8));
  WriteLe32(p + 8, kWaveForm);
  WriteLe32(p + 12, kFmtChunk);
  WriteLe32(p + 16, kFmtBytes);
  WriteLe16(p + 20, kWaveFormatPcm);
  WriteLe16(p + 22, static_cast<uint16_t>(SoundChannels(sound.format)));
  WriteLe32(p + 24, sound.rate);
  WriteLe32(p + 28, sound.rate * align);
  WriteLe16(p + 32, static_cast<uint16_t>(align));
  WriteLe16(p + 34, static_cast<uint16_t>(SoundBits(sound.format)));
  WriteLe32(p + 36, kDataChunk);
  WriteLe32(p + 40, dataBytes);
  if (dataBytes > 0) std::memcpy(p + 44, sound.pcm.data(), dataBytes);
  return file;
}

bool DecodeSoundResource(const char tag[4], const uint8_t* data, size_t size, PcmSound& out,
                         std::string* problem) {
  // Compares exactly four bytes, so `tag` needs no terminator and the trailing space of "CMP "
  // counts.
  if (std::memcmp(tag, "WAVE", 4) == 0) return ReadWavePayload(data, size, out, problem);
  if (std::memcmp(tag, "CMP ", 4) == 0) return DecodeCmpPayload(data, size, out, problem);
  return Fail(out, problem, "not a sound resource");
}
