#pragma once
// A plain pixel buffer: the 640x480 frame of the main window is one. Rows lie
// bottom-up in memory (row 0, the top line, is the last row of the block), each
// `stride` bytes long, rounded up to a multiple of 4. Frame pixels are four bytes
// {blue, green, red, spare}; colours given to the drawing operations are u32 with
// red in the low byte, then green, blue and alpha in the high byte.

#include <cstdint>
#include <memory>

/// Blend modes of the drawing operations.
inline constexpr int32_t kBlendAlpha = 4;
inline constexpr int32_t kBlendAdd = 0x10;
inline constexpr int32_t kBlendMultiply = 0x20;

/// A drawing colour from its channels.
constexpr uint32_t MakeColour(int red, int green, int blue, int alpha = 255) {
  return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
         static_cast<uint32_t>(blue & 0xFF) << 16 | static_cast<uint32_t>(alpha & 0xFF) << 24;
}

class PixelBuffer {
 public:
  /// The bits start at 0 (black). A width or height below 1 makes an empty buffer.
  PixelBuffer(int32_t width, int32_t height, int32_t bytesPerPixel);
  ~PixelBuffer();
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
  /// Bytes from one row to the next below it: minus the stride.
  int32_t GetPitch() const { return rowStep_; }
  int32_t GetStride() const { return stride_; }
  /// Address of row y (0 = top); y is not checked.
  uint8_t* GetRow(int32_t y) { return row0_ + static_cast<intptr_t>(y) * rowStep_; }
  const uint8_t* GetRow(int32_t y) const { return row0_ + static_cast<intptr_t>(y) * rowStep_; }
  /// The start of the block (the bottom row).
  const uint8_t* GetBits() const { return reinterpret_cast<const uint8_t*>(bits_.get()); }

  /// Draws one pixel in blend mode `mode`, only inside the buffer. Alpha mode: 0
  /// leaves the pixel, 255 replaces it, anything between blends. Additive and
  /// multiplicative modes blend with the alpha. Other modes draw nothing.
  void SetPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode);
  /// Pixels x1..x2 (inclusive) of row y.
  void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode);
  /// Pixels y1..y2 (inclusive) of column x.
  void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode);
  /// The inclusive rectangle, row by row from y1.
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t mode);

  /// The frame colour at (x, y) (4-byte buffers; 0 outside).
  uint32_t GetPixel(int32_t x, int32_t y) const;

 private:
  /// Draws `count` pixels from `p` on (4-byte pixels).
  static void Span(uint8_t* p, int32_t count, uint32_t colour, int32_t mode);

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;
  int32_t rowStep_ = 0;
  int32_t bytesPerPixel_ = 0;
  /// Held as words so that whole pixels are read and written as what they are.
  std::unique_ptr<uint32_t[]> bits_;
  uint8_t* row0_ = nullptr;
};
