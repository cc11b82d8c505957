#pragma once
// Program-wide values found by the start-up checks, set once before the
// application exists and read everywhere afterwards.

#include <cstdint>
#include <string>

/// The program title: message-box captions and the window title.
inline constexpr const char* kProgramTitle = "Tavlo Casino 4";
inline constexpr const char* kDataVolumeName = "quarro4.prf";
inline constexpr const char* kHelpFileName = "quarro4.hlp";
inline constexpr const char* kSettingsFileName = "quarro4.ini";
inline constexpr const char* kSettingsSection = "Settings";

struct StartupValues {
  /// Full path of the running program file, or empty.
  std::string programPath;
  /// The program folder, ending in '/': where the settings, player files and every
  /// file the game writes live ($TAVLO_HOME, else $XDG_DATA_HOME/tavlo-casino).
  std::string programFolder;
  /// The data folder, ending in '/': it plays the part of the CD root (and of the
  /// "resource" folder) and holds the archives.
  std::string dataFolder;
  std::string helpPath = kHelpFileName;
  int32_t win32s = 0;
  /// 16, 8 or 0.
  uint8_t waveDeviceBits = 0;
  uint8_t screenBitsPerPixel = 32;
  int32_t memoryBudget = 8 * 1024 * 1024;
  int32_t lowMemory = 0;
  /// Non-zero while the data volume was found on the "CD" (the data folder): the
  /// letter kept in the "CDDrive" setting.
  char cdDriveLetter = 0;
  /// 1 when the data volume was found in the program folder instead.
  int32_t dataOnHardDisk = 0;
  /// 9000 when started with "-startNetGame", else 0.
  int32_t autoReturnRoom = 0;
  /// The table server named with "--server HOST:PORT"; empty: the "NetServer"
  /// setting names it (the validation library reads it).
  std::string netServer;
};

/// The one set of start-up values.
StartupValues& Startup();

/// Program-wide flags read from the settings by the application's constructor.
struct ApplicationFlags {
  /// "PatchVersion" of "pelmar.inf", section "Ident".
  char patchVersion[32] = "0.0.0.0";
  int32_t outputResources = 0;
  int32_t listResources = 0;
  int32_t changeDisplay = 0;
  int32_t useDirectDraw = 1;
};
ApplicationFlags& AppFlags();

/// The pseudo drive letter that stands for the data folder (the CD).
inline constexpr char kDataFolderDriveLetter = 'd';
