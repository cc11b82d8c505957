// The window procedure: turns the main window's messages into input events for
// the game, keeps the viewport centred, switches between windowed and full
// screen on Alt+Enter and turns a close request into the game's quit question.

#include "casino/Game.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/app/Application.h"
#include "platform/app/StartupValues.h"
#include "platform/app/Window.h"
#include "platform/graphics/Palette.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"

using namespace host;

namespace {

// Receives each window message in WindowProc and either handles it there or hands it to a helper
// for keys, mouse, joystick, size or sound. WindowProc goes no further than DefaultHandling until
// a game and a current room exist, and the input helpers rely on that by using both without a
// test. Each input helper fills a qorEvent, asks the room for the target plane, and passes the
// event to the game's HandleEvent, or drops it when there is no plane. Between messages the window
// keeps the last joystick positions, which turn stick movement into direction presses and
// releases, and a guard against nested mouse moves.
constexpr uint32_t kJoystickLow = 16384;
// The two limits lie at a quarter and three quarters of the 0 to 65535 axis range, so the middle
// half counts as centred.
constexpr uint32_t kJoystickHigh = 49152;

/// Navigation keys give a character event first and a key-down second: Page Up,
/// Page Down, End, Home, the arrows, Delete and the codes 28 to 31.
bool IsNavigationKey(unsigned key) { return (key >= 28 && key <= 40 && key != 32) || key == 46; }

// The mask looks at the high bits, which are set while the key is held, and ignores the lowest
// bit, which is the toggle state. Without a host no key counts as down.
bool KeyDown(int vk) {
  Host* h = Host::Get();
  return h && (h->GetKeyState(vk) & 0xF000) != 0;
}

qorRoom* CurrentRoom() {
  qorGame* game = GetGame();
  return game ? game->GetRoom() : nullptr;
}

// Used for the debug output of stick movement only; a type not listed here prints as JOYSTICK.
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

}  // namespace

// The result is 0 for every message, so a case can return it directly. Help is posted rather than
// shown here, so it comes back later as WM_HELP.
intptr_t Window::DefaultHandling(uint32_t message, uintptr_t wParam, intptr_t) {
  // What the system would do by itself: F1 asks for help.
  if (message == WM_KEYDOWN && wParam == static_cast<uintptr_t>(VK_F1)) {
    if (Host* h = Host::Get()) h->PostMessage(WM_HELP, 0, 0);
  }
  return 0;
}

intptr_t Window::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_CREATE) return 0;
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  if (!game || !room) return DefaultHandling(message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      OnRepaint();
      const qorRECT& vp = GetViewport();
      const qorRECT& client = GetClientRect();
      // The client area is expressed relative to the viewport. With a 1024 by 768 client and the
      // viewport at (192, 144), the rectangle is (-192, -144, 832, 624).
      UpdateRect(qorRECT{client.left - vp.left, client.top - vp.top, client.right - vp.left, client.bottom - vp.top});
      return 0;
    }
    case WM_MOVE:
      // The coordinates are signed because a window can lie left of or above the primary screen's
      // origin.
      SetClientOrigin(LowWordSigned(lParam), HighWordSigned(lParam));
      return 0;
    case WM_SIZE:
      OnSize(wParam, lParam);
      return DefaultHandling(message, wParam, lParam);
    case WM_ACTIVATEAPP:
      DebugPrint("Window WM_ACTIVATEAPP: %s\n", wParam ? "ACTIVATED" : "DEACTIVATED");
      if (wParam) {
        if (GetPalette()) GetPalette()->Update();
        RedrawAll();
      }
      return 0;
    case WM_CLOSE:
    case WM_QUIT:
      if (!IsFullScreen()) Show();
      // While a modal plane is open the request is dropped, so no second question is laid over it.
      // Returning 0 leaves the window standing; closing is up to the game. From the end screen the
      // argument is 1, otherwise 0.
      if (!room->GetModalPlane()) {
        if (Game* casino = GetCasinoGame()) casino->RequestQuit(game->GetCurrentRoom() == kRoomEndScreen ? 1 : 0);
        else game->Quit(game->GetCurrentRoom() == kRoomEndScreen ? 1 : 0);
      }
      return 0;
    case WM_ERASEBKGND:
      PaintBorders();
      return 0;
    case WM_SETCURSOR:
      SetCursor(GetNormalCursor());
      // A nonzero answer tells the system that the cursor has been set.
      return 1;
    case WM_HELP:
      ShowHelpTopic(1);
      return 0;
    case WM_DISPLAYCHANGE:
      DebugPrint("Window WM_DISPLAYCHANGE\n");
      Startup().screenBitsPerPixel = static_cast<uint8_t>(wParam);
      // wParam carries the new colour depth. The palette update and the repaint are shared with
      // WM_PALETTECHANGED by calling the procedure again.
      return WindowProc(WM_PALETTECHANGED, 0, 0);
    case WM_SYSKEYDOWN: {
      const int32_t current = game->GetCurrentRoom();
      // Enter arrives as a system key when Alt is held. In the intro movie and credits rooms the
      // switch is refused, and the key falls through to the modal test below.
      if (wParam == static_cast<uintptr_t>(VK_RETURN) && current != kRoomIntroMovie && current != kRoomCredits) {
        Game* casino = GetCasinoGame();
        if (!IsFullScreen()) {
          GoFullScreen();
          if (casino) casino->UpdateFillScreenCheck(1);
        } else {
          GoWindowed(1);
          if (casino) casino->UpdateFillScreenCheck(0);
        }
        return DefaultHandling(message, wParam, lParam);
      }
      if (room->GetModalPlane()) return 0;
      return DefaultHandling(message, wParam, lParam);
    }
    case WM_SYSCHAR:
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      DispatchKey(message, wParam);
      // Runs after the game has seen the key, and is what makes F1 open the help.
      if (message == WM_KEYDOWN) DefaultHandling(message, wParam, lParam);
      return 0;
    case WM_COMMAND:
      OnWindowCommand(wParam);
      return 0;
    case WM_MOUSEMOVE:
      // A move that arrives while an earlier one is still being handled is dropped, so the
      // handlers are not entered a second time.
      if (mouseMoveGuard_ == 0) {
        mouseMoveGuard_ = 1;
        DispatchMouse(MOUSE_MOVE, 0, lParam);
        mouseMoveGuard_ = 0;
      }
      return 0;
    case WM_LBUTTONDOWN:
      // Capture keeps the mouse messages coming when the pointer leaves the window during a drag,
      // so the release is not missed. The right button takes no capture.
      if (Host* h = Host::Get()) h->SetCapture();
      DispatchMouse(MOUSE_DOWN, MOD_LEFT_BUTTON, lParam);
      return 0;
    case WM_LBUTTONUP:
      if (Host* h = Host::Get()) h->ReleaseCapture();
      DispatchMouse(MOUSE_UP, MOD_LEFT_BUTTON, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      DispatchMouse(MOUSE_DOWN, MOD_RIGHT_BUTTON, lParam);
      return 0;
    case WM_RBUTTONUP:
      DispatchMouse(MOUSE_UP, MOD_RIGHT_BUTTON, lParam);
      return 0;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
      return 0;
    case WM_QUERYNEWPALETTE:
      DebugPrint("Window QueryNewPalette\n");
      if (GetPalette()) GetPalette()->Update();
      InvalidateAll();
      // Here 1 reports that the palette was realised, while WM_PALETTECHANGED below answers 0.
      return 1;
    case WM_PALETTECHANGED:
      DebugPrint("Window PaletteChanged\n");
      if (GetPalette()) GetPalette()->Update();
      InvalidateAll();
      return 0;
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
      DispatchJoystickMove(message == MM_JOY1MOVE ? 0 : 1, lParam);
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
      OnSoundNotice(wParam, lParam);
      return 0;
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

// The low word of wParam selects the notice. For the second kind lParam is split: 0x00074000 has
// 0x4000 in the low word and 7 in the high word, so the sound with handle 7 is ended.
void Window::OnSoundNotice(uintptr_t wParam, intptr_t lParam) {
  VApplication* app = GetApplication();
  Sounder* sounder = app ? app->GetSounder() : nullptr;
  if (!sounder) return;
  if (LowWord(wParam) == 0xA000) {
    sounder->RefillSong(lParam);
  } else if (LowWord(wParam) == 0xA003 && LowWord(static_cast<uintptr_t>(lParam)) == 0x4000) {
    DebugPrint("Received END_SAMPLE.\n");
    sounder->EndSoundByHandle(static_cast<int32_t>(HighWord(static_cast<uintptr_t>(lParam))), 0);
  }
}

void Window::OnSize(uintptr_t kind, intptr_t lParam) {
  IniFile* settings = GetApplication() ? GetApplication()->GetSettings() : nullptr;
  // The choice is stored only while the window is active, and minimising changes neither value.
  if (settings && IsActive()) {
    if (kind == SIZE_RESTORED) settings->PutInt("MaximizeWindow", 0);
    else if (kind == SIZE_MAXIMIZED) settings->PutInt("MaximizeWindow", 1);
  }
  // A minimised window keeps its last viewport and client rectangle. Otherwise lParam holds the
  // width low and the height high: 0x03000400 is 1024 by 768.
  if (kind != SIZE_MINIMIZED) {
    const int32_t width = static_cast<int32_t>(LowWord(static_cast<uintptr_t>(lParam)));
    const int32_t height = static_cast<int32_t>(HighWord(static_cast<uintptr_t>(lParam)));
    SetViewport(CentreViewport(width, height));
    SetClientRect(qorRECT{0, 0, width, height});
    PaintBorders();
  }
  InvalidateAll();
}

void Window::DispatchKey(uint32_t message, uintptr_t wParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  qorEvent event;
  event.key = static_cast<uint8_t>(wParam & 0xFF);
  // Codes up to 26 are what Ctrl with a letter produces, so they get MOD_CTRL. Enter (13), Tab (9)
  // and Backspace (8) fall in the same range and carry it even when Ctrl is not held.
  event.modifiers = (event.key <= 26 ? MOD_CTRL : 0) | (KeyDown(VK_SHIFT) ? MOD_SHIFT : 0);
  // Only a key-down can be a navigation key, because the same codes are ordinary characters in
  // WM_CHAR: 46 is Delete as a key but a full stop as a character.
  const bool navigation = message == WM_KEYDOWN && IsNavigationKey(event.key);
  if (message == WM_CHAR) event.type = KEY_CHAR;
  else if (message == WM_KEYUP) event.type = KEY_UP;
  else event.type = navigation ? KEY_CHAR : KEY_DOWN;
  if (navigation) event.modifiers |= MOD_NAVIGATION_KEY;
  // Keys have no position of their own, so the plane is looked up at the viewport's top left
  // corner.
  event.plane = room->TargetPlaneAt(0, 0);
  if (!event.plane) return;
  game->HandleEvent(&event);
  if (navigation) {
    // The same record again, as the key-down; a claim of the first stays set.
    event.type = KEY_DOWN;
    game->HandleEvent(&event);
  }
}

void Window::DispatchMouse(int32_t type, int32_t buttons, intptr_t lParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  qorEvent event;
  event.type = type;
  // Signed words matter here, since a captured mouse can report points left of or above the client
  // area.
  event.x = LowWordSigned(lParam) - GetViewport().left;
  event.y = HighWordSigned(lParam) - GetViewport().top;
  event.modifiers = buttons | (KeyDown(VK_CONTROL) ? MOD_CTRL : 0) | (KeyDown(VK_SHIFT) ? MOD_SHIFT : 0) |
                    (KeyDown(VK_MENU) ? MOD_ALT : 0);
  event.plane = room->TargetPlaneAt(event.x, event.y);
  if (!event.plane) return;
  // The plane is looked up in viewport coordinates, so its own offset comes off only afterwards.
  // Client point (300, 200) with the viewport at (192, 144) becomes (108, 56), and in a plane at
  // (100, 50) it becomes (8, 6).
  event.x -= event.plane->GetLeft();
  event.y -= event.plane->GetTop();
  game->HandleEvent(&event);
}

void Window::DispatchJoystickMove(int index, intptr_t lParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  JoystickState& now = joystickCurrent_[index];
  const JoystickState& before = joystickPrevious_[index];
  now.x = LowWord(static_cast<uintptr_t>(lParam));
  now.y = HighWord(static_cast<uintptr_t>(lParam));
  qorEvent event;
  event.modifiers = index == 0 ? MOD_JOYSTICK_1 : MOD_JOYSTICK_2;
  event.plane = room->TargetPlaneAt(0, 0);
  // Every call sends the same event record with a new type; x and y are filled in only for the
  // final JOYSTICK_MOVE.
  auto dispatch = [&](int32_t type) {
    event.type = type;
    DebugPrint("%s\n", EventName(type));
    if (event.plane) game->HandleEvent(&event);
  };
  // A direction is reported when the stick crosses a limit, not while it is held. Going from y =
  // 30000 to 10000 sends GAMEPAD_NORTH_DOWN, and going back sends GAMEPAD_NORTH_UP. A jump from
  // 60000 to 10000 crosses both limits and sends NORTH_DOWN, then SOUTH_UP.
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
  // Stored last, because all the comparisons above need the old position.
  joystickPrevious_[index].x = now.x;
  joystickPrevious_[index].y = now.y;
}

void Window::DispatchJoystickButton(int index, bool down, uintptr_t wParam) {
  qorGame* game = GetGame();
  qorRoom* room = CurrentRoom();
  int32_t type = 0;
  const int32_t base = down ? JOYSTICK_BUTTON_1_DOWN : JOYSTICK_BUTTON_1_UP;
  for (int b = 0; b < 4; ++b) {
    // The flags tell which button changed, not which are held. The button event types must lie two
    // apart: a change of button 3 has b = 2 and gives base + 4.
    if (wParam & (JOY_BUTTON1CHG << b)) type = base + 2 * b;  // the last set wins
  }
  if (type == 0) return;
  qorEvent event;
  event.type = type;
  event.modifiers = index == 0 ? MOD_JOYSTICK_1 : MOD_JOYSTICK_2;
  event.plane = room->TargetPlaneAt(0, 0);
  if (event.plane) game->HandleEvent(&event);
}
