// Writes the seed inputs of the face file fuzz target: players_seeds <folder>
// creates <folder>/faces/ with a saved face, a damaged and a short one, and a
// catalogue in the face maker's layout (every piece, torsos with clothing).
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "players/faces/FaceData.h"

namespace {

std::string gRoot;

void Seed(const std::string &name, const void *bytes, size_t size) {
  const std::string path = gRoot + "/faces/" + name;
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return;
  }
  std::fwrite(bytes, 1, size, f);
  std::fclose(f);
}

} // namespace

int main(int argc, char **argv) {
  using namespace faces;
  if (argc != 2) {
    std::fprintf(stderr, "usage: players_seeds <folder>\n");
    return 2;
  }
  gRoot = argv[1];
  mkdir((gRoot + "/faces").c_str(), 0755);
  FaceData face;
  for (int32_t p = 0; p < kPieceCount; ++p) {
    face.pieceView[static_cast<size_t>(p)] = 2100000 + 10000 * p + 4 * (p % 3);
    face.dx[static_cast<size_t>(p)] = static_cast<int8_t>(p - 6);
    face.dy[static_cast<size_t>(p)] = static_cast<int8_t>(3 - p);
  }
  face.skinCel = 2;
  FaceBytes bytes = EncodeFace(face);
  Seed("face", bytes.data(), bytes.size());
  Seed("short_face", bytes.data(), 40);
  bytes[48] = 9;
  Seed("damaged_face", bytes.data(), bytes.size());
  std::string ini = "; seed catalogue\n";
  for (int32_t p = 0; p < kPieceCount; ++p) {
    ini += std::string("[") + PieceName(p) + "]\n";
    for (int32_t k = 1; k <= 6; ++k) {
      ini += std::to_string(k) + "=" +
             std::to_string(2100000 + 10000 * p + 4 * (k - 1));
      if (p == kTorso)
        ini += " " + std::to_string(2 * k - 1) + "-" + std::to_string(2 * k) +
               " 11 x 3-";
      ini += "\n";
    }
  }
  Seed("catalogue", ini.data(), ini.size());
  return 0;
}
