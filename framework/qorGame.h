#pragma once
// The framework's game object. Exactly one exists (the casino's Game derives
// from it). It owns the current room and the game script, keeps the game time
// (ticks of 1/60 s), runs the frame step, carries out room changes requested
// from anywhere, routes input events to the focus feature or the room, and asks
// before the program quits.

#include <cstdint>
#include <memory>

#include "framework/FrameworkRooms.h"
#include "framework/qorObject.h"
#include "platform/graphics/VWindow.h"

class qorFeature;
class qorRoom;
class qorScript;
struct qorEvent;

class qorSound;

class qorGame : public qorObject {
 public:
  /// Room number of the end screen, which the quit question leads to.
  static constexpr int32_t kRoomEndScreen = ::kRoomEndScreen;
  /// The picture shown while a room is being built.
  static constexpr int32_t kLoadingPicture = 1256;
  /// Longest window title.
  static constexpr int32_t kTitleMax = 260;

  /// Work done once per frame while the internet session exists (it polls the
  /// network); none until the network layer installs one.
  using PollHook = void (*)();

  /// Shows the wait cursor, reads the clock and the debug settings, and
  /// installs the room renderer on the window.
  qorGame();
  /// Tears the room down as a room switch does, then deletes the game script.
  ~qorGame() override;
  qorGame(const qorGame&) = delete;
  qorGame& operator=(const qorGame&) = delete;

  /// OnPlayStart, then steps until the quit flag is set, sleeping until the next
  /// tick whenever a step found the tick unchanged.
  void Play();
  virtual void OnPlayStart() {}
  /// One pass of the frame loop (see qorGame.cpp); nothing happens while the
  /// tick has not changed.
  virtual void Step();
  /// Asks for a room change at the start of the next frame; a later request
  /// before then replaces an earlier one.
  virtual void RequestRoom(int32_t room);
  /// Previous := current, current := room, nothing pending, then BuildRoom.
  void SwitchRoom(int32_t room);
  /// The teardown of the current room; the game's subclass then builds the new one.
  virtual void BuildRoom(int32_t room);
  /// Whether the song playing goes on when the game moves from room `from` to
  /// room `to` (the teardown ends it otherwise). Never, in the framework.
  virtual bool KeepsSongAcross(int32_t /*from*/, int32_t /*to*/) const { return false; }

  int32_t GetRequestedRoom() const { return pendingRoom_; }
  int32_t GetPreviousRoom() const { return previousRoom_; }
  int32_t GetCurrentRoom() const { return currentRoom_; }
  void SetCurrentRoom(int32_t room) { currentRoom_ = room; }
  qorRoom* GetRoom() const { return room_; }

  /// Deletes the old game script and attaches the new one.
  void SetScript(qorScript* script);
  qorScript* GetScript() const { return script_; }

  /// Key events go to the focus feature when one is set (and never to the
  /// room); every other event to the room. Returns the event's claimed field.
  int32_t HandleEvent(qorEvent* event);
  void SetFocus(qorFeature* focus) { focus_ = focus; }
  qorFeature* GetFocus() const { return focus_; }

  /// Ticks of the current frame; it does not advance within a frame.
  int32_t GetTime() const { return time_; }
  /// Ticks now, read from the timer.
  static int32_t ReadClock();
  int32_t IsQuitting() const { return quit_; }
  /// The quit request: asks first unless forced or already quitting; 1 when
  /// quitting or the end screen is pending.
  int32_t Quit(int32_t force);
  /// While set, Quit does nothing and returns 0 (internet play sets it while
  /// the service's validation runs).
  static void SetQuitBlocked(int32_t blocked);
  static int32_t IsQuitBlocked();
  /// Window title: the program title, or "title - subtitle".
  void SetTitle(const char* subtitle);
  void BeginBusy();
  void EndBusy();
  int32_t IsBusy() const { return notBusy_ == 0; }
  /// True when the latest call of Step ran a frame.
  bool FrameRan() const { return frameRan_; }

  static void SetPollHook(PollHook hook);

  /// The debug settings read at construction.
  int32_t GetRunFullSpeed() const { return runFullSpeed_; }
  int32_t GetShowFrameRate() const { return showFrameRate_; }
  int32_t GetShowMousePosition() const { return showMousePosition_; }
  int32_t GetSkipPaletteChanges() const { return skipPaletteChanges_; }

 public:
  /// The program's sound for effects: it plays only while sound effects are on.
  qorSound* EffectsSound() const { return effectsSound_.get(); }
  /// The sound that plays whatever the setting; characters speak through it.
  qorSound* ForcedSound() const { return forcedSound_.get(); }

 protected:
  /// Draws parts of the frame from the current room's planes.
  class RoomRenderer : public FrameRenderer {
   public:
    explicit RoomRenderer(qorGame& game) : game_(game) {}
    void RenderRect(const qorRECT& rect) override;
    void EndBusy() override { game_.EndBusy(); }

   private:
    qorGame& game_;
  };

  qorRoom* room_ = nullptr;
  int32_t time_ = 0;
  int32_t quit_ = 0;
  qorScript* script_ = nullptr;
  int32_t pendingRoom_ = -1;
  int32_t previousRoom_ = -1;
  int32_t currentRoom_ = -1;
  int32_t notBusy_ = 0;
  qorFeature* focus_ = nullptr;
  bool frameRan_ = false;
  std::unique_ptr<qorSound> effectsSound_;
  std::unique_ptr<qorSound> forcedSound_;
  int32_t runFullSpeed_ = 0;
  int32_t showFrameRate_ = 0;
  int32_t showMousePosition_ = 0;
  int32_t skipPaletteChanges_ = 0;
  RoomRenderer renderer_{*this};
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
