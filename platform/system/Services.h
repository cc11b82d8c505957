#pragma once
// What the platform's own folders take from the running application (the
// settings file, the default resource manager, the window's palette), and the
// few questions the platform asks of the game. The application fills in the
// services as it creates them; the application shell installs the game hooks.
// Both are plain pointers: the platform never owns what they point to.

#include <cstdint>

class IniFile;
class List;
class ResourceManager;
class VPalette;

struct PlatformServices {
  IniFile* settings = nullptr;
  ResourceManager* defaultResources = nullptr;
  /// Every live resource manager, in creation order.
  List* resourceManagers = nullptr;
  /// The main window's palette (its gamma corrects every picture).
  VPalette* windowPalette = nullptr;
};

PlatformServices& Services();

struct GameHooks {
  /// The game's time in ticks; without it the platform reads the clock.
  int32_t (*gameTime)() = nullptr;
  /// The window went full screen (1) or back to a window (0).
  void (*fullScreenChanged)(int32_t fullScreen) = nullptr;
  /// The help page of a context number, with its "#anchor", relative to the
  /// help folder (the data folder's "help/"); null when the context has none.
  const char* (*helpPage)(int32_t context) = nullptr;
  /// Whether a song starting now plays loud (nothing speaks over it); it plays
  /// quiet without the hook.
  bool (*musicLoud)() = nullptr;
  /// The settings file was written (saved) or could not be (with the reason).
  void (*settingsSaved)(const char* path, bool saved, const char* reason) = nullptr;
  /// No browser could be started to show the help page at this URL.
  void (*helpNotShown)(const char* url) = nullptr;
  /// The settings file is there but cannot be read: the program runs on its
  /// default settings and leaves the file alone.
  void (*settingsUnreadable)(const char* path, const char* reason) = nullptr;
};

GameHooks& Hooks();
