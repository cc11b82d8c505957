#pragma once
// The tutorial panel of the offline game rooms: a small "Tutorial" tab that
// unfolds under the pointer into the topics of the current record, opens a
// topic's page in an info window beside it while the pointer rests on the
// title, and carries a "Hint" button and a "Practice mode" box. The games
// reach it through the free functions at the end, which do nothing while no
// panel exists (online, keno, horse racing, the floor).

#include <cstdint>

#include "casino/dialogs/TutorialRecords.h"
#include "framework/controls/qorDialogBox.h"

class TutorialCloseBox;
class TutorialHintButton;
class TutorialInfoBox;
class TutorialPracticeModeCheckBox;
class TutorialTitle;
class qorText;

class TutorialDialog : public qorDialogBox {
 public:
  static constexpr int32_t kTitles = 9;  // pages 0..8 are listed

  TutorialDialog(int32_t unused, int32_t modal);
  ~TutorialDialog() override;

  void Build();
  /// Lays the panel out for its state (collapsed, expanded or held).
  void Refresh();
  void Show();
  void Hide();
  int32_t HandleEvent(qorEvent* event) override;
  void Step() override;

  /// Copies the record with that key into the panel, folds it and closes the
  /// open page; an unknown key keeps the current record. Either way the
  /// "Hint" command follows the record's hint flag.
  void SelectTutorial(int32_t key);
  /// Copies each non-null string into the page of the current record (bounded
  /// to its field); shows the panel when tutorial mode is on.
  void SetPageText(int16_t page, const char* title, const char* text);
  void SetPageViews(int16_t page, int32_t view1, int32_t view2, int32_t dx, int32_t dy);
  /// Runs the room's hint, then holds the panel open on the Strategy page
  /// until the player moves into it, clicks or types.
  void ShowHint();
  void ReleaseHold();

  int32_t GetCurrentKey() const { return record_.key; }
  bool IsHeld() const { return held_; }
  bool IsExpanded() const { return expanded_; }
  const tutorial::TutorialRecord& GetCurrentRecord() const { return record_; }
  TutorialInfoBox* GetInfoBox() const { return infoBox_; }
  TutorialHintButton* GetHintButton() const { return hintButton_; }
  TutorialPracticeModeCheckBox* GetPracticeBox() const { return practiceBox_; }
  TutorialCloseBox* GetCloseBox() const { return closeBox_; }
  TutorialTitle* GetTopicTitle(int32_t i) const { return i >= 0 && i < kTitles ? titles_[i] : nullptr; }
  qorText* GetHeader() const { return header_; }

 private:
  tutorial::TutorialRecord record_{};
  bool expanded_ = false;
  bool held_ = false;
  TutorialHintButton* hintButton_ = nullptr;
  TutorialPracticeModeCheckBox* practiceBox_ = nullptr;
  qorText* header_ = nullptr;
  TutorialTitle* titles_[kTitles] = {};
  TutorialInfoBox* infoBox_ = nullptr;
  TutorialCloseBox* closeBox_ = nullptr;
};

/// The current room's panel; null while none exists.
TutorialDialog* GetTutorialDialog();
void SetTutorialDialog(TutorialDialog* panel);

// What the games call. Each goes through the current panel and does nothing
// without one; Select also does nothing online.
namespace tutorial {
void SelectTutorial(int32_t key);
void SetPageText(int16_t page, const char* title, const char* text);
void SetPageViews(int16_t page, int32_t view1, int32_t view2, int32_t dx, int32_t dy);
void ShowHint();
/// The current record's key (kNone without a panel) and the held flag.
int32_t CurrentKey();
bool IsHeld();
}  // namespace tutorial
