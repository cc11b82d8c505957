#pragma once
// A computer player for the poker tables, over a NetClient. It keeps the
// table's mirror as a player's program does (its own cards from the deck the
// server showed it, the antes and bets moving the banks), antes, bets inside
// the limits and its bank, now and then raises or folds, draws at the draw
// games, and records each showdown it sees (who put in what, the banks before
// and after, the hands shown) for the tests to check the pots against. It
// counts every hidden card it found among its own cards and every showdown
// whose hand of its own differed from its mirror.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "net/client/NetClient.h"
#include "net/proto/Records.h"

namespace net {

/// One showdown as a player saw it.
struct PokerShowdownRecord {
  uint8_t state[kPokerSeats] = {};  // the seat states at the showdown (1 in, 3 folded)
  int32_t put[kPokerSeats] = {};    // what each seat put in this hand (dollars)
  int32_t bankBefore[kPokerSeats] = {};
  int32_t bankAfter[kPokerSeats] = {};
  uint8_t cards[kPokerSeats][7] = {};
  uint8_t shown[kPokerSeats] = {};
  uint8_t winner[kPokerSeats] = {};
  int32_t pot = 0;
  bool seatsChanged = false;  // somebody came or went during the hand
};

class PokerBot {
 public:
  PokerBot(ConnectRequest request, uint32_t seed);
  bool Start(int timeoutMs);
  int Pump();
  int PumpWait(int timeoutMs);

  /// The version its seat record claims (before Start).
  void SetSeatVersion(int8_t version) { seatVersion_ = version; }
  /// Checks and folds the table reported, any seat's.
  int ChecksSeen() const { return checksSeen_; }
  int FoldsSeen() const { return foldsSeen_; }
  /// While held, the bot answers nothing (the server's timer answers for it).
  void Hold(bool hold) { hold_ = hold; }
  int RoundsSettled() const { return showdowns_; }
  int Requests() const { return requests_; }
  bool Ejected() const { return ejected_; }
  NetClient& Client() { return client_; }
  int MirrorMismatches() const { return mismatches_; }
  int HiddenOwnCards() const { return hiddenOwn_; }
  int Raises() const { return raises_; }
  int AllIns() const { return allIns_; }
  int Draws() const { return draws_; }
  std::vector<PokerShowdownRecord> Showdowns();
  /// Sends a play message as a player's program would (tests send bad ones).
  void SendPlay(const PokerPlayMessage& play);
  const PokerTableState& Mirror() const { return table_; }

 private:
  void OnFrame(const uint8_t* frame, size_t length);
  void OnPlay(const PokerPlayMessage& m);
  void OnShowdown(const uint8_t* payload);
  void Bet(const PokerPlayMessage& request);
  void Discard();
  int FirstMarked(const PokerPlayMessage& m) const;

  ConnectRequest request_;
  NetClient client_;
  std::mt19937 random_;
  PokerTableState table_{};
  int me_ = -1;
  int8_t seatVersion_ = 20;
  int32_t bankAtAnte_[kPokerSeats] = {};
  bool seatsChanged_ = false;
  std::mutex showdownLock_;
  std::vector<PokerShowdownRecord> records_;
  std::atomic<bool> hold_{false};
  std::atomic<bool> ejected_{false};
  std::atomic<int> showdowns_{0}, requests_{0}, mismatches_{0}, hiddenOwn_{0};
  std::atomic<int> raises_{0}, allIns_{0}, draws_{0}, checksSeen_{0}, foldsSeen_{0};
};

}  // namespace net
