/*
 * Allocates a zeroed bottom-up block of pixels and draws blended points, lines and rectangles into
 * it. The lines go through FillRect, which clips once and hands each row to Span; SetPixel does
 * its own bounds test first. Span checks no bounds, so clipping must come before it. Drawing and
 * GetPixel work on 4-byte pixels only.
 */
#include "platform/graphics/PixelBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/resources/PixelOps.h"

PixelBuffer::PixelBuffer(int32_t width, int32_t height, int32_t bytesPerPixel) {
  // The members stay zero or null here, so the drawing calls return at their bytesPerPixel_ test
  // and never reach row0_.
  if (width < 1 || height < 1 || bytesPerPixel < 1) return;
  width_ = width;
  height_ = height;
  bytesPerPixel_ = bytesPerPixel;
  // Rounds up to a multiple of 4: 5 pixels of 3 bytes make 15, stored as 16. The word count below
  // then divides evenly.
  stride_ = (width * bytesPerPixel + 3) & ~3;
  rowStep_ = -stride_;
  // Cleared, so that a frame shown before anything is drawn is black rather
  // than whatever the heap held.
  bits_.reset(new uint32_t[static_cast<size_t>(height) * stride_ / 4]());
  row0_ = reinterpret_cast<uint8_t*>(bits_.get()) + static_cast<size_t>(height - 1) * stride_;
}

PixelBuffer::~PixelBuffer() = default;

void PixelBuffer::Span(uint8_t* p, int32_t count, uint32_t colour, int32_t mode) {
  const int alpha = static_cast<int>(colour >> 24);
  // The source pixel: the colour's red, green and blue in frame order.
  const uint32_t src = RgbToPixel(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                  static_cast<uint8_t>(colour >> 16));
  uint32_t* px = reinterpret_cast<uint32_t*>(p);
  switch (mode) {
    case kBlendAlpha:
      if (alpha == 0) return;
      // An opaque colour does not depend on the old pixels, so the row is filled outright.
      if (alpha == 255) {
        FillPixels(px, count, src);
      } else {
        for (int32_t i = 0; i < count; ++i) px[i] = BlendAlpha(px[i], src, alpha);
      }
      return;
    case kBlendAdd:
      for (int32_t i = 0; i < count; ++i) px[i] = BlendAdd(px[i], src, alpha);
      return;
    case kBlendMultiply:
      for (int32_t i = 0; i < count; ++i) px[i] = BlendMultiply(px[i], src, alpha);
      return;
    default:
      return;
  }
}

void PixelBuffer::SetPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_ || bytesPerPixel_ != 4) return;
  Span(GetRow(y) + 4 * x, 1, colour, mode);
}

void PixelBuffer::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode) {
  FillRect(x1, y, x2, y, colour, mode);
}

void PixelBuffer::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode) {
  FillRect(x, y1, x, y2, colour, mode);
}

void PixelBuffer::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t mode) {
  // Pixel by pixel only inside the buffer; clipping first gives the same result.
  if (bytesPerPixel_ != 4) return;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 >= width_) x2 = width_ - 1;
  if (y2 >= height_) y2 = height_ - 1;
  // Catches reversed corners as well as rectangles wholly outside: at width 640, x1 = 700 stays
  // while x2 = 710 becomes 639.
  if (x1 > x2 || y1 > y2) return;
  for (int32_t y = y1; y <= y2; ++y) Span(GetRow(y) + 4 * x1, x2 - x1 + 1, colour, mode);
}

uint32_t PixelBuffer::GetPixel(int32_t x, int32_t y) const {
  // The 0 for a point outside looks the same as a black pixel with spare 0.
  if (x < 0 || x >= width_ || y < 0 || y >= height_ || bytesPerPixel_ != 4) return 0;
  uint32_t value;
  std::memcpy(&value, GetRow(y) + 4 * x, 4);
  return value;
}
