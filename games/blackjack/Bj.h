#pragma once
// The blackjack table's controller: one per blackjack room, reached through
// TheBj() while the room exists. It wraps the rules' table (shoe, seats, hands,
// count, advisor) and shows it: the seated players and their banks, the cards
// in front of each seat, the chips on the bet spots, the totals and outcome
// plaques, the dealer's arm and the cut card, and the table's dialogs. The room
// script runs its steps one state at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "casino/CasinoDealer.h"
#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/bets/BetArea.h"
#include "casino/money/Money.h"
#include "framework/qorObject.h"
#include "games/blackjack/rules/BjTable.h"
#include "platform/system/Random.h"

struct BjOnlineSeat;
struct BjOnlineView;
class ActionDialog;
class BjCardCountDialog;
class BjDoneDialog;
class BjInsuranceDialog;
class BjRoomScript;
class FlickPad;
class qorProp;
class qorScript;
class qorText;
class qorView;

/// Round phases and actions, as the rules number them.
using BjPhase = bj::Phase;

/// One seat at the table: the gambler with its character and bank; seat 4 is
/// the dealer's hand and has neither.
class BjPlayer : public Gambler {
 public:
  explicit BjPlayer(int32_t seat);
  ~BjPlayer() override;
  int32_t IsLeading() override;
  int32_t IsTrailing() override;

  bj::Seat& Rules();
  /// The seat's money as the rules take it: the bank the gambler holds now.
  GamblerWallet& SeatWallet() { return wallet_; }
  int32_t GetBettingStyle() const { return style_; }
  void SetBettingStyle(int32_t style) { style_ = style; }
  int32_t* Progression() { return &progression_; }
  int32_t GetBankDollars() const;

 private:
  GamblerWallet wallet_;
  int32_t style_ = 0;
  int32_t progression_ = 1;
};

/// The bet spot of one seat: an invisible click area over its circle.
class BjBetArea : public BetArea {
 public:
  int32_t HandleEvent(qorEvent* event) override;
  /// The room waits for this seat's bet and the seat is the person's.
  int32_t CanBetNow(bool adding) override;
};

/// The dealer: the figure's lines for the situations of a deal, and the
/// return of its arm to rest.
class BjDealer : public CasinoDealer {
 public:
  /// The line group of a situation 0..6, or -1.
  int32_t LineGroup(int32_t situation);
  /// The dealer's recordings hold that line group.
  bool HasLines(int32_t group);
  /// Says the situation's line; the caller is woken when it ends, or at once.
  void Announce(int32_t situation, qorScript* caller);
  void ReturnToRest(qorScript* caller);
};

/// The display options of the blackjack block (bytes 10..15).
struct BjOptions {
  bool dealerVoice = true;
  bool showTotals = true;
  bool showBetAmounts = true;
  bool cardCount = false;
  bool continueButton = true;
  bool perspectiveCards = true;
};

class Bj : public qorObject {
 public:
  /// The menu bar's game-action commands.
  static constexpr int32_t kCommandHit = 425;
  static constexpr int32_t kCommandStand = 426;
  static constexpr int32_t kCommandDouble = 427;
  static constexpr int32_t kCommandSplit = 428;
  static constexpr int32_t kCommandSurrender = 429;
  /// Offsets of the display options in the blackjack block.
  static constexpr int32_t kDealerVoiceByte = 10;
  static constexpr int32_t kShowTotalsByte = 11;
  static constexpr int32_t kShowBetAmountsByte = 12;
  static constexpr int32_t kCardCountByte = 13;
  static constexpr int32_t kContinueByte = 14;
  static constexpr int32_t kPerspectiveByte = 15;

  Bj();
  ~Bj() override;

  bj::Table& GetTable() { return *table_; }
  const BjOptions& Options() const { return options_; }
  BjPlayer* GetPlayer(int32_t seat) const { return bj::Table::IsSeat(seat) ? players_[seat].get() : nullptr; }
  BjPlayer* CurrentPlayer() const { return GetPlayer(table_->CurrentSeat()); }
  int32_t CurrentSeat() const { return table_->CurrentSeat(); }
  void SetCurrentSeat(int32_t seat) { table_->SetCurrentSeat(seat); }
  BjPhase GetPhase() const { return table_->GetPhase(); }
  bool IsPhase(int32_t phase) const { return table_->GetPhase() == phase; }
  void SetPhase(BjPhase phase) { table_->SetPhase(phase); }
  BjRoomScript* Script() const;
  BjDealer* GetDealer() const { return dealer_.get(); }
  qorProp* DealerReach() const { return dealerReach_.get(); }
  qorProp* DealerBase() const { return dealerBase_.get(); }
  /// The dealer's arms at rest: shown whenever neither dealing view is.
  qorProp* DealerRestingArms() const { return dealerRestingArms_.get(); }
  qorView* CutCard() const { return cutCard_.get(); }
  ActionDialog* GetActionDialog() const { return actionDialog_.get(); }
  /// The insurance question while it is up (null once answered).
  BjInsuranceDialog* GetInsuranceDialog() const;
  BjDoneDialog* GetDoneDialog() const { return doneDialog_.get(); }
  BjCardCountDialog* GetCardCountDialog() const { return cardCountDialog_.get(); }
  int32_t GetRoundsPlayed() const { return roundsPlayed_; }
  void SetRoundsPlayed(int32_t rounds) { roundsPlayed_ = rounds; }
  bool fastDeal = false;
  bool hintShown = false;

  // --- table and round ------------------------------------------------------
  void OpenTable();
  /// Rules and options from player 0's blackjack block; rule changes wait for
  /// the next round.
  void LoadRules();
  void FillSeats();
  void BuildTable();
  void ResetRound();
  void RemoveBetsOf(int32_t seat);
  /// The seat's money on the table.
  Money AmountOnTable(int32_t seat) const;

  // --- seats ----------------------------------------------------------------
  bool AdvanceSeat();
  void NextSeatInRound(bool fromStart);
  BjPlayer* RandomComputerPlayer();
  bool AnyoneCanPlay();
  bool IsInRound(int32_t seat) const { return table_->IsInRound(seat); }

  // --- the steps of the room script -------------------------------------------
  void NextTurn();
  void BeginBetting();
  void PlaceComputerBet();
  /// The person's bet: the chosen chips on the current seat's spot; false, with
  /// the reason shown, when it is refused.
  bool PlaceHumanBet();
  void AfterDeal();
  void OfferInsurance();
  void InsuranceAnswered(bool yes);
  void ResolveInsurance();
  void BeginTurn();
  void DoActionAnim();
  void ApplyAction();
  void DoActionResponseAnim();
  void AfterAction();
  void RevealDealerHand();
  void PlayDealer();
  void SettleSeat();
  void AfterSettle();
  void EndOfRound();

  // --- human actions --------------------------------------------------------
  void ChooseAction(int32_t action);
  /// The game-action commands of the menu bar: Hit and Stand on a person's
  /// turn, Double, Split and Surrender when the hand allows them.
  void EnableActionCommands(bool on);
  void ShowActionDialog();
  int32_t RecommendedAction(int32_t seat);
  bool CanAct(int32_t action) const;

  // --- tutorial ---------------------------------------------------------------
  /// The "Strategy" page of the betting record: how to bet for the true count.
  void ShowBettingAdvice(int16_t trueCount);
  /// The "Play" page of the turn record: the actions open to the current hand.
  void ShowActionChoices();
  /// The "Strategy" page of the turn record: the hand, the recommendation with
  /// its reason, and the strategy chart with its cell marked.
  void ShowPlayAdvice();

  // --- dealing --------------------------------------------------------------
  void DealCardToSeat(int32_t seat);
  void DealHitCard(qorScript* caller);
  bool AnimationsOn() const;

  // --- count, tournament, talk ---------------------------------------------
  void ShowCardCount();
  void HideCardCount();
  void SaveContinueOption(bool dontAsk);
  void SaveCardCountOff();
  /// The first round of a tournament (after its set-up), once.
  void BeginTournament();
  /// Counts the round about to start; past the last one a sole leader wins.
  void NextTournamentRound();
  /// The winner shown and paid, or "No winner."; the table is left.
  void EndTournament();
  int32_t GetLeaderBank() const;
  int32_t GetLeadMargin() const;
  int32_t TournamentLeader() const;
  int32_t CountSeatsInRound() const;
  bool IsTournamentOver() const;
  void TableTalk(int32_t kind, qorScript* caller);

  // --- online ---------------------------------------------------------------
  /// Shows the server's table (BjOnline.h) and opens the person's bet or
  /// action when the server asks for it.
  void ShowOnline(const BjOnlineView& view);
  /// The end of an online hand over the showdown still shown: the end-of-hand
  /// dialog when `ask`, else a pause; then the online table is told.
  void ShowOnlineEndOfHand(bool ask);

  // --- presentation ---------------------------------------------------------
  /// Cards, totals, plaques and chips of a seat drawn from the rules' state.
  void RefreshSeat(int32_t seat);
  void RefreshAll();
  /// The money of every bank and on the table, and what the house won (for the
  /// checks of the tests).
  int64_t HouseNetCents() const { return houseNet_; }
  int64_t InjectedCents() const { return injected_; }
  /// The card views on the table (for the checks of the tests).
  const std::vector<std::unique_ptr<qorView>>& CardViews(int32_t seat) const { return cards_[seat]; }
  /// The chips on a seat's spots (for the checks of the tests).
  const std::vector<std::unique_ptr<qorView>>& ChipViews(int32_t seat) const { return chips_[seat]; }
  qorText* TotalText(int32_t seat, int32_t sub) const;
  qorView* MarkerIcon(int32_t seat, int32_t sub) const;

 private:
  void ShowChips(int32_t seat);
  /// `insuring`: the table is taking insurance, and the seat's stands on the table.
  void ShowOnlineSeat(int32_t seat, const BjOnlineSeat& view, bool insuring);
  /// The end-of-hand dialog ("Next Hand" / "Continue"), laid out below the centre.
  void OpenDoneDialog();
  /// The stakes of an online seat's hands on its spots, as the record gives them.
  void ShowOnlineStakes(bj::Seat& seat, const BjOnlineSeat& view, int32_t hands, bool insured);
  void ReplaceBrokeComputer(int32_t seat);
  bj::Rules RulesFromRecord() const;

  std::unique_ptr<bj::Table> table_;
  std::unique_ptr<BjPlayer> players_[bj::kSeats];
  std::unique_ptr<BjBetArea> betAreas_[bj::kPlayerSeats];
  std::vector<std::unique_ptr<qorView>> cards_[bj::kSeats];
  std::vector<std::unique_ptr<qorView>> chips_[bj::kPlayerSeats];
  std::unique_ptr<qorText> totals_[bj::kSeats][bj::Hand::kMaxSubHands];
  std::unique_ptr<qorView> markers_[bj::kSeats][bj::Hand::kMaxSubHands];
  std::unique_ptr<BjDealer> dealer_;
  std::unique_ptr<qorProp> dealerReach_;
  std::unique_ptr<qorProp> dealerBase_;
  std::unique_ptr<qorProp> dealerRestingArms_;
  std::unique_ptr<qorView> cutCard_;
  std::unique_ptr<FlickPad> flickPad_;
  // The dialogs are owned here and shown on the room's plane stack, which each
  // leaves when it goes. An answered insurance question stays hidden until the
  // next one replaces it.
  std::unique_ptr<ActionDialog> actionDialog_;
  std::unique_ptr<BjInsuranceDialog> insuranceDialog_;
  std::unique_ptr<BjDoneDialog> doneDialog_;
  std::unique_ptr<BjCardCountDialog> cardCountDialog_;
  BjOptions options_;
  int32_t roundsPlayed_ = 0;
  int64_t houseNet_ = 0;
  int64_t injected_ = 0;
};

/// The controller of the blackjack room, null when none exists.
Bj* TheBj();
