#include "framework/qorFeature.h"

#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"

namespace {
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;

/// Built before main so that it never shows up in a live-object count taken
/// around a room.
qorList gUninitialised;
}  // namespace

qorList& qorFeature::Uninitialised() { return gUninitialised; }

void qorFeature::DeleteUninitialised() {
  while (qorObject* item = gUninitialised.At(0)) {
    gUninitialised.RemoveAt(0);
    delete item;
  }
  gUninitialised.RemoveAll();  // null entries, if any
}

qorFeature::qorFeature() { gUninitialised.AddToFront(this); }

qorFeature::~qorFeature() {
  if (inited_) {
    if (plane_) plane_->RemoveFeature(this);
  } else {
    gUninitialised.Delete(this);
  }
  // Nothing may keep pointing at a feature that is gone.
  if (plane_ && plane_->GetCaptureFeature() == this) plane_->SetCaptureFeature(nullptr);
  if (qorGame* game = GetGame(); game && game->GetFocus() == this) game->SetFocus(nullptr);
}

void qorFeature::Init() {
  if (!plane_) {
    if (qorGame* game = GetGame()) {
      if (qorRoom* room = game->GetRoom()) plane_ = room->GetBottomPlane();
    }
  }
  if (plane_) {
    plane_->AddFeature(this);
    const int32_t priority = priority_;
    SetPriority(0);
    SetPriority(priority);
  }
  if (!inited_) gUninitialised.Delete(this);
  inited_ = 1;
}

void qorFeature::InitAt(int32_t x, int32_t y, int32_t priority) {
  Init();
  SetPosition(x, y);
  SetPriority(priority);
}

int32_t qorFeature::HandleEvent(qorEvent*) { return 0; }

int32_t qorFeature::Contains(int32_t x, int32_t y) {
  return IsVisible() && rect_.left <= x && x <= rect_.right && rect_.top <= y && y <= rect_.bottom;
}

int32_t qorFeature::ContainsEvent(const qorEvent* event) { return Contains(event->x, event->y); }

void qorFeature::SetPriority(int32_t priority) {
  if (priority == priority_) return;
  priority_ = priority;
  if (owningList_) {
    owningList_->Delete(this);
    int32_t at = 0;
    for (int32_t i = owningList_->Size() - 1; i >= 0; --i) {
      const auto* member = static_cast<const qorFeature*>(owningList_->At(i));
      if (member && member->priority_ > priority) {
        at = i + 1;
        break;
      }
    }
    owningList_->InsertAt(at, this);
  }
  if (plane_ && inited_ && IsVisible()) Invalidate();
}

void qorFeature::Hide() { hidden_ = 1; }

void qorFeature::Show() { hidden_ = 0; }

// Both moves test and move the feature's own position (GetX, GetY), not its
// rectangle: a view places its rectangle at its origin plus the cel's offset, so
// moving by the rectangle would shift such a view by the offset on every trip,
// and a negative offset could leave it short of the threshold for the way back.
// For a plain feature the position is the rectangle's corner.
void qorFeature::MoveOffscreen() {
  if (GetX() < kOffscreenOffset) SetPosition(GetX() + kOffscreenOffset, GetY());
}

void qorFeature::MoveOnscreen() {
  if (GetX() >= kOffscreenOffset) SetPosition(GetX() - kOffscreenOffset, GetY());
}

void qorFeature::Draw(const qorRECT&) {}

qorRECT qorFeature::OpaqueCover(const qorRECT&) { return qorRECT(); }

void qorFeature::SetPosition(int32_t x, int32_t y) {
  const int32_t width = GetWidth(), height = GetHeight();
  rect_.left = x;
  rect_.top = y;
  rect_.right = x + width;
  rect_.bottom = y + height;
}

void qorFeature::Center() {
  const int32_t planeWidth = plane_ ? plane_->GetWidth() : kScreenWidth;
  const int32_t planeHeight = plane_ ? plane_->GetHeight() : kScreenHeight;
  SetPosition(planeWidth / 2 - GetWidth() / 2, planeHeight / 2 - GetHeight() / 2);
}

void qorFeature::SetSize(int32_t width, int32_t height) {
  SetWidth(width);
  SetHeight(height);
}

int32_t qorFeature::GetX() { return rect_.left; }

int32_t qorFeature::GetY() { return rect_.top; }

void qorFeature::ApplyGamma(double) {}

void qorFeature::SetPlane(qorPlane* plane) {
  // Leaving a plane and joining it again would move the feature to the end of the
  // cast, out of its priority's place (tab pages and button groups do this to
  // members that are already there).
  if (plane && plane == plane_ && (!inited_ || plane->GetCast().Contains(this))) return;
  if (plane_) {
    Invalidate();
    plane_->RemoveFeature(this);
  }
  plane_ = plane;
  if (inited_ && plane_) {
    plane_->AddFeature(this);
    Invalidate();
  }
}

void qorFeature::Invalidate() {
  if (plane_) plane_->Invalidate(rect_);
}

void qorFeature::InvalidateRect(const qorRECT& rect) {
  if (plane_) plane_->Invalidate(rect);
}
