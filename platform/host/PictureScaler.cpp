#include "platform/host/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;

/// a + (b - a) x weight / 256 for each byte of two pixels (spare byte dropped).
inline uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  const uint32_t keep = static_cast<uint32_t>(256 - weight), take = static_cast<uint32_t>(weight);
  const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * take) >> 8) & 0xFF00FFu;
  const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * take) >> 8) & 0x00FF00u;
  return redBlue | green;
}
}  // namespace

HostRect LetterboxIn(int width, int height, int pictureWidth, int pictureHeight) {
  if (width <= 0 || height <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return HostRect{};
  // The wider side gets the borders; the picture fills the other exactly.
  if (static_cast<int64_t>(width) * pictureHeight > static_cast<int64_t>(height) * pictureWidth) {
    const int w = static_cast<int>(static_cast<int64_t>(pictureWidth) * height / pictureHeight);
    const int x = (width - w) / 2;
    return HostRect{x, 0, x + w, height};
  }
  const int h = static_cast<int>(static_cast<int64_t>(pictureHeight) * width / pictureWidth);
  const int y = (height - h) / 2;
  return HostRect{0, y, width, y + h};
}

std::vector<PictureScaler::Tap> PictureScaler::Taps(int source, int scaled) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(scaled, 0)));
  const double step = static_cast<double>(source) / scaled;
  for (int i = 0; i < scaled; ++i) {
    // The centre of scaled pixel i in picture coordinates, less half a pixel.
    const double at = (i + 0.5) * step - 0.5;
    Tap& t = taps[static_cast<size_t>(i)];
    if (at <= 0) {
      t = Tap{0, 0, 0};
    } else if (at >= source - 1) {
      t = Tap{source - 1, source - 1, 0};
    } else {
      const int first = static_cast<int>(std::floor(at));
      const int weight = static_cast<int>(std::lround((at - first) * 256));
      t = weight >= 256 ? Tap{first + 1, first + 1, 0} : Tap{first, first + 1, weight};
    }
  }
  return taps;
}

void PictureScaler::SetSizes(int sourceWidth, int sourceHeight, int width, int height) {
  if (sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && width == width_ && height == height_) return;
  sourceWidth_ = sourceWidth;
  sourceHeight_ = sourceHeight;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  columns_ = Taps(sourceWidth_, width_);
  rows_ = Taps(sourceHeight_, height_);
}

HostRect PictureScaler::Reach(const HostRect& source) const {
  if (width_ <= 0 || height_ <= 0 || sourceWidth_ <= 0 || sourceHeight_ <= 0) return HostRect{};
  // One picture pixel more on each side covers the filter's reach.
  const auto lo = [](int v, int scaled, int src) {
    return std::clamp(static_cast<int>(std::floor(static_cast<double>(v - 1) * scaled / src)) - 1, 0, scaled);
  };
  const auto hi = [](int v, int scaled, int src) {
    return std::clamp(static_cast<int>(std::ceil(static_cast<double>(v + 1) * scaled / src)) + 1, 0, scaled);
  };
  return HostRect{lo(source.left, width_, sourceWidth_), lo(source.top, height_, sourceHeight_),
                  hi(source.right, width_, sourceWidth_), hi(source.bottom, height_, sourceHeight_)};
}

void PictureScaler::Scale(const uint32_t* source, int sourcePitch, const HostRect& rect, uint32_t* dest,
                          int destPitch) const {
  const int left = std::max(0, rect.left), top = std::max(0, rect.top);
  const int right = std::min(rect.right, width_), bottom = std::min(rect.bottom, height_);
  if (!source || !dest || left >= right || top >= bottom) return;
  const auto row = [](const void* base, int pitch, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(base) + static_cast<ptrdiff_t>(y) * pitch);
  };
  const bool sameSize = width_ == sourceWidth_ && height_ == sourceHeight_;
  if (sameSize) {
    for (int y = top; y < bottom; ++y) {
      auto* out = const_cast<uint32_t*>(row(dest, destPitch, y));
      const uint32_t* in = row(source, sourcePitch, y);
      for (int x = left; x < right; ++x) out[x] = in[x] | kOpaque;
    }
    return;
  }
  // Each picture row is filtered across once into the window's columns and
  // kept while the window rows below still need it; the rows are then mixed.
  const int span = right - left;
  std::vector<uint32_t> across[2] = {std::vector<uint32_t>(static_cast<size_t>(span)),
                                     std::vector<uint32_t>(static_cast<size_t>(span))};
  int held[2] = {-1, -1};
  const auto filtered = [&](int sourceRow) -> const uint32_t* {
    for (int k = 0; k < 2; ++k) {
      if (held[k] == sourceRow) return across[k].data();
    }
    // Replace the row that lies above the other: rows only move downwards.
    const int k = held[0] < held[1] ? 0 : 1;
    const uint32_t* in = row(source, sourcePitch, sourceRow);
    uint32_t* out = across[k].data();
    for (int x = left; x < right; ++x) {
      const Tap& tx = columns_[static_cast<size_t>(x)];
      out[x - left] = Mix(in[tx.first], in[tx.second], tx.weight);
    }
    held[k] = sourceRow;
    return out;
  };
  for (int y = top; y < bottom; ++y) {
    auto* out = const_cast<uint32_t*>(row(dest, destPitch, y)) + left;
    const Tap& ty = rows_[static_cast<size_t>(y)];
    const uint32_t* upper = filtered(ty.first);
    const uint32_t* lower = filtered(ty.second);
    if (ty.weight == 0) {
      for (int i = 0; i < span; ++i) out[i] = upper[i] | kOpaque;
    } else {
      for (int i = 0; i < span; ++i) out[i] = Mix(upper[i], lower[i], ty.weight) | kOpaque;
    }
  }
}

}  // namespace host
