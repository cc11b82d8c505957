// The betting side of the slot machine: coins bet from the credits or the
// bank, credits bought and cashed out, the meters and the buttons.

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "framework/qorCycle.h"
#include "framework/qorText.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"

using namespace slotsres;
using namespace slotsscreen;

void SlotMachine::RefuseFull() {
  CasinoRoom::ShowMessage("The machine is full with credits. Please cash out.", "Machine Full", 0x2000);
  GoTo(SlotsRoomScript::kReady);
}

// Bet One asks the rules for one more coin and then redraws from what they report. The early
// return covers a missing machine, turning reels and disabled bet buttons, so a false answer from
// the rules below can be read as a machine full of credits.
void SlotMachine::BetOne() {
  if (!rules_ || spinning_ || !rules_->BetButtonsEnabled()) return;
  if (!rules_->BetOne()) {
    RefuseFull();
    return;
  }
  // The old win has to be zero before Refresh, which prints it on the win meter. Refresh goes
  // before ShowBetIndicator because it hides the indicator if the idle chase was running; the coin
  // columns then fill from cel 0 instead of from wherever the chase stood.
  lastWin_ = 0;
  ClearWinDisplay();
  Refresh();
  ShowBetIndicator();
}

// True means "not full", not "coins were bet": the answer is also true when betting is not
// allowed, and nothing changes then.
bool SlotMachine::BetMax() {
  if (!rules_ || spinning_ || !rules_->BetButtonsEnabled()) return true;
  if (!rules_->BetMax()) return false;
  lastWin_ = 0;
  ClearWinDisplay();
  Refresh();
  ShowBetIndicator();
  return true;
}

void SlotMachine::PlayMax() {
  // BetMax answers true when the bet buttons are off, so without this test Play Max would go on to
  // Spin with whatever coins were bet earlier.
  if (!rules_ || spinning_ || !rules_->BetButtonsEnabled()) return;
  if (BetMax()) Spin();
  else RefuseFull();
}

bool SlotMachine::CashOut() {
  if (!rules_ || spinning_ || !rules_->CashOutEnabled()) return false;
  rules_->CashOut();
  Refresh();
  // The coins rattle down into the tray; their end wakes the room script,
  // which is ready again then.
  PlayToEnd(coinTray_.get(), SlotsRoomScript::kReady);
  PlaySound(1, kSoundCashOut);
  return true;
}

// The target state is stored in the room script before the animation starts, so the wake at the
// last cel finds it there. A missing animation, or one whose last cel is 0, has nothing to run and
// takes the immediate wake instead.
void SlotMachine::PlayToEnd(qorProp* animation, int32_t state) {
  SlotsRoom* room = TheSlotsRoom();
  qorScript* script = room ? room->GetScript() : nullptr;
  if (script) script->SetNextState(state);
  if (animation && animation->LastCel() > 0) {
    animation->SetCel(0);
    animation->Show();
    animation->SetCycle(new qorEndLoop(script));
  } else if (script) {
    script->WakeAfter(0);  // nothing to watch: on at once
  }
}

bool SlotMachine::CanInsertMoney() const {
  SlotsRoom* room = TheSlotsRoom();
  // A room script of another kind casts to null and counts as a refusal. The state test also turns
  // money away while the dialog, a purchase or a cash-out is still in progress.
  auto* script = room ? dynamic_cast<SlotsRoomScript*>(room->GetScript()) : nullptr;
  return rules_ && rules_->CanInsertMoney() && !spinning_ && script && script->GetState() == SlotsRoomScript::kReady;
}

void SlotMachine::OpenCreditDialog() {
  if (CanInsertMoney()) GoTo(SlotsRoomScript::kInsertMoney);
}

// Each path here ends by choosing a next state, so the room is not left standing in the credit
// dialog's state whatever the rules answer.
void SlotMachine::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) {
    GoTo(SlotsRoomScript::kReady);
    return;
  }
  Money worth{};
  // The rules fill in `worth` for a purchase, and its whole dollars pick the picture and the
  // sound: 50 cents has 0 dollars and drops as coins, 1 dollar 50 goes in as a bill.
  switch (rules_->BuyCredits(n, &worth)) {
    case slots::BuyResult::kBought: {
      // A bill fed into the acceptor, or only coins dropped in the slot; its
      // end shows the credits bought.
      const bool coinsOnly = worth.dollars == 0;
      PlaySound(1, coinsOnly ? kSoundCoinsIn : kSoundCoinIn);
      if (insertAnimation_) insertAnimation_->SetView(coinsOnly ? kInsertCoins : kInsertBill);
      PlayToEnd(insertAnimation_.get(), SlotsRoomScript::kCreditsBought);
      break;
    }
    case slots::BuyResult::kTooManyCredits:
      CasinoRoom::ShowMessage("You tried to put in more credits than the machine can hold.", "Too Many Credits", 0x2000);
      GoTo(SlotsRoomScript::kReady);
      break;
    case slots::BuyResult::kMachineFull:
      CasinoRoom::ShowMessage("No more credits can be inserted into the machine.", "Machine Full", 0x2000);
      GoTo(SlotsRoomScript::kReady);
      break;
    // Other answers show no message and no animation, but still pass through the credits-bought
    // state.
    default:
      GoTo(SlotsRoomScript::kCreditsBought);
      break;
  }
}

Money SlotMachine::AmountOnTable() const { return rules_ ? rules_->MoneyInMachine() : Money{}; }

void SlotMachine::ResetMeters() {
  if (!rules_) return;
  rules_->ResetMeters();
  Refresh();
}

// Refresh draws from the fields and the rules as they stand, so callers change lastWin_, winWord_,
// shownCredits_ and spinning_ first.
void SlotMachine::Refresh() {
  if (!rules_) return;
  // An animation that still has a cycle is left alone, so a Refresh in the middle does not cut off
  // the bill or coins going in.
  if (insertAnimation_ && !insertAnimation_->GetCycle()) {  // once the money is in
    insertAnimation_->SetCycle(nullptr);
    insertAnimation_->Hide();
    insertAnimation_->SetCel(0);
  }
  char text[32];
  // -1 stands for "no override" because 0 is a real count: a pull made with 0 credits left must go
  // on showing 0.
  const int32_t credits = shownCredits_ >= 0 ? shownCredits_ : rules_->Credits();
  // Past the meters' six and four digits they show stars.
  if (credits < slots::kFullCredits) std::snprintf(text, sizeof text, "%d", credits);
  else std::snprintf(text, sizeof text, "******");
  SetText(creditText_.get(), text);
  std::snprintf(text, sizeof text, "%d", rules_->CoinsBet());
  SetText(betText_.get(), text);
  // A waiting vehicle's name takes the place of the number. Otherwise 9999 is the last win shown
  // in digits, and 10000 turns into stars.
  if (winWord_) std::snprintf(text, sizeof text, "%s", winWord_);
  else if (lastWin_ <= 9999) std::snprintf(text, sizeof text, "%d", lastWin_);
  else std::snprintf(text, sizeof text, "****");
  SetText(winText_.get(), text);
  UpdateLights();
  // Busy is tested on top of the rules' own answers, so the buttons and the money slot also stay
  // off while a vehicle prize waits to be paid.
  const bool ready = !Busy();
  const bool bet = ready && rules_->BetButtonsEnabled();
  SetButtonEnabled(kBetMax, bet);
  SetButtonEnabled(kBetOne, bet);
  SetButtonEnabled(kPlayMax, bet);
  SetButtonEnabled(kSpin, ready && rules_->SpinEnabled());
  SetButtonEnabled(kCashOut, ready && rules_->CashOutEnabled());
  if (moneySlot_) {
    if (ready && rules_->CanInsertMoney()) moneySlot_->Enable();
    else moneySlot_->Disable();
  }
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(player_.get(), false);
}

void SlotMachine::CheckOutOfMoney() {
  if (!rules_ || !player_) return;
  if (coinTray_) {
    coinTray_->SetCycle(nullptr);
    coinTray_->Hide();
  }
  // One of these is enough to stay silent. With a bank too small for a credit, no credits and 2
  // coins bet, no dialog appears, since those coins can still be played.
  if (slots::CanBuyOneCredit(denomination_, rules_->Bank().GetMoney()) || rules_->Credits() > 0 ||
      rules_->CoinsBet() > 0 || player_->IsSkipping())
    return;
  if (CasinoRoom* room = casinoroom::Room()) room->ShowOutOfMoneyDialog(player_.get());
}
