/*
 * Decides whether the program may start, and then runs it. WinMain turns away a second copy, and
 * RunApplication has the probes examine the machine before it builds the application. The checks
 * write their findings into the shared start-up values and keep at most one problem, whose
 * severity decides between going on, asking the player and refusing. The probes are passed in by
 * reference, so the checks and the decisions do not depend on where the answers come from.
 */
#include "app/Startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/GameApplication.h"
#include "casino/RoomNumbers.h"
#include "platform/resources/FileUtil.h"
#include "platform/runtime/Application.h"
#include "platform/system/AtomicFile.h"
#include "platform/host/AudioDevice.h"
#include "platform/system/IniFile.h"
#include "platform/system/Memory.h"

namespace {

// Severity 0 means no problem. A serious one lets the player choose to go on; a fatal one does
// not.
constexpr int32_t kSerious = 2;
constexpr int32_t kFatal = 3;
// Byte counts: 4 MB are held back from the total, the budget never falls below 8 MB, and a total
// under 15 MB counts as low memory.
constexpr uint64_t kReservedMemory = 4194304;
constexpr int32_t kMinimumBudget = 8388608;
constexpr uint64_t kLowMemory = 15728640;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "/usr/bin/game" gives "/usr/bin/"; a path without a slash gives the root.
  return slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
}

std::string Format(const char* format, const char* a, const char* b = "") {
  char text[256];
  // Text beyond 255 characters is cut. A format with a single %s simply ignores the second
  // argument.
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

std::string StartupProbes::ProgramFile() {
  char path[PATH_MAX];
  // readlink writes no terminating null, so one byte is kept back for it.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  return path;
}

std::string StartupProbes::ProgramFolder() {
  // An empty variable counts as unset. TAVLO_HOME names the folder itself, while the other two
  // name a parent that the program's own folder is added to.
  if (const char* home = std::getenv("TAVLO_HOME"); home && *home) return WithSlash(home);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return WithSlash(xdg) + "tavlo-casino/";
  const char* home = std::getenv("HOME");
  return WithSlash(home && *home ? home : ".") + ".local/share/tavlo-casino/";
}

bool StartupProbes::PrepareFolder(const std::string& folder) {
  // Make every missing level, like mkdir -p.
  for (size_t at = 1; at <= folder.size(); ++at) {
    // For "/a/b/" this makes "/a", then "/a/b", then tries the full text, which already exists by
    // then. Starting at 1 skips the empty name before the leading slash.
    if (at == folder.size() || folder[at] == '/') {
      const std::string part = folder.substr(0, at);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  // Creating files in a folder takes both write and search permission. This also catches a folder
  // that existed already but is closed to this user.
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool StartupProbes::FileReadable(const std::string& path) {
  // Only a regular file counts: opening a pipe of that name would block.
  std::FILE* f = OpenRegularFile(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

WaveDeviceCaps StartupProbes::WaveDevice() {
  WaveDeviceCaps caps;
  const int bits = host::ProbeWaveDeviceBits();
  caps.devices = bits != 0 ? 1 : 0;
  // 16 bits set both flags, 8 bits only the second, and 0 means no device at all.
  caps.offers16BitMono22k = bits == 16;
  caps.offers8BitMono22k = bits >= 8;
  return caps;
}

host::ScreenInfo StartupProbes::Screen() {
  host::Host* h = host::Host::Get();
  return h ? h->GetScreen() : host::ScreenInfo{};
}

uint64_t StartupProbes::TotalMemory() {
  host::Host* h = host::Host::Get();
  return h ? h->PhysicalMemory() : 0;
}

std::vector<std::string> StartupProbes::DataFolders() {
  // When this is set it is the only folder searched. Otherwise the folder beside the program comes
  // before the shared one, and the first that holds the data volume wins.
  if (const char* data = std::getenv("TAVLO_DATA"); data && *data) return {WithSlash(data)};
  const std::string exe = ProgramFile();
  if (exe.empty()) return {"data/"};
  const std::string dir = FolderOf(exe);
  return {dir + "data/", dir + "../share/tavlo-casino/"};
}

bool HasStartNetGame(const std::string& commandLine) {
  return commandLine.find("-startNetGame") != std::string::npos;
}

int32_t MemoryBudgetFor(uint64_t total) {
  // The budget is a signed 32-bit count: on machines with 2 GB or more, count 2 GB
  // (taken as an unsigned 32-bit value the total would wrap and leave a tiny budget).
  const uint64_t capped = std::min<uint64_t>(total, INT32_MAX);
  // Signed 64-bit arithmetic lets a small total go below zero instead of wrapping. A total of 0
  // gives -4194304 and so the 8 MB floor; 16 MB give 12 MB; 2 GB or more give 2143289343.
  const int64_t budget = static_cast<int64_t>(capped) - static_cast<int64_t>(kReservedMemory);
  return budget < kMinimumBudget ? kMinimumBudget : static_cast<int32_t>(budget);
}

void RunStartupChecks(StartupProbes& probes, StartupValues& v, StartupProblem& problem) {
  // Only one problem is kept, and a later report replaces an earlier one: a screen that is too
  // small is serious, but a missing data volume found afterwards makes the outcome fatal.
  auto report = [&](int32_t severity, std::string text) { problem = StartupProblem{severity, std::move(text)}; };

  // 1. Program path and folder.
  v.programPath = probes.ProgramFile();
  v.programFolder = probes.ProgramFolder();
  if (!probes.PrepareFolder(v.programFolder)) {
    // Nothing can be kept without the folder: stop here, so no later problem
    // replaces this one.
    report(kFatal, Format("%s cannot create or write its folder %s.", kProgramTitle, v.programFolder.c_str()));
    return;
  }
  // 2. Help path.
  v.helpPath = v.programFolder + kHelpFileName;
  // Falls back to the bare file name, which is then looked up from the working folder.
  if (!probes.FileReadable(v.helpPath)) v.helpPath = kHelpFileName;
  // 3. Platform.
  v.win32s = probes.Win32s() ? 1 : 0;
  // 4. Wave device.
  const WaveDeviceCaps caps = probes.WaveDevice();
  // 16 bits are preferred when both are offered; 0 means no usable format.
  v.waveDeviceBits = caps.offers16BitMono22k ? 16 : caps.offers8BitMono22k ? 8 : 0;
  if (caps.devices != 0 && caps.synchronousOnly) {
    report(kSerious, "The currently installed sound driver doesn't allow for asynchronous playback.");
  }
  // 5. Screen.
  const host::ScreenInfo screen = probes.Screen();
  v.screenBitsPerPixel = static_cast<uint8_t>(screen.bitsPerPixel);
  if (screen.width < 640 || screen.height < 480) {
    report(kSerious, Format("%s requires a screen resolution of 640x480 or larger.", kProgramTitle));
  }
  if (screen.bitsPerPixel != 8 && v.win32s) {
    report(kFatal, Format("%s requires that the display be set to 256 colors", kProgramTitle));
  }
  // 6. Memory.
  const uint64_t total = probes.TotalMemory();
  v.memoryBudget = MemoryBudgetFor(total);
  v.lowMemory = total < kLowMemory ? 1 : 0;
  // 7. Data volume: the data folder plays the CD's part; the program folder is
  // the hard-disk install.
  {
    IniFile settings((v.programFolder + kSettingsFileName).c_str(), kSettingsSection);
    v.cdDriveLetter = static_cast<char>(settings.GetInt("CDDrive", 0));
  }
  bool found = false;
  for (const std::string& folder : probes.DataFolders()) {
    if (probes.FileReadable(folder + kDataVolumeName)) {
      v.dataFolder = folder;
      v.cdDriveLetter = kDataFolderDriveLetter;
      found = true;
      break;
    }
  }
  if (!found) {
    v.cdDriveLetter = 0;
    // The program folder is tried only after all the data folders, and only this case marks the
    // data as being on the hard disk.
    if (probes.FileReadable(v.programFolder + kDataVolumeName)) {
      v.dataFolder = v.programFolder;
      v.dataOnHardDisk = 1;
    } else {
      report(kFatal, Format("Cannot locate some files needed for %s. Please re-install %s.", kProgramTitle,
                            kProgramTitle));
    }
  }
}

int32_t CheckStartupEnvironment(StartupProbes& probes) {
  StartupProblem problem;
  RunStartupChecks(probes, Startup(), problem);
  // Set whatever the checks found, and before the player is asked, so it is in place when the
  // application is built.
  SetMemoryBudget(Startup().memoryBudget);
  host::Host* h = host::Host::Get();
  switch (problem.severity) {
    case 0:
      return 1;
    case kSerious: {
      char caption[128];
      std::snprintf(caption, sizeof caption, "%s - %s ERROR", kProgramTitle, "SERIOUS");
      const std::string text = problem.text + "  Serious errors prevent certain aspects of " + kProgramTitle +
                               " from working.  Do you wish to continue?";
      // Without a host nobody can be asked, which counts as No and refuses the start.
      const int answer = h ? h->MessageBox(text, caption, host::MB_YESNO | host::MB_ICONQUESTION | host::MB_TASKMODAL)
                           : host::IDNO;
      return answer == host::IDYES ? 1 : 0;
    }
    // Any severity other than 0 and serious is handled as fatal. Without a host the text goes to
    // standard error.
    default:
      if (h) h->MessageBox(problem.text, kProgramTitle, host::MB_OK | host::MB_ICONSTOP | host::MB_TASKMODAL);
      else std::fprintf(stderr, "%s\n", problem.text.c_str());
      return 0;
  }
}

int32_t RunApplication(StartupProbes& probes) {
  if (CheckStartupEnvironment(probes) == 0) return kStartupRefusedExitCode;
  // Files a killed run left half written are of no use: the real ones are intact.
  RemoveStaleTemporaries(Startup().programFolder);
  auto app = std::make_unique<GameApplication>();
  const int32_t result = app->Run();
  app.reset();
  return result;
}

int32_t WinMain(bool previousInstance, const std::string& commandLine, StartupProbes& probes) {
  if (previousInstance) {
    char text[128];
    std::snprintf(text, sizeof text, "%s is already running.", kProgramTitle);
    if (host::Host* h = host::Host::Get()) {
      h->MessageBox(text, kProgramTitle, host::MB_OK | host::MB_ICONSTOP | host::MB_TASKMODAL);
    }
    // The checks are not run for a second copy, and the exit code is 0, not the one for a refused
    // start.
    return 0;
  }
  // Set before the run so that the game can find it; the start-up checks leave this value alone.
  if (HasStartNetGame(commandLine)) Startup().autoReturnRoom = kRoomCasinoFloor;
  return RunApplication(probes);
}
