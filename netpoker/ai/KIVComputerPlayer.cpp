/*
 * Wraps one offline seat object, so a computer player at this table reads its parameters, bet
 * sizes and observation counters from the same rules as the offline table. Setup draws a
 * personality and loads it into both modules. From then on the getters only read, while the record
 * and reset calls change the counts behind the opponent rate. The code here adds the handling of
 * personality 0, range checks, limits on the bet size and a mood held at 0.
 */
#include "netpoker/ai/KIVComputerPlayer.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/players/PokerAIFields.h"

namespace netpoker::ai {
namespace {

// Every draw-specific counter call below uses this block, so records and reads meet in the same
// counts.
constexpr auto kDraw = poker::OpponentBlock::kDraw;

// The + 1 shifts a zero-based result to 1..10, which leaves 0 free to mean "draw one at random".
int16_t RandomPersonality() { return static_cast<int16_t>(RandomRange(kKIVPersonalityCount) + 1); }

}  // namespace

KIVComputerPlayer::KIVComputerPlayer() = default;

// The personality is drawn once and handed to both modules so that they match; passing 0 to each
// would draw twice and could mix two personalities.
void KIVComputerPlayer::InitAI() {
  const int16_t personality = RandomPersonality();
  InitBetSizeAI(personality);
  InitDrawAI(personality);
  for (int16_t seat = 0; seat < kKIVObservedSeats; ++seat) ResetAllOpponents(seat);
}

// Leaves `personality_` alone, since that field follows the draw module only.
void KIVComputerPlayer::InitBetSizeAI(int16_t personality) {
  // The offline seat takes no random personality for this module: draw it here.
  if (personality == 0) personality = RandomPersonality();
  offline_.InitBetSizeAI(personality);
}

void KIVComputerPlayer::InitDrawAI(int16_t personality) {
  if (personality == 0) personality = RandomPersonality();
  // Tested after the 0 case has been replaced. A number such as 11 returns before either the
  // module or `personality_` changes, so the two stay in step.
  if (personality < 1 || personality > kKIVPersonalityCount) return;
  offline_.InitDrawAI(personality);
  personality_ = personality;
}

// The offline getters under the names of this table's draw module; with the
// mood at 0 each answers the plain value and draws nothing.
int16_t KIVComputerPlayer::GetDrawLooseness() const { return offline_.GetDrawCallLooseness(); }
double KIVComputerPlayer::GetDrawLooseThreshold() const { return offline_.GetDrawStrongBar(); }
double KIVComputerPlayer::GetDrawEarlyRaiseWeight() const { return offline_.GetDrawEarlierRaiseWeight(); }
double KIVComputerPlayer::GetDrawEarlyCallWeight() const { return offline_.GetDrawEarlierCallWeight(); }
double KIVComputerPlayer::GetDrawRaiseWeight() const { return offline_.GetDrawRaiseWeight(); }
double KIVComputerPlayer::GetDrawCallWeight() const { return offline_.GetDrawCallWeight(); }
// This weight and the next three go by the number of cards drawn: pat is 0, then 1, 2 and 3.
double KIVComputerPlayer::GetDrawPatWeight() const { return offline_.GetDrawDrew0Weight(); }
double KIVComputerPlayer::GetDrawSingleCardWeight() const { return offline_.GetDrawDrew1Weight(); }
double KIVComputerPlayer::GetDrawTwoCardWeight() const { return offline_.GetDrawDrew2Weight(); }
double KIVComputerPlayer::GetDrawThreeCardWeight() const { return offline_.GetDrawDrew3Weight(); }
int16_t KIVComputerPlayer::GetDrawCallPlanChance() const { return offline_.GetDrawCallDownChance(); }
int16_t KIVComputerPlayer::GetDrawPlanMargin(int16_t level) const { return offline_.GetDrawBetThreshold(level); }
int16_t KIVComputerPlayer::GetDrawRaiseChance(int16_t level) const { return offline_.GetDrawRaiseChance(level); }
int16_t KIVComputerPlayer::GetDrawPlanNoise() const { return offline_.GetDrawThresholdNoise(); }
int16_t KIVComputerPlayer::GetDrawFoldMarginStep() const { return offline_.GetDrawFoldNoise(); }
int16_t KIVComputerPlayer::GetDrawPlanStepChance() const { return offline_.GetDrawStepDownChance(); }
int16_t KIVComputerPlayer::GetDrawPlanResetChance() const { return offline_.GetDrawResetChance(); }
int16_t KIVComputerPlayer::GetDrawCheckBonusStep() const { return offline_.GetDrawCheckBluffFactor(); }
int16_t KIVComputerPlayer::GetDrawRaiserPenaltyStep() const { return offline_.GetDrawRaisePenalty(); }
int16_t KIVComputerPlayer::GetDrawOffsetSpread() const { return offline_.GetDrawBluffRange(); }
int16_t KIVComputerPlayer::GetDrawDiscardBias() const { return offline_.GetDrawVariationChance(); }
int16_t KIVComputerPlayer::GetDrawClassValue(int16_t handClass) const { return offline_.GetDrawClassValue(handClass); }

int16_t KIVComputerPlayer::GetBetSizeShare(int16_t mode, int16_t form) const {
  // Keeps the index inside the 15 stored shares: mode 2, form 3 reads offset + 10, and the last,
  // mode 3, form 4, reads offset + 14. `kKIVMaxBetMode` (4) has no shares and answers 0.
  if (mode < 1 || mode > 3 || form < 0 || form > 4) return 0;
  // Stored form by form, each form's three modes side by side.
  return offline_.GetParameter(static_cast<int16_t>(poker::kBetSizeOffset + form * 3 + (mode - 1)));
}

void KIVComputerPlayer::SetBetSizeMode(int16_t mode) { offline_.SetBetSizeMode(mode); }
int16_t KIVComputerPlayer::GetBetSizeMode() const { return offline_.GetBetSizeMode(); }

int32_t KIVComputerPlayer::ChooseSpreadBet(int32_t unit, int32_t maximum) const {
  // Must come before the clamp, because `std::clamp` is undefined when the low bound exceeds the
  // high one. With unit 1 and maximum 1, an offline size of 2 comes back as 1. The result is not
  // stored here; the caller passes it to `SetChosenBet`.
  if (maximum < unit) return unit;
  // With a maximum under two units the two-draw form would pass the maximum
  // (two units at least): every size is held to the round's limits.
  return std::clamp(offline_.ChooseSpreadBet(unit, maximum), unit, maximum);
}

void KIVComputerPlayer::UpdateTournamentMood(bool tournament) {
  (void)tournament;  // no tournament mood is defined for this table: always the plain values
  // The getters above give plain values only while this mood is 0.
  offline_.SetTournamentMood(0);
}
int16_t KIVComputerPlayer::GetTournamentMood() const { return offline_.GetTournamentMood(); }

// Clears the draw block alone; what was seen of the seat in the other blocks stays.
void KIVComputerPlayer::ResetDrawOpponent(int16_t seat) { offline_.GetOpponentModel().Reset(kDraw, seat); }
void KIVComputerPlayer::ResetAllOpponents(int16_t seat) {
  // The cast relies on the blocks being numbered from 0 without gaps.
  for (int16_t b = 0; b < poker::kOpponentBlockCount; ++b)
    offline_.GetOpponentModel().Reset(static_cast<poker::OpponentBlock>(b), seat);
}
// Deals are the denominator of the uncontested rate, so a hand recorded as won but not as dealt
// would push that rate up.
void KIVComputerPlayer::RecordDrawDeal(int16_t seat, int16_t players) {
  offline_.GetOpponentModel().RecordDeal(kDraw, seat, players);
}
void KIVComputerPlayer::RecordDrawUncontestedWin(int16_t seat, int16_t players) {
  offline_.GetOpponentModel().RecordUncontestedWin(kDraw, seat, players);
}
void KIVComputerPlayer::RecordDrawShowdown(int16_t seat, int16_t players) {
  offline_.GetOpponentModel().RecordShowdown(kDraw, seat, players);
}
double KIVComputerPlayer::GetDrawUncontestedRate(int16_t seat, int16_t players) const {
  // A count outside 2..8 reads the nearest table size, so 1 reads as 2 and 9 as 8. The record
  // calls and plain counters pass the count on unchanged.
  const int16_t n = std::clamp(players, kKIVMinTablePlayers, kKIVMaxTablePlayers);
  return offline_.GetDrawOpponentStrength(seat, n);
}
uint16_t KIVComputerPlayer::GetDrawDeals(int16_t seat, int16_t players) const {
  return offline_.GetOpponentModel().Deals(kDraw, seat, players);
}
uint16_t KIVComputerPlayer::GetDrawUncontestedWins(int16_t seat, int16_t players) const {
  return offline_.GetOpponentModel().Uncontested(kDraw, seat, players);
}
uint8_t KIVComputerPlayer::GetDrawShowdowns(int16_t seat, int16_t players) const {
  return offline_.GetOpponentModel().Showdowns(kDraw, seat, players);
}

}  // namespace netpoker::ai
