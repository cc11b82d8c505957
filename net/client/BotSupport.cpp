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

}  // namespace net
