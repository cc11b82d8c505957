#pragma once
// The game's window procedure: turns the main window's messages into input
// events for the game's room, keeps the viewport centred, switches between
// windowed and full screen on Alt+Enter and hands a close request to the game.
// What the layers above add to it (the quit question of the casino, the rooms
// that keep their screen mode, Alt and a digit) they install as hooks.

#include <cstdint>

class Window;

/// The additions of the layers above; an unset hook leaves the framework's own
/// handling.
struct WindowProcHooks {
  /// The player closed the window while no plane is modal; `fromEndScreen` is
  /// 1 in the end screen. True when the hook has taken the request; otherwise
  /// the game quits (qorGame::Quit with the same argument).
  bool (*closeRequested)(int32_t fromEndScreen) = nullptr;
  /// Whether Alt+Enter keeps the screen mode in `room`; it always does in the
  /// intro movie.
  bool (*keepsScreenMode)(int32_t room) = nullptr;
  /// Alt and a digit: true when the hook has used the keystroke; otherwise it
  /// goes on as any other system key.
  bool (*altDigit)(int32_t digit) = nullptr;
};

WindowProcHooks& GameWindowProcHooks();

intptr_t GameWindowProc(Window& window, uint32_t message, uintptr_t wParam, intptr_t lParam);

/// Makes the main window hand its messages to the game.
void InstallGameWindowProc();
/// Gives the main window's messages back to its default handling and clears
/// the hooks.
void RemoveGameWindowProc();
