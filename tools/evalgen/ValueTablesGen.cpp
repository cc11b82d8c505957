// valuegen OUT.cpp: builds the tables of the game's four rule sets by the
// evaluation steps and writes their packed values by key slot and by flush suit
// ranks as C++ tables (poker/eval/HandKey.h, kBuiltRankValues0 ..), so that the program
// starts with them made.

#include <cstdint>
#include <cstdio>
#include <string>

#include "poker/eval/HandTables.h"
#include "tools/evalgen/GeneratedSource.h"

namespace {

void WriteWords(std::FILE* f, const char* name, const uint32_t* words, size_t count) {
  std::fprintf(f, "alignas(64) const uint32_t %s[%zu] = {\n", name, count);
  for (size_t i = 0; i < count; ++i)
    std::fprintf(f, "%s0x%x,%s", i % 12 == 0 ? "   " : "", words[i], i % 12 == 11 || i + 1 == count ? "\n" : "");
  std::fprintf(f, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace poker;
  return evalgen::WriteSource(argc, argv, "valuegen", [](std::FILE* f) {
    std::fprintf(f, "// Made by tools/evalgen/ValueTablesGen.cpp when the program is built: do not edit.\n"
                    "#include \"poker/eval/HandKey.h\"\n\nnamespace poker {\n\n");
    for (int b = 0; b < kBuiltRuleSets; ++b) {
      const auto t = tables::BuildTables(kBuiltRules[b]);
      const std::string n = std::to_string(b);
      WriteWords(f, ("kBuiltRankValues" + n).c_str(), t->keyRankValues.data(), t->keyRankValues.size());
      const uint32_t none = 0;  // rules without flushes: one entry, never read
      if (t->byFlushRanks.empty()) WriteWords(f, ("kBuiltFlushValues" + n).c_str(), &none, 1);
      else WriteWords(f, ("kBuiltFlushValues" + n).c_str(), t->byFlushRanks.data(), t->byFlushRanks.size());
    }
    std::fprintf(f, "}  // namespace poker\n");
  });
}
