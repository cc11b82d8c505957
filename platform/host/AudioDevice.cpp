#include "platform/host/AudioDevice.h"

#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessAudio.h"
#include "platform/host/sdl/SdlAudio.h"

namespace host {

namespace {
// A failed open costs about 100 ms: right after a probe found no device, the
// sound output's first open is not tried again (it retries later on its own).
constexpr uint64_t kTrustFailedProbeMs = 2000;
uint64_t gFailedProbeAtMs = 0;

bool UseSilentDevice() {
  Host* h = Host::Get();
  return h != nullptr && h->IsHeadless();
}

uint64_t Now() {
  Host* h = Host::Get();
  return h != nullptr ? h->Milliseconds() : 0;
}
}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioSource* source, const AudioDeviceOptions& options) {
  if (UseSilentDevice()) return std::make_unique<HeadlessAudioDevice>(source);
  if (gFailedProbeAtMs != 0 && Now() - gFailedProbeAtMs < kTrustFailedProbeMs) return nullptr;
  return SdlAudioDevice::Open(source, options);
}

int ProbeWaveDeviceBits() {
  if (UseSilentDevice()) return 16;
  const int bits = SdlAudioDevice::ProbeBits();
  gFailedProbeAtMs = bits == 0 ? Now() : 0;
  return bits;
}

}  // namespace host
