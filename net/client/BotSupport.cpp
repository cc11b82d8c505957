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
  if (client.GetBankText(bank, sizeof bank) > 0) return true;
  client.SaveData(kOnlineBankKey, "5000", 4);
  // The bot sits down with its account filled, so the table counts it in
  // from its first round.
  while (client.GetBankText(bank, sizeof bank) <= 0) {
    if (std::chrono::steady_clock::now() > deadline || client.Status() < 0) return false;
    client.WaitForFrame(10);
  }
  return true;
}

}  // namespace net
