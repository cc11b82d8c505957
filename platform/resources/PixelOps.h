#pragma once
// Operations on frame colours. A frame colour is a 32-bit pixel whose bytes are,
// in memory order, blue, green, red and a spare byte that is never read; every
// operation works per channel on blue, green and red and keeps the spare byte of
// the destination. `a` is an alpha or opacity 0-255; shifts round down.

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pixel_detail {
inline int Ch(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xff); }
inline uint32_t Join(uint32_t keep, int b, int g, int r) {
  return (keep & 0xff000000u) | (static_cast<uint32_t>(r) << 16) |
         (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
inline int Add1(int d, int s, int a) { return std::min(255, d + ((s * a) >> 8)); }
inline int Multiply1(int d, int s, int a) { return (d * (255 - ((a * (255 - s)) >> 8))) >> 8; }
}  // namespace pixel_detail

/// dst - ((dst - src) x a >> 8) per channel. The same value is
/// ceil((dst x (256 - a) + src x a) / 256), which never goes negative and fits a
/// 16-bit lane, so red and blue are blended together in one word.
inline uint32_t BlendAlpha(uint32_t dst, uint32_t src, int a) {
  const uint32_t ua = static_cast<uint32_t>(a), na = 256 - ua;
  const uint32_t rb = (((dst & 0xff00ffu) * na + (src & 0xff00ffu) * ua + 0xff00ffu) >> 8) & 0xff00ffu;
  const uint32_t g = (((dst & 0xff00u) * na + (src & 0xff00u) * ua + 0xff00u) >> 8) & 0xff00u;
  return (dst & 0xff000000u) | rb | g;
}

/// Sets `n` pixels from `dst` on to `colour`, four at a time where the
/// processor has 128-bit stores.
inline void FillPixels(uint32_t* dst, int32_t n, uint32_t colour) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
#endif
  for (; i < n; ++i) dst[i] = colour;
}

/// Copies `n` pixels. A sprite's rows are mostly short runs, for which a call
/// of memcpy costs more than the copy: up to 16 pixels are moved in place, in
/// 128-bit moves from both ends that may overlap.
inline void CopyPixels(uint32_t* dst, const uint32_t* src, int32_t n) {
#if defined(__SSE2__)
  if (n >= 4 && n <= 16) {
    const auto load = [](const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const auto store = [](uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); };
    const __m128i first = load(src), last = load(src + n - 4);
    if (n > 8) {
      const __m128i second = load(src + 4), third = load(src + n - 8);
      store(dst + 4, second);
      store(dst + n - 8, third);
    }
    store(dst, first);
    store(dst + n - 4, last);
    return;
  }
#endif
  if (n < 4) {
    if (n & 2) std::memcpy(dst, src, 2 * sizeof *dst);
    if (n & 1) dst[n - 1] = src[n - 1];
    return;
  }
  std::memcpy(dst, src, static_cast<size_t>(n) * sizeof *dst);
}

#if defined(__SSE2__)
namespace pixel_detail {
inline constexpr uint32_t kSpareByte = 0xff000000u;

/// BlendAlpha of two 16-bit-lane pixels `d` with two `s`, by the alphas in the
/// lanes of `a`: (d x (256 - a) + s x a + 255) >> 8 is at most 65535, so each
/// channel is blended in a lane of its own with exactly the values of one
/// pixel at a time.
inline __m128i BlendLanes(__m128i d, __m128i s, __m128i a) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a)), _mm_mullo_epi16(s, a));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(255)), 8);
}

/// BlendAlpha of the first `kLanes` pixels (4, 2 or 1) of `d` with those of
/// `s`, each by the alpha in its source's spare byte; the spare bytes of `d`
/// are kept. Below three lanes the high two pixels are left out (they come out 0).
template <int kLanes = 4>
inline __m128i BlendBySourceAlpha(__m128i d, __m128i s) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = _mm_srli_epi32(s, 24);
  a = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's alpha in both its words
  const __m128i low = BlendLanes(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(a, a));
  const __m128i high =
      kLanes > 2 ? BlendLanes(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(a, a)) : zero;
  const __m128i spare = _mm_set1_epi32(static_cast<int>(kSpareByte));
  return _mm_or_si128(_mm_andnot_si128(spare, _mm_packus_epi16(low, high)), _mm_and_si128(spare, d));
}

/// Applies `op.template operator()<kLanes>(d, s)`, an operation of the first
/// `kLanes` pixels of the register `s` and the one at `d`, to the `n` pixels of
/// `dst` and `src`: four at a time, then two and one in the low lanes, never
/// touching a pixel past `n`.
template <typename Op>
inline void ForPixelsInLanes(uint32_t* dst, const uint32_t* src, int32_t n, Op op) {
  int32_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i* const d = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(d, op.template operator()<4>(d, s));
  }
  if (i + 2 <= n) {
    const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), op.template operator()<2>(&d, s));
    i += 2;
  }
  if (i < n) {
    const __m128i s = _mm_cvtsi32_si128(static_cast<int>(src[i]));
    const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
    dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(op.template operator()<1>(&d, s)));
  }
}

/// BlendBySourceAlpha as an operation of ForPixelsInLanes.
struct BlendOp {
  template <int kLanes>
  __m128i operator()(const __m128i* d, __m128i s) const {
    return BlendBySourceAlpha<kLanes>(_mm_loadu_si128(d), s);
  }
};
/// A copy of the lanes of alpha 255 (spare byte 0), a blend of the others; the
/// destination is read only when some lane blends.
struct CopyOrBlendOp {
  template <int kLanes>
  __m128i operator()(const __m128i* d, __m128i s) const {
    constexpr int kAllCopied = (1 << (4 * kLanes)) - 1;
    const __m128i spare = _mm_set1_epi32(static_cast<int>(kSpareByte));
    const __m128i copied = _mm_cmpeq_epi32(_mm_and_si128(s, spare), spare);
    const __m128i colour = _mm_andnot_si128(spare, s);
    if ((_mm_movemask_epi8(copied) & kAllCopied) == kAllCopied) return colour;
    const __m128i blended = BlendBySourceAlpha<kLanes>(_mm_loadu_si128(d), s);
    return _mm_or_si128(_mm_and_si128(copied, colour), _mm_andnot_si128(copied, blended));
  }
};
}  // namespace pixel_detail
#endif

/// BlendAlpha of every pixel of `dst` with the same pixel of `src`, each by the
/// alpha in its source's spare byte.
inline void BlendAlphaBySource(uint32_t* dst, const uint32_t* src, int32_t n) {
#if defined(__SSE2__)
  pixel_detail::ForPixelsInLanes(dst, src, n, pixel_detail::BlendOp{});
#else
  for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], src[i], static_cast<int>(src[i] >> 24));
#endif
}

/// Each pixel of `src` whose spare byte is 255 copied with a spare byte of 0,
/// every other one blended as BlendAlphaBySource does.
inline void CopyOrBlendBySource(uint32_t* dst, const uint32_t* src, int32_t n) {
#if defined(__SSE2__)
  pixel_detail::ForPixelsInLanes(dst, src, n, pixel_detail::CopyOrBlendOp{});
#else
  for (int32_t i = 0; i < n; ++i) {
    const int a = static_cast<int>(src[i] >> 24);
    dst[i] = a == 255 ? src[i] & ~0xff000000u : BlendAlpha(dst[i], src[i], a);
  }
#endif
}

/// min(255, dst + (src x a >> 8)) per channel.
inline uint32_t BlendAdd(uint32_t dst, uint32_t src, int a) {
  using namespace pixel_detail;
  return Join(dst, Add1(Ch(dst, 0), Ch(src, 0), a), Add1(Ch(dst, 8), Ch(src, 8), a),
              Add1(Ch(dst, 16), Ch(src, 16), a));
}

/// dst x (255 - (a x (255 - src) >> 8)) >> 8 per channel.
inline uint32_t BlendMultiply(uint32_t dst, uint32_t src, int a) {
  using namespace pixel_detail;
  return Join(dst, Multiply1(Ch(dst, 0), Ch(src, 0), a), Multiply1(Ch(dst, 8), Ch(src, 8), a),
              Multiply1(Ch(dst, 16), Ch(src, 16), a));
}

/// The source darkened by the destination (BlendMultiply of src by dst), then
/// added to the destination.
inline uint32_t BlendMultiplyAdd(uint32_t dst, uint32_t src, int a) {
  return BlendAdd(dst, BlendMultiply(src, dst, a), a);
}

/// Three colour bytes into a frame colour, byte for byte (spare byte 0).
inline uint32_t PackPixel(const uint8_t c[3]) {
  return static_cast<uint32_t>(c[0]) | (static_cast<uint32_t>(c[1]) << 8) |
         (static_cast<uint32_t>(c[2]) << 16);
}
/// The three colour bytes of a frame colour, byte for byte.
inline void UnpackPixel(uint32_t pixel, uint8_t c[3]) {
  c[0] = static_cast<uint8_t>(pixel);
  c[1] = static_cast<uint8_t>(pixel >> 8);
  c[2] = static_cast<uint8_t>(pixel >> 16);
}
/// Exchanges the first and third byte.
inline uint32_t SwapRedBlue(uint32_t c) {
  return (c & 0xff00ff00u) | ((c & 0xffu) << 16) | ((c >> 16) & 0xffu);
}
/// A frame colour as bytes red, green, blue, alpha 255 (red in the low byte).
inline uint32_t PixelToRgba(uint32_t pixel) { return (SwapRedBlue(pixel) & 0x00ffffffu) | 0xff000000u; }
/// The frame colour of red, green and blue.
inline uint32_t RgbToPixel(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(b) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(r) << 16);
}

// --- the inverse colour table of 8-bit screens ----------------------------------

inline constexpr int kInverseTableSize = 32768;
/// Entries farther than this in any channel are never taken as nearest.
inline constexpr int kNearestColourReach = 100;

/// Index of the entry of `palette` (256 red, green, blue entries) nearest to red,
/// green, blue: among entries within `reach` in every channel, the smallest sum of
/// squared differences, the earlier of equals; 0 when none is in reach.
uint8_t NearestColour(const uint8_t palette[256][3], int red, int green, int blue,
                      int reach = kNearestColourReach);
/// Fills the program's inverse table from 256 red, green, blue entries.
void BuildInverseColourTable(const uint8_t palette[256][3]);
/// The palette index for a colour, from the top five bits of each channel.
uint8_t InverseLookup(uint8_t red, uint8_t green, uint8_t blue);
/// The table itself: red5 x 1024 + green5 x 32 + blue5.
const uint8_t* InverseColourTable();
