#pragma once
// What netbot's own bots of the four-seat tables (craps, pai gow) share: they
// speak the table's frames themselves over a NetClient. The bot is seated
// (connected, its account filled when new) and sends its seat record; each
// turn it takes the frames waiting, an ejection of its seat noted here and
// every other frame handed to the game until its last round has ended; what
// it sends stays below the table server's flood guard. A game fills in its
// seat record and its frames.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

#include "net/proto/Records.h"
#include "tools/netbot/Bots.h"

namespace netbot {

class FrameBot : public Bot {
 public:
  FrameBot(const net::ConnectRequest& request, net::GameKind game, uint32_t seed);

  bool Start(int timeoutMs) final;
  int PumpWait(int timeoutMs) final;
  bool Ejected() const final { return ejected_; }
  void LastRound(int rounds) final { lastRound_ = rounds; }
  net::NetClient& Client() final { return client_; }

 protected:
  /// The header of my seat record: version 1, present, a random look, my seat.
  net::SeatHeader SeatHead();
  /// Sends my seat record (false when it could not go).
  virtual bool SendSeat() = 0;
  /// A frame from the table other than my ejection.
  virtual void OnTableFrame(uint8_t type, const uint8_t* payload, size_t length) = 0;

  /// Sends a frame to the table, first waiting while the last second's frames
  /// reach the rate the bot keeps to.
  bool Send(uint8_t type, const void* payload, size_t length);
  const net::ConnectRequest& Request() const { return request_; }
  /// My seat number, -1 before the seat.
  int Me() { return client_.MyNumber(); }
  /// The next of the bot's random numbers.
  uint32_t Draw() { return random_(); }

 private:
  void OnFrame(const uint8_t* frame, size_t length);

  /// Below the table server's frame rate (200 a second), however fast the table plays.
  static constexpr size_t kFramesPerSecond = 150;

  net::ConnectRequest request_;
  net::NetClient client_;
  std::mt19937 random_;
  std::atomic<bool> ejected_{false};
  int lastRound_ = 0;
  std::deque<std::chrono::steady_clock::time_point> sent_;
};

}  // namespace netbot
