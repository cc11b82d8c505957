/*
 * Item pointers sit packed in entries 0 to count_ - 1 of a heap array that is swapped for a larger
 * one when full. Insertion and removal shift the tail, while walks keep their place as numbers,
 * from which cursor_ is worked out again at each step.
 */
#include "platform/system/List.h"

#include <cstring>

List::List() : items_(new Object*[kInitialCapacity]()) {}

List::~List() {
  DeleteAll();
  delete[] items_;
}

void List::Grow() {
  Object** bigger = new Object*[capacity_ + kGrowBy]();
  std::memcpy(bigger, items_, sizeof(Object*) * count_);
  delete[] items_;
  items_ = bigger;
  capacity_ += kGrowBy;
  // It pointed into the array just freed; forward_ and backward_ stay usable, so a walk can go on.
  cursor_ = nullptr;
}

void List::Append(Object* item) {
  if (count_ >= capacity_) Grow();
  items_[count_++] = item;
}

void List::AddFront(Object* item) { InsertAt(item, 0); }

void List::InsertAt(Object* item, int32_t index) {
  if (index < 0 || index > count_) return;
  if (count_ >= capacity_) Grow();
  // The regions overlap, hence memmove; with 5 entries and index 2, three pointers move up.
  std::memmove(items_ + index + 1, items_ + index, sizeof(Object*) * (count_ - index));
  items_[index] = item;
  ++count_;
}

void List::InsertAfter(Object* after, Object* item) {
  const int32_t index = Find(after);
  if (index >= 0) InsertAt(item, index + 1);
}

void List::Remove(Object* item) {
  const int32_t index = Find(item);
  if (index >= 0) RemoveAt(index);
}

// The count_ test keeps a null item from matching the null that First returns for an empty list.
// Next has already advanced forward_, so a match in entry 2 leaves it at 3 and returns 2.
int32_t List::Find(const Object* item) {
  // A forward walk of its own: it leaves the shared cursor on the item found
  // (or past the end), as the walk of the callers' expectations does.
  if (First() == item && count_ > 0) return 0;
  while (forward_ < count_) {
    if (Next() == item) return forward_ - 1;
  }
  return -1;
}

void List::RemoveAt(int32_t index) {
  if (index < 0 || index >= count_) return;
  std::memmove(items_ + index, items_ + index + 1, sizeof(Object*) * (count_ - index - 1));
  --count_;
  items_[count_] = nullptr;
}

void List::MoveToFront(Object* item) {
  Remove(item);
  AddFront(item);
}

void List::DeleteAll() {
  // Each item leaves the list before its destructor runs, so a destructor that looks at the list
  // does not find it there.
  while (count_ > 0) {
    --count_;
    Object* item = items_[count_];
    items_[count_] = nullptr;
    delete item;
  }
  cursor_ = nullptr;
}

Object* List::First() {
  forward_ = 1;
  backward_ = 0;
  if (count_ == 0) {
    cursor_ = nullptr;
    return nullptr;
  }
  cursor_ = items_;
  return *cursor_;
}

Object* List::Next() {
  if (forward_ >= count_) return nullptr;
  ++forward_;
  cursor_ = items_ + forward_ - 1;
  return *cursor_;
}

Object* List::Last() {
  if (count_ == 0) {
    cursor_ = nullptr;
    return nullptr;
  }
  backward_ = count_ - 1;
  // A Next straight after Last therefore returns null.
  forward_ = count_;
  cursor_ = items_ + backward_;
  return *cursor_;
}

Object* List::Prev() {
  if (backward_ < 1 || backward_ >= count_ + 1) return nullptr;
  --backward_;
  forward_ = backward_ + 1;
  cursor_ = items_ + backward_;
  return *cursor_;
}

Object* List::At(int32_t index) {
  if (index < 0 || index >= count_) return nullptr;
  forward_ = index + 1;
  backward_ = index;
  cursor_ = items_ + index;
  return *cursor_;
}

int32_t List::IndexOf(const Object* item) const {
  for (int32_t i = 0; i < count_; ++i)
    if (items_[i] == item) return i;
  return -1;
}
