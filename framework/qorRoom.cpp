#include "framework/qorRoom.h"

#include <algorithm>

#include "framework/qorEvent.h"
#include "framework/qorPlane.h"

namespace {
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
}  // namespace

qorRoom::qorRoom() { SetModalPlane(nullptr); }

qorRoom::~qorRoom() {
  while (!planes_.empty()) delete planes_.front();  // each plane leaves the list
}

void qorRoom::Init() {
  qorPlane* base = new qorPlane(0, 0, kScreenWidth, kScreenHeight);
  if (std::find(planes_.begin(), planes_.end(), base) == planes_.end()) AddPlane(base);
  base->Show();
}

void qorRoom::AddPlane(qorPlane* plane) {
  if (std::find(planes_.begin(), planes_.end(), plane) == planes_.end()) planes_.push_back(plane);
}

void qorRoom::RemovePlane(qorPlane* plane) {
  planes_.erase(std::remove(planes_.begin(), planes_.end(), plane), planes_.end());
  if (modal_ == plane) SetModalPlane(nullptr);
  if (capture_ == plane) capture_ = nullptr;
}

void qorRoom::SetModalPlane(qorPlane* plane) {
  modal_ = plane;
  if (plane) {
    capture_ = nullptr;
    OnModalStart();
  } else {
    OnModalEnd();
  }
}

qorPlane* qorRoom::TargetPlaneAt(int32_t x, int32_t y) const {
  if (capture_) return capture_;
  if (modal_) return modal_;
  return PlaneAt(x, y);
}

qorPlane* qorRoom::PlaneAt(int32_t x, int32_t y) const {
  for (auto it = planes_.rbegin(); it != planes_.rend(); ++it) {
    const qorPlane* p = *it;
    if (p->IsShown() && p->GetLeft() <= x && x <= p->GetRight() && p->GetTop() <= y && y <= p->GetBottom()) {
      return *it;
    }
  }
  return planes_.empty() ? nullptr : planes_.front();
}

int32_t qorRoom::HandleEvent(qorEvent* event) {
  if (event->claimed || !event->plane) return event->claimed;
  if (modal_) {
    event->plane = modal_;
    modal_->HandleEvent(event);
    return event->claimed;
  }
  if (capture_) {
    event->plane = capture_;
    capture_->HandleEvent(event);
    if (event->claimed) return event->claimed;
    const int32_t sx = event->x + capture_->GetLeft(), sy = event->y + capture_->GetTop();
    qorPlane* under = PlaneAt(sx, sy);
    if (!under) return event->claimed;
    event->x = sx - under->GetLeft();
    event->y = sy - under->GetTop();
    event->plane = under;
  }
  if (event->type == MOUSE_DOWN) {
    event->plane->HandleEvent(event);
    return event->claimed;
  }
  const std::vector<qorPlane*> planes = planes_;  // a handler may add planes
  for (auto it = planes.rbegin(); it != planes.rend(); ++it) {
    qorPlane* p = *it;
    event->x += event->plane->GetLeft() - p->GetLeft();
    event->y += event->plane->GetTop() - p->GetTop();
    event->plane = p;
    p->HandleEvent(event);
  }
  return event->claimed;
}

void qorRoom::Step() {
  for (qorPlane* p : std::vector<qorPlane*>(planes_)) p->Step();
  for (bool found = true; found;) {
    found = false;
    for (qorPlane* p : planes_) {
      if (p->IsDisposed()) {
        delete p;
        found = true;
        break;
      }
    }
  }
}
