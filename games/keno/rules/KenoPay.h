#pragma once
// What a keno ticket catches in a drawing and what it is paid: the board's
// regions, the catches, the pay-table lookup and the display's rows.

#include <cstdint>

#include "games/keno/rules/KenoTicket.h"

namespace keno {

/// Whether `number` (1..80) lies in the board region of a kind 4..6 ticket.
bool IsInRegion(int32_t kind, int32_t number);
/// The numbers of a region kind's region (32 or 40), in board order.
int32_t RegionNumbers(int32_t kind, uint8_t out[kKenoNumbers]);
/// The price column: $1, $2, $7 -> 0; $5, $14 -> 1; $10, $28 -> 2; $20, $70 -> 3.
int32_t PriceColumn(int32_t price);
/// Catches of `ticket` against the 20 numbers of one drawing.
int32_t CountCatches(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]);
/// The pay-table lookup in whole dollars (0 where the table has no row).
int32_t Payout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price);
/// The ticket's win in one drawing.
int32_t TicketPayout(const KenoTicketRecord& ticket, const uint8_t drawn[kKenoDrawn]);
/// The smallest number of catches that pays a picked ticket of `picks`
/// (1..15), or 0 for 20 picks and the region kinds, whose every row is shown.
int32_t SmallestPayingCatch(int32_t picks, bool special);

/// The payout display's rows for a ticket of `picks` marked numbers: catches
/// from the top down to the smallest that pays (all 21 for 20 picks and the
/// region kinds). Returns the row count; 0 for a ticket the display skips
/// (no picks, 16 to 19).
struct PayRow {
  int32_t catches;
  int32_t amount;
};
int32_t PayRows(int32_t kind, int32_t picks, bool special, int32_t price, PayRow out[kKenoDrawn + 1]);

}  // namespace keno
