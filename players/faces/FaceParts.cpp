#include "players/faces/FaceParts.h"

namespace faces {

std::string FaceCatalogueText() {
  std::string text = "; The face maker's parts, written by the data build with the face art.\n";
  text += "[TORSO]\n";
  for (int32_t t = 0; t < kTorsoKinds; ++t) {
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

}  // namespace faces
