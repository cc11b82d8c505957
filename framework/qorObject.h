#pragma once
// Root of the framework's classes, and the one way an owner replaces what it
// holds.

#include "platform/system/Object.h"

class qorObject : public Object {
 public:
  qorObject() = default;
  ~qorObject() override = default;
};

/// Replaces the object an owner holds in `field` by `next` (or by nothing),
/// deleting the old one. The field is cleared before the deletion, so the old
/// object's destructor never finds itself still in place. Returns false, doing
/// nothing, when `next` is what the field holds already.
template <class T>
bool qorReplaceOwned(T*& field, T* next) {
  if (field == next) return false;
  T* old = field;
  field = nullptr;
  delete old;
  field = next;
  return true;
}
