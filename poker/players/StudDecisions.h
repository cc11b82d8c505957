#pragma once
// The computer players of the stud family: seven-card stud high (with its
// "Friday Night" and Baseball home-game forms), the seven-card stud split games
// (hi-lo, High Chicago, Murder, The Bitch), five-card stud, and Baseball's
// choice to match the pot for a three showing. Each decision works on the seat
// whose turn it is and keeps that seat's memory in StudMemory() from call to
// call: the first call of a street analyses the cards (every completion of each
// opponent's up cards against the hand), later calls only refresh the win
// estimate against the betting.

#include <array>
#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandValue.h"
#include "poker/players/PokerDecision.h"

namespace poker {

/// The stud games' rule codes the decisions tell apart.
enum StudWild : int32_t { kStudNoWild = 0, kStudBaseball = 1, kStudSpadeQueenWild = 2 };
enum StudSplit : int32_t { kStudNoSplit = 0, kStudSpadeQueenSplits = 2, kStudMurder = 3, kStudHighChicago = 4 };

/// What the stud decisions read of the table: the seats 0..7 (null: empty), the
/// seat to act, the betting books and the game's rules.
struct StudTable {
  std::array<PokerPlayer*, 8> seats{};
  int32_t currentSeat = 0;
  const PotManager* pot = nullptr;
  bool spreadLimit = false;
  int32_t wildRule = kStudNoWild;
  int32_t splitRule = kStudNoSplit;
  int32_t highLow = 0;  // 2: hands compete for a high and a low half
};

/// The per-seat decision states.
enum StudDecisionState : int16_t {
  kStudNone = 0,
  kStudUndecided = 1,
  kStudCallDown = 2,
  kStudValueLow = 3,
  kStudValueMid = 4,
  kStudValueHigh = 5,
  kStudUnbeatable = 6,
  kStudSureSplit = 7,
  kStudShowsAceOfSpades = 8,
  kStudHoldsSplitCard = 9,
  kStudNearLock = 10,
  kStudBluffLow = 11,
  kStudBluffMid = 12,
  kStudBluffHigh = 13,
};

/// One seat's memory of the stud decisions, kept between its calls.
struct StudSeatMemory {
  int16_t lastStreet = -1;
  int16_t lastPlayersIn = 0;
  int16_t decisionState = kStudUndecided;
  double winEstimate = 0.0;
  int16_t bluffOffset = 0;
  int16_t matchStreet = -1;
  int32_t concealed = 0;
  int16_t showLevel = 0;
  double handLuck = 1.0;
  std::array<double, 8> opponentLuck{1, 1, 1, 1, 1, 1, 1, 1};
  /// Five of a kind, straight flush, four of a kind, full house, flush,
  /// straight, three of a kind, two pair, pair, other.
  std::array<int16_t, 10> outcomeCounts{};
  std::array<int32_t, 8> versusBeats{};
  std::array<int32_t, 8> versusTies{};
  std::array<int32_t, 8> versusLoses{};
  // The split games.
  std::array<int16_t, 10> lowOutcomeCounts{};
  std::array<std::array<int32_t, 9>, 8> versusGrid{};
  double firstHalfChance = 0.0;
  double secondHalfChance = 0.0;
  int32_t rivalShowsAceOfSpades = 0;
  // Five-card stud.
  int32_t rivalMayOutdraw = 0;
};

/// The analyses of the cards showing, made when the betting of a street opens.
struct StudUpCards {
  CardCode highestUnseenSpade{kRankDeuce, kSuitSpades};
  std::array<HandValue, 8> upCardPotential{};
};

/// The program's one stud memory (one table, one thread).
std::array<StudSeatMemory, 8>& StudMemory();
StudUpCards& StudShowing();
/// A new hand: every seat dealt in (all seats when `allSeats`, the redeal)
/// starts its next street with a fresh analysis.
void ResetStudMemory(const StudTable& table, bool allSeats);

// --- The up cards ---
/// The highest spade that no seat dealt in shows (the deuce when every higher
/// one shows).
void FindHighestUnseenSpade(const StudTable& table);
/// Each seat in the hand: the best high hand its up cards make with one more
/// card that is not showing; the lowest value for every other seat.
void EstimateUpCardPotentials(const StudTable& table);

// --- Seven-card stud high ---
/// The action of the seat to act; street 3..7 (clamped). Fold for a seat with no
/// player or no books.
int32_t DecideSevenStudAction(const StudTable& table, int32_t street, int32_t playersDealt, int32_t playersIn,
                              int32_t bringIn);
/// Baseball, a three dealt face up: 1 match the pot, 0 fold.
int32_t DecideBaseballPotMatch(const StudTable& table, int32_t street);

// --- Seven-card stud split games ---
int32_t DecideSevenStudVariantAction(const StudTable& table, int32_t street, int32_t playersDealt,
                                     int32_t playersIn, int32_t bringIn);

// --- Five-card stud ---
/// Street 2..5 (clamped).
int32_t DecideFiveStudAction(const StudTable& table, int32_t street, int32_t playersDealt, int32_t playersIn);

/// The steps of the decisions, open to the tests and the benchmarks. Each works
/// on the seat to act's memory and player, which must be valid.
namespace stud {
void AnalyseSevenStudStreet(const StudTable& table, int32_t street, int32_t playersDealt, int32_t playersIn);
double EstimateSevenStudStrength(const StudTable& table, int32_t street, int32_t playersDealt, int32_t playersIn);
int32_t ChooseSevenStudAggression(const StudTable& table, int32_t street, int32_t playersIn);
int16_t AdjustedSevenStudBetChance(const StudTable& table, int32_t street, int16_t level);
/// The show level of up cards at a street, given the level before.
int16_t SevenStudShowLevel(const CardSet& up, int32_t street, bool baseball, int16_t previous);

void AnalyseSevenStudVariantStreet(const StudTable& table, int32_t street, int32_t playersIn);
double EstimateSevenStudVariantStrength(const StudTable& table, int32_t street, int32_t playersDealt,
                                        int32_t playersIn);
int32_t ChooseSevenStudVariantAggression(const StudTable& table, int32_t street, int32_t playersIn);
int16_t AdjustedSevenStudVariantBetChance(const StudTable& table, int32_t street, int16_t level);
int16_t SevenStudVariantShowLevel(const CardSet& up, int32_t street, bool hiLo, int16_t previous);

void AnalyseFiveStudStreet(const StudTable& table, int32_t street, int32_t playersIn);
double EstimateFiveStudStrength(const StudTable& table, int32_t street, int32_t playersDealt);
int32_t ChooseFiveStudAggression(const StudTable& table, int32_t street, int32_t playersIn);
int16_t AdjustedFiveStudBetChance(const StudTable& table, int32_t street, int16_t level);
int16_t FiveStudShowLevel(const CardSet& up, int32_t street, int16_t previous);

/// The chance that a random hand of the street ends in each category (outcome
/// order); Baseball's with threes and nines wild.
const std::array<double, 10>& SevenStudBaseline(int32_t street, bool baseball);
}  // namespace stud

}  // namespace poker
