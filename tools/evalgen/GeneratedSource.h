#pragma once
// The one way the evaluator's table generators write their source file: beside
// its place and renamed when whole, so that a build stopped halfway leaves no half
// table.

#include <cstdio>
#include <string>

namespace evalgen {

/// Checks the arguments (just OUT.cpp), writes the file through write(file) and
/// puts it in place; the exit status of the generator `tool`.
template <typename Write>
int WriteSource(int argc, char** argv, const char* tool, Write write) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.cpp\n", tool);
    return 2;
  }
  const std::string out = argv[1], temp = out + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "w");
  if (f == nullptr) {
    std::perror(temp.c_str());
    return 1;
  }
  write(f);
  if (std::ferror(f) != 0 || std::fclose(f) != 0 || std::rename(temp.c_str(), out.c_str()) != 0) {
    std::perror(out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace evalgen
