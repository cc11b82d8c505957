#pragma once
// Picture, sound and font numbers of the networked poker table, shared by its
// code and its art catalogue (netpoker_art.cpp). The table stands in the same
// room as the offline poker table: the room, the cards, the pot chips, the
// caption plates, the result markers, the discard dialog's panel and mark and
// the sounds of cards and chips are the offline table's pictures and sounds;
// what only this table shows (its pot panel, its phase dialogs, the chip
// buttons of the bet dialog, the down-card marker) is drawn here.

#include <cstdint>

#include "poker/room/PokerRoomArt.h"
#include "poker/table/view/CardView.h"

namespace netpoker::art {

// --- shared with the offline table -------------------------------------------------
inline constexpr int32_t kRoomPicture = pokerroom::kRoomPicture;
inline constexpr int32_t kCardPicture = poker::kCardPicture;
inline constexpr int32_t kCardBackCel = poker::kCardBackCel;
inline constexpr int32_t kCardWidth = pokerroom::kCardWidth;
inline constexpr int32_t kCardHeight = pokerroom::kCardHeight;
inline constexpr int32_t kPotChipPicture = pokerroom::kPotChipPicture;
inline constexpr int32_t kPotChipLooks = pokerroom::kPotChipLooks;
/// The plates behind a seat's action caption (the offline layout's numbers;
/// drawn by this table's catalogue): for the seats whose captions stand right
/// of the plaque, and for those whose captions stand left of it.
inline constexpr int32_t kPlateLeftSeat = poker::kHandPlateRightward;
inline constexpr int32_t kPlateRightSeat = poker::kHandPlateLeftward;
inline constexpr int32_t kPlateWidth = 92;
inline constexpr int32_t kPlateHeight = 42;
inline constexpr int32_t kSeatMarkerPicture = pokerroom::kWinnerMarkerPicture;
inline constexpr int32_t kLowHalfMarkerPicture = pokerroom::kSplitMarkerPicture;
inline constexpr int32_t kHighHalfMarkerPicture = pokerroom::kWinningsMarkerPicture;
inline constexpr int32_t kCardMarkerPicture = poker::kPairCardMarkerPicture;
inline constexpr int32_t kDiscardDialogPicture = pokerroom::kDiscardDialogPicture;
inline constexpr int32_t kDiscardMarkPicture = pokerroom::kDiscardMarkPicture;
inline constexpr int32_t kSoundCard = pokerroom::kSoundCard;
inline constexpr int32_t kSoundShuffle = pokerroom::kSoundShuffle;
inline constexpr int32_t kSoundChip = pokerroom::kSoundChip;

// --- this table's own pictures -------------------------------------------------------
/// The panel under the pot amount and the title in the middle of the felt.
inline constexpr int32_t kPotPanelPicture = 25208;
inline constexpr int32_t kPotPanelWidth = 180;
inline constexpr int32_t kPotPanelHeight = 38;
/// The plate with this table's rules on the felt under the pot panel: it lies
/// over the offline table's printed rules line, which is not this table's.
inline constexpr int32_t kRulesPlatePicture = 25209;
inline constexpr int32_t kRulesPlateWidth = 212;
inline constexpr int32_t kRulesPlateHeight = 22;
inline constexpr int32_t kRulesPlateX = 320 - kRulesPlateWidth / 2;
inline constexpr int32_t kRulesPlateY = 218;
/// Over the pot's chips, which gather around it (and under the cards).
inline constexpr int32_t kRulesPlatePriority = 3;
/// The make-play dialog with the "Amount to Call:" row, and without it.
inline constexpr int32_t kMakePlayPicture = 100014;
inline constexpr int32_t kMakePlayNoCallPicture = 115015;
inline constexpr int32_t kMakePlayWidth = 240;
inline constexpr int32_t kMakePlayHeight = 136;
inline constexpr int32_t kMakePlayNoCallHeight = 109;
inline constexpr int32_t kAnteDialogPicture = 100016;
inline constexpr int32_t kAnteDialogWidth = 110;
inline constexpr int32_t kAnteDialogHeight = 96;
inline constexpr int32_t kBetDialogPicture = 115017;
inline constexpr int32_t kBetDialogWidth = 296;
inline constexpr int32_t kBetDialogHeight = 172;
/// The bet dialog's chips: cel 2i the chip of value i at rest, 2i + 1 pressed.
inline constexpr int32_t kChipButtonPicture = 100019;
inline constexpr int32_t kChipButtonSize = 38;
inline constexpr int32_t kChipButtonCount = 8;
inline constexpr int32_t kChipButtonValues[kChipButtonCount] = {1, 5, 25, 100, 500, 1000, 5000, 25000};
/// The standings dialog of a local game's end.
inline constexpr int32_t kStandingsPicture = 25200;
inline constexpr int32_t kStandingsWidth = 290;
/// The dialog is wide enough for its longest title; its lines and the players'
/// frame stand this far right of where a plain 245-pixel dialog has them.
inline constexpr int32_t kStandingsShift = 22;
inline constexpr int32_t kStandingsHeight = 330;
/// The dot under a face-down card of a shown stud hand.
inline constexpr int32_t kDownCardMarkerPicture = 115002;
inline constexpr int32_t kDownCardMarkerSize = 10;

// --- sounds --------------------------------------------------------------------------
/// A phase dialog comes up (while a network session exists).
inline constexpr int32_t kSoundDialog = 115041;

// --- fonts ---------------------------------------------------------------------------
inline constexpr int32_t kTitleFont = 32;
inline constexpr int32_t kLabelFont = 35, kLabelHighlightFont = 36, kLabelDisabledFont = 51;
inline constexpr int32_t kAmountFont = 47;
inline constexpr int32_t kSmallLabelFont = 4;
inline constexpr int32_t kSeatFont = 56;
inline constexpr int32_t kTextFont = 2;
inline constexpr int32_t kPartialBankFont = 3;
inline constexpr int32_t kHintFont = 5;

}  // namespace netpoker::art
