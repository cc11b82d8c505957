#pragma once
// Shared by the controller's files: the controls of the bet box and the
// results board, and making a feature on the room's plane.

#include <memory>

#include "casino/room/RoomHelpers.h"
#include "framework/controls/EditBox.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorOwnedFeatures.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

class ResourceManager;

namespace horse {

/// The application's resources (null without an application).
ResourceManager* Resources();

/// Puts a new feature on the room's plane at `priority`, initialised and hidden.
template <class T>
T* Place(T* feature, int32_t view, int32_t x, int32_t y, int32_t priority) {
  if (qorPlane* plane = casinoroom::TablePlane()) feature->SetPlane(plane);
  if (view) feature->SetView(view);
  feature->Init();
  feature->SetPosition(x, y);
  feature->SetPriority(priority);
  feature->Hide();
  return feature;
}

template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t x, int32_t y, int32_t priority) {
  if (!slot) slot = std::make_unique<T>();
  return Place(slot.get(), view, x, y, priority);
}

/// A text of the screens: font, box, justification, empty and hidden.
qorText* MakeText(qorOwnedFeatures& owner, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h, int32_t priority,
                  int32_t justify);

/// A picture button that calls its action.
class HorseButton : public qorButton {
 public:
  using Action = void (*)();
  explicit HorseButton(Action action) : action_(action) {}
  void Activate() override;

 private:
  Action action_;
};

/// A horse's amount box: digits only, by the ticket's entry rule.
class BettingEditBox : public EditBox {
 public:
  explicit BettingEditBox(int32_t horse) : horse_(horse) {}
  int32_t HandleEvent(qorEvent* event) override;
  int32_t Horse() const { return horse_; }

 private:
  int32_t horse_;
};

/// A row's background: a press focuses the row's box, Tab moves between rows.
class BetboxBackground : public qorView {
 public:
  explicit BetboxBackground(int32_t horse) : horse_(horse) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  int32_t horse_;
};

/// Win, Place or Show of one horse; its value is 3 x horse + kind.
class HorsePlaceRadioButton : public qorRadioButton {
 public:
  HorsePlaceRadioButton(int32_t horse, int32_t kind) : qorRadioButton(3 * horse + kind, 0), horse_(horse) {}
  int32_t HandleEvent(qorEvent* event) override;

 private:
  int32_t horse_;
};

/// "$" and the amount with cents into `out` (at least 24 bytes).
void DollarText(char* out, int32_t dollars);

}  // namespace horse
