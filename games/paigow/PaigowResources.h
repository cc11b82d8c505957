#pragma once
// Picture and sound numbers of the pai gow table, shared by the room's code
// and the art catalogues that draw them (paigow_table_art.cpp,
// paigow_cards_art.cpp, paigow_sounds_art.cpp), with the layout facts both
// sides must agree on. The end-of-hand dialog's picture (1045) and the button
// and check box pictures are the casino's.

#include <cstdint>

#include "casino/room/RoomArt.h"

namespace paigow {

// --- the table ---------------------------------------------------------------
/// The room: the felt with the four places, the house's place and the dealer.
inline constexpr int32_t kRoomPicture = 33001;
/// The rail and the printed rules over the felt, priority 1.
inline constexpr int32_t kTableOverlayPicture = 33017;
/// The dealer seated behind his chip tray (down to the tray's top), drawn over
/// the room at (0, 0) with a palette of his own so that his face stays clean.
inline constexpr int32_t kDealerPicture = 33020;
inline constexpr int32_t kDealerPriority = 2;
/// The first-deal marker: cel 0 none, cel s + 1 the place s dealt first; drawn
/// at (0, 0), each cel's offset puts it beside its place.
inline constexpr int32_t kFirstDealMarkerPicture = 33018;
/// The banker's puck: cel s beside place s (4 the house); drawn at (0, 0).
inline constexpr int32_t kBankerMarkerPicture = 33019;
/// The deck on the table, a short riffle run once before each place is dealt.
inline constexpr int32_t kDeckPicture = 33007;
inline constexpr int32_t kDeckX = 300;
inline constexpr int32_t kDeckY = 60;
/// The deck lies over the dealer's hands while they reach for it.
inline constexpr int32_t kDeckPriority = 102;

// --- the dealer's hands --------------------------------------------------------
// Two props over the table while a round is dealt: A is the dealer's right
// hand (on the player's left), which carries the cards out, B his left hand,
// which holds the deck. Each picture's cels are frames of the move, drawn at
// (0, 0) with the cel offsets placing them.
/// From rest behind the chip tray to the deck, and back.
inline constexpr int32_t kDealBeginPictureA = 33023;
inline constexpr int32_t kDealBeginPictureB = 33022;
inline constexpr int32_t kDealEndPictureA = 33025;
inline constexpr int32_t kDealEndPictureB = 33024;
/// Taking the deck, carrying seven cards to a place (0..3, 4 the house) and
/// putting the deck back.
inline constexpr int32_t kDealToPictureA[5] = {33027, 33028, 33032, 33030, 33026};
inline constexpr int32_t kDealToPictureB[5] = {33035, 33034, 33031, 33029, 33033};
/// The frame of a place's move from which its cards land, in pairs.
inline constexpr int32_t kDealToCardsFrame[5] = {20, 22, 37, 25, 19};
/// The frame at which the dealer has the deck in his hand.
inline constexpr int32_t kDealTakesDeckFrame = 9;
/// The frame from which the right arm passes in front of the left (the places
/// on the dealer's left, 2 and 3).
inline constexpr int32_t kDealCrossFrame = 17;
inline constexpr int32_t kDealPriorityA = 100;
inline constexpr int32_t kDealPriorityB = 101;
/// The bet spots' click regions: cel 3 - s is seat s's circle; drawn at (0, 0).
inline constexpr int32_t kBetRegionsPicture = 33012;
/// Chips, one picture per seat colour: cels by value 1, 5, 25, 100, 500, 1000.
inline constexpr int32_t kChipPictures[5] = {33009 + 3, 33009 + 2, 33009 + 1, 33009, 33009 + 1};
/// The result marker of a hand: cel 0 won, cel 1 did not.
inline constexpr int32_t kResultMarkerPicture = 33042;
/// The hint marker shown beside a recommended card.
inline constexpr int32_t kHintMarkerPicture = 33043;
inline constexpr int32_t kHintMarkerSize = 14;

// --- the cards ---------------------------------------------------------------
/// 54 cels: suit x 13 + rank - 1 (the ace first), cel 52 the joker, cel 53 the back.
inline constexpr int32_t kCardCels = 54;
inline constexpr int32_t kJokerCel = 52;
inline constexpr int32_t kBackCel = 53;
/// Cards lying flat, one picture for every place.
inline constexpr int32_t kFlatCardPicture = 33013;
/// Cards in perspective for each place 0..3 and the house; each cel carries
/// its place's position on the table.
inline constexpr int32_t kPerspectiveCardPictures[5] = {33005, 33004, 33003, 33002, 33006};
inline constexpr int32_t kFlatCardWidth = 40;
inline constexpr int32_t kFlatCardHeight = 56;

/// Where each place's first card sits: the perspective pictures carry the
/// table position in their cels, so their anchors are small offsets.
struct Anchor {
  int32_t x, y;
};
inline constexpr Anchor kPerspectiveAnchors[5] = {{-45, -15}, {-55, 0}, {-45, 0}, {-57, -15}, {-55, -70}};
inline constexpr Anchor kFlatAnchors[5] = {{6, 85}, {157, 270}, {328, 270}, {478, 85}, {240, 85}};
/// The table position the perspective pictures put their cel 0 at for each
/// place, before the anchor offset (the art draws the cards there).
inline constexpr Anchor kPerspectiveOrigins[5] = {{51, 100}, {212, 270}, {373, 270}, {535, 100}, {295, 155}};
inline constexpr int32_t kPerspectiveSpacing = 17;
inline constexpr int32_t kFlatSpacing = 16;
/// A chosen card moves this far down.
inline constexpr int32_t kChosenDrop = 25;
/// Each place's box printed on the felt: the five-card row lies left of its
/// divider, the two-card hand right of it, over the "LOW" printed under it.
struct PlaceBox {
  int32_t x, y, w, h;
};
inline constexpr PlaceBox kPlaceBoxes[5] = {
    {2, 80, 156, 66}, {153, 265, 156, 66}, {324, 265, 156, 66}, {474, 80, 156, 66}, {236, 80, 156, 66}};
inline constexpr int32_t kPlaceDivider = 98;
/// A split hand: the five-card row's fan and the two-card hand's, narrower
/// than the dealt seven so both stand in their halves of the box.
inline constexpr int32_t kFiveRowSpacing = 11;
inline constexpr int32_t kLowHandSpacing = 12;
/// How far a card's picture reaches right of where its face begins: the flat
/// card, and the leaning perspective card with its shadow.
inline constexpr int32_t kPerspectiveCardReach = 46;
/// The perspective art draws a card this far right of its cel's origin.
inline constexpr int32_t kPerspectiveCardInset = 2;

// --- the people at the table --------------------------------------------------
inline constexpr Anchor kCharacterSeats[4] = {{19, 169}, {79, 301}, {461, 294}, {526, 170}};
/// Each place's chips and amount tag. Place 1's circle stands between its
/// box and the house's, as place 4's does on the other side, clear of its
/// two-card hand.
inline constexpr Anchor kChipSpots[5] = {{207, 110}, {206, 221}, {359, 221}, {421, 110}, {272, 204}};

// --- sounds and voice -------------------------------------------------------------
/// The deck riffled before a place's cards go out.
inline constexpr int32_t kSoundDeckRiffle = 101008;
/// The room's song.
inline constexpr int32_t kSongPaigow = 103003;
/// The dealer's line groups.
inline constexpr int32_t kSpeechRoundStarts = 52050;
inline constexpr int32_t kSpeechSeatLost = 52075;
inline constexpr int32_t kSpeechSeatPush = 52175;
inline constexpr int32_t kSpeechSeatWon = 52225;
inline constexpr int32_t kSpeechHouseStrong = 52275;
inline constexpr int32_t kSpeechHouseWeak = 52300;

// --- the end-of-hand dialog ---------------------------------------------------------
inline constexpr int32_t kDoneDialogPicture = kFinishedReviewingDialogPicture;  // "Finished Reviewing"
inline constexpr int32_t kDoneDialogDrop = 185;

}  // namespace paigow
