// The program of one art catalogue: makes every entry of the catalogue it is
// linked with, on all cores, and writes them into a partial archive for the pack
// step. Any entry that fails to draw or encode fails the whole program, with a
// message naming the entry, and leaves no partial archive behind.
//
//   art_<name> --out FILE.prf [--cache FOLDER] [--preview FOLDER [--zoom N]] [--list]
//
// --cache keeps rendered music between runs (ScoreRenderer.h).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/data/DataBuild.h"
#include "tools/data/ScoreRenderer.h"

namespace {
void Usage() { std::fprintf(stderr, "usage: art_<catalogue> --out FILE.prf [--cache FOLDER] [--preview FOLDER [--zoom N]] [--list]\n"); }
}  // namespace

int main(int argc, char** argv) {
  std::string out, preview;
  bool list = false;
  int32_t zoom = 1;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--cache") && i + 1 < argc) {
      SetScoreCacheFolder(argv[++i]);
    } else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc) {
      preview = argv[++i];
    } else if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc) {
      zoom = std::clamp(std::atoi(argv[++i]), 1, 8);
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else {
      Usage();
      return 2;
    }
  }
  if (list) {
    for (const ArtCatalogueTable& table : ArtCatalogues()) {
      for (size_t i = 0; i < table.count; ++i) {
        const ArtEntry& e = table.entries[i];
        std::printf("%s\t%s", table.name, DescribeArtEntry(e).c_str());
        if (e.kind == ArtKind::Picture)
          std::printf("\t%d loop(s) x %d cel(s), %d x %d", e.shape.loops, e.shape.celsPerLoop, e.shape.width,
                      e.shape.height);
        if (const uint32_t frames = DeclaredSoundFrames(e)) std::printf("\t%u sample frames", frames);
        std::printf("\n");
      }
    }
    return 0;
  }
  if (out.empty()) {
    Usage();
    return 2;
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);
  std::vector<ArtResource> resources;
  std::vector<std::string> errors;
  std::string error;
  if (!DrawCatalogues(ArtCatalogues(), &resources, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    return 1;
  }
  if (!WritePartialArchive(out, resources, &error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 1;
  }
  if (!preview.empty()) WritePreviews(resources, preview, zoom);
  return 0;
}
