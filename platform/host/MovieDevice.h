#pragma once
// A movie played in the game window: the host decodes it and shows its frames,
// scaled to fit and centred, over the game's screen until it ends or is closed.
// The SDL back end has one (platform/host/sdl/SdlMovie.cpp: our own format
// read in the program, any other movie over FFmpeg's libraries); the headless
// back end has none.

#include <cstdint>
#include <memory>
#include <string>

namespace host {

class MoviePlayer {
 public:
  enum class Mode { Playing, Paused, NotReady, Stopped };
  virtual ~MoviePlayer() = default;
  /// Starts or resumes playing from the current position to the end.
  virtual void Play() = 0;
  virtual Mode GetMode() = 0;
  /// Length and position in milliseconds.
  virtual uint32_t Length() = 0;
  virtual uint32_t Position() = 0;
  /// Places the picture again in the middle of the window (it may have been resized).
  virtual void Centre() = 0;
};

}  // namespace host
