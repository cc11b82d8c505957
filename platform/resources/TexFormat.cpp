/*
 * Turns a texture payload into tables of loops, cels and rows that point into it, and reads pixels
 * back out of those rows. ParseTexture comes first and walks the runs of every row; the drawing
 * and lookup functions later walk the same bytes through TexRunReader, which checks each run again
 * before handing it out. The payload must outlive the tables. Drawing takes its opacity from the
 * global DrawOpacity, while pixel lookup ignores it.
 */
#include "platform/resources/TexFormat.h"

#include <algorithm>

#include "platform/resources/ByteOrder.h"
#include "platform/resources/PixelOps.h"
#include "platform/system/Debug.h"

namespace {

constexpr const char* kBadRunText = "Texture decompression failed!";

/// Checks the runs of one row: known kinds, data inside the row.
bool CheckRow(const uint8_t* p, const uint8_t* end) {
  TexRunReader runs(p, end);
  TexRun run;
  // The body is empty because Next does the checking; only the reason it stopped matters here.
  while (runs.Next(&run)) {
  }
  switch (runs.Stopped()) {
    case TexRunReader::Stop::kUnknownKind:
      DebugPrint("%s\n", kBadRunText);
      return false;
    case TexRunReader::Stop::kPastRow:
      // The walk still stands on the header of the run that did not fit, so its length is read one
      // byte further on.
      DebugPrint("Texture run of %u pixels runs past its row.\n", unsigned{LoadU16(runs.At() + 1)});
      return false;
    default:
      return true;  // a row may end without a closing run; the rest is transparent
  }
}

}  // namespace

// For 10 pixels, an opaque run has 10 data bytes, an alpha run 20 (index and alpha in pairs) and a
// fill run 1. A 16-bit length gives at most 131070, well inside the result type.
int32_t TexRunDataSize(uint8_t kind, uint32_t length) {
  switch (kind) {
    case kRunTransparent: return 0;
    case kRunOpaque:
    case kRunAdd:
    case kRunMultiply:
    case kRunMultiplyAdd: return static_cast<int32_t>(length);
    case kRunAlpha: return static_cast<int32_t>(2 * length);
    case kRunFill: return 1;
    default: return -1;
  }
}

bool ParseTexture(const uint8_t* data, size_t size, std::vector<TexLoop>* loops) {
  loops->clear();
  // Every failure after the first clear goes through here, so a half-built table is not left to
  // the caller.
  auto fail = [&](const char* what) {
    DebugPrint("Damaged texture: %s.\n", what);
    loops->clear();
    return false;
  };
  if (!data || size < kTexLoopCountOffset + 2) return fail("too short for its palette");
  const uint8_t* const end = data + size;
  const uint8_t* p = data + kTexLoopCountOffset;
  const uint16_t loopCount = LoadU16(p);
  p += 2;
  // A loop takes at least the two bytes of its cel count, so 100 bytes left allow at most 50
  // loops. Testing by division refuses an impossible count before the resize allocates for it.
  if (static_cast<size_t>(end - p) / 2 < loopCount) return fail("loops past the end");
  loops->resize(loopCount);
  for (TexLoop& loop : *loops) {
    if (end - p < 2) return fail("loop past the end");
    const uint16_t celCount = LoadU16(p);
    p += 2;
    // Each cel needs at least its header: a count that cannot fit is refused
    // before anything is allocated for it.
    if (static_cast<size_t>(end - p) / kTexCelHeaderSize < celCount) return fail("cels past the end");
    loop.cels.resize(celCount);
    for (TexCel& cel : loop.cels) {
      if (end - p < static_cast<ptrdiff_t>(kTexCelHeaderSize)) return fail("cel past the end");
      cel.width = LoadU16(p);
      cel.height = LoadU16(p + 2);
      cel.reserved[0] = static_cast<int16_t>(LoadU16(p + 4));
      cel.reserved[1] = static_cast<int16_t>(LoadU16(p + 6));
      cel.xOffset = static_cast<int16_t>(LoadU16(p + 8));
      cel.yOffset = static_cast<int16_t>(LoadU16(p + 10));
      p += kTexCelHeaderSize;
      // The same test for rows, each of which needs at least its two length bytes.
      if (static_cast<size_t>(end - p) / 2 < static_cast<size_t>(cel.height))
        return fail("rows past the end");
      cel.rows.resize(static_cast<size_t>(cel.height));
      for (TexRow& row : cel.rows) {
        if (end - p < 2) return fail("row past the end");
        row.length = LoadU16(p);
        row.runs = p + 2;
        if (end - row.runs < row.length) return fail("row longer than the payload");
        if (!CheckRow(row.runs, row.runs + row.length)) return fail("bad run");
        // Advances by the stored length, not to where the runs stopped, so bytes after a closing
        // run are skipped.
        p = row.runs + row.length;
      }
    }
  }
  return true;
}

// Each entry is checked on its own: a payload of 14 bytes gives entries 0 and 1 and leaves the
// other 254 at 0.
void TexPaletteColours(const uint8_t* data, size_t size, uint32_t colours[256]) {
  for (int i = 0; i < 256; ++i) {
    const size_t at = kTexPaletteOffset + 3 * static_cast<size_t>(i);
    colours[i] = data && at + 3 <= size ? RgbToPixel(data[at], data[at + 1], data[at + 2]) : 0;
  }
}

void DecodeTexRow(uint32_t* dst, const TexRow& row, int32_t x, int32_t count,
                  const uint32_t* colours) {
  TexRunReader runs(row);
  TexRun run;
  // The next run; false at the row's end, at a closing run or at a run that
  // does not fit (an unknown kind is traced).
  auto next = [&]() {
    if (runs.Next(&run)) return true;
    if (runs.Stopped() == TexRunReader::Stop::kUnknownKind) DebugPrint("%s\n", kBadRunText);
    return false;
  };
  if (count <= 0 || x < 0) return;
  // Skips to the run that holds column x and makes x relative to it. With runs of 10, 5 and 20
  // pixels, x = 12 becomes column 2 of the second run, which then supplies up to 3 pixels.
  for (;;) {
    if (!next()) return;
    if (x < run.length) break;
    x -= run.length;
  }
  const int opacity = DrawOpacity;
  for (;;) {
    const int32_t n = std::min(run.length - x, count);
    const uint8_t* d = run.data;
    switch (run.kind) {
      case kRunTransparent:
        // Nothing is written, but dst and count still advance below, so later runs land in their
        // columns.
        break;
      case kRunOpaque:
        if (opacity == 255) {
          const uint8_t* idx = d + x;
          for (int32_t i = 0; i < n; ++i) dst[i] = colours[idx[i]];
        } else {
          for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], colours[d[x + i]], opacity);
        }
        break;
      case kRunAlpha: {
        // Alpha 0 leaves the pixel as it is, so no pixel needs a test of its own.
        const uint8_t* pair = d + 2 * x;
        if (opacity == 255) {
          for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], colours[pair[2 * i]], pair[2 * i + 1]);
        } else {
          // The two opacities multiply: a pixel alpha of 128 under a cel opacity of 128 blends
          // with 128 * 128 / 255 = 64.
          for (int32_t i = 0; i < n; ++i)
            dst[i] = BlendAlpha(dst[i], colours[pair[2 * i]], pair[2 * i + 1] * opacity / 255);
        }
        break;
      }
      case kRunFill:
        if (opacity == 255) {
          // A fill run stores one index for its whole length, so the column x plays no part.
          std::fill(dst, dst + n, colours[d[0]]);
        } else {
          const uint32_t c = colours[d[0]];
          for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], c, opacity);
        }
        break;
      case kRunAdd:
        for (int32_t i = 0; i < n; ++i) dst[i] = BlendAdd(dst[i], colours[d[x + i]], opacity);
        break;
      case kRunMultiply:
        for (int32_t i = 0; i < n; ++i) dst[i] = BlendMultiply(dst[i], colours[d[x + i]], opacity);
        break;
      case kRunMultiplyAdd:
        for (int32_t i = 0; i < n; ++i)
          dst[i] = BlendMultiplyAdd(dst[i], colours[d[x + i]], opacity);
        break;
    }
    dst += n;
    count -= n;
    // Another run is read only while pixels are still wanted. If the row ends early, the remaining
    // frame pixels keep what they had.
    if (count <= 0 || !next()) return;
    // Only the first run drawn can start in its middle.
    x = 0;
  }
}

TexPixel DecodeTexPixel(const TexCel& cel, int32_t x, int32_t y) {
  TexPixel px;
  // The default TexPixel is transparent with index 0 and alpha 0, which is also the answer when
  // the row ends before x.
  if (x < 0 || y < 0 || x >= cel.width || y >= cel.height) return px;
  TexRunReader runs(cel.rows[static_cast<size_t>(y)]);
  TexRun run;
  while (runs.Next(&run)) {
    if (x < run.length) {
      const uint8_t* d = run.data;
      px.kind = run.kind;
      switch (run.kind) {
        case kRunTransparent: break;
        case kRunAlpha:
          px.index = d[2 * x];
          px.alpha = d[2 * x + 1];
          break;
        case kRunFill:
          px.index = d[0];
          px.alpha = 255;
          break;
        case kRunMultiplyAdd:
          px.index = d[x];
          break;
        // Opaque, add and multiply runs come here; an unknown kind cannot, because the reader
        // stops at it.
        default:
          px.index = d[x];
          px.alpha = 255;
          break;
      }
      return px;
    }
    x -= run.length;
  }
  return px;
}

// Goes by the run's kind alone, so a pixel of an alpha run is not solid even with alpha 255.
bool IsTexPixelSolid(const TexCel& cel, int32_t x, int32_t y) {
  const uint8_t kind = DecodeTexPixel(cel, x, y).kind;
  return kind == kRunOpaque || kind == kRunFill;
}

// Index 0 is also a real palette entry, so a result of 0 does not by itself mean that the pixel is
// transparent.
uint8_t GetTexPixelIndex(const TexCel& cel, int32_t x, int32_t y) {
  const TexPixel px = DecodeTexPixel(cel, x, y);
  return px.kind == kRunOpaque || px.kind == kRunFill ? px.index : 0;
}
