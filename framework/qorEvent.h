#pragma once
// One input event as the window procedure hands it to the game.

#include <cstdint>

class qorPlane;

/// Event types.
enum : int32_t {
  MOUSE_DOWN = 1,
  MOUSE_UP = 2,
  MOUSE_MOVE = 3,
  KEY_CHAR = 4,
  GAMEPAD_NORTH_UP = 5,
  GAMEPAD_NORTH_DOWN = 6,
  GAMEPAD_SOUTH_UP = 7,
  GAMEPAD_SOUTH_DOWN = 8,
  GAMEPAD_EAST_UP = 9,
  GAMEPAD_EAST_DOWN = 10,
  GAMEPAD_WEST_UP = 11,
  GAMEPAD_WEST_DOWN = 12,
  JOYSTICK_BUTTON_1_DOWN = 13,
  JOYSTICK_BUTTON_1_UP = 14,
  JOYSTICK_BUTTON_2_DOWN = 15,
  JOYSTICK_BUTTON_2_UP = 16,
  JOYSTICK_BUTTON_3_DOWN = 17,
  JOYSTICK_BUTTON_3_UP = 18,
  JOYSTICK_BUTTON_4_DOWN = 19,
  JOYSTICK_BUTTON_4_UP = 20,
  KEY_DOWN = 0x15,
  KEY_UP = 0x16,
  JOYSTICK_MOVE = 0x17,
};

/// Modifier bits.
enum : int32_t {
  MOD_SHIFT = 0x1,
  /// Mouse events: Ctrl is down. Key events: the key code is 26 or less.
  MOD_CTRL = 0x2,
  /// Mouse events only.
  MOD_ALT = 0x4,
  MOD_LEFT_BUTTON = 0x8,
  MOD_RIGHT_BUTTON = 0x10,
  MOD_JOYSTICK_1 = 0x40,
  MOD_JOYSTICK_2 = 0x80,
  /// Key events of a navigation key (arrows, Home, End, Page Up/Down, Delete):
  /// tells the Left arrow's character event from a typed '%', both 37.
  MOD_NAVIGATION_KEY = 0x100,
};

struct qorEvent {
  int32_t claimed = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t key = 0;
  int32_t type = 0;
  int32_t modifiers = 0;
  qorPlane* plane = nullptr;

  bool IsKeyEvent() const { return type == KEY_CHAR || type == KEY_DOWN || type == KEY_UP; }
};
