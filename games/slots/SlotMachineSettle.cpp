// Paying a pull on the slot machine: the win into the credits and onto the
// win meter, the win's jingle by its size, and leaving the room mid-pull.

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"
#include "platform/system/Random.h"

using namespace slotsres;
using namespace slotsscreen;

namespace {

/// The casino's progressive jackpot the machine's denomination plays for.
int32_t JackpotDollars(int32_t denomination) {
  const ::Game* game = casinoroom::TheGame();
  return game ? game->GetJackpot(slots::JackpotIndexOf(denomination)) : 0;
}

int32_t VehicleDollars() {
  const ::Game* game = casinoroom::TheGame();
  return game ? game->GetVehiclePrize().worth : 0;
}

/// The jackpot paid resets to its starting value.
void ResetJackpot(const slots::Settlement& settled) {
  ::Game* game = casinoroom::TheGame();
  if (game && settled.resetJackpotKey >= 0) game->ResetJackpot(settled.resetJackpotKey);
}

}  // namespace

void SlotMachine::PayPull() {
  if (!rules_) return;
  const bool jackpot = rules_->CurrentPull().jackpotHit;
  const slots::Settlement settled = rules_->SettlePull(JackpotDollars(denomination_), ApplicationRandom());
  ResetJackpot(settled);
  if (rules_->VehiclePending()) AwardVehicle();
  if (rules_->RepairmanDue()) rules_->CloseForMaintenance();
  spinning_ = false;
  shownCredits_ = -1;
  lastWin_ = settled.winCredits;
  if (lastWin_ > 0) {
    winSound_->SetLoop(lastWin_ <= kSmallWin ? 3 : lastWin_ <= kMediumWin ? 5 : 8);
    winSound_->Play(kSoundWin, -1, nullptr, -1);
    if (jackpot) bigWinSound_->Play(kSoundJackpot, -1, nullptr, -1);
    else if (lastWin_ > kMediumWin) bigWinSound_->Play(kSoundBigWin, -1, nullptr, -1);
  }
  ShowWinMessage();
  if (CasinoRoom* room = casinoroom::Room()) {
    for (const int32_t command : {kCommandControls, kCommandPlayers, kCommandStatistics}) room->EnableCommand(command, true);
  }
  Refresh();
  GoTo(SlotsRoomScript::kReady);
}

void SlotMachine::AwardVehicle() {
  const ::Game* game = casinoroom::TheGame();
  if (!game) return;
  const VehiclePrize& prize = game->GetVehiclePrize();
  rules_->AwardVehicle(prize.worth);
  char worth[48] = "$";
  const Money money = MakeMoney(prize.worth, 0);
  AppendMoneyText(worth, &money, false, false);
  static const char* const kWords[] = {"a boat", "a car", "a truck"};
  const char* word = kWords[prize.kind >= 0 && prize.kind < 3 ? prize.kind : 0];
  char text[200];
  std::snprintf(text, sizeof text,
                "Congratulations. You just won %s worth %s. This amount has been added to your account.", word, worth);
  CasinoRoom::ShowMessage(text, "Jackpot!!", 0x2000);
}

void SlotMachine::ShowWinMessage() {
  if (!messageText_) return;
  char text[48] = "";
  if (rules_->ClosedForRepair()) std::snprintf(text, sizeof text, "TIME FOR MAINTENANCE");
  else if (lastWin_ > 0) std::snprintf(text, sizeof text, "WINNER PAID %d", lastWin_);
  if (text[0] == '\0') {
    messageText_->Hide();
    return;
  }
  SetText(messageText_.get(), text);
}

void SlotMachine::SettleBeforeLeaving() {
  if (!rules_) return;
  slots::Settlement settled;
  rules_->SettleBeforeLeaving(JackpotDollars(denomination_), VehicleDollars(), ApplicationRandom(), &settled);
  ResetJackpot(settled);
  if (spinning_) {
    for (int32_t k = 0; k < 3; ++k) StopReel(k);
    spinning_ = false;
  }
  shownCredits_ = -1;
  lastWin_ = settled.winCredits;
  Refresh();
}
