#include "platform/host/PictureScaler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace host {

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
/// Rows at least this long are written past the caches.
constexpr int kStreamedRow = 256;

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

#if defined(__x86_64__) && defined(__GNUC__)
/// Eight pixels of MixRowsWide(), `keep` and `take` the weights in every lane.
__attribute__((target("avx2"))) inline __m256i MixEight(const uint32_t* upper, const uint32_t* lower, __m256i keep,
                                                        __m256i take) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
  const __m256i low = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), keep),
                                                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), take)), 8);
  const __m256i high = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), keep),
                                                          _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), take)), 8);
  return _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(kOpaque)));
}

/// MixRows() eight pixels at a time, on processors that have AVX2: each
/// 128-bit half widened, mixed and packed as MixFour() does it. A long row
/// goes to memory past the caches, which a whole window's picture would only
/// sweep out.
__attribute__((target("avx2"))) void MixRowsWide(const uint32_t* upper, const uint32_t* lower, int weight,
                                                 uint32_t* out, int count) {
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(256 - weight));
  const __m256i take = _mm256_set1_epi16(static_cast<short>(weight));
  int i = 0;
  if (count >= kStreamedRow) {
    // Up to a 32-byte boundary one by one, then streamed (Scale() fences the stores).
    for (; i < count && (reinterpret_cast<uintptr_t>(out + i) & 31) != 0; ++i) {
      out[i] = Mix(upper[i], lower[i], weight) | kOpaque;
    }
    for (; i + 8 <= count; i += 8) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), MixEight(upper + i, lower + i, keep, take));
    }
  }
  for (; i + 8 <= count; i += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), MixEight(upper + i, lower + i, keep, take));
  }
  for (; i < count; ++i) out[i] = Mix(upper[i], lower[i], weight) | kOpaque;
}

/// Window columns c, c+1 | c+4, c+5 filtered across from their pixel pairs
/// (PictureScaler's pair map), in a register's two halves, as 16-bit channels.
__attribute__((target("avx2"))) inline __m256i FourAcross(const uint32_t* in, const int* starts,
                                                          const uint16_t* weights, int c) {
  const __m256i zero = _mm256_setzero_si256();
  const auto* w = reinterpret_cast<const __m128i*>(weights);
  const auto pair = [in, starts](int i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + starts[i])); };
  const __m256i pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(c), pair(c + 1))),
                                                 _mm_unpacklo_epi64(pair(c + 4), pair(c + 5)), 1);
  const __m256i leftWeights = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(w + c)),
                                                      _mm_loadu_si128(w + c + 4), 1);
  const __m256i rightWeights = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(w + c + 1)),
                                                       _mm_loadu_si128(w + c + 5), 1);
  const __m256i first = _mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), leftWeights);
  const __m256i second = _mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), rightWeights);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(first, second), _mm256_unpackhi_epi64(first, second)),
                           8);
}

/// The filter across of window columns [x, right) into out[0...], eight at a
/// time: columns c..c+1 and c+4..c+5 in one register, c+2..c+3 and c+6..c+7 in
/// another, so that packing the halves puts them in order. Returns the first
/// column left for a narrower pass.
__attribute__((target("avx2"))) inline __m256i EightAcross(const uint32_t* in, const int* starts,
                                                           const uint16_t* weights, int x) {
  return _mm256_packus_epi16(FourAcross(in, starts, weights, x), FourAcross(in, starts, weights, x + 2));
}

/// Group g's eight columns (PictureScaler's group map): the eight picture
/// pixels read at once, each column's left and right pixel picked out of them,
/// widened, weighted and added as FourAcross() does it.
__attribute__((target("avx2"))) inline __m256i GroupAcross(const uint32_t* in, int start, const int32_t* lanes,
                                                           const uint16_t* weights) {
  const __m256i zero = _mm256_setzero_si256();
  const auto* w = reinterpret_cast<const __m256i*>(weights);
  const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + start));
  const __m256i leftLanes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes));
  const __m256i left = _mm256_permutevar8x32_epi32(pixels, leftLanes);
  const __m256i right = _mm256_permutevar8x32_epi32(pixels, _mm256_add_epi32(leftLanes, _mm256_set1_epi32(1)));
  const __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(left, zero), _mm256_loadu_si256(w)),
                                       _mm256_mullo_epi16(_mm256_unpacklo_epi8(right, zero), _mm256_loadu_si256(w + 1)));
  const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(left, zero), _mm256_loadu_si256(w + 2)),
                                        _mm256_mullo_epi16(_mm256_unpackhi_epi8(right, zero), _mm256_loadu_si256(w + 3)));
  return _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
}

/// The group map of PictureScaler, for FilterAcrossWide().
struct Groups {
  const int* starts;
  const int32_t* lanes;
  const uint16_t* weights;
};

__attribute__((target("avx2"))) int FilterAcrossWide(const uint32_t* in, const int* starts, const uint16_t* weights,
                                                     const Groups& groups, int x, int right, uint32_t* out) {
  const int from = x;
  // Eight columns up to the next group's start (a few of them done again there).
  if (x + 8 <= right && (x & 7) != 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), EightAcross(in, starts, weights, x));
    x = (x + 8) & ~7;
  }
  for (; x + 8 <= right; x += 8) {
    const int g = x >> 3;
    const int start = groups.starts[g];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (x - from)),
                        start >= 0 ? GroupAcross(in, start, groups.lanes + g * 8, groups.weights + g * 64)
                                   : EightAcross(in, starts, weights, x));
  }
  return x;
}

#endif

bool ProcessorHasAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

std::atomic<ScalerPath>& PathInUse() {
  static std::atomic<ScalerPath> path{SupportedScalerPaths().back()};
  return path;
}

[[maybe_unused]] bool UseAvx2() { return PathInUse().load(std::memory_order_relaxed) == ScalerPath::kAvx2; }
[[maybe_unused]] bool UseSse2() { return PathInUse().load(std::memory_order_relaxed) != ScalerPath::kScalar; }

/// out[i] = Mix(upper[i], lower[i], weight) | opaque for `count` pixels.
void MixRows(const uint32_t* upper, const uint32_t* lower, int weight, uint32_t* out, int count) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (UseAvx2()) {
    MixRowsWide(upper, lower, weight, out, count);
    return;
  }
#endif
  int i = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (const bool sse2 = UseSse2(); sse2 && i + 4 <= count; i += 4) {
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
  for (const bool sse2 = UseSse2(); sse2 && i + 4 <= count; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(a, opaque));
  }
#endif
  for (; i < count; ++i) out[i] = in[i] | kOpaque;
}
}  // namespace

std::vector<ScalerPath> SupportedScalerPaths() {
  std::vector<ScalerPath> paths{ScalerPath::kScalar};
#if defined(__SSE2__)
  paths.push_back(ScalerPath::kSse2);
  if (ProcessorHasAvx2()) paths.push_back(ScalerPath::kAvx2);
#endif
  return paths;
}

void ForceScalerPath(ScalerPath path) {
  // A path the processor lacks would stop the program on its first instruction.
  const ScalerPath fastest = SupportedScalerPaths().back();
  PathInUse().store(path > fastest ? fastest : path, std::memory_order_relaxed);
}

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
  // Each column's two taps are either neighbours or one pixel twice with no
  // weight on the second; the pair read is then the pixel and its neighbour,
  // the whole weight on the pixel. A picture one pixel wide has no pairs.
  pairStarts_.assign(columns_.size(), 0);
  pairWeights_.assign(columns_.size() * 8, 0);
  if (sourceWidth_ < 2) return;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const Tap& t = columns_[i];
    int start = t.first, keep = 256 - t.weight, take = t.weight;
    if (t.second == t.first && t.first == sourceWidth_ - 1) {
      start = t.first - 1;
      keep = 0;
      take = 256;
    }
    pairStarts_[i] = start;
    for (int lane = 0; lane < 4; ++lane) {
      pairWeights_[i * 8 + static_cast<size_t>(lane)] = static_cast<uint16_t>(keep);
      pairWeights_[i * 8 + 4 + static_cast<size_t>(lane)] = static_cast<uint16_t>(take);
    }
  }
  const size_t groups = columns_.size() / 8;
  groupStarts_.assign(groups, -1);
  groupLanes_.assign(groups * 8, 0);
  groupWeights_.assign(groups * 64, 0);
  // Where the picked pixels widen to: columns 0, 1, 4, 5 in the low half, 2, 3, 6, 7 in the high.
  constexpr int kWidened[8] = {0, 1, 8, 9, 2, 3, 10, 11};
  for (size_t g = 0; g < groups; ++g) {
    const int first = pairStarts_[g * 8];
    if (pairStarts_[g * 8 + 7] + 1 - first > 7 || first + 8 > sourceWidth_) continue;
    groupStarts_[g] = first;
    for (int c = 0; c < 8; ++c) {
      const size_t column = g * 8 + static_cast<size_t>(c);
      groupLanes_[g * 8 + static_cast<size_t>(c)] = pairStarts_[column] - first;
      const int at = kWidened[c] % 8 * 4, half = kWidened[c] / 8 * 32;
      for (int lane = 0; lane < 4; ++lane) {
        groupWeights_[g * 64 + static_cast<size_t>(half + at + lane)] = pairWeights_[column * 8 + static_cast<size_t>(lane)];
        groupWeights_[g * 64 + static_cast<size_t>(half + 16 + at + lane)] =
            pairWeights_[column * 8 + 4 + static_cast<size_t>(lane)];
      }
    }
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
    if (sourceWidth_ >= 2 && UseSse2()) {
      const __m128i zero = _mm_setzero_si128();
      const int* starts = pairStarts_.data();
      const auto* weights = reinterpret_cast<const __m128i*>(pairWeights_.data());
      // Two window pixels: each one's pair widened to 16 bits and weighted,
      // then the left and right halves added.
      const auto two = [&](int c) {
        const __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + starts[c])), zero);
        const __m128i q =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + starts[c + 1])), zero);
        const __m128i wp = _mm_mullo_epi16(p, _mm_loadu_si128(weights + c));
        const __m128i wq = _mm_mullo_epi16(q, _mm_loadu_si128(weights + c + 1));
        return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(wp, wq), _mm_unpackhi_epi64(wp, wq)), 8);
      };
      // The spare byte is mixed too, where Mix() drops it: the rows' mix sets it.
#if defined(__x86_64__) && defined(__GNUC__)
      if (UseAvx2()) {
        const Groups groups{groupStarts_.data(), groupLanes_.data(), groupWeights_.data()};
        x = FilterAcrossWide(in, starts, pairWeights_.data(), groups, x, right, out);
      }
#endif
      for (; x + 4 <= right; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - left)), _mm_packus_epi16(two(x), two(x + 2)));
      }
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
#if defined(__SSE2__)
  // The streamed stores are seen by others before anything stored after them.
  _mm_sfence();
#endif
}

}  // namespace host
