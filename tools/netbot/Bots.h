#pragma once
// The computer players netbot runs, one kind per game behind one interface.
// Each game's bot lives in its own file and registers itself by the game's
// name (--game NAME) with a static NetbotKind object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/client/NetClient.h"

namespace netbot {

class Bot {
 public:
  virtual ~Bot() = default;
  /// Connects, waits for the seat (at most `timeoutMs`) and sends the seat record.
  virtual bool Start(int timeoutMs) = 0;
  /// Waits at most `timeoutMs` for a frame, then handles what waits.
  virtual int PumpWait(int timeoutMs) = 0;
  /// Rounds that ended with this bot at the table.
  virtual int RoundsSettled() const = 0;
  /// Once `rounds` rounds have ended with it at the table the bot answers
  /// nothing more (0: no end): a bot about to leave stakes nothing in a round
  /// it will not see to its end. The network library's bots play on.
  virtual void LastRound(int /*rounds*/) {}
  virtual bool Ejected() const = 0;
  /// A line of the game's own figures for the report ("" none).
  virtual std::string Summary() const { return ""; }
  virtual net::NetClient& Client() = 0;
  bool Lost() { return Client().Status() < 0; }
  int64_t BankCents() { return Client().BankCents(); }
  int Player() { return Client().MyNumber(); }
};

using BotMaker = std::unique_ptr<Bot> (*)(const net::ConnectRequest& request, uint32_t seed);

/// Registers a game's bot: `static NetbotKind kind{"blackjack", &Make, net::GameKind::kBlackjack, "Blackjack $25"};`
struct NetbotKind {
  NetbotKind(const char* name, BotMaker make, net::GameKind game, const char* defaultTable);
};

struct BotKindInfo {
  std::string name;
  BotMaker make;
  net::GameKind game;
  std::string defaultTable;
};
/// The kind registered under `name`; null for none.
const BotKindInfo* FindBotKind(const std::string& name);
/// The registered names, for the usage text.
std::string BotKindNames();

}  // namespace netbot
