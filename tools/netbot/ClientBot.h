#pragma once
// The network library's own bots (net/client: blackjack, poker, roulette, the
// ledger table) behind netbot's interface, all through one adapter: a game's
// file names the bot, how it counts its rounds when not by RoundsSettled(),
// and the line of its own figures for the report.

#include <cstdint>
#include <memory>
#include <string>

#include "tools/netbot/Bots.h"

namespace netbot {

template <class B>
using FiguresOf = std::string (*)(const B& bot);

template <class B, FiguresOf<B> Figures = nullptr, int (B::*Rounds)() const = &B::RoundsSettled>
class ClientBot final : public Bot {
 public:
  ClientBot(const net::ConnectRequest& request, uint32_t seed) : bot_(request, seed) {}
  bool Start(int timeoutMs) override { return bot_.Start(timeoutMs); }
  int PumpWait(int timeoutMs) override { return bot_.PumpWait(timeoutMs); }
  int RoundsSettled() const override { return (bot_.*Rounds)(); }
  bool Ejected() const override { return bot_.Ejected(); }
  net::NetClient& Client() override { return bot_.Client(); }
  std::string Summary() const override {
    if constexpr (Figures != nullptr) return Figures(bot_);
    return "";
  }

 private:
  B bot_;
};

/// The maker a NetbotKind registers for such a bot.
template <class B, FiguresOf<B> Figures = nullptr, int (B::*Rounds)() const = &B::RoundsSettled>
std::unique_ptr<Bot> MakeClientBot(const net::ConnectRequest& request, uint32_t seed) {
  return std::make_unique<ClientBot<B, Figures, Rounds>>(request, seed);
}

}  // namespace netbot
