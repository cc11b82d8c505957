#pragma once
// A computer player for the roulette table, over a NetClient: it opens its
// account when new, sends its seat and, each time the table asks for bets,
// puts a few chips on random spots within the table's limits and its bank
// (taking one back now and then), then says it is done. It mirrors its own
// seat from the table's announcements as the program does, so a test can
// compare what it was told with the store. With `hostile` it also sends bets
// the table must refuse (spots past the layout, amounts past any money,
// take-backs of what it never bet). A bet sent after done is no such test at
// pace 0: the next spin may already be open when it arrives.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

#include "net/client/NetClient.h"
#include "net/proto/Records.h"

namespace net {

class RouletteBot {
 public:
  RouletteBot(ConnectRequest request, uint32_t seed, bool hostile = false);
  bool Start(int timeoutMs);
  int Pump();
  int PumpWait(int timeoutMs);

  /// While held, bet requests are taken but not answered.
  void Hold(bool hold) { hold_ = hold; }
  int SpinsSeen() const { return spins_; }
  int BetRequests() const { return requests_; }
  int BetsPlaced() const { return placed_; }
  int RefusableSent() const { return refusable_; }
  bool Ejected() const { return ejected_; }
  bool Lost() { return client_.Status() < 0; }
  /// Announced moves of my seat that disagreed with my own mirror of the seat.
  int MirrorFaults() const { return faults_; }
  /// My bank in the last table state or spin record, -1 before any.
  int32_t RecordBank() const { return recordBank_; }
  /// The table's least bet (known once seated): a bank below it is asked no more.
  int32_t LeastBet() const { return minimum_; }
  NetClient& Client() { return client_; }
  /// Sends a bet message as the program would.
  void SendBet(int32_t area, int32_t amount);

 private:
  void OnFrame(const uint8_t* frame, size_t length);
  /// Keeps the bot inside the frame rate the server allows a client.
  void Throttle();
  void PlaceBets(int32_t minimum);

  ConnectRequest request_;
  NetClient client_;
  std::mt19937 random_;
  const bool hostile_;
  RouletteSeatRecord mine_{};
  int32_t minimum_ = 0;
  double tokens_ = 0;
  std::chrono::steady_clock::time_point lastToken_ = std::chrono::steady_clock::now();
  std::atomic<bool> hold_{false};
  std::atomic<bool> ejected_{false};
  std::atomic<int> spins_{0};
  std::atomic<int> requests_{0};
  std::atomic<int> placed_{0};
  std::atomic<int> refusable_{0};
  std::atomic<int> faults_{0};
  std::atomic<int32_t> recordBank_{-1};
};

}  // namespace net
