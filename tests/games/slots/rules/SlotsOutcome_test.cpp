// The outcome of a pull: the classic machines' returns against a count of
// every stop combination made here by a scorer of its own, the video
// machines' outcome draw against the rows' chances, what the reels show for
// every row, and worked examples of the pay tables.

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

#include "games/slots/rules/SlotsOutcome.h"
#include "games/slots/rules/SlotsReturn.h"
#include "games/slots/rules/SlotsTypes.h"

namespace slots {
namespace {

// The strips as the text gives them, typed in again, so a transcription fault
// of the generator shows up.
struct StripText {
  // Each strip is one string of single-digit symbols in stop order, reels[0] being the first reel.
  // The string's length settles nothing by itself: the digit count is compared with the machine's
  // stopsPerReel.
  int32_t type;
  const char* reels[3];
};
// Types 0 to 12 have twenty stops a reel, while the listed types from 13 up have five or seven. A
// type that is absent here is not checked by the strip test.
const StripText kStripTexts[] = {
    {0, {"3 4 2 0 2 3 1 3 0 2 3 1 3 5 0 2 3 6 1 2", "1 2 0 6 4 0 3 1 1 2 5 4 3 1 4 0 2 2 1 4",
         "4 4 4 0 0 3 5 2 1 0 4 6 4 3 0 2 3 4 4 0"}},
    {5, {"0 2 3 6 0 1 2 0 3 2 3 0 5 2 4 3 1 0 6 2", "1 0 2 4 5 3 1 2 4 3 1 2 0 3 1 1 0 4 6 4",
         "0 4 0 4 3 2 1 5 1 0 3 2 4 0 1 3 4 4 0 6"}},
    {2, {"3 2 3 0 6 3 2 3 3 4 1 0 2 5 2 3 1 2 0 4", "1 2 4 0 3 1 2 4 3 5 4 1 2 1 0 3 1 2 6 4",
         "0 4 0 4 3 2 6 4 3 0 1 2 4 0 5 3 4 1 0 2"}},
    {8, {"0 4 3 2 1 3 0 1 2 3 6 1 3 2 0 1 2 5 3 2", "1 2 4 3 0 4 2 1 1 1 0 4 1 2 3 5 3 0 1 6",
         "4 0 3 4 0 2 4 3 0 4 5 4 0 4 0 2 3 6 4 0"}},
    {10, {"3 3 2 1 2 3 5 1 3 2 4 3 0 3 2 6 3 2 1 6", "2 1 3 4 6 2 4 1 1 1 3 4 2 1 2 3 4 5 1 4",
          "0 4 3 0 5 4 0 4 2 0 4 4 6 3 4 0 4 2 4 3"}},
    {6, {"3 2 3 1 5 2 4 3 0 1 2 3 2 6 2 3 1 3 4 5", "4 1 2 3 4 2 1 6 4 3 1 5 1 2 1 4 3 4 2 1",
         "4 3 4 2 4 3 6 2 4 0 3 4 2 3 4 5 4 0 4 1"}},
    {12, {"2 3 1 3 2 1 5 3 6 0 3 2 3 2 4 1 2 3 6 3", "1 4 3 2 1 3 1 4 2 6 4 1 2 4 5 1 2 4 1 3",
          "4 4 3 0 0 4 3 4 4 0 2 3 4 5 0 2 4 4 6 0"}},
    {11, {"0 3 1 2 3 0 2 1 2 4 0 3 2 3 0 3 0 4 5 6", "2 1 0 0 1 2 3 4 1 2 6 3 0 3 1 4 2 4 5 0",
          "1 0 5 0 3 2 0 1 2 0 3 6 3 2 4 4 2 4 0 4"}},
    {13, {"0 1 2 3 4", "3 1 4 2 0", "4 0 2 1 3"}},
    {20, {"0 1 2 3 4 5 6", "1 6 5 3 0 2 4", "1 4 5 2 3 0 6"}},
    {22, {"0 1 2 3 4 5 6", "1 4 0 3 5 2 6", "0 4 5 6 2 1 3"}},
};

// Turns a strip's text into its symbols, one per digit character, and skips whatever else it
// meets. "3 4 2" gives {3, 4, 2}, but a symbol written "10" would come out as 1 and 0, so the
// texts must keep to one digit per symbol.
std::vector<int32_t> Numbers(const char* text) {
  std::vector<int32_t> out;
  for (const char* p = text; *p; ++p) {
    if (*p >= '0' && *p <= '9') out.push_back(*p - '0');
  }
  return out;
}

TEST(SlotsTables, StripsAgreeWithTheTextTypedAgain) {
  for (const StripText& s : kStripTexts) {
    for (int32_t reel = 0; reel < 3; ++reel) {
      const std::vector<int32_t> want = Numbers(s.reels[reel]);
      // A fatal check, because the loop below indexes want and the strip by the same stop; with
      // unequal lengths one of them would be read past its end or left partly unchecked.
      ASSERT_EQ(static_cast<int32_t>(want.size()), MachineTypeOf(s.type).stopsPerReel) << s.type;
      for (int32_t stop = 0; stop < static_cast<int32_t>(want.size()); ++stop) {
        EXPECT_EQ(SymbolAt(s.type, reel, stop), want[stop]) << "type " << s.type << " reel " << reel << " stop " << stop;
      }
    }
  }
}

// Pays typed in again from the text: type, coins, the row pays.
struct PayText {
  // One column of a type's pay table: pays[row] is what that row pays when this many coins are in.
  // The other columns of the type are not compared.
  int32_t type, coins;
  std::vector<int32_t> pays;
};
const PayText kPayTexts[] = {
    {4, 3, {6, 15, 30, 60, 150, 300, 5000}},  {2, 2, {4, 10, 20, 40, 100, 200, 2500}},
    {8, 3, {6, 15, 30, 60, 150, 300, 3000}},  {9, 2, {4, 10, 20, 28, 36, 36, 250, 500}},
    {10, 4, {8, 20, 40, 80, 80, 80, 200, 400, 2500}}, {11, 1, {5, 7, 10, 20, 20, 100, 100, 50}},
    {12, 3, {12, 30, 60, 84, 108, 300, 1000, 30}},   {19, 1, {2400, 1199, 400, 300, 200, 150, 120, 100, 80, 60}},
    {16, 2, {5000, 600, 240, 200, 160, 80, 80, 60, 40}}, {22, 3, {3000, 3000, 3000, 600, 120, 60, 30, 15, 6}},
};

TEST(SlotsTables, PaysAgreeWithTheTextTypedAgain) {
  for (const PayText& p : kPayTexts) {
    // The row count must agree before the loop, since pays is indexed up to PayRowCount.
    ASSERT_EQ(PayRowCount(p.type), static_cast<int32_t>(p.pays.size())) << p.type;
    for (int32_t row = 0; row < PayRowCount(p.type); ++row) {
      EXPECT_EQ(RowPay(p.type, row, p.coins), p.pays[row]) << "type " << p.type << " row " << row;
    }
  }
  // More coins than the machine takes pay 0 rather than the pay of the last column.
  EXPECT_EQ(RowPay(2, 0, 3), 0) << "type 2 takes two coins";
  EXPECT_EQ(RowPay(7, 8, 5), 5000);
}

// A scorer of its own: the line's best matching row, the later of equal pays;
// the jackpot row of the text is the one of 6 6 6.
struct Scored {
  // A row of -1 means that no pattern matched. The jackpot flag is kept apart from the best row,
  // so it holds even if another matching row is the one that pays.
  int32_t row = -1, pay = 0;
  bool jackpot = false;
};
// Takes the stops of the three reels, reads their symbols and tries the rows of the type in order.
// It shares the patterns and pays with the game's code but not its choice of row, which is what
// the comparison tests.
Scored ScoreLine(int32_t type, int32_t coins, int32_t a, int32_t b, int32_t c) {
  const ClassicRules& rules = ClassicRulesOf(type);
  const int32_t sym[3] = {SymbolAt(type, 0, a), SymbolAt(type, 1, b), SymbolAt(type, 2, c)};
  Scored best;
  for (int32_t row = 0; row < rules.rows; ++row) {
    bool match = true;
    // kAny in a pattern accepts whatever the reel shows, so several rows can match one line and
    // the best must be picked.
    for (int32_t r = 0; r < 3; ++r) match = match && (rules.patterns[row][r] == kAny || rules.patterns[row][r] == sym[r]);
    if (!match) continue;
    const int32_t pay = RowPay(type, row, coins);
    if (rules.patterns[row][0] == 6 && rules.patterns[row][1] == 6 && rules.patterns[row][2] == 6) best.jackpot = true;
    // With >= the later of two equal pays wins. Rows 4 and 5 of type 9 both pay 36 at two coins,
    // so a line matching both is scored as row 5. A strict > would keep row 4.
    if (pay >= best.pay) best.row = row, best.pay = pay;
  }
  return best;
}

// Walks all 20 x 20 x 20 = 8000 stop combinations for each coin count and compares the exact
// fraction, so no rounding tolerance is needed.
TEST(SlotsExact, ClassicReturnsMatchACountOfEveryStopCombination) {
  for (int32_t type = 0; type < kClassicTypeCount; ++type) {
    for (int32_t coins = 1; coins <= MachineTypeOf(type).maxCoins; ++coins) {
      // On a three-line machine each coin buys a line, so the coins set how many of the three
      // scored lines count. Other machines score only the middle line.
      const int32_t lines = IsThreeLine(type) ? coins : 1;
      int64_t halves = 0;
      for (int32_t a = 0; a < 20; ++a) {
        for (int32_t b = 0; b < 20; ++b) {
          for (int32_t c = 0; c < 20; ++c) {
            // The two diagonals move the outer reels one stop in opposite directions and leave the
            // middle reel alone. Adding 19 modulo 20 steps back by one without going negative: a =
            // 0, c = 0 gives stops 1, b, 19 and then 19, b, 1.
            const Scored line[3] = {ScoreLine(type, coins, a, b, c),
                                    ScoreLine(type, coins, (a + 1) % 20, b, (c + 19) % 20),
                                    ScoreLine(type, coins, (a + 19) % 20, b, (c + 1) % 20)};
            int64_t win = 0;
            bool jackpot = false;
            for (int32_t l = 0; l < lines; ++l) win += line[l].pay, jackpot = jackpot || line[l].jackpot;
            // The jackpot amount replaces the sum of all lines here; it is not added to it.
            if (type == 11 && jackpot) win = kDefaultJackpotDollars;
            // Wins are summed in halves of a credit so that type 12's jackpot stays an integer. It
            // counts as the mean of 100 and 5099, which is 2599.5, or 5199 halves.
            halves += (type == 12 && jackpot) ? 100 + 5099 : 2 * win;
          }
        }
      }
      // The amount staked over all combinations, doubled to match the half credits of the sum.
      const int64_t den = 2LL * 8000 * coins;
      // Both sides are compared in lowest terms. For type 0 with three coins the stake is 48000
      // halves and the known return 569/600, so the halves paid are 45520 and the divisor is 80.
      const int64_t g = std::gcd(halves, den);
      const ExactReturn r = ComputeExactReturn(type, coins);
      EXPECT_EQ(r.numerator, halves / g) << "type " << type << " coins " << coins;
      EXPECT_EQ(r.denominator, den / g) << "type " << type << " coins " << coins;
      EXPECT_EQ(r.cases, 8000);
    }
  }
}

TEST(SlotsExact, KnownReturnsOfThePayTables) {
  // Worked by hand from the strips: type 0 with three coins, 1 as the first
  // symbol 2 times in 20 on reel 1 and so on.
  struct Case {
    // The expected return as a reduced fraction: 569/600 is about 94.8 percent. Types 13, 15 and
    // 18 are video machines, which the count of stop combinations above does not reach.
    int32_t type, coins;
    int64_t num, den;
  } cases[] = {{0, 3, 569, 600}, {3, 1, 799, 800}, {13, 1, 193, 200}, {15, 2, 99, 100}, {18, 1, 19, 20}};
  for (const Case& c : cases) {
    const ExactReturn r = ComputeExactReturn(c.type, c.coins);
    EXPECT_EQ(r.numerator, c.num) << c.type;
    EXPECT_EQ(r.denominator, c.den) << c.type;
  }
}

// Feeds each possible draw from 0 to kOutcomeChances - 1 through OutcomeOfDraw once, so the counts
// are exact and not a random sample.
TEST(SlotsVideo, TheDrawGivesEveryRowExactlyItsChancesAndTheRestLoses) {
  for (int32_t type = kFirstVideoType; type < kTypeCount; ++type) {
    const VideoRules& rules = VideoRulesOf(type);
    std::vector<int32_t> counts(rules.rows + 1, 0);
    for (int32_t r = 0; r < kOutcomeChances; ++r) {
      const int32_t row = OutcomeOfDraw(type, r);
      // Losing draws come back negative and go into the extra slot after the last row.
      ++counts[row < 0 ? rules.rows : row];
    }
    int32_t wins = 0;
    for (int32_t row = 0; row < rules.rows; ++row) {
      EXPECT_EQ(counts[row], rules.row[row].chances) << "type " << type << " row " << row;
      // The probability is stored as a fraction beside the whole-number chances, so the two must
      // be kept in step when a row is changed.
      EXPECT_NEAR(rules.row[row].probability * kOutcomeChances, rules.row[row].chances, 1e-6);
      wins += counts[row];
    }
    EXPECT_EQ(wins + counts[rules.rows], kOutcomeChances);
    EXPECT_GT(counts[rules.rows], 0) << "some pulls lose";
    EXPECT_EQ(counts[0], rules.row[0].chances);
    // Row 0 takes the lowest draws.
    EXPECT_EQ(OutcomeOfDraw(type, 0), 0);
  }
  EXPECT_EQ(VideoRulesOf(16).row[0].chances, 1);
  EXPECT_EQ(VideoRulesOf(22).row[2].chances, 1);
  // The jackpot rows are the first ones of the table. Type 22 has three of them, rows 0 to 2,
  // which each pay 3000 at three coins.
  EXPECT_EQ(VideoRulesOf(22).jackpotRows, 3);
  EXPECT_EQ(VideoRulesOf(21).jackpotRows, 1);
}

// What a row may show, judged here from its description alone.
bool Shows(const Layout& l, const int32_t s[3], int32_t stops) {
  auto count = [&](int32_t v) { return (s[0] == v) + (s[1] == v) + (s[2] == v); };
  auto inSet = [&](int32_t v) { return v == l.a || v == l.b || v == l.c; };
  const bool allSame = s[0] == s[1] && s[1] == s[2];
  for (int32_t r = 0; r < 3; ++r) {
    if (s[r] < 0 || s[r] >= stops) return false;
  }
  switch (l.kind) {
    case Placement::kExact: return s[0] == l.a && s[1] == l.b && s[2] == l.c;
    // Repeats are allowed as long as the three are not all alike: with a, b, c as 0, 1, 2, the
    // reels may show 0 0 1 but not 1 1 1.
    case Placement::kMixed: return inSet(s[0]) && inSet(s[1]) && inSet(s[2]) && !allSame;
    case Placement::kMixedNoSequence:
      // As kMixed, but a, b, c in that very order is barred too: 2 1 0 passes where 0 1 2 does
      // not.
      return inSet(s[0]) && inSet(s[1]) && inSet(s[2]) && !allSame && !(s[0] == l.a && s[1] == l.b && s[2] == l.c);
    case Placement::kTwoOf: {
      // two reels show a; the third is not b (it may be a again when b differs)
      if (count(l.a) == 3) return l.a != l.b;
      if (count(l.a) != 2) return false;
      for (int32_t r = 0; r < 3; ++r) {
        // With exactly two reels on a, the one that differs decides: it may be anything but b.
        if (s[r] != l.a) return s[r] != l.b;
      }
      return false;
    }
    case Placement::kExactlyOne: return count(l.a) == 1;
    // Needs a reel showing a whose two neighbours differ from each other. One of them may be a
    // again: for a = 1, both 1 2 3 and 1 1 2 pass, while 1 2 2 and 1 1 1 fail.
    case Placement::kOneAndTwoDifferent: {
      for (int32_t r = 0; r < 3; ++r) {
        if (s[r] != l.a) continue;
        const int32_t x = s[(r + 1) % 3], y = s[(r + 2) % 3];
        if (x != y) return true;
      }
      return false;
    }
    // Three of a is left out, so this means one or two reels showing it.
    case Placement::kAtLeastOne: return count(l.a) >= 1 && count(l.a) <= 2;
  }
  return false;
}

TEST(SlotsVideo, EveryPullShowsItsRowAndLosingPullsShowNothingThatPays) {
  Random random;
  random.Seed(77);
  for (int32_t type = kFirstVideoType; type < kTypeCount; ++type) {
    const VideoRules& rules = VideoRulesOf(type);
    OutcomeMemory memory(1000, false);
    // No symbol is -1, so these values cannot equal a real losing layout.
    int32_t previous[3] = {-1, -1, -1};
    bool lastLost = false;
    std::set<int32_t> rowsSeen;
    for (int32_t p = 0; p < 200000; ++p) {
      // Cycles through the coin counts, 1, 2, 3, 1 and so on for a machine of three coins, so the
      // pay columns are all exercised.
      const int32_t coins = 1 + p % MachineTypeOf(type).maxCoins;
      const Pull pull = DecidePull(type, coins, false, memory, random);
      int32_t s[3];
      for (int32_t r = 0; r < 3; ++r) s[r] = pull.Symbol(type, r);
      if (pull.outcome >= 0) {
        const OutcomeRow& row = rules.row[pull.outcome];
        // A row with half set has two layouts and may show either one; otherwise only the first is
        // accepted.
        ASSERT_TRUE(Shows(row.first, s, rules.stops) || (row.half && Shows(row.second, s, rules.stops)))
            << "type " << type << " row " << pull.outcome << " shows " << s[0] << s[1] << s[2];
        EXPECT_EQ(pull.winCredits, row.pays[coins - 1]);
        EXPECT_EQ(pull.jackpotHit, pull.outcome < rules.jackpotRows);
        EXPECT_EQ(pull.lineResults[0], pull.outcome);
        rowsSeen.insert(pull.outcome);
        lastLost = false;
      } else {
        EXPECT_EQ(pull.winCredits, 0);
        EXPECT_EQ(pull.lineResults[0], -1);
        for (int32_t k = 0; k < rules.rows; ++k) {
          const Layout& l = rules.row[k].first;
          // an exact paying combination never comes up on a losing pull
          if (l.kind == Placement::kExact) { ASSERT_FALSE(Shows(l, s, rules.stops)) << type << " row " << k; }
        }
        if (lastLost) {
          // Two losing pulls in succession must differ in at least one reel. A win in between
          // clears lastLost, after which the earlier losing layout may come up again.
          ASSERT_FALSE(s[0] == previous[0] && s[1] == previous[1] && s[2] == previous[2]) << "type " << type;
        }
        for (int32_t r = 0; r < 3; ++r) previous[r] = s[r];
        lastLost = true;
      }
      EXPECT_FALSE(pull.vehiclePrizeHit);
    }
    // Up to three rows may stay unseen, because some are very rare: row 0 of type 16 and row 2 of
    // type 22 have a single chance each.
    EXPECT_GE(static_cast<int32_t>(rowsSeen.size()), rules.rows - 3) << type;
  }
}

TEST(SlotsVideo, LosingLayoutRulesOfTheText) {
  struct Case {
    // The symbols on the three reels and whether a losing pull may show them. Order can matter:
    // type 15 allows 5 4 3 but not 3 4 5.
    int32_t type;
    int32_t s[3];
    bool allowed;
  } cases[] = {
      {13, {1, 2, 3}, true},  {13, {2, 3, 4}, false}, {13, {1, 1, 1}, false}, {14, {3, 0, 3}, false},
      {14, {3, 4, 5}, true},  {15, {0, 1, 2}, false}, {15, {2, 1, 0}, false}, {15, {3, 4, 5}, false},
      {15, {5, 4, 3}, true},  {16, {4, 5, 6}, false}, {17, {0, 5, 1}, false}, {18, {1, 0, 3}, false},
      {19, {0, 0, 0}, true},  {19, {2, 2, 2}, false}, {19, {0, 2, 1}, false}, {20, {6, 5, 4}, false},
      {20, {4, 5, 6}, true},  {21, {2, 1, 3}, false}, {21, {2, 3, 4}, true},  {22, {6, 4, 5}, false},
      {22, {0, 1, 2}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(LosingLayoutAllowed(c.type, c.s), c.allowed) << c.type;
}

// Stops on the middle row that show the given symbols.
Pull LineOf(int32_t type, int32_t coins, const int32_t stops[3]) {
  // Puts the same stops on all three lines and has EvaluateLines score them. A three-line machine
  // therefore wins the same amount on each line played.
  Pull pull;
  for (int32_t r = 0; r < 3; ++r) pull.lineStops[0][r] = stops[r];
  for (int32_t l = 1; l < 3; ++l) {
    for (int32_t r = 0; r < 3; ++r) pull.lineStops[l][r] = stops[r];
  }
  EvaluateLines(type, coins, pull);
  return pull;
}

// Finds the first stop showing the symbol, or -1 if the reel lacks it. The search covers twenty
// stops, so it is meant for the classic types only.
int32_t StopOf(int32_t type, int32_t reel, int32_t symbol) {
  for (int32_t s = 0; s < 20; ++s) {
    if (SymbolAt(type, reel, s) == symbol) return s;
  }
  return -1;
}

TEST(SlotsClassic, ExamplesOfTheText) {
  struct Case {
    const char* what;
    int32_t type, coins;
    int32_t symbols[3];
    // The expected row, -1 for none, and the pay of a single line at those coins.
    int32_t row, win;
  } cases[] = {
      {"1 1 x pays row 1 only", 0, 1, {1, 1, 0}, 1, 5},
      {"x 1 1 pays nothing", 4, 1, {0, 1, 1}, -1, 0},
      {"1 x x pays row 0", 5, 2, {1, 0, 0}, 0, 4},
      {"4 4 4 on type 6", 6, 1, {4, 4, 4}, 4, 18},
      {"4 4 6 on type 9", 9, 1, {4, 4, 6}, 5, 18},
      {"5 5 5 on type 7", 7, 5, {5, 5, 5}, 6, 250},
      {"5 5 6 pays more on type 10", 10, 5, {5, 5, 6}, 7, 500},
      {"the coins choose the column", 3, 3, {5, 5, 5}, 5, 300},
      {"2 5 2 on type 11", 11, 1, {2, 5, 2}, 7, 50},
      {"6 6 6 on type 2", 2, 2, {6, 6, 6}, 6, 2500},
  };
  for (const Case& c : cases) {
    int32_t stops[3];
    for (int32_t r = 0; r < 3; ++r) stops[r] = StopOf(c.type, r, c.symbols[r]);
    // A symbol missing from a reel would leave -1 as a stop, so the case ends here before LineOf
    // uses it.
    ASSERT_TRUE(stops[0] >= 0 && stops[1] >= 0 && stops[2] >= 0) << c.what;
    const Pull p = LineOf(c.type, c.coins, stops);
    EXPECT_EQ(p.lineResults[0], c.row) << c.what;
    // The repeated line pays once per coin on a three-line machine, up to three times. Type 11
    // with one coin is thus 50 x 1, while a one-line machine expects the table's win as it stands.
    EXPECT_EQ(p.winCredits, IsThreeLine(c.type) ? c.win * (c.coins >= 3 ? 3 : c.coins) : c.win) << c.what;
  }
}

TEST(SlotsClassic, JackpotRowSetsTheVehicleOnlyWithTheMostCoinsAndOnlyOnOneLineMachines) {
  for (int32_t type = 0; type <= 12; ++type) {
    int32_t stops[3];
    for (int32_t r = 0; r < 3; ++r) stops[r] = StopOf(type, r, 6);
    for (int32_t coins = 1; coins <= MachineTypeOf(type).maxCoins; ++coins) {
      const Pull p = LineOf(type, coins, stops);
      EXPECT_TRUE(p.jackpotHit) << type;
      // The jackpot flag is raised at any coin count, but the vehicle needs the full coins as well
      // and never comes from a three-line machine.
      EXPECT_EQ(p.vehiclePrizeHit, !IsThreeLine(type) && coins == MachineTypeOf(type).maxCoins) << type;
    }
  }
}

TEST(SlotsClassic, ThreeLineMachinesPlayOneLinePerCoin) {
  // Reel stops whose diagonal from top left shows 6 6 6 and middle row nothing.
  const int32_t type = 11;
  Pull pull;
  const int32_t six[3] = {StopOf(type, 0, 6), StopOf(type, 1, 6), StopOf(type, 2, 6)};
  pull.lineStops[0][0] = 0, pull.lineStops[0][1] = 0, pull.lineStops[0][2] = 0;  // 0 2 1: nothing
  pull.lineStops[1][0] = six[0], pull.lineStops[1][1] = six[1], pull.lineStops[1][2] = six[2];
  pull.lineStops[2][0] = six[0], pull.lineStops[2][1] = six[1], pull.lineStops[2][2] = six[2];
  EvaluateLines(type, 1, pull);
  EXPECT_EQ(pull.winCredits, 0);
  EXPECT_FALSE(pull.jackpotHit);
  EvaluateLines(type, 2, pull);
  EXPECT_EQ(pull.winCredits, 100);
  EXPECT_TRUE(pull.jackpotHit);
  // The same pull is scored again, and 200 is two lines of 100. The total would be 300 if the win
  // of the call before were carried over.
  EvaluateLines(type, 3, pull);
  EXPECT_EQ(pull.winCredits, 200);
  EXPECT_EQ(pull.lineResults[0], -1);
  EXPECT_EQ(pull.lineResults[2], 6);
}

TEST(SlotsPull, HitJackpotShowsSixSixSixOrRowZeroOnEveryType) {
  Random random;
  random.Seed(3);
  OutcomeMemory memory(1000, false);
  for (int32_t type = 0; type < kTypeCount; ++type) {
    for (int32_t coins = 1; coins <= MachineTypeOf(type).maxCoins; ++coins) {
      // Passing true forces the jackpot. A video machine then takes outcome 0 with its normal pay,
      // and a classic one shows 6 on each reel.
      const Pull p = DecidePull(type, coins, true, memory, random);
      EXPECT_TRUE(p.jackpotHit) << type;
      if (IsVideo(type)) {
        EXPECT_EQ(p.outcome, 0);
        EXPECT_EQ(p.winCredits, RowPay(type, 0, coins));
      } else {
        for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(p.Symbol(type, r), 6) << type;
      }
    }
  }
}

TEST(SlotsPull, ThreeLineStopsFollowTheReelsRows) {
  Random random;
  random.Seed(9);
  OutcomeMemory memory(1000, false);
  for (int32_t i = 0; i < 2000; ++i) {
    const Pull p = DecidePull(12, 3, false, memory, random);
    EXPECT_EQ(p.lineStops[1][0], WrapStop(p.lineStops[0][0] + 1, 20));
    EXPECT_EQ(p.lineStops[1][2], WrapStop(p.lineStops[0][2] - 1, 20));
    EXPECT_EQ(p.lineStops[2][0], WrapStop(p.lineStops[0][0] - 1, 20));
    EXPECT_EQ(p.lineStops[2][2], WrapStop(p.lineStops[0][2] + 1, 20));
    EXPECT_EQ(p.lineStops[1][1], p.lineStops[0][1]);
  }
  EXPECT_EQ(WrapStop(-1, 20), 19);
  EXPECT_EQ(WrapStop(20, 20), 0);
  EXPECT_EQ(WrapStop(7, 20), 7);
}

TEST(SlotsPull, TheThousandthPullReseedsBeforeItsOwnDraws) {
  Random random;
  random.Seed(5);
  OutcomeMemory memory(1000, true);
  // Stops one short of the interval, so that the next call is the one that brings the counter back
  // to 0.
  for (int32_t i = 0; i < 999; ++i) DecidePull(0, 1, false, memory, random);
  EXPECT_EQ(memory.pullCounter, 999);
  DecidePull(0, 1, false, memory, random);
  EXPECT_EQ(memory.pullCounter, 0);
  EXPECT_NE(random.GetSeed(), 5u);
  // Reset clears the counter and the remembered losing layout but keeps the reseed interval given
  // at construction.
  memory.Reset();
  EXPECT_EQ(memory.pullCounter, 0);
  EXPECT_EQ(memory.previousLosing[0], -1);
  EXPECT_EQ(memory.reseedInterval, 1000);
}

}  // namespace
}  // namespace slots
