#pragma once
// The sound output: 16 channels of sound effects and speech mixed at once, and
// one looping music track streamed from disk. `VSounder` holds what does not
// depend on the device (the channels, play ids, the "Sound" setting); `Sounder`
// plays through our own mixer on the host's audio device.
//
// The device thread only mixes. What it reports (a sample that has finished, a
// stream buffer that has played) is posted by `Sounder::Service`, on the main
// thread, as the window message WM_SOUND_NOTIFY, which the window procedure hands
// back: first parameter 0xA000 -> `Sounder::RefillSong` (second parameter);
// 0xA003 with the second parameter's low word 0x4000 ->
// `VSounder::EndSoundByHandle` (its high word, 0).
//
// Settings (section "Settings" of the settings file):
// - "Sound": "On" (any letter case, the default) plays sounds; anything else
//   makes every PlaySound answer 0 without loading anything. Music is not
//   affected.
// - "UseWaveOut": 1 plays through the single-voice path: one sound at a time
//   (a sound of priority 0 never cuts off one of higher priority), no music, no
//   end notices; the service ends a sound once its end tick has passed.
// - "UseDirectSound": 1 asks the device for a short buffer (512 frames, about
//   23 ms) instead of the usual 1024 (about 46 ms): quicker response to new
//   sounds at the cost of more wake-ups of the audio thread.

#include <cstdint>
#include <memory>

#include "platform/host/AudioDevice.h"
#include "platform/sound/Songs.h"
#include "platform/system/Object.h"

class Mixer;
class Resource;
class ResourceManager;
class UniHandle;
class VIniFile;
class VSound;

/// What the sound output is told at construction.
struct SoundSettings {
  /// "Sound" is "On".
  bool enabled = true;
  /// "UseWaveOut" is set, or the system is Win32s.
  bool waveOut = false;
  /// "UseDirectSound" is set.
  bool shortBuffer = false;
  /// The start-up checks' wave device bits.
  int waveDeviceBits = 16;

  /// The settings file's values (defaults when `settings` is null) and the
  /// start-up values.
  static SoundSettings Read(VIniFile* settings);
};

/// The device-independent part.
class VSounder : public Object {
 public:
  static constexpr int32_t kChannels = 16;

  explicit VSounder(const SoundSettings& settings);
  ~VSounder() override;

  /// Ends the sound on `channel` (-1: every channel, with stop); `stop` cuts a
  /// sound that is still playing.
  virtual void EndSound(int32_t channel, int32_t stop) = 0;
  /// Ticks played by the sound `playId`; -1 when no channel plays it, -2 while
  /// it has not started sounding.
  virtual int32_t GetPosition(int32_t playId) = 0;
  /// Starts the sound put on `channel`; writes its play id to `playId` (when
  /// given). Empties the channel when it cannot play.
  virtual void StartSound(int32_t channel, int32_t* playId) = 0;

  /// Plays sound resource `soundId`: from `manager` when it has that sound, else
  /// from the application's default manager. Returns the ticks until it ends
  /// (negative for an endless sound), or 0 when nothing started.
  int32_t PlaySound(int32_t soundId, ResourceManager* manager, int32_t loopCount, int32_t* playId,
                    int32_t reserved, int32_t pan, int32_t priority);
  /// `EndSound` on the channel playing `playId` / holding output handle
  /// `handle`; nothing when none does.
  void EndSoundById(int32_t playId, int32_t stop);
  void EndSoundByHandle(int32_t handle, int32_t stop);
  /// The first channel holding `sound` (null: the first free one), or -1.
  int32_t FindChannel(const VSound* sound) const;
  /// Channel 0 holds a sound that is endless or whose end tick is not past.
  bool IsFirstChannelPlaying() const;

  bool IsEnabled() const { return enabled_ != 0; }
  VSound* GetChannelSound(int32_t channel) const { return sounds_[channel]; }
  int32_t GetChannelId(int32_t channel) const { return ids_[channel]; }
  uint16_t GetChannelHandle(int32_t channel) const { return handles_[channel]; }

 protected:
  /// Clears the channel and gives back its reference to the sound.
  void EmptyChannel(int32_t channel);

  VSound* sounds_[kChannels] = {};
  uint16_t handles_[kChannels] = {};
  int32_t ids_[kChannels] = {};
  int32_t enabled_ = 1;
  int32_t nextId_ = 1;
};

/// The sound output of the run.
class Sounder : public VSounder {
 public:
  /// Song ids PlaySong(-1) chooses from (platform/sound/Songs.h).
  static constexpr const int32_t (&kSongIds)[11] = kCasinoSongs;
  static constexpr int32_t kSongBuffers = 8;
  static constexpr uint32_t kSongBufferBytes = 65536;
  /// Ticks without sound or music after which the device is released.
  static constexpr int32_t kIdleReleaseTicks = 300;

  /// Reads the application's settings.
  Sounder();
  explicit Sounder(const SoundSettings& settings);
  ~Sounder() override;

  void EndSound(int32_t channel, int32_t stop) override;
  int32_t GetPosition(int32_t playId) override;
  void StartSound(int32_t channel, int32_t* playId) override;

  /// Once per frame and before every resource load: lets the device catch up,
  /// posts its notices, and releases the device after a quiet spell (or, on the
  /// single-voice path, ends the sounds that are over).
  void Service();

  /// -1 plays one of kSongIds at random, 0 stops the music, else song `songId`
  /// (a "WAVE" resource streamed from disk).
  void PlaySong(int32_t songId);
  /// Makes `song` (a streamed resource; owned from now on) the music; null only
  /// stops it.
  void StartSong(Resource* song);
  void StopSong();
  /// Refills and re-queues the song buffer named by a notice.
  void RefillSong(intptr_t buffer);
  /// The song streaming now, or null.
  Resource* GetSong() const { return song_.get(); }

  // For tests and tools.
  bool IsWaveOut() const { return waveOut_; }
  bool HasDevice() const { return device_ != nullptr; }
  bool IsDeviceAcquired() const { return acquired_; }
  host::AudioDevice* GetDevice() const { return device_.get(); }
  uint32_t GetSongPosition() const { return songPosition_; }
  /// Byte count of song buffer `index` as last filled.
  uint32_t GetSongBufferCount(int index) const { return songBuffers_[index].count; }

 private:
  struct SongBuffer {
    std::unique_ptr<UniHandle> block;
    uint8_t* data = nullptr;
    uint32_t count = 0;
  };

  /// Opens the device (the mixer exists already); false when none opens.
  bool InitDigital();
  /// Makes the device play; opens it first when it failed to open before.
  bool AcquireDriver();
  void PlayWaveOut(VSound* sound);
  void StopWaveOut();
  /// Posts what the mixer found out since the last call (single-voice path:
  /// drops it).
  void PostNotices();
  /// Reads the next song block at songPosition into `buffer`; the count to
  /// queue. Moves songPosition on, back to the start after the last block.
  uint32_t ReadSongBlock(SongBuffer& buffer, bool refill);
  intptr_t SongBufferTag(int index) const;
  uint32_t SongEnd() const;

  bool waveOut_ = false;
  int32_t outputEnabled_ = 1;
  host::AudioDeviceOptions deviceOptions_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<host::AudioDevice> device_;
  /// Game time of the last attempt to open the device.
  int32_t lastOpenAttempt_ = 0;
  bool acquired_ = false;
  int32_t lastEndTime_ = 0;

  /// The single-voice path's one sound: the mixer handle and the sound whose
  /// PCM it holds locked.
  uint16_t waveOutHandle_ = 0;
  VSound* waveOutSound_ = nullptr;

  std::unique_ptr<Resource> song_;
  uint32_t songPosition_ = 0;
  /// Changes with every song, so a late notice about an old song's buffer is
  /// recognised and ignored.
  uint32_t songSerial_ = 0;
  SongBuffer songBuffers_[kSongBuffers];
};

/// The game time in ticks that sound lengths count from: the game's frame time,
/// or the timer's ticks before the game exists.
int32_t SoundGameTime();
