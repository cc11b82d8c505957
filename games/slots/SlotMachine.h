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
#include "framework/controls/qorButton.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "games/slots/SlotsResources.h"
#include "games/slots/rules/SlotsMachine.h"

class qorSound;
class qorText;
class SlotMachine;

/// The one seat: the person at the keyboard, with a character off the screen
/// so the seat has a name and a bank like any other.
class SlotsPlayer : public Gambler {
 public:
  SlotsPlayer();
  /// Loads the bank and refreshes the room's bet display.
  void LoadBank();
};

/// A machine button: 0 Bet Max, 1 Bet One, 2 Play Max, 3 Spin, 4 Cash Out.
class SlotsButton : public qorButton {
 public:
  SlotsButton(int32_t index, SlotMachine* machine) : index_(index), machine_(machine) {}
  void Enable() override;
  void Disable() override;
  void Activate() override;

 private:
  int32_t index_;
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
/// type's symbols picture in the loop of its row.
class SlotsReel {
 public:
  SlotsReel(SlotMachine* machine, int32_t index);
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

 private:
  SlotMachine* machine_;
  int32_t index_;
  int32_t cellHeight_ = 0;
  int32_t x_ = 0, y_ = 0;
  std::unique_ptr<qorView> cells_[3];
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
  SlotsPlayer* Player() const { return player_.get(); }
  int32_t Type() const { return type_; }
  bool Spinning() const { return spinning_; }
  bool IsSpinEnabled() const;

  // --- betting (SlotMachineBetting.cpp) -----------------------------------------
  void BetOne();
  /// False when the machine is full with credits.
  bool BetMax();
  void PlayMax();
  void CashOut();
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

  // --- the pay (SlotMachineSettle.cpp) --------------------------------------------
  /// The decided pull is paid: the win into the credits, its meter, sounds
  /// and the win line's flash; the script goes idle.
  void PayPull();
  /// Leaving or quitting: a pull under way is settled first (its stops shown),
  /// then the credits and coins bet go back to the bank.
  void SettleBeforeLeaving();

  void PlaySound(int32_t channel, int32_t sound, int32_t loops = 0);

 private:
  void Build();
  void SetText(qorText* text, const char* value);
  void SetButtonEnabled(int32_t index, bool on);
  void GoTo(int32_t state);
  void ShowWinMessage();
  /// The vehicle prize's worth into the bank, and the message that says so.
  void AwardVehicle();

  int32_t type_ = 0;
  int32_t denomination_ = 3;
  std::unique_ptr<SlotsPlayer> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<slots::SlotsMachine> rules_;
  slots::OutcomeMemory memory_;
  std::unique_ptr<qorView> face_;
  std::unique_ptr<SlotsReel> reels_[3];
  std::unique_ptr<qorProp> spinners_[3];
  std::unique_ptr<SlotsButton> buttons_[slotsres::kButtonCount];
  std::unique_ptr<SlotsMoneyInsert> moneySlot_;
  std::unique_ptr<SlotsArm> arm_;
  std::unique_ptr<qorText> creditText_, betText_, winText_, messageText_;
  std::unique_ptr<qorSound> spinSound_, stopSound_, winSound_, bigWinSound_;
  bool spinning_ = false;
  int32_t lastWin_ = 0;
  int32_t shownCredits_ = -1;  // while a pull is under way the meter shows the credits before it
};

/// The room script: 0 set-up, 1 ready, 2 the credit dialog, 3 credits bought,
/// 4 the spin, 5 the pay, 6 cash-out.
class SlotsRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetup = 0, kReady = 1, kInsertMoney = 2, kCreditsBought = 3, kSpin = 4, kPay = 5,
                           kCashOut = 6;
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
