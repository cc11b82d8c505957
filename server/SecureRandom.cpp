#include "server/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tabled {
namespace {

/// Each thread keeps a small pool, so a shuffle costs one system call, not 312.
struct Pool {
  static constexpr size_t kSize = 512;
  uint8_t bytes[kSize];
  size_t used = kSize;
};
thread_local Pool t_pool;

uint32_t NextWord() {
  Pool& p = t_pool;
  if (p.used + sizeof(uint32_t) > Pool::kSize) {
    SecureRandom::Fill(p.bytes, Pool::kSize);
    p.used = 0;
  }
  uint32_t w;
  std::memcpy(&w, p.bytes + p.used, sizeof w);
  // The bytes handed out are wiped, so the pool never holds a past draw.
  std::memset(p.bytes + p.used, 0, sizeof w);
  p.used += sizeof w;
  return w;
}

}  // namespace

void SecureRandom::Fill(void* buffer, size_t length) {
  auto* at = static_cast<uint8_t*>(buffer);
  while (length > 0) {
    const ssize_t n = getrandom(at, length, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "tavlo-tabled: the kernel's random generator failed: %s\n", std::strerror(errno));
      std::abort();
    }
    at += n;
    length -= static_cast<size_t>(n);
  }
}

uint32_t SecureRandom::Below(uint32_t bound) {
  if (bound <= 1) return 0;
  // Words at or above the largest multiple of the bound are drawn again.
  const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound + 1) % bound;
  for (;;) {
    const uint32_t w = NextWord();
    if (w <= limit) return w % bound;
  }
}

int32_t SecureRandom::Range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  const uint32_t span = static_cast<uint32_t>(int64_t(hi) - lo) + 1u;
  if (span == 0) return static_cast<int32_t>(NextWord());  // the whole 32-bit range
  return static_cast<int32_t>(int64_t(lo) + Below(span));
}

}  // namespace tabled
