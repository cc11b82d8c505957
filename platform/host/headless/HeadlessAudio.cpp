/*
 * Renders sound by the host's clock: Resume records a starting point, and each Pump pulls frames
 * from the source until the count matches the time elapsed since then.
 */
#include "platform/host/headless/HeadlessAudio.h"

#include <algorithm>

#include "platform/host/Host.h"

namespace host {

namespace {
uint64_t Now() {
  Host* h = Host::Get();
  return h != nullptr ? h->Milliseconds() : 0;
}
}  // namespace

HeadlessAudioDevice::HeadlessAudioDevice(AudioSource* source) : source_(source) {}

void HeadlessAudioDevice::Resume() {
  if (!paused_) return;
  paused_ = false;
  resumedMs_ = Now();
  renderedAtResume_ = rendered_;
}

void HeadlessAudioDevice::Pause() {
  if (paused_) return;
  // Renders what is due up to this moment; once paused_ is set, Pump does nothing.
  Pump();
  paused_ = true;
}

void HeadlessAudioDevice::Pump() {
  if (paused_) return;
  const uint64_t elapsed = Now() - resumedMs_;
  // Counted from the resume point, so rounding never accumulates between pumps.
  const uint64_t due = renderedAtResume_ + elapsed * kAudioRate / 1000;
  int16_t block[kChunkFrames * kAudioChannels];
  while (rendered_ < due) {
    const int frames = static_cast<int>(std::min<uint64_t>(due - rendered_, kChunkFrames));
    source_->Render(block, frames);
    if (tap_) tap_(block, frames);
    rendered_ += static_cast<uint64_t>(frames);
  }
}

}  // namespace host
