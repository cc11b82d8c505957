#include "platform/system/Memory.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace {

// Each block starts with a header: the size asked for and the distance from the
// start of the system block to the address handed out. 16 bytes keep the
// default alignment of new.
struct BlockHeader {
  uint64_t size;
  uint64_t offset;
};
constexpr size_t kHeader = 16;
static_assert(sizeof(BlockHeader) == kHeader);
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ <= kHeader);

// Given back to the heap before the out-of-memory message, so that showing it
// has room to work.
constexpr size_t kReserveBytes = 256 * 1024;

// Plain globals with constant initialisation: the allocator runs before any
// dynamic initialiser of the program.
std::atomic<int64_t> gBytesInUse{0};
std::atomic<int64_t> gPeakBytes{0};
std::atomic<int64_t> gBudget{8 * 1024 * 1024};
std::atomic<PurgeHandler> gPurge{nullptr};
std::atomic<std::thread::id> gPurgeThread{};
std::atomic<SystemAllocator> gSystemAllocator{nullptr};
std::atomic<OutOfMemoryReporter> gReporter{nullptr};
bool gInPurge = false;
std::atomic<bool> gReporting{false};
void* gReserve = std::malloc(kReserveBytes);

void* SystemAllocate(size_t size, size_t align) {
  if (SystemAllocator a = gSystemAllocator.load(std::memory_order_relaxed)) return a(size, align);
  if (align <= kHeader) return std::malloc(size);
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

/// Runs the purge handler when one is installed for this thread and it is not
/// already running. Returns false when no purge could run.
bool Purge(int32_t limit) {
  PurgeHandler handler = gPurge.load(std::memory_order_relaxed);
  if (handler == nullptr || gInPurge) return false;
  if (gPurgeThread.load(std::memory_order_relaxed) != std::this_thread::get_id()) return false;
  gInPurge = true;
  handler(limit);
  gInPurge = false;
  return true;
}

void PurgeToBudget() {
  if (gBytesInUse.load(std::memory_order_relaxed) > gBudget.load(std::memory_order_relaxed))
    Purge(-1);
}

void Count(int64_t bytes) {
  const int64_t now = gBytesInUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  if (bytes > 0 && now > gPeakBytes.load(std::memory_order_relaxed))
    gPeakBytes.store(now, std::memory_order_relaxed);
}

/// Shows "Out Of Memory!" once at a time: through the installed reporter (the
/// host's message box), else on standard error.
void ReportOutOfMemory() {
  if (gReporting.exchange(true)) return;
  std::free(gReserve);
  gReserve = nullptr;
  if (OutOfMemoryReporter reporter = gReporter.load(std::memory_order_relaxed))
    reporter(kOutOfMemoryText, kOutOfMemoryCaption);
  else
    std::fprintf(stderr, "%s: %s\n", kOutOfMemoryCaption, kOutOfMemoryText);
  gReporting.store(false);
}

[[noreturn]] void EndOutOfMemory() {
  // Nothing is left half-written by ending here: settings are replaced
  // atomically and every other file is written the same way.
  std::fflush(nullptr);
  std::_Exit(kOutOfMemoryExitCode);
}

/// The allocation operator: purge to the budget, allocate, on failure purge
/// everything and retry once, then tell the user.
void* Allocate(size_t n, size_t align, bool mayReturnNull) {
  if (align < kHeader) align = kHeader;
  PurgeToBudget();
  const size_t total = n + align;
  const bool overflow = total < n;
  void* base = overflow ? nullptr : SystemAllocate(total, align);
  if (base == nullptr && !overflow && Purge(0)) base = SystemAllocate(total, align);
  if (base == nullptr) {
    // Before the application exists a non-throwing new fails quietly: the
    // start-up checks decide for themselves.
    const bool applicationRuns = GetPurgeHandler() != nullptr;
    if (mayReturnNull && !applicationRuns) return nullptr;
    ReportOutOfMemory();
    if (mayReturnNull) return nullptr;
    EndOutOfMemory();
  }
  unsigned char* user = static_cast<unsigned char*>(base) + align;
  BlockHeader* header = reinterpret_cast<BlockHeader*>(user - kHeader);
  header->size = n;
  header->offset = align;
  Count(static_cast<int64_t>(n));
  return user;
}

void Release(void* p) {
  if (p == nullptr) return;
  unsigned char* user = static_cast<unsigned char*>(p);
  const BlockHeader* header = reinterpret_cast<const BlockHeader*>(user - kHeader);
  Count(-static_cast<int64_t>(header->size));
  std::free(user - header->offset);
}

}  // namespace

int64_t GetBytesInUse() { return gBytesInUse.load(std::memory_order_relaxed); }
int64_t GetPeakBytes() { return gPeakBytes.load(std::memory_order_relaxed); }
void ResetPeakBytes() { gPeakBytes.store(GetBytesInUse(), std::memory_order_relaxed); }

void SetMemoryBudget(int64_t bytes) { gBudget.store(bytes, std::memory_order_relaxed); }
int64_t GetMemoryBudget() { return gBudget.load(std::memory_order_relaxed); }

void SetPurgeHandler(PurgeHandler handler) {
  gPurgeThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
  gPurge.store(handler, std::memory_order_relaxed);
}
PurgeHandler GetPurgeHandler() { return gPurge.load(std::memory_order_relaxed); }

void SetOutOfMemoryReporter(OutOfMemoryReporter reporter) { gReporter.store(reporter, std::memory_order_relaxed); }

void SetSystemAllocator(SystemAllocator allocator) {
  gSystemAllocator.store(allocator, std::memory_order_relaxed);
}

UniHandle::UniHandle(uint32_t size) {
  PurgeToBudget();
  if (size == 0) return;
  void* block = SystemAllocate(size, kHeader);
  if (block == nullptr && Purge(0)) block = SystemAllocate(size, kHeader);
  if (block == nullptr) return;
  std::memset(block, 0, size);
  block_ = block;
  size_ = size;
  Count(size);
}

UniHandle::~UniHandle() {
  while (lockCount_ > 0) Unlock();
  if (block_ != nullptr) {
    std::free(block_);
    Count(-static_cast<int64_t>(size_));
  }
}

void* UniHandle::Lock() {
  if (block_ == nullptr) return nullptr;
  ++lockCount_;
  data_ = block_;
  return data_;
}

void UniHandle::Unlock() {
  if (lockCount_ == 1) data_ = nullptr;
  if (lockCount_ >= 1) --lockCount_;
}

// ---- the global allocation operators --------------------------------------
// Never inlined nor cloned, not even into this file's own callers (UniHandle's
// deleting destructor): a tool that replaces the program's operators (valgrind's
// memcheck does by default) then replaces every use of them, and no block made
// by its new reaches Release, which would read a header that is not there.
#if defined(__clang__)
#define TAVLO_OPERATOR __attribute__((noinline))
#else
#define TAVLO_OPERATOR __attribute__((noipa))
#endif

TAVLO_OPERATOR void* operator new(size_t n) { return Allocate(n, kHeader, false); }
TAVLO_OPERATOR void* operator new[](size_t n) { return Allocate(n, kHeader, false); }
TAVLO_OPERATOR void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n, kHeader, true); }
TAVLO_OPERATOR void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n, kHeader, true); }
TAVLO_OPERATOR void* operator new(size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a), false); }
TAVLO_OPERATOR void* operator new[](size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a), false); }
TAVLO_OPERATOR void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<size_t>(a), true);
}
TAVLO_OPERATOR void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<size_t>(a), true);
}

TAVLO_OPERATOR void operator delete(void* p) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete(void* p, size_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p, size_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
TAVLO_OPERATOR void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
