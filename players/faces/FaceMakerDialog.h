#pragma once
// The face maker: a person picks a piece type, pages through that piece's
// choices eight at a time, puts one on the face, moves pieces pixel by pixel,
// picks a skin tone, asks for a random or a new face or removes a piece, and
// saves or restores faces through the saved-faces dialog. Leaving a face that
// changed since it was last saved asks first.
//
// At most one face maker is open; its controls act on it through
// GetFaceMakerDialog(). The casino room opens and closes it (OpenFaceMaker,
// CloseFaceMaker below).

#include <cstdint>
#include <memory>
#include <string>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceData.h"

class qorProp;
class qorView;

namespace faces {

class FaceMakerDialog;
class FaceMakerFace;

/// A function button: its handler runs on the open face maker with its code.
class FuncButton : public qorButton {
 public:
  using Handler = void (FaceMakerDialog::*)(int32_t);
  /// Codes from this one on let go of pixel-exact hits while pressed.
  static constexpr int32_t kLooseCodes = 20;
  FuncButton(int32_t code, Handler handler) : code_(code), handler_(handler) {}
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;
  int32_t GetCode() const { return code_; }

 private:
  int32_t code_;
  Handler handler_;
};

/// One of the ten piece types (value: the piece).
class PieceTypeButton : public qorRadioButton {
 public:
  explicit PieceTypeButton(int32_t piece) : qorRadioButton(piece, 0) {}
  void Activate() override;
};

/// One choice on the page: the piece's pictures drawn as the face would show
/// them (value: the catalogue entry).
class PieceSelectButton : public qorRadioButton {
 public:
  PieceSelectButton() : qorRadioButton(0, 0) {}
  ~PieceSelectButton() override;
  void Activate() override;
  void Hide() override;
  /// Shows entry `entry` of `piece` over the tile.
  void SetPiece(int32_t piece, int32_t entry);
  /// Makes the piece views and torso extras the first time, at the tile.
  void CreatePieceViews();
  /// Puts the entry on the face.
  void Apply();
  int32_t GetPiece() const { return piece_; }
  qorView* GetPieceView(int32_t k) const { return views_[k]; }
  /// The skin tone of a torso or head shown.
  void SetSkin(int32_t cel);

 private:
  int8_t piece_ = 0;
  qorView* views_[3] = {};
  qorView* extras_[3] = {};
};

/// The stand under a pair of eyes or brows: choosing it puts the entry on both.
class FeatureStand : public qorRadioButton {
 public:
  explicit FeatureStand(int32_t slot) : qorRadioButton(slot, 0) {}
  void Activate() override;
};

/// A page number.
class PageButton : public qorRadioButton {
 public:
  explicit PageButton(int32_t page) : qorRadioButton(page, 0) {}
  void Activate() override;
};

class FaceMakerDialog : public qorDialogBox {
 public:
  static constexpr int32_t kPerPage = 8;
  static constexpr int32_t kSelectors = 16;
  static constexpr int32_t kStands = 8;
  enum Function : int32_t { kRandom, kRemove, kNew, kHelp, kRestore, kSave, kExit, kFunctions };

  /// `faceFile`: the saved face to edit ("name.fac"), or null for a new face.
  explicit FaceMakerDialog(const char* faceFile);
  ~FaceMakerDialog() override;

  void Build();
  void Show();

  // --- the handlers -----------------------------------------------------------------
  void SelectPieceType(int32_t type);
  void ShowPage(int32_t first, bool keepPageRadios);
  void TurnPage(int32_t direction);
  void NudgePiece(int32_t direction);
  void SetSkin(int32_t cel);
  void NewFace(int32_t = 0);
  void RandomFace(int32_t = 0);
  void RemovePiece(int32_t = 0);
  void ShowHelp(int32_t = 0);
  void OpenRestore(int32_t = 0);
  void OpenSave(int32_t = 0);
  void Exit(int32_t = 0);

  // --- files ------------------------------------------------------------------------
  /// Reads a saved face into the face being edited; false when it is no face
  /// (nothing changes then).
  bool LoadFace(const char* name, bool hasExtension);
  /// Writes the face as "<name>.fac". A face that could not be written is told
  /// ("File Error"), stays unsaved and answers false.
  bool SaveFace(const char* name);

  // --- state ------------------------------------------------------------------------
  FaceMakerFace* GetEditFace() const { return editFace_.get(); }
  void DeleteEditFace();
  bool IsModified() const { return modified_ != 0; }
  void SetModified() { modified_ = 1; }
  void ClearModified() { modified_ = 0; }
  bool ExitsAfterSave() const { return exitAfterSave_ != 0; }
  void CancelExitAfterSave() { exitAfterSave_ = 0; }
  int32_t CurrentPiece() const { return currentPiece_; }
  int32_t CurrentEntry() const { return currentEntry_; }
  void SetCurrent(int32_t piece, int32_t entry) {
    currentPiece_ = piece;
    currentEntry_ = static_cast<int8_t>(entry);
  }
  int32_t Page() const { return page_; }
  int32_t PageCount() const;
  int32_t GetEntryIndex(int32_t piece) const;
  void UpdateNudgeButtons();
  bool CanMove(int32_t direction, int32_t piece) const;
  bool IsPairSelected() const;
  void UpdateSelectSkin();
  const FMResourceManager& Catalogue() const { return catalogue_; }
  int32_t TorsoView() const;

  // --- controls (tests and the e2e scripts find their places here) -----------------
  FuncButton* GetFunction(int32_t f) const { return functions_[f]; }
  FuncButton* GetPageArrow(int32_t i) const { return pageArrows_[i]; }
  FuncButton* GetNudge(int32_t i) const { return nudges_[i]; }
  FuncButton* GetSkinButton(int32_t i) const { return skins_[i]; }
  PieceTypeButton* GetPieceType(int32_t piece) const;
  PieceSelectButton* GetSelector(int32_t i) const { return selectors_[i]; }
  PageButton* GetPageRadio(int32_t i) const { return pageRadios_[i]; }
  FeatureStand* GetStand(int32_t i) const { return stands_[i]; }
  qorButtonGroup* GetSelectorGroup() const { return selectorGroup_; }
  qorButtonGroup* GetStandGroup() const { return standGroup_; }
  qorProp* GetTitleProp() const { return title_; }

 private:
  void BuildControls();
  void BuildSelectButtons(bool pairMode);
  void ShiftPageButtons();
  void UpdatePageArrows();
  bool PairMode() const;
  static bool FaceDataDiffers(const FaceData& a, const FaceData& b);

  FMResourceManager catalogue_;
  std::string faceName_;
  int32_t currentPiece_ = kTorso;
  int8_t currentEntry_ = 0;
  int8_t page_ = 0;
  int32_t exitAfterSave_ = 0;
  int32_t modified_ = 0;
  int32_t pairBuilt_ = -1;
  FuncButton* functions_[kFunctions] = {};
  FuncButton* pageArrows_[2] = {};
  FuncButton* nudges_[4] = {};
  FuncButton* skins_[kSkinTones] = {};
  qorButtonGroup* pieceTypeGroup_ = nullptr;
  PieceTypeButton* pieceTypes_[10] = {};
  qorButtonGroup* selectorGroup_ = nullptr;
  PieceSelectButton* selectors_[kSelectors] = {};
  qorButtonGroup* pageGroup_ = nullptr;
  PageButton* pageRadios_[10] = {};
  qorButtonGroup* standGroup_ = nullptr;
  FeatureStand* stands_[kStands] = {};
  qorProp* title_ = nullptr;
  /// The face being edited, in this dialog's plane.
  std::unique_ptr<FaceMakerFace> editFace_;
};

/// The open face maker, null while none is.
FaceMakerDialog* GetFaceMakerDialog();

/// Opens the face maker on a saved face ("name.fac") or, for null or empty, a
/// new face; an open sign-in dialog hides until it closes.
FaceMakerDialog* OpenFaceMaker(const char* faceFile);
/// Closes the face maker (the face being edited goes first); an open sign-in
/// dialog shows again.
void CloseFaceMaker();

/// The captions and questions of the face maker.
inline constexpr const char* kSaveThisFace = "Save this face?";
inline constexpr const char* kExitCaption = "Exit";
/// The help topic of the face maker.
inline constexpr int32_t kFaceMakerHelpTopic = 8;

}  // namespace faces
