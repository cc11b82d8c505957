/*
 * Keeps two versions of the fill and frame colours, as set and as corrected for gamma, and paints
 * the corrected ones. Setters correct with the current gamma and invalidate, which leads to a
 * later Draw; ApplyGamma recomputes both colours from the set values. Draw clips to the dirty
 * area, fills row by row, then lays the frame on top.
 */
#include "framework/qorDrawnRect.h"

#include "framework/qorPlane.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"

qorRect::qorRect() = default;

double qorRect::CurrentGamma() {
  if (Window* window = qorPlane::GetWindow()) {
    if (Palette* palette = window->GetPalette()) return palette->GetGamma();
  }
  return GetProgramGamma();
}

uint32_t qorRect::GammaCorrected(uint32_t rgb, double gamma) {
  // Each channel is looked up on its own; bits above the low 24 are ignored.
  const uint8_t* table = GammaTable(gamma);
  return static_cast<uint32_t>(table[(rgb >> 16) & 0xff]) << 16 | static_cast<uint32_t>(table[(rgb >> 8) & 0xff]) << 8 |
         table[rgb & 0xff];
}

void qorRect::SetFillColour(uint8_t red, uint8_t green, uint8_t blue) {
  SetFill(static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue);
}

void qorRect::SetFill(uint32_t rgb) {
  rgb &= 0xffffff;
  // Tested after masking and before correction, so 0xff000000 counts as black, while a dark colour
  // that gamma turns to 0 still fills.
  fillOn_ = rgb != 0;
  fillSet_ = rgb;
  fillColour_ = GammaCorrected(rgb, CurrentGamma());
  Invalidate();
}

void qorRect::SetFrameColour(uint8_t red, uint8_t green, uint8_t blue) {
  SetFrame(static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue);
}

void qorRect::SetFrame(uint32_t rgb) {
  rgb &= 0xffffff;
  // Nothing in this class clears the flag, so a frame once set stays on.
  frameOn_ = 1;
  frameSet_ = rgb;
  frameColour_ = GammaCorrected(rgb, CurrentGamma());
  Invalidate();
}

void qorRect::SetOpacity(uint8_t opacity) {
  opacity_ = opacity;
  if (inited_ && IsVisible()) Invalidate();
}

void qorRect::ApplyGamma(double gamma) {
  // Does not invalidate: the new colours appear when the area is next drawn.
  fillColour_ = GammaCorrected(fillSet_, gamma);
  frameColour_ = GammaCorrected(frameSet_, gamma);
}

void qorRect::SetPosition(int32_t x, int32_t y) {
  // Marks the old area before the move and the new one after it; without the first call the old
  // image could remain.
  Invalidate();
  qorFeature::SetPosition(x, y);
  Invalidate();
}

void qorRect::SetSize(int32_t width, int32_t height) {
  Invalidate();
  qorFeature::SetSize(width, height);
  Invalidate();
}

void qorRect::Hide() {
  if (IsHidden()) return;
  qorFeature::Hide();
  if (inited_) Invalidate();
}

void qorRect::Show() {
  if (IsVisible()) return;
  qorFeature::Show();
  if (inited_) Invalidate();
}

namespace {
/// A 0xRRGGBB colour as the frame buffer's drawing colour with `alpha`.
uint32_t DrawingColour(uint32_t rgb, uint8_t alpha) {
  return MakeColour(static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
                    static_cast<int>(rgb & 0xff), alpha);
}
}  // namespace

void qorRect::Draw(const qorRECT& dirty) {
  if (!IsVisible() || !plane_) return;
  const qorRECT r = rect_.Intersection(dirty);
  if (r.IsEmpty()) return;
  if (fillOn_) {
    const uint32_t colour = DrawingColour(fillColour_, opacity_);
    // Right and bottom are exclusive while DrawHLine takes its last pixel inclusively: left 10 and
    // right 20 draw columns 10 to 19.
    for (int32_t y = r.top; y < r.bottom; ++y) plane_->DrawHLine(r.left, r.right - 1, y, colour, blendMode_);
  }
  if (frameOn_) {
    // The one-pixel frame lies on the inside; only the edges inside `r` are drawn.
    const uint32_t colour = DrawingColour(frameColour_, opacity_);
    // A clipped edge is not a real edge. If the rectangle starts at 10 and the dirty area at 15,
    // r.top is 15 and no top line is drawn.
    if (r.top == rect_.top) plane_->DrawHLine(r.left, r.right - 1, rect_.top, colour, blendMode_);
    if (r.bottom == rect_.bottom) plane_->DrawHLine(r.left, r.right - 1, rect_.bottom - 1, colour, blendMode_);
    if (r.left == rect_.left) plane_->DrawVLine(rect_.left, r.top, r.bottom - 1, colour, blendMode_);
    if (r.right == rect_.right) plane_->DrawVLine(rect_.right - 1, r.top, r.bottom - 1, colour, blendMode_);
  }
}
