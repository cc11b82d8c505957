#pragma once
// Money out of a bank and in play: the places it waits for its result. A seat's
// wallet is told what it has at each place (Wallet::HoldAside) before the bank
// change that goes with it, so that a casino that keeps a record of it can give
// it back after the program was ended without settling.

#include <cstdint>

enum class AsidePlace : int32_t {
  kMachine = 0,   ///< a machine's credits and coins bet
  kPokerPot = 1,  ///< chips put in the pot of the hand under way
  kTableBets = 2, ///< bets on a table not yet settled
};
inline constexpr int32_t kAsidePlaceCount = 3;
