// The pack step of the data build: joins the partial archives of the art
// catalogues into the game's archives in the data folder (DataBuild.h).
//
//   tavlo-pack --data FOLDER --stamp FILE PARTIAL.prf...

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/data/DataBuild.h"

int main(int argc, char** argv) {
  std::string data, stamp;
  std::vector<std::string> partials;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--data") && i + 1 < argc) {
      data = argv[++i];
    } else if (!std::strcmp(argv[i], "--stamp") && i + 1 < argc) {
      stamp = argv[++i];
    } else {
      partials.push_back(argv[i]);
    }
  }
  if (data.empty() || stamp.empty()) {
    std::fprintf(stderr, "usage: tavlo-pack --data FOLDER --stamp FILE PARTIAL.prf...\n");
    return 2;
  }
  std::vector<std::string> errors;
  if (!PackArchives(partials, data, stamp, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    return 1;
  }
  return 0;
}
