// The NeuQuant neural-net colour quantiser (Anthony Dekker, 1994): a
// one-dimensional self-organising map of 256 colours trained on the picture's
// pixels, visited in a prime-number stride.
#include <cstdlib>
#include <vector>

#include "platform/resources/TexWriter.h"

namespace {

constexpr int kNetSize = 256;
// A prime stride that does not divide the pixel count shares no factor with it, so the walk
// reaches every pixel before repeating one.
constexpr int kPrimes[4] = {499, 491, 487, 503};
constexpr int kCycles = 100;
// Network colours carry four fraction bits: channel value 255 is held as 4080.
constexpr int kNetBiasShift = 4;
constexpr int kIntBiasShift = 16;
constexpr int kIntBias = 1 << kIntBiasShift;
constexpr int kGammaShift = 10;
constexpr int kBetaShift = 10;
constexpr int kBeta = kIntBias >> kBetaShift;
constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int kInitRad = kNetSize >> 3;
constexpr int kRadiusBiasShift = 6;
constexpr int kRadiusBias = 1 << kRadiusBiasShift;
// The radius starts at 32 neurons, held as 2048 so that it can shrink by fractions of a neuron.
constexpr int kInitRadius = kInitRad * kRadiusBias;
constexpr int kRadiusDec = 30;
constexpr int kAlphaBiasShift = 10;
constexpr int kInitAlpha = 1 << kAlphaBiasShift;
constexpr int kRadBiasShift = 8;
constexpr int kRadBias = 1 << kRadBiasShift;
constexpr int kAlphaRadBShift = kAlphaBiasShift + kRadBiasShift;
constexpr int kAlphaRadBias = 1 << kAlphaRadBShift;

// Holds the 256 colours being trained. Learn must run before Palette, which otherwise returns the
// starting grey ramp.
class NeuQuant {
 public:
  NeuQuant(const std::vector<uint32_t>& colours, int sampleFactor)
      : colours_(colours), sampleFactor_(sampleFactor) {
    for (int i = 0; i < kNetSize; ++i) {
      // Neuron i starts as grey i: for 100, 409600 / 256 = 1600, which is 100 with its fraction
      // bits.
      const int v = (i << (kNetBiasShift + 8)) / kNetSize;
      net_[i][0] = net_[i][1] = net_[i][2] = v;
      freq_[i] = kIntBias / kNetSize;
      bias_[i] = 0;
    }
  }

  void Learn() {
    // Sparser sampling slows the decay of alpha: the divisor is 30 at factor 1 and 39 at factor
    // 30.
    const int alphaDec = 30 + (sampleFactor_ - 1) / 3;
    const long pixels = static_cast<long>(colours_.size());
    const long samplePixels = pixels / sampleFactor_;
    long delta = samplePixels / kCycles;
    // Fewer than 100 samples would give 0, and the remainder by `delta` below would divide by
    // zero.
    if (delta == 0) delta = 1;
    int alpha = kInitAlpha;
    int radius = kInitRadius;
    int rad = radius >> kRadiusBiasShift;
    // A radius of 1 reaches no neighbour, since both bounds in AlterNeighbours are exclusive.
    if (rad <= 1) rad = 0;
    SetRadPower(rad, alpha);
    // Kept when all four primes divide the pixel count.
    long step = kPrimes[3];
    for (int prime : kPrimes) {
      if (pixels % prime != 0) {
        step = prime;
        break;
      }
    }
    long pos = 0;
    for (long i = 0; i < samplePixels;) {
      const uint32_t c = colours_[static_cast<size_t>(pos)];
      const int r = static_cast<int>((c >> 16) & 0xff) << kNetBiasShift;
      const int g = static_cast<int>((c >> 8) & 0xff) << kNetBiasShift;
      const int b = static_cast<int>(c & 0xff) << kNetBiasShift;
      const int j = Contest(r, g, b);
      AlterSingle(alpha, j, r, g, b);
      if (rad) AlterNeighbours(rad, j, r, g, b);
      pos += step;
      while (pos >= pixels) pos -= pixels;
      ++i;
      if (i % delta == 0) {
        // Alpha and radius shrink together, so early samples move wide stretches of the net and
        // later ones fine-tune single colours. The first step takes alpha from 1024 to 990.
        alpha -= alpha / alphaDec;
        radius -= radius / kRadiusDec;
        rad = radius >> kRadiusBiasShift;
        if (rad <= 1) rad = 0;
        SetRadPower(rad, alpha);
      }
    }
  }

  void Palette(uint8_t palette[256][3]) const {
    for (int i = 0; i < kNetSize; ++i) {
      for (int k = 0; k < 3; ++k) {
        // Adding 8 rounds to the nearest level: 1607 gives 100, 1608 gives 101.
        int v = (net_[i][k] + (1 << (kNetBiasShift - 1))) >> kNetBiasShift;
        palette[i][k] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      }
    }
  }

 private:
  // The pull falls off with the square of the distance: at radius 32, a neuron 16 away gets
  // 192/256 of alpha. The table must be refilled whenever `rad` or `alpha` changes.
  void SetRadPower(int rad, int alpha) {
    for (int i = 0; i < rad; ++i)
      radPower_[i] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
  }

  /// The winning neuron by biased distance; updates frequencies and biases.
  int Contest(int r, int g, int b) {
    int bestD = 0x7fffffff, bestBiasD = 0x7fffffff, bestPos = 0, bestBiasPos = 0;
    for (int i = 0; i < kNetSize; ++i) {
      const int d = std::abs(net_[i][0] - r) + std::abs(net_[i][1] - g) + std::abs(net_[i][2] - b);
      if (d < bestD) {
        bestD = d;
        bestPos = i;
      }
      // Scales the bias to distance units: 65536 counts as 16, one level of one channel.
      const int biasD = d - (bias_[i] >> (kIntBiasShift - kNetBiasShift));
      if (biasD < bestBiasD) {
        bestBiasD = biasD;
        bestBiasPos = i;
      }
      const int betaFreq = freq_[i] >> kBetaShift;
      freq_[i] -= betaFreq;
      bias_[i] += betaFreq << kGammaShift;
    }
    // The nearest neuron is charged for the win, yet the one with the best biased distance is
    // returned for training. A neuron that keeps being nearest thus gives way to others.
    freq_[bestPos] += kBeta;
    bias_[bestPos] -= kBetaGamma;
    return bestBiasPos;
  }

  void AlterSingle(int alpha, int i, int r, int g, int b) {
    net_[i][0] -= (alpha * (net_[i][0] - r)) / kInitAlpha;
    net_[i][1] -= (alpha * (net_[i][1] - g)) / kInitAlpha;
    net_[i][2] -= (alpha * (net_[i][2] - b)) / kInitAlpha;
  }

  void AlterNeighbours(int rad, int i, int r, int g, int b) {
    // Both bounds are exclusive and clamped to the net: neuron 0 at radius 32 moves only neurons 1
    // to 31.
    const int lo = i - rad < -1 ? -1 : i - rad;
    const int hi = i + rad > kNetSize ? kNetSize : i + rad;
    int j = i + 1, k = i - 1, m = 1;
    while (j < hi || k > lo) {
      // Starts at entry 1, as the winner itself is moved by AlterSingle.
      const int a = radPower_[m++];
      if (j < hi) {
        net_[j][0] -= (a * (net_[j][0] - r)) / kAlphaRadBias;
        net_[j][1] -= (a * (net_[j][1] - g)) / kAlphaRadBias;
        net_[j][2] -= (a * (net_[j][2] - b)) / kAlphaRadBias;
        ++j;
      }
      if (k > lo) {
        net_[k][0] -= (a * (net_[k][0] - r)) / kAlphaRadBias;
        net_[k][1] -= (a * (net_[k][1] - g)) / kAlphaRadBias;
        net_[k][2] -= (a * (net_[k][2] - b)) / kAlphaRadBias;
        --k;
      }
    }
  }

  // A reference, so the pixel vector must outlive this object.
  const std::vector<uint32_t>& colours_;
  int sampleFactor_;
  int net_[kNetSize][3];
  int freq_[kNetSize];
  int bias_[kNetSize];
  int radPower_[kInitRad];
};

}  // namespace

void NeuQuantPalette(const std::vector<uint32_t>& colours, uint8_t palette[256][3]) {
  // An empty picture leaves `palette` unwritten; going on would take a remainder by zero when
  // repeating pixels.
  if (colours.empty()) return;
  std::vector<uint32_t> repeated;
  const std::vector<uint32_t>* input = &colours;
  int sampleFactor = 1;
  // Small pictures are repeated up to the minimum length and sampled in full; larger ones are
  // thinned by a factor of 1 to 30.
  if (colours.size() < kNeuQuantMinimumPixels) {
    repeated.resize(kNeuQuantMinimumPixels);
    for (size_t i = 0; i < repeated.size(); ++i) repeated[i] = colours[i % colours.size()];
    input = &repeated;
  } else {
    sampleFactor = static_cast<int>(colours.size() / kNeuQuantPixelsPerSample);
    if (sampleFactor < 1) sampleFactor = 1;
    if (sampleFactor > 30) sampleFactor = 30;
  }
  NeuQuant net(*input, sampleFactor);
  net.Learn();
  net.Palette(palette);
}
