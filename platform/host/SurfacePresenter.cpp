#include "platform/host/SurfacePresenter.h"

#include <algorithm>

namespace host {

namespace {
int64_t Area(const HostRect& r) { return static_cast<int64_t>(r.Width()) * r.Height(); }

HostRect Bounds(const HostRect& a, const HostRect& b) {
  return HostRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

/// Joins rectangles wherever the one around two of them is no larger than the
/// two together: the filter's reach makes the surface rectangles of
/// neighbouring changes overlap, and what overlaps would be scaled twice.
void JoinOverlapping(std::vector<HostRect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const HostRect both = Bounds(rects[i], rects[j]);
        if (Area(both) > Area(rects[i]) + Area(rects[j])) continue;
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
  std::vector<HostRect> reaches;
  reaches.reserve(areas.size());
  for (const HostRect& area : areas) {
    const HostRect reach = scaler_.Reach(area);
    if (reach.Width() > 0 && reach.Height() > 0) reaches.push_back(reach);
  }
  JoinOverlapping(reaches);
  uint32_t* origin = row(box_.top) + box_.left;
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
