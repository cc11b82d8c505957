#pragma once
// Internet play at the craps table. The table server decides the dice and
// every bet; the room's client (made by the internet session, installed while
// it lives) sends the player's bets and turns the server's messages into the
// controller's online moves (Craps, CrapsOnline.cpp). The room reaches the
// client only through this interface: the client's library sits above it.

#include <cstdint>

class CrapsNetLink {
 public:
  virtual ~CrapsNetLink() = default;
  /// The player's own seat, -1 when the session names none here.
  virtual int32_t MySeat() const = 0;
  /// The room's first state: the chat log, ready for messages, the empty
  /// table and the player's seat record to the server.
  virtual void TableOpened() = 0;
  /// A click on an area: `amount` dollars added, or taken back when negative.
  virtual void SendBet(int32_t area, int32_t amount) = 0;
  virtual void SendDoneBetting() = 0;
  /// Every frame: each seat's "done" tag during the betting.
  virtual void UpdateDoneIndicators() = 0;
  /// The three steps after the dice have landed (states 21, 22, 23).
  virtual void ShowRollResult() = 0;
  virtual void AnimateBetResults() = 0;
  virtual void SettleBets() = 0;
};

/// The craps table's client while one exists, else null.
CrapsNetLink* CrapsNet();
void SetCrapsNet(CrapsNetLink* link);
