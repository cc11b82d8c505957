#pragma once
// The stud decisions' baseline tables, by street (3, 4, 5 and later).

#include <array>
#include <cstdint>

namespace poker::stud {

const std::array<double, 10>& SevenStudBaseline(int32_t street, bool baseball);
/// Five of a kind .. three of a kind for the split games (Murder: the queen of
/// spades wild).
const std::array<double, 7>& VariantCategoryTable(int32_t street, bool murder);
/// Lows topped by a five, six, seven, eight.
const std::array<double, 4>& VariantLowTable(int32_t street);
/// A random five-card hand, five of a kind .. three of a kind.
const std::array<double, 7>& FiveStudCategoryTable();

}  // namespace poker::stud
