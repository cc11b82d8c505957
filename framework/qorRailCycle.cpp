/*
 * Reads speech records out of SYNC payloads and plays them in order, choosing cels by the clock.
 * The queueing calls find a record and hand it to Enqueue, which copies it into the ring at tail_;
 * StartNext plays the line at head_, Step moves through its frames, and FinishCurrent frees it and
 * moves head_ on. The line being played stays in the ring and counts in queued_ until it is
 * finished, and current_ only borrows it. Once IsBusy reports nothing left, Step ends the cycle.
 */
#include "framework/qorRailCycle.h"

#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"
#include "platform/runtime/Application.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {
// Built from single bytes, so neither the alignment of the record nor the byte order of the
// machine matters: E8 03 reads as 1000.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
/// Bytes of a record with `frames` frames.
uint32_t RecordBytes(uint32_t frames) {
  return qorRailCycle::kRecordHeaderBytes + qorRailCycle::kFrameBytes * frames;
}
}  // namespace

qorRailCycle::qorRailCycle(qorScript* caller) : qorCycle(caller) {}

qorRailCycle::~qorRailCycle() = default;

ResourceManager* qorRailCycle::SyncResources(ResourceManager* given) const {
  if (given) return given;
  if (client_ && client_->GetResourceManager()) return client_->GetResourceManager();
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

uint8_t* qorRailCycle::FindSyncRecord(uint8_t* data, uint32_t size, int32_t index) {
  if (!data || size < 2 || index < 0 || index >= Word(data)) return nullptr;
  uint32_t offset = 2;
  for (int32_t i = 0;; ++i) {
    // Records vary in length, so the walk adds up their sizes: a first record with 2 frames takes
    // 14 bytes and puts record 1 at offset 16. Each record is checked to fit before it is added,
    // so the offset never passes size and the subtraction cannot wrap.
    if (size - offset < kRecordHeaderBytes) return nullptr;
    const uint32_t bytes = RecordBytes(Word(data + offset + 4));
    if (size - offset < bytes) return nullptr;
    if (i == index) return data + offset;
    offset += bytes;
  }
}

int32_t qorRailCycle::GetSyncCount(int32_t syncId, ResourceManager* resources) {
  ResourceManager* manager = SyncResources(resources);
  if (!manager) return 0;
  Resource* resource = manager->Get(kSyncType, syncId);
  int32_t count = 0;
  if (resource && resource->Data() && resource->GetSize() >= 2) count = Word(resource->Bytes());
  if (resource) manager->Release(resource);
  return count;
}

void qorRailCycle::QueueSync(int32_t syncId, int32_t index) {
  ResourceManager* manager = SyncResources(nullptr);
  if (!manager) return;
  Resource* resource = manager->Get(kSyncType, syncId);
  if (!resource) return;
  DebugPrint("Loading sync %d\n", syncId + index);
  if (auto* data = static_cast<uint8_t*>(resource->Data())) EnqueueRecord(data, resource->GetSize(), index);
  // The line has its own copy of the frames by now, so nothing queued points into the resource.
  manager->Release(resource);
}

void qorRailCycle::QueueRandomSync(int32_t syncId) {
  ResourceManager* manager = SyncResources(nullptr);
  if (!manager) return;
  Resource* resource = manager->Get(kSyncType, syncId);
  if (!resource) return;
  if (auto* data = static_cast<uint8_t*>(resource->Data()); data && resource->GetSize() >= 2) {
    const uint16_t count = Word(data);
    if (count > 0) {
      EnqueueRecord(data, resource->GetSize(), static_cast<int32_t>(RandomRange(count)));
    }
  }
  manager->Release(resource);
}

void qorRailCycle::QueueSyncResource(int32_t syncId) {
  ResourceManager* manager = SyncResources(nullptr);
  if (!manager) return;
  Resource* resource = manager->Get(kSyncType, syncId);
  if (!resource) return;
  if (auto* data = static_cast<uint8_t*>(resource->Data())) Enqueue(data, resource->GetSize());
  manager->Release(resource);
}

void qorRailCycle::EnqueueRecord(uint8_t* data, uint32_t size, int32_t index) {
  if (uint8_t* record = FindSyncRecord(data, size, index)) {
    Enqueue(record, size - static_cast<uint32_t>(record - data));
  }
}

bool qorRailCycle::Enqueue(uint8_t* record, uint32_t available) {
  if (!record) return false;
  // The header must fit before its frame count can be read, hence the order of the two tests.
  if (available < kRecordHeaderBytes || available < RecordBytes(Word(record + 4))) {
    DebugPrint("Sync record is damaged; line dropped.\n");
    return false;
  }
  if (queued_ >= kRingSize) {
    DebugPrint("Sync queue full; line dropped.\n");
    return false;
  }
  // Asked before queued_ goes up: afterwards IsBusy would always say 1 and the first line would
  // never be started from here.
  const bool busy = IsBusy() != 0;
  ++queued_;
  if (Word(record) < kFirstValidSound) {
    DebugPrint("Bad Sound %d***\n", Word(record));
    PutWord(record, kNone);
  }
  auto line = std::make_unique<Line>();
  line->sound = Word(record);
  line->restCel = Word(record + 2);
  line->frameCount = Word(record + 4);
  // StartNext reads frames[0] whatever the count is, so the vector must not be empty.
  line->frames.resize(line->frameCount > 0 ? line->frameCount : 1);
  for (uint32_t i = 0; i < line->frameCount; ++i) {
    const uint8_t* frame = record + kRecordHeaderBytes + kFrameBytes * i;
    line->frames[i] = Frame{Word(frame), Word(frame + 2)};
  }
  ring_[tail_] = std::move(line);
  tail_ = (tail_ + 1) % kRingSize;
  if (!busy) StartNext();
  return true;
}

int32_t qorRailCycle::IsBusy() {
  if (queued_ > 0) return 1;
  if (soundStarted_ == 1) {
    // The first channel, whichever sound it holds.
    if (Sounder* output = qorSound::Output(); output && output->IsFirstChannelPlaying()) return 1;
  }
  return 0;
}

void qorRailCycle::Show(int32_t cel) {
  shownCel_ = cel;
  if (client_) client_->SetCel(cel);
}

void qorRailCycle::StartNext() {
  soundEnd_ = 0;
  current_ = ring_[head_].get();
  if (!current_) return;
  if (current_->restCel != kNone) restCel_ = current_->restCel;
  if (current_->sound > 1 && current_->sound < kNone) {
    qorSound* sound = sound_ ? sound_ : GetForcedSound();
    const int32_t length = sound->Play(current_->sound, -1, nullptr, -1);
    // The tick the sound should end at: a length of 120 at clock 500 gives 620. A length of 0 or
    // -1 gives a tick no later than now, so the line then ends with its frames.
    soundEnd_ = length + qorGame::ReadClock();
    soundStarted_ = 1;
  }
  recordStart_ = qorGame::ReadClock();
  // One tick back to suit the strict comparison in Step: a frame of 5 ticks started at clock 100
  // has frameStart_ 99 and gives way at 105, having covered 100 to 104.
  frameStart_ = recordStart_ - 1;
  frameIndex_ = 0;
  Show(CelOf(current_->frames[0]));
}

void qorRailCycle::FinishCurrent() {
  soundEnd_ = 0;
  if (IsBusy()) {
    Show(restCel_);
    --queued_;
    ring_[head_].reset();
    head_ = (head_ + 1) % kRingSize;
  }
  recordStart_ = 0;
  current_ = nullptr;
  soundStarted_ = 0;
}

void qorRailCycle::Stop() {
  if (!IsBusy()) return;
  if (soundStarted_ == 1 && sound_) sound_->Stop();
  soundStarted_ = 0;
  while (IsBusy()) FinishCurrent();
  FinishCycle();
}

void qorRailCycle::Step() {
  if (!active_ || !client_) return;
  if (!current_ && IsBusy()) StartNext();
  if (current_) {
    const int32_t now = qorGame::ReadClock();
    const int32_t frames = current_->frameCount;
    auto ticksOf = [&](int32_t index) { return frames > 0 ? current_->frames[index].ticks : 1; };
    int32_t duration = ticksOf(frameIndex_);
    bool advanced = false;
    // A late step passes over several frames and shows only the last one reached: with frameStart_
    // 99, ticks 5, 3 and 4 and clock 109, the start moves to 104, then 107, and frame 2 is shown.
    while (frameStart_ + duration < now) {
      ++frameIndex_;
      if (frameIndex_ < frames) {
        frameStart_ += duration;
        duration = ticksOf(frameIndex_);
        advanced = true;
        continue;
      }
      // FinishCurrent may leave current_ null, so the Show after the loop must not run.
      advanced = false;
      if (qorGame::ReadClock() < soundEnd_) {
        // The frames are over but the sound plays on: hold the rest cel.
        Show(restCel_);
        soundStarted_ = 0;
        // Back to the last frame, so that the next step runs past the end again and rechecks the
        // sound.
        frameIndex_ = frames - 1;
      } else {
        FinishCurrent();
        if (IsBusy()) StartNext();
      }
      break;
    }
    if (advanced) Show(CelOf(current_->frames[frameIndex_]));
  }
  if (!IsBusy()) FinishCycle();  // cues the caller and deletes this cycle
}
