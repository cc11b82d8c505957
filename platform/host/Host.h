#pragma once
// The one door to the operating system. Everything the platform layer needs of
// windows, input, clocks, message boxes and the machine goes through `Host`; the
// SDL2 back end (platform/host/sdl/) talks to a real display, the headless one
// (platform/host/headless/) to an in-memory screen driven by a script.
// No code outside platform/host/ includes SDL or an OS windowing header.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/MovieDevice.h"
#include "platform/host/WinMessages.h"

namespace host {

/// One window message, in the form the window procedure expects.
struct Message {
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  /// For a key-down: the character messages that translating it yields (at most 4).
  char32_t translated[4] = {0, 0, 0, 0};
  int translatedCount = 0;
};

/// Bounds of a rectangle in host pixels: right and bottom exclusive.
struct HostRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const HostRect&) const = default;
};

/// What the machine looks like.
struct ScreenInfo {
  int width = 640;
  int height = 480;
  int bitsPerPixel = 32;
  HostRect workArea{0, 0, 640, 480};
};

enum class CursorKind { Arrow, Wait };

/// A 32-bit picture handed to the screen: four-byte pixels {blue, green, red, spare},
/// `pitch` bytes from one row to the next; `bottomUp` when row 0 is the bottom line.
struct FrameView {
  const uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  bool bottomUp = true;
};

/// The operating system as the platform layer sees it.
class Host {
 public:
  virtual ~Host() = default;

  /// The one host of the run; null before `Install`.
  static Host* Get();
  /// Makes `host` the host of the run (replacing and deleting any previous one).
  static void Install(std::unique_ptr<Host> host);
  /// Deletes the host of the run.
  static void Uninstall();

  virtual const char* Name() const = 0;
  virtual bool IsHeadless() const = 0;

  // --- clocks -------------------------------------------------------------
  /// Milliseconds on a monotonic 64-bit clock counted from program start. It
  /// starts at kClockStartMs, never at 0.
  virtual uint64_t Milliseconds() = 0;
  /// Sleeps (the headless clock simply moves on).
  virtual void Sleep(uint32_t ms) = 0;
  /// While on, the clock keeps pace with the wall clock (a clock of its own
  /// would otherwise run ahead of a server's); the window's clock always does.
  virtual void FollowWallClock(bool /*on*/) {}

  // --- machine ------------------------------------------------------------
  virtual ScreenInfo GetScreen() = 0;
  /// Total physical memory in bytes.
  virtual uint64_t PhysicalMemory() = 0;

  // --- the main window ------------------------------------------------------
  /// Opens (or re-opens) the one window. `fullScreen`: a full-screen window
  /// showing the 640x480 picture scaled; otherwise a window whose client area
  /// shows it scaled to fit. Returns false when no window could be made.
  virtual bool OpenWindow(const std::string& title, bool fullScreen, bool maximized) = 0;
  virtual void CloseWindow() = 0;
  virtual bool HasWindow() const = 0;
  virtual bool IsMinimized() const = 0;
  virtual void RestoreWindow() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetCursor(CursorKind kind) = 0;
  /// The window's icon: `width` x `height` pixels, red in the low byte, then
  /// green, blue and alpha.
  virtual void SetIcon(const uint32_t* pixels, int width, int height) = 0;
  /// Client size the window procedure sees (the logical 640x480 picture).
  virtual HostRect ClientRect() const = 0;
  /// Copies `rect` (frame coordinates, top-down, already clipped to the frame) of
  /// `frame` to the screen. The screen is presented once the frame is done.
  virtual void Blit(const FrameView& frame, const HostRect& rect) = 0;
  /// Paints the whole screen picture black.
  virtual void ClearScreen() = 0;
  /// Presents what was blitted since the last present, when anything was.
  virtual void Present() = 0;
  /// Writes the current screen picture as a PNG. Returns false on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // --- messages and input ---------------------------------------------------
  /// Takes the next message off the queue, gathering new input first.
  virtual bool PeekMessage(Message& out) = 0;
  /// Adds a message at the end of the queue (as posting one does).
  virtual void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
  /// Turns a key-down into its character messages, queued ahead of other input.
  virtual void TranslateMessage(const Message& msg) = 0;
  /// Key state word of virtual key `vk` as of the last message taken: bit 15 set
  /// while the key is down.
  virtual int16_t GetKeyState(int vk) = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  /// Number of joystick slots the system supports.
  virtual int JoystickSlots() = 0;

  // --- boxes ----------------------------------------------------------------
  /// The system message box: Windows style flags (MB_*), Windows answer ids (ID*).
  virtual int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) = 0;
  /// The answer a script gives the game's own message box (drawn in the window),
  /// or 0 when nothing answers for the player: the player clicks it.
  virtual int ScriptedAnswer(const std::string& /*text*/, const std::string& /*caption*/, uint32_t /*flags*/) {
    return 0;
  }

  // --- movies -----------------------------------------------------------------
  /// Whether the host can play movies at all.
  virtual bool HasMovieDevice() const { return false; }
  /// Opens the movie file in the window (not yet playing); null when there is no
  /// movie device or the file cannot be opened or decoded.
  virtual std::unique_ptr<MoviePlayer> OpenMovie(const std::string& /*path*/) { return nullptr; }
  /// The movie `path` is about to be opened: the device may get ready for it on
  /// the side (the next OpenMovie takes what it prepared).
  virtual void PrepareMovie(const std::string& /*path*/) {}
};

/// The first reading of the host clock.
constexpr uint64_t kClockStartMs = 10000;

}  // namespace host
