#pragma once
// The setup wizard: five pages that walk a player through the presentation
// settings of one player record (character speech and attitude, playing
// alone, animations and game speed, the tutorial of each of the eight games
// that have one). It is a modal plane without a loop of its own; Back and Next
// only show and hide controls, so values survive moving between pages, and the
// record changes only when "Done" applies them.
//
// One wizard at most is open program-wide. It opens from the help menus'
// "Setup Wizard..." on the human's record, and from the sign-in dialog on the
// working copy of a player just created; the opener may pass an action that
// Done runs last (the sign-in dialog's commit waits on it).

#include <cstdint>
#include <functional>

#include "casino/records/PlayerRecord.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"

class qorSlider;
class qorText;
class qorView;

/// "Back", "Next" and "Done".
class WizButton : public qorButton {
 public:
  enum Answer : int32_t { kBack = 0, kNext = 1, kDone = 2 };
  explicit WizButton(int32_t answer) : answer_(answer) {}
  void Activate() override;
  int32_t GetAnswer() const { return answer_; }

 private:
  int32_t answer_;
};

/// Checks or unchecks the eight game boxes at once; its label ("All Off" or
/// "All On") says what the next press does.
class WizTutorialButton : public qorButton {
 public:
  void Activate() override;
};

class WizardDialog : public qorDialogBox {
 public:
  static constexpr int32_t kPages = 5;
  static constexpr int32_t kButtons = 3;
  /// The ten check boxes: speech, playing alone, then the eight games in the
  /// order of the record's tutorial flags.
  enum Box : int32_t { kSpeechBox = 0, kPlayAloneBox = 1, kFirstGameBox = 2, kBoxes = 10 };
  static constexpr int32_t kGameBoxes = kBoxes - kFirstGameBox;
  static constexpr int32_t kSliderLabels = 3;
  static constexpr int32_t kNameLength = 16;
  static constexpr const char* kAllOff = "All Off";
  static constexpr const char* kAllOn = "All On";
  /// Run by Done after the record was applied.
  using DoneAction = std::function<void()>;

  WizardDialog(int32_t reserved, int32_t modal) : qorDialogBox(reserved, modal) {}
  /// The program-wide wizard is forgotten; the dialog's list deletes the controls.
  ~WizardDialog() override;

  /// Makes the controls and loads them from `record` (not owned).
  void Build(PlayerRecord* record);
  /// The plane and the three buttons, then the current page.
  void Show();
  void GoToPage(int32_t page);
  void HideAll();
  /// Writes the controls into the record, saves its seat, brings the room in
  /// line and runs the done action.
  void Apply();
  void SetDoneAction(DoneAction action) { doneAction_ = std::move(action); }

  int32_t GetPage() const { return page_; }
  PlayerRecord* GetRecord() const { return record_; }
  const char* GetPlayerName() const { return playerName_; }
  WizButton* GetButton(int32_t answer) const { return answer >= 0 && answer < kButtons ? buttons_[answer] : nullptr; }
  qorCheckBox* GetCheckBox(int32_t box) const { return box >= 0 && box < kBoxes ? boxes_[box] : nullptr; }
  qorCheckBox* GetGameBox(int32_t game) const { return GetCheckBox(kFirstGameBox + game); }
  qorCheckBox* GetAnimationsBox() const { return animations_; }
  qorSlider* GetSpeedSlider() const { return speed_; }
  qorSlider* GetAttitudeSlider() const { return attitude_; }
  WizTutorialButton* GetTutorialButton() const { return tutorialButton_; }
  qorText* GetPageTitle() const { return pageTitle_; }
  qorText* GetPageText() const { return pageText_; }
  qorView* GetPagePicture() const { return pagePicture_; }
  qorView* GetClosingPicture() const { return closingPicture_; }
  qorText* GetSpeedLabel(int32_t i) const { return i >= 0 && i < kSliderLabels ? speedLabels_[i] : nullptr; }
  qorText* GetAttitudeLabel(int32_t i) const { return i >= 0 && i < kSliderLabels ? attitudeLabels_[i] : nullptr; }

 private:
  void LoadRecord();

  WizButton* buttons_[kButtons] = {};
  qorCheckBox* boxes_[kBoxes] = {};
  qorSlider* speed_ = nullptr;
  qorText* speedLabels_[kSliderLabels] = {};
  qorText* pageTitle_ = nullptr;
  qorText* pageText_ = nullptr;
  qorView* pagePicture_ = nullptr;
  qorSlider* attitude_ = nullptr;
  qorText* attitudeLabels_[kSliderLabels] = {};
  WizTutorialButton* tutorialButton_ = nullptr;
  qorView* closingPicture_ = nullptr;
  qorCheckBox* animations_ = nullptr;
  PlayerRecord* record_ = nullptr;
  char playerName_[kNameLength] = {};
  int32_t page_ = 0;
  DoneAction doneAction_;
};

/// The open wizard, null while none is open.
WizardDialog* GetWizardDialog();

/// Opens the wizard as its callers do, unless one is open already: modal,
/// picture 1073, centred, built on `record` and shown, with `onDone` run by
/// Done. Returns the new wizard, or null when none was made.
WizardDialog* ShowWizardDialog(PlayerRecord* record, WizardDialog::DoneAction onDone = {});

/// "Setup Wizard..." of the help menus: the wizard on the human's record (seat
/// 0); nothing when one is open. False without a game.
bool ShowWizardForHuman();

/// How the wizard's sliders stand for the record: speed 0 (fastest, the right
/// end) .. 10 (slowest, the left end) in steps of 17 over a travel of 172, and
/// attitude 0 (serious) .. 16 (talkative) in steps of 10.625 over a travel of
/// 171. Values outside a field's range are kept within it both ways.
namespace wizardscale {
inline constexpr int32_t kSpeedTravel = 172;
inline constexpr int32_t kAttitudeTravel = 171;
int32_t SpeedToSlider(int32_t speed);
int32_t SliderToSpeed(int32_t value);
int32_t AttitudeToSlider(int32_t attitude);
int32_t SliderToAttitude(int32_t value);
}  // namespace wizardscale
