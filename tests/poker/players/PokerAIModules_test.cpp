// The personalities against a second, independent reading of their source
// tables (the lines the generator read, kept beside the values): every value of
// every block, the lowball weights and scales and the Cincinnati holding counts.

#include "poker/players/PokerAIModules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace poker {
namespace {

using Row = std::vector<std::string>;

// One table of the source text, with its cells still as trimmed strings; the test that reads a
// column decides how to convert it.
struct Table {
  Row header;
  std::vector<Row> rows;
};

// Strips spaces only, not tabs. A string with nothing but spaces has no first character to find
// and comes back empty.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  const size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The line must begin and end with a bar, because its first and last characters are cut off
// unseen: "| 1 | 20 |" gives "1" and "20".
Row Cells(const std::string& line) {
  Row cells;
  std::stringstream in(line.substr(1, line.size() - 2));  // without the outer bars
  std::string cell;
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// The whole string has to match, so "-5" is a number while "p3", "1/3" and an empty cell are not.
bool IsNumber(const std::string& s) { return std::regex_match(s, std::regex("-?[0-9]+")); }

// The source lines grouped by block, then into tables: a header is a row whose
// first cell is neither a number nor a field name in backticks.
std::map<std::string, std::vector<Table>> ReadSource() {
  std::map<std::string, std::vector<Table>> blocks;
  // Points into the map. Later insertions don't move the entries of a std::map, so it stays valid
  // while further blocks are added.
  std::vector<Table>* current = nullptr;
  // The array of lines ends with a null pointer.
  for (const char* const* line = kPersonalitySourceText; *line; ++line) {
    const std::string text = *line;
    if (text.rfind("## ", 0) == 0) {
      // The block is named by the text after the three characters "## ". A heading has to come
      // before the first table line, since until then there is no current block.
      current = &blocks[text.substr(3)];
      continue;
    }
    const Row cells = Cells(text);
    if (!IsNumber(cells[0]) && cells[0][0] != '`') {
      // A header opens a new table in the block, and the rows after it go to the latest one.
      // Tables are therefore found by their order, as in tables[0] and tables[1].
      current->push_back(Table{cells, {}});
    } else {
      current->back().rows.push_back(cells);
    }
  }
  return blocks;
}

// Columns of personalities 1..10 in a header ("3", "p3" or "P3").
std::vector<size_t> PersonalityColumns(const Row& header) {
  std::vector<size_t> cols;
  // The outer loop runs over the personalities, so cols[p - 1] is the column of personality p
  // whatever the order of the header cells.
  for (int p = 1; p <= 10; ++p) {
    for (size_t i = 0; i < header.size(); ++i) {
      const std::string& h = header[i];
      if (h == std::to_string(p) || h == "p" + std::to_string(p) || h == "P" + std::to_string(p)) {
        cols.push_back(i);
      }
    }
  }
  // A personality missing from the header, or matched twice, changes the size and is reported
  // here.
  EXPECT_EQ(cols.size(), 10u);
  return cols;
}

using Expected = std::vector<std::vector<int>>;  // [personality][field]

// The filler marks fields that no row has set: one left over shows up as a mismatch in CompareAll
// instead of passing as a plausible zero.
Expected Empty(int fields) { return Expected(10, std::vector<int>(fields, 9999)); }

// For tables whose first cell is the field number: with firstNumber 1, row "43" fills index 42.
// The rows may come in any order, and a number out of range makes at() throw.
void FillNumbered(const Table& t, int firstNumber, Expected& e) {
  const auto cols = PersonalityColumns(t.header);
  for (const Row& r : t.rows) {
    const int index = std::atoi(r[0].c_str()) - firstNumber;
    for (int p = 0; p < 10; ++p) e[p].at(index) = std::atoi(r[cols[p]].c_str());
  }
}

// For tables whose rows carry no usable number: row i fills field indexes[i], so the order of the
// rows matters.
void FillInOrder(const Table& t, const std::vector<int>& indexes, Expected& e) {
  const auto cols = PersonalityColumns(t.header);
  // A failed ASSERT leaves only this function, not the calling test. The fields it didn't fill
  // keep their filler and fail in CompareAll as well.
  ASSERT_EQ(t.rows.size(), indexes.size());
  for (size_t i = 0; i < t.rows.size(); ++i) {
    for (int p = 0; p < 10; ++p) e[p].at(indexes[i]) = std::atoi(t.rows[i][cols[p]].c_str());
  }
}

std::vector<int> Range(int from, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(from + i);
  return v;
}

// N is deduced from the value array, so the expected field count is checked against the real block
// size before anything is indexed. The number of comparisons is returned so that the caller can
// prove that no block was skipped.
template <size_t N>
int CompareAll(const char* name, const int16_t (&values)[10][N], const Expected& e) {
  int compared = 0;
  for (int p = 0; p < 10; ++p) {
    if (e[p].size() != N) {
      ADD_FAILURE() << name << ": " << e[p].size() << " fields read";
      return compared;
    }
    for (size_t f = 0; f < N; ++f) {
      EXPECT_EQ(values[p][f], e[p][f]) << name << " personality " << p + 1 << " field " << f;
      ++compared;
    }
  }
  return compared;
}

class PersonalityTables : public ::testing::Test {
 protected:
  // The source text is parsed once for the whole suite; the tests only read it, so they can run in
  // any order.
  static void SetUpTestSuite() { source = new std::map<std::string, std::vector<Table>>(ReadSource()); }
  static void TearDownTestSuite() { delete source; }
  // An unknown block name makes at() throw, so a missing block can't pass as an empty one.
  static const std::vector<Table>& Block(const char* name) { return source->at(name); }
  static std::map<std::string, std::vector<Table>>* source;
};
std::map<std::string, std::vector<Table>>* PersonalityTables::source = nullptr;

TEST_F(PersonalityTables, EveryValueMatchesTheDesignText) {
  int compared = 0;
  {
    // Bet size: "min / small / medium / large / max" cells of "mode1 / mode2 / mode3".
    Expected e = Empty(15);
    const Table& t = Block("BetSize")[0];
    for (const Row& r : t.rows) {
      // Here the personalities are the rows, unlike in the other blocks, where they are columns.
      const int p = std::atoi(r[0].c_str()) - 1;
      for (int share = 0; share < 5; ++share) {
        std::stringstream in(r[1 + share]);
        std::string part;
        // The three modes of a share lie side by side: share 3 in mode 1, both counted from 0, is
        // field 10. atoi skips the space left after a slash.
        for (int mode = 0; std::getline(in, part, '/'); ++mode) e[p][share * 3 + mode] = std::atoi(part.c_str());
      }
    }
    compared += CompareAll("BetSize", kBetSizeValues, e);
  }
  {
    // Texas: the play percentages by (group, players), then fields 43..69.
    Expected e = Empty(69);
    const auto& tables = Block("Texas");
    const auto cols = PersonalityColumns(tables[0].header);
    for (const Row& r : tables[0].rows) {
      // Seven player counts, 2..8, for each group: group 1 with 2 players is index 0, group 2 with
      // 3 players is 8, and group 6 with 8 players is 41. The numbered fields follow from index
      // 42.
      const int index = (std::atoi(r[0].c_str()) - 1) * 7 + std::atoi(r[1].c_str()) - 2;
      for (int p = 0; p < 10; ++p) e[p].at(index) = std::atoi(r[cols[p]].c_str());
    }
    FillNumbered(tables[1], 1, e);
    compared += CompareAll("Texas", kTexasValues, e);
  }
  {
    Expected e = Empty(29);
    FillNumbered(Block("Omaha")[0], 1, e);
    compared += CompareAll("Omaha", kOmahaValues, e);
  }
  {
    Expected e = Empty(30);
    FillNumbered(Block("OmahaHiLo")[0], 1, e);
    compared += CompareAll("OmahaHiLo", kOmahaHiLoValues, e);
  }
  {
    Expected e = Empty(22);
    FillNumbered(Block("SevenStud")[0], 1, e);
    compared += CompareAll("SevenStud", kSevenStudValues, e);
  }
  {
    Expected e = Empty(22);
    FillNumbered(Block("SevenStudVariant")[0], 1, e);
    compared += CompareAll("SevenStudVariant", kSevenStudVariantValues, e);
  }
  {
    Expected e = Empty(22);
    FillNumbered(Block("FiveStud")[0], 1, e);
    compared += CompareAll("FiveStud", kFiveStudValues, e);
  }
  {
    Expected e = Empty(24);
    FillNumbered(Block("CrissCross")[0], 1, e);
    compared += CompareAll("CrissCross", kCrissCrossValues, e);
  }
  {
    Expected e = Empty(23);
    FillInOrder(Block("Cincinnati")[0], Range(0, 23), e);
    compared += CompareAll("Cincinnati", kCincinnatiValues, e);
  }
  {
    // Draw: 26 scalars, the 32 class strengths, then the last two scalars.
    Expected e = Empty(60);
    std::vector<int> scalars = Range(0, 26);
    // The last two rows of the scalar table jump over the class strengths at 26..57.
    scalars.push_back(58);
    scalars.push_back(59);
    const auto& tables = Block("Draw");
    FillInOrder(tables[0], scalars, e);
    FillInOrder(tables[1], Range(26, 32), e);
    compared += CompareAll("Draw", kDrawValues, e);
  }
  {
    // Lowball: 25 scalars, classes 0..41 by groups of personalities, classes 42..68.
    Expected e = Empty(94);
    const auto& tables = Block("Lowball");
    FillInOrder(tables[0], Range(0, 25), e);
    const Table& groups = tables[1];
    // A column header lists several personalities separated by commas, and its values are copied
    // to each of them. A personality that no header lists keeps the filler and fails.
    for (size_t col = 2; col < groups.header.size(); ++col) {
      std::stringstream in(groups.header[col]);
      std::string p;
      while (std::getline(in, p, ',')) {
        for (const Row& r : groups.rows) {
          // Classes start after the 25 scalars, so class 0 is field 25 and class 41 is field 66;
          // the third table goes on at 67 and ends at 93.
          e[std::atoi(p.c_str()) - 1].at(25 + std::atoi(r[0].c_str())) = std::atoi(r[col].c_str());
        }
      }
    }
    FillInOrder(tables[2], Range(25 + 42, 27), e);
    compared += CompareAll("Lowball", kLowballValues, e);
  }
  {
    // Nothing reads the Trash block: zero.
    compared += CompareAll("Trash", kTrashValues, Expected(10, std::vector<int>(22, 0)));
  }
  // The twelve blocks have 432 fields together, times ten personalities. A block that returned
  // early would leave the total short.
  EXPECT_EQ(compared, 4320);
}

TEST_F(PersonalityTables, LowballWeightsAndScalesAreTheExactDoubles) {
  const Table& t = Block("LowballWeights")[0];
  ASSERT_EQ(t.rows.size(), 10u);
  for (int p = 0; p < 10; ++p) {
    // Rows are taken in personality order: cells 1..7 hold the weights and cells 8..10 the scales.
    const Row& r = t.rows[p];
    for (int w = 0; w < 7; ++w) EXPECT_EQ(kLowballFinishedWeights[p][w], std::atoi(r[1 + w].c_str()));
    for (int s = 0; s < 3; ++s) {
      const std::string& cell = r[8 + s];
      const size_t slash = cell.find('/');
      // A scale is written either as a decimal or as a fraction. A cell "1/3" is divided as
      // doubles, so the comparison can be exact with no tolerance.
      const double want = slash == std::string::npos
                              ? std::strtod(cell.c_str(), nullptr)
                              : std::strtod(cell.substr(0, slash).c_str(), nullptr) /
                                    std::strtod(cell.substr(slash + 1).c_str(), nullptr);
      EXPECT_EQ(kLowballDrawScales[p][s], want) << "personality " << p + 1 << " scale " << s + 1;
    }
  }
}

// Classes 42..68 are stored but can also be computed from the weights. Changing a weight without
// updating these 27 values for that personality fails here.
TEST_F(PersonalityTables, LowballDrawingClassesFollowFromTheWeights) {
  for (int16_t p = 1; p <= 10; ++p) {
    int16_t computed[27];
    ComputeLowballDrawingClasses(p, computed);
    for (int c = 0; c < 27; ++c) {
      EXPECT_EQ(computed[c], kLowballValues[p - 1][kLowballClassValue + 42 + c])
          << "personality " << p << " class " << 42 + c;
    }
  }
}

TEST_F(PersonalityTables, CincinnatiHoldingCountsMatchTheDesignText) {
  const Table& t = Block("HoldingCounts")[0];
  ASSERT_EQ(t.rows.size(), 27u);
  for (int c = 0; c < 27; ++c) {
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(kCincinnatiHoldingCounts[c][k], std::atol(t.rows[c][1 + k].c_str())) << "class " << c + 1;
    }
  }
  // The first class covers every holding, so its nine counts must add up to the ways of choosing 4
  // cards from 52: 52 * 51 * 50 * 49 / 24 = 270725.
  int64_t total = 0;
  for (int k = 0; k < 9; ++k) total += kCincinnatiHoldingCounts[0][k];
  EXPECT_EQ(total, 270725) << "the four-card sets";
}

TEST(Personality, CharacterIdsMapToPersonalities) {
  // Ids 0..9 reach each of the ten personalities once; any id tried outside that range falls back
  // to personality 1.
  const int want[10] = {2, 7, 6, 5, 1, 3, 4, 8, 9, 10};
  for (int id = 0; id < 10; ++id) EXPECT_EQ(PersonalityForCharacter(id), want[id]) << id;
  for (int id : {-1, 10, 100, 101}) EXPECT_EQ(PersonalityForCharacter(id), 1) << id;
}

TEST(Personality, BetSizeSharesOfEveryModeAddUpTo100) {
  for (int p = 0; p < 10; ++p) {
    for (int mode = 0; mode < 3; ++mode) {
      int sum = 0;
      // A mode takes every third field: mode 0 adds up fields 0, 3, 6, 9 and 12.
      for (int share = 0; share < 5; ++share) sum += kBetSizeValues[p][share * 3 + mode];
      EXPECT_EQ(sum, 100) << "personality " << p + 1 << " mode " << mode + 1;
    }
  }
}

// Each block must start where the one before it ends, with no gap or overlap, in the order of the
// enum values. A resized block therefore shifts the offsets of all that follow.
TEST(Personality, BlocksFollowEachOtherInTheirOrder) {
  int16_t offset = 0;
  for (int16_t m = 0; m < kPokerAIModuleCount; ++m) {
    const PokerAIModuleInfo info = GetModuleInfo(static_cast<PokerAIModule>(m));
    EXPECT_EQ(info.offset, offset) << "module " << m;
    offset = static_cast<int16_t>(offset + info.size);
  }
  EXPECT_EQ(offset, 432);
}

}  // namespace
}  // namespace poker
