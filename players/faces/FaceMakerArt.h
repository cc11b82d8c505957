#pragma once
// Picture numbers and places of the face maker and the saved-faces dialogs,
// shared by the dialogs and their art catalogue (facemaker_art.cpp).
//
// Controls the dialogs put at (0, 0) take their place from their picture:
// each cel carries the offset of its control in the dialog.

#include <cstdint>

namespace faces {

struct ArtBox {
  int32_t x, y, w, h;
};

// --- the face maker ---------------------------------------------------------------
inline constexpr int32_t kFaceMakerPicture = 2000017;
inline constexpr int32_t kFaceMakerWidth = 620;
inline constexpr int32_t kFaceMakerHeight = 312;

/// The function buttons (cels normal, pressed, disabled, hover).
inline constexpr int32_t kRandomPicture = 2000035;
inline constexpr int32_t kRemovePicture = 2000036;
inline constexpr int32_t kNewPicture = 2000003;
inline constexpr int32_t kHelpPicture = 2000059;
inline constexpr int32_t kRestorePicture = 2000016;
inline constexpr int32_t kSavePicture = 2000021;
inline constexpr int32_t kExitPicture = 2000005;
inline constexpr ArtBox kNewBox = {8, 268, 80, 30};
inline constexpr ArtBox kRandomBox = {94, 268, 80, 30};
inline constexpr ArtBox kRemoveBox = {180, 268, 80, 30};
inline constexpr ArtBox kRestoreBox = {280, 268, 80, 30};
inline constexpr ArtBox kSaveBox = {366, 268, 80, 30};
inline constexpr ArtBox kHelpBox = {446, 268, 80, 30};
inline constexpr ArtBox kExitBox = {532, 268, 80, 30};

/// The page arrows: cels 0..3 previous, 4..7 next.
inline constexpr int32_t kPageArrowPicture = 2000042;
inline constexpr ArtBox kPreviousPageBox = {44, 189, 30, 22};
inline constexpr ArtBox kNextPageBox = {430, 189, 30, 22};
/// The page radios (placed by the dialog at (79 + 35 i, 189)).
inline constexpr int32_t kPageRadioPicture = 2000077;
inline constexpr int32_t kPageRadioX = 79, kPageRadioStep = 35, kPageRadioY = 189;
inline constexpr int32_t kPageRadioWidth = 30, kPageRadioHeight = 22;
inline constexpr int32_t kPageRadios = 10;

/// The nudge arrows: up, right, down, left.
inline constexpr int32_t kNudgePictures[4] = {2000033, 2000020, 2000002, 2000015};
inline constexpr ArtBox kNudgeBoxes[4] = {{539, 144, 28, 24}, {567, 170, 28, 24}, {539, 196, 28, 24}, {511, 170, 28, 24}};
/// The hub between the arrows, painted on the panel.
inline constexpr ArtBox kNudgeHub = {539, 170, 28, 24};

/// The skin buttons 0..3: cels 0..2 normal, pressed, hover; 3..5 the same selected.
inline constexpr int32_t kSkinPictures[4] = {2000025, 2000026, 2000027, 2000028};
inline constexpr ArtBox kSkinBoxes[4] = {{7, 20, 34, 38}, {7, 62, 34, 38}, {7, 104, 34, 38}, {7, 146, 34, 38}};

/// The piece-type radios: cel 2k its tab, 2k + 1 the tab lit, where k is the
/// title offset of the type (torso, clothing, head, hair, brows, eyes, nose,
/// mouth, glasses, facial hair).
inline constexpr int32_t kPieceTypePicture = 2000078;
inline constexpr int32_t kPieceTypeTabs = 10;
inline constexpr int32_t kTabTop = 224, kTabWidth = 58, kTabHeight = 34, kTabLeft = 7, kTabStep = 61;
/// The tab's place from left to right, by title offset.
inline constexpr int32_t kTabSlotOfOffset[kPieceTypeTabs] = {0, 1, 2, 4, 7, 3, 5, 6, 9, 8};

/// The animated titles, 2000061 + title offset, six cels up and back down.
inline constexpr int32_t kTitlePicture = 2000061;
inline constexpr int32_t kTitleCels = 6;
inline constexpr ArtBox kTitleBox = {466, 114, 146, 26};

/// The selector tiles (cels 0..3 single, 4..7 left of a pair, 8..11 right of a
/// pair) and the stands behind them (cels by skin tone k: k plain, 4 + k chosen,
/// 8 + k under the pointer).
inline constexpr int32_t kSelectorPicture = 2000037;
inline constexpr int32_t kStandPicture = 2000080;
inline constexpr int32_t kSelectorLeft = 48, kSelectorStep = 101, kSelectorTopRow = 18, kSelectorBottomRow = 103;
inline constexpr int32_t kSelectorWidth = 100, kSelectorHeight = 84;
/// A pair tile's sides: the left and right margins beside the stand's head.
inline constexpr int32_t kPairSideWidth = 24;
/// On torso pages: a mannequin head over the clothing (cels 0..3, by skin
/// tone) and its neck behind the torso (cels 4..7, by skin tone).
inline constexpr int32_t kTorsoExtrasPicture = 2000076;
inline constexpr int32_t kTorsoExtrasNeckCel = 4;

/// The face being edited, and the gilt frame round it on the panel.
inline constexpr int32_t kEditFaceX = 503, kEditFaceY = 24;

// --- the saved-faces dialogs ------------------------------------------------------
inline constexpr int32_t kRestoreFacePicture = 2000052;
inline constexpr int32_t kSaveFacePicture = 2000053;
inline constexpr int32_t kSaveFaceWidth = 500;
inline constexpr int32_t kSaveFaceHeight = 238;
inline constexpr int32_t kSaveFaceDragHeight = 20;
inline constexpr int32_t kFaceOkPicture = 2000057;
inline constexpr int32_t kFaceCancelPicture = 2000056;
inline constexpr int32_t kFaceDeletePicture = 2000082;
inline constexpr int32_t kFaceButtonWidth = 80, kFaceButtonHeight = 28;
inline constexpr ArtBox kFaceDeleteBox = {409, 199, 80, 28};
inline constexpr int32_t kNameFramePicture = 2000072;
inline constexpr int32_t kNameFrameWidth = 276, kNameFrameHeight = 21;
/// The list's sunken fields (restore, save) and where they lie.
inline constexpr int32_t kRestoreListFieldPicture = 2000083;
inline constexpr int32_t kSaveListFieldPicture = 2000084;
inline constexpr ArtBox kRestoreListBox = {207, 56, 282, 137};
inline constexpr ArtBox kSaveListBox = {207, 85, 282, 122};
inline constexpr int32_t kPreviewX = 58, kPreviewY = 92;

inline constexpr int32_t kSaveOverPicture = 2000081;
inline constexpr int32_t kSaveOverWidth = 226;
inline constexpr int32_t kSaveOverHeight = 236;
inline constexpr int32_t kSaveOverPreviewX = 58, kSaveOverPreviewY = 90;

}  // namespace faces
