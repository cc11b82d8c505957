// The generated tables read a second way: the house way's rules as written, which
// they were made from, are parsed here again and compared, and the two-pair and
// full house thresholds are checked through the house way itself.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowTables.h"
#include "tests/games/paigow/rules/PaigowTest_support.h"

namespace paigow {
namespace {

/// "2", "2, 3" or "5..8" as the list of ranks.
std::vector<int32_t> Ranks(const std::string& spec) {
  // A range has to match the whole text; otherwise each number found is taken as a rank of its
  // own, so "5..8" gives four ranks and "2, 3" gives two.
  std::smatch m;
  std::vector<int32_t> out;
  if (std::regex_match(spec, m, std::regex(R"((\d+)\.\.(\d+))"))) {
    for (int32_t r = std::stoi(m[1]); r <= std::stoi(m[2]); ++r) out.push_back(r);
    return out;
  }
  static const std::regex number(R"(\d+)");
  for (std::sregex_iterator it(spec.begin(), spec.end(), number), end; it != end; ++it)
    out.push_back(std::stoi((*it)[0]));
  return out;
}

std::vector<std::string> SourceLines() {
  std::vector<std::string> lines;
  // The array has no count; a null pointer ends it.
  for (const char* const* l = kHouseWaySource; *l; ++l) lines.emplace_back(*l);
  return lines;
}

/// Builds a holding of the given ranks (suits rotated so that no flush forms).
std::array<CardByte, kHoldingSize> Holding(const std::vector<int32_t>& ranks) {
  std::array<CardByte, kHoldingSize> out{};
  std::map<int32_t, int32_t> used;
  for (size_t i = 0; i < ranks.size(); ++i) out[i] = MakeCard(ranks[i], (used[ranks[i]]++ + static_cast<int32_t>(i)) % 4);
  return out;
}

bool Contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

/// The house way's type for a holding, or -1 when it is not of `category`.
int32_t TypeIf(PaigowAI& ai, const std::array<CardByte, kHoldingSize>& seven, int32_t category) {
  // Callers build holdings from ranks alone, which may also form a straight or another category.
  // The -1 lets them skip those instead of testing the wrong rule.
  CardByte hand[kHoldingSize];
  ToHandOrder(seven.data(), hand);
  ai.Analyse(hand);
  if (ai.GetCategory() != category) return -1;
  return ai.HandType(hand);
}

// Reads each row as high pair, low pairs, t1 and t2, and compares it with the generated table for
// all pairs of ranks. It then plays holdings whose highest singleton is t1, to see that the house
// way uses the same limits.
TEST(HouseWayTables, TwoPairThresholdsReadAgainAndPlayed) {
  const std::regex row(R"(^\| (\d+) \| ([\d., ]+) \| (\d+) \| (\d+) \|$)");
  std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> read;
  int32_t rows = 0;
  for (const std::string& line : SourceLines()) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    ++rows;
    for (int32_t lo : Ranks(m[2])) read[{std::stoi(m[1]), lo}] = {std::stoi(m[3]), std::stoi(m[4])};
  }
  // A changed row format would make the expression match nothing, and this count shows it.
  EXPECT_EQ(rows, 38);
  // Every pair of pair ranks: the table's threshold, or none (t1 = 15).
  PaigowAI ai;
  int32_t checked = 0;
  for (int32_t hi = 3; hi <= 14; ++hi) {
    for (int32_t lo = 2; lo < hi; ++lo) {
      int32_t t1 = kNoThreshold, t2 = 0;
      for (int32_t i = 0; i < kTwoPairThresholdCount; ++i) {
        const TwoPairThreshold& t = kTwoPairThresholds[i];
        if (t.hi == hi && lo >= t.loFirst && lo <= t.loLast) t1 = t.t1, t2 = t.t2;
      }
      const auto it = read.find({hi, lo});
      // Pairs that appear in neither place agree as well, so a row found on one side only fails.
      EXPECT_EQ(t1, it == read.end() ? kNoThreshold : it->second.first) << hi << " over " << lo;
      EXPECT_EQ(t2, it == read.end() ? 0 : it->second.second) << hi << " over " << lo;
      if (t1 == kNoThreshold) continue;
      // Singletons just at the threshold keep the pairs together; one below splits.
      for (int32_t s2 = 2; s2 < t1; ++s2) {
        for (int32_t s3 = 2; s3 < s2; ++s3) {
          const std::vector<int32_t> ranks = {hi, hi, lo, lo, t1, s2, s3};
          // The five ranks must differ, or the holding would have a third pair or three of a kind.
          if (Contains({hi, lo}, t1) || Contains({hi, lo, t1}, s2) || Contains({hi, lo, t1, s2}, s3)) continue;
          // Holding gives these places the suits 0 2 2 0 0 1 2, at most three of one suit, so no
          // flush can form.
          const int32_t type = TypeIf(ai, Holding(ranks), kCatTwoPair);
          if (type < 0) continue;
          // With the highest singleton at t1, the second one decides: at t2 or above the pairs
          // stay together as type 3, below it they split as type 2.
          EXPECT_EQ(type, s2 >= t2 ? 3 : 2) << hi << hi << lo << lo << " " << t1 << " " << s2 << " " << s3;
          ++checked;
          // One holding is enough for each s2, so only the lowest third singleton that leaves a
          // plain two pair is played.
          break;
        }
      }
    }
  }
  EXPECT_GT(checked, 300);
}

// Reads for each three of a kind t and pair p the rank that s2, the singleton beside the ace, must
// exceed. The row for 13 gives 11 for threes and fours and 10 for deuces, so kings full of threes
// stay together with ace-queen and split with ace-jack.
TEST(HouseWayTables, FullHouseRowsReadAgainAndPlayed) {
  const std::regex row(R"(^\| ([\d., ]+) \| (.*) \|$)");
  const std::regex clause(R"(p ([\d., ]+): (?:s2 )?above (\d+))");
  std::map<std::pair<int32_t, int32_t>, int32_t> read;  // (t, p) -> s2 must be above
  bool inTable = false;
  for (const std::string& line : SourceLines()) {
    // The table is found by the text of its first row, which is then parsed like the others; an
    // edit to that row has to be made here too.
    if (line == "| 13 | p 3, 4: s2 above 11; p 2: above 10 |") inTable = true;
    if (!inTable) continue;
    std::smatch m;
    // The first line that is not a row ends the table, so later tables are not read into it.
    if (!std::regex_match(line, m, row)) break;
    const std::string body = m[2];
    for (int32_t t : Ranks(m[1])) {
      for (std::sregex_iterator it(body.begin(), body.end(), clause), end; it != end; ++it) {
        for (int32_t p : Ranks((*it)[1])) read[{t, p}] = std::stoi((*it)[2]);
      }
    }
  }
  EXPECT_EQ(read.size(), 61u);
  PaigowAI ai;
  int32_t checked = 0;
  for (int32_t t = 2; t <= 14; ++t) {
    for (int32_t p = 2; p <= 8; ++p) {
      if (p == t) continue;
      const auto it = read.find({t, p});
      for (int32_t s2 = 10; s2 <= 13; ++s2) {
        if (s2 == t) continue;
        const int32_t type = TypeIf(ai, Holding({t, t, t, p, p, 14, s2}), kCatFullHouse);
        // With t = 14 the added ace makes four aces, which is no full house, so such holdings drop
        // out here.
        if (type < 0) continue;
        const bool keep = it != read.end() && s2 > it->second;
        EXPECT_EQ(type, keep ? 61 : 60) << t << " full of " << p << " with ace and " << s2;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 250);
}

TEST(HouseWayTables, FlushPairAndQuadsClausesReadAgain) {
  // "f2 = 13 and x below 11, or f2 below 13 and x below 10" -> clauses.
  std::vector<std::array<int32_t, 5>> read;
  const std::regex row(R"(^\| ([\d, ]+) \| (.*) \|$)");
  bool inTable = false;
  for (const std::string& line : SourceLines()) {
    if (line == "| 7 | f2 = 13 and x below 11 |") inTable = true;
    if (!inTable) continue;
    std::smatch m;
    // Rows of the full house table match the same expression, so "p " marks where this table is
    // over.
    if (!std::regex_match(line, m, row) || line.find("p ") != std::string::npos) break;
    std::string body = m[2];
    if (body == "never") continue;
    const std::vector<int32_t> r = Ranks(m[1]);
    size_t start = 0;
    while (start <= body.size()) {
      const size_t end = body.find(", or ", start);
      const std::string c = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::smatch f;
      // The limits 0 and 99 stand for a condition the clause does not mention.
      int32_t f2lo = 0, f2hi = 99, x = 99;
      if (std::regex_search(c, f, std::regex(R"(f2 = (\d+))"))) f2lo = f2hi = std::stoi(f[1]);
      // "Below" becomes an inclusive end: the example's second clause, f2 below 13 and x below 10,
      // gives 0, 12 and 10, while its first gives 13, 13 and 11.
      if (std::regex_search(c, f, std::regex(R"(f2 below (\d+))"))) f2hi = std::stoi(f[1]) - 1;
      if (std::regex_search(c, f, std::regex(R"(x below (\d+))"))) x = std::stoi(f[1]);
      read.push_back({r.front(), r.back(), f2lo, f2hi, x});
      if (end == std::string::npos) break;
      // Steps over the five characters of ", or ".
      start = end + 5;
    }
  }
  // Must stop the test on a mismatch, since the loop below indexes read by the table's count.
  ASSERT_EQ(static_cast<int32_t>(read.size()), kFlushPairClauseCount);
  for (int32_t i = 0; i < kFlushPairClauseCount; ++i) {
    const FlushPairClause& c = kFlushPairClauses[i];
    EXPECT_EQ(read[i], (std::array<int32_t, 5>{c.rankFirst, c.rankLast, c.f2First, c.f2Last, c.xBelow})) << i;
  }
  // The four of a kind sentence: "q = 10 with s1 = 14 or with s1 = 13 and s2 above 11".
  std::string sentence;
  for (const std::string& line : SourceLines()) {
    if (line.rfind("when q is below", 0) == 0) sentence = line;
  }
  ASSERT_FALSE(sentence.empty());
  int32_t clauses = 1;  // "q is below 7"
  static const std::regex condition(R"(s1 (=|at least) (\d+))");
  // Each mention of s1 opens one clause, so the example counts as two. Only the number of clauses
  // is compared, not their values.
  for (std::sregex_iterator it(sentence.begin(), sentence.end(), condition), end; it != end; ++it)
    ++clauses;
  EXPECT_EQ(clauses, kQuadsClauseCount);
}

TEST(HouseWayTables, HandTypeTextsReadAgain) {
  // The delimiter "re" is needed because the pattern itself contains a bracket followed by a
  // quote, which would end a plain raw string.
  const std::regex row(R"re(^\| (\d+) \| (\d+), (\d+) \| "(.*)" \| "(.*)" \|$)re");
  const std::regex reason(R"re(^- ([\d, ]+): "(.*)"$)re");
  int32_t rows = 0, reasons = 0;
  for (const std::string& line : SourceLines()) {
    std::smatch m;
    if (std::regex_match(line, m, row)) {
      const int32_t type = std::stoi(m[1]);
      ASSERT_LT(type, kHandTypeCount);
      // The second column gives the category and the place within it; the category's base plus
      // that place must come to the type.
      EXPECT_EQ(kHandTypeBase[std::stoi(m[2])] + std::stoi(m[3]), type);
      EXPECT_EQ(HandTypeCategory(type), std::stoi(m[2]));
      EXPECT_EQ(kHandTypeTexts[type].name, m[4].str());
      EXPECT_EQ(kHandTypeTexts[type].advice, m[5].str());
      ++rows;
    } else if (std::regex_match(line, m, reason)) {
      // One reason may serve several types, so reasons are counted by type and not by line.
      for (int32_t type : Ranks(m[1])) {
        EXPECT_EQ(kHandTypeTexts[type].reason, m[2].str()) << type;
        ++reasons;
      }
    }
  }
  EXPECT_EQ(rows, kHandTypeCount);
  EXPECT_EQ(reasons, kHandTypeCount);
}

}  // namespace
}  // namespace paigow
