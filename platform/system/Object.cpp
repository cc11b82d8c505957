/*
 * Two plain counters shared by all objects, without locking: serials only count up, while
 * destruction lowers the live count.
 */
#include "platform/system/Object.h"

namespace {
int32_t gLiveObjects = 0;
uint32_t gLastSerial = 0;
}  // namespace

Object::Object() : id_(++gLastSerial) { ++gLiveObjects; }

Object::Object(const Object&) : id_(++gLastSerial) { ++gLiveObjects; }

Object::~Object() {
  --gLiveObjects;
  id_ = 0;
}

int32_t Object::GetLiveCount() { return gLiveObjects; }

uint32_t Object::GetLastId() { return gLastSerial; }
