#include "platform/host/AudioDevice.h"

#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessAudio.h"
#include "platform/host/sdl/SdlAudio.h"

namespace host {

namespace {
bool UseSilentDevice() {
  Host* h = Host::Get();
  return h != nullptr && h->IsHeadless();
}
}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioSource* source, const AudioDeviceOptions& options) {
  if (UseSilentDevice()) return std::make_unique<HeadlessAudioDevice>(source);
  return SdlAudioDevice::Open(source, options);
}

int ProbeWaveDeviceBits() {
  if (UseSilentDevice()) return 16;
  return SdlAudioDevice::ProbeBits();
}

}  // namespace host
