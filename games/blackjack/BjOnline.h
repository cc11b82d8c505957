#pragma once
// The blackjack table played online: the server owns the table, and the
// network client installs itself here while it plays. The room hands the
// person's bet and actions to it instead of playing them, and the client shows
// the server's table through Bj::ShowOnline after every message: the people
// at the seats with their banks, each seat's hands, bet and outcomes, the
// dealer's cards (the hole card face down until the dealer plays) and whose
// turn it is.

#include <cstdint>

/// What the room asks of the online table.
class BjOnlineTable {
 public:
  virtual ~BjOnlineTable() = default;
  /// The room stands: the client resets its table and tells the server who sits here.
  virtual void RoomOpened() = 0;
  /// The person's bet in dollars and chosen action (0 stand .. 4 surrender).
  virtual void SendBet(int32_t dollars) = 0;
  virtual void SendAction(int32_t action) = 0;
  /// The room has shown the end of a hand: its pause has passed or "Continue"
  /// was pressed, and the table may go on.
  virtual void EndOfHandShown() = 0;
  /// "Continue" was pressed with "Don't ask me again" ticked.
  virtual void StopAskingAtEndOfHand() = 0;
};

/// The online table, or null offline.
BjOnlineTable* TheBjOnline();
void SetBjOnline(BjOnlineTable* table);

/// One seat as the server's table shows it. Card bytes: rank - 1 low (ace 0),
/// suit + 1 high; 0 no card; kBjCardBack a card not shown yet.
inline constexpr uint8_t kBjCardBack = 0xFE;
inline constexpr int32_t kBjOnlineHands = 4;
inline constexpr int32_t kBjOnlineHandCards = 22;
inline constexpr int32_t kBjOnlineDealerCards = 15;

struct BjOnlineSeat {
  bool present = false;
  char name[16] = {};
  int64_t bankCents = -1;  // -1: no bank given
  int32_t bet = 0;
  bool insurance = false;
  uint8_t hands[kBjOnlineHands][kBjOnlineHandCards] = {};
  uint8_t doubled[kBjOnlineHands] = {};
  /// 0 in play, 1 stood, 2 push, 3 win, 4 lost, 5 blackjack, 6 bust, 7 surrendered.
  uint8_t handState[kBjOnlineHands] = {};
  int8_t currentHand = -1;
};

struct BjOnlineView {
  /// 0 none, 1 betting, 2 dealing, 3 insurance, 4 playing, 5 showdown.
  int8_t phase = 0;
  int8_t currentSeat = -1;  // 4 the dealer
  uint8_t dealer[kBjOnlineDealerCards] = {};
  bool dealerPlays = false;  // the dealer's turn has come: its cards face up
  BjOnlineSeat seats[4];
  int32_t mySeat = -1;
  /// The server asks me for a bet or an action now.
  bool myBet = false;
  bool myAction = false;
};
