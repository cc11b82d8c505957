#pragma once
// The house dialogs' common look: the fonts of titles, headings, bodies and
// labels, and small helpers that make a text, a picture or a dialog button in
// that look. Only the dialogs of this folder use it.

#include <cstddef>
#include <cstdint>

#include "framework/controls/ControlResources.h"

class qorButton;
class qorCheckBox;
class qorOwnedFeatures;
class qorDialogBox;
class qorPlane;
class qorTab;
class qorText;
class qorView;

namespace dialoglook {

inline constexpr int32_t kTitleFont = 32;
inline constexpr int32_t kHeadingFont = 47;
inline constexpr int32_t kBodyFont = 37;
inline constexpr int32_t kDisabledBodyFont = 48;
inline constexpr int32_t kHighlightedItemFont = 50;
inline constexpr int32_t kDimHeadingFont = 64;
inline constexpr int32_t kRadioPicture = kRadioButtonPicture;
inline constexpr char kEnter = 13;

/// A text in the plane at (x, y) with that font and priority, sized to its
/// string on one line, hidden; `owner` holds it.
qorText* MakeText(qorOwnedFeatures& owner, qorPlane* plane, const char* string, int32_t font, int32_t x, int32_t y, int32_t priority);
/// Initialises the text at (x, y), left and top aligned, its box fitted to
/// the string on one line.
void InitFittedText(qorText* text, int32_t font, const char* string, int32_t x, int32_t y, int32_t priority);
/// A picture in the plane, hidden; `owner` holds it.
qorView* MakeView(qorOwnedFeatures& owner, qorPlane* plane, int32_t view, int32_t x, int32_t y, int32_t priority);
/// A dialog button of view 1003 in the three label fonts, sized by its
/// picture; the default one takes cels 4..7 and the Enter hot key. Hidden.
void InitDialogButton(qorPlane* plane, qorButton* button, const char* label, int32_t x, int32_t y,
                      int32_t priority, bool isDefault);
/// The default button's look (cels 4..7) and the Enter hot key, or the plain
/// look without a hot key.
void SetDefaultButtonLook(qorButton* button, bool isDefault);
/// A check box in view 1001 with its label 20 pixels right, fonts 37/37/48. Hidden.
void InitCheckBox(qorPlane* plane, qorCheckBox* box, const char* label, int32_t x, int32_t y, int32_t priority);
/// Checks or unchecks the box.
void SetChecked(qorCheckBox* box, bool on);
/// The look of an options tab at (x, y): the selected one a pixel to the
/// left, raised and in the selected picture.
void ApplyTabLook(qorTab* tab, int32_t x, int32_t y);
/// Copies at most size - 1 characters and a terminator.
void CopyName(char* out, size_t size, const char* name);

}  // namespace dialoglook
