/*
 * Wraps one Cairo surface and context for drawing, then converts the pixels to straight alpha in
 * ToImage. Source setters and path builders change the context's state, and the caller fills or
 * strokes afterwards; the pixel helpers paint at once. Lettering goes through WalkText, which
 * takes a FreeType face from the calling thread's cache and hands glyphs with their pen positions
 * to a callback: TextPath turns them into Cairo path segments, TextWidth uses just the final pen.
 * A font that does not load comes back from WalkText as -1, which the two callers turn into false
 * and 0.
 */
#include "tools/data/Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include "tools/data/GlyphFont.h"

namespace {

// Atomic because the caches of several threads add to the one counter; it rises after FT_New_Face
// succeeds, so failed loads do not count.
std::atomic<int64_t> g_fontFileLoads{0};

// The three channel helpers ignore the top byte, so alpha has to be passed separately.
double Red(uint32_t c) { return ((c >> 16) & 0xff) / 255.0; }
double Green(uint32_t c) { return ((c >> 8) & 0xff) / 255.0; }
double Blue(uint32_t c) { return (c & 0xff) / 255.0; }

/// The faces of the lettering, each font file found and loaded once per
/// thread (FreeType faces are not shared between threads) and kept until the
/// thread ends: a catalogue letters thousands of texts in a handful of fonts.
class FaceCache {
 public:
  // Faces go before the library: FT_Done_FreeType frees the faces it still owns, and releasing
  // them afterwards would touch freed memory.
  ~FaceCache() {
    for (auto& [name, face] : faces_) {
      if (face) FT_Done_Face(face);
    }
    if (library_) FT_Done_FreeType(library_);
  }
  /// The face of the font file `name` set at `size` pixels per em; null when it
  /// does not load (which is remembered too).
  FT_Face Get(const std::string& name, double size) {
    auto it = faces_.find(name);
    // A failed load is stored as a null face, so a missing font costs one search per thread, not
    // one per text.
    if (it == faces_.end()) it = faces_.emplace(name, Load(name)).first;
    FT_Face face = it->second;
    if (!face) return nullptr;
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: size 24 gives 1536.
    // The face is shared by all sizes of that font, so the size is set again on every call and an
    // earlier pointer to the same face changes with it.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72) != 0) return nullptr;
    return face;
  }

 private:
  FT_Face Load(const std::string& name) {
    const std::string path = FindFontFile(name);
    if (path.empty()) return nullptr;
    // The library starts with the first font file that is found. Resetting the pointer on failure
    // keeps the destructor from releasing it and lets the next font name try again.
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) return nullptr;
    ++g_fontFileLoads;
    return face;
  }

  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
};

FaceCache& Faces() {
  // Built on a thread's first lettering and destroyed when that thread ends, so no lock is needed
  // around the faces.
  thread_local FaceCache cache;
  return cache;
}

/// State of an outline being turned into a Cairo path.
struct PathWalk {
  cairo_t* cr;
  double x, y;         // pen origin in pixels
  double lastX, lastY; // current point in outline units
  double X(FT_Pos v) const { return x + v / 64.0; }
  // Outline units are 1/64 pixel with y pointing up, while Cairo's y points down, hence the minus:
  // with the baseline at y = 29, a point at v = 64 lands on 28.
  double Y(FT_Pos v) const { return y - v / 64.0; }
};

int MoveTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWalk*>(user);
  // FreeType contours close implicitly, so the previous one is closed here before the next begins;
  // otherwise a stroke would miss its last edge. TextPath closes the final contour.
  cairo_close_path(w->cr);
  cairo_move_to(w->cr, w->X(to->x), w->Y(to->y));
  w->lastX = to->x;
  w->lastY = to->y;
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWalk*>(user);
  cairo_line_to(w->cr, w->X(to->x), w->Y(to->y));
  w->lastX = to->x;
  w->lastY = to->y;
  return 0;
}
int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWalk*>(user);
  // The quadratic curve as a cubic one.
  const double c1x = w->lastX + 2.0 / 3.0 * (c->x - w->lastX), c1y = w->lastY + 2.0 / 3.0 * (c->y - w->lastY);
  // Both cubic control points lie two thirds of the way from an end point to the quadratic control
  // point. On one axis, start 0, control 96 and end 192 give 64 and 128. This is why every
  // callback must keep lastX and lastY current.
  const double c2x = to->x + 2.0 / 3.0 * (c->x - to->x), c2y = to->y + 2.0 / 3.0 * (c->y - to->y);
  cairo_curve_to(w->cr, w->x + c1x / 64.0, w->y - c1y / 64.0, w->x + c2x / 64.0, w->y - c2y / 64.0, w->X(to->x),
                 w->Y(to->y));
  w->lastX = to->x;
  w->lastY = to->y;
  return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWalk*>(user);
  cairo_curve_to(w->cr, w->X(c1->x), w->Y(c1->y), w->X(c2->x), w->Y(c2->y), w->X(to->x), w->Y(to->y));
  w->lastX = to->x;
  w->lastY = to->y;
  return 0;
}

}  // namespace

Canvas::Canvas(int32_t width, int32_t height) : width_(width), height_(height) {
  // The surface is at least 1 x 1, while width_ and height_ keep the requested size, which is what
  // ToImage returns.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
  cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

RgbaImage Canvas::ToImage() const {
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface_);
  RgbaImage out(width_, height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int32_t y = 0; y < height_; ++y) {
    // The stride is in bytes and may exceed width * 4, so rows are found through it and not by
    // counting pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int32_t x = 0; x < width_; ++x) {
      const uint32_t p = row[x];  // premultiplied 0xAARRGGBB
      const uint32_t a = p >> 24;
      uint8_t* d = out.At(x, y);
      // Leaves the pixel as the image was created and avoids dividing by zero below.
      if (a == 0) continue;
      // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives (16320 +
      // 64) / 128 = 128. The cap keeps the result within a byte.
      auto un = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
      d[0] = un((p >> 16) & 0xff);
      d[1] = un((p >> 8) & 0xff);
      d[2] = un(p & 0xff);
      d[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

void Canvas::SetColour(uint32_t colour, double alpha) {
  cairo_set_source_rgba(cr_, Red(colour), Green(colour), Blue(colour), alpha);
}

void Canvas::SetGradient(double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const ColourStop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, Red(s.colour), Green(s.colour), Blue(s.colour), s.alpha);
  cairo_set_source(cr_, p);
  // The context holds its own reference to the pattern, so this drops just the local one.
  cairo_pattern_destroy(p);
}

void Canvas::SetRadial(double cx, double cy, double r, std::initializer_list<ColourStop> stops) {
  // The inner circle has radius 0, so stop 0 is the centre; beyond r Cairo carries on with the
  // last stop's colour.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  for (const ColourStop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, Red(s.colour), Green(s.colour), Blue(s.colour), s.alpha);
  cairo_set_source(cr_, p);
  cairo_pattern_destroy(p);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so that the corners cannot overlap: a 40 x 10 box
  // with r = 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Without a fresh sub-path the first arc would be joined by a line to the current point. The
  // straight sides come from Cairo joining one arc to the next.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Canvas::Rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Canvas::FillPixels(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, double alpha) {
  if (w <= 0 || h <= 0) return;
  // Source and antialiasing are restored afterwards, so the caller's colour survives. The path is
  // not part of the saved state, so call this with no path pending.
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  SetColour(colour, alpha);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::Bevel(int32_t x, int32_t y, int32_t w, int32_t h, int32_t depth, uint32_t light, uint32_t dark,
                   double alpha) {
  for (int32_t i = 0; i < depth; ++i) {
    const int32_t l = x + i, t = y + i, r = x + w - 1 - i, b = y + h - 1 - i;
    // Stops once a ring would be one pixel thick or less: a 4 x 4 box takes two rings whatever the
    // depth.
    if (r <= l || b <= t) break;
    // The four strips share no pixel, so a translucent bevel does not darken at its corners. In a
    // 4 x 4 box the first ring is 3 + 2 + 4 + 3 = 12 pixels; the top-right and bottom-left corners
    // go to the dark colour.
    FillPixels(l, t, r - l, 1, light, alpha);      // top
    FillPixels(l, t + 1, 1, b - t - 1, light, alpha);  // left
    FillPixels(l, b, r - l + 1, 1, dark, alpha);   // bottom
    FillPixels(r, t, 1, b - t, dark, alpha);       // right
  }
}

void Canvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, double alpha) {
  FillPixels(x, y, w, 1, colour, alpha);
  FillPixels(x, y + h - 1, w, 1, colour, alpha);
  // The sides leave out the top and bottom rows, which already cover the corners; at h = 2 their
  // height is 0 and FillPixels draws nothing.
  FillPixels(x, y + 1, 1, h - 2, colour, alpha);
  FillPixels(x + w - 1, y + 1, 1, h - 2, colour, alpha);
}

namespace {
/// Walks the glyphs of `text` (kerned, unhinted), calling `glyph` with the pen
/// position of each; the pen's end, or -1 when the font does not load.
template <typename F>
double WalkText(const std::string& face, double size, const std::string& text, F glyph) {
  const FT_Face loaded = Faces().Get(face, size);
  if (!loaded) return -1;
  double pen = 0;
  FT_UInt previous = 0;
  // Text is read byte by byte as character codes 0 to 255, so a multi-byte UTF-8 sequence would
  // come out as several glyphs. The unsigned type keeps codes above 127 from turning negative.
  for (unsigned char c : text) {
    const FT_UInt index = FT_Get_Char_Index(loaded, c);
    // Index 0 means that the font lacks the character, so such a glyph takes no part in kerning.
    if (previous && index && FT_HAS_KERNING(loaded)) {
      FT_Vector k;
      if (FT_Get_Kerning(loaded, previous, index, FT_KERNING_UNFITTED, &k) == 0) pen += k.x / 64.0;
    }
    if (FT_Load_Glyph(loaded, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
    // The callback must use the slot at once: loading the next glyph overwrites it.
    glyph(loaded->glyph, pen);
    pen += loaded->glyph->advance.x / 64.0;
    previous = index;
  }
  return pen;
}
}  // namespace

bool Canvas::TextPath(const std::string& face, double size, double x, double y, const std::string& text) {
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  return WalkText(face, size, text, [&](FT_GlyphSlot slot, double pen) {
           // A glyph without an outline adds no path, but WalkText still advances the pen past it.
           if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
           PathWalk walk{cr_, x + pen, y, 0, 0};
           // Leaves no current point, so the close in the first MoveTo has no effect on a path the
           // caller had open.
           cairo_new_sub_path(cr_);
           FT_Outline_Decompose(&slot->outline, &funcs, &walk);
           cairo_close_path(cr_);
         }) >= 0;
}

int64_t Canvas::FontFileLoads() { return g_fontFileLoads.load(); }

double Canvas::TextWidth(const std::string& face, double size, const std::string& text) {
  // Turns the -1 of a font that does not load into 0.
  return std::max(0.0, WalkText(face, size, text, [](FT_GlyphSlot, double) {}));
}

uint32_t MixColour(uint32_t a, uint32_t b, double t) {
  auto mix = [t](uint32_t x, uint32_t y) {
    // One operand becomes a double before subtracting, since unsigned 100 - 200 would wrap: from
    // 200 to 100 at t = 0.25 gives 175. A t outside 0..1 extrapolates and is then clamped to a
    // byte.
    return static_cast<uint32_t>(std::lround(std::clamp(x + (static_cast<double>(y) - x) * t, 0.0, 255.0)));
  };
  return (mix((a >> 16) & 0xff, (b >> 16) & 0xff) << 16) | (mix((a >> 8) & 0xff, (b >> 8) & 0xff) << 8) |
         mix(a & 0xff, b & 0xff);
}
