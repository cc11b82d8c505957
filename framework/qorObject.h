#pragma once
// Root of the framework's classes.

#include "platform/system/Object.h"

class qorObject : public Object {
 public:
  qorObject() = default;
  ~qorObject() override = default;
};
