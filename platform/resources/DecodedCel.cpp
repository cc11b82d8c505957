#include "platform/resources/DecodedCel.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/VWindow.h"
#include "platform/resources/ByteOrder.h"
#include "platform/resources/PixelOps.h"

namespace {

/// Appends a span to the cel, joining it to the last one when it continues it
/// (same kind, next column; fills only of the same colour).
void AddSpan(DecodedCel& out, DecodedSpan::Kind kind, int32_t x, int32_t count, const uint32_t* colours) {
  if (count <= 0) return;
  const uint32_t rowFirst = out.rowStart.back();
  if (out.spans.size() > rowFirst) {
    DecodedSpan& last = out.spans.back();
    if (last.kind == kind && last.x + last.count == x && kind != DecodedSpan::kFill) {
      last.count += count;
      out.colours.insert(out.colours.end(), colours, colours + count);
      return;
    }
  }
  DecodedSpan span;
  span.x = x;
  span.count = count;
  span.kind = kind;
  span.first = static_cast<uint32_t>(out.colours.size());
  out.spans.push_back(span);
  out.colours.insert(out.colours.end(), colours, colours + (kind == DecodedSpan::kFill ? 1 : count));
}

/// The pixels of one alpha run as blends, leaving out those of alpha 0 (a blend
/// of alpha 0 leaves the pixel as it is).
void AddAlphaRun(DecodedCel& out, const uint8_t* pairs, int32_t x, int32_t count, const uint32_t* colours,
                 std::vector<uint32_t>& scratch) {
  int32_t i = 0;
  while (i < count) {
    if (pairs[2 * i + 1] == 0) {
      ++i;
      continue;
    }
    int32_t j = i;
    scratch.clear();
    for (; j < count && pairs[2 * j + 1] != 0; ++j)
      scratch.push_back((colours[pairs[2 * j]] & 0x00ffffffu) | static_cast<uint32_t>(pairs[2 * j + 1]) << 24);
    AddSpan(out, DecodedSpan::kBlend, x + i, j - i, scratch.data());
    i = j;
  }
}

}  // namespace

DecodedCel DecodeCel(const TexCel& cel, const uint32_t* colours) {
  DecodedCel out;
  out.width = cel.width;
  out.height = cel.height;
  out.rowStart.reserve(static_cast<size_t>(cel.height) + 1);
  out.rowStart.push_back(0);
  std::vector<uint32_t> scratch;
  for (int32_t y = 0; y < cel.height; ++y) {
    const TexRow& row = cel.rows[static_cast<size_t>(y)];
    const uint8_t* p = row.runs;
    const uint8_t* const end = row.runs + row.length;
    int32_t column = 0;
    // The same walk as DecodeTexRow's: a run header that does not fit, a closing
    // run or a kind not in the table ends the row.
    while (column < cel.width && end - p >= static_cast<ptrdiff_t>(kTexRunHeaderSize)) {
      const uint8_t kind = p[0];
      const int32_t length = LoadU16(p + 1);
      if (length == 0) break;
      const int32_t data = TexRunDataSize(kind, static_cast<uint32_t>(length));
      if (data < 0 || end - p - static_cast<ptrdiff_t>(kTexRunHeaderSize) < data) break;
      const uint8_t* d = p + kTexRunHeaderSize;
      const int32_t n = std::min(length, cel.width - column);
      scratch.clear();
      switch (kind) {
        case kRunOpaque:
          for (int32_t i = 0; i < n; ++i) scratch.push_back(colours[d[i]]);
          AddSpan(out, DecodedSpan::kCopy, column, n, scratch.data());
          break;
        case kRunAlpha:
          AddAlphaRun(out, d, column, n, colours, scratch);
          break;
        case kRunFill:
          AddSpan(out, DecodedSpan::kFill, column, n, &colours[d[0]]);
          break;
        case kRunAdd:
        case kRunMultiply:
        case kRunMultiplyAdd: {
          for (int32_t i = 0; i < n; ++i) scratch.push_back(colours[d[i]]);
          const DecodedSpan::Kind k = kind == kRunAdd        ? DecodedSpan::kAdd
                                      : kind == kRunMultiply ? DecodedSpan::kMultiply
                                                             : DecodedSpan::kMultiplyAdd;
          AddSpan(out, k, column, n, scratch.data());
          break;
        }
        default:  // transparent
          break;
      }
      column += n;
      p += kTexRunHeaderSize + data;
    }
    out.rowStart.push_back(static_cast<uint32_t>(out.spans.size()));
  }
  out.colours.shrink_to_fit();
  out.spans.shrink_to_fit();
  return out;
}

void DrawDecodedCel(const DecodedCel& cel, PixelBuffer* buffer, const qorRECT& dest, const qorRECT& source) {
  if (!buffer || buffer->GetBytesPerPixel() != 4) return;
  qorRECT d = dest, s = source;
  ClipBlitRects(d, qorRECT(0, 0, buffer->GetWidth(), buffer->GetHeight()), s, qorRECT(0, 0, cel.width, cel.height));
  if (s.IsEmpty() || d.IsEmpty()) return;
  const int opacity = DrawOpacity;
  // Rows drawn across the cel's whole width need no span cut to the source.
  const bool wholeRows = s.left == 0 && s.right == cel.width;
  uint8_t* row = buffer->GetRow(d.top) + 4 * static_cast<intptr_t>(d.left);
  for (int32_t y = s.top; y < s.bottom; ++y, row += buffer->GetPitch()) {
    uint32_t* const line = reinterpret_cast<uint32_t*>(row) - s.left;  // indexed by cel column
    const DecodedSpan* span = cel.spans.data() + cel.rowStart[static_cast<size_t>(y)];
    const DecodedSpan* const last = cel.spans.data() + cel.rowStart[static_cast<size_t>(y) + 1];
    if (wholeRows) {
      for (; span != last; ++span)
        ApplyDecodedSpan(span->kind, line + span->x, cel.colours.data() + span->first, span->count, opacity);
      continue;
    }
    for (; span != last; ++span) {
      const int32_t from = std::max(span->x, s.left);
      const int32_t to = std::min(span->x + span->count, s.right);
      if (from >= to) {
        if (span->x >= s.right) break;
        continue;
      }
      const uint32_t* c = cel.colours.data() + span->first + (span->kind == DecodedSpan::kFill ? 0 : from - span->x);
      ApplyDecodedSpan(span->kind, line + from, c, to - from, opacity);
    }
  }
}
