#pragma once
// The server's craps game: the four seats' banks and bet slots over the craps
// rules' table (the 84 areas, the dice, the point), with every bet a player
// sends checked against the phase, the table's limits, the layout and the
// bank before it moves any money. A roll settles every stake by the rules and
// writes each slot's result; the table (CrapsTable) paces the rounds, sends the
// records and hands the banks to the store. No clock, no network, no random
// numbers: the dice come in from outside, so the game is replayable.

#include <array>
#include <cstdint>
#include <vector>

#include "casino/money/Wallet.h"
#include "games/craps/rules/BetTable.h"
#include "net/proto/Records.h"

namespace tabled {

/// The table limits of the online craps tables, by stake index 0..3.
craps::TableLimits CrapsLimitsFor(int stakeIndex);

/// Why a bet or done message was refused (kNone: it was taken).
enum class CrapsRefusal {
  kNone,
  kPhase,     // betting is not open
  kSeat,      // no player there, or not asked for bets this roll
  kDone,      // the seat said it was done betting
  kArea,      // no such area
  kClosed,    // the layout does not take this bet now (a contract bet stays up)
  kAmount,    // zero, or out of range
  kLimit,     // the table limits or the odds limit
  kBank,      // more than the seat's bank
  kSlots,     // every one of the seat's slots holds a bet
};
const char* CrapsRefusalName(CrapsRefusal refusal);

/// A slot's result byte after a roll.
enum CrapsSlotResult : uint8_t {
  kSlotStays = 0,
  kSlotWon = 1,
  kSlotLost = 2,
  kSlotMoves = 3,  // a come or don't-come bet travels to its number
  kSlotReturned = 4,
};

/// What a taken bet did: the area that holds it (the Don't Pass halves are the
/// seats'), the stake's change in dollars and the commission paid.
struct CrapsBetMove {
  int32_t area = -1;
  int32_t change = 0;
  int32_t commission = 0;
};

/// One seat's bets as the records carry them.
struct CrapsSlots {
  std::array<uint8_t, net::kBetSlots> area{};
  std::array<int32_t, net::kBetSlots> amount{};
  std::array<uint8_t, net::kBetSlots> result{};
  CrapsSlots() { area.fill(net::kEmptySlot); }
};

/// What a roll decided.
struct CrapsRollOutcome {
  int32_t die1 = 0, die2 = 0;
  int32_t pointBefore = 0, pointAfter = 0;
  bool sevenOut = false;
  /// Each seat's slots as the roll left them, results written (the areas before
  /// the come bets moved).
  std::array<CrapsSlots, net::kTableSeats> slots;
  /// Each seat's bank after the roll.
  std::array<int32_t, net::kTableSeats> banks{};
};

class CrapsGame {
 public:
  explicit CrapsGame(craps::TableLimits limits);
  CrapsGame(const CrapsGame&) = delete;
  CrapsGame& operator=(const CrapsGame&) = delete;

  const craps::TableLimits& Limits() const { return table_.Limits(); }

  // --- seats -----------------------------------------------------------------
  /// A player sits with a bank in dollars; the seat has no bets.
  void Sit(int seat, int32_t bank);
  /// The player leaves: every stake the rules let a player take down goes back
  /// to the bank, the contract bets (a Pass Line bet once the point is on, the
  /// Come bets on their numbers) and their odds stay in the house's hands.
  /// Returns the bank the seat leaves with.
  int32_t Stand(int seat);
  bool Present(int seat) const { return seat >= 0 && seat < net::kTableSeats && seats_[seat].present; }
  /// The store filled an empty bank.
  void SetBank(int seat, int32_t bank);
  int32_t Bank(int seat) const;
  /// Dollars the seat has on the table.
  int32_t OnTable(int seat) const;
  const CrapsSlots& Slots(int seat) const { return seats_[seat].slots; }

  // --- a roll ----------------------------------------------------------------
  /// Betting opens: every present seat is asked, nobody is done.
  void OpenBetting();
  bool BettingOpen() const { return betting_; }
  bool Asked(int seat) const { return Present(seat) && seats_[seat].asked; }
  bool DoneBetting(int seat) const { return Present(seat) && seats_[seat].done; }
  bool AllDone() const;
  /// A bet of `amount` dollars on `area` (negative: taken down). Moves nothing
  /// unless it returns kNone.
  CrapsRefusal Bet(int seat, int32_t area, int32_t amount, CrapsBetMove* move);
  CrapsRefusal Done(int seat);
  /// The dice: every stake settled by the rules, the decided slots emptied,
  /// the come bets moved, the point and the shooter moved on.
  CrapsRollOutcome Roll(int32_t die1, int32_t die2);

  /// 4, 5, 6, 8, 9, 10 or 0 (off).
  int32_t Point() const { return table_.GetPoint(); }
  int32_t Die(int i) const { return dice_[i]; }
  /// The shooter's seat, -1 with nobody at the table.
  int32_t Shooter() const { return shooter_; }
  int64_t Rolls() const { return rolls_; }

  /// The seat's part of a table record (bank, slots, asked and done), results
  /// cleared; the rest of the record is the table's.
  void FillSeat(int seat, net::CrapsSeatRecord* record) const;

 private:
  struct SeatState {
    bool present = false;
    bool asked = false;
    bool done = false;
    Purse purse = Purse(Money{});
    CrapsSlots slots;
  };

  int32_t NormalArea(int seat, int32_t area) const;
  CrapsRefusal CheckBet(int seat, int32_t area, int32_t amount) const;
  void SyncSlot(int seat, int32_t area);
  void PassDice();

  craps::BetTable table_;
  std::array<SeatState, net::kTableSeats> seats_;
  std::array<int32_t, 2> dice_{};
  bool betting_ = false;
  int32_t shooter_ = -1;
  int64_t rolls_ = 0;
};

}  // namespace tabled
