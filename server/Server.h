#pragma once
// The table server: accepts clients, signs each into its account, seats it at
// the first table of its game and stake with a free seat (or opens one), and
// keeps the bank store's writer. Each table runs on a strand of its own.

#include "server/Asio.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/proto/Games.h"
#include "server/Stats.h"
#include "server/store/StoreWriter.h"

namespace tabled {

class Connection;
class FrameLog;
class Table;

struct ServerOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 0;
  /// Milliseconds a seat has for a decision before it counts as missed.
  int decisionMs = 15'000;
  /// Frames a client may send per second, and the burst it may save up: well
  /// above an honest client at the fastest table (the ledger table settles a
  /// round as soon as the store has committed the last), far below a flood.
  double framesPerSecond = 200;
  double frameBurst = 400;
  /// Frames or bytes waiting for a client that does not read before it is cut off.
  size_t outboxFrames = 4096;
  size_t outboxBytes = 2 * 1024 * 1024;
  /// Refused frames in a row that close a connection.
  int refusedToClose = 64;
  /// Milliseconds a new connection has to say who it is.
  int helloMs = 10'000;
  /// The presentation time of one step of a game table's round in
  /// milliseconds: the table waits it between steps so that the players'
  /// programs can show each one (0 for computer players).
  int paceMs = 600;
  /// When set, every frame sent to a player is written here (tests audit them).
  std::string frameLog;
  /// Non-zero: the card tables shuffle from this seed and the round's number,
  /// so that a scripted player is dealt the same cards every run (tests only:
  /// such a table's cards can be foretold).
  uint64_t testShuffleSeed = 0;
};

class Server {
 public:
  Server(asio::io_context& io, ServerOptions options, std::unique_ptr<BankStore> store);
  ~Server();
  /// Binds and starts accepting; false with `why` when the address cannot be had.
  bool Listen(std::string* why);
  uint16_t Port() const { return port_; }
  /// Closes the acceptor and every table's connections.
  void Stop();

  asio::io_context& Io() { return io_; }
  const ServerOptions& Options() const { return options_; }
  Stats& Statistics() { return stats_; }
  StoreWriter& Writer() { return *writer_; }
  /// The frame log, or null when none was asked for.
  FrameLog* Frames() { return frames_.get(); }

  /// A connection's first frame (its strand): the account, then a seat.
  void Hello(std::shared_ptr<Connection> connection, std::vector<uint8_t> payload);
  /// A client asks for the store's totals or the refusal counts.
  void Audit(std::shared_ptr<Connection> connection);
  void SendStats(std::shared_ptr<Connection> connection);
  /// A table's seat is free again (from the table's strand).
  void SeatFreed(Table* table, int player, int64_t account);
  /// A player left a table with a stake in a round still to be settled: its
  /// seat stays reserved and its name may sit down nowhere (no other table
  /// can take the money the round may yet take) until SeatFreed.
  void SeatKept(Table* table, int player, int64_t account);

 private:
  void Accept();
  void Refuse(const std::shared_ptr<Connection>& connection, const char* why);
  void SeatAtTable(std::shared_ptr<Connection> connection, struct Account account, net::GameKind game, int stake,
                   std::string patch, int32_t version);

  asio::io_context& io_;
  ServerOptions options_;
  asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  Stats stats_;
  std::unique_ptr<StoreWriter> writer_;
  std::unique_ptr<FrameLog> frames_;

  // The lobby: the open tables and who is signed in, under one lock.
  std::mutex lobby_;
  std::vector<std::shared_ptr<Table>> tables_;
  std::map<int64_t, std::weak_ptr<Connection>> signedIn_;
  std::set<int64_t> kept_;  // accounts of players gone with a round to settle
  int64_t nextTable_ = 1;
  bool stopped_ = false;
};

}  // namespace tabled
