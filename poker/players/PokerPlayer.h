#pragma once
// One seat of the offline poker table (the human, a computer player or the board
// at seat -1): its kind, its part in the hand, its betting position, the cards it
// holds, the money of the hand, its twelve blocks of personality parameters with
// their mood-dependent getters, its opponent model, and the captions and markers
// the table shows beside it (their texts and states; the pictures belong to the
// table's presentation). The seat's money is a Wallet; what the player asks of
// the table comes through PokerTableContext.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/Wallet.h"
#include "poker/eval/CardSet.h"
#include "poker/eval/HandValue.h"
#include "poker/players/OpponentModel.h"
#include "poker/players/PokerAIModules.h"
#include "poker/table/Deck.h"

namespace poker {

/// What a player asks of the table it sits at.
class PokerTableContext {
 public:
  virtual ~PokerTableContext() = default;
  virtual bool IsCasinoTournament() const = 0;
  /// place = 1 + the present seats with more money; gap = the most money among
  /// the other present seats (0 when none) minus the seat's.
  virtual void GetStanding(int16_t seat, int16_t* place, int32_t* gap) const = 0;
  virtual int32_t GetLateBet() const = 0;
  virtual int32_t GetBetUnit() const = 0;
  /// The running casino tournament's number of hands, and the current hand (1 first).
  virtual int32_t GetTournamentRounds() const = 0;
  virtual int32_t GetTournamentHand() const = 0;
  virtual int32_t GetGameType() const = 0;
  virtual int32_t GetStructure() const = 0;
  virtual int32_t GetWildRule() const = 0;
  virtual int32_t GetAutoAnte() const = 0;
  /// The tutorial character (a character id) whose personality advises the human.
  virtual int32_t GetTutorialCharacter() const = 0;
};

enum PlayerKind : int32_t { kEmptySeat = 0, kComputerPlayer = 1, kHumanPlayer = 2 };
enum PlayState : int32_t { kNotPlaying = 0, kInHand = 1, kAllInPlaying = 2, kFoldedPlaying = 3 };
inline constexpr int32_t kBoardSeat = -1;
inline constexpr int32_t kHumanSeat = 5;
/// Structure of five-card stud, whose up cards start with the second card.
inline constexpr int32_t kStructureFiveStud = 2;
inline constexpr int32_t kWildThreesNines = 1;
inline constexpr int32_t kWildSpadeQueen = 2;

/// The answer of the ante question of the simple five-card draw.
enum class AnteDecision { kDeclined, kPlays, kAskHuman };

/// The caption codes of the action caption (their own numbering, not actions).
enum ActionCaptionCode : int32_t {
  kCaptionOpen = 1,
  kCaptionRaise = 2,
  kCaptionCall = 3,
  kCaptionFold = 4,
  kCaptionCheck = 5,
  kCaptionBlindOpen = 6,
  kCaptionBlindRaise = 7,
  kCaptionAllIn = 9,
  kCaptionMatchPot = 10,
  kCaptionSittingOut = 11,  // a seat dealt out of the hand
  kCaptionThinking = 99,
  kCaptionStandPat = 100,  // 101..105: "Draw 1" .. "Draw 5"
};

/// A caption line of the seat: its text and whether it is up.
struct SeatCaption {
  std::string text;
  bool shown = false;
};

/// The card markers: a first pair (modes 0 and 1), a second pair (mode 2) and a
/// triple (mode 3).
inline constexpr int16_t kCardMarkerGroups = 3;
inline constexpr int16_t kCardMarkerCount = 7;
struct CardMarker {
  bool shown = false;
  int16_t mode = 0;
  int16_t cardIndex = -1;  // the marked card's index in the hand (-1: it left the hand)
  const Card* card = nullptr;  // the marked card, followed as cards come and go
};

/// The caption character of a hand rank: 'x' none, 'A' either ace, the digit,
/// 'T', 'J', 'Q', 'K'; '?' for any other.
char HandRankToChar(HandRank rank);
/// The name of a category as the hand caption shows it.
const char* HandCategoryName(HandCategory category);
/// The text of a hand value: its category's name, "Royal Flush" for an ace-high
/// straight flush, and a high card's five ranks "%c-%c-%c-%c-%c".
std::string HandValueCaption(HandValue value);
/// "$%d", "$%d,%.3d" above 999, "$%d,%.3d,%.3d" above 999,999.
std::string FormatCaptionAmount(int32_t amount);
/// The two lines of the action caption for a caption code.
void ActionCaptionLines(int32_t code, int32_t amount, std::string* line1, std::string* line2);

class PokerPlayer {
 public:
  explicit PokerPlayer(int32_t seatNumber = 1);
  ~PokerPlayer();
  PokerPlayer(const PokerPlayer&) = delete;
  PokerPlayer& operator=(const PokerPlayer&) = delete;

  // --- Seat, table and money ---
  void SetTable(const PokerTableContext* table) { table_ = table; }
  const PokerTableContext* GetTable() const { return table_; }
  /// The seat's money (not owned; null: no money).
  void SetWallet(Wallet* wallet) { wallet_ = wallet; }
  /// The character in the seat (0..9 a computer character, 100 the human, 101 open).
  void SetCharacterId(int32_t id) { characterId_ = id; }
  int32_t GetCharacterId() const { return characterId_; }

  /// For a present seat: new empty card lists; unless listsOnly, also the hands
  /// played restart and the personality is set (InitAI).
  void Setup(int32_t listsOnly);

  int32_t GetMoney() const;
  void SetMoney(int32_t dollars);
  int32_t AddMoney(int32_t amount);
  int32_t SubtractMoney(int32_t amount);
  void ResetHandResult() { handResult_ = 0; }
  void BankHandResult();
  int32_t GetHandResult() const { return handResult_; }
  int32_t GetLastHandNet() const { return lastHandNet_; }
  int32_t GetRunningNet() const { return runningNet_; }
  int32_t GetReserve() const { return 0; }
  void SetReserve(int32_t) {}
  bool CanAffordAnte() const;
  AnteDecision DecideAnte();

  int32_t GetKind() const { return kind_; }
  void SetKind(int32_t kind) { kind_ = kind; }
  int32_t IsPlaying() const { return playing_; }
  void SetPlaying(int32_t playing) { playing_ = playing; }
  int32_t GetBettingPosition() const { return bettingPosition_; }
  void SetBettingPosition(int32_t position) { bettingPosition_ = position; }
  int32_t IsDealer() const { return dealer_; }
  void SetDealer(int32_t dealer) { dealer_ = dealer; }
  int32_t GetSeat() const { return seat_; }
  void SetSeat(int32_t seat) { seat_ = seat; }
  /// Seats 2..5 lay their cards and captions out to the left of the seat.
  bool IsLeftwardSeat() const { return seat_ >= 2 && seat_ <= 5; }
  int32_t GetChosenBet() const { return chosenBet_; }
  void SetChosenBet(int32_t dollars) { chosenBet_ = dollars; }
  int16_t GetBetSizeMode() const { return betSizeMode_; }
  void SetBetSizeMode(int16_t mode) { betSizeMode_ = mode; }

  // Draw games: -1 until the player has drawn in this hand, then the cards
  // exchanged; the flags of the first round.
  int32_t GetCardsDrawn() const { return cardsDrawn_; }
  void SetCardsDrawn(int32_t n) { cardsDrawn_ = n; }
  int32_t GetBetBeforeDraw() const { return betBeforeDraw_; }
  void SetBetBeforeDraw(int32_t flag) { betBeforeDraw_ = flag; }
  int32_t GetOpenedPot() const { return openedPot_; }
  void SetOpenedPot(int32_t flag) { openedPot_ = flag; }

  // --- Cards ---
  /// A dealt card goes in front: index 0 is the card dealt last.
  void AddCard(const Card* card);
  void AddExtraCard(const Card* card);
  /// Takes a card out of the hand (the card stays the deck's).
  void RemoveCard(const Card* card);
  void ClearCards();
  int32_t GetCardCount() const { return static_cast<int32_t>(handCards_.size()); }
  const Card* GetCard(int32_t index) const;
  const std::vector<const Card*>& GetCards() const { return handCards_; }
  const std::vector<const Card*>& GetExtraCards() const { return extraCards_; }
  /// Descending sort keys (ascending in lowball); a wild card's key + 100.
  void SortCards();

  CardSet GetHandSet() const;
  CardSet GetHandSetSpadeQueenWild() const;
  CardSet GetAllCardsThreesNinesWild() const;
  CardSet GetUpCards() const;
  CardSet GetUpCardsThreesNinesWild() const;
  CardSet GetHoleCards() const;
  /// The board's cards turned so far: the four-card board is turned from index 3 down.
  CardSet GetTurnedBoard(int32_t turned) const;
  /// The five-card cross: column 0 the row (4, 2), else the column (3, 1); the
  /// centre (0) last.
  CardSet GetCrossLine(int32_t column, int32_t turned) const;

  /// Marks each held card in the set with the next marker of the mode's group;
  /// further matches beyond the group's markers are left unmarked.
  void MarkCards(const CardSet& set, int16_t mode);
  void HideCardMarkers();
  const CardMarker& GetCardMarker(int16_t index) const { return cardMarkers_[index]; }
  void HideCards();

  // --- Captions and markers ---
  void ShowHandName(HandCategory category);
  void ShowHandCaption(HandValue value);
  void ShowSecondHandCaption(HandValue value);
  void HideHandCaption() { handCaption_.shown = false; }
  void HideSecondHandCaption() { secondCaption_.shown = false; }
  void ShowActionCaption(int32_t code, int32_t amount);
  /// Hides both lines; the plate stays as it is.
  void HideActionCaption();
  void ShowWinnerMarker() { winnerMarker_ = true; }
  void HideWinnerMarker() { winnerMarker_ = false; }
  /// The same marker whatever the kind.
  void ShowSplitMarker(int32_t) { splitMarker_ = true; }
  void HideSplitMarker() { splitMarker_ = false; }
  void ShowWinningsMarker() { winningsMarker_ = true; }
  void HideWinningsMarker() { winningsMarker_ = false; }
  /// Seated: the action plate is up; leaving hides it.
  void ShowAtSeat() { actionPlate_ = true; }
  void LeaveSeat() { actionPlate_ = false; }
  const SeatCaption& GetHandCaption() const { return handCaption_; }
  const SeatCaption& GetSecondHandCaption() const { return secondCaption_; }
  const SeatCaption& GetActionLine1() const { return actionLine1_; }
  const SeatCaption& GetActionLine2() const { return actionLine2_; }
  bool IsActionPlateShown() const { return actionPlate_; }
  bool IsWinnerMarkerShown() const { return winnerMarker_; }
  bool IsSplitMarkerShown() const { return splitMarker_; }
  bool IsWinningsMarkerShown() const { return winningsMarker_; }
  PokerPlayer* SetColorScheme(int16_t scheme) {
    colorScheme_ = scheme;
    return this;
  }
  int16_t GetColorScheme() const { return colorScheme_; }
  void OnMoneyChanged() {}
  void CountHandPlayed() { ++handsPlayed_; }
  int32_t GetHandsPlayed() const { return handsPlayed_; }

  // --- Tournament mood ---
  /// 0 outside a casino tournament; else from the seat's standing and random draws.
  void UpdateTournamentMood();
  int16_t GetTournamentMood() const { return tournamentMood_; }
  /// The simulator and the tests set a mood directly.
  void SetTournamentMood(int16_t mood) { tournamentMood_ = mood; }

  // --- Personality ---
  /// The personality from the seat's character (the human: the tutorial
  /// character), then every block's init in order.
  void InitAI();
  int16_t GetPersonality() const { return personality_; }
  /// Stores the personality's column (1..10) in the block; any other number
  /// leaves the block as it was.
  void InitModule(PokerAIModule module, int16_t personality);
  void InitBetSizeAI(int16_t p) { InitModule(PokerAIModule::kBetSize, p); }
  void InitTexasAI(int16_t p) { InitModule(PokerAIModule::kTexas, p); }
  void InitOmahaAI(int16_t p) { InitModule(PokerAIModule::kOmaha, p); }
  void InitOmahaHiLoAI(int16_t p) { InitModule(PokerAIModule::kOmahaHiLo, p); }
  void InitSevenStudAI(int16_t p) { InitModule(PokerAIModule::kSevenStud, p); }
  void InitSevenStudVariantAI(int16_t p) { InitModule(PokerAIModule::kSevenStudVariant, p); }
  /// Personality 0 picks one of the ten at random.
  void InitDrawAI(int16_t p);
  /// The drawing classes 42..68 are computed from the personality's weights.
  void InitLowballAI(int16_t p);
  void InitFiveStudAI(int16_t p) { InitModule(PokerAIModule::kFiveStud, p); }
  void InitCincinnatiAI(int16_t p) { InitModule(PokerAIModule::kCincinnati, p); }
  void InitCrissCrossAI(int16_t p) { InitModule(PokerAIModule::kCrissCross, p); }
  void InitTrashAI(int16_t p) { InitModule(PokerAIModule::kTrash, p); }
  /// A stored value: module offset + field (no mood).
  int16_t GetParameter(int16_t index) const { return params_[index]; }

  /// Dollars of a spread-limit bet by the bet-size mode: the minimum, a small or
  /// medium spread up to 40% of the maximum, a large one above it, or the maximum.
  int32_t ChooseSpreadBet(int32_t unit, int32_t maximum) const;

  // --- Texas hold'em parameters ---
  double GetTexasPlayChance(int16_t group, int16_t players) const;
  int16_t GetTexasStartTries() const;
  double GetTexasCredibleLimit() const;
  double GetTexasDrawWeight() const;
  double GetTexasEarlierRaiseWeight() const;
  double GetTexasEarlierCallWeight() const;
  double GetTexasRoundRaiseWeight() const;
  double GetTexasRoundCallWeight() const;
  int16_t GetTexasRaiseChance(int16_t level) const;
  int16_t GetTexasRaiseThreshold(int16_t level) const;
  int16_t GetTexasFoldNoise() const;
  int16_t GetTexasCheckBluffFactor() const;
  int16_t GetTexasRaisePenalty() const;
  int16_t GetTexasBluffSpread() const;
  int16_t GetTexasCallDownChance() const;
  int16_t GetTexasThresholdNoise() const;
  int16_t GetTexasStepDownChance() const;
  int16_t GetTexasReviewChance() const;
  int16_t GetTexasThreeSuitedSpread() const;
  int16_t GetTexasFourSuitedSpread() const;

  // --- Omaha and Omaha hi-lo parameters (the same fields up to highCardBonus) ---
  int16_t GetOmahaStartChance() const;
  int16_t GetOmahaRaiseThreshold(int16_t level) const;
  int16_t GetOmahaRaiseChance(int16_t level) const;
  double GetOmahaEarlierRaiseWeight() const;
  double GetOmahaEarlierCallWeight() const;
  double GetOmahaRoundRaiseWeight() const;
  double GetOmahaRoundCallWeight() const;
  int16_t GetOmahaFoldNoise() const;
  int16_t GetOmahaCheckBluffFactor() const;
  int16_t GetOmahaRaisePenalty() const;
  int16_t GetOmahaBluffSpread() const;
  double GetOmahaCredibleLimit() const;
  double GetOmahaUncontestedPrior() const;
  /// The fields read as stored (priorWeight, callDownChance, thresholdNoise,
  /// stepDownChance, reviewChance, the start-score and class-model fields).
  int16_t GetOmahaValue(OmahaField field) const;
  int16_t GetOmahaHiLoStartChance() const;
  int16_t GetOmahaHiLoRaiseThreshold(int16_t level) const;
  int16_t GetOmahaHiLoRaiseChance(int16_t level) const;
  double GetOmahaHiLoEarlierRaiseWeight() const;
  double GetOmahaHiLoEarlierCallWeight() const;
  double GetOmahaHiLoRoundRaiseWeight() const;
  double GetOmahaHiLoRoundCallWeight() const;
  int16_t GetOmahaHiLoFoldNoise() const;
  int16_t GetOmahaHiLoCheckBluffFactor() const;
  int16_t GetOmahaHiLoRaisePenalty() const;
  int16_t GetOmahaHiLoBluffSpread() const;
  double GetOmahaHiLoCredibleLimit() const;
  double GetOmahaHiLoUncontestedPrior() const;
  int16_t GetOmahaHiLoValue(OmahaHiLoField field) const;

  // --- Stud parameters: seven-card stud, its variants and five-card stud share
  // one layout and one set of rules ---
  double GetSevenStudLooseLimit() const { return StudLooseLimit(kSevenStudOffset); }
  double GetSevenStudEarlierRaiseWeight() const { return StudWeight(kSevenStudOffset, kSevenStudEarlierRaiseWeight); }
  double GetSevenStudEarlierCallWeight() const { return StudWeight(kSevenStudOffset, kSevenStudEarlierCallWeight); }
  double GetSevenStudRoundRaiseWeight() const { return StudWeight(kSevenStudOffset, kSevenStudRoundRaiseWeight); }
  double GetSevenStudRoundCallWeight() const { return StudWeight(kSevenStudOffset, kSevenStudRoundCallWeight); }
  int16_t GetSevenStudCallDownChance() const { return StudStored(kSevenStudOffset, kSevenStudCallDownChance); }
  int16_t GetSevenStudThreshold(int16_t level) const { return StudThreshold(kSevenStudOffset, level); }
  int16_t GetSevenStudThresholdJitter() const { return StudStored(kSevenStudOffset, kSevenStudThresholdJitter); }
  int16_t GetSevenStudOddsNoise() const { return StudScaled(kSevenStudOffset, kSevenStudOddsNoise); }
  int16_t GetSevenStudBetChance(int16_t level) const { return StudBetChance(kSevenStudOffset, level); }
  int16_t GetSevenStudStepDownChance() const { return StudStored(kSevenStudOffset, kSevenStudStepDownChance); }
  int16_t GetSevenStudResetChance() const { return StudStored(kSevenStudOffset, kSevenStudResetChance); }
  int16_t GetSevenStudCheckBluffBonus() const { return StudCheckBluff(kSevenStudOffset); }
  int16_t GetSevenStudRaiseBluffPenalty() const { return StudRaisePenalty(kSevenStudOffset); }
  int16_t GetSevenStudBluffRange() const { return StudBluffRange(kSevenStudOffset); }
  int16_t GetSevenStudThirdStreetDamper() const { return StudScaled(kSevenStudOffset, kSevenStudThirdStreetDamper); }
  double GetSevenStudUncontestedRate(int16_t seat, int16_t players) const;

  double GetSevenStudVariantLooseLimit() const { return StudLooseLimit(kSevenStudVariantOffset); }
  double GetSevenStudVariantEarlierRaiseWeight() const { return StudWeight(kSevenStudVariantOffset, kSevenStudEarlierRaiseWeight); }
  double GetSevenStudVariantEarlierCallWeight() const { return StudWeight(kSevenStudVariantOffset, kSevenStudEarlierCallWeight); }
  double GetSevenStudVariantRoundRaiseWeight() const { return StudWeight(kSevenStudVariantOffset, kSevenStudRoundRaiseWeight); }
  double GetSevenStudVariantRoundCallWeight() const { return StudWeight(kSevenStudVariantOffset, kSevenStudRoundCallWeight); }
  int16_t GetSevenStudVariantCallDownChance() const { return StudStored(kSevenStudVariantOffset, kSevenStudCallDownChance); }
  int16_t GetSevenStudVariantThreshold(int16_t level) const { return StudThreshold(kSevenStudVariantOffset, level); }
  int16_t GetSevenStudVariantThresholdJitter() const { return StudStored(kSevenStudVariantOffset, kSevenStudThresholdJitter); }
  int16_t GetSevenStudVariantOddsNoise() const { return StudScaled(kSevenStudVariantOffset, kSevenStudOddsNoise); }
  int16_t GetSevenStudVariantBetChance(int16_t level) const { return StudBetChance(kSevenStudVariantOffset, level); }
  int16_t GetSevenStudVariantStepDownChance() const { return StudStored(kSevenStudVariantOffset, kSevenStudStepDownChance); }
  int16_t GetSevenStudVariantResetChance() const { return StudStored(kSevenStudVariantOffset, kSevenStudResetChance); }
  int16_t GetSevenStudVariantCheckBluffBonus() const { return StudCheckBluff(kSevenStudVariantOffset); }
  int16_t GetSevenStudVariantRaiseBluffPenalty() const { return StudRaisePenalty(kSevenStudVariantOffset); }
  int16_t GetSevenStudVariantBluffRange() const { return StudBluffRange(kSevenStudVariantOffset); }
  int16_t GetSevenStudVariantThirdStreetDamper() const { return StudScaled(kSevenStudVariantOffset, kSevenStudThirdStreetDamper); }
  double GetSevenStudVariantUncontestedRate(int16_t seat, int16_t players) const;

  double GetFiveStudLooseLimit() const { return StudLooseLimit(kFiveStudOffset); }
  double GetFiveStudEarlierRaiseWeight() const { return StudWeight(kFiveStudOffset, kSevenStudEarlierRaiseWeight); }
  double GetFiveStudEarlierCallWeight() const { return StudWeight(kFiveStudOffset, kSevenStudEarlierCallWeight); }
  double GetFiveStudRoundRaiseWeight() const { return StudWeight(kFiveStudOffset, kSevenStudRoundRaiseWeight); }
  double GetFiveStudRoundCallWeight() const { return StudWeight(kFiveStudOffset, kSevenStudRoundCallWeight); }
  int16_t GetFiveStudCallDownChance() const { return StudStored(kFiveStudOffset, kSevenStudCallDownChance); }
  int16_t GetFiveStudThreshold(int16_t level) const { return StudThreshold(kFiveStudOffset, level); }
  int16_t GetFiveStudThresholdJitter() const { return StudStored(kFiveStudOffset, kSevenStudThresholdJitter); }
  int16_t GetFiveStudOddsNoise() const { return StudScaled(kFiveStudOffset, kSevenStudOddsNoise); }
  int16_t GetFiveStudBetChance(int16_t level) const { return StudBetChance(kFiveStudOffset, level); }
  int16_t GetFiveStudStepDownChance() const { return StudStored(kFiveStudOffset, kSevenStudStepDownChance); }
  int16_t GetFiveStudResetChance() const { return StudStored(kFiveStudOffset, kSevenStudResetChance); }
  int16_t GetFiveStudCheckBluffBonus() const { return StudCheckBluff(kFiveStudOffset); }
  int16_t GetFiveStudRaiseBluffPenalty() const { return StudRaisePenalty(kFiveStudOffset); }
  int16_t GetFiveStudBluffRange() const { return StudBluffRange(kFiveStudOffset); }
  int16_t GetFiveStudThirdStreetDamper() const { return StudScaled(kFiveStudOffset, kSevenStudThirdStreetDamper); }
  double GetFiveStudUncontestedRate(int16_t seat, int16_t players) const;

  // --- Draw parameters ---
  int16_t GetDrawCallLooseness() const;
  double GetDrawStrongBar() const;
  double GetDrawEarlierRaiseWeight() const;
  double GetDrawEarlierCallWeight() const;
  double GetDrawRaiseWeight() const;
  double GetDrawCallWeight() const;
  double GetDrawDrew0Weight() const;
  double GetDrawDrew1Weight() const;
  double GetDrawDrew2Weight() const;
  double GetDrawDrew3Weight() const;
  int16_t GetDrawRaiseChance(int16_t level) const;
  int16_t GetDrawStepDownChance() const;
  int16_t GetDrawResetChance() const;
  int16_t GetDrawCheckBluffFactor() const;
  int16_t GetDrawRaisePenalty() const;
  int16_t GetDrawBluffRange() const;
  int16_t GetDrawCallDownChance() const;
  int16_t GetDrawBetThreshold(int16_t level) const;
  int16_t GetDrawThresholdNoise() const;
  int16_t GetDrawFoldNoise() const;
  int16_t GetDrawClassValue(int16_t handClass) const;
  int16_t GetDrawVariationChance() const;
  int16_t GetDrawReopenChance() const;
  double GetDrawOpponentStrength(int16_t seat, int16_t players) const;

  // --- Lowball parameters ---
  int16_t GetLowballCallLooseness() const;
  double GetLowballStrongBar() const;
  double GetLowballEarlierRaiseWeight() const;
  double GetLowballEarlierCallWeight() const;
  double GetLowballRaiseWeight() const;
  double GetLowballCallWeight() const;
  double GetLowballDrew0Weight() const;
  double GetLowballDrew1Weight() const;
  double GetLowballDrewMoreWeight() const;
  int16_t GetLowballRaiseChance(int16_t level) const;
  int16_t GetLowballStepDownChance() const;
  int16_t GetLowballResetChance() const;
  int16_t GetLowballCheckBluffFactor() const;
  int16_t GetLowballRaisePenalty() const;
  int16_t GetLowballBluffRange() const;
  int16_t GetLowballCallDownChance() const;
  int16_t GetLowballBetThreshold(int16_t level) const;
  int16_t GetLowballThresholdNoise() const;
  int16_t GetLowballFoldNoise() const;
  int16_t GetLowballClassValue(int16_t handClass) const;
  double GetLowballOpponentStrength(int16_t seat, int16_t players) const;

  // --- Cincinnati and Criss Cross parameters: one layout and one set of rules
  // (Criss Cross adds the declaration's threshold) ---
  int16_t GetCincinnatiCheckDiscount() const { return SplitCheckDiscount(kCincinnatiOffset); }
  double GetCincinnatiCredibleLimit() const { return V(kCincinnatiOffset + kCincinnatiCredibleLimit) / 100.0; }
  double GetCincinnatiEarlierRaiseWeight() const { return SplitWeight(kCincinnatiOffset, kCincinnatiEarlierRaiseWeight); }
  double GetCincinnatiEarlierCallWeight() const { return SplitWeight(kCincinnatiOffset, kCincinnatiEarlierCallWeight); }
  double GetCincinnatiRoundRaiseWeight() const { return SplitWeight(kCincinnatiOffset, kCincinnatiRoundRaiseWeight); }
  double GetCincinnatiRoundCallWeight() const { return SplitWeight(kCincinnatiOffset, kCincinnatiRoundCallWeight); }
  int16_t GetCincinnatiCallDownChance() const { return V(kCincinnatiOffset + kCincinnatiCallDownChance); }
  int16_t GetCincinnatiRaiseThreshold(int16_t level) const { return SplitRaiseThreshold(kCincinnatiOffset, level); }
  int16_t GetCincinnatiThresholdNoise() const { return V(kCincinnatiOffset + kCincinnatiThresholdNoise); }
  int16_t GetCincinnatiFoldNoise() const { return SplitFoldNoise(kCincinnatiOffset); }
  int16_t GetCincinnatiBetChance(int16_t level) const { return SplitBetChance(kCincinnatiOffset, level); }
  int16_t GetCincinnatiStepDownChance() const { return V(kCincinnatiOffset + kCincinnatiStepDownChance); }
  int16_t GetCincinnatiPlanResetChance() const { return V(kCincinnatiOffset + kCincinnatiPlanResetChance); }
  int16_t GetCincinnatiCheckBluffFactor() const { return SplitCheckBluffFactor(kCincinnatiOffset); }
  int16_t GetCincinnatiRaisePenalty() const { return SplitRaisePenalty(kCincinnatiOffset); }
  int16_t GetCincinnatiBluffSpread() const { return SplitBluffSpread(kCincinnatiOffset); }
  int16_t GetCincinnatiDrawWeight() const { return SplitDrawWeight(kCincinnatiOffset); }
  double EstimateCincinnatiUncontestedRate(int16_t seat, int16_t players) const;

  int16_t GetCrissCrossCheckDiscount() const { return SplitCheckDiscount(kCrissCrossOffset); }
  double GetCrissCrossCredibleLimit() const { return V(kCrissCrossOffset + kCincinnatiCredibleLimit) / 100.0; }
  double GetCrissCrossEarlierRaiseWeight() const { return SplitWeight(kCrissCrossOffset, kCincinnatiEarlierRaiseWeight); }
  double GetCrissCrossEarlierCallWeight() const { return SplitWeight(kCrissCrossOffset, kCincinnatiEarlierCallWeight); }
  double GetCrissCrossRoundRaiseWeight() const { return SplitWeight(kCrissCrossOffset, kCincinnatiRoundRaiseWeight); }
  double GetCrissCrossRoundCallWeight() const { return SplitWeight(kCrissCrossOffset, kCincinnatiRoundCallWeight); }
  int16_t GetCrissCrossCallDownChance() const { return V(kCrissCrossOffset + kCincinnatiCallDownChance); }
  int16_t GetCrissCrossRaiseThreshold(int16_t level) const { return SplitRaiseThreshold(kCrissCrossOffset, level); }
  int16_t GetCrissCrossThresholdNoise() const { return V(kCrissCrossOffset + kCincinnatiThresholdNoise); }
  int16_t GetCrissCrossFoldNoise() const { return SplitFoldNoise(kCrissCrossOffset); }
  int16_t GetCrissCrossBetChance(int16_t level) const { return SplitBetChance(kCrissCrossOffset, level); }
  int16_t GetCrissCrossStepDownChance() const { return V(kCrissCrossOffset + kCincinnatiStepDownChance); }
  int16_t GetCrissCrossPlanResetChance() const { return V(kCrissCrossOffset + kCincinnatiPlanResetChance); }
  int16_t GetCrissCrossCheckBluffFactor() const { return SplitCheckBluffFactor(kCrissCrossOffset); }
  int16_t GetCrissCrossRaisePenalty() const { return SplitRaisePenalty(kCrissCrossOffset); }
  int16_t GetCrissCrossBluffSpread() const { return SplitBluffSpread(kCrissCrossOffset); }
  int16_t GetCrissCrossDrawWeight() const { return SplitDrawWeight(kCrissCrossOffset); }
  int16_t GetCrissCrossBothThreshold() const;
  double EstimateCrissCrossUncontestedRate(int16_t seat, int16_t players) const;

  // --- Opponent model ---
  OpponentModel& GetOpponentModel() { return *opponentModel_; }
  const OpponentModel& GetOpponentModel() const { return *opponentModel_; }
  /// Forgets the seat in every block.
  void ForgetSeat(int16_t seat);
  void ResetTexasOpponent(int16_t seat) { opponentModel_->Reset(OpponentBlock::kTexas, seat); }
  void RecordTexasDeal(int16_t seat, int16_t players) { opponentModel_->RecordDeal(OpponentBlock::kTexas, seat, players); }
  void RecordTexasFlop(int16_t seat, int16_t players) { opponentModel_->RecordFlop(OpponentBlock::kTexas, seat, players); }
  void RecordTexasUncontestedWin(int16_t seat, int16_t players) {
    opponentModel_->RecordUncontestedWin(OpponentBlock::kTexas, seat, players);
  }
  void RecordTexasShowdown(int16_t seat, int16_t group, int16_t players) {
    opponentModel_->RecordShowdown(OpponentBlock::kTexas, seat, players, group);
  }
  /// The record operations of every other block (Omaha, OmahaHiLo, SevenStud,
  /// FiveStud, SevenStudVariant, Draw, Lowball, Cincinnati, CrissCross, Trash).
  void RecordDeal(OpponentBlock block, int16_t seat, int16_t players) { opponentModel_->RecordDeal(block, seat, players); }
  void RecordFlop(OpponentBlock block, int16_t seat, int16_t players) { opponentModel_->RecordFlop(block, seat, players); }
  void RecordUncontestedWin(OpponentBlock block, int16_t seat, int16_t players) {
    opponentModel_->RecordUncontestedWin(block, seat, players);
  }
  void RecordShowdown(OpponentBlock block, int16_t seat, int16_t players) {
    opponentModel_->RecordShowdown(block, seat, players);
  }
  double EstimateTexasUncontestedRate(int16_t seat, int16_t players) const;
  /// How likely opponent `seat`, in a hand dealt to `players`, holds starting
  /// group `group`: the personality's picture of what is played, pulled toward
  /// what the seat has shown down.
  double EstimateTexasHoldingChance(int16_t seat, int16_t group, int16_t players) const;
  double EstimateOmahaUncontestedRate(int16_t seat, int16_t players) const;
  double EstimateOmahaHiLoUncontestedRate(int16_t seat, int16_t players) const;

 private:
  /// Each card marker keeps to its card when the hand's order changes.
  void FollowMarkedCards();
  int16_t V(int16_t index) const { return params_[index]; }
  int16_t Mood() const { return tournamentMood_; }
  bool InTournament() const { return table_ && table_->IsCasinoTournament(); }
  static int16_t LevelField(int16_t field3, int16_t level) {
    return static_cast<int16_t>(field3 + (level == 1 ? 2 : level == 2 ? 1 : 0));
  }
  double StudLooseLimit(int16_t offset) const;
  double StudWeight(int16_t offset, int16_t field) const;
  int16_t StudStored(int16_t offset, int16_t field) const { return V(static_cast<int16_t>(offset + field)); }
  int16_t StudThreshold(int16_t offset, int16_t level) const;
  int16_t StudScaled(int16_t offset, int16_t field) const;
  int16_t StudBetChance(int16_t offset, int16_t level) const;
  int16_t StudCheckBluff(int16_t offset) const;
  int16_t StudRaisePenalty(int16_t offset) const;
  int16_t StudBluffRange(int16_t offset) const;
  double BlockRate(OpponentBlock block, int16_t priorIndex, int16_t weightIndex, int16_t seat,
                   int16_t players) const;
  int16_t SplitCheckDiscount(int16_t offset) const;
  double SplitWeight(int16_t offset, int16_t field) const;
  int16_t SplitRaiseThreshold(int16_t offset, int16_t level) const;
  int16_t SplitFoldNoise(int16_t offset) const;
  int16_t SplitBetChance(int16_t offset, int16_t level) const;
  int16_t SplitCheckBluffFactor(int16_t offset) const;
  int16_t SplitRaisePenalty(int16_t offset) const;
  int16_t SplitBluffSpread(int16_t offset) const;
  int16_t SplitDrawWeight(int16_t offset) const;
  CardSet Convert(const std::vector<const Card*>& cards, CardCode (*convert)(const Card&)) const;
  CardSet DealOrders(int32_t first, int32_t last, bool holeCards, CardCode (*convert)(const Card&)) const;

  std::vector<const Card*> handCards_;
  std::vector<const Card*> extraCards_;
  // Starts at -1 ("not drawn yet") so that nothing reads it unset.
  int32_t cardsDrawn_ = -1;
  int32_t betBeforeDraw_ = 0;
  int32_t openedPot_ = 0;
  SeatCaption handCaption_, secondCaption_, actionLine1_, actionLine2_;
  bool actionPlate_ = false;
  bool winnerMarker_ = false;
  bool splitMarker_ = false;
  bool winningsMarker_ = false;
  std::array<CardMarker, kCardMarkerCount> cardMarkers_{};
  int16_t colorScheme_ = 0;
  int32_t handsPlayed_ = 0;
  int16_t tournamentMood_ = 0;
  int32_t handResult_ = 0;
  int32_t kind_ = kHumanPlayer;
  int32_t playing_ = kInHand;
  int32_t bettingPosition_ = -1;
  int32_t dealer_ = 0;
  int32_t seat_ = 1;
  int32_t chosenBet_ = 0;
  int16_t betSizeMode_ = 0;
  int16_t personality_ = 0;
  std::array<int16_t, kPokerAIFieldCount> params_{};
  std::unique_ptr<OpponentModel> opponentModel_;
  const PokerTableContext* table_ = nullptr;
  Wallet* wallet_ = nullptr;
  int32_t characterId_ = 101;
  int32_t lastHandNet_ = 0;
  int32_t runningNet_ = 0;
};

}  // namespace poker
