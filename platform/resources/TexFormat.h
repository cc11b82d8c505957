#pragma once
// The TEX picture format: a 256-colour palette and loops of cels, each cel a
// run-length encoded image whose rows are drawn straight into a frame.
//
// Payload: "tex ", "1001", 768 palette bytes (red, green, blue), u16 loopCount;
// per loop u16 celCount; per cel u16 width, u16 height, two u16 zeros, i16
// xOffset, i16 yOffset and height rows, each a u16 byte length and its runs. A run
// is u8 kind, u16 length in pixels and its data; a run of length 0 ends its row.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/resources/ByteOrder.h"

inline constexpr uint8_t kRunTransparent = 1;
inline constexpr uint8_t kRunOpaque = 2;
inline constexpr uint8_t kRunAlpha = 4;
inline constexpr uint8_t kRunFill = 8;
inline constexpr uint8_t kRunAdd = 0x10;
inline constexpr uint8_t kRunMultiply = 0x20;
inline constexpr uint8_t kRunMultiplyAdd = 0x40;

inline constexpr size_t kTexPaletteOffset = 8;
inline constexpr size_t kTexLoopCountOffset = 776;
inline constexpr size_t kTexRunHeaderSize = 3;
inline constexpr size_t kTexCelHeaderSize = 12;

/// The opacity of the cel being drawn: 255 normally; a view or text sets its own
/// just before drawing and sets it back to 255 right after.
inline uint8_t DrawOpacity = 255;

/// One row of a cel: its runs inside the payload.
struct TexRow {
  const uint8_t* runs = nullptr;
  uint16_t length = 0;
};

struct TexCel {
  int32_t width = 0;
  int32_t height = 0;
  int16_t reserved[2] = {0, 0};
  int16_t xOffset = 0;
  int16_t yOffset = 0;
  std::vector<TexRow> rows;
};

struct TexLoop {
  std::vector<TexCel> cels;
};

/// Bytes of data after a run's header; -1 for a kind not in the table.
int32_t TexRunDataSize(uint8_t kind, uint32_t length);

/// One run of a row as read: its kind, its length in pixels and its data.
struct TexRun {
  uint8_t kind = 0;
  int32_t length = 0;
  const uint8_t* data = nullptr;
};

/// Reads the runs of a row in order, never past its stored length. A walk ends at
/// the row's end, at a closing run (length 0) or at a damaged run: a kind not in
/// the table or data that does not fit in the row.
class TexRunReader {
 public:
  enum class Stop { kRowEnd, kClosed, kUnknownKind, kPastRow };

  TexRunReader(const uint8_t* runs, const uint8_t* end) : p_(runs), end_(end) {}
  explicit TexRunReader(const TexRow& row) : TexRunReader(row.runs, row.runs + row.length) {}

  /// The next run; false when the walk ends (Stopped() says why).
  bool Next(TexRun* run) {
    if (end_ - p_ < static_cast<ptrdiff_t>(kTexRunHeaderSize)) return Stops(Stop::kRowEnd);
    const uint8_t kind = p_[0];
    const int32_t length = LoadU16(p_ + 1);
    if (length == 0) return Stops(Stop::kClosed);
    const int32_t data = TexRunDataSize(kind, static_cast<uint32_t>(length));
    if (data < 0) return Stops(Stop::kUnknownKind);
    if (end_ - p_ - static_cast<ptrdiff_t>(kTexRunHeaderSize) < data) return Stops(Stop::kPastRow);
    *run = TexRun{kind, length, p_ + kTexRunHeaderSize};
    p_ += kTexRunHeaderSize + static_cast<size_t>(data);
    return true;
  }
  Stop Stopped() const { return stop_; }
  /// Where the walk stands: the header of the run that ended it, once it ended.
  const uint8_t* At() const { return p_; }

 private:
  bool Stops(Stop why) {
    stop_ = why;
    return false;
  }

  const uint8_t* p_;
  const uint8_t* end_;
  Stop stop_ = Stop::kRowEnd;
};

/// Builds the loop and row tables of a payload (nothing is copied; the tables
/// point into it). Every row and run is checked against the stored lengths and
/// the payload; on any fault the loops are left empty, a trace names it and the
/// result is false.
bool ParseTexture(const uint8_t* data, size_t size, std::vector<TexLoop>* loops);

/// The frame colours of a payload's palette (red, green, blue entries at offset
/// 8); all 0 when the payload is too short.
void TexPaletteColours(const uint8_t* data, size_t size, uint32_t colours[256]);

/// Writes `count` pixels of a row, starting at its column `x`, to consecutive
/// frame pixels at `dst`, by the run kinds and `DrawOpacity`. Never reads past the
/// row's stored length.
void DecodeTexRow(uint32_t* dst, const TexRow& row, int32_t x, int32_t count,
                  const uint32_t* colours);

/// What one cel pixel holds.
struct TexPixel {
  uint8_t index = 0;
  uint8_t kind = kRunTransparent;
  uint8_t alpha = 0;
};
/// The pixel at (x, y); transparent outside the cel or after a row's end.
TexPixel DecodeTexPixel(const TexCel& cel, int32_t x, int32_t y);
/// True for pixels of opaque and fill runs.
bool IsTexPixelSolid(const TexCel& cel, int32_t x, int32_t y);
/// The index of opaque and fill pixels, else 0.
uint8_t GetTexPixelIndex(const TexCel& cel, int32_t x, int32_t y);
