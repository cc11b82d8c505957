/*
 * Keeps one layer of a room working: its place in the room, its features, its props' stepping, its
 * share of mouse input and its drawing. An event goes to the capture feature, then to the cast,
 * and last to the plane's own raising and dragging. Drawing runs the other way through the cast,
 * so what hears an event first is painted on top. The step list holds the props, while a sorted
 * list beside it holds just those worth visiting. Changes on screen go through dirty rectangles in
 * the window, and the modal and capture roles are kept in the room and handed back there.
 */
#include "framework/qorPlane.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "framework/qorView.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/graphics/PixelBuffer.h"

namespace {
// The alpha bits of a packed colour: 0x00123456 combined with this gives 0xFF123456.
constexpr uint32_t kOpaque = 0xFF000000;
/// The drag keeps a plane's right and bottom edges at most here.
constexpr int32_t kDragMaxRight = 639;
constexpr int32_t kDragMaxBottom = 479;
}  // namespace

Window* qorPlane::GetWindow() {
  VApplication* app = GetApplication();
  return app ? app->GetWindow() : nullptr;
}

PixelBuffer* qorPlane::GetFrameBuffer() {
  Window* window = GetWindow();
  return window ? window->GetFrameBuffer() : nullptr;
}

// Without a game or a current room the plane stays detached with a null room_, which is why later
// uses of room_ test it first.
qorPlane::qorPlane(int32_t modal) : modal_(modal) {
  if (qorGame* game = GetGame()) room_ = game->GetRoom();
  if (room_) room_->AddPlane(this);
}

qorPlane::qorPlane(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t modal) : qorPlane(modal) {
  top_ = top;
  left_ = left;
  bottom_ = bottom;
  right_ = right;
}

// The order matters: the rectangle is invalidated while still known, and the modal and capture
// roles are given back before the room lets go of the plane, so the room keeps no pointer to it.
qorPlane::~qorPlane() {
  InvalidateAll();
  if (room_) {
    if (room_->GetModalPlane() == this) room_->SetModalPlane(ShownPreviousModal());
    if (room_->GetCapturePlane() == this) room_->SetCapturePlane(nullptr);
    // A modal plane shown over this one goes back to what came before it.
    const qorListOf<qorPlane>& planes = room_->GetPlanes();
    // With A under B under C, deleting B makes C point to A; otherwise C would later hand the
    // modal role to a deleted plane.
    for (int32_t i = 0; i < planes.Size(); ++i) {
      if (qorPlane* other = planes.At(i); other && other->previousModal_ == this) other->previousModal_ = previousModal_;
    }
    room_->RemovePlane(this);
  }
  // Each member leaves the cast (or the step list) in its destructor; a member
  // that does not is taken out here so that the loops always end.
  while (!cast_.IsEmpty()) {
    const int32_t before = cast_.Size();
    delete cast_.Last();
    if (cast_.Size() == before) cast_.RemoveAt(before - 1);
  }
  // Props deleted with the cast have already left this list through their destructor, so what
  // remains are props that were stepped here without being in the cast.
  while (!stepList_.IsEmpty()) {
    const int32_t before = stepList_.Size();
    delete stepList_.First();
    if (stepList_.Size() == before) stepList_.RemoveAt(0);
  }
  awake_.clear();
  // The background was taken out of the cast when it was built, so the loop above has not deleted
  // it.
  delete background_;
  background_ = nullptr;
  // Features made for this plane but never initialised outlive it until the
  // next room change; they must not reach back into it.
  qorList& waiting = qorFeature::Uninitialised();
  for (int32_t i = 0; i < waiting.Size(); ++i) {
    auto* feature = static_cast<qorFeature*>(waiting.At(i));
    if (feature && feature->GetPlane() == this) feature->ForgetPlane();
  }
}

// Follows the links without changing them: from C over a hidden B over a shown A the result is A,
// and null when nobody in the chain is shown.
qorPlane* qorPlane::ShownPreviousModal() const {
  qorPlane* previous = previousModal_;
  while (previous && !previous->shown_) previous = previous->previousModal_;
  return previous;
}

// A feature already in the cast keeps its place; a new one starts at the low-priority end, which
// is drawn first.
void qorPlane::AddFeature(qorFeature* feature) {
  if (cast_.Contains(feature)) return;
  cast_.AddToEnd(feature);
  feature->SetOwningList(&cast_);
}

void qorPlane::RemoveFeature(qorFeature* feature) {
  if (!cast_.Contains(feature)) return;
  cast_.Delete(feature);
  feature->SetOwningList(nullptr);
}

void qorPlane::AddToStepList(qorProp* prop) {
  if (prop->stepPlane_ == this) return;
  if (prop->stepPlane_) prop->stepPlane_->RemoveFromStepList(prop);
  stepList_.AddToFront(prop);
  prop->stepPlane_ = this;
  // Orders count down from 0: the first prop gets -1, the next -2, so the list from front to back
  // reads -2, -1 and stays sorted without renumbering.
  prop->stepOrder_ = --frontOrder_;
  // Awake until a step finds it with nothing to step.
  awake_.insert(awake_.begin(), AwakeProp{prop->stepOrder_, prop});
}

namespace {
/// The first entry of the awake list whose order is not below `order`.
template <class List>
auto AwakeFrom(List& awake, int64_t order) {
  // A binary search, valid only while the awake list is sorted by order. It may return the end or
  // another prop's entry, so callers check both.
  return std::lower_bound(awake.begin(), awake.end(), order,
                          [](const auto& entry, int64_t o) { return entry.order < o; });
}
}  // namespace

void qorPlane::RemoveFromStepList(qorProp* prop) {
  if (prop->stepPlane_ != this) return;
  const int32_t index = stepList_.IndexOf(prop);
  if (index >= 0) stepList_.RemoveAt(index);
  // A sleeping prop has no entry here, and the search then lands on a neighbour that must not be
  // erased.
  const auto at = AwakeFrom(awake_, prop->stepOrder_);
  if (at != awake_.end() && at->prop == prop) awake_.erase(at);
  prop->stepPlane_ = nullptr;
}

// A woken prop returns to its old place, not to the front: with -3 and -1 awake, waking -2 puts it
// between them. One already awake is not entered twice.
void qorPlane::WakeProp(qorProp* prop) {
  if (prop->stepPlane_ != this) return;
  const auto at = AwakeFrom(awake_, prop->stepOrder_);
  if (at == awake_.end() || at->prop != prop) awake_.insert(at, AwakeProp{prop->stepOrder_, prop});
}

void qorPlane::Step() {
  // The walk goes by order, not by place: members that join (at the front,
  // below every order), leave, wake or fall asleep while a member steps leave
  // it on course.
  int64_t last = std::numeric_limits<int64_t>::min();
  for (;;) {
    // Searches afresh for the first order above the last one visited. If a prop joins as -4 while
    // -3 is stepping, the search still goes on to -2 and the newcomer waits.
    const auto next = std::upper_bound(awake_.begin(), awake_.end(), last,
                                       [](int64_t o, const AwakeProp& entry) { return o < entry.order; });
    if (next == awake_.end()) break;
    qorProp* prop = next->prop;
    // Taken before the prop steps, because a step can change the awake list, which invalidates the
    // iterator, or delete the prop itself.
    last = next->order;
    if (prop->HasSomethingToStep()) prop->Step();
    else awake_.erase(next);
  }
}

int32_t qorPlane::HandleEvent(qorEvent* event) {
  // Recorded before the shown test, so the mouse position stays current on a hidden plane too.
  if (event->type == MOUSE_MOVE) {
    mouseX_ = event->x;
    mouseY_ = event->y;
  }
  if (!shown_) return 0;
  if (captureFeature_) captureFeature_->HandleEvent(event);
  // Handlers may reorder, add or remove members: every member present when the
  // event arrived gets it once, unless it has left the cast by its turn.
  std::vector<std::pair<qorFeature*, uint32_t>> members;
  members.reserve(static_cast<size_t>(cast_.Size()));
  for (int32_t i = 0; i < cast_.Size(); ++i) {
    if (qorFeature* f = cast_.At(i)) members.emplace_back(f, f->GetId());
  }
  for (const auto& [feature, id] : members) {
    // The cast is asked first, since the feature may be gone and only its address may be compared.
    // The id then tells the recorded feature from a new one made at the same address.
    if (cast_.Contains(feature) && feature->GetId() == id) feature->HandleEvent(event);
  }
  switch (event->type) {
    case MOUSE_DOWN:
      if (room_ && room_->GetBottomPlane() != this) {
        Raise();
        InvalidateAll();
      }
      // With a width of 200 a press at x from 0 to 196 can start a drag. A negative drag height
      // leaves no y that passes both tests.
      if (!dragging_ && event->y >= 0 && event->y <= dragHeight_ && event->x >= 0 &&
          event->x <= GetWidth() - kDragRightMargin) {
        dragging_ = 1;
        dragStartX_ = event->x;
        dragStartY_ = event->y;
        if (room_) room_->SetCapturePlane(this);
        event->claimed = 1;
      }
      break;
    case MOUSE_MOVE:
      if (dragging_) {
        // Event positions are relative to the plane, so the difference from the press is the
        // distance still to move: left 100, pressed at 30, now at 50 gives 120, which brings the
        // pointer back over 30.
        int32_t newLeft = left_ - (dragStartX_ - event->x);
        int32_t newTop = top_ - (dragStartY_ - event->y);
        if (newLeft < 0) newLeft = 0;
        if (newTop < 0) newTop = 0;
        // A plane 200 wide stops at left 439.
        if (newLeft + GetWidth() > kDragMaxRight) newLeft = kDragMaxRight - GetWidth();
        if (newTop + GetHeight() > kDragMaxBottom) newTop = kDragMaxBottom - GetHeight();
        MoveTo(newLeft, newTop, 1);
        event->claimed = 1;
      }
      break;
    case MOUSE_UP:
      if (dragging_) {
        dragging_ = 0;
        if (room_ && room_->GetCapturePlane() == this) room_->SetCapturePlane(nullptr);
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

void qorPlane::Raise() {
  if (!room_) return;
  room_->RemovePlane(this);
  room_->AddPlane(this);
}

void qorPlane::Fill(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  FillRect(left, top, right, bottom, fillColour_, kBlendAlpha);
}

void qorPlane::Draw(const qorRECT& dirty) {
  if (!shown_) return;
  if (fillOn_) {
    // Only the plane's own area: the dirty rectangle may reach beyond it.
    const qorRECT area = dirty.Intersection(qorRECT(0, 0, GetWidth(), GetHeight()));
    // The intersection excludes its right and bottom edges but Fill includes them, hence the minus
    // one: a width of 640 fills columns 0 to 639.
    if (!area.IsEmpty()) Fill(area.left, area.top, area.right - 1, area.bottom - 1);
  }
  if (background_) DrawBackground(dirty);
  // Backwards, so that the member at index 0, the highest priority, is painted last and lies on
  // top.
  for (int32_t i = cast_.Size() - 1; i >= 0; --i) {
    qorFeature* feature = cast_.At(i);
    if (feature && feature->IsVisible()) feature->Draw(dirty);
  }
}

void qorPlane::DrawBackground(const qorRECT& dirty) {
  // A member that paints a part over whole, whatever lies under it, hides the
  // background there: the background is drawn round the largest such part.
  qorRECT cover;
  int64_t coverArea = 0;
  for (int32_t i = 0; i < cast_.Size(); ++i) {
    qorFeature* feature = cast_.At(i);
    if (!feature || !feature->IsVisible()) continue;
    // Clipped to the dirty rectangle so that parts compete only by the area they save in this
    // redraw.
    const qorRECT part = feature->OpaqueCover(dirty).Intersection(dirty);
    const int64_t area = static_cast<int64_t>(part.Width()) * part.Height();
    if (!part.IsEmpty() && area > coverArea) {
      cover = part;
      coverArea = area;
    }
  }
  if (coverArea == 0) {
    background_->Draw(dirty);
    return;
  }
  qorRECT bands[4];
  // A dirty square of 100 with a 40 by 40 cover well inside it leaves bands round the cover, and
  // the background paints 8400 pixels instead of 10000.
  const int count = dirty.Subtract(cover, bands);
  for (int i = 0; i < count; ++i) background_->Draw(bands[i]);
}

void qorPlane::Show() {
  if (Window* window = GetWindow(); window && !window->IsFullScreen()) window->Show();
  Raise();
  // Only a hidden plane takes the role: one already shown may hold it, and would then record
  // itself as its own predecessor.
  if (modal_ && !shown_ && room_) {
    if (!previousModal_) previousModal_ = room_->GetModalPlane();
    room_->SetModalPlane(this);
    if (Window* window = GetWindow()) window->SetCursor(host::CursorKind::Arrow);
  }
  shown_ = 1;
  InvalidateAll();
}

void qorPlane::Hide() {
  // A hidden plane returns early from HandleEvent and would miss the button release, so the drag
  // has to end here.
  if (shown_ && room_ && room_->GetCapturePlane() == this) {
    room_->SetCapturePlane(nullptr);
    dragging_ = 0;
  }
  if (modal_ && shown_ && room_ && room_->GetModalPlane() == this) {
    // A previous modal plane hidden meanwhile would freeze the room: hand the
    // role to the nearest one still shown.
    room_->SetModalPlane(ShownPreviousModal());
    previousModal_ = nullptr;
  }
  shown_ = 0;
  InvalidateAll();
}

// Only marks the plane, so a handler running inside it can call this without the plane being
// deleted under it.
void qorPlane::Dispose() {
  Hide();
  disposed_ = 1;
}

bool qorPlane::TakesPoint(int32_t x, int32_t y) const {
  if (x < left_ || x > right_ || y < top_ || y > bottom_) return false;
  // Without a picture, or with one whose cel is missing, there are no pixels to ask and the whole
  // rectangle counts.
  if (!background_ || picView_ < 0 || !background_->HasCel()) return true;
  return background_->IsSolidAt(x - left_, y - top_);
}

void qorPlane::SetPic(int32_t view, int32_t cel) {
  if (view == picView_ && cel == picCel_) return;
  picView_ = view;
  picCel_ = cel;
  RebuildBackground();
}

void qorPlane::RebuildBackground() {
  // The old rectangle is invalidated here and the new one at the end, since the picture can change
  // both place and size.
  InvalidateAll();
  if (!background_) {
    background_ = new qorView();
    background_->Show();
    background_->SetPlane(this);
    background_->Init();
    background_->SetLoop(0);
    background_->SetCel(0);
  }
  background_->SetView(picView_);
  background_->SetLoop(0);
  background_->SetCel(picCel_);
  const qorRECT cel = background_->GetCelRect();
  // A missing picture has no cel: the plane keeps its place and size.
  if (background_->HasCel()) {
    const int32_t width = cel.Width(), height = cel.Height();
    const int32_t offsetX = background_->GetCelOffsetX(), offsetY = background_->GetCelOffsetY();
    // For an offset of (120, 80) the plane moves to (120, 80) and the view to (-120, -80), so the
    // cel's own offset brings it back to the plane's corner. A cel without an offset leaves the
    // plane where it is.
    if (offsetX != 0 || offsetY != 0) {
      background_->SetPosition(-offsetX, -offsetY);
      left_ = offsetX;
      top_ = offsetY;
    }
    // Computed after the corner may have moved, so that the size comes out as the cel's.
    right_ = left_ + width;
    bottom_ = top_ + height;
  }
  InvalidateAll();
  // The plane draws and deletes its background itself; left in the cast, the view would be drawn
  // twice, offered events and deleted with the other members.
  RemoveFeature(background_);
}

void qorPlane::MoveTo(int32_t x, int32_t y, int32_t) {
  InvalidateAll();
  // Read before the corner changes, because both are computed from the edges.
  const int32_t width = GetWidth(), height = GetHeight();
  left_ = x;
  top_ = y;
  right_ = x + width;
  bottom_ = y + height;
  InvalidateAll();
}

void qorPlane::SetSize(int32_t width, int32_t height) {
  right_ = left_ + width;
  bottom_ = top_ + height;
  InvalidateAll();
}

// Null gives up the room's capture only if this plane holds it, so another plane's capture is left
// alone. The plane does not own the feature.
void qorPlane::SetCaptureFeature(qorFeature* feature) {
  captureFeature_ = feature;
  if (!room_) return;
  if (feature) room_->SetCapturePlane(this);
  else if (room_->GetCapturePlane() == this) room_->SetCapturePlane(nullptr);
}

void qorPlane::SetFillColour(uint32_t colour) {
  fillColour_ = colour | kOpaque;
  fillOn_ = 1;
}

void qorPlane::Invalidate(const qorRECT& rect) {
  // The window works in screen coordinates: on a plane at left 100, columns 10 to 20 become 110 to
  // 120.
  if (VWindow* window = GetWindow()) window->AddDirtyRect(rect.Offset(left_, top_));
}

void qorPlane::InvalidateAll() {
  // GetRect is already in screen coordinates and must not be offset again.
  if (VWindow* window = GetWindow()) window->AddDirtyRect(GetRect());
}

// This and the drawing calls below only shift by the plane's position, without clipping to its
// rectangle, and do nothing when there is no frame buffer.
void qorPlane::PutPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode) {
  if (PixelBuffer* frame = GetFrameBuffer()) frame->SetPixel(x + left_, y + top_, colour, mode);
}

void qorPlane::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode) {
  if (PixelBuffer* frame = GetFrameBuffer()) frame->DrawHLine(x1 + left_, x2 + left_, y + top_, colour, mode);
}

void qorPlane::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode) {
  if (PixelBuffer* frame = GetFrameBuffer()) frame->DrawVLine(x + left_, y1 + top_, y2 + top_, colour, mode);
}

void qorPlane::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int32_t mode) {
  if (PixelBuffer* frame = GetFrameBuffer()) {
    frame->FillRect(left + left_, top + top_, right + left_, bottom + top_, colour, mode);
  }
}

void qorPlane::ApplyGamma(double gamma) {
  // The background is not in the cast, so the loop would miss it.
  if (background_) background_->ApplyGamma(gamma);
  for (int32_t i = 0; i < cast_.Size(); ++i) {
    if (qorFeature* feature = cast_.At(i)) feature->ApplyGamma(gamma);
  }
}
