/*
 * Keeps the current hooks pointer non-null by falling back on a do-nothing object.
 */
#include "casino/characters/SeatMenuHooks.h"

namespace {

SeatMenuHooks g_noHooks;
SeatMenuHooks* g_hooks = &g_noHooks;

}  // namespace

void SetSeatMenuHooks(SeatMenuHooks* hooks) { g_hooks = hooks ? hooks : &g_noHooks; }
SeatMenuHooks& GetSeatMenuHooks() { return *g_hooks; }
