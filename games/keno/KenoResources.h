#pragma once
// The keno lounge's pictures, sounds, fonts and places on the screen, shared by
// the room, its dialogs and their art catalogues (keno_art.cpp,
// keno_dialog_art.cpp, keno_sounds_art.cpp). Most pictures carry their place
// on the screen in their cels; only texts, buttons and a few views are placed
// by coordinates.

#include <cstdint>

namespace kenores {

// --- the room ------------------------------------------------------------------------
inline constexpr int32_t kRoomPicture = 6055;
/// The board's frame with the 80 numbers unlit.
inline constexpr int32_t kBackdropView = 6060;
inline constexpr int32_t kBackdropPriority = 5;
/// The lit number n of the board: cel n - 1, each on its number's place.
inline constexpr int32_t kBallMarkerView = 6027;
/// The marquee lights chasing round the board (the room's decoration).
inline constexpr int32_t kDecorationView = 6032;
inline constexpr int32_t kDecorationCels = 4;
inline constexpr int32_t kDecorationSpeed = 8;
/// The balls tumbling in the blower while a drawing runs.
inline constexpr int32_t kDrawLoopView = 6025;
inline constexpr int32_t kDrawLoopCels = 6;
inline constexpr int32_t kDrawLoopSpeed = 6;
/// A ball rising up the blower's tube into the cup.
inline constexpr int32_t kFirstBallView = 6026;
inline constexpr int32_t kFirstBallCels = 8;
/// Ball k (1..20) rolling from the cup into its place in the rack, the balls
/// before it already racked: view kSecondBallView + k - 1.
inline constexpr int32_t kSecondBallView = 6033;
inline constexpr int32_t kSecondBallCels = 8;
/// The racked balls dropping back into the blower after the twentieth.
inline constexpr int32_t kRackClearView = 6053;
inline constexpr int32_t kRackClearCels = 8;
/// The "next ball" lamp: dark, and lit while a ball is coming.
inline constexpr int32_t kIndicatorView = 6058;
inline constexpr int32_t kIndicatorLitView = 6059;
/// The panels that take turns beside the clock, and the game number display:
/// its label and the four digit views (cel d - 1 shows digit d, cel 9 the 0).
inline constexpr int32_t kFirstPanelView = 6057;
inline constexpr int32_t kSecondPanelView = 6056;
inline constexpr int32_t kGameLabelView = 6054;
inline constexpr int32_t kDigitView[4] = {6028, 6029, 6030, 6031};
inline constexpr int32_t kBoardPriority = 20;
inline constexpr int32_t kMarkerPriority = 30;
inline constexpr int32_t kDecorationPriority = 1;
/// The countdown between games.
inline constexpr int32_t kClockFont = 44;
inline constexpr int32_t kClockX = 247, kClockY = 203, kClockW = 134, kClockH = 40;
inline constexpr int32_t kClockPriority = 10;

// Where the art puts things (the cels' places).
inline constexpr int32_t kBoardLeft = 178, kBoardTop = 34, kCellW = 44, kCellH = 19, kBlockGap = 12;
/// The number n's cell on the board (top-left corner).
constexpr int32_t BoardCellX(int32_t n) { return kBoardLeft + ((n - 1) % 10) * kCellW; }
constexpr int32_t BoardCellY(int32_t n) {
  return kBoardTop + ((n - 1) / 40) * (4 * kCellH + kBlockGap) + (((n - 1) % 40) / 10) * kCellH;
}
/// The blower: the globe's centre and radius, the cup at the tube's top.
inline constexpr int32_t kGlobeX = 92, kGlobeY = 352, kGlobeR = 70;
inline constexpr int32_t kCupX = 92, kCupY = 226;
inline constexpr int32_t kBallR = 14;
/// The rack of drawn balls: four columns of five, ball k at slot k - 1.
inline constexpr int32_t kRackX = 24, kRackY = 26, kRackStepX = 38, kRackStepY = 36;
constexpr int32_t RackX(int32_t slot) { return kRackX + (slot % 4) * kRackStepX; }
constexpr int32_t RackY(int32_t slot) { return kRackY + (slot / 4) * kRackStepY; }

// --- the ticket view ------------------------------------------------------------------
inline constexpr int32_t kTicketPanelView = 6062;       // look group B
inline constexpr int32_t kTicketPanelPlainView = 6063;  // every other look
inline constexpr int32_t kPanelPriority = 10;
inline constexpr int32_t kPanelFeaturePriority = 60;
inline constexpr int32_t kUpArrowView = 6015;
inline constexpr int32_t kDownArrowView = 6016;
inline constexpr int32_t kLeftArrowView = 6065;
inline constexpr int32_t kRightArrowView = 6066;
inline constexpr int32_t kSpecialBetView = 6071;
/// Over the small card: cel 0 Top/Bottom, 1 Left/Right, 2 The Edge.
inline constexpr int32_t kSpecialOverlayView = 6064;
inline constexpr int32_t kOverlayX = 319, kOverlayY = 236;
/// Where the overlay's cels begin: the card's first column.
inline constexpr int32_t kOverlayLeft = 303;
inline constexpr int32_t kDrawnMarkView = 6070;
inline constexpr int32_t kPanelFont = 45;
/// The ticket's game numbers: the house's small bold ink label face, small
/// enough for the strip between the card's two blocks beside "GAME No.".
inline constexpr int32_t kRangeFont = 35;
/// Names too long for their box in kPanelFont: the narrow bold dialog face.
inline constexpr int32_t kLongNameFont = 47;
/// A drawing's result on the ticket, in the same strip and face.
inline constexpr int32_t kResultFont = kRangeFont;
inline constexpr int32_t kPanelLeft = 282, kPanelTop = 232, kPanelW = 268, kPanelH = 244;
constexpr int32_t PickMarkX(int32_t n) { return 308 + 21 * ((n - 1) % 10); }
constexpr int32_t PickMarkY(int32_t n) { return 301 + 88 * ((n - 1) / 40) + 19 * (((n - 1) % 40) / 10); }
constexpr int32_t DrawnMarkX(int32_t n) { return 306 + 21 * ((n - 1) % 10); }
constexpr int32_t DrawnMarkY(int32_t n) { return 305 + 88 * ((n - 1) / 40) + 19 * (((n - 1) % 40) / 10); }

// --- the tickets dialog ---------------------------------------------------------------
inline constexpr int32_t kDialogW = 500, kDialogH = 400;
/// Its own fonts; its title, body and list fonts are the house dialogs'
/// (casino/dialogs/DialogLook.h).
inline constexpr int32_t kDialogCounterFont = 33;  // the ticket counter and the net
inline constexpr int32_t kDialogFigureFont = 43;   // picks, price, cost, games and the marks' X
inline constexpr int32_t kDialogRangeFont = kClockFont;
inline constexpr int32_t kDialogNameFont = kPanelFont;
inline constexpr int32_t kPayRowFont = 31;
inline constexpr int32_t kBrowserGameFont = 55;
inline constexpr int32_t kNumberBoxView = 6009;
inline constexpr int32_t kPayoutIconView = 6002;
inline constexpr int32_t kPayoutLargeView = 6012;   // 21 rows
inline constexpr int32_t kPayoutMediumView = 6013;  // up to 9 rows
inline constexpr int32_t kPayoutSmallView = 6014;   // up to 5 rows
inline constexpr int32_t kPayoutHeaderView = 6020;
inline constexpr int32_t kPayoutW = 180;
inline constexpr int32_t kSpecialKindView = 6017;
inline constexpr int32_t kCaretView = 6018;
inline constexpr int32_t kLostStampView = 6022;
inline constexpr int32_t kWonStampView = 6023;
inline constexpr int32_t kSpecialBoxView = 6024;
inline constexpr int32_t kBrowserMarkView = 6067;
inline constexpr int32_t kQuickPlayPicture = 1253;
inline constexpr int32_t kQuickPlayW = 175, kQuickPlayH = 80;
/// The card's number n in the dialog (top-left of its box).
constexpr int32_t CardX(int32_t n) {
  const int32_t c = (n - 1) % 10;
  return 26 * c + (c < 5 ? 3 : c < 7 ? 2 : 0);
}
constexpr int32_t CardY(int32_t n) { return ((n - 1) / 40 ? 223 : 103) + 26 * (((n - 1) % 40) / 10); }
inline constexpr int32_t kCardBoxW = 24, kCardBoxH = 24;
/// The white fields printed above the card, round the person's name, the
/// price and the games box (their insides; a one-pixel bevel runs round each).
/// Each field's label stands over it, kFieldLabelGap pixels above its bevel.
struct CardField {
  int32_t x, y, w, h;
};
inline constexpr CardField kPersonField{56, 44, 86, 24};
inline constexpr CardField kPriceField{168, 44, 74, 25};
inline constexpr CardField kGamesField{66, 80, 82, 21};
inline constexpr int32_t kFieldLabelGap = 3;

// --- sounds ---------------------------------------------------------------------------
/// The blower's air and the balls tumbling (looped through a drawing).
inline constexpr int32_t kSoundDrawing = 101017;
/// A ball dropping into the rack; a number box marked on the ticket.
inline constexpr int32_t kSoundBallDrop = 106080;
inline constexpr int32_t kSoundTicketMark = 106081;
/// The caller's voice: number n is sound kCallerBase + n - 1.
inline constexpr int32_t kCallerBase = 170000;

}  // namespace kenores
