/*
 * Keeps the application idling and the window redrawn while a dialog blocks its caller.
 */
#include "casino/dialogs/ModalLoop.h"

#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/Timer.h"

bool RunModalLoop(const int32_t& done) {
  VApplication* app = GetApplication();
  Window* window = qorPlane::GetWindow();
  if (window) window->FlushDirty();
  // `done` is a reference, so a handler run by Idle can end the loop.
  while (!done) {
    qorGame* game = GetGame();
    if (!app || (game && game->IsQuitting())) return false;
    app->Idle();
    if (window) window->FlushDirty();
    if (!done) Timer::SleepUntilNextTick();
  }
  return true;
}
