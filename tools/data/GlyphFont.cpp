#include "tools/data/GlyphFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "framework/qorFont.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/PictureCodec.h"

namespace {

/// Unicode of the Windows Latin-1 codes 0x80 to 0x9f (0 where the code page has
/// no character).
constexpr uint16_t kCp1252High[32] = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

/// The Unicode character of a code, 0 for control codes and gaps.
uint32_t CodeToUnicode(int32_t code) {
  if (code < 0x20 || code == 0x7f) return 0;
  if (code >= 0x80 && code < 0xa0) return kCp1252High[code - 0x80];
  return static_cast<uint32_t>(code);
}

/// Straight-alpha colour layer being composited.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

/// Puts colour `c` with coverage `a` over `d`.
void Over(Rgba* d, float r, float g, float b, float a) {
  if (a <= 0) return;
  const float outA = a + d->a * (1 - a);
  if (outA <= 0) return;
  d->r = (r * a + d->r * d->a * (1 - a)) / outA;
  d->g = (g * a + d->g * d->a * (1 - a)) / outA;
  d->b = (b * a + d->b * d->a * (1 - a)) / outA;
  d->a = outA;
}

float Channel(uint32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xff); }

/// A glyph rendered into its own cell: coverage of the letter's body.
struct RenderedGlyph {
  bool present = false;
  int32_t advance = 0;     // pen advance of the body, whole pixels
  int32_t inkLeft = 0;     // bitmap left edge relative to the pen
  int32_t inkTop = 0;      // bitmap top edge relative to the baseline (up positive)
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;
};

struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeLibrary() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

/// Columns of ink a letter may hang past its advance into the next letter's room.
constexpr int32_t kMaxOverhang = 2;

uint16_t Clamp16(int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 0xffff)); }

void PutU16(std::vector<uint8_t>* out, int32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

/// Coverage of the outline around a body: the body's coverage spread by a disc
/// of the outline's radius (solid out to the radius, fading over the next
/// pixel).
float OutlineCoverage(const std::vector<float>& body, int32_t w, int32_t h, int32_t x, int32_t y,
                      int32_t radius) {
  float best = 0;
  for (int32_t dy = -radius; dy <= radius; ++dy) {
    const int32_t sy = y + dy;
    if (sy < 0 || sy >= h) continue;
    for (int32_t dx = -radius; dx <= radius; ++dx) {
      const int32_t sx = x + dx;
      if (sx < 0 || sx >= w) continue;
      const float reach = std::clamp(radius + 1.0f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
      best = std::max(best, body[static_cast<size_t>(sy) * w + sx] * reach);
    }
  }
  // A stroke half a pixel wide still gets a solid outline.
  return std::min(1.0f, best * 2);
}

}  // namespace

std::string FindFontFile(const std::string& name) {
  std::vector<std::string> folders;
  if (const char* env = std::getenv("TAVLO_FONT_PATH")) {
    std::string list = env;
    size_t start = 0;
    while (start <= list.size()) {
      const size_t end = list.find(':', start);
      const std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!folder.empty()) folders.push_back(folder);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  for (const char* f : {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/dejavu",
                        "/usr/share/fonts/truetype/liberation", "/usr/local/share/fonts"})
    folders.push_back(f);
  std::error_code ec;
  for (const std::string& folder : folders) {
    const std::filesystem::path p = std::filesystem::path(folder) / name;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  // Last, anywhere under the system's font folder.
  const std::filesystem::path root = "/usr/share/fonts";
  if (std::filesystem::is_directory(root, ec)) {
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
    }
  }
  return "";
}

bool BuildFont(const FontSpec& spec, FontPayloads* out, std::string* error) {
  if (spec.outline < 0 || spec.shadowX < 0 || spec.shadowY < 0 || spec.size < 4 || spec.size > 200) {
    *error = "the font's size, outline or shadow is out of range";
    return false;
  }
  const std::string path = FindFontFile(spec.face);
  if (path.empty()) {
    *error = std::string("font file ") + spec.face + " not found";
    return false;
  }
  FreeTypeLibrary ft;
  if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0) {
    *error = "FreeType cannot load " + path;
    return false;
  }
  if (FT_Set_Char_Size(ft.face, 0, static_cast<FT_F26Dot6>(std::lround(spec.size * 64)), 72, 72) != 0) {
    *error = "FreeType cannot size " + path;
    return false;
  }
  if (spec.widthScale < 0.5 || spec.widthScale > 2.0) {
    *error = "the font's width scale is out of range";
    return false;
  }
  if (spec.widthScale != 1.0) {
    FT_Matrix condense{static_cast<FT_Fixed>(std::lround(spec.widthScale * 0x10000)), 0, 0, 0x10000};
    FT_Set_Transform(ft.face, &condense, nullptr);
  }
  const FT_Int32 loadFlags = spec.hinting ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;

  // Render every glyph's body.
  std::vector<RenderedGlyph> glyphs(kFontGlyphCount);
  int32_t ascent = static_cast<int32_t>((ft.face->size->metrics.ascender + 63) / 64);
  int32_t descent = static_cast<int32_t>((-ft.face->size->metrics.descender + 63) / 64);
  for (int32_t code = 0; code < kFontGlyphCount; ++code) {
    const uint32_t unicode = code == ' ' ? ' ' : CodeToUnicode(code);
    if (unicode == 0) continue;
    const FT_UInt index = FT_Get_Char_Index(ft.face, unicode);
    if (index == 0 || FT_Load_Glyph(ft.face, index, loadFlags) != 0) continue;
    const FT_GlyphSlot slot = ft.face->glyph;
    // The pen advances by whole pixels: the letter is moved by half the rounding
    // so that it sits in the middle of its rounded advance and the gaps between
    // letters stay even.
    const double exact = slot->linearHoriAdvance / 65536.0 * spec.widthScale;
    const int32_t advance = static_cast<int32_t>(std::lround(exact));
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround((advance - exact) / 2 * 64)), 0);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    }
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.width > 0) continue;
    RenderedGlyph& g = glyphs[static_cast<size_t>(code)];
    g.present = true;
    g.advance = advance;
    g.inkLeft = slot->bitmap_left;
    g.inkTop = slot->bitmap_top;
    g.width = static_cast<int32_t>(slot->bitmap.width);
    g.height = static_cast<int32_t>(slot->bitmap.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int32_t y = 0; y < g.height; ++y)
      for (int32_t x = 0; x < g.width; ++x)
        g.coverage[static_cast<size_t>(y) * g.width + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    // Plain letters may reach above the face's ascent; accents on capitals may
    // be cut instead of pushing every line down.
    if (code < 0x80 && g.height > 0) {
      ascent = std::max(ascent, g.inkTop);
      descent = std::max(descent, g.height - g.inkTop);
    }
  }
  if (!glyphs[' '].present) {
    *error = std::string("font file ") + spec.face + " has no blank";
    return false;
  }

  // A letter whose ink starts more than a column left of the pen is moved right
  // (a single faint column there, as the hook of a 'j' has, is let go). Ink
  // that then runs a little past the advance (round letters, antialiased edges)
  // hangs into the next letter's room: the font's extra columns hold it, as they
  // hold outlines and shadows, without moving the pen.
  auto shiftOf = [&](const RenderedGlyph& g) { return std::max(0, -g.inkLeft - 1); };
  auto inkRightOf = [&](const RenderedGlyph& g) { return shiftOf(g) + g.inkLeft + g.width; };
  int32_t overhang = 0;
  for (const RenderedGlyph& g : glyphs)
    if (g.present && g.width > 0) overhang = std::max(overhang, inkRightOf(g) - g.advance);
  overhang = std::clamp(overhang, 0, kMaxOverhang);

  // Cell geometry: the body sits `outline` pixels in from the box's left and
  // top; outline, shadow and overhang lie in the extra columns and rows.
  const int32_t o = spec.outline;
  const int32_t band = ascent + descent;
  const int32_t extraWidth = o + spec.shadowX + overhang;
  const int32_t extraHeight = o + spec.shadowY;
  const int32_t boxHeight = band + o;
  const int32_t cellHeight = boxHeight + extraHeight;
  const int32_t lineHeight = spec.lineHeight > 0 ? spec.lineHeight : band + o;

  struct Placed {
    int32_t x = 0, y = 0;     // cell's top-left in the sheet
    int32_t boxWidth = 0;
    int32_t shift = 0;        // columns the body is moved right to keep its ink in the cell
  };
  std::vector<Placed> placed(kFontGlyphCount);
  int32_t x = 0, y = 0, sheetWidth = 0;
  auto place = [&](int32_t code) {
    const RenderedGlyph& g = glyphs[static_cast<size_t>(code)];
    Placed& p = placed[static_cast<size_t>(code)];
    p.shift = shiftOf(g);
    // The box is the body's advance (plus the outline's left part); a letter whose
    // ink runs past the overhang too gets a wider box, so that nothing is cut.
    p.boxWidth = std::max({g.advance, inkRightOf(g) - overhang, 1}) + o;
    const int32_t cellWidth = p.boxWidth + extraWidth;
    if (x > 0 && x + cellWidth > kFontSheetWidth) {
      x = 0;
      y += cellHeight + 1;
    }
    p.x = x;
    p.y = y;
    x += cellWidth + 1;
    sheetWidth = std::max(sheetWidth, x);
  };
  for (int32_t code = 0; code < kFontGlyphCount; ++code)
    if (glyphs[static_cast<size_t>(code)].present) place(code);
  const int32_t sheetHeight = y + cellHeight;
  if (sheetWidth > 0xffff || sheetHeight > 0xffff) {
    *error = "the glyph sheet is too large";
    return false;
  }

  // Composite every glyph into the sheet.
  std::vector<Rgba> sheet(static_cast<size_t>(sheetWidth) * sheetHeight);
  const float fillTop[3] = {Channel(spec.top, 16), Channel(spec.top, 8), Channel(spec.top, 0)};
  const float fillBottom[3] = {Channel(spec.bottom, 16), Channel(spec.bottom, 8), Channel(spec.bottom, 0)};
  for (int32_t code = 0; code < kFontGlyphCount; ++code) {
    const RenderedGlyph& g = glyphs[static_cast<size_t>(code)];
    if (!g.present) continue;
    const Placed& p = placed[static_cast<size_t>(code)];
    const int32_t cw = p.boxWidth + extraWidth, ch = cellHeight;
    std::vector<float> body(static_cast<size_t>(cw) * ch, 0.0f);
    const int32_t left = o + p.shift + g.inkLeft;
    const int32_t top = o + ascent - g.inkTop;
    for (int32_t gy = 0; gy < g.height; ++gy) {
      for (int32_t gx = 0; gx < g.width; ++gx) {
        const int32_t cx = left + gx, cy = top + gy;
        if (cx < 0 || cy < 0 || cx >= cw || cy >= ch) continue;
        body[static_cast<size_t>(cy) * cw + cx] = g.coverage[static_cast<size_t>(gy) * g.width + gx] / 255.0f;
      }
    }
    std::vector<float> ring(body.size(), 0.0f);
    if (o > 0)
      for (int32_t cy = 0; cy < ch; ++cy)
        for (int32_t cx = 0; cx < cw; ++cx) ring[static_cast<size_t>(cy) * cw + cx] = OutlineCoverage(body, cw, ch, cx, cy, o);
    const bool shadow = spec.shadowX > 0 || spec.shadowY > 0;
    for (int32_t cy = 0; cy < ch; ++cy) {
      for (int32_t cx = 0; cx < cw; ++cx) {
        Rgba px;
        if (shadow) {
          const int32_t sx = cx - spec.shadowX, sy = cy - spec.shadowY;
          if (sx >= 0 && sy >= 0) {
            const size_t si = static_cast<size_t>(sy) * cw + sx;
            const float a = std::max(body[si], ring[si]) * (spec.shadowAlpha / 255.0f);
            Over(&px, Channel(spec.shadowColour, 16), Channel(spec.shadowColour, 8), Channel(spec.shadowColour, 0), a);
          }
        }
        const size_t i = static_cast<size_t>(cy) * cw + cx;
        if (o > 0)
          Over(&px, Channel(spec.outlineColour, 16), Channel(spec.outlineColour, 8), Channel(spec.outlineColour, 0), ring[i]);
        const float t = band > 1 ? std::clamp(static_cast<float>(cy - o) / static_cast<float>(band - 1), 0.0f, 1.0f) : 0.0f;
        Over(&px, fillTop[0] + (fillBottom[0] - fillTop[0]) * t, fillTop[1] + (fillBottom[1] - fillTop[1]) * t,
             fillTop[2] + (fillBottom[2] - fillTop[2]) * t, body[i]);
        sheet[static_cast<size_t>(p.y + cy) * sheetWidth + p.x + cx] = px;
      }
    }
  }

  ArtPicture picture;
  RgbaImage image(sheetWidth, sheetHeight);
  for (int32_t sy = 0; sy < sheetHeight; ++sy) {
    for (int32_t sx = 0; sx < sheetWidth; ++sx) {
      const Rgba& s = sheet[static_cast<size_t>(sy) * sheetWidth + sx];
      uint8_t* d = image.At(sx, sy);
      const uint8_t a = static_cast<uint8_t>(std::lround(std::clamp(s.a, 0.0f, 1.0f) * 255));
      if (a == 0) continue;
      d[0] = static_cast<uint8_t>(std::lround(std::clamp(s.r, 0.0f, 255.0f)));
      d[1] = static_cast<uint8_t>(std::lround(std::clamp(s.g, 0.0f, 255.0f)));
      d[2] = static_cast<uint8_t>(std::lround(std::clamp(s.b, 0.0f, 255.0f)));
      d[3] = a;
    }
  }
  picture.Add(std::move(image));
  if (!EncodePicture(picture, &out->glyphSheet, error)) return false;

  // The FONT payload. Codes without a glyph of their own (control codes, gaps of
  // the code page, characters the face lacks) share the blank's box, so that they
  // draw nothing and advance like a blank.
  out->font.clear();
  PutU16(&out->font, spec.glyphPicture);
  PutU16(&out->font, extraWidth);
  PutU16(&out->font, extraHeight);
  PutU16(&out->font, static_cast<int16_t>(spec.spacing));
  PutU16(&out->font, static_cast<int16_t>(lineHeight));
  PutU16(&out->font, kFontGlyphCount);
  for (int32_t code = 0; code < kFontGlyphCount; ++code) {
    const int32_t source = glyphs[static_cast<size_t>(code)].present ? code : ' ';
    const Placed& p = placed[static_cast<size_t>(source)];
    PutU16(&out->font, Clamp16(p.y));
    PutU16(&out->font, Clamp16(p.x));
    PutU16(&out->font, Clamp16(p.y + boxHeight - 1));
    PutU16(&out->font, Clamp16(p.x + p.boxWidth - 1));
  }
  return true;
}

bool ReadFontPayload(const std::vector<uint8_t>& payload, FontHeader* out) {
  // Read with the game's own reader, so the data build checks what the game sees.
  qorFontMetrics metrics;
  if (!metrics.Parse(payload.data(), static_cast<uint32_t>(payload.size()))) return false;
  const uint32_t stated = static_cast<uint32_t>(payload[10] | (payload[11] << 8));
  if (stated > metrics.header.glyphCount) return false;  // shorter than its glyph count
  out->glyphPicture = metrics.header.picture;
  out->extraWidth = metrics.header.extraWidth;
  out->extraHeight = metrics.header.extraHeight;
  out->spacing = metrics.header.spacing;
  out->lineHeight = metrics.header.lineHeight;
  out->boxes.resize(metrics.header.glyphCount);
  for (uint16_t i = 0; i < metrics.header.glyphCount; ++i) {
    const qorGlyphBox& b = metrics.glyphs[i];
    out->boxes[i] = {b.top, b.left, b.bottom, b.right};
  }
  return true;
}

RgbaImage RenderFontSample(const std::vector<uint8_t>& font, const std::vector<uint8_t>& sheet,
                           const std::string& text, uint32_t background) {
  FontHeader header;
  RgbaImage glyphs;
  if (!ReadFontPayload(font, &header) || !DecodeTexCel(sheet, 0, 0, &glyphs)) return RgbaImage(1, 1);
  auto advance = [&](uint8_t c) {
    if (c >= header.boxes.size()) return 0;
    const GlyphBox& b = header.boxes[c];
    return b.right - b.left + 1 + header.spacing;
  };
  int32_t width = 0, lineWidth = 0, lines = 1;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      lineWidth = 0;
      continue;
    }
    lineWidth += advance(c);
    width = std::max(width, lineWidth);
  }
  const int32_t boxHeight = header.boxes.empty() ? 0 : header.boxes[' '].bottom - header.boxes[' '].top + 1;
  RgbaImage out(std::max(1, width + header.extraWidth),
                std::max(1, header.lineHeight * (lines - 1) + boxHeight + header.extraHeight));
  for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
    out.pixels[i] = static_cast<uint8_t>(background >> 16);
    out.pixels[i + 1] = static_cast<uint8_t>(background >> 8);
    out.pixels[i + 2] = static_cast<uint8_t>(background);
    out.pixels[i + 3] = static_cast<uint8_t>(background >> 24);
  }
  int32_t penX = 0, penY = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      penX = 0;
      penY += header.lineHeight;
      continue;
    }
    if (c >= header.boxes.size()) continue;
    const GlyphBox& b = header.boxes[c];
    for (int32_t gy = 0; gy <= b.bottom - b.top + header.extraHeight; ++gy) {
      for (int32_t gx = 0; gx <= b.right - b.left + header.extraWidth; ++gx) {
        const int32_t sx = b.left + gx, sy = b.top + gy, dx = penX + gx, dy = penY + gy;
        if (sx >= glyphs.width || sy >= glyphs.height || dx < 0 || dy < 0 || dx >= out.width || dy >= out.height)
          continue;
        const uint8_t* s = glyphs.At(sx, sy);
        uint8_t* d = out.At(dx, dy);
        const int a = s[3];
        for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * a + d[k] * (255 - a)) / 255);
        d[3] = static_cast<uint8_t>(std::max<int>(d[3], a));
      }
    }
    penX += advance(c);
  }
  return out;
}
