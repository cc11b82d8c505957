/*
 * Sets up and tears down the surroundings of a sound test: a headless host, startup folders
 * pointing at a temporary folder, and a resource manager. The constructor saves the global startup
 * values and the destructor puts them back, so tests in one process don't affect each other. The
 * writers build payloads with MakeWave and MakeCmp and hand them to WriteFile, which names them by
 * resource id. Debug traces go through a file-level pointer, because the sink is a plain function.
 */
#include "tests/platform/sound/SoundFixture.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/StartupValues.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/resources/ResourceManager.h"
#include "platform/system/Debug.h"
#include "tests/platform/sound/SoundFiles.h"

namespace sound_test {

namespace {

// The vector belongs to the test that called CaptureTraces. While this is null, traces are
// dropped.
std::vector<std::string>* g_traces = nullptr;

void KeepTrace(const char* text) {
  if (g_traces != nullptr) g_traces->push_back(text);
}

/// The headless host, but claiming to be a real one: the sound output then asks
/// SDL for a device.
class NoSoundHost : public host::HeadlessHost {
 public:
  bool IsHeadless() const override { return false; }
};

}  // namespace

SoundFixture::SoundFixture() {
  host::Host::Install(std::make_unique<host::HeadlessHost>());
  savedData_ = Startup().dataFolder;
  savedProgram_ = Startup().programFolder;
  Startup().dataFolder = folder_.Path() + "/";
  Startup().programFolder = folder_.Path() + "/";
  // The manager is made last, when the host and both folders are already in place.
  manager_ = std::make_unique<ResourceManager>();
}

SoundFixture::~SoundFixture() {
  manager_.reset();
  SetDebugSink(nullptr);
  g_traces = nullptr;
  // The environment belongs to the whole process, so a driver name set by UseMachineWithoutSound
  // would otherwise carry over into later tests.
  unsetenv("SDL_AUDIODRIVER");
  Startup().dataFolder = savedData_;
  Startup().programFolder = savedProgram_;
  host::Host::Uninstall();
}

void SoundFixture::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = folder_.Path() + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // A failed ASSERT returns only from this function, and the calling test carries on.
  ASSERT_NE(f, nullptr) << path;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

void SoundFixture::WriteWave(int32_t id, uint32_t frames, uint32_t rate) {
  WaveSpec spec;
  spec.rate = rate;
  spec.data.resize(frames);
  // The samples alternate between 168 and 88, so no frame is silent.
  for (uint32_t i = 0; i < frames; ++i) spec.data[i] = static_cast<uint8_t>(128 + (i % 2 == 0 ? 40 : -40));
  WriteFile(std::to_string(id) + ".WAV", MakeWave(spec));
}

void SoundFixture::WriteCmp(int32_t id, uint32_t samples) {
  // Two samples share a code byte, rounded up: 5 samples state 10 decoded bytes and take 3 code
  // bytes.
  WriteFile(std::to_string(id) + ".CMP", MakeCmp(samples * 2, std::vector<uint8_t>((samples + 1) / 2, 0x17)));
}

void SoundFixture::WriteSongWave(int32_t id, const std::vector<uint8_t>& music) {
  WaveSpec spec;
  spec.data = music;
  spec.data.push_back(0x80);
  spec.data.push_back(0x80);
  const std::vector<uint8_t> file = MakeWave(spec);
  // The music must have an even length, since an odd one adds a pad byte and fails this check.
  ASSERT_EQ(file.size(), 44 + music.size() + 2);
  WriteFile(std::to_string(id) + ".WAV", file);
}

int32_t SoundFixture::RefCount(const Resource* resource) {
  ResourceNode* node = manager_->FindNodeOf(resource);
  // -1 means the manager has no node for the resource, which differs from a node with a count of
  // 0.
  return node != nullptr ? node->refCount : -1;
}

void SoundFixture::CaptureTraces(std::vector<std::string>* lines) {
  g_traces = lines;
  SetDebugSink(&KeepTrace);
}

void UseMachineWithoutSound() {
  // This replaces the host installed by the fixture, so it has to be called after the fixture is
  // constructed.
  host::Host::Install(std::make_unique<NoSoundHost>());
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
}

}  // namespace sound_test
