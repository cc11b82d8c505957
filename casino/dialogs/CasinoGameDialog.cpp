/*
 * Runs the options dialog on a copy of the game's player records, so edits stay in the dialog
 * until Apply passes them to the room. The constructor takes the copy and publishes the dialog
 * through a global pointer; Build then creates the buttons, tabs and help box, and Show selects a
 * page. The tabs reach the copy through GetPlayerRecord and write straight into it. The buttons
 * lead to Apply, Close or both, and Close resets a running tournament before it disposes of the
 * dialog.
 */
#include "casino/dialogs/CasinoGameDialog.h"

#include <cstring>

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/SeatedCharacter.h"
#include "casino/characters/Character.h"
#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GameDialogHelp.h"
#include "casino/dialogs/OpenDialogs.h"
#include "framework/controls/qorTab.h"
#include "framework/qorEvent.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"

using namespace dialoglook;

namespace {

// Set by the constructor. Close and the destructor clear it only if it still points at the dialog
// that is going, so an older dialog cannot wipe out the pointer to a newer one.
CasinoGameDialog* g_dialog = nullptr;

constexpr int32_t kDragBarHeight = 25;
constexpr const char* kProgramTitle = "Tavlo Casino";
constexpr const char* kButtonLabels[3] = {"OK", "Cancel", "Apply"};
constexpr int32_t kButtonX[3] = {247, 315, 383};
constexpr int32_t kButtonY = 311, kButtonPriority = 5;
constexpr int32_t kTabY = 39, kTabPriority = 1;
constexpr int32_t kHelpX = 245, kHelpY = 200, kHelpWidth = 180, kHelpHeight = 100, kHelpLineHeight = 12;
constexpr int32_t kHelpPriority = 1000;

bool SetupTabUsable(int32_t room) {
  return room == kRoomBlackjack || room == kRoomCraps || room == kRoomPaiGow || room == kRoomRoulette;
}

}  // namespace

CasinoGameDialog* GetCasinoGameDialog() { return g_dialog; }

GameDialogView* GetGameDialogView() { return g_dialog; }

// ---- buttons ------------------------------------------------------------------------------

int32_t GameDlgButton::HandleEvent(qorEvent* event) {
  // Marking the event claimed stops another button that is handed the same event from running OK a
  // second time; that button falls through to the base handler.
  if (event->type == KEY_CHAR && event->key == static_cast<uint8_t>(kEnter) && !event->claimed) {
    event->claimed = 1;
    auto* dialog = dynamic_cast<CasinoGameDialog*>(GetPlane());
    if (dialog && dialog->GetButton(kOk)) dialog->GetButton(kOk)->Activate();
    return 1;
  }
  return qorButton::HandleEvent(event);
}

// OK passes through both branches, applying and then closing; Apply takes the first alone and
// Cancel the second. A disposed dialog ignores the press, so nothing is applied after Close.
void GameDlgButton::Activate() {
  auto* dialog = dynamic_cast<CasinoGameDialog*>(GetPlane());
  if (!dialog || dialog->IsDisposed()) return;
  if (code_ == kOk || code_ == kApply) dialog->Apply();
  if (code_ == kOk || code_ == kCancel) {
    SetState(kNormal);
    dialog->Close();
  }
}

// ---- the dialog -------------------------------------------------------------------------

CasinoGameDialog::CasinoGameDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {
  if (Game* game = GetCasinoGame()) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) records_[seat] = *game->GetPlayerRecord(seat);
  }
  // This has to be set before Build, because the Players tab fetches its records through
  // GetGameDialogView() while it initialises.
  g_dialog = this;
}

// Close may not have run before destruction, so the global pointer and the open dialogs entry are
// released here too. The room's seat edit is ended at this point.
CasinoGameDialog::~CasinoGameDialog() {
  if (DialogHost* room = CurrentDialogHost()) room->BeginSeatEdit(nullptr);
  if (g_dialog == this) g_dialog = nullptr;
  GetOpenHouseDialogs().Forget(this);
}

void CasinoGameDialog::Build() {
  SetDragHeight(kDragBarHeight);
  if (!tabs_) {
    tabs_ = owned_.Make<qorTabGroup>();
    tabs_->SetPlane(this);
    tabs_->Init();
    tabs_->SetTabFonts(kBodyFont, kBodyFont, kBodyFont, kBodyFont);
  }
  SetTitle(kProgramTitle, kTitleFont);
  // The loop index serves as the button code and as the index into the labels and x positions, so
  // those arrays must stay in the order of the codes.
  for (int32_t code = 0; code < 3; ++code) {
    if (buttons_[code]) continue;
    buttons_[code] = owned_.Make<GameDlgButton>(code);
    InitDialogButton(this, buttons_[code], kButtonLabels[code], kButtonX[code], kButtonY, kButtonPriority,
                     code == GameDlgButton::kOk);
  }
  struct TabPlace {
    qorTab* tab;
    const char* label;
    int32_t x;
  };
  if (!players_) players_ = owned_.Make<CasinoPlayersTab>(kPlayersTab);
  if (!controls_) controls_ = owned_.Make<CasinoControlsTab>(kControlsTab);
  if (!setup_) setup_ = owned_.Make<CasinoSetupTab>(kSetupTab);
  if (!stats_) stats_ = owned_.Make<CasinoStatsTab>(kStatsTab);
  // The order on screen comes from the x values, not from this array: Controls at 17, Players at
  // 80, Setup at 143 and Stats at 206, 63 pixels apart.
  const TabPlace places[] = {{players_, "Players", 80}, {controls_, "Controls", 17}, {setup_, "Setup", 143},
                             {stats_, "Stats", 206}};
  for (const TabPlace& place : places) {
    // The plane must be set before Init, since the Players tab puts its page items on the plane it
    // finds there.
    place.tab->SetPlane(this);
    tabs_->AddTab(place.tab);
    place.tab->SetLabel(place.label);
    place.tab->SetView(kTabPicture);
    place.tab->Init();
    place.tab->SetPosition(place.x, kTabY);
    place.tab->SetPriority(kTabPriority);
  }
  if (!help_) {
    help_ = owned_.Make<GameDialogHelpText>();
    help_->SetPlane(this);
    help_->SetText("");
    help_->Init();
    help_->SetLineHeight(kHelpLineHeight);
    help_->SetFont(kBodyFont);
    help_->SetPosition(kHelpX, kHelpY);
    help_->SetWidth(kHelpWidth);
    help_->SetHeight(kHelpHeight);
    help_->SetPriority(kHelpPriority);
    help_->Hide();
  }
  const DialogHost* room = CurrentDialogHost();
  if (!room || !SetupTabUsable(room->GetRoomNumber())) setup_->Disable();
}

// On a dialog that is already shown this just switches tabs. Closing the lists at the end keeps a
// drop list from staying open over the chosen page.
void CasinoGameDialog::Show(int32_t tab) {
  if (!IsShown()) qorPlane::Show();
  if (tabs_) tabs_->SelectValue(tab);
  for (GameDlgButton* button : buttons_)
    if (button) button->Show();
  if (help_) help_->Show();
  if (setup_) setup_->CloseLists();
  if (players_) players_->CloseLists();
  if (stats_) stats_->CloseLists();
}

int32_t CasinoGameDialog::GetSelectedTab() const { return tabs_ ? tabs_->GetCheckedValue() : -1; }

void CasinoGameDialog::Apply() {
  // The Controls and Setup pages must write their values before the room receives the records. The
  // Players page needs no such step because it edits the records in place.
  if (controls_) controls_->WriteRecord();
  if (setup_) setup_->WriteRecord();
  VApplication* app = GetApplication();
  if (app && app->GetSettings()) app->GetSettings()->PutString("LastLogin", records_[0].name);
  DialogHost* room = CurrentDialogHost();
  if (room) room->ApplyPlayers(records_);
  // Copying the game's records back leaves the working copy equal to what the game holds after the
  // room has applied the changes.
  if (Game* game = GetCasinoGame()) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) records_[seat] = *game->GetPlayerRecord(seat);
  }
}

void CasinoGameDialog::Close() {
  DialogHost* room = CurrentDialogHost();
  Game* game = GetCasinoGame();
  // Read before ResetTournament, because the bank step below depends on whether a tournament was
  // running when the dialog closed.
  const bool tournament = room && room->IsTournamentRunning();
  if (tournament) room->ResetTournament();
  // A tournament's banks start again from their records; outside one the banks
  // at the table are the live ones (a computer's winnings live only there).
  if (tournament && game && !GetOpenHouseDialogs().AreTournamentSeatsLocked(room)) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      auto* character = dynamic_cast<SeatedCharacter*>(r->character);
      if (!character) continue;
      if (Gambler* gambler = room->GetGamblerOf(character); gambler && gambler->GetBank()) gambler->GetBank()->Load();
    }
  }
  Hide();
  Dispose();
  if (g_dialog == this) g_dialog = nullptr;
  GetOpenHouseDialogs().Forget(this);
}

// The pointer leads into the dialog's own array, so it is valid no longer than the dialog. A seat
// outside the range gives null.
PlayerRecord* CasinoGameDialog::GetPlayerRecord(int32_t seat) {
  return seat >= 0 && seat < kSeatCount ? &records_[seat] : nullptr;
}

// At most kNameSize characters are compared, so a name that fills its whole field needs no
// terminating zero. Case matters.
int32_t CasinoGameDialog::IsNameSeated(const char* name) const {
  if (!name) return 0;
  for (const PlayerRecord& r : records_)
    if (std::strncmp(r.name, name, kNameSize) == 0) return 1;
  return 0;
}

void CasinoGameDialog::Reload() {
  if (controls_) controls_->ReadRecord();
  if (setup_) setup_->ReadRecord();
  if (players_) players_->Reload();
  if (stats_) stats_->RefreshPlayerList();
}

// ---- help -------------------------------------------------------------------------------

int32_t GameDialogHelpText::HandleEvent(qorEvent* event) {
  // The result is 0 on every path, so the help box never reports an event as handled. Moving the
  // pointer off the explained controls blanks the text, while other events there leave it alone.
  CasinoGameDialog* dialog = GetCasinoGameDialog();
  if (!dialog || dialog != GetPlane()) return 0;
  const int32_t tab = dialog->GetSelectedTab();
  if (tab != CasinoGameDialog::kControlsTab && tab != CasinoGameDialog::kSetupTab) return 0;
  const char* text = nullptr;
  const bool found = gamedialoghelp::FindHelp(dialog, event->x, event->y, &text);
  if (!found) {
    if (event->type == MOUSE_MOVE) SetText("");
    return 0;
  }
  if (text) SetText(text);
  return 0;
}
