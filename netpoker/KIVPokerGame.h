#pragma once
// The table controller of the networked poker room: the eight seats, the deck
// and the muck, the pot manager, the game type with its settings, the limits,
// the seat to act and the dealer; the table's texts and pictures (the pot, the
// title, the pot chips, the dealer button, the laid-out hands); dealing with
// its flights and the muck reshuffle. Online the poker network client drives
// it through these operations, each of which checks what a server message can
// carry (a seat, a card byte, an amount) and ignores what is out of range.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/qorObject.h"
#include "framework/qorScript.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "netpoker/KIVDealDrawScript.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/KIVStandingsDialog.h"
#include "netpoker/pot/KIVPotManager.h"
#include "poker/room/PotPile.h"

namespace netpoker {

/// Play families and betting structures.
inline constexpr int32_t kFamilyDraw = 0, kFamilyStud = 1, kFamilyHoldem = 2;
inline constexpr int32_t kStructureDraw = 0, kStructureStud = 1, kStructureHoldem = 3;
/// The game types of the table.
inline constexpr int32_t kGameHoldem = 0, kGameStud = 3, kGameDraw = 5, kGameLowball = 6;
inline constexpr int32_t kGameHomeDraw = 12;
/// The most chips the pot's pile shows.
inline constexpr int32_t kMaxPotChips = 200;
/// The menu commands of the play menu that mirror the make-play dialog.
inline constexpr int32_t kCommandCheckCall = 501, kCommandOpenRaise = 502, kCommandFold = 503;
/// The muck reshuffle's pause: 1.5 seconds of the game's clock.
inline constexpr int32_t kReshufflePauseTicks = 90;

/// The game titles of the table by game type ("" for a type without one).
const char* KIVGameTitle(int32_t type);

class KIVPokerGame : public qorObject {
 public:
  KIVPokerGame();
  ~KIVPokerGame() override;

  /// Makes this the current game, the deck, the texts and pictures, the players.
  void Setup();
  void CreatePlayers();
  void ResetForNewGame();
  void SetUpSeats(int16_t players);

  // --- seats and turn -----------------------------------------------------------------
  KIVPokerPlayer* GetPlayer(int32_t seat) const { return IsTableSeat(seat) ? players_[seat].get() : nullptr; }
  void SetCurrentSeat(int32_t seat) { if (IsTableSeat(seat)) currentSeat_ = seat; }
  int32_t GetCurrentSeat() const { return currentSeat_; }
  void AdvanceCurrentSeat() { currentSeat_ = SeatAfterCurrent(); }
  static int32_t NextSeat(int32_t seat) { return seat >= 7 || seat < 0 ? 0 : seat + 1; }
  int32_t SeatAfterCurrent() const { return NextSeat(currentSeat_); }
  int32_t SeatOfPosition(int32_t position) const;
  KIVPokerPlayer* GetHumanPlayer() const;
  uint32_t IsHumanPlayer(const KIVPokerPlayer* player) const { return player && player == GetHumanPlayer() ? 1 : 0; }
  void SetDealer(int32_t seat);
  int32_t GetDealer() const { return dealer_; }
  void AdvanceDealer();
  KIVPoint DeckPosition() const { return deckPos_; }
  /// The first seat after `seat` (cyclically) whose player is in the hand; the
  /// seat itself when no other is.
  int32_t FirstPlayingSeatAfter(int32_t seat) const;
  /// The home game's dealer seat moves on to the next seat in the hand, from
  /// the last one, else the last other dealer, else the dealer seed.
  void MoveHomeDealer();
  int32_t GetHomeDealer() const { return lastHomeDealer_; }
  /// The counts of the hand being played (the deal and hand scripts').
  KIVHandCounts& HandCounts() { return handCounts_; }

  // --- game type and settings -------------------------------------------------------------
  void SelectGame(int32_t game);
  void SetGameType(int32_t type);
  int32_t GetGameType() const { return gameType_; }
  int32_t GetSelectedGame() const { return selectedGame_; }
  int32_t GetStructure() const { return structure_; }
  void SetStructure(int32_t v) { structure_ = v; }
  int32_t GetFamily() const { return family_; }
  void SetFamily(int32_t v) { family_ = v; }
  int32_t GetHighLow() const { return highLow_; }
  void SetHighLow(int32_t v) { highLow_ = v; }
  int32_t GetFridayNight() const { return fridayNight_; }
  void SetFridayNight(int32_t v) { fridayNight_ = v; }
  int32_t GetWildCardOption() const { return wildOption_; }

  // --- limits ------------------------------------------------------------------------
  void SetStakes(int32_t stakes);
  void SetLimitLevel(int32_t level);
  int32_t GetLimitLevel() const { return limitLevel_; }
  int32_t GetStakesLevel() const { return stakesLevel_; }
  void UpdateLimits();
  int32_t GetBetUnit() const { return betUnit_; }
  int32_t GetAnte() const { return ante_; }
  int32_t GetSmallBlind() const { return smallBlind_; }
  int32_t GetFirstRoundBet() const { return firstRoundBet_; }
  int32_t GetSecondRoundBet() const { return secondRoundBet_; }
  int32_t GetMinimumBet() const { return minimumBet_; }
  int32_t GetMaxBetBeforeDraw() const { return maxBeforeDraw_; }
  int32_t GetMaxBetAfterDraw() const { return maxAfterDraw_; }
  /// The limits of the hand as the money rules take them.
  KIVHandLimits Limits() const {
    return {betUnit_, ante_, minimumBet_, firstRoundBet_, secondRoundBet_, maxBeforeDraw_, maxAfterDraw_};
  }
  int16_t GetGameLength() const { return gameLength_; }
  void SetGameLength(int16_t length) { gameLength_ = length; }
  int32_t GetHandsPlayed() const { return handsPlayed_; }
  void CountHandPlayed() { ++handsPlayed_; }

  // --- table state ----------------------------------------------------------------------
  void ClearTable(uint32_t keepPot, uint32_t potOnly, uint32_t keepDialogs);
  void SetPlayCommands(uint32_t enabled, uint32_t nothingToCall);
  void ShowHints();
  void HideHints();
  void SetReadyForMessages(uint32_t ready) { readyForMessages_ = ready; }
  uint32_t IsReadyForMessages() const { return readyForMessages_; }
  uint16_t IsSharedTurn() const { return 0; }
  uint32_t IsInPlay() const { return 1; }
  KIVPotManager& PotManager() { return potManager_; }

  // --- the local game (KIVLocalGame.cpp) ------------------------------------------------------
  /// The casino's new-game command: asks first unless the room can be left now.
  void StartNewGame();
  /// Whether the local game is over, with its text and whether the person won
  /// (either pointer may be null; online never).
  uint32_t IsGameOver(char* text, size_t size, uint32_t* humanWins) const;
  uint32_t CheckGameOver() const { return IsGameOver(nullptr, 0, nullptr); }
  uint32_t IsFarAhead(const KIVPokerPlayer* player) const;
  /// The leader boasts, or, when the person leads, another player grumbles;
  /// the room script is woken when the remark ends.
  void CommentOnLeader();
  /// The seats richest first (equal money in seat order), -1 for the empty seats last.
  std::array<int16_t, kTableSeats> SortSeatsByBank() const;
  KIVPokerStandingsDialog* GetStandingsDialog() const { return standings_.get(); }
  void SetStandingsDialog(std::unique_ptr<KIVPokerStandingsDialog> dialog);
  void DeleteStandingsDialog();
  uint32_t IsFarBehind(const KIVPokerPlayer* player) const;
  /// The message records through which the local table applies its shuffles,
  /// bets and discards: built and applied at once.
  static constexpr uint8_t kMessageShuffle = 75, kMessageBet = 76, kMessageDiscard = 77;
  static constexpr size_t kMessageSize = 58;
  void PostShuffleMessage(uint8_t kind, uint8_t index);
  void PostBetMessage(uint8_t kind, int32_t amount, uint8_t action);
  void PostMessage(uint8_t kind, const uint8_t bytes[5]);
  /// Applies a record; one whose deck bytes are not the 52 cards once each, or
  /// whose deal index lies past the deck, is ignored.
  void ApplyMessage(const uint8_t* record);

  // --- deck and dealing (KIVDealing.cpp) -------------------------------------------------------
  KIVPokerDeck* Deck() const { return deck_.get(); }
  void ShuffleDeck(uint32_t shuffle);
  void ResetDealIndex() { dealIndex_ = 0; }
  int32_t GetDealIndex() const { return dealIndex_; }
  void ClearMuck();
  /// Puts a card thrown in by a discard on the muck.
  void AddToMuck(KIVPokerCard* card);
  const std::vector<KIVPokerCard*>& Muck() const { return muck_; }
  uint32_t CanDeal() const { return 1; }
  void StartDeal();
  int32_t DealCards(KIVPokerPlayer* player, int32_t count, uint32_t faceUp, qorScript* caller, uint32_t mark,
                    uint32_t spare, uint32_t secondHand);
  void ReshuffleMuck();
  /// Ticks left of the reshuffle's pause (0 when none runs); the deals asked for
  /// meanwhile wait for it.
  int32_t ReshufflePauseLeft() const;
  /// Each frame: deals that waited for the reshuffle's pause go on once it is over.
  void Step();

  // --- table display (KIVTableDisplay.cpp) -----------------------------------------------------
  void ShowPotText(int32_t amount);
  void HidePotText();
  void ShowGameTitle(int16_t code);
  void HideGameTitle();
  void UpdatePot(int32_t amount);
  void HidePot();
  void AddPotChips(int32_t amount);
  void ClearPotChips();
  void PlayChipSound();
  void ShowDealerButton();
  void ShowHands(int16_t seat, uint32_t sort, uint32_t lowOrder);
  int16_t PotChipCount() const { return potChipCount_; }
  /// The pot's chips, drawn as one pile (null before the first chip).
  const PotPile* Pot() const { return potPile_.get(); }
  qorText* PotText() const { return potText_.get(); }
  qorText* TitleText() const { return titleText_.get(); }
  qorView* PotPanel() const { return potPanel_.get(); }
  qorText* HintLine(int32_t i) const { return hints_[static_cast<size_t>(i & 1)].get(); }

 private:
  struct PendingDeal {
    KIVPokerPlayer* player = nullptr;
    int32_t count = 0;
    uint32_t faceUp = 0;
    qorCallerLink caller;
    uint32_t mark = 0, secondHand = 0;
  };
  void DealNow(KIVPokerPlayer* player, int32_t count, uint32_t faceUp, qorScript* caller, uint32_t mark,
               uint32_t secondHand);

  std::array<std::unique_ptr<KIVPokerPlayer>, kTableSeats> players_;
  std::unique_ptr<KIVPokerDeck> deck_;
  std::vector<KIVPokerCard*> muck_;
  KIVPotManager potManager_;
  int32_t gameType_ = 0;
  int32_t lastHomeDealer_ = -1, lastOtherDealer_ = -1;
  int32_t dealerSeed_ = 0;
  std::unique_ptr<qorText> messageText_;
  std::array<std::unique_ptr<qorText>, 2> hints_;
  std::unique_ptr<qorText> potText_, titleText_;
  std::unique_ptr<qorView> potPanel_, rulesPlate_;
  int16_t gameLength_ = 0;
  int32_t handsPlayed_ = 0;
  uint32_t readyForMessages_ = 0;
  int32_t dealIndex_ = 0;
  int32_t stakesLevel_ = 0, limitLevel_ = 1;
  int32_t currentSeat_ = 0;
  int32_t betUnit_ = 1;
  int32_t ante_ = 0, smallBlind_ = 125, firstRoundBet_ = 0, secondRoundBet_ = 0, minimumBet_ = 0;
  int32_t maxBeforeDraw_ = 0, maxAfterDraw_ = 0;
  int32_t selectedGame_ = 0, structure_ = 0, family_ = 0, highLow_ = 0, fridayNight_ = 0;
  int32_t wildOption_ = 0;
  int32_t dealer_ = 0;
  KIVPoint deckPos_{60, -40};
  int32_t muckIndex_ = 0, muckEnd_ = 0;
  std::unique_ptr<PotPile> potPile_;
  int16_t potChipCount_ = 0;
  int32_t pauseUntil_ = 0;
  std::deque<PendingDeal> pending_;
  KIVHandCounts handCounts_;
  std::unique_ptr<KIVPokerStandingsDialog> standings_;
};

/// Plays a table sound when the sound effects are on.
void PlayTableSound(int32_t sound);

/// The current game (null while none exists).
KIVPokerGame* TheKIVGame();

}  // namespace netpoker
