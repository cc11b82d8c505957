#include "platform/host/SurfacePresenter.h"

#include <algorithm>

namespace host {

namespace {
/// The bytes of a cache line.
constexpr int kLineBytes = 64;

int64_t Area(const HostRect& r) { return static_cast<int64_t>(r.Width()) * r.Height(); }

HostRect Bounds(const HostRect& a, const HostRect& b) {
  return HostRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

bool Overlap(const HostRect& a, const HostRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Cuts `cut` back to where `other` does not overlap it, when `other` covers a
/// whole side of it (as wide as it above or below, as tall as it to a side);
/// false when it does not.
bool CutBack(HostRect& cut, const HostRect& other) {
  if (other.left <= cut.left && cut.right <= other.right) {
    if (other.top <= cut.top && other.bottom < cut.bottom) return cut.top = other.bottom, true;
    if (other.bottom >= cut.bottom && other.top > cut.top) return cut.bottom = other.top, true;
  }
  if (other.top <= cut.top && cut.bottom <= other.bottom) {
    if (other.left <= cut.left && other.right < cut.right) return cut.left = other.right, true;
    if (other.right >= cut.right && other.left > cut.left) return cut.right = other.left, true;
  }
  return false;
}

/// Makes the rectangles overlap nowhere, so that nothing is scaled twice: the
/// filter's reach makes the surface rectangles of neighbouring changes
/// overlap. Two are joined wherever the one around them is no larger than the
/// two together; else an overlap is cut off the one it crosses whole (a
/// change's reach below a wider one's), and two that still overlap are joined.
void JoinOverlapping(std::vector<HostRect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const HostRect both = Bounds(rects[i], rects[j]);
        if (Area(both) > Area(rects[i]) + Area(rects[j])) {
          if (!Overlap(rects[i], rects[j]) || CutBack(rects[j], rects[i]) || CutBack(rects[i], rects[j])) continue;
        }
        rects[i] = both;
        rects[j] = rects.back();
        rects.pop_back();
        joined = true;
        j = i;  // the grown one may now reach others
      }
    }
  }
}
}  // namespace

std::vector<HostRect> SurfacePresenter::Present(ScreenPicture& screen, uint32_t* surface, int width, int height,
                                                int pitch, bool everything) {
  std::vector<HostRect> written;
  if (!surface || width <= 0 || height <= 0) return written;
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    everything = true;
  }
  box_ = LetterboxIn(width, height, ScreenPicture::kWidth, ScreenPicture::kHeight);
  scaler_.SetSizes(ScreenPicture::kWidth, ScreenPicture::kHeight, box_.Width(), box_.Height());
  std::vector<HostRect> areas = screen.TakeChanged();
  const auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(surface) + static_cast<ptrdiff_t>(y) * pitch);
  };
  if (everything) {
    areas.assign(1, HostRect{0, 0, ScreenPicture::kWidth, ScreenPicture::kHeight});
    for (int y = 0; y < height; ++y) std::fill(row(y), row(y) + width, 0xFF000000u);
    written.push_back(HostRect{0, 0, width, height});
  }
  uint32_t* origin = row(box_.top) + box_.left;
  // Where every row of the surface starts at the same place in a cache line, a
  // change's reach is widened to whole lines: the scaler then stores whole
  // lines past the caches, none read from memory to be completed, and the
  // pixels it adds come out as they already are.
  const bool lines = pitch % kLineBytes == 0 && reinterpret_cast<uintptr_t>(origin) % 4 == 0;
  const int lineStart = static_cast<int>(reinterpret_cast<uintptr_t>(origin) % kLineBytes) / 4;
  constexpr int kLinePixels = kLineBytes / 4;
  std::vector<HostRect> reaches;
  reaches.reserve(areas.size());
  for (const HostRect& area : areas) {
    HostRect reach = scaler_.Reach(area);
    if (reach.Width() <= 0 || reach.Height() <= 0) continue;
    if (lines) {
      reach.left = std::max(0, (reach.left + lineStart) / kLinePixels * kLinePixels - lineStart);
      reach.right = std::min(box_.Width(),
                             (reach.right + lineStart + kLinePixels - 1) / kLinePixels * kLinePixels - lineStart);
    }
    reaches.push_back(reach);
  }
  JoinOverlapping(reaches);
  for (const HostRect& reach : reaches) {
    scaler_.Scale(screen.Pixels(), screen.Pitch(), reach, origin, pitch);
    if (!everything) {
      written.push_back(HostRect{box_.left + reach.left, box_.top + reach.top, box_.left + reach.right,
                                 box_.top + reach.bottom});
    }
  }
  return written;
}

}  // namespace host
