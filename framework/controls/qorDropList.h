#pragma once
// The list that drops down under a pop-up button to choose one value: a menu
// in the drop-list look with a visible black frame, a rule that refuses to
// choose the entry already chosen, and two removals. Concrete drop lists
// override ItemChosen to act on the choice.

#include <cstdint>

#include "framework/controls/qorPopUpMenu.h"

class qorDropList : public qorPopUpMenu {
 public:
  /// Entries from this value up are automatic values, renumbered in list order
  /// by the removals.
  static constexpr int32_t kFirstAutomaticValue = 50000;

  /// The menu with a face-grey field in a black frame. The program's drop
  /// lists are all made with style 1 and modal 1.
  qorDropList(int32_t style, int32_t modal);

  /// An enabled entry (submenus searched too) that is not the current
  /// selection; with style 0 the current selection may be chosen again.
  int32_t CanChoose(int32_t value) override;
  /// Hides and deletes the first entry with exactly that text, then renumbers
  /// the automatic values 50000, 50001, ... The other entries keep their
  /// places, the menu its size, and the selection its value.
  virtual void RemoveItemByText(const char* text);
  virtual void RemoveAllItems();
};
