#pragma once
// The small tab at the bottom left of a casino room that shows and hides the
// room's menu bar.

#include "framework/controls/qorButton.h"

class CasinoMenuBarButton : public qorButton {
 public:
  /// Both buttons toggle the bar of the current casino room.
  void Activate() override;
  void ActivateAlt() override;
};
