#include "platform/resources/DecodedCel.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/VWindow.h"
#include "platform/resources/PixelOps.h"

namespace {

/// A fill of at most this many pixels beside a copy is joined to it as a copy:
/// the row is then copied in one pass instead of a pass each, for a few more
/// colours kept.
constexpr int32_t kJoinedFillMost = 32;
/// A copy (or fill) of fewer pixels than this beside a blend is joined to it
/// when unpacking for drawing: an outline's edge pixels and what lies between
/// them draw in one pass; longer copies are copied on their own, faster.
constexpr int32_t kJoinedCopyFewer = 64;

/// A row's runs as spans, before they are joined: `first` indexes the row's
/// colours (a fill's one colour).
struct RowPieces {
  std::vector<DecodedSpan> pieces;
  std::vector<uint32_t> colours;

  void Clear() {
    pieces.clear();
    colours.clear();
  }
  /// Appends a span, joining it to the last one when it continues it (same
  /// kind, next column; fills only of the same colour).
  void Add(DecodedSpan::Kind kind, int32_t x, int32_t count, const uint32_t* c) {
    if (count <= 0) return;
    if (!pieces.empty()) {
      DecodedSpan& last = pieces.back();
      if (last.kind == kind && last.x + last.count == x && kind != DecodedSpan::kFill) {
        last.count += count;
        colours.insert(colours.end(), c, c + count);
        return;
      }
    }
    pieces.push_back(DecodedSpan{x, count, kind, static_cast<uint32_t>(colours.size())});
    colours.insert(colours.end(), c, c + (kind == DecodedSpan::kFill ? 1 : count));
  }
  uint32_t Colour(const DecodedSpan& piece, int32_t i) const {
    return colours[piece.first + (piece.kind == DecodedSpan::kFill ? 0 : static_cast<uint32_t>(i))];
  }
};

/// Pieces [begin, end) of a row drawn as one span of `kind`.
struct Group {
  DecodedSpan::Kind kind;
  size_t begin, end;
  int32_t x, count;
};

bool Touch(const Group& left, const Group& right) { return left.x + left.count == right.x; }

/// Joins each run of touching groups that `joins` accepts two at a time into
/// one group of the kind `joined` gives.
template <typename Joins, typename Joined>
void JoinGroups(std::vector<Group>& groups, Joins joins, Joined joined) {
  size_t kept = 0;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (kept > 0 && Touch(groups[kept - 1], groups[i]) && joins(groups[kept - 1], groups[i])) {
      Group& last = groups[kept - 1];
      last.kind = joined(last, groups[i]);
      last.end = groups[i].end;
      last.count += groups[i].count;
    } else {
      groups[kept++] = groups[i];
    }
  }
  groups.resize(kept);
}

/// Appends the row's pieces to the cel, joined as `use` asks.
void AddRow(DecodedCel& out, const RowPieces& row, DecodeFor use, std::vector<Group>& groups) {
  groups.clear();
  for (size_t i = 0; i < row.pieces.size(); ++i) {
    const DecodedSpan& piece = row.pieces[i];
    groups.push_back(Group{piece.kind, i, i + 1, piece.x, piece.count});
  }
  // Copies and short fills into copies.
  const auto copyLike = [](const Group& g) {
    return g.kind == DecodedSpan::kCopy || (g.kind == DecodedSpan::kFill && g.count <= kJoinedFillMost);
  };
  JoinGroups(
      groups, [&](const Group& a, const Group& b) { return copyLike(a) && copyLike(b); },
      [](const Group&, const Group&) { return DecodedSpan::kCopy; });
  if (use == DecodeFor::kDrawing) {
    // A kCopyOrBlend span carries each pixel's alpha in its colour's spare
    // byte: its copies must have a spare byte of 0, its blends an alpha below 255.
    const auto spares = [&row](const Group& g, auto allowed) {
      for (size_t p = g.begin; p < g.end; ++p)
        for (int32_t i = 0; i < row.pieces[p].count; ++i)
          if (!allowed(row.Colour(row.pieces[p], i) >> 24)) return false;
      return true;
    };
    const auto blendPart = [&](const Group& g) {
      return g.kind == DecodedSpan::kCopyOrBlend ||
             (g.kind == DecodedSpan::kBlend && spares(g, [](uint32_t alpha) { return alpha != 255; }));
    };
    const auto copyPart = [&](const Group& g) {
      return (g.kind == DecodedSpan::kCopy || g.kind == DecodedSpan::kFill) && g.count < kJoinedCopyFewer &&
             spares(g, [](uint32_t spare) { return spare == 0; });
    };
    JoinGroups(
        groups,
        [&](const Group& a, const Group& b) {
          return (blendPart(a) && (blendPart(b) || copyPart(b))) || (copyPart(a) && blendPart(b));
        },
        [](const Group&, const Group&) { return DecodedSpan::kCopyOrBlend; });
  }
  for (const Group& g : groups) {
    out.spans.push_back(DecodedSpan{g.x, g.count, g.kind, static_cast<uint32_t>(out.colours.size())});
    if (g.kind == DecodedSpan::kFill) {
      out.colours.push_back(row.Colour(row.pieces[g.begin], 0));
      continue;
    }
    for (size_t p = g.begin; p < g.end; ++p) {
      const DecodedSpan& piece = row.pieces[p];
      const bool copies = piece.kind == DecodedSpan::kCopy || piece.kind == DecodedSpan::kFill;
      const uint32_t alpha = g.kind == DecodedSpan::kCopyOrBlend && copies ? 0xff000000u : 0;
      for (int32_t i = 0; i < piece.count; ++i) out.colours.push_back(row.Colour(piece, i) | alpha);
    }
  }
}

/// The pixels of one alpha run as blends, leaving out those of alpha 0 (a blend
/// of alpha 0 leaves the pixel as it is).
void AddAlphaRun(RowPieces& row, const uint8_t* pairs, int32_t x, int32_t count, const uint32_t* colours,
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
    row.Add(DecodedSpan::kBlend, x + i, j - i, scratch.data());
    i = j;
  }
}

}  // namespace

DecodedCel DecodeCel(const TexCel& cel, const uint32_t* colours, DecodeFor use) {
  DecodedCel out;
  out.width = cel.width;
  out.height = cel.height;
  out.rowStart.reserve(static_cast<size_t>(cel.height) + 1);
  out.rowStart.push_back(0);
  std::vector<uint32_t> scratch;
  RowPieces pieces;
  std::vector<Group> groups;
  for (int32_t y = 0; y < cel.height; ++y) {
    TexRunReader runs(cel.rows[static_cast<size_t>(y)]);
    TexRun run;
    int32_t column = 0;
    pieces.Clear();
    // The same walk as DecodeTexRow's: a run header that does not fit, a closing
    // run or a damaged run ends the row.
    while (column < cel.width && runs.Next(&run)) {
      const uint8_t kind = run.kind;
      const uint8_t* d = run.data;
      const int32_t n = std::min(run.length, cel.width - column);
      scratch.clear();
      switch (kind) {
        case kRunOpaque:
          for (int32_t i = 0; i < n; ++i) scratch.push_back(colours[d[i]]);
          pieces.Add(DecodedSpan::kCopy, column, n, scratch.data());
          break;
        case kRunAlpha:
          AddAlphaRun(pieces, d, column, n, colours, scratch);
          break;
        case kRunFill:
          pieces.Add(DecodedSpan::kFill, column, n, &colours[d[0]]);
          break;
        case kRunAdd:
        case kRunMultiply:
        case kRunMultiplyAdd: {
          for (int32_t i = 0; i < n; ++i) scratch.push_back(colours[d[i]]);
          const DecodedSpan::Kind k = kind == kRunAdd        ? DecodedSpan::kAdd
                                      : kind == kRunMultiply ? DecodedSpan::kMultiply
                                                             : DecodedSpan::kMultiplyAdd;
          pieces.Add(k, column, n, scratch.data());
          break;
        }
        default:  // transparent
          break;
      }
      column += n;
    }
    AddRow(out, pieces, use, groups);
    out.rowStart.push_back(static_cast<uint32_t>(out.spans.size()));
  }
  out.colours.shrink_to_fit();
  out.spans.shrink_to_fit();
  return out;
}

std::vector<DecodedCel> FlattenCels(int32_t width, int32_t height, const std::vector<PlacedCel>& draws) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // One row at a time, each pixel's colour once a copy or a fill has set it,
  // else the operations it has had.
  struct Operation {
    DecodedSpan::Kind kind;
    uint32_t colour;
  };
  std::vector<uint8_t> known(static_cast<size_t>(width));
  std::vector<uint32_t> colour(static_cast<size_t>(width));
  std::vector<std::vector<Operation>> pending(static_cast<size_t>(width));
  std::vector<DecodedCel> layers;
  RowPieces pieces;
  std::vector<Group> groups;
  // The draws clipped to the picture: each its own source and offset.
  std::vector<PlacedCel> clipped;
  for (const PlacedCel& draw : draws) {
    PlacedCel c = draw;
    if (!c.cel) continue;
    ClipBlitRects(c.dest, qorRECT(0, 0, width, height), c.source, qorRECT(0, 0, c.cel->width, c.cel->height));
    if (!c.dest.IsEmpty()) clipped.push_back(c);
  }
  for (int32_t y = 0; y < height; ++y) {
    std::fill(known.begin(), known.end(), uint8_t{0});
    for (std::vector<Operation>& p : pending) p.clear();
    size_t deepest = 0;
    for (const PlacedCel& c : clipped) {
      if (y < c.dest.top || y >= c.dest.bottom) continue;
      const DecodedCel& cel = *c.cel;
      const size_t row = static_cast<size_t>(c.source.top + y - c.dest.top);
      const int32_t shift = c.dest.left - c.source.left;
      for (uint32_t i = cel.rowStart[row]; i < cel.rowStart[row + 1]; ++i) {
        const DecodedSpan& span = cel.spans[i];
        const int32_t from = std::max(span.x, c.source.left), to = std::min(span.x + span.count, c.source.right);
        for (int32_t x = from; x < to; ++x) {
          const uint32_t c0 = cel.colours[span.first + (span.kind == DecodedSpan::kFill ? 0 : static_cast<uint32_t>(x - span.x))];
          const size_t at = static_cast<size_t>(x + shift);
          const bool sets = span.kind == DecodedSpan::kCopy || span.kind == DecodedSpan::kFill ||
                            (span.kind == DecodedSpan::kCopyOrBlend && c0 >> 24 == 255);
          if (sets || known[at]) {
            // The very operation a draw applies, on the colour known.
            if (sets) colour[at] = 0;
            ApplyDecodedSpan(span.kind, &colour[at], &c0, 1, 255);
            known[at] = 1;
            pending[at].clear();
          } else {
            pending[at].push_back(Operation{span.kind, c0});
            deepest = std::max(deepest, pending[at].size());
          }
        }
      }
    }
    const size_t depth = std::max<size_t>(deepest, 1);
    if (layers.size() < depth) {
      const size_t before = layers.size();
      layers.resize(depth);
      for (size_t l = before; l < depth; ++l) {
        layers[l].width = width;
        layers[l].height = height;
        layers[l].rowStart.assign(static_cast<size_t>(y) + 1, 0);
      }
    }
    for (size_t l = 0; l < layers.size(); ++l) {
      pieces.Clear();
      for (int32_t x = 0; x < width; ++x) {
        const size_t at = static_cast<size_t>(x);
        if (l == 0 && known[at]) pieces.Add(DecodedSpan::kCopy, x, 1, &colour[at]);
        else if (!known[at] && l < pending[at].size()) pieces.Add(pending[at][l].kind, x, 1, &pending[at][l].colour);
      }
      AddRow(layers[l], pieces, DecodeFor::kDrawing, groups);
      layers[l].rowStart.push_back(static_cast<uint32_t>(layers[l].spans.size()));
    }
  }
  for (DecodedCel& layer : layers) {
    layer.colours.shrink_to_fit();
    layer.spans.shrink_to_fit();
  }
  return layers;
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
