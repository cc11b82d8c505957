#include "platform/host/headless/HeadlessHost.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <cstring>

#include "platform/host/PngWriter.h"

namespace host {

HeadlessHost::HeadlessHost() : screen_(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0) {}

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
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

bool HeadlessHost::OpenWindow(const std::string& title, bool, bool) {
  title_ = title;
  hasWindow_ = true;
  return true;
}

void HeadlessHost::Blit(const FrameView& frame, const HostRect& rect) {
  const int left = std::max(0, rect.left), top = std::max(0, rect.top);
  const int right = std::min({rect.right, frame.width, kScreenWidth});
  const int bottom = std::min({rect.bottom, frame.height, kScreenHeight});
  if (!frame.bits || left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    const int srcRow = frame.bottomUp ? frame.height - 1 - y : y;
    const uint8_t* src = frame.bits + static_cast<ptrdiff_t>(srcRow) * frame.pitch + left * 4;
    std::memcpy(&screen_[static_cast<size_t>(y) * kScreenWidth + left], src,
                static_cast<size_t>(right - left) * 4);
  }
}

void HeadlessHost::ClearScreen() { std::fill(screen_.begin(), screen_.end(), 0u); }

bool HeadlessHost::SaveScreenshot(const std::string& path) {
  return WritePngBgrx(path, reinterpret_cast<const uint8_t*>(screen_.data()), kScreenWidth, kScreenHeight,
                      kScreenWidth * 4);
}

bool HeadlessHost::PeekMessage(Message& out) {
  if (script_.Loaded()) script_.Run(clockMs_, queue_, *this);
  return queue_.Take(out);
}

void HeadlessHost::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.Post(message, wParam, lParam);
}

int HeadlessHost::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  return script_.AnswerMessageBox(text, caption, flags);
}

}  // namespace host
