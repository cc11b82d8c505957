#pragma once
// Resource numbers of the seated characters, shared by the code that shows them
// and the data build that draws and speaks them: the character records (CPLY),
// the figures' pictures and their animation groups, the plaques, the portraits
// and the speech archives.

#include <cstdint>

namespace characters {

/// The ten computer characters are types 0..9; their records are CPLY type + 1.
inline constexpr int32_t kComputerCharacterCount = 10;
inline constexpr int32_t kCharacterResourceType = 9;  // "CPLY"
inline constexpr int32_t kSyncResourceType = 3;       // "SYNC"

// --- the character record (CPLY): 96 little-endian words, then the name -------
inline constexpr int32_t kCplyWords = 96;
inline constexpr int32_t kCplyLeftSide = 0;    // body view, head view, head dx, head dy
inline constexpr int32_t kCplyRightSide = 16;  // the same four for a seat on the right half
inline constexpr int32_t kCplyLargeFigure = 32;
inline constexpr int32_t kCplyBases = 48;  // b base, p base, n base
inline constexpr int32_t kCplyPoseIdle = 60;
inline constexpr int32_t kCplyBlinkGroup = 76;
inline constexpr int32_t kCplyBlinkHeads = 80;  // left, right, large
inline constexpr int32_t kCplyGestures = 92;    // 12 values
inline constexpr int32_t kCplyIdleCount = 140;
inline constexpr int32_t kCplyIdleLeft = 144;
inline constexpr int32_t kCplyIdleRight = 224;
inline constexpr int32_t kCplyIdleSyncs = 304;
inline constexpr int32_t kCplyNameLength = 384;
inline constexpr int32_t kCplyName = 385;
inline constexpr int32_t kMaxIdleAnimations = 20;
inline constexpr int32_t kGestureValueCount = 12;

// --- pictures and animation groups of computer character t --------------------
// Pictures (TEX) and their SYNC groups are numbered from kFigureBase + t x
// kFigureStride; the two kinds of resource have numbers of their own.
inline constexpr int32_t kFigureBase = 71000;
inline constexpr int32_t kFigureStride = 50;
constexpr int32_t FigureBase(int32_t type) { return kFigureBase + kFigureStride * type; }

// Picture offsets (left-half seat, right-half seat).
inline constexpr int32_t kBodyLeft = 0, kBodyRight = 1;
inline constexpr int32_t kHeadLeft = 2, kHeadRight = 3;
inline constexpr int32_t kBlinkLeft = 4, kBlinkRight = 5;
inline constexpr int32_t kTapLeft = 6, kTapRight = 7;      // gestures G0, G1 (situation 100: hit)
inline constexpr int32_t kWaveLeft = 8, kWaveRight = 9;    // G2, G3 (101, 115, 116: stand)
inline constexpr int32_t kPushLeft = 10;                   // G4 (102: double down)
inline constexpr int32_t kSplitLeft = 11, kSplitRight = 12;  // G6, G7 (103: split)
inline constexpr int32_t kIdleViews = 13;                  // idle i: 13 + 2i left, 14 + 2i right
// SYNC offsets.
inline constexpr int32_t kBlinkSync = 0;
inline constexpr int32_t kTapSync = 1;    // G8
inline constexpr int32_t kWaveSync = 2;   // G9
inline constexpr int32_t kSplitSync = 3;  // G11
inline constexpr int32_t kIdleSyncs = 4;  // idle i: 4 + i

/// Cels of the head pictures (the mouth shapes), the blink heads, the gestures
/// and the idle habits. The last cel of a gesture or habit is the figure at rest.
inline constexpr int32_t kHeadCels = 8;
inline constexpr int32_t kBlinkCels = 3;
inline constexpr int32_t kGestureCels = 6;
inline constexpr int32_t kIdleCels = 8;
/// How many idle habits each computer character has.
inline constexpr int32_t kHabitCounts[kComputerCharacterCount] = {3, 2, 3, 3, 2, 3, 3, 2, 2, 3};
/// Where the head pictures sit in the figure.
inline constexpr int32_t kHeadDx = 26;
inline constexpr int32_t kHeadDy = 0;

// --- the human players' figures --------------------------------------------------
/// The blink of a human's portrait (records over cels 1 and 2 of the look's
/// picture, whose cel 0 is the open-eyed head and last cel the whole figure).
inline constexpr int32_t kHumanBlinkSync = 1118;
inline constexpr int32_t kHumanLookCels = 4;
inline constexpr int32_t kOfflineLookCount = 17;
/// The portraits: cels 0..9 the computer characters, 10..26 the standard
/// pictures of the human looks 0..16.
inline constexpr int32_t kPortraitView = 70279;
inline constexpr int32_t kPortraitCels = 27;
inline constexpr int32_t kPortraitFirstLook = 10;
/// The portrait cel of computer characters 0..9: the characters stand in
/// alphabetical order of their names.
inline constexpr int32_t kPortraitCelOfType[kComputerCharacterCount] = {1, 3, 4, 7, 5, 8, 9, 0, 6, 2};
/// The computer character whose portrait cel is `cel` (0..9).
constexpr int32_t TypeOfPortraitCel(int32_t cel) {
  for (int32_t type = 0; type < kComputerCharacterCount; ++type)
    if (kPortraitCelOfType[type] == cel) return type;
  return -1;
}

// --- plaques and the board room ---------------------------------------------------
// (Their pictures are casino/bets/BetArt.h's: kNamePlaqueView,
// kPlaqueHighlightView, kSeatMarkerView.)
/// The plaque hangs at the seat position plus this offset; the highlight at the
/// plaque minus its own offset.
inline constexpr int32_t kPlaqueDx = -11, kPlaqueDy = 80;
inline constexpr int32_t kHighlightDx = 35, kHighlightDy = 55;

// --- speech -------------------------------------------------------------------------
inline constexpr const char* kBoardSpeechArchive = "bchars.prf";
inline constexpr const char* kPokerSpeechArchive = "pchars.prf";
inline constexpr const char* kCommonSpeechArchive = "nchars.prf";
/// Bases of the speech groups of character t: its b, p and n groups sit at the
/// base plus the situation tables' offsets, every group and sound numbered
/// apart from all others (the data build makes them all in one go).
constexpr int32_t BoardSpeechBase(int32_t type) { return 200000 * (type + 1); }
constexpr int32_t PokerSpeechBase(int32_t type) { return 3000000 + 10000 * type; }
constexpr int32_t CommonSpeechBase(int32_t type) { return 5000 + 500 * type; }
/// Sound numbers of the lines of the n, b and p archives.
inline constexpr int32_t kFirstCommonSound = 1000;
inline constexpr int32_t kFirstBoardSound = 20000;
inline constexpr int32_t kFirstPokerSound = 42000;

}  // namespace characters
