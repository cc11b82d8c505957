#pragma once
// The sound output's test bench: the headless host (virtual clock, message
// queue, silent device), a data folder of loose sound files and a default
// resource manager over it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Sounder.h"
#include "tests/platform/system/TempFolder.h"

class ResourceManager;
class Resource;

namespace sound_test {

class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture();
  ~SoundFixture() override;

  /// The default settings: sound on, the mixer path, a 16-bit device.
  static SoundSettings Settings() { return SoundSettings{}; }
  ResourceManager* manager() { return manager_.get(); }

  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
  /// "<id>.WAV": `frames` frames of 8-bit mono at `rate`.
  void WriteWave(int32_t id, uint32_t frames, uint32_t rate);
  /// "<id>.CMP": `samples` samples of speech.
  void WriteCmp(int32_t id, uint32_t samples);
  /// "<id>.WAV" as a song: the 44-byte header, `music`, and 2 bytes more.
  void WriteSongWave(int32_t id, const std::vector<uint8_t>& music);
  int32_t RefCount(const Resource* resource);
  /// Every debug trace from now on goes to `lines`.
  void CaptureTraces(std::vector<std::string>* lines);

 private:
  TempFolder folder_{"tavlo-sound-"};
  std::string savedData_;
  std::string savedProgram_;
  std::unique_ptr<ResourceManager> manager_;
};

/// Makes the host one that is not headless on a machine whose sound driver is
/// missing, so the SDL device is asked for and none opens.
void UseMachineWithoutSound();

}  // namespace sound_test
