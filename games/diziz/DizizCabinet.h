#pragma once
// The three-window machine of room 9 on the screen, reached through
// TheDizizCabinet() while the room exists. It wraps the rules' machine (credits,
// coins bet, the spin decided the moment it starts, the wish held for the one
// spin after it) and shows it: the palace cabinet, the genie over the three
// windows that fade the symbols in and out, rolling readouts, the pay table's
// lights, the wish's lamp, multiplier and banner, the coins pouring into the
// tray, the buttons and the bill acceptor. The room script (DizizRoom.h)
// runs it state by state.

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
#include "games/diziz/DizizResources.h"
#include "games/diziz/DizizRoom.h"
#include "games/diziz/DizizSounds.h"
#include "games/diziz/rules/DizizMachine.h"

/// The three-window machine's theme: its buttons 0 Bet One, 1 Bet Max,
/// 2 Play Max, 3 Spin, 4 Cash Out, clicking on the room's click channel.
inline constexpr CabinetTheme kDizizTheme{
    "Diziz Adizid",
    {CabinetAction::kBetOne, CabinetAction::kBetMax, CabinetAction::kPlayMax, CabinetAction::kSpin,
     CabinetAction::kCashOut},
    DizizRoom::kClickSound,
    dizizres::kSoundButton};

/// A symbol window.
class DizizIcon : public qorProp {};

/// A readout: 17 pixels a digit, a third of a digit a step.
class DizizCounter : public casinoroom::RollingCounter {
 public:
  explicit DizizCounter(int16_t digits)
      : RollingCounter(digits, {dizizres::kCounterDigit, dizizres::kDigitW, dizizres::kDigitH, 3}) {}
};

/// Fades its prop in (to 255) or out (to 0, then hidden) in steps of 16, one
/// every cycle-speed ticks, then cues its caller.
class DizizFadeCycle : public qorCycle {
 public:
  DizizFadeCycle(bool fadeIn, qorScript* caller) : qorCycle(caller) { direction_ = fadeIn ? 1 : -1; }
  void FinishCycle() override;
  void Step() override;
};

/// Up to the last cel and back down, then hides its prop.
class DizizOscillateCycle : public qorOscillate {
 public:
  void FinishCycle() override;
};

class DizizCabinet : public MachineCabinet<DizizCabinet, diziz::DizizMachine> {
 public:
  enum Button : int32_t { kBetOne, kBetMax, kPlayMax, kSpin, kCashOut };
  static constexpr const CabinetTheme& kTheme = kDizizTheme;
  static diziz::SpinResult Draw(Random& random) { return diziz::DrawSpin(random); }

  void Setup();
  qorProp* WishPicture() const { return wishPicture_.get(); }
  qorView* Banner() const { return banner_.get(); }
  qorView* Window(int32_t i) const { return windows_[i].get(); }
  /// The pay-cell lights (0), the row (1) and the column (2) highlights.
  qorProp* Light(int32_t i) const { return lights_[i].get(); }

  // --- game actions (DizizPlay.cpp) ----------------------------------------------
  void BuyCredits(int32_t n);
  /// Room script state 4: settles the spin; returns the next room state.
  int32_t Evaluate();
  /// Room script states 5, 6 and 7: the wish's animations, each step setting
  /// the script's next state.
  void ShowWishGranted(qorScript* script);
  void ShowWishReplaced(qorScript* script);
  void ShowWishEnded(qorScript* script);

  // --- display (DizizCabinet.cpp) ---------------------------------------------------------
  void StartAttractLights();
  void StopLights();
  void ShowBetLights(int32_t oldBet, int32_t newBet);
  void ShowWinLights(int32_t coins, int32_t symbol);
  void FadeOutSymbols();
  void PlaySpinStart(qorScript* caller);
  void PlaySpinEnd(qorScript* caller);
  void PlayIdleFigure();
  void ShowOverlay(bool on);
  /// One reveal of the spin script: window w shows `symbol` and fades in,
  /// cueing `caller`; the one before fades out when `fadePrevious`.
  void Reveal(int32_t w, int32_t symbol, bool fadePrevious, qorScript* caller);
  void PlaySound(int32_t which, int32_t sound, int32_t loops = 0);

 private:
  friend MachineCabinet;
  void OnSpinStarted();
  /// Idle and after leaving: the wish's pictures as the wish stands.
  void OnIdle() { SyncWishDisplay(); }
  void OnSettledBeforeLeaving() { SyncWishDisplay(); }
  /// The windows show the decided spin at once.
  void ShowDecidedSpin();
  void Build();
  void Sync();
  void FadeMultiplierIn(int32_t wish);
  /// The wish's pictures as the machine's wish stands (after an animation
  /// was cut short, or none ran).
  void SyncWishDisplay();

  std::unique_ptr<qorView> cabinet_, overlay_, banner_, plate_;
  std::unique_ptr<qorProp> figure_, wishPicture_, multiplier_, coinDrop_;
  std::unique_ptr<qorProp> lights_[3];
  std::unique_ptr<DizizIcon> windows_[3];
  std::unique_ptr<DizizCounter> credits_, win_, bet_;
  int32_t denomination_ = diziz::kDefaultDenomination;
  int32_t shownBet_ = 0;
  uint32_t seenEmpties_ = 0;
};

DizizCabinet* TheDizizCabinet();
