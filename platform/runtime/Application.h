#pragma once
// The application object: root of ownership for the whole run. It owns the
// settings file, the shared random generator, the list of resource managers, the
// tick timer, the default resource manager, the main window and the sound output,
// and it creates and deletes the game object.

#include <cstdint>
#include <memory>

#include "platform/system/Object.h"

class IniFile;
class List;
class Random;
class ResourceManager;
class Sounder;
class Timer;
class Window;

/// What does not depend on the operating system.
class VApplication : public Object {
 public:
  VApplication();
  ~VApplication() override;

  /// The program's main line: create, run the game loop, tear down. Returns the
  /// exit code. The application shell gives it the game; harnesses that step a
  /// game of their own never call it.
  virtual int32_t Run() { return exitCode_; }
  /// Once per frame: services sound.
  virtual void Idle();
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;

  /// Frees cached resources until the bytes in use are at most `limit` (-1: the
  /// memory budget), walking the resource managers in list order.
  void PurgeResources(int32_t limit);

  Sounder* GetSounder() const { return sounder_.get(); }
  Timer* GetTimer() const { return timer_.get(); }
  Window* GetWindow() const { return window_.get(); }
  ResourceManager* GetDefaultResourceManager() const { return defaultResources_.get(); }
  /// Every live resource manager, in creation order; not owned by the managers.
  List* GetResourceManagers() const { return resourceManagers_.get(); }
  IniFile* GetSettings() const { return settings_.get(); }
  Random* GetRandom() const { return random_.get(); }
  int32_t IsBusy() const { return busy_; }

 protected:
  /// The run's services without the game: the timer, the default resource
  /// manager, the window (not yet opened) and, with `sound`, the sound output.
  /// Harnesses that step a game of their own (tests, benchmarks) use it too.
  void StartServices(bool sound);
  /// Deletes what StartServices made: the sound output, the default resource
  /// manager, the window and the timer, in that order.
  void StopServices();

  std::unique_ptr<Sounder> sounder_;
  std::unique_ptr<Timer> timer_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<ResourceManager> defaultResources_;
  std::unique_ptr<List> resourceManagers_;
  std::unique_ptr<IniFile> settings_;
  std::unique_ptr<Random> random_;
  int32_t busy_ = 0;
  int32_t exitCode_ = 0;
};

/// The operating-system parts: the message pump and the busy cursor.
class Application : public VApplication {
 public:
  Application();
  ~Application() override;

  /// Sound service, then at most one window message taken, translated and
  /// dispatched to the window procedure.
  void Idle() override;
  void BeginBusy() override;
  void EndBusy() override;

  /// Sleeps what is left of the frame's 10 ms budget (nothing when under 2 ms).
  static void ThrottleFrame(uint64_t frameStartMs);
};

/// The one application while it runs, else null.
VApplication* GetApplication();


