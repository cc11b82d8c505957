/*
 * Takes a client from an accepted socket to a seat: the accept loop starts a connection, Hello
 * checks its first frame and has the store writer open the account, and SeatAtTable then finds or
 * opens a table. Store work goes to the writer, and its result comes back on the connection's
 * strand, so no handler waits for the database. The open tables, signed-in names and kept accounts
 * are shared by all strands and are touched only under the lobby lock. Tables report back through
 * SeatFreed and SeatKept, which undo or prolong what SeatAtTable reserved.
 */
#include "server/Server.h"

#include <cstdio>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Connection.h"
#include "server/FrameLog.h"
#include "server/Table.h"

namespace tabled {
namespace {

std::vector<uint8_t> ParamFrame(uint8_t type, const net::ParamBuilder& params) {
  const auto payload = params.Payload();
  return net::EncodeFrame(type, payload.data(), payload.size());
}

std::string Int64Text(int64_t v) { return std::to_string(v); }

}  // namespace

// The server hands the store to its writer and keeps no pointer to it. Without a log path frames_
// stays null, which Frames() callers must check.
Server::Server(asio::io_context& io, ServerOptions options, std::unique_ptr<BankStore> store)
    : io_(io), options_(std::move(options)), acceptor_(io), writer_(std::make_unique<StoreWriter>(std::move(store))) {
  if (!options_.frameLog.empty()) frames_ = std::make_unique<FrameLog>(options_.frameLog);
}

// Defined here, where FrameLog is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Server::~Server() = default;

// Each step runs only while e is clear, so e ends up holding the first failure. The host must be a
// numeric address, as make_address looks up no names.
bool Server::Listen(std::string* why) {
  asio::error_code e;
  const auto address = asio::ip::make_address(options_.host, e);
  if (e) return *why = "not an address: " + options_.host, false;
  const asio::ip::tcp::endpoint endpoint(address, options_.port);
  acceptor_.open(endpoint.protocol(), e);
  // Set before bind, where it counts: it lets a restarted server take its port again while old
  // connections linger in TIME_WAIT.
  if (!e) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), e);
  if (!e) acceptor_.bind(endpoint, e);
  if (!e) acceptor_.listen(asio::socket_base::max_listen_connections, e);
  if (e) return *why = e.message(), false;
  // Read back from the socket, because the system picks the number when port 0 was asked for.
  port_ = acceptor_.local_endpoint().port();
  Accept();
  return true;
}

// Posted to io, so it may be called from any thread. The table list is copied so that CloseAll is
// called without the lobby lock held.
void Server::Stop() {
  asio::post(io_, [this] {
    asio::error_code ignored;
    acceptor_.close(ignored);
    std::vector<std::shared_ptr<Table>> tables;
    {
      std::lock_guard lock(lobby_);
      // Set under the same lock that SeatAtTable checks it with: a table opened before this is in
      // the copy, and a later sign-in is refused.
      stopped_ = true;
      tables = tables_;
    }
    for (auto& t : tables) t->CloseAll();
  });
}

// Keeps one accept outstanding and starts the next from its handler. Each socket gets a strand of
// its own, so one connection's handlers never overlap even with several io threads.
void Server::Accept() {
  acceptor_.async_accept(asio::make_strand(io_), [this](const asio::error_code& e, asio::ip::tcp::socket socket) {
    // A closed acceptor ends the loop. Other errors concern one attempt only, so accepting goes
    // on.
    if (e == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (!e) {
      ++stats_.connections;
      std::make_shared<Connection>(*this, std::move(socket))->Start();
    }
    Accept();
  });
}

// The reason is sent before the close, so the client can be told why.
void Server::Refuse(const std::shared_ptr<Connection>& connection, const char* why) {
  net::ParamBuilder p;
  p.Add(net::kParamString, why);
  connection->Send(ParamFrame(net::kRefused, p));
  connection->Close();
}

// Checks the version, name, game and stake before the store is asked, so a refused request never
// creates an account. A stake the server does not offer shows as a negative index.
void Server::Hello(std::shared_ptr<Connection> connection, std::vector<uint8_t> payload) {
  const uint8_t* d = payload.data();
  const size_t n = payload.size();
  const std::string user = net::GetStringParameter(d, n, net::kParamUser);
  const std::string gameName = net::GetStringParameter(d, n, net::kParamGame);
  const int32_t stakeDollars = net::GetParameter(d, n, net::kParamStake, nullptr);
  const int32_t version = net::GetParameter(d, n, net::kParamVersion, nullptr);
  std::string patch = net::GetStringParameter(d, n, net::kParamPatch);
  net::GameKind game;
  const int stake = net::StakeIndex(stakeDollars);
  if (version < net::kOldestProtocol)
    return Refuse(connection, "Your program speaks an older protocol than this table server.");
  if (!net::IsValidPlayerName(user.c_str(), user.size()))
    return Refuse(connection, "That player name cannot be used at the tables.");
  if (!net::GameByName(gameName, &game) || stake < 0)
    return Refuse(connection, "No such game or stake at this table server.");
  // The lower of the two versions, so a newer client is spoken to in the server's protocol and an
  // older one in its own.
  const int32_t agreed = std::min(version, net::kProtocolVersion);
  // The first function works on the store with its own copy of the name; the second runs on the
  // connection's strand. The captured shared pointer keeps the connection alive in between.
  writer_->Submit<std::pair<bool, Account>>(
      [user](BankStore& store) {
        Account account;
        bool created = false;
        std::string why;
        const bool ok = store.OpenAccount(user, &account, &created, &why);
        return std::make_pair(ok, account);
      },
      connection->GetStrand(),
      [this, connection, game, stake, patch = std::move(patch), agreed](std::pair<bool, Account> r) mutable {
        if (!r.first) return Refuse(connection, "The bank is not answering; try again later.");
        SeatAtTable(connection, r.second, game, stake, std::move(patch), agreed);
      });
}

// One lock covers the name checks, the search and the reservation. Otherwise two connections could
// sign into one account, or both take the last free seat.
void Server::SeatAtTable(std::shared_ptr<Connection> connection, Account account, net::GameKind game, int stake,
                         std::string patch, int32_t version) {
  std::shared_ptr<Table> table;
  int player = -1;
  {
    std::lock_guard lock(lobby_);
    if (stopped_) return Refuse(connection, "The table server is closing.");
    if (kept_.count(account.id))
      return Refuse(connection, "That name has a round still to be settled at a table; try again shortly.");
    // For a new account this creates an empty entry, whose lock() yields null just as for a
    // connection already destroyed. Either way the name is free.
    auto& known = signedIn_[account.id];
    if (auto other = known.lock(); other && other != connection)
      return Refuse(connection, "That name is already playing at a table.");
    known = connection;
    for (auto& t : tables_) {
      if (t->Game() != game || t->Stake() != stake || t->Closing()) continue;
      if ((player = t->ReserveSeat()) >= 0) {
        table = t;
        break;
      }
    }
    if (!table) {
      // Every table of this game and stake was full or closing. The new one is reserved in before
      // other strands can find it in the list.
      table = MakeTable(*this, game, stake, nextTable_++);
      player = table->ReserveSeat();
      tables_.push_back(table);
    }
  }
  // The table takes the seat first: a connection already closed (its client
  // gave up while the store opened the account) then leaves it after the join,
  // and no seat is left holding the name.
  table->Join(connection, player, account, std::move(patch), version);
  connection->Seat(table, player, game);
}

// Undoes the reservation, the sign-in and any kept mark in one step, so the name can sit down
// again at once. An emptied table is taken off the list under the same lock that reservations are
// made with, so nobody can be seated there in between.
void Server::SeatFreed(Table* table, int player, int64_t account) {
  std::lock_guard lock(lobby_);
  table->FreeReservation(player);
  if (auto it = signedIn_.find(account); it != signedIn_.end()) signedIn_.erase(it);
  kept_.erase(account);
  if (table->Empty()) {
    table->MarkClosing();
    // Drops only the lobby's reference; work still queued on the table's strand holds its own.
    std::erase_if(tables_, [table](const std::shared_ptr<Table>& t) { return t.get() == table; });
  }
}

// Only adds the kept mark: the seat's reservation and the sign-in entry stay as well, until
// SeatFreed clears all three.
void Server::SeatKept(Table*, int, int64_t account) {
  std::lock_guard lock(lobby_);
  kept_.insert(account);
}

// The totals are read in the writer, like every other store access here. If that fails the client
// still gets an answer, with OK set to 0.
void Server::Audit(std::shared_ptr<Connection> connection) {
  writer_->Submit<std::pair<bool, StoreTotals>>(
      [](BankStore& store) {
        StoreTotals t;
        std::string why;
        const bool ok = store.Totals(&t, &why);
        return std::make_pair(ok, t);
      },
      connection->GetStrand(),
      [connection](std::pair<bool, StoreTotals> r) {
        net::ParamBuilder p;
        p.AddInt("OK", r.first ? 1 : 0);
        p.Add("TOTAL", Int64Text(r.second.Total()).c_str());
        p.Add("HOUSE", Int64Text(r.second.house).c_str());
        p.Add("ACCOUNTS", Int64Text(r.second.accounts).c_str());
        p.Add("ROUNDS", Int64Text(r.second.rounds).c_str());
        p.Add("PLAYERS", Int64Text(r.second.accountCount).c_str());
        p.AddInt("AGREES", r.second.ledgerAgrees ? 1 : 0);
        connection->Send(ParamFrame(net::kAudit, p));
      });
}

// The counters are atomics read one after another while play goes on, so the figures are no single
// snapshot and may differ by a few events.
void Server::SendStats(std::shared_ptr<Connection> connection) {
  net::ParamBuilder p;
  p.Add("REFUSED", Int64Text(stats_.Refused()).c_str());
  p.Add("OVERSIZED", Int64Text(stats_.oversized).c_str());
  p.Add("WRONGSIZE", Int64Text(stats_.wrongSize).c_str());
  p.Add("UNKNOWN", Int64Text(stats_.unknownType).c_str());
  p.Add("OUTOFTURN", Int64Text(stats_.outOfTurn).c_str());
  p.Add("LATE", Int64Text(stats_.late).c_str());
  p.Add("FLOODED", Int64Text(stats_.flooded).c_str());
  p.Add("NOTRELAYED", Int64Text(stats_.notRelayed).c_str());
  p.Add("SETTLED", Int64Text(stats_.roundsSettled).c_str());
  p.Add("VOID", Int64Text(stats_.roundsVoid).c_str());
  p.Add("EJECTED", Int64Text(stats_.ejected).c_str());
  p.Add("FRAMESIN", Int64Text(stats_.framesIn).c_str());
  p.Add("FRAMESOUT", Int64Text(stats_.framesOut).c_str());
  p.Add("CONNECTIONS", Int64Text(stats_.connections).c_str());
  p.Add("ECHOES", Int64Text(stats_.EchoCount()).c_str());
  p.Add("ECHOP50US", Int64Text(stats_.EchoMicrosAt(0.50)).c_str());
  p.Add("ECHOP99US", Int64Text(stats_.EchoMicrosAt(0.99)).c_str());
  {
    // Only the lobby's two figures need the lock. SEATED counts signed-in accounts, which includes
    // players who left with a round still to settle.
    std::lock_guard lock(lobby_);
    p.Add("TABLES", Int64Text(int64_t(tables_.size())).c_str());
    p.Add("SEATED", Int64Text(int64_t(signedIn_.size())).c_str());
  }
  connection->Send(ParamFrame(net::kServerStats, p));
}

}  // namespace tabled
