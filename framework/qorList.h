#pragma once
// The framework's growable list of object pointers. It never deletes what it
// holds: owners delete their items (casts, step lists, plane stacks and the
// window's dirty rectangles are all kept in one).

#include <cstdint>
#include <memory>

#include "framework/qorObject.h"

class qorList : public qorObject {
 public:
  static constexpr int32_t kInitialCapacity = 10;
  static constexpr int32_t kGrowBy = 10;

  qorList();
  /// Removes every item; none is deleted.
  ~qorList() override;
  qorList(const qorList&) = delete;
  qorList& operator=(const qorList&) = delete;

  /// Capacity + 10, the items copied to a new array.
  void Grow();
  void AddToFront(qorObject* item);
  void AddToEnd(qorObject* item);
  /// Inserts `item` right after the first occurrence of `existing`; nothing when
  /// `existing` is absent.
  void AddAfter(const qorObject* existing, qorObject* item);
  /// Inserts `item` at `index` (0..count); out of range is ignored.
  void InsertAt(int32_t index, qorObject* item);
  /// Takes out the first occurrence of `item` (not deleted); nothing when absent.
  void Delete(const qorObject* item);
  /// Takes out entry `index` (not deleted); out of range is ignored.
  void RemoveAt(int32_t index);
  /// Takes out the last item until the list is empty (none deleted).
  void RemoveAll();

  /// Item `i`, or null when out of range.
  qorObject* At(int32_t i) const { return i >= 0 && i < count_ ? items_[i] : nullptr; }
  /// Appends null items until index `i` exists, then stores `item` there.
  void SetAt(int32_t i, qorObject* item);
  /// Index of the first occurrence, scanning from 0 and stopping at the first
  /// null item; -1 when not found.
  int32_t IndexOf(const qorObject* item) const;
  bool Contains(const qorObject* item) const { return IndexOf(item) != -1; }
  int32_t Size() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  int32_t GetCapacity() const { return capacity_; }

  /// Bubble sort: `count` passes over every adjacent pair from the front,
  /// swapping a pair when compare(first, second) > 0, so equal items keep their
  /// order.
  void Sort(int (*compare)(const qorObject* a, const qorObject* b));

 private:
  int32_t count_ = 0;
  int32_t capacity_ = kInitialCapacity;
  std::unique_ptr<qorObject*[]> items_;
};

/// A qorList whose items are all of one class, for typed reading.
template <class T>
class qorListOf : public qorList {
 public:
  T* At(int32_t i) const { return static_cast<T*>(qorList::At(i)); }
  T* First() const { return At(0); }
  T* Last() const { return At(Size() - 1); }
};
