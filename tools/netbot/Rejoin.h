#pragma once
// A bot that keeps its seat: when its connection to the table server is lost
// (the server stopped or died) it connects again under the same name, waiting
// longer after each refused try (from a tenth of a second, doubling, to two
// seconds), so that a restarted server finds its players back at the tables.
// It keeps what a lost seat last knew: the bank the table last told it, and
// the bank and the time of the seat it got back.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "tools/netbot/Bots.h"

namespace netbot {

using Clock = std::chrono::steady_clock;

inline constexpr int kFirstBackOffMs = 100;
inline constexpr int kLongestBackOffMs = 2000;
/// How long one try to be seated again may take: long enough for a restarted
/// server to open a thousand returning accounts in turn, so that a try given
/// up does not add to its queue another to be opened again.
inline constexpr int kRejoinTryMs = 10'000;

class RejoiningBot {
 public:
  /// It plays `rounds` rounds in all, over every seat it takes (0: no end).
  RejoiningBot(const BotKindInfo& kind, net::ConnectRequest request, uint32_t seed, bool reconnect, int rounds = 0);

  /// The first seat (at most `timeoutMs`).
  bool Start(int timeoutMs);
  /// One turn of the loop: a frame handled, or, with the seat lost, a try to
  /// get it back (false when it is lost for good, or the bot was stood up).
  bool Step(Clock::time_point deadline);
  /// Leaves the table once a round in play has ended (at most `graceMs` after
  /// now): a bot that goes at the end of a round has nothing at stake.
  void LeaveAfterRound(int graceMs);

  int Rounds() const { return roundsBefore_ + (bot_ ? bot_->RoundsSettled() : 0); }
  bool Seated() const { return seated_; }
  Bot* Current() { return bot_.get(); }
  const std::string& Name() const { return request_.user; }
  const BotKindInfo& Kind() const { return kind_; }
  int Stake() const { return request_.stake; }

  /// The bank of the seat (or the last one) as the table last told it, in cents.
  int64_t LastBankCents();
  int Reconnects() const { return reconnects_; }
  /// Of the last loss: the bank then, the bank the new seat was given, and the
  /// milliseconds from the loss to the new seat (-1: none yet).
  int64_t BankWhenLost() const { return bankWhenLost_; }
  int64_t BankWhenBack() const { return bankWhenBack_; }
  int64_t RejoinMs() const { return rejoinMs_; }
  /// The longest time any loss took to be seated again.
  int64_t LongestRejoinMs() const { return longestRejoinMs_; }
  std::string Summary() const { return bot_ ? bot_->Summary() : std::string(); }

 private:
  bool Rejoin(Clock::time_point deadline);
  /// Makes the bot of a new seat, told the rounds left to it.
  void MakeBot(uint32_t seed);

  const BotKindInfo& kind_;
  net::ConnectRequest request_;
  uint32_t seed_;
  bool reconnect_;
  int rounds_;
  std::unique_ptr<Bot> bot_;
  bool seated_ = false;
  int roundsBefore_ = 0;
  int reconnects_ = 0;
  int tries_ = 0;
  int64_t lastBank_ = -1;
  int64_t bankWhenLost_ = -1, bankWhenBack_ = -1, rejoinMs_ = -1, longestRejoinMs_ = -1;
};

}  // namespace netbot
