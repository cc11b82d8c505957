#pragma once
// The headless back end: an in-memory screen, a virtual clock that only sleeping
// moves on, input from a script, and message boxes answered by the script. It
// needs no display.

#include <memory>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/MessageQueue.h"
#include "platform/host/ScreenPicture.h"
#include "platform/host/headless/ScriptDriver.h"

namespace host {

class HeadlessHost : public Host {
 public:
  HeadlessHost();

  /// Loads the script that drives the run; false (with `error`) when it is unusable.
  bool LoadScript(const std::string& path, std::string& error);
  ScriptDriver& Script() { return script_; }
  MessageQueue& Queue() { return queue_; }
  /// The screen picture, top row first, 640x480 pixels {blue, green, red, spare}.
  const std::vector<uint32_t>& Screen() const { return screen_.PixelVector(); }
  /// What the last present showed anew (nothing when nothing changed), and how
  /// many presents showed anything.
  const std::vector<HostRect>& LastPresented() const { return presented_; }
  int PresentsShown() const { return presentsShown_; }
  void SetScreenSize(int width, int height) { screenWidth_ = width, screenHeight_ = height; }

  const char* Name() const override { return "headless"; }
  bool IsHeadless() const override { return true; }
  uint64_t Milliseconds() override { return clockMs_; }
  void Sleep(uint32_t ms) override;
  void FollowWallClock(bool on) override { wallClock_ = on; }
  bool FollowsWallClock() const { return wallClock_; }
  ScreenInfo GetScreen() override;
  uint64_t PhysicalMemory() override;

  bool OpenWindow(const std::string& title, bool fullScreen, bool maximized) override;
  void CloseWindow() override { hasWindow_ = false; }
  bool HasWindow() const override { return hasWindow_; }
  bool IsMinimized() const override { return false; }
  void RestoreWindow() override {}
  void SetTitle(const std::string& title) override { title_ = title; }
  const std::string& Title() const { return title_; }
  void SetCursor(CursorKind kind) override { cursor_ = kind; }
  CursorKind Cursor() const { return cursor_; }
  void SetIcon(const uint32_t*, int width, int) override { iconWidth_ = width; }
  int IconWidth() const { return iconWidth_; }
  HostRect ClientRect() const override { return HostRect{0, 0, kScreenWidth, kScreenHeight}; }
  void Blit(const FrameView& frame, const HostRect& rect) override;
  void ClearScreen() override;
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;

  bool PeekMessage(Message& out) override;
  void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  void TranslateMessage(const Message& msg) override { queue_.Translate(msg); }
  int16_t GetKeyState(int vk) override { return queue_.KeyState(vk); }
  void SetCapture() override { captured_ = true; }
  void ReleaseCapture() override { captured_ = false; }
  bool HasCapture() const { return captured_; }
  int JoystickSlots() override { return 2; }

  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  /// The script's answer while a script is loaded (as MessageBox), else 0.
  int ScriptedAnswer(const std::string& text, const std::string& caption, uint32_t flags) override;

  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

 private:
  uint64_t clockMs_ = kClockStartMs;
  bool wallClock_ = false;
  int screenWidth_ = kScreenWidth;
  int screenHeight_ = kScreenHeight;
  ScreenPicture screen_;
  std::vector<HostRect> presented_;
  int presentsShown_ = 0;
  MessageQueue queue_;
  ScriptDriver script_;
  bool hasWindow_ = false;
  bool captured_ = false;
  std::string title_;
  CursorKind cursor_ = CursorKind::Arrow;
  int iconWidth_ = 0;
};

}  // namespace host
