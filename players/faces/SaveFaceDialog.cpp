/*
 * Runs the one saved-faces dialog, held in gSaveFace, in save or restore mode. OpenSaveFaceDialog
 * builds, centres and shows it, and the buttons find it again through GetSaveFaceDialog. The list
 * rows carry the face data read while the list was filled, so selecting one feeds the preview
 * without another read. In save mode OK either saves through the face maker or first opens
 * SaveOverDialog, whose buttons come back through AnswerOverwrite. Close takes the dialog down
 * and, when the face maker asks for it, the face maker too.
 */
#include "players/faces/SaveFaceDialog.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <vector>

#include "casino/Game.h"
#include "framework/controls/MBDialog.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"
#include "players/LoginDialog.h"
#include "players/LoginListBox.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceFiles.h"
#include "players/faces/FaceMakerArt.h"
#include "players/faces/FaceMakerDialog.h"
#include "players/faces/FaceMakerFace.h"

namespace faces {
namespace {

// Set by OpenSaveFaceDialog and cleared by CloseSaveFaceDialog or the destructor, whichever comes
// first.
SaveFaceDialog* gSaveFace = nullptr;

constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kBackspaceKey = 8;
constexpr int32_t kNameFont = 108;
constexpr int32_t kOkX = 33, kOkY = 199, kCancelX = 117, kCancelY = 198;
constexpr int32_t kYesX = 30, kYesY = 197, kNoX = 116, kNoY = 196;
constexpr int32_t kRowInset = 4, kRowTextOffset = 4;

int32_t Ask(const char* text, const char* caption) {
  return ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL | host::MB_YESNO);
}
void Tell(const char* text, const char* caption) { ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL); }

/// The name typed, without the spaces around it (no part of a name: a file
/// name may not start with one).
std::string TypedName(const char* text) {
  std::string name = text ? text : "";
  // A text of spaces alone finds no other character, and erasing up to npos empties it.
  name.erase(0, name.find_first_not_of(' '));
  // On an empty name the search gives npos, and npos + 1 wraps to 0, so the erase starts at 0 and
  // removes nothing.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Orders rows by the shown name without regard to case, so "anna" comes before "Bob".
int CompareFaceRows(const qorObject* a, const qorObject* b) {
  auto* ra = static_cast<qorListText*>(const_cast<qorObject*>(a));
  auto* rb = static_cast<qorListText*>(const_cast<qorObject*>(b));
  return strcasecmp(ra->GetText(), rb->GetText());
}

SaveFaceButton* AddPictureButton(qorOwnedFeatures& owned, qorDialogBox* dialog, SaveFaceButton::Handler handler,
                                 int32_t view, int32_t x, int32_t y) {
  auto* b = owned.Make<SaveFaceButton>(handler);
  dialog->AddButton(b, view, x, y, 1, nullptr, -1, -1, -1);
  return b;
}

}  // namespace

SaveFaceDialog* GetSaveFaceDialog() { return gSaveFace; }

// --- controls ------------------------------------------------------------------------------

void SaveFaceButton::Activate() {
  if (SaveFaceDialog* d = GetSaveFaceDialog()) (d->*handler_)();
}

// In restore mode a selected row goes to the preview. In save mode its name goes to the name box
// instead, and the preview keeps showing the face being edited.
void SavedFacesListBox::OnSelect(int32_t index) {
  qorListBox::OnSelect(index);
  SavedFacesListText* row = FaceRow(index);
  if (!row) return;
  if (dialog_->GetMode() == SaveFaceDialog::kRestore) {
    if (FaceMakerFace* preview = dialog_->GetPreview()) {
      preview->SetData(row->data);
      preview->Rebuild();
    }
  } else if (SavedFacesEditBox* box = dialog_->GetNameBox()) {
    box->SetText(row->GetText());
  }
}

int32_t SavedFacesEditBox::HandleEvent(qorEvent* event) {
  if (event->type == KEY_CHAR && !event->claimed) {
    // The unsigned cast keeps the value in the range isalnum accepts; a negative char would be
    // outside it.
    const uint8_t key = static_cast<uint8_t>(event->key);
    // Enter goes on to OK; dots, slashes and the rest never reach a file name.
    if (!std::isalnum(key) && key != kBackspaceKey && key != ' ') return 0;
  }
  const bool keyChar = event->type == KEY_CHAR;
  const int32_t claimed = EditBox::HandleEvent(event);
  if (keyChar && claimed) {
    SavedFacesListBox* list = dialog_->GetList();
    // Keeps the selection in step with the typed name: a name that matches no row leaves nothing
    // selected. SelectedFileExists relies on this, because it looks at the selected row and not at
    // the name box.
    list->DeselectAll();
    const int32_t row = list->IndexOfText(GetText(), 1);
    if (row >= 0) list->SelectIndex(row);
  }
  return claimed;
}

void SaveOverButton::Activate() {
  if (SaveFaceDialog* d = GetSaveFaceDialog()) d->AnswerOverwrite(code_ == 0);
}

// --- the replace question ------------------------------------------------------------------

SaveOverDialog::SaveOverDialog() : qorDialogBox(0, 1) { SetPic(kSaveOverPicture, 0); }

SaveOverDialog::~SaveOverDialog() {
  // The preview's features sit in this plane's cast, so they go while the plane still exists.
  preview_.reset();
  // Clears the dialog's pointer to this question, which would otherwise dangle if the question is
  // deleted while the dialog stays open.
  if (gSaveFace) gSaveFace->ForgetQuestion(this);
}

void SaveOverDialog::Build(const std::string& fileName) {
  SetDragHeight(kSaveFaceDragHeight);
  if (!preview_) {
    preview_ = std::make_unique<FaceMakerFace>();
    // With no owner, a press on the preview opens no statistics.
    preview_->Init(this, nullptr);
    preview_->SetOrigin(kSaveOverPreviewX, kSaveOverPreviewY);
  }
  FaceData data;
  // If the saved face cannot be fetched, the preview keeps its default data.
  if (FaceSettings().GetFaceData(fileName, &data)) preview_->SetData(data);
  if (!buttons_[0]) {
    const int32_t xs[2] = {kYesX, kNoX}, ys[2] = {kYesY, kNoY}, views[2] = {kFaceOkPicture, kFaceCancelPicture};
    for (int32_t i = 0; i < 2; ++i) {
      buttons_[i] = owned_.Make<SaveOverButton>(i);
      AddButton(buttons_[i], views[i], xs[i], ys[i], 1, nullptr, -1, -1, -1);
    }
    // Enter answers Yes here, as it presses OK in the dialog underneath.
    buttons_[0]->SetHotkey(static_cast<char>(kEnterKey));
  }
}

void SaveOverDialog::Show() {
  qorPlane::Show();
  for (SaveOverButton* b : buttons_) b->Show();
  // Init left the features hidden, so this rebuild is what makes the preview appear.
  if (preview_) preview_->Rebuild();
}

// --- the dialog ----------------------------------------------------------------------------

SaveFaceDialog::SaveFaceDialog(int32_t mode) : qorDialogBox(0, 1), mode_(mode == kSave ? kSave : kRestore) {
  // A mode other than kSave has already become kRestore, so mode_ holds one of two values.
  SetPic(mode_ == kSave ? kSaveFacePicture : kRestoreFacePicture, 0);
}

SaveFaceDialog::~SaveFaceDialog() {
  // The room deletes the question with its other planes.
  if (question_) question_->Dispose();
  preview_.reset();
  // Clears the pointer only if it still names this dialog; another may have been opened since this
  // one was closed.
  if (gSaveFace == this) gSaveFace = nullptr;
}

// Must run before Show, which uses list_, ok_ and cancel_ without a check. The name box and its
// frame exist only in save mode and the Delete button only in restore mode, so those pointers stay
// null in the other mode.
void SaveFaceDialog::Build() {
  SetDragHeight(kSaveFaceDragHeight);
  if (!preview_) {
    preview_ = std::make_unique<FaceMakerFace>();
    preview_->Init(this, nullptr);
    preview_->SetOrigin(kPreviewX, kPreviewY);
  }
  const ArtBox field = mode_ == kSave ? kSaveListBox : kRestoreListBox;
  if (!list_) {
    list_ = owned_.Make<SavedFacesListBox>(this);
    list_->SetPlane(this);
    list_->InitParts(qorScrollBox::kUpView, qorScrollBox::kDownView, qorScrollBox::kVerticalThumbView);
    list_->SetPriority(1);
    list_->SetBackgroundView(mode_ == kSave ? kSaveListFieldPicture : kRestoreListFieldPicture);
    list_->SetBackgroundPosition(field.x, field.y);
    list_->SetScrollPosition(field.x + field.w - qorListBox::kScrollWidth - kRowInset, field.y + 3);
    list_->SetScrollHeight(field.h - 6);
    // The rows start 4 pixels inside the field and end where the scroll bar begins, which itself
    // stops 4 pixels before the right edge. A change to one of these widths has to be carried into
    // the others.
    list_->SetRowWidth(field.w - 2 * kRowInset - qorListBox::kScrollWidth);
    list_->SetRowOrigin(field.x + kRowInset, field.y + kRowInset);
    list_->SetRowTextOffset(kRowTextOffset);
    list_->SetRowFonts(SavedFacesListText::kFont, SavedFacesListText::kSelectedFont);
  }
  if (mode_ == kSave && !nameBox_) {
    nameFrame_ = owned_.Make<qorView>();
    nameFrame_->SetPlane(this);
    nameFrame_->InitWithView(kNameFramePicture, 203, 40, 1);
    nameBox_ = owned_.Make<SavedFacesEditBox>(this);
    AddEditBox(nameBox_, "", kNameFont, 262, 15, 210, 42, 5, static_cast<int32_t>(kMaxFaceName),
               qorText::kJustifyLeft | qorText::kJustifyTop);
    nameBox_->GainFocus();
  }
  if (!ok_) {
    ok_ = AddPictureButton(owned_, this, &SaveFaceDialog::OnOk, kFaceOkPicture, kOkX, kOkY);
    ok_->SetHotkey(static_cast<char>(kEnterKey));
    cancel_ = AddPictureButton(owned_, this, &SaveFaceDialog::Close, kFaceCancelPicture, kCancelX, kCancelY);
    if (mode_ == kRestore) delete_ = AddPictureButton(owned_, this, &SaveFaceDialog::DeleteFace, kFaceDeletePicture, 0, 0);
  }
  // Needs list_ to exist, and has to come before the first row is selected below.
  FillList();
  if (mode_ == kRestore) {
    if (list_->GetCount() > 0) list_->SelectIndex(0);
  } else if (FaceMakerDialog* maker = GetFaceMakerDialog(); maker && maker->GetEditFace()) {
    preview_->SetData(maker->GetEditFace()->Data());
    preview_->Rebuild();
  }
}

void SaveFaceDialog::Show() {
  if (mode_ == kRestore && list_->GetCount() == 0) {
    // Faces that are there but cannot be read are no "no saved faces".
    if (!skipped_.empty()) Tell(SkippedFacesText(skipped_).c_str(), kFileErrorCaption);
    else Tell(kNoFacesToRestore, kRestoreCaption);
    // This disposes the dialog and clears gSaveFace, so nothing may be shown after it.
    Close();
    return;
  }
  qorPlane::Show();
  list_->Show();
  ok_->Show();
  cancel_->Show();
  if (delete_) delete_->Show();
  if (nameFrame_) nameFrame_->Show();
  if (nameBox_) nameBox_->Show();
  if (preview_ && (mode_ == kSave || list_->GetCount() > 0)) preview_->Rebuild();
}

void SaveFaceDialog::FillList() {
  const FMResourceManager catalogue;
  // An empty catalogue is passed as null. It is declared before faces and so outlives it.
  const FaceSettings faces(catalogue.Empty() ? nullptr : &catalogue);
  skipped_ = faces.DescribeSkipped();
  for (int32_t i = 0; i < faces.Count(); ++i) {
    FaceData data;
    faces.GetFaceDataAt(i, &data);
    AddFaceRow(faces.GetName(i), data);
  }
}

void SaveFaceDialog::AddFaceRow(const std::string& fileName, const FaceData& data) {
  auto* row = new SavedFacesListText();
  list_->AddRow(row);
  row->SetFonts(SavedFacesListText::kFont, SavedFacesListText::kSelectedFont);
  row->Init();
  row->SetText(FaceStem(fileName).c_str());
  row->SetHeight(SavedFacesListText::kHeight);
  row->SetPriority(SavedFacesListText::kPriority);
  row->fileName = fileName;
  row->data = data;
  // Sorting reads the row's text, so it comes after SetText. It runs for each row added, which
  // means that an index taken earlier may name another row afterwards.
  list_->SortRows(&CompareFaceRows);
}

// Tests the file of the selected row, with its path built from the shown name. No selection, an
// empty path and an unreadable file all count as not existing.
bool SaveFaceDialog::SelectedFileExists() const {
  auto* row = static_cast<SavedFacesListText*>(list_->GetSelectedRow());
  if (!row) return false;
  const std::string path = FacePath(std::string(row->GetText()) + kFaceExtension);
  return !path.empty() && access(path.c_str(), R_OK) == 0;
}

void SaveFaceDialog::OnOk() {
  FaceMakerDialog* maker = GetFaceMakerDialog();
  if (mode_ == kRestore) {
    if (list_->GetCount() > 0 && maker) {
      // Restore closes the dialog afterwards whether or not a face was loaded.
      if (qorListRow* row = list_->GetSelectedRow()) maker->LoadFace(row->GetText(), false);
    }
    Close();
    return;
  }
  const std::string name = TypedName(nameBox_->GetText());
  if (name.empty()) {
    Tell(kNeedAName, kSaveFaceCaption);
    return;
  }
  // The question is asked only if the name is listed and its file can still be read; if the file
  // has gone since the list was filled, the face is saved without asking.
  if (list_->IndexOfText(name.c_str(), 1) >= 0 && SelectedFileExists()) {
    AskOverwrite(name + kFaceExtension);
    return;
  }
  // A face that could not be written has been told about; the dialog stays
  // for another name or another try.
  if (maker && maker->SaveFace(name.c_str())) Close();
}

void SaveFaceDialog::AskOverwrite(const std::string& fileName) {
  // There is at most one question at a time. AnswerOverwrite drops it, so the next call builds a
  // new one with a preview of its own file.
  if (!question_) {
    question_ = new SaveOverDialog();
    question_->Build(fileName);
    question_->Center(0, 0);
  }
  question_->Show();
}

// The name is read from the name box again when the answer comes. After No or a failed save only
// the question goes, and the dialog stays open for another name.
void SaveFaceDialog::AnswerOverwrite(bool yes) {
  bool saved = false;
  if (yes) {
    FaceMakerDialog* maker = GetFaceMakerDialog();
    saved = maker && maker->SaveFace(TypedName(nameBox_->GetText()).c_str());
  }
  if (question_) {
    question_->Hide();
    question_->Dispose();
    // Set to null so that the destructor does not dispose the question a second time.
    question_ = nullptr;
  }
  // Left to the end because Close disposes this dialog, while the lines above still use its
  // members.
  if (saved) Close();
}

// Cancel comes here as well as a finished save or restore. The dialog is already disposed after
// the first call, so the rest uses no members.
void SaveFaceDialog::Close() {
  CloseSaveFaceDialog();
  FaceMakerDialog* maker = GetFaceMakerDialog();
  if (maker && maker->ExitsAfterSave()) CloseFaceMaker();
}

// Each check that can refuse comes before anything is removed: first the seats, then the player
// files, then the plain question. Without a game only the plain question is left.
void SaveFaceDialog::DeleteFace() {
  auto* row = static_cast<SavedFacesListText*>(list_->GetSelectedRow());
  if (!row) return;
  // A copy of the name, because the row is gone by the time it is last used. It carries the
  // extension, as the compared faceName does.
  const std::string fileName = std::string(row->GetText()) + kFaceExtension;
  Game* game = GetCasinoGame();
  if (game) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (r && r->kind == kRecordPerson && fileName == r->faceName) {
        Tell(kFaceInUse, kFaceInUseCaption);
        return;
      }
    }
  }
  int32_t associated = 0;
  if (game) {
    // The owners are collected first and the questions asked after the walk, so no message box
    // opens while the player files are being read.
    std::vector<int32_t> owners;
    players::ForEachPlayerFile(game->GetFileFolder(), [&](int32_t n, const PlayerRecord& r) {
      if (fileName == r.faceName) owners.push_back(n);
    });
    for (size_t i = 0; i < owners.size(); ++i) {
      // One question per player file that names the face, and a single No keeps it. With two such
      // files there are two questions, and the plain one below is skipped.
      if (Ask(kFaceOfAPlayer, kFaceInUseCaption) != host::IDYES) return;
      ++associated;
    }
  }
  if (!associated && Ask(kDeleteThisFace, kDeleteFaceCaption) != host::IDYES) return;

  const int32_t index = list_->GetSelectedIndex();
  list_->RemoveRowByIndex(index);
  const std::string path = FacePath(fileName);
  if (!path.empty() && unlink(path.c_str()) != 0) DebugPrint("Face %s not deleted\n", path.c_str());
  if (list_->GetCount() > 0) {
    // Selects the row that moved up into the gap, or the new last one: removing index 4 of 5 rows
    // leaves 4, and min(4, 3) selects 3.
    list_->SelectIndex(std::min(index, list_->GetCount() - 1));
  } else {
    if (preview_) preview_->Hide();
    // With no rows left there is nothing to delete or preview.
    if (delete_) delete_->Disable();
  }
  // An open login dialog is told too, so that it can drop the deleted face.
  if (players::LoginDialog* login = players::GetLoginDialog()) login->RemoveSavedFace(fileName.c_str());
}

// --- opening and closing -------------------------------------------------------------------

SaveFaceDialog* OpenSaveFaceDialog(int32_t mode) {
  // The mode counts only when a dialog is made; one already open keeps its own mode and is shown
  // again.
  if (!gSaveFace) {
    gSaveFace = new SaveFaceDialog(mode);
    gSaveFace->Build();
    gSaveFace->Center(0, 0);
  }
  SaveFaceDialog* d = gSaveFace;
  d->Show();
  // Reads the pointer again instead of returning d: in restore mode with no rows, Show has closed
  // the dialog and the caller gets null.
  return gSaveFace;
}

void CloseSaveFaceDialog() {
  SaveFaceDialog* d = gSaveFace;
  // With no dialog open, the call does nothing.
  if (!d) return;
  d->Hide();
  d->Dispose();
  gSaveFace = nullptr;
}

}  // namespace faces
