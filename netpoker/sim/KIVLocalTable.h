#pragma once
// The local game of the networked table without a window: eight seats of
// computer players (or fewer), each hand played to its end in the order the
// table's deal and hand scripts play it — who is dealt in, the dealer moved
// on, the antes, five cards each, the betting before the draw, the draw with
// the muck dealt on when the deck runs out, the betting after it, the
// showdown level by level or the pot taken without one — through the same
// money rules, pot manager and computer players. It counts what it sees and
// checks after every hand that the table's money is whole and that no live
// card was ever in two hands.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "netpoker/ai/ComputerDecisions.h"
#include "netpoker/hand/KIVHandRules.h"
#include "netpoker/pot/KIVPotManager.h"
#include "platform/system/Random.h"

namespace netpoker::sim {

inline constexpr int32_t kDeckSize = 52;
inline constexpr int32_t kCardsEach = 5;
inline constexpr int32_t kStartingBank = 5000;

struct KIVSimSeat {
  int32_t kind = kEmptySeat;
  int32_t bank = 0;
  int32_t playState = kOutOfHand;
  int32_t position = -1;
  int32_t discardCount = -1;
  std::vector<uint8_t> hand;  // newest card first, as the table keeps it
  std::unique_ptr<ai::KIVComputerPlayer> computer = std::make_unique<ai::KIVComputerPlayer>();
};

/// How one hand went.
struct KIVHandReport {
  bool played = false;    // fewer than two could ante: no hand
  bool showdown = false;  // at least one level was shown down
  bool conserved = true;  // the banks hold what they held before
  bool cardsDistinct = true;  // no live card in two hands
  int32_t players = 0;
};

class KIVLocalTable {
 public:
  /// `players` seats (2..8) of computer players with the starting bank, the
  /// generator seeded with `seed`; the dealer drawn from it.
  KIVLocalTable(uint32_t seed, int32_t players = 8);
  KIVHandReport PlayHand();

  const KIVSimSeat& Seat(int32_t seat) const { return seats_[static_cast<size_t>(seat)]; }
  int64_t TableMoney() const;
  int32_t GetDealer() const { return dealer_; }
  const KIVHandLimits& Limits() const { return limits_; }
  /// For tests: a seat's bank.
  void SetBank(int32_t seat, int32_t bank) { seats_[static_cast<size_t>(seat)].bank = bank; }

 private:
  int32_t NextSeat(int32_t seat) const { return seat >= kHandSeats - 1 || seat < 0 ? 0 : seat + 1; }
  int32_t FirstAfter(int32_t seat, bool (*accept)(const KIVSimSeat&)) const;
  int32_t SeatOfPosition(int32_t position) const;
  void DealCard(KIVSimSeat& seat);
  void ReshuffleMuck();
  /// A betting round; false when it left one player (the pot then taken).
  bool BettingRound();
  void Draw();
  bool Showdown();
  void TakeUncontested();
  void ReturnUncalled();
  ai::KIVDrawTable TableFor(int32_t seat);
  bool LiveCardsDistinct() const;

  Random random_;
  std::array<KIVSimSeat, kHandSeats> seats_;
  KIVPotManager pot_;
  KIVHandLimits limits_;
  int32_t limitLevel_ = 1;
  int32_t dealer_ = 0;
  int32_t current_ = 0;
  int32_t players_ = 0, stillIn_ = 0;
  bool bettingOver_ = false, afterDraw_ = false;
  std::array<uint8_t, kDeckSize> deck_{};
  int32_t dealIndex_ = 0;
  std::vector<uint8_t> muck_;
  int32_t muckIndex_ = 0, muckEnd_ = 0;
};

/// Many hands at one table: its counts, each seat's money at the end, and the
/// first hand whose money did not add up or that had a card in two hands.
struct KIVSimRun {
  int64_t hands = 0, showdowns = 0;
  std::array<int64_t, kHandSeats> money{};
  bool conserved = true, cardsDistinct = true;
  int64_t firstFault = -1;
  /// Tables started afresh because one player had all the money.
  int64_t tables = 1;
};
KIVSimRun KIVRunComputerHands(int64_t hands, uint32_t seed, int32_t players = 8);

}  // namespace netpoker::sim
