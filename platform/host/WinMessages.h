/*
 * Plain numeric constants for window events, keys and message boxes, with the values Windows gives
 * them, plus helpers that pack two 16-bit halves into one message parameter and take them out
 * again. A sender builds a message from a WM_ or MM_ code and a packed point or key code, and the
 * receiver compares against the same names and unpacks with the word helpers. The numbers are the
 * contract between the two sides, so changing one breaks code that compares or stores it.
 */
#pragma once
// Window message codes, virtual-key codes, message-box flags and answer ids, with
// the values the window procedure and its callers were written against.

#include <cstdint>

namespace host {

// Window messages.
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_HELP = 0x0053;
constexpr uint32_t WM_DISPLAYCHANGE = 0x007E;
constexpr uint32_t WM_NCHITTEST = 0x0084;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_SYSKEYUP = 0x0105;
constexpr uint32_t WM_SYSCHAR = 0x0106;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
// Button messages carry the pointer position in lParam, packed as MakeLParam does. The gaps in
// this run of codes, such as 0x0203, are the double-click messages.
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_ENTERMENULOOP = 0x0211;
constexpr uint32_t WM_EXITMENULOOP = 0x0212;
constexpr uint32_t WM_DEVICECHANGE = 0x0219;
constexpr uint32_t WM_QUERYNEWPALETTE = 0x030F;
constexpr uint32_t WM_PALETTECHANGED = 0x0311;
constexpr uint32_t MM_JOY1MOVE = 0x03A0;
constexpr uint32_t MM_JOY2MOVE = 0x03A1;
constexpr uint32_t MM_JOY1BUTTONDOWN = 0x03B5;
constexpr uint32_t MM_JOY2BUTTONDOWN = 0x03B6;
constexpr uint32_t MM_JOY1BUTTONUP = 0x03B7;
constexpr uint32_t MM_JOY2BUTTONUP = 0x03B8;
/// Posted by the sound output to the main window (buffer and sample notices).
constexpr uint32_t WM_SOUND_NOTIFY = 0xA000;

// WM_SIZE kinds.
constexpr uintptr_t SIZE_RESTORED = 0;
// Carried in the wParam of WM_SIZE. These are whole values and not bits, so compare them with ==.
constexpr uintptr_t SIZE_MINIMIZED = 1;
constexpr uintptr_t SIZE_MAXIMIZED = 2;

// Joystick button-change bits of MM_JOY*BUTTON* messages.
constexpr uintptr_t JOY_BUTTON1CHG = 0x100;
// One bit for each button, so they can be tested with & on a wParam that also holds other bits.
constexpr uintptr_t JOY_BUTTON2CHG = 0x200;
constexpr uintptr_t JOY_BUTTON3CHG = 0x400;
constexpr uintptr_t JOY_BUTTON4CHG = 0x800;

// Virtual keys.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  // Alt
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
// '0'..'9' are 0x30..0x39, 'A'..'Z' are 0x41..0x5A.
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;
// Function keys are consecutive, so key n is VK_F1 + n - 1: F10 is 0x70 + 9 = 0x79.
constexpr int VK_F10 = 0x79;
constexpr int VK_F12 = 0x7B;
constexpr int VK_OEM_1 = 0xBA;       // ;:
constexpr int VK_OEM_PLUS = 0xBB;    // =+
constexpr int VK_OEM_COMMA = 0xBC;   // ,<
constexpr int VK_OEM_MINUS = 0xBD;   // -_
constexpr int VK_OEM_PERIOD = 0xBE;  // .>
constexpr int VK_OEM_2 = 0xBF;       // /?
constexpr int VK_OEM_3 = 0xC0;       // `~
constexpr int VK_OEM_4 = 0xDB;       // [{
constexpr int VK_OEM_5 = 0xDC;       // \|
constexpr int VK_OEM_6 = 0xDD;       // ]}
constexpr int VK_OEM_7 = 0xDE;       // '"

// Message-box style flags.
constexpr uint32_t MB_OK = 0x0000;
constexpr uint32_t MB_OKCANCEL = 0x0001;
constexpr uint32_t MB_YESNOCANCEL = 0x0003;
constexpr uint32_t MB_YESNO = 0x0004;
constexpr uint32_t MB_ICONSTOP = 0x0010;
constexpr uint32_t MB_ICONQUESTION = 0x0020;
// The icon styles are values of one hex digit and not separate bits: 0x30 contains both 0x10 and
// 0x20, so mask out the digit before comparing.
constexpr uint32_t MB_ICONEXCLAMATION = 0x0030;
constexpr uint32_t MB_ICONINFORMATION = 0x0040;
constexpr uint32_t MB_TASKMODAL = 0x2000;
// Cuts the button set out of the flags: 0x0024 (question icon, yes and no) & 0x000F gives 4,
// MB_YESNO. MB_OK is 0 and can only be recognised after this mask.
constexpr uint32_t MB_TYPEMASK = 0x000F;

// Message-box answers.
constexpr int IDOK = 1;
// The ids are nonzero, which leaves 0 free for ScriptedAnswer to say that no script is loaded.
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Low and high 16-bit words of a message parameter, as signed values.
inline int LowWordSigned(intptr_t v) { return static_cast<int16_t>(v & 0xFFFF); }
// The cast to int16_t restores the sign: a high word of 0xFFFF gives -1, where HighWord gives
// 65535.
inline int HighWordSigned(intptr_t v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }
inline unsigned LowWord(uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
inline unsigned HighWord(uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }
// Both halves are masked so that a negative low word cannot spill into the high one: (-1, 2) gives
// 0x0002FFFF, which the signed helpers read back as -1 and 2.
inline intptr_t MakeLParam(int low, int high) {
  return static_cast<intptr_t>((static_cast<uint32_t>(low) & 0xFFFF) |
                               ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}

}  // namespace host
