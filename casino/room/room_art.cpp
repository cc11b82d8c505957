// Art catalogue of the casino room base: the grip of the menu bar's tab.

#include "casino/room/RoomArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

/// One state of the grip: a purple tab with a gilt edge and three ridges.
RgbaImage DrawGrip(uint32_t top, uint32_t bottom, uint32_t ridge, double alpha) {
  Canvas c(kMenuTabGripWidth, kMenuTabHeight);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, kMenuTabGripWidth - 1, kMenuTabHeight - 1, 4);
  c.SetGradient(0, 0, kMenuTabGripWidth, 0, {{0, top, alpha}, {1, bottom, alpha}});
  cairo_fill_preserve(cr);
  c.SetColour(kGold, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = 3.5 + 2.5 * i;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x, kMenuTabHeight - 9);
    c.SetColour(ridge, alpha);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

ArtPicture DrawTab() {
  ArtPicture p;
  p.Add(DrawGrip(kPurpleLight, kPurple, kGoldLight, 1.0), kMenuTabGripX, 0);
  p.Add(DrawGrip(kPurple, 0x1c0636, kGold, 1.0), kMenuTabGripX, 0);
  p.Add(DrawGrip(0x8a8a8a, 0x5a5a5a, 0xc8c8c8, 0.8), kMenuTabGripX, 0);
  p.Add(DrawGrip(0x7b4db0, kPurpleLight, 0xffffff, 1.0), kMenuTabGripX, 0);
  return p;
}

const ArtEntry kRoomArt[] = {
    ArtPictureEntry(kMenuTabPicture, "Menu bar tab: a purple grip with gilt ridges (normal, pressed, disabled, over)",
                    {1, 4, 0, 0}, DrawTab),
};

}  // namespace

ART_CATALOGUE(room, kRoomArt);
