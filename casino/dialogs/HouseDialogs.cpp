/*
 * Creates the house dialogs on request and routes the room's dialog hooks to them. One static
 * object serves both as the room's hooks and as the record of open dialogs; a non-null pointer
 * there means that dialog exists, and the dialogs clear themselves from it through Forget.
 * Sign-in, face and keno requests are passed to separately installed handlers. New dialogs get
 * their picture, are built, centred and then shown, in that order.
 */
#include "casino/dialogs/HouseDialogs.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/WizardDialog.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "casino/menus/CasinoMenuHost.h"
#include "platform/system/Debug.h"

namespace {
// Null until a room installs one; NotifyBackgroundAudio does nothing in the meantime.
BackgroundAudioHook g_backgroundAudio = nullptr;
}  // namespace

HouseDialogs& GetHouseDialogs() {
  static HouseDialogs dialogs;
  return dialogs;
}

OpenHouseDialogs& GetOpenHouseDialogs() { return GetHouseDialogs(); }

void InstallHouseDialogs() {
  SetRoomDialogs(&GetHouseDialogs());
  MenuServices().showWizard = &ShowWizardForHuman;
}

bool HouseDialogs::OpenKenoTickets(CasinoRoom* room) {
  // Without an installed keno handler the base class gives the answer; the three keno calls below
  // just do nothing in that case.
  return keno_ ? keno_->OpenKenoTickets(room) : RoomDialogs::OpenKenoTickets(room);
}

void HouseDialogs::ShowKenoClock(int32_t gameNumber, int32_t ticksLeft, bool newGame) {
  if (keno_) keno_->ShowKenoClock(gameNumber, ticksLeft, newGame);
}

void HouseDialogs::ReloadKenoTickets() {
  if (keno_) keno_->ReloadKenoTickets();
}

void HouseDialogs::RefreshKenoTickets() {
  if (keno_) keno_->RefreshKenoTickets();
}

bool HouseDialogs::OpenGameDialog(CasinoRoom*, int32_t tab) {
  if (tab < 0 || tab >= CasinoGameDialog::kTabCount) return false;
  // An open dialog is kept and only switched to the requested tab, so the working state it holds
  // isn't built again.
  if (!gameDialog_) {
    gameDialog_ = new CasinoGameDialog(0, 1);
    gameDialog_->SetPic(kGameOptionsPicture);
    gameDialog_->Build();
    gameDialog_->Center(0, 0);
  }
  gameDialog_->Show(tab);
  return true;
}

void HouseDialogs::ShowOutOfMoney(CasinoRoom*, Gambler* gambler) {
  // One at a time: a second request while the dialog is up is dropped, and its gambler is not
  // remembered.
  if (outOfMoney_ || !gambler) return;
  outOfMoney_ = new OutOfMoneyDialog(0, 1);
  outOfMoney_->SetPic(kOutOfMoneyPicture);
  outOfMoney_->Build(gambler);
  outOfMoney_->Center(0, 0);
  outOfMoney_->Show();
}

bool HouseDialogs::ShowCashier(CasinoRoom*) {
  if (cashier_) return false;
  cashier_ = new CashierDialog(0, 1);
  cashier_->SetPic(kCashierPicture);
  cashier_->Build();
  cashier_->Center(0, 0);
  cashier_->Show();
  return true;
}

void HouseDialogs::ShowCredit(CasinoRoom*) {
  // Unlike the cashier, a repeated request reuses the open dialog. Calling Build again is fine
  // because it makes only the controls that are still null.
  if (!credit_) {
    credit_ = new CreditDialog(0, 1);
    credit_->SetPic(kCreditPicture);
  }
  credit_->Build();
  credit_->Center(0, 0);
  credit_->Show();
}

void HouseDialogs::ShowHallOfFame(CasinoRoom*) {
  if (hallOfFame_) return;
  hallOfFame_ = new HOFDialog(0, 1);
  hallOfFame_->SetPic(kHallOfFamePicture);
  hallOfFame_->Build();
  hallOfFame_->Center(0, 0);
  // Blocks until the hall is dismissed. The pointer is set before this, so a request arriving
  // during the wait stops at the test above.
  hallOfFame_->Show();
}

void HouseDialogs::UpdateTutorialPanel(CasinoRoom*, bool shown, int32_t x, int32_t y) {
  TutorialDialog* panel = GetTutorialDialog();
  if (!panel) {
    panel = new TutorialDialog(0, 0);
    panel->Build();
    // The position counts only when the panel is made; x and y of later calls are ignored.
    panel->MoveTo(x, y);
    SetTutorialDialog(panel);
    // The new panel holds the empty record: the "Hint" command follows it.
    panel->SelectTutorial(tutorial::kNone);
  }
  if (shown) {
    panel->Show();
    panel->Refresh();
  } else {
    panel->Hide();
  }
}

void HouseDialogs::ReleaseTutorialHold() {
  TutorialDialog* panel = GetTutorialDialog();
  if (panel && panel->IsHeld()) panel->ReleaseHold();
}

void HouseDialogs::ShowGamblerStats(CasinoRoom* room, Gambler* gambler, int32_t x, int32_t y) {
  ShowGamblerStatsPopUp(room, gambler, x, y);
}

void HouseDialogs::CloseGamblerStats() { CloseGamblerStatsPopUp(); }

void HouseDialogs::OpenSignInForSeat(CasinoRoom* room, PlayerRecord* record) {
  // Falls back to the base class when no sign-in handler is installed, as ShowSaveFace and
  // ShowFaceMaker do; the two closing calls do nothing then.
  if (signIn_) signIn_->OpenSignInForSeat(room, record);
  else RoomDialogs::OpenSignInForSeat(room, record);
}

bool HouseDialogs::IsSignInDialogOpen() { return signIn_ && signIn_->IsSignInDialogOpen(); }

void HouseDialogs::ShowSaveFace(CasinoRoom* room, int32_t mode) {
  if (signIn_) signIn_->ShowSaveFace(room, mode);
  else RoomDialogs::ShowSaveFace(room, mode);
}
void HouseDialogs::CloseSaveFace() {
  if (signIn_) signIn_->CloseSaveFace();
}
bool HouseDialogs::ShowFaceMaker(CasinoRoom* room, const char* faceFile) {
  return signIn_ ? signIn_->ShowFaceMaker(room, faceFile) : RoomDialogs::ShowFaceMaker(room, faceFile);
}
void HouseDialogs::CloseFaceMaker() {
  if (signIn_) signIn_->CloseFaceMaker();
}

void SetBackgroundAudioHook(BackgroundAudioHook hook) { g_backgroundAudio = hook; }

void NotifyBackgroundAudio(CasinoRoom* room, bool on) {
  if (g_backgroundAudio) g_backgroundAudio(room, on);
}

bool ShowGameOptionsDialog(int32_t tab) {
  CasinoMenuHost* room = CurrentMenuHost();
  if (!room) return false;
  // Goes through the room rather than to HouseDialogs directly, so the room can refuse.
  return room->OpenGameDialog(tab, 0);
}

bool ShowCashier() {
  CasinoMenuHost* room = CurrentMenuHost();
  return room && room->ShowCashierDialog();
}
