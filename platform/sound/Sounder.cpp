/*
 * Plays sound effects, speech and one looping song through a software mixer that an audio device
 * pulls from. PlaySound fetches a decoded sound, puts it in a free channel and hands it to
 * StartSound, which locks its PCM and gives it to the mixer. EndSound later frees the voice,
 * unlocks the PCM and releases the reference, in that order. Service has to run regularly: it
 * pumps the device and turns mixer events into window messages that come back as EndSoundByHandle
 * and RefillSong. With waveOut_ set, one voice plays at a time and Service ends sounds by their
 * end ticks.
 */
#include "platform/sound/Sounder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/system/StartupValues.h"
#include "platform/host/Host.h"
#include "platform/host/WinMessages.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Song.h"
#include "platform/sound/Sound.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/Memory.h"
#include "platform/system/Random.h"
#include "platform/system/Services.h"
#include "platform/system/Ticks.h"

namespace {

/// The notices the window procedure hands back.
constexpr uintptr_t kNoticeBufferDone = 0xA000;
constexpr uintptr_t kNoticeSample = 0xA003;
constexpr int kNoticeEndSample = 0x4000;

/// Loudness of each side for sounds, and for music (quiet, or loud while the
/// game says nothing speaks over it).
constexpr uint16_t kSoundVolume = 0x7FFF;
constexpr uint16_t kMusicVolumeQuiet = 0x2FFF;
constexpr uint16_t kMusicVolumeLoud = 0x6FFF;
constexpr uint32_t kPanCentre = 0x8000;
constexpr int kShortBufferFrames = 512;
constexpr int kLongBufferFrames = 1024;
/// Ticks between attempts to open a device that failed to open.
constexpr int32_t kReopenTicks = 600;
/// Ticks of slack added to every pass of a sound when its end tick is worked out.
constexpr int32_t kEndSlackTicks = 15;

/// The one sound output, serviced before every resource load.
Sounder* g_liveSounder = nullptr;

// A plain function, because the resource manager takes a callback without an object; it reaches
// the sounder through the global, which is null outside a sounder's lifetime.
void ServiceBeforeLoad() {
  if (g_liveSounder != nullptr) g_liveSounder->Service();
}

// Converts at 60 ticks a second and drops the fraction: 1.5 seconds gives 90 + 15 = 105 ticks.
int32_t Ticks(double seconds) { return static_cast<int32_t>(seconds * 60.0 + kEndSlackTicks); }

/// A sound's PCM and play parameters as the mixer takes them, centred.
MixerSample SampleOf(const VSound& sound, const uint8_t* pcm) {
  // The sample only points at the PCM, so the caller must keep the sound locked until the mixer
  // has freed the voice.
  MixerSample sample;
  sample.pcm = pcm;
  sample.frames = sound.GetLength();
  sample.format = sound.GetFormat();
  sample.rate = sound.GetRate();
  sample.loopCount = sound.loopCount;
  sample.volumeLeft = sample.volumeRight = kSoundVolume;
  sample.pan = kPanCentre;
  return sample;
}

}  // namespace

int32_t SoundGameTime() {
  // The hook wins over the host clock. End ticks, idle time and reopen delays are all compared on
  // this one clock; with neither source it stays at 0.
  if (Hooks().gameTime) return Hooks().gameTime();
  host::Host* h = host::Host::Get();
  return h ? static_cast<int32_t>(TicksAt(h->Milliseconds())) : 0;
}

SoundSettings SoundSettings::Read(VIniFile* settings) {
  SoundSettings s;
  if (settings != nullptr) {
    char text[16];
    settings->GetString("Sound", "On", text, sizeof text);
    s.enabled = strcasecmp(text, "On") == 0;
    s.waveOut = settings->GetInt("UseWaveOut", 0) != 0;
    s.shortBuffer = settings->GetInt("UseDirectSound", 0) != 0;
  }
  // Applied after the file's values and also when there is no settings file, so the system
  // overrides a "UseWaveOut" of 0.
  if (Startup().win32s) s.waveOut = true;
  s.waveDeviceBits = Startup().waveDeviceBits;
  return s;
}

// --- VSounder ------------------------------------------------------------------

VSounder::VSounder(const SoundSettings& settings) : enabled_(settings.enabled ? 1 : 0) {}

// Ends no sounds: EndSound is pure virtual at this level, so the derived destructor has to empty
// the channels first.
VSounder::~VSounder() = default;

int32_t VSounder::PlaySound(int32_t soundId, ResourceManager* manager, int32_t loopCount, int32_t* playId,
                            int32_t reserved, int32_t pan, int32_t priority) {
  if (!enabled_ || soundId == 0) return 0;
  ResourceManager* fallback = nullptr;
  fallback = Services().defaultResources;
  if (manager == nullptr) manager = fallback;
  if (manager == nullptr) return 0;
  auto* sound = dynamic_cast<VSound*>(manager->Get(kResWave, soundId));
  // A sound that loaded but did not decode (format none) counts as missing too. Its reference is
  // given back before the second lookup replaces the pointer.
  if ((sound == nullptr || sound->GetFormat() == kSoundFormatNone) && fallback != nullptr && manager != fallback) {
    // A speech volume without this sound: the default manager may have it.
    if (sound != nullptr) sound->Release();
    sound = dynamic_cast<VSound*>(fallback->Get(kResWave, soundId));
  }
  if (sound == nullptr) return 0;
  if (sound->GetFormat() == kSoundFormatNone) {
    sound->Release();
    return 0;
  }
  sound->priority = priority;
  // Searching for null finds the lowest empty slot. With all 16 channels taken the new sound is
  // dropped; no playing sound is pushed out for it.
  const int32_t channel = FindChannel(nullptr);
  if (channel < 0) {
    sound->Release();
    return 0;
  }
  sound->reserved = reserved;
  sound->pan = pan;
  // From here the channel owns the reference, and EmptyChannel is what gives it back.
  sounds_[channel] = sound;
  sound->loopCount = loopCount;
  StartSound(channel, playId);
  // StartSound reports failure by emptying the channel. That may have released the sound, so the
  // slot is tested before the sound is touched again.
  if (sounds_[channel] == nullptr) return 0;
  // An endless sound has end tick -1, which makes this negative: at game time 500 the answer is
  // -501.
  return sound->endTick - SoundGameTime();
}

void VSounder::EndSoundById(int32_t playId, int32_t stop) {
  for (int32_t c = 0; c < kChannels; ++c) {
    if (sounds_[c] != nullptr && ids_[c] == playId) {
      EndSound(c, stop);
      return;
    }
  }
}

void VSounder::EndSoundByHandle(int32_t handle, int32_t stop) {
  for (int32_t c = 0; c < kChannels; ++c) {
    // Handles are 16 bits wide, so the message parameter is narrowed before comparing. The check
    // for a sound comes first because empty channels hold handle 0.
    if (sounds_[c] != nullptr && handles_[c] == static_cast<uint16_t>(handle)) {
      EndSound(c, stop);
      return;
    }
  }
}

int32_t VSounder::FindChannel(const VSound* sound) const {
  for (int32_t c = 0; c < kChannels; ++c) {
    if (sounds_[c] == sound) return c;
  }
  return -1;
}

bool VSounder::IsFirstChannelPlaying() const {
  const VSound* sound = sounds_[0];
  return sound != nullptr && (sound->endTick == -1 || sound->endTick >= SoundGameTime());
}

void VSounder::EmptyChannel(int32_t channel) {
  VSound* sound = sounds_[channel];
  // The slot is cleared before the release, so nothing running during the release can find the
  // sound through its channel.
  sounds_[channel] = nullptr;
  handles_[channel] = 0;
  ids_[channel] = 0;
  // Every channel took a reference of its own when its sound was got.
  if (sound != nullptr) sound->Release();
}

// --- Sounder -------------------------------------------------------------------

Sounder::Sounder() : Sounder(SoundSettings::Read(Services().settings)) {}

Sounder::Sounder(const SoundSettings& settings)
    : VSounder(settings), waveOut_(settings.waveOut), mixer_(std::make_unique<Mixer>()) {
  // The options and the mixer must be ready before InitDigital, which passes both to the device.
  deviceOptions_.bufferFrames = settings.shortBuffer ? kShortBufferFrames : kLongBufferFrames;
  InstallSoundResources();
  g_liveSounder = this;
  ResourceManager::SetLoadService(&ServiceBeforeLoad);
  // Starts the idle count at construction, so a device that is acquired but unused is not paused
  // at once.
  lastEndTime_ = SoundGameTime();
  if (!InitDigital()) {
    DebugPrint("Sound Error: no audio device; sounds are silent until one opens.\n");
  }
}

Sounder::~Sounder() {
  // A sounder created later has taken over the global and the load callback; destroying an older
  // one must leave them in place.
  if (g_liveSounder == this) {
    g_liveSounder = nullptr;
    ResourceManager::SetLoadService(nullptr);
  }
  // Set first, so that any StartSound from here on empties its channel instead of playing.
  outputEnabled_ = 0;
  EndSound(-1, 1);
  StopSong();
  // The device goes before the mixer it pulls from.
  device_.reset();
}

bool Sounder::InitDigital() {
  if (device_ != nullptr) return true;
  // Noted before the attempt, so a failed open also starts the waiting time that AcquireDriver
  // checks.
  lastOpenAttempt_ = SoundGameTime();
  device_ = host::OpenAudioDevice(mixer_.get(), deviceOptions_);
  acquired_ = false;
  return device_ != nullptr;
}

bool Sounder::AcquireDriver() {
  if (device_ == nullptr) {
    // Looking for a device that is not there takes a tenth of a second, so a
    // machine without one is asked again only now and then, not at every sound.
    if (SoundGameTime() - lastOpenAttempt_ < kReopenTicks) return false;
    if (!InitDigital()) return false;
  }
  // Resume is called only on the change from released to acquired; Service undoes it with Pause
  // after a quiet spell.
  if (!acquired_) {
    device_->Resume();
    acquired_ = true;
  }
  return true;
}

void Sounder::StartSound(int32_t channel, int32_t* playId) {
  VSound* sound = sounds_[channel];
  if (!outputEnabled_ || sound == nullptr) {
    EmptyChannel(channel);
    return;
  }
  uint16_t handle = 0;
  if (!waveOut_) {
    if (!AcquireDriver()) {
      EmptyChannel(channel);
      return;
    }
    // This lock lasts as long as the voice does. EndSound undoes it, and the failure branch below
    // has to undo it itself.
    const uint8_t* pcm = sound->LockPcm();
    if (pcm == nullptr) {
      DebugPrint("No Samples.\n");
      EmptyChannel(channel);
      return;
    }
    MixerSample sample = SampleOf(*sound, pcm);
    // A pan of -1 asks for the centre; other values go to the mixer as they are.
    sample.pan = sound->pan == -1 ? kPanCentre : static_cast<uint32_t>(sound->pan);
    handle = mixer_->StartSample(sample);
    if (handle == 0) {
      sound->UnlockPcm();
      EmptyChannel(channel);
      return;
    }
  } else {
    // Looks for a sound of non-zero priority on another channel. Such a sound turns away a new one
    // of priority 0; a new one with any other priority cuts off everything.
    bool guarded = false;
    for (int32_t c = 0; c < kChannels; ++c) {
      guarded = guarded || (c != channel && sounds_[c] != nullptr && sounds_[c]->priority != 0);
    }
    if (sound->priority == 0 && guarded) {
      EmptyChannel(channel);
      return;
    }
    for (int32_t c = 0; c < kChannels; ++c) {
      if (c != channel) EndSound(c, 1);
    }
    PlayWaveOut(sound);
  }
  // Stays 0 on the single-voice path, where the real handle is kept in waveOutHandle_.
  handles_[channel] = handle;
  // Ids are used up only by sounds that get this far, and they start at 1, so the 0 left in an
  // empty channel is no one's id.
  ids_[channel] = nextId_;
  if (playId != nullptr) *playId = nextId_;
  ++nextId_;
  // loopCount counts repeats after the first pass, and the slack is added to each pass. One second
  // of sound with loopCount 2 lasts 3 * (60 + 15) = 225 ticks.
  sound->endTick = sound->loopCount == -1
                       ? -1
                       : SoundGameTime() + (sound->loopCount + 1) *
                                               Ticks(static_cast<double>(sound->GetLength()) / sound->GetRate());
}

void Sounder::PlayWaveOut(VSound* sound) {
  const uint8_t* pcm = sound->LockPcm();
  if (pcm == nullptr) {
    DebugPrint("No Samples.\n");
    return;
  }
  // Recorded before the device is tried, because StopWaveOut needs it to undo the lock when a
  // later step fails.
  waveOutSound_ = sound;
  if (!AcquireDriver()) {
    DebugPrint("waveOutOpen error.\n");
    StopWaveOut();
    return;
  }
  // The single voice plays in the centre.
  waveOutHandle_ = mixer_->StartSample(SampleOf(*sound, pcm));
  if (waveOutHandle_ == 0) {
    DebugPrint("waveOutWrite error.\n");
    StopWaveOut();
  }
}

void Sounder::StopWaveOut() {
  // Works after a partial start as well: handle and sound are tested separately, and clearing both
  // makes a second call harmless.
  if (waveOutHandle_ != 0) mixer_->FreeSample(waveOutHandle_);
  waveOutHandle_ = 0;
  if (waveOutSound_ != nullptr) waveOutSound_->UnlockPcm();
  waveOutSound_ = nullptr;
}

void Sounder::EndSound(int32_t channel, int32_t stop) {
  DebugPrint("EndSound %d\n", channel);
  if (channel == -1) {
    for (int32_t c = 0; c < kChannels; ++c) EndSound(c, 1);
    return;
  }
  // Ending an empty channel does nothing, so a late end notice for a sound that is already gone is
  // ignored.
  if (channel < 0 || channel >= kChannels || sounds_[channel] == nullptr) return;
  if (!waveOut_) {
    // Freeing cuts a sample still playing and gives a finished one's voice back,
    // so `stop` changes nothing here.
    (void)stop;
    // The voice is freed before the PCM is unlocked, since the mixer reads those samples until
    // then.
    mixer_->FreeSample(handles_[channel]);
    sounds_[channel]->UnlockPcm();
  } else if (waveOutSound_ == sounds_[channel]) {
    StopWaveOut();
  }
  EmptyChannel(channel);
  lastEndTime_ = SoundGameTime();
}

int32_t Sounder::GetPosition(int32_t playId) {
  int32_t channel = -1;
  for (int32_t c = 0; c < kChannels && channel < 0; ++c) {
    if (sounds_[c] != nullptr && ids_[c] == playId) channel = c;
  }
  if (channel < 0) return -1;
  // Lets the device catch up first, so the byte count below is current.
  if (device_ != nullptr) device_->Pump();
  int64_t bytes = 0;
  if (!waveOut_) {
    bytes = mixer_->BytesProcessed(handles_[channel]);
  } else {
    const VSound* sound = sounds_[channel];
    // On this path a passed end tick counts as finished even while the channel is still filled;
    // Service relies on this -1 to end the sound.
    if (sound->endTick != -1 && sound->endTick < SoundGameTime()) return -1;
    if (waveOutSound_ == sound && waveOutHandle_ != 0) bytes = mixer_->BytesProcessed(waveOutHandle_);
  }
  if (bytes < 1) return -2;
  // Bytes become ticks: kAudioRate * kAudioFrameBytes bytes are one second and give 60. The 64-bit
  // type leaves room for the multiplication.
  return static_cast<int32_t>(bytes * 60 / host::kAudioRate / host::kAudioFrameBytes);
}

void Sounder::PostNotices() {
  host::Host* h = host::Host::Get();
  MixerEvent event;
  while (mixer_->TakeEvent(event)) {
    // The events are still taken out of the queue here, so they do not pile up when nobody can
    // receive them.
    if (waveOut_ || h == nullptr) continue;
    if (event.kind == MixerEvent::Kind::SampleDone) {
      h->PostMessage(host::WM_SOUND_NOTIFY, kNoticeSample, host::MakeLParam(kNoticeEndSample, event.handle));
    } else {
      h->PostMessage(host::WM_SOUND_NOTIFY, kNoticeBufferDone, event.buffer);
    }
  }
}

void Sounder::Service() {
  if (device_ != nullptr) device_->Pump();
  // Comes after the pump, so that events raised by it go out in the same call.
  PostNotices();
  if (!waveOut_) {
    bool silent = true;
    for (const VSound* s : sounds_) silent = silent && s == nullptr;
    // The device is only paused, not closed, and the next AcquireDriver resumes it. A song, even a
    // silent one, keeps it running.
    if (silent && acquired_ && song_ == nullptr && !Startup().win32s &&
        SoundGameTime() > lastEndTime_ + kIdleReleaseTicks) {
      device_->Pause();
      acquired_ = false;
    }
    return;
  }
  for (int32_t c = 0; c < kChannels; ++c) {
    // A position of -2 (not sounding yet) leaves the sound alone, and an endless one is never
    // ended here.
    if (sounds_[c] != nullptr && GetPosition(ids_[c]) == -1) EndSound(c, 1);
  }
}

// --- music ---------------------------------------------------------------------


void Sounder::PlaySong(int32_t songId) {
  if (waveOut_) return;  // the single-voice path has no music
  // 11 is the length of kSongIds and has to change with it.
  if (songId == -1) songId = kSongIds[RandomRange(11)];
  StartSong(songId != 0 ? new SongResource(songId, nullptr) : nullptr);
}

uint32_t Sounder::SongEnd() const { return song_->GetStreamOffset() + song_->GetStreamSize(); }

// The low four bits hold the buffer index and the rest the song serial: serial 3, buffer 5 gives
// 0x35. RefillSong takes it apart the same way.
intptr_t Sounder::SongBufferTag(int index) const {
  return static_cast<intptr_t>((static_cast<uint64_t>(songSerial_) << 4) | static_cast<uint64_t>(index));
}

void Sounder::StartSong(Resource* song) {
  // Takes ownership before the first return, so a song that cannot be played is still deleted.
  std::unique_ptr<Resource> owned(song);
  if (waveOut_) return;
  // The old song stops even if the new one turns out null or without a stream.
  if (song_ != nullptr) StopSong();
  if (owned == nullptr || owned->GetStream() == nullptr) return;
  if (!AcquireDriver()) return;
  song_ = std::move(owned);
  ++songSerial_;
  MixerSample format;
  format.format = kSoundFormat8Mono;
  format.rate = host::kAudioRate;
  // Asked once per song; a change of the hook's answer is heard from the next song on.
  const bool loud = Hooks().musicLoud != nullptr && Hooks().musicLoud();
  format.volumeLeft = format.volumeRight = loud ? kMusicVolumeLoud : kMusicVolumeQuiet;
  format.pan = kPanCentre;
  mixer_->StartStream(format);
  songPosition_ = song_->GetStreamOffset();
  for (SongBuffer& buffer : songBuffers_) {
    buffer.block = std::make_unique<UniHandle>(kSongBufferBytes);
    buffer.data = static_cast<uint8_t*>(buffer.block->Lock());
    if (buffer.data == nullptr) {
      DebugPrint("No memory for the music buffers.\n");
      return;  // the stream stays silent until the song is stopped
    }
    buffer.count = ReadSongBlock(buffer, false);
  }
  for (int i = 0; i < kSongBuffers; ++i) {
    // Empty blocks are left out. A song of 100000 bytes fills two, with 65536 and 34464 bytes, and
    // only those two are queued.
    if (songBuffers_[i].count != 0) mixer_->AddStreamBuffer(SongBufferTag(i), songBuffers_[i].data, songBuffers_[i].count);
  }
}

uint32_t Sounder::ReadSongBlock(SongBuffer& buffer, bool refill) {
  const uint32_t end = SongEnd();
  std::FILE* file = song_->GetStream();
  size_t got = 0;
  // The file may be an archive's, shared with every other read from it.
  if (std::fseek(file, static_cast<long>(songPosition_), SEEK_SET) == 0) {
    got = std::fread(buffer.data, 1, kSongBufferBytes, file);
  }
  // Guards the unsigned subtraction, which would wrap to a huge count if the position were past
  // the end.
  const uint32_t left = end > songPosition_ ? end - songPosition_ : 0;
  if (!refill) {
    // The first fill reads each block once and stops at the song's end.
    const uint32_t count = std::min<uint32_t>({left, kSongBufferBytes, static_cast<uint32_t>(got)});
    songPosition_ += count;
    return count;
  }
  uint32_t count;
  if (got == kSongBufferBytes && left >= kSongBufferBytes) {
    count = kSongBufferBytes;
    songPosition_ += kSongBufferBytes;
    return count;
  }
  // The end of the song (or of the file): what is left, then the next pass.
  count = std::min<uint32_t>(left, static_cast<uint32_t>(got));
  songPosition_ = song_->GetStreamOffset();
  DebugPrint("Starting next song loop.\n");
  return count;
}

void Sounder::RefillSong(intptr_t buffer) {
  if (song_ == nullptr) return;
  const uint64_t tag = static_cast<uint64_t>(buffer);
  const int index = static_cast<int>(tag & 0xF);
  // Rejects notices that were still in the message queue when the song changed, and blocks that
  // were never allocated.
  if ((tag >> 4) != songSerial_ || index >= kSongBuffers || songBuffers_[index].data == nullptr) return;
  SongBuffer& b = songBuffers_[index];
  b.count = ReadSongBlock(b, true);
  mixer_->AddStreamBuffer(SongBufferTag(index), b.data, b.count);
}

void Sounder::StopSong() {
  // The stream stops before the blocks are freed, because the mixer plays straight from them.
  // Without a song this does no harm.
  mixer_->StopStream();
  for (SongBuffer& buffer : songBuffers_) buffer = SongBuffer{};
  song_.reset();
}
