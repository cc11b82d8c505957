// tavlo-intro-frames: draws the intro movie's pictures, a short animated title
// in the house style (a chip rolls in, the dim lights come up, the gilded name
// grows into place under chasing marquee bulbs, a line of cards fans out, then
// everything fades to black), and writes them as raw 640x480 RGBA frames to
// one file for the movie encoder.
//
//   tavlo-intro-frames OUT.rgba [FRAMES_PER_SECOND] [SECONDS]

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

constexpr int32_t kW = 640, kH = 480;
// The hall's lights at the first picture: already dimly lit, so the title
// shows something the moment it starts, then comes up to full in 1.2 s.
constexpr double kFirstLight = 0.35;

double Smooth(double t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return t * t * (3 - 2 * t);
}

void Glow(Canvas& c, double x, double y, double r, uint32_t colour, double alpha) {
  c.SetRadial(x, y, r, {{0, colour, alpha}, {1, colour, 0}});
  cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
}

void DrawFrame(Canvas& c, double t, double length) {
  cairo_t* cr = c.cr();
  const double light = kFirstLight + (1 - kFirstLight) * Smooth(t / 1.2);
  c.Rect(0, 0, kW, kH);
  c.SetRadial(kW / 2.0, kH / 2.0, 460, {{0, MixColour(0x000000, 0x5b2d8e, light)}, {1, MixColour(0x000000, 0x12061a, light)}});
  cairo_fill(cr);
  // Two spotlights sweeping across.
  for (int32_t k = 0; k < 2; ++k) {
    const double x = kW / 2.0 + std::sin(t * 1.3 + k * 2.4) * 220;
    Glow(c, x, 240, 190, 0xffe6a0, 0.18 * light);
  }
  // The chip rolls in from the left and settles under the title.
  const double roll = Smooth((t - 0.3) / 1.4);
  const double cx = -60 + roll * (170 + 60), cy = 392;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, roll * 6 * M_PI);
  house::DrawChip(c, 0, 0, 34, house::kChipRed);
  cairo_restore(cr);
  // The marquee bulbs.
  const double bulbs = Smooth((t - 1.0) / 0.8);
  if (bulbs > 0) {
    int32_t n = 0;
    const int32_t phase = static_cast<int32_t>(t * 12);
    auto bulb = [&](double x, double y) {
      const bool lit = (n++ + phase) % 3 == 0;
      Glow(c, x, y, lit ? 7 : 3.5, lit ? 0xfff6c0 : 0xa08040, bulbs * (lit ? 1 : 0.6));
    };
    for (double x = 80; x <= 560; x += 16) bulb(x, 110);
    for (double y = 126; y <= 238; y += 16) bulb(560, y);
    for (double x = 560; x >= 80; x -= 16) bulb(x, 254);
    for (double y = 238; y >= 126; y -= 16) bulb(80, y);
  }
  // The name grows into place.
  const double title = Smooth((t - 1.4) / 1.0);
  if (title > 0) {
    cairo_push_group(cr);
    cairo_translate(cr, kW / 2.0, 200);
    const double s = 0.6 + 0.4 * title;
    cairo_scale(cr, s, s);
    cairo_translate(cr, -kW / 2.0, -200);
    house::DrawGildedText(c, house::kSerifBoldItalic, 64, kW / 2.0, 208, "Tavlo Casino", true, 2.5);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, title);
  }
  // A fan of cards and the line under it.
  const double fan = Smooth((t - 2.6) / 0.9);
  if (fan > 0) {
    static const char* kRanks[] = {"10", "J", "Q", "K", "A"};
    for (int32_t k = 0; k < 5; ++k) {
      cairo_save(cr);
      cairo_translate(cr, kW / 2.0, 440);
      cairo_rotate(cr, (k - 2) * 0.22 * fan);
      cairo_translate(cr, 0, -70);
      c.RoundedRect(-22, -32, 44, 64, 5);
      c.SetColour(0xffffff, fan);
      cairo_fill_preserve(cr);
      c.SetColour(0x303030, fan);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      const std::string rank = kRanks[k];
      const double w = Canvas::TextWidth(house::kSerifBold, 18, rank);
      c.TextPath(house::kSerifBold, 18, -w / 2, -6, rank);
      c.SetColour(k % 2 ? 0x101010 : 0xc01010, fan);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  const double line = Smooth((t - 3.2) / 0.8);
  if (line > 0) {
    const std::string text = "Take a seat - the tables are open";
    const double w = Canvas::TextWidth(house::kSerifBold, 22, text);
    c.TextPath(house::kSerifBold, 22, kW / 2.0 - w / 2, 300, text);
    c.SetColour(0xf0e0ff, line);
    cairo_fill(cr);
  }
  // Fade out over the last second.
  const double out = Smooth((t - (length - 1.0)) / 1.0);
  if (out > 0) {
    c.Rect(0, 0, kW, kH);
    c.SetColour(0x000000, out);
    cairo_fill(cr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tavlo-intro-frames OUT.rgba [FRAMES_PER_SECOND] [SECONDS]\n");
    return 2;
  }
  const int32_t fps = argc > 2 ? std::atoi(argv[2]) : 15;
  const double seconds = argc > 3 ? std::atof(argv[3]) : 6.0;
  if (fps <= 0 || seconds <= 0) return 2;
  const std::string tmp = std::string(argv[1]) + ".part";
  std::FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) {
    std::perror(tmp.c_str());
    return 1;
  }
  const int32_t frames = static_cast<int32_t>(seconds * fps + 0.5);
  bool ok = true;
  for (int32_t i = 0; i < frames && ok; ++i) {
    Canvas c(kW, kH);
    DrawFrame(c, i / static_cast<double>(fps), seconds);
    const RgbaImage image = c.ToImage();
    ok = std::fwrite(image.pixels.data(), 1, image.pixels.size(), out) == image.pixels.size();
  }
  ok = std::fclose(out) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "tavlo-intro-frames: cannot write %s\n", argv[1]);
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
