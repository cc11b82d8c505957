// Fuzzes the readers of the face maker's files: a saved face (".fac") and the
// face maker's catalogue ("facemaker.ini"). Any bytes are a face or are
// refused; a face read writes out and reads back alike. Any catalogue text
// reads into lists a face maker can step through without leaving them, and a
// face read against it names only pictures it offers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceData.h"
#include "players/faces/FaceFiles.h"

namespace {

const char *const kFiles[] = {"fuzz.fac", "facemaker.ini"};

/// A folder of this run's own for the two files, removed when the run ends.
char gScratch[] = "/tmp/tavlo-fuzz-faces-XXXXXX";

std::string Scratch() {
  static const bool made = [] {
    if (!mkdtemp(gScratch))
      __builtin_trap();
    std::atexit([] {
      for (const char *file : kFiles)
        unlink((std::string(gScratch) + "/" + file).c_str());
      rmdir(gScratch);
    });
    return true;
  }();
  (void)made;
  return std::string(gScratch) + "/";
}

void WriteBytes(const std::string &path, const uint8_t *data, size_t size) {
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f)
    __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, f) != size)
    __builtin_trap();
  std::fclose(f);
}

void Catalogue(const faces::FMResourceManager &catalogue) {
  using namespace faces;
  for (int32_t piece = -1; piece <= kPieceCount; ++piece) {
    const int32_t torsos = catalogue.Count(kTorso, 0);
    for (int32_t t = -1; t <= torsos && t < 4; ++t) {
      const int32_t parent = t < 0 ? 0 : catalogue.GetView(kTorso, t, 0);
      const int32_t count = catalogue.Count(piece, parent);
      if (count < 0)
        __builtin_trap();
      for (int32_t i = -1; i <= count; ++i) {
        const int32_t view = catalogue.GetView(piece, i, parent);
        if ((i < 0 || i >= count) && view != -1)
          __builtin_trap();
        if (i >= 0 && i < count && catalogue.IndexOf(piece, view, parent) < 0)
          __builtin_trap();
      }
      const int32_t pick = catalogue.RandomIndex(piece, parent);
      if (count > 0 && (pick < 0 || pick >= count))
        __builtin_trap();
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace faces;
  const std::string face = Scratch() + kFiles[0];
  const std::string ini = Scratch() + kFiles[1];
  WriteBytes(face, data, size);
  WriteBytes(ini, data, size);

  FaceData read;
  const FaceFileStatus status = ReadFaceFile(face, &read);
  if ((status == FaceFileStatus::kOk || status == FaceFileStatus::kDamaged) !=
      (size == kFaceFileSize))
    __builtin_trap();
  if (status == FaceFileStatus::kOk) {
    const FaceBytes bytes = EncodeFace(read);
    if (HasImpossibleValues(DecodeFace(bytes.data())) ||
        !(DecodeFace(bytes.data()) == read))
      __builtin_trap();
  }

  const FMResourceManager catalogue(ini);
  Catalogue(catalogue);
  FaceData checked;
  if (ReadFaceFile(face, &checked, &catalogue) == FaceFileStatus::kOk) {
    for (int32_t piece = 0; piece < kPieceCount; ++piece) {
      const int32_t view = checked.pieceView[static_cast<size_t>(piece)];
      if (view > 0 && !catalogue.Offers(piece, view))
        __builtin_trap();
    }
  }
  return 0;
}
