// Writes the face maker's catalogue, "facemaker.ini", for the parts the face
// art draws (players/faces/faces_art.cpp): tavlo-face-catalogue OUT.

#include <cstdio>
#include <string>

#include "platform/system/AtomicFile.h"
#include "players/faces/FaceParts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s facemaker.ini\n", argv[0]);
    return 2;
  }
  const std::string text = faces::FaceCatalogueText();
  std::string error;
  if (!WriteFileAtomically(argv[1], text.data(), text.size(), &error)) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
