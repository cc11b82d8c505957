#pragma once
// A feature that belongs to another feature of the same plane: a slider's
// label, a list box's background, a scroll bar's arrows. The plane deletes its
// whole cast when it goes, lowest priority first, so the part may go before its
// owner: a part clears its owner's link to it when it is deleted, and the owner
// deletes only what its link still holds.

#include <utility>

template <class T>
class qorPart : public T {
 public:
  /// `link` is the owner's field that holds the part.
  template <class... Args>
  explicit qorPart(T** link, Args&&... args) : T(std::forward<Args>(args)...), link_(link) {}
  ~qorPart() override {
    if (link_ && *link_ == this) *link_ = nullptr;
  }
  qorPart(const qorPart&) = delete;
  qorPart& operator=(const qorPart&) = delete;

 private:
  T** link_;
};

/// Deletes the part an owner's field holds (if any) and clears the field.
template <class T>
void qorDeletePart(T*& field) {
  T* part = field;
  field = nullptr;
  delete part;
}
