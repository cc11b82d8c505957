#pragma once
// One client's connection to the table server: reads frames without trusting
// their length, checks each against the size table and the rate limit, hands
// the rest to the server or its table, and writes what is sent to it in order.

#include "server/Asio.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/Frame.h"
#include "net/proto/Games.h"

namespace tabled {

class Server;
class Table;

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Strand = asio::strand<asio::io_context::executor_type>;

  Connection(Server& server, asio::ip::tcp::socket socket);
  void Start();
  /// Queues a frame for this client; safe from any thread.
  void Send(std::vector<uint8_t> frame);
  /// Closes the connection once what was sent to it is written; safe from any
  /// thread.
  void Close();

  /// Set once the client is seated (on the connection's strand).
  void Seat(std::shared_ptr<Table> table, int player, net::GameKind game);
  const Strand& GetStrand() const { return strand_; }

 private:
  void ReadHeader();
  void ReadPayload(size_t length);
  void OnFrame(uint8_t type, size_t length);
  bool TakeToken();
  void Write();
  void Shut();

  Server& server_;
  asio::ip::tcp::socket socket_;
  Strand strand_;
  asio::steady_timer helloTimer_;
  uint8_t header_[net::kFrameHeaderSize] = {};
  std::array<uint8_t, net::kMaxPayload> payload_{};
  std::deque<std::vector<uint8_t>> outbox_;
  size_t outboxBytes_ = 0;
  bool closed_ = false;
  bool helloSeen_ = false;
  bool closeWhenSent_ = false;
  std::shared_ptr<Table> table_;
  int player_ = -1;
  net::GameKind game_ = net::GameKind::kLedger;
  // The frame rate limit: a bucket of tokens refilled at a steady rate.
  double tokens_;
  std::chrono::steady_clock::time_point refilled_;
  int refusedInARow_ = 0;
};

}  // namespace tabled
