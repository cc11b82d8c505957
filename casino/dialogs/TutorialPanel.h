#pragma once
// What the tutorial panel's topic titles and its info window ask of the panel
// that holds them: the current record's pages, the titles, the hold and the
// layout. The tutorial dialog implements it.

#include <cstdint>

#include "casino/dialogs/TutorialRecords.h"

class TutorialInfoBox;
class TutorialTitle;

class TutorialPanel {
 public:
  static constexpr int32_t kTitles = 9;  // pages 0..8 are listed

  virtual ~TutorialPanel() = default;
  virtual const tutorial::TutorialRecord& GetCurrentRecord() const = 0;
  /// Title `i` of the list (0..kTitles-1), null outside it.
  virtual TutorialTitle* GetTopicTitle(int32_t i) const = 0;
  /// A press on the info window lets go of the hold.
  virtual void ClearHeld() = 0;
  /// Lays the panel out for its state (collapsed, expanded or held).
  virtual void Refresh() = 0;
  /// The info window is going without the panel: let go of it.
  virtual void ForgetInfoBox(const TutorialInfoBox* box) = 0;
};
