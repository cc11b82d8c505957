/*
 * Loads the picture of a view, keeps its loop and cel numbers inside that picture, and draws or
 * hit-tests the current cel. Before Init, the view, loop and cel setters just store their numbers;
 * Init loads the picture and clamps them. From then on a change of loop or cel ends in
 * SetPosition, which rebuilds the cel rectangle and invalidates the old and new areas of a visible
 * view. Draw paints the part of that rectangle a dirty area touches. lastLoop_ and lastCel_ must
 * match the held picture and loop before a number is clamped to them.
 */
#include "framework/qorView.h"

#include <algorithm>

#include "framework/qorPlane.h"
#include "platform/runtime/Application.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/TSprite.h"

namespace {
// A last of -1 (nothing to choose from) still gives 0, so the number never goes negative: Clamp(9,
// 3) is 3 and Clamp(9, -1) is 0. HasCel tells the empty case apart by looking at the last numbers.
int32_t Clamp(int32_t value, int32_t last) { return std::max(0, std::min(value, last)); }

ResourceManager* DefaultResources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}
}  // namespace

qorView::qorView() : resources_(DefaultResources()) {}

qorView::~qorView() { ReleasePicture(); }

void qorView::ReleasePicture() {
  if (!picture_) return;
  // The picture goes back through its own manager, because SetResourceManager may have changed
  // resources_ since it was loaded.
  if (ResourceManager* manager = picture_->GetManager()) manager->Release(picture_);
  picture_ = nullptr;
}

bool qorView::HasCel() const { return picture_ && lastLoop_ >= 0 && lastCel_ >= 0; }

void qorView::Init() {
  qorFeature::Init();
  ReleasePicture();
  if (view_ == 0) return;
  // The constructor finds no manager when no application exists yet, so the lookup is tried again
  // here.
  if (!resources_) resources_ = DefaultResources();
  if (!resources_) return;
  picture_ = static_cast<TSprite*>(resources_->Get(kTexType, view_));
  if (!picture_) return;
  lastLoop_ = picture_->GetLoopCount() - 1;
  loop_ = Clamp(loop_, lastLoop_);
  // The count belongs to the loop just clamped, so loop_ has to be settled first.
  lastCel_ = lastLoop_ >= 0 ? picture_->GetCelCount(loop_) - 1 : -1;
  cel_ = Clamp(cel_, lastCel_);
  // SetPosition invalidates only for an initialised, visible view; these two calls cover the old
  // and the new rectangle in every case.
  InvalidateRect(celRect_);
  SetPosition(GetX(), GetY());
  InvalidateRect(celRect_);
}

void qorView::InitWithView(int32_t view, int32_t x, int32_t y, int32_t priority) {
  SetView(view);
  InitAt(x, y, priority);
}

void qorView::SetPosition(int32_t x, int32_t y) {
  const bool shown = inited_ && IsVisible();
  if (shown) InvalidateRect(celRect_);
  originX_ = x;
  originY_ = y;
  if (HasCel()) {
    // With the origin at (100, 50), a cel offset of (-8, -20) and a 16 by 20 cel, the rectangle is
    // {92, 30, 108, 50}.
    const int32_t left = x + picture_->GetCelOffsetX(loop_, cel_);
    const int32_t top = y + picture_->GetCelOffsetY(loop_, cel_);
    rect_ = qorRECT(left, top, left + picture_->GetCelWidth(loop_, cel_), top + picture_->GetCelHeight(loop_, cel_));
  } else {
    qorFeature::SetPosition(x, y);
  }
  celRect_ = rect_;
  if (shown) InvalidateRect(celRect_);
}

void qorView::SetView(int32_t view) {
  if (view == view_) return;
  view_ = view;
  if (!inited_) return;
  // Init returns early for view 0 or a picture that does not load, before it invalidates anything,
  // so the old picture's area is marked here.
  InvalidateRect(celRect_);
  Init();
  if (IsVisible()) InvalidateRect(celRect_);
}

void qorView::SetLoop(int32_t loop) {
  if (loop == loop_) return;
  if (inited_) {
    loop = Clamp(loop, lastLoop_);
    // Asking for loop 9 when the last is 3 means loop 3; if that is already shown, nothing needs
    // repainting.
    if (loop == loop_) return;
    InvalidateRect(celRect_);
  }
  loop_ = loop;
  if (!inited_ || !picture_) return;
  lastCel_ = lastLoop_ >= 0 ? picture_->GetCelCount(loop_) - 1 : -1;
  // The new loop's cel may differ in size and offset even when its number does
  // not: place the view again either way.
  cel_ = Clamp(cel_, lastCel_);
  SetPosition(GetX(), GetY());
}

void qorView::SetCel(int32_t cel) {
  if (cel == cel_) return;
  if (!inited_) {
    cel_ = cel;
    return;
  }
  // The limit is that of the current loop, so when both change on an initialised view, SetLoop has
  // to come before SetCel.
  cel = Clamp(cel, lastCel_);
  if (cel == cel_) return;
  cel_ = cel;
  SetPosition(GetX(), GetY());
}

void qorView::Hide() {
  if (hidden_) return;
  hidden_ = 1;
  // This tests inited_ alone, since the area must be repainted although the view is now hidden.
  if (inited_) InvalidateRect(celRect_);
}

void qorView::Show() {
  if (!hidden_) return;
  hidden_ = 0;
  if (inited_) InvalidateRect(celRect_);
}

void qorView::SetOpacity(uint8_t opacity) {
  opacity_ = opacity;
  if (inited_ && IsVisible()) InvalidateRect(celRect_);
}

void qorView::Draw(const qorRECT& dirty) {
  if (!HasCel() || !plane_ || !IsVisible() || opacity_ == 0) return;
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty()) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  if (!frame) return;
  // The same part is expressed twice, from the cel's corner for reading and from the plane's
  // position for writing. For a cel rectangle {92, 30, 108, 50} and a part {100, 30, 108, 40},
  // source is {8, 0, 16, 10}.
  const qorRECT source = part.Offset(-celRect_.left, -celRect_.top);
  const qorRECT destination = part.Offset(plane_->GetLeft(), plane_->GetTop());
  DrawOpacity = opacity_;
  picture_->DrawCel(loop_, cel_, frame, destination, source);
  // DrawOpacity is shared by all drawing, so it goes back to opaque or the next picture drawn
  // would be faded too.
  DrawOpacity = 255;
}

int32_t qorView::Contains(int32_t x, int32_t y) {
  if (!qorFeature::Contains(x, y)) return 0;
  if (!HasCel() || !pixelHit_) return 1;
  return picture_->HitTest(loop_, cel_, x - rect_.left, y - rect_.top) ? 1 : 0;
}

// Unlike Contains, this looks at the pixel even when pixelHit_ is off.
bool qorView::IsSolidAt(int32_t x, int32_t y) {
  if (!qorFeature::Contains(x, y)) return false;
  return !HasCel() || picture_->HitTest(loop_, cel_, x - rect_.left, y - rect_.top);
}

int32_t qorView::GetCelOffsetX() const { return HasCel() ? picture_->GetCelOffsetX(loop_, cel_) : 0; }

int32_t qorView::GetCelOffsetY() const { return HasCel() ? picture_->GetCelOffsetY(loop_, cel_) : 0; }

void qorView::GetTransparentMargins(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const {
  left = top = right = bottom = 0;
  if (!HasCel()) return;
  const int32_t width = picture_->GetCelWidth(loop_, cel_), height = picture_->GetCelHeight(loop_, cel_);
  auto solid = [&](int32_t x, int32_t y) {
    uint32_t colour = 0;
    int32_t kind = 0;
    picture_->GetPixel(loop_, cel_, x, y, &colour, &kind);
    // Only full alpha counts as solid; a pixel of alpha 254 is still part of the margin.
    return (colour >> 24) == 255;
  };
  auto columnClear = [&](int32_t x) {
    for (int32_t y = 0; y < height; ++y) {
      if (solid(x, y)) return false;
    }
    return true;
  };
  auto rowClear = [&](int32_t y) {
    for (int32_t x = 0; x < width; ++x) {
      if (solid(x, y)) return false;
    }
    return true;
  };
  while (left < width && columnClear(left)) ++left;
  while (top < height && rowClear(top)) ++top;
  while (bottom < height && rowClear(height - 1 - bottom)) ++bottom;
  while (right < width && columnClear(width - 1 - right)) ++right;
}

qorRECT& qorView::GetOpaqueRect(qorRECT& out) const {
  int32_t left, top, right, bottom;
  GetTransparentMargins(left, top, right, bottom);
  const int32_t width = HasCel() ? picture_->GetCelWidth(loop_, cel_) : 0;
  const int32_t height = HasCel() ? picture_->GetCelHeight(loop_, cel_) : 0;
  // In a cel 10 wide with solid pixels in columns 3 to 6, both side margins are 3 and the result
  // spans 3 to 7, the right edge being exclusive. A cel without a solid pixel gives {width,
  // height, 0, 0}, with left beyond right.
  out = qorRECT(left, top, width - right, height - bottom);
  return out;
}

void qorView::ApplyGamma(double gamma) {
  if (picture_) picture_->ApplyGamma(gamma);
  if (inited_) InvalidateRect(celRect_);
}
