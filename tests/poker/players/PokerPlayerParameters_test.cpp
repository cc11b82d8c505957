// Every parameter getter under the four tournament moods, for the ten
// personalities: the value the rule gives and the random draws it takes, in
// order, checked against a twin generator seeded alike; then a recorded run of
// getter calls from one seed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/Random.h"
#include "poker/players/PokerPlayer.h"

namespace poker {
namespace {

// The rules of the personalities' values, drawn from the twin generator.
enum class Rule {
  // The notes beside the rules list results in mood order 0, 1, 2, 3, and a note with a single
  // entry holds in each mood. R(n) stands for one draw from 0 to n - 1, while a, b and c come from
  // the getter's row in the table. A stored 60 under the next-but-one rule, for example, reads
  // 0.6, 0.75, 0.5 and about 0.43.
  kExact,           // v
  kPercent,         // v / 100.0
  kWeight,          // v / 100, 80, 120, 140
  kWeightOmaha,     // v / 1000, 800, 1200, 1400
  kWeightOmahaRound,  // v / 2000, 1600, 2400, 2800
  kWeightLowball,   // v * 0.875 / 100, 80, 120, 140
  kShift,           // v, max(0, v - R(a)), v + R(b), v + R(c)
  kHalve,           // v, v / 2, v, v
  kDouble,          // v, 2v, v, v
  // Here a belongs to mood 2 and b to mood 3, because mood 1 halves without a draw. The ceiling of
  // 96 applies only where a draw is added, so mood 0 returns even a larger stored value unchanged.
  kCapped,          // v, v / 2, min(96, v + R(a)), min(96, v + R(b))
  kThreshold,       // v, v + R(a) + R(a), max(1, v - R(b) - R(b)), max(1, v - R(c) - R(c))
  kScale,           // v, 2v, v / 2, v / 4
  // As with the capped rule, a is the range for mood 2 and b the one for mood 3.
  kHalveOrRaise,    // v, v / 2, v + R(a), v + R(b)
  kOffset,          // v, v + a, v + b, v + c
  kLowballBluff,    // v / 2, v / 4, v / 2, v / 2
  // The trailing "60s" means that mood 3 works like mood 2 but with two draws of R(60).
  kPlayChance,      // v / 100; (v - R(30) - R(30)) / 100 >= 0; (v + R(30) + R(30)) / 100 <= 1; 60s
};

// Works out what a getter should return from the stored value v in mood m, taking the same draws
// from the twin that the getter takes from the application generator. The twin must be in the
// state the application generator had before the getter ran. Branches that draw nothing must leave
// it untouched, since the caller compares the two generators afterwards.
double Expected(Rule rule, int v, int m, int a, int b, int c, Random& twin) {
  // A range of 0 takes no draw at all, so it leaves the twin where it was. Only ranges of zero or
  // more may come here; the negative numbers in the table belong to the offset rule, which never
  // calls R.
  auto R = [&twin](int n) { return n == 0 ? 0 : static_cast<int>(twin.Range(static_cast<uint32_t>(n))); };
  switch (rule) {
    case Rule::kExact:
      return v;
    case Rule::kPercent:
      return v / 100.0;
    case Rule::kWeight:
      // The divisors are doubles, so the integer v is not cut to a whole number. A larger divisor
      // gives a smaller weight: a stored 90 gives 1.125 in mood 1 but 0.75 in mood 2.
      return v / (m == 1 ? 80.0 : m == 2 ? 120.0 : m == 3 ? 140.0 : 100.0);
    case Rule::kWeightOmaha:
      return v / (m == 1 ? 800.0 : m == 2 ? 1200.0 : m == 3 ? 1400.0 : 1000.0);
    case Rule::kWeightOmahaRound:
      return v / (m == 1 ? 1600.0 : m == 2 ? 2400.0 : m == 3 ? 2800.0 : 2000.0);
    case Rule::kWeightLowball:
      // The product comes before the division. The caller compares doubles for exact equality, and
      // dividing first could round the last bit differently.
      return v * 0.875 / (m == 1 ? 80.0 : m == 2 ? 120.0 : m == 3 ? 140.0 : 100.0);
    case Rule::kShift:
      // Only this branch needs a floor, as the other moods add to v. With v = 2 and a = 5, a draw
      // of 4 would give -2 and is returned as 0.
      if (m == 1) return std::max(0, v - R(a));
      return m == 2 ? v + R(b) : m == 3 ? v + R(c) : v;
    case Rule::kHalve:
      // Integer division drops the remainder, so 45 becomes 22.
      return m == 1 ? v / 2 : v;
    case Rule::kDouble:
      return m == 1 ? 2 * v : v;
    case Rule::kCapped:
      if (m == 1) return v / 2;
      // The draw is an argument of min, so it is taken even when v is already 96 or more. Skipping
      // it in that case would shift the numbers that follow.
      return m == 2 ? std::min(96, v + R(a)) : m == 3 ? std::min(96, v + R(b)) : v;
    case Rule::kThreshold: {
      // Mood 0 leaves before any draw is taken.
      if (m == 0) return v;
      if (m == 1) {
        // Mood 1 adds two separate draws, not one doubled draw. With a = 15 the sum runs from 0 to
        // 28 and middle values are the most frequent.
        const int r1 = R(a);
        return v + r1 + R(a);
      }
      // Moods 2 and 3 differ only in the range of their two draws. With b = 5 they take off 0 to
      // 8, with c = 10 they take off 0 to 18, and the floor of 1 keeps the threshold positive: v =
      // 6 with draws 4 and 3 gives 1, not -1.
      const int n = m == 2 ? b : c;
      const int r1 = R(n);
      return std::max(1, v - r1 - R(n));
    }
    case Rule::kScale:
      // The halving and quartering cut to whole numbers, so a stored 3 reads 6, 1 and 0 in moods
      // 1, 2 and 3.
      return m == 1 ? 2 * v : m == 2 ? v / 2 : m == 3 ? v / 4 : v;
    case Rule::kHalveOrRaise:
      return m == 1 ? v / 2 : m == 2 ? v + R(a) : m == 3 ? v + R(b) : v;
    case Rule::kOffset:
      // The three numbers are signed amounts here, not ranges. Nothing is drawn and no floor is
      // applied, so v = 10 with a = -20 gives -10.
      return m == 1 ? v + a : m == 2 ? v + b : m == 3 ? v + c : v;
    case Rule::kLowballBluff:
      // Even mood 0 halves the stored value, so 21 from the getter stands for a stored 42 or 43.
      return m == 1 ? v / 4 : v / 2;
    case Rule::kPlayChance: {
      if (m == 0) return v / 100.0;
      // Both draws use the same range and happen before the mood is looked at again, so moods 1, 2
      // and 3 each use up exactly two numbers.
      const int n = m == 3 ? 60 : 30;
      const int r1 = R(n);
      const int r2 = R(n);
      // Mood 1 is bounded only from below and moods 2 and 3 only from above, because each moves v
      // in one direction. For v = 40 and draws 25 and 20, mood 1 gives 0 rather than -0.05, and
      // mood 2 gives 0.85.
      if (m == 1) return std::max(0.0, (v - r1 - r2) / 100.0);
      return std::min(1.0, (v + r1 + r2) / 100.0);
    }
  }
  // Each rule returns inside the switch, so this is reached only by a value that is not one of the
  // enumerators.
  return 0;
}

// One row of the table ties a getter call to the index of the stored value behind it and to the
// rule that turns the one into the other. The index is the one GetParameter takes, so the test can
// read the raw value without going through the getter.
struct GetterCase {
  std::string name;
  int16_t field;  // offset + field of the value read
  Rule rule;
  // Their meaning depends on the rule: draw ranges for most, signed amounts for kOffset, and 0
  // where the rule reads none. For kShift and kThreshold they serve moods 1, 2 and 3 in turn, but
  // for kCapped and kHalveOrRaise a and b serve moods 2 and 3.
  int a, b, c;
  // Integer and floating getters share this one signature. A double holds the small integers
  // exactly, so they still compare exactly.
  std::function<double(const PokerPlayer&)> get;
};

// Builds a row from the call as it is written: the text becomes the name shown on failure, and the
// lambda makes the call later on whichever player it is given. Commas inside the call's own
// parentheses do not split the macro argument, so a call with two arguments works.
#define CASE(getter, field, rule, a, b, c) \
  GetterCase { #getter, static_cast<int16_t>(field), Rule::rule, a, b, c, [](const PokerPlayer& p) { return double(p.getter); } }

// Level getters: levels 1 and 2 read the fields ending in 1 and 2, every other
// level (3, 0, 7) the one ending in 3.
#define LEVELS(getter, field3, rule, a, b, c)                                         \
  CASE(getter(1), (field3) + 2, rule, a, b, c), CASE(getter(2), (field3) + 1, rule, a, b, c), \
      CASE(getter(3), field3, rule, a, b, c), CASE(getter(0), field3, rule, a, b, c),         \
      CASE(getter(7), field3, rule, a, b, c)

// The prefix changes only the getter names. The field names stay those of seven-card stud for each
// block, so the blocks must keep the same field order, and off alone selects which one is read.
#define STUD(prefix, off)                                                                        \
  CASE(Get##prefix##LooseLimit(), off + kSevenStudLooseLimit, kPercent, 0, 0, 0),                \
      CASE(Get##prefix##EarlierRaiseWeight(), off + kSevenStudEarlierRaiseWeight, kWeight, 0, 0, 0), \
      CASE(Get##prefix##EarlierCallWeight(), off + kSevenStudEarlierCallWeight, kWeight, 0, 0, 0),   \
      CASE(Get##prefix##RoundRaiseWeight(), off + kSevenStudRoundRaiseWeight, kWeight, 0, 0, 0),     \
      CASE(Get##prefix##RoundCallWeight(), off + kSevenStudRoundCallWeight, kWeight, 0, 0, 0),       \
      CASE(Get##prefix##CallDownChance(), off + kSevenStudCallDownChance, kExact, 0, 0, 0),          \
      LEVELS(Get##prefix##Threshold, off + kSevenStudThresholdHigh, kThreshold, 15, 5, 10),          \
      CASE(Get##prefix##ThresholdJitter(), off + kSevenStudThresholdJitter, kExact, 0, 0, 0),        \
      CASE(Get##prefix##OddsNoise(), off + kSevenStudOddsNoise, kScale, 0, 0, 0),                    \
      LEVELS(Get##prefix##BetChance, off + kSevenStudBetChanceHigh, kCapped, 20, 40, 0),             \
      CASE(Get##prefix##StepDownChance(), off + kSevenStudStepDownChance, kExact, 0, 0, 0),          \
      CASE(Get##prefix##ResetChance(), off + kSevenStudResetChance, kExact, 0, 0, 0),                \
      CASE(Get##prefix##CheckBluffBonus(), off + kSevenStudCheckBluffBonus, kHalveOrRaise, 2, 3, 0), \
      CASE(Get##prefix##RaiseBluffPenalty(), off + kSevenStudRaiseBluffPenalty, kDouble, 0, 0, 0),   \
      CASE(Get##prefix##BluffRange(), off + kSevenStudBluffRange, kHalve, 0, 0, 0),                  \
      CASE(Get##prefix##ThirdStreetDamper(), off + kSevenStudThirdStreetDamper, kScale, 0, 0, 0)

// Both games are read through the kOmaha field positions, and the rule for the round weights is
// passed in because the games differ there. The rows that call the generic Value getter pass it
// the constant with the game's own prefix. Two of them compare that with the kOmaha position, so
// the two sets of constants must agree; the discount row uses its own prefix on both sides.
#define OMAHA(prefix, off, roundRule)                                                               \
  CASE(Get##prefix##StartChance(), off + kOmahaStartChance, kShift, 10, 10, 20),                    \
      LEVELS(Get##prefix##RaiseThreshold, off + kOmahaRaiseThreshold3, kThreshold, 8, 3, 6),        \
      LEVELS(Get##prefix##RaiseChance, off + kOmahaRaiseChance3, kCapped, 20, 40, 0),               \
      CASE(Get##prefix##EarlierRaiseWeight(), off + kOmahaEarlierRaiseWeight, kWeightOmaha, 0, 0, 0), \
      CASE(Get##prefix##EarlierCallWeight(), off + kOmahaEarlierCallWeight, kWeightOmaha, 0, 0, 0),   \
      CASE(Get##prefix##RoundRaiseWeight(), off + kOmahaRoundRaiseWeight, roundRule, 0, 0, 0),        \
      CASE(Get##prefix##RoundCallWeight(), off + kOmahaRoundCallWeight, roundRule, 0, 0, 0),          \
      CASE(Get##prefix##FoldNoise(), off + kOmahaFoldNoise, kScale, 0, 0, 0),                         \
      CASE(Get##prefix##CheckBluffFactor(), off + kOmahaCheckBluffFactor, kHalveOrRaise, 2, 3, 0),    \
      CASE(Get##prefix##RaisePenalty(), off + kOmahaRaisePenalty, kDouble, 0, 0, 0),                  \
      CASE(Get##prefix##BluffSpread(), off + kOmahaBluffSpread, kHalve, 0, 0, 0),                     \
      CASE(Get##prefix##CredibleLimit(), off + kOmahaCredibleLimit, kPercent, 0, 0, 0),               \
      CASE(Get##prefix##UncontestedPrior(), off + kOmahaUncontestedPrior, kPercent, 0, 0, 0),         \
      CASE(Get##prefix##Value(k##prefix##PriorWeight), off + kOmahaPriorWeight, kExact, 0, 0, 0),     \
      CASE(Get##prefix##Value(k##prefix##ReviewChance), off + kOmahaReviewChance, kExact, 0, 0, 0),   \
      CASE(Get##prefix##Value(k##prefix##MadeClassDiscount), off + k##prefix##MadeClassDiscount, kExact, 0, 0, 0)

// Here the prefix is pasted into the field names too, so the two games have separate constants and
// need not lay out their fields alike.
#define SPLIT(prefix, off)                                                                             \
  CASE(Get##prefix##CheckDiscount(), off + k##prefix##CheckDiscount, kShift, 5, 3, 6),                 \
      CASE(Get##prefix##CredibleLimit(), off + k##prefix##CredibleLimit, kPercent, 0, 0, 0),           \
      CASE(Get##prefix##EarlierRaiseWeight(), off + k##prefix##EarlierRaiseWeight, kWeight, 0, 0, 0),  \
      CASE(Get##prefix##EarlierCallWeight(), off + k##prefix##EarlierCallWeight, kWeight, 0, 0, 0),    \
      CASE(Get##prefix##RoundRaiseWeight(), off + k##prefix##RoundRaiseWeight, kWeight, 0, 0, 0),      \
      CASE(Get##prefix##RoundCallWeight(), off + k##prefix##RoundCallWeight, kWeight, 0, 0, 0),        \
      CASE(Get##prefix##CallDownChance(), off + k##prefix##CallDownChance, kExact, 0, 0, 0),           \
      LEVELS(Get##prefix##RaiseThreshold, off + k##prefix##RaiseThreshold3, kThreshold, 15, 5, 10),    \
      CASE(Get##prefix##ThresholdNoise(), off + k##prefix##ThresholdNoise, kExact, 0, 0, 0),           \
      CASE(Get##prefix##FoldNoise(), off + k##prefix##FoldNoise, kScale, 0, 0, 0),                     \
      LEVELS(Get##prefix##BetChance, off + k##prefix##BetChance3, kCapped, 20, 40, 0),                 \
      CASE(Get##prefix##StepDownChance(), off + k##prefix##StepDownChance, kExact, 0, 0, 0),           \
      CASE(Get##prefix##PlanResetChance(), off + k##prefix##PlanResetChance, kExact, 0, 0, 0),         \
      CASE(Get##prefix##CheckBluffFactor(), off + k##prefix##CheckBluffFactor, kHalveOrRaise, 2, 3, 0), \
      CASE(Get##prefix##RaisePenalty(), off + k##prefix##RaisePenalty, kDouble, 0, 0, 0),              \
      CASE(Get##prefix##BluffSpread(), off + k##prefix##BluffSpread, kHalve, 0, 0, 0),                 \
      CASE(Get##prefix##DrawWeight(), off + k##prefix##DrawWeight, kOffset, -20, 15, 30)

// Building the table calls no getter and draws nothing. In the play-chance rows the percentages
// lie in groups of seven: the first argument counts from 1 and the second from 2, so (3, 8) reads
// position 2 * 7 + 6 = 20 after the start.
std::vector<GetterCase> Cases() {
  return {
      // Texas hold'em.
      CASE(GetTexasPlayChance(1, 2), kTexasOffset + kTexasPlayPercent, kPlayChance, 0, 0, 0),
      CASE(GetTexasPlayChance(6, 7), kTexasOffset + kTexasPlayPercent + 5 * 7 + 5, kPlayChance, 0, 0, 0),
      CASE(GetTexasPlayChance(3, 8), kTexasOffset + kTexasPlayPercent + 2 * 7 + 6, kPlayChance, 0, 0, 0),
      CASE(GetTexasStartTries(), kTexasOffset + kTexasStartTries, kShift, 5, 3, 6),
      CASE(GetTexasCredibleLimit(), kTexasOffset + kTexasCredibleLimit, kPercent, 0, 0, 0),
      CASE(GetTexasDrawWeight(), kTexasOffset + kTexasDrawWeight, kPercent, 0, 0, 0),
      CASE(GetTexasEarlierRaiseWeight(), kTexasOffset + kTexasEarlierRaiseWeight, kWeight, 0, 0, 0),
      CASE(GetTexasEarlierCallWeight(), kTexasOffset + kTexasEarlierCallWeight, kWeight, 0, 0, 0),
      CASE(GetTexasRoundRaiseWeight(), kTexasOffset + kTexasRoundRaiseWeight, kWeight, 0, 0, 0),
      CASE(GetTexasRoundCallWeight(), kTexasOffset + kTexasRoundCallWeight, kWeight, 0, 0, 0),
      LEVELS(GetTexasRaiseChance, kTexasOffset + kTexasRaiseChance3, kCapped, 20, 40, 0),
      LEVELS(GetTexasRaiseThreshold, kTexasOffset + kTexasRaiseThreshold3, kThreshold, 15, 5, 10),
      CASE(GetTexasFoldNoise(), kTexasOffset + kTexasFoldNoise, kScale, 0, 0, 0),
      CASE(GetTexasCheckBluffFactor(), kTexasOffset + kTexasCheckBluffFactor, kHalveOrRaise, 2, 3, 0),
      CASE(GetTexasRaisePenalty(), kTexasOffset + kTexasRaisePenalty, kDouble, 0, 0, 0),
      CASE(GetTexasBluffSpread(), kTexasOffset + kTexasBluffSpread, kHalve, 0, 0, 0),
      CASE(GetTexasCallDownChance(), kTexasOffset + kTexasCallDownChance, kExact, 0, 0, 0),
      CASE(GetTexasThresholdNoise(), kTexasOffset + kTexasThresholdNoise, kExact, 0, 0, 0),
      CASE(GetTexasStepDownChance(), kTexasOffset + kTexasStepDownChance, kExact, 0, 0, 0),
      CASE(GetTexasReviewChance(), kTexasOffset + kTexasReviewChance, kExact, 0, 0, 0),
      CASE(GetTexasThreeSuitedSpread(), kTexasOffset + kTexasThreeSuitedSpread, kExact, 0, 0, 0),
      CASE(GetTexasFourSuitedSpread(), kTexasOffset + kTexasFourSuitedSpread, kExact, 0, 0, 0),
      // Omaha and Omaha hi-lo: the hi-lo round weights divide like the earlier ones.
      OMAHA(Omaha, kOmahaOffset, kWeightOmahaRound),
      OMAHA(OmahaHiLo, kOmahaHiLoOffset, kWeightOmaha),
      CASE(GetOmahaHiLoValue(kOmahaHiLoLowBonus), kOmahaHiLoOffset + kOmahaHiLoLowBonus, kExact, 0, 0, 0),
      // The three stud blocks.
      STUD(SevenStud, kSevenStudOffset), STUD(SevenStudVariant, kSevenStudVariantOffset),
      STUD(FiveStud, kFiveStudOffset),
      // Draw.
      CASE(GetDrawCallLooseness(), kDrawOffset + kDrawCallLooseness, kShift, 5, 3, 6),
      CASE(GetDrawStrongBar(), kDrawOffset + kDrawStrongOpponentBar, kPercent, 0, 0, 0),
      CASE(GetDrawEarlierRaiseWeight(), kDrawOffset + kDrawEarlierRaiseWeight, kWeight, 0, 0, 0),
      CASE(GetDrawEarlierCallWeight(), kDrawOffset + kDrawEarlierCallWeight, kWeight, 0, 0, 0),
      CASE(GetDrawRaiseWeight(), kDrawOffset + kDrawRaiseWeight, kWeight, 0, 0, 0),
      CASE(GetDrawCallWeight(), kDrawOffset + kDrawCallWeight, kWeight, 0, 0, 0),
      CASE(GetDrawDrew0Weight(), kDrawOffset + kDrawDrew0Weight, kWeight, 0, 0, 0),
      CASE(GetDrawDrew1Weight(), kDrawOffset + kDrawDrew1Weight, kWeight, 0, 0, 0),
      CASE(GetDrawDrew2Weight(), kDrawOffset + kDrawDrew2Weight, kWeight, 0, 0, 0),
      CASE(GetDrawDrew3Weight(), kDrawOffset + kDrawDrew3Weight, kWeight, 0, 0, 0),
      LEVELS(GetDrawRaiseChance, kDrawOffset + kDrawRaiseChance3, kCapped, 20, 40, 0),
      CASE(GetDrawStepDownChance(), kDrawOffset + kDrawStepDownChance, kExact, 0, 0, 0),
      CASE(GetDrawResetChance(), kDrawOffset + kDrawResetChance, kExact, 0, 0, 0),
      CASE(GetDrawCheckBluffFactor(), kDrawOffset + kDrawCheckBluffFactor, kHalveOrRaise, 2, 3, 0),
      CASE(GetDrawRaisePenalty(), kDrawOffset + kDrawRaisePenalty, kDouble, 0, 0, 0),
      CASE(GetDrawBluffRange(), kDrawOffset + kDrawBluffRange, kHalve, 0, 0, 0),
      CASE(GetDrawCallDownChance(), kDrawOffset + kDrawCallDownChance, kExact, 0, 0, 0),
      LEVELS(GetDrawBetThreshold, kDrawOffset + kDrawBetThreshold3, kThreshold, 15, 5, 10),
      CASE(GetDrawThresholdNoise(), kDrawOffset + kDrawThresholdNoise, kExact, 0, 0, 0),
      CASE(GetDrawFoldNoise(), kDrawOffset + kDrawFoldNoise, kScale, 0, 0, 0),
      CASE(GetDrawClassValue(0), kDrawOffset + kDrawClassValue, kExact, 0, 0, 0),
      CASE(GetDrawClassValue(31), kDrawOffset + kDrawClassValue + 31, kExact, 0, 0, 0),
      CASE(GetDrawVariationChance(), kDrawOffset + kDrawVariationChance, kExact, 0, 0, 0),
      CASE(GetDrawReopenChance(), kDrawOffset + kDrawReopenChance, kShift, 50, 30, 60),
      // Lowball.
      CASE(GetLowballCallLooseness(), kLowballOffset + kLowballCallLooseness, kShift, 5, 3, 6),
      CASE(GetLowballStrongBar(), kLowballOffset + kLowballStrongOpponentBar, kPercent, 0, 0, 0),
      CASE(GetLowballEarlierRaiseWeight(), kLowballOffset + kLowballEarlierRaiseWeight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballEarlierCallWeight(), kLowballOffset + kLowballEarlierCallWeight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballRaiseWeight(), kLowballOffset + kLowballRaiseWeight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballCallWeight(), kLowballOffset + kLowballCallWeight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballDrew0Weight(), kLowballOffset + kLowballDrew0Weight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballDrew1Weight(), kLowballOffset + kLowballDrew1Weight, kWeightLowball, 0, 0, 0),
      CASE(GetLowballDrewMoreWeight(), kLowballOffset + kLowballDrewMoreWeight, kWeightLowball, 0, 0, 0),
      LEVELS(GetLowballRaiseChance, kLowballOffset + kLowballRaiseChance3, kCapped, 20, 40, 0),
      CASE(GetLowballStepDownChance(), kLowballOffset + kLowballStepDownChance, kExact, 0, 0, 0),
      CASE(GetLowballResetChance(), kLowballOffset + kLowballResetChance, kExact, 0, 0, 0),
      CASE(GetLowballCheckBluffFactor(), kLowballOffset + kLowballCheckBluffFactor, kHalveOrRaise, 2, 3, 0),
      CASE(GetLowballRaisePenalty(), kLowballOffset + kLowballRaisePenalty, kDouble, 0, 0, 0),
      CASE(GetLowballBluffRange(), kLowballOffset + kLowballBluffRange, kLowballBluff, 0, 0, 0),
      CASE(GetLowballCallDownChance(), kLowballOffset + kLowballCallDownChance, kExact, 0, 0, 0),
      LEVELS(GetLowballBetThreshold, kLowballOffset + kLowballBetThreshold3, kThreshold, 15, 5, 10),
      CASE(GetLowballThresholdNoise(), kLowballOffset + kLowballThresholdNoise, kExact, 0, 0, 0),
      CASE(GetLowballFoldNoise(), kLowballOffset + kLowballFoldNoise, kScale, 0, 0, 0),
      CASE(GetLowballClassValue(11), kLowballOffset + kLowballClassValue + 11, kExact, 0, 0, 0),
      CASE(GetLowballClassValue(68), kLowballOffset + kLowballClassValue + 68, kExact, 0, 0, 0),
      // Cincinnati and Criss Cross.
      SPLIT(Cincinnati, kCincinnatiOffset), SPLIT(CrissCross, kCrissCrossOffset),
      CASE(GetCrissCrossBothThreshold(), kCrissCrossOffset + kCrissCrossBothThreshold, kOffset, -20, 5, 15),
  };
}

TEST(PokerPlayerGetters, EveryGetterAppliesItsMoodRuleWithItsDrawsInOrder) {
  Random app, twin;
  // The getters take their numbers from the registered generator, while the twin is passed to
  // Expected directly and is never registered.
  SetApplicationRandom(&app);
  PokerPlayer player;
  const auto cases = Cases();
  // A table that lost a block of rows would otherwise pass quietly with fewer checks.
  ASSERT_GT(cases.size(), 150u);
  // Personality 0 is left out: the draw block's Init call, given 0, picks a personality at random.
  for (int16_t personality = 1; personality <= 10; ++personality) {
    for (int16_t m = 0; m < kPokerAIModuleCount; ++m) player.InitModule(static_cast<PokerAIModule>(m), personality);
    player.InitLowballAI(personality);
    for (int16_t mood = 0; mood <= 3; ++mood) {
      // The blocks are not filled again for each mood. The stored values stay the same, and the
      // getters apply the mood when they read them.
      player.SetTournamentMood(mood);
      for (const GetterCase& c : cases) {
        for (uint32_t seed : {1u, 77u, 20261219u}) {
          // Both generators start afresh for each check, so a row's result does not depend on the
          // rows before it and can be repeated from the seed in the message.
          app.Seed(seed);
          twin.Seed(seed);
          const double got = c.get(player);
          // The raw value comes from the player itself, so this checks the rule and not the
          // contents of the personality tables.
          const double want = Expected(c.rule, player.GetParameter(c.field), mood, c.a, c.b, c.c, twin);
          ASSERT_EQ(got, want) << c.name << " personality " << personality << " mood " << mood << " seed " << seed;
          // The next numbers agree when both sides have used up equally many. This catches a
          // missing or extra draw that a floor or ceiling hides in the value.
          ASSERT_EQ(app.Next(), twin.Next()) << c.name << " drew a different number of random numbers";
        }
      }
    }
  }
  SetApplicationRandom(nullptr);
}

// Worked examples of the personalities' values.
TEST(PokerPlayerGetters, DesignExamples) {
  Random app;
  SetApplicationRandom(&app);
  PokerPlayer p;
  // Refills the blocks of the one shared player and sets the mood, so each call replaces the whole
  // setting of the call before.
  auto with = [&p](int16_t personality, int16_t mood) {
    for (int16_t m = 0; m < kPokerAIModuleCount; ++m) p.InitModule(static_cast<PokerAIModule>(m), personality);
    p.InitLowballAI(personality);
    p.SetTournamentMood(mood);
  };
  // Most checks in this loop depend on draws, so their bounds are tried over 299 seeds. The checks
  // after the loop use rules that draw nothing and need only one pass.
  for (uint32_t seed = 1; seed < 300; ++seed) {
    app.Seed(seed);
    with(6, 2);
    // 0.58 is the most a stored 0 can reach in mood 2: two draws of at most 29 each, over 100.
    EXPECT_LE(p.GetTexasPlayChance(1, 7), 0.58);
    with(1, 1);
    const double c = p.GetTexasPlayChance(6, 2);
    // A stored 100 loses at most 29 + 29 in mood 1, which leaves 0.42.
    EXPECT_TRUE(c >= 0.42 && c <= 1.0) << c;
    with(1, 3);
    // The same stored 100 can only grow in mood 3, and the ceiling brings it back to 1.0 whatever
    // is drawn.
    EXPECT_EQ(p.GetTexasPlayChance(6, 2), 1.0);
    with(2, 3);
    EXPECT_LE(p.GetTexasRaiseChance(3), 96);
    with(3, 3);
    EXPECT_GE(p.GetTexasRaiseThreshold(1), 1);
    // A quarter of a stored value below 4 is cut to 0.
    EXPECT_EQ(p.GetTexasFoldNoise(), 0);
    with(6, 1);
    // The floor makes this 0 for each seed when the stored value is 0, though a draw is still
    // taken.
    EXPECT_EQ(p.GetDrawCallLooseness(), 0);
    with(4, 2);
    const int16_t r = p.GetDrawRaiseChance(1);
    // A stored 40 plus a draw from 0 to 19 gives exactly this span.
    EXPECT_TRUE(r >= 40 && r <= 59) << r;
    with(3, 3);
    EXPECT_GE(p.GetDrawBetThreshold(1), 1);
    // This personality stores 90, as the mood 0 check below shows, so without the ceiling a draw
    // of up to 39 could bring it to 129.
    EXPECT_LE(p.GetSevenStudBetChance(3), 96);
    with(9, 3);
    EXPECT_EQ(p.GetSevenStudThirdStreetDamper(), 0);
  }
  with(3, 0);
  EXPECT_EQ(p.GetLowballBluffRange(), 21);
  EXPECT_EQ(p.GetSevenStudBetChance(3), 90);
  with(3, 1);
  EXPECT_EQ(p.GetLowballBluffRange(), 10);
  EXPECT_EQ(p.GetSevenStudBetChance(3), 45);
  with(1, 0);
  // A stored 75 gives 75 * 0.875 = 65.625, and dividing by 100 makes 0.65625.
  EXPECT_DOUBLE_EQ(p.GetLowballRaiseWeight(), 0.65625);
  with(6, 0);
  EXPECT_EQ(p.GetLowballClassValue(68), 1);
  EXPECT_EQ(p.GetLowballClassValue(49), 3);
  SetApplicationRandom(nullptr);
}

// One seed, a fixed run of getters: the numbers they gave when this was
// written. A change in any rule's draws or their order shows here.
TEST(PokerPlayerGetters, RecordedRunFromOneSeed) {
  Random app;
  // The generator is seeded once for the whole run, so each number depends on all the draws before
  // it. Moving, adding or removing a getter call changes the numbers after it, even when the rules
  // stay as they are.
  app.Seed(31337);
  SetApplicationRandom(&app);
  PokerPlayer p;
  // The lowball block is not filled here, so a lowball getter added to the run would also need
  // InitLowballAI.
  for (int16_t m = 0; m < kPokerAIModuleCount; ++m) p.InitModule(static_cast<PokerAIModule>(m), 4);
  std::vector<int> run;
  // By the rules above, the pass for mood 1 takes seven draws and those for moods 2 and 3 take
  // nine each, because the bet chance and the bluff factor draw nothing in mood 1.
  for (int16_t mood = 1; mood <= 3; ++mood) {
    p.SetTournamentMood(mood);
    run.push_back(p.GetTexasRaiseThreshold(2));
    run.push_back(p.GetTexasStartTries());
    // The chance is stored as a whole percent. Adding 0.5 before the cast rounds it, so that a
    // product just under 56 does not become 55.
    run.push_back(static_cast<int>(p.GetTexasPlayChance(2, 5) * 100 + 0.5));
    run.push_back(p.GetDrawReopenChance());
    run.push_back(p.GetCincinnatiBetChance(3));
    run.push_back(p.GetCrissCrossCheckBluffFactor());
    run.push_back(p.GetOmahaStartChance());
  }
  SetApplicationRandom(nullptr);
  // Personality 4 in moods 1, 2 and 3.
  const std::vector<int> recorded = {31, 6, 0,  26, 40, 5,  14, 17, 11, 56,  79,
                                     96, 10, 22, 15, 15, 55, 122, 89, 10, 28};
  // The recorded list holds seven numbers for each mood in the order of the calls: mood 1 starts
  // at 31, mood 2 at 17 and mood 3 at the first 15.
  EXPECT_EQ(run, recorded);
}

}  // namespace
}  // namespace poker
