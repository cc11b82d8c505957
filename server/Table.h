#pragma once
// A table at the server: its seats (player numbers 0..7), who joins and leaves,
// the players' own messages relayed under their rules, per-recipient sending,
// and the decision timer. A game's table derives from it and plays its rounds.

#include "server/Asio.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/proto/Games.h"
#include "net/proto/Records.h"
#include "server/store/BankStore.h"

namespace tabled {

class Connection;
class Server;

class Table : public std::enable_shared_from_this<Table> {
 public:
  using Strand = asio::strand<asio::io_context::executor_type>;

  Table(Server& server, net::GameKind game, int stake, int64_t id);
  virtual ~Table() = default;

  net::GameKind Game() const { return game_; }
  int Stake() const { return stake_; }
  int64_t Id() const { return id_; }
  std::string Option() const { return net::OptionText(game_, stake_); }
  const Strand& GetStrand() const { return strand_; }

  // Lobby bookkeeping, under the server's lobby lock.
  int ReserveSeat();
  void FreeReservation(int player) { reserved_ &= ~(1u << player); }
  bool Empty() const { return reserved_ == 0; }
  bool Closing() const { return closing_; }
  void MarkClosing() { closing_ = true; }

  // From any thread: posted to the table's strand.
  void Join(std::shared_ptr<Connection> connection, int player, Account account, std::string patch, int32_t version);
  void Frame(int player, uint8_t type, std::vector<uint8_t> payload);
  void Leave(int player);
  void CloseAll();

 protected:
  struct Seat {
    std::shared_ptr<Connection> connection;
    bool present = false;
    std::string name;
    Account account;
    std::string patch;    // the program's version text, as it said at connect
    int32_t protocol = 0;
    uint8_t character = 0;
    int8_t seatVersion = 1;  // the seat record version, at most the game's highest
    bool seatKnown = false;  // the client sent its seat record
    int missed = 0;
    // Its last decision was the table's, made when its own did not come in
    // time: a play refused now is a slow program's, not one out of turn.
    bool answeredFor = false;
    std::deque<std::chrono::steady_clock::time_point> chat;  // recent chat lines and sounds
    bool toldTooFast = false;  // told of the chat rate since its last line passed
    int pingFrom = -1;  // who pinged this player and waits for the answer
    std::vector<uint8_t> record;  // the seat record as the table last sent it
  };

  /// A game's hooks (on the strand).
  virtual void OnJoined(int player);
  virtual void OnSeatRecord(int player, const std::vector<uint8_t>& record);
  virtual void OnPlay(int player, const std::vector<uint8_t>& play);
  virtual void OnLeaving(int player);
  /// The store filled the player's account.
  virtual void OnBankChanged(int player);
  /// Asked once the player has left (after OnLeaving): the game plays on for
  /// it a round its stake is in, and keeps the seat and the player's name
  /// taken until that round is settled (ReleaseSeat).
  virtual bool KeepsSeat(int /*player*/) const { return false; }
  /// The seat kept for a player who left is free again, and so is its name.
  void ReleaseSeat(int player, int64_t account);

  /// Sends one frame to one player; `from` is the queue it arrives in.
  void SendTo(int player, uint8_t type, const void* payload, size_t length, int from);
  /// Sends a copy made for each present player (cards a player may not see never
  /// go into that player's copy).
  void SendEach(uint8_t type, const std::function<std::vector<uint8_t>(int recipient)>& make, int from);
  void SendAll(uint8_t type, const void* payload, size_t length, int from, int except = -1);
  /// The lowest present player: the table's own messages arrive in its queue.
  int Captain() const;
  int PresentCount() const;
  /// A present seat's bank in whole dollars.
  int32_t BankDollars(int player) const;
  /// Stands a player up for missed decisions: the ejection, then the leave.
  void Eject(int player);
  void RefuseTurn();
  int64_t NowMs() const;

  Server& server_;
  Strand strand_;
  const net::GameKind game_;
  const int stake_;
  const int64_t id_;
  std::array<Seat, net::kMaxPlayers> seats_;
  asio::steady_timer decisionTimer_;

 private:
  void DoJoin(std::shared_ptr<Connection> connection, int player, Account account, std::string patch,
              int32_t version);
  void DoFrame(int player, uint8_t type, const std::vector<uint8_t>& payload,
               std::chrono::steady_clock::time_point arrived);
  void DoLeave(int player, bool tellServer);
  void Relay(int player, uint8_t type, const std::vector<uint8_t>& payload);
  bool ChatAllowed(Seat& seat);
  /// A chat notice of the table to one player (about player `about`, -1 none).
  void Notice(int player, int about, const std::string& text);
  void TellTooFast(int player);
  /// The generic seat reply while no game of this kind runs here.
  void EchoSeat(int player, const std::vector<uint8_t>& record);

  // The play being handled, until the table's first play message to its
  // player answers it (the decision-to-echo figure) or the table refuses it.
  int echoPlayer_ = -1;
  std::chrono::steady_clock::time_point echoSince_;

  uint32_t reserved_ = 0;  // lobby lock
  bool closing_ = false;   // lobby lock
};

/// Makes the table that plays `game`.
std::shared_ptr<Table> MakeTable(Server& server, net::GameKind game, int stake, int64_t id);

}  // namespace tabled
