// Writes the face maker's catalogue, "facemaker.ini", for the parts the face
// art draws (players/faces/faces_art.cpp):  tavlo-face-catalogue OUT.ini
// With --face it writes a saved face of those parts instead (for the
// end-to-end scripts):  tavlo-face-catalogue --face OUT.fac N

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/system/AtomicFile.h"
#include "players/faces/FaceData.h"
#include "players/faces/FaceParts.h"

namespace {

int Write(const char* path, const void* data, size_t size) {
  std::string error;
  if (!WriteFileAtomically(path, data, size, &error)) {
    std::fprintf(stderr, "error: cannot write %s: %s\n", path, error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string text = faces::FaceCatalogueText();
    return Write(argv[1], text.data(), text.size());
  }
  if (argc == 4 && std::strcmp(argv[1], "--face") == 0) {
    const faces::FaceBytes bytes =
        faces::EncodeFace(faces::SampleFace(static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10))));
    return Write(argv[2], bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "usage: %s facemaker.ini | --face NAME.fac N\n", argv[0]);
  return 2;
}
