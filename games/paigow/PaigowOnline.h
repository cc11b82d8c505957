#pragma once
// The pai gow table played at a table server: while the network client lives
// it sets itself here. The table then moves only by the server's messages,
// sends the person's bet and two-card hand through the client, and takes the
// next server message only while it is ready for messages.

#include <cstdint>

class PaigowNetLink {
 public:
  virtual ~PaigowNetLink() = default;
  /// The server's phase of the round: 0 none, 1 betting, 2 dealt, 3 setting
  /// hands, 4 showdown.
  virtual int32_t NetPhase() = 0;
  /// The local person's seat, 0..3.
  virtual int32_t MySeat() = 0;
  /// The room has opened: the chat, the table's record, the person's seat.
  virtual void RoomStarted() = 0;
  /// The person's bet in whole dollars.
  virtual void SendBet(int32_t dollars) = 0;
  /// The person's accepted two-card hand.
  virtual void SendHand() = 0;
};

namespace paigow {

inline constexpr int32_t kNetPhaseNone = 0;
inline constexpr int32_t kNetPhaseBetting = 1;
inline constexpr int32_t kNetPhaseDealt = 2;
inline constexpr int32_t kNetPhaseSettingHands = 3;
inline constexpr int32_t kNetPhaseShowdown = 4;

/// The client of a table played online, null offline.
PaigowNetLink* NetLink();
void SetNetLink(PaigowNetLink* link);

}  // namespace paigow
