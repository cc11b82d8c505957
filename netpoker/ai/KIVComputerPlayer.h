#pragma once
// What a seat of the networked table keeps for its computer player: the
// personality's parameter modules (the bet-size rows and the five-card draw
// module), the bet-size mode the last betting decision chose, the bet it sized,
// the tournament mood, and what it has seen every seat do (hands dealt, pots
// taken without a showdown, showdowns; by table size 2..8, each also counted
// for the neighbouring sizes, faded by halving).
//
// The personalities, their getters, the spread-limit bet size and the
// observation counters are the offline table's: one offline seat object holds
// them here, so both tables read one set of tables and one set of rules. The
// seat object is used for nothing else (no money, no cards).

#include <cstdint>

#include "poker/players/PokerPlayer.h"

namespace netpoker::ai {

inline constexpr int16_t kKIVPersonalityCount = 10;
inline constexpr int16_t kKIVDrawClassCount = 32;
inline constexpr int16_t kKIVObservedSeats = 8;
inline constexpr int16_t kKIVMinTablePlayers = 2;
inline constexpr int16_t kKIVMaxTablePlayers = 8;
/// The bet-size mode that always bets the maximum.
inline constexpr int16_t kKIVMaxBetMode = 4;

class KIVComputerPlayer {
 public:
  KIVComputerPlayer();
  KIVComputerPlayer(const KIVComputerPlayer&) = delete;
  KIVComputerPlayer& operator=(const KIVComputerPlayer&) = delete;

  // --- the personality ------------------------------------------------------------
  /// A personality 1..10 drawn at random for every module, and every seat's
  /// observations forgotten: the player's setup.
  void InitAI();
  /// Module A (bet-size rows) and module G (five-card draw) of a personality:
  /// 0 draws one at random first; anything outside 1..10 leaves the module.
  void InitBetSizeAI(int16_t personality);
  void InitDrawAI(int16_t personality);
  /// The personality last given to the draw module (0 before any).
  int16_t GetPersonality() const { return personality_; }

  // --- module G, plain values (the mood is always 0 at this table) ----------------
  int16_t GetDrawLooseness() const;
  double GetDrawLooseThreshold() const;  // value / 100
  double GetDrawEarlyRaiseWeight() const;
  double GetDrawEarlyCallWeight() const;
  double GetDrawRaiseWeight() const;
  double GetDrawCallWeight() const;
  double GetDrawPatWeight() const;
  double GetDrawSingleCardWeight() const;
  double GetDrawTwoCardWeight() const;
  double GetDrawThreeCardWeight() const;
  int16_t GetDrawCallPlanChance() const;
  /// Level 1 and 2 as given; any other level reads level 3.
  int16_t GetDrawPlanMargin(int16_t level) const;
  int16_t GetDrawRaiseChance(int16_t level) const;
  int16_t GetDrawPlanNoise() const;
  int16_t GetDrawFoldMarginStep() const;
  int16_t GetDrawPlanStepChance() const;
  int16_t GetDrawPlanResetChance() const;
  int16_t GetDrawCheckBonusStep() const;
  int16_t GetDrawRaiserPenaltyStep() const;
  int16_t GetDrawOffsetSpread() const;
  int16_t GetDrawDiscardBias() const;
  /// Per mille; 0 for a class outside 0..31.
  int16_t GetDrawClassValue(int16_t handClass) const;
  /// Module A: the percentage of bet form 0..4 in mode 1..3 (0 outside).
  int16_t GetBetSizeShare(int16_t mode, int16_t form) const;

  // --- bet size ---------------------------------------------------------------------
  void SetBetSizeMode(int16_t mode);
  int16_t GetBetSizeMode() const;
  /// A spread-limit bet in bet units, between `unit` and `maximum` (the unit
  /// alone when the maximum is below it).
  int32_t ChooseSpreadBet(int32_t unit, int32_t maximum) const;
  void SetChosenBet(int32_t amount) { chosenBet_ = amount; }
  int32_t GetChosenBet() const { return chosenBet_; }

  // --- tournament mood ------------------------------------------------------------
  /// The table never plays a tournament: the mood is 0 then.
  void UpdateTournamentMood(bool tournament);
  int16_t GetTournamentMood() const;

  // --- observations of the other seats ---------------------------------------------------
  /// Seat 0..7, players 2..8; anything outside is ignored (a rate reads the prior).
  void ResetDrawOpponent(int16_t seat);
  /// The seat forgotten in every game's block (the player's setup calls it for 0..7).
  void ResetAllOpponents(int16_t seat);
  void RecordDrawDeal(int16_t seat, int16_t players);
  void RecordDrawUncontestedWin(int16_t seat, int16_t players);
  void RecordDrawShowdown(int16_t seat, int16_t players);
  /// (wins + w x prior) / (deals + w), prior = UncontestedPrior / 100 / players;
  /// the prior alone before any deal is seen.
  double GetDrawUncontestedRate(int16_t seat, int16_t players) const;
  uint16_t GetDrawDeals(int16_t seat, int16_t players) const;
  uint16_t GetDrawUncontestedWins(int16_t seat, int16_t players) const;
  uint8_t GetDrawShowdowns(int16_t seat, int16_t players) const;

 private:
  poker::PokerPlayer offline_;
  int16_t personality_ = 0;
  int32_t chosenBet_ = 0;
};

/// Whether a seat can pay the ante: online a bank above 0, locally at least one bet unit.
inline int32_t KIVCanAffordAnte(int32_t bank, int32_t betUnit, bool online) {
  return online ? (bank > 0 ? 1 : 0) : (bank >= betUnit ? 1 : 0);
}

}  // namespace netpoker::ai
