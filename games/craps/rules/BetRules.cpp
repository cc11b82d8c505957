/*
 * Works out how a roll decides a bet and how much money follows, without keeping any state between
 * calls. DecideRoll first asks IsWorking, then settles line, Come and one-roll bets in a switch
 * and sends the numbered families to two shared races between the number and the seven.
 * PayoutForRoll picks the ratio separately and doesn't check that the bet won, so its answer
 * counts only beside a win. SettledStakeDollars and then Winnings turn that ratio into dollars.
 * The odds limits, commission and Horn stake serve the moment a bet is placed.
 */
#include "games/craps/rules/BetRules.h"

#include <algorithm>
#include <cstdint>

#include "casino/money/Money.h"
#include "games/craps/rules/CrapsLayout.h"

namespace craps {

namespace {

constexpr int32_t kMaxWinnings = kMaxWinDollars;

// The number wins, the seven loses (Big 6/8, Come point, Place, Buy).
int32_t NumberBeforeSeven(int32_t number, const CrapsRoll& roll) {
  if (roll.IsRoll(number)) return kResultWin;
  if (roll.IsRoll(7)) return kResultLose;
  return kResultNoDecision;
}

// The seven wins, the number loses (Don't Come point, Don't Place, Lay).
int32_t SevenBeforeNumber(int32_t number, const CrapsRoll& roll) {
  if (roll.IsRoll(7)) return kResultWin;
  if (roll.IsRoll(number)) return kResultLose;
  return kResultNoDecision;
}

// There is no undecided outcome here, so a working one-roll bet never rides to the next roll.
int32_t OneRoll(bool wins) { return wins ? kResultWin : kResultLose; }

// True odds on the number against the seven: 2:1, 3:2, 6:5.
Payout TrueOddsFor(int32_t number) {
  // The ratios follow the ways to roll each total: a seven has six, a 4 has three (2:1), a 5 has
  // four (3:2) and a 6 has five (6:5). Anything else, such as a point of 0, gets even money as a
  // harmless filler.
  switch (number) {
    case 4: case 10: return {2, 1};
    case 5: case 9: return {3, 2};
    case 6: case 8: return {6, 5};
    default: return {1, 1};
  }
}

// True odds on the seven against the number: 1:2, 2:3, 5:6.
Payout TrueOddsAgainst(int32_t number) {
  switch (number) {
    case 4: case 10: return {1, 2};
    case 5: case 9: return {2, 3};
    case 6: case 8: return {5, 6};
    default: return {1, 1};
  }
}

Payout PlacePayout(int32_t number) {
  switch (number) {
    case 4: case 10: return {9, 5};
    case 5: case 9: return {7, 5};
    default: return {7, 6};
  }
}

Payout DontPlacePayout(int32_t number) {
  switch (number) {
    case 4: case 10: return {5, 11};
    case 5: case 9: return {5, 8};
    default: return {4, 5};
  }
}

// Expects a value of 0 or more and a positive step; 12 to a step of 5 gives 16 / 5 * 5 = 15, and 0
// stays 0.
int32_t RoundUpTo(int32_t value, int32_t step) { return (value + step - 1) / step * step; }

// Odds on the number (Pass Line and Come odds) at a multiple below 3: the limit
// is raised so that 3:2 and 6:5 pay whole dollars.
int32_t DoOddsLimit(int32_t line, int32_t number, int32_t multiple) {
  int32_t limit = line * multiple;
  // From 3x up the limit is the plain product, and Winnings drops any fraction of a dollar.
  if (multiple >= 3) return limit;
  switch (number) {
    case 5: case 9:
      // A $15 line at 1x may take $20, which pays $30 at 3:2; a $5 line gets $6, which pays $9. At
      // 2x the product is already even, so it needs no raise.
      if (multiple == 1) return limit == 5 ? 6 : RoundUpTo(limit, 10);
      return limit;
    case 6: case 8:
      // At 1x a $15 line allows $25, paying $30 at 6:5. At 2x a $10 line allows 5 + 20 = $25. Both
      // forms yield a multiple of 5.
      if (multiple == 1) return line % 3 == 0 ? line / 3 * 5 : RoundUpTo(limit, 5);
      return line % 2 == 0 ? line / 2 + line * 2 : RoundUpTo(limit, 5);
    default:
      return limit;
  }
}

// Odds on the seven (Don't Pass and Don't Come odds): the limit is what the
// multiple would win, laid at the true odds.
int32_t DontOddsLimit(int32_t line, int32_t number, int32_t multiple) {
  int32_t limit = line * multiple;
  switch (number) {
    case 4: case 10:
      return limit * 2;
    case 5: case 9:
      // The amount to win is made even first, so that the stake comes out whole: a $5 line at 1x
      // becomes 6, the limit is $9, and $9 at 2:3 wins $6.
      if (limit % 2 != 0 && multiple < 3) limit += 1;
      return limit * 3 / 2;
    case 6: case 8:
      // A $12 line at 1x is raised to 15, giving a limit of $18, which wins $15 at 5:6.
      if (limit % 5 != 0 && multiple < 3) limit = RoundUpTo(limit, 5);
      return limit * 6 / 5;
    default:
      return limit;
  }
}

}  // namespace

bool IsWorking(int32_t kind, const CrapsRoll& roll) {
  if (roll.allBetsWorking || roll.IsPointOn()) return true;
  return !IsNumberBetKind(kind);
}

int32_t DecideRoll(int32_t kind, const CrapsRoll& roll) {
  if (!IsWorking(kind, roll)) return kResultNoDecision;
  int32_t number = NumberOfKind(kind);
  switch (kind) {
    case kPassLine:
      if (roll.IsComeOutNatural() || roll.IsPointMade()) return kResultWin;
      if (roll.IsComeOutCraps() || roll.IsSevenOut()) return kResultLose;
      return kResultNoDecision;
    case kPassLineOdds:
      if (roll.IsPointMade()) return kResultWin;
      if (roll.IsSevenOut()) return kResultLose;
      return kResultNoDecision;
    case kDontPass:
      if (roll.IsComeOutNatural() || roll.IsPointMade()) return kResultLose;
      // A come-out 12 is excluded from the win and falls through to no decision, so the Don't Pass
      // bet stays where it is.
      if ((roll.IsComeOutCraps() && !roll.IsRoll(12)) || roll.IsSevenOut()) return kResultWin;
      return kResultNoDecision;
    case kDontPassOdds:
      if (roll.IsSevenOut()) return kResultWin;
      if (roll.IsPointMade()) return kResultLose;
      return kResultNoDecision;
    case kCome:
      // A 7 wins for a fresh Come bet even though the same roll sevens out the Pass Line. A 4, 5,
      // 6, 8, 9 or 10 decides nothing here; BetTable::MoveComeBets then carries the bet to its
      // number.
      if (!roll.IsPointOn()) return kResultNoDecision;
      if (roll.IsRoll(7) || roll.IsRoll(11)) return kResultWin;
      if (roll.IsRoll(2) || roll.IsRoll(3) || roll.IsRoll(12)) return kResultLose;
      return kResultNoDecision;
    case kDontCome:
      if (!roll.IsPointOn() || roll.IsRoll(12)) return kResultNoDecision;
      if (roll.IsRoll(7) || roll.IsRoll(11)) return kResultLose;
      if (roll.IsRoll(2) || roll.IsRoll(3)) return kResultWin;
      return kResultNoDecision;
    case kBig6:
    case kBig8:
      return NumberBeforeSeven(number, roll);
    case kTwo: return OneRoll(roll.IsRoll(2));
    case kThree: return OneRoll(roll.IsRoll(3));
    case kEleven: return OneRoll(roll.IsRoll(11));
    case kTwelve: return OneRoll(roll.IsRoll(12));
    case kAnySeven: return OneRoll(roll.IsRoll(7));
    case kAnyCraps: return OneRoll(roll.IsRoll(2) || roll.IsRoll(3) || roll.IsRoll(12));
    case kHorn: return OneRoll(roll.IsRoll(2) || roll.IsRoll(3) || roll.IsRoll(11) || roll.IsRoll(12));
    case kField: return OneRoll(roll.IsFieldRoll());
    default:
      break;
  }
  if (IsHardKind(kind)) {
    // The hard win must be tested before the loss, because the number alone also matches the
    // losing test. For the hard 6, 3+3 wins while 4+2 and any seven lose.
    if (roll.IsRoll(number) && roll.IsHardRoll()) return kResultWin;
    if (roll.IsRoll(7) || roll.IsRoll(number)) return kResultLose;
    return kResultNoDecision;
  }
  if (IsComeOddsKind(kind) || IsDontComeOddsKind(kind)) {
    // The odds are off on the come-out: the seven or the number gives them back.
    if (!roll.IsPointOn() && !roll.allBetsWorking && (roll.IsRoll(7) || roll.IsRoll(number))) {
      // On a come-out 7 the odds come back, while the Come point bet they stand behind still loses
      // through NumberBeforeSeven. Other totals fall through to no decision.
      return kResultReturn;
    }
    return IsComeOddsKind(kind) ? NumberBeforeSeven(number, roll) : SevenBeforeNumber(number, roll);
  }
  if (IsComePointKind(kind) || IsPlaceKind(kind) || IsBuyKind(kind)) return NumberBeforeSeven(number, roll);
  if (IsDontComePointKind(kind) || IsDontPlaceKind(kind) || IsLayKind(kind)) {
    return SevenBeforeNumber(number, roll);
  }
  return kResultNoDecision;
}

Payout PayoutForRoll(int32_t kind, const CrapsRoll& roll) {
  int32_t number = NumberOfKind(kind);
  switch (kind) {
    case kPassLineOdds: return TrueOddsFor(roll.point);
    case kDontPassOdds: return TrueOddsAgainst(roll.point);
    case kHard4: case kHard10: return {7, 1};
    case kHard6: case kHard8: return {9, 1};
    case kTwo: case kTwelve: return {30, 1};
    case kThree: case kEleven: return {15, 1};
    case kAnySeven: return {4, 1};
    case kAnyCraps: return {7, 1};
    case kHorn:
      // These ratios apply to one quarter of the stake. A $20 Horn on a 2 settles $5, wins $150
      // and loses the other $15, a net of $135.
      if (roll.IsRoll(2) || roll.IsRoll(12)) return {30, 1};
      if (roll.IsRoll(3) || roll.IsRoll(11)) return {15, 1};
      return {1, 1};
    case kField:
      return (roll.IsRoll(2) || roll.IsRoll(12)) ? Payout{2, 1} : Payout{1, 1};
    default:
      break;
  }
  if (IsComeOddsKind(kind) || IsBuyKind(kind)) return TrueOddsFor(number);
  if (IsDontComeOddsKind(kind) || IsLayKind(kind)) return TrueOddsAgainst(number);
  if (IsPlaceKind(kind)) return PlacePayout(number);
  if (IsDontPlaceKind(kind)) return DontPlacePayout(number);
  // Even money covers the line and Come bets, the points they move to, and Big 6 and Big 8.
  return {1, 1};
}

int32_t SettledStakeDollars(int32_t kind, int32_t stakeDollars) {
  return kind == kHorn ? stakeDollars / 4 : stakeDollars;
}

int32_t Winnings(int32_t stakeDollars, Payout payout) {
  if (payout.denominator <= 0 || stakeDollars <= 0) return 0;
  // The product is taken in 64 bits and capped before it is narrowed, so a large stake at 30:1
  // can't overflow. Division truncates: $10 at 7:6 wins $11, $12 wins $14.
  int64_t won = int64_t{stakeDollars} * payout.numerator / payout.denominator;
  return static_cast<int32_t>(std::min<int64_t>(won, kMaxWinnings));
}

int32_t MaxOdds(int32_t line, int32_t point, int32_t kind, int32_t multiple) {
  if (kind == kPassLineOdds) return DoOddsLimit(line, point, multiple);
  if (IsComeOddsKind(kind)) return DoOddsLimit(line, NumberOfKind(kind), multiple);
  if (kind == kDontPassOdds) return DontOddsLimit(line, point, multiple);
  if (IsDontComeOddsKind(kind)) return DontOddsLimit(line, NumberOfKind(kind), multiple);
  return line * multiple;
}

int32_t BuyLayCommission(int32_t stakeDollars) {
  if (stakeDollars <= 0) return 0;
  // Adding 19 rounds up: $20 costs $1, $21 costs $2 and $100 costs $5.
  return (stakeDollars + 19) / 20;
}

int32_t HornStake(int32_t chosenDollars, int32_t tableMinimum) {
  if (chosenDollars <= 0) return 4 * tableMinimum;
  // A multiple of 4 lets the stake split into four whole-dollar quarters. With a $25 minimum, a
  // chosen $30 becomes $32 and a chosen $10 becomes $28.
  return RoundUpTo(std::max(chosenDollars, tableMinimum), 4);
}

}  // namespace craps
