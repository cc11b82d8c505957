/*
 * Checks the accounting behind global operator new and delete: bytes in use, the peak, and the
 * purge that runs when use is over a budget or the system allocator fails, plus the handles built
 * on the same heap. The tests steer it through three process-wide hooks (purge handler, system
 * allocator, budget) and watch it through globals filled by the fake handler and allocator. The
 * fixture resets the hooks after each test. Assertions may allocate too, so sensitive counts are
 * read into locals first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include "platform/system/Memory.h"

namespace {

// The purge handler's view of a resource cache: blocks it may give back.
std::vector<void*>* gCache = nullptr;
std::vector<int32_t> gPurgeCalls;
int gPurgeDepth = 0;
int gMaxPurgeDepth = 0;

// A limit of -1 means down to the current budget; other values are the target in bytes. With 0 the
// target is out of reach while other memory is in use, so the loop ends when the cache is empty.
void FakePurge(int32_t limit) {
  gPurgeCalls.push_back(limit);
  ++gPurgeDepth;
  if (gPurgeDepth > gMaxPurgeDepth) gMaxPurgeDepth = gPurgeDepth;
  const int64_t target = limit == -1 ? GetMemoryBudget() : limit;
  // Purging allocates too (as a real cache walk may): it must not re-enter.
  if (void* scratch = ::operator new(64, std::nothrow)) ::operator delete(scratch);
  while (gCache && !gCache->empty() && GetBytesInUse() > target) {
    ::operator delete(gCache->back());
    gCache->pop_back();
  }
  --gPurgeDepth;
}

// Each failing request uses one up, so the number decides whether the retry, or the handler's
// scratch block, fails as well.
int gFailuresLeft = 0;
void* FailingAllocator(size_t size, size_t) {
  if (gFailuresLeft > 0) {
    --gFailuresLeft;
    return nullptr;
  }
  return std::malloc(size);
}

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPurgeCalls.clear();
    // clear() keeps the capacity, and room for 64 calls lets FakePurge record a limit without
    // allocating inside the purge.
    gPurgeCalls.reserve(64);
    gPurgeDepth = gMaxPurgeDepth = 0;
    savedBudget_ = GetMemoryBudget();
    SetMemoryBudget(INT64_MAX);
  }
  void TearDown() override {
    // The handler goes first: gCache may still point at a vector local to the finished test, and
    // an allocation over the budget would make FakePurge walk it.
    SetPurgeHandler(nullptr);
    SetSystemAllocator(nullptr);
    SetMemoryBudget(savedBudget_);
    gCache = nullptr;
  }
  int64_t savedBudget_ = 0;
};

// Storing through a volatile pointer keeps the optimiser from dropping an allocation whose result
// is otherwise unused.
void* volatile gSink;

TEST_F(MemoryTest, CountsTheBytesAskedFor) {
  const int64_t before = GetBytesInUse();
  gSink = ::operator new(100);
  EXPECT_EQ(GetBytesInUse(), before + 100);
  ::operator delete(gSink);
  EXPECT_EQ(GetBytesInUse(), before);
  ::operator delete(nullptr);
  EXPECT_EQ(GetBytesInUse(), before);

  // Arrays, aligned and non-throwing forms count the same way.
  struct alignas(64) Wide {
    char bytes[128];
  };
  Wide* w = new Wide[3];
  EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % 64, 0u);
  // Wide has a trivial destructor, so new[] stores no element count in front: 3 * 128 = 384 bytes
  // exactly.
  EXPECT_EQ(GetBytesInUse(), before + static_cast<int64_t>(3 * sizeof(Wide)));
  delete[] w;
  gSink = ::operator new(10, std::nothrow);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(gSink) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
  EXPECT_EQ(GetBytesInUse(), before + 10);
  ::operator delete(gSink, std::nothrow);
  EXPECT_EQ(GetBytesInUse(), before);
}

TEST_F(MemoryTest, PeakFollowsTheHighestUse) {
  ResetPeakBytes();
  const int64_t base = GetPeakBytes();
  EXPECT_EQ(base, GetBytesInUse());
  gSink = ::operator new(5000);
  ::operator delete(gSink);
  EXPECT_GE(GetPeakBytes(), base + 5000);
  ResetPeakBytes();
  EXPECT_EQ(GetPeakBytes(), GetBytesInUse());
}

TEST_F(MemoryTest, PurgesDownToTheBudgetBeforeAllocating) {
  std::vector<void*> cache;
  cache.reserve(16);
  for (int i = 0; i < 10; ++i) cache.push_back(::operator new(1000));
  gCache = &cache;
  SetPurgeHandler(FakePurge);

  // Within the budget: no purge at all.
  SetMemoryBudget(GetBytesInUse() + 100000);
  gSink = ::operator new(8);
  ::operator delete(gSink);
  EXPECT_TRUE(gPurgeCalls.empty());

  // Over it: the next allocation first frees cached blocks, even though it
  // would succeed anyway.
  const int64_t budget = GetBytesInUse() - 3500;
  // Use is now 3500 bytes over the budget and blocks are 1000 each: three freed leave 500 too
  // many, so a fourth goes and six of the ten remain.
  SetMemoryBudget(budget);
  gSink = ::operator new(8);
  const int64_t after = GetBytesInUse();
  ::operator delete(gSink);
  ASSERT_FALSE(gPurgeCalls.empty());
  EXPECT_EQ(gPurgeCalls.front(), -1);
  EXPECT_EQ(cache.size(), 6u);
  EXPECT_LE(after - 8, budget);
  EXPECT_EQ(gMaxPurgeDepth, 1) << "the purge must not re-enter itself";

  for (void* p : cache) ::operator delete(p);
  cache.clear();
}

TEST_F(MemoryTest, PurgesOnlyOnTheApplicationsThread) {
  SetPurgeHandler(FakePurge);
  std::thread([] {
    // The budget is lowered and restored inside the thread, while the main thread waits in join,
    // so an allocation on the main thread does not trigger the purge instead.
    SetMemoryBudget(0);
    gSink = ::operator new(16);
    SetMemoryBudget(INT64_MAX);
    ::operator delete(gSink);
  }).join();
  EXPECT_TRUE(gPurgeCalls.empty());
}

TEST_F(MemoryTest, RetriesOnceAfterPurgingEverything) {
  std::vector<void*> cache;
  cache.reserve(4);
  cache.push_back(::operator new(100));
  gCache = &cache;
  SetPurgeHandler(FakePurge);
  // The first request fails and the handler gets 0. The count has then run out, so both the
  // handler's scratch block and the retry succeed.
  gFailuresLeft = 1;
  SetSystemAllocator(FailingAllocator);
  gSink = ::operator new(32);
  SetSystemAllocator(nullptr);
  ASSERT_NE(gSink, nullptr);
  ::operator delete(gSink);
  ASSERT_EQ(gPurgeCalls.size(), 1u);
  EXPECT_EQ(gPurgeCalls[0], 0);
  EXPECT_TRUE(cache.empty()) << "purge(0) frees every unreferenced resource";
}

TEST_F(MemoryTest, NonThrowingNewReportsAndReturnsNull) {
  SetPurgeHandler(FakePurge);
  testing::internal::CaptureStderr();
  const int64_t before = GetBytesInUse();
  // Enough for the retry and the handler's scratch block to fail too.
  gFailuresLeft = 100;
  SetSystemAllocator(FailingAllocator);
  gSink = ::operator new(32, std::nothrow);
  SetSystemAllocator(nullptr);
  gFailuresLeft = 0;
  const int64_t after = GetBytesInUse();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(gSink, nullptr);
  EXPECT_EQ(after, before);
  EXPECT_EQ(gPurgeCalls, std::vector<int32_t>{0});
  EXPECT_NE(err.find("Out Of Memory!"), std::string::npos) << err;
  EXPECT_NE(err.find("Tavlo Error"), std::string::npos) << err;

  // Before the application exists (no purge handler) it fails quietly.
  SetPurgeHandler(nullptr);
  testing::internal::CaptureStderr();
  gFailuresLeft = 100;
  SetSystemAllocator(FailingAllocator);
  gSink = ::operator new(32, std::nothrow);
  SetSystemAllocator(nullptr);
  gFailuresLeft = 0;
  EXPECT_EQ(gSink, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

void* NeverAllocator(size_t, size_t) { return nullptr; }

TEST_F(MemoryTest, ThrowingNewEndsTheProgramInsteadOfReturningNull) {
  // EXPECT_EXIT runs its block in a child process, so the handler and allocator set there do not
  // reach this one. If new did return, _Exit(0) would give the wrong exit code and fail the test.
  EXPECT_EXIT(
      {
        SetPurgeHandler(FakePurge);
        SetSystemAllocator(NeverAllocator);
        gSink = new int[4];
        std::_Exit(0);  // not reached
      },
      testing::ExitedWithCode(kOutOfMemoryExitCode), "Out Of Memory!");
  // A request no heap can satisfy ends the same way (the size overflows).
  EXPECT_EXIT(
      {
        gSink = ::operator new(static_cast<size_t>(-1) - static_cast<size_t>(gFailuresLeft) - 8);
        std::_Exit(0);
      },
      testing::ExitedWithCode(kOutOfMemoryExitCode), "Out Of Memory!");
}

TEST_F(MemoryTest, UniHandleLocksNestAndCount) {
  const int64_t before = GetBytesInUse();
  {
    UniHandle h(4096);
    EXPECT_EQ(GetBytesInUse(), before + 4096);
    EXPECT_EQ(h.GetSize(), 4096u);
    auto* p = static_cast<unsigned char*>(h.Lock());
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(p[i], 0) << "zero-filled";
    EXPECT_EQ(h.Lock(), p);
    EXPECT_EQ(h.GetLockCount(), 2);
    h.Unlock();
    EXPECT_EQ(h.GetLockCount(), 1);
    h.Unlock();
    h.Unlock();  // at 0 nothing happens
    EXPECT_EQ(h.GetLockCount(), 0);
    h.Lock();  // the destructor unlocks and frees
  }
  EXPECT_EQ(GetBytesInUse(), before);
  UniHandle empty(0);
  EXPECT_EQ(empty.Lock(), nullptr);
  EXPECT_EQ(empty.GetSize(), 0u);
  EXPECT_EQ(GetBytesInUse(), before);
}

TEST_F(MemoryTest, UniHandleWithoutMemoryHasNoBlock) {
  SetPurgeHandler(FakePurge);
  gFailuresLeft = 100;
  SetSystemAllocator(FailingAllocator);
  // Failure here does not end the program as it does for a throwing new: after one purge(0) the
  // handle is left without a block, and its destructor has to cope with that.
  UniHandle h(100);
  SetSystemAllocator(nullptr);
  gFailuresLeft = 0;
  EXPECT_EQ(h.Lock(), nullptr);
  EXPECT_FALSE(h.HasBlock());
  EXPECT_EQ(gPurgeCalls, std::vector<int32_t>{0});
}

}  // namespace
