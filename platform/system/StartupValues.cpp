/*
 * Creates each set of defaults on first call, then returns it.
 */
#include "platform/system/StartupValues.h"

StartupValues& Startup() {
  static StartupValues values;
  return values;
}

ApplicationFlags& AppFlags() {
  static ApplicationFlags flags;
  return flags;
}
