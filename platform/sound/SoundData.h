#pragma once
// Sound payloads and their decoded PCM: "WAVE" resources (RIFF WAVE files) and
// "CMP " resources (IMA ADPCM speech), the 16-bit to 8-bit conversion, and the
// standard .wav form a decoded sound can be written out in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Sound format codes.
enum SoundFormat : int32_t {
  kSoundFormatNone = 0,
  kSoundFormat8Mono = 1,
  kSoundFormat8Stereo = 2,
  kSoundFormat16Mono = 3,
  kSoundFormat16Stereo = 4,
};

/// The rates sounds play at; others are snapped to one of these.
constexpr uint16_t kSoundRateLow = 11025;
constexpr uint16_t kSoundRateMid = 22050;
constexpr uint16_t kSoundRateHigh = 44100;

/// Size of the header in front of the ADPCM data of a "CMP " payload.
constexpr size_t kCmpHeaderBytes = 32;

/// Decoded PCM: 8-bit samples unsigned, 16-bit signed little-endian, stereo
/// interleaved left first. `length` counts sample frames.
struct PcmSound {
  int32_t format = kSoundFormatNone;
  uint16_t rate = 0;
  uint32_t length = 0;
  std::vector<uint8_t> pcm;
};

/// Bytes per sample frame of a format: 1, 2, 2, 4; 0 for none.
int SoundBlockAlign(int32_t format);
/// Bits per sample (8 or 16) and channels (1 or 2) of a format; 0 for none.
int SoundBits(int32_t format);
int SoundChannels(int32_t format);

/// The rate a sound recorded at `samplesPerSecond` plays at: 11025, 22050 and
/// 44100 stay; others below 22050 become 11025, below 44100 22050, else 44100.
/// Only the low 16 bits of the stored rate count.
uint16_t SnapSoundRate(uint32_t samplesPerSecond);

/// Reads a RIFF WAVE payload. On failure `out` is left empty (format 0) and
/// `problem`, when given, says why; nothing outside the payload is read.
bool ReadWavePayload(const uint8_t* data, size_t size, PcmSound& out, std::string* problem = nullptr);

/// Decodes a "CMP " payload to 16-bit mono at 22050 samples per second. A payload
/// too short for the decoded size its header states is refused.
bool DecodeCmpPayload(const uint8_t* data, size_t size, PcmSound& out, std::string* problem = nullptr);

/// Turns 16-bit PCM (formats 3 and 4) into 8-bit: each sample's high byte,
/// made unsigned. Other formats are left alone. Returns true when it converted.
bool ConvertPcmTo8Bit(PcmSound& sound);

/// A standard PCM .wav file (44-byte header, then the samples) of `sound`.
std::vector<uint8_t> EncodeWavFile(const PcmSound& sound);

/// Decodes a sound resource by its four-character tag ("WAVE" or "CMP ") for
/// tools that turn resources into .wav files.
bool DecodeSoundResource(const char tag[4], const uint8_t* data, size_t size, PcmSound& out,
                         std::string* problem = nullptr);
