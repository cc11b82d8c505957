/*
 * Answers questions about a type's pay rows from the constant tables and prints a row as text.
 * RowPay and RowText test the row against PayRowCount before they index a table. No state is kept
 * here: the text goes into the caller's buffer.
 */
#include "games/slots/rules/SlotsTypes.h"

#include <cstdio>

namespace slots {

int32_t PayRowCount(int32_t type) {
  // The type is tested first because the rules accessors fall back to their first table entry for
  // a foreign type.
  if (IsClassic(type)) return ClassicRulesOf(type).rows;
  if (IsVideo(type)) return VideoRulesOf(type).rows;
  return 0;
}

int32_t RowPay(int32_t type, int32_t row, int32_t coins) {
  // An invalid type has 0 rows, so it fails here for every row; coins must be at least 1 because
  // pays is indexed by coins - 1.
  if (row < 0 || row >= PayRowCount(type) || coins < 1 || coins > MachineTypeOf(type).maxCoins) return 0;
  if (IsClassic(type)) {
    const ClassicRules& rules = ClassicRulesOf(type);
    return rules.perLine ? rules.pays[0][row] : rules.pays[coins - 1][row];
  }
  return VideoRulesOf(type).row[row].pays[coins - 1];
}

bool IsJackpotRow(int32_t type, int32_t row) {
  if (IsClassic(type)) return row == ClassicRulesOf(type).jackpotRow;
  if (IsVideo(type)) return row >= 0 && row < VideoRulesOf(type).jackpotRows;
  return false;
}

namespace {

int32_t LayoutText(const Layout& l, char* out, int32_t size) {
  switch (l.kind) {
    case Placement::kExact: return std::snprintf(out, size, "%d %d %d", l.a, l.b, l.c);
    case Placement::kMixed: return std::snprintf(out, size, "mixed %d %d %d", l.a, l.b, l.c);
    case Placement::kMixedNoSequence: return std::snprintf(out, size, "mixed %d %d %d, not in order", l.a, l.b, l.c);
    case Placement::kTwoOf: return std::snprintf(out, size, "two %ds, no %d", l.a, l.b);
    case Placement::kExactlyOne: return std::snprintf(out, size, "one %d", l.a);
    case Placement::kOneAndTwoDifferent: return std::snprintf(out, size, "one %d, two others", l.a);
    case Placement::kAtLeastOne: return std::snprintf(out, size, "at least one %d", l.a);
  }
  return 0;
}

}  // namespace

const char* RowText(int32_t type, int32_t row, char* buffer, int32_t size) {
  if (size <= 0) return buffer;
  buffer[0] = '\0';
  if (row < 0 || row >= PayRowCount(type)) {
    std::snprintf(buffer, size, "no win");
  } else if (IsClassic(type)) {
    const int8_t* p = ClassicRulesOf(type).patterns[row];
    char part[3][4];
    for (int32_t r = 0; r < 3; ++r) std::snprintf(part[r], sizeof part[r], p[r] == kAny ? "any" : "%d", p[r]);
    std::snprintf(buffer, size, "%s %s %s", part[0], part[1], part[2]);
  } else {
    const OutcomeRow& r = VideoRulesOf(type).row[row];
    int32_t n = LayoutText(r.first, buffer, size);
    // snprintf returns the untruncated length: "mixed 2 3 4" gives 11 even in 8 bytes. Unless n is
    // below size, size - n would not be positive, so the second layout is dropped.
    if (r.half && n >= 0 && n < size) {
      n += std::snprintf(buffer + n, size - n, " | ");
      if (n < size) LayoutText(r.second, buffer + n, size - n);
    }
  }
  return buffer;
}

}  // namespace slots
