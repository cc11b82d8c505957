/*
 * Finds a built-in record by walking the table until its end record stops the search.
 */
#include "casino/dialogs/TutorialRecords.h"

namespace tutorial {

const TutorialRecord* FindRecord(int32_t key) {
  if (key == kEndKey) return nullptr;
  for (const TutorialRecord* r = BuiltInRecords(); r->key != kEndKey; ++r) {
    if (r->key == key) return r;
  }
  return nullptr;
}

}  // namespace tutorial
