/*
 * Keeps the tutorial panel in step with the game and the pointer. Games select a record and write
 * advice into it through the free functions at the end; the panel works on its own copy, record_.
 * Refresh derives the whole layout from that copy, the expanded_ and held_ flags and the current
 * room. Step watches the pointer and decides when the panel unfolds, which page opens in the info
 * box and when both fold away, while HandleEvent deals with presses. Build has to run first, since
 * it makes the controls that Refresh and Step use.
 */
#include "casino/dialogs/TutorialDialog.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/TutorialArt.h"
#include "casino/dialogs/TutorialControls.h"
#include "casino/dialogs/TutorialInfoBox.h"
#include "casino/menus/MenuCommands.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"

namespace {

// Not an owning pointer: SetTutorialDialog sets it and the destructor of the panel it points at
// clears it.
TutorialDialog* g_panel = nullptr;

constexpr const char* kPanelTitle = "Tutorial";
constexpr const char* kHintLabel = "Hint";
constexpr const char* kPracticeLabel = "Practice mode";
constexpr int32_t kTitleFont = 32;
constexpr int32_t kLabelFont = 35, kLabelHighlightFont = 36, kLabelDisabledFont = 51;
constexpr int32_t kCheckLabelOffset = 20;
constexpr int32_t kLeftMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;
constexpr int32_t kRowHeight = tutorial::kTipRowHeight;

// Where the controls sit (panel coordinates).
constexpr int32_t kHintX = 30, kHintY = 42;
constexpr int32_t kPracticeX = 14, kPracticeY = 100;
constexpr int32_t kHeaderX = 15, kHeaderY = 128;
constexpr int32_t kMainTitleX = 15, kMainTitleY = 68;
constexpr int32_t kTipTitleX = 25, kTipTitleY = tutorial::kTipFirstRowY;
// Main titles and tips end at the same right edge: 15 + (width - 50) and 25 + (width - 60) both
// give width - 35. Change an x together with its inset, because OpenPageBeside places the info box
// at that edge.
constexpr int32_t kMainTitleInset = 50, kTipTitleInset = 60;
constexpr int32_t kCloseX = tutorial::kCloseBoxX, kCloseY = tutorial::kCloseBoxY;
/// The info window opens this far above the item it belongs to.
constexpr int32_t kPageDy = -4;
constexpr int32_t kFirstTip = 2;

int32_t TitleX(int32_t i) { return i < kFirstTip ? kMainTitleX : kTipTitleX; }
// Indices 0 and 1 count rows from kMainTitleY and the tips start again from kTipTitleY, so index 3
// lies one row below the first tip.
int32_t TitleY(int32_t i) {
  return i < kFirstTip ? kMainTitleY + kRowHeight * i : kTipTitleY + kRowHeight * (i - kFirstTip);
}

// Guards the index into record_.pages. It admits 0 to 10, so the practice and Hint pages can be
// written too, not just the nine listed titles.
bool ValidPage(int16_t page) { return page >= 0 && page < tutorial::kPages; }

// Gives -1 without a game, which SyncPracticeBox rejects before it uses the number as an index.
int32_t CurrentRoomNumber() {
  const Game* game = GetCasinoGame();
  return game ? game->GetCurrentRoom() : -1;
}

bool TutorialModeOn() {
  const Game* game = GetCasinoGame();
  return game && game->IsTutorialMode() != 0;
}

}  // namespace

TutorialDialog* GetTutorialDialog() { return g_panel; }
void SetTutorialDialog(TutorialDialog* panel) { g_panel = panel; }

// Starts on a copy of the kNone record; if the table holds none, the zeroed record_ stays, with
// empty titles and no hint.
TutorialDialog::TutorialDialog(int32_t unused, int32_t modal) : qorDialogBox(unused, modal) {
  if (const tutorial::TutorialRecord* none = tutorial::FindRecord(tutorial::kNone)) record_ = *none;
}

TutorialDialog::~TutorialDialog() {
  // The comparison matters when another panel has been registered meanwhile: that one must stay
  // reachable.
  if (g_panel == this) g_panel = nullptr;
  // The controls go with the dialog's list; the info box is a plane of its own,
  // told first so that it does not report back while it goes.
  if (infoBox_) infoBox_->ForgetPanel();
  infoBox_.reset();
}

bool TutorialDialog::RoomHasPracticeBox(int32_t room) {
  return room != kRoomSlots && room != kRoomRoulette && room != kRoomPoker;
}

void TutorialDialog::Build() {
  // closeBox_ is made last and so doubles as the mark of a finished Build. A second call returns
  // here, and Refresh and ShowHint do nothing until it is set.
  if (closeBox_) return;
  SetPic(tutorial::kPanelPicture, 0);
  SetTitle(kPanelTitle, kTitleFont);
  const int32_t width = GetWidth();

  hintButton_ = owned_.Make<TutorialHintButton>();
  dialoglook::InitDialogButton(this, hintButton_, kHintLabel, kHintX, kHintY, kPriority, false);

  practiceBox_ = owned_.Make<TutorialPracticeModeCheckBox>();
  practiceBox_->SetPlane(this);
  practiceBox_->SetLabelOffset(kCheckLabelOffset, 0);
  practiceBox_->SetLabelFonts(kLabelFont, kLabelHighlightFont, kLabelDisabledFont);
  practiceBox_->SetLabel(kPracticeLabel);
  practiceBox_->SetView(kCheckBoxPicture);
  practiceBox_->InitWithLabel(0, 0);
  practiceBox_->SetPosition(kPracticeX, kPracticeY);
  practiceBox_->SetPriority(kPriority);
  practiceBox_->Hide();
  SyncPracticeBox();

  header_ = owned_.Make<qorText>();
  header_->SetPlane(this);
  header_->InitWithText(TutorialTitle::kMainFont, "", width - kMainTitleInset, kRowHeight, kHeaderX, kHeaderY,
                        kPriority, kLeftMiddle);
  header_->Hide();

  for (int32_t i = 0; i < kTitles; ++i) {
    // The index is both the title's row and its page number, which Step relies on when it opens
    // page i for titles_[i].
    titles_[i] = owned_.Make<TutorialTitle>(static_cast<int16_t>(i));
    titles_[i]->SetPlane(this);
    const bool main = i < kFirstTip;
    titles_[i]->InitWithText(main ? TutorialTitle::kMainFont : TutorialTitle::kTipFont, "",
                             width - (main ? kMainTitleInset : kTipTitleInset), kRowHeight, TitleX(i), TitleY(i),
                             kPriority, kLeftMiddle);
    titles_[i]->Hide();
  }

  infoBox_ = std::make_unique<TutorialInfoBox>(this);
  infoBox_->Build();

  closeBox_ = owned_.Make<TutorialCloseBox>();
  closeBox_->SetPlane(this);
  closeBox_->InitWithView(tutorial::kCloseBoxPicture, kCloseX, kCloseY, kPriority);
  closeBox_->Show();
}

void TutorialDialog::SyncPracticeBox() {
  const Game* game = GetCasinoGame();
  const int32_t room = CurrentRoomNumber();
  // The room number indexes practiceOn, so a room outside 0 to kTutorialGames - 1 leaves the box
  // as it is.
  if (!game || room < 0 || room >= kTutorialGames) return;
  const bool on = game->GetPlayerRecord(0)->practiceOn[room] != 0;
  if (on == (practiceBox_->IsChecked() != 0)) return;
  if (on) practiceBox_->Check();
  else practiceBox_->Uncheck();
}

// Counts titled tips from page 2 and stops at the first empty one: titles on pages 2, 3 and 4 with
// page 5 empty give cel 4. Tips therefore have to be filled without gaps for the picture to match
// the titles Refresh shows.
int32_t TutorialDialog::GetPanelCel() const {
  if (!IsOpen() || record_.pages[0].title[0] == '\0') return 0;
  int32_t tips = 0;
  while (tips < tutorial::kMaxTips && record_.pages[kFirstTip + tips].title[0] != '\0') ++tips;
  return 1 + tips;
}

// Sets every control's place, priority and visibility afresh, so it can follow any change of
// record or flags and be called repeatedly.
void TutorialDialog::Refresh() {
  if (!closeBox_) return;
  SetPic(tutorial::kPanelPicture, GetPanelCel());
  const bool open = IsOpen();
  // An untitled page 0 keeps the Hint button and the practice box hidden even when the panel is
  // open. The header and the titles are judged by their own text.
  const bool topics = open && record_.pages[0].title[0] != '\0';
  const int32_t room = CurrentRoomNumber();

  hintButton_->SetPosition(kHintX, kHintY);
  hintButton_->SetPriority(kPriority);
  if (topics && record_.hint) hintButton_->Show();
  else hintButton_->Hide();

  practiceBox_->SetPosition(kPracticeX, kPracticeY);
  practiceBox_->SetPriority(kPriority);
  // The flag may have changed elsewhere (the options, the setup wizard).
  SyncPracticeBox();
  if (topics && RoomHasPracticeBox(room)) practiceBox_->Show();
  else practiceBox_->Hide();

  header_->SetPosition(kHeaderX, kHeaderY);
  header_->SetPriority(kPriority);
  if (open && record_.header[0] != '\0') {
    header_->SetText(record_.header);
    header_->Show();
  } else {
    header_->Hide();
  }

  for (int32_t i = 0; i < kTitles; ++i) {
    TutorialTitle* title = titles_[i];
    title->SetPosition(TitleX(i), TitleY(i));
    title->SetPriority(TutorialTitle::kPriority);
    if (open && record_.pages[i].title[0] != '\0') {
      title->SetText(record_.pages[i].title);
      title->Show();
    } else {
      title->Hide();
    }
  }

  // The close box is the one control that also shows while the panel is folded.
  closeBox_->SetPosition(kCloseX, kCloseY);
  closeBox_->SetPriority(kPriority);
  closeBox_->Show();
  InvalidateAll();
}

void TutorialDialog::Show() {
  qorPlane::Show();
  // An open page stays above the panel it belongs to.
  if (infoBox_ && infoBox_->IsShown()) infoBox_->qorPlane::Show();
}

// The null tests let this run before Build. expanded_ and held_ keep their values, and it is
// Refresh that brings the controls back.
void TutorialDialog::Hide() {
  qorPlane::Hide();
  if (infoBox_) infoBox_->Close();
  if (hintButton_) hintButton_->Hide();
  if (practiceBox_) practiceBox_->Hide();
  if (header_) header_->Hide();
  for (TutorialTitle* title : titles_)
    if (title) title->Hide();
  if (closeBox_) closeBox_->Hide();
}

bool TutorialDialog::IsPointerInside() const {
  return mouseX_ >= 1 && mouseX_ <= GetWidth() - tutorial::kShadowMargin && mouseY_ >= 1 &&
         mouseY_ <= GetHeight() - tutorial::kShadowMargin;
}

bool TutorialDialog::IsInTitleStrip(int32_t x, int32_t y) const {
  return x >= 0 && x <= GetWidth() - tutorial::kShadowMargin && y >= 0 && y <= tutorial::kTitleStripHeight;
}

// The order counts. Close clears the old page and its highlight, MoveTo sets the wanted place,
// ShowPage gives the window its final size, and only then can KeepPageOnScreen judge whether it
// fits.
void TutorialDialog::OpenPageBeside(int32_t page, qorFeature* item) {
  if (!infoBox_ || !item) return;
  infoBox_->Close();
  // The window lines up with the right end of the titles; the Hint button and
  // the practice box use title 0's.
  qorFeature* title = item;
  if (item == hintButton_ || item == practiceBox_) title = titles_[0];
  const int32_t x = GetLeft() + title->GetX() + title->GetWidth();
  // The height follows the item itself, even when x comes from title 0: with the panel's top at
  // 100, the Hint button at y 42 opens its page at 138.
  infoBox_->MoveTo(x, GetTop() + item->GetY() + kPageDy);
  infoBox_->ShowPage(page);
  KeepPageOnScreen(x - GetLeft());
  Refresh();
}

void TutorialDialog::KeepPageOnScreen(int32_t besideX) {
  // A panel dragged near the right edge opens its pages on its left side, as
  // far over its left edge as they reach over its right one, so that they can
  // be read; near the bottom of the screen they are lifted.
  int32_t x = infoBox_->GetLeft(), y = infoBox_->GetTop();
  const int32_t w = infoBox_->GetWidth(), h = infoBox_->GetHeight();
  if (x + w > kScreenWidth) {
    // How far the page reaches over the panel's visible right edge. With the panel at 500, a
    // visible width of 200, besideX 180 and a page 200 wide, reach is 20 and mirrored is 320, so
    // the page ends at 520, again 20 inside the panel.
    const int32_t reach = GetWidth() - tutorial::kShadowMargin - besideX;
    const int32_t mirrored = GetLeft() + reach - w;
    x = mirrored >= 0 ? mirrored : kScreenWidth - w;
  }
  if (y + h > kScreenHeight) y = kScreenHeight - h;
  // Clamped last, so that a page larger than the screen keeps its top left corner in view.
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (x != infoBox_->GetLeft() || y != infoBox_->GetTop()) infoBox_->MoveTo(x, y);
}

// Returns true for a page that is already open as well, which ends the search in Step; reopening
// only on a change spares laying the page out again on each step. The item must not be null.
bool TutorialDialog::OpenPageUnderPointer(qorFeature* item, int32_t page) {
  if (!item->IsVisible() || !item->Contains(mouseX_, mouseY_)) return false;
  if (infoBox_->GetPageShown() != page) OpenPageBeside(page, item);
  return true;
}

void TutorialDialog::Step() {
  qorDialogBox::Step();
  // Build makes the info box after the buttons and titles, so a non-null infoBox_ means the items
  // below exist. Once ForgetInfoBox has let go of it, nothing further happens here.
  if (!IsShown() || !infoBox_) return;
  const bool inPanel = IsPointerInside();
  const bool pageOpen = infoBox_->GetPageShown() >= 0;
  // A hold ends as soon as the pointer reaches the panel or its open page. ShowHint has set
  // expanded_ too, so the panel stays unfolded and ordinary pointer tracking takes over.
  if (held_ && (inPanel || (pageOpen && infoBox_->IsPointerInside()))) {
    held_ = false;
    Refresh();
  }
  if (IsDragging()) return;
  if (expanded_) {
    if (OpenPageUnderPointer(hintButton_, tutorial::kHintPage) ||
        OpenPageUnderPointer(practiceBox_, tutorial::kPracticePage)) {
      return;
    }
    for (int32_t i = 0; i < kTitles; ++i) {
      if (OpenPageUnderPointer(titles_[i], i)) return;
    }
  }
  // While held, the pointer may be anywhere. Without this return the page opened by ShowHint would
  // close on the next step.
  if (held_) return;
  // Inside the panel but on no item, a page that is already open stays open.
  if (inPanel) {
    if (!expanded_) {
      expanded_ = true;
      infoBox_->Close();
      Refresh();
    }
    return;
  }
  // The pointer may move from a title onto its page: while it is there, the page stays and the
  // panel does not fold.
  const bool inInfo = infoBox_->IsPointerInside();
  if (infoBox_->GetPageShown() >= 0 && !inInfo) {
    infoBox_->Close();
    Refresh();
  }
  if (expanded_ && !inInfo) {
    expanded_ = false;
    Refresh();
  }
}

int32_t TutorialDialog::HandleEvent(qorEvent* event) {
  if (event->type == MOUSE_DOWN && IsShown()) {
    if (IsInTitleStrip(event->x, event->y)) {
      if (closeBox_ && closeBox_->IsVisible() && closeBox_->Contains(event->x, event->y)) {
        // The close box gets the press directly and the base class never sees it. A press
        // elsewhere on the strip closes the page and then goes on to the base class.
        closeBox_->HandleEvent(event);
        return 0;
      }
      if (infoBox_) infoBox_->Close();
      Refresh();
    } else if (infoBox_ && infoBox_->IsShown()) {
      // The page shows again where it was (a text written meanwhile appears).
      const int32_t page = infoBox_->GetPageShown();
      // Close resets the shown page to -1, so the number has to be read before it.
      infoBox_->Close();
      if (page >= 0) infoBox_->ShowPage(page);
    }
  }
  return qorDialogBox::HandleEvent(event);
}

// Online this returns at once, leaving the record and the Hint command untouched.
void TutorialDialog::SelectTutorial(int32_t key) {
  const Game* game = GetCasinoGame();
  if (game && game->IsInternetMode()) return;
  if (const tutorial::TutorialRecord* found = tutorial::FindRecord(key)) {
    // Copies the whole record, so advice written earlier by SetPageText or SetPageViews is lost,
    // even when the same key is selected again.
    record_ = *found;
    expanded_ = false;
    held_ = false;
    if (infoBox_) infoBox_->Close();
    Refresh();
  }
  DialogHost* room = CurrentDialogHost();
  if (room && IsGameRoom(room->GetRoomNumber())) {
    room->EnableCommand(roomcommand::kHint, record_.hint != 0 && !room->IsTournamentRunning());
  }
}

// Writes the record only: a title takes its new text at the next Refresh, and an open page when
// ShowPage runs again. A page out of range is ignored.
void TutorialDialog::SetPageText(int16_t page, const char* title, const char* text) {
  if (!ValidPage(page)) return;
  tutorial::TutorialPage& p = record_.pages[page];
  if (title) dialoglook::CopyName(p.title, sizeof p.title, title);
  if (text) dialoglook::CopyName(p.text, sizeof p.text, text);
  if (TutorialModeOn()) Show();
}

// The info box draws view2 only when view1 is nonzero.
void TutorialDialog::SetPageViews(int16_t page, int32_t view1, int32_t view2, int32_t dx, int32_t dy) {
  if (!ValidPage(page)) return;
  tutorial::TutorialPage& p = record_.pages[page];
  p.view1 = view1;
  p.view2 = view2;
  p.view2dx = dx;
  p.view2dy = dy;
  if (TutorialModeOn()) Show();
}

void TutorialDialog::ShowHint() {
  if (!TutorialModeOn() || !closeBox_) return;
  // Runs before the page opens, so that advice it writes into the record is on the page when it
  // appears.
  hintButton_->Activate();
  // Both flags come before OpenPageBeside, whose Refresh would otherwise lay the panel out folded
  // and hide the title the page belongs to.
  held_ = true;
  expanded_ = true;
  Show();
  OpenPageBeside(tutorial::kStrategyPage, titles_[tutorial::kStrategyPage]);
}

// expanded_ is left set; a later Step folds the panel and closes the page if the pointer is
// outside both.
void TutorialDialog::ReleaseHold() {
  held_ = false;
  Show();
}

namespace tutorial {

// These functions look the panel up on each call, so a caller needs no pointer that could outlive
// it.
void SelectTutorial(int32_t key) {
  if (TutorialDialog* panel = GetTutorialDialog()) panel->SelectTutorial(key);
}

void SetPageText(int16_t page, const char* title, const char* text) {
  if (TutorialDialog* panel = GetTutorialDialog()) panel->SetPageText(page, title, text);
}

void SetPageViews(int16_t page, int32_t view1, int32_t view2, int32_t dx, int32_t dy) {
  if (TutorialDialog* panel = GetTutorialDialog()) panel->SetPageViews(page, view1, view2, dx, dy);
}

void ShowHint() {
  if (TutorialDialog* panel = GetTutorialDialog()) panel->ShowHint();
}

int32_t CurrentKey() {
  const TutorialDialog* panel = GetTutorialDialog();
  return panel ? panel->GetCurrentKey() : kNone;
}

bool IsHeld() {
  const TutorialDialog* panel = GetTutorialDialog();
  return panel && panel->IsHeld();
}

}  // namespace tutorial
