#pragma once
// One of the eight seats of the networked poker table, whether empty, a
// computer player or a person: its cards, its whole-dollar bank, its kind and
// its state in the hand, its betting position, the seated character and the
// texts and pictures around the seat (the bank, the action caption on its
// plate, the hand text, the markers), and how its cards are sorted and laid out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "casino/Gambler.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "netpoker/KIVPokerDeck.h"
#include "netpoker/ai/KIVComputerPlayer.h"
#include "netpoker/cards/KIVCards.h"
#include "netpoker/hand/KIVHandRules.h"

class BoardCharacter;

namespace netpoker {

/// The layout flag of a seat whose cards and captions stand left of its plaque.
inline constexpr uint16_t kRightHandSeat = 4;
/// Character types of the seats.
inline constexpr int16_t kCharacterHuman = 100;
inline constexpr int16_t kCharacterOpenSeat = 101;
inline constexpr int16_t kCharacterRandom = 102;

struct KIVPoint {
  int32_t x = 0, y = 0;
};

class KIVPokerPlayer : public Gambler {
 public:
  explicit KIVPokerPlayer(int32_t seat);
  ~KIVPokerPlayer() override;

  void SetSeat(int32_t seat);
  int32_t GetSeat() const { return seat_; }
  /// The hand lists, the character, the seat's geometry and its views.
  void Setup(int16_t type, uint32_t cardsOnly);
  BoardCharacter* Figure() const;

  // --- money ---------------------------------------------------------------------
  int32_t GetBank() const { return bank_; }
  void SetBank(int32_t bank) { bank_ = bank; }
  int32_t AddToBank(int32_t amount) { return bank_ += amount; }
  int32_t SubtractFromBank(int32_t amount) { return bank_ -= amount; }
  /// Online a bank above 0, locally at least the game's bet unit.
  int32_t CanAffordAnte() const;
  int32_t GetStake() const { return stake_; }
  void SetStake(int32_t stake) { stake_ = stake; }

  // --- kind, state and order -----------------------------------------------------------
  int32_t GetPlayerKind() const { return kind_; }
  /// A computer player also gets a fresh bank by the table's stakes.
  void SetPlayerKind(int32_t kind);
  int32_t IsPlaying() const { return playState_; }
  void SetPlaying(int32_t state) { playState_ = state; }
  int32_t GetBettingPosition() const { return position_; }
  void SetBettingPosition(int32_t position) { position_ = position; }

  // --- cards -----------------------------------------------------------------------
  const std::vector<KIVPokerCard*>& Hand() const { return hand_; }
  const std::vector<KIVPokerCard*>& ExtraCards() const { return extra_; }
  std::vector<KIVPokerCard*>& MutableHand() { return hand_; }
  std::vector<KIVPokerCard*>& MutableExtraCards() { return extra_; }
  void HideCards(int16_t count);
  void ClearCards();
  void HideCardMarkers();
  /// The hand as a set of value copies.
  KIVCardSet GetHandSet() const;

  // --- the seat ----------------------------------------------------------------------
  void ClearSeat(int16_t count);
  void ShowSeat();

  // --- texts and markers (KIVSeatTexts.cpp) ---------------------------------------------
  void UpdateBankText(uint32_t allInHint);
  void HideBankText();
  void ShowSeatMarker();
  void HideSeatMarker();
  void ShowLowHalfMarker(uint16_t kind);
  void HideLowHalfMarker();
  void ShowHighHalfMarker();
  void HideHighHalfMarker();
  void ShowHandText(const char* text);
  void HideHandText();
  void ShowHandName(KIVHandCategory category);
  void ShowHandCaption(KIVHandValue value);
  void ShowSecondHandCaption(KIVHandValue value);
  void HideSecondHandCaption();
  void ShowActionCaption(int32_t code, int32_t amount);
  void ClearCaptions();

  // --- layout (KIVHandLayout.cpp) ----------------------------------------------------------
  void SortCards(uint32_t lowball);
  void ShowDrawHand(uint32_t lowball);
  void LayOutHand(uint32_t faceUp);
  void LayOutStudHand(uint32_t showDown, uint32_t hideMarkers);
  void LayOutHoldemHand(uint32_t showDown);
  void LayOutHandAfterDiscard(uint32_t faceUp);

  // --- geometry and views, for the table and the tests ----------------------------------------
  KIVPoint Origin() const { return origin_; }
  KIVPoint HandPosition() const { return handPos_; }
  KIVPoint CaptionAnchor() const { return captionAnchor_; }
  KIVPoint MarkerSpot(int32_t i) const { return markerSpots_[static_cast<size_t>(i)]; }
  uint16_t GetLayoutFlags() const { return layoutFlags_; }
  bool IsRightHandSeat() const { return (layoutFlags_ & kRightHandSeat) != 0; }
  qorText* BankText() const { return bankText_.get(); }
  qorText* CaptionLine(int32_t line) const { return line == 1 ? caption1_.get() : caption2_.get(); }
  qorView* CaptionPlate() const { return plate_.get(); }
  qorText* HandTextView() const { return handText_.get(); }
  qorText* SecondCaptionView() const { return secondCaption_.get(); }
  qorView* SeatMarkerView() const { return seatMarker_.get(); }
  qorView* LowHalfMarkerView() const { return lowMarker_.get(); }
  qorView* HighHalfMarkerView() const { return highMarker_.get(); }
  qorView* DownCardMarker(int32_t i) const { return downMarkers_[static_cast<size_t>(i)].get(); }

  int32_t discardCount = 0;
  int32_t openerFlag = 0;
  int8_t lastAction = 0;
  int32_t lastAmount = 0;
  int32_t handsPlayed = 0;  // hands this seat was dealt into

  /// The seat's computer player: its personality, bet sizes and what it has
  /// seen the other seats do.
  ai::KIVComputerPlayer& Computer() { return *computer_; }
  const ai::KIVComputerPlayer& Computer() const { return *computer_; }

 private:
  void MakeViews();
  void LayOut(std::vector<KIVPokerCard*>& cards, int32_t basePriority, int32_t face);

  std::vector<KIVPokerCard*> hand_, extra_;
  KIVPoint origin_, handPos_, captionAnchor_;
  std::array<KIVPoint, 3> markerSpots_{};
  uint16_t layoutFlags_ = 0;
  std::unique_ptr<qorText> bankText_, caption1_, caption2_, handText_, secondCaption_;
  std::unique_ptr<qorView> plate_, seatMarker_, lowMarker_, highMarker_;
  std::array<std::unique_ptr<qorView>, 4> cardMarkers_;
  std::array<std::unique_ptr<qorView>, 3> downMarkers_;
  int32_t bank_ = 5000;
  int32_t stake_ = 0;
  int32_t kind_ = kHumanPlayer;
  int32_t playState_ = kInHand;
  int32_t position_ = -1;
  int32_t seat_ = 1;
  std::unique_ptr<ai::KIVComputerPlayer> computer_ = std::make_unique<ai::KIVComputerPlayer>();
};

/// "$999", "$1,005", "$1,234,567": the amounts of the captions and the dialogs.
void KIVAmountText(int32_t amount, char* out, size_t size);

/// A seat number the table has (0..7).
inline constexpr bool IsTableSeat(int32_t seat) { return seat >= 0 && seat < 8; }
/// The cards of a hand lie this far apart; the hold'em board's first card at
/// (kBoardX, kBoardY), each next one a spacing to the right.
inline constexpr int32_t kCardSpacing = 13;
inline constexpr int32_t kBoardX = 205, kBoardY = 201;

/// A computer player's bank by the table's second-round bet per limit level.
int32_t ComputerBankFor(int32_t secondRoundBet, int32_t limitLevel);

}  // namespace netpoker
