/*
 * Builds each shared struct on first call, then returns that one.
 */
#include "platform/system/Services.h"

PlatformServices& Services() {
  static PlatformServices services;
  return services;
}

GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}
