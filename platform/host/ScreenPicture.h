#pragma once
// The host's copy of the 640x480 screen picture and what changed in it since it
// was last presented. Copying a part of the frame in compares it with what is
// there, tile by tile, so that only tiles whose pixels really differ are marked:
// an animation that redraws the same cel, or a large copied area in which two
// small things moved, costs a present of what changed and nothing more.

#include <cstdint>
#include <vector>

#include "platform/host/Host.h"

namespace host {

class ScreenPicture {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  // Tiles are wide and shallow: a row of pixels is compared in long runs, and a
  // change a few rows deep across the screen (a marquee's bulbs, a line of
  // text) is scaled again a few rows deep, not in a tall band.
  static constexpr int kTileWidth = 32;
  static constexpr int kTileHeight = 4;
  static constexpr int kTilesAcross = kWidth / kTileWidth;
  static constexpr int kTilesDown = kHeight / kTileHeight;

  ScreenPicture();

  /// Copies `rect` (frame coordinates, top-down) of `frame` in; the part outside
  /// the picture or the frame is left out.
  void Copy(const FrameView& frame, const HostRect& rect);
  /// Paints the whole picture black.
  void Clear();
  /// Marks the whole picture changed (the screen lost what it showed).
  void MarkAll();
  bool Changed() const { return changed_ > 0; }
  /// The changed parts as a few rectangles (runs of changed tiles, runs of
  /// equal extent in successive tile rows joined), then forgets them.
  std::vector<HostRect> TakeChanged();

  /// Pixels {blue, green, red, spare}, top row first.
  const uint32_t* Pixels() const { return pixels_.data(); }
  const std::vector<uint32_t>& PixelVector() const { return pixels_; }
  int Pitch() const { return kWidth * 4; }

 private:
  void Mark(int tileX, int tileY);

  std::vector<uint32_t> pixels_;
  bool tile_[kTilesDown][kTilesAcross] = {};
  int changed_ = 0;
};

}  // namespace host
