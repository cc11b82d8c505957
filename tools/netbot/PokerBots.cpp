// The poker tables' bots (--game draw|lowball|stud|holdem).

#include <string>

#include "net/client/PokerBot.h"
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

class PokerPlayer final : public Bot {
 public:
  PokerPlayer(const net::ConnectRequest& request, uint32_t seed) : bot_(request, seed) {}
  bool Start(int timeoutMs) override { return bot_.Start(timeoutMs); }
  int PumpWait(int timeoutMs) override { return bot_.PumpWait(timeoutMs); }
  int RoundsSettled() const override { return bot_.RoundsSettled(); }
  bool Ejected() const override { return bot_.Ejected(); }
  net::NetClient& Client() override { return bot_.Client(); }
  std::string Summary() const override {
    return std::to_string(bot_.Raises()) + " raises, " + std::to_string(bot_.AllIns()) + " all-ins, " +
           std::to_string(bot_.Draws()) + " draws, " + std::to_string(bot_.MirrorMismatches()) +
           " hands unlike the showdown, " + std::to_string(bot_.HiddenOwnCards()) + " own cards hidden";
  }

 private:
  net::PokerBot bot_;
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<PokerPlayer>(request, seed);
}

const NetbotKind kDraw{"draw", &Make, net::GameKind::kDraw, "5-Card Draw $25"};
const NetbotKind kLowball{"lowball", &Make, net::GameKind::kLowball, "5-Card Draw Lowball $25"};
const NetbotKind kStud{"stud", &Make, net::GameKind::kStud, "7-Card Stud $25"};
const NetbotKind kHoldem{"holdem", &Make, net::GameKind::kHoldem, "Texas Hold'em $25"};

}  // namespace
}  // namespace netbot
