#pragma once
// The application of the real program: it runs the casino's game in the
// application's services, with the shell's hooks installed for the run.

#include "platform/runtime/Application.h"

class GameApplication : public Application {
 public:
  /// Installs the room table, the window procedure and the game hooks, runs
  /// the game loop and takes everything down again. Returns the exit code.
  int32_t Run() override;
};

/// Installs what the lower layers ask of the game: the room table, the game
/// window procedure and the platform's game hooks. Test harnesses use it too.
void InstallShellHooks();
/// Removes them again.
void RemoveShellHooks();
