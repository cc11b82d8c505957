#pragma once
// Picture and sound numbers of the poker room, shared by the room's code and
// the art catalogues that draw them (poker_table_art.cpp,
// poker_sounds_art.cpp), with the layout facts both sides must agree on. The
// card picture and the seat plates' numbers are the table's own
// (poker/table/view/CardView.h, poker/players/view/SeatLayout.h).

#include <cstdint>

#include "poker/players/view/SeatLayout.h"

namespace pokerroom {

// --- the table ---------------------------------------------------------------
/// The room: the table for eight under its lamp, the felt, the rail and the chairs.
inline constexpr int32_t kRoomPicture = 100020;
/// The pot's chips: three looks of each of the fifteen values, smallest value
/// first (PotChipFirstCel).
inline constexpr int32_t kPotChipPicture = 100002;
inline constexpr int32_t kPotChipLooks = 3;
inline constexpr int32_t kPotChipCels = 15 * kPotChipLooks;
inline constexpr int32_t kPotChipWidth = 20;
inline constexpr int32_t kPotChipHeight = 14;
/// The dealer button.
inline constexpr int32_t kDealerButtonPicture = 100017;
/// The glyph sheet of the hand captions' font (the sheets are numbered from
/// 64000 by font).
inline constexpr int32_t kHandCaptionGlyphs = 64057;
inline constexpr int32_t kDealerButtonSize = 24;
/// The cards: 40 x 56, cel n the face of card n, cel 53 the back.
inline constexpr int32_t kCardWidth = 40;
inline constexpr int32_t kCardHeight = 56;
inline constexpr int32_t kCardCels = 54;

/// The result markers beside a seat's plaque: the pot's winner, a split pot's
/// share, the winnings of the hand (their places are the seat layout's).
inline constexpr int32_t kWinnerMarkerPicture = 100021;
inline constexpr int32_t kSplitMarkerPicture = 100022;
inline constexpr int32_t kWinningsMarkerPicture = 100023;
inline constexpr int32_t kMarkerWidth = poker::kResultMarkerWidth;
inline constexpr int32_t kMarkerHeight = poker::kResultMarkerHeight;

// --- the dialogs ---------------------------------------------------------------
inline constexpr int32_t kDiscardDialogPicture = 100011;
inline constexpr int32_t kDiscardDialogWidth = 316;
inline constexpr int32_t kDiscardDialogHeight = 210;
/// The felt tray under the discard dialog's cards and labels, from the panel's sides.
inline constexpr int32_t kDiscardTrayInset = 6;
inline constexpr int32_t kPlayDialogPicture = 100012;
inline constexpr int32_t kPlayDialogWidth = 176;
inline constexpr int32_t kPlayDialogHeight = 140;
inline constexpr int32_t kDealDialogPicture = 100013;
// Wide enough for the longest game name in its title, "Omaha Hold'em Hi-Lo".
inline constexpr int32_t kDealDialogWidth = 190;
inline constexpr int32_t kDealDialogHeight = 100;
/// The hint's highlight over the suggested button, and the frame around it.
inline constexpr int32_t kHintHighlightPicture = 100015;
inline constexpr int32_t kSuggestionFramePicture = 3307;
/// The X over a card marked for discard.
inline constexpr int32_t kDiscardMarkPicture = 101000;

// --- sounds and music ----------------------------------------------------------
/// A chip on the felt (the casino's), a card dealt, the deck shuffled, a knock
/// on the rail for a check.
inline constexpr int32_t kSoundChip = 100001;
inline constexpr int32_t kSoundCard = 100002;
inline constexpr int32_t kSoundShuffle = 913;
inline constexpr int32_t kSoundCheck = 101040;
inline constexpr int32_t kSongPoker = 103050;

// --- where things stand --------------------------------------------------------
struct Spot {
  int32_t x, y;
};
/// Each seat's bet stack on the felt, towards the pot.
inline constexpr Spot kBetSpots[8] = {{176, 168}, {232, 150}, {440, 166}, {466, 214},
                                      {470, 300}, {410, 326}, {150, 300}, {150, 214}};
/// The pot's area: the hold'em family's (left of the board) and the others'.
struct Area {
  int32_t left, right, top, bottom;
};
inline constexpr Area kHoldemPotArea{315, 460, 140, 295};
inline constexpr Area kOtherPotArea{200, 440, 170, 295};

}  // namespace pokerroom
