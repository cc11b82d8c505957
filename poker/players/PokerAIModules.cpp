/*
 * Locates each personality block in the constant tables, maps characters to personalities, and
 * works out the lowball drawing classes from weights and scales. A player copies the located row
 * into its own parameters, then writes the computed classes over part of the lowball block.
 * Nothing here keeps state, so the functions can be called in any order.
 */
#include "poker/players/PokerAIModules.h"

namespace poker {

PokerAIModuleInfo GetModuleInfo(PokerAIModule module) {
  switch (module) {
    case PokerAIModule::kBetSize:
      return {kBetSizeValues[0], kBetSizeFieldCount, kBetSizeOffset};
    case PokerAIModule::kTexas:
      return {kTexasValues[0], kTexasFieldCount, kTexasOffset};
    case PokerAIModule::kOmaha:
      return {kOmahaValues[0], kOmahaFieldCount, kOmahaOffset};
    case PokerAIModule::kOmahaHiLo:
      return {kOmahaHiLoValues[0], kOmahaHiLoFieldCount, kOmahaHiLoOffset};
    case PokerAIModule::kSevenStud:
      return {kSevenStudValues[0], kSevenStudFieldCount, kSevenStudOffset};
    case PokerAIModule::kSevenStudVariant:
      return {kSevenStudVariantValues[0], kSevenStudVariantFieldCount, kSevenStudVariantOffset};
    case PokerAIModule::kDraw:
      return {kDrawValues[0], kDrawFieldCount, kDrawOffset};
    case PokerAIModule::kLowball:
      return {kLowballValues[0], kLowballFieldCount, kLowballOffset};
    case PokerAIModule::kFiveStud:
      return {kFiveStudValues[0], kFiveStudFieldCount, kFiveStudOffset};
    case PokerAIModule::kCincinnati:
      return {kCincinnatiValues[0], kCincinnatiFieldCount, kCincinnatiOffset};
    case PokerAIModule::kCrissCross:
      return {kCrissCrossValues[0], kCrissCrossFieldCount, kCrissCrossOffset};
    case PokerAIModule::kTrash:
      return {kTrashValues[0], kTrashFieldCount, kTrashOffset};
  }
  // A value outside the enum gets size 0, so a caller that copies `size` values copies nothing.
  return {kBetSizeValues[0], 0, 0};
}

int16_t PersonalityForCharacter(int32_t characterId) {
  static constexpr int16_t kByCharacter[10] = {2, 7, 6, 5, 1, 3, 4, 8, 9, 10};
  return characterId >= 0 && characterId < 10 ? kByCharacter[characterId] : 1;
}

namespace {

// Multiplying before dividing keeps each division exact: Choose(8, 3) runs through 6, 21, 56. The
// 0 for n < k drops terms where too few ranks are left to draw.
int32_t Choose(int32_t n, int32_t k) {
  if (k < 0 || n < k) return 0;
  int32_t r = 1;
  for (int32_t i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

}  // namespace

// The personality must be 1..10, because it indexes both tables unchecked. The three loops fill
// out[] in sequence with 8 + 9 + 10 = 27 values.
void ComputeLowballDrawingClasses(int16_t personality, int16_t out[27]) {
  const int16_t* weights = kLowballFinishedWeights[personality - 1];
  const double* scales = kLowballDrawScales[personality - 1];
  // Ranks ace = 1 .. jack = 11 (a jack or higher kept counts as 11); a finished
  // low topped by r is worth W(r) for 5..11 and nothing below 5.
  auto w = [weights](int32_t r) { return r >= 5 && r <= 11 ? static_cast<double>(weights[r - 5]) : 0.0; };
  int16_t* next = out;
  for (int32_t t = 4; t <= 11; ++t) {  // draw one to four kept cards topped by t
    // Of the t - 1 ranks below t three are already kept, which leaves t - 4 in four suits: for t =
    // 7, 12 of the 47 unseen cards complete a seven low.
    double sum = 4.0 * (t - 4) * w(t);
    for (int32_t r = t + 1; r <= 11; ++r) sum += 4.0 * w(r);
    *next++ = static_cast<int16_t>(scales[0] / 47 * sum);
  }
  for (int32_t t = 3; t <= 11; ++t) {  // draw two to three
    // Two different ranks out of the t - 3 free ones below t, in 4 * 4 suit combinations; 1081 is
    // the number of pairs among 47 cards.
    double sum = 16.0 * Choose(t - 3, 2) * w(t);
    for (int32_t b = t + 1; b <= 11; ++b) sum += 16.0 * (b - 4) * w(b);
    *next++ = static_cast<int16_t>(scales[1] / 1081 * sum);
  }
  for (int32_t t = 2; t <= 11; ++t) {  // draw three to two
    double sum = 128.0 * Choose(t - 2, 3) * w(t);
    for (int32_t c = t + 1; c <= 11; ++c) sum += 128.0 * Choose(c - 3, 2) * w(c);
    *next++ = static_cast<int16_t>(scales[2] / 16215 * sum);
  }
}

}  // namespace poker
