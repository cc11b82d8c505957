#pragma once
// Check boxes, radio buttons and groups of radio buttons.
//
// A check box keeps a checked flag, shows one set of four state cels when
// unchecked and another when checked, carries its label beside the box, and
// toggles when clicked (on the box or on its label). Its Activate runs before
// the toggle and sees the state from before the click. A radio button is a
// check box with a value that belongs to a group: checking one by a click
// unchecks the others, and clicking a checked one leaves it checked.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/qorList.h"

class qorCheckBox : public qorButton {
 public:
  /// Label justify flags of a check box: left, vertically centred.
  static constexpr int32_t kLabelJustify = 0x11;

  explicit qorCheckBox(int32_t checked = 0);

  /// The button's handling, then a toggle on a release inside after a press.
  int32_t HandleEvent(qorEvent* event) override;
  /// Inside the box or inside its label.
  int32_t Contains(int32_t x, int32_t y) override;
  /// Moves the box; the label goes to the box's origin plus the label offset.
  void SetPosition(int32_t x, int32_t y) override;
  /// Initialises the box and puts its label at the box's origin.
  void InitWithLabel(int32_t width, int32_t height) override;
  /// The button's label, sized to its text on one line.
  void SetLabel(const char* text) override;
  void SetLabelFonts(int32_t normal, int32_t highlight, int32_t disabled) override;
  /// The view only; the label keeps its size.
  void SetView(int32_t view) override;
  /// The cel set of the check state, then the button's look.
  void RefreshLook() override;
  virtual void Check();
  virtual void Uncheck();

  int32_t IsChecked() const { return checked_; }
  /// Unchecked normal, pressed, disabled, hover, then the same checked.
  void SetCheckCels(int32_t u0, int32_t u1, int32_t u2, int32_t u3, int32_t c0, int32_t c1, int32_t c2, int32_t c3);
  void SetDefaultCheckCels() { SetCheckCels(0, 1, 2, 3, 4, 5, 6, 7); }
  /// Where the label sits relative to the box's origin (from the next SetPosition).
  void SetLabelOffset(int32_t dx, int32_t dy) {
    labelDx_ = dx;
    labelDy_ = dy;
  }

 protected:
  /// The label's width := its text's one-line width, height := the line height.
  void MeasureLabel();

  int32_t checked_;
  int32_t uncheckedCels_[4] = {0, 1, 2, 3};
  int32_t checkedCels_[4] = {4, 5, 6, 7};
  int32_t labelDx_ = 0;
  int32_t labelDy_ = 0;
};

class qorRadioButton : public qorCheckBox {
 public:
  qorRadioButton(int32_t value, int32_t checked) : qorCheckBox(checked), value_(value) {}
  /// Leaves its group.
  ~qorRadioButton() override;

  /// The check box's handling; a click never unchecks a radio, and checking
  /// one unchecks every other member of its group.
  int32_t HandleEvent(qorEvent* event) override;

  int32_t GetValue() const { return value_; }
  void SetValue(int32_t value) { value_ = value; }
  /// The list of the group's members (the group sets it; not owned).
  void SetGroupList(qorListOf<qorRadioButton>* list) { groupList_ = list; }
  qorListOf<qorRadioButton>* GetGroupList() const { return groupList_; }

 private:
  int32_t value_;
  qorListOf<qorRadioButton>* groupList_ = nullptr;
};

/// A group of radio buttons: a view that owns the list of its members (not the
/// members themselves).
class qorButtonGroup : public qorView {
 public:
  qorButtonGroup() = default;
  /// Empties and deletes the member list; the members forget the group.
  ~qorButtonGroup() override;

  void Hide() override;
  void Show() override;

  /// Makes the radio a member (once) and puts it in the group's plane. 0.
  int32_t Add(qorRadioButton* radio);
  /// The value of the first checked member; -1 when none is checked.
  int32_t GetCheckedValue() const;
  /// Checks, then activates, the members of that value; unchecks the others.
  void SelectValue(int32_t value);
  void UncheckAll();
  /// Forgets every member (none is deleted).
  void Clear();
  const qorListOf<qorRadioButton>* GetMembers() const { return members_.get(); }

 protected:
  std::unique_ptr<qorListOf<qorRadioButton>> members_;
};
