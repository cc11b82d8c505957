/*
 * Turns RGBA images and BMP files into texture payloads. An image gets its alpha from the mode, is
 * cut into bands at separator rows and may be trimmed; each band is then mapped to the writer's
 * palette with error diffusion, run-length encoded row by row and appended to the last loop. The
 * palette must be in place before a cel is added, because rows store indices that are not remapped
 * when it changes. Pending images wait unmapped, so that FinishPending can build one palette from
 * all of them. WriteTexture serialises the palette and loops at the end.
 */
#include "platform/resources/TexWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/resources/ByteOrder.h"
#include "platform/resources/FileUtil.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TexFormat.h"
#include "platform/system/Debug.h"

namespace {

// A run's length is stored in 16 bits; a longer stretch is split over several runs.
constexpr int32_t kMaxRunLength = 0xffff;
/// A row's byte length is stored in 16 bits.
constexpr size_t kMaxRowBytes = 0xffff;
/// Errors larger than this in some channel are halved before they are spread.
constexpr int kMaxDiffusedError = 64;

bool IsBlack(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
bool IsWhite(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

/// A separator row: white even pixels, black odd ones (lenient: at least 230 and
/// at most 25 in every channel).
bool IsSeparatorRow(const RgbaImage& image, int32_t y, bool lenient) {
  // A single column cannot show the white and black alternation, so such an image is not cut at
  // all.
  if (image.width < 2) return false;
  for (int32_t x = 0; x < image.width; ++x) {
    const uint8_t* p = image.At(x, y);
    for (int c = 0; c < 3; ++c) {
      if (x % 2 == 0 ? (lenient ? p[c] < 230 : p[c] != 255) : (lenient ? p[c] > 25 : p[c] != 0))
        return false;
    }
  }
  return true;
}

// The length goes low byte first: 300 is written as 44, 1. It must not be 0, which a reader takes
// as the end of the row.
void PutRun(std::vector<uint8_t>& out, uint8_t kind, int32_t length) {
  out.push_back(kind);
  out.push_back(static_cast<uint8_t>(length));
  out.push_back(static_cast<uint8_t>(length >> 8));
}

/// Adds `error` x weight / 16, rounded, to a pixel, clamped to 0-255.
void Diffuse(uint8_t* p, const int error[3], int weight) {
  // Only the three colour bytes change; the alpha stays as it was. An error of 10 with weight 7
  // adds 70 / 16 = 4.375, rounded to 4.
  for (int c = 0; c < 3; ++c) {
    const int v = p[c] + static_cast<int>(std::lround(error[c] * weight / 16.0));
    p[c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
  }
}

/// Spreads a pixel's error Floyd-Steinberg fashion over the neighbours not yet
/// visited.
void DiffuseError(RgbaImage* image, int32_t x, int32_t y, int error[3]) {
  // The channels are halved together to keep their proportion: (200, 40, 0) becomes (100, 20, 0)
  // and then (50, 10, 0). The caller's array is changed by this.
  while (std::abs(error[0]) > kMaxDiffusedError || std::abs(error[1]) > kMaxDiffusedError ||
         std::abs(error[2]) > kMaxDiffusedError) {
    for (int c = 0; c < 3; ++c) error[c] /= 2;
  }
  // The weights 7, 1, 5 and 3 add up to 16. At an edge the shares that would fall outside are
  // dropped, not given to the other neighbours.
  const int32_t w = image->width, h = image->height;
  if (x + 1 < w) Diffuse(image->At(x + 1, y), error, 7);
  if (y + 1 < h) {
    if (x + 1 < w) Diffuse(image->At(x + 1, y + 1), error, 1);
    Diffuse(image->At(x, y + 1), error, 5);
    if (x > 0) Diffuse(image->At(x - 1, y + 1), error, 3);
  }
}

/// Transparent margins of an image: left, top, right, bottom. An image without
/// any non-transparent pixel gives width 0.
struct Margins {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
Margins FindMargins(const RgbaImage& image) {
  Margins m;
  // The minima start past the image and the maxima before it, so the first visible pixel sets all
  // four, and a maxX still at -1 means there was none.
  int32_t minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      if (image.At(x, y)[3] != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // Prepare recognises a wholly transparent band by this left margin equal to the width.
  if (maxX < 0) return Margins{image.width, image.height, 0, 0};
  m.left = minX;
  m.top = minY;
  // With width 10 and visible columns 2 to 6, left is 2 and right is 10 - 1 - 6 = 3, which leaves
  // 5 columns.
  m.right = image.width - 1 - maxX;
  m.bottom = image.height - 1 - maxY;
  return m;
}

// Does no clipping: the rectangle must lie within the image.
RgbaImage Crop(const RgbaImage& image, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  RgbaImage out(w, h);
  for (int32_t y = 0; y < h; ++y)
    std::memcpy(out.At(0, y), image.At(x0, y0 + y), static_cast<size_t>(w) * 4);
  return out;
}

// Packs red into the high byte, then green and blue. GatherColours, BuildPalette and NearestFinder
// share this 24-bit form; the top byte must stay 0 for NearestFinder's empty mark to be distinct.
uint32_t ColourOf(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

/// The nearest palette entry of colours, as NearestColour finds it with no
/// reach (the least sum of squared differences, the first of equals), found
/// quickly: the entries are kept in order of their red, and the search walks
/// out from the colour's red only as far as a nearer entry could lie; each
/// colour's answer is remembered for the rest of the band.
class NearestFinder {
 public:
  // Keeps a pointer to the palette and remembers answers, so the palette must neither change nor
  // go away while the finder is in use. `pixels` must be at least the number of different colours
  // that will be asked for.
  NearestFinder(const uint8_t palette[256][3], size_t pixels) : palette_(palette) {
    for (int i = 0; i < 256; ++i) byRed_[i] = static_cast<uint8_t>(i);
    std::stable_sort(byRed_, byRed_ + 256, [&](uint8_t a, uint8_t b) { return palette_[a][0] < palette_[b][0]; });
    // The sorted reds, copied out as integers for the binary search and the distance tests in
    // Search.
    for (int i = 0; i < 256; ++i) red_[i] = palette_[byRed_[i]][0];
    while ((size_t{1} << bits_) < 2 * pixels) ++bits_;
    // The slot count is a power of two and at least twice `pixels`: 100 pixels give 256 slots. At
    // least half stay empty, so a probe for an unknown colour comes to an end.
    keys_.assign(size_t{1} << bits_, kEmpty);
    values_.resize(keys_.size());
  }

  uint8_t operator()(uint32_t colour) {
    const size_t mask = keys_.size() - 1;
    // The top bits_ bits of the product choose the first slot; on a collision the search steps on
    // by one and wraps at the end of the table.
    for (size_t slot = (colour * 0x9e3779b97f4a7c15ull) >> (64 - bits_);; slot = (slot + 1) & mask) {
      if (keys_[slot] == colour) return values_[slot];
      if (keys_[slot] == kEmpty) {
        keys_[slot] = colour;
        return values_[slot] = Search(static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xff),
                                      static_cast<int>(colour & 0xff));
      }
    }
  }

 private:
  static constexpr uint32_t kEmpty = 0xffffffff;  // no 24-bit colour

  uint8_t Search(int red, int green, int blue) const {
    // The largest possible sum is 3 * 255 * 255 = 195075, so the first entry considered replaces
    // these start values.
    int best = 256, bestSum = 1 << 30;
    const auto consider = [&](int k) {
      const uint8_t* e = palette_[byRed_[k]];
      const int dr = e[0] - red, dg = e[1] - green, db = e[2] - blue;
      const int sum = dr * dr + dg * dg + db * db;
      // Entries arrive in order of red, not of index, so a tie must be settled by the lower index
      // explicitly.
      if (sum < bestSum || (sum == bestSum && byRed_[k] < best)) {
        bestSum = sum;
        best = byRed_[k];
      }
    };
    const int start = static_cast<int>(std::lower_bound(red_, red_ + 256, red) - red_);
    // The red difference alone is a lower bound of the sum. With a best sum of 50, an entry 8 away
    // in red already costs 64, and those beyond it cost no less, so the walk stops. Equality
    // continues, because an equal sum with a lower index still wins.
    for (int k = start; k < 256 && (red_[k] - red) * (red_[k] - red) <= bestSum; ++k) consider(k);
    // The same walk towards lower reds; it profits from the best sum found on the way up.
    for (int k = start - 1; k >= 0 && (red - red_[k]) * (red - red_[k]) <= bestSum; --k) consider(k);
    return static_cast<uint8_t>(best);
  }

  const uint8_t (*palette_)[3];
  uint8_t byRed_[256];
  int red_[256];
  int bits_ = 6;
  std::vector<uint32_t> keys_;
  std::vector<uint8_t> values_;
};

/// Non-transparent colours of the images, at most `limit`.
std::vector<uint32_t> GatherColours(const std::vector<const RgbaImage*>& images, size_t limit,
                                    uint8_t mask) {
  // Repeats are kept, so the list also carries how often a colour occurs. The limit counts visible
  // pixels over all images in order, and later images may add nothing once it is reached.
  std::vector<uint32_t> colours;
  for (const RgbaImage* image : images) {
    for (size_t i = 0; i + 3 < image->pixels.size() && colours.size() < limit; i += 4) {
      const uint8_t* p = &image->pixels[i];
      if (p[3] == 0) continue;
      // A mask of 0xf8 clears the low three bits of a channel, so 255 becomes 248; 0xff keeps the
      // colour as it is.
      const uint8_t c[3] = {static_cast<uint8_t>(p[0] & mask), static_cast<uint8_t>(p[1] & mask),
                            static_cast<uint8_t>(p[2] & mask)};
      colours.push_back(ColourOf(c));
    }
  }
  return colours;
}

// The result is capped at stopAt, which is enough for callers that only ask whether 256 is
// reached.
size_t CountDistinct(const std::vector<uint32_t>& colours, size_t stopAt) {
  std::unordered_set<uint32_t> seen;
  for (uint32_t c : colours) {
    seen.insert(c);
    if (seen.size() >= stopAt) break;
  }
  return seen.size();
}

}  // namespace

// --- row encoding ------------------------------------------------------------------

std::vector<uint8_t> EncodeTexRow(const uint8_t* indices, const uint8_t* alpha, int32_t width,
                                  int32_t mode) {
  // The pixel at x decides the kind of the next run, and the run extends while that kind still
  // applies. Every branch takes at least one pixel, so the loop ends.
  std::vector<uint8_t> out;
  auto opaque = [&](int32_t x) { return alpha[x] == 255; };
  // True when kTexFillMinimum opaque pixels of one index start at x; too few pixels left in the
  // row means false.
  auto fillStart = [&](int32_t x) {
    if (x + kTexFillMinimum > width) return false;
    for (int32_t k = 0; k < kTexFillMinimum; ++k)
      if (!opaque(x + k) || indices[x + k] != indices[x]) return false;
    return true;
  };
  int32_t x = 0;
  while (x < width) {
    int32_t end = x;
    if (alpha[x] == 0) {
      while (end < width && alpha[end] == 0 && end - x < kMaxRunLength) ++end;
      PutRun(out, kRunTransparent, end - x);
    } else if (!opaque(x)) {
      while (end < width && alpha[end] != 0 && !opaque(end) && end - x < kMaxRunLength) ++end;
      // Partly transparent pixels become alpha runs in every mode; the mode only affects pixels
      // with alpha 255.
      PutRun(out, kRunAlpha, end - x);
      for (int32_t k = x; k < end; ++k) {
        out.push_back(indices[k]);
        out.push_back(alpha[k]);
      }
    } else if (mode == kTexModeAdd || mode == kTexModeMultiply || mode == kTexModeMultiplyAdd) {
      while (end < width && opaque(end) && end - x < kMaxRunLength) ++end;
      // The mode's value is itself written as the run kind. Repeated indices are not turned into
      // fills here, since a fill run would paint over the frame instead of blending.
      PutRun(out, static_cast<uint8_t>(mode), end - x);
      out.insert(out.end(), indices + x, indices + end);
    } else if (fillStart(x)) {
      while (end < width && opaque(end) && indices[end] == indices[x] && end - x < kMaxRunLength)
        ++end;
      PutRun(out, kRunFill, end - x);
      out.push_back(indices[x]);
    } else {
      while (end < width && opaque(end) && !fillStart(end) && end - x < kMaxRunLength) ++end;
      // The opaque run stopped where a fill can begin. The branch before has ruled out a fill at x
      // itself, so `end` moved on by at least one pixel.
      PutRun(out, kRunOpaque, end - x);
      out.insert(out.end(), indices + x, indices + end);
    }
    x = end;
  }
  // No closing run is added; the row length that WriteTexture stores marks the end.
  return out;
}

// --- TexWriter ---------------------------------------------------------------------

TexWriter::TexWriter() {
  SetDefaultPalette();
  loops_.emplace_back();
}

// Eight levels of red and green and four of blue fill all 256 entries. Entry 43 is r = 1, g = 2, b
// = 3 (32 + 8 + 3) and holds 36, 72, 255, as fractions are cut off.
void TexWriter::SetDefaultPalette() {
  for (int r = 0; r < 8; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 4; ++b) {
        uint8_t* e = palette_[r * 32 + g * 4 + b];
        e[0] = static_cast<uint8_t>(r * 36.42857142857143);
        e[1] = static_cast<uint8_t>(g * 36.42857142857143);
        e[2] = static_cast<uint8_t>(b * 85);
      }
}

void TexWriter::SetPalette(const uint8_t palette[256][3]) { std::memcpy(palette_, palette, sizeof palette_); }

void TexWriter::AddLoop() { loops_.emplace_back(); }

// One empty loop must remain, because cels are appended to the last loop. The palette is kept.
void TexWriter::Free() {
  loops_.assign(1, {});
  pending_.clear();
}

uint8_t TexWriter::NearestPaletteColour(int red, int green, int blue) const {
  return NearestColour(palette_, red, green, blue, 255);
}

// Fewer than 256 different colours are stored exactly, in the order first seen, and the entries
// after them keep their old values. With 256 or more the full list, repeats included, goes to
// NeuQuantPalette.
void TexWriter::BuildPalette(const std::vector<uint32_t>& colours) {
  std::vector<uint32_t> distinct;
  std::unordered_set<uint32_t> seen;
  for (uint32_t c : colours) {
    if (seen.insert(c & 0xffffff).second) {
      distinct.push_back(c & 0xffffff);
      // The exact number beyond this point does not matter, only that the colours cannot be stored
      // as they are.
      if (distinct.size() >= 256) break;
    }
  }
  if (distinct.size() < 256) {
    for (size_t i = 0; i < distinct.size(); ++i) {
      palette_[i][0] = static_cast<uint8_t>(distinct[i] >> 16);
      palette_[i][1] = static_cast<uint8_t>(distinct[i] >> 8);
      palette_[i][2] = static_cast<uint8_t>(distinct[i]);
    }
    return;
  }
  NeuQuantPalette(colours, palette_);
}

void TexWriter::Prepare(const RgbaImage& source, int32_t mode, bool trim, bool lenient,
                        std::vector<Pending>* out) const {
  RgbaImage image = source;
  // Must come before trimming, which goes by alpha; separator rows are recognised by colour alone.
  ApplyModeAlpha(&image, mode);
  int32_t bandTop = 0;
  // Runs one step past the last row so that the final band is closed too: height 10 with a
  // separator at row 4 gives the bands 0 to 3 and 5 to 9.
  for (int32_t y = 0; y <= image.height; ++y) {
    if (y < image.height && !IsSeparatorRow(image, y, lenient)) continue;
    const int32_t bandHeight = y - bandTop;
    // Neighbouring separators, or one at the top or bottom edge, leave an empty band that yields
    // no cel.
    if (bandHeight > 0) {
      Pending band;
      if (trim) {
        const RgbaImage full = Crop(image, 0, bandTop, image.width, bandHeight);
        const Margins m = FindMargins(full);
        if (m.left >= full.width) {
          // An empty image is still added, so the bands after it keep their cel numbers.
          band.image = RgbaImage(0, 0);  // transparent throughout
        } else {
          band.image = Crop(full, m.left, m.top, full.width - m.left - m.right,
                            full.height - m.top - m.bottom);
          // The trimmed columns and rows become the cel's offsets, which record where the visible
          // part lay in its band.
          band.xOffset = m.left;
          band.yOffset = m.top;
        }
      } else {
        band.image = Crop(image, 0, bandTop, image.width, bandHeight);
      }
      out->push_back(std::move(band));
    }
    bandTop = y + 1;
  }
}

bool TexWriter::AddBand(const RgbaImage& source, int32_t xOffset, int32_t yOffset, int32_t mode) {
  Cel cel;
  cel.width = source.width;
  cel.height = source.height;
  cel.xOffset = xOffset;
  cel.yOffset = yOffset;
  RgbaImage image = source;  // errors are diffused into this copy
  std::vector<uint8_t> indices(static_cast<size_t>(image.width));
  std::vector<uint8_t> alpha(static_cast<size_t>(image.width));
  NearestFinder nearest(palette_, static_cast<size_t>(image.width) * image.height);
  for (int32_t y = 0; y < image.height; ++y) {
    // QuantiseRow.
    for (int32_t x = 0; x < image.width; ++x) {
      uint8_t* p = image.At(x, y);
      alpha[static_cast<size_t>(x)] = p[3];
      // A transparent pixel ignores any error it was given and passes none on.
      if (p[3] == 0) {
        indices[static_cast<size_t>(x)] = 0;
        continue;
      }
      // The colour looked up already includes the errors of earlier pixels, so equal source
      // colours can get different indices.
      const uint8_t index = nearest(ColourOf(p));
      indices[static_cast<size_t>(x)] = index;
      int error[3] = {p[0] - palette_[index][0], p[1] - palette_[index][1], p[2] - palette_[index][2]};
      if (error[0] || error[1] || error[2]) DiffuseError(&image, x, y, error);
    }
    // A row can be encoded as soon as it is mapped, because errors only travel to the right and
    // downwards.
    cel.rows.push_back(EncodeTexRow(indices.data(), alpha.data(), image.width, mode));
    // One alpha run of n pixels takes 3 + 2n bytes: 32766 pixels just fit with 65535, one more
    // does not. On failure the whole band is discarded, as the cel joins the loop only after its
    // last row.
    if (cel.rows.back().size() > kMaxRowBytes) {
      DebugPrint("Texture row %d needs %zu bytes, more than a row can hold.\n", y, cel.rows.back().size());
      return false;
    }
  }
  loops_.back().push_back(std::move(cel));
  return true;
}

bool TexWriter::AddCel(const RgbaImage& image, int32_t mode, bool trim) {
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxCelSide || image.height > kMaxCelSide)
    return false;
  std::vector<Pending> bands;
  // Separators must be exact here; AddPendingImage accepts near white and near black.
  Prepare(image, mode, trim, false, &bands);
  bool ok = true;
  // AddBand stands before `&& ok` so that the remaining bands are still added after one has
  // failed. The good ones stay in the loop even though the result is false.
  for (const Pending& band : bands) ok = AddBand(band.image, band.xOffset, band.yOffset, mode) && ok;
  return ok;
}

// The rows are taken over as they are, so their indices must already refer to this writer's
// palette.
void TexWriter::AppendCels(std::vector<Cel> cels) {
  for (Cel& cel : cels) loops_.back().push_back(std::move(cel));
}

bool TexWriter::AddPendingImage(const RgbaImage& image, int32_t mode, bool trim) {
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxCelSide || image.height > kMaxCelSide)
    return false;
  // The mode settles only the alpha at this point; the one given to FinishPending chooses the run
  // kinds.
  Prepare(image, mode, trim, true, &pending_);
  return true;
}

bool TexWriter::FinishPending(int32_t mode, bool reduce) {
  std::vector<const RgbaImage*> images;
  // These pointers lead into pending_, which must not grow or shrink until the bands are encoded.
  for (const Pending& p : pending_) images.push_back(&p.image);
  std::vector<uint32_t> colours = GatherColours(images, kPendingPixelLimit, 0xff);
  if (reduce && CountDistinct(colours, 256) >= 256) {
    // Changes the pending images in place, so the pointers above see the reduced pixels and the
    // colours have to be gathered anew.
    for (Pending& p : pending_) ReduceTo15Bit(&p.image);
    colours = GatherColours(images, kPendingPixelLimit, 0xff);
  }
  // When no pixel is visible the palette stays as it was.
  if (!colours.empty()) BuildPalette(colours);
  bool ok = true;
  for (const Pending& p : pending_) ok = AddBand(p.image, p.xOffset, p.yOffset, mode) && ok;
  // The images are given up even when a band failed, so a second call does not retry them.
  pending_.clear();
  return ok;
}

std::vector<uint8_t> TexWriter::WriteTexture() const {
  std::vector<uint8_t> out;
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Only sizes the reservation: 778 bytes up to and including the loop count, 12 for each cel and
  // 2 more than its data for each row. The cel counts of the loops are added in the reserve call.
  size_t total = kTexLoopCountOffset + 2;
  for (const auto& loop : loops_)
    for (const Cel& cel : loop) {
      total += kTexCelHeaderSize;
      for (const auto& row : cel.rows) total += 2 + row.size();
    }
  out.reserve(total + 2 * loops_.size());
  for (char c : {'t', 'e', 'x', ' ', '1', '0', '0', '1'}) out.push_back(static_cast<uint8_t>(c));
  for (const auto& e : palette_)
    for (uint8_t c : e) out.push_back(c);
  u16(static_cast<uint32_t>(loops_.size()));
  for (const auto& loop : loops_) {
    u16(static_cast<uint32_t>(loop.size()));
    for (const Cel& cel : loop) {
      u16(static_cast<uint32_t>(cel.width));
      u16(static_cast<uint32_t>(cel.height));
      u16(0);
      u16(0);
      // A negative offset is stored in two's complement, so -5 becomes 0xfffb and ParseTexture
      // reads it back as -5.
      u16(static_cast<uint16_t>(cel.xOffset));
      u16(static_cast<uint16_t>(cel.yOffset));
      for (const auto& row : cel.rows) {
        u16(static_cast<uint32_t>(row.size()));
        out.insert(out.end(), row.begin(), row.end());
      }
    }
  }
  return out;
}

// --- image helpers -------------------------------------------------------------------

void ApplyModeAlpha(RgbaImage* image, int32_t mode) {
  auto& px = image->pixels;
  if (mode == kTexModeNormal) {
    // Both tests are needed: a picture that is black throughout and has no alpha stays
    // transparent.
    bool colour = false, anyAlpha = false;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      colour = colour || !IsBlack(&px[i]);
      anyAlpha = anyAlpha || px[i + 3] != 0;
    }
    // A picture drawn without any alpha at all is taken as opaque.
    if (colour && !anyAlpha)
      for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return;
  }
  // In the other modes the picture's own alpha is overwritten. Black counts as transparent for the
  // two adding modes and white for multiplying; any remaining mode makes every pixel opaque.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (mode == kTexModeAdd || mode == kTexModeMultiplyAdd) {
      px[i + 3] = IsBlack(&px[i]) ? 0 : 255;
    } else if (mode == kTexModeMultiply) {
      px[i + 3] = IsWhite(&px[i]) ? 0 : 255;
    } else {
      px[i + 3] = 255;
    }
  }
}

void ReduceTo15Bit(RgbaImage* image) {
  for (int32_t y = 0; y < image->height; ++y) {
    for (int32_t x = 0; x < image->width; ++x) {
      uint8_t* p = image->At(x, y);
      if (p[3] == 0) continue;
      int error[3];
      for (int c = 0; c < 3; ++c) {
        int v = p[c];
        // Rounds to the nearest multiple of 8: 13 has this bit set, goes to 17 and is cut to 16,
        // an error of -3. At the top the clamp wins, so 255 becomes 248 with an error of 7.
        if (v & 4) v = std::min(255, v + 4);
        v &= ~7;
        error[c] = p[c] - v;
        p[c] = static_cast<uint8_t>(v);
      }
      if (error[0] || error[1] || error[2]) DiffuseError(image, x, y, error);
    }
  }
}

std::vector<uint8_t> ConvertImageToTex(const RgbaImage& source, int32_t mode) {
  TexWriter writer;
  // The colours are gathered from the picture as the cel will take it: one
  // drawn without any alpha counts as opaque, so its colours are all seen.
  RgbaImage image = source;
  // AddCel applies the mode a second time, which changes nothing: the colours are the same, and in
  // normal mode the alpha set here is then found and kept.
  ApplyModeAlpha(&image, mode);
  // A picture of fewer than 256 colours keeps them exactly; the five-bit cut is
  // only for pictures the palette must approximate (cutting a flat picture's
  // colours would leave an error that the dithering spreads over every pixel).
  std::vector<uint32_t> colours = GatherColours({&image}, SIZE_MAX, 0xff);
  // Only the colours offered to the palette are cut; the cel is still mapped from the full
  // picture.
  if (CountDistinct(colours, 256) >= 256) colours = GatherColours({&image}, SIZE_MAX, 0xf8);
  writer.BuildPalette(colours);
  // An empty result stands for failure, and ConvertBmpToTex tests for it.
  if (!writer.AddCel(image, mode, true)) return {};
  return writer.WriteTexture();
}

// --- BMP files -----------------------------------------------------------------------

namespace {

constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpInfoHeaderSize = 40;
constexpr int32_t kBmpMaxSide = 32767;

// A decoded BMP. LoadBmp fills either `indices` or `rgb`, depending on `bits`, and turns the rows
// top-down whatever their order in the file.
struct Bmp {
  int32_t width = 0, height = 0;
  bool bottomUp = true;
  uint16_t bits = 0;
  uint8_t colours[256][4] = {};  // blue, green, red, spare
  std::vector<uint8_t> indices;  // 8-bit pictures, rows top-down
  std::vector<uint8_t> rgb;      // 24-bit pictures, rows top-down (red, green, blue)
};

/// RLE8: pairs (count, index), escapes 0-0 end of line, 0-1 end of picture, 0-2
/// move, 0-n n literal indices padded to a word. Stops at the data's end.
void DecodeBmpRle8(const uint8_t* p, const uint8_t* end, Bmp* bmp) {
  int32_t x = 0, row = 0;  // row counted in file order
  auto put = [&](uint8_t index) {
    // Indices outside the picture are dropped while x still counts on, so an overlong line does
    // not spill into the next row.
    if (x < bmp->width && row < bmp->height) {
      const int32_t y = bmp->bottomUp ? bmp->height - 1 - row : row;
      bmp->indices[static_cast<size_t>(y) * bmp->width + x] = index;
    }
    ++x;
  };
  while (end - p >= 2) {
    const uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(value);
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (end - p < 2) return;
      // A move only goes right and down, so x and row cannot become negative; the pixels passed
      // over keep the 0 they were set to beforehand.
      x += p[0];
      row += p[1];
      p += 2;
    } else {
      if (end - p < value) return;
      for (int i = 0; i < value; ++i) put(p[i]);
      // Literals are padded to an even number of bytes: 5 indices take up 6.
      p += value + (value & 1);
    }
  }
}

bool LoadBmp(const std::string& path, Bmp* bmp, std::string* error) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, &file)) {
    *error = "cannot read " + path;
    return false;
  }
  auto fail = [&](const char* what) {
    *error = path + ": " + what;
    return false;
  };
  // These 54 bytes cover every fixed header field read below.
  if (file.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return fail("not a BMP file");
  const uint8_t* info = file.data() + kBmpFileHeaderSize;
  const uint32_t dataOffset = LoadU32(file.data() + 10);
  const uint32_t infoSize = LoadU32(info);
  const int32_t width = static_cast<int32_t>(LoadU32(info + 4));
  const int32_t height = static_cast<int32_t>(LoadU32(info + 8));
  bmp->bits = LoadU16(info + 14);
  const uint32_t compression = LoadU32(info + 16);
  uint32_t used = LoadU32(info + 32);
  // Limiting the height here also makes the negation further down well defined, as the lowest
  // 32-bit value has no positive counterpart.
  if (width <= 0 || width > kBmpMaxSide || height == 0 || height < -kBmpMaxSide ||
      height > kBmpMaxSide)
    return fail("bad picture size");
  bmp->width = width;
  // A positive height means that the file stores its bottom row first.
  bmp->bottomUp = height > 0;
  bmp->height = height > 0 ? height : -height;
  if (dataOffset > file.size()) return fail("pixels past the end");
  const uint8_t* data = file.data() + dataOffset;
  const uint8_t* end = file.data() + file.size();
  const size_t pixels = static_cast<size_t>(bmp->width) * bmp->height;
  if (bmp->bits == 8) {
    // A count of 0 stands for the full table, and a larger one than 256 is treated the same.
    if (used == 0 || used > 256) used = 256;
    // The colour table follows the info header, which may be longer than the 40 bytes read here.
    const size_t tableAt = kBmpFileHeaderSize + std::max<size_t>(infoSize, kBmpInfoHeaderSize);
    if (tableAt + 4 * size_t{used} > file.size()) return fail("colour table past the end");
    // Entries the file does not have repeat entry 0, so any index in the pixels finds a colour.
    for (uint32_t i = 0; i < 256; ++i)
      std::memcpy(bmp->colours[i], &file[tableAt + 4 * (i < used ? i : 0)], 4);
    // Run-length data may skip pixels or end early; those keep index 0.
    bmp->indices.assign(pixels, 0);
    if (compression == 1) {
      DecodeBmpRle8(data, end, bmp);
      return true;
    }
    if (compression != 0) return fail("unsupported compression");
    // Rows are padded to four bytes, so a width of 5 takes 8.
    const size_t stride = (static_cast<size_t>(bmp->width) + 3) & ~size_t{3};
    // The last row may lack its padding: width 5 and height 2 need 8 + 5 = 13 bytes, not 16.
    if (static_cast<size_t>(end - data) < stride * (bmp->height - 1) + bmp->width)
      return fail("pixels past the end");
    for (int32_t row = 0; row < bmp->height; ++row) {
      const int32_t y = bmp->bottomUp ? bmp->height - 1 - row : row;
      std::memcpy(&bmp->indices[static_cast<size_t>(y) * bmp->width], data + stride * row,
                  static_cast<size_t>(bmp->width));
    }
    return true;
  }
  if (bmp->bits == 24 && compression == 0) {
    // Three bytes a pixel, padded as above: a width of 3 gives 9 bytes, stored as 12.
    const size_t stride = (static_cast<size_t>(bmp->width) * 3 + 3) & ~size_t{3};
    if (static_cast<size_t>(end - data) < stride * (bmp->height - 1) + 3 * size_t(bmp->width))
      return fail("pixels past the end");
    bmp->rgb.resize(pixels * 3);
    for (int32_t row = 0; row < bmp->height; ++row) {
      const int32_t y = bmp->bottomUp ? bmp->height - 1 - row : row;
      const uint8_t* src = data + stride * row;
      uint8_t* dst = &bmp->rgb[static_cast<size_t>(y) * bmp->width * 3];
      for (int32_t x = 0; x < bmp->width; ++x) {
        // The file stores blue first, so the outer two channels change places.
        dst[3 * x] = src[3 * x + 2];
        dst[3 * x + 1] = src[3 * x + 1];
        dst[3 * x + 2] = src[3 * x];
      }
    }
    return true;
  }
  return fail("only 8-bit, 8-bit RLE and 24-bit pictures are read");
}

}  // namespace

bool ReadBmp(const std::string& path, RgbaImage* image, std::string* error) {
  Bmp bmp;
  if (!LoadBmp(path, &bmp, error)) return false;
  *image = RgbaImage(bmp.width, bmp.height);
  const size_t pixels = static_cast<size_t>(bmp.width) * bmp.height;
  for (size_t i = 0; i < pixels; ++i) {
    uint8_t* p = &image->pixels[4 * i];
    if (bmp.bits == 8) {
      const uint8_t* c = bmp.colours[bmp.indices[i]];
      p[0] = c[2];
      p[1] = c[1];
      p[2] = c[0];
    } else {
      std::memcpy(p, &bmp.rgb[3 * i], 3);
    }
    // The spare byte of the colour table is not used as alpha; every pixel is opaque until a
    // separate alpha picture is applied.
    p[3] = 255;
  }
  return true;
}

bool ReadBmpAlpha(const std::string& path, int32_t width, int32_t height,
                  std::vector<uint8_t>* alpha, std::string* error) {
  Bmp bmp;
  if (!LoadBmp(path, &bmp, error)) return false;
  if (bmp.width != width || bmp.height != height) {
    *error = path + ": alpha picture size differs from the picture";
    return false;
  }
  const size_t pixels = static_cast<size_t>(width) * height;
  alpha->resize(pixels);
  // An 8-bit picture gives its indices as alpha, without a look at its colour table; a 24-bit one
  // gives its blue channel.
  for (size_t i = 0; i < pixels; ++i) (*alpha)[i] = bmp.bits == 8 ? bmp.indices[i] : bmp.rgb[3 * i + 2];
  return true;
}

bool ConvertBmpToTex(const char* bmpPath, const char* alphaPath, const char* texPath, int32_t mode) {
  RgbaImage image;
  std::string error;
  if (!ReadBmp(bmpPath, &image, &error)) {
    DebugPrint("%s\n", error.c_str());
    return false;
  }
  // A null or empty alpha path means that there is no alpha picture.
  if (alphaPath && *alphaPath) {
    std::vector<uint8_t> alpha;
    if (!ReadBmpAlpha(alphaPath, image.width, image.height, &alpha, &error)) {
      DebugPrint("%s\n", error.c_str());
      return false;
    }
    // Only the normal mode keeps these values, and if all of them are 0 a picture with any colour
    // is still taken as opaque.
    for (size_t i = 0; i < alpha.size(); ++i) image.pixels[4 * i + 3] = alpha[i];
  }
  const std::vector<uint8_t> tex = ConvertImageToTex(image, mode);
  // When the conversion fails, no file is written.
  return !tex.empty() && WriteWholeFile(texPath, tex.data(), tex.size());
}
