#pragma once
// The money and the luck of the "Dovur ode Rova" machine, without
// presentation: three reels of eight symbols, one line, one to three coins, a
// pay table for three alike, and the bonus dial: three of symbol 0 arm a
// multiplier (x2, x3, x5 or x10) for the very next spin. The spin is decided
// the moment it starts; its coins are fixed then (betting and cash-out wait
// until it is settled). Every coin moves between the seat's wallet and the
// machine's meters (the casino's machine meters), so the wallet plus the worth
// of credits and coins bet changes only by what spins win and lose.

#include <cstdint>

#include "casino/money/MachineMeters.h"
#include "platform/system/Random.h"

namespace dovur {

inline constexpr int32_t kSymbolCount = 8;  // 0 the bonus symbol .. 7 the top prize
inline constexpr int32_t kBonusSymbol = 0;
inline constexpr int32_t kMaxCoins = 3;
inline constexpr int32_t kMaxCredits = 999999;
inline constexpr int32_t kMaxWin = 99999;
inline constexpr int32_t kOutcomeDraws = 100000;  // the outcome is one draw of this many
inline constexpr int32_t kMultiplierCount = 4;
inline constexpr int32_t kDialPositions = 10;
inline constexpr int32_t kDefaultDenomination = 3;  // $1

/// The stored chance of three of each symbol, and of each multiplier.
extern const double kOutcomeChance[kSymbolCount];
extern const double kMultiplierChance[kMultiplierCount];
extern const int32_t kMultiplier[kMultiplierCount];  // 2, 3, 5, 10
/// Credits for three alike by symbol and coins bet (1..3); symbol 0 pays none.
extern const int32_t kPayTable[kSymbolCount][kMaxCoins];
/// The multiplier index each dial position shows.
extern const int32_t kDialMultiplier[kDialPositions];

/// The three-alike symbol a draw r of [0, 100000) gives, -1 for a losing layout.
int32_t OutcomeOfDraw(int32_t r);
/// The multiplier index a draw r of [0, 100000) gives.
int32_t MultiplierOfDraw(int32_t r);
/// Credits three of `symbol` pay with `coins` bet (0 outside the table).
int32_t PayOf(int32_t symbol, int32_t coins);

struct Reels {
  int32_t symbol[3] = {0, 0, 0};
  bool ThreeAlike() const { return symbol[0] == symbol[1] && symbol[1] == symbol[2]; }
};

/// One spin's result: one outcome draw, then a losing layout when it is none
/// (never three alike; the third reel differs when the first two match).
Reels PickOutcome(Random& random);
Reels PickLosingReels(Random& random);

/// The bonus dial's three stops from `currentCel`: backward, forward, backward
/// again, ending on a position that shows `multiplierIndex`; every run covers
/// four to nine positions.
struct DialStops {
  int32_t first = 0, second = 0, third = 0;
};
DialStops PickDialStops(int32_t currentCel, int32_t multiplierIndex, Random& random);

/// What settling a spin did, for the cabinet to show.
struct Settlement {
  bool settled = false;
  Reels reels;
  int32_t coins = 0;            // coins the spin was played with
  int32_t symbol = -1;          // three alike of this symbol, -1 none
  int32_t pay = 0;              // credits paid (multiplied when armed)
  bool multiplied = false;      // an armed multiplier counted
  int32_t usedMultiplier = -1;  // the index that counted
  bool bonus = false;           // three of symbol 0: a new multiplier armed
  bool cashedOut = false;       // the win took the credits past the machine's limit
  Money cashOutWorth;           // what that cash-out paid
};

/// The meters (credits, coins bet, the win) are the casino's machine meters:
/// credits bought are cut to what the bank pays and to 999,999 in the
/// machine; Bet One and Bet Max take from the credits, or from the bank when
/// the machine holds none; cash-out returns the credits (their worth capped)
/// and the coins bet. Nothing is bet or cashed out while a spin is pending.
class Machine : public MachineMeters {
 public:
  /// An empty machine at `denomination` over `bank` (an unknown one plays at $1).
  Machine(Wallet& bank, int32_t denomination);

  int32_t MultiplierIndex() const { return multiplierIndex_; }
  bool SpinPending() const { return pending_; }
  const Reels& Result() const { return result_; }

  /// Decides the spin of the coins bet; false without coins or while one is
  /// pending.
  bool Spin(Random& random);
  /// The same with the result already drawn (a replayed or staged spin).
  bool Spin(const Reels& decided);
  /// Pays the decided spin: the win (times the armed multiplier) into the
  /// credits, a bonus arming the next spin's multiplier; past the credit limit
  /// everything is cashed out.
  Settlement Settle(Random& random);
  /// Before the room is left: a pending spin is settled first, then all is
  /// cashed out.
  Money SettleBeforeLeaving(Random& random, Settlement* settled = nullptr);

 protected:
  bool Busy() const override { return pending_; }

 private:
  int32_t multiplierIndex_ = -1;
  bool pending_ = false;
  Reels result_;
};

}  // namespace dovur
