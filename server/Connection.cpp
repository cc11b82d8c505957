/*
 * Runs one client's socket on a strand: ReadHeader and ReadPayload take turns, OnFrame filters and
 * routes each frame, and an outbox feeds one write at a time. Pending handlers hold a shared
 * pointer, which keeps the connection alive until they have run. Send, Close and Seat hop onto the
 * strand before touching state, so no lock is needed. Errors and exceeded limits end in Shut,
 * which acts once and gives up the seat.
 */
#include "server/Connection.h"

#include "server/Server.h"
#include "server/Table.h"

namespace tabled {

Connection::Connection(Server& server, asio::ip::tcp::socket socket)
    : server_(server),
      socket_(std::move(socket)),
      strand_(asio::make_strand(server.Io())),
      helloTimer_(strand_),
      tokens_(server.Options().frameBurst),
      refilled_(std::chrono::steady_clock::now()) {}

void Connection::Start() {
  asio::dispatch(strand_, [self = shared_from_this()] {
    asio::error_code ignored;
    self->socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    self->helloTimer_.expires_after(std::chrono::milliseconds(self->server_.Options().helloMs));
    self->helloTimer_.async_wait([self](const asio::error_code& e) {
      // Cancelling cannot recall a handler that is already queued, so helloSeen_ is tested as well
      // as the error.
      if (!e && !self->helloSeen_) self->Shut();
    });
    self->ReadHeader();
  });
}

void Connection::ReadHeader() {
  asio::async_read(socket_, asio::buffer(header_), asio::bind_executor(strand_, [self = shared_from_this()](
                                                                                    const asio::error_code& e, size_t) {
    if (e || self->closed_) return self->Shut();
    const net::FrameHeader h = net::DecodeFrameHeader(self->header_);
    // payload_ holds kMaxPayload bytes, so a longer length must be stopped before ReadPayload
    // fills it.
    if (h.payloadLength > net::kMaxPayload) {
      // The stream's framing cannot be trusted any more: nothing is read for it.
      ++self->server_.Statistics().oversized;
      return self->Shut();
    }
    self->ReadPayload(h.payloadLength);
  }));
}

void Connection::ReadPayload(size_t length) {
  asio::async_read(socket_, asio::buffer(payload_.data(), length),
                   asio::bind_executor(strand_, [self = shared_from_this(), length](const asio::error_code& e, size_t) {
                     if (e || self->closed_) return self->Shut();
                     self->OnFrame(self->header_[net::kTypeOffset], length);
                     // The next read starts after OnFrame returns, since header_ and payload_ are
                     // reused for each frame.
                     if (!self->closed_) self->ReadHeader();
                   }));
}

bool Connection::TakeToken() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - refilled_).count();
  refilled_ = now;
  const auto& o = server_.Options();
  tokens_ = std::min(o.frameBurst, tokens_ + seconds * o.framesPerSecond);
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

void Connection::OnFrame(uint8_t type, size_t length) {
  Stats& stats = server_.Statistics();
  ++stats.framesIn;
  // With refusedToClose at 3, the third refusal in a row closes the connection; a frame that
  // passes the checks below sets the count back to 0.
  auto refuse = [&](std::atomic<int64_t>& counter) {
    ++counter;
    if (++refusedInARow_ >= server_.Options().refusedToClose) Shut();
  };
  if (!TakeToken()) return refuse(stats.flooded);
  const net::PayloadRule rule = net::RuleFor(game_, net::Sender::kClient, type);
  if (rule.kind == net::PayloadKind::kRefused) return refuse(stats.unknownType);
  if (!net::PayloadFits(rule, payload_.data(), length)) return refuse(stats.wrongSize);
  if (!helloSeen_ && type != net::kHello) {
    ++stats.unknownType;
    return Shut();
  }
  refusedInARow_ = 0;
  // Copied because the next read overwrites payload_ while the receiver may still need the bytes.
  std::vector<uint8_t> payload(payload_.data(), payload_.data() + length);
  switch (type) {
    case net::kHello:
      if (helloSeen_) return refuse(stats.unknownType);
      helloSeen_ = true;
      helloTimer_.cancel();
      server_.Hello(shared_from_this(), std::move(payload));
      return;
    case net::kAudit: server_.Audit(shared_from_this()); return;
    case net::kServerStats: server_.SendStats(shared_from_this()); return;
    default:
      // Before Seat has run there is no table, and such a frame is dropped without being counted
      // as refused.
      if (table_) table_->Frame(player_, type, std::move(payload));
      return;
  }
}

void Connection::Seat(std::shared_ptr<Table> table, int player, net::GameKind game) {
  asio::dispatch(strand_, [self = shared_from_this(), table = std::move(table), player, game]() mutable {
    // If Shut ran first, it had no table to leave, so the seat is given back here.
    if (self->closed_) {
      table->Leave(player);
      return;
    }
    self->table_ = std::move(table);
    self->player_ = player;
    self->game_ = game;
  });
}

void Connection::Send(std::vector<uint8_t> frame) {
  asio::post(strand_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
    if (self->closed_) return;
    const auto& o = self->server_.Options();
    // The byte limit is inclusive: with outboxBytes at 1000 and 900 queued, a frame of 100 fits
    // and one of 101 closes the connection.
    if (self->outbox_.size() >= o.outboxFrames || self->outboxBytes_ + frame.size() > o.outboxBytes) {
      // A client that does not read is cut off rather than kept in memory.
      return self->Shut();
    }
    ++self->server_.Statistics().framesOut;
    self->outboxBytes_ += frame.size();
    self->outbox_.push_back(std::move(frame));
    // A size of 1 means no write was running. Otherwise the running write's handler goes on to
    // this frame; two writes at once could mix their bytes.
    if (self->outbox_.size() == 1) self->Write();
  });
}

void Connection::Write() {
  asio::async_write(socket_, asio::buffer(outbox_.front()),
                    asio::bind_executor(strand_, [self = shared_from_this()](const asio::error_code& e, size_t) {
                      if (e || self->closed_) return self->Shut();
                      self->outboxBytes_ -= self->outbox_.front().size();
                      self->outbox_.pop_front();
                      if (!self->outbox_.empty()) return self->Write();
                      if (self->closeWhenSent_) self->Shut();
                    }));
}

void Connection::Close() {
  // Posted like Send, so it cannot overtake frames sent earlier from the same thread.
  asio::post(strand_, [self = shared_from_this()] {
    // What was sent before the close still goes out first.
    if (self->outbox_.empty()) return self->Shut();
    self->closeWhenSent_ = true;
  });
}

void Connection::Shut() {
  if (closed_) return;
  // Set before the socket closes, so handlers that wake with an error find it and do nothing more.
  closed_ = true;
  asio::error_code ignored;
  helloTimer_.cancel();
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  // The outbox stays until the connection goes: a write may still hold its front.
  if (table_) {
    table_->Leave(player_);
    table_.reset();
  }
}

}  // namespace tabled
