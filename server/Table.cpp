/*
 * Runs one table's seats: joining, leaving, chat and pings, and the records that show players to
 * each other. The public entry points post to the table's strand, and the Do... methods behind
 * them change the seats there, so seat state needs no lock; only the reservation bits belong to
 * the lobby. Frames come in through DoFrame, which passes game records and plays to the On...
 * methods and the chat range to Relay. Everything going out passes through SendTo, which also logs
 * frames and times the answer to a play. Store results return on the strand and must check that
 * the seat still holds the same account.
 */
#include "server/Table.h"

#include <cstring>

#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "server/Connection.h"
#include "server/FrameLog.h"
#include "server/Server.h"

namespace tabled {
namespace {

/// The key under which the program keeps its online bank with the service.
constexpr const char* kBankKey = "ikmkmnpwwmtlssq";

/// A control byte anywhere before the line's final NUL (an inner NUL too, and
/// the C1 controls 0x80-0x9F).
bool HasControlBytes(const std::vector<uint8_t>& text) {
  // Stops one short of the end, so the closing NUL is not counted, while the inner one in "a",
  // NUL, "b", NUL is. An empty text has nothing to check.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] < 0x20 || (text[i] >= 0x7F && text[i] <= 0x9F)) return true;
  return false;
}

// The figures are written out here, while ChatAllowed goes by kChatLinesPerWindow and
// kChatWindowMs; a change there needs one here.
constexpr const char* kTooFastNotice = "Chat is limited to 5 lines in 10 seconds: a line was not sent.";

}  // namespace

// The timer is built on the strand, so its handlers run in turn with the table's other work. This
// needs strand_ to be initialised before decisionTimer_.
Table::Table(Server& server, net::GameKind game, int stake, int64_t id)
    : server_(server),
      strand_(asio::make_strand(server.Io())),
      game_(game),
      stake_(stake),
      id_(id),
      decisionTimer_(strand_) {}

// Each bit of reserved_ is a seat, and the lowest clear one is taken: with seats 0 and 2 reserved
// (binary 101) it returns 1 and leaves 111. It takes no lock itself; the server calls it under the
// lobby lock. A full table gives -1.
int Table::ReserveSeat() {
  const int seats = net::InfoOf(game_).seats;
  for (int p = 0; p < seats; ++p) {
    if (!(reserved_ & (1u << p))) {
      reserved_ |= 1u << p;
      return p;
    }
  }
  return -1;
}

// The handler holds a shared pointer to the table, here and in the other posting methods, so a
// table dropped from the lobby lives until its queued work is done.
void Table::Join(std::shared_ptr<Connection> connection, int player, Account account, std::string patch,
                 int32_t version) {
  asio::post(strand_, [self = shared_from_this(), connection = std::move(connection), player, account,
                       patch = std::move(patch), version]() mutable {
    self->DoJoin(std::move(connection), player, std::move(account), std::move(patch), version);
  });
}

// The arrival time is taken before the post, so the echo time includes the wait in the strand's
// queue.
void Table::Frame(int player, uint8_t type, std::vector<uint8_t> payload) {
  asio::post(strand_, [self = shared_from_this(), player, type, payload = std::move(payload),
                        arrived = std::chrono::steady_clock::now()] { self->DoFrame(player, type, payload, arrived); });
}

void Table::Leave(int player) {
  asio::post(strand_, [self = shared_from_this(), player] { self->DoLeave(player, true); });
}

// Stops the decision timer and closes the connections, but leaves the seats themselves as they
// are.
void Table::CloseAll() {
  asio::post(strand_, [self = shared_from_this()] {
    self->decisionTimer_.cancel();
    for (auto& s : self->seats_)
      if (s.connection) s.connection->Close();
  });
}

// From the steady clock, so setting the system's time moves no deadline. Only differences between
// two readings mean anything.
int64_t Table::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The newcomer is welcomed first, then introduced to each player present and they to it. OnJoined
// comes last, when everyone knows who sits where.
void Table::DoJoin(std::shared_ptr<Connection> connection, int player, Account account, std::string patch,
                   int32_t version) {
  Seat& seat = seats_[player];
  // Clears all of the last occupant's state, such as its chat times, a waiting ping and its seat
  // record.
  seat = Seat{};
  seat.connection = std::move(connection);
  seat.present = true;
  seat.name = account.name;
  seat.account = std::move(account);
  seat.patch = patch.empty() ? "0.0.0.0" : std::move(patch);
  seat.protocol = version;

  net::ParamBuilder welcome;
  welcome.AddInt(net::kParamPlayer, player);
  welcome.Add(net::kParamOption, Option().c_str());
  // An account not yet funded is sent as -1, which keeps it apart from a funded one holding 0
  // cents.
  welcome.Add(net::kParamBank, std::to_string(seat.account.funded ? seat.account.cents : -1).c_str());
  welcome.AddInt(net::kParamVersion, version);
  const auto w = welcome.Payload();
  SendTo(player, net::kWelcome, w.data(), w.size(), player);

  net::ParamBuilder joined;
  joined.AddInt(net::kParamPlayer, player);
  joined.Add(net::kParamString, seat.name.c_str());
  const auto j = joined.Payload();
  for (int p = 0; p < net::kMaxPlayers; ++p) {
    if (p == player || !seats_[p].present) continue;
    net::ParamBuilder other;
    other.AddInt(net::kParamPlayer, p);
    other.Add(net::kParamString, seats_[p].name.c_str());
    const auto o = other.Payload();
    SendTo(player, net::kJoined, o.data(), o.size(), p);
    SendTo(p, net::kJoined, j.data(), j.size(), player);
    Notice(p, -1, seat.name + " sat down at the table.");
  }
  OnJoined(player);
}

void Table::DoFrame(int player, uint8_t type, const std::vector<uint8_t>& payload,
                    std::chrono::steady_clock::time_point arrived) {
  // Frames posted before a player left may still run afterwards; they are dropped here.
  if (player < 0 || player >= net::kMaxPlayers || !seats_[player].present) return;
  Seat& seat = seats_[player];
  switch (type) {
    case net::kMySeat: return OnSeatRecord(player, payload);
    case net::kMyPlay:
      // Marks whose play is being handled. The first kPlay frame SendTo sends that player records
      // the echo and clears the mark, and RefuseTurn clears it without recording. Clearing it
      // after OnPlay keeps later frames from counting as the answer.
      echoPlayer_ = player;
      echoSince_ = arrived;
      OnPlay(player, payload);
      echoPlayer_ = -1;
      return;
    case net::kAcknowledge:
    case net::kPlayerLeftRecord:
      // The table already knows who left; the notice changes nothing here.
      return;
    case net::kGameClose: return DoLeave(player, true);
    case net::kSaveData: {
      // A client's figure is never taken as money: saving the bank only confirms
      // an account, which the house fills when it is new or empty.
      if (net::GetStringParameter(payload.data(), payload.size(), net::kParamKey) != kBankKey) return;
      // The store function gets this copy rather than the seat, which may be used only on the
      // strand.
      const int64_t account = seat.account.id;
      server_.Writer().Submit<std::pair<bool, int64_t>>(
          [account](BankStore& store) {
            int64_t balance = 0;
            std::string why;
            const bool ok = store.Refill(account, kNewAccountCents, &balance, &why);
            return std::make_pair(ok, balance);
          },
          strand_,
          [self = shared_from_this(), player, account](std::pair<bool, int64_t> r) {
            Seat& s = self->seats_[player];
            // While the store worked, the player may have left and another account may have taken
            // the seat, which must not receive this balance.
            if (!r.first || !s.present || s.account.id != account) return;
            s.account.cents = r.second;
            s.account.funded = true;
            net::ParamBuilder bank;
            bank.Add(net::kParamBank, std::to_string(r.second).c_str());
            const auto b = bank.Payload();
            self->SendTo(player, net::kBank, b.data(), b.size(), player);
            self->OnBankChanged(player);
          });
      return;
    }
    default:
      // Relay decides type by type within this range; a type outside it is counted as unknown.
      if (type >= net::kChatText && type <= net::kPingAnswer) return Relay(player, type, payload);
      ++server_.Statistics().unknownType;
      return;
  }
}

// A sliding window over the times of the lines let through. At 5 lines in 10 seconds, lines at 0,
// 1, 2, 3 and 4 s make one at 9 s refused, while one at 10 s passes because the first has expired.
// Refused lines are not stored, so trying again does not lengthen the wait. Text and sounds share
// the allowance.
bool Table::ChatAllowed(Seat& seat) {
  const auto now = std::chrono::steady_clock::now();
  while (!seat.chat.empty() && now - seat.chat.front() >= std::chrono::milliseconds(net::kChatWindowMs))
    seat.chat.pop_front();
  if (static_cast<int>(seat.chat.size()) >= net::kChatLinesPerWindow) return false;
  seat.chat.push_back(now);
  // An accepted line ends the run of refused ones, so the next refusal is announced again.
  seat.toldTooFast = false;
  return true;
}

// Passes on only what it has checked or rebuilt itself. What does not go through is counted, as
// flooded when over the chat rate and otherwise as notRelayed.
void Table::Relay(int player, uint8_t type, const std::vector<uint8_t>& payload) {
  Stats& stats = server_.Statistics();
  Seat& seat = seats_[player];
  const uint8_t* d = payload.data();
  const size_t n = payload.size();
  switch (type) {
    case net::kChatText: {
      // A line is text and its NUL (the connection refused one without it).
      if (n < 2 || d[n - 1] != 0 || HasControlBytes(payload)) return void(++stats.notRelayed);
      if (!ChatAllowed(seat)) {
        ++stats.flooded;
        return TellTooFast(player);
      }
      // A longer line than any program sends is cut to the longest.
      std::vector<uint8_t> line(d, d + std::min(n - 1, net::kMaxChatLine));
      // The copy took at most n - 1 bytes, leaving out the closing NUL, so it is added again
      // whether or not the line was cut.
      line.push_back(0);
      // Everyone gets the line, the sender too: its program skips its own.
      return SendAll(type, line.data(), line.size(), player);
    }
    case net::kChatSound: {
      const int32_t sound = net::GetIntParameter(d, n, net::kParamSound, -1, net::kLastChatSound);
      if (sound < net::kFirstChatSound) return void(++stats.notRelayed);
      if (!ChatAllowed(seat)) {
        ++stats.flooded;
        return TellTooFast(player);
      }
      // Built afresh with the number alone, so anything else in the sender's payload goes no
      // further.
      net::ParamBuilder clean;
      clean.AddInt(net::kParamSound, sound);
      const auto c = clean.Payload();
      // Unlike a text line, the sound is not sent back to its sender.
      return SendAll(type, c.data(), c.size(), player, player);
    }
    case net::kVersionRequest: {
      // Answered from what the asked player's program said when it connected.
      const int32_t target = net::GetIntParameter(d, n, net::kParamPlayer, -1, net::kMaxPlayers - 1);
      if (target < 0 || !seats_[target].present) return void(++stats.notRelayed);
      net::ParamBuilder reply;
      reply.Add(net::kParamVersion, seats_[target].patch.c_str());
      const auto r = reply.Payload();
      return SendTo(player, net::kVersionReply, r.data(), r.size(), target);
    }
    case net::kPing: {
      const int32_t target = net::GetIntParameter(d, n, net::kParamPlayer, -1, net::kMaxPlayers - 1);
      if (target < 0 || target == player || !seats_[target].present) return void(++stats.notRelayed);
      // The asked seat remembers a single asker, so a second ping before the answer takes the
      // first one's place.
      seats_[target].pingFrom = player;
      net::ParamBuilder ping;
      ping.AddInt(net::kParamPlayer, target);
      const auto p = ping.Payload();
      return SendTo(target, type, p.data(), p.size(), player);
    }
    case net::kPingAnswer: {
      const int from = seat.pingFrom;
      if (from < 0 || !seats_[from].present) return void(++stats.notRelayed);
      // One answer for each ping: with the asker cleared, a second answer is counted as not
      // relayed.
      seat.pingFrom = -1;
      const uint8_t empty = 0;
      return SendTo(from, type, &empty, 1, player);
    }
    default:
      // Remote-debug requests and traces, peer messages, version replies and
      // ejections never pass from one player to another.
      ++stats.notRelayed;
      return;
  }
}

// The seat a notice concerns goes into the payload, -1 when it is about none. The frame's sender
// is the receiving player itself.
void Table::Notice(int player, int about, const std::string& text) {
  net::ParamBuilder notice;
  notice.AddInt(net::kParamPlayer, about);
  notice.Add(net::kParamString, text.c_str());
  const auto b = notice.Payload();
  SendTo(player, net::kServiceChat, b.data(), b.size(), player);
}

void Table::TellTooFast(int player) {
  // Once for each run of refused lines: a flood is not answered line by line.
  Seat& seat = seats_[player];
  if (seat.toldTooFast) return;
  seat.toldTooFast = true;
  Notice(player, -1, kTooFastNotice);
}

// The order matters: OnLeaving still sees the filled seat, the name and account are copied before
// it is cleared, and the others are told only afterwards, so the leaver gets no notice of its own
// going.
void Table::DoLeave(int player, bool) {
  // Leave, a kGameClose frame and Eject all end here. A second call finds the seat empty and does
  // nothing, so the lobby is told only once for each departure.
  if (player < 0 || player >= net::kMaxPlayers || !seats_[player].present) return;
  OnLeaving(player);
  Seat& seat = seats_[player];
  // Moved out so that clearing the seat does not drop it; it is closed at the very end.
  auto connection = std::move(seat.connection);
  const int64_t account = seat.account.id;
  const std::string name = seat.name;
  seat = Seat{};
  // A ping still waiting for its answer would otherwise send it to whoever takes this seat next.
  for (auto& s : seats_)
    if (s.pingFrom == player) s.pingFrom = -1;
  net::ParamBuilder left;
  left.AddInt(net::kParamPlayer, player);
  const auto l = left.Payload();
  SendAll(net::kLeft, l.data(), l.size(), player);
  for (int p = 0; p < net::kMaxPlayers; ++p)
    if (seats_[p].present) Notice(p, -1, name + " left the table.");
  // A kept seat stays reserved in the lobby although it is empty here, so nobody else is seated in
  // it until ReleaseSeat.
  if (KeepsSeat(player)) server_.SeatKept(this, player, account);
  else server_.SeatFreed(this, player, account);
  if (connection) connection->Close();
}

void Table::ReleaseSeat(int player, int64_t account) { server_.SeatFreed(this, player, account); }

// The frame must go out before DoLeave, which takes the connection from the seat and closes it.
void Table::Eject(int player) {
  ++server_.Statistics().ejected;
  net::ParamBuilder eject;
  eject.AddInt(net::kParamPlayer, player);
  // Counted while the ejected player still sits at the table: with four present this sends 2.
  eject.AddInt(net::kParamCount, PresentCount() - 2);
  const auto e = eject.Payload();
  // It arrives in the captain's queue, the only one the program takes it from.
  SendTo(player, net::kEject, e.data(), e.size(), Captain());
  DoLeave(player, true);
}

// Does nothing for a seat without a connection, so callers need not check. A negative sender is
// sent as seat 0, as the frame holds it in an unsigned byte.
void Table::SendTo(int player, uint8_t type, const void* payload, size_t length, int from) {
  if (player < 0 || player >= net::kMaxPlayers || !seats_[player].connection) return;
  auto frame = net::EncodeFrame(type, payload, length, static_cast<uint8_t>(from < 0 ? 0 : from));
  if (frame.empty()) return;
  // Logged before the send, because the frame is moved into the connection.
  if (FrameLog* log = server_.Frames()) log->Write(id_, player, frame);
  // Only the first kPlay frame to the player whose play is being handled counts; clearing the mark
  // stops a second from being recorded.
  if (player == echoPlayer_ && type == net::kPlay) {
    server_.Statistics().RecordEcho(std::chrono::steady_clock::now() - echoSince_);
    echoPlayer_ = -1;
  }
  seats_[player].connection->Send(std::move(frame));
}

// Calls make once for each player present, so each can be sent different contents. SendAll is for
// a payload that is the same for everyone.
void Table::SendEach(uint8_t type, const std::function<std::vector<uint8_t>(int)>& make, int from) {
  for (int p = 0; p < net::kMaxPlayers; ++p) {
    if (!seats_[p].present) continue;
    const auto copy = make(p);
    SendTo(p, type, copy.data(), copy.size(), from);
  }
}

void Table::SendAll(uint8_t type, const void* payload, size_t length, int from, int except) {
  for (int p = 0; p < net::kMaxPlayers; ++p)
    if (p != except && seats_[p].present) SendTo(p, type, payload, length, from);
}

// The lowest seat present, worked out at each call, so the role moves when that player leaves or
// someone sits down lower. An empty table gives 0, which is then no player.
int Table::Captain() const {
  for (int p = 0; p < net::kMaxPlayers; ++p)
    if (seats_[p].present) return p;
  return 0;
}

int Table::PresentCount() const {
  int n = 0;
  for (const auto& s : seats_) n += s.present ? 1 : 0;
  return n;
}

// Whole dollars, with the cents dropped: 12399 cents give 123. An amount too large for the 32-bit
// field is capped at its maximum, and an empty seat or unfunded account gives kNoBank rather than
// 0.
int32_t Table::BankDollars(int player) const {
  const Seat& s = seats_[player];
  if (!s.present || !s.account.funded) return net::kNoBank;
  return static_cast<int32_t>(std::min<int64_t>(s.account.cents / 100, INT32_MAX));
}

// Counts a refused play as late when the table had already answered for that seat, and otherwise
// as out of turn. Clearing the mark keeps the refusal out of the echo times.
void Table::RefuseTurn() {
  if (echoPlayer_ >= 0 && seats_[echoPlayer_].answeredFor) ++server_.Statistics().late;
  else ++server_.Statistics().outOfTurn;
  echoPlayer_ = -1;
}

void Table::OnJoined(int) {}

void Table::OnSeatRecord(int player, const std::vector<uint8_t>& record) { EchoSeat(player, record); }

void Table::OnPlay(int, const std::vector<uint8_t>&) {
  // No game deals at this table yet: every play is out of turn.
  RefuseTurn();
}

void Table::OnLeaving(int) {}

void Table::OnBankChanged(int) {}

// Takes over a client's seat record, puts the server's own figures in it and shows it to the
// table. The record must be of the game's seat size: the copies here go by the game's sizes and
// offsets and do not look at the record's length.
void Table::EchoSeat(int player, const std::vector<uint8_t>& record) {
  const net::GameInfo& info = net::InfoOf(game_);
  Seat& seat = seats_[player];
  net::SeatHeader head;
  std::memcpy(&head, record.data(), sizeof head);
  // The server fills what is the server's: the seat, the name, the bank and a
  // version no other program will take for a newer one.
  head.updateMarker = 1;
  head.seat = static_cast<int8_t>(player);
  head.present = 1;
  // Held between 1 and the game's highest version: a 0 becomes 1, and anything above maxVersion
  // becomes maxVersion.
  head.version = static_cast<int8_t>(std::clamp<int>(head.version, 1, info.maxVersion));
  head.character = std::min<uint8_t>(head.character, 45);
  // Cleared first, so nothing of the client's own text remains behind a shorter name.
  std::memset(head.name, 0, sizeof head.name);
  std::memcpy(head.name, seat.name.data(), std::min(seat.name.size(), net::kMaxNameLength));
  seat.record = record;
  std::memcpy(seat.record.data(), &head, sizeof head);
  // Written into the record over whatever bank the client sent, so the other players see the
  // account's figure.
  const int32_t bank = BankDollars(player);
  std::memcpy(seat.record.data() + info.bankOffset, &bank, sizeof bank);
  seat.seatKnown = true;
  // The newcomer gets the whole table with its own seat marked; the others the
  // seat alone.
  std::vector<uint8_t> table(info.tableSize, 0);
  // The rest of the table's head stays zero.
  table[4] = static_cast<uint8_t>(info.tableCodes[stake_]);
  // The seats fill the end of the table record, so their start is counted back from its size: 500
  // bytes with four seats of 100 would put them at 100.
  const size_t seatsAt = info.tableSize - size_t(info.seats) * info.seatSize;
  for (int p = 0; p < info.seats; ++p) {
    uint8_t* at = table.data() + seatsAt + size_t(p) * info.seatSize;
    if (seats_[p].present && seats_[p].seatKnown) {
      std::memcpy(at, seats_[p].record.data(), info.seatSize);
      // Set on the copy, not on the stored record: 1 in the receiver's own seat and 0 in the
      // others.
      at[0] = p == player ? 1 : 0;
    } else {
      // An empty seat, or one whose record has not come yet, is all zeros but for its number and
      // the no-bank mark, so it does not read as a player with 0 dollars.
      at[4] = static_cast<uint8_t>(p);
      const int32_t none = net::kNoBank;
      std::memcpy(at + info.bankOffset, &none, sizeof none);
    }
  }
  SendTo(player, net::kTableState, table.data(), table.size(), Captain());
  // The player itself is left out, as it has just had its seat within the whole table.
  SendAll(net::kSeat, seat.record.data(), seat.record.size(), Captain(), player);
}

}  // namespace tabled
