/*
 * Writes the pictures and fonts the control tests share while the fixture is constructed, so
 * derived fixtures can place controls in their own constructors.
 */
#include "tests/framework/controls/ControlsWorld.h"

namespace controls_test {

ControlsTest::ControlsTest() {
  std::vector<CelSpec> cels;
  for (uint32_t i = 0; i < 8; ++i) cels.push_back({kButtonWidth, kButtonHeight, 0x101010u * (i + 1), kClearLeft});
  MakePicture(kButtonView, cels);
  MakePicture(kDialogPicture, {{240, 170, 0x303030}});
  MakePicture(kMessageBoxPicture, {{240, 170, 0x505050}});
  // Font 35, for example, uses picture 5035.
  for (int32_t font : {2, 32, 35, 36, 47, 51}) MakeStandardFont(font, 5000 + font);
}

}  // namespace controls_test
