#pragma once
// The program's allocator. Every `new` of the program goes through it: it counts
// the bytes handed out and, while they exceed the memory budget, lets the
// resource cache give back unreferenced resources before each allocation. When
// the system heap refuses, it frees everything the cache can spare and tries once
// more; after that it shows "Out Of Memory!". The non-throwing `new` then returns
// null; every other `new` ends the program (exit code kOutOfMemoryExitCode), so
// no caller ever receives null where it cannot expect it.
//
// Large resource payloads live in `UniHandle` blocks, which count towards the
// same total.

#include <cstddef>
#include <cstdint>

#include "platform/system/Object.h"

inline constexpr int kOutOfMemoryExitCode = 3;
inline constexpr const char* kOutOfMemoryText = "Out Of Memory!";
inline constexpr const char* kOutOfMemoryCaption = "Tavlo Error";

/// Bytes of all live allocations and UniHandle blocks (the sizes asked for, not
/// counting the allocator's own header).
int64_t GetBytesInUse();
/// The highest bytes in use since the last reset.
int64_t GetPeakBytes();
/// Peak := the bytes in use now.
void ResetPeakBytes();

/// The memory budget (the application sets it from the start-up values).
void SetMemoryBudget(int64_t bytes);
int64_t GetMemoryBudget();

/// Frees cached resources until the bytes in use are at most `limit`; -1 stands
/// for the memory budget, 0 frees every unreferenced resource. The application
/// installs its resource purge here; the allocator calls it only on the thread
/// that installed it, and never from inside itself.
using PurgeHandler = void (*)(int32_t limit);
void SetPurgeHandler(PurgeHandler handler);
PurgeHandler GetPurgeHandler();

/// Shows the out-of-memory message (`text`, `caption`) to the user. The host
/// installs its message box here while it exists; without a reporter the
/// message goes to standard error.
using OutOfMemoryReporter = void (*)(const char* text, const char* caption);
void SetOutOfMemoryReporter(OutOfMemoryReporter reporter);

/// Where the allocator takes its blocks from: `size` bytes aligned to `align`
/// (at least 16), releasable with free(), or null. Tests replace it to make the
/// system heap refuse; null restores the system heap.
using SystemAllocator = void* (*)(size_t size, size_t align);
void SetSystemAllocator(SystemAllocator allocator);

/// A movable memory block. Here it is a plain zero-filled heap block; Lock and
/// Unlock keep the nesting count the callers rely on.
class UniHandle : public Object {
 public:
  /// A block of `size` zero bytes; size 0 makes no block. When the heap refuses,
  /// the handle stays without a block and Lock returns null.
  explicit UniHandle(uint32_t size);
  ~UniHandle() override;
  UniHandle(const UniHandle&) = delete;
  UniHandle& operator=(const UniHandle&) = delete;

  /// The block's address (null without a block); locks nest.
  void* Lock();
  /// Undoes one Lock; at 0 nothing happens.
  void Unlock();
  uint32_t GetSize() const { return size_; }
  int32_t GetLockCount() const { return lockCount_; }
  bool HasBlock() const { return block_ != nullptr; }

 private:
  void* data_ = nullptr;
  int32_t lockCount_ = 0;
  void* block_ = nullptr;
  uint32_t size_ = 0;
};
