#pragma once
// The roulette table played at an online table: the table's client (above the
// games, with the session) installs itself here, and the room reaches it only
// through these operations. While one is installed the table places nothing
// itself: every chip goes to the server, and the server's messages move the
// table through the controller's online operations.

#include <cstdint>

class RouletteNetLink {
 public:
  virtual ~RouletteNetLink() = default;
  /// The room's first state: the chat log, the empty table, my seat sent.
  virtual void StartTable() = 0;
  /// My chip on a spot (positive) or off it (negative), to the server.
  virtual void SendBet(int32_t spot, int32_t amount) = 0;
  /// I am done betting.
  virtual void SendDoneBetting() = 0;
  /// Every frame: the seats' done badges.
  virtual void UpdateDoneIndicators() = 0;
  /// The steps after a spin, run by the room script.
  virtual void ShowSpinResult() = 0;
  virtual void AnimateBetResults() = 0;
  virtual void SettleBets() = 0;
  /// My seat (0..3), -1 when the session names none.
  virtual int32_t MySeat() const = 0;
};

/// The installed client, null offline.
RouletteNetLink* TheRouletteNet();
void SetRouletteNet(RouletteNetLink* link);
