#pragma once
// Settling a seat against the banker: the comparison of the two hands (ties
// go to the banker) and the money, with the house's commission on a win.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/money/Wallet.h"
#include "games/paigow/rules/PaigowAI.h"

namespace paigow {

/// A seat's result: no hand won, one hand won (a push), both hands won.
enum SeatResult : int32_t { kResultLost = 0, kResultPush = 1, kResultWon = 2 };

/// The payout ratio of a seat's bet (the house keeps 5 %) and of the house's
/// own bet against a player banker (even money).
struct PayoutRatio {
  int32_t numerator;
  int32_t denominator;
};
inline constexpr PayoutRatio kSeatRatio{95, 100};
inline constexpr PayoutRatio kHouseBetRatio{1, 1};
/// No win is paid beyond this many dollars.
inline constexpr int64_t kWinCapDollars = kMaxWinDollars;

/// One place's set hand: its seven bytes in hand order and its two-card hand.
struct SetHand {
  CardByte cards[kHoldingSize];
  CardByte low1;
  CardByte low2;
};

/// Compares a seat's set hand with the banker's: each hand the seat wins
/// only when the banker's is not at least as good.
SeatResult CompareWithBanker(PaigowAI& ai, const SetHand& banker, const SetHand& seat);

/// The whole dollars a win on `stake` pays at `ratio`: the stake's dollars
/// times the ratio, truncated (a $10 win at 95:100 pays $9, a $5 win $4).
int32_t WinDollars(Money stake, PayoutRatio ratio);

/// The house banks. The stake was taken from `bettor` when it was placed: a
/// win returns it with the commissioned win, a push returns it, a loss keeps
/// it. Returns what went back into the wallet. Either way the bettor's wallet
/// hears first that its stake left the table (Wallet::HoldAside).
Money SettleWithHouse(Wallet& bettor, Money stake, SeatResult result, PayoutRatio ratio = kSeatRatio);

/// A player banks. `bettor` is null for the house's own bet (which has no
/// bank). A loss pays the banker the stake at the ratio (whole dollars); a push
/// returns the stake; a win returns the stake with the win at the ratio and
/// the banker pays the whole stake. The bettor hears first that its stake
/// left the table.
void SettleWithPlayerBanker(Wallet* bettor, Wallet& banker, Money stake, SeatResult result, PayoutRatio ratio);

/// Sorts seven bytes into hand order: descending rank, a card equal to the top
/// rank in front of its equals, a card equal to a lower rank behind them.
void ToHandOrder(const CardByte* in, CardByte* out);

}  // namespace paigow
