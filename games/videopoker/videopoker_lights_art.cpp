// The video poker machine's lights: the pay table's lit coin column and
// winning row, the attract chase that runs over the pay table while the machine
// stands empty, and the coin chute and tray with the coins that drop into it
// when credits are bought.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "games/videopoker/VideoPokerResources.h"
#include "games/videopoker/rules/VPMachineTypes.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace vpres;

// --- the pay table's lights -------------------------------------------------------

/// The coin column's light at (x, y): red glass over the column in a white frame.
void PaintColumnLight(Canvas& c, double x, double y) {
  c.SetColour(0xe01020, 0.55);
  c.Rect(x + 1, y + 3, kPayColumnWidth - 2, kPayHeight - 6);
  cairo_fill(c.cr());
  c.SetColour(0xffffff, 0.9);
  cairo_set_line_width(c.cr(), 1.5);
  c.Rect(x + 1.5, y + 3.5, kPayColumnWidth - 3, kPayHeight - 7);
  cairo_stroke(c.cr());
}

/// A row's light at (x, y): warm white glass across the whole row.
void PaintRowLight(Canvas& c, double x, double y) {
  cairo_save(c.cr());
  c.SetGradient(x, y, x, y + kPayRowHeight, {{0.0, 0xffffff}, {0.5, 0xfff6a0}, {1.0, 0xffffff}});
  c.Rect(x, y, kPayWidth - 8, kPayRowHeight);
  cairo_clip(c.cr());
  cairo_paint_with_alpha(c.cr(), 0.45);
  cairo_restore(c.cr());
}

/// One entry's lamp at (x, y): the red glass of the coin column, deeper, behind
/// the number, in a bright white frame with a soft halo.
void PaintCellLight(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  c.SetColour(0xffffff, 0.25);
  c.RoundedRect(x + 1, y - 1, kPayColumnWidth - 2, kPayRowHeight + 2, 4);
  cairo_fill(cr);
  c.SetGradient(x, y, x, y + kPayRowHeight, {{0.0, 0xff4040, 0.7}, {0.5, 0xd00818, 0.7}, {1.0, 0x900010, 0.75}});
  c.RoundedRect(x + 2.5, y + 0.5, kPayColumnWidth - 5, kPayRowHeight - 1, 3);
  cairo_fill(cr);
  c.SetColour(0xffffff, 0.95);
  cairo_set_line_width(cr, 1.2);
  c.RoundedRect(x + 2.5, y + 0.5, kPayColumnWidth - 5, kPayRowHeight - 1, 3);
  cairo_stroke(cr);
}

ArtPicture DrawColumnLight() {
  Canvas c(kPayColumnWidth, kPayHeight);
  PaintColumnLight(c, 0, 0);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawRowLight() {
  Canvas c(kPayWidth - 8, kPayRowHeight);
  PaintRowLight(c, 0, 0);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// One light of the chase: a coin column, a whole row, or a row's entry.
struct ChaseLight {
  enum Kind { kColumn, kRow, kCell } kind;
  int32_t coins;  // the column, 1..5 (columns and entries)
  int32_t row;    // the row (rows and entries)
};

/// The light of chase cel `cel` (cels as ChaseCels counts them).
ChaseLight LightOfCel(int32_t cel) {
  if (cel < videopoker::kMaxCoins) return {ChaseLight::kColumn, cel + 1, -1};
  const int32_t k = cel - videopoker::kMaxCoins, row = k / (videopoker::kMaxCoins + 1),
                coins = k % (videopoker::kMaxCoins + 1);
  return coins == 0 ? ChaseLight{ChaseLight::kRow, 0, row} : ChaseLight{ChaseLight::kCell, coins, row};
}

struct Box {
  int32_t x, y, w, h;
};

/// Where the light lies in the pay table of `rows` rows.
Box BoxOf(int32_t rows, const ChaseLight& light) {
  switch (light.kind) {
    case ChaseLight::kColumn: return {PayColumnLeft(light.coins), 0, kPayColumnWidth, kPayHeight};
    case ChaseLight::kRow: return {4, PayRowTop(rows, light.row), kPayWidth - 8, kPayRowHeight};
    default: return {PayColumnLeft(light.coins), PayRowTop(rows, light.row), kPayColumnWidth, kPayRowHeight};
  }
}

void PaintLight(Canvas& c, int32_t rows, const ChaseLight& light, double strength) {
  const Box b = BoxOf(rows, light);
  cairo_push_group(c.cr());
  switch (light.kind) {
    case ChaseLight::kColumn: PaintColumnLight(c, b.x, b.y); break;
    case ChaseLight::kRow: PaintRowLight(c, b.x, b.y); break;
    default: PaintCellLight(c, b.x, b.y); break;
  }
  cairo_pop_group_to_source(c.cr());
  cairo_paint_with_alpha(c.cr(), strength);
}

/// The light before the lit one fades out behind it; while a row's entries
/// light in turn the row itself stays softly lit.
constexpr double kTailStrength = 0.35, kRowUnderEntry = 0.4;

/// The attract chase of a pay table of `Rows` rows: across the coin columns,
/// then down the rows, each row lit and then its entries one by one. Each cel
/// holds only the lights it shows, placed by its offset in the pay table.
template <int Rows>
ArtPicture DrawChase() {
  const int32_t cels = ChaseCels(Rows);
  ArtPicture p;
  for (int32_t cel = 0; cel < cels; ++cel) {
    const ChaseLight head = LightOfCel(cel), tail = LightOfCel((cel + cels - 1) % cels);
    std::vector<std::pair<ChaseLight, double>> lights;
    if (head.kind == ChaseLight::kCell) lights.push_back({{ChaseLight::kRow, 0, head.row}, kRowUnderEntry});
    if (!(head.kind == ChaseLight::kCell && tail.kind == ChaseLight::kRow)) lights.push_back({tail, kTailStrength});
    lights.push_back({head, 1.0});
    int32_t left = kPayWidth, top = kPayHeight, right = 0, bottom = 0;
    for (const auto& [light, strength] : lights) {
      const Box b = BoxOf(Rows, light);
      left = std::min(left, b.x);
      top = std::min(top, b.y);
      right = std::max(right, b.x + b.w);
      bottom = std::max(bottom, b.y + b.h);
    }
    Canvas c(right - left, bottom - top);
    cairo_translate(c.cr(), -left, -top);
    for (const auto& [light, strength] : lights) PaintLight(c, Rows, light, strength);
    p.Add(c.ToImage(), left, top);
  }
  return p;
}

// --- the coin chute and tray ---------------------------------------------------------

// Both pictures are laid out in the corner the coin drop covers.
constexpr double kChuteLeft = kChuteX - kCoinDropX, kChuteTop = kChuteY - kCoinDropY;
constexpr double kTrayLeft = kTrayX - kCoinDropX, kTrayTop = kTrayY - kCoinDropY;
constexpr double kWellHeight = kTrayHeight - kTrayLipHeight;
constexpr double kLipTop = kTrayTop + kWellHeight;
/// The chute's mouth along its foot, from which the coins fall.
constexpr double kSlotHeight = 3.5, kSlotTop = kChuteTop + kChuteHeight - kSlotHeight - 0.5;
/// The hopper's mouth at the tray's right end, into which the coins roll.
constexpr double kHopperX = kTrayLeft + kTrayWidth - 16, kHopperY = kTrayTop + 9.5;
constexpr double kHopperRx = 10, kHopperRy = 3;
constexpr uint32_t kSteel = 0x9a9aa8;
constexpr uint32_t kLampOff = 0x4a3c22, kLampOn = 0xfff0b0, kLampGlow = 0xffc860;

/// The chute's chrome hood on the cabinet with its dark mouth along the foot;
/// the mouth glows with `glow` (0..1) while coins come through.
void HoodPath(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  constexpr double r = 4;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + kChuteHeight);
  cairo_line_to(cr, x + 2, y + r);
  cairo_arc(cr, x + 2 + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, x + kChuteWidth - 2 - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, x + kChuteWidth, y + kChuteHeight);
  cairo_close_path(cr);
}

void PaintChute(Canvas& c, double glow) {
  cairo_t* cr = c.cr();
  HoodPath(c, kChuteLeft + house::kShadowDx / 2, kChuteTop + house::kShadowDy / 2);
  c.SetColour(house::kShadeTone, house::kShadowAlpha);
  cairo_fill(cr);
  HoodPath(c, kChuteLeft, kChuteTop);
  house::SetLitGradient(c, kChuteLeft, kChuteTop, kChuteWidth, kChuteHeight, kSteel);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  c.SetColour(MixColour(0x050508, kLampGlow, 0.8 * glow));
  c.RoundedRect(kChuteLeft + 1.5, kSlotTop, kChuteWidth - 3, kSlotHeight, 1.5);
  cairo_fill(cr);
}

/// The tray's well: a dark steel recess with a lamp along its back and the
/// hopper's mouth at the right.
void PaintWell(Canvas& c) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, kTrayTop, 0, kLipTop + 2, {{0.0, 0x2c2c36}, {0.6, 0x15151c}, {1.0, 0x08080c}});
  c.RoundedRect(kTrayLeft, kTrayTop, kTrayWidth, kWellHeight + 3, 4);
  cairo_fill(cr);
  c.SetColour(house::RampOf(kSteel).shade);
  cairo_set_line_width(cr, 1);
  c.RoundedRect(kTrayLeft + 0.5, kTrayTop + 0.5, kTrayWidth - 1, kWellHeight + 2, 4);
  cairo_stroke(cr);
  c.SetColour(kLampOff);
  c.RoundedRect(kTrayLeft + 8, kTrayTop + 2, kTrayWidth - 16, 2.5, 1.2);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, kHopperX, kHopperY);
  cairo_scale(cr, kHopperRx, kHopperRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(0x000000);
  cairo_fill(cr);
}

/// The tray's lamp lit to `glow`: the lamp strip and warm light pooled over
/// the well (none spills onto the bill acceptor just above).
void PaintTrayGlow(Canvas& c, double glow) {
  cairo_t* cr = c.cr();
  const double cx = kTrayLeft + kTrayWidth / 2.0;
  cairo_save(cr);
  c.RoundedRect(kTrayLeft + 1, kTrayTop + 1, kTrayWidth - 2, kWellHeight + 1, 4);
  cairo_clip(cr);
  cairo_translate(cr, cx, kTrayTop + 3);
  cairo_scale(cr, 1.0, 0.3);
  c.SetRadial(0, 0, kTrayWidth * 0.55, {{0.0, kLampGlow, 0.6 * glow}, {1.0, kLampGlow, 0.08 * glow}});
  cairo_paint(cr);
  cairo_restore(cr);
  c.SetColour(MixColour(kLampOff, kLampOn, glow));
  c.RoundedRect(kTrayLeft + 8, kTrayTop + 2, kTrayWidth - 16, 2.5, 1.2);
  cairo_fill(cr);
}

/// The tray's polished front lip, in front of the coins in the well; the lamp
/// catches its top edge while it is lit.
void PaintLip(Canvas& c, double glow) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, kLipTop, 0, kLipTop + kTrayLipHeight,
                {{0.0, 0xf2f2fa}, {0.3, 0xc4c4d0}, {0.7, 0x80808e}, {1.0, 0x2e2e38}});
  c.RoundedRect(kTrayLeft, kLipTop, kTrayWidth, kTrayLipHeight, 3);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  if (glow > 0) {
    c.SetColour(kLampGlow, 0.55 * glow);
    c.Rect(kTrayLeft + 4, kLipTop, kTrayWidth - 8, 1.5);
    cairo_fill(cr);
  }
  house::DrawGlint(c, kTrayLeft + 14, kLipTop + 2, 1.5);
}

ArtPicture DrawCoinTray() {
  Canvas c(kCoinDropWidth, kCoinDropHeight);
  PaintChute(c, 0);
  PaintWell(c);
  PaintLip(c, 0);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the coins -------------------------------------------------------------------------

constexpr double kCoinRadius = 6.5;
constexpr double kCoinThickness = 2.2;

/// A gold coin of radius r centred at (cx, cy), turned so that `face` of its
/// round face shows (1 facing the player, towards 0 edge on): the milled edge
/// under the face, the face lit from the upper left, its rim and a glint.
void PaintCoin(Canvas& c, double cx, double cy, double r, double face, double darken = 0) {
  cairo_t* cr = c.cr();
  const double f = std::clamp(face, 0.14, 1.0);
  const double ry = r * f, edge = kCoinThickness * std::sqrt(1 - f * f) + 0.6;
  const house::Ramp gold = house::RampOf(MixColour(house::kGold, house::kShadeTone, darken));
  // The edge: the face's outline moved down by the thickness, joined to it.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + edge);
  cairo_scale(cr, r, ry);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_line_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  cairo_close_path(cr);
  c.SetGradient(cx - r, 0, cx + r, 0, {{0.0, gold.base}, {0.5, gold.shade}, {1.0, gold.deep}});
  cairo_fill(cr);
  // The face.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, f);
  house::SetLitRadial(c, 0, 0, r, MixColour(house::kGold, house::kShadeTone, darken));
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  c.SetColour(gold.shade, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, 0, 0, r * 0.72, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (darken < 0.5) house::DrawGlint(c, cx - r * 0.4, cy - ry * 0.45, 1.6);
}

/// Where coin `coin` is in cel `cel` of the drop.
struct CoinPlace {
  bool shown = false;
  double x = 0, y = 0, face = 1;
  bool falling = false;  // in the air (a cast shadow on the glass)
  bool sinking = false;  // half into the hopper's mouth
};

constexpr double kChuteCentre = kChuteLeft + kChuteWidth / 2.0;
constexpr double kFloorY = kTrayTop + 9;  // a coin lying in the well
constexpr double kDrift[kCoinsDropped] = {-3, 2, -1, 3, 0};

CoinPlace PlaceOf(int32_t coin, int32_t cel) {
  const int32_t release = coin * kCoinReleaseCels, landed = CoinLandingCel(coin);
  const double landX = kChuteCentre + kDrift[coin];
  CoinPlace at;
  if (cel < release || cel > landed + 3) return at;
  at.shown = true;
  if (cel < landed) {
    // Falling from the slot, gathering speed and tumbling over.
    const double t = (cel - release + 0.75) / kCoinFallCels;
    at.falling = true;
    at.x = kChuteCentre + kDrift[coin] * t;
    at.y = kSlotTop + 1 + (kFloorY - kSlotTop - 1) * t * t;
    at.face = std::fabs(std::cos(0.3 + (cel - release) * 1.15 + coin * 0.7));
    return at;
  }
  // Landed: a small bounce, then it slides along the well into the hopper.
  const int32_t after = cel - landed;
  at.face = after == 0 ? 0.55 : 0.42;
  at.x = landX + (kHopperX - landX) * house::Ease(std::min(after, 3) / 3.0);
  at.y = kFloorY - (after == 0 ? 1.5 : 0) + (after == 3 ? 1 : 0);
  at.sinking = after == 3;
  return at;
}

/// The tray's lamp fades in as the first coin comes and out after the last.
double GlowOfCel(int32_t cel) {
  constexpr int32_t kFade = 4;
  if (cel < kFade) return std::sin(M_PI / 2 * (cel + 1.0) / kFade);
  if (cel >= kCoinDropCels - kFade) return std::sin(M_PI / 2 * (kCoinDropCels - cel) / double(kFade));
  return 1.0;
}

/// Coins drop from the chute one after another, ring into the lit tray, and
/// roll on into the hopper; the tray's lamp lights for them and goes out.
ArtPicture DrawCoinDrop() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kCoinDropCels; ++cel) {
    Canvas c(kCoinDropWidth, kCoinDropHeight);
    cairo_t* cr = c.cr();
    const double glow = GlowOfCel(cel);
    PaintChute(c, glow);
    PaintTrayGlow(c, glow);
    for (int32_t coin = kCoinsDropped - 1; coin >= 0; --coin) {
      const CoinPlace at = PlaceOf(coin, cel);
      if (!at.shown) continue;
      cairo_save(cr);
      if (at.falling) {
        // Out of the slot only; its shadow on the glass falls with it.
        c.Rect(0, kSlotTop + kSlotHeight / 2, kCoinDropWidth, kCoinDropHeight);
        cairo_clip(cr);
        house::DrawCastShadow(c, at.x, at.y, kCoinRadius, kCoinRadius * std::max(at.face, 0.2));
      } else if (at.sinking) {
        c.Rect(0, 0, kCoinDropWidth, kHopperY + 0.5);
        cairo_clip(cr);
      } else {
        house::DrawContactShadow(c, at.x, at.y + 2.5, kCoinRadius * 1.4, 2);
      }
      PaintCoin(c, at.x, at.y, kCoinRadius, at.face, at.sinking ? 0.45 : 0);
      cairo_restore(cr);
    }
    PaintLip(c, glow);
    p.Add(c.ToImage());
  }
  return p;
}

/// One entry of the machine's archive.
ArtEntry Light(int32_t id, const char* what, ArtShape shape, ArtPicture (*draw)()) {
  return InArchive(ArtPictureEntry(id, what, shape, draw), kArtArchive);
}

// The chase's cels are as large as the lights they hold (the size varies).
const ArtEntry kVideoPokerLights[] = {
    Light(kColumnLight, "Pay table: the lit column of the coins bet", {1, 1, kPayColumnWidth, kPayHeight},
          DrawColumnLight),
    Light(kRowLight, "Pay table: the lit row of the winning hand", {1, 1, kPayWidth - 8, kPayRowHeight}, DrawRowLight),
    Light(kChaseLightsBase + 0, "Pay table's attract chase, nine rows", {1, ChaseCels(9), 0, 0}, DrawChase<9>),
    Light(kChaseLightsBase + 1, "Pay table's attract chase, ten rows", {1, ChaseCels(10), 0, 0}, DrawChase<10>),
    Light(kChaseLightsBase + 2, "Pay table's attract chase, eleven rows", {1, ChaseCels(11), 0, 0}, DrawChase<11>),
    Light(kCoinTray, "Coin chute and tray", {1, 1, kCoinDropWidth, kCoinDropHeight}, DrawCoinTray),
    Light(kCoinDrop, "Coins dropping into the lit tray", {1, kCoinDropCels, kCoinDropWidth, kCoinDropHeight},
          DrawCoinDrop),
};
static_assert(kChaseFewestRows == 9, "the chase pictures are numbered from the nine-row table");

}  // namespace

ART_CATALOGUE(videopoker_lights, kVideoPokerLights);
