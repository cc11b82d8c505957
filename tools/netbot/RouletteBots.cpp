// The roulette table's bots (--game roulette).

#include <string>

#include "net/client/RouletteBot.h"
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

class RoulettePlayer final : public Bot {
 public:
  RoulettePlayer(const net::ConnectRequest& request, uint32_t seed) : bot_(request, seed) {}
  bool Start(int timeoutMs) override { return bot_.Start(timeoutMs); }
  int PumpWait(int timeoutMs) override { return bot_.PumpWait(timeoutMs); }
  int RoundsSettled() const override { return bot_.SpinsSeen(); }
  bool Ejected() const override { return bot_.Ejected(); }
  std::string Summary() const override {
    return std::to_string(bot_.BetsPlaced()) + " bets, " + std::to_string(bot_.MirrorFaults()) + " mirror faults";
  }
  net::NetClient& Client() override { return bot_.Client(); }

 private:
  net::RouletteBot bot_;
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<RoulettePlayer>(request, seed);
}

const NetbotKind kRoulette{"roulette", &Make, net::GameKind::kRoulette, "Roulette $25"};

}  // namespace
}  // namespace netbot
