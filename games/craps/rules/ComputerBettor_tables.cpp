#include "games/craps/rules/ComputerBettor.h"

namespace craps {

namespace {
constexpr StyleStep Bet(int32_t kind) { return {kind, StyleChance::kAlways, 0, 0}; }
constexpr StyleStep BetIf(int32_t kind, StyleChance chance, uint32_t range, uint32_t value) {
  return {kind, chance, range, value};
}
constexpr StyleChance kEq = StyleChance::kDrawEquals;
constexpr StyleChance kNe = StyleChance::kDrawNotEquals;
constexpr StyleChance kLt = StyleChance::kDrawBelow;
}  // namespace

// The bets of each character type once a point is on, in the order they are
// made; every chance is a draw of its own, drawn even when the bet is not made.
// On the come-out types 1 and 6 bet Don't Pass and every other type the Pass Line.
const BettingStyle kPointOnStyles[kCharacterTypes] = {
    /* 0 */ {3, {Bet(kPassLineOdds), Bet(kCome), Bet(kStyleComeOdds)}},
    /* 1 */ {3, {Bet(kDontPassOdds), Bet(kDontCome), Bet(kStyleDontComeOdds)}},
    /* 2 */ {4, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kEq, 4, 0), BetIf(kField, kEq, 4, 0)}},
    /* 3 */ {5, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kEq, 4, 0), Bet(kPlace4 + 2), Bet(kPlace4 + 3)}},
    /* 4 */ {5, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kNe, 2, 0), Bet(kBuy4), Bet(kBuy4 + 5)}},
    /* 5 */ {4, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kLt, 4, 2), Bet(kStylePointBet)}},
    /* 6 */ {3, {Bet(kDontPassOdds), Bet(kStyleDontComeOdds), BetIf(kDontCome, kEq, 2, 0)}},
    /* 7 */ {3, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kNe, 2, 0)}},
    /* 8 */ {4, {Bet(kPassLineOdds), Bet(kStyleComeOdds), BetIf(kCome, kNe, 2, 0), BetIf(kAnyCraps, kLt, 100, 10)}},
    /* 9 */ {3, {Bet(kPassLineOdds), BetIf(kField, kEq, 2, 0), BetIf(kHorn, kLt, 100, 10)}},
};

// Type 5 backs the point with a bet on the number itself: Buy on the 4 and the
// 10 (where buying beats placing), Place on the 6 and the 8.
int32_t PointBetOfType5(int32_t point) {
  switch (point) {
    case 4: return kBuy4;
    case 6: return kPlace4 + 2;
    case 8: return kPlace4 + 3;
    case 10: return kBuy4 + 5;
    default: return -1;
  }
}

}  // namespace craps
