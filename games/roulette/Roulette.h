#pragma once
// The roulette table's controller: one per roulette room, reached through
// TheRoulette() while the room exists. It wraps the rules' table (seats, bets on
// the 158 spots, the spin, the settlement, the tournament counters) and shows
// it: the four seated players with their banks, the chips on the layout, the
// croupier's gestures, the wheel close-up, the dolly on the winning number, the
// board of the last numbers and the two dialogs. The room script runs its steps
// one state at a time; every bank change goes through the players' banks,
// which show and save it.

#include <cstdint>
#include <memory>

#include "casino/CasinoDealer.h"
#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "games/roulette/rules/RouletteTable.h"

class BetTag;
struct DecodedCel;
struct TexCel;
class qorActor;
class qorProp;
class qorText;
class RoulDoneDialog;
class RoulContinueDialog;

/// One seat at the table: the gambler with its character, its bank and its
/// chip colour beside the plaque.
class RoulettePlayer : public Gambler {
 public:
  explicit RoulettePlayer(int32_t seat);
  ~RoulettePlayer() override;
  /// The seat's decorations: the bank loaded, the chip colour and the done
  /// badge beside the plaque, the net plaque.
  void Setup();
  int32_t IsTrailing() override;
  int32_t IsLeading() override;
  int32_t IsInFinalRounds() override;
  int32_t GetBankDollars() const;
  void ShowBadges(bool colour, bool done);

 private:
  std::unique_ptr<qorView> colourChip_;
  std::unique_ptr<qorView> doneIndicator_;
};

/// One spot of the layout: an invisible click area of the spot's shape. A left
/// click puts the current human's chosen chip on it, a right click takes it off.
class RouletteBetArea : public qorView {
 public:
  explicit RouletteBetArea(int32_t spot) : spot_(spot) {}
  int32_t HandleEvent(qorEvent* event) override;
  int32_t GetSpot() const { return spot_; }

 private:
  int32_t spot_;
};

/// The close-up of the wheel shown while the ball runs; a click or a key ends
/// the spin at once with the same pocket.
class RouletteWheelBackground : public qorView {
 public:
  RouletteWheelBackground();
  ~RouletteWheelBackground() override;
  int32_t HandleEvent(qorEvent* event) override;
  /// The close-up hides the room round the wheel: where its cel has no clear
  /// or blended pixel, what lies under it is never seen.
  qorRECT OpaqueCover(const qorRECT& dirty) override;
  /// Draws the close-up, leaving out what the head drawn over it next paints
  /// over whole (its opaque and filled runs).
  void Draw(const qorRECT& dirty) override;
  /// The head turning over the close-up, in its plane above it (null: none).
  void SetHead(const qorView* head) { head_ = head; }
  const qorView* GetHead() const { return head_; }

 private:
  /// The current cel unpacked, again after a change of cel or colours; null
  /// without a cel.
  const DecodedCel* Unpacked();
  /// The head's cel when the head is drawn over `part` after the close-up and
  /// paints its own pixels whole; else null.
  const TexCel* HeadOver(const qorRECT& part) const;

  const qorView* head_ = nullptr;
  std::unique_ptr<DecodedCel> unpacked_;
  const void* unpackedPicture_ = nullptr;
  int32_t unpackedLoop_ = -1;
  int32_t unpackedCel_ = -1;
  uint64_t unpackedStamp_ = 0;
  /// The unpacked cel has no clear or blended pixel.
  bool solid_ = false;
};

/// The turning wheel head: each spin shows each of its cels once, so it draws
/// them straight from the picture's runs, without unpacking a cel that will
/// not be seen again until the next spin (which would push the pictures drawn
/// every frame out of the sprites' store).
class RouletteWheelHead : public qorProp {
 public:
  void Draw(const qorRECT& dirty) override;
};

/// The croupier: the lines of the table and the two arm gestures.
class RouletteDealer : public CasinoDealer {
 public:
  void Init() override;
  /// The croupier speaks only when its lines are in the data: a build without
  /// the croupier's voice keeps the table quiet instead of asking for them.
  bool ShouldTalk() override;
  bool HasVoice();
};

/// The chip the table shows for one seat's stake on one spot, in the seat's colour.
struct ChipSlot {
  std::unique_ptr<qorActor> chip;
};

class Roulette : public qorObject {
 public:
  /// The three options, bytes 0..2 of player 0's roulette block.
  static constexpr int32_t kContinueButtonByte = 2;

  Roulette();
  ~Roulette() override;

  roulette::RouletteTable& Table() { return table_; }
  const roulette::RouletteOptions& Options() const { return options_; }
  RoulettePlayer* GetPlayer(int32_t seat) const {
    return roulette::IsValidSeat(seat) ? players_[seat].get() : nullptr;
  }
  /// Offline the player whose turn it is; online the local player's seat.
  RoulettePlayer* CurrentPlayer() const;
  int32_t GetCurrentSeat() const { return table_.GetCurrentSeat(); }
  void SetCurrentSeat(int32_t seat) { table_.SetCurrentSeat(seat); }
  bool IsPhase(int32_t phase) const { return table_.IsPhase(phase); }
  qorScript* Script() const;
  RouletteDealer* GetDealer() const { return dealer_.get(); }
  RoulDoneDialog* GetDoneDialog() const { return doneDialog_.get(); }
  /// The review's "Continue" while it is up (null once answered).
  RoulContinueDialog* GetContinueDialog() const;
  RouletteWheelBackground* WheelBackground() const { return wheelBackground_.get(); }
  qorActor* Marker() const { return marker_.get(); }
  qorView* HistoryView(int32_t i) const;
  qorProp* HistoryBoard() const { return historyBoard_.get(); }
  qorView* TableView() const { return tableView_.get(); }
  /// The chip view of the seat's stake on the spot (null when none is shown).
  qorActor* ChipOf(int32_t spot, int32_t seat) const;
  /// The spot's amount tag (null until the pointer first rested on its chips).
  BetTag* SpotTag(int32_t spot) const;
  /// The pointer moved to (x, y): the tag of the spot whose chip lies under it
  /// shows, every other tag hides.
  void TrackPointer(int32_t x, int32_t y);
  /// Hides every amount tag but the spot's (-1: all).
  void HideTagsExcept(int32_t spot);
  /// Dollars injected into the table by fresh computer players, and the house's
  /// win (for the checks of the tests).
  int64_t InjectedCents() const { return injected_; }
  int64_t HouseNetCents() const { return houseNet_; }
  /// Spins finished since the table was set up.
  int32_t SpinsDone() const { return spins_; }

  // --- the rules' seats follow the gamblers --------------------------------
  /// The seat's character, name, chosen bet and streak into the rules' seat
  /// (its money is the gambler's bank already, through the seat's wallet).
  void PullSeat(int32_t seat);
  /// The rules' streak back into the gambler.
  void PushSeat(int32_t seat);

  // --- setup and options -----------------------------------------------------
  void SetupTable();
  void ApplyOptions();
  /// The table's minimum and maximum from the room's stakes.
  void LoadLimits();
  void SaveContinueOff();

  // --- the round ---------------------------------------------------------------
  void AdvanceTurn();
  void BeginBetting();
  void PlaceBets();
  /// The person's chip on the spot (add) or off it; refusals are shown.
  bool PlaceHumanBet(int32_t spot, bool add);
  /// The current human's betting turn is over (the betting dialog's button).
  void DoneBetting();
  void PlaceLastBets();
  void NoMoreBets();
  void SpinWheel();
  /// One step of the spin animation; true when the spin has ended.
  bool StepSpin();
  void FinishSpin();
  void PlaceMarker();
  void UpdateHistory();
  void CheckBets();
  void EndSweepBets();
  void SweepBets();
  /// The croupier's rake passes over the layout: the losers vanish.
  void RakePasses();
  void SweepWinningBets();
  void EndSweepWinningBets();
  void NewGame();
  void ReviewDone(bool dontAskAgain);

  // --- internet play: the table's client moves the table through these -----------
  bool IsReadyForMessages() const { return ready_; }
  void SetReadyForMessages(bool ready);
  /// The room's first state online: the bet controls, then the client starts.
  void StartOnline();
  /// The seat's stake on the spot as the server announced it (no money moves).
  void SetOnlineBet(int32_t seat, int32_t spot, int32_t dollars);
  void ClearOnlineBets();
  void RemoveOnlineBetsOf(int32_t seat);
  /// Betting opens with the spin timer at `seconds`.
  void OpenOnlineBetting(int32_t seconds);
  int32_t SpinSecondsLeft() const { return spinSeconds_; }
  /// The betting dialog's countdown: a second off when at least a second has
  /// passed since the last (true then).
  bool TickSpinTimer(uint32_t nowMs);
  /// The server's spin: the dolly flies to the pocket, the script then runs the
  /// client's steps.
  void OnlineSpin(int32_t pocket);
  /// The board from the server's history (oldest first, `count` numbers).
  void SetOnlineHistory(const uint8_t* oldestFirst, int32_t count);
  void PushOnlineHistory(int32_t pocket);
  /// A settled chip on its way: to the house for a loss, to its seat's plaque
  /// for a win; the room script is cued on arrival.
  void SendChipHome(int32_t spot, int32_t seat, bool won);
  /// The seat's chip colour and its done badge beside the plaque.
  void ShowSeatBadges(int32_t seat, bool colour, bool done);
  void PlayOnlineEffect(int32_t sound) { PlayEffect(sound); }

  // --- tournament --------------------------------------------------------------
  void StartTournament();
  void StartFirstTournamentRound();
  void AfterTournament();

  // --- table talk ------------------------------------------------------------------
  /// A computer character may remark on event; the script goes to `next`.
  void Talk(int32_t event, int32_t next);

  // --- presentation ----------------------------------------------------------------
  /// The chips of one spot drawn from the rules' bets.
  void RedrawSpot(int32_t spot);
  void RedrawAllChips();
  void ShowAllChips(bool shown);
  /// Only the gambler's chips shown (all with null).
  void ShowBetsOf(Gambler* gambler);
  /// Any chip still on its way somewhere.
  bool AnyChipMoving() const;
  void SetAnimating(bool on) { animating_ = on; }

 private:
  /// Shows the spot's tag with every seat's stake there; false when no chip
  /// of the spot shows (or the tags are off), and then the tag is hidden.
  bool ShowSpotTag(int32_t spot);
  void ReplaceBrokeComputer(int32_t seat);
  /// A computer player's betting turn: its bets, the chips, its remark.
  void PlaceComputerBets(int32_t seat);
  void EnsureChip(int32_t spot, int32_t seat);
  bool Animated() const;
  /// The croupier's voice is on and installed.
  bool CroupierSpeaks() const;
  void PlayEffect(int32_t sound, int32_t loops = 0);

  roulette::RouletteTable table_;
  roulette::RouletteOptions options_;
  std::unique_ptr<RoulettePlayer> players_[roulette::kSeatCount];
  /// Each seat's money in the rules: its gambler's bank, whichever it holds now.
  std::unique_ptr<GamblerWallet> wallets_[roulette::kSeatCount];
  std::unique_ptr<RouletteBetArea> spots_[roulette::kSpotCount];
  ChipSlot chips_[roulette::kSpotCount][roulette::kSeatCount];
  std::unique_ptr<BetTag> spotTags_[roulette::kSpotCount];
  std::unique_ptr<qorView> winGlow_[roulette::kSpotCount];
  std::unique_ptr<RouletteDealer> dealer_;
  std::unique_ptr<qorActor> marker_;
  std::unique_ptr<qorProp> historyBoard_;
  std::unique_ptr<qorView> historyViews_[roulette::SpinHistory::kEntries];
  std::unique_ptr<qorView> tableView_;
  std::unique_ptr<RouletteWheelBackground> wheelBackground_;
  std::unique_ptr<qorProp> ball_;
  std::unique_ptr<RouletteWheelHead> wheel_;
  // The dialogs are owned here and shown on the room's plane stack, which each
  // leaves when it goes. An answered review stays hidden until the next one
  // replaces it.
  std::unique_ptr<RoulDoneDialog> doneDialog_;
  std::unique_ptr<RoulContinueDialog> continueDialog_;
  bool playAlone_ = false;
  bool ready_ = false;
  uint32_t spinTimerTick_ = 0;
  int32_t spinSeconds_ = 0;
  bool animating_ = false;
  bool spinning_ = false;
  int64_t injected_ = 0;
  int64_t houseNet_ = 0;
  int32_t spins_ = 0;
};

/// The room's script: the round state by state.
class RouletteRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  void SetNextState(int32_t state) override;
  void WakeAfter(int32_t ticks) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// The spin close-up: the wheel head turns and the ball runs, one step per
/// four ticks, until the ball lies in the drawn pocket.
class SpinWheelScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

/// The croupier's rake: the sweep gesture to its end; the losers vanish in
/// the frame where the rake passes over the layout.
class ChipSweepScript : public qorScript {
 public:
  explicit ChipSweepScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;

 private:
  int32_t cel_ = 0;
};

/// The controller of the roulette room, null when none exists.
Roulette* TheRoulette();
