#pragma once
// Bitmap fonts for the texts: a FONT resource and the TEX glyph sheet it cuts
// its glyphs from, rendered with FreeType from a scalable face.
//
// FONT payload (little-endian u16 words): glyph picture id, extra width, extra
// height, spacing (i16), line height (i16), glyph count, then per character code
// a glyph box {top, left, bottom, right}, right and bottom inclusive. A
// character advances the pen by right - left + 1 + spacing; the part drawn is
// the box plus `extra width` columns and `extra height` rows, which hold the
// outline and shadow that hang over the next character.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/TexWriter.h"

/// Character codes a font covers (0 to 255, the Windows Latin-1 code page).
inline constexpr int32_t kFontGlyphCount = 256;
/// Widest glyph sheet; glyphs wrap into further rows.
inline constexpr int32_t kFontSheetWidth = 512;

/// How one font looks. Colours are 0xRRGGBB.
struct FontSpec {
  /// TEX resource number of the glyph sheet.
  int32_t glyphPicture = 0;
  /// Font file name (looked for in the font folders, FindFontFile).
  const char* face = "";
  /// Size in pixels per em.
  double size = 12.0;
  /// Horizontal scale of the letters (below 1 condenses them to fit narrow
  /// boxes).
  double widthScale = 1.0;
  /// Fill colour at the top and at the bottom of the letters (a vertical
  /// gradient between them; equal for a flat colour).
  uint32_t top = 0x000000;
  uint32_t bottom = 0x000000;
  /// Outline around every letter, in pixels (0 for none).
  int32_t outline = 0;
  uint32_t outlineColour = 0x000000;
  /// Drop shadow offset in pixels, right and down (0, 0 for none).
  int32_t shadowX = 0;
  int32_t shadowY = 0;
  uint32_t shadowColour = 0x000000;
  uint8_t shadowAlpha = 255;
  /// Pixels added after every character.
  int32_t spacing = 0;
  /// Pixels from one line to the next; 0 takes the letters' own height.
  int32_t lineHeight = 0;
  /// Hinted outlines (crisper at small sizes).
  bool hinting = true;
};

/// The two payloads of a font.
struct FontPayloads {
  std::vector<uint8_t> font;
  std::vector<uint8_t> glyphSheet;
};

/// The path of a font file by its name: the folders of the environment variable
/// TAVLO_FONT_PATH (':' separated) first, then the system's font folders. ""
/// when it is nowhere.
std::string FindFontFile(const std::string& name);

/// Renders a font. False with `error` set when the face does not load or the
/// glyphs do not fit the format.
bool BuildFont(const FontSpec& spec, FontPayloads* out, std::string* error);

/// The glyph box of one character as the FONT payload holds it.
struct GlyphBox {
  int32_t top = 0;
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t right = 0;
};

/// A FONT payload read back.
struct FontHeader {
  int32_t glyphPicture = 0;
  int32_t extraWidth = 0;
  int32_t extraHeight = 0;
  int32_t spacing = 0;
  int32_t lineHeight = 0;
  std::vector<GlyphBox> boxes;
};
/// Reads a FONT payload; false when it is too short for its glyph count.
bool ReadFontPayload(const std::vector<uint8_t>& payload, FontHeader* out);

/// Draws `text` with a font as the game's texts lay it out (one line, left at 0,
/// top at 0) over `background` (0xAARRGGBB; alpha 0 for transparent): for
/// previews and checks of the data. Newlines start new lines.
RgbaImage RenderFontSample(const std::vector<uint8_t>& font, const std::vector<uint8_t>& sheet,
                           const std::string& text, uint32_t background);
