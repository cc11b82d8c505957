/*
 * Keeps object pointers in one packed array that grows by a fixed step. Additions go through
 * InsertAt and single removals through RemoveAt, which shift the tail so that entries 0 to count_
 * - 1 stay contiguous and the slots beyond them stay null.
 */
#include "framework/qorList.h"

#include <algorithm>
#include <utility>

qorList::qorList() : items_(new qorObject*[kInitialCapacity]()) {}

qorList::~qorList() { RemoveAll(); }

void qorList::Grow() {
  std::unique_ptr<qorObject*[]> bigger(new qorObject*[capacity_ + kGrowBy]());
  std::copy(items_.get(), items_.get() + count_, bigger.get());
  items_ = std::move(bigger);
  capacity_ += kGrowBy;
}

void qorList::AddToFront(qorObject* item) { InsertAt(0, item); }

void qorList::AddToEnd(qorObject* item) { InsertAt(count_, item); }

void qorList::AddAfter(const qorObject* existing, qorObject* item) {
  for (int32_t i = 0; i < count_; ++i) {
    if (items_[i] == existing) {
      InsertAt(i + 1, item);
      return;
    }
  }
}

void qorList::InsertAt(int32_t index, qorObject* item) {
  if (index < 0 || index > count_) return;
  if (count_ >= capacity_) Grow();
  // Copies from the back because the ranges overlap: inserting at 1 in A B C moves C, then B,
  // before slot 1 is overwritten.
  std::copy_backward(items_.get() + index, items_.get() + count_, items_.get() + count_ + 1);
  items_[index] = item;
  ++count_;
}

void qorList::Delete(const qorObject* item) {
  for (int32_t i = 0; i < count_; ++i) {
    if (items_[i] == item) {
      RemoveAt(i);
      return;
    }
  }
}

void qorList::RemoveAt(int32_t index) {
  if (index < 0 || index >= count_) return;
  std::copy(items_.get() + index + 1, items_.get() + count_, items_.get() + index);
  items_[--count_] = nullptr;
}

void qorList::RemoveAll() {
  while (count_ > 0) items_[--count_] = nullptr;
}

// With 2 items, storing at 5 appends nulls at 2 to 5, then replaces the last.
void qorList::SetAt(int32_t i, qorObject* item) {
  if (i < 0) return;
  while (count_ <= i) AddToEnd(nullptr);
  items_[i] = item;
}

int32_t qorList::IndexOf(const qorObject* item) const {
  // In A, null, B a search for B gives -1, although Delete would find it.
  for (int32_t i = 0; i < count_ && items_[i]; ++i) {
    if (items_[i] == item) return i;
  }
  return -1;
}

void qorList::Sort(int (*compare)(const qorObject* a, const qorObject* b)) {
  for (int32_t pass = 0; pass < count_; ++pass) {
    for (int32_t i = 0; i + 1 < count_; ++i) {
      // Null entries are passed to compare as well.
      if (compare(items_[i], items_[i + 1]) > 0) std::swap(items_[i], items_[i + 1]);
    }
  }
}
