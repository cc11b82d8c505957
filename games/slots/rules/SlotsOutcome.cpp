/*
 * Fixes a pull's result and the stops that show it. DecidePull clamps the coins, reseeds when due
 * and then splits by type. Video types draw a pay row first, choose symbols to suit it and look up
 * stops for them; classic types draw stops first and let EvaluateLines find the wins.
 * OutcomeMemory carries the reseed counter and the last losing video layout from pull to pull, so
 * the order of calls affects the results.
 */
#include "games/slots/rules/SlotsOutcome.h"

#include <ctime>

#include "platform/system/Debug.h"

namespace slots {
namespace {

// Both ends can come up: Between(random, 0, 2) draws from three values.
int32_t Between(Random& random, int32_t a, int32_t b) {
  return a + static_cast<int32_t>(random.Range(static_cast<uint32_t>(b - a + 1)));
}

// Returns 0 without drawing when c lies outside a..b. The test b > a keeps a range of one value
// from looping for ever.
int32_t BetweenExcept(Random& random, int32_t a, int32_t b, int32_t c) {
  if (c < a || c > b) return 0;
  int32_t value = Between(random, a, b);
  while (b > a && value == c) value = Between(random, a, b);
  return value;
}

bool SameTriple(const int32_t s[3], const int32_t t[3]) { return s[0] == t[0] && s[1] == t[1] && s[2] == t[2]; }

// Fills s with symbol numbers, not stops; ChooseOutcome turns them into stops afterwards. Random
// symbols come from 0 to stops - 1.
void PlaceLayout(int32_t stops, const Layout& l, Random& random, int32_t s[3]) {
  const int32_t last = stops - 1;
  switch (l.kind) {
    case Placement::kExact:
      s[0] = l.a, s[1] = l.b, s[2] = l.c;
      return;
    case Placement::kMixed: {
      const int32_t set[3] = {l.a, l.b, l.c};
      // Only the third reel is redrawn to break up three alike, so the set must hold at least two
      // different symbols or the loop would not end.
      for (int32_t r = 0; r < 3; ++r) s[r] = set[Between(random, 0, 2)];
      while (s[0] == s[1] && s[1] == s[2]) s[2] = set[Between(random, 0, 2)];
      return;
    }
    case Placement::kMixedNoSequence: {
      const int32_t set[3] = {l.a, l.b, l.c};
      // Here all three reels are redrawn, and the set in its own order is refused too: for the set
      // 1, 2, 3 the layout 3, 2, 1 may stand but 1, 2, 3 may not.
      do {
        for (int32_t r = 0; r < 3; ++r) s[r] = set[Between(random, 0, 2)];
      } while ((s[0] == s[1] && s[1] == s[2]) || SameTriple(s, set));
      return;
    }
    case Placement::kTwoOf: {
      const int32_t r1 = Between(random, 0, 2);
      const int32_t r2 = BetweenExcept(random, 0, 2, r1);
      s[r1] = l.a;
      s[r2] = l.a;
      // The reel indexes add up to 3, which gives the reel left over: with r1 = 0 and r2 = 2 it is
      // reel 1.
      s[3 - r1 - r2] = BetweenExcept(random, 0, last, l.b);
      return;
    }
    case Placement::kExactlyOne:
      // Every reel is first filled with other symbols, then one is overwritten; the other order
      // could wipe out the one symbol wanted.
      for (int32_t r = 0; r < 3; ++r) s[r] = BetweenExcept(random, 0, last, l.a);
      s[Between(random, 0, 2)] = l.a;
      return;
    case Placement::kOneAndTwoDifferent: {
      // x and y differ from each other, but either may equal l.a.
      const int32_t x = Between(random, 0, last);
      const int32_t y = BetweenExcept(random, 0, last, x);
      const int32_t at = Between(random, 0, 2);
      int32_t next = 0;
      const int32_t others[2] = {x, y};
      for (int32_t r = 0; r < 3; ++r) s[r] = r == at ? l.a : others[next++];
      return;
    }
    case Placement::kAtLeastOne: {
      for (int32_t r = 0; r < 3; ++r) s[r] = BetweenExcept(random, 0, last, l.a);
      const int32_t r1 = Between(random, 0, 2);
      s[r1] = l.a;
      // The second reel may draw l.a again while the third keeps a symbol other than l.a, so one
      // or two reels show it.
      const int32_t r2 = BetweenExcept(random, 0, 2, r1);
      s[r2] = Between(random, 0, last);
      return;
    }
  }
}

// The combinations a losing layout of each video type may not show.
struct LosingRule {
  bool allSame;
  int8_t among[3];         // all three in this set; -1: no such rule
  int8_t sequences[2][3];  // exact reel orders; -1: unused
  int8_t anyShows[2];      // a symbol no reel may show; -1: unused
  int8_t pairs[3];         // a symbol two reels may not both show; -1: unused
  int8_t drawExcept;       // the symbol every reel is drawn without; -1: none
};

constexpr int8_t N = -1;
// Indexed by type - kFirstVideoType, so the rows must stay in type order. The row for type 20, for
// example, bars three alike, any three symbols all taken from 1, 2 and 3, and the exact order 6,
// 5, 4.
constexpr LosingRule kLosingRules[kVideoTypeCount] = {
    {true, {2, 3, 4}, {{N, N, N}, {N, N, N}}, {N, N}, {N, N, N}, 0},  // 13
    {true, {N, N, N}, {{N, N, N}, {N, N, N}}, {N, N}, {3, 4, 5}, 6},  // 14
    {true, {0, 1, 2}, {{0, 1, 2}, {3, 4, 5}}, {N, N}, {N, N, N}, N},  // 15
    {true, {1, 2, 3}, {{1, 2, 3}, {4, 5, 6}}, {N, N}, {N, N, N}, N},  // 16
    {true, {2, 3, 4}, {{N, N, N}, {N, N, N}}, {5, N}, {N, N, N}, N},  // 17
    {true, {2, 3, 4}, {{N, N, N}, {N, N, N}}, {0, N}, {N, N, N}, N},  // 18
    {false, {N, N, N}, {{N, N, N}, {N, N, N}}, {N, N}, {N, N, N}, N},  // 19: its ten combinations
    {true, {1, 2, 3}, {{1, 2, 3}, {6, 5, 4}}, {N, N}, {N, N, N}, N},  // 20
    {true, {3, 4, 5}, {{N, N, N}, {N, N, N}}, {0, 1}, {N, N, N}, N},  // 21
    {true, {4, 5, 6}, {{N, N, N}, {N, N, N}}, {3, N}, {N, N, N}, N},  // 22
};

bool InSet(int32_t v, const int8_t set[3]) { return v == set[0] || v == set[1] || v == set[2]; }

// Draws again while the layout equals the last losing one, so the same loss is not shown twice
// running. The initial -1 entries match no symbol.
void DrawTriple(int32_t type, int32_t stops, const OutcomeMemory& memory, Random& random, int32_t s[3]) {
  const int32_t except = kLosingRules[type - kFirstVideoType].drawExcept;
  do {
    for (int32_t r = 0; r < 3; ++r) {
      s[r] = except >= 0 ? BetweenExcept(random, 0, stops - 1, except)
                         : static_cast<int32_t>(random.Range(static_cast<uint32_t>(stops)));
    }
  } while (SameTriple(s, memory.previousLosing));
}

void ChooseOutcome(int32_t type, int32_t coins, bool hitJackpot, OutcomeMemory& memory, Random& random,
                   Pull& pull) {
  const VideoRules& rules = VideoRulesOf(type);
  const int32_t r = static_cast<int32_t>(random.Range(kOutcomeChances));
  int32_t outcome = OutcomeOfDraw(type, r);
  // The draw above is made even when the top row is forced, so the setting does not skip that
  // random number.
  if (hitJackpot) outcome = 0;
  int32_t s[3];
  if (outcome < 0) {
    // Candidates are drawn until one shows nothing the type pays; only the accepted one is
    // remembered.
    do {
      DrawTriple(type, rules.stops, memory, random, s);
    } while (!LosingLayoutAllowed(type, s));
    for (int32_t k = 0; k < 3; ++k) memory.previousLosing[k] = s[k];
  } else {
    const OutcomeRow& row = rules.row[outcome];
    // A row with `half` set has two layouts, each taken half the time. Other rows use the first
    // without spending a random number.
    const bool first = !row.half || Between(random, 0, 1) == 0;
    PlaceLayout(rules.stops, first ? row.first : row.second, random, s);
    pull.winCredits = row.pays[coins - 1];
    pull.jackpotHit = outcome < rules.jackpotRows;
    pull.lineResults[0] = outcome;
  }
  pull.outcome = outcome;
  // Takes the first stop on each strip that holds the symbol, so later stops with the same symbol
  // are not chosen.
  for (int32_t reel = 0; reel < 3; ++reel) pull.lineStops[0][reel] = FindSymbolStop(type, reel, s[reel]);
}

// Replaces the middle stops already drawn by DecidePull. Each row down is one stop lower: on a
// reel of 20 stops, top 0 gives middle 19 and bottom 18.
void DrawThreeLineStops(int32_t stops, Random& random, Pull& pull) {
  int32_t top[3], middle[3], bottom[3];
  for (int32_t reel = 0; reel < 3; ++reel) {
    top[reel] = static_cast<int32_t>(random.Range(static_cast<uint32_t>(stops)));
    middle[reel] = WrapStop(top[reel] - 1, stops);
    bottom[reel] = WrapStop(middle[reel] - 1, stops);
    pull.lineStops[0][reel] = middle[reel];
  }
  pull.lineStops[1][0] = top[0], pull.lineStops[1][1] = middle[1], pull.lineStops[1][2] = bottom[2];
  pull.lineStops[2][0] = bottom[0], pull.lineStops[2][1] = middle[1], pull.lineStops[2][2] = top[2];
  DebugPrint("Reel1    Reel2    Reel3\n");
  DebugPrint(" %d        %d       %d\n", top[0], top[1], top[2]);
  DebugPrint(" %d        %d       %d\n", middle[0], middle[1], middle[2]);
  DebugPrint(" %d        %d       %d\n", bottom[0], bottom[1], bottom[2]);
  const auto& l = pull.lineStops;
  DebugPrint("WinLine1: %d %d %d, WinLine2: %d %d %d, WinLine3: %d %d %d\n", l[0][0], l[0][1], l[0][2], l[1][0],
             l[1][1], l[1][2], l[2][0], l[2][1], l[2][2]);
}

}  // namespace

// Each row owns a run of draws as long as its share. With probabilities 0.001 and 0.002, draws
// 0..99 give row 0, 100..299 give row 1 and the rest lose.
int32_t OutcomeOfDraw(int32_t type, int32_t r) {
  if (!IsVideo(type)) return -1;
  const VideoRules& rules = VideoRulesOf(type);
  double sum = 0.0;
  for (int32_t k = 0; k < rules.rows; ++k) {
    sum += rules.row[k].probability * 100000.0;
    if (r < sum) return k;
  }
  return -1;
}

int32_t Pull::Symbol(int32_t type, int32_t reel) const { return SymbolAt(type, reel, lineStops[0][reel]); }

// Good for a single step only: on 20 stops, 25 becomes 0 and not 5.
int32_t WrapStop(int32_t stop, int32_t stopsPerReel) {
  if (stop < 0) return stopsPerReel - 1;
  if (stop >= stopsPerReel) return 0;
  return stop;
}

int32_t SymbolAt(int32_t type, int32_t reel, int32_t stop) {
  if (reel < 0 || reel > 2 || !IsValidType(type)) return 0;
  const int32_t stops = MachineTypeOf(type).stopsPerReel;
  // The remainder of a negative number is negative in C++, hence the added stops: -1 on 20 stops
  // becomes 19.
  stop = ((stop % stops) + stops) % stops;
  return IsClassic(type) ? ClassicRulesOf(type).strips[reel][stop] : VideoRulesOf(type).strips[reel][stop];
}

int32_t FindSymbolStop(int32_t type, int32_t reel, int32_t symbol) {
  if (!IsVideo(type) || reel < 0 || reel > 2) return 0;
  const VideoRules& rules = VideoRulesOf(type);
  for (int32_t stop = 0; stop < rules.stops; ++stop) {
    if (rules.strips[reel][stop] == symbol) return stop;
  }
  return 0;
}

bool LosingLayoutAllowed(int32_t type, const int32_t s[3]) {
  if (!IsVideo(type)) return false;
  const LosingRule& rule = kLosingRules[type - kFirstVideoType];
  if (type == 19) {
    const VideoRules& rules = VideoRulesOf(type);
    for (int32_t k = 0; k < rules.rows; ++k) {
      const Layout& l = rules.row[k].first;
      const int32_t t[3] = {l.a, l.b, l.c};
      if (SameTriple(s, t)) return false;
    }
    return true;
  }
  if (rule.allSame && s[0] == s[1] && s[1] == s[2]) return false;
  if (rule.among[0] >= 0 && InSet(s[0], rule.among) && InSet(s[1], rule.among) && InSet(s[2], rule.among)) return false;
  for (const auto& seq : rule.sequences) {
    if (seq[0] >= 0 && s[0] == seq[0] && s[1] == seq[1] && s[2] == seq[2]) return false;
  }
  for (int8_t any : rule.anyShows) {
    if (any >= 0 && (s[0] == any || s[1] == any || s[2] == any)) return false;
  }
  for (int8_t p : rule.pairs) {
    // The comparisons add up as 0 or 1: symbols 3, 1, 3 count two for p = 3, so the layout is
    // refused.
    if (p >= 0 && ((s[0] == p) + (s[1] == p) + (s[2] == p)) >= 2) return false;
  }
  return true;
}

// Clears the old results first, so one Pull can be scored again with new stops.
void EvaluateLines(int32_t type, int32_t coins, Pull& pull) {
  const ClassicRules& rules = ClassicRulesOf(type);
  const int32_t maxCoins = MachineTypeOf(type).maxCoins;
  pull.winCredits = 0;
  pull.jackpotHit = false;
  pull.vehiclePrizeHit = false;
  for (int32_t& r : pull.lineResults) r = -1;
  const int32_t lines = IsThreeLine(type) ? (coins >= 3 ? 3 : coins > 1 ? 2 : 1) : 1;
  for (int32_t line = 0; line < lines; ++line) {
    int32_t best = 0;
    int32_t sym[3];
    for (int32_t reel = 0; reel < 3; ++reel) sym[reel] = SymbolAt(type, reel, pull.lineStops[line][reel]);
    for (int32_t row = 0; row < rules.rows; ++row) {
      const int8_t* p = rules.patterns[row];
      // The first reel must match exactly; only the second and third may be wild in a pattern.
      if (sym[0] != p[0] || (p[1] != kAny && sym[1] != p[1]) || (p[2] != kAny && sym[2] != p[2])) continue;
      // Per-line machines pay the same whatever the bet, as extra coins open more lines; the
      // others have a pay column for each number of coins.
      const int32_t pay = rules.perLine ? rules.pays[0][row] : rules.pays[coins - 1][row];
      // Flagged as soon as the row matches, even if another row ends up as the line's best.
      if (row == rules.jackpotRow) {
        pull.jackpotHit = true;
        if (!IsThreeLine(type) && coins == maxCoins) pull.vehiclePrizeHit = true;
      }
      if (pay >= best) {
        pull.lineResults[line] = row;
        best = pay;
      }
    }
    pull.winCredits += best;
  }
}

Pull DecidePull(int32_t type, int32_t coins, bool hitJackpot, OutcomeMemory& memory, Random& random) {
  Pull pull;
  if (!IsValidType(type)) return pull;
  const MachineType& mt = MachineTypeOf(type);
  if (coins < 1) coins = 1;
  if (coins > mt.maxCoins) coins = mt.maxCoins;
  // The counter restarts even when the clock is not used, which leaves a fixed seed's sequence
  // undisturbed.
  if (++memory.pullCounter >= memory.reseedInterval) {
    if (memory.reseedFromClock) random.Seed(static_cast<uint32_t>(std::time(nullptr)));
    memory.pullCounter = 0;
  }
  if (IsVideo(type)) {
    ChooseOutcome(type, coins, hitJackpot, memory, random, pull);
    return pull;
  }
  for (int32_t reel = 0; reel < 3; ++reel) {
    pull.lineStops[0][reel] = static_cast<int32_t>(random.Range(static_cast<uint32_t>(mt.stopsPerReel)));
  }
  if (IsThreeLine(type)) DrawThreeLineStops(mt.stopsPerReel, random, pull);
  if (hitJackpot) {
    // Clears the diagonals as well, so no stops from the random draw are scored beside the forced
    // middle line.
    for (auto& line : pull.lineStops) {
      for (int32_t& stop : line) stop = 0;
    }
    for (int32_t reel = 0; reel < 3; ++reel) pull.lineStops[0][reel] = ClassicRulesOf(type).hitJackpotStops[reel];
  }
  EvaluateLines(type, coins, pull);
  return pull;
}

}  // namespace slots
