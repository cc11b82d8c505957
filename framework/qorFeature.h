#pragma once
// A feature: anything placed in a plane. It has a rectangle in plane
// coordinates, a priority that orders drawing (higher on top) and input (higher
// first), a hidden flag and a plane. Views, props, actors, texts and every
// control derive from it.

#include <cstdint>

#include "framework/qorList.h"
#include "framework/qorObject.h"
#include "framework/qorRect.h"

class qorPlane;
struct qorEvent;

class qorFeature : public qorObject {
 public:
  /// Offset added to the left edge to move a feature out of sight.
  static constexpr int32_t kOffscreenOffset = 10000;

  /// Hidden, priority 0, empty rectangle; put at the front of the list of
  /// features made but not initialised.
  qorFeature();
  /// Leaves the plane's cast when initialised, else the list of features made
  /// but not initialised. Does not invalidate: hide a feature first when it must
  /// vanish at once.
  ~qorFeature() override;
  qorFeature(const qorFeature&) = delete;
  qorFeature& operator=(const qorFeature&) = delete;

  /// Joins a plane's cast (the current room's bottom plane when none is set),
  /// sorted in by priority, and leaves the list of features made but not
  /// initialised.
  virtual void Init();
  virtual int32_t HandleEvent(qorEvent* event);
  /// Visible and inside the rectangle, every bound inclusive.
  virtual int32_t Contains(int32_t x, int32_t y);
  /// Moves the feature within its cast in front of every member of the same or a
  /// lower priority; invalidates when shown.
  virtual void SetPriority(int32_t priority);
  virtual void Hide();
  virtual void Show();
  /// Moves the feature 10000 pixels right (once).
  virtual void MoveOffscreen();
  /// Moves a feature moved off screen back to where it was.
  virtual void MoveOnscreen();
  /// Draws the part inside `dirty` (plane coordinates).
  virtual void Draw(const qorRECT& dirty);
  /// A part of `dirty` whose every pixel Draw(dirty) sets whatever lies under
  /// it; empty (as here) when the feature promises none. The plane leaves its
  /// background out there, as it would be painted over.
  virtual qorRECT OpaqueCover(const qorRECT& dirty);
  /// Moves the rectangle's top-left corner, keeping its size.
  virtual void SetPosition(int32_t x, int32_t y);
  /// Centres the feature in its plane.
  virtual void Center();
  virtual void SetSize(int32_t width, int32_t height);
  virtual int32_t GetX();
  virtual int32_t GetY();
  virtual void ApplyGamma(double gamma);
  /// Moves the feature to another plane's cast (appended, priority not re-applied).
  virtual void SetPlane(qorPlane* plane);

  /// Init, then SetPosition and SetPriority.
  void InitAt(int32_t x, int32_t y, int32_t priority);
  int32_t ContainsFeature(qorFeature* feature) { return Contains(feature->GetX(), feature->GetY()); }
  int32_t ContainsEvent(const qorEvent* event);

  int32_t GetPriority() const { return priority_; }
  int32_t IsVisible() const { return hidden_ == 0; }
  int32_t IsHidden() const { return hidden_; }
  int32_t IsInited() const { return inited_; }
  qorPlane* GetPlane() const { return plane_; }
  qorList* GetOwningList() const { return owningList_; }
  void SetOwningList(qorList* list) { owningList_ = list; }
  /// Forgets the plane without touching it (a plane going away calls this for the
  /// features made for it that were never initialised).
  void ForgetPlane() {
    plane_ = nullptr;
    owningList_ = nullptr;
  }

  void SetWidth(int32_t width) { rect_.right = rect_.left + width; }
  void SetHeight(int32_t height) { rect_.bottom = rect_.top + height; }
  int32_t GetWidth() const { return rect_.right - rect_.left; }
  int32_t GetHeight() const { return rect_.bottom - rect_.top; }
  const qorRECT& GetRect() const { return rect_; }

  /// Adds the feature's rectangle to the dirty area through its plane.
  void Invalidate();
  /// Adds `rect` (plane coordinates) to the dirty area through the plane.
  void InvalidateRect(const qorRECT& rect);

  /// The program-wide list of features made but not initialised.
  static qorList& Uninitialised();
  /// Deletes every feature still in that list (the room teardown does so).
  static void DeleteUninitialised();

 protected:
  qorPlane* plane_ = nullptr;
  qorList* owningList_ = nullptr;
  qorRECT rect_{};
  int32_t priority_ = 0;
  int32_t hidden_ = 1;
  int32_t inited_ = 0;
};
