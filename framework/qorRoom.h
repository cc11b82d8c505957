#pragma once
// A room: one screen of the program (the casino floor, a game table, the intro).
// It owns a stack of planes, bottom first, and an optional room script; it
// routes input to its planes, steps the script and the planes every frame and
// deletes the planes that were disposed. Two planes are special: the modal
// plane takes all input and is the only one stepped while it is up, and the
// capture plane gets input first while a plane is dragged or a feature holds
// the mouse.

#include <cstdint>

#include "framework/qorList.h"
#include "framework/qorObject.h"

class qorPlane;
class qorScript;
struct qorEvent;

class qorRoom : public qorObject {
 public:
  qorRoom();
  /// Deletes every plane, bottom first, then the room script.
  ~qorRoom() override;
  qorRoom(const qorRoom&) = delete;
  qorRoom& operator=(const qorRoom&) = delete;

  /// Creates the base plane covering the screen (not draggable), shows it and
  /// gives it the room's picture. Subclasses call this first.
  virtual void Init();
  /// Routes one event (coordinates relative to its target plane); returns claimed.
  virtual int32_t HandleEvent(qorEvent* event);
  /// The room script, every plane bottom first, then the disposed planes deleted.
  virtual void Step();
  /// A modal plane came up / went away.
  virtual void OnModalStart();
  virtual void OnModalEnd();

  /// Deletes the old room script and attaches the new one (state 0 at the next step).
  void SetScript(qorScript* script);
  qorScript* GetScript() const { return script_; }
  /// The background picture; the bottom plane shows it once it exists.
  void SetPic(int32_t view);
  int32_t GetPic() const { return picture_; }

  /// Appends the plane on top.
  void AddPlane(qorPlane* plane);
  /// Takes the plane out of the stack (it is not deleted).
  void RemovePlane(qorPlane* plane);
  const qorListOf<qorPlane>& GetPlanes() const { return planes_; }
  qorPlane* GetBottomPlane() const;
  qorPlane* GetTopPlane() const;

  /// With a plane, the capture is cleared and OnModalStart called; with null,
  /// OnModalEnd.
  void SetModalPlane(qorPlane* plane);
  qorPlane* GetModalPlane() const { return modal_; }
  void SetCapturePlane(qorPlane* plane) { capture_ = plane; }
  qorPlane* GetCapturePlane() const { return capture_; }

  /// The plane an event at screen point (x, y) is aimed at: the capture plane,
  /// else the modal plane, else the plane under the point.
  qorPlane* TargetPlaneAt(int32_t x, int32_t y) const;
  /// The topmost shown plane containing the point (every bound inclusive), else
  /// the bottom plane whatever its state; null only without planes.
  qorPlane* PlaneAt(int32_t x, int32_t y) const;

  /// The palette's gamma, then every plane's, bottom first.
  void ApplyGamma(double gamma);

 private:
  qorScript* script_ = nullptr;
  qorListOf<qorPlane> planes_;
  int32_t picture_ = -1;
  qorPlane* modal_ = nullptr;
  qorPlane* capture_ = nullptr;
};
