/*
 * Chooses the bet of a computer player from its style, its bank, the table limits and the true
 * count. In a tournament TournamentBet goes first and may settle the amount from the standings and
 * the rounds left; if it declines, the style's own bet follows, under the cap it has set. That
 * ordinary bet starts from BaseBet, which most styles multiply, vary at random and clamp.
 * Tournament draws come from the table's generator and style draws from the other one, so the
 * order and number of draws affect later bets.
 */
#include "games/blackjack/rules/BjBetting.h"

#include <algorithm>

namespace bj {

namespace {

/// Style of each computer character type 0..9.
constexpr int32_t kStyleOfType[] = {6, 3, 0, 1, 2, 6, 4, 5, 5, 3};
constexpr int32_t kCharacterTypes = static_cast<int32_t>(sizeof kStyleOfType / sizeof kStyleOfType[0]);

/// Multiples of the minimum by true count 0 (or less) .. 9 (or more).
constexpr int32_t kBaseMultiple[] = {1, 2, 3, 3, 4, 6, 6, 8, 10, 12};
// Has to stay the last index of kBaseMultiple, because BaseBet clamps the count to it before the
// lookup.
constexpr int32_t kTopCount = 9;

/// Draws in [0, n) as signed numbers; 0 for n below 1.
int32_t Draw(Random& r, int32_t n) { return n > 0 ? static_cast<int32_t>(r.Range(static_cast<uint32_t>(n))) : 0; }

int32_t Round5(int32_t w) { return w - (w % 5); }

/// -40 % to +50 % in steps of 10 %, rounded to 5.
int32_t Jitter(int32_t w, Random& r) { return Round5(w + (w / 10) * (Draw(r, 10) - 4)); }

int32_t Clamp(int32_t w, int32_t minimum, int32_t cap) {
  if (w < minimum) return minimum;
  if (w > cap) return cap;
  return w;
}

/// k times the base; a minimum bettor stays at the minimum with even odds.
int32_t Scaled(int32_t k, int32_t base, int32_t minimum, Random& r) {
  int32_t w = k * base;
  // The coin is drawn only when the base equals the minimum. With a minimum of 10 and k of 5, a
  // base of 10 bets 10 half the time and otherwise 30 to 75; a base of 20 goes straight to 60 to
  // 150.
  if (w == k * minimum && Draw(r, 2) == 0) return minimum;
  return Jitter(w, r);
}

/// The tournament's candidate: true with `out` when it stands; `cap` may tighten.
bool TournamentBet(int32_t style, const BetSituation& s, Random& table, int32_t* cap, int32_t* out) {
  const int32_t bank = s.bank, minimum = s.minimum, maximum = s.maximum;
  const int32_t leader = s.leaderBank, margin = s.leadMargin, tc = s.trueCount;
  const int32_t left = s.rounds - s.played;
  if (bank < minimum) {
    *out = 0;
    return true;
  }
  if (bank == margin) {
    *out = minimum;
    return true;
  }
  *cap = bank / 2;
  if (s.rounds > s.played) {
    const double x = Draw(table, left) / 8.0 + 1.25;
    // The more rounds are left, the higher this bar can get, so staking the whole bank becomes
    // likelier towards the end. With one round left both draws are 0 and the bar is 1.25; a larger
    // deficit then lifts the cap with a chance of 10 in 20 at a count of 0.
    const double y = Draw(table, left) / 8.0 * bank + x;
    if (y < leader - bank && Draw(table, 20) < tc + 10) *cap = bank;
  }
  *cap = std::min(*cap, maximum);
  const bool leading = bank == leader;
  if (leading && margin > minimum + maximum && style != 4) {
    *out = minimum;
    return true;
  }
  const bool final = s.played >= s.rounds;
  bool aggressive = false;
  if (final) {
    *cap = std::min(maximum, bank);
  } else {
    int32_t p = tc >= 10 ? 50 : 5 * tc;
    // The last five rounds before the final one add 15 to 75 points. A count of 2 with three
    // rounds left gives 10 + 45 = 55 percent, before the addition for a large deficit.
    if (s.played > s.rounds - 6) p += 15 * (6 - left);
    if (leader - bank > maximum || leader - bank > bank) p += 30;
    if (left > 25) p -= 10;
    if (p < 0) p = 1;
    if (p > 75) p = 75;
    aggressive = Draw(table, 100) < p;
  }
  if (!final && !aggressive) return false;
  bool have = false;
  int32_t w = 0;
  if (leading && final) {
    const int32_t r = Draw(table, 10);
    if (r < 2) {
      w = (maximum - margin) + 1 + minimum * Draw(table, 5);
      have = true;
    } else if (r < 5) {
      if (margin < minimum * Draw(table, 40)) {
        // The first draw gets its own statement because C++ does not fix the order in which the
        // operands of a subtraction are evaluated.
        const int32_t a = Draw(table, 30);
        w = margin + minimum * (a - Draw(table, 20));
      } else {
        const int32_t a = Draw(table, 60);
        w = minimum * (a - Draw(table, 25));
      }
      have = true;
    }
  } else if (leading) {
    const int32_t r = Draw(table, 15);
    if (r < 2) {
      if (margin < minimum * Draw(table, 40)) {
        const int32_t a = Draw(table, 40);
        w = margin / 2 + minimum * (a - Draw(table, 40));
      } else {
        const int32_t a = Draw(table, 80);
        w = minimum * (a - Draw(table, 50));
      }
      have = true;
    }
  } else if (final) {
    const int32_t r = Draw(table, 10);
    if (r < 5) {
      w = (leader - bank) + minimum * (Draw(table, 40) + 1);
    } else if (r < 7) {
      const int32_t a = Draw(table, 10);
      w = (leader - bank) + minimum * (a - Draw(table, 5) + 1);
    }
    // Also set when r is 7 to 9, where w is still 0; the test against the minimum below then hands
    // the choice back to the style.
    have = true;
  } else {
    int32_t r = Draw(table, 10);
    // Shifts the odds towards the larger bets as the end nears: with one round left, 5 draws in 10
    // aim at the full deficit instead of 2.
    if (left == 1) r -= 3;
    if (left == 2) r -= 2;
    if (left == 3) r -= 1;
    if (r < 2) {
      const int32_t a = Draw(table, 80);
      w = (leader - bank) + minimum * (a - Draw(table, 20));
    } else if (r < 6) {
      const int32_t d = Draw(table, 2) + 2;
      const int32_t a = Draw(table, 60);
      w = (leader - bank) / d + minimum * (a - Draw(table, 30));
    }
    have = true;
  }
  if (!have) return false;
  w = Round5(w);
  if (w < minimum) return false;
  *out = std::min(w, *cap);
  return true;
}

}  // namespace

int32_t BettingStyleOf(int32_t characterType) {
  return characterType >= 0 && characterType < kCharacterTypes ? kStyleOfType[characterType] : 0;
}

int32_t BaseBet(const BetSituation& s) {
  if (s.tournament && s.bank < s.minimum) return s.bank;
  const int32_t index = std::clamp(s.trueCount, 0, kTopCount);
  // Multiplied in 64 bits so that a large minimum cannot overflow before the bank limits the
  // result.
  const int64_t base = static_cast<int64_t>(kBaseMultiple[index]) * s.minimum;
  return static_cast<int32_t>(std::min<int64_t>(base, s.bank));
}

int32_t ComputerBetAmount(int32_t style, const BetSituation& s, Random& styleRandom, Random& tableRandom,
                          int32_t* progression) {
  int32_t cap = 0;
  if (s.tournament) {
    int32_t amount = 0;
    if (TournamentBet(style, s, tableRandom, &cap, &amount)) return amount;
  }
  const int32_t minimum = s.minimum;
  const int32_t base = BaseBet(s);
  if (base < minimum) return 0;
  if (!s.tournament) cap = std::min(s.bank / 2, s.maximum);
  const int32_t tc = s.trueCount;
  switch (style) {
    case 0:
      return Clamp(base, minimum, cap);
    case 1:
      return Clamp(Scaled(2, base, minimum, styleRandom), minimum, cap);
    case 2:
      return Clamp(Scaled(5, base, minimum, styleRandom), minimum, cap);
    case 3:
      return Clamp(Scaled(10, base, minimum, styleRandom), minimum, cap);
    case 4: {
      if (tc < 3) return Clamp(Scaled(5, base, minimum, styleRandom), minimum, cap);
      // With a cap of 500 and a base of 30, the draws 0 and 1 bet 500 and 250. A draw of 3 gives
      // 125, below 5 * 30, so 150 is varied instead, to between 90 and 225.
      const int32_t w = cap / (Draw(styleRandom, 10) + 1);
      if (w < 5 * base) return Clamp(Jitter(5 * base, styleRandom), minimum, cap);
      return w;
    }
    case 5:
      // The counter rests at 1 while the true count is 2 or less. A count of 3 moves it to 2,
      // after which low counts take it to 3, 4 and back to 1.
      if (progression) {
        if (tc <= 2 && *progression <= 1) {
        } else if (*progression >= 4 && tc < 3) {
          *progression = 1;
        } else {
          ++*progression;
        }
      }
      return base;
    case 6:
      if (tc < 3) return Clamp(Scaled(5, base, minimum, styleRandom), minimum, cap);
      return Clamp(Jitter(5 * base, styleRandom), minimum, cap);
    case 7:
      if (tc < 1) return Clamp(Scaled(2, base, minimum, styleRandom), minimum, cap);
      return Clamp(Jitter(2 * base, styleRandom), minimum, cap);
    default:
      return base;
  }
}

}  // namespace bj
