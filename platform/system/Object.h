#pragma once
// Root of every class of the program: each object gets a serial id, and the
// program keeps count of the objects alive.

#include <cstdint>

class Object {
 public:
  Object();
  /// A copy is a new object with an id of its own.
  Object(const Object&);
  /// Assignment keeps the target's id.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// The serial number given at construction (the first object gets 1); 0 once
  /// destroyed.
  uint32_t GetId() const { return id_; }

  /// Number of objects constructed and not yet destroyed.
  static int32_t GetLiveCount();
  /// The id given to the most recently constructed object.
  static uint32_t GetLastId();

 private:
  uint32_t id_;
};
