// keyrowsgen OUT.cpp: packs the rank parts of every hand key (each rank multiset
// of 0..7 cards, at most four of a rank) into slots by one offset per row and
// writes the offsets as a C++ table for the hand evaluator (poker/eval/HandKey.h).
//
// Rows are placed smaller hands first and largest first, each at the lowest start that leaves all its keys
// on free slots (first fit), the rows of each size after every slot of the smaller ones. The taken slots are kept as bits, so that 64 starts
// are tried at once: bit i of freeStarts is set when base + i leaves every key of
// the row on a free slot.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "poker/eval/HandKey.h"
#include "tools/evalgen/GeneratedSource.h"

namespace {

using poker::kKeyRowShift;
using poker::kKeyRows;
constexpr int kMostCards = 7;

void CollectParts(int rank, int left, int cards, uint32_t part, std::vector<uint32_t>& parts) {
  if (rank == 13) {
    if (left == 0) parts.push_back((part + static_cast<uint32_t>(cards * poker::HandKey::kCountUnit)) & poker::kRankPartMask);
    return;
  }
  for (int c = 0; c <= std::min(4, left); ++c)
    CollectParts(rank + 1, left - c, cards, part + static_cast<uint32_t>(c) * poker::RankPart(rank), parts);
}

/// Fills offsets (kKeyRows of them) and gives the number of slots used.
uint32_t Pack(std::vector<uint32_t> parts, std::vector<uint32_t>& offsets) {
  constexpr uint32_t kColumnMask = (1u << kKeyRowShift) - 1;
  std::sort(parts.begin(), parts.end());
  std::vector<uint32_t> start(kKeyRows + 1, 0);
  for (uint32_t part : parts) ++start[(part >> kKeyRowShift) + 1];
  for (int r = 0; r < kKeyRows; ++r) start[r + 1] += start[r];
  std::vector<int> rows(kKeyRows);
  for (int r = 0; r < kKeyRows; ++r) rows[r] = r;
  // Smaller hands first, so that the slots of each size lie together: a caller
  // that values hands of one size touches only their part of the tables.
  constexpr int kCountShift = 26 - kKeyRowShift;
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    if (a >> kCountShift != b >> kCountShift) return a >> kCountShift < b >> kCountShift;
    return start[a + 1] - start[a] > start[b + 1] - start[b];
  });
  // A start past the last taken slot always fits, so no slot tried lies more than a
  // row and a word beyond it: the bits reach that far.
  constexpr uint32_t kReach = kColumnMask + 64;
  auto wordsFor = [](uint32_t slot) { return (slot + kReach) / 64 + 2; };
  std::vector<uint64_t> taken(wordsFor(0), 0);
  auto bitsFrom = [&taken](uint32_t slot) {  // taken[slot .. slot + 63]
    const uint32_t word = slot / 64, shift = slot % 64;
    return taken[word] >> shift | (taken[word + 1] << 1) << (63 - shift);
  };
  offsets.assign(kKeyRows, 0);
  uint32_t firstFree = 0, end = 0;
  int size = -1;
  for (int r : rows) {
    const uint32_t* cols = parts.data() + start[r];
    const uint32_t n = start[r + 1] - start[r];
    uint32_t base = 0;  // the slot of column 0
    if (n > 0 && r >> kCountShift != size) {  // a size's first row: past the smaller sizes' slots,
      size = r >> kCountShift;                 // so that its own lie together without their holes
      firstFree = end;
    }
    if (n > 0) {
      while (taken[firstFree / 64] >> (firstFree % 64) & 1) ++firstFree;
      const uint32_t first = cols[0] & kColumnMask;
      for (base = firstFree > first ? firstFree - first : 0;; base += 64) {
        uint64_t freeStarts = ~uint64_t{0};
        for (uint32_t i = 0; i < n && freeStarts != 0; ++i) freeStarts &= ~bitsFrom(base + (cols[i] & kColumnMask));
        if (freeStarts != 0) {
          base += static_cast<uint32_t>(std::countr_zero(freeStarts));
          break;
        }
      }
      const uint32_t last = base + (cols[n - 1] & kColumnMask);
      if (wordsFor(last) > taken.size()) taken.resize(wordsFor(last), 0);
      for (uint32_t i = 0; i < n; ++i) {
        const uint32_t slot = base + (cols[i] & kColumnMask);
        taken[slot / 64] |= uint64_t{1} << (slot % 64);
      }
      end = std::max(end, last + 1);
    }
    offsets[r] = base - (static_cast<uint32_t>(r) << kKeyRowShift);
  }
  return end;
}

}  // namespace

int main(int argc, char** argv) {
  return evalgen::WriteSource(argc, argv, "keyrowsgen", [](std::FILE* f) {
    std::vector<uint32_t> parts;
    for (int cards = 0; cards <= kMostCards; ++cards) CollectParts(0, cards, cards, 0, parts);
    std::vector<uint32_t> offsets;
    const uint32_t slots = Pack(parts, offsets);
    std::fprintf(f, "// Made by tools/evalgen/KeyRowsGen.cpp when the program is built: do not edit.\n"
                    "#include \"poker/eval/HandKey.h\"\n\nnamespace poker {\n\n"
                    "const uint32_t kKeySlots = %u;\n\nalignas(64) const uint32_t kKeyRowOffsets[kKeyRows] = {\n", slots);
    for (int r = 0; r < kKeyRows; ++r) std::fprintf(f, "%s0x%08x,%s", r % 8 == 0 ? "    " : " ", offsets[r], r % 8 == 7 ? "\n" : "");
    std::fprintf(f, "};\n\n}  // namespace poker\n");
  });
}
