#pragma once
// A bitmap font as a FONT resource describes it: a TEX picture holding the
// glyphs (loop 0, cel 0) and, per character code, the box of its glyph in that
// picture. The payload (little-endian) is a header of six words, then 8 bytes
// per glyph box:
//   0 u16 glyph picture (TEX id)   2 u16 extra width    4 u16 extra height
//   6 i16 spacing                  8 i16 line height   10 u16 glyph count
//   12 + 8 x i: glyph box i: top, left, bottom, right (u16 each, inclusive)
// A character's advance is right - left + 1 + spacing; what is drawn is the box
// plus `extra width` columns and `extra height` rows (room for outlines and
// shadows that do not move the pen).

#include <cstdint>

struct qorGlyphBox {
  uint16_t top = 0;
  uint16_t left = 0;
  uint16_t bottom = 0;
  uint16_t right = 0;
};

struct qorFontHeader {
  uint16_t picture = 0;
  uint16_t extraWidth = 0;
  uint16_t extraHeight = 0;
  int16_t spacing = 0;
  int16_t lineHeight = 0;
  uint16_t glyphCount = 0;
};

/// The metrics of one font: its header and up to 256 glyph boxes.
struct qorFontMetrics {
  /// Resource type code of fonts.
  static constexpr int32_t kFontType = 4;
  static constexpr uint32_t kHeaderBytes = 12;
  static constexpr uint32_t kGlyphBoxBytes = 8;
  /// Character codes 0 to 255: a font with more glyph boxes uses only these.
  static constexpr int32_t kMaxGlyphs = 256;

  qorFontHeader header;
  qorGlyphBox glyphs[kMaxGlyphs];

  /// Reads a FONT payload. Only the glyph boxes the payload really holds are
  /// taken (at most 256), and the glyph count says how many. False, leaving
  /// every field 0, when the payload is too short for its header.
  bool Parse(const uint8_t* data, uint32_t size);
  /// Everything 0 (no glyphs).
  void Clear();

  /// The font has a glyph for character `c`. A character at or above the glyph
  /// count draws nothing and advances nothing.
  bool HasGlyph(uint8_t c) const { return c < header.glyphCount; }
  /// The pen's move after `c`: right - left + 1 + spacing; 0 without a glyph.
  int32_t Advance(uint8_t c) const;
  /// The columns drawn for `c`: the box's width plus the extra width.
  int32_t DrawnWidth(uint8_t c) const;
};
