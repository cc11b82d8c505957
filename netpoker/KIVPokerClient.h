#pragma once
// What the networked poker table asks of the poker network client, and the
// client's copy of the server's table state. The network layer implements this
// interface and registers its client while it drives the table (the table is
// "online" exactly while one is registered); without one the table plays its
// local game. The table never includes the network layer: the client reaches
// the table through the room's and the game's operations.

#include <array>
#include <cstdint>

#include "netpoker/hand/KIVHandRules.h"

namespace netpoker {

inline constexpr int32_t kTableSeats = kHandSeats;

/// The server's table state as the client keeps it (whole dollars).
struct KIVTableMirror {
  int32_t betToCall = 0;
  int32_t roundMoney = 0;  // money bet in the current betting round
  int8_t seatToAct = -1;
  std::array<int32_t, kTableSeats> bank{};
  std::array<int32_t, kTableSeats> roundBet{};
};

class KIVPokerClient {
 public:
  virtual ~KIVPokerClient() = default;
  /// This computer's seat at the table (the session's own player number).
  virtual int32_t OwnSeat() const = 0;
  virtual const KIVTableMirror& Mirror() const = 0;
  /// Reads the table's options (it sets the game's family) and clears the mirror.
  virtual void ResetTable() = 0;
  /// Sends this computer's seat record.
  virtual void SendMySeat() = 0;
  /// The human's answers, read from the room's answer slots and marks.
  virtual void SendAnte() = 0;
  virtual void SendBet() = 0;
  virtual void SendDiscards() = 0;
  /// 1 while the seat's bank came from a partial-bank message.
  virtual uint32_t IsPartialBankSet(int16_t seat) const = 0;
  /// The session's chat log and balloons (nothing by default).
  virtual void OpenChatLog(int32_t /*x*/, int32_t /*y*/, int32_t /*lines*/) {}
  virtual void CreateChatBalloon(int32_t /*seat*/, int32_t /*x*/, int32_t /*y*/, int32_t /*style*/) {}
};

/// The registered client, null while the table plays locally.
KIVPokerClient* ThePokerClient();
/// Registers (or, with null, removes) the client.
void SetPokerClient(KIVPokerClient* client);
inline bool IsOnline() { return ThePokerClient() != nullptr; }

/// The answer that a bet action reads from the room's make-play slot and the
/// amount chosen in the bet dialog, turned into what the server is sent; the
/// client's SendBet calls it with its mirror for the human's seat.
struct KIVBetMessage {
  enum Kind : uint8_t { kNone, kCheck, kCall, kOpen, kRaise, kFold } kind = kNone;
  int32_t amount = 0;  // what the seat puts in now
  int32_t raise = 0;   // for a raise: the raise above the call
};
KIVBetMessage MakeBetMessage(int16_t makePlayAnswer, int32_t chosenAmount, const KIVTableMirror& mirror, int32_t seat);

}  // namespace netpoker
