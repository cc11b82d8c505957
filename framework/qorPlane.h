#pragma once
// A plane: a rectangle of the screen with its own cast of features, drawn and
// offered input as a unit. Planes stack in their room.

#include <cstdint>

#include "framework/qorObject.h"

struct qorEvent;

class qorPlane : public qorObject {
 public:
  /// Creates the plane in the current room (it appends itself on top).
  qorPlane(int32_t left, int32_t top, int32_t right, int32_t bottom);
  ~qorPlane() override;

  virtual int32_t HandleEvent(qorEvent* event);
  virtual void Step();

  int32_t GetLeft() const { return left_; }
  int32_t GetTop() const { return top_; }
  int32_t GetRight() const { return right_; }
  int32_t GetBottom() const { return bottom_; }
  void Show() { shown_ = 1; }
  void Hide() { shown_ = 0; }
  int32_t IsShown() const { return shown_; }
  void Dispose() { disposed_ = 1; }
  int32_t IsDisposed() const { return disposed_; }

 protected:
  int32_t left_, top_, right_, bottom_;
  int32_t shown_ = 0;
  int32_t disposed_ = 0;
};
