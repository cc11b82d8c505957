// multisetgen OUT.cpp: searches the collision-free map of every hand size's rank
// multisets (poker/eval/HandTables.h, MultisetIndex) and writes each map's
// multiplier and displacements as C++ tables, so that the program starts with
// the maps made.

#include <cstdint>
#include <cstdio>

#include "poker/eval/HandTables.h"
#include "tools/evalgen/GeneratedSource.h"

int main(int argc, char** argv) {
  using poker::tables::kMaxTableCards;
  using poker::tables::MultisetIndex;
  return evalgen::WriteSource(argc, argv, "multisetgen", [](std::FILE* f) {
    std::fprintf(f, "// Made by tools/evalgen/MultisetMapsGen.cpp when the program is built: do not edit.\n"
                    "#include \"poker/eval/HandTables.h\"\n\nnamespace poker::tables {\n\nnamespace {\n\n");
    uint64_t multipliers[kMaxTableCards + 1];
    for (int n = 0; n <= kMaxTableCards; ++n) {
      const MultisetIndex index(n);
      multipliers[n] = index.Multiplier();
      std::fprintf(f, "const uint16_t kDisplacement%d[%u] = {\n", n, index.BucketCount());
      for (uint32_t b = 0; b < index.BucketCount(); ++b)
        std::fprintf(f, "%s%u,%s", b % 16 == 0 ? "    " : " ", index.Displacement()[b],
                     b % 16 == 15 || b + 1 == index.BucketCount() ? "\n" : "");
      std::fprintf(f, "};\n\n");
    }
    std::fprintf(f, "}  // namespace\n\nconst uint64_t kBuiltMapMultipliers[kMaxTableCards + 1] = {\n");
    for (int n = 0; n <= kMaxTableCards; ++n) std::fprintf(f, "    0x%016llx,\n", static_cast<unsigned long long>(multipliers[n]));
    std::fprintf(f, "};\n\nconst uint16_t* const kBuiltMapDisplacements[kMaxTableCards + 1] = {\n");
    for (int n = 0; n <= kMaxTableCards; ++n) std::fprintf(f, "    kDisplacement%d,\n", n);
    std::fprintf(f, "};\n\n}  // namespace poker::tables\n");
  });
}
