#pragma once
// The face maker's file dialog. Save mode names the face being edited and
// writes it, asking before it replaces a saved face; restore mode lists the
// saved faces with a preview, loads one into the face maker or deletes it
// (never one a seated person wears, and only after a warning when a player
// file names it).

#include <cstdint>
#include <memory>
#include <string>

#include "framework/controls/EditBox.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorListBox.h"
#include "players/faces/FaceData.h"

class qorView;

namespace faces {

class FaceMakerFace;
class SaveFaceDialog;
class SaveOverDialog;

/// OK, Cancel or Delete: the handler runs on the open saved-faces dialog.
class SaveFaceButton : public qorButton {
 public:
  using Handler = void (SaveFaceDialog::*)();
  explicit SaveFaceButton(Handler handler) : handler_(handler) {}
  void Activate() override;

 private:
  Handler handler_;
};

/// One saved face: its name (the file name without extension) and its face as
/// read when the row was made.
class SavedFacesListText : public qorListText {
 public:
  static constexpr int32_t kFont = 108;
  static constexpr int32_t kSelectedFont = 110;
  static constexpr int32_t kHeight = 15;
  static constexpr int32_t kPriority = 4;
  std::string fileName;
  FaceData data;
};

class SavedFacesListBox : public qorListBox {
 public:
  explicit SavedFacesListBox(SaveFaceDialog* dialog) : dialog_(dialog) {}
  void OnSelect(int32_t index) override;
  SavedFacesListText* FaceRow(int32_t index) const { return static_cast<SavedFacesListText*>(RowAt(index)); }

 private:
  SaveFaceDialog* dialog_;
};

/// The name box: letters, digits, spaces and backspace only.
class SavedFacesEditBox : public EditBox {
 public:
  explicit SavedFacesEditBox(SaveFaceDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  SaveFaceDialog* dialog_;
};

/// Yes (code 0) or No (1) of the replace question.
class SaveOverButton : public qorButton {
 public:
  explicit SaveOverButton(int32_t code) : code_(code) {}
  void Activate() override;

 private:
  int32_t code_;
};

/// "Replace this face?": the saved face about to be replaced, Yes and No.
class SaveOverDialog : public qorDialogBox {
 public:
  SaveOverDialog();
  ~SaveOverDialog() override;
  void Build(const std::string& fileName);
  void Show();
  SaveOverButton* GetButton(int32_t code) const { return buttons_[code]; }
  FaceMakerFace* GetPreview() const { return preview_.get(); }

 private:
  std::unique_ptr<FaceMakerFace> preview_;
  SaveOverButton* buttons_[2] = {};
};

class SaveFaceDialog : public qorDialogBox {
 public:
  enum Mode : int32_t { kRestore = 0, kSave = 1 };

  explicit SaveFaceDialog(int32_t mode);
  ~SaveFaceDialog() override;

  void Build();
  /// Restore with nothing to restore tells so and closes instead.
  void Show();
  void OnOk();
  void Close();
  void DeleteFace();

  void FillList();
  void AddFaceRow(const std::string& fileName, const FaceData& data);
  bool SelectedFileExists() const;
  void AskOverwrite(const std::string& fileName);
  /// The replace question answered.
  void AnswerOverwrite(bool yes);

  int32_t GetMode() const { return mode_; }
  SavedFacesListBox* GetList() const { return list_; }
  SavedFacesEditBox* GetNameBox() const { return nameBox_; }
  SaveFaceButton* GetOk() const { return ok_; }
  SaveFaceButton* GetCancel() const { return cancel_; }
  SaveFaceButton* GetDelete() const { return delete_; }
  FaceMakerFace* GetPreview() const { return preview_.get(); }
  SaveOverDialog* GetQuestion() const { return question_; }
  void ForgetQuestion(const SaveOverDialog* question) {
    if (question_ == question) question_ = nullptr;
  }

 private:
  int32_t mode_;
  /// The faces of the folder that could not be read, as told to the player.
  std::string skipped_;
  std::unique_ptr<FaceMakerFace> preview_;
  SavedFacesListBox* list_ = nullptr;
  SavedFacesEditBox* nameBox_ = nullptr;
  SaveFaceButton* ok_ = nullptr;
  SaveFaceButton* cancel_ = nullptr;
  SaveFaceButton* delete_ = nullptr;
  qorView* nameFrame_ = nullptr;
  SaveOverDialog* question_ = nullptr;
};

/// The open saved-faces dialog, null while none is.
SaveFaceDialog* GetSaveFaceDialog();
/// Opens the saved-faces dialog over the face maker in restore or save mode.
SaveFaceDialog* OpenSaveFaceDialog(int32_t mode);
void CloseSaveFaceDialog();

/// The texts the dialogs show.
inline constexpr const char* kNoFacesToRestore = "You have no saved faces to restore.";
inline constexpr const char* kRestoreCaption = "Restore";
inline constexpr const char* kNeedAName = "You need to enter a name for your face.";
inline constexpr const char* kSaveFaceCaption = "Save face";
inline constexpr const char* kFaceInUse = "This face is currently in use and cannot be deleted.";
inline constexpr const char* kFaceInUseCaption = "Face in use!";
inline constexpr const char* kFaceOfAPlayer = "This face is associated with a player.  Are you sureyou want to delete it?";
inline constexpr const char* kDeleteThisFace = "Are you sure you want to delete this face?";
inline constexpr const char* kDeleteFaceCaption = "Delete face";

}  // namespace faces
