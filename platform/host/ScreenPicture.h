#pragma once
// The host's copy of the 640x480 screen picture and what changed in it since it
// was last presented. Copying a part of the frame in compares it with what is
// there, tile by tile, so that only tiles whose pixels really differ are marked:
// an animation that redraws the same cel, or a large copied area in which two
// small things moved, costs a present of what changed and nothing more. A
// source that knows what it changed (a movie's changed rectangles) pastes it
// in without the comparison.

#include <cstdint>
#include <vector>

#include "platform/host/Host.h"

namespace host {

class ScreenPicture {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  // Tiles are narrow and shallow: a change a few rows deep across the screen
  // (a marquee's bulbs, a line of text) is scaled again a few rows deep, not in
  // a tall band, and bulbs that change among others that do not are scaled
  // again without the ones between. Runs of changed tiles along a row are
  // presented as one.
  static constexpr int kTileWidth = 8;
  static constexpr int kTileHeight = 4;
  static constexpr int kTilesAcross = kWidth / kTileWidth;
  static constexpr int kTilesDown = kHeight / kTileHeight;
  /// The most unchanged pixels a rectangle of changes takes in to grow over a
  /// run of changed tiles below it of other columns: about what a rectangle
  /// of its own would cost the present.
  static constexpr int kJoinSlack = 512;

  ScreenPicture();

  /// Copies `rect` (frame coordinates, top-down) of `frame` in; the part outside
  /// the picture or the frame is left out.
  void Copy(const FrameView& frame, const HostRect& rect);
  /// Copies `rect` of `frame` in as Copy does, but marks every tile it touches
  /// changed without comparing: for a source that knows the part changed.
  void Paste(const FrameView& frame, const HostRect& rect);
  /// Paints the whole picture black.
  void Clear();
  /// Marks the whole picture changed (the screen lost what it showed).
  void MarkAll();
  bool Changed() const { return changed_; }
  /// The changed parts as a few rectangles (runs of changed tiles, a run
  /// joined to the rectangle above it where that takes in few unchanged
  /// pixels), then forgets them.
  std::vector<HostRect> TakeChanged();

  /// Pixels {blue, green, red, spare}, top row first.
  const uint32_t* Pixels() const { return pixels_.data(); }
  const std::vector<uint32_t>& PixelVector() const { return pixels_; }
  int Pitch() const { return kWidth * 4; }

 private:
  /// One bit a tile of a tile row, tile x in word x / 64.
  static constexpr int kWordsAcross = (kTilesAcross + 63) / 64;
  using TileRow = uint64_t[kWordsAcross];

  /// `rect` clipped to the picture and the frame; false when nothing is left.
  static bool Clip(const FrameView& frame, const HostRect& rect, HostRect& clipped);
  static const uint32_t* SourceRow(const FrameView& frame, int y);
  bool Marked(int tileX, int tileY) const { return tiles_[tileY][tileX / 64] >> (tileX % 64) & 1; }
  void Mark(int tileX, int tileY);
  /// Marks tiles [firstX, endX) of tile row `tileY`.
  void MarkRun(int firstX, int endX, int tileY);

  std::vector<uint32_t> pixels_;
  TileRow tiles_[kTilesDown] = {};
  bool changed_ = false;
};

}  // namespace host
