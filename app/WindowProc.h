#pragma once
// The game's window procedure: turns the main window's messages into input
// events for the game, keeps the viewport centred, switches between windowed
// and full screen on Alt+Enter and turns a close request into the game's quit
// question.

#include <cstdint>

class Window;

intptr_t GameWindowProc(Window& window, uint32_t message, uintptr_t wParam, intptr_t lParam);

/// Makes the main window hand its messages to the game.
void InstallGameWindowProc();
