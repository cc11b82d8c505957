#pragma once
// A picture made of cel draws recorded in the order they were made: each of its
// rows holds the spans of every draw that touches the row, one draw's after the
// other's, so that drawing the picture gives each pixel the very operations the
// draws would have given it, in the same order, and so the very same colour.
// Drawing it is one pass over its rows instead of a pass over each cel: a text
// keeps its glyphs this way between changes.

#include <cstdint>
#include <vector>

#include "framework/qorRect.h"
#include "platform/resources/DecodedCel.h"

class PixelBuffer;

class qorSpanPicture {
 public:
  /// Nothing recorded, `width` x `height` pixels.
  void Reset(int32_t width, int32_t height);
  /// Records the source rectangle of `cel` (cel coordinates) drawn to the
  /// destination rectangle (picture coordinates), both the same size and
  /// clipped together, to the picture as to the cel.
  void Add(const DecodedCel& cel, const qorRECT& dest, const qorRECT& source);
  /// Leaves out of every row what a later copy or fill covers. The picture
  /// then draws the same as its draws only at full opacity (an opacity below
  /// it blends the covering spans too, so what they cover shows through).
  void DropCovered();

  /// Draws the source rectangle of the picture (picture coordinates) to the
  /// destination rectangle of the buffer, clipped together, with DrawOpacity.
  void Draw(PixelBuffer* buffer, const qorRECT& dest, const qorRECT& source) const;

  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  /// The spans recorded (after DropCovered, those left).
  size_t SpanCount() const;
  bool IsEmpty() const { return SpanCount() == 0; }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint32_t> colours_;
  /// Each row's spans in draw order; their `first` indexes colours_.
  std::vector<std::vector<DecodedSpan>> rows_;
};
