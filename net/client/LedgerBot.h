#pragma once
// A computer player for the ledger test table, over a NetClient: it opens its
// account when new, sends its seat, and answers every bet request with a
// stake inside the table's limits and its bank. The test bots and the tests use it.

#include <atomic>
#include <cstdint>
#include <random>
#include <string>

#include "net/client/NetClient.h"

namespace net {

class LedgerBot {
 public:
  LedgerBot(ConnectRequest request, uint32_t seed);
  /// Connects, waits for the seat (at most `timeoutMs`), opens the account when
  /// new and sends the seat record. False when no seat was given.
  bool Start(int timeoutMs);
  /// Handles every frame waiting; returns how many.
  int Pump();
  /// Waits at most `timeoutMs` for a frame, then handles what waits.
  int PumpWait(int timeoutMs);

  /// While held, bet requests are taken but not answered.
  void Hold(bool hold) { hold_ = hold; }
  int RoundsSettled() const { return settled_; }
  int BetRequests() const { return requests_; }
  /// Bets the table announced (any seat's), and the last round settled.
  int BetsSeen() const { return betsSeen_; }
  /// Bets announced since the last round was settled.
  int BetsThisRound() const { return betsThisRound_; }
  int32_t LastRound() const { return lastRound_; }
  bool Ejected() const { return ejected_; }
  bool Lost() { return client_.Status() < 0; }
  int64_t BankCents() { return client_.BankCents(); }
  int Player() { return client_.MyNumber(); }
  NetClient& Client() { return client_; }
  /// Sends a bet of `amount` as the client would (tests send them out of turn).
  void SendBet(int32_t amount);

 private:
  void OnFrame(const uint8_t* frame, size_t length);

  ConnectRequest request_;
  NetClient client_;
  std::mt19937 random_;
  // Read by other threads while the bot plays.
  std::atomic<bool> hold_{false};
  std::atomic<bool> ejected_{false};
  std::atomic<int> settled_{0};
  std::atomic<int> requests_{0};
  std::atomic<int> betsSeen_{0};
  std::atomic<int> betsThisRound_{0};
  std::atomic<int32_t> lastRound_{0};
};

}  // namespace net
