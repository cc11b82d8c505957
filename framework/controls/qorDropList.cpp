/*
 * Narrows the menu's rule on what may be chosen and keeps automatic values consecutive when an
 * entry is removed by its text.
 */
#include "framework/controls/qorDropList.h"

#include <cstring>

qorDropList::qorDropList(int32_t style, int32_t modal) : qorPopUpMenu(style, modal) {
  backgroundRect_->SetFillColour(221, 221, 221);
  backgroundRect_->SetFrameColour(0, 0, 0);
}

int32_t qorDropList::CanChoose(int32_t value) { return IsItemEnabled(value) && (value != selection_ || style_ == 0); }

void qorDropList::RemoveItemByText(const char* text) {
  for (int32_t i = 0; i < ItemCount(); ++i) {
    if (std::strcmp(ItemAt(i)->GetText(), text ? text : "") == 0) {
      DeleteItem(ItemAt(i));
      break;
    }
  }
  int32_t next = kFirstAutomaticValue;
  for (int32_t i = 0; i < ItemCount(); ++i) {
    // Removing 50001 from 50000, 50001, 50002 turns the last into 50001; values below 50000 stay
    // as they are.
    if (ItemAt(i)->GetValue() >= kFirstAutomaticValue) ItemAt(i)->SetValue(next++);
  }
}

void qorDropList::RemoveAllItems() {
  while (qorPopUpMenuItem* item = items_.Last()) DeleteItem(item);
}
