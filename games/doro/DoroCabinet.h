#pragma once
// The four-reel machine of room 10 on the screen, reached through
// TheDoroCabinet() while the room exists. It wraps the rules' machine (credits,
// coins bet, the spin decided the moment it starts, the bonus collection) and
// shows it: the cabinet, four reels, rolling readouts, the bonus clock, the
// win display, the bonus pyramid with its collected symbols, the buttons and
// the bill acceptor. The room script (DoroRoom.h) runs it state by state.

#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/room/MachineCabinet.h"
#include "casino/room/MachineRoom.h"
#include "casino/room/RollingCounter.h"
#include "framework/qorCycle.h"
#include "framework/qorObject.h"
#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"
#include "games/doro/DoroResources.h"
#include "games/doro/DoroRoom.h"
#include "games/doro/DoroSounds.h"
#include "games/doro/rules/DoroMachine.h"

/// The four-reel machine's theme: its buttons 0 Play Max, 1 Bet Max, 2 Bet One,
/// 3 Spin, 4 Cash Out, clicking on the room's click channel.
inline constexpr CabinetTheme kDoroTheme{
    "Doro Vezad",
    {CabinetAction::kPlayMax, CabinetAction::kBetMax, CabinetAction::kBetOne, CabinetAction::kSpin,
     CabinetAction::kCashOut},
    DoroRoom::kClickSound,
    dorores::kSoundButton};

/// A readout of digits that roll like an odometer towards the value set:
/// 9 pixels a digit, half a digit a step.
class DoroCounter : public casinoroom::RollingCounter {
 public:
  explicit DoroCounter(int16_t digits)
      : RollingCounter(digits, {dorores::kReadoutDigit, dorores::kDigitW, dorores::kDigitH, 2}) {}
};

/// The bonus clock: minutes, tens of seconds and seconds.
class DoroTimer : public qorProp {
 public:
  void Init() override;
  qorView* Digit(int32_t i) const { return digits_[i].get(); }
  bool expired = true;

 private:
  std::unique_ptr<qorView> digits_[3];
};

/// Counts the bonus down from 2:01 and tells the machine when it has run out.
class DoroTimerScript : public qorScript {
 public:
  static constexpr int32_t kBonusTicks = 7260;
  explicit DoroTimerScript(DoroTimer* timer);
  ~DoroTimerScript() override;
  void EnterState(int32_t state) override;

 private:
  DoroTimer* timer_;
  int32_t end_;
};

/// A forward cycle that speeds up: one tick faster every `interval` ticks
/// from `start` ticks a cel down to `minimum`.
class DoroAccelerateCycle : public qorForward {
 public:
  DoroAccelerateCycle(int32_t start, int32_t minimum, int32_t interval)
      : start_(start), minimum_(minimum), interval_(interval) {}
  void Attach(qorProp* prop) override;
  int32_t PickFrame() override;

 private:
  int32_t start_, minimum_, interval_;
  int32_t lastSpeedUp_ = 0;
};

/// Plays to the last cel once, then hides its prop.
class DoroEndLoop : public qorEndLoop {
 public:
  explicit DoroEndLoop(qorScript* caller = nullptr) : qorEndLoop(caller) {}
  void FinishCycle() override;
};

class DoroCabinet : public MachineCabinet<DoroCabinet, doro::DoroMachine> {
 public:
  enum Button : int32_t { kPlayMax, kBetMax, kBetOne, kSpin, kCashOut };
  static constexpr const CabinetTheme& kTheme = kDoroTheme;
  static doro::SpinResult Draw(Random& random) { return doro::DrawSpin(random); }

  DoroCabinet() = default;
  ~DoroCabinet() override;

  /// The player (its bank loaded), the machine at the special machines'
  /// denomination, and every display part.
  void Setup();
  const doro::Reels& ReelSymbols() const { return reelSymbols_; }
  DoroTimer* BonusTimer() const { return bonusTimer_.get(); }
  qorProp* BonusMeter() const { return bonusMeter_.get(); }
  qorView* CollectionIcon(int32_t slot) const { return collectionIcons_[slot].get(); }

  // --- game actions (DoroPlay.cpp) ------------------------------------------
  /// Credits from the credit dialog (0 or less: nothing).
  void BuyCredits(int32_t n);
  /// Room script state 2: the collection emptied unless a bonus runs.
  void BeginSpin();
  /// Settles the spin that just ended (room script state 3).
  void Evaluate();
  void PayBonusCollection();
  void OnBonusTimerExpired();

  // --- the spin's pieces (DoroCabinet.cpp) --------------------------------------------
  /// The reels turn: the spinning pictures shown with their speeding cycles.
  void StartReels();
  void ShowStopOverlays(bool on);
  void FlashStop();
  /// The reels come to rest on the decided symbols.
  void StopReels();
  void StopSpinAnimation();
  void PlayWinSound();
  /// The symbol the reels stopped on wins with, -1 on a loss.
  int32_t ShownWinningSymbol() const;
  void StopIdle();
  void PlaySound(int32_t which, int32_t sound, qorScript* caller = nullptr);

 private:
  friend MachineCabinet;
  void OnSpinStarted();
  void OnBetTaken() { StopIdle(); }
  /// Idle: a finished bonus is paid.
  void OnIdle();
  void ShowDecidedSpin();
  void Build();
  void Sync();  // meters to the readouts, the collection to the screen
  void StartSymbolIdle();
  void StartMeterIdle();
  void ShowWinSymbol(int32_t s);
  void ShowCollected(int32_t slot, int32_t symbol);
  void HideCollection();
  void ShowMeterLevel(int32_t filled);

  std::unique_ptr<DoroCounter> creditReadout_, winReadout_, betReadout_;
  std::unique_ptr<DoroTimer> bonusTimer_;
  std::unique_ptr<qorView> reelWindows_[4];
  std::unique_ptr<qorProp> spinningReels_[4];
  std::unique_ptr<qorView> stopOverlays_[2];
  std::unique_ptr<qorProp> decorations_[2];
  std::unique_ptr<qorProp> stopFlash_, symbolDisplay_, bonusMeter_, spinAnimation_;
  std::unique_ptr<qorView> cabinet_, denominationPlate_;
  std::unique_ptr<qorView> collectionIcons_[doro::kCollectionSlots];
  int32_t denomination_ = doro::kDefaultDenomination;
  doro::Reels reelSymbols_{};
  uint32_t seenClears_ = 0, seenEmpties_ = 0;
};

/// The machine of room 10, null when none exists.
DoroCabinet* TheDoroCabinet();
