#pragma once
// Sound objects. A qorSound is a handle through which the program plays sound
// effects and speech: it remembers a sound number, a pan position and the id of
// the sound it last started, plays through the sound output, obeys the
// player's sound-effects setting unless it is forced, and cues a script when
// its sound has ended, which is how scripts wait for a line or an effect. Every
// script given to Play as caller wakes: when the sound ends, or at once when
// nothing plays (effects off, no sound output, a missing sound).
// A qorSong is the resource of a streamed music track.

#include <cstdint>

#include "framework/qorObject.h"
#include "platform/sound/Song.h"

class ResourceManager;
class Sounder;
class qorScript;

class qorSound : public qorObject {
 public:
  /// Answers whether the player's sound effects are on; the casino core
  /// installs one (without one they are on).
  using EffectsQuery = bool (*)();

  /// Plays from `resources` (null: the application's default manager).
  explicit qorSound(ResourceManager* resources = nullptr);
  /// Does not stop a playing sound.
  ~qorSound() override;

  /// The pan argument that keeps the pan set before (the mixer's centre until
  /// one is set).
  static constexpr int32_t kPanUnchanged = -1;

  /// Plays sound `number` (-1: the number set before) at `pan` (-1: the pan set
  /// before); `volume` has no effect. Ends this object's previous sound first.
  /// Returns the ticks until the sound ends: 0 when nothing started, -1 for a
  /// sound that loops for ever. `caller` is cued when the sound ends, and at
  /// once when nothing started or the sound never ends. The loop count set
  /// before applies to this play only.
  int32_t Play(int32_t number, int32_t volume, qorScript* caller, int32_t pan);
  void SetNumber(int32_t number) { number_ = number; }
  int32_t GetNumber() const { return number_; }
  void SetPan(int32_t pan) { pan_ = pan; }
  int32_t GetPan() const { return pan_; }
  /// The next play's loop count.
  void SetLoop(int32_t count) { loopCount_ = count; }
  /// Plays even with sound effects off, at the higher priority.
  void SetForced(int32_t forced) { forced_ = forced; }
  int32_t IsForced() const { return forced_; }
  /// Ends the sound this object last started (harmless when it is over).
  void Stop();
  /// The ticks played of the sound last started; -1 when there is none.
  int32_t GetPosition();
  int32_t GetPlayId() const { return playId_; }

  static void SetEffectsQuery(EffectsQuery query);
  static bool EffectsEnabled();
  /// The application's sound output, or null.
  static Sounder* Output();

 private:
  int32_t forced_ = 0;
  ResourceManager* resources_;
  int32_t number_ = -1;
  int32_t loopCount_ = 0;
  int32_t playId_ = 0;
  int32_t pan_ = -1;
};

/// The program's shared sound for effects, which plays only while sound
/// effects are on.
qorSound* GetEffectsSound();
/// The shared forced sound, which plays whatever the setting; the lip-sync
/// cycle speaks through it unless given a sound of its own.
qorSound* GetForcedSound();

/// A streamed music track: the "WAVE" resource of its number less the 44-byte
/// header and the last 2 bytes.
class qorSong : public SongResource {
 public:
  qorSong(int32_t id, ResourceManager* manager) : SongResource(id, manager) {}
  /// Makes this track the music: the sound output streams a song of the same
  /// number and manager, which it owns.
  void Play();

  /// Makes the resource managers serve requests of type code 7 with songs.
  static void Install();
};
