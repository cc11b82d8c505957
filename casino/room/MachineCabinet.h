#pragma once
// What the cabinets of the special machines share on the screen: the seat and
// its wallet, the machine's meters (`R`, a MachineMeters with SpinPending() and
// SettleBeforeLeaving()), the five buttons and the bill acceptor, and the play
// handlers behind them: Bet One, Bet Max, Play Max, Spin, Cash Out, the idle
// machine's buttons, the out-of-money check and the cash-out at the credit limit.
//
// A cabinet `C` derives from MachineCabinet<C, R> and gives its theme as data
// (the name on its messages, which action each button does, its click) and the
// few steps where the machines differ:
//   static constexpr CabinetTheme kTheme;
//   static SpinResult Draw(Random&)         the rules draw a spin
//   void OnSpinStarted()                    the room's script runs the spin
//   void PlaySound(channel, sound)
//   void Sync(), and as needed OnBetTaken(), OnIdle(), ShowDecidedSpin(),
//   OnSettledBeforeLeaving()
// While it exists, C::Current() is the cabinet. Its room stands on
// CabinetRoom<C, S>.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "casino/GamblerWallet.h"
#include "casino/menus/MenuCommands.h"
#include "casino/money/Money.h"
#include "casino/room/MachineRoom.h"
#include "framework/qorObject.h"
#include "platform/system/Random.h"

/// The five actions of a special machine's buttons.
enum class CabinetAction : int32_t { kBetOne, kBetMax, kPlayMax, kSpin, kCashOut };

inline constexpr int32_t kCabinetButtonCount = 5;

/// A cabinet's themed differences.
struct CabinetTheme {
  /// The machine's name, the title of its messages.
  const char* name;
  /// The action of each button 0..4.
  CabinetAction buttons[kCabinetButtonCount];
  /// The room's sound channel of a button's click, and its sound.
  int32_t clickChannel, clickSound;

  constexpr int32_t ButtonOf(CabinetAction a) const {
    for (int32_t i = 0; i < kCabinetButtonCount; ++i) {
      if (buttons[i] == a) return i;
    }
    return -1;
  }
  /// Whether each action has exactly one button.
  constexpr bool EachActionOnce() const {
    for (int32_t i = 0; i < kCabinetButtonCount; ++i) {
      if (ButtonOf(buttons[i]) != i) return false;
    }
    return true;
  }
};

/// The game-action menu's command of an action.
constexpr int32_t CabinetCommand(CabinetAction a) {
  switch (a) {
    case CabinetAction::kBetOne: return roomcommand::kMachineBetOne;
    case CabinetAction::kBetMax: return roomcommand::kMachineBetMax;
    case CabinetAction::kPlayMax: return roomcommand::kMachinePlayMax;
    case CabinetAction::kSpin: return roomcommand::kMachineSpin;
    case CabinetAction::kCashOut: return roomcommand::kMachineCashOut;
  }
  return 0;
}

/// The command of each button 0..4 of a theme.
struct CabinetCommands {
  int32_t of[kCabinetButtonCount];
};
constexpr CabinetCommands CommandsOf(const CabinetTheme& theme) {
  CabinetCommands c{};
  for (int32_t i = 0; i < kCabinetButtonCount; ++i) c.of[i] = CabinetCommand(theme.buttons[i]);
  return c;
}

/// A cabinet's button: what it does is its theme's action, its command that
/// action's on the game-action menu.
template <class C>
class CabinetButton : public MachineButton {
 public:
  explicit CabinetButton(int32_t index) : MachineButton(index, CabinetCommand(C::kTheme.buttons[index])) {}
  void Activate() override {
    C* m = C::Current();
    if (!IsEnabled() || !m) return;
    m->PlaySound(C::kTheme.clickChannel, C::kTheme.clickSound);
    m->Press(index_);
  }
};

template <class C, class R>
class MachineCabinet : public qorObject {
 public:
  using Button = CabinetButton<C>;

  MachineCabinet() {
    static_assert(C::kTheme.EachActionOnce(), "a cabinet has one button for each action");
    current_ = static_cast<C*>(this);
  }
  ~MachineCabinet() override {
    // The buttons go first: their Disable would reach the menu through the room.
    for (auto& b : buttons_) b.reset();
    current_ = nullptr;
  }
  /// The cabinet, null when none exists.
  static C* Current() { return current_; }

  R* Rules() const { return rules_.get(); }
  MachineGambler* Player() const { return player_.get(); }
  bool IsIdle() const { return idle_; }
  bool IsButtonEnabled(int32_t i) const { return buttons_[i] && buttons_[i]->IsEnabled(); }

  void BetOne() { TakeBet(&R::BetOne); }
  void BetMax() { TakeBet(&R::BetMax); }
  void PlayMax() {
    BetMax();
    Spin();
  }
  void Spin() {
    // Only from the idle machine: a spin under way has its coins and its result.
    if (!rules_ || !idle_ || rules_->CoinsBet() == 0) return;
    SpinWith(C::Draw(ApplicationRandom()));
  }
  void CashOut() {
    if (!rules_ || !idle_) return;
    rules_->CashOut();
    SetAction(CabinetAction::kSpin, false);
    SetAction(CabinetAction::kCashOut, false);
    Self().AfterMoneyMoved();
  }
  /// What button `button` does, from its click or its menu command.
  void Press(int32_t button) {
    if (button < 0 || button >= kCabinetButtonCount) return;
    switch (C::kTheme.buttons[button]) {
      case CabinetAction::kBetOne: BetOne(); break;
      case CabinetAction::kBetMax: BetMax(); break;
      case CabinetAction::kPlayMax: PlayMax(); break;
      case CabinetAction::kSpin: Spin(); break;
      case CabinetAction::kCashOut: CashOut(); break;
    }
  }
  void EnableButtons() {
    for (int32_t i = 0; i < kCabinetButtonCount; ++i) SetButton(i, true);
    if (!rules_ || rules_->CoinsBet() == 0) SetAction(CabinetAction::kSpin, false);
  }
  void DisableButtons() {
    for (int32_t i = 0; i < kCabinetButtonCount; ++i) SetButton(i, false);
  }
  /// The room script's idle state: the buttons, the machine's own idle, money checked.
  void EnterIdle() {
    idle_ = true;
    EnableButtons();
    if (rules_ && rules_->Credits() == 0) SetAction(CabinetAction::kCashOut, false);
    Self().OnIdle();
    CheckOutOfMoney();
  }
  void CheckOutOfMoney() {
    if (!rules_ || !player_ || !rules_->OutOfMoney() || player_->IsSkipping()) return;
    if (CasinoRoom* room = casinoroom::Room()) room->ShowOutOfMoneyDialog(player_.get());
  }
  void ResetMeters() {
    if (!rules_) return;
    rules_->ResetMeters();
    Self().AfterMoneyMoved();
  }
  Money AmountOnTable() const { return rules_ ? rules_->MoneyInMachine() : Money{}; }
  /// Spin with its result already drawn (the draw is the rules'; this takes
  /// one decided elsewhere, as a replayed or arranged spin): the buttons off,
  /// the room's script runs it.
  template <class Spin>
  bool SpinWith(const Spin& decided) {
    if (!rules_ || !idle_ || !rules_->Spin(decided)) return false;
    idle_ = false;
    DisableButtons();
    Self().AfterMoneyMoved();
    Self().OnSpinStarted();
    return true;
  }
  /// Leaving or quitting: the decided spin is settled first, then everything
  /// goes back to the bank.
  void SettleBeforeLeaving() {
    if (!rules_) return;
    const bool pending = rules_->SpinPending();
    if (pending) Self().ShowDecidedSpin();
    rules_->SettleBeforeLeaving();
    idle_ = true;
    Self().OnSettledBeforeLeaving();
    Self().AfterMoneyMoved();
  }

 protected:
  /// The seat (its bank loaded) and its wallet, once.
  void SeatPlayer() {
    if (player_) return;
    player_ = std::make_unique<MachineGambler>();
    player_->LoadBank();
    wallet_ = std::make_unique<GamblerWallet>(player_.get());
  }
  /// The readouts follow the meters; a win past the credit limit was cashed
  /// out, which the player is told.
  void AfterMoneyMoved() {
    Self().Sync();
    if (rules_ && rules_->TakeLimitCashOut()) {
      CasinoRoom::ShowMessage(
          "You have exceeded the maximum number of credits for this machine and will now be cashed out.",
          C::kTheme.name, 0x2000);
      SetAction(CabinetAction::kSpin, false);
      SetAction(CabinetAction::kCashOut, false);
    }
  }
  void SetButton(int32_t i, bool on) {
    Button* b = i >= 0 && i < kCabinetButtonCount ? buttons_[i].get() : nullptr;
    if (!b) return;
    if (on) b->Enable();
    else b->Disable();
  }
  void SetAction(CabinetAction a, bool on) { SetButton(C::kTheme.ButtonOf(a), on); }
  /// Makes the buttons not made yet; `place(i, button)` puts each on the cabinet.
  template <class Place>
  void MakeButtons(Place place) {
    for (int32_t i = 0; i < kCabinetButtonCount; ++i) {
      if (buttons_[i]) continue;
      buttons_[i] = std::make_unique<Button>(i);
      place(i, *buttons_[i]);
    }
  }
  /// The bill acceptor, once, enabled, at (x, y) in front of the cabinet.
  void MakeMoneySlot(int32_t view, int32_t x, int32_t y, int32_t priority) {
    if (moneySlot_) return;
    moneySlot_ = std::make_unique<MachineMoneyInsert>();
    casinoroom::InitTableButton(*moneySlot_, view, x, y, 1);
    moneySlot_->SetPriority(priority);
    moneySlot_->Enable();
  }

  // Steps a cabinet may leave as they are.
  void OnBetTaken() {}
  void OnIdle() {}
  void ShowDecidedSpin() {}
  void OnSettledBeforeLeaving() {}

  std::unique_ptr<MachineGambler> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<R> rules_;
  std::unique_ptr<Button> buttons_[kCabinetButtonCount];
  std::unique_ptr<MachineMoneyInsert> moneySlot_;
  bool idle_ = true;

 private:
  static inline C* current_ = nullptr;
  C& Self() { return static_cast<C&>(*this); }
  void TakeBet(bool (R::*bet)()) {
    if (!rules_ || !idle_) return;
    const int32_t before = rules_->CoinsBet();
    (rules_.get()->*bet)();
    if (rules_->CoinsBet() > before) {
      Self().OnBetTaken();
      SetAction(CabinetAction::kSpin, true);
      SetAction(CabinetAction::kCashOut, true);
    }
    Self().AfterMoneyMoved();
  }
};

/// The room of a cabinet `C` run by script `S`: a game-action command presses
/// the button of its action; sound channels 0 and 1 are the room's, the others
/// the machine's own.
template <class C, class S>
class CabinetRoom : public MachineRoom<C, S> {
 public:
  using MachineRoom<C, S>::MachineRoom;

  bool DoGameAction(int32_t command) override {
    static constexpr CabinetCommands kCommands = CommandsOf(C::kTheme);
    return this->PressButtonOf(command, kCommands.of);
  }
  qorSound* Sound(int32_t channel) const {
    return channel < kRoomChannels ? this->GetSound(channel) : this->OwnSound(channel - kRoomChannels);
  }

 protected:
  static constexpr int32_t kRoomChannels = 2;
  int32_t BetOnMachine() const override { return this->machine_->Rules()->CoinsBet(); }
};
