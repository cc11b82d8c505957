/*
 * Turns the part tables of the header into the catalogue text and into repeatable sample faces.
 * Both take their picture numbers from PartView, so the parts of a sample are ones the text lists.
 */
#include "players/faces/FaceParts.h"

namespace faces {

std::string FaceCatalogueText() {
  std::string text = "; The face maker's parts, written by the data build with the face art.\n";
  text += "[TORSO]\n";
  for (int32_t t = 0; t < kTorsoKinds; ++t) {
    // The text counts entries from 1, PartView from 0. Torso t = 1 gets first = 13 and so offers
    // clothing 13-24.
    const int32_t first = t * kClothingStyles + 1;
    text += std::to_string(t + 1) + "=" + std::to_string(PartView(kTorso, t)) + " " + std::to_string(first) + "-" +
            std::to_string(first + kClothingStyles - 1) + "\n";
  }
  text += "[CLOTHING]\n";
  for (int32_t c = 0; c < PartCount(kClothing); ++c)
    text += std::to_string(c + 1) + "=" + std::to_string(PartView(kClothing, c)) + "\n";
  for (int32_t piece = kHead; piece < kPieceCount; ++piece) {
    text += std::string("[") + PieceName(piece) + "]\n";
    for (int32_t i = 0; i < PartCount(piece); ++i)
      text += std::to_string(i + 1) + "=" + std::to_string(PartView(piece, i)) + "\n";
  }
  return text;
}

FaceData SampleFace(uint32_t n) {
  FaceData face;
  uint32_t state = n * 2654435761u + 12345u;
  auto pick = [&state](int32_t count) {
    // Each call advances the state, so adding or moving a pick changes the later pieces for the
    // same n. The shift drops the low bits, which repeat quickly in this kind of generator.
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(count));
  };
  const int32_t torso = pick(kTorsoKinds);
  face.pieceView[kTorso] = PartView(kTorso, torso);
  face.pieceView[kClothing] = PartView(kClothing, torso * kClothingStyles + pick(kClothingStyles));
  for (int32_t piece = kHead; piece < kPieceCount; ++piece) {
    if (piece == kRightEye || piece == kRightBrow) {
      // Takes the left one's entry one block further on, so the pair matches. This needs the left
      // piece to come directly before the right.
      face.pieceView[piece] = face.pieceView[piece - 1] + kPartBlock;
      continue;
    }
    const int32_t index = pick(PartCount(piece));
    const bool present = (piece != kFacialHair && piece != kGlasses) || pick(2) == 0;
    face.pieceView[piece] = present ? PartView(piece, index) : 0;
  }
  face.skinCel = static_cast<uint8_t>(pick(kSkinTones));
  return face;
}

}  // namespace faces
