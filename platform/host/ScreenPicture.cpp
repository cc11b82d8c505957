#include "platform/host/ScreenPicture.h"

#include <algorithm>
#include <cstring>

namespace host {

ScreenPicture::ScreenPicture() : pixels_(static_cast<size_t>(kWidth) * kHeight, 0) {}

void ScreenPicture::Mark(int tileX, int tileY) {
  if (tile_[tileY][tileX]) return;
  tile_[tileY][tileX] = true;
  ++changed_;
}

void ScreenPicture::Copy(const FrameView& frame, const HostRect& rect) {
  const int left = std::max(0, rect.left), top = std::max(0, rect.top);
  const int right = std::min({rect.right, frame.width, kWidth});
  const int bottom = std::min({rect.bottom, frame.height, kHeight});
  if (!frame.bits || left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    const int srcRow = frame.bottomUp ? frame.height - 1 - y : y;
    const auto* src = reinterpret_cast<const uint32_t*>(frame.bits + static_cast<ptrdiff_t>(srcRow) * frame.pitch);
    uint32_t* dst = &pixels_[static_cast<size_t>(y) * kWidth];
    // A row that is the same throughout changes nothing: one comparison of it
    // all, rather than one of each tile.
    if (std::memcmp(dst + left, src + left, static_cast<size_t>(right - left) * 4) == 0) continue;
    const int tileY = y / kTileHeight;
    // Tile by tile: a tile already marked is copied without comparing.
    for (int x = left; x < right;) {
      const int tileX = x / kTileWidth;
      const int end = std::min(right, (tileX + 1) * kTileWidth);
      const size_t bytes = static_cast<size_t>(end - x) * 4;
      if (tile_[tileY][tileX] || std::memcmp(dst + x, src + x, bytes) != 0) {
        std::memcpy(dst + x, src + x, bytes);
        Mark(tileX, tileY);
      }
      x = end;
    }
  }
}

void ScreenPicture::Clear() {
  for (int y = 0; y < kHeight; ++y) {
    uint32_t* row = &pixels_[static_cast<size_t>(y) * kWidth];
    for (int tileX = 0; tileX < kTilesAcross; ++tileX) {
      uint32_t* tile = row + tileX * kTileWidth;
      if (tile_[y / kTileHeight][tileX]) {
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
  for (int ty = 0; ty < kTilesDown; ++ty)
    for (int tx = 0; tx < kTilesAcross; ++tx) Mark(tx, ty);
}

std::vector<HostRect> ScreenPicture::TakeChanged() {
  std::vector<HostRect> out;
  if (changed_ == 0) return out;
  // Runs of changed tiles in each tile row; a run whose columns match a run of
  // the row above grows that rectangle downwards.
  std::vector<size_t> open;  // indices into `out` of rectangles ending at the row above
  for (int ty = 0; ty < kTilesDown; ++ty) {
    std::vector<size_t> next;
    for (int tx = 0; tx < kTilesAcross;) {
      if (!tile_[ty][tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < kTilesAcross && tile_[ty][end]) tile_[ty][end++] = false;
      const HostRect run{tx * kTileWidth, ty * kTileHeight, end * kTileWidth, (ty + 1) * kTileHeight};
      auto same = std::find_if(open.begin(), open.end(), [&](size_t i) {
        return out[i].left == run.left && out[i].right == run.right;
      });
      if (same != open.end()) {
        out[*same].bottom = run.bottom;
        next.push_back(*same);
      } else {
        out.push_back(run);
        next.push_back(out.size() - 1);
      }
      tx = end;
    }
    open = std::move(next);
  }
  changed_ = 0;
  return out;
}

}  // namespace host
