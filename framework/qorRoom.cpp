/*
 * Keeps the plane stack consistent while the planes' own code runs. Steps and broadcast events go
 * through a snapshot of the list whose entries are checked again before use, since a handler may
 * add, raise or delete planes. As an event goes on from one plane's handler to the next, its point
 * is first turned back into a screen point. Planes marked as disposed are deleted at the end of
 * Step, after the walk over the planes is over.
 */
#include "framework/qorRoom.h"

#include <utility>
#include <vector>

#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorScript.h"
#include "platform/runtime/Window.h"
#include "platform/system/Debug.h"
#include "platform/system/Memory.h"

namespace {
/// The planes of a list as they are now, each with its serial id, so that a walk
/// survives planes being added, raised or deleted by the handlers it calls.
std::vector<std::pair<qorPlane*, uint32_t>> Snapshot(const qorListOf<qorPlane>& planes) {
  std::vector<std::pair<qorPlane*, uint32_t>> out;
  out.reserve(static_cast<size_t>(planes.Size()));
  for (int32_t i = 0; i < planes.Size(); ++i) {
    if (qorPlane* p = planes.At(i)) out.emplace_back(p, p->GetId());
  }
  return out;
}

/// The plane is still in the list and is the same object it was.
bool StillThere(const qorListOf<qorPlane>& planes, const std::pair<qorPlane*, uint32_t>& entry) {
  // Membership comes first, as the pointer may be to a deleted plane; the id then tells a new
  // plane made at the same address from the old one.
  return planes.Contains(entry.first) && entry.first->GetId() == entry.second;
}
}  // namespace

qorRoom::qorRoom() {
  // During construction this reaches qorRoom's own OnModalEnd, not an override in a subclass.
  SetModalPlane(nullptr);
  ResetPeakBytes();
}

qorRoom::~qorRoom() {
  DebugPrint("Max Memory used = %d.\n", static_cast<int>(GetPeakBytes()));
  while (qorPlane* bottom = planes_.First()) {
    const int32_t before = planes_.Size();
    delete bottom;  // the plane leaves the list
    // A plane that did not take itself out is removed by hand, or the loop would meet the deleted
    // pointer again.
    if (planes_.Size() == before) planes_.RemoveAt(0);
  }
  modal_ = capture_ = nullptr;
  SetScript(nullptr);
}

void qorRoom::Init() {
  auto* base = new qorPlane(0);
  base->SetDragHeight(-1);
  if (!planes_.Contains(base)) AddPlane(base);  // made while another room was current
  base->Show();
  // A picture set before there was a plane was only stored; this hands it to the bottom plane.
  SetPic(picture_);
}

void qorRoom::OnModalStart() {}

void qorRoom::OnModalEnd() {}

void qorRoom::SetScript(qorScript* script) {
  if (qorReplaceOwned(script_, script) && script_) script_->Attach(this);
}

void qorRoom::SetPic(int32_t view) {
  picture_ = view;
  if (qorPlane* bottom = GetBottomPlane()) bottom->SetPic(view, 0);
}

qorPlane* qorRoom::GetBottomPlane() const { return planes_.First(); }

qorPlane* qorRoom::GetTopPlane() const { return planes_.Last(); }

void qorRoom::AddPlane(qorPlane* plane) { planes_.AddToEnd(plane); }

void qorRoom::RemovePlane(qorPlane* plane) { planes_.Delete(plane); }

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
  for (int32_t i = planes_.Size() - 1; i >= 0; --i) {
    qorPlane* p = planes_.At(i);
    if (p && p->IsShown() && p->TakesPoint(x, y)) return p;
  }
  return planes_.First();
}

int32_t qorRoom::HandleEvent(qorEvent* event) {
  if (event->claimed || !event->plane) return event->claimed;
  if (modal_) {
    event->plane = modal_;
    modal_->HandleEvent(event);
    return event->claimed;
  }
  // Held in a local because the handler may clear capture_ while it runs.
  if (qorPlane* capture = capture_) {
    event->plane = capture;
    capture->HandleEvent(event);
    if (event->claimed) return event->claimed;
    // With the capture plane at left 100, an event x of 20 is screen 120; a plane at left 50 then
    // gets 70.
    const int32_t sx = event->x + capture->GetLeft(), sy = event->y + capture->GetTop();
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
  // Every plane, top down, claimed or not; screen coordinates go along so that
  // each plane gets the point relative to itself.
  const int32_t sx = event->x + event->plane->GetLeft(), sy = event->y + event->plane->GetTop();
  const auto planes = Snapshot(planes_);
  for (auto it = planes.rbegin(); it != planes.rend(); ++it) {
    if (!StillThere(planes_, *it)) continue;
    qorPlane* p = it->first;
    // Worked out from the screen point each time, so the planes' offsets do not add up.
    event->x = sx - p->GetLeft();
    event->y = sy - p->GetTop();
    event->plane = p;
    p->HandleEvent(event);
  }
  return event->claimed;
}

void qorRoom::Step() {
  if (script_) script_->Step();
  for (const auto& entry : Snapshot(planes_)) {
    if (StillThere(planes_, entry)) entry.first->Step();
  }
  // Each deletion changes the list, so the scan starts over from the bottom until a pass finds
  // nothing disposed.
  for (bool found = true; found;) {
    found = false;
    for (int32_t i = 0; i < planes_.Size(); ++i) {
      qorPlane* p = planes_.At(i);
      if (p && p->IsDisposed()) {
        delete p;
        found = true;
        break;
      }
    }
  }
}

void qorRoom::ApplyGamma(double gamma) {
  // Without a window or a palette, just the planes get the gamma.
  if (Window* window = qorPlane::GetWindow(); window && window->GetPalette()) window->GetPalette()->SetGamma(gamma);
  for (int32_t i = 0; i < planes_.Size(); ++i) {
    if (qorPlane* p = planes_.At(i)) p->ApplyGamma(gamma);
  }
}
