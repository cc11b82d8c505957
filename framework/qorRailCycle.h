#pragma once
// The lip-sync cycle: makes a character's mouth (a prop) speak. It plays lines
// of speech, each a sound and a timed sequence of mouth cels read from SYNC
// resources, queued in a ring of ten and played one after the other; between
// lines, and while a line's sound plays on after its last frame, the mouth
// shows a rest cel. When the queue is empty and the last sound has ended it
// cues the script that started it and removes itself from the prop. All its
// timing reads the clock at the moment of use, not the frame's game time, so
// the mouth follows the sound as it really plays.
//
// SYNC payload (little-endian): u16 record count, then the records back to
// back, each:
//   0 u16 sound number (below 1000 invalid; 0, 1 and 0xFFFF play nothing)
//   2 u16 rest cel (0xFFFF keeps the rest cel already set)
//   4 u16 n, the number of frames
//   6 n x {u16 cel (0xFFFF: the rest cel), u16 ticks}

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/qorCycle.h"

class ResourceManager;
class qorSound;

class qorRailCycle : public qorCycle {
 public:
  static constexpr int32_t kRingSize = 10;
  static constexpr int32_t kSyncType = 3;
  static constexpr uint16_t kNone = 0xFFFF;
  /// Sound numbers below this are not sounds of speech.
  static constexpr uint16_t kFirstValidSound = 1000;
  static constexpr uint32_t kRecordHeaderBytes = 6;
  static constexpr uint32_t kFrameBytes = 4;

  explicit qorRailCycle(qorScript* caller = nullptr);
  /// Frees every queued line.
  ~qorRailCycle() override;

  /// The sound object that speaks the lines (null: the shared forced sound).
  void SetSound(qorSound* sound) { sound_ = sound; }
  void SetRestCel(int32_t cel) { restCel_ = cel; }
  int32_t GetRestCel() const { return restCel_; }

  /// Queues record `index` of SYNC resource `syncId`, read from the prop's
  /// resource manager. A missing resource or record queues nothing.
  void QueueSync(int32_t syncId, int32_t index);
  /// Queues a random record of SYNC resource `syncId`.
  void QueueRandomSync(int32_t syncId);
  /// Queues a SYNC resource that is one record without the count word.
  void QueueSyncResource(int32_t syncId);
  /// The record count of SYNC resource `syncId` in `resources` (null: the
  /// attached prop's manager, else the default one); 0 when it is missing.
  int32_t GetSyncCount(int32_t syncId, ResourceManager* resources);
  /// Record `index` of a SYNC payload of `size` bytes, or null when the index
  /// is out of range or the payload ends before the record does.
  static uint8_t* FindSyncRecord(uint8_t* data, uint32_t size, int32_t index);

  /// Copies one record (at most `available` bytes long) into the ring and
  /// starts it when the cycle was idle. A sound number below 1000 is traced
  /// and marked 0xFFFF in the record itself, so it plays silently now and
  /// whenever the record comes again. A full ring refuses the record (traced):
  /// it is dropped, and nothing queued is overwritten. False when nothing was
  /// queued.
  bool Enqueue(uint8_t* record, uint32_t available);
  /// Lines wait, or a started line's sound still plays on the first channel.
  int32_t IsBusy();
  int32_t IsFull() const { return queued_ == kRingSize; }
  int32_t GetQueued() const { return queued_; }
  /// Ends everything at once: the sound, every queued line, then the cycle
  /// (which cues its caller and is deleted).
  void Stop();

  void Step() override;

 private:
  struct Frame {
    uint16_t cel = 0;
    uint16_t ticks = 0;
  };
  struct Line {
    uint16_t sound = 0;
    uint16_t restCel = 0;
    uint16_t frameCount = 0;
    /// At least one frame: a record without frames holds {cel 0, ticks 0}.
    std::vector<Frame> frames;
  };

  /// Enqueues record `index` of a SYNC payload, when it is there.
  void EnqueueRecord(uint8_t* data, uint32_t size, int32_t index);
  void StartNext();
  void FinishCurrent();
  /// The cel a frame shows.
  int32_t CelOf(const Frame& frame) const { return frame.cel == kNone ? restCel_ : frame.cel; }
  void Show(int32_t cel);
  /// The manager SYNC resources are read from.
  ResourceManager* SyncResources(ResourceManager* given) const;

  int32_t shownCel_ = 0;
  int32_t recordStart_ = 0;
  int32_t frameStart_ = 0;
  std::unique_ptr<Line> ring_[kRingSize];
  Line* current_ = nullptr;
  int32_t head_ = 0;
  int32_t tail_ = 0;
  int32_t queued_ = 0;
  int32_t soundStarted_ = 0;
  int32_t restCel_ = 0;
  int32_t frameIndex_ = 0;
  qorSound* sound_ = nullptr;
  int32_t soundEnd_ = 0;
};
