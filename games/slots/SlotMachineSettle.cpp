// Paying a pull on the slot machine: the win into the credits and onto the
// win meter, the winning rows lit and the bell rung by the win's rank, the
// progressive jackpot and the broken machine's prize flashed on the marquee,
// the vehicle prize after its fanfare, the repairman, and leaving mid-pull.

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"
#include "games/slots/SlotsTextScroller.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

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

int32_t VehicleKind() {
  const ::Game* game = casinoroom::TheGame();
  const int32_t kind = game ? game->GetVehiclePrize().kind : 0;
  // The kind indexes the three-word lists below, so a value outside 0 to 2 is read as 0, the boat.
  return kind >= 0 && kind < 3 ? kind : 0;
}

/// The jackpot paid resets to its starting value.
void ResetJackpot(const slots::Settlement& settled) {
  ::Game* game = casinoroom::TheGame();
  // A negative key means that no jackpot was paid, and the casino's amounts stay as they are.
  if (game && settled.resetJackpotKey >= 0) game->ResetJackpot(settled.resetJackpotKey);
}

void EnableRoomCommands(bool on) {
  if (CasinoRoom* room = casinoroom::Room()) {
    // Spin switches these same three commands off. PayPull switches them on again, or AwardVehicle
    // does when the pull won a vehicle.
    for (const int32_t command : {kCommandPlayers, kCommandControls, kCommandStatistics}) room->EnableCommand(command, on);
  }
}

}  // namespace

void SlotMachine::PayPull() {
  if (!rules_) return;
  // The pull is copied rather than referenced, because jackpotHit is still read after SettlePull
  // has worked on the rules. The coins bet are taken beforehand for the same reason.
  const slots::Pull pull = rules_->CurrentPull();
  const int32_t coins = rules_->CoinsBet();
  // The amount is read once, before any reset, so the sum settled and the sum flashed on the
  // marquee are the same.
  const int32_t jackpotDollars = JackpotDollars(denomination_);
  if (betIndicator_) betIndicator_->Hide();
  // The marks are lit before settling, since ShowWinHighlights reads the current pull from the
  // rules itself.
  ShowWinHighlights(coins);
  const slots::Settlement settled = rules_->SettlePull(jackpotDollars, ApplicationRandom());
  spinning_ = false;
  // The credit meter goes back to the real count, so the next Refresh shows the win added.
  shownCredits_ = -1;
  if (settled.vehiclePending) {
    // The win meter names the vehicle while the fanfare plays; its worth is
    // paid into the bank five seconds later.
    static const char* const kWords[] = {"BOAT", "CAR", "TRUK"};
    // winWord_ keeps a bare pointer, which stays good after this method returns because the words
    // are static.
    winWord_ = kWords[VehicleKind()];
    lastWin_ = 0;
    PlayWinSounds(settled.rank, true);
    Refresh();
    SlotsRoom* room = TheSlotsRoom();
    if (qorScript* script = room ? room->GetScript() : nullptr) {
      // The room script is told to go to the vehicle state after the fanfare, and this branch
      // returns early. The menu commands therefore stay off until AwardVehicle has paid.
      script->SetNextState(SlotsRoomScript::kVehicle);
      script->WakeAfter(kVehicleFanfareTicks);
    }
    return;
  }
  ResetJackpot(settled);
  if (settled.marqueeFlash && marquee_) {
    // The jackpot's dollars on the Progressive machine; the broken one's prize.
    const int32_t amount = type_ == slots::kProgressiveType ? jackpotDollars : settled.winCredits;
    char text[kMoneyTextSize];
    marquee_->ShowFlashing(FormatMoney(amount, text), kMarqueePrizeFlashes);
  }
  PlayWinSounds(settled.rank, pull.jackpotHit);
  // lastWin_ is set before the two calls below, as both the message and the win meter read it.
  lastWin_ = settled.winCredits;
  ShowWinMessage();
  Refresh();
  EnableRoomCommands(true);
  // The repairman comes after the win has been settled and shown, so closing the machine does not
  // cost the player this pull.
  if (rules_->RepairmanDue()) {
    if (CasinoRoom* room = casinoroom::Room(); room && room->GetMenuBar()) room->GetMenuBar()->CloseMenus();
    CasinoRoom::ShowMessage("The repairman just came to fix the machine. You'll have to leave.",
                            "Time For Maintenance", 0x2000);
    CloseForMaintenance();
  }
  GoTo(SlotsRoomScript::kReady);
}

void SlotMachine::AwardVehicle() {
  ::Game* game = casinoroom::TheGame();
  // With no prize pending, nothing is paid and no new vehicle is drawn.
  if (!game || !rules_ || !rules_->VehiclePending()) return;
  if (CasinoRoom* room = casinoroom::Room(); room && room->GetMenuBar()) room->GetMenuBar()->CloseMenus();
  // The prize is copied while it is still the one won. DrawVehiclePrize replaces it further down,
  // so the message and the payment must both come before that call.
  const VehiclePrize prize = game->GetVehiclePrize();
  char worth[kMoneyTextSize];
  FormatMoney(prize.worth, worth);
  static const char* const kWords[] = {"a boat", "a car", "a truck"};
  char text[200];
  std::snprintf(text, sizeof text,
                "Congratulations. You just won %s worth %s. This amount has been added to your account.",
                kWords[VehicleKind()], worth);
  CasinoRoom::ShowMessage(text, "Jackpot!!", 0x2000);
  if (CasinoRoom* room = casinoroom::Room()) {
    // Both room channels are silenced, as PlayWinSounds set the jackpot bells repeating there.
    for (int32_t channel = 0; channel < 2; ++channel) {
      if (qorSound* s = room->GetSound(channel)) s->Stop();
    }
  }
  rules_->AwardVehicle(prize.worth);
  game->DrawVehiclePrize();
  ShowVehicle();  // the next vehicle on offer
  // While this word is set, Refresh shows it instead of a number, so it is cleared before the
  // redraw.
  winWord_ = nullptr;
  lastWin_ = 0;
  Refresh();
  ClearWinDisplay();
  EnableRoomCommands(true);
}

void SlotMachine::CloseForMaintenance() {
  if (!rules_) return;
  // The rules are closed first because later steps ask them: ShowWinMessage picks the maintenance
  // text, and UpdateLights leaves the lights off.
  rules_->CloseForMaintenance();
  ClearWinDisplay();
  for (auto& light : coinLights_)
    if (light) light->Hide();
  if (betIndicator_) {
    betIndicator_->SetCycle(nullptr);
    betIndicator_->Hide();
  }
  idleLightsOn_ = false;
  if (marquee_) marquee_->Hide();
  ShowWinMessage();
  Refresh();
}

void SlotMachine::ShowWinMessage() {
  if (!messageText_) return;
  char text[48] = "";
  // Being closed outranks a win, so a last pull that paid 20 still ends with the maintenance text.
  // With neither, the text stays empty and the message is hidden.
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
  // This is noted before settling, which may clear the pending prize. A vehicle won earlier or one
  // won by this very pull then both lead to a new one being drawn.
  const bool vehicleWaiting = rules_->VehiclePending();
  rules_->SettleBeforeLeaving(JackpotDollars(denomination_), VehicleDollars(), ApplicationRandom(), &settled);
  ResetJackpot(settled);
  if (vehicleWaiting || settled.vehiclePending) {
    if (::Game* game = casinoroom::TheGame()) game->DrawVehiclePrize();
  }
  if (spinning_) {
    // All three reels are put on the decided stops, including any that had already stopped, and
    // stopping the last one also ends the spin sound.
    for (int32_t k = 0; k < 3; ++k) StopReel(k);
    spinning_ = false;
  }
  // The overrides left by Spin and PayPull are removed before Refresh, so the meters show the
  // settled machine.
  shownCredits_ = -1;
  winWord_ = nullptr;
  lastWin_ = settled.winCredits;
  Refresh();
}
