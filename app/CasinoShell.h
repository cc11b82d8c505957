#pragma once
// The part of the shell that needs the casino and no game: the casino's part of
// the window procedure, the platform's game hooks and the house dialogs. The
// program installs it with the rest of the shell (GameApplication.h); a test of
// the casino or of a game room installs it alone.

/// Makes the main window hand its messages to the game with the casino's
/// additions (app/WindowProc.h), answers the platform's game hooks from the
/// casino's game object and installs the house dialogs.
void InstallCasinoShell();
/// Removes them again.
void RemoveCasinoShell();
