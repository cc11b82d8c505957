// The ledger test table's bots (--game ledger).

#include "net/client/LedgerBot.h"
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

class LedgerPlayer final : public Bot {
 public:
  LedgerPlayer(const net::ConnectRequest& request, uint32_t seed) : bot_(request, seed) {}
  bool Start(int timeoutMs) override { return bot_.Start(timeoutMs); }
  int PumpWait(int timeoutMs) override { return bot_.PumpWait(timeoutMs); }
  int RoundsSettled() const override { return bot_.RoundsSettled(); }
  bool Ejected() const override { return bot_.Ejected(); }
  net::NetClient& Client() override { return bot_.Client(); }

 private:
  net::LedgerBot bot_;
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<LedgerPlayer>(request, seed);
}

const NetbotKind kLedger{"ledger", &Make, net::GameKind::kLedger, "Ledger Test $25"};

}  // namespace
}  // namespace netbot
