#pragma once
// Resource numbers of the chips, chip buttons, plaques and sounds of the
// casino's tables, shared by the code and the art catalogue that draws them.

#include <cstdint>

/// The chip sound of a bet, and the key sound of the credit card's typing.
inline constexpr int32_t kChipSound = 100001;
inline constexpr int32_t kKeySound = 100005;

/// Chips stacked on the felt: three faces for each denomination, $1 first.
inline constexpr int32_t kBetChipView = 4008;
inline constexpr int32_t kBetChipCels = 51;
inline constexpr int32_t kChipFaces = 3;
/// The pile beside a seat: one cel per chip face (see Gambler::ShowChipPile).
inline constexpr int32_t kChipPileView = 4010;
inline constexpr int32_t kChipPileCels = 33;
inline constexpr int32_t kPileHighCel = 31;
inline constexpr int32_t kPileTopCel = 32;

/// Chip buttons, by value.
inline constexpr int32_t kQuarterChipButtonView = 1069;
inline constexpr int32_t kFirstChipButtonView = 1016;   // $1 .. $1,000,000 are 1016 .. 1030
inline constexpr int32_t kTenMillionChipButtonView = 1088;
inline constexpr int32_t kHundredMillionChipButtonView = 1087;
/// The arrows that shift the chip buttons, and the erase button.
inline constexpr int32_t kChipsDownView = 1032;
inline constexpr int32_t kChipsUpView = 1033;
inline constexpr int32_t kEraseBetView = 1070;
/// Where the arrows' pictures stand (their cels carry the place), and their size.
inline constexpr int32_t kChipArrowX = 603, kChipUpArrowY = 410, kChipDownArrowY = 430;
inline constexpr int32_t kChipArrowW = 18, kChipArrowH = 16;

/// The name plaque, its highlight, the net result plaque and the seat marker.
inline constexpr int32_t kNamePlaqueView = 1046;
inline constexpr int32_t kPlaqueHighlightView = 1047;
inline constexpr int32_t kNetPlaqueView = 1250;
inline constexpr int32_t kNetPlaqueCels = 8;
inline constexpr int32_t kSeatMarkerView = 100007;
