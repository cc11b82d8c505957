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
