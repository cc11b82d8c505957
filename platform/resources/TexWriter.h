#pragma once
// The authoring side of TEX pictures: true-colour RGBA images become palette
// cels, run-length encoded by the run kinds of TexFormat.h. Build tools use it
// (the running game only reads TEX resources).

#include <cstdint>
#include <string>
#include <vector>

/// Run kind used for the opaque pixels of a cel.
inline constexpr int32_t kTexModeNormal = 4;
inline constexpr int32_t kTexModeAdd = 0x10;
inline constexpr int32_t kTexModeMultiply = 0x20;
inline constexpr int32_t kTexModeMultiplyAdd = 0x40;

/// Equal opaque indices from which a fill run is written instead of an opaque one.
inline constexpr int32_t kTexFillMinimum = 10;
/// Colours the palette builder learns from at least (a shorter list is repeated).
inline constexpr size_t kNeuQuantMinimumPixels = 10000;
/// Pixels per sample step of the palette builder's learning.
inline constexpr size_t kNeuQuantPixelsPerSample = 100000;
/// Opaque pixels the pending images give the palette builder at most.
inline constexpr size_t kPendingPixelLimit = 1000000;
/// Widest and highest picture a cel is made from (the cel fields are 16-bit).
inline constexpr int32_t kMaxCelSide = 32767;

/// A true-colour picture: rows top-down, four bytes per pixel (red, green, blue,
/// alpha).
struct RgbaImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int32_t x, int32_t y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int32_t x, int32_t y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
};

/// Encodes one row of palette indices with their alphas (alpha 0 transparent,
/// 255 opaque, anything else partial) in the given mode.
std::vector<uint8_t> EncodeTexRow(const uint8_t* indices, const uint8_t* alpha, int32_t width,
                                  int32_t mode);

class TexWriter {
 public:
  struct Cel {
    int32_t width = 0;
    int32_t height = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    std::vector<std::vector<uint8_t>> rows;
  };

  /// One empty loop and the default colour cube.
  TexWriter();

  /// The 8 x 8 x 4 colour cube: entry r x 32 + g x 4 + b.
  void SetDefaultPalette();
  void SetPalette(const uint8_t palette[256][3]);
  const uint8_t (*GetPalette() const)[3] { return palette_; }
  /// Appends an empty loop; later cels go into it.
  void AddLoop();
  /// Forgets every loop, cel and pending image (one empty loop remains).
  void Free();

  /// Adds the image to the last loop as one cel per band between separator rows,
  /// quantised to the current palette; `trim` cuts transparent margins and keeps
  /// them as the cel's offsets. False for an image of no size or too large, or
  /// when a row's encoding does not fit its 16-bit length (that cel is left out).
  bool AddCel(const RgbaImage& image, int32_t mode, bool trim);
  /// Appends cels another writer encoded with the same palette to the last loop
  /// (so the cels of a large picture can be quantised on several threads).
  void AppendCels(std::vector<Cel> cels);
  /// Sets the palette from colours (0xRRGGBB): the distinct ones themselves when
  /// fewer than 256, else a palette learned from all of them.
  void BuildPalette(const std::vector<uint32_t>& colours);

  /// Keeps an image (split at lenient separator rows, alpha set by its mode,
  /// trimmed) until FinishPending gives every pending image one palette.
  bool AddPendingImage(const RgbaImage& image, int32_t mode, bool trim);
  /// Builds one palette for the pending images (first cutting them to 5 bits a
  /// channel when `reduce` is set and they hold 256 colours or more) and adds each
  /// as a cel of the last loop. False when a cel could not be encoded.
  bool FinishPending(int32_t mode, bool reduce);
  size_t GetPendingCount() const { return pending_.size(); }

  /// The TEX payload.
  std::vector<uint8_t> WriteTexture() const;

  int32_t GetLoopCount() const { return static_cast<int32_t>(loops_.size()); }
  const std::vector<Cel>& GetLoop(int32_t loop) const { return loops_[static_cast<size_t>(loop)]; }

  /// Index of the palette entry nearest to a colour (sum of squared differences,
  /// the first of equals).
  uint8_t NearestPaletteColour(int red, int green, int blue) const;

 private:
  struct Pending {
    RgbaImage image;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
  };
  /// Quantises and encodes one band image (already alpha-set and trimmed).
  bool AddBand(const RgbaImage& band, int32_t xOffset, int32_t yOffset, int32_t mode);
  /// Splits, trims and keeps the bands of `image` in `out`.
  void Prepare(const RgbaImage& image, int32_t mode, bool trim, bool lenient,
               std::vector<Pending>* out) const;

  uint8_t palette_[256][3];
  std::vector<std::vector<Cel>> loops_;
  std::vector<Pending> pending_;
};

/// Sets the alpha of every pixel by the mode's rule.
void ApplyModeAlpha(RgbaImage* image, int32_t mode);
/// Cuts every channel to its top five bits (rounding by bit 2, the error spread
/// to the neighbours).
void ReduceTo15Bit(RgbaImage* image);
/// The palette learned by the NeuQuant neural net from rgb colours (0xRRGGBB).
void NeuQuantPalette(const std::vector<uint32_t>& colours, uint8_t palette[256][3]);

/// Reads a BMP (8-bit, 8-bit RLE or 24-bit) as an opaque RGBA image; false with
/// `error` set when it does not open or is damaged.
bool ReadBmp(const std::string& path, RgbaImage* image, std::string* error);
/// Reads the pixel values of an 8-bit BMP (or the blue channel of a 24-bit one)
/// as alpha values, rows top-down.
bool ReadBmpAlpha(const std::string& path, int32_t width, int32_t height,
                  std::vector<uint8_t>* alpha, std::string* error);
/// Converts an RGBA image to a TEX payload as the BMP converter does: a palette
/// from the non-transparent colours (cut to five bits a channel when there are
/// 256 or more), one trimmed cel. Empty when the picture cannot be encoded.
std::vector<uint8_t> ConvertImageToTex(const RgbaImage& image, int32_t mode);
/// Converts a BMP and an optional alpha BMP (null or "" for none) to a TEX file.
/// False, writing nothing, when an input does not read or the output fails.
bool ConvertBmpToTex(const char* bmpPath, const char* alphaPath, const char* texPath, int32_t mode);
