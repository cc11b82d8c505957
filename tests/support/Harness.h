#pragma once
// What every headless test world shares: an application with the run's
// services but no game loop, the start-up values pointed at a temporary
// folder, and events delivered the way the window procedure delivers them.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/Application.h"
#include "tests/platform/system/TempFolder.h"

class qorGame;
class qorView;

namespace harness {

/// What the program's shell installs around a run (the window procedure's
/// hooks, the game hooks, the room table...) and removes again. A test program gets the
/// parts of the shell its libraries reach: the harness of each part, linked in
/// (tests/support/casino_shell and the others beside it), offers it as the
/// program starts. The casino's part comes first, the parts of the libraries
/// above it after it; the whole program's shell, where offered, stands alone.
struct Shell {
  void (*install)() = nullptr;
  void (*remove)() = nullptr;
};
enum class ShellPart { kCasino, kAbove, kWholeProgram };
void OfferShell(const Shell& shell, ShellPart part);

/// An application without its run: the window (opened) handing its messages to
/// the game's window procedure, timer, default resource manager and, when
/// asked, the sound output exist from construction to destruction, inside the
/// shell where one is set. Harnesses step a game of
/// their own.
class HarnessApplication : public Application {
 public:
  explicit HarnessApplication(bool sound);
  ~HarnessApplication() override;
  /// Starts the sound output (on the headless host's silent device) when none runs.
  void StartSound();
  void StopSound();
};

/// A temporary program folder with a "data" folder inside, made the start-up
/// values' program and data folders (data on the hard disk, no CD) and removed
/// with everything in it at the end.
class TempProgramFolder {
 public:
  explicit TempProgramFolder(const char* prefix);
  /// The folder, without a closing '/'.
  const std::string& Path() const { return folder_.Path(); }
  /// The data folder, ending in '/'.
  std::string DataFolder() const { return Path() + "/data/"; }

 private:
  TempFolder folder_;
};

/// Installs a fresh headless host and forgets the last test's frame ticks, so
/// every test's clock starts at the same reading.
void InstallHeadlessHost();

/// Delivers a mouse event at screen point (x, y) as the window procedure does:
/// aimed at the room's target plane, coordinates relative to it. Returns claimed.
int32_t SendMouse(qorGame& game, int32_t type, int32_t x, int32_t y, int32_t modifiers);
/// Delivers a key event aimed at the room's target plane. Returns claimed.
int32_t SendKey(qorGame& game, int32_t type, uint8_t key, int32_t modifiers);
/// A left press and release at the middle of a view's picture (a dialog's
/// button, a die), as the window delivers them, with `frame` run after each.
void ClickView(qorGame& game, const qorView& view, const std::function<void()>& frame);

}  // namespace harness
