// The betting phase of the video poker machine: coins bet from the credits or
// the bank, credits bought and cashed out, the meters and the buttons.

#include <algorithm>
#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "framework/qorCycle.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/videopoker/VPokerRoom.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "games/videopoker/VideoPokerSounds.h"

using namespace vpres;
using namespace vpscreen;
using videopoker::Phase;

void VideoPoker::BetOne() {
  if (!game_ || busy_ || !buttons_[kBetOne]->IsEnabled()) return;
  const bool fifth = game_->BetOne();
  StopChase();
  lastResult_.row = -1;  // a new bet puts out the last hand's row
  LightPayTable();
  UpdateMeters();
  if (fifth) DealOrDraw();
}

void VideoPoker::BetMax() {
  if (!game_ || busy_ || !buttons_[kBetMax]->IsEnabled()) return;
  const int32_t lit = std::max(game_->CoinsBet(), 1);
  const bool five = game_->BetMax();
  StopChase();
  lastResult_.row = -1;
  LightPayTable();
  // The column light runs up from the column lit before to the coins now bet.
  if (game_->CoinsBet() > lit) {
    columnLight_->SetPosition(kPayX + PayColumnLeft(lit), kPayY);
    columnLight_->SetScript(new VPColumnSweep(lit, game_->CoinsBet()));
  }
  UpdateMeters();
  if (five) DealOrDraw();
}

void VideoPoker::CashOut() {
  if (!game_ || busy_ || !game_->CanCashOut()) return;
  PlaySound(0, kSoundCashOut);
  game_->CashOut();
  // The machine stands empty again: its pay table goes back to attract mode.
  if (game_->CoinsBet() == 0) StartChase();
  UpdateMeters();
}

void VideoPoker::OpenCreditDialog() {
  VPokerRoomScript* script = nullptr;
  if (CasinoRoom* room = casinoroom::Room()) script = dynamic_cast<VPokerRoomScript*>(room->GetScript());
  if (!script || busy_ || script->GetState() != VPokerRoomScript::kIdle) return;
  script->GoTo(VPokerRoomScript::kCreditDialog);
}

void VideoPoker::BuyCredits(int32_t n) {
  if (!game_) return;
  if (n > 0 && game_->IsFull()) {
    CasinoRoom::ShowMessage("No more credits can be inserted into the machine.", "Machine Full", 0x2000);
    GoTo(VPokerRoomScript::kMeters);
    return;
  }
  const bool empty = game_->Credits() == 0 && game_->CoinsBet() == 0;
  const int32_t bought = n > 0 ? game_->BuyCredits(n) : 0;
  if (bought == 0) {
    GoTo(VPokerRoomScript::kMeters);
    return;
  }
  // Credits in an empty machine end its attract mode; its pay table goes dark
  // until the first coin is bet.
  if (empty) {
    StopChase();
    columnLight_->Hide();
  }
  PlaySound(0, kSoundCoinIn);
  DropCoins(bought);
}

void VideoPoker::DropCoins(int32_t credits) {
  VPokerRoom* room = TheVPokerRoom();
  qorScript* script = room ? room->GetScript() : nullptr;
  // Without the animation's cels (a missing picture) the credits land at once.
  if (!script || coinDrop_->LastCel() == 0) return GoTo(VPokerRoomScript::kMeters);
  // The machine waits for the coins as it waits for a deal: nothing else may
  // move the room script while the drop's end is still to cue it.
  droppingCredits_ = credits;
  busy_ = true;
  UpdateMeters();
  script->SetNextState(VPokerRoomScript::kMeters);
  coinDrop_->SetCel(0);
  coinDrop_->SetCycle(new qorEndLoop(script));
  coinDrop_->Show();
}

bool VideoPoker::EndCoinDrop() {
  if (droppingCredits_ == 0) return false;
  droppingCredits_ = 0;
  busy_ = false;
  coinDrop_->SetCycle(nullptr);
  return true;
}

void VideoPoker::CreditsLanded() {
  EndCoinDrop();
  UpdateMeters();
}

Money VideoPoker::AmountOnTable() const { return game_ ? game_->AmountOnTable() : Money{}; }

void VideoPoker::ResetMeters() {
  if (!game_) return;
  game_->ResetMeters();
  pendingWin_ = 0;
  // Coins still falling are cut short; the room script goes on as their end would have sent it.
  if (EndCoinDrop()) GoTo(VPokerRoomScript::kMeters);
  UpdateMeters();
}

void VideoPoker::UpdateMeters() {
  if (!game_) return;
  if (!CoinsDropping()) {
    coinDrop_->Hide();
    coinDrop_->SetCel(0);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d", ShownCredits());
  SetText(creditText_.get(), text);
  std::snprintf(text, sizeof text, "%d", game_->CoinsBet());
  SetText(betText_.get(), text);
  std::snprintf(text, sizeof text, "%d", lastResult_.win);
  SetText(winText_.get(), text);
  const Phase phase = game_->GetPhase();
  const bool holding = phase == Phase::kHolding && !busy_;
  const bool betting = phase == Phase::kBetting && !busy_;
  const bool canBet = betting && game_->CanBet();
  SetButtonEnabled(kBetMax, canBet);
  SetButtonEnabled(kBetOne, canBet);
  SetButtonEnabled(kDiscardAll, holding);
  SetButtonEnabled(kHoldAll, holding);
  SetButtonEnabled(kDealDraw, holding || (betting && game_->CanDeal()));
  SetButtonEnabled(kCashOut, betting && game_->CanCashOut());
  buttons_[kDealDraw]->SetView(phase == Phase::kHolding ? kDrawButton : kButtonBase + kDealDraw);
  buttons_[kDealDraw]->RefreshLook();
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    if (holding) holdButtons_[p]->Enable();
    else holdButtons_[p]->Disable();
  }
  CasinoRoom* room = casinoroom::Room();
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    if (!room) break;
    room->EnableCommand(kCommandHold1 + p, holding);
    if (CasinoMenuBar* bar = room->GetMenuBar()) bar->SetCommandChecked(kCommandHold1 + p, holding && game_->IsHeld(p));
  }
  if (room) room->UpdateBankDisplay(player_.get(), false);
}

void VideoPoker::CheckOutOfMoney() {
  if (!game_ || !player_) return;
  if (game_->BankCoversCoin() || game_->Credits() > 0 || game_->CoinsBet() > 0 || player_->IsSkipping()) return;
  if (CasinoRoom* room = casinoroom::Room()) room->ShowOutOfMoneyDialog(player_.get());
}
