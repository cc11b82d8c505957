#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>

namespace host {

namespace {

/// Holds SDL's audio subsystem initialised for its own lifetime.
bool InitAudioSubsystem() { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

SDL_AudioSpec WantedSpec(int frames, SDL_AudioCallback callback, void* user) {
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = kAudioChannels;
  want.samples = static_cast<Uint16>(frames);
  want.callback = callback;
  want.userdata = user;
  return want;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioSource* source,
                                                     const AudioDeviceOptions& options) {
  if (!InitAudioSubsystem()) return nullptr;
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(source, 0, SDL_GetCurrentAudioDriver()));
  SDL_AudioSpec want = WantedSpec(options.bufferFrames, &SdlAudioDevice::Callback, device.get());
  SDL_AudioSpec have;
  // No changes allowed: SDL converts our fixed format to the hardware's.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) return nullptr;  // the destructor gives the subsystem back
  device->id_ = id;
  return device;
}

int SdlAudioDevice::ProbeBits() {
  if (!InitAudioSubsystem()) return 0;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have;
  // Let the device say which sample size it takes; without a callback nothing
  // is ever played.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FORMAT_CHANGE);
  int bits = 0;
  if (id != 0) {
    bits = SDL_AUDIO_BITSIZE(have.format) >= 16 ? 16 : 8;
    SDL_CloseAudioDevice(id);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return bits;
}

SdlAudioDevice::SdlAudioDevice(AudioSource* source, uint32_t id, const char* driver)
    : source_(source), id_(id), driver_(driver != nullptr ? driver : "sdl") {}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Resume() {
  SDL_PauseAudioDevice(id_, 0);
  paused_ = false;
}

void SdlAudioDevice::Pause() {
  SDL_PauseAudioDevice(id_, 1);
  paused_ = true;
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  device->source_->Render(reinterpret_cast<int16_t*>(stream), bytes / kAudioFrameBytes);
}

}  // namespace host
