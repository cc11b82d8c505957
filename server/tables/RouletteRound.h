#pragma once
// The roulette table's round at the server, without the network: the table
// state every client mirrors, each seat's bets in its 25 slots, every bet
// message checked against the phase, the table's limits, the layout and the
// seat's bank (through the roulette rules' bet book, the same rules the offline
// table plays), and the spin settled by the rules' payouts. The table object
// sends what this decides and hands the settlement to the bank store.

#include <array>
#include <cstdint>

#include "games/roulette/rules/RouletteBets.h"
#include "net/proto/Records.h"

namespace tabled {

/// The roulette table's play sub-codes.
inline constexpr int32_t kRouletteResetRound = 0;
inline constexpr int32_t kRouletteRequestBet = 1;
inline constexpr int32_t kRouletteBet = 2;
inline constexpr int32_t kRouletteSpin = 3;
/// The area of a bet message that says the seat is done betting.
inline constexpr int32_t kRouletteDoneArea = 255;
/// The amount the table's done message carries (a done with amount 0 would not
/// count at the clients).
inline constexpr int32_t kRouletteDoneAmount = 1;

/// The phases of the table state.
inline constexpr int8_t kRoulettePhaseNone = 0;
inline constexpr int8_t kRoulettePhaseBetting = 1;
inline constexpr int8_t kRoulettePhaseSpun = 2;

/// Why a bet message moved nothing.
enum class RouletteRefusal : int32_t {
  kNone = 0,
  kPhase,       // not in the betting phase
  kNotAsked,    // the seat was not asked for bets this spin
  kDone,        // the seat said it was done
  kArea,        // not one of the 158 spots
  kAmount,      // 0 or beyond any money
  kSlots,       // a 26th spot
  kMaxBet,      // the spot's stake is at the table's maximum
  kMinBet,      // a new stake below the minimum the bank cannot raise
  kBank,        // more than the seat's bank
  kNothingToTake,
};
const char* RefusalName(RouletteRefusal refusal);

/// What a bet message did: the area and the dollars that moved from the bank
/// onto the spot (negative: back to the bank), as the table announces them.
struct RouletteBetOutcome {
  RouletteRefusal refusal = RouletteRefusal::kNone;
  int32_t area = 0;
  int32_t moved = 0;
};

/// A spin's settlement: the pocket and each seat's change of its bank in the
/// store (what came back minus what was staked).
struct RouletteSettlement {
  int32_t pocket = -1;
  std::array<bool, net::kTableSeats> played{};
  std::array<int64_t, net::kTableSeats> deltaCents{};
  std::array<int64_t, net::kTableSeats> stakedDollars{};
};

class RouletteRound {
 public:
  /// The limits on one spot's stake; the state is `state` (a table's own
  /// record, which outlives this) or, without one, a record of its own.
  explicit RouletteRound(roulette::TableLimits limits, net::RouletteTableState* state = nullptr);
  RouletteRound(const RouletteRound&) = delete;
  RouletteRound& operator=(const RouletteRound&) = delete;

  const net::RouletteTableState& State() const { return state_; }
  const roulette::TableLimits& Limits() const { return limits_; }
  int8_t Phase() const { return state_.phase; }
  net::RouletteSeatRecord& Seat(int seat) { return state_.seats[seat]; }
  const net::RouletteSeatRecord& Seat(int seat) const { return state_.seats[seat]; }
  /// The seat has money on the table (betting) or waiting for the store (spun).
  bool HasStakes(int seat) const;

  /// The seat's bank as the store holds it (whole dollars); the record shows it
  /// less what the seat has on the table now.
  void SetStoreBank(int seat, int32_t dollars);
  /// The seat emptied: its stakes were never in the store and are gone.
  void ClearSeat(int seat);

  /// A new spin: no seat asked, every slot empty.
  void ResetRound();
  /// Betting opens for the seats with `asked` set.
  void OpenBetting(const std::array<bool, net::kTableSeats>& asked);
  /// One bet message of the seat: area 0..157 and an amount (positive adds,
  /// negative takes back), or area 255 for done. A refusal changes nothing.
  RouletteBetOutcome Bet(int seat, int32_t area, int32_t amount);
  /// Every asked seat is done.
  bool AllDone() const;
  /// The seats still betting are done (the spin timer ran out); how many.
  int CloseBetting();

  /// The spin lands in `pocket`: the history takes it, every slot holds what it
  /// pays back (stake and winnings) or 0 for a loss, and the settlement says
  /// what each seat's store bank must change by. The banks in the record keep
  /// their pre-spin figure until Settled.
  RouletteSettlement Spin(int32_t pocket);
  /// The store committed the spin: the seat's bank is now `dollars`.
  void Settled(int seat, int32_t dollars);
  /// The store refused the spin: no money moved, every stake is back in its
  /// bank and no slot pays.
  void VoidSpin();
  /// The last winning number, -1 with none.
  int32_t LastPocket() const;

 private:
  void EmptySlots(net::RouletteSeatRecord& r, int32_t amount);
  int SlotOf(const net::RouletteSeatRecord& r, int32_t area) const;

  roulette::TableLimits limits_;
  net::RouletteTableState own_{};
  net::RouletteTableState& state_;
  std::array<int32_t, net::kTableSeats> storeBank_{};
  roulette::BetBook book_;
};

}  // namespace tabled
