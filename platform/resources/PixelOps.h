#pragma once
// Operations on frame colours. A frame colour is a 32-bit pixel whose bytes are,
// in memory order, blue, green, red and a spare byte that is never read; every
// operation works per channel on blue, green and red and keeps the spare byte of
// the destination. `a` is an alpha or opacity 0-255; shifts round down.

#include <algorithm>
#include <cstdint>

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

/// BlendAlpha of every pixel of `dst` with the same pixel of `src`, each by the
/// alpha in its source's spare byte. Four pixels at a time where the processor
/// has 16-bit lanes: (dst x (256 - a) + src x a + 255) >> 8 is at most 65535,
/// so every channel is blended in a lane of its own with exactly the values of
/// one pixel at a time.
inline void BlendAlphaBySource(uint32_t* dst, const uint32_t* src, int32_t n) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i whole = _mm_set1_epi16(256);
  const __m128i roundUp = _mm_set1_epi16(255);
  const __m128i spare = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const auto blend = [&](__m128i d, __m128i s, __m128i a) {
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(whole, a)), _mm_mullo_epi16(s, a));
    return _mm_srli_epi16(_mm_add_epi16(sum, roundUp), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's alpha in both its words
    const __m128i low = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi32(a, a));
    const __m128i high = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi32(a, a));
    const __m128i out = _mm_or_si128(_mm_andnot_si128(spare, _mm_packus_epi16(low, high)), _mm_and_si128(spare, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) dst[i] = BlendAlpha(dst[i], src[i], static_cast<int>(src[i] >> 24));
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
