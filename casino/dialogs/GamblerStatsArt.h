#pragma once
// Resource numbers of the gambler statistics pop-up, shared by the pop-up and
// its art catalogue (stats_art.cpp). The small credit card it shows is the
// Players tab's (HouseDialogArt.h).

#include <cstdint>

/// The pop-up's panel: a purple name strip over a ledger of four rows, with
/// room for the credit card in the strip's right end.
inline constexpr int32_t kGamblerStatsPicture = 1057;
inline constexpr int32_t kGamblerStatsWidth = 185;
inline constexpr int32_t kGamblerStatsHeight = 85;
/// The name strip's height (its gilt rule lies under it) and the ledger's box.
inline constexpr int32_t kGamblerStatsStripHeight = 27;
inline constexpr int32_t kGamblerStatsLedgerX = 4;
inline constexpr int32_t kGamblerStatsLedgerY = 30;
inline constexpr int32_t kGamblerStatsLedgerWidth = 157;
inline constexpr int32_t kGamblerStatsLedgerHeight = 49;
