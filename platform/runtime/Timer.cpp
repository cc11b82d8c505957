/*
 * Converts the host's millisecond clock to game ticks and computes sleeps; with no host, ticks
 * read 0 and the tick wait returns at once.
 */
#include "platform/runtime/Timer.h"

#include "platform/host/Host.h"

namespace {
constexpr int64_t kFrameBudgetMs = 10;
constexpr int64_t kMinimumSleepMs = 2;
}  // namespace

uint32_t Timer::GetTicks() {
  host::Host* h = host::Host::Get();
  return h ? static_cast<uint32_t>(TicksAt(h->Milliseconds())) : 0;
}

uint32_t Timer::ThrottleSleep(uint64_t frameStart, uint64_t frameEnd) {
  // Signed, so an overrun goes negative and gives 0; a frame from 1000 to 1007 sleeps 3 ms.
  const int64_t remaining = static_cast<int64_t>(frameStart) + kFrameBudgetMs - static_cast<int64_t>(frameEnd);
  return remaining >= kMinimumSleepMs ? static_cast<uint32_t>(remaining) : 0;
}

void Timer::SleepUntilNextTick() {
  host::Host* h = host::Host::Get();
  if (!h) return;
  const uint64_t now = h->Milliseconds();
  const uint64_t next = MillisecondsAtTick(TicksAt(now) + 1);
  h->Sleep(static_cast<uint32_t>(next > now ? next - now : 1));
}
