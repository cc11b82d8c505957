#pragma once
// Bringing a window's own 32-bit surface up to date with the screen picture:
// the picture scaled to fit, centred with black borders, and on each present
// only the parts the frame changed are scaled again (each change's reach, so
// the filter's edges come out as in a scaling of the whole).

#include <cstdint>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"

namespace host {

class SurfacePresenter {
 public:
  /// Writes into `surface` (`width` x `height` pixels {blue, green, red, spare},
  /// rows `pitch` bytes apart) what changed in `screen` since the last present,
  /// or all of it, the borders painted black, when `everything` or the size
  /// changed. Takes the screen's changes; returns the surface rectangles written.
  std::vector<HostRect> Present(ScreenPicture& screen, uint32_t* surface, int width, int height, int pitch,
                                bool everything);
  /// Where the picture lies in the surface last presented to.
  const HostRect& Box() const { return box_; }

 private:
  PictureScaler scaler_;
  int width_ = 0, height_ = 0;
  HostRect box_{};
};

}  // namespace host
