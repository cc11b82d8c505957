/*
 * Stands in for a real window system: drawing goes to an in-memory picture, time moves on by
 * Sleep, and input comes from the script through the message queue. The script advances only
 * inside PeekMessage, so a program that stops peeking also stops its script.
 */
#include "platform/host/headless/HeadlessHost.h"

#include <sys/sysinfo.h>

#include <chrono>
#include <thread>

#include "platform/host/PngWriter.h"

namespace host {

HeadlessHost::HeadlessHost() = default;

void HeadlessHost::Sleep(uint32_t ms) {
  // The virtual clock moves by exactly ms, even when the real sleep below takes longer.
  clockMs_ += ms;
  if (wallClock_) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool HeadlessHost::LoadScript(const std::string& path, std::string& error) {
  return script_.LoadFile(path, error);
}

ScreenInfo HeadlessHost::GetScreen() {
  ScreenInfo s;
  s.width = screenWidth_;
  s.height = screenHeight_;
  s.bitsPerPixel = 32;
  s.workArea = HostRect{0, 0, screenWidth_, screenHeight_};
  return s;
}

uint64_t HeadlessHost::PhysicalMemory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram is counted in units of mem_unit bytes, and the product is widened first so it cannot
  // overflow 32 bits.
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

bool HeadlessHost::OpenWindow(const std::string& title, bool, bool) {
  title_ = title;
  hasWindow_ = true;
  return true;
}

void HeadlessHost::Blit(const FrameView& frame, const HostRect& rect) { screen_.Copy(frame, rect); }

void HeadlessHost::ClearScreen() { screen_.Clear(); }

void HeadlessHost::Present() {
  presented_ = screen_.TakeChanged();
  if (!presented_.empty()) ++presentsShown_;
}

bool HeadlessHost::SaveScreenshot(const std::string& path) {
  return WritePngBgrx(path, reinterpret_cast<const uint8_t*>(screen_.Pixels()), kScreenWidth, kScreenHeight,
                      screen_.Pitch());
}

bool HeadlessHost::PeekMessage(Message& out) {
  // Runs before the take, so a message the script posts now can be returned by this same call.
  if (script_.Loaded()) script_.Run(clockMs_, queue_, *this);
  return queue_.Take(out);
}

void HeadlessHost::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.Post(message, wParam, lParam);
}

int HeadlessHost::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  return script_.AnswerMessageBox(text, caption, flags);
}

int HeadlessHost::ScriptedAnswer(const std::string& text, const std::string& caption, uint32_t flags) {
  return script_.Loaded() ? script_.AnswerMessageBox(text, caption, flags) : 0;
}

}  // namespace host
