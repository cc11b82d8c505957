/*
 * Steps the sign-in dialog through the standard portraits or the saved faces and carries the
 * choice into the selected row and the working record. LoginDialog::SetPicture picks the mode,
 * then calls ShowStandardPicture or ShowFace; these set the item count and go through SetIndex to
 * SetTop, which stores the index and draws the item. Scrolling ends in SetTop too. The chooser
 * asks the dialog for the mode at each step, so standardPicture_ must be set before the chooser is
 * called. The buttons, radios and credit card turn clicks into calls on the dialog.
 */
#include "players/LoginPictureScroll.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/characters/CharacterResources.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorEvent.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"
#include "players/LoginDialog.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"
#include "players/faces/FaceFiles.h"
#include "players/faces/FaceMakerDialog.h"
#include "players/faces/SaveFaceDialog.h"
#include "players/faces/FaceMakerFace.h"

namespace players {
namespace {

SavedFaceLister gFaceLister = nullptr;

// The chooser under the picture, and the picture inside its frame (the
// portraits are 64 wide, centred in the 104-wide frame).
constexpr int32_t kChooserX = 19, kChooserY = 134, kChooserWidth = 104, kChooserHeight = 15;
constexpr int32_t kChooserPriority = 3;
constexpr int32_t kPictureX = 39, kPictureY = 50;
// A saved face (100 x 84) fills the frame the portraits stand in.
constexpr int32_t kFaceX = 21, kFaceY = 46;
constexpr int32_t kPicturePriorityAbove = 2;
constexpr int32_t kCardNumberFirstGroup = 7777;
constexpr uint32_t kCardGroupRange = 10000;
constexpr const char* kDeleteFaceQuestion = "Are you sure you want to delete this face?";
constexpr const char* kDeletingFaceCaption = "Deleting face";

}  // namespace

void SetSavedFaceLister(SavedFaceLister lister) { gFaceLister = lister; }
std::vector<std::string> ListSavedFaces() { return gFaceLister ? gFaceLister() : std::vector<std::string>(); }

// --- the chooser -------------------------------------------------------------------------

LoginPictureScroll::LoginPictureScroll(LoginDialog* dialog)
    : qorScrollBox(1), dialog_(dialog), faces_(ListSavedFaces()) {}

LoginPictureScroll::~LoginPictureScroll() = default;

// Draws the saved face at the index, or hides the face when the index is outside the list or its
// data can't be had. The view is made on first use and then only given new data. While the plane
// or the chooser is hidden nothing is rebuilt; Show does it later.
void LoginPictureScroll::DrawFace(int32_t index) {
  faces::FaceData data;
  const bool listed = index >= 0 && index < static_cast<int32_t>(faces_.size()) &&
                      faces::FaceSettings().GetFaceData(faces_[static_cast<size_t>(index)], &data);
  if (!listed) {
    HideFace();
    return;
  }
  if (!face_) {
    face_ = std::make_unique<faces::FaceMakerFace>();
    // The priority is taken once, when the view is made. SetPicture gives the chooser priority 3
    // before it shows any face, so the face lies at 3 + 2 = 5.
    face_->SetPriority(GetPriority() + kPicturePriorityAbove);
    face_->Init(GetPlane(), nullptr, true);
    face_->SetOrigin(kFaceX, kFaceY);
  }
  face_->SetData(data);
  if (GetPlane() && GetPlane()->IsShown() && IsVisible()) face_->Rebuild();
}

void LoginPictureScroll::HideFace() {
  if (face_) face_->Hide();
}

void LoginPictureScroll::Init() {
  qorScrollBox::Init();
  EnableScroll();
}

void LoginPictureScroll::Hide() {
  qorScrollBox::Hide();
  if (picture_) picture_->Hide();
  HideFace();
}

void LoginPictureScroll::Show() {
  qorScrollBox::Show();
  // Only the view of the current mode comes back. A face view made earlier still exists while a
  // standard picture is shown, and must stay hidden then.
  if (picture_ && dialog_->IsStandardPicture()) picture_->Show();
  if (face_ && !dialog_->IsStandardPicture()) face_->Rebuild();
}

void LoginPictureScroll::Scroll(int32_t direction, int32_t n) {
  // SetTop's range applies here as well: with 17 pictures, 5 steps on from index 15 give 20, which
  // is cut to 16.
  const int32_t next = direction == kTowardsStart ? index_ - n : index_ + n;
  SetIndex(std::clamp(next, 0, std::max(0, count_ - 1)));
}

void LoginPictureScroll::SetTop(int32_t index) {
  // With no saved faces count_ is 0, and the inner max keeps the upper bound at 0; std::clamp must
  // not be given an upper bound below the lower one.
  index = std::clamp(index, 0, std::max(0, count_ - 1));
  index_ = index;
  qorScrollBox::SetTop(index);
  PlayerRecord& working = dialog_->Working();
  if (LoginListText* row = dialog_->SelectedRow()) {
    // A row whose face is away for now keeps its face and its picture.
    if (dialog_->IsStandardPicture()) {
      if (!row->faceName[0]) row->picture = static_cast<int8_t>(index);
    } else if (index < static_cast<int32_t>(faces_.size())) {
      CopyRecordText(row->faceName, kFaceNameSize, faces_[index].c_str());
    }
  }
  if (!dialog_->IsStandardPicture()) {
    if (index < static_cast<int32_t>(faces_.size())) CopyRecordText(working.faceName, kFaceNameSize, faces_[index].c_str());
    // Each mode remembers its own last index, so that the picture-type radios can come back to it
    // after a switch.
    dialog_->NoteLastFace(index);
    DrawFace(index);
    return;
  }
  HideFace();
  working.look = static_cast<uint8_t>(index);
  // The working record gives up its face name even when the row above kept its own.
  working.faceName[0] = 0;
  dialog_->NoteLastStandard(index);
  if (picture_) picture_->SetCel(characters::kPortraitFirstLook + index);
}

void LoginPictureScroll::SetIndex(int32_t index) {
  index_ = index;
  SetTop(index);
}

void LoginPictureScroll::ShowStandardPicture(int32_t picture) {
  // The count comes first because SetTop clamps to it, and the view is made before SetIndex
  // because SetTop sets its cel. ShowFace drops the view, so it's made anew after each return from
  // the faces.
  count_ = kStandardCount;
  if (!picture_) {
    picture_ = std::make_unique<qorView>();
    picture_->SetPlane(GetPlane());
    picture_->InitWithView(characters::kPortraitView, kPictureX, kPictureY, GetPriority() + kPicturePriorityAbove);
  }
  SetIndex(std::clamp(picture, 0, kStandardCount - 1));
  if (GetPlane() && GetPlane()->IsShown()) picture_->Show();
}

void LoginPictureScroll::ShowFace(const std::string& faceName) {
  if (picture_) {
    picture_->Hide();
    picture_.reset();
  }
  count_ = static_cast<int32_t>(faces_.size());
  // A name that isn't listed gives -1, which becomes 0: the first face is shown instead.
  SetIndex(std::max(0, IndexOfFace(faceName)));
}

bool LoginPictureScroll::HasFace(const std::string& name) const { return IndexOfFace(name) >= 0; }

int32_t LoginPictureScroll::IndexOfFace(const std::string& name) const {
  auto it = std::find(faces_.begin(), faces_.end(), name);
  return it == faces_.end() ? -1 : static_cast<int32_t>(it - faces_.begin());
}

void LoginPictureScroll::AddFace(const std::string& name) {
  if (!HasFace(name)) faces_.push_back(name);
}

// Forgets the name only: the face file, index_ and the drawing are left as they are, and
// LoginDialog::RemoveSavedFace does the redrawing. In standard mode the count must stay that of
// the portraits, so it's left alone.
int32_t LoginPictureScroll::RemoveFace(const std::string& name) {
  const int32_t index = IndexOfFace(name);
  if (index < 0) return -1;
  faces_.erase(faces_.begin() + index);
  if (!dialog_->IsStandardPicture()) count_ = static_cast<int32_t>(faces_.size());
  return index;
}

void LoginPictureScroll::DeleteCurrentFace() {
  if (dialog_->IsStandardPicture() || index_ < 0 || index_ >= static_cast<int32_t>(faces_.size())) return;
  const int32_t index = index_;
  faces::FaceSettings settings;
  // The settings number the faces on their own, so the face is looked up there by name; the
  // chooser's index wouldn't do.
  settings.Delete(settings.IndexOf(faces_[static_cast<size_t>(index)]));
  // The name must be gone before SetPicture runs, since that looks faces up in this list. Deleting
  // index 3 then shows index 2; deleting index 0 shows the face that moved up into its place.
  faces_.erase(faces_.begin() + index);
  count_ = static_cast<int32_t>(faces_.size());
  if (faces_.empty()) dialog_->SetPicture(0, "", 1);
  else dialog_->SetPicture(0, faces_[static_cast<size_t>(index == 0 ? 0 : index - 1)].c_str(), 1);
}

// --- the face buttons -------------------------------------------------------------------

void FaceMakerButton::Activate() {
  switch (index_) {
    case kCreate: dialog_->CreateFace(); break;
    case kEdit: dialog_->EditFace(); break;
    case kDelete: dialog_->DeleteFace(); break;
    default: break;
  }
}

void LoginDialog::CreateFace() { faces::OpenFaceMaker(nullptr); }

void LoginDialog::EditFace() {
  if (!chooser_ || standardPicture_) return;
  const auto& faces = chooser_->SavedFaces();
  const int32_t index = chooser_->GetIndex();
  if (index < 0 || index >= static_cast<int32_t>(faces.size())) return;
  faces::OpenFaceMaker(faces[static_cast<size_t>(index)].c_str());
}

// Compares the names held in the rows, not those in the player files, so changes not yet committed
// count too. A selected row without a face is never shared.
bool LoginDialog::IsFaceUsedByOtherPlayer() const {
  const LoginListText* row = SelectedRow();
  if (!list_ || list_->GetCount() == 0 || !row || !row->faceName[0]) return false;
  for (int32_t i = 0; i < list_->GetCount(); ++i) {
    const LoginListText* other = list_->PlayerRow(i);
    if (other && other != row && std::strcmp(other->faceName, row->faceName) == 0) return true;
  }
  return false;
}

void LoginDialog::DeleteFace() {
  if (!chooser_ || standardPicture_) return;
  // Sharing changes only the wording of the question: Yes deletes the face in either case. Other
  // rows keep the name, and SetPicture falls back to a standard picture for a name no longer
  // listed.
  const bool shared = IsFaceUsedByOtherPlayer();
  const char* text = shared ? faces::kFaceOfAPlayer : kDeleteFaceQuestion;
  const char* caption = shared ? faces::kFaceInUseCaption : kDeletingFaceCaption;
  if (ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL | host::MB_YESNO) != host::IDYES) return;
  chooser_->DeleteCurrentFace();
}

// --- the picture-type radios -----------------------------------------------------------

void PictureTypeRadioButton::Activate() {
  qorButtonGroup* group = dialog_->GetPictureGroup();
  if (group && group->GetCheckedValue() == GetValue()) return;
  LoginPictureScroll* chooser = dialog_->GetChooser();
  if (chooser && chooser->SavedFaces().empty()) {
    // Nothing saved yet: the person makes a face first.
    faces::OpenFaceMaker(nullptr);
    return;
  }
  // The last argument is 0 because the press comes from a radio itself, so SetPicture leaves the
  // radios alone. The last face index is cut to the list, which may have shrunk: index 4 with 3
  // faces left gives 2. The return on an empty list above keeps size() - 1 from wrapping round.
  if (GetValue() == 0) dialog_->SetPicture(dialog_->LastStandard(), "", 0);
  else if (chooser) dialog_->SetPicture(0, chooser->SavedFaces()[std::min<size_t>(dialog_->LastFace(), chooser->SavedFaces().size() - 1)].c_str(), 0);
}

// --- the credit card ------------------------------------------------------------------------

int32_t CreditCard::HandleEvent(qorEvent* event) {
  // The gesture is asked about for every event, before the base class handles it, but it takes
  // effect only on a mouse press inside the card while no tournament is running. The base class's
  // result is returned in all cases.
  const int32_t hidden = IsHiddenGesture(event);
  const int32_t result = qorView::HandleEvent(event);
  if (IsTournamentRunning() || event->type != MOUSE_DOWN || !Contains(event->x, event->y)) return result;
  if (!dialog_->SelectedRow()) dialog_->FocusNameBox();
  if (hidden) {
    SetCel(kTopLevel);
    dialog_->SetTopLevel();
  }
  return result;
}

// --- the dialog's picture operations ----------------------------------------------------

void LoginDialog::SetPicture(int32_t picture, const char* faceName, int32_t selectRadio) {
  if (!chooser_) {
    chooser_ = owned_.Make<LoginPictureScroll>(this);
    chooser_->SetPlane(this);
    chooser_->SetViews(qorScrollBox::kLeftView, qorScrollBox::kRightView, qorScrollBox::kHorizontalThumbView);
    chooser_->Init();
    chooser_->SetPosition(kChooserX, kChooserY);
    chooser_->SetSize(kChooserWidth, kChooserHeight);
    chooser_->SetPriority(kChooserPriority);
    if (IsShown()) chooser_->Show();
  }
  std::string face = faceName ? faceName : "";
  // A face that is missing, damaged or unreadable for now keeps its link: the
  // standard picture stands in, and the player's file still names the face.
  const bool linkKept = !face.empty() && !chooser_->HasFace(face);
  if (linkKept) face.clear();
  LoginListText* selected = SelectedRow();
  // The row's name is settled before the chooser runs, because SetTop stores a standard picture in
  // the row only if that name is empty. A kept link therefore also protects the row's picture
  // number.
  if (selected && !linkKept) CopyRecordText(selected->faceName, kFaceNameSize, face.c_str());
  const bool faceShown = !face.empty();
  // Edit and Delete need a face to work on; Create is left out of the loop and keeps its state.
  for (int32_t i = FaceMakerButton::kEdit; i <= FaceMakerButton::kDelete; ++i) {
    if (!faceButtons_[i]) continue;
    if (faceShown) faceButtons_[i]->Enable();
    else faceButtons_[i]->Disable();
  }
  if (face.empty()) {
    standardPicture_ = 1;
    if (selectRadio) {
      pictureRadios_[1]->Uncheck();
      pictureRadios_[0]->Check();
    }
    chooser_->ShowStandardPicture(picture);
  } else {
    standardPicture_ = 0;
    if (selectRadio) {
      pictureRadios_[0]->Uncheck();
      pictureRadios_[1]->Check();
    }
    chooser_->ShowFace(face);
  }
  ShowPictureTypes();
}

void LoginDialog::AddSavedFace(const char* faceName) {
  if (!faceName || !*faceName) return;
  if (!chooser_) SetPicture(0, "", 1);
  // The name must be listed before it's shown, or SetPicture would treat it as a missing face and
  // show a standard picture.
  chooser_->AddFace(faceName);
  SetPicture(0, faceName, 1);
}

void LoginDialog::RemoveSavedFace(const char* faceName) {
  if (!chooser_ || !faceName) return;
  const int32_t removed = chooser_->RemoveFace(faceName);
  if (removed < 0) return;
  const auto& faces = chooser_->SavedFaces();
  if (faces.empty()) {
    SetPicture(0, "", 1);
    return;
  }
  // Removing a face before the last one shifts it down: with lastFace_ 3, removing index 1 makes
  // it 2, still the same face. Removing index 3 itself moves to the face before it. A removal
  // further on changes no index in use, so nothing is redrawn.
  if (removed <= lastFace_) {
    lastFace_ = static_cast<int8_t>(std::max(0, lastFace_ - 1));
    SetPicture(0, faces[std::min<size_t>(lastFace_, faces.size() - 1)].c_str(), 1);
  }
}

void LoginDialog::NewCardNumber() {
  // Each group is padded to four digits, so a drawn 42 prints as 0042. The text is 4 x 4 digits
  // and 3 x 2 spaces, 22 characters and the terminator.
  std::snprintf(cardNumber_, sizeof cardNumber_, "%04d  %04d  %04d  %04d", kCardNumberFirstGroup,
                static_cast<int>(RandomRange(kCardGroupRange)), static_cast<int>(RandomRange(kCardGroupRange)),
                static_cast<int>(RandomRange(kCardGroupRange)));
  if (cardNumberText_) cardNumberText_->SetText(cardNumber_);
}

void LoginDialog::SetTopLevel() { topLevel_ = 1; }

}  // namespace players
