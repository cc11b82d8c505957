#pragma once
// Sound resources: `VSound` owns a sound's decoded PCM and the play parameters
// the sound output keeps with it; `Sound` reads a "WAVE" resource (a RIFF WAVE
// file), `SoundC` decodes a "CMP " resource (IMA ADPCM speech). Sounds are
// decoded once, when loaded; playing never decodes.

#include <cstdint>
#include <memory>

#include "platform/resources/ResourceManager.h"
#include "platform/sound/SoundData.h"

class UniHandle;

/// The common sound resource.
class VSound : public Resource {
 public:
  /// A resource of `type` loaded in memory; nothing decoded yet.
  VSound(int32_t type, int32_t id, ResourceManager* manager);
  ~VSound() override;

  /// The PCM while the sound has any, else null: the manager's test for "has
  /// sound data".
  void* Data() override;
  bool IsLoaded() { return Data() != nullptr; }
  /// Hands the sound back to its own manager.
  void Release();
  /// 16-bit PCM becomes 8-bit (formats 3 and 4 only).
  void ConvertTo8Bit();

  int32_t GetFormat() const { return format_; }
  uint16_t GetRate() const { return rate_; }
  uint32_t GetLength() const { return length_; }
  /// Bytes of PCM the sound plays: block align x length.
  uint32_t GetPcmBytes() const;
  /// Locks the PCM while it plays (locks nest); null when there is none.
  const uint8_t* LockPcm();
  void UnlockPcm();

  // Play parameters, set by the sound output with each start.
  int32_t loopCount = 0;
  int32_t reserved = 0;
  int32_t pan = -1;
  int32_t priority = 0;
  int32_t endTick = 0;

 protected:
  /// Takes the decoded PCM (converted to 8-bit on an 8-bit wave device) and
  /// drops the resource's payload: the sound keeps only its PCM.
  void Adopt(PcmSound&& pcm);

 private:
  int32_t format_ = kSoundFormatNone;
  uint16_t rate_ = 0;
  uint32_t length_ = 0;
  std::unique_ptr<UniHandle> pcm_;
  /// The PCM's address: the block stays locked for the sound's life.
  void* pcmData_ = nullptr;
};

/// A sound read from a "WAVE" resource.
class Sound : public VSound {
 public:
  Sound(int32_t id, ResourceManager* manager);
  ~Sound() override;
};

/// A sound decoded from a "CMP " resource: 16-bit mono at 22050 samples a second.
class SoundC : public VSound {
 public:
  SoundC(int32_t id, ResourceManager* manager);
  ~SoundC() override;
};

/// Makes the resource managers serve sound requests (code 1) with these classes.
void InstallSoundResources();
