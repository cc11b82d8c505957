#pragma once
// A cel unpacked for drawing: each row's visible pixels as spans of frame colours,
// so that drawing it is a copy, a fill or a blend per span, with no run headers
// to walk and no palette to look through. Sprites keep the cels they draw again
// and again this way (TSprite), within one budget for the whole program, the
// least recently drawn given back first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/qorRect.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TexFormat.h"

class PixelBuffer;

struct DecodedSpan {
  /// kCopyOrBlend: each colour's spare byte is its alpha; a pixel of alpha
  /// 255 is a kCopy of the colour with a spare byte of 0, any other a kBlend.
  enum Kind : uint8_t { kCopy, kFill, kBlend, kAdd, kMultiply, kMultiplyAdd, kCopyOrBlend };
  int32_t x = 0;          // first column
  int32_t count = 0;      // pixels
  Kind kind = kCopy;
  uint32_t first = 0;     // its first colour in DecodedCel::colours (kFill: its one colour)
};

struct DecodedCel {
  int32_t width = 0;
  int32_t height = 0;
  /// kBlend colours carry their alpha in the spare byte.
  std::vector<uint32_t> colours;
  std::vector<DecodedSpan> spans;
  /// Row y's spans are spans[rowStart[y]] .. spans[rowStart[y + 1]].
  std::vector<uint32_t> rowStart;

  size_t Bytes() const {
    return sizeof *this + colours.capacity() * sizeof(uint32_t) + spans.capacity() * sizeof(DecodedSpan) +
           rowStart.capacity() * sizeof(uint32_t);
  }
};

/// What a cel is unpacked for.
enum class DecodeFor : uint8_t {
  /// Spans of one kind of run each: the pixels a copy or a fill covers are
  /// those of kCopy and kFill spans (short fills beside copies are joined to
  /// them as copies), so that what lies under them can be left out.
  kCover,
  /// Short copies joined to the blends beside them as well (kCopyOrBlend), so
  /// that an outline's edge pixels and the copies between them draw in one pass.
  kDrawing,
};

/// Unpacks a parsed cel with these frame colours. Pixels of alpha 0 are left
/// out, which draws the same.
DecodedCel DecodeCel(const TexCel& cel, const uint32_t* colours, DecodeFor use = DecodeFor::kCover);

/// A cel to be drawn at full opacity into a picture: its source rectangle (cel
/// coordinates) to the destination rectangle (picture coordinates).
struct PlacedCel {
  const DecodedCel* cel = nullptr;
  qorRECT dest;
  qorRECT source;
};

/// Cels drawn one over the other at full opacity into a `width` x `height`
/// picture, as layers that give every pixel the same colour when drawn in
/// order: where a copy or a fill lies under a pixel's later operations, its
/// colour is worked out here and copied; elsewhere each of the pixel's
/// operations stays, one layer each. A pile of any depth then draws in about
/// one pass.
std::vector<DecodedCel> FlattenCels(int32_t width, int32_t height, const std::vector<PlacedCel>& draws);

/// Draws the source rectangle of the cel (cel coordinates) into the destination
/// rectangle of the buffer, clipped together, with `DrawOpacity`: the same pixels
/// as DrawTexCel of the cel it was made from.
void DrawDecodedCel(const DecodedCel& cel, PixelBuffer* buffer, const qorRECT& dest, const qorRECT& source);

/// Draws `n` pixels of a span of this kind from `dst` on with opacity 0-255:
/// `c` holds the span's colours from its first drawn pixel on (a fill's one
/// colour). Every picture made of spans draws through this, so that they all
/// blend alike.
[[gnu::always_inline]] inline void ApplyDecodedSpan(DecodedSpan::Kind kind, uint32_t* dst, const uint32_t* c, int32_t n, int opacity) {
  switch (kind) {
    case DecodedSpan::kCopy:
      if (opacity == 255)
        CopyPixels(dst, c, n);
      else
        for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], c[i], opacity);
      break;
    case DecodedSpan::kFill:
      if (opacity == 255)
        FillPixels(dst, n, *c);
      else
        for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], *c, opacity);
      break;
    case DecodedSpan::kBlend:
    case DecodedSpan::kCopyOrBlend:
      if (opacity == 255) {
        if (kind == DecodedSpan::kBlend)
          BlendAlphaBySource(dst, c, n);
        else
          CopyOrBlendBySource(dst, c, n);
      } else {
        // A copy's alpha of 255 blends by the opacity itself, as a kCopy does.
        for (int32_t i = 0; i < n; ++i) dst[i] = BlendAlpha(dst[i], c[i], static_cast<int>(c[i] >> 24) * opacity / 255);
      }
      break;
    case DecodedSpan::kAdd:
      for (int32_t i = 0; i < n; ++i) dst[i] = BlendAdd(dst[i], c[i], opacity);
      break;
    case DecodedSpan::kMultiply:
      for (int32_t i = 0; i < n; ++i) dst[i] = BlendMultiply(dst[i], c[i], opacity);
      break;
    case DecodedSpan::kMultiplyAdd:
      for (int32_t i = 0; i < n; ++i) dst[i] = BlendMultiplyAdd(dst[i], c[i], opacity);
      break;
  }
}

/// The program-wide budget of unpacked cels in bytes (16 MB unless set).
void SetDecodedCelBudget(size_t bytes);
size_t GetDecodedCelBudget();
/// Bytes of unpacked cels now held by all sprites.
size_t GetDecodedCelBytes();
