#pragma once
// The platform layer's owning list of object pointers. It grows by ten entries
// at a time and deletes what it holds when it is deleted (the framework's
// qorList never does).
//
// There is one walk cursor per list, shared by the forward walk (First/Next), the
// backward walk (Last/Prev) and the operations that search the list (Remove,
// InsertAfter, MoveToFront): those searches lose a caller's own walk, so after a
// removal during a walk, start again with First.

#include <cstdint>

#include "platform/system/Object.h"

class List : public Object {
 public:
  static constexpr int32_t kInitialCapacity = 10;
  static constexpr int32_t kGrowBy = 10;

  List();
  ~List() override;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  /// Adds the item after the last one.
  void Append(Object* item);
  /// Adds the item in front of the first one.
  void AddFront(Object* item);
  /// Inserts at `index` (0..count); entries from there move up. An index out of
  /// that range is ignored.
  void InsertAt(Object* item, int32_t index);
  /// Inserts `item` right after `after`; nothing when `after` is absent.
  void InsertAfter(Object* after, Object* item);
  /// Takes the first occurrence of the item out of the list without deleting it.
  void Remove(Object* item);
  /// Takes entry `index` out (0 <= index < count) without deleting its item.
  void RemoveAt(int32_t index);
  /// Moves the item to the front; an absent item is added there.
  void MoveToFront(Object* item);
  /// Deletes every item, last to first; the list ends empty.
  void DeleteAll();

  /// Starts the forward walk: the first item, or null when empty.
  Object* First();
  /// The next item of the forward walk, or null at the end.
  Object* Next();
  /// Starts the backward walk: the last item, or null when empty.
  Object* Last();
  /// The previous item of the backward walk, or null at the start.
  Object* Prev();
  /// Item `index`, or null when out of range; moves the cursor there.
  Object* At(int32_t index);

  int32_t GetCount() const { return count_; }
  int32_t GetCapacity() const { return capacity_; }
  bool IsEmpty() const { return count_ == 0; }
  /// Index of the first occurrence, or -1 (does not touch the cursor).
  int32_t IndexOf(const Object* item) const;

 private:
  void Grow();
  /// Forward walk until `item`; its index, or -1.
  int32_t Find(const Object* item);

  int32_t count_ = 0;
  Object** items_ = nullptr;
  int32_t capacity_ = kInitialCapacity;
  /// 1-based position of the forward walk.
  int32_t forward_ = 0;
  /// 0-based index of the backward walk.
  int32_t backward_ = 0;
  Object** cursor_ = nullptr;
};
