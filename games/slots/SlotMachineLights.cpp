// The slot machine's lights and bells: the coin columns lit for the coins bet,
// the chase of an idle machine, the winning rows marked on the pay glass, the
// winner's lamps, the jackpot banner, and the bell rung by the win's rank.

#include "casino/CasinoRoom.h"
#include "framework/qorCycle.h"
#include "framework/qorSound.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"
#include "games/slots/SlotsTextScroller.h"

using namespace slotsres;
using namespace slotsscreen;

namespace {

// The cycle is dropped before the prop is hidden, so a light that is off does not go on animating.
// A prop that was not created is skipped.
void Off(std::unique_ptr<qorProp>& prop) {
  if (!prop) return;
  prop->SetCycle(nullptr);
  prop->Hide();
}

void Flash(qorProp* prop, int32_t cel) {
  if (!prop) return;
  prop->SetCel(cel);
  prop->Show();
  prop->SetCycle(new qorFlash(0, 0, 1));
}

void Cycle(qorProp* prop) {
  if (!prop) return;
  prop->SetCel(0);
  prop->Show();
  prop->SetCycle(new qorForward());
}

/// The pay glass's cels of a winning row `row` at `coins`: the mark on its
/// pay, and the mark on its symbols.
int32_t PayMarkCel(int32_t type, int32_t row, int32_t coins) {
  // The three kinds of machine lay out their cels differently. A three-line glass has one mark per
  // row in reverse order, whatever the coins: with 8 rows, row 0 is cel 7 and row 7 is cel 0.
  const int32_t rows = slots::PayRowCount(type);
  const int32_t maxCoins = slots::MachineTypeOf(type).maxCoins;
  if (slots::IsThreeLine(type)) return rows - 1 - row;
  // Video marks follow the first maxCoins cels in blocks of one per coin count, top row first.
  // With 5 coins at most and 10 rows, row 3 at 2 coins is 5 + 10 + 3 = cel 18.
  if (slots::IsVideo(type)) return maxCoins + (coins - 1) * rows + row;
  // The same blocks, but with the rows reversed. With 3 coins at most and 8 rows, 1 coin uses cels
  // 3 to 10: row 7 is cel 3 and row 0 is cel 10.
  return maxCoins - 1 + rows * coins - row;
}

int32_t RowMarkCel(int32_t type, int32_t row) {
  if (slots::IsVideo(type)) return row;
  // Three-line machines count 7 rows here, so row 0 gives cel 6 and row 6 gives cel 0. Row 7 would
  // fall below 0, and ShowWinHighlights handles it apart.
  return (slots::IsThreeLine(type) ? 7 : slots::PayRowCount(type)) - 1 - row;
}

}  // namespace

bool SlotMachine::ButtonEnabled(int32_t index) const {
  return index >= 0 && index < kButtonCount && buttons_[index] && buttons_[index]->IsEnabled();
}

// The bet indicator is left as it is; StartIdleLights and ShowBetIndicator look after that one.
void SlotMachine::ClearWinDisplay() {
  for (int32_t line = 0; line < 3; ++line) {
    Off(lineLightsA_[line]);
    Off(lineLightsB_[line]);
    Off(coinLightBlinks_[line]);
  }
  Off(winnerFlash_);
  Off(jackpotDisplay_);
}

void SlotMachine::StartIdleLights() {
  ClearWinDisplay();
  if (!betIndicator_) return;
  betIndicator_->SetCel(0);
  if (type_ == slots::kBrokenFruitType) {
    betIndicator_->cycleSpeed = 4;
    betIndicator_->SetCycle(new qorRandomCycle());
  } else {
    betIndicator_->cycleSpeed = 8;
    betIndicator_->SetCycle(new qorForward());
  }
  betIndicator_->Show();
  // UpdateLights runs at each Refresh and reads this flag, so a chase already running is not
  // started again from cel 0.
  idleLightsOn_ = true;
}

void SlotMachine::ShowBetIndicator() {
  if (!betIndicator_ || !rules_) return;
  betIndicator_->SetCycle(nullptr);
  idleLightsOn_ = false;
  const int32_t coins = rules_->CoinsBet();
  if (coins > 0 && !slots::IsThreeLine(type_)) {
    betIndicator_->cycleSpeed = 8;
    // The columns fill upwards but drop at once. From cel 0 to a bet of 3 the cycle runs on to cel
    // 2; from cel 2 to a bet of 1 the cel is set straight to 0. A hidden indicator counts as cel
    // 0.
    const int32_t from = betIndicator_->IsHidden() ? 0 : betIndicator_->GetCel();
    betIndicator_->SetCel(from < coins - 1 ? from : coins - 1);
    betIndicator_->Show();
    if (from < coins - 1) betIndicator_->SetCycle(new qorCycleForwardTo(coins - 1, nullptr));
  } else {
    betIndicator_->Hide();
  }
}

void SlotMachine::UpdateLights() {
  // A machine closed for repair stays dark: the Refresh at the end of CloseForMaintenance would
  // otherwise start the idle chase once it is empty.
  if (!rules_ || rules_->ClosedForRepair()) return;
  if (slots::IsThreeLine(type_)) {
    for (int32_t i = 0; i < 3; ++i) {
      if (coinLights_[i]) coinLights_[i]->SetCel(rules_->CoinsBet() >= i + 1 ? 1 : 0);
    }
  }
  // The chase needs a machine with nothing in it and nothing under way, so a pull made with the
  // last coin does not set it off.
  if (rules_->Credits() == 0 && rules_->CoinsBet() == 0 && !spinning_ && !rules_->VehiclePending()) {
    if (!idleLightsOn_) StartIdleLights();
  } else if (idleLightsOn_) {
    idleLightsOn_ = false;
    Off(betIndicator_);
  }
}

void SlotMachine::ShowWinHighlights(int32_t coins) {
  if (!rules_) return;
  const slots::Pull& pull = rules_->CurrentPull();
  if (slots::IsThreeLine(type_)) {
    for (int32_t line = 0; line < 3; ++line) {
      const int32_t r = pull.lineResults[line];
      // Result 7 flashes a pay mark alone, with no symbol mark and no blinking coin light. A
      // negative result is a line without a win.
      if (r == 7) {
        Flash(lineLightsA_[line].get(), 0);
      } else if (r >= 0) {
        Flash(lineLightsA_[line].get(), PayMarkCel(type_, r, coins));
        Flash(lineLightsB_[line].get(), RowMarkCel(type_, r));
        Flash(coinLightBlinks_[line].get(), 1);
      }
    }
  } else if (pull.lineResults[0] >= 0) {
    Flash(lineLightsA_[0].get(), PayMarkCel(type_, pull.lineResults[0], coins));
    Flash(lineLightsB_[0].get(), RowMarkCel(type_, pull.lineResults[0]));
  }
  // The lamps need 100 credits or more; 99 does not light them. A jackpot on a three-line machine
  // lights them whatever the amount.
  if (pull.winCredits > 99 || (pull.jackpotHit && slots::IsThreeLine(type_))) Cycle(winnerFlash_.get());
  if (pull.jackpotHit) {
    // This has to come after the marking above, because it takes down the symbol marks just lit
    // before the banner starts.
    for (auto& mark : lineLightsB_) Off(mark);
    Cycle(jackpotDisplay_.get());
  }
}

void SlotMachine::PlayWinSounds(int32_t rank, bool jackpot) {
  if (jackpot) {
    // A jackpot rings on both room channels and plays the fanfare on a sound of its own. Without a
    // jackpot, a negative rank rings nothing.
    PlaySound(0, kSoundBigWin, 4);
    PlaySound(1, kSoundWin, 22);
    bigWinSound_->Play(kSoundJackpot, -1, nullptr, -1);
  } else if (rank >= 0) {
    // The richer the row, the longer the bell rings: rank 0 once.
    PlaySound(1, kSoundWin, rank);
  }
}
