#pragma once
// The craps table's controller: one per craps room, reached through TheCraps()
// while the room exists. It wraps the rules' table (the 84 areas with their
// stakes, the dice, the point) and round (shooter, turns, decisions) and shows
// them: the seated players and their banks, the chips on the areas, the puck,
// the shooter's mark, the dice and the big dice, the stickman and the three
// dialogs. The room script runs its steps one state at a time. Its operations
// are defined by phase: Craps.cpp (seats, set-up, options), CrapsBetting.cpp,
// CrapsRolling.cpp, CrapsSettling.cpp, CrapsComputers.cpp and the pictures in
// CrapsTableView.cpp.

#include <cstdint>
#include <memory>
#include <vector>

#include "casino/CasinoDealer.h"
#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/bets/BetArea.h"
#include "casino/money/Money.h"
#include "framework/qorObject.h"
#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/RandomSource.h"
#include "games/craps/rules/RoundState.h"
#include "games/craps/rules/TableTalk.h"

class BetTag;
class CrapsContinueDialog;
class CrapsDiceDialog;
class CrapsDoneDialog;
class CrapsHand;
class CrapsRoomScript;
class qorProp;
class qorScript;
class qorText;
class qorView;

/// One seat at the table with its character and bank.
class CrapsPlayer : public Gambler {
 public:
  /// Where the four figures sit; the person's own seat is 3.
  static constexpr int32_t kSeatX[craps::kSeatCount] = {527, 527, 386, 229};
  static constexpr int32_t kSeatY[craps::kSeatCount] = {80, 242, 306, 331};

  explicit CrapsPlayer(int32_t seat);
  int32_t IsTrailing() override;
  int32_t IsLeading() override;
  int32_t IsInFinalRounds() override;
  /// Loads the bank and clears the turn flags.
  void Init();
  GamblerWallet& Wallet() { return wallet_; }
  /// The figure's type for the rules: 0..9 computer, 100 person, 101 open.
  int32_t RulesCharacter() const;

 private:
  GamblerWallet wallet_;
};

/// One bet area: an invisible click area over its spot of the layout. A left
/// click puts the chosen bet on it, a right click (or shift) takes it down.
class CrapsBetArea : public BetArea {
 public:
  explicit CrapsBetArea(int32_t index) { SetAreaId(index); }
  int32_t HandleEvent(qorEvent* event) override;
  int32_t CanBetNow(bool adding) override;
};

/// The stickman: his prompts, his calls of the dice and of the winners.
class CrapsStickMan : public CasinoDealer {
 public:
  static constexpr int32_t kSyncBase = 51000;
  void Init() override;
  bool ShouldTalk() override;
  /// Says a line of the group (or nothing for -1); the caller wakes at its end.
  void SayGroup(int32_t group, qorScript* caller);
  void PromptBets(qorScript* caller);
  void CallDiceOut(qorScript* caller);
  void CallRoll(qorScript* caller);
};

/// The table's options from the craps block (bytes 0..8).
struct CrapsOptions {
  int32_t freeOddsMultiple = 2;
  bool takeMaxOdds = true;
  bool showBigDice = true;
  bool stickmanVoice = true;
  bool showBetAmounts = true;
  bool automaticRoll = false;
  bool diceSelection = false;
  bool continueButton = true;
  bool allBetsWorking = false;
};

class Craps : public qorObject {
 public:
  /// Offsets of the options in the craps block.
  enum OptionByte : int32_t {
    kOddsByte = 0, kTakeMaxByte = 1, kBigDiceByte = 2, kVoiceByte = 3, kAmountsByte = 4,
    kAutoRollByte = 5, kDiceSelectionByte = 6, kContinueByte = 7, kWorkingByte = 8,
  };
  /// The "Roll  R" menu command.
  static constexpr int32_t kRollCommand = 536;

  Craps();
  ~Craps() override;

  craps::BetTable& Table() { return table_; }
  /// The stickman's call line under the table (null before the table is set up).
  qorText* GetCallText() const { return callText_.get(); }
  craps::RoundState& Round() { return round_; }
  const CrapsOptions& Options() const { return options_; }
  CrapsPlayer* GetPlayer(int32_t seat) const {
    return seat >= 0 && seat < craps::kSeatCount ? players_[seat].get() : nullptr;
  }
  CrapsPlayer* GetCurrentPlayer() const { return GetPlayer(table_.GetCurrentSeat()); }
  int32_t GetCurrentSeat() const { return table_.GetCurrentSeat(); }
  CrapsRoomScript* Script() const;
  CrapsStickMan* GetStickMan() const { return stickman_.get(); }
  CrapsHand* GetHand() const { return hand_.get(); }
  CrapsDoneDialog* GetBettingDialog() const { return bettingDialog_.get(); }
  /// The review's "Continue" while it is up (null once answered).
  CrapsContinueDialog* GetContinueDialog() const;
  /// The choice of dice while it is up (null once made).
  CrapsDiceDialog* GetDiceDialog() const;
  qorProp* GetDieProp(int32_t i) const { return diceProps_[i].get(); }
  qorView* GetCloseUp() const { return closeUp_.get(); }
  qorView* GetDiceFace(int32_t i) const { return diceFaces_[i].get(); }
  qorView* GetPuck() const { return puck_.get(); }
  qorView* GetShooterMarker() const { return shooterMarker_.get(); }
  qorProp* GetSweep() const { return sweep_.get(); }
  CrapsBetArea* GetArea(int32_t index) const { return areas_[index].get(); }

  bool rollInProgress = false;
  bool tutorialWarned = false;
  int32_t pickedDice = 0;

  // --- set-up ----------------------------------------------------------------
  void SetUpTable();
  void CreatePlayers();
  void CreateTableViews();
  void ApplyOptions(bool force);
  /// The seats' wallets, characters and chosen bets into the rules' table.
  void SyncSeats();
  void ResetRound();
  void SaveOptionOff(int32_t offset);

  // --- turn and seats ----------------------------------------------------------
  void SetCurrentPlayer(int32_t seat);
  int32_t AdvanceCurrentPlayer();
  void SetShooter(int32_t seat);
  void SeatVacated(Gambler* gambler);
  bool CanLeaveNow() const { return round_.CanLeaveNow(); }
  void RemoveBetsOf(int32_t seat);
  /// Takes the seat's bets down into `wallet`, paying what they show.
  void ReturnBetsOf(int32_t seat, Wallet& wallet);
  Money GetSeatTotal(int32_t seat) const;
  int32_t GetMaxOddsBet() const;
  void ShowPuck(int32_t number);

  // --- the steps of the room script ---------------------------------------------
  void StartTable();
  void DoChooseRoller();
  void DoBanter();
  void DoPlaceBets();
  void DoChooseDice();
  void DoDiceOut();
  void DoRollDice();
  /// The dice script's end: the round goes on to the stickman's call.
  void RollFinished();
  void DoCallRoll();
  void DoOddsReturned();
  void DoCallWinners();
  void DoCheckBets();
  void DoAfterPayout();
  void DoSweepLosingBets();
  void DoEndSweepLosingBets();
  void DoSweepWinningBets();
  void DoEndSweepWinningBets();
  void DoSweepComeBets();
  void DoEndSweepComeBets();
  void DoFlipPlaques();
  void DoBeforeNextRound();
  void DoAfterTournament();
  void StartTournamentTurns();
  void EndTournamentTurn();
  void DiceChosen(bool dontAskAgain);
  /// The human's Done: true when betting ended (false: the advice was shown first).
  bool FinishBetting();
  /// The tutorial's "Betting" and "Strategy" pages for the current player:
  /// `beforeBetting` when the turn opens, false when Done found a bet missing.
  void UpdateAdvice(bool beforeBetting);

  // --- human bets ----------------------------------------------------------------
  /// A click on an area by the current human: adds (or takes down) the chosen
  /// bet; a refusal is shown in its message box.
  void ClickArea(int32_t area, bool add);

  // --- presentation -------------------------------------------------------------
  /// Chips, markers and tags of one area redrawn from the rules.
  void RedrawArea(int32_t area);
  void RedrawAllAreas();
  /// Every area takes clicks exactly while the rules open it to the current player.
  void RefreshBetAreas();
  /// Odds areas lie on the spot of the bet they back (the same picture cel).
  static bool SharesSpotWithPrevious(int32_t area);
  void HideAllHighlights();
  void ShowWinningHighlights();
  /// Every spot of the kind blinks four times and stays lit (the hints).
  void FlashAreasOfKind(int32_t kind);
  /// The odds pointer of every area of the kind blinks over the current
  /// player's bet there and stays.
  void FlashHintOfKind(int32_t kind);
  qorProp* GetHighlight(int32_t area) const { return highlights_[area].get(); }
  qorProp* GetOddsPointer(int32_t area) const { return oddsPointers_[area].get(); }

  // --- tags ---------------------------------------------------------------------
  /// The pointer moved to (x, y): over a stake's chips its amount tag shows;
  /// elsewhere over an open Buy or Lay spot that spot's "Buy bets" or "Lay
  /// bets" tag shows. At most one tag is on the table.
  void TrackPointer(int32_t x, int32_t y);
  /// The tag over a stake (null when none shows) and the Buy/Lay tag (null
  /// when none shows).
  BetTag* GetAmountTag() const { return amountTagShown_ ? amountTag_.get() : nullptr; }
  BetTag* GetBuyLayTag() const { return buyLayTag_.get(); }
  /// Which area the Buy/Lay tag stands over (-1: none).
  int32_t BuyLayTagArea() const { return buyLayTagArea_; }
  void HideTags();
  void HighlightPlayerBets(Gambler* gambler);
  bool AreChipsMoving() const;
  bool AnimationsOn() const;
  int32_t Speed() const;
  /// The chip views of a seat's stake on an area (for the tests).
  const std::vector<std::unique_ptr<qorView>>& ChipsOf(int32_t area, int32_t row) const { return chips_[area][row]; }
  /// What has come into the banks from outside the table (fresh bankrolls of
  /// replaced computers), for the conservation checks of the tests.
  int64_t InjectedCents() const { return injected_; }
  int32_t RollsPlayed() const { return rollsPlayed_; }
  bool IsHighlightShown(int32_t area) const;

  void TableTalk(int32_t occasion, int32_t nextState, int32_t wait);

  // --- internet play (CrapsOnline.cpp): the server's moves shown -------------------
  /// Where lost chips go, and the speed chips travel at online.
  static constexpr int32_t kHouseX = 85, kHouseY = 35;
  static constexpr int32_t kOnlineChipSpeed = 5;
  /// The session hands the next server message only while this is set.
  bool readyForMessages = false;
  /// The roll timer of the online betting: seconds left, and the game time
  /// (ticks) at which the last second was counted.
  int32_t rollTimerSeconds = 0;
  int32_t rollTimerTick = 0;
  /// The room's first state online: the table set up, the bet controls on,
  /// the client told.
  void StartOnlineTable();
  /// Every area shown, then the line bets' areas hidden as the round says:
  /// Pass Line when `passClosed`, its odds when not; the same for Don't Pass.
  void ShowAreasForRound(int32_t passClosed, int32_t dontPassClosed);
  /// Betting opens for `seconds`: the bet controls and the betting dialog
  /// with its timer.
  void OpenOnlineBetting(int32_t seconds);
  /// The betting dialog's step: a second off the timer each second; at 0 the
  /// player is done.
  void CountRollTimer();
  /// A click on an area online: the chosen bet (the table minimum when none)
  /// goes to the server, nothing is placed here.
  void SendClickedBet(int32_t area, bool add);
  /// The seat's stake on the area shown as `dollars` (0: none).
  void ShowSeatBet(int32_t area, int32_t seat, int32_t dollars);
  /// The server's dice, thrown while `point` stood (0 or below: a come-out
  /// roll): they tumble, then the room goes to state 21. The stickman calls
  /// them against that point.
  void StartOnlineRoll(int32_t die1, int32_t die2, int32_t point);
  /// The server's point after a roll (0 or below: none): what the table's
  /// hints and calls read.
  void TakeOnlinePoint(int32_t point) { table_.SetPoint(point > 0 ? point : 0); }
  /// A seat's chips on an area travel by its result: won or returned to the
  /// plaque, lost to the house, moved to the Come (or Don't Come) point of
  /// `total`; staying ones stay. False when nothing moved.
  bool SendChipsOnline(int32_t area, int32_t seat, int32_t result, int32_t total);
  void ShowDoneMarker(int32_t seat, bool shown);
  /// Plays a sound on the table's channel.
  void PlayTableSound(int32_t sound);
  /// A person sits at the seat, named, with a look and a bank; an open seat.
  void SeatPersonOnline(int32_t seat, const char* name, int32_t look, int32_t bank);
  void OpenSeatOnline(int32_t seat);
  qorView* GetDoneMarker(int32_t seat) const { return doneMarkers_[seat].get(); }

 private:
  /// The amount tag over the seat's stake on the area.
  void ShowAmountTag(int32_t area, int32_t row);
  void ShowBuyLayTag(int32_t area);
  void ReplaceBrokeComputer(CrapsPlayer* p);
  /// Moves every chip of the areas with that result toward a target.
  void MoveChips(int32_t result, bool winners);
  void ChipTo(qorView* chip, int32_t x, int32_t y);
  void PlaceComputerBets();

  craps::BetTable table_;
  craps::RoundState round_{table_};
  craps::ApplicationSource random_;
  CrapsOptions options_;
  std::unique_ptr<CrapsPlayer> players_[craps::kSeatCount];
  std::unique_ptr<CrapsBetArea> areas_[craps::kAreaCount];
  std::vector<std::unique_ptr<qorView>> chips_[craps::kAreaCount][craps::kSeatCount];
  std::unique_ptr<qorView> markers_[craps::kAreaCount][craps::kSeatCount];
  std::unique_ptr<qorProp> highlights_[craps::kAreaCount];
  std::unique_ptr<qorProp> oddsPointers_[craps::kAreaCount];
  std::unique_ptr<BetTag> amountTag_;
  bool amountTagShown_ = false;
  int32_t amountTagArea_ = -1, amountTagRow_ = -1;
  std::unique_ptr<BetTag> buyLayTag_;
  int32_t buyLayTagArea_ = -1;
  std::unique_ptr<qorView> tableView_;
  std::unique_ptr<qorProp> diceProps_[2];
  std::unique_ptr<qorView> diceFaces_[2];
  std::unique_ptr<qorView> closeUp_;
  std::unique_ptr<qorView> puck_;
  std::unique_ptr<qorView> shooterMarker_;
  std::unique_ptr<qorProp> sweep_;
  std::unique_ptr<CrapsHand> hand_;
  std::unique_ptr<CrapsStickMan> stickman_;
  std::unique_ptr<qorText> callText_;
  // The dialogs are owned here and shown on the room's plane stack, which each
  // leaves when it goes. An answered question stays hidden until the next one
  // of its kind replaces it.
  std::unique_ptr<CrapsDoneDialog> bettingDialog_;
  std::unique_ptr<CrapsContinueDialog> continueDialog_;
  std::unique_ptr<CrapsDiceDialog> diceDialog_;
  std::unique_ptr<qorView> doneMarkers_[craps::kSeatCount];
  bool noComputers_ = false;
  int64_t injected_ = 0;
  int32_t rollsPlayed_ = 0;
  bool newPoint_ = false;
  bool tournamentOver_ = false;
};

/// The controller of the craps room, null when none exists.
Craps* TheCraps();
