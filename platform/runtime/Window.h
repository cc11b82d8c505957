#pragma once
// The one main window: windowed or full screen, its cursors, title, help topics
// and joystick state; the window procedure turns its messages into events.

#include <cstdint>
#include <string>

#include "platform/graphics/VWindow.h"
#include "platform/host/Host.h"

/// Where a windowed window of a 640x480 client area goes in the work area.
struct WindowPlacement {
  bool popup = false;  // a frameless popup (screens at most 640 wide)
  int32_t left = 0, top = 0, width = 0, height = 0;
};

/// Places the windowed window: centred in the work area, never above or left of
/// it; `frameX`, `frameY` are the frame's extra width and height.
WindowPlacement PlaceWindowed(const host::ScreenInfo& screen, int32_t frameX, int32_t frameY);

/// The viewport centred in a client area of the given size (never at negative offsets).
qorRECT CentreViewport(int32_t clientWidth, int32_t clientHeight);

/// Whether the window starts windowed: "FullScreen" is "No" (any case), the
/// DirectDraw flag is 0 and the screen is wider than 640.
bool StartsWindowed(const char* fullScreenSetting, int32_t useDirectDraw, int32_t screenWidth);

/// Reads a "Gamma" text as the settings do: at most 4 characters count.
double ParseGammaSetting(const char* text);

/// One joystick's state.
struct JoystickState {
  uint32_t x = 32768, y = 32768, z = 0, buttons = 0;
};

class Window : public VWindow {
 public:
  /// The program's icon picture: one loop, cels of 64, 32 and 16 pixels.
  static constexpr int32_t kIconPicture = 103;

  Window();
  ~Window() override;

  void Create() override;
  void Show() override;
  void Hide() override;
  void Clear() override;
  void Blit(const qorRECT& rect) override;
  void SetTitle(const char* text) override;

  void PaintBorders();
  /// Sets the normal cursor; the wait cursor shows instead while the application is busy.
  void SetCursor(host::CursorKind cursor);
  host::CursorKind GetNormalCursor() const { return normalCursor_; }
  void SetClientSize(int32_t width, int32_t height);
  void CreateWindowed(int32_t writeSetting);
  void CreateFullScreen();
  void DestroyMainWindow();
  void GoFullScreen();
  void GoWindowed(int32_t writeSetting);
  int32_t IsFullScreen() const { return fullScreen_; }
  void OnRepaint() {}
  /// Fills the frame buffer with opaque black.
  void ClearFrame();

  /// The window procedure: one message, Windows style. The application shell
  /// installs the procedure that hands input to the game; without one the
  /// window does only what the system would do by itself.
  intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
  using Procedure = intptr_t (*)(Window& window, uint32_t message, uintptr_t wParam, intptr_t lParam);
  static void SetProcedure(Procedure procedure);

  /// What the system would do by itself: F1 asks for help.
  intptr_t DefaultHandling(uint32_t message, uintptr_t wParam, intptr_t lParam);
  /// The client area changed size: the viewport is centred again.
  void OnSize(uintptr_t kind, intptr_t lParam);
  /// A notice of the sound output (a played song buffer, an ended sample).
  void OnSoundNotice(uintptr_t wParam, intptr_t lParam);

  JoystickState& CurrentJoystick(int index) { return joystickCurrent_[index]; }
  JoystickState& PreviousJoystick(int index) { return joystickPrevious_[index]; }
  static constexpr int kJoysticks = 2;

 private:
  /// Gives the window the program's icon picture.
  void LoadIcon();

  bool hasOsWindow_ = false;
  int32_t fullScreen_ = 0;
  host::CursorKind normalCursor_ = host::CursorKind::Arrow;
  JoystickState joystickCurrent_[kJoysticks];
  JoystickState joystickPrevious_[kJoysticks];
};

/// The help pages' folder inside the data folder, and the page of a context
/// without one of its own.
inline constexpr const char* kHelpFolder = "help/";
inline constexpr const char* kHelpIndexPage = "index.html";
/// The file URL of a context's page (with its anchor), through the help hook;
/// the folder and page are percent-encoded.
std::string HelpTopicUrl(int32_t context);
/// Opens the context's help page in the desktop's browser and, once it has
/// started, leaves full screen so that it can be seen. When no browser starts
/// the window stays as it is and the helpNotShown hook tells the player.
/// Headless runs trace the topic instead unless a stand-in opener is set.
/// Answers whether the browser started.
bool ShowHelpTopic(int32_t context);
/// The same for a given window (the application's by ShowHelpTopic).
bool ShowHelpTopicIn(Window* window, int32_t context);
