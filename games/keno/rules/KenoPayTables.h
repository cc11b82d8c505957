/*
 * Declares the tables Payout reads: picked tickets by picks, catches and price column, region
 * kinds by catches alone.
 */
#pragma once
// The keno pay tables in whole dollars (KenoPay_tables.cpp, generated).

#include <cstdint>

#include "games/keno/rules/KenoTicket.h"

inline constexpr int32_t kKenoSpecialPicksMax = 6;
inline constexpr int32_t kKenoPriceColumns = 4;

extern const int32_t kKenoNormalPays[kKenoNormalPicksMax + 1][kKenoNormalPicksMax + 1][kKenoPriceColumns];
extern const int32_t kKenoSpecialPays[kKenoSpecialPicksMax + 1][kKenoSpecialPicksMax + 1][kKenoPriceColumns];
// Column 0 is the $5 ticket, column 1 the $10 one.
extern const int32_t kKenoTwentyPays[kKenoDrawn + 1][2];
extern const int32_t kKenoEdgePays[kKenoDrawn + 1];
extern const int32_t kKenoHalfPays[kKenoDrawn + 1];
