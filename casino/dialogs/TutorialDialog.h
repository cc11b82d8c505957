#pragma once
// The tutorial panel of the offline game rooms: a small "Tutorial" tab that
// unfolds under the pointer into the topics of the current record, opens a
// topic's page in an info window beside it while the pointer rests on the
// title, and carries a "Hint" button and a "Practice mode" box. The games
// reach it through the free functions at the end, which do nothing while no
// panel exists (online, keno, horse racing, the floor).

#include <cstdint>
#include <memory>

#include "casino/dialogs/TutorialPanel.h"
#include "casino/dialogs/TutorialRecords.h"
#include "framework/controls/qorDialogBox.h"

class TutorialCloseBox;
class TutorialHintButton;
class TutorialInfoBox;
class TutorialPracticeModeCheckBox;
class TutorialTitle;
class qorFeature;
class qorText;

class TutorialDialog : public qorDialogBox, public TutorialPanel {
 public:
  static constexpr int32_t kPriority = 501;

  TutorialDialog(int32_t unused, int32_t modal);
  /// Deletes its controls and the info window; clears the global pointer
  /// when it points here.
  ~TutorialDialog() override;

  /// The picture, title and controls, once.
  void Build();
  /// Lays the panel out for its state (collapsed, expanded or held).
  void Refresh() override;
  /// Raised and shown.
  void Show();
  /// Hidden with its controls; the info window closes.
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
  /// Unfolded: expanded or held.
  bool IsOpen() const { return expanded_ || held_; }
  /// A press on the info window lets go of the hold.
  void ClearHeld() override { held_ = false; }
  /// The picture cel the current state takes: 0 folded, else 1 + the number
  /// of titled tips from page 2 on (at most 7).
  int32_t GetPanelCel() const;
  /// The last pointer position lies inside the panel (its shadow left out).
  bool IsPointerInside() const;
  /// Opens page `page` in the info window beside `item` (a title, the Hint
  /// button or the practice box).
  void OpenPageBeside(int32_t page, qorFeature* item);
  const tutorial::TutorialRecord& GetCurrentRecord() const override { return record_; }
  TutorialInfoBox* GetInfoBox() const { return infoBox_.get(); }
  TutorialHintButton* GetHintButton() const { return hintButton_; }
  TutorialPracticeModeCheckBox* GetPracticeBox() const { return practiceBox_; }
  TutorialCloseBox* GetCloseBox() const { return closeBox_; }
  TutorialTitle* GetTopicTitle(int32_t i) const override { return i >= 0 && i < kTitles ? titles_[i] : nullptr; }
  qorText* GetHeader() const { return header_; }
  /// The info window is going without the panel (its room deletes it as one
  /// of its planes): let go of it.
  void ForgetInfoBox(const TutorialInfoBox* box) override {
    if (infoBox_.get() == box) (void)infoBox_.release();
  }

 private:
  /// Moves an open page that would leave the screen back onto it.
  void KeepPageOnScreen(int32_t besideX);
  /// The pointer rests on `item` (shown): its page opens beside it unless it
  /// is open already. False when the pointer is elsewhere.
  bool OpenPageUnderPointer(qorFeature* item, int32_t page);
  /// The practice box shows player 0's practice flag for the current game.
  void SyncPracticeBox();
  /// A press in the title strip (the drag bar, the close box on it).
  bool IsInTitleStrip(int32_t x, int32_t y) const;
  /// The practice box is shown in this room (never at the slots, roulette
  /// and poker tables).
  static bool RoomHasPracticeBox(int32_t room);

  tutorial::TutorialRecord record_{};
  bool expanded_ = false;
  bool held_ = false;
  TutorialHintButton* hintButton_ = nullptr;
  TutorialPracticeModeCheckBox* practiceBox_ = nullptr;
  qorText* header_ = nullptr;
  TutorialTitle* titles_[kTitles] = {};
  /// The info window, a plane of its own that the panel owns.
  std::unique_ptr<TutorialInfoBox> infoBox_;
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
