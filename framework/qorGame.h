#pragma once
// The framework's game object: owns the current room, keeps the game time, runs
// the frame step, carries out room changes and routes input events.

#include <cstdint>

#include "framework/qorObject.h"

class qorRoom;
struct qorEvent;

class qorGame : public qorObject {
 public:
  qorGame();
  ~qorGame() override;

  /// Steps until the quit flag is set, sleeping between ticks.
  void Play();
  virtual void OnPlayStart() {}
  /// One pass of the frame loop; nothing happens while the tick has not changed.
  virtual void Step();
  /// Asks for a room change at the start of the next frame; a later request
  /// before then replaces an earlier one.
  virtual void RequestRoom(int32_t room);
  void SwitchRoom(int32_t room);
  /// The base teardown of the current room; subclasses build the new one.
  virtual void BuildRoom(int32_t room);

  int32_t GetRequestedRoom() const { return pendingRoom_; }
  int32_t GetPreviousRoom() const { return previousRoom_; }
  int32_t GetCurrentRoom() const { return currentRoom_; }
  void SetCurrentRoom(int32_t room) { currentRoom_ = room; }
  qorRoom* GetRoom() const { return room_; }

  /// Dispatches one input event to the focus object or the room; returns claimed.
  int32_t HandleEvent(qorEvent* event);
  void SetFocus(qorObject* focus) { focus_ = focus; }
  qorObject* GetFocus() const { return focus_; }

  /// Ticks of the current frame.
  int32_t GetTime() const { return time_; }
  /// Ticks now, read from the timer.
  static int32_t ReadClock();
  int32_t IsQuitting() const { return quit_; }
  /// The quit request: asks first unless forced; 1 when quitting or the end
  /// screen is pending.
  int32_t Quit(int32_t force);
  /// Window title: the program title, or "title - subtitle".
  void SetTitle(const char* subtitle);
  void BeginBusy();
  void EndBusy();
  /// True when the latest call of Step ran a frame.
  bool FrameRan() const { return frameRan_; }

  /// Room number of the end screen, which the quit question leads to.
  static constexpr int32_t kRoomEndScreen = 9004;

 protected:
  qorRoom* room_ = nullptr;
  int32_t time_ = 0;
  int32_t quit_ = 0;
  int32_t pendingRoom_ = -1;
  int32_t previousRoom_ = -1;
  int32_t currentRoom_ = -1;
  int32_t notBusy_ = 0;
  qorObject* focus_ = nullptr;
  bool frameRan_ = false;
};

/// The one game object while it exists, else null.
qorGame* GetGame();

/// Tick counts read by the latest two steps, and the millisecond clock at the
/// start of the latest step (the throttle measures the frame from it).
struct FrameClock {
  int64_t previousTick = 0;
  int64_t currentTick = 0;
  uint64_t frameStartMs = 0;
};
FrameClock& GetFrameClock();
