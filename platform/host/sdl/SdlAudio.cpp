#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstring>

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

/// The device the start-up probe opened, kept for the sound output's first open:
/// closing a device waits for SDL's audio thread to end (most of a tenth of a
/// second), which the start would otherwise pay twice.
std::unique_ptr<SdlAudioDevice> gProbedDevice;

/// Whether the probe holds SDL's audio subsystem. Giving it back waits for its
/// device-watching thread to wake (up to a tenth of a second), so a probe that
/// finds no device would hold up the start, and so would each later attempt of
/// the sound output to open one; held, the subsystem goes on watching for a
/// device plugged in later. Given back with ReleaseAudio().
bool gProbeHoldsAudio = false;

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenFor(AudioSource* source, int frames) {
  if (!InitAudioSubsystem()) return nullptr;
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(source, 0, SDL_GetCurrentAudioDriver()));
  device->frames_ = frames;
  SDL_AudioSpec want = WantedSpec(frames, &SdlAudioDevice::Callback, device.get());
  SDL_AudioSpec have;
  // No changes allowed: SDL converts our fixed format to the hardware's.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) return nullptr;  // the destructor gives the subsystem back
  device->id_ = id;
  return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioSource* source, const AudioDeviceOptions& options) {
  if (std::unique_ptr<SdlAudioDevice> probed = std::move(gProbedDevice)) {
    // Opened paused, so nothing has pulled from it yet.
    if (probed->frames_ == options.bufferFrames) {
      probed->source_ = source;
      return probed;
    }
  }
  return OpenFor(source, options.bufferFrames);
}

int SdlAudioDevice::ProbeBits() {
  gProbedDevice.reset();
  if (!gProbeHoldsAudio) gProbeHoldsAudio = InitAudioSubsystem();
  // Opened as the sound output will want it, and kept for it (paused, with no
  // source, it is never asked for a frame).
  gProbedDevice = OpenFor(nullptr, AudioDeviceOptions{}.bufferFrames);
  if (gProbedDevice == nullptr) return 0;
  // SDL converts our 16-bit frames for any device; where the driver tells the
  // device's own format, an 8-bit one says so.
  SDL_AudioSpec spec;
  SDL_zero(spec);
  char* name = nullptr;
  if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0) {
    SDL_free(name);
    if (spec.format != 0 && SDL_AUDIO_BITSIZE(spec.format) < 16) return 8;
  }
  return 16;
}

void SdlAudioDevice::ReleaseAudio() {
  gProbedDevice.reset();
  if (gProbeHoldsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gProbeHoldsAudio = false;
}

bool SdlAudioDevice::AudioHeld() { return gProbeHoldsAudio; }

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
  if (device->source_ == nullptr) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    return;
  }
  device->source_->Render(reinterpret_cast<int16_t*>(stream), bytes / kAudioFrameBytes);
}

}  // namespace host
