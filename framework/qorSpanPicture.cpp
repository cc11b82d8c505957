/*
 * Records cel draws as rows of spans in picture coordinates and replays them onto a 32-bit pixel
 * buffer. Reset sets the size and must come first, since a new picture is 0 x 0 and clips
 * everything away. Add then cuts the spans of a cel to the visible part and appends them with
 * their colours, DropCovered may thin the rows, and Draw replays them bottommost first. Spans
 * refer to the shared colour list by index, so the list can grow while spans already point into
 * it.
 */
#include "framework/qorSpanPicture.h"

#include <algorithm>

#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/VWindow.h"

void qorSpanPicture::Reset(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  colours_.clear();
  rows_.assign(static_cast<size_t>(height_), {});
}

void qorSpanPicture::Add(const DecodedCel& cel, const qorRECT& dest, const qorRECT& source) {
  qorRECT d = dest, s = source;
  ClipBlitRects(d, qorRECT(0, 0, width_, height_), s, qorRECT(0, 0, cel.width, cel.height));
  if (s.IsEmpty() || d.IsEmpty()) return;
  const int32_t shift = d.left - s.left;
  // The rectangles are the same size after clipping, so one shift serves every column. With s.left
  // 8, s.right 12 and d.left 20, a span at x 5 of count 10 keeps columns 8 to 11, lands at 20 and
  // takes its colours from the 4th on.
  for (int32_t y = s.top; y < s.bottom; ++y) {
    std::vector<DecodedSpan>& row = rows_[static_cast<size_t>(d.top + y - s.top)];
    const DecodedSpan* span = cel.spans.data() + cel.rowStart[static_cast<size_t>(y)];
    const DecodedSpan* const last = cel.spans.data() + cel.rowStart[static_cast<size_t>(y) + 1];
    for (; span != last; ++span) {
      const int32_t from = std::max(span->x, s.left);
      const int32_t to = std::min(span->x + span->count, s.right);
      if (from >= to) continue;
      DecodedSpan kept = *span;
      kept.x = from + shift;
      kept.count = to - from;
      kept.first = static_cast<uint32_t>(colours_.size());
      const uint32_t* c = cel.colours.data() + span->first;
      // A fill holds one colour whatever its length; other kinds hold one per pixel, so only those
      // are cut along with the span.
      if (span->kind == DecodedSpan::kFill) colours_.push_back(*c);
      else colours_.insert(colours_.end(), c + (from - span->x), c + (to - span->x));
      row.push_back(kept);
    }
  }
}

void qorSpanPicture::DropCovered() {
  std::vector<uint8_t> covered;
  std::vector<DecodedSpan> kept;
  for (std::vector<DecodedSpan>& row : rows_) {
    covered.assign(static_cast<size_t>(width_), 0);
    kept.clear();
    // Goes from the topmost span down, so `covered` holds what later spans hide. A fill at 4 to 6
    // over a copy at 0 to 9 leaves pieces 0 to 3 and 7 to 9, the second with `first` moved on by
    // 7.
    for (auto span = row.rbegin(); span != row.rend(); ++span) {
      const int32_t end = span->x + span->count;
      for (int32_t x = span->x; x < end;) {
        if (covered[static_cast<size_t>(x)]) {
          ++x;
          continue;
        }
        int32_t stop = x;
        while (stop < end && !covered[static_cast<size_t>(stop)]) ++stop;
        DecodedSpan part = *span;
        part.x = x;
        part.count = stop - x;
        if (span->kind != DecodedSpan::kFill) part.first = span->first + static_cast<uint32_t>(x - span->x);
        kept.push_back(part);
        x = stop;
      }
      // Other kinds let the pixels beneath take part in the result, so they must not hide earlier
      // spans.
      if (span->kind == DecodedSpan::kCopy || span->kind == DecodedSpan::kFill)
        std::fill(covered.begin() + span->x, covered.begin() + end, uint8_t{1});
    }
    // The pieces were gathered topmost first; reversing them restores the draw order. Colours of
    // dropped spans stay in colours_, so the remaining indexes hold.
    row.assign(kept.rbegin(), kept.rend());
  }
}

size_t qorSpanPicture::SpanCount() const {
  size_t count = 0;
  for (const std::vector<DecodedSpan>& row : rows_) count += row.size();
  return count;
}

void qorSpanPicture::Draw(PixelBuffer* buffer, const qorRECT& dest, const qorRECT& source) const {
  if (!buffer || buffer->GetBytesPerPixel() != 4) return;
  qorRECT d = dest, s = source;
  ClipBlitRects(d, qorRECT(0, 0, buffer->GetWidth(), buffer->GetHeight()), s, qorRECT(0, 0, width_, height_));
  if (s.IsEmpty() || d.IsEmpty()) return;
  const int opacity = DrawOpacity;
  // Rows drawn across the picture's whole width need no span cut to the source.
  const bool wholeRows = s.left == 0 && s.right == width_;
  uint8_t* pixels = buffer->GetRow(d.top) + 4 * static_cast<intptr_t>(d.left);
  for (int32_t y = s.top; y < s.bottom; ++y, pixels += buffer->GetPitch()) {
    uint32_t* const line = reinterpret_cast<uint32_t*>(pixels) - s.left;  // indexed by picture column
    if (wholeRows) {
      for (const DecodedSpan& span : rows_[static_cast<size_t>(y)])
        ApplyDecodedSpan(span.kind, line + span.x, colours_.data() + span.first, span.count, opacity);
      continue;
    }
    for (const DecodedSpan& span : rows_[static_cast<size_t>(y)]) {
      const int32_t from = std::max(span.x, s.left);
      const int32_t to = std::min(span.x + span.count, s.right);
      if (from >= to) continue;
      const uint32_t* c = colours_.data() + span.first + (span.kind == DecodedSpan::kFill ? 0 : from - span.x);
      ApplyDecodedSpan(span.kind, line + from, c, to - from, opacity);
    }
  }
}
