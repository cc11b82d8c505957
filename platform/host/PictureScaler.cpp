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
/// Rows at least this long (a cache line) are written past the caches: the
/// window's surface is read by the display, not by us, and a line stored the
/// usual way is first read from memory.
constexpr int kStreamedRow = 16;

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
#define TAVLO_SCALER_BLOCKS 1
/// The SSSE3 and AVX2 paths' blocks: eight window columns, 32 16-bit channels,
/// the block's twins of two columns in the order of PictureScaler's twin map.
constexpr int kBlockColumns = 8;
constexpr int kBlockLanes = 32;
constexpr int kTwinsPerBlock = 4;
/// The first column of each of a block's twins, and the first lane of each column.
constexpr int kTwinColumn[kTwinsPerBlock] = {0, 4, 2, 6};
constexpr int kColumnLane[kBlockColumns] = {0, 4, 16, 20, 8, 12, 24, 28};

/// Where twin t's picks lie in the twin map: its base's, then two picks on its
/// other's (two twins' bases, then their others', for the AVX2 path).
constexpr size_t TwinPicks(int t) { return static_cast<size_t>(32 * (t & ~1) + 16 * (t & 1)); }

/// Filters `count` twins across (the twin map's starts, picks and takes from
/// the first one's) into 16-bit channels: each channel is left + (right -
/// left) x weight / 256 rounded down, which one product gives to the bit
/// (PictureScaler's twin map says how).
__attribute__((target("ssse3"))) void TwinsAcrossSsse3(const uint32_t* in, const int32_t* starts,
                                                       const uint8_t* picks, const int16_t* takes, int count,
                                                       int16_t* out) {
  for (int t = 0; t < count; ++t) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + starts[t]));
    const auto* pick = reinterpret_cast<const __m128i*>(picks + TwinPicks(t));
    const __m128i base = _mm_shuffle_epi8(pixels, _mm_loadu_si128(pick));
    const __m128i other = _mm_shuffle_epi8(pixels, _mm_loadu_si128(pick + 2));
    const __m128i moved = _mm_mulhi_epi16(_mm_sub_epi16(base, other),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(takes) + t));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + t, _mm_add_epi16(base, moved));
  }
}

/// TwinsAcrossSsse3() two twins at a time, one in each 128-bit half.
__attribute__((target("avx2"))) void TwinsAcrossAvx2(const uint32_t* in, const int32_t* starts, const uint8_t* picks,
                                                     const int16_t* takes, int count, int16_t* out) {
  for (int t = 0; t < count; t += 2) {
    const __m256i pixels =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + starts[t]))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + starts[t + 1])), 1);
    // The picks of the two twins' bases, then of the others.
    const auto* pick = reinterpret_cast<const __m256i*>(picks + 32 * t);
    const __m256i base = _mm256_shuffle_epi8(pixels, _mm256_loadu_si256(pick));
    const __m256i other = _mm256_shuffle_epi8(pixels, _mm256_loadu_si256(pick + 1));
    const __m256i moved = _mm256_mulhi_epi16(_mm256_sub_epi16(base, other),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(takes + 8 * t)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * t), _mm256_add_epi16(base, moved));
  }
}

/// The mix down of two filtered rows by `weight` of the lower, as upper +
/// (lower - upper) x weight / 256 rounded down, with one product: below half
/// way mulhi(lower - upper, 256 weight) added to the upper, from half way on
/// mulhi(lower - upper, 256 (weight - 256)) added to the lower, whose
/// factors always fit 16 bits.
struct DownMix {
  explicit DownMix(int weight) : fromLower(weight >= 128), take(static_cast<short>(256 * (weight >= 128 ? weight - 256 : weight))) {}
  bool fromLower;
  short take;
};

/// A twin's eight channels of two filtered rows mixed down, `take` the
/// DownMix's in every lane.
template <bool kFromLower>
inline __m128i TwinDown(const int16_t* upper, const int16_t* lower, __m128i take) {
  const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
  return _mm_add_epi16(kFromLower ? low : up, _mm_mulhi_epi16(_mm_sub_epi16(low, up), take));
}

/// `count` blocks of two filtered rows mixed down into eight window pixels
/// each, the spare byte 255; `stream` stores past the caches (`out` then
/// 32-byte aligned).
template <bool kFromLower>
void BlocksDown128(const int16_t* upper, const int16_t* lower, short take, int count, uint32_t* out, bool stream) {
  const __m128i takes = _mm_set1_epi16(take);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  const auto twin = [&](int k) { return TwinDown<kFromLower>(upper + 8 * k, lower + 8 * k, takes); };
  for (int b = 0; b < count; ++b, upper += kBlockLanes, lower += kBlockLanes, out += kBlockColumns) {
    // Twins 0 and 2 are columns 0 to 3, twins 1 and 3 columns 4 to 7.
    const __m128i first = _mm_or_si128(_mm_packus_epi16(twin(0), twin(2)), opaque);
    const __m128i second = _mm_or_si128(_mm_packus_epi16(twin(1), twin(3)), opaque);
    auto* to = reinterpret_cast<__m128i*>(out);
    if (stream) {
      _mm_stream_si128(to, first);
      _mm_stream_si128(to + 1, second);
    } else {
      _mm_storeu_si128(to, first);
      _mm_storeu_si128(to + 1, second);
    }
  }
}

void BlocksDownSse2(const int16_t* upper, const int16_t* lower, DownMix mix, int count, uint32_t* out, bool stream) {
  (mix.fromLower ? BlocksDown128<true> : BlocksDown128<false>)(upper, lower, mix.take, count, out, stream);
}

/// TwinDown() of two twins at once.
template <bool kFromLower>
__attribute__((target("avx2"))) inline __m256i TwinsDown(const int16_t* upper, const int16_t* lower, __m256i take) {
  const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
  return _mm256_add_epi16(kFromLower ? low : up, _mm256_mulhi_epi16(_mm256_sub_epi16(low, up), take));
}

/// Copies a row of mixed pixels into the window past the caches as it is
/// mixed, in whole cache lines (a line partly stored so would be read from
/// memory to be completed); the partial lines at its ends are stored as usual.
class StreamedRow {
 public:
  StreamedRow(const uint32_t* in, uint32_t* out, int count)
      : in_(in), out_(out), count_(count),
        lead_(std::min(count, static_cast<int>((64 - (reinterpret_cast<uintptr_t>(out) & 63)) & 63) / 4)),
        linesEnd_(lead_ + (count - lead_) / 16 * 16) {}
  /// Stores the whole lines among the first `mixed` pixels not yet stored.
  void Flush(int mixed) {
    if (done_ < lead_ && mixed >= lead_) {
      std::copy(in_, in_ + lead_, out_);
      done_ = lead_;
    }
    for (; done_ >= lead_ && done_ + 16 <= std::min(mixed, linesEnd_); done_ += 16) {
      for (int k = 0; k < 4; ++k) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(out_ + done_) + k,
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_ + done_) + k));
      }
    }
  }
  /// Stores what is left once the whole row is mixed.
  void Finish() {
    Flush(count_);
    std::copy(in_ + done_, in_ + count_, out_ + done_);
  }

 private:
  const uint32_t* in_;
  uint32_t* out_;
  int count_, lead_, linesEnd_;
  int done_ = 0;
};

/// BlocksDown128() a block at a time: twins 0 and 1 in one register, 2 and 3
/// in another, so that packing them within their halves puts the columns in order.
template <bool kFromLower>
__attribute__((target("avx2"))) void BlocksDown256(const int16_t* upper, const int16_t* lower, short take, int count,
                                                    uint32_t* out, bool stream) {
  const __m256i takes = _mm256_set1_epi16(take);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
  for (int b = 0; b < count; ++b, upper += kBlockLanes, lower += kBlockLanes, out += kBlockColumns) {
    const __m256i pixels = _mm256_or_si256(
        _mm256_packus_epi16(TwinsDown<kFromLower>(upper, lower, takes), TwinsDown<kFromLower>(upper + 16, lower + 16, takes)),
        opaque);
    if (stream) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(out), pixels);
    } else {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels);
    }
  }
}

void BlocksDownAvx2(const int16_t* upper, const int16_t* lower, DownMix mix, int count, uint32_t* out, bool stream) {
  (mix.fromLower ? BlocksDown256<true> : BlocksDown256<false>)(upper, lower, mix.take, count, out, stream);
}
#endif

bool ProcessorHas(ScalerPath path) {
#if defined(TAVLO_SCALER_BLOCKS)
  if (path == ScalerPath::kSsse3) return __builtin_cpu_supports("ssse3");
  if (path == ScalerPath::kAvx2) return __builtin_cpu_supports("avx2");
#endif
  return path == ScalerPath::kScalar;
}

std::atomic<ScalerPath>& PathInUse() {
  static std::atomic<ScalerPath> path{SupportedScalerPaths().back()};
  return path;
}

[[maybe_unused]] bool UseAvx2() { return PathInUse().load(std::memory_order_relaxed) == ScalerPath::kAvx2; }
[[maybe_unused]] bool UseBlocks() { return PathInUse().load(std::memory_order_relaxed) >= ScalerPath::kSsse3; }
[[maybe_unused]] bool UseSse2() { return PathInUse().load(std::memory_order_relaxed) != ScalerPath::kScalar; }

/// The two picture rows last filtered across, kept while the window rows
/// below still need them.
template <class Lane>
class FilteredRows {
 public:
  explicit FilteredRows(size_t lanes) : rows_{std::vector<Lane>(lanes), std::vector<Lane>(lanes)} {}
  /// Picture row `sourceRow` filtered across, by `filter(sourceRow, out)` unless held.
  template <class Filter>
  const Lane* Get(int sourceRow, const Filter& filter) {
    for (int k = 0; k < 2; ++k) {
      if (held_[k] == sourceRow) return rows_[k].data();
    }
    // Replace the row that lies above the other: rows only move downwards.
    const int k = held_[0] < held_[1] ? 0 : 1;
    filter(sourceRow, rows_[k].data());
    held_[k] = sourceRow;
    return rows_[k].data();
  }

 private:
  std::vector<Lane> rows_[2];
  int held_[2] = {-1, -1};
};

/// out[i] = Mix(upper[i], lower[i], weight) | opaque for `count` pixels.
void MixRows(const uint32_t* upper, const uint32_t* lower, int weight, uint32_t* out, int count) {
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
  for (const ScalerPath path : {ScalerPath::kSsse3, ScalerPath::kAvx2}) {
    if (ProcessorHas(path)) paths.push_back(path);
  }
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
  if (sourceWidth_ >= 2) {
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
  }
#if defined(TAVLO_SCALER_BLOCKS)
  // A twin's four pixels start at its first column's left one, or end at the
  // picture's right edge. Each column's channel is base + mulhi(base - other,
  // take): below half way the base is the left pixel and the take -256
  // weight, from half way on the base is the right one and the take 256
  // (weight - 256), so that the factors always fit 16 bits. A clamped
  // column's one pixel is both, with no take.
  const size_t blocks = sourceWidth_ >= 4 ? columns_.size() / kBlockColumns : 0;
  twinStarts_.assign(blocks * kTwinsPerBlock, -1);
  twinPicks_.assign(blocks * kTwinsPerBlock * 32, 0x80);
  twinTakes_.assign(blocks * kTwinsPerBlock * 8, 0);
  blockReady_.assign(blocks, 0);
  for (size_t b = 0; b < blocks; ++b) {
    bool ready = true;
    for (int k = 0; k < kTwinsPerBlock; ++k) {
      const int twin = static_cast<int>(b) * kTwinsPerBlock + k;
      const Tap* pair = &columns_[b * kBlockColumns + static_cast<size_t>(kTwinColumn[k])];
      const int start = std::min(pair[0].first, sourceWidth_ - 4);
      bool fits = true;
      for (int j = 0; j < 2; ++j) {
        const Tap& t = pair[j];
        const bool fromRight = t.weight >= 128;
        const int base = (fromRight ? t.second : t.first) - start, other = (fromRight ? t.first : t.second) - start;
        if (std::min(base, other) < 0 || std::max(base, other) > 3) fits = false;
        for (int channel = 0; channel < 4; ++channel) {
          const size_t lane = static_cast<size_t>(j * 4 + channel);
          twinPicks_[TwinPicks(twin) + lane * 2] = static_cast<uint8_t>(std::clamp(base, 0, 3) * 4 + channel);
          twinPicks_[TwinPicks(twin) + 32 + lane * 2] = static_cast<uint8_t>(std::clamp(other, 0, 3) * 4 + channel);
          twinTakes_[static_cast<size_t>(twin) * 8 + lane] =
              static_cast<int16_t>(fromRight ? 256 * (t.weight - 256) : -256 * t.weight);
        }
      }
      if (fits) twinStarts_[static_cast<size_t>(twin)] = start;
      ready = ready && fits;
    }
    blockReady_[b] = ready ? 1 : 0;
  }
#endif
}

HostRect PictureScaler::Reach(const HostRect& source) const {
  if (width_ <= 0 || height_ <= 0 || sourceWidth_ <= 0 || sourceHeight_ <= 0) return HostRect{};
  if (source.left >= source.right || source.top >= source.bottom) return HostRect{};
  // The window pixels whose taps take a changed pixel: the taps only move on
  // along a row or a column, so they lie from the first whose farther tap
  // reaches the change to the last whose nearer tap lies before its end.
  const auto span = [](const std::vector<Tap>& taps, int from, int to, int& first, int& end) {
    const auto farthest = [](const Tap& t) { return t.weight > 0 ? t.second : t.first; };
    first = static_cast<int>(std::partition_point(taps.begin(), taps.end(),
                                                  [&](const Tap& t) { return farthest(t) < from; }) -
                             taps.begin());
    end = static_cast<int>(std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.first < to; }) -
                           taps.begin());
  };
  HostRect reach;
  span(columns_, source.left, source.right, reach.left, reach.right);
  span(rows_, source.top, source.bottom, reach.top, reach.bottom);
  if (reach.left >= reach.right || reach.top >= reach.bottom) return HostRect{};
  return reach;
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
#if defined(TAVLO_SCALER_BLOCKS)
  if (UseBlocks() && !blockReady_.empty()) {
    ScaleByBlocks(source, sourcePitch, HostRect{left, top, right, bottom}, dest, destPitch);
    return;
  }
#endif
  // Each picture row is filtered across once into the window's columns and
  // kept while the window rows below still need it; the rows are then mixed.
  const int span = right - left;
  FilteredRows<uint32_t> across(static_cast<size_t>(span));
  const auto filter = [&](int sourceRow, uint32_t* out) {
    const uint32_t* in = row(source, sourcePitch, sourceRow);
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
      for (; x + 4 <= right; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - left)), _mm_packus_epi16(two(x), two(x + 2)));
      }
    }
#endif
    for (; x < right; ++x) {
      const Tap& tx = taps[x];
      out[x - left] = Mix(in[tx.first], in[tx.second], tx.weight);
    }
  };
  for (int y = top; y < bottom; ++y) {
    auto* out = const_cast<uint32_t*>(row(dest, destPitch, y)) + left;
    const Tap& ty = rows_[static_cast<size_t>(y)];
    const uint32_t* upper = across.Get(ty.first, filter);
    const uint32_t* lower = across.Get(ty.second, filter);
    if (ty.weight == 0) {
      OpaqueCopy(upper, out, span);
    } else {
      MixRows(upper, lower, ty.weight, out, span);
    }
  }
}

#if defined(TAVLO_SCALER_BLOCKS)
void PictureScaler::AcrossByBlocks(const uint32_t* in, int firstBlock, int endBlock, int16_t* out) const {
  const int ready = static_cast<int>(blockReady_.size());
  for (int b = firstBlock; b < endBlock;) {
    int16_t* lanes = out + (b - firstBlock) * kBlockLanes;
    if (b < ready && blockReady_[static_cast<size_t>(b)]) {
      // A run of blocks whose twins all have their pixels, at once.
      int end = b + 1;
      while (end < endBlock && end < ready && blockReady_[static_cast<size_t>(end)]) ++end;
      const int twin = b * kTwinsPerBlock;
      (UseAvx2() ? TwinsAcrossAvx2 : TwinsAcrossSsse3)(in, &twinStarts_[static_cast<size_t>(twin)],
                                                       &twinPicks_[TwinPicks(twin)],
                                                       &twinTakes_[static_cast<size_t>(twin) * 8],
                                                       (end - b) * kTwinsPerBlock, lanes);
      b = end;
      continue;
    }
    // Column by column: the last block of a window whose width is no multiple
    // of eight, or one whose taps spread wider than its twins read.
    for (int j = 0; j < kBlockColumns && b * kBlockColumns + j < width_; ++j) {
      const Tap& t = columns_[static_cast<size_t>(b * kBlockColumns + j)];
      for (int channel = 0; channel < 4; ++channel) {
        const auto at = [&](int x) { return static_cast<int>(in[x] >> (channel * 8) & 0xFFu); };
        lanes[kColumnLane[j] + channel] =
            static_cast<int16_t>((at(t.first) * (256 - t.weight) + at(t.second) * t.weight) >> 8);
      }
    }
    ++b;
  }
}

void PictureScaler::ScaleByBlocks(const uint32_t* source, int sourcePitch, const HostRect& rect, uint32_t* dest,
                                  int destPitch) const {
  const int left = rect.left, right = rect.right;
  const int firstBlock = left / kBlockColumns, endBlock = (right + kBlockColumns - 1) / kBlockColumns;
  FilteredRows<int16_t> across(static_cast<size_t>(endBlock - firstBlock) * kBlockLanes);
  const auto filter = [&](int sourceRow, int16_t* out) {
    AcrossByBlocks(reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(source) +
                                                     static_cast<ptrdiff_t>(sourceRow) * sourcePitch),
                   firstBlock, endBlock, out);
  };
  void (*const blocksDown)(const int16_t*, const int16_t*, DownMix, int, uint32_t*, bool) =
      UseAvx2() ? BlocksDownAvx2 : BlocksDownSse2;
  // The blocks wholly inside the rectangle go straight to the window, the
  // partial ones at its ends by way of a block of their own.
  const int wholeFirst = (left + kBlockColumns - 1) / kBlockColumns, wholeEnd = right / kBlockColumns;
  std::vector<uint32_t> mixed;
  for (int y = rect.top; y < rect.bottom; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<ptrdiff_t>(y) * destPitch);
    const Tap& ty = rows_[static_cast<size_t>(y)];
    const int16_t* upper = across.Get(ty.first, filter);
    const int16_t* lower = across.Get(ty.second, filter);
    const DownMix mix(ty.weight);
    const auto down = [&](int b, int count, uint32_t* to, bool stream) {
      const size_t at = static_cast<size_t>(b - firstBlock) * kBlockLanes;
      blocksDown(upper + at, lower + at, mix, count, to, stream);
    };
    const auto partial = [&](int b) {
      alignas(32) uint32_t pixels[kBlockColumns];
      down(b, 1, pixels, false);
      const int from = std::max(left, b * kBlockColumns), to = std::min(right, (b + 1) * kBlockColumns);
      std::copy(pixels + (from - b * kBlockColumns), pixels + (to - b * kBlockColumns), out + from);
    };
    if (wholeFirst > wholeEnd) {
      partial(firstBlock);  // the rectangle lies within one block
      continue;
    }
    if (left < wholeFirst * kBlockColumns) partial(firstBlock);
    uint32_t* whole = out + wholeFirst * kBlockColumns;
    // A row is stored past the caches, which the window's surface would only
    // sweep out, in whole cache lines: a line partly stored so would be read
    // from memory to be completed. Where the blocks do not
    // fall on 32-byte boundaries they are mixed into a row of their own first.
    if (right - left < kStreamedRow) {
      down(wholeFirst, wholeEnd - wholeFirst, whole, false);
    } else if ((reinterpret_cast<uintptr_t>(whole) & 31) == 0) {
      int b = wholeFirst;
      if ((reinterpret_cast<uintptr_t>(whole) & 63) != 0 && b < wholeEnd) down(b++, 1, whole, false);
      const int lines = (wholeEnd - b) / 2;
      down(b, lines * 2, out + b * kBlockColumns, true);
      b += lines * 2;
      if (b < wholeEnd) down(b, 1, out + b * kBlockColumns, false);
    } else {
      // A few blocks at a time, so that the stores to memory go on beside the mixing.
      constexpr int kBlocksAtOnce = 8;
      mixed.resize(static_cast<size_t>(wholeEnd - wholeFirst) * kBlockColumns);
      StreamedRow streamed(mixed.data(), whole, static_cast<int>(mixed.size()));
      for (int b = wholeFirst; b < wholeEnd; b += kBlocksAtOnce) {
        const int count = std::min(kBlocksAtOnce, wholeEnd - b);
        down(b, count, mixed.data() + (b - wholeFirst) * kBlockColumns, false);
        streamed.Flush((b + count - wholeFirst) * kBlockColumns);
      }
      streamed.Finish();
    }
    if (right > wholeEnd * kBlockColumns) partial(wholeEnd);
  }
  // The streamed stores are seen by others before anything stored after them.
  _mm_sfence();
}
#endif

}  // namespace host
