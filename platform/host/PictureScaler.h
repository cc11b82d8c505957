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
/// SSSE3 and AVX2 run one method, 128 and 256 bits at a time, that shuffles
/// only within 128-bit halves: processors that split 256-bit operations into
/// two halves run the AVX2 path as fast as the SSSE3 one, and others faster.
enum class ScalerPath { kScalar, kSse2, kSsse3, kAvx2 };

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
  /// Scale() of an enlargement on the SSSE3 and AVX2 paths (`rect` clipped).
  void ScaleByBlocks(const uint32_t* source, int sourcePitch, const HostRect& rect, uint32_t* dest,
                     int destPitch) const;
  /// Filters picture row `in` across into the 16-bit channels of blocks
  /// [firstBlock, endBlock) of the window's columns, `out` the first's.
  void AcrossByBlocks(const uint32_t* in, int firstBlock, int endBlock, int16_t* out) const;

  int sourceWidth_ = 0, sourceHeight_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<Tap> columns_, rows_;
  /// Each column as two neighbouring picture pixels, read together: the left
  /// one's index, and the weights of the pair in 16-bit lanes, four of the left
  /// pixel's then four of the right's (a clamped column takes one of them whole).
  std::vector<int> pairStarts_;
  std::vector<uint16_t> pairWeights_;
  /// For the SSSE3 and AVX2 paths: the columns in blocks of eight from column
  /// 0, each block's taken two at a time in the order 0-1, 4-5, 2-3, 6-7, so
  /// that packing a block's results, by halves or whole, puts them in order.
  /// Per such twin: the first of the four picture pixels its taps lie in, read
  /// together (-1 where they spread wider); for each channel of its two
  /// columns, the bytes of a base pixel and of the other one picked into
  /// 16-bit lanes, and the take that mixes them: base + mulhi(base - other,
  /// take) is the filter's result to the bit.
  std::vector<int32_t> twinStarts_;
  std::vector<uint8_t> twinPicks_;
  std::vector<int16_t> twinTakes_;
  /// Whether each block's four twins all have their pixels.
  std::vector<uint8_t> blockReady_;
};

}  // namespace host
