#pragma once
// A cel unpacked for drawing: each row's visible pixels as spans of frame colours,
// so that drawing it is a copy, a fill or a blend per span, with no run headers
// to walk and no palette to look through. Sprites keep the cels they draw again
// and again this way (TSprite), within one budget for the whole program, the
// least recently drawn given back first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/qorRect.h"
#include "platform/resources/TexFormat.h"

class PixelBuffer;

struct DecodedSpan {
  enum Kind : uint8_t { kCopy, kFill, kBlend, kAdd, kMultiply, kMultiplyAdd };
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

/// Unpacks a parsed cel with these frame colours. Pixels of alpha 0 are left
/// out, which draws the same.
DecodedCel DecodeCel(const TexCel& cel, const uint32_t* colours);

/// Draws the source rectangle of the cel (cel coordinates) into the destination
/// rectangle of the buffer, clipped together, with `DrawOpacity`: the same pixels
/// as DrawTexCel of the cel it was made from.
void DrawDecodedCel(const DecodedCel& cel, PixelBuffer* buffer, const qorRECT& dest, const qorRECT& source);

/// The program-wide budget of unpacked cels in bytes (16 MB unless set).
void SetDecodedCelBudget(size_t bytes);
size_t GetDecodedCelBudget();
/// Bytes of unpacked cels now held by all sprites.
size_t GetDecodedCelBytes();
