#pragma once
// The craps table as the rules see it: the 84 bet areas with one stake per seat
// (or one shared stake on the one-row circles), the four seats' money, the dice
// and the point, the table limits and options. It decides which areas a seat may
// bet on, places and takes down stakes by the craps rules, settles every area
// after a roll, clears the decided stakes and moves Come and Don't Come bets to
// their numbers. The room's areas, chips and dialogs show this state; the
// simulator and the tests drive it directly.

#include <cstddef>
#include <cstdint>

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"
#include "games/craps/rules/BetRules.h"
#include "games/craps/rules/CrapsLayout.h"
#include "games/craps/rules/CrapsRoll.h"

namespace craps {

inline constexpr int32_t kCharacterHuman = 100;
inline constexpr int32_t kCharacterOpen = 101;

/// One seat's stake on one area.
struct SeatBet {
  Money stake;
  Money previous;      // the stake when it was last settled
  int32_t commission = 0;  // Buy/Lay commission paid for the stake, dollars
  int32_t bettor = -1;     // seat, -1 none
  int32_t result = kResultNone;
  Payout payout;
};

/// One area: a stake per row and what the last roll did to the area.
struct AreaState {
  SeatBet rows[kSeatCount];
  int32_t rollResult = kResultNoDecision;
};

/// A seat's player as far as the rules need it.
struct TableSeat {
  Wallet* wallet = nullptr;  // not owned; null for an open seat
  int32_t character = kCharacterOpen;  // 0..9 computer characters, 100 human, 101 open
  Money chosenBet;   // the amount set with the chip buttons
  Money lastNet;     // winnings of the latest settlement
  int32_t riskLevel = 1;
  float betMultiplier = 1.0f;

  bool IsPresent() const { return character != kCharacterOpen && wallet != nullptr; }
  bool IsHuman() const { return character == kCharacterHuman; }
};

struct TableLimits {
  int32_t minimum = 5;
  int32_t maximum = 1000;
};

struct TableOptions {
  int32_t freeOddsMultiple = 2;  // 1, 2, 3, 5 or 10
  bool takeMaxOdds = true;
  bool allBetsWorking = false;
};

/// What a placement did.
enum class Placement {
  kPlaced,
  kRemoved,
  kNothing,        // silently nothing (odds at their limit, nothing to take down)
  kMaxBet,         // "Max Bet": "You've bet the maximum amount!"
  kBankExceeded,   // "Bank Exceeded": "You don't have enough money to place this bet."
  kMinBet,         // "Min Bet": "The minimum bet is $%d."
};

/// The message box of a refused placement, shown to a human: its caption and
/// text (the minimum goes into the "Min Bet" text); null for codes that say nothing.
const char* PlacementCaption(Placement code);
void PlacementText(Placement code, int32_t tableMinimum, char* out, size_t size);

struct PlacementOutcome {
  Placement code = Placement::kNothing;
  int32_t area = -1;     // the area that took the change (the Don't Pass halves forward)
  Money change;          // added to (or taken from) the stake
  int32_t commission = 0;  // Buy/Lay commission taken, dollars
};

/// Staked and returned money of one bet kind, counted when its stakes are decided.
struct KindTally {
  int64_t staked = 0;    // cents, commission included
  int64_t returned = 0;  // cents paid back into the wallets
  int64_t decisions = 0;
};

/// A Come or Don't Come stake carried to its number after a roll.
struct ComeMove {
  int32_t fromArea;
  int32_t toArea;
  int32_t seat;
  Money amount;
};

class BetTable {
 public:
  BetTable();

  // --- set-up --------------------------------------------------------------
  void SetSeat(int32_t seat, const TableSeat& player);
  TableSeat& Seat(int32_t seat) { return seats_[seat]; }
  const TableSeat& Seat(int32_t seat) const { return seats_[seat]; }
  void SetLimits(TableLimits limits) { limits_ = limits; }
  const TableLimits& Limits() const { return limits_; }
  void SetOptions(TableOptions options) { options_ = options; }
  const TableOptions& Options() const { return options_; }
  /// The table maximum of the high-stakes table: no real limit.
  bool IsUnlimitedTable() const { return limits_.maximum >= 1000000000; }

  // --- turn and dice -------------------------------------------------------
  int32_t GetCurrentSeat() const { return currentSeat_; }
  void SetCurrentSeat(int32_t seat) { currentSeat_ = seat; }
  bool IsBettingOpen() const { return bettingOpen_; }
  void SetBettingOpen(bool open) { bettingOpen_ = open; }
  /// Both dice; 0, 0 marks the betting phase.
  void SetDice(int32_t die1, int32_t die2);
  int32_t GetDie(int32_t index) const { return index == 0 ? die1_ : die2_; }
  int32_t GetRollTotal() const { return die1_ + die2_; }
  int32_t GetPoint() const { return point_; }
  void SetPoint(int32_t point) { point_ = point; }
  /// The dice, the point and the working option as the bets see them.
  CrapsRoll GetRoll() const { return CrapsRoll{die1_, die2_, point_, options_.allBetsWorking}; }

  // --- areas ---------------------------------------------------------------
  const AreaState& Area(int32_t area) const { return areas_[area]; }
  static int32_t KindOf(int32_t area) { return kAreaLayouts[area].kind; }
  /// The row a seat's stake lies in: the seat, or 0 on a one-row circle.
  static int32_t RowOfSeat(int32_t area, int32_t seat);
  /// The seat's stake on the area (zero on a circle that another seat holds).
  Money StakeOf(int32_t area, int32_t seat) const;
  /// The seat has a stake with non-zero dollars on the area.
  bool HasStake(int32_t area, int32_t seat) const { return StakeOf(area, seat).dollars != 0; }
  /// The seat's stake on the area is positive and not yet decided as won or lost.
  bool HasBetOf(int32_t area, int32_t seat) const;

  /// Whether the area takes bets from the current player now (a computer's
  /// areas are closed to clicks; it bets through PlaceBet directly).
  bool IsAreaOpen(int32_t area) const;
  /// Whether the area would take the seat's bets by the craps rules.
  bool IsAreaOpenFor(int32_t area, int32_t seat) const;
  /// False only on a one-row circle that holds another seat's stake.
  bool IsOpenToCurrentSeat(int32_t area) const;
  /// A click may act now: open to the seat, a human's turn, betting open.
  bool CanBetNow(int32_t area) const;

  /// Adds (`add`) or takes down a stake of the current seat. An amount of 0.00
  /// stands for the seat's chosen bet; `check` applies the table limits.
  PlacementOutcome PlaceBet(int32_t area, bool add, Money amount, bool check);
  /// The dollars the current seat has on the bet this odds area backs; 0 for
  /// an area that backs none.
  int32_t LineBetForOdds(int32_t area) const;
  /// The odds limit of the current seat on this odds area.
  int32_t MaxOddsFor(int32_t area) const;
  /// Sets a seat's stake directly, outside the wallet (the come-bet move and
  /// the internet table's rebuild). Zero empties the stake.
  void SetSeatBet(int32_t area, int32_t seat, Money amount);

  // --- the roll ------------------------------------------------------------
  /// Decides the area for the current roll, sets its payouts and settles the
  /// stake of `seat` (-1: none) into that seat's wallet and last net.
  int32_t ResolveRoll(int32_t area, int32_t seat);
  /// The settlement of one seat: its last net cleared, every area resolved
  /// from 83 down to 0.
  void SettleSeat(int32_t seat);
  /// Clears every area the roll lost.
  void ClearLosingAreas();
  /// Clears every area the roll won or returned (the stakes went to the wallets).
  void ClearDecidedAreas();
  /// Carries each undecided Come and Don't Come stake to its number; returns
  /// the number of moves written to `moves` (up to kSeatCount x 2).
  int32_t MoveComeBets(ComeMove* moves);

  // --- queries -------------------------------------------------------------
  bool IsKindOnTable(int32_t kind) const;
  bool SeatHasKind(int32_t seat, int32_t kind) const;
  int32_t CountSeatsWithKind(int32_t kind) const;
  bool SeatHasBets(int32_t seat) const;
  /// The seat's own non-zero stake on an area of the kind.
  bool PlayerHasBetOfKind(int32_t seat, int32_t kind) const;
  bool HasComePointBet(int32_t seat) const;
  bool HasDontComePointBet(int32_t seat) const;
  /// Adds the seat's stakes on all areas to `out`, carrying cents into dollars.
  void GetSeatTotal(int32_t seat, Money* out) const;
  /// Clears the seat's stakes without refund (a seat that leaves).
  void RemoveBetsOf(int32_t seat);
  /// Clears the seat's stakes and pays what they showed (GetSeatTotal) into
  /// `wallet`; returns it.
  Money ReturnBetsOf(int32_t seat, Wallet& wallet);
  /// The seat's stakes not yet decided: its money on the table.
  Money UndecidedOf(int32_t seat) const;
  int32_t CountWinningAreasOf(int32_t seat) const;
  int32_t CountLosingAreasOf(int32_t seat) const;
  bool HasChipsToSweep() const;
  /// A come-out roll of 7 or a number gives back Come or Don't Come odds.
  bool AreComeOddsReturned() const;
  /// Money on the table not yet decided (the conservation checks).
  Money UndecidedTotal() const;

  const KindTally& Tally(int32_t kind) const { return tallies_[kind]; }
  void ClearTallies();

 private:
  SeatBet& BetOf(int32_t area, int32_t seat) { return areas_[area].rows[RowOfSeat(area, seat)]; }
  PlacementOutcome PlaceOnArea(int32_t area, int32_t seat, bool add, Money amount, bool check);
  void Settle(int32_t area, SeatBet& bet, int32_t seat, int32_t result);
  void ClearArea(int32_t area);
  void ClearBetsOf(int32_t seat);
  /// Moves `bankChange` into the seat's wallet, the stakes already changed:
  /// the wallet hears first what the seat then has on the table.
  void Move(int32_t seat, Money bankChange);

  AreaState areas_[kAreaCount];
  TableSeat seats_[kSeatCount];
  TableLimits limits_;
  TableOptions options_;
  KindTally tallies_[kKindCount];
  int32_t currentSeat_ = -1;
  bool bettingOpen_ = false;
  int32_t die1_ = 0;
  int32_t die2_ = 0;
  int32_t point_ = 0;
};

}  // namespace craps
