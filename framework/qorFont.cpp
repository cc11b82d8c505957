/*
 * Decodes a font's metrics from its little-endian payload and answers width questions from them.
 * Parse fills the header and the glyph boxes, and both width methods check the stored glyph count
 * through HasGlyph, so a character without a box measures 0.
 */
#include "framework/qorFont.h"

#include <algorithm>
#include <iterator>

namespace {
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
}  // namespace

void qorFontMetrics::Clear() {
  header = qorFontHeader{};
  std::fill(std::begin(glyphs), std::end(glyphs), qorGlyphBox{});
}

bool qorFontMetrics::Parse(const uint8_t* data, uint32_t size) {
  Clear();
  if (data == nullptr || size < kHeaderBytes) return false;
  header.picture = Word(data);
  header.extraWidth = Word(data + 2);
  header.extraHeight = Word(data + 4);
  header.spacing = static_cast<int16_t>(Word(data + 6));
  header.lineHeight = static_cast<int16_t>(Word(data + 8));
  const uint32_t present = (size - kHeaderBytes) / kGlyphBoxBytes;
  // The smallest of three bounds wins: a payload of 28 bytes holds (28 - 12) / 8 = 2 boxes, so a
  // declared count of 5 becomes 2.
  const uint32_t count = std::min<uint32_t>({Word(data + 10), present, static_cast<uint32_t>(kMaxGlyphs)});
  header.glyphCount = static_cast<uint16_t>(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* box = data + kHeaderBytes + kGlyphBoxBytes * i;
    glyphs[i] = qorGlyphBox{Word(box), Word(box + 2), Word(box + 4), Word(box + 6)};
  }
  return true;
}

int32_t qorFontMetrics::Advance(uint8_t c) const {
  if (!HasGlyph(c)) return 0;
  return glyphs[c].right - glyphs[c].left + 1 + header.spacing;
}

int32_t qorFontMetrics::DrawnWidth(uint8_t c) const {
  if (!HasGlyph(c)) return 0;
  return glyphs[c].right - glyphs[c].left + 1 + header.extraWidth;
}
