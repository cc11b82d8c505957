#include "platform/host/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
/// Mix() of four pixel pairs at once, each channel widened to 16 bits: with
/// keep + take = 256 no product or sum leaves them, so the result is Mix()'s to
/// the bit. `keep` and `take` hold each pixel's weight in all four of its lanes.
inline __m128i MixFour(__m128i a, __m128i b, __m128i keepLow, __m128i takeLow, __m128i keepHigh, __m128i takeHigh) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), keepLow),
                                                   _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), takeLow)), 8);
  const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), keepHigh),
                                                    _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), takeHigh)), 8);
  return _mm_packus_epi16(low, high);
}
#endif

/// out[i] = Mix(upper[i], lower[i], weight) | opaque for `count` pixels.
void MixRows(const uint32_t* upper, const uint32_t* lower, int weight, uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= count; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(MixFour(a, b, keep, take, keep, take), opaque));
  }
#endif
  for (; i < count; ++i) out[i] = Mix(upper[i], lower[i], weight) | kOpaque;
}

/// out[i] = in[i] | opaque for `count` pixels.
void OpaqueCopy(const uint32_t* in, uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= count; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(a, opaque));
  }
#endif
  for (; i < count; ++i) out[i] = in[i] | kOpaque;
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
  columnLanes_.resize(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) {
    columnLanes_[i] = static_cast<uint64_t>(columns_[i].weight) * 0x0001000100010001ull;
  }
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
      OpaqueCopy(row(source, sourcePitch, y) + left, out + left, right - left);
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
    const Tap* taps = columns_.data();
    int x = left;
#if defined(__SSE2__)
    const __m128i full = _mm_set1_epi16(256);
    for (; x + 4 <= right; x += 4) {
      const Tap* t = taps + x;
      const __m128i a = _mm_set_epi32(static_cast<int>(in[t[3].first]), static_cast<int>(in[t[2].first]),
                                      static_cast<int>(in[t[1].first]), static_cast<int>(in[t[0].first]));
      const __m128i b = _mm_set_epi32(static_cast<int>(in[t[3].second]), static_cast<int>(in[t[2].second]),
                                      static_cast<int>(in[t[1].second]), static_cast<int>(in[t[0].second]));
      // Pixels 0 and 1 are the low half after widening, 2 and 3 the high: the
      // column map holds each column's weight in the four lanes of its channels.
      const __m128i takeLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columnLanes_.data() + x));
      const __m128i takeHigh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columnLanes_.data() + x + 2));
      const __m128i mixed = MixFour(a, b, _mm_sub_epi16(full, takeLow), takeLow, _mm_sub_epi16(full, takeHigh), takeHigh);
      // The spare byte is mixed too, where Mix() drops it: the rows' mix sets it.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - left)), mixed);
    }
#endif
    for (; x < right; ++x) {
      const Tap& tx = taps[x];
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
      OpaqueCopy(upper, out, span);
    } else {
      MixRows(upper, lower, ty.weight, out, span);
    }
  }
}

}  // namespace host
