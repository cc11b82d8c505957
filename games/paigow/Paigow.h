#pragma once
// The pai gow table's controller: one per pai gow room, reached through
// ThePaigow() while the room exists. It owns the deck, the five places (seats
// 0..3 and the house, 4) with their hands and bet spots, the dealer's voice
// and the table's props, and runs one round after another as a sequence of
// phases. The room script calls Advance whenever a step is done; Advance moves
// the round on and tells the script what to run next. The card sense (values,
// compares, legality, the house way) and the money of a settlement are the
// rules' (games/paigow/rules); every bank change goes through the players'
// banks, which show and save it.

#include <cstdint>
#include <memory>

#include "casino/CasinoDealer.h"
#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/bets/BetArea.h"
#include "casino/bets/CasinoBet.h"
#include "casino/cards/Hand.h"
#include "casino/cards/TavloCard.h"
#include "casino/cards/TavloDeck.h"
#include "framework/qorObject.h"
#include "framework/qorScript.h"
#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"

class qorProp;
class qorView;
class PaigowDoneDialog;
class PaigowRoomScript;

namespace paigow {

inline constexpr int32_t kPlaces = 5;
inline constexpr int32_t kSeats = 4;
inline constexpr int32_t kHouse = 4;

/// The phases of a round.
enum Phase : int32_t {
  kPhaseBetting = 0,
  kPhaseBankOffer = 1,
  kPhaseFirstDeal = 2,
  kPhaseDealing = 3,
  kPhaseSettingHands = 4,
  kPhaseComparing = 5,
  kPhaseRoundOver = 6,
};

/// The room script's states.
enum State : int32_t {
  kStatePrepare = 0,
  kStateRoundStart = 1,
  kStateAdvance = 2,
  kStateAskBanker = 3,
  kStateBetting = 4,
  kStateFirstDeal = 5,
  kStateDeal = 6,
  kStateSetHand = 7,
  kStateCompare = 8,
  kStateResultTalk = 9,
  kStateRoundEnd = 10,
  kStateNextRound = 11,
};

/// The seven options, bytes 0..6 of player 0's pai gow block.
struct Options {
  static constexpr int32_t kWheelByte = 0;
  static constexpr int32_t kPerspectiveByte = 1;
  static constexpr int32_t kShowBetsByte = 2;
  static constexpr int32_t kVerifyLowByte = 3;
  static constexpr int32_t kContinueByte = 4;
  static constexpr int32_t kBankersByte = 5;
  static constexpr int32_t kDealerVoiceByte = 6;
  bool secondHighestWheel = true;
  bool perspectiveCards = true;
  bool showBetAmounts = true;
  bool verifyLowHand = true;
  bool continueButton = true;
  bool playerBankers = false;
  bool dealerVoice = true;
};

}  // namespace paigow

/// One card sprite of the 53-card deck, with its hint marker.
class PaigowCard : public TavloCard {
 public:
  PaigowCard();
  ~PaigowCard() override;
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  void TurnDown(int32_t seat);
  void TurnUp(int32_t seat);
  void ReturnToDeck();
  void ShowHintMarker(int32_t seat);
  void HideHintMarker();
  /// Moves the card and its hint marker by (dx, dy).
  void MoveBy(int32_t dx, int32_t dy);
  /// Moves the card, its hint marker with it.
  void MoveTo(int32_t x, int32_t y);
  paigow::CardByte Byte() const;
  qorView* HintMarker() const { return hint_.get(); }

 private:
  void ChoosePicture(int32_t seat);
  std::unique_ptr<qorView> hint_;
};

/// The 53 cards (the joker first), dealt from index 52 down.
class PaigowDeck : public TavloDeck {
 public:
  PaigowDeck();
  ~PaigowDeck() override;
  PaigowCard* CardAt(int32_t i) const { return static_cast<PaigowCard*>(At(i)); }
  PaigowCard* FindCard(paigow::CardByte byte) const;
  /// Every card back in the deck, shuffled, the top at 52.
  void Gather();
};

/// The seven cards of one place, their layout, the choice of the two-card
/// hand and the two result markers.
class PaigowHand : public Hand {
 public:
  explicit PaigowHand(int32_t seat);
  ~PaigowHand() override;
  PaigowCard* CardAt(int32_t i) const { return static_cast<PaigowCard*>(At(i)); }
  void PlaceAtSeat();
  void Reset();
  void AddCard(PaigowCard* card);
  void LayOut();
  void RevealAll();
  int32_t CountChosen() const;
  void ToggleCard(PaigowCard* card);
  void UnchooseLowCards();
  /// The set hand laid out in its place's box: the five-card row left of the
  /// divider, the two-card hand (its higher card first) right of it.
  void PlaceSplit();
  /// The slots from two bytes (the house way's, or a test's).
  void SetLowHand(paigow::CardByte first, paigow::CardByte second);
  void ArrangeSplit();
  /// Both two-card slots empty (no card chosen).
  void ClearSlots();
  void ShowResultMarkers(int32_t twoCard, int32_t fiveCard);
  void HideResultMarkers();
  void HideCards();

  bool IsFull() const { return Size() == paigow::kHoldingSize; }
  bool IsSet() const { return slot_[0] >= 0 && slot_[1] >= 0; }
  const paigow::CardByte* Bytes() const { return bytes_; }
  paigow::CardByte LowByte(int32_t i) const { return lowByte_[i]; }
  int32_t LowIndex(int32_t i) const { return slot_[i]; }
  paigow::SetHand AsSetHand() const;
  qorView* ResultMarker(int32_t which) const { return markers_[which].get(); }

 private:
  int32_t IndexOf(const PaigowCard* card) const;
  int32_t Spacing() const;
  paigow::CardByte bytes_[paigow::kHoldingSize] = {};
  int32_t slot_[2] = {-1, -1};
  paigow::CardByte lowByte_[2] = {paigow::kNoCard, paigow::kNoCard};
  std::unique_ptr<qorView> markers_[2];  // 0 five-card, 1 two-card
};

/// One place at the table: seats 0..3 with a figure, the house without.
class PaigowPlayer : public Gambler {
 public:
  explicit PaigowPlayer(int32_t seat);
  ~PaigowPlayer() override;
  void LoadBank();
  int32_t IsTrailing() override;
  int32_t IsLeading() override;
  int32_t IsInFinalRounds() override;

  PaigowHand& GetHand() { return *hand_; }
  GamblerWallet& SeatWallet() { return wallet_; }
  int32_t GetResult() const { return twoCardResult + fiveCardResult; }
  bool IsInRound() const;
  bool CanBeBanker() const;
  bool HasStrongHand() const;
  bool HasWeakHand() const;
  bool IsHouse() const { return GetSeat() == paigow::kHouse; }
  /// The player of a seat 0..3 sits there (a figure, not an open seat).
  bool IsSeated() const { return !IsHouse() && IsPresent(); }
  int32_t GetBankDollars() const;
  int32_t CharacterType() const;

  int32_t twoCardResult = 0;
  int32_t fiveCardResult = 0;

 private:
  std::unique_ptr<PaigowHand> hand_;
  GamblerWallet wallet_;
};

/// One place's stake, settled against the banker.
class PaigowBet : public CasinoBet {
 public:
  explicit PaigowBet(BetArea* area) : CasinoBet(area) {}
  void Settle(int32_t result, bool removeChipsOnLoss) override;
  /// Settled this round (won, lost or pushed): no longer on the table.
  bool IsDecided() const { return result_ != kBetNone; }
};

/// One place's bet spot: an invisible circle over the felt (the house's has none).
class PaigowBetArea : public BetArea {
 public:
  CasinoBet* CreateBet() override;
  int32_t CanBetNow(bool adding) override;
  PaigowBet* Bet() const { return static_cast<PaigowBet*>(GetBet(0, 0)); }
  /// The stake still at risk on the spot (a decided bet holds none).
  Money Stake() const;
  /// The seat's wallet hears of the stake before the bank pays it.
  void BeforeBankChange(Gambler* gambler, const Money& placed, const Money& bankChange) override;
  /// A stake cleared before it was settled is lost to its seat: the wallet
  /// hears that nothing is on the table any more.
  void ClearAll() override;
};

/// The dealer: his voice, and his hands while a round is dealt.
class PaigowDealer : public CasinoDealer {
 public:
  /// The hands come up from the chip tray to the deck (or go back down), then
  /// the caller is woken; at once when the deal is not animated.
  void BeginDealAnimation(qorScript* caller);
  void EndDealAnimation(qorScript* caller);
  void Comment(int32_t kind, qorScript* caller);
  /// The line group the dealer would say for a kind, -1 for none.
  int32_t CommentGroup(int32_t kind) const;
};

class Paigow : public qorObject {
 public:
  Paigow();
  ~Paigow() override;

  // --- state -------------------------------------------------------------------
  PaigowPlayer* GetPlayer(int32_t seat) const {
    return seat >= 0 && seat < paigow::kPlaces ? players_[seat].get() : nullptr;
  }
  PaigowPlayer* CurrentPlayer() const { return GetPlayer(currentSeat_); }
  int32_t CurrentSeat() const { return currentSeat_; }
  void SetCurrentSeat(int32_t seat) { currentSeat_ = seat; }
  int32_t GetPhase() const { return phase_; }
  bool IsPhase(int32_t phase) const { return phase_ == phase; }
  void SetPhase(int32_t phase) { phase_ = phase; }
  int32_t BankerSeat() const { return banker_; }
  void SetBanker(int32_t seat) { banker_ = seat; }
  int32_t BankOfferSeat() const { return bankOfferSeat_; }
  int32_t FirstDealSeat() const { return firstDealSeat_; }
  void SetFirstDealSeat(int32_t seat) { firstDealSeat_ = seat; }
  const paigow::Options& GetOptions() const { return options_; }
  paigow::PaigowAI& AI() { return ai_; }
  PaigowDeck* Deck() const { return deck_.get(); }
  PaigowBetArea* BetAreaOf(int32_t seat) const {
    return seat >= 0 && seat < paigow::kPlaces ? betAreas_[seat].get() : nullptr;
  }
  PaigowDealer* Dealer() const { return dealer_.get(); }
  PaigowDoneDialog* DoneDialog() const { return doneDialog_.get(); }
  qorView* FirstDealMarker() const { return firstDealMarker_.get(); }
  qorView* BankerMarker() const { return bankerMarker_.get(); }
  qorProp* DeckProp() const { return deckProp_.get(); }
  /// The dealer's hands while dealing: A the right, B the left with the deck.
  qorProp* DealPropA() const { return dealPropA_.get(); }
  qorProp* DealPropB() const { return dealPropB_.get(); }
  PaigowRoomScript* Script() const;
  int32_t RoundsPlayed() const { return roundsPlayed_; }
  void SetRoundsPlayed(int32_t rounds) { roundsPlayed_ = rounds; }
  bool IsBetweenRounds() const { return phase_ == paigow::kPhaseBankOffer || phase_ == paigow::kPhaseBetting; }
  bool HumanIsBanker() const;
  bool fastDeal = false;
  bool hintGiven = false;
  /// Rounds finished since the table opened, what the house won or lost, and
  /// the money fresh computer players brought (for the checks of the tests).
  int32_t RoundsDone() const { return roundsDone_; }
  int64_t HouseNetCents() const { return houseNet_; }
  int64_t InjectedCents() const { return injected_; }
  void AddHouseNet(int64_t cents) { houseNet_ += cents; }
  void AddInjected(int64_t cents) { injected_ += cents; }

  // --- the round (Paigow.cpp) ------------------------------------------------
  void PrepareRound();
  void ApplyOptions();
  void Advance();
  void ResetRound();
  bool IsBankOfferDue() const;
  void NextSeatInRound(bool fromStart);
  bool StepToNextSeat();
  bool CanTableContinue();
  int32_t CountSeatsInRound() const;
  void SaveDontAskAgain(int32_t kind, bool dontAsk);
  void ClearSeatBets(int32_t seat);
  void DealCardsTo(int32_t seat, int32_t n);
  void HideIdleHands();
  int32_t LastSeatToDeal() const { return firstDealSeat_ == 0 ? paigow::kHouse : firstDealSeat_ - 1; }

  // --- betting (PaigowBetting.cpp) -----------------------------------------------
  void AskBanker();
  void BankerAnswered(bool yes);
  void BettingTurn();
  void PlaceComputerBet();
  int32_t ComputerBetAmount();
  int32_t ComputerBetUnit() const;
  void RollFirstDeal();

  // --- setting hands (PaigowHands.cpp) -------------------------------------------
  void HandSettingTurn();
  void SetHandByHouseWay(int32_t seat);
  bool CanChooseCard(const PaigowCard* card) const;
  bool HasTwoChosen() const;
  void AcceptLowHand();
  bool IsLowHandLegal(const PaigowHand& hand);
  bool MatchesHouseWay(const PaigowHand& hand);
  void ShowHint();
  void ShowStrategyTip();

  // --- settling (PaigowSettling.cpp) ---------------------------------------------
  void CompareWithBanker();
  void SettleCurrentSeat(paigow::SeatResult result);

  // --- talk and tournaments (PaigowTalk.cpp) -------------------------------------
  void CharacterComment(int32_t kind, qorScript* caller);
  int32_t PickComputerSpeaker() const;
  void BeginTournament();
  void NextTournamentRound();
  void EndTournament();
  int32_t TournamentBet();
  int32_t HighestBank() const;
  int32_t LeaderSeat() const;
  int32_t SecondHighestBank() const;
  int32_t ClearLeaderSeat() const;
  int32_t ClearTrailerSeat() const;
  bool IsCurrentFarBehind() const;
  bool IsCurrentFarAhead() const;
  bool IsTournamentDecided() const;

  /// The end-of-hand dialog for the low-hand question (0) or the round's end (1).
  void OpenDoneDialog(int32_t which);
  void HideDoneDialog();

  // --- online (PaigowOnline.cpp) ---------------------------------------------------
  /// Online the table takes the next server message only while ready.
  void SetReadyForMessages(bool ready);
  bool IsReadyForMessages() const { return readyForMessages_; }
  /// Every hand reset and every card back in the deck; with 0 the room first
  /// clears every seat's bets (returning them to the banks between rounds).
  void ClearTable(int32_t keepBets);
  /// Online the person is asked again to confirm a two-card hand and to go on
  /// after each round.
  void AskAgain();
  /// Online the room's script only makes the table ready again in its last state.
  void OnlineRoundEnd();

 private:
  void SetUpTable();
  void ReplaceBrokeComputer(int32_t seat);

  paigow::PaigowAI ai_;
  std::unique_ptr<PaigowDeck> deck_;
  std::unique_ptr<PaigowPlayer> players_[paigow::kPlaces];
  std::unique_ptr<PaigowBetArea> betAreas_[paigow::kPlaces];
  std::unique_ptr<PaigowDealer> dealer_;
  std::unique_ptr<qorProp> deckProp_;
  std::unique_ptr<qorProp> dealPropA_;
  std::unique_ptr<qorProp> dealPropB_;
  std::unique_ptr<qorView> overlay_;
  std::unique_ptr<qorView> dealerView_;
  std::unique_ptr<qorView> firstDealMarker_;
  std::unique_ptr<qorView> bankerMarker_;
  std::unique_ptr<PaigowDoneDialog> doneDialog_;  // owned here, shown on the room's plane stack
  paigow::Options options_;
  int32_t banker_ = paigow::kHouse;
  int32_t bankOfferSeat_ = -1;
  int32_t firstDealSeat_ = 0;
  int32_t currentSeat_ = -1;
  int32_t phase_ = paigow::kPhaseBankOffer;
  int32_t roundsPlayed_ = 0;
  int32_t roundsDone_ = 0;
  bool computersOff_ = false;
  bool readyForMessages_ = false;
  int64_t houseNet_ = 0;
  int64_t injected_ = 0;
};

/// The room's script: the round state by state.
class PaigowRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// The deal: seven cards to each place, the first-deal place first.
class PaigowDealScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t seat_ = 0;
};

/// The dealer's hands taking the deck, carrying one place's seven cards out
/// (they land in pairs, 2, 2, 2 and 1) and putting the deck back; the dealer
/// runs it and wakes the deal script at its end.
class PaigowDealToScript : public qorScript {
 public:
  PaigowDealToScript(int32_t seat, qorScript* caller);
  void EnterState(int32_t state) override;
  int32_t Seat() const { return seat_; }

 private:
  int32_t seat_;
  int32_t frame_ = 0;
  int32_t lastA_ = 0;
  int32_t lastB_ = 0;
  int32_t dealt_ = 0;
};

/// The controller of the pai gow room, null when none exists.
Paigow* ThePaigow();
