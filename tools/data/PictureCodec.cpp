/*
 * Turns drawn loops of cels into one TEX payload and reads such payloads back into layouts, pixels
 * and preview sheets. Encoding runs in fixed stages: check each cel, learn the shared palette,
 * encode the cels separately, gather them in drawing order, write the texture, then walk the
 * result to fill in the hot-spot offsets. The worker threads share just the palette, an atomic
 * counter and a list of slots. On the reading side the sheet renderer builds on the layout reader
 * and the cel decoder, which each parse the payload from its raw bytes.
 */
#include "tools/data/PictureCodec.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/TexFormat.h"
#include "tools/data/ArtCatalogue.h"

namespace {

/// Colours the palette is learned from at most; larger pictures are sampled.
constexpr size_t kPaletteSampleLimit = 1000000;
/// Widest cel: a row of alpha pixels takes two bytes a pixel plus run headers, and
/// a row's byte length is a 16-bit word.
constexpr int32_t kMaxCelWidth = 16000;
// The height is stored as a 16-bit word in the cel header.
constexpr int32_t kMaxCelHeight = 0xffff;
/// Pictures of more pixels than this have their cels encoded on several threads
/// (at most kEncodeThreads); smaller ones are not worth the threads.
constexpr size_t kParallelEncodePixels = 2000000;
constexpr size_t kEncodeThreads = 8;

// Words in the payload are little-endian whatever the host: bytes 0x34 0x12 read as 0x1234.
uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void StoreU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

/// Every visible pixel's colour (0xRRGGBB), evenly sampled down to the limit.
std::vector<uint32_t> GatherColours(const ArtPicture& picture) {
  size_t visible = 0;
  for (const auto& loop : picture.loops)
    for (const ArtCel& cel : loop)
      for (size_t i = 3; i < cel.image.pixels.size(); i += 4) visible += cel.image.pixels[i] != 0;
  // Rounding up keeps the sample within the limit: 2,500,000 visible pixels give a stride of 3 and
  // 833,334 colours. At or below the limit the stride is 1, so no colour is missed.
  const size_t stride = visible > kPaletteSampleLimit ? (visible + kPaletteSampleLimit - 1) / kPaletteSampleLimit : 1;
  std::vector<uint32_t> colours;
  colours.reserve(std::min(visible, kPaletteSampleLimit));
  // Counts visible pixels across cel borders, so the spacing of samples carries on from one cel to
  // the next.
  size_t n = 0;
  for (const auto& loop : picture.loops) {
    for (const ArtCel& cel : loop) {
      const std::vector<uint8_t>& px = cel.image.pixels;
      for (size_t i = 0; i + 3 < px.size(); i += 4) {
        if (px[i + 3] == 0) continue;
        if (n++ % stride == 0)
          colours.push_back((uint32_t{px[i]} << 16) | (uint32_t{px[i + 1]} << 8) | px[i + 2]);
      }
    }
  }
  return colours;
}

/// Writes the cels' hot-spot offsets into the payload's cel headers (TexWriter
/// writes the trimmed margins there, 0 for untrimmed cels).
bool PatchOffsets(const ArtPicture& picture, std::vector<uint8_t>* payload) {
  // The headers have no fixed positions, because rows vary in length, so the payload is walked
  // from the loop count onwards. Each read is checked against the end first, and the counts must
  // agree with the picture, otherwise offsets would land in the wrong cels.
  std::vector<uint8_t>& p = *payload;
  size_t pos = kTexLoopCountOffset;
  if (pos + 2 > p.size()) return false;
  const uint16_t loopCount = LoadU16(&p[pos]);
  pos += 2;
  if (loopCount != picture.loops.size()) return false;
  for (const auto& loop : picture.loops) {
    if (pos + 2 > p.size()) return false;
    const uint16_t celCount = LoadU16(&p[pos]);
    pos += 2;
    if (celCount != loop.size()) return false;
    for (const ArtCel& cel : loop) {
      if (pos + kTexCelHeaderSize > p.size()) return false;
      const uint16_t height = LoadU16(&p[pos + 2]);
      // Stored as two's complement: -3 becomes 0xfffd. EncodePicture has already refused offsets
      // that would not survive the narrowing.
      StoreU16(&p[pos + 8], static_cast<uint16_t>(static_cast<int16_t>(cel.xOffset)));
      StoreU16(&p[pos + 10], static_cast<uint16_t>(static_cast<int16_t>(cel.yOffset)));
      pos += kTexCelHeaderSize;
      for (uint32_t row = 0; row < height; ++row) {
        if (pos + 2 > p.size()) return false;
        // Each row starts with a word giving the number of bytes after it, so a row of 10 bytes
        // moves the position by 12.
        pos += 2 + LoadU16(&p[pos]);
      }
    }
  }
  // Bytes left over mean the walk and the writer disagree about the structure.
  return pos == p.size();
}

}  // namespace

bool EncodePicture(const ArtPicture& picture, std::vector<uint8_t>* out, std::string* error) {
  if (picture.loops.empty()) {
    *error = "the picture has no cels";
    return false;
  }
  // Everything is checked before any encoding, as the later steps rely on it: no loop is empty,
  // and each pixel buffer matches its cel's size.
  for (size_t l = 0; l < picture.loops.size(); ++l) {
    if (picture.loops[l].empty()) {
      *error = "loop " + std::to_string(l) + " has no cels";
      return false;
    }
    for (size_t c = 0; c < picture.loops[l].size(); ++c) {
      const ArtCel& cel = picture.loops[l][c];
      const std::string where = "cel " + std::to_string(l) + "/" + std::to_string(c);
      // The sign tests come before the cast, which would turn a negative size into a huge one. The
      // product is taken in size_t because the largest cel, 16000 x 65535 x 4 bytes, does not fit
      // in 32 bits.
      if (cel.image.width <= 0 || cel.image.height <= 0 || cel.image.width > kMaxCelWidth ||
          cel.image.height > kMaxCelHeight ||
          cel.image.pixels.size() != static_cast<size_t>(cel.image.width) * cel.image.height * 4) {
        *error = where + " has an unusable size " + std::to_string(cel.image.width) + " x " +
                 std::to_string(cel.image.height);
        return false;
      }
      if (cel.xOffset < INT16_MIN || cel.xOffset > INT16_MAX || cel.yOffset < INT16_MIN ||
          cel.yOffset > INT16_MAX) {
        *error = where + " has an offset outside 16 bits";
        return false;
      }
    }
  }
  TexWriter writer;
  const std::vector<uint32_t> colours = GatherColours(picture);
  if (!colours.empty()) writer.BuildPalette(colours);
  // Each cel is quantised on its own (its error diffusion and colour cache start
  // afresh), so the cels of a large picture are encoded on several threads, each
  // with a writer holding the one palette, and gathered in order.
  struct Slot {
    size_t loop = 0, cel = 0;
    std::vector<TexWriter::Cel> encoded;
  };
  // Filled completely before the threads start and not resized while they run, so each worker can
  // write to its own slot without a lock.
  std::vector<Slot> slots;
  size_t pixels = 0;
  for (size_t l = 0; l < picture.loops.size(); ++l) {
    for (size_t c = 0; c < picture.loops[l].size(); ++c) {
      slots.push_back({l, c, {}});
      pixels += static_cast<size_t>(picture.loops[l][c].image.width) * picture.loops[l][c].image.height;
    }
  }
  std::atomic<size_t> next{0};
  const auto work = [&] {
    TexWriter cels;
    cels.SetPalette(writer.GetPalette());
    // The atomic increment hands each index to exactly one worker. Free comes before each cel so
    // that loop 0 holds that cel alone; the palette is set once, outside the loop, and has to
    // outlast it.
    for (size_t i = next++; i < slots.size(); i = next++) {
      cels.Free();
      const ArtCel& cel = picture.loops[slots[i].loop][slots[i].cel];
      cels.AddCel(cel.image, picture.mode, false);
      slots[i].encoded = cels.GetLoop(0);
    }
  };
  // hardware_concurrency may return 0, hence the lower bound of 1. The upper bound is at least 1
  // too, since there is always a slot. Three large cels on a 16-thread machine get three threads:
  // two helpers and the caller.
  const size_t threads =
      pixels < kParallelEncodePixels
          ? 1
          : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::min<size_t>(kEncodeThreads, slots.size()));
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  // The slots may be read only after every helper has finished.
  for (std::thread& t : helpers) t.join();
  for (Slot& slot : slots) {
    // The first loop needs no AddLoop; each later one is opened by its first cel, which works
    // because slots are in loop and cel order.
    if (slot.loop > 0 && slot.cel == 0) writer.AddLoop();
    const std::string where = "cel " + std::to_string(slot.loop) + "/" + std::to_string(slot.cel);
    if (slot.encoded.size() != 1) {
      *error = where + " has a row of alternating white and black pixels, which the encoder takes for a cel separator";
      return false;
    }
    for (const auto& row : slot.encoded.front().rows) {
      if (row.size() > 0xffff) {
        *error = where + " has a row too long to encode";
        return false;
      }
    }
    writer.AppendCels(std::move(slot.encoded));
  }
  *out = writer.WriteTexture();
  // On failure here `out` already holds the written texture, so the return value decides whether
  // it may be used.
  if (!PatchOffsets(picture, out)) {
    *error = "the encoded picture does not have the drawn loops and cels";
    return false;
  }
  return true;
}

bool ReadTexLayout(const std::vector<uint8_t>& payload, TexLayout* out) {
  std::vector<TexLoop> loops;
  if (!ParseTexture(payload.data(), payload.size(), &loops)) return false;
  // Reached only after a successful parse, so a bad payload leaves the caller's layout as it was.
  out->loops.clear();
  for (const TexLoop& loop : loops) {
    out->loops.emplace_back();
    for (const TexCel& cel : loop.cels)
      out->loops.back().push_back({cel.width, cel.height, cel.xOffset, cel.yOffset});
  }
  return true;
}

bool DecodeTexCel(const std::vector<uint8_t>& payload, int32_t loop, int32_t cel, RgbaImage* out) {
  std::vector<TexLoop> loops;
  if (!ParseTexture(payload.data(), payload.size(), &loops)) return false;
  if (loop < 0 || loop >= static_cast<int32_t>(loops.size())) return false;
  const std::vector<TexCel>& cels = loops[static_cast<size_t>(loop)].cels;
  if (cel < 0 || cel >= static_cast<int32_t>(cels.size())) return false;
  const TexCel& c = cels[static_cast<size_t>(cel)];
  const uint8_t* palette = payload.data() + kTexPaletteOffset;
  *out = RgbaImage(c.width, c.height);
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      const TexPixel px = DecodeTexPixel(c, x, y);
      uint8_t* p = out->At(x, y);
      // Left as the new image has it, which must be transparent black.
      if (px.kind == kRunTransparent) continue;
      p[0] = palette[px.index * 3];
      p[1] = palette[px.index * 3 + 1];
      p[2] = palette[px.index * 3 + 2];
      p[3] = px.kind == kRunAlpha ? px.alpha : 255;
    }
  }
  return true;
}

bool RenderTexSheet(const std::vector<uint8_t>& payload, RgbaImage* out) {
  TexLayout layout;
  if (!ReadTexLayout(payload, &layout)) return false;
  constexpr int32_t kGap = 4;
  // This first pass only measures. Cels 10 and 20 wide need 4 + 14 + 24 = 42 pixels, and the
  // painting pass below must step by the same amounts to stay inside the sheet.
  int32_t width = kGap, height = kGap;
  for (const auto& loop : layout.loops) {
    int32_t w = kGap, h = 0;
    for (const auto& cel : loop) {
      w += cel.width + kGap;
      h = std::max(h, cel.height);
    }
    width = std::max(width, w);
    height += h + kGap;
  }
  *out = RgbaImage(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = out->At(x, y);
      // Squares of 8 x 8 pixels, alternating light grey and white.
      const uint8_t v = ((x / 8 + y / 8) % 2) ? 0xcc : 0xff;
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  int32_t top = kGap;
  for (size_t l = 0; l < layout.loops.size(); ++l) {
    int32_t left = kGap, rowHeight = 0;
    for (size_t c = 0; c < layout.loops[l].size(); ++c) {
      RgbaImage cel;
      if (!DecodeTexCel(payload, static_cast<int32_t>(l), static_cast<int32_t>(c), &cel)) return false;
      for (int32_t y = 0; y < cel.height; ++y) {
        for (int32_t x = 0; x < cel.width; ++x) {
          const uint8_t* s = cel.At(x, y);
          uint8_t* d = out->At(left + x, top + y);
          // Blends by alpha in whole numbers: 200 at alpha 128 over 255 gives (25600 + 32385) /
          // 255 = 227. Alpha 0 leaves the checkerboard unchanged, and the sheet's own alpha stays
          // 255.
          for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
        }
      }
      left += cel.width + kGap;
      rowHeight = std::max(rowHeight, cel.height);
    }
    top += rowHeight + kGap;
  }
  return true;
}
