#include "net/client/BotSupport.h"

#include <chrono>

#include "net/proto/Frame.h"
#include "net/proto/Protocol.h"

namespace net {

bool SeatBot(NetClient& client, const ConnectRequest& request, int timeoutMs) {
  if (!client.Connect(request, timeoutMs)) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (client.Status() == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.WaitForFrame(10);
  }
  if (client.Status() < 0) return false;
  while (client.NewPlayer() >= 0) client.Activate(client.NewPlayer());
  char bank[32];
  if (client.GetBankText(bank, sizeof bank) <= 0) client.SaveData(kOnlineBankKey, "5000", 4);
  return true;
}

int PumpFrames(NetClient& client, const std::function<void(const uint8_t*, size_t)>& onFrame) {
  int handled = 0;
  uint8_t buffer[kPeekBufferSize];
  while (client.CheckForAny() == 0) {
    for (int p = 0; p < kMaxPlayers; ++p) {
      const int size = client.Peek(buffer, sizeof buffer, p);
      if (size < 0) continue;
      const int got = client.Recv(buffer, sizeof buffer, p);
      if (got == size) onFrame(buffer, size_t(got));
      ++handled;
    }
  }
  while (client.NewPlayer() >= 0) client.Activate(client.NewPlayer());
  return handled;
}

}  // namespace net
