#pragma once
// A room: one screen of the program, owning a stack of planes (bottom first).

#include <cstdint>
#include <vector>

#include "framework/qorObject.h"

class qorPlane;
struct qorEvent;

class qorRoom : public qorObject {
 public:
  qorRoom();
  ~qorRoom() override;

  /// Creates the base plane covering the screen.
  virtual void Init();
  virtual int32_t HandleEvent(qorEvent* event);
  /// Steps every plane, bottom first, then deletes the disposed ones.
  virtual void Step();
  virtual void OnModalStart() {}
  virtual void OnModalEnd() {}

  void AddPlane(qorPlane* plane);
  void RemovePlane(qorPlane* plane);
  const std::vector<qorPlane*>& GetPlanes() const { return planes_; }

  void SetModalPlane(qorPlane* plane);
  qorPlane* GetModalPlane() const { return modal_; }
  void SetCapturePlane(qorPlane* plane) { capture_ = plane; }
  qorPlane* GetCapturePlane() const { return capture_; }

  /// The plane an event at screen point (x, y) is aimed at: the capture plane,
  /// else the modal plane, else the plane under the point.
  qorPlane* TargetPlaneAt(int32_t x, int32_t y) const;
  /// The topmost shown plane containing the point (bounds inclusive), else the
  /// bottom plane; null only without planes.
  qorPlane* PlaneAt(int32_t x, int32_t y) const;

 private:
  std::vector<qorPlane*> planes_;
  qorPlane* modal_ = nullptr;
  qorPlane* capture_ = nullptr;
};
