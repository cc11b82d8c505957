/*
 * Turns a ticket and a drawing into dollars. TicketPayout counts the picks and, through
 * CountCatches, the catches, then Payout chooses the table by kind, picks and Special bet and
 * reads one cell. PayRows asks the same Payout for every row it lists, so the display and the
 * amount paid agree. Nothing here keeps state.
 */
#include "games/keno/rules/KenoPay.h"

#include "games/keno/rules/KenoPayTables.h"

namespace keno {

namespace {

constexpr int32_t kBoardColumns = 10;
constexpr int32_t kTopHalfLast = 40;
// The tenth column has last digit 0, so the left half must test for 1 to 5 and not just for 5 or
// less.
constexpr int32_t kLeftHalfLastDigit = 5;
// Smallest paying catch for 1..15 picks, and with the Special bet for 4..6.
constexpr int32_t kSmallestPaying[kKenoNormalPicksMax + 1] = {0, 1, 2, 2, 2, 3, 3, 4, 5, 5, 5, 6, 6, 6, 6, 7};
// Indexed by picks; the Special bet needs one catch more than the plain ticket at 4, 5 and 6
// picks, except that 6 picks go from 3 to 4 just as 5 do.
constexpr int32_t kSmallestPayingSpecial[kKenoSpecialPicksMax + 1] = {0, 0, 0, 0, 3, 4, 4};

}  // namespace

bool IsInRegion(int32_t kind, int32_t number) {
  if (number < 1 || number > kKenoNumbers) return false;
  const int32_t lastDigit = number % kBoardColumns;
  switch (kind) {
    case kKenoEdge:
      // Top row, bottom row, first and last column: 10 + 10 + 2 * 6 = 32 numbers, the corners
      // counted once. 30 is in by its last digit 0, 37 is out.
      return number <= kBoardColumns || number > kKenoNumbers - kBoardColumns || lastDigit == 1 || lastDigit == 0;
    case kKenoTopBottom: return number <= kTopHalfLast;
    case kKenoLeftRight: return lastDigit >= 1 && lastDigit <= kLeftHalfLastDigit;
    default: return false;
  }
}

int32_t RegionNumbers(int32_t kind, uint8_t out[kKenoNumbers]) {
  int32_t n = 0;
  for (int32_t number = 1; number <= kKenoNumbers; ++number) {
    if (IsInRegion(kind, number)) out[n++] = static_cast<uint8_t>(number);
  }
  return n;
}

// Plain and Special prices share the columns, as each has its own table. Other prices fall into
// column 0.
int32_t PriceColumn(int32_t price) {
  switch (price) {
    case 5:
    case 14: return 1;
    case 10:
    case 28: return 2;
    case 20:
    case 70: return 3;
    default: return 0;
  }
}

// Marks the drawn numbers first, so each pick or region number needs one lookup. Slot 0 is never
// marked, so a pick of 0 catches nothing.
int32_t CountCatches(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  bool isDrawn[kKenoNumbers + 1] = {};
  for (int32_t d = 0; d < kKenoDrawn; ++d) {
    if (drawn[d] >= 1 && drawn[d] <= kKenoNumbers) isDrawn[drawn[d]] = true;
  }
  int32_t catches = 0;
  if (IsPickedKind(ticket.kind)) {
    const int32_t picks = CountPicks(ticket);
    for (int32_t p = 0; p < picks; ++p) {
      if (ticket.picks[p] <= kKenoNumbers && isDrawn[ticket.picks[p]]) ++catches;
    }
  } else if (IsRegionKind(ticket.kind)) {
    for (int32_t number = 1; number <= kKenoNumbers; ++number) {
      if (isDrawn[number] && IsInRegion(ticket.kind, number)) ++catches;
    }
  }
  return catches;
}

// The range checks come before the lookups because catches and picks index the tables directly.
// Five picks with the Special bet at $14 and 4 catches read kKenoSpecialPays[5][4][1]. Region
// kinds ignore price and Special bet; 16 to 19 picks pay 0.
int32_t Payout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price) {
  if (catches < 0 || catches > kKenoDrawn) return 0;
  if (IsPickedKind(kind)) {
    if (picks >= 1 && picks <= kKenoNormalPicksMax) {
      if (catches > picks) return 0;
      const int32_t column = PriceColumn(price);
      if (special) return picks <= kKenoSpecialPicksMax ? kKenoSpecialPays[picks][catches][column] : 0;
      return kKenoNormalPays[picks][catches][column];
    }
    if (picks == kKenoPicksMax) return kKenoTwentyPays[catches][price == 5 ? 0 : 1];
    return 0;
  }
  if (kind == kKenoEdge) return kKenoEdgePays[catches];
  if (kind == kKenoTopBottom || kind == kKenoLeftRight) return kKenoHalfPays[catches];
  return 0;
}

int32_t TicketPayout(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]) {
  const int32_t picks = IsPickedKind(ticket.kind) ? CountPicks(ticket) : 0;
  return Payout(ticket.kind, picks, CountCatches(ticket, drawn), ticket.special, ticket.price);
}

int32_t SmallestPayingCatch(int32_t picks, bool special) {
  if (special && picks >= 4 && picks <= kKenoSpecialPicksMax) return kSmallestPayingSpecial[picks];
  if (picks >= 1 && picks <= kKenoNormalPicksMax) return kSmallestPaying[picks];
  return 0;
}

int32_t PayRows(int32_t kind, int32_t picks, bool special, int32_t price, PayRow out[kKenoDrawn + 1]) {
  if (price == 0) price = 1;
  int32_t top = 0;
  int32_t bottom = 0;
  if (IsRegionKind(kind) || (IsPickedKind(kind) && picks == kKenoPicksMax)) {
    top = kKenoDrawn;
  } else if (IsPickedKind(kind) && picks >= 1 && picks <= kKenoNormalPicksMax) {
    top = picks;
    // Seven plain picks start paying at 4 catches, giving the four rows 7, 6, 5 and 4. In the
    // branch above bottom stays 0, so rows that pay nothing are listed too.
    bottom = SmallestPayingCatch(picks, special && picks >= 4 && picks <= kKenoSpecialPicksMax);
  } else {
    return 0;
  }
  int32_t n = 0;
  for (int32_t c = top; c >= bottom; --c) out[n++] = PayRow{c, Payout(kind, picks, c, special ? 1 : 0, price)};
  return n;
}

}  // namespace keno
