// The blackjack table's bots (--game blackjack).

#include <string>

#include "net/client/BlackjackBot.h"
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

class BlackjackPlayer final : public Bot {
 public:
  BlackjackPlayer(const net::ConnectRequest& request, uint32_t seed) : bot_(request, seed) {}
  bool Start(int timeoutMs) override { return bot_.Start(timeoutMs); }
  int PumpWait(int timeoutMs) override { return bot_.PumpWait(timeoutMs); }
  int RoundsSettled() const override { return bot_.RoundsSettled(); }
  bool Ejected() const override { return bot_.Ejected(); }
  net::NetClient& Client() override { return bot_.Client(); }
  std::string Summary() const override {
    return std::to_string(bot_.Doubles()) + " doubles, " + std::to_string(bot_.Splits()) + " splits, " +
           std::to_string(bot_.Surrenders()) + " surrenders, " + std::to_string(bot_.MirrorMismatches()) +
           " replays unlike the showdown, " + std::to_string(bot_.CardsShownEarly()) + " cards shown early";
  }

 private:
  net::BlackjackBot bot_;
};

std::unique_ptr<Bot> Make(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<BlackjackPlayer>(request, seed);
}

const NetbotKind kBlackjack{"blackjack", &Make, net::GameKind::kBlackjack, "Blackjack $25"};

}  // namespace
}  // namespace netbot
