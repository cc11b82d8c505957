#pragma once
// The SDL2 back end: a real, resizable window whose 640x480 picture is scaled to
// fit with black borders, windowed or full screen; keyboard, mouse and two
// joysticks; the system message box.
//
// A present shows only what changed. With a graphics card the picture is a
// texture drawn scaled by the card, and only its changed parts are uploaded.
// Where the only OpenGL is a software rasteriser, drawing through it would cost
// far more than the game itself, so the host loads no OpenGL at all: it scales
// the changed parts into the window's own surface and updates those.

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/MessageQueue.h"
#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"
#include "platform/host/SurfacePresenter.h"

namespace host {

class SdlMovie;

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  /// Starts SDL's video, events and joysticks; false (with `error`) when no display.
  bool Init(std::string& error);

  const char* Name() const override { return "sdl"; }
  bool IsHeadless() const override { return false; }
  uint64_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  ScreenInfo GetScreen() override;
  uint64_t PhysicalMemory() override;

  bool OpenWindow(const std::string& title, bool fullScreen, bool maximized) override;
  void CloseWindow() override;
  bool HasWindow() const override { return window_ != nullptr; }
  bool IsMinimized() const override;
  void RestoreWindow() override;
  void SetTitle(const std::string& title) override;
  void SetCursor(CursorKind kind) override;
  void SetIcon(const uint32_t* pixels, int width, int height) override;
  HostRect ClientRect() const override { return HostRect{0, 0, kPictureWidth, kPictureHeight}; }
  void Blit(const FrameView& frame, const HostRect& rect) override;
  /// A movie's picture copied in (the game's own Blits go under the movie playing).
  void BlitMovie(const FrameView& frame, const HostRect& rect) { screen_.Copy(frame, rect); }
  /// A part of a movie's picture that the movie says changed, copied in without comparing.
  void PasteMovie(const FrameView& frame, const HostRect& rect) { screen_.Paste(frame, rect); }
  void ClearScreen() override;
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;

  bool PeekMessage(Message& out) override;
  void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  void TranslateMessage(const Message& msg) override { queue_.Translate(msg); }
  int16_t GetKeyState(int vk) override { return queue_.KeyState(vk); }
  void SetCapture() override;
  void ReleaseCapture() override;
  int JoystickSlots() override { return kJoysticks; }

  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;

  bool HasMovieDevice() const override { return true; }
  std::unique_ptr<MoviePlayer> OpenMovie(const std::string& path) override;
  void PrepareMovie(const std::string& path) override;
  /// The movie being played (the host lets it show its pictures once a frame);
  /// `leaving` is a movie that goes away, forgotten when it is the one playing.
  void SetActiveMovie(SdlMovie* playing, SdlMovie* leaving);

  /// How the picture reaches the window.
  enum class Presenter { kNone, kTexture, kSurface };
  Presenter GetPresenter() const { return presenter_; }

  static constexpr int kPictureWidth = 640;
  static constexpr int kPictureHeight = 480;
  static constexpr int kJoysticks = 2;
  /// The longest a frame waits for a movie's next picture, so that the game
  /// still steps when a damaged movie's pictures lie far apart.
  static constexpr int32_t kLongestMovieWaitMs = 100;

 private:
  void PumpEvents();
  /// The mouse message position of window point (x, y): picture coordinates.
  intptr_t PictureLParam(int x, int y) const;
  void OnKey(const SDL_KeyboardEvent& key);
  void OnText(const SDL_TextInputEvent& text);
  void OnWindowEvent(const SDL_WindowEvent& ev);
  void OnJoystickAxis(const SDL_JoyAxisEvent& ev);
  void OnJoystickButton(const SDL_JoyButtonEvent& ev);
  void OpenJoysticks();
  int JoystickSlot(SDL_JoystickID id) const;
  void SetDrawnIcon();
  bool CreateWindowFor(Presenter presenter, const std::string& title, int x, int y, int w, int h, Uint32 flags);
  void PresentTexture(bool everything);
  void PresentSurface(bool everything);

  std::chrono::steady_clock::time_point start_;
  SdlMovie* movie_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* wait_ = nullptr;
  ScreenPicture screen_;
  /// The window lost what it showed (exposed, resized, new): present it all.
  bool repaint_ = false;
  Presenter presenter_ = Presenter::kNone;
  SurfacePresenter surfacePresenter_;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  std::vector<uint32_t> convert_;  // the window's picture, for window surfaces of another pixel format
  MessageQueue queue_;
  SDL_Joystick* joysticks_[kJoysticks] = {};
  uint16_t joyX_[kJoysticks] = {32768, 32768}, joyY_[kJoysticks] = {32768, 32768};
  uint16_t sentX_[kJoysticks] = {32768, 32768}, sentY_[kJoysticks] = {32768, 32768};
  uint32_t joyButtons_[kJoysticks] = {};
  bool videoStarted_ = false;
  bool presentedOnce_ = false;
  std::vector<uint32_t> icon_;  // the game's icon, kept for re-opened windows
  int iconWidth_ = 0, iconHeight_ = 0;
};

/// Scale of the windowed window: the largest whole multiple of 640x480 that fits
/// a work area of the given size (at least 1).
int WindowScaleForWorkArea(int workWidth, int workHeight, int frameWidth, int frameHeight);

/// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const char* glRenderer);
/// Whether the machine surely has no graphics card to draw with: asked for by
/// TAVLO_PRESENT=surface or LIBGL_ALWAYS_SOFTWARE, or no GPU device exists.
/// TAVLO_PRESENT=texture asks for the card's path whatever the machine.
bool NoGraphicsCard();

}  // namespace host
