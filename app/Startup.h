#pragma once
// Program entry and the start-up checks: the program folder, the help file, the
// sound device, the screen, the memory budget and the data volume.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/StartupValues.h"
#include "platform/host/Host.h"

/// A problem found by the checks; severity 0 none, 2 serious, 3 fatal. Each
/// problem found replaces the one before.
struct StartupProblem {
  int32_t severity = 0;
  std::string text;
};

/// What the wave output device offers.
struct WaveDeviceCaps {
  int32_t devices = 0;
  bool offers16BitMono22k = false;
  bool offers8BitMono22k = false;
  bool synchronousOnly = false;
};

/// What the checks ask of the machine; tests substitute their own answers.
class StartupProbes {
 public:
  virtual ~StartupProbes() = default;
  /// Full path of the running program, or empty.
  virtual std::string ProgramFile();
  /// Where the settings and every file the game writes live, ending in '/'.
  virtual std::string ProgramFolder();
  /// Creates the folder when missing; false when it cannot be written.
  virtual bool PrepareFolder(const std::string& folder);
  virtual bool FileReadable(const std::string& path);
  virtual bool Win32s() { return false; }
  virtual WaveDeviceCaps WaveDevice();
  virtual host::ScreenInfo Screen();
  virtual uint64_t TotalMemory();
  /// Folders that may hold the data volume, in search order, each ending in '/'.
  virtual std::vector<std::string> DataFolders();
};

/// Runs the checks, filling `values`; the problem found last is left in `problem`.
void RunStartupChecks(StartupProbes& probes, StartupValues& values, StartupProblem& problem);

/// Runs the checks and reports their outcome to the user: 1 to go on, 0 to stop.
int32_t CheckStartupEnvironment(StartupProbes& probes);

/// Checks, creates, runs and deletes the application. Returns the exit code:
/// non-zero when the checks stopped the program.
int32_t RunApplication(StartupProbes& probes);

/// The entry point. `previousInstance`: another copy of the program is running.
int32_t WinMain(bool previousInstance, const std::string& commandLine, StartupProbes& probes);

/// The command line holds "-startNetGame" (case-sensitive, anywhere).
bool HasStartNetGame(const std::string& commandLine);

/// The memory budget for a machine with `total` bytes: total less 4 MB, at least 8 MB.
int32_t MemoryBudgetFor(uint64_t total);

/// Exit code when the start-up checks stop the program.
inline constexpr int32_t kStartupRefusedExitCode = 1;
