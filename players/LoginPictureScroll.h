#pragma once
// The picture chooser under the sign-in dialog's picture (a horizontal scroll
// bar stepping through the 17 standard pictures or the saved faces), the
// picture-type radios and the credit card with its hidden gesture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/qorView.h"

namespace faces {
class FaceMakerFace;
}

namespace players {

class LoginDialog;

/// Where the saved faces come from: a list of face file names ("name.fac").
/// The face files install their lister; without one there are none.
using SavedFaceLister = std::vector<std::string> (*)();
void SetSavedFaceLister(SavedFaceLister lister);
std::vector<std::string> ListSavedFaces();

class LoginPictureScroll : public qorScrollBox {
 public:
  static constexpr int32_t kStandardCount = 17;
  explicit LoginPictureScroll(LoginDialog* dialog);
  ~LoginPictureScroll() override;

  void Init() override;
  void Hide() override;
  void Show() override;
  int32_t GetCount() override { return count_; }
  int32_t GetVisible() override { return 1; }
  /// One item a step: scrolling goes through SetTop.
  void Scroll(int32_t direction, int32_t n) override;
  /// The item shown: the selected row and the working record take it.
  void SetTop(int32_t index) override;

  void ShowStandardPicture(int32_t picture);
  void ShowFace(const std::string& faceName);
  void SetIndex(int32_t index);
  int32_t GetIndex() const { return index_; }
  qorView* GetPictureView() const { return picture_.get(); }
  /// The saved face shown over the bar (null while a standard picture is).
  faces::FaceMakerFace* GetFace() const { return face_.get(); }

  const std::vector<std::string>& SavedFaces() const { return faces_; }
  bool HasFace(const std::string& name) const;
  int32_t IndexOfFace(const std::string& name) const;
  /// Adds a face (a face of the same name is kept once).
  void AddFace(const std::string& name);
  /// Removes a face; returns its index, or -1 when it was not listed.
  int32_t RemoveFace(const std::string& name);
  /// Deletes the saved face shown (its file too) and shows its neighbour, or
  /// the standard picture 0 when none is left.
  void DeleteCurrentFace();

 private:
  LoginDialog* dialog_;
  int32_t index_ = 0;
  /// The standard picture over the bar, owned by the chooser.
  std::unique_ptr<qorView> picture_;
  /// The saved face over the bar, drawn from its face file.
  std::unique_ptr<faces::FaceMakerFace> face_;
  std::vector<std::string> faces_;
  int32_t count_ = kStandardCount;

  void DrawFace(int32_t index);
  void HideFace();
};

/// "Standard" (value 0) or "FaceMaker" (value 1).
class PictureTypeRadioButton : public qorRadioButton {
 public:
  PictureTypeRadioButton(LoginDialog* dialog, int32_t value) : qorRadioButton(value, 0), dialog_(dialog) {}
  void Activate() override;

 private:
  LoginDialog* dialog_;
};

/// "Create" (index 0), "Edit" (1) or "Delete" (2): the face maker on a new face
/// or on the saved face shown, or the deletion of the face shown.
class FaceMakerButton : public qorButton {
 public:
  enum Index : int32_t { kCreate = 0, kEdit = 1, kDelete = 2, kCount = 3 };
  FaceMakerButton(LoginDialog* dialog, int32_t index) : dialog_(dialog), index_(index) {}
  void Activate() override;
  int32_t GetIndex() const { return index_; }

 private:
  LoginDialog* dialog_;
  int32_t index_;
};

/// The credit card: its cel is the credit level.
class CreditCard : public qorView {
 public:
  static constexpr int32_t kTopLevel = 7;
  explicit CreditCard(LoginDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  LoginDialog* dialog_;
};

}  // namespace players
