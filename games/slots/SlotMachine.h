#pragma once
// The slot machine on the screen: one per room 6, reached through
// TheSlotMachine() while the room exists. It wraps the rules' machine
// (credits, coins bet, the pull decided before the reels move, its pay and
// cash-out) and shows it: the hall and the cabinet of the type with its pay
// glass, three reels, the meters, the five buttons, the bill acceptor and the
// arm. The room script runs it one state at a time (betting, the spin, the
// pay: each phase in a file of its own).

#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/room/MachineRoom.h"
#include "framework/controls/qorButton.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "games/slots/SlotsFace.h"
#include "games/slots/SlotsResources.h"
#include "games/slots/rules/SlotsMachine.h"

class qorSound;
class qorText;
class SlotMachine;
class SlotsTextScroller;

/// A machine button: 0 Bet Max, 1 Bet One, 2 Play Max, 3 Spin, 4 Cash Out.
class SlotsButton : public MachineButton {
 public:
  SlotsButton(int32_t index, SlotMachine* machine);
  void Activate() override;

 private:
  SlotMachine* machine_;
};

/// The bill acceptor: opens the credit dialog while the machine waits.
class SlotsMoneyInsert : public qorButton {
 public:
  explicit SlotsMoneyInsert(SlotMachine* machine) : machine_(machine) {}
  void Activate() override;

 private:
  SlotMachine* machine_;
};

/// The arm: a press on its painted pixels pulls, while Spin may be used.
class SlotsArm : public qorProp {
 public:
  explicit SlotsArm(SlotMachine* machine) : machine_(machine) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  SlotMachine* machine_;
};

/// One reel: three cells stacked (top, middle, bottom row), each a cel of the
/// type's symbols picture in the loop of its row. Coming to rest it bounces
/// (Shake), run by a script on a prop of its own.
class SlotsReel {
 public:
  SlotsReel(SlotMachine* machine, int32_t index);
  ~SlotsReel();
  void Hide();
  void Show();
  void SetPosition(int32_t x, int32_t y);
  void SetSymbolView(int32_t view);
  /// Stores the cell height, then puts the reel at (x, y).
  void Place(int32_t x, int32_t y, int32_t cellHeight);
  /// Shows the symbols of three stops around `middle` (the one after it on
  /// top, the one before it below).
  void ShowAround(int32_t middle);
  int32_t X() const { return x_; }
  int32_t Y() const { return y_; }
  /// The reel bounces where it stands: down by up to 23 pixels, up by half,
  /// and so on, back to its place.
  void Shake();
  bool Bouncing() const;
  /// Moves the cells only; the reel keeps its place.
  void MoveCells(int32_t x, int32_t y);
  /// Its three symbol cells, top first.
  const qorView* Cell(int32_t row) const { return cells_[row < 0 || row > 2 ? 0 : row].get(); }

 private:
  SlotMachine* machine_;
  int32_t index_;
  int32_t cellHeight_ = 0;
  int32_t x_ = 0, y_ = 0;
  std::unique_ptr<qorView> cells_[3];
  std::unique_ptr<qorProp> bounce_;  // its script is the bounce while it runs
};

/// A reel's bounce: four moves of shrinking size around its place.
class ShakeReelScript : public qorScript {
 public:
  ShakeReelScript(SlotsReel* reel, qorProp* holder, int32_t amplitude);
  void EnterState(int32_t state) override;

 private:
  SlotsReel* reel_;
  qorProp* holder_;
  int32_t x_, y_, amplitude_;
};

class SlotMachine : public qorObject {
 public:
  enum Button : int32_t { kBetMax, kBetOne, kPlayMax, kSpin, kCashOut };

  SlotMachine();
  ~SlotMachine() override;

  /// The player (its bank loaded), the machine of the game's type and
  /// denomination, its pictures and a random stop on each reel.
  void Setup();
  slots::SlotsMachine* Rules() const { return rules_.get(); }
  MachineGambler* Player() const { return player_.get(); }
  int32_t Type() const { return type_; }
  bool Spinning() const { return spinning_; }
  /// A pull under way: the reels turning, or a vehicle prize not yet paid.
  bool Busy() const;
  bool IsSpinEnabled() const;
  bool ButtonEnabled(int32_t index) const;
  /// The win of the last pull on the win meter, 0 once a new bet is made.
  int32_t LastWin() const { return lastWin_; }
  /// The pay glass's lights: the mark of win line `line` on its row's pay
  /// (`onPay`) or on its symbols, and the lit coin columns.
  const qorProp* LineMark(int32_t line, bool onPay) const {
    return (onPay ? lineLightsA_ : lineLightsB_)[line < 0 || line > 2 ? 0 : line].get();
  }
  const qorProp* BetIndicator() const { return betIndicator_.get(); }
  const qorProp* WinnerFlash() const { return winnerFlash_.get(); }
  const qorProp* JackpotDisplay() const { return jackpotDisplay_.get(); }
  const SlotsTextScroller* Marquee() const { return marquee_.get(); }
  /// The vehicle on offer at a vehicle machine (hidden on the others).
  const qorView* VehiclePicture() const { return vehiclePicture_.get(); }
  const SlotsReel* Reel(int32_t k) const { return reels_[k < 0 || k > 2 ? 0 : k].get(); }
  /// The face's bands round the reel window, in front of the reels.
  const qorView* FrontOverlay() const { return frontOverlay_.get(); }
  const SlotsFace* Face() const { return face_.get(); }

  // --- betting (SlotMachineBetting.cpp) -----------------------------------------
  void BetOne();
  /// False when the machine is full with credits; nothing is said then (the
  /// Bet Max button tells the player, the menu command does not).
  bool BetMax();
  /// "Machine Full": the player must cash out first; the machine waits again.
  void RefuseFull();
  void PlayMax();
  /// The credits' worth to the bank and the coins' fall into the tray, whose
  /// end wakes the room script into its ready state; false when nothing was
  /// paid (no credits, or a pull under way).
  bool CashOut();
  /// Credits from the credit dialog (0: cancelled).
  void BuyCredits(int32_t n);
  /// The money slot was clicked: the credit dialog, while the machine waits.
  void OpenCreditDialog();
  bool CanInsertMoney() const;
  /// Meters, buttons and menu commands from the machine's state.
  void Refresh();
  /// The out-of-money dialog when the bank buys no credit and the machine is
  /// empty (and the person has not asked to be skipped).
  void CheckOutOfMoney();
  Money AmountOnTable() const;
  void ResetMeters();

  // --- the spin (SlotMachineSpin.cpp) --------------------------------------------
  /// Starts a pull of the coins bet: decided at once, then the reels turn.
  void Spin();
  /// The pull's stops are shown on reel k, which stops; false past the last.
  bool StopReel(int32_t k);
  /// The spinning reels are shown, the cycle started, with the spin's sound.
  void StartReels();
  /// Reel k bounces as it comes to rest (with animations on).
  void ShakeReel(int32_t k);
  bool ReelsBouncing() const;

  // --- the pay (SlotMachineSettle.cpp) --------------------------------------------
  /// The decided pull is paid: the win into the credits, its meter, sounds
  /// and the win line's flash; the script goes idle.
  void PayPull();
  /// Leaving or quitting: a pull under way is settled first (its stops shown),
  /// then the credits and coins bet go back to the bank.
  void SettleBeforeLeaving();

  /// The vehicle prize's worth into the bank, the message that says so, and
  /// the next vehicle on offer.
  void AwardVehicle();
  /// The repairman's closing: only Cash Out is left.
  void CloseForMaintenance();

  // --- lights (SlotMachineLights.cpp) --------------------------------------------
  /// Every win light of the last pull off.
  void ClearWinDisplay();
  /// The coin columns lit for the coins bet (idle lights when empty).
  void ShowBetIndicator();
  /// The winning rows marked on the pay glass, the winner's lamps, the
  /// jackpot banner.
  void ShowWinHighlights(int32_t coins);
  /// The bell rung by the win's rank; the fanfare for a jackpot.
  void PlayWinSounds(int32_t rank, bool jackpot);
  void StartIdleLights();
  void UpdateLights();

  void PlaySound(int32_t channel, int32_t sound, int32_t loops = 0);
  /// Moves the room script to `state` at the next step.
  void GoTo(int32_t state);

 private:
  void Build();
  void BuildLights();
  /// The casino's current vehicle, on a vehicle machine.
  void ShowVehicle();
  /// Shows the animation to its last cel, whose end moves the room script to
  /// `state` (at once when there is nothing to show).
  void PlayToEnd(qorProp* animation, int32_t state);
  void SetText(qorText* text, const char* value);
  void SetButtonEnabled(int32_t index, bool on);
  void ShowWinMessage();
  void ShowWinMeter(const char* text);
  int32_t RoomState() const;

  int32_t type_ = 0;
  int32_t denomination_ = 3;
  std::unique_ptr<MachineGambler> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<slots::SlotsMachine> rules_;
  slots::OutcomeMemory memory_;
  std::unique_ptr<SlotsFace> face_;
  std::unique_ptr<qorView> frontOverlay_;  // the bezel round the reel window, in front of the reels
  std::unique_ptr<SlotsReel> reels_[3];
  std::unique_ptr<qorProp> spinners_[3];
  std::unique_ptr<SlotsButton> buttons_[slotsres::kButtonCount];
  std::unique_ptr<SlotsMoneyInsert> moneySlot_;
  std::unique_ptr<SlotsArm> arm_;
  std::unique_ptr<qorText> creditText_, betText_, winText_, messageText_;
  std::unique_ptr<qorSound> spinSound_, stopSound_, winSound_, bigWinSound_;
  // Lights: the three coin lights of the three-line machines and their
  // blinking copies, the pay glass's coin columns and row marks, the winner's
  // lamps, the jackpot banner, the coin tray and the marquee.
  std::unique_ptr<qorView> coinLights_[3];
  std::unique_ptr<qorProp> coinLightBlinks_[3];
  std::unique_ptr<qorProp> betIndicator_, winnerFlash_, jackpotDisplay_, coinTray_, insertAnimation_;
  std::unique_ptr<qorProp> lineLightsA_[3], lineLightsB_[3];
  std::unique_ptr<qorView> marqueePanel_, denominationSign_, vehiclePicture_;
  std::unique_ptr<SlotsTextScroller> marquee_;
  bool idleLightsOn_ = false;
  bool spinning_ = false;
  int32_t lastWin_ = 0;
  const char* winWord_ = nullptr;  // the vehicle's name on the win meter while its prize waits
  int32_t shownCredits_ = -1;  // while a pull is under way the meter shows the credits before it
};

/// The room script: 0 set-up, 1 ready, 2 the credit dialog, 3 credits bought,
/// 4 the spin, 5 the pay, 6 cash-out, 7 the vehicle prize.
class SlotsRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetup = 0, kReady = 1, kInsertMoney = 2, kCreditsBought = 3, kSpin = 4, kPay = 5,
                           kCashOut = 6, kVehicle = 7;
  void EnterState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// Turns the reels and stops them left to right; wakes the room script into
/// its pay state once the last reel has stopped.
class SpinReelsScript : public qorScript {
 public:
  explicit SpinReelsScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;

 private:
  int32_t next_ = 0;  // the next reel to stop
};

/// The machine of the slot machine room, null when none exists.
SlotMachine* TheSlotMachine();
