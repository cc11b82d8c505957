#pragma once
// The money on the roulette table: one stake per seat on each of the 158 spots,
// the rules by which a stake is placed, removed and settled against the winning
// pocket, and the winning-spot markers that keep the winners on the table until
// they are pushed to their owners.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"
#include "games/roulette/rules/RouletteLayout.h"

namespace roulette {

inline constexpr int32_t kSeatCount = 4;
constexpr bool IsValidSeat(int32_t seat) { return seat >= 0 && seat < kSeatCount; }

/// The largest bank and the largest single win the casino keeps.
inline constexpr int32_t kMoneyCap = kMaxWinDollars;

/// A bet's result code.
enum BetResult : int32_t {
  kResultNone = -1,
  kResultLose = 0,
  kResultPush = 1,
  kResultWin = 2,
  kResultReturn = 3,
};

/// The table's limits in dollars.
struct TableLimits {
  int32_t minimum = 5;
  int32_t maximum = 1000;
};

/// What a seat's bets keep beside its money (the seat's wallet): the chip the
/// player has chosen, the net of the latest settlement and the run of winning
/// (positive) or losing (negative) bets.
struct SeatStats {
  Money chosenBet;
  Money lastNet;
  int32_t streak = 0;
};

/// Adds delta to the wallet, a sum above 999,999,999 dollars becoming exactly the cap.
void AddToBank(Wallet& wallet, Money delta);

/// One seat's stake on one spot.
struct SpotBet {
  Money amount;
  Money previousAmount;
  int32_t result = kResultNone;
  int32_t bettorSeat = -1;
  /// Set once the lost chip has been swept off the table; its tag is then hidden.
  bool swept = false;

  bool HasChip() const { return amount.dollars > 0; }
};

/// Why a placement did nothing.
enum class PlaceRefusal : int32_t {
  kNone = 0,       // placed or removed
  kMaxBet,         // "Max Bet": "You've bet the maximum amount!"
  kBankExceeded,   // "Bank Exceeded": "You don't have enough money to place this bet."
  kMinBet,         // "Min Bet": "The minimum bet is $%d."
  kNothingToTake,  // a removal from an empty stake
  kInvalid,        // seat or spot out of range
};

/// How a placement is asked for.
struct PlaceRequest {
  int32_t seat = -1;
  int32_t spot = -1;
  bool add = true;
  Money amount;       // zero: the seat's chosen bet
  bool check = true;  // the limit and bank refusals apply
  bool online = false;
};

struct PlaceOutcome {
  PlaceRefusal refusal = PlaceRefusal::kNone;
  /// Dollars that went from the bank onto the spot (negative: came back).
  int32_t dollarsMoved = 0;
};

/// The caption and text of a refusal's message box (empty caption for none); the
/// minimum-bet text has its "%d" for the minimum.
const char* RefusalCaption(PlaceRefusal refusal);
const char* RefusalText(PlaceRefusal refusal);

class BetBook {
 public:
  BetBook() = default;

  /// Adds or removes a stake on the seat's bet of one spot under the table's
  /// limits, moving whole dollars between the seat's wallet and the bet.
  PlaceOutcome PlaceBet(const PlaceRequest& request, const TableLimits& limits, SeatStats& stats, Wallet& wallet);

  /// Settles the seat's bet on the spot with the given result: a win adds the
  /// winnings (stake x payout, capped) to the bet and pays stake and winnings to
  /// the wallet; a loss books the stake against the last net. Either moves the
  /// streak. The stake stays on the table in both cases until it is cleared.
  void Settle(int32_t seat, int32_t spot, int32_t result, SeatStats& stats, Wallet& wallet);
  /// Settles the seat's bet on the spot against the winning pocket; returns
  /// kResultWin when the spot covers it, else kResultLose.
  int32_t SettleForNumber(int32_t seat, int32_t spot, int32_t pocket, SeatStats& stats, Wallet& wallet);

  /// The seat's bet on a spot (null out of range).
  const SpotBet* Bet(int32_t seat, int32_t spot) const;
  /// Marks the seat's bet on the spot as swept (its lost chip left the table).
  void MarkSwept(int32_t seat, int32_t spot);

  /// The seat's undecided stake on the spot: a bet already settled as a win or a
  /// loss counts nothing, a push counts.
  Money SeatTotal(int32_t seat, int32_t spot) const;
  /// The seat has an undecided positive stake somewhere on the table.
  bool HasBetsOnTable(int32_t seat) const;
  /// The seat's undecided stakes on all spots.
  Money AmountOnTable(int32_t seat) const;
  /// Everything the seat has on the table, decided or not (chips still lying).
  Money ChipsOnTable(int32_t seat) const;

  /// Clears the seat's bet on every spot where it has a stake (no refund).
  void RemoveBetsOf(int32_t seat);
  /// Clears the seat's undecided bets, their stakes back into the wallet
  /// with `refund` (else lost), and tells the wallet none are left.
  void TakeDownBetsOf(int32_t seat, bool refund, Wallet& wallet);
  /// The seat's stakes whose money is still out of the bank: the bets not
  /// yet settled.
  Money AtRisk(int32_t seat) const;
  /// Clears every bet of the spot unless it shows the winning marker; returns
  /// whether it cleared.
  bool ClearSpot(int32_t spot);
  /// Clears every bet everywhere, markers included.
  void ClearTable();

  void ShowMarker(int32_t spot);
  void HideMarker(int32_t spot);
  bool HasMarker(int32_t spot) const;

  /// Some bet of some seat on some spot lost.
  bool AnyLosingBet() const;
  /// Spots showing the marker on which the seat's bet has a chip.
  int32_t CountWinningChips(int32_t seat) const;
  /// Spots without the marker on which the seat's bet has a chip.
  int32_t CountLosingChips(int32_t seat) const;

 private:
  SpotBet* Mutable(int32_t seat, int32_t spot);
  /// Moves `delta` into the wallet as the bank can take it, the bets already
  /// changed: the wallet hears first what the seat then has at risk.
  void Move(int32_t seat, Wallet& wallet, Money delta) const;
  static void ClearBet(SpotBet& bet);

  SpotBet bets_[kSpotCount][kSeatCount] = {};
  bool markers_[kSpotCount] = {};
};

}  // namespace roulette
