/*
 * Turns loaded resource payloads into playable PCM. The Sound and SoundC constructors pass their
 * payload through DecodePayload with the matching decoder, and Adopt copies the result into a
 * block the VSound owns. A failed decode is traced and leaves an object with null Data() and zero
 * length; the caller gets no error code. InstallSoundResources registers the functions that create
 * the two classes.
 */
#include "platform/sound/Sound.h"

#include <cstring>
#include <string>

#include "platform/system/StartupValues.h"
#include "platform/resources/ResourceManager.h"
#include "platform/system/Debug.h"
#include "platform/system/Memory.h"

VSound::VSound(int32_t type, int32_t id, ResourceManager* manager) : Resource(type, id, manager, 1) {}

VSound::~VSound() = default;

void* VSound::Data() { return pcmData_; }

void VSound::Release() {
  if (ResourceManager* manager = GetManager()) manager->Release(this);
}

// The block can be larger than this: a WAVE with 10 data bytes in 16-bit stereo has length 2 and
// plays 8.
uint32_t VSound::GetPcmBytes() const { return length_ * static_cast<uint32_t>(SoundBlockAlign(format_)); }

const uint8_t* VSound::LockPcm() {
  return pcm_ != nullptr ? static_cast<const uint8_t*>(pcm_->Lock()) : nullptr;
}

void VSound::UnlockPcm() {
  if (pcm_ != nullptr) pcm_->Unlock();
}

// The payload can go first because `decoded` holds its own copy of the samples. The fields are set
// only once the new block is filled, so each early return leaves a newly built sound without
// format or PCM.
void VSound::Adopt(PcmSound&& decoded) {
  FreePayload();
  if (decoded.format == kSoundFormatNone || decoded.pcm.empty()) return;
  auto block = std::make_unique<UniHandle>(static_cast<uint32_t>(decoded.pcm.size()));
  void* bytes = block->Lock();
  if (bytes == nullptr) return;  // no memory: the sound stays silent
  std::memcpy(bytes, decoded.pcm.data(), decoded.pcm.size());
  block->Unlock();
  format_ = decoded.format;
  rate_ = decoded.rate;
  length_ = decoded.length;
  pcm_ = std::move(block);
  pcmData_ = pcm_->Lock();
  if (Startup().waveDeviceBits == 8) ConvertTo8Bit();
}

void VSound::ConvertTo8Bit() {
  // A sound without PCM has no 16-bit format, so it leaves here too.
  if (format_ != kSoundFormat16Mono && format_ != kSoundFormat16Stereo) return;
  DebugPrint("Converting 16bit sound to 8bit.\n");
  PcmSound sound;
  sound.format = format_;
  sound.rate = rate_;
  sound.length = length_;
  const auto* bytes = static_cast<const uint8_t*>(pcmData_);
  sound.pcm.assign(bytes, bytes + pcm_->GetSize());
  ConvertPcmTo8Bit(sound);
  auto block = std::make_unique<UniHandle>(static_cast<uint32_t>(sound.pcm.size()));
  void* narrow = block->Lock();
  if (narrow == nullptr) return;  // keep the 16-bit PCM rather than nothing
  std::memcpy(narrow, sound.pcm.data(), sound.pcm.size());
  block->Unlock();
  // Replacing the block destroys the old one, so pointers taken earlier from Data or LockPcm
  // become stale. Length and rate stay, since the frame count is unchanged.
  pcm_ = std::move(block);
  pcmData_ = pcm_->Lock();
  format_ = sound.format;
}

namespace {

using Decoder = bool (*)(const uint8_t*, size_t, PcmSound&, std::string*);

/// Decodes the resource's payload with `decode`, tracing why when it fails.
PcmSound DecodePayload(const Resource& resource, const char* kind, Decoder decode) {
  PcmSound pcm;
  const uint8_t* payload = resource.Bytes();
  if (payload == nullptr) return pcm;
  std::string problem;
  if (!decode(payload, resource.GetSize(), pcm, &problem)) {
    DebugPrint("%s %d: %s; it stays silent.\n", kind, resource.GetResourceId(), problem.c_str());
  }
  return pcm;
}

}  // namespace

Sound::Sound(int32_t id, ResourceManager* manager) : VSound(kResWave, id, manager) {
  Adopt(DecodePayload(*this, "WAVE", &ReadWavePayload));
}

Sound::~Sound() = default;

SoundC::SoundC(int32_t id, ResourceManager* manager) : VSound(kResCompressed, id, manager) {
  Adopt(DecodePayload(*this, "CMP", &DecodeCmpPayload));
}

SoundC::~SoundC() = default;

namespace {

// The type is ignored: each class passes its own to VSound.
Resource* CreateSound(int32_t /*type*/, int32_t id, ResourceManager* manager) { return new Sound(id, manager); }
Resource* CreateSoundC(int32_t /*type*/, int32_t id, ResourceManager* manager) { return new SoundC(id, manager); }

}  // namespace

void InstallSoundResources() {
  // The manager asks for the "CMP " form first and falls back on the "WAVE" one.
  ResourceManager::SetCreator(kResWave, &CreateSound);
  ResourceManager::SetCreator(kResCompressed, &CreateSoundC);
}
