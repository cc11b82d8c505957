// Art catalogue of the platform layer: the palette of 8-bit screens and the
// program's window icon.

#include <cmath>

#include "platform/graphics/Palette.h"
#include "platform/runtime/Window.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

/// The palette the window sets on 8-bit screens: the system's twenty reserved
/// colours at 0-9 and 246-255, a 6 x 6 x 6 colour cube, and the interface's own
/// greys and colours in the rest.
ArtPalette DrawScreenPalette() {
  ArtPalette p;
  auto set = [&](int i, uint32_t c) {
    p.colours[i][0] = static_cast<uint8_t>(c >> 16);
    p.colours[i][1] = static_cast<uint8_t>(c >> 8);
    p.colours[i][2] = static_cast<uint8_t>(c);
  };
  constexpr uint32_t kLow[10] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                 0x800080, 0x008080, 0xc0c0c0, 0xc0dcc0, 0xa6caf0};
  constexpr uint32_t kHigh[10] = {0xfffbf0, 0xa0a0a4, 0x808080, 0xff0000, 0x00ff00,
                                  0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
  for (int i = 0; i < 10; ++i) {
    set(i, kLow[i]);
    set(246 + i, kHigh[i]);
  }
  int n = 10;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) set(n++, (uint32_t(r * 51) << 16) | (uint32_t(g * 51) << 8) | uint32_t(b * 51));
  constexpr uint32_t kInterface[20] = {
      house::kFace,     house::kHighlight, house::kShadow,  house::kDark,      house::kMenuHighlight,
      house::kListSelection, 0xffffcc,     house::kFelt,    house::kFeltLight, house::kGold,
      house::kGoldLight, house::kGoldDark, house::kBurgundy, house::kChipRed,  house::kPurpleLight,
      0x202020,         0x404040,          0x707070,        0xe8e8e8,          0x1c0038};
  for (uint32_t c : kInterface) set(n++, c);
  return p;
}

/// The window icon: a red casino chip with a spade inlaid, at three sizes.
ArtPicture DrawWindowIcon() {
  ArtPicture picture;
  for (int size : {64, 32, 16}) {
    Canvas canvas(size, size);
    const double c = size / 2.0;
    house::DrawChip(canvas, c, c, c - 0.5, house::kChipRed);
    if (size >= 32) {
      // A white spade in the chip's centre.
      cairo_t* cr = canvas.cr();
      const double s = size * 0.17;
      cairo_new_path(cr);
      cairo_move_to(cr, c, c - s * 1.25);
      cairo_curve_to(cr, c + s * 0.4, c - s * 0.55, c + s * 1.25, c - s * 0.2, c + s * 0.95, c + s * 0.55);
      cairo_curve_to(cr, c + s * 0.7, c + s * 1.0, c + s * 0.2, c + s * 0.85, c + s * 0.08, c + s * 0.55);
      cairo_line_to(cr, c + s * 0.35, c + s * 1.2);
      cairo_line_to(cr, c - s * 0.35, c + s * 1.2);
      cairo_line_to(cr, c - s * 0.08, c + s * 0.55);
      cairo_curve_to(cr, c - s * 0.2, c + s * 0.85, c - s * 0.7, c + s * 1.0, c - s * 0.95, c + s * 0.55);
      cairo_curve_to(cr, c - s * 1.25, c - s * 0.2, c - s * 0.4, c - s * 0.55, c, c - s * 1.25);
      cairo_close_path(cr);
      canvas.SetColour(0xf8f4ec);
      cairo_fill(cr);
    }
    picture.Add(canvas.ToImage());
  }
  return picture;
}

const ArtEntry kPlatformArt[] = {
    ArtPaletteEntry(kMainPaletteResource, "Palette of 8-bit screens", DrawScreenPalette),
    ArtPictureEntry(Window::kIconPicture, "Window icon: a casino chip; cels 64, 32 and 16 pixels square", {1, 3, 0, 0},
                    DrawWindowIcon),
};

}  // namespace

ART_CATALOGUE(platform, kPlatformArt);
