#pragma once
// The base of every dialog: a plane with a background picture, an optional
// title line in its drag bar, and operations that centre it and add controls
// to it. A dialog has no answer mechanism of its own: each of its buttons is a
// subclass whose Activate does the work, typically storing the answer and then
// hiding and disposing the dialog (Dispose), which the room deletes at the end
// of its next step. Nothing deletes a dialog from inside a button's Activate.

#include <cstdint>

#include "framework/controls/ControlResources.h"
#include "framework/qorOwnedFeatures.h"
#include "framework/qorPlane.h"

class EditBox;
class qorButton;
class qorButtonGroup;
class qorCheckBox;
class qorRadioButton;
class qorText;

class qorDialogBox : public qorPlane {
 public:
  /// Width and height of the area dialogs are centred in (the upper 440 lines).
  static constexpr int32_t kCentreWidth = 640;
  static constexpr int32_t kCentreHeight = 440;
  /// The common look of dialog buttons.
  static constexpr int32_t kButtonView = kButtonPicture;
  static constexpr int32_t kButtonFont = 35;
  static constexpr int32_t kButtonHighlightFont = 36;
  static constexpr int32_t kButtonDisabledFont = 51;

  /// A plane with that modal flag and no title (the first argument is not used).
  qorDialogBox(int32_t unused, int32_t modal);
  explicit qorDialogBox(int32_t modal = 0) : qorDialogBox(0, modal) {}
  /// Deletes the title, then the controls it owns, then the plane with its cast.
  ~qorDialogBox() override;

  /// Fills as the plane does.
  void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

  void MoveTo(int32_t x, int32_t y, int32_t flag = 0) { qorPlane::MoveTo(x, y, flag); }
  /// Centres the dialog in the upper 640 x 440 and offsets it by (dx, dy); the
  /// title widens to the whole plane.
  void Center(int16_t dx, int16_t dy);
  /// Creates the title the first time (in `font`; later calls ignore it), then
  /// fits `text` to the plane's width less 20, cut from its end.
  void SetTitle(const char* text, int32_t font);
  qorText* GetTitle() const { return title_; }

  /// Puts the button in this dialog: without a label when `font` is -1, else
  /// labelled in the three fonts; then shows it.
  void AddButton(qorButton* button, int32_t view, int32_t x, int32_t y, int32_t priority, const char* label,
                 int32_t font, int32_t highlightFont, int32_t disabledFont);
  /// A check box with its label 20 pixels right of its origin, checked and
  /// enabled as given.
  void AddCheckBox(qorCheckBox* box, int32_t view, int32_t x, int32_t y, int32_t priority, const char* label,
                   int32_t font, int32_t highlightFont, int32_t disabledFont, int32_t checked, int32_t enabled);
  /// The radio joins `group`, then is added as a check box.
  void AddRadioButton(qorRadioButton* radio, qorButtonGroup* group, int32_t view, int32_t x, int32_t y,
                      int32_t priority, const char* label, int32_t font, int32_t highlightFont,
                      int32_t disabledFont, int32_t checked, int32_t enabled);
  /// Puts the text in this dialog, initialised with these values, and shows it.
  void AddText(qorText* text, const char* string, int32_t font, int32_t width, int32_t height, int32_t x,
               int32_t y, int32_t priority, int32_t justify);
  /// AddText for the edit box, then its maximum length, and shows it.
  void AddEditBox(EditBox* box, const char* string, int32_t font, int32_t width, int32_t height, int32_t x,
                  int32_t y, int32_t priority, int32_t maxLength, int32_t justify);

 protected:
  qorText* title_ = nullptr;
  /// The controls the dialog made, owned here and deleted before the plane
  /// deletes what is left of its cast: a dialog makes each control with
  /// `owned_.Make<T>(...)` and keeps the plain pointer it hands back.
  qorOwnedFeatures owned_;
};
