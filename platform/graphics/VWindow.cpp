/*
 * Collects changed rectangles and turns them into drawing and one blit per flush. Two records run
 * side by side: dirty_ lists what to draw, pending_ is the union to copy to the screen.
 * AddDirtyRect feeds both, and FlushDirty takes pending_ and calls UpdateRect, which empties the
 * queue, renders each entry and blits. A flush clears both before drawing starts, so rectangles
 * reported during it survive to the next one.
 */
#include "platform/graphics/VWindow.h"

namespace {
int32_t gRoomBuilt = 0;

/// Moves the edges of `r` by the changes from `before` to `after`.
void FollowEdges(qorRECT& r, const qorRECT& before, const qorRECT& after) {
  r.left += after.left - before.left;
  r.top += after.top - before.top;
  r.right += after.right - before.right;
  r.bottom += after.bottom - before.bottom;
}
}  // namespace

void SetRoomBuilt(int32_t built) { gRoomBuilt = built; }
int32_t IsRoomBuilt() { return gRoomBuilt; }

void ClipBlitRects(qorRECT& d, const qorRECT& destBounds, qorRECT& s, const qorRECT& sourceBounds) {
  const auto nothing = [&d, &s] { d = s = qorRECT(); };
  if (d.Width() != s.Width() || d.Height() != s.Height()) return nothing();
  const qorRECT clippedSource = s.Intersection(sourceBounds);
  if (clippedSource.IsEmpty()) return nothing();
  // Needs the old s, so it comes before the assignment: s = (-3, 0, 7, 10) clipped at left 0 moves
  // d = (0, 0, 10, 10) to (3, 0, 10, 10).
  FollowEdges(d, s, clippedSource);
  s = clippedSource;
  const qorRECT clippedDest = d.Intersection(destBounds);
  if (clippedDest.IsEmpty()) return nothing();
  FollowEdges(s, d, clippedDest);
  d = clippedDest;
  if (s.IsEmpty()) nothing();
}

VWindow::VWindow() : palette_(std::make_unique<Palette>()) {}

VWindow::~VWindow() { ClearDirty(); }

void VWindow::Create() { palette_->LoadPalette(kMainPaletteResource); }

void VWindow::Show() { active_ = 1; }

// Entries already queued remain, and a later FlushDirty still draws them.
void VWindow::Hide() { active_ = 0; }

void VWindow::Clear() {}

void VWindow::Blit(const qorRECT&) {}

void VWindow::SetTitle(const char* text) { title_ = text ? text : ""; }

void VWindow::SetViewportSize(int32_t width, int32_t height) {
  viewport_.right = viewport_.left + width;
  viewport_.bottom = viewport_.top + height;
  // Destroys the previous buffer, so pointers from GetFrameBuffer must be fetched again.
  frameBuffer_ = std::make_unique<PixelBuffer>(width, height, 4);
  InvalidateAll();
}

void VWindow::AddDirtyRect(const qorRECT& rect) {
  if (rect.IsEmpty() || !active_) return;
  // What lies outside the frame is never drawn: leave it out of the queue, so
  // features parked off screen take no slot.
  const qorRECT frame(0, 0, GetViewportWidth(), GetViewportHeight());
  const qorRECT r = rect.Intersection(frame);
  if (r.IsEmpty()) return;
  pending_ = pending_.Union(r);
  dirty_[dirtyCount_++] = r;
  // The eleventh entry lands in the spare slot and collapses the queue, even if it would have
  // merged.
  if (dirtyCount_ <= kMaxDirtyRects) {
    MergeDirty();
  } else {
    dirtyCount_ = 1;
    dirty_[0] = frame;
  }
}

// Each merge removes one entry, so the restarts end. With spans 0-10, 20-30 and 5-25 in one row,
// the first and third join to 0-25, which then also takes in the second.
void VWindow::MergeDirty() {
  for (int32_t i = 0; i < dirtyCount_; ++i) {
    for (int32_t j = i + 1; j < dirtyCount_; ++j) {
      if (dirty_[i].Intersects(dirty_[j])) {
        dirty_[i] = dirty_[i].Union(dirty_[j]);
        RemoveDirty(j);
        // A merged entry may now overlap entries it did not before: start again.
        i = -1;
        break;
      }
    }
  }
}

void VWindow::RemoveDirty(int32_t index) {
  for (int32_t k = index + 1; k < dirtyCount_; ++k) dirty_[k - 1] = dirty_[k];
  --dirtyCount_;
}

void VWindow::InvalidateAll() { AddDirtyRect(qorRECT(0, 0, GetViewportWidth(), GetViewportHeight())); }

void VWindow::ClearDirty() {
  dirtyCount_ = 0;
  pending_ = qorRECT();
}

void VWindow::RenderRect(const qorRECT& r) {
  if (renderer_ != nullptr) renderer_->RenderRect(r);
}

void VWindow::UpdateRect(const qorRECT& r) {
  // The queue as it stands, in order; whatever drawing queues meanwhile waits
  // for the next frame.
  qorRECT queued[kMaxDirtyRects + 1];
  const int32_t count = dirtyCount_;
  for (int32_t i = 0; i < count; ++i) queued[i] = dirty_[i];
  dirtyCount_ = 0;
  for (int32_t i = 0; i < count; ++i) RenderRect(queued[i]);
  Blit(r);
  // Without a renderer the flag stays set until an update that has one.
  if (gRoomBuilt && renderer_ != nullptr) {
    gRoomBuilt = 0;
    renderer_->EndBusy();
  }
}

void VWindow::FlushDirty() {
  if (pending_.left == 0 && pending_.top == 0 && pending_.right == 0 && pending_.bottom == 0) return;
  const qorRECT area = pending_;
  pending_ = qorRECT();
  UpdateRect(area);
}

// Leaves pending_ as it is, so the next FlushDirty blits that area again.
void VWindow::RedrawAll() { UpdateRect(qorRECT(0, 0, GetViewportWidth(), GetViewportHeight())); }
