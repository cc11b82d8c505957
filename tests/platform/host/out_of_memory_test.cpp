// The allocator's out-of-memory message goes to the message box of the host
// while one is installed, and to standard error before and after.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/system/Memory.h"

namespace host {
namespace {

void* RefuseEverything(size_t, size_t) { return nullptr; }
void NoPurge(int32_t) {}

/// Makes one non-throwing allocation fail while the application runs; returns
/// what it wrote on standard error.
std::string FailOneAllocation() {
  testing::internal::CaptureStderr();
  SetPurgeHandler(NoPurge);
  SetSystemAllocator(RefuseEverything);
  void* volatile p = ::operator new(64, std::nothrow);
  SetSystemAllocator(nullptr);
  SetPurgeHandler(nullptr);
  EXPECT_EQ(p, nullptr);
  return testing::internal::GetCapturedStderr();
}

TEST(OutOfMemory, ShownInTheHostsMessageBoxOnlyWhileTheHostIsInstalled) {
  const std::string plain = std::string(kOutOfMemoryCaption) + ": " + kOutOfMemoryText + "\n";
  EXPECT_EQ(FailOneAllocation(), plain);

  Host::Install(std::make_unique<HeadlessHost>());
  auto* headless = static_cast<HeadlessHost*>(Host::Get());
  // The headless message box traces what it shows.
  const std::string boxed = FailOneAllocation();
  EXPECT_NE(boxed.find("[message box] " + plain.substr(0, plain.size() - 1)), std::string::npos) << boxed;
  EXPECT_EQ(headless->Script().LastMessage(), kOutOfMemoryText);

  Host::Uninstall();
  EXPECT_EQ(FailOneAllocation(), plain);
}

}  // namespace
}  // namespace host
