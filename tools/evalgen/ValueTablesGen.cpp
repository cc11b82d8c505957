// valuegen OUT.cpp: builds the tables of the game's four rule sets by the
// evaluation steps and writes them as C++ tables: their packed values by key slot
// and by flush suit ranks (poker/eval/HandKey.h, kBuiltRankValues0 ..) and what
// numbering those values gives (poker/eval/HandTables.h, kBuiltTables), so that
// the program starts with every table made.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "poker/eval/HandTables.h"
#include "tools/evalgen/GeneratedSource.h"

namespace {

void WriteWords(std::FILE* f, const char* name, const uint32_t* words, size_t count) {
  std::fprintf(f, "alignas(64) const uint32_t %s[%zu] = {\n", name, count);
  for (size_t i = 0; i < count; ++i)
    std::fprintf(f, "%s0x%x,%s", i % 12 == 0 ? "   " : "", words[i], i % 12 == 11 || i + 1 == count ? "\n" : "");
  std::fprintf(f, "};\n\n");
}

void WriteShorts(std::FILE* f, const std::string& name, const std::vector<uint16_t>& shorts) {
  std::fprintf(f, "alignas(64) const uint16_t %s[%zu] = {\n", name.c_str(), shorts.size());
  for (size_t i = 0; i < shorts.size(); ++i)
    std::fprintf(f, "%s%u,%s", i % 20 == 0 ? "   " : "", unsigned{shorts[i]},
                 i % 20 == 19 || i + 1 == shorts.size() ? "\n" : "");
  std::fprintf(f, "};\n\n");
}

/// The numbering's tables of rule set `n` (kBuiltTables[n]).
void WriteNumbering(std::FILE* f, const poker::tables::RuleTables& t, const std::string& n) {
  using namespace poker::tables;
  std::vector<uint16_t> classes;
  for (int cards = 0; cards <= kMaxTableCards; ++cards) classes.insert(classes.end(), t.classes[cards].begin(), t.classes[cards].end());
  WriteShorts(f, "kBuiltClasses" + n, classes);
  WriteWords(f, ("kBuiltClassValues" + n).c_str(), t.classValues.data(), t.classValues.size());
  std::fprintf(f, "alignas(64) const HandValue kBuiltHandValues%s[%zu] = {\n", n.c_str(), t.keyHandValues.size());
  for (size_t i = 0; i < t.keyHandValues.size(); ++i)
    std::fprintf(f, "%sV(0x%x),%s", i % 8 == 0 ? "   " : "", t.keyHandValues[i].Packed(),
                 i % 8 == 7 || i + 1 == t.keyHandValues.size() ? "\n" : "");
  std::fprintf(f, "};\n\n");
  WriteShorts(f, "kBuiltRankNumbers" + n, {t.keyRankNumbers.begin(), t.keyRankNumbers.end()});
  if (!t.keyFlushNumbers.empty())
    WriteShorts(f, "kBuiltFlushNumbers" + n, {t.keyFlushNumbers.begin(), t.keyFlushNumbers.end()});
}

}  // namespace

int main(int argc, char** argv) {
  using namespace poker;
  return evalgen::WriteSource(argc, argv, "valuegen", [](std::FILE* f) {
    std::fprintf(f, "// Made by tools/evalgen/ValueTablesGen.cpp when the program is built: do not edit.\n"
                    "#include \"poker/eval/HandTables.h\"\n\nnamespace poker {\n\n");
    std::unique_ptr<tables::RuleTables> built[kBuiltRuleSets];
    for (int b = 0; b < kBuiltRuleSets; ++b) {
      const auto& t = built[b] = tables::BuildTables(kBuiltRules[b]);
      const std::string n = std::to_string(b);
      WriteWords(f, ("kBuiltRankValues" + n).c_str(), t->keyRankValues.data(), t->keyRankValues.size());
      const uint32_t none = 0;  // rules without flushes: one entry, never read
      if (t->byFlushRanks.empty()) WriteWords(f, ("kBuiltFlushValues" + n).c_str(), &none, 1);
      else WriteWords(f, ("kBuiltFlushValues" + n).c_str(), t->byFlushRanks.data(), t->byFlushRanks.size());
    }
    std::fprintf(f, "namespace tables {\n\nnamespace {\nconstexpr HandValue V(uint32_t packed) { return HandValue::FromPackedValue(packed); }\n\n");
    for (int b = 0; b < kBuiltRuleSets; ++b) WriteNumbering(f, *built[b], std::to_string(b));
    std::fprintf(f, "}  // namespace\n\nconst BuiltTables kBuiltTables[kBuiltRuleSets] = {\n");
    for (int b = 0; b < kBuiltRuleSets; ++b) {
      const std::string n = std::to_string(b);
      std::fprintf(f, "    {kBuiltClasses%s, kBuiltClassValues%s, kBuiltHandValues%s, %zu, kBuiltRankNumbers%s, %s},\n",
                   n.c_str(), n.c_str(), n.c_str(), built[b]->classValues.size(), n.c_str(),
                   built[b]->keyFlushNumbers.empty() ? "nullptr" : ("kBuiltFlushNumbers" + n).c_str());
    }
    std::fprintf(f, "};\n\nconst uint32_t kBuiltClassStarts[kMaxTableCards + 2] = {");
    uint32_t start = 0;
    for (int cards = 0; cards <= tables::kMaxTableCards; ++cards) {
      std::fprintf(f, "%u, ", start);
      start += static_cast<uint32_t>(built[0]->classes[cards].size());
    }
    std::fprintf(f, "%u};\n\nconst uint32_t kBuiltSizeShapes[kMaxTableCards + 1][3] = {\n", start);
    for (int cards = 0; cards <= tables::kMaxTableCards; ++cards) {
      const tables::SizeTable& s = built[0]->bySize[cards];
      std::fprintf(f, "    {%u, %u, 0x%x},\n", s.bucketShift, s.positionShift, s.slotMask);
    }
    std::fprintf(f, "};\n\n}  // namespace tables\n}  // namespace poker\n");
  });
}
