#pragma once
// Scaling the 640x480 screen picture into a window with linear filtering, the
// way a texture drawn scaled with linear filtering samples it: each window pixel
// takes the four picture pixels around its centre, edges clamped. Any
// rectangle of the window can be scaled on its own and comes out exactly as it
// would in a scaling of the whole, so a window can be brought up to date by
// the rectangles a change touches.

#include <cstdint>
#include <vector>

#include "platform/host/Host.h"

namespace host {

/// Where a picture of `pictureWidth` x `pictureHeight` lies in a window of
/// `width` x `height`, scaled to fit with its shape kept and centred (black
/// borders on two sides).
HostRect LetterboxIn(int width, int height, int pictureWidth, int pictureHeight);

/// The ways the scaler can run, slowest first; each gives the same pixels.
enum class ScalerPath { kScalar, kSse2, kAvx2 };

/// The paths this build and processor can run, slowest first; the fastest is
/// the one used.
std::vector<ScalerPath> SupportedScalerPaths();
/// Makes every scaler run `path` from now on (a path this processor lacks
/// gives the fastest it has), so that tests can compare the paths; the program
/// itself never calls it.
void ForceScalerPath(ScalerPath path);

class PictureScaler {
 public:
  /// Scales a `sourceWidth` x `sourceHeight` picture to `width` x `height`.
  void SetSizes(int sourceWidth, int sourceHeight, int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  /// The rectangle of the scaled picture that a change of `source` (picture
  /// coordinates) reaches, clipped to the scaled picture.
  HostRect Reach(const HostRect& source) const;
  /// Writes `rect` (scaled picture coordinates) of the scaled `source` (its rows
  /// `sourcePitch` bytes apart) to `dest`, the scaled picture's top-left pixel,
  /// rows `destPitch` bytes apart. Pixels are 32-bit {blue, green, red, spare};
  /// the spare byte comes out 255.
  void Scale(const uint32_t* source, int sourcePitch, const HostRect& rect, uint32_t* dest, int destPitch) const;

 private:
  struct Tap {
    int first = 0;   // the nearer sample (left or top)
    int second = 0;  // the farther sample
    int weight = 0;  // of the second, 0..256
  };
  static std::vector<Tap> Taps(int source, int scaled);

  int sourceWidth_ = 0, sourceHeight_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<Tap> columns_, rows_;
  /// Each column as two neighbouring picture pixels, read together: the left
  /// one's index, and the weights of the pair in 16-bit lanes, four of the left
  /// pixel's then four of the right's (a clamped column takes one of them whole).
  std::vector<int> pairStarts_;
  std::vector<uint16_t> pairWeights_;
  /// Columns in groups of eight (from column 0) whose pairs all lie within
  /// eight picture pixels from the group's first pair (any enlargement): the
  /// eight are read at once and each column's pair picked out of them. Per
  /// group its first pixel (-1 where the pairs spread wider), the lane each
  /// column's left pixel is picked from, and the weights in the order the
  /// picked pixels widen in (columns 0, 1, 4, 5 then 2, 3, 6, 7; left pixels'
  /// then right pixels').
  std::vector<int> groupStarts_;
  std::vector<int32_t> groupLanes_;
  std::vector<uint16_t> groupWeights_;
};

}  // namespace host
