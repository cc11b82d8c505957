#include "platform/resources/TexFormat.h"

#include <algorithm>

#include "platform/resources/ByteOrder.h"
#include "platform/resources/PixelOps.h"
#include "platform/system/Debug.h"

namespace {

constexpr const char* kBadRunText = "Texture decompression failed!";

/// Checks the runs of one row: known kinds, data inside the row.
bool CheckRow(const uint8_t* p, const uint8_t* end) {
  while (end - p >= static_cast<ptrdiff_t>(kTexRunHeaderSize)) {
    const uint8_t kind = p[0];
    const uint16_t length = LoadU16(p + 1);
    if (length == 0) return true;
    const int32_t data = TexRunDataSize(kind, length);
    if (data < 0) {
      DebugPrint("%s\n", kBadRunText);
      return false;
    }
    if (end - p - static_cast<ptrdiff_t>(kTexRunHeaderSize) < data) {
      DebugPrint("Texture run of %u pixels runs past its row.\n", length);
      return false;
    }
    p += kTexRunHeaderSize + data;
  }
  return true;  // a row may end without a closing run; the rest is transparent
}

}  // namespace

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
      if (static_cast<size_t>(end - p) / 2 < static_cast<size_t>(cel.height))
        return fail("rows past the end");
      cel.rows.resize(static_cast<size_t>(cel.height));
      for (TexRow& row : cel.rows) {
        if (end - p < 2) return fail("row past the end");
        row.length = LoadU16(p);
        row.runs = p + 2;
        if (end - row.runs < row.length) return fail("row longer than the payload");
        if (!CheckRow(row.runs, row.runs + row.length)) return fail("bad run");
        p = row.runs + row.length;
      }
    }
  }
  return true;
}

void TexPaletteColours(const uint8_t* data, size_t size, uint32_t colours[256]) {
  for (int i = 0; i < 256; ++i) {
    const size_t at = kTexPaletteOffset + 3 * static_cast<size_t>(i);
    colours[i] = data && at + 3 <= size ? RgbToPixel(data[at], data[at + 1], data[at + 2]) : 0;
  }
}

void DecodeTexRow(uint32_t* dst, const TexRow& row, int32_t x, int32_t count,
                  const uint32_t* colours) {
  const uint8_t* p = row.runs;
  const uint8_t* const end = row.runs + row.length;
  uint8_t kind = 0;
  int32_t length = 0, data = 0;
  // Reads the run header at p; false at the row's end, at a closing run or at a
  // run that does not fit.
  auto header = [&]() {
    if (end - p < static_cast<ptrdiff_t>(kTexRunHeaderSize)) return false;
    kind = p[0];
    length = LoadU16(p + 1);
    if (length == 0) return false;
    data = TexRunDataSize(kind, static_cast<uint32_t>(length));
    if (data < 0) {
      DebugPrint("%s\n", kBadRunText);
      return false;
    }
    return end - p - static_cast<ptrdiff_t>(kTexRunHeaderSize) >= data;
  };
  if (count <= 0 || x < 0) return;
  for (;;) {
    if (!header()) return;
    if (x < length) break;
    x -= length;
    p += kTexRunHeaderSize + data;
  }
  const int opacity = DrawOpacity;
  for (;;) {
    const int32_t n = std::min(length - x, count);
    const uint8_t* d = p + kTexRunHeaderSize;
    switch (kind) {
      case kRunTransparent:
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
          for (int32_t i = 0; i < n; ++i)
            dst[i] = BlendAlpha(dst[i], colours[pair[2 * i]], pair[2 * i + 1] * opacity / 255);
        }
        break;
      }
      case kRunFill:
        if (opacity == 255) {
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
    p += kTexRunHeaderSize + data;
    if (count <= 0 || !header()) return;
    x = 0;
  }
}

TexPixel DecodeTexPixel(const TexCel& cel, int32_t x, int32_t y) {
  TexPixel px;
  if (x < 0 || y < 0 || x >= cel.width || y >= cel.height) return px;
  const TexRow& row = cel.rows[static_cast<size_t>(y)];
  const uint8_t* p = row.runs;
  const uint8_t* const end = row.runs + row.length;
  for (;;) {
    if (end - p < static_cast<ptrdiff_t>(kTexRunHeaderSize)) return px;
    const uint8_t kind = p[0];
    const int32_t length = LoadU16(p + 1);
    const int32_t data = TexRunDataSize(kind, static_cast<uint32_t>(length));
    if (length == 0 || data < 0 || end - p - static_cast<ptrdiff_t>(kTexRunHeaderSize) < data)
      return px;
    if (x < length) {
      const uint8_t* d = p + kTexRunHeaderSize;
      px.kind = kind;
      switch (kind) {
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
        default:
          px.index = d[x];
          px.alpha = 255;
          break;
      }
      return px;
    }
    x -= length;
    p += kTexRunHeaderSize + data;
  }
}

bool IsTexPixelSolid(const TexCel& cel, int32_t x, int32_t y) {
  const uint8_t kind = DecodeTexPixel(cel, x, y).kind;
  return kind == kRunOpaque || kind == kRunFill;
}

uint8_t GetTexPixelIndex(const TexCel& cel, int32_t x, int32_t y) {
  const TexPixel px = DecodeTexPixel(cel, x, y);
  return px.kind == kRunOpaque || px.kind == kRunFill ? px.index : 0;
}
