#include "platform/host/ScreenPicture.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace host {

namespace {
static_assert(ScreenPicture::kWidth % ScreenPicture::kTileWidth == 0 &&
              ScreenPicture::kHeight % ScreenPicture::kTileHeight == 0);

/// Copies `count` pixels from `src` to `dst`; whether any of them differed.
inline bool CopyDiffering(const uint32_t* src, uint32_t* dst, int count) {
  uint32_t diff = 0;
  for (int i = 0; i < count; ++i) {
    diff |= src[i] ^ dst[i];
    dst[i] = src[i];
  }
  return diff != 0;
}

/// CopyDiffering() of one whole tile.
inline bool CopyDifferingTile(const uint32_t* src, uint32_t* dst) {
#if defined(__SSE2__)
  static_assert(ScreenPicture::kTileWidth == 8, "a tile is two 16-byte halves");
  const auto* from = reinterpret_cast<const __m128i*>(src);
  auto* to = reinterpret_cast<__m128i*>(dst);
  const __m128i s0 = _mm_loadu_si128(from), s1 = _mm_loadu_si128(from + 1);
  const __m128i diff = _mm_or_si128(_mm_xor_si128(s0, _mm_loadu_si128(to)), _mm_xor_si128(s1, _mm_loadu_si128(to + 1)));
  _mm_storeu_si128(to, s0);
  _mm_storeu_si128(to + 1, s1);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) != 0xFFFF;
#else
  return CopyDiffering(src, dst, ScreenPicture::kTileWidth);
#endif
}

/// The first tile at or after `from` that is marked (`marked`) or not, or the
/// end of the row.
template <size_t kWords>
int NextTile(const uint64_t (&row)[kWords], int from, bool marked, int end) {
  for (int x = from; x < end;) {
    const size_t w = static_cast<size_t>(x / 64);
    const uint64_t word = (marked ? row[w] : ~row[w]) & (~uint64_t{0} << (x % 64));
    if (word != 0) return std::min(end, static_cast<int>(w) * 64 + std::countr_zero(word));
    x = (static_cast<int>(w) + 1) * 64;
  }
  return end;
}
}  // namespace

ScreenPicture::ScreenPicture() : pixels_(static_cast<size_t>(kWidth) * kHeight, 0) {}

void ScreenPicture::Mark(int tileX, int tileY) {
  tiles_[tileY][tileX / 64] |= uint64_t{1} << (tileX % 64);
  changed_ = true;
}

void ScreenPicture::MarkRun(int firstX, int endX, int tileY) {
  for (int x = firstX; x < endX;) {
    const int w = x / 64, end = std::min(endX, (w + 1) * 64);
    const int count = end - x;
    const uint64_t bits = count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1) << (x % 64);
    tiles_[tileY][w] |= bits;
    x = end;
  }
  if (firstX < endX) changed_ = true;
}

bool ScreenPicture::Clip(const FrameView& frame, const HostRect& rect, HostRect& clipped) {
  clipped = HostRect{std::max(0, rect.left), std::max(0, rect.top), std::min({rect.right, frame.width, kWidth}),
                     std::min({rect.bottom, frame.height, kHeight})};
  return frame.bits && clipped.left < clipped.right && clipped.top < clipped.bottom;
}

const uint32_t* ScreenPicture::SourceRow(const FrameView& frame, int y) {
  const int srcRow = frame.bottomUp ? frame.height - 1 - y : y;
  return reinterpret_cast<const uint32_t*>(frame.bits + static_cast<ptrdiff_t>(srcRow) * frame.pitch);
}

void ScreenPicture::Copy(const FrameView& frame, const HostRect& rect) {
  HostRect r;
  if (!Clip(frame, rect, r)) return;
  const size_t bytes = static_cast<size_t>(r.Width()) * 4;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* src = SourceRow(frame, y);
    uint32_t* dst = &pixels_[static_cast<size_t>(y) * kWidth];
    // A row that is the same throughout changes nothing: one comparison of it
    // all, rather than one of each tile.
    if (std::memcmp(dst + r.left, src + r.left, bytes) == 0) continue;
    // Tile by tile, compared as it is copied: the partial tiles at the ends,
    // then the whole ones between, their marks gathered and set at once.
    const int tileY = y / kTileHeight;
    const int firstWhole = (r.left + kTileWidth - 1) / kTileWidth, endWhole = r.right / kTileWidth;
    if (firstWhole > endWhole) {  // within one tile
      if (CopyDiffering(src + r.left, dst + r.left, r.Width())) Mark(r.left / kTileWidth, tileY);
      continue;
    }
    if (r.left < firstWhole * kTileWidth &&
        CopyDiffering(src + r.left, dst + r.left, firstWhole * kTileWidth - r.left)) {
      Mark(firstWhole - 1, tileY);
    }
    if (r.right > endWhole * kTileWidth &&
        CopyDiffering(src + endWhole * kTileWidth, dst + endWhole * kTileWidth, r.right - endWhole * kTileWidth)) {
      Mark(endWhole, tileY);
    }
    TileRow marks = {};
    for (int tileX = firstWhole; tileX < endWhole; ++tileX) {
      const int at = tileX * kTileWidth;
      marks[tileX / 64] |= static_cast<uint64_t>(CopyDifferingTile(src + at, dst + at)) << (tileX % 64);
    }
    for (int w = 0; w < kWordsAcross; ++w) {
      tiles_[tileY][w] |= marks[w];
      changed_ = changed_ || marks[w] != 0;
    }
  }
}

void ScreenPicture::Paste(const FrameView& frame, const HostRect& rect) {
  HostRect r;
  if (!Clip(frame, rect, r)) return;
  const size_t bytes = static_cast<size_t>(r.Width()) * 4;
  for (int y = r.top; y < r.bottom; ++y) {
    std::memcpy(&pixels_[static_cast<size_t>(y) * kWidth + r.left], SourceRow(frame, y) + r.left, bytes);
  }
  const int firstX = r.left / kTileWidth, endX = (r.right + kTileWidth - 1) / kTileWidth;
  for (int tileY = r.top / kTileHeight; tileY * kTileHeight < r.bottom; ++tileY) MarkRun(firstX, endX, tileY);
}

void ScreenPicture::Clear() {
  for (int y = 0; y < kHeight; ++y) {
    uint32_t* row = &pixels_[static_cast<size_t>(y) * kWidth];
    for (int tileX = 0; tileX < kTilesAcross; ++tileX) {
      uint32_t* tile = row + tileX * kTileWidth;
      if (Marked(tileX, y / kTileHeight)) {
        std::fill(tile, tile + kTileWidth, 0u);
        continue;
      }
      if (std::any_of(tile, tile + kTileWidth, [](uint32_t p) { return p != 0; })) {
        std::fill(tile, tile + kTileWidth, 0u);
        Mark(tileX, y / kTileHeight);
      }
    }
  }
}

void ScreenPicture::MarkAll() {
  for (int ty = 0; ty < kTilesDown; ++ty) MarkRun(0, kTilesAcross, ty);
}

std::vector<HostRect> ScreenPicture::TakeChanged() {
  std::vector<HostRect> out;
  if (!changed_) return out;
  // Runs of changed tiles in each tile row. A run that overlaps a rectangle
  // ending at the row above grows it downwards, to the columns of both where
  // that adds few pixels that did not change: each rectangle costs the
  // present something of its own, so a round change (a bulb's glow) is one
  // rectangle, not one a tile row.
  const auto area = [](const HostRect& r) { return r.Width() * r.Height(); };
  std::vector<size_t> open, next;  // indices into `out` of rectangles ending at the row above, and this one
  for (int ty = 0; ty < kTilesDown; ++ty) {
    next.clear();
    for (int tx = NextTile(tiles_[ty], 0, true, kTilesAcross); tx < kTilesAcross;) {
      const int end = NextTile(tiles_[ty], tx, false, kTilesAcross);
      const HostRect run{tx * kTileWidth, ty * kTileHeight, end * kTileWidth, (ty + 1) * kTileHeight};
      auto grown = open.end();
      for (auto o = open.begin(); o != open.end(); ++o) {
        const HostRect& r = out[*o];
        if (r.left >= run.right || run.left >= r.right) continue;
        const HostRect both{std::min(r.left, run.left), r.top, std::max(r.right, run.right), run.bottom};
        if (area(both) - area(r) - area(run) <= kJoinSlack) grown = o;
        break;
      }
      if (grown != open.end()) {
        HostRect& r = out[*grown];
        r = HostRect{std::min(r.left, run.left), r.top, std::max(r.right, run.right), run.bottom};
        next.push_back(*grown);
        open.erase(grown);  // one run a rectangle
      } else {
        out.push_back(run);
        next.push_back(out.size() - 1);
      }
      tx = NextTile(tiles_[ty], end, true, kTilesAcross);
    }
    std::fill(std::begin(tiles_[ty]), std::end(tiles_[ty]), 0);
    std::swap(open, next);
  }
  changed_ = false;
  return out;
}

}  // namespace host
