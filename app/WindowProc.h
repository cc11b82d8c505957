#pragma once
// The casino's part of the game's window procedure (framework/GameWindowProc.h):
// closing the window puts the casino's quit question (which settles the table
// first), Alt+Enter leaves the credits' screen mode alone, and Alt and a digit
// says a canned phrase at a networked table.

/// Makes the main window hand its messages to the game, with the casino's hooks.
void InstallCasinoWindowProc();
/// Gives the messages back to the window's default handling, without the hooks.
void RemoveCasinoWindowProc();
