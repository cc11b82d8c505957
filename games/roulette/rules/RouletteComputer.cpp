/*
 * Computer players price and place their roulette bets here. A turn first fixes one base stake,
 * priced on the zero, and clears the seat's special-bet flags; it then makes either a lone
 * even-money bet or the set of bets that belongs to the character. Each bet goes through
 * PlaceComputerBet, which prices the spot afresh, prefers the base where that fits the limits, and
 * hands the result to the table. Pricing draws random numbers, so asking twice for the same spot
 * can give two different stakes.
 */
#include "games/roulette/rules/RouletteComputer.h"

#include <algorithm>

#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace roulette {
namespace {

// Chances out of 100.
constexpr uint32_t kLoneEvenMoneyChance = 10;
// Both Bart thresholds are tested against a single draw, so the second is a running total: 0 to 24
// gives even, 25 to 49 red, and 50 to 99 the first dozen.
constexpr uint32_t kBartEvenChance = 25;
constexpr uint32_t kBartRedChance = 50;
constexpr uint32_t kRickZeroesChance = 10;

// This array and the flags below are read with the same index, so their order must match.
constexpr int32_t kEvenMoneyChoices[4] = {kSpotEven, kSpotRed, kSpotBlack, kSpotOdd};
constexpr int32_t kEvenMoneyFlags[4] = {kSpecialEven, kSpecialRed, kSpecialBlack, kSpecialOdd};
constexpr int32_t kEthelNumbers[8] = {2, 4, 12, 14, 22, 24, 32, 36};
constexpr int32_t kJasperNumbers[4] = {6, 16, 26, 36};
constexpr int32_t kNumbersPerTurn = 4;

int32_t Random(uint32_t n) { return static_cast<int32_t>(RandomRange(n)); }

/// m + m x r / (1..10): the single-number stake before the street and square
/// multiples.
int64_t NumberStake(int64_t m, int64_t r) { return m + (m * r) / (Random(10) + 1); }

void Flag(RouletteSeat& player, int32_t special) { player.special[special].made = true; }

/// A number 1 + RandomRange(36) drawn again until `keep` holds.
template <typename Keep>
int32_t DrawNumber(Keep keep) {
  // The loop ends only when `keep` accepts a number, so it must hold for at least one of 1 to 36.
  int32_t n;
  do {
    n = 1 + Random(36);
  } while (!keep(n));
  return n;
}

/// An index 0..n-1 not yet taken, drawn again until one comes up; it is then taken.
int32_t DrawUntaken(bool* taken, int32_t n) {
  // A caller may draw at most n times from one array; with all entries taken the loop would never
  // end.
  int32_t k;
  do {
    k = Random(static_cast<uint32_t>(n));
  } while (taken[k]);
  taken[k] = true;
  return k;
}

}  // namespace

int32_t RandomArea() { return Random(kSpotCount); }

int32_t ComputerBetAmount(const RouletteTable& table, int32_t seat, int32_t spot) {
  const RouletteSeat* player = table.Seat(seat);
  if (player == nullptr) return 0;
  // The sums are kept in 64 bits, as several factors are multiplied before the stake is cut down
  // to the cap.
  const int64_t m = table.Limits().minimum;
  const int64_t M = table.Limits().maximum;
  const int64_t b = player->BankMoney().dollars;
  const int64_t r = player->riskLevel;
  const int64_t w = player->stats.streak;
  const int64_t cap = std::min(M, b);
  // Past this point the bank covers the minimum, which lets the last line raise a low stake to it.
  if (b < m) return 0;

  int64_t a;
  switch (GetBetKind(spot)) {
    case kKindNumber:
    case kKindZero:
    case kKindDoubleZero:
      // With a minimum of 5 and a risk level of 2, the stake runs from 6 (10 / 10 added) to 15 (10
      // / 1 added).
      a = NumberStake(m, r);
      break;
    case kKindSplit:
    case kKindSplitZero:
    case kKindFiveLine:
    case kKindSixLine:
    case kKindTwelves:
    case kKindEighteens: {
      // Even-money spots come here too, since GetBetKind reports them as kKindEighteens. With m 5,
      // r 2, multiple 2 and divisor 3 the first part is 10; a streak of 3 adds 30 for 40, while a
      // streak of -2 takes off 20 and leaves -10, which the last line lifts to 5.
      const int64_t multiple = Random(5);
      const int64_t divisor = Random(5) + 1;
      a = ((m + m * multiple) * r) / divisor + w * m * r;
      break;
    }
    case kKindStreet: a = 3 * NumberStake(m, r); break;
    case kKindSquare: a = 4 * NumberStake(m, r); break;
    default: a = m; break;
  }
  if (table.IsNoLimitTable()) a *= Random(10) + 1;
  // A seat that is behind near the end scales its stake by its own multiplier; the fraction of a
  // dollar is dropped.
  if (table.IsInFinalRounds(seat) && table.IsTrailing(seat)) {
    a = std::min(cap, static_cast<int64_t>(static_cast<double>(a) * player->betMultiplier));
  }
  return static_cast<int32_t>(a < m ? m : std::min(a, cap));
}

int32_t PlaceComputerBet(RouletteTable& table, int32_t seat, int32_t spot, int32_t dollars) {
  RouletteSeat* player = table.Seat(seat);
  if (player == nullptr || !IsValidSpot(spot)) return 0;
  const int32_t m = table.Limits().minimum;
  // The stake is computed even when `dollars` is given, because it is the fallback if the test
  // below fails.
  int32_t a = ComputerBetAmount(table, seat, spot);
  // Both ends are excluded. With a minimum of 5, a maximum of 100 and a bank of 200, 6 to 99 are
  // accepted, so a base of exactly 5 gives way to the fresh stake.
  if (dollars != 0 && m < dollars && dollars < player->BankMoney().dollars && dollars < table.Limits().maximum) {
    a = dollars;
  }
  const int32_t kind = GetBetKind(spot);
  DebugPrint("%s: bets $%d.00 on %s [%d]\n", player->name.c_str(), a, BetKindName(kind), spot);
  player->stats.chosenBet = MakeMoney(a, 0);
  table.PlaceBet(seat, spot, true, MakeMoney(a, 0));
  return a;
}

int32_t MakeComputerBets(RouletteTable& table, int32_t seat) {
  RouletteSeat* player = table.Seat(seat);
  if (player == nullptr) return kTalkAfterBets;
  // Priced once, so the turn's number bets aim at the same stake; PlaceComputerBet still checks it
  // against the bank at each bet.
  const int32_t base = ComputerBetAmount(table, seat, kSpotZero);
  player->ClearSpecialBets();
  auto atBase = [&](int32_t spot) { PlaceComputerBet(table, seat, spot, base); };
  // Zero never passes the test on `dollars`, so these bets are priced for their own spot.
  auto atStake = [&](int32_t spot) { PlaceComputerBet(table, seat, spot, 0); };

  if (RandomRange(100) < kLoneEvenMoneyChance) {
    const int32_t pick = Random(4);
    atStake(kEvenMoneyChoices[pick]);
    Flag(*player, kEvenMoneyFlags[pick]);
    return kTalkAfterEvenMoneyBet;
  }

  switch (player->characterType) {
    case kBart: {
      const uint32_t x = RandomRange(100);
      if (x < kBartEvenChance) {
        atStake(kSpotEven);
        Flag(*player, kSpecialEven);
      } else if (x < kBartRedChance) {
        atStake(kSpotRed);
        Flag(*player, kSpecialRed);
      } else {
        atStake(kSpotFirstDozen);
      }
      break;
    }
    case kElayne:
      Flag(*player, kSpecialNumbers);
      atBase(kSpotZero);
      atBase(kSpotDoubleZero);
      // Streets 1-2-3 up to 31-32-33: the last street is not among her habits.
      for (int32_t i = 0; i < kNumbersPerTurn; ++i) atBase(kSpotFirstStreet + Random(11));
      break;
    case kEthel: {
      Flag(*player, kSpecialNumbers);
      Flag(*player, kSpecialEven);
      atStake(kSpotEven);
      bool taken[8] = {};
      // The draw picks a position in the list, not a number, and gives four different ones out of
      // eight.
      for (int32_t i = 0; i < kNumbersPerTurn; ++i) atBase(kEthelNumbers[DrawUntaken(taken, 8)]);
      break;
    }
    case kLeo:
      Flag(*player, kSpecialNumbers);
      Flag(*player, kSpecialOdd);
      atStake(kSpotOdd);
      // Draws are independent here, so one number can come up more than once in a turn.
      for (int32_t i = 0; i < kNumbersPerTurn; ++i) atBase(DrawNumber([](int32_t n) { return n % 2 == 1; }));
      break;
    case kJasper:
      Flag(*player, kSpecialNumbers);
      Flag(*player, kSpecialEven);
      atStake(kSpotEven);
      for (int32_t n : kJasperNumbers) atBase(n);
      break;
    case kRebecca:
      Flag(*player, kSpecialNumbers);
      Flag(*player, kSpecialEven);
      atStake(kSpotEven);
      for (int32_t i = 0; i < kNumbersPerTurn; ++i) atBase(DrawNumber([](int32_t n) { return n % 2 == 0; }));
      break;
    case kRick:
      Flag(*player, kSpecialNumbers);
      if (RandomRange(100) < kRickZeroesChance) {
        atBase(kSpotZero);
        atBase(kSpotDoubleZero);
      }
      // The numbers follow the half that was backed: 19 + 0..17 gives 19 to 36, and 1 + 0..17
      // gives 1 to 18.
      if (Random(2) == 0) {
        atStake(kSpotHigh);
        for (int32_t i = 0; i < 2; ++i) atBase(19 + Random(18));
      } else {
        atStake(kSpotLow);
        for (int32_t i = 0; i < 2; ++i) atBase(1 + Random(18));
      }
      break;
    case kAnna:
      Flag(*player, kSpecialRed);
      Flag(*player, kSpecialNumbers);
      atStake(kSpotRed);
      // The offset runs from 0 to 20, within the 22 squares of the layout.
      atStake(kSpotFirstSquare + Random(21));
      break;
    case kKathryn: {
      Flag(*player, kSpecialNumbers);
      const int32_t dozen = Random(3);
      atStake(kSpotFirstDozen + dozen);
      // Four different numbers of the dozen she backs.
      bool taken[12] = {};
      // For dozen 2 this is 25 plus 0 to 11, that is 25 to 36.
      for (int32_t i = 0; i < kNumbersPerTurn; ++i) atBase(12 * dozen + 1 + DrawUntaken(taken, 12));
      break;
    }
    case kCarlos:
      Flag(*player, kSpecialBlack);
      Flag(*player, kSpecialNumbers);
      atStake(kSpotBlack);
      atBase(kSpotZero);
      atBase(kSpotDoubleZero);
      atStake(kSpotFirstDozen + Random(3));
      break;
    default:
      atStake(RandomArea());
      break;
  }
  return kTalkAfterBets;
}

}  // namespace roulette
