/*
 * Turns window messages into qorEvent records and passes them to the game. GameWindowProc looks up
 * the game and its room first and leaves the message to default handling when either is missing;
 * the dispatch helpers rely on that check and use both pointers untested. A helper fills in the
 * event, asks the room for the target plane and calls qorGame::HandleEvent unless there is none.
 * Painting, sizing, palette and close messages are handled in the switch itself.
 */
#include "framework/GameWindowProc.h"

#include "framework/FrameworkRooms.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/graphics/Palette.h"
#include "platform/runtime/Window.h"
#include "platform/system/Debug.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"

using namespace host;

namespace {

// Joystick positions run from 0 to 65535 with the centre near 32768, so these limits sit at a
// quarter and three quarters of the range.
constexpr uint32_t kJoystickLow = 16384;
constexpr uint32_t kJoystickHigh = 49152;

/// Navigation keys give a character event first and a key-down second: Page Up,
/// Page Down, End, Home, the arrows, Delete and the codes 28 to 31.
bool IsNavigationKey(unsigned key) { return (key >= 28 && key <= 40 && key != 32) || key == 46; }

// The mask tests the high bits, where Windows reports a key held down, and leaves out the toggle
// state in the lowest bit. Without a host the key counts as up.
bool KeyDown(int vk) {
  Host* h = Host::Get();
  return h && (h->GetKeyState(vk) & 0xF000) != 0;
}

qorRoom* CurrentRoom() {
  qorGame* game = GetGame();
  return game ? game->GetRoom() : nullptr;
}

const char* EventName(int32_t type) {
  switch (type) {
    case GAMEPAD_NORTH_UP: return "GAMEPAD_NORTH_UP";
    case GAMEPAD_NORTH_DOWN: return "GAMEPAD_NORTH_DOWN";
    case GAMEPAD_SOUTH_UP: return "GAMEPAD_SOUTH_UP";
    case GAMEPAD_SOUTH_DOWN: return "GAMEPAD_SOUTH_DOWN";
    case GAMEPAD_EAST_UP: return "GAMEPAD_EAST_UP";
    case GAMEPAD_EAST_DOWN: return "GAMEPAD_EAST_DOWN";
    case GAMEPAD_WEST_UP: return "GAMEPAD_WEST_UP";
    case GAMEPAD_WEST_DOWN: return "GAMEPAD_WEST_DOWN";
    case JOYSTICK_MOVE: return "JOYSTICK_MOVE";
    default: return "JOYSTICK";
  }
}

// 1 while a mouse move is being handled. A move that arrives from inside that handling is dropped
// instead of nesting.
int32_t g_mouseMoveGuard = 0;

/// The intro movie always keeps the screen mode; the hook names other rooms.
bool KeepsScreenMode(int32_t room) {
  const WindowProcHooks& hooks = GameWindowProcHooks();
  return room == kRoomIntroMovie || (hooks.keepsScreenMode && hooks.keepsScreenMode(room));
}

void DispatchKey(uint32_t message, uintptr_t wParam);
void DispatchMouse(Window& window, int32_t type, int32_t buttons, intptr_t lParam);
void DispatchJoystickMove(Window& window, int index, intptr_t lParam);
void DispatchJoystickButton(int index, bool down, uintptr_t wParam);

}  // namespace

WindowProcHooks& GameWindowProcHooks() {
  static WindowProcHooks hooks;
  return hooks;
}

intptr_t GameWindowProc(Window& w, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  if (!game || !room) return w.DefaultHandling(message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      w.OnRepaint();
      const qorRECT& vp = w.GetViewport();
      const qorRECT& client = w.GetClientRect();
      // The client area is restated relative to the viewport's corner: with the viewport at left
      // 100, a client area from 0 to 840 becomes -100 to 740, so the borders beside the viewport
      // are included.
      w.UpdateRect(qorRECT{client.left - vp.left, client.top - vp.top, client.right - vp.left, client.bottom - vp.top});
      return 0;
    }
    case WM_MOVE:
      w.SetClientOrigin(LowWordSigned(lParam), HighWordSigned(lParam));
      return 0;
    case WM_SIZE:
      w.OnSize(wParam, lParam);
      return w.DefaultHandling(message, wParam, lParam);
    case WM_ACTIVATEAPP:
      DebugPrint("Window WM_ACTIVATEAPP: %s\n", wParam ? "ACTIVATED" : "DEACTIVATED");
      if (wParam) {
        if (w.GetPalette()) w.GetPalette()->Update();
        w.RedrawAll();
      }
      return 0;
    case WM_CLOSE:
    case WM_QUIT:
      if (!w.IsFullScreen()) w.Show();
      // With a modal plane up the close request is dropped. Returning 0 in either case keeps the
      // standard handling of WM_CLOSE, which would destroy the window, from running.
      if (!room->GetModalPlane()) {
        const int32_t fromEndScreen = game->GetCurrentRoom() == kRoomEndScreen ? 1 : 0;
        const WindowProcHooks& hooks = GameWindowProcHooks();
        if (!hooks.closeRequested || !hooks.closeRequested(fromEndScreen)) game->Quit(fromEndScreen);
      }
      return 0;
    case WM_ERASEBKGND:
      w.PaintBorders();
      return 0;
    case WM_SETCURSOR:
      w.SetCursor(w.GetNormalCursor());
      return 1;
    case WM_HELP:
      ShowHelpTopicIn(&w, 1);
      return 0;
    case WM_DISPLAYCHANGE:
      DebugPrint("Window WM_DISPLAYCHANGE\n");
      Startup().screenBitsPerPixel = static_cast<uint8_t>(wParam);
      return GameWindowProc(w, WM_PALETTECHANGED, 0, 0);
    case WM_SYSKEYDOWN: {
      // Alt+Enter. fullScreen holds the mode being entered, not the one being left, and the hook
      // runs after the switch with that value.
      if (wParam == static_cast<uintptr_t>(VK_RETURN) && !KeepsScreenMode(game->GetCurrentRoom())) {
        const int32_t fullScreen = w.IsFullScreen() ? 0 : 1;
        if (fullScreen) w.GoFullScreen();
        else w.GoWindowed(1);
        if (Hooks().fullScreenChanged) Hooks().fullScreenChanged(fullScreen);
        return w.DefaultHandling(message, wParam, lParam);
      }
      const WindowProcHooks& hooks = GameWindowProcHooks();
      if (wParam >= '0' && wParam <= '9' && hooks.altDigit && hooks.altDigit(static_cast<int32_t>(wParam - '0'))) {
        return 0;
      }
      // While a modal plane is up, system keys stop here, so Alt+F4 does not turn into a close
      // request.
      if (room->GetModalPlane()) return 0;
      return w.DefaultHandling(message, wParam, lParam);
    }
    case WM_SYSCHAR:
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      DispatchKey(message, wParam);
      if (message == WM_KEYDOWN) w.DefaultHandling(message, wParam, lParam);
      return 0;
    case WM_COMMAND:
      // A command from the window's menu: nothing is done with it.
      return 0;
    case WM_MOUSEMOVE:
      if (g_mouseMoveGuard == 0) {
        g_mouseMoveGuard = 1;
        DispatchMouse(w, MOUSE_MOVE, 0, lParam);
        g_mouseMoveGuard = 0;
      }
      return 0;
    case WM_LBUTTONDOWN:
      // Capture keeps mouse messages coming while the button is held outside the window, so the
      // matching release still reaches the game.
      if (Host* h = Host::Get()) h->SetCapture();
      DispatchMouse(w, MOUSE_DOWN, MOD_LEFT_BUTTON, lParam);
      return 0;
    case WM_LBUTTONUP:
      if (Host* h = Host::Get()) h->ReleaseCapture();
      DispatchMouse(w, MOUSE_UP, MOD_LEFT_BUTTON, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      DispatchMouse(w, MOUSE_DOWN, MOD_RIGHT_BUTTON, lParam);
      return 0;
    case WM_RBUTTONUP:
      DispatchMouse(w, MOUSE_UP, MOD_RIGHT_BUTTON, lParam);
      return 0;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
      return 0;
    case WM_QUERYNEWPALETTE:
      DebugPrint("Window QueryNewPalette\n");
      if (w.GetPalette()) w.GetPalette()->Update();
      w.InvalidateAll();
      return 1;
    case WM_PALETTECHANGED:
      DebugPrint("Window PaletteChanged\n");
      if (w.GetPalette()) w.GetPalette()->Update();
      w.InvalidateAll();
      return 0;
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
      DispatchJoystickMove(w, message == MM_JOY1MOVE ? 0 : 1, lParam);
      return 0;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
      DispatchJoystickButton(message == MM_JOY1BUTTONDOWN ? 0 : 1, true, wParam);
      return 0;
    case MM_JOY1BUTTONUP:
    case MM_JOY2BUTTONUP:
      DispatchJoystickButton(message == MM_JOY1BUTTONUP ? 0 : 1, false, wParam);
      return 0;
    case WM_SOUND_NOTIFY:
      w.OnSoundNotice(wParam, lParam);
      return 0;
    default:
      return w.DefaultHandling(message, wParam, lParam);
  }
}

namespace {

// Builds one key event, or two for a navigation key. Left Arrow (code 37) goes out as KEY_CHAR
// with MOD_NAVIGATION_KEY and then as KEY_DOWN; the flag tells it from a typed '%', which is also
// 37. Its release gives a plain KEY_UP.
void DispatchKey(uint32_t message, uintptr_t wParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  qorEvent event;
  event.key = static_cast<uint8_t>(wParam & 0xFF);
  // Codes 1 to 26 are what Ctrl+A to Ctrl+Z produce, hence MOD_CTRL by value and not by the state
  // of the Ctrl key. Backspace (8), Tab (9) and Enter (13) carry the flag too, so receivers must
  // allow for that.
  event.modifiers = (event.key <= 26 ? MOD_CTRL : 0) | (KeyDown(VK_SHIFT) ? MOD_SHIFT : 0);
  const bool navigation = message == WM_KEYDOWN && IsNavigationKey(event.key);
  if (message == WM_CHAR) event.type = KEY_CHAR;
  else if (message == WM_KEYUP) event.type = KEY_UP;
  else event.type = navigation ? KEY_CHAR : KEY_DOWN;
  if (navigation) event.modifiers |= MOD_NAVIGATION_KEY;
  event.plane = room->TargetPlaneAt(0, 0);
  if (!event.plane) return;
  game->HandleEvent(&event);
  if (navigation) {
    // The same record again, as the key-down; a claim of the first stays set.
    event.type = KEY_DOWN;
    game->HandleEvent(&event);
  }
}

void DispatchMouse(Window& window, int32_t type, int32_t buttons, intptr_t lParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  qorEvent event;
  event.type = type;
  event.x = LowWordSigned(lParam) - window.GetViewport().left;
  event.y = HighWordSigned(lParam) - window.GetViewport().top;
  event.modifiers = buttons | (KeyDown(VK_CONTROL) ? MOD_CTRL : 0) | (KeyDown(VK_SHIFT) ? MOD_SHIFT : 0) |
                    (KeyDown(VK_MENU) ? MOD_ALT : 0);
  // The lookup needs viewport coordinates, so it comes before the plane's offset is taken off. A
  // click at client x 300 with the viewport at 100 looks up 200; on a plane whose left is 50 the
  // event carries 150.
  event.plane = room->TargetPlaneAt(event.x, event.y);
  if (!event.plane) return;
  event.x -= event.plane->GetLeft();
  event.y -= event.plane->GetTop();
  game->HandleEvent(&event);
}

// Compares the new position with the previous one and sends a direction event when an axis crosses
// a limit. Moving y from 30000 to 10000 gives GAMEPAD_NORTH_DOWN, further moves below 16384 do not
// repeat it, and the return to 30000 gives GAMEPAD_NORTH_UP.
void DispatchJoystickMove(Window& window, int index, intptr_t lParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  JoystickState& now = window.CurrentJoystick(index);
  const JoystickState& before = window.PreviousJoystick(index);
  now.x = LowWord(static_cast<uintptr_t>(lParam));
  now.y = HighWord(static_cast<uintptr_t>(lParam));
  qorEvent event;
  event.modifiers = index == 0 ? MOD_JOYSTICK_1 : MOD_JOYSTICK_2;
  event.plane = room->TargetPlaneAt(0, 0);
  auto dispatch = [&](int32_t type) {
    event.type = type;
    DebugPrint("%s\n", EventName(type));
    if (event.plane) game->HandleEvent(&event);
  };
  if (now.y < kJoystickLow && before.y > kJoystickLow) dispatch(GAMEPAD_NORTH_DOWN);
  if (now.y > kJoystickLow && before.y < kJoystickLow) dispatch(GAMEPAD_NORTH_UP);
  if (now.y > kJoystickHigh && before.y < kJoystickHigh) dispatch(GAMEPAD_SOUTH_DOWN);
  if (now.y < kJoystickHigh && before.y > kJoystickHigh) dispatch(GAMEPAD_SOUTH_UP);
  if (now.x < kJoystickLow && before.x > kJoystickLow) dispatch(GAMEPAD_WEST_DOWN);
  if (now.x > kJoystickLow && before.x < kJoystickLow) dispatch(GAMEPAD_WEST_UP);
  if (now.x > kJoystickHigh && before.x < kJoystickHigh) dispatch(GAMEPAD_EAST_DOWN);
  if (now.x < kJoystickHigh && before.x > kJoystickHigh) dispatch(GAMEPAD_EAST_UP);
  if (now.x != before.x || now.y != before.y) {
    // The position in the high 16 bits, shifted as unsigned and kept as its bit
    // pattern: positions above 32767 would overflow a signed shift.
    event.x = static_cast<int32_t>(now.x << 16);
    event.y = static_cast<int32_t>(now.y << 16);
    dispatch(JOYSTICK_MOVE);
  }
  // Stored last: `before` refers to this same record, so an earlier update would hide the
  // crossings tested above.
  window.PreviousJoystick(index).x = now.x;
  window.PreviousJoystick(index).y = now.y;
}

void DispatchJoystickButton(int index, bool down, uintptr_t wParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  int32_t type = 0;
  const int32_t base = down ? JOYSTICK_BUTTON_1_DOWN : JOYSTICK_BUTTON_1_UP;
  for (int b = 0; b < 4; ++b) {
    // The change bits of the four buttons are adjacent, and their event numbers are two apart:
    // button 3 has b = 2 and gives base + 4.
    if (wParam & (JOY_BUTTON1CHG << b)) type = base + 2 * b;  // the last set wins
  }
  if (type == 0) return;
  qorEvent event;
  event.type = type;
  event.modifiers = index == 0 ? MOD_JOYSTICK_1 : MOD_JOYSTICK_2;
  event.plane = room->TargetPlaneAt(0, 0);
  if (event.plane) game->HandleEvent(&event);
}

}  // namespace

void InstallGameWindowProc() { Window::SetProcedure(&GameWindowProc); }

// Assigning an empty struct clears the hooks in place, so references obtained from
// GameWindowProcHooks stay valid.
void RemoveGameWindowProc() {
  Window::SetProcedure(nullptr);
  GameWindowProcHooks() = WindowProcHooks{};
}
