/*
 * Shows the tutorial panel's topic titles with their markers, and carries out its hint, practice
 * mode and close controls. Titles look up their page in the panel's current record, and a page
 * without text gets no marker or highlight. The practice box and the close box change player 0's
 * flags for the current room and then save seat 0.
 */
#include "casino/dialogs/TutorialControls.h"

#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/TutorialArt.h"
#include "casino/dialogs/TutorialPanel.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorView.h"

namespace {

/// Player 0's record and the current game room when that room has tutorial
/// flags (rooms 0..7), else null.
PlayerRecord* FlagsOfCurrentGame(int32_t* room) {
  Game* game = GetCasinoGame();
  if (!game) return nullptr;
  *room = game->GetCurrentRoom();
  // The room number indexes the flag arrays, so it is checked here for both callers. It is stored
  // even when null is returned; callers must therefore test the pointer, not the number.
  if (*room < 0 || *room >= kTutorialGames) return nullptr;
  return game->GetPlayerRecord(0);
}

}  // namespace

// ---- titles ---------------------------------------------------------------------------

TutorialTitle::~TutorialTitle() = default;

void TutorialTitle::Init() {
  qorText::Init();
  // A repeated Init keeps the existing marker. A new one starts hidden at 0, 0, since its real
  // place depends on the title's width and is worked out in Show.
  if (marker_) return;
  marker_ = std::make_unique<qorView>();
  marker_->SetPlane(GetPlane());
  marker_->InitWithView(tutorial::kMarkerPicture, 0, 0, kMarkerPriority);
  marker_->Hide();
}

int32_t TutorialTitle::HandleEvent(qorEvent* event) { return event->claimed; }

void TutorialTitle::Hide() {
  qorText::Hide();
  if (marker_) marker_->Hide();
}

void TutorialTitle::Show() {
  qorText::Show();
  if (!marker_ || !HasPageText()) return;
  marker_->SetView(highlighted_ ? tutorial::kMarkerHighlightedPicture : tutorial::kMarkerPicture);
  // Worked out at each Show because the width follows the text and font. A title at x 20 with a
  // box 90 wide puts its marker at 20 + 90 - 6 = 104.
  marker_->SetPosition(GetX() + GetBoxWidth() + kMarkerDx, GetY() + kMarkerDy);
  marker_->SetPriority(kMarkerPriority);
  marker_->Show();
}

TutorialPanel* TutorialTitle::Panel() const { return dynamic_cast<TutorialPanel*>(GetPlane()); }

bool TutorialTitle::HasPageText() const {
  const TutorialPanel* panel = Panel();
  // The page number is tested before it is used as an index. A title outside a TutorialPanel
  // counts as having no text.
  return panel && page_ >= 0 && page_ < TutorialPanel::kTitles &&
         panel->GetCurrentRecord().pages[page_].text[0] != '\0';
}

void TutorialTitle::SetHighlight(bool on) {
  if (!HasPageText()) return;
  // Set before Show, which picks the marker picture from it. The font also changes before Show, so
  // that the marker is placed by the new font's width.
  highlighted_ = on;
  if (on) {
    SetBackColour(kHighlightRed, kHighlightGreen, kHighlightBlue);
    SetFont(IsMainTopic() ? kMainHighlightFont : kTipHighlightFont);
  } else {
    SetBackColour(0, 0, 0);
    SetFont(IsMainTopic() ? kMainFont : kTipFont);
  }
  SetPriority(kPriority);
  Show();
  Invalidate();
}

// ---- buttons --------------------------------------------------------------------------

void TutorialHintButton::Activate() {
  if (DialogHost* room = CurrentDialogHost()) room->ShowHint(0);
}

void TutorialPracticeModeCheckBox::Activate() {
  int32_t room = -1;
  PlayerRecord* record = FlagsOfCurrentGame(&room);
  if (!record) return;
  // The box toggles after this: its new state is the opposite of the present one.
  record->practiceOn[room] = IsChecked() ? 0 : 1;
  if (Game* game = GetCasinoGame()) game->SaveSeat(0);
}

void TutorialCloseBox::Activate() {
  int32_t room = -1;
  PlayerRecord* record = FlagsOfCurrentGame(&room);
  if (record) {
    record->tutorialOn[room] = 0;
    if (Game* game = GetCasinoGame()) game->SaveSeat(0);
  }
  SetState(kNormal);
  // Told last, when the cleared flag is already in the record and saved. This runs even without a
  // record, and hiding the panel is not done here.
  if (CasinoMenuHost* casinoRoom = CurrentMenuHost()) casinoRoom->UpdateTutorialMode();
}
