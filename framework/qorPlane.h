#pragma once
// A plane: a rectangular layer of a room (the room's background, a dialog box, a
// pop-up menu). It has a position on the 640x480 screen, an optional background
// picture, a cast of features in descending priority and a step list of the
// props it steps every frame. Feature coordinates are relative to the plane's
// top-left corner; the plane adds its position when it draws or invalidates.

#include <cstdint>
#include <vector>

#include "framework/qorList.h"
#include "framework/qorObject.h"
#include "framework/qorRect.h"

class PixelBuffer;
class Window;
class qorFeature;
class qorProp;
class qorRoom;
class qorView;
struct qorEvent;

class qorPlane : public qorObject {
 public:
  static constexpr int32_t kScreenWidth = 640;
  static constexpr int32_t kScreenHeight = 480;
  static constexpr int32_t kDefaultDragHeight = 20;
  /// A press this close to the right edge does not start a drag.
  static constexpr int32_t kDragRightMargin = 4;

  /// A hidden plane covering the screen, appended on top of the current room.
  explicit qorPlane(int32_t modal = 0);
  /// The same with the screen rectangle given (right and bottom exclusive).
  qorPlane(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t modal = 0);
  /// Invalidates its rectangle, gives back the modal role and the capture, leaves
  /// the room, and deletes its cast, what is left of its step list and its
  /// background view.
  ~qorPlane() override;
  qorPlane(const qorPlane&) = delete;
  qorPlane& operator=(const qorPlane&) = delete;

  /// Records mouse moves, offers the event to the capture feature and to every
  /// cast member (highest priority first, claimed or not), then raises, drags.
  /// The result is always 0: callers read the event's claimed field.
  virtual int32_t HandleEvent(qorEvent* event);
  /// Steps every member of the step list that has something to step, in list
  /// order. A member that joins the list meanwhile waits for the next step; one
  /// that leaves it before its turn is not stepped; one that gets a script, a
  /// cycle or a motion before its turn is.
  virtual void Step();
  /// Fills the inclusive rectangle (plane coordinates) with the fill colour.
  virtual void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom);

  void AddFeature(qorFeature* feature);
  void RemoveFeature(qorFeature* feature);
  /// Puts the prop at the front of the step list (a prop is in one plane's
  /// list at most: it leaves the list it was in).
  void AddToStepList(qorProp* prop);
  void RemoveFromStepList(qorProp* prop);
  /// A member of the step list has something to step again (a script, cycle
  /// or motion was attached).
  void WakeProp(qorProp* prop);
  /// The members the next step visits, in list order: those not yet found
  /// with nothing to step.
  int32_t GetAwakeCount() const { return static_cast<int32_t>(awake_.size()); }
  const qorListOf<qorFeature>& GetCast() const { return cast_; }
  const qorListOf<qorProp>& GetStepList() const { return stepList_; }

  /// Draws `dirty` (plane coordinates) when shown: fill, background, then the
  /// visible cast from the lowest priority up.
  void Draw(const qorRECT& dirty);

  /// Raises the plane to the top, makes it the modal plane when modal, shows it.
  void Show();
  void Hide();
  /// Hides the plane; the room deletes it at the end of its next step.
  void Dispose();
  int32_t IsDisposed() const { return disposed_; }

  /// A background picture (TEX view number, cel); the plane takes the cel's size,
  /// and a cel with an offset positions the plane.
  void SetPic(int32_t view, int32_t cel = 0);
  int32_t GetPicView() const { return picView_; }
  int32_t GetPicCel() const { return picCel_; }
  qorView* GetBackground() const { return background_; }
  /// Whether the screen point (x, y) falls on the plane: inside its rectangle
  /// and, when it has a picture, on a solid pixel of it (a dialog's shadow and
  /// its clear corners let the mouse through to what lies below).
  bool TakesPoint(int32_t x, int32_t y) const;
  /// Moves the top-left corner keeping the size (the flag has no effect).
  void MoveTo(int32_t x, int32_t y, int32_t flag = 0);
  void SetSize(int32_t width, int32_t height);

  int32_t GetLeft() const { return left_; }
  int32_t GetTop() const { return top_; }
  int32_t GetRight() const { return right_; }
  int32_t GetBottom() const { return bottom_; }
  int32_t GetWidth() const { return right_ - left_; }
  int32_t GetHeight() const { return bottom_ - top_; }
  qorRECT GetRect() const { return qorRECT(left_, top_, right_, bottom_); }
  int32_t IsModal() const { return modal_; }
  int32_t IsShown() const { return shown_; }
  int32_t IsHidden() const { return !shown_; }
  int32_t GetMouseX() const { return mouseX_; }
  int32_t GetMouseY() const { return mouseY_; }
  int32_t IsDragging() const { return dragging_; }
  qorRoom* GetRoom() const { return room_; }

  /// A negative height makes the plane not draggable.
  void SetDragHeight(int32_t height) { dragHeight_ = height; }
  int32_t GetDragHeight() const { return dragHeight_; }
  /// The feature that gets every event of this plane first; the plane becomes
  /// the room's capture plane (none with null).
  void SetCaptureFeature(qorFeature* feature);
  qorFeature* GetCaptureFeature() const { return captureFeature_; }
  /// Fill on, with this packed colour (alpha 255).
  void SetFillColour(uint32_t colour);
  void ClearFill() { fillOn_ = 0; }

  /// Adds `rect` (plane coordinates) to the window's dirty area.
  void Invalidate(const qorRECT& rect);
  void InvalidateAll();

  // Drawing in plane coordinates, bounds inclusive.
  void PutPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode);
  void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode);
  void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode);
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int32_t mode);

  void ApplyGamma(double gamma);
  /// The nearest plane of the modal chain below this one that is still shown.
  qorPlane* ShownPreviousModal() const;

  /// The window the framework draws into, and its frame buffer (null without).
  static Window* GetWindow();
  static PixelBuffer* GetFrameBuffer();

 protected:
  /// Raises the plane to the top of its room.
  void Raise();
  void RebuildBackground();
  /// Draws the background's part of `dirty` that no member covers (OpaqueCover).
  void DrawBackground(const qorRECT& dirty);

  /// The members of the step list a step visits, in the list's order: a
  /// member joins at the front with an order below every other's, so the
  /// orders rise along the list. A step drops from here the members it finds
  /// with nothing to step; attaching a script, cycle or motion puts one back.
  /// It comes first, beside the virtual table's pointer: the room steps every
  /// plane every frame, and most have no member awake.
  struct AwakeProp {
    int64_t order;
    qorProp* prop;
  };
  std::vector<AwakeProp> awake_;
  int32_t top_ = 0;
  int32_t left_ = 0;
  int32_t bottom_ = kScreenHeight;
  int32_t right_ = kScreenWidth;
  qorListOf<qorFeature> cast_;
  qorListOf<qorProp> stepList_;
  int32_t shown_ = 0;
  int32_t picView_ = -1;
  int32_t picCel_ = 0;
  int32_t modal_;
  qorFeature* captureFeature_ = nullptr;
  int32_t mouseX_ = 0;
  int32_t mouseY_ = 0;
  qorPlane* previousModal_ = nullptr;
  uint32_t fillColour_ = 0;
  int32_t fillOn_ = 0;
  qorView* background_ = nullptr;
  int32_t dragHeight_ = kDefaultDragHeight;
  int32_t dragging_ = 0;
  int32_t dragStartX_ = 0;
  int32_t dragStartY_ = 0;
  int32_t disposed_ = 0;
  /// The room the plane was made in (it owns the plane).
  qorRoom* room_ = nullptr;
  /// The order of the member at the front of the step list.
  int64_t frontOrder_ = 0;
};
