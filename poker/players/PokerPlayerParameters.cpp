// The parameter getters: each reads its stored field and applies the player's
// tournament mood by its rule, drawing its random numbers at every call.

#include "poker/players/PokerPlayer.h"

namespace poker {

using namespace mood;

namespace {
/// m 1: v / 2; m 2: v + R(a); m 3: v + R(b) (the check-bluff factors).
int16_t HalveOrRaise(int16_t v, int16_t m, int32_t a, int32_t b) {
  // Integer division drops the remainder toward zero, so a stored 7 gives 3 and a stored 1 gives
  // 0.
  if (m == 1) return static_cast<int16_t>(v / 2);
  // The callers here pass 2 and 3 for a and b. The draw is made afresh at each call, so two reads
  // in the same mood can differ; code that needs one value for a whole decision should read once
  // and keep it.
  if (m == 2) return static_cast<int16_t>(v + R(a));
  if (m == 3) return static_cast<int16_t>(v + R(b));
  // A mood number other than 1, 2 or 3 leaves the stored value as it is and draws nothing.
  return v;
}
double Weight(int16_t v, int16_t m) { return Divided(v, m, 100.0, 80.0, 120.0, 140.0); }
// Both arguments are plain ints, so the compiler does not check that a field belongs to the block
// whose offset it is added to; the caller must pair them. The sum has to fit in int16_t because
// the cast narrows it.
constexpr int16_t T(int offset, int field) { return static_cast<int16_t>(offset + field); }
}  // namespace

// --- Texas hold'em ---

double PokerPlayer::GetTexasPlayChance(int16_t group, int16_t players) const {
  // This guard keeps the index below inside its table. A group outside 1 to 6 or a player count
  // outside 2 to 8 gives a chance of 0.0, and no field is read.
  if (group < 1 || group > 6 || players < 2 || players > 8) return 0.0;
  // The play percentages lie in six rows of seven, one row per group and one column per player
  // count from 2 to 8. Group 3 with 5 players reads entry 2 * 7 + 3 = 17, and the last entry is 5
  // * 7 + 6 = 41. A change to the player range must change the 7 and the 2 here together with the
  // stored layout.
  const int16_t v = V(T(kTexasOffset, kTexasPlayPercent + (group - 1) * 7 + players - 2));
  return FractionWithNoise(v, Mood(), 30, 60);
}
int16_t PokerPlayer::GetTexasStartTries() const { return Shift(V(T(kTexasOffset, kTexasStartTries)), Mood(), 5, 3, 6); }
// Limits are stored as whole percentages and the mood does not touch them. The divisor must stay a
// double: 35 gives 0.35, while an integer 100 would cut it to 0.
double PokerPlayer::GetTexasCredibleLimit() const { return V(T(kTexasOffset, kTexasCredibleLimit)) / 100.0; }
double PokerPlayer::GetTexasDrawWeight() const { return V(T(kTexasOffset, kTexasDrawWeight)) / 100.0; }
double PokerPlayer::GetTexasEarlierRaiseWeight() const { return Weight(V(T(kTexasOffset, kTexasEarlierRaiseWeight)), Mood()); }
double PokerPlayer::GetTexasEarlierCallWeight() const { return Weight(V(T(kTexasOffset, kTexasEarlierCallWeight)), Mood()); }
double PokerPlayer::GetTexasRoundRaiseWeight() const { return Weight(V(T(kTexasOffset, kTexasRoundRaiseWeight)), Mood()); }
double PokerPlayer::GetTexasRoundCallWeight() const { return Weight(V(T(kTexasOffset, kTexasRoundCallWeight)), Mood()); }
// The field for level 3 is the base from which LevelField finds the field of the requested level.
// The level is not range checked in this method, and the other level getters below work the same
// way.
int16_t PokerPlayer::GetTexasRaiseChance(int16_t level) const {
  return ChanceCapped(V(T(kTexasOffset, LevelField(kTexasRaiseChance3, level))), Mood(), 20, 40);
}
int16_t PokerPlayer::GetTexasRaiseThreshold(int16_t level) const {
  return Threshold(V(T(kTexasOffset, LevelField(kTexasRaiseThreshold3, level))), Mood(), 15, 5, 10);
}
int16_t PokerPlayer::GetTexasFoldNoise() const { return NoiseScale(V(T(kTexasOffset, kTexasFoldNoise)), Mood()); }
int16_t PokerPlayer::GetTexasCheckBluffFactor() const { return HalveOrRaise(V(T(kTexasOffset, kTexasCheckBluffFactor)), Mood(), 2, 3); }
int16_t PokerPlayer::GetTexasRaisePenalty() const { return DoubleInMood1(V(T(kTexasOffset, kTexasRaisePenalty)), Mood()); }
int16_t PokerPlayer::GetTexasBluffSpread() const { return HalveInMood1(V(T(kTexasOffset, kTexasBluffSpread)), Mood()); }
// From here to the end of the Texas block the stored value is returned without consulting the
// mood, so these getters make no random draw of their own.
int16_t PokerPlayer::GetTexasCallDownChance() const { return V(T(kTexasOffset, kTexasCallDownChance)); }
int16_t PokerPlayer::GetTexasThresholdNoise() const { return V(T(kTexasOffset, kTexasThresholdNoise)); }
int16_t PokerPlayer::GetTexasStepDownChance() const { return V(T(kTexasOffset, kTexasStepDownChance)); }
int16_t PokerPlayer::GetTexasReviewChance() const { return V(T(kTexasOffset, kTexasReviewChance)); }
int16_t PokerPlayer::GetTexasThreeSuitedSpread() const { return V(T(kTexasOffset, kTexasThreeSuitedSpread)); }
int16_t PokerPlayer::GetTexasFourSuitedSpread() const { return V(T(kTexasOffset, kTexasFourSuitedSpread)); }

// --- Omaha and Omaha hi-lo: the same fields up to highCardBonus, so module C's
// field numbers serve both ---

static_assert(int{kOmahaHighCardBonus} == int{kOmahaHiLoHighCardBonus} &&
              int{kOmahaStartChance} == int{kOmahaHiLoStartChance});

int16_t PokerPlayer::GetOmahaStartChance() const { return Shift(V(T(kOmahaOffset, kOmahaStartChance)), Mood(), 10, 10, 20); }
int16_t PokerPlayer::GetOmahaRaiseThreshold(int16_t level) const {
  // The mood numbers 8, 3 and 6 are smaller than the 15, 5 and 10 used for the Texas thresholds.
  // They belong to this block's own scale and should not be merged with the others.
  return Threshold(V(T(kOmahaOffset, LevelField(kOmahaRaiseThreshold3, level))), Mood(), 8, 3, 6);
}
int16_t PokerPlayer::GetOmahaRaiseChance(int16_t level) const {
  return ChanceCapped(V(T(kOmahaOffset, LevelField(kOmahaRaiseChance3, level))), Mood(), 20, 40);
}
// Omaha weights are stored in thousandths, not percentages. A stored 500 gives 0.5 over 1000 and
// 0.625 over 800.
double PokerPlayer::GetOmahaEarlierRaiseWeight() const {
  return Divided(V(T(kOmahaOffset, kOmahaEarlierRaiseWeight)), Mood(), 1000, 800, 1200, 1400);
}
double PokerPlayer::GetOmahaEarlierCallWeight() const {
  return Divided(V(T(kOmahaOffset, kOmahaEarlierCallWeight)), Mood(), 1000, 800, 1200, 1400);
}
// The divisors are exactly twice those of the earlier-round weights, so the same stored number
// counts half as much here: 500 gives 0.25 over 2000.
double PokerPlayer::GetOmahaRoundRaiseWeight() const {
  return Divided(V(T(kOmahaOffset, kOmahaRoundRaiseWeight)), Mood(), 2000, 1600, 2400, 2800);
}
double PokerPlayer::GetOmahaRoundCallWeight() const {
  return Divided(V(T(kOmahaOffset, kOmahaRoundCallWeight)), Mood(), 2000, 1600, 2400, 2800);
}
int16_t PokerPlayer::GetOmahaFoldNoise() const { return NoiseScale(V(T(kOmahaOffset, kOmahaFoldNoise)), Mood()); }
int16_t PokerPlayer::GetOmahaCheckBluffFactor() const { return HalveOrRaise(V(T(kOmahaOffset, kOmahaCheckBluffFactor)), Mood(), 2, 3); }
int16_t PokerPlayer::GetOmahaRaisePenalty() const { return DoubleInMood1(V(T(kOmahaOffset, kOmahaRaisePenalty)), Mood()); }
int16_t PokerPlayer::GetOmahaBluffSpread() const { return HalveInMood1(V(T(kOmahaOffset, kOmahaBluffSpread)), Mood()); }
double PokerPlayer::GetOmahaCredibleLimit() const { return V(T(kOmahaOffset, kOmahaCredibleLimit)) / 100.0; }
double PokerPlayer::GetOmahaUncontestedPrior() const { return V(T(kOmahaOffset, kOmahaUncontestedPrior)) / 100.0; }
// This returns the raw field, even one that a dedicated getter above would adjust for mood. Use it
// for fields that have no rule of their own.
int16_t PokerPlayer::GetOmahaValue(OmahaField field) const { return V(T(kOmahaOffset, field)); }

// The hi-lo getters add Omaha field numbers to the hi-lo offset, which works only while both enums
// number their shared fields alike. The asserts above compare two of those fields, so a new or
// moved field must be changed in both enums by hand.
int16_t PokerPlayer::GetOmahaHiLoStartChance() const { return Shift(V(T(kOmahaHiLoOffset, kOmahaStartChance)), Mood(), 10, 10, 20); }
int16_t PokerPlayer::GetOmahaHiLoRaiseThreshold(int16_t level) const {
  return Threshold(V(T(kOmahaHiLoOffset, LevelField(kOmahaRaiseThreshold3, level))), Mood(), 8, 3, 6);
}
int16_t PokerPlayer::GetOmahaHiLoRaiseChance(int16_t level) const {
  return ChanceCapped(V(T(kOmahaHiLoOffset, LevelField(kOmahaRaiseChance3, level))), Mood(), 20, 40);
}
// All four weights of the hi-lo block divide by 1000, 800, 1200 and 1400.
double PokerPlayer::GetOmahaHiLoEarlierRaiseWeight() const {
  return Divided(V(T(kOmahaHiLoOffset, kOmahaEarlierRaiseWeight)), Mood(), 1000, 800, 1200, 1400);
}
double PokerPlayer::GetOmahaHiLoEarlierCallWeight() const {
  return Divided(V(T(kOmahaHiLoOffset, kOmahaEarlierCallWeight)), Mood(), 1000, 800, 1200, 1400);
}
// Unlike plain Omaha, the round weights here are not divided by the doubled figures. A stored 500
// gives 0.5 here and 0.25 there, so tuned values cannot be copied between the two blocks as they
// stand.
double PokerPlayer::GetOmahaHiLoRoundRaiseWeight() const {
  return Divided(V(T(kOmahaHiLoOffset, kOmahaRoundRaiseWeight)), Mood(), 1000, 800, 1200, 1400);
}
double PokerPlayer::GetOmahaHiLoRoundCallWeight() const {
  return Divided(V(T(kOmahaHiLoOffset, kOmahaRoundCallWeight)), Mood(), 1000, 800, 1200, 1400);
}
int16_t PokerPlayer::GetOmahaHiLoFoldNoise() const { return NoiseScale(V(T(kOmahaHiLoOffset, kOmahaFoldNoise)), Mood()); }
int16_t PokerPlayer::GetOmahaHiLoCheckBluffFactor() const {
  return HalveOrRaise(V(T(kOmahaHiLoOffset, kOmahaCheckBluffFactor)), Mood(), 2, 3);
}
int16_t PokerPlayer::GetOmahaHiLoRaisePenalty() const { return DoubleInMood1(V(T(kOmahaHiLoOffset, kOmahaRaisePenalty)), Mood()); }
int16_t PokerPlayer::GetOmahaHiLoBluffSpread() const { return HalveInMood1(V(T(kOmahaHiLoOffset, kOmahaBluffSpread)), Mood()); }
double PokerPlayer::GetOmahaHiLoCredibleLimit() const { return V(T(kOmahaHiLoOffset, kOmahaCredibleLimit)) / 100.0; }
double PokerPlayer::GetOmahaHiLoUncontestedPrior() const { return V(T(kOmahaHiLoOffset, kOmahaUncontestedPrior)) / 100.0; }
int16_t PokerPlayer::GetOmahaHiLoValue(OmahaHiLoField field) const { return V(T(kOmahaHiLoOffset, field)); }

// --- The three stud blocks: one layout ---

static_assert(int{kSevenStudFieldCount} == int{kSevenStudVariantFieldCount} &&
              int{kSevenStudFieldCount} == int{kFiveStudFieldCount});
// Equal field counts would not reveal two fields that had changed places, so these asserts also
// pin the position of two fields. The build stops if either moves in one layout alone.
static_assert(int{kSevenStudBetChanceHigh} == int{kFiveStudBetChanceHigh} &&
              int{kSevenStudThirdStreetDamper} == int{kSevenStudVariantThirdStreetDamper});

// The offset picks one of the three stud blocks, while the field number is taken from the
// seven-stud enum for all of them. The same holds for the other helpers in this section.
double PokerPlayer::StudLooseLimit(int16_t offset) const { return V(T(offset, kSevenStudLooseLimit)) / 100.0; }
// The caller supplies the field as well as the block, so one method serves several weights. They
// are percentages, unlike the Omaha weights.
double PokerPlayer::StudWeight(int16_t offset, int16_t field) const { return Weight(V(T(offset, field)), Mood()); }
int16_t PokerPlayer::StudThreshold(int16_t offset, int16_t level) const {
  return Threshold(V(T(offset, LevelField(kSevenStudThresholdHigh, level))), Mood(), 15, 5, 10);
}
int16_t PokerPlayer::StudScaled(int16_t offset, int16_t field) const { return NoiseScale(V(T(offset, field)), Mood()); }
int16_t PokerPlayer::StudBetChance(int16_t offset, int16_t level) const {
  return ChanceCapped(V(T(offset, LevelField(kSevenStudBetChanceHigh, level))), Mood(), 20, 40);
}
// A stored 4 gives 2 in mood 1, and 4 plus a fresh draw in moods 2 and 3.
int16_t PokerPlayer::StudCheckBluff(int16_t offset) const { return HalveOrRaise(V(T(offset, kSevenStudCheckBluffBonus)), Mood(), 2, 3); }
int16_t PokerPlayer::StudRaisePenalty(int16_t offset) const { return DoubleInMood1(V(T(offset, kSevenStudRaiseBluffPenalty)), Mood()); }
int16_t PokerPlayer::StudBluffRange(int16_t offset) const { return HalveInMood1(V(T(offset, kSevenStudBluffRange)), Mood()); }

// --- Draw ---

int16_t PokerPlayer::GetDrawCallLooseness() const { return Shift(V(T(kDrawOffset, kDrawCallLooseness)), Mood(), 5, 3, 6); }
double PokerPlayer::GetDrawStrongBar() const { return V(T(kDrawOffset, kDrawStrongOpponentBar)) / 100.0; }
double PokerPlayer::GetDrawEarlierRaiseWeight() const { return Weight(V(T(kDrawOffset, kDrawEarlierRaiseWeight)), Mood()); }
double PokerPlayer::GetDrawEarlierCallWeight() const { return Weight(V(T(kDrawOffset, kDrawEarlierCallWeight)), Mood()); }
double PokerPlayer::GetDrawRaiseWeight() const { return Weight(V(T(kDrawOffset, kDrawRaiseWeight)), Mood()); }
double PokerPlayer::GetDrawCallWeight() const { return Weight(V(T(kDrawOffset, kDrawCallWeight)), Mood()); }
double PokerPlayer::GetDrawDrew0Weight() const { return Weight(V(T(kDrawOffset, kDrawDrew0Weight)), Mood()); }
double PokerPlayer::GetDrawDrew1Weight() const { return Weight(V(T(kDrawOffset, kDrawDrew1Weight)), Mood()); }
double PokerPlayer::GetDrawDrew2Weight() const { return Weight(V(T(kDrawOffset, kDrawDrew2Weight)), Mood()); }
double PokerPlayer::GetDrawDrew3Weight() const { return Weight(V(T(kDrawOffset, kDrawDrew3Weight)), Mood()); }
int16_t PokerPlayer::GetDrawRaiseChance(int16_t level) const {
  return ChanceCapped(V(T(kDrawOffset, LevelField(kDrawRaiseChance3, level))), Mood(), 20, 40);
}
int16_t PokerPlayer::GetDrawStepDownChance() const { return V(T(kDrawOffset, kDrawStepDownChance)); }
int16_t PokerPlayer::GetDrawResetChance() const { return V(T(kDrawOffset, kDrawResetChance)); }
int16_t PokerPlayer::GetDrawCheckBluffFactor() const { return HalveOrRaise(V(T(kDrawOffset, kDrawCheckBluffFactor)), Mood(), 2, 3); }
int16_t PokerPlayer::GetDrawRaisePenalty() const { return DoubleInMood1(V(T(kDrawOffset, kDrawRaisePenalty)), Mood()); }
int16_t PokerPlayer::GetDrawBluffRange() const { return HalveInMood1(V(T(kDrawOffset, kDrawBluffRange)), Mood()); }
int16_t PokerPlayer::GetDrawCallDownChance() const { return V(T(kDrawOffset, kDrawCallDownChance)); }
int16_t PokerPlayer::GetDrawBetThreshold(int16_t level) const {
  return Threshold(V(T(kDrawOffset, LevelField(kDrawBetThreshold3, level))), Mood(), 15, 5, 10);
}
int16_t PokerPlayer::GetDrawThresholdNoise() const { return V(T(kDrawOffset, kDrawThresholdNoise)); }
int16_t PokerPlayer::GetDrawFoldNoise() const { return NoiseScale(V(T(kDrawOffset, kDrawFoldNoise)), Mood()); }
int16_t PokerPlayer::GetDrawClassValue(int16_t handClass) const {
  // The count is an exclusive upper bound. Without this check an index outside the class values
  // would read some neighbouring parameter. The 0 returned for a bad class looks the same as a
  // stored 0, so a caller cannot tell them apart.
  if (handClass < 0 || handClass >= kDrawClassValueCount) return 0;
  return V(T(kDrawOffset, kDrawClassValue + handClass));
}
int16_t PokerPlayer::GetDrawVariationChance() const { return V(T(kDrawOffset, kDrawVariationChance)); }
// The three mood numbers are ten times those of the looseness getter at the top of this block, so
// the two calls are not interchangeable.
int16_t PokerPlayer::GetDrawReopenChance() const { return Shift(V(T(kDrawOffset, kDrawReopenChance)), Mood(), 50, 30, 60); }

// --- Lowball: the weights are scaled by 0.875 before the mood's divisor ---

namespace {
// A stored 100 gives 0.875 in an ordinary mood, about 1.09 in mood 1, 0.73 in mood 2 and 0.625 in
// mood 3. The factor is applied in this function, so the stored lowball weights must not be scaled
// beforehand.
double LowballWeight(int16_t v, int16_t m) {
  // Any mood other than 1, 2 and 3 falls through to the plain divisor of 100.
  const double d = m == 1 ? 80.0 : m == 2 ? 120.0 : m == 3 ? 140.0 : 100.0;
  return v * 0.875 / d;
}
}  // namespace

int16_t PokerPlayer::GetLowballCallLooseness() const { return Shift(V(T(kLowballOffset, kLowballCallLooseness)), Mood(), 5, 3, 6); }
double PokerPlayer::GetLowballStrongBar() const { return V(T(kLowballOffset, kLowballStrongOpponentBar)) / 100.0; }
double PokerPlayer::GetLowballEarlierRaiseWeight() const { return LowballWeight(V(T(kLowballOffset, kLowballEarlierRaiseWeight)), Mood()); }
double PokerPlayer::GetLowballEarlierCallWeight() const { return LowballWeight(V(T(kLowballOffset, kLowballEarlierCallWeight)), Mood()); }
double PokerPlayer::GetLowballRaiseWeight() const { return LowballWeight(V(T(kLowballOffset, kLowballRaiseWeight)), Mood()); }
double PokerPlayer::GetLowballCallWeight() const { return LowballWeight(V(T(kLowballOffset, kLowballCallWeight)), Mood()); }
double PokerPlayer::GetLowballDrew0Weight() const { return LowballWeight(V(T(kLowballOffset, kLowballDrew0Weight)), Mood()); }
double PokerPlayer::GetLowballDrew1Weight() const { return LowballWeight(V(T(kLowballOffset, kLowballDrew1Weight)), Mood()); }
double PokerPlayer::GetLowballDrewMoreWeight() const { return LowballWeight(V(T(kLowballOffset, kLowballDrewMoreWeight)), Mood()); }
int16_t PokerPlayer::GetLowballRaiseChance(int16_t level) const {
  return ChanceCapped(V(T(kLowballOffset, LevelField(kLowballRaiseChance3, level))), Mood(), 20, 40);
}
int16_t PokerPlayer::GetLowballStepDownChance() const { return V(T(kLowballOffset, kLowballStepDownChance)); }
int16_t PokerPlayer::GetLowballResetChance() const { return V(T(kLowballOffset, kLowballResetChance)); }
int16_t PokerPlayer::GetLowballCheckBluffFactor() const { return HalveOrRaise(V(T(kLowballOffset, kLowballCheckBluffFactor)), Mood(), 2, 3); }
int16_t PokerPlayer::GetLowballRaisePenalty() const { return DoubleInMood1(V(T(kLowballOffset, kLowballRaisePenalty)), Mood()); }
// Halved in every mood, and halved again in mood 1.
int16_t PokerPlayer::GetLowballBluffRange() const {
  const int16_t v = V(T(kLowballOffset, kLowballBluffRange));
  // With integer division v / 4 equals halving twice. A stored 30 gives 7 in mood 1 and 15
  // otherwise, and a stored 3 gives 0 in mood 1.
  return static_cast<int16_t>(Mood() == 1 ? v / 4 : v / 2);
}
int16_t PokerPlayer::GetLowballCallDownChance() const { return V(T(kLowballOffset, kLowballCallDownChance)); }
int16_t PokerPlayer::GetLowballBetThreshold(int16_t level) const {
  return Threshold(V(T(kLowballOffset, LevelField(kLowballBetThreshold3, level))), Mood(), 15, 5, 10);
}
int16_t PokerPlayer::GetLowballThresholdNoise() const { return V(T(kLowballOffset, kLowballThresholdNoise)); }
int16_t PokerPlayer::GetLowballFoldNoise() const { return NoiseScale(V(T(kLowballOffset, kLowballFoldNoise)), Mood()); }
int16_t PokerPlayer::GetLowballClassValue(int16_t handClass) const {
  // The same bounds rule as for the draw classes applies, but with the lowball count; the two
  // counts are separate constants.
  if (handClass < 0 || handClass >= kLowballClassValueCount) return 0;
  return V(T(kLowballOffset, kLowballClassValue + handClass));
}

// --- Cincinnati and Criss Cross: one layout (Criss Cross adds one field) ---

static_assert(int{kCincinnatiDrawWeight} == int{kCrissCrossDrawWeight} &&
              int{kCincinnatiBetChance3} == int{kCrissCrossBetChance3});

// The Split methods take the block's offset from the caller and use Cincinnati field numbers for
// both games. A field that exists in one game alone must not be read through them.
int16_t PokerPlayer::SplitCheckDiscount(int16_t off) const { return Shift(V(T(off, kCincinnatiCheckDiscount)), Mood(), 5, 3, 6); }
double PokerPlayer::SplitWeight(int16_t off, int16_t field) const { return Weight(V(T(off, field)), Mood()); }
int16_t PokerPlayer::SplitRaiseThreshold(int16_t off, int16_t level) const {
  return Threshold(V(T(off, LevelField(kCincinnatiRaiseThreshold3, level))), Mood(), 15, 5, 10);
}
int16_t PokerPlayer::SplitFoldNoise(int16_t off) const { return NoiseScale(V(T(off, kCincinnatiFoldNoise)), Mood()); }
int16_t PokerPlayer::SplitBetChance(int16_t off, int16_t level) const {
  return ChanceCapped(V(T(off, LevelField(kCincinnatiBetChance3, level))), Mood(), 20, 40);
}
int16_t PokerPlayer::SplitCheckBluffFactor(int16_t off) const {
  return HalveOrRaise(V(T(off, kCincinnatiCheckBluffFactor)), Mood(), 2, 3);
}
int16_t PokerPlayer::SplitRaisePenalty(int16_t off) const { return DoubleInMood1(V(T(off, kCincinnatiRaisePenalty)), Mood()); }
int16_t PokerPlayer::SplitBluffSpread(int16_t off) const { return HalveInMood1(V(T(off, kCincinnatiBluffSpread)), Mood()); }
// The first mood number is negative and the other two are positive, and only that first number is
// shared with the Criss Cross threshold below.
int16_t PokerPlayer::SplitDrawWeight(int16_t off) const { return Offset(V(T(off, kCincinnatiDrawWeight)), Mood(), -20, 15, 30); }
// There is no offset parameter because this field number comes from the Criss Cross enum and has
// meaning with that block's offset alone.
int16_t PokerPlayer::GetCrissCrossBothThreshold() const {
  return Offset(V(T(kCrissCrossOffset, kCrissCrossBothThreshold)), Mood(), -20, 5, 15);
}

}  // namespace poker
