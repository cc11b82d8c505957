#pragma once
// Page tabs. A tab is a radio button that switches on the mouse press: selecting
// it shows the features of its page, the other tabs' pages are hidden, its label
// takes the selected fonts, and its row of tabs comes to the front (rows are
// told apart by their y origin; the front row is the one lowest on screen).

#include <cstdint>
#include <memory>

#include "framework/controls/qorCheckBox.h"
#include "framework/qorOwnedFeatures.h"

class qorTabGroup;

class qorTab : public qorRadioButton {
 public:
  /// Priority of the selected tab, over every row.
  static constexpr int32_t kSelectedPriority = 100;

  /// `pageId` and `userValue` are kept for the owner; the framework reads neither.
  qorTab(int32_t value, int32_t pageId, int32_t userValue, int32_t checked);

  /// Initialises the tab with its label over the whole tab, and the tab cels.
  void Init() override;
  /// A press inside selects at once (it is handled as press and release).
  int32_t HandleEvent(qorEvent* event) override;
  /// The plain button versions: the label fitted to the opaque part of the cel.
  void SetLabel(const char* text) override { qorButton::SetLabel(text); }
  void SetLabelFonts(int32_t normal, int32_t highlight, int32_t disabled) override {
    qorButton::SetLabelFonts(normal, highlight, disabled);
  }
  void SetView(int32_t view) override { qorButton::SetView(view); }
  /// A selected tab does not highlight its label.
  void RefreshLook() override;
  /// Select: the page shown, the rows restacked, the tab on top.
  void Check() override;
  /// Deselect: the page hidden.
  void Uncheck() override;

  /// Puts a feature on this tab's page (once) and in the tab's plane; its
  /// owner stays whoever made it.
  void AddPageItem(qorFeature* feature);
  /// The same, and the page owns the feature: it goes with the tab, before the
  /// tab leaves its plane. This is how a tab holds the controls it makes.
  template <class T>
  T* AddPageItem(std::unique_ptr<T> feature) {
    T* item = owned_.Own(std::move(feature));
    AddPageItem(static_cast<qorFeature*>(item));
    return item;
  }
  /// Makes a feature of class T and puts it on the page, owned by the page.
  template <class T, class... Args>
  T* MakePageItem(Args&&... args) {
    return AddPageItem(std::make_unique<T>(std::forward<Args>(args)...));
  }
  void SetGroup(qorTabGroup* group) { group_ = group; }
  qorTabGroup* GetGroup() const { return group_; }
  int32_t GetPageId() const { return pageId_; }
  int32_t GetUserValue() const { return userValue_; }

 private:
  std::unique_ptr<qorListOf<qorFeature>> pageItems_;
  /// Declared after the page list, so it goes first.
  qorOwnedFeatures owned_;
  qorTabGroup* group_ = nullptr;
  int32_t pageId_;
  int32_t userValue_;
};

/// The group of a dialog's tabs, with the label fonts of selected and
/// unselected tabs.
class qorTabGroup : public qorButtonGroup {
 public:
  qorTabGroup() = default;
  /// The tabs forget the group.
  ~qorTabGroup() override;

  /// Add, then the tab's group := this. 0.
  int32_t AddTab(qorTab* tab);
  void SetTabFonts(int32_t unselected, int32_t unselectedHighlight, int32_t selected, int32_t selectedHighlight);
  /// The selected tab's row trades places with the front row; every tab's
  /// priority becomes its y, so lower rows draw over higher ones.
  void RestackRows(qorTab* selected);

  int32_t GetUnselectedFont() const { return unselectedFont_; }
  int32_t GetUnselectedHighlightFont() const { return unselectedHighlightFont_; }
  int32_t GetSelectedFont() const { return selectedFont_; }
  int32_t GetSelectedHighlightFont() const { return selectedHighlightFont_; }

 private:
  int32_t unselectedFont_ = qorButton::kDefaultFont;
  int32_t unselectedHighlightFont_ = qorButton::kDefaultFont;
  int32_t selectedFont_ = qorButton::kDefaultFont;
  int32_t selectedHighlightFont_ = qorButton::kDefaultFont;
};
