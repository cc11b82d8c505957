#pragma once
// The face maker's own parts: how many of each piece the face art draws and
// the picture numbers they have. The art catalogue (faces_art.cpp) draws them
// and the data build writes "facemaker.ini" from the same tables, so the two
// always agree.

#include <cstdint>
#include <string>

#include "players/faces/FaceData.h"

namespace faces {

/// Each piece has a block of 10,000 picture numbers; an entry takes four
/// (the three-picture pieces use V, V+1 and V+2).
inline constexpr int32_t kFacePartBase = 2100000;
inline constexpr int32_t kPartBlock = 10000;
inline constexpr int32_t kPartStride = 4;

/// Skin tones are the cels 0..3 of torsos and heads; cel 4 is their back layer.
inline constexpr int32_t kSkinLayerCels = 5;

inline constexpr int32_t kTorsoKinds = 6;
inline constexpr int32_t kClothingStyles = 12;
inline constexpr int32_t kHeadKinds = 8;
inline constexpr int32_t kEyeShapes = 6;
inline constexpr int32_t kEyeColours = 4;
inline constexpr int32_t kHairStyles = 12;
inline constexpr int32_t kHairColours = 6;
inline constexpr int32_t kNoseKinds = 10;
inline constexpr int32_t kMouthKinds = 12;
inline constexpr int32_t kBrowShapes = 6;
inline constexpr int32_t kBrowColours = 5;
inline constexpr int32_t kFacialHairStyles = 6;
inline constexpr int32_t kFacialHairColours = 5;
inline constexpr int32_t kGlassesKinds = 8;
/// The glasses entry whose lenses glint (three cels).
inline constexpr int32_t kGlintingGlasses = 7;
inline constexpr int32_t kGlintCels = 3;

/// Entries of each piece's catalogue list (CLOTHING: the styles of one torso).
constexpr int32_t PartCount(int32_t piece) {
  switch (piece) {
    case kTorso: return kTorsoKinds;
    case kClothing: return kTorsoKinds * kClothingStyles;
    case kHead: return kHeadKinds;
    case kLeftEye:
    case kRightEye: return kEyeShapes * kEyeColours;
    case kHair: return kHairStyles * kHairColours;
    case kNose: return kNoseKinds;
    case kMouth: return kMouthKinds;
    case kLeftBrow:
    case kRightBrow: return kBrowShapes * kBrowColours;
    case kFacialHair: return kFacialHairStyles * kFacialHairColours;
    case kGlasses: return kGlassesKinds;
    default: return 0;
  }
}

/// Pictures per entry: three for eyes, nose, mouth and brows, else one.
constexpr int32_t PartPictures(int32_t piece) {
  return piece == kLeftEye || piece == kRightEye || piece == kNose || piece == kMouth || piece == kLeftBrow ||
                 piece == kRightBrow
             ? 3
             : 1;
}

/// The first picture of entry `index` of a piece. Clothing entry t x 12 + s
/// is style s cut for torso t.
constexpr int32_t PartView(int32_t piece, int32_t index) {
  return kFacePartBase + piece * kPartBlock + index * kPartStride;
}

/// The text of "facemaker.ini" offering every part.
std::string FaceCatalogueText();

/// A face of the catalogue's parts picked by `n` (the same n, the same face):
/// every piece present but facial hair and glasses, which come and go.
FaceData SampleFace(uint32_t n);

}  // namespace faces
