// tavlo-contact-sheet: lays screenshots of the rooms out on one sheet, each at
// half size under its caption, so that the art of every room can be judged side
// by side (tools/data/ART.md).
//
//   tavlo-contact-sheet OUT.png TITLE SHOT.png...
//
// A shot's caption is its file name without the folder, the sheet's name and
// the order ("floor-04-blackjack_and_pai_gow.png" reads "blackjack and pai gow").

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

constexpr int32_t kColumns = 3;
// Sizes in pixels. The caption strip lies above its picture, so one row takes kCellH + kCaption +
// kGap = 272.
constexpr int32_t kCellW = 320, kCellH = 240, kCaption = 22, kGap = 10, kTitle = 40;

std::string Caption(const std::string& path) {
  // With no slash, find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  // Drop "<sheet>-<order>-".
  for (int32_t dashes = 0; dashes < 2; ++dashes) {
    const size_t dash = name.find('-');
    // Names with fewer dashes lose what they have: "floor-lobby" becomes "lobby". Dashes after the
    // second stay in the caption.
    if (dash == std::string::npos) break;
    name.erase(0, dash + 1);
  }
  for (char& ch : name)
    if (ch == '_') ch = ' ';
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: tavlo-contact-sheet OUT.png TITLE SHOT.png...\n");
    return 2;
  }
  const std::string out = argv[1], title = argv[2];
  const std::vector<std::string> shots(argv + 3, argv + argc);
  const int32_t count = static_cast<int32_t>(shots.size());
  // Rounds up so that a part-filled row counts: 7 shots make (7 + 2) / 3 = 3 rows, and the sheet
  // becomes 1000 x 866.
  const int32_t rows = (count + kColumns - 1) / kColumns;
  const int32_t width = kGap + kColumns * (kCellW + kGap);
  const int32_t height = kTitle + rows * (kCellH + kCaption + kGap) + kGap;
  Canvas sheet(width, height);
  cairo_t* cr = sheet.cr();
  sheet.Rect(0, 0, width, height);
  sheet.SetGradient(0, 0, 0, height, {{0, 0x1a1024}, {1, 0x0a060e}});
  cairo_fill(cr);
  house::DrawGildedText(sheet, house::kSerifBoldItalic, 24, width / 2.0, 29, title, true, 1.2);
  for (int32_t i = 0; i < count; ++i) {
    cairo_surface_t* shot = cairo_image_surface_create_from_png(shots[i].c_str());
    // Cairo reports a failed read through the status of the returned surface, not a null pointer,
    // and that surface still has to be destroyed. One unreadable shot ends the run before the
    // sheet is written.
    if (cairo_surface_status(shot) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "error: contact sheet: cannot read %s\n", shots[i].c_str());
      cairo_surface_destroy(shot);
      return 1;
    }
    // Shots fill the sheet row by row: shot 4 is in column 1 of row 1, at x = 340, y = 312.
    const double x = kGap + (i % kColumns) * (kCellW + kGap);
    const double y = kTitle + (i / kColumns) * (kCellH + kCaption + kGap);
    // The axes scale separately so that a shot of any size fills the cell; 640 x 480 gives exactly
    // one half on both.
    const double sx = static_cast<double>(kCellW) / cairo_image_surface_get_width(shot);
    const double sy = static_cast<double>(kCellH) / cairo_image_surface_get_height(shot);
    cairo_save(cr);
    cairo_translate(cr, x, y + kCaption);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, shot, 0, 0);
    // The filter belongs to the source pattern, so it must be set after the shot becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(shot);
    // The half-pixel offset centres the one-pixel line on the pixels just outside the picture, so
    // it stays sharp and covers none of the shot.
    sheet.Rect(x - 0.5, y + kCaption - 0.5, kCellW + 1, kCellH + 1);
    sheet.SetColour(house::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const std::string caption = Caption(shots[i]);
    sheet.TextPath(house::kSansBold, 13, x + 2, y + kCaption - 6, caption);
    sheet.SetColour(house::kGoldLight);
    cairo_fill(cr);
  }
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  if (cairo_surface_write_to_png(target, out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "error: contact sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
