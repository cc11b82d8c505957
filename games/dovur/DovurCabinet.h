#pragma once
// The "Dovur ode Rova" machine on the screen: one while room 11 exists,
// reached through TheDovurCabinet(). It wraps the rules' machine (credits,
// coins bet, the spin decided the moment it starts, its pay and the bonus
// multiplier) and shows it: the vault cabinet, the four buttons and the bill
// feeder, three reels, the combination wheel, the pay table's lamps, the
// alarm beacons, the vault scene and the lit readouts.

#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/GamblerWallet.h"
#include "casino/room/MachineRoom.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"
#include "games/dovur/DovurParts.h"
#include "games/dovur/rules/DovurMachine.h"

/// The one seat: the person at the keyboard, with a character off the screen.
class DovurPlayer : public MachineGambler {};

class DovurCabinet : public qorObject {
 public:
  enum Button : int32_t { kPlayMax, kBetOne, kSpin, kCashOut };

  DovurCabinet();
  ~DovurCabinet() override;

  // --- the game actions (buttons and menu commands 541-545) -------------------------
  void BetOne();
  void BetMax();
  void PlayMax();
  void Spin();
  void CashOut();

  // --- the room and its scripts ----------------------------------------------------
  /// The player, the machine at the game's special denomination and every
  /// piece of the cabinet; the pay table's chase starts.
  void SetUp();
  /// Credits from the credit dialog (0: cancelled); true when any were bought.
  bool BuyCredits(int32_t n);
  /// The room script's idle state: buttons follow the meters, the vault scene
  /// returns to rest, the out-of-money test.
  void EnterIdle();
  /// The spin script: the reels turning, then stopping one by one on the
  /// decided result.
  void StartReels();
  void StopReel(int32_t reel);
  /// Pays the decided spin and answers the room script's next state and wake.
  void SettleSpin(int32_t* nextState, int32_t* wakeTicks);
  /// The win animations of room script states 5 to 8: one step each.
  void StepShortWinAnimation(int32_t* nextState, int32_t* wakeTicks);
  void StepFullWinAnimation(int32_t* nextState, int32_t* wakeTicks);
  void StepJackpotAnimation(int32_t* nextState, int32_t* wakeTicks);
  void StepJackpotClose(int32_t* nextState, int32_t* wakeTicks);
  void ShowMultiplier(int32_t index);
  /// Leaving or quitting: a spin under way is settled first (its reels shown
  /// stopped), then credits and coins go back to the bank.
  void SettleBeforeLeaving();
  void ResetMeters();
  Money AmountOnTable() const;

  bool IsIdle() const { return idle_; }
  dovur::Machine* Rules() const { return rules_.get(); }
  DovurPlayer* Player() const { return player_.get(); }
  qorProp* Dial() const { return dial_.get(); }
  qorProp* WinScene() const { return winScene_.get(); }
  qorProp* JackpotOverlay() const { return jackpotOverlay_.get(); }
  qorView* MultiplierSign() const { return multiplierSign_.get(); }
  DovurButton* GetButton(int32_t i) const { return buttons_[i].get(); }
  DovurNumbersReadout* CreditsReadout() const { return creditsReadout_.get(); }
  DovurNumbersReadout* WinReadout() const { return winReadout_.get(); }
  DovurNumbersReadout* BetReadout() const { return betReadout_.get(); }

 private:
  void Build();
  void Refresh();
  void EnableButtons();
  void DisableButtons();
  void SetButton(int32_t i, bool on);
  void StartAttract();
  void StopLamps();
  void ShowWinLamps(int32_t coins, int32_t symbol);
  void SetWinLight(int32_t n);
  void CheckOutOfMoney();
  /// After credits or coins change: the chase when the machine is empty.
  void AfterCreditsTaken();
  void ShowCashedOutMessage();
  int32_t Advance();

  int32_t denomination_ = dovur::kDefaultDenomination;
  bool idle_ = true;
  int32_t winSymbol_ = -1;
  std::unique_ptr<DovurPlayer> player_;
  std::unique_ptr<GamblerWallet> wallet_;
  std::unique_ptr<dovur::Machine> rules_;
  std::unique_ptr<qorView> body_;
  std::unique_ptr<DovurButton> buttons_[4];
  std::unique_ptr<DovurMoneyInsert> moneyInsert_;
  std::unique_ptr<qorView> multiplierSign_, multiplierLight_;
  std::unique_ptr<qorProp> reels_[3];
  std::unique_ptr<qorProp> dial_, payLamp_, rowLamp_, winLight_, winScene_, jackpotOverlay_;
  std::unique_ptr<qorView> denominationSign_;
  std::unique_ptr<DovurNumbersReadout> creditsReadout_, winReadout_, betReadout_;
};

/// The machine of room 11, null when none exists.
DovurCabinet* TheDovurCabinet();
