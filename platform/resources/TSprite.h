#pragma once
// TSprite: the resource of a TEX picture (type code 8). It parses the payload
// once into row tables that point into it and keeps its colours gamma-corrected.
// A cel's first draw goes straight from its runs into the frame; a cel drawn
// again is unpacked (DecodedCel) and kept, within the program's budget of
// unpacked cels, the least recently drawn given back first.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "platform/graphics/qorRect.h"
#include "platform/resources/DecodedCel.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/TexFormat.h"

class PixelBuffer;

class TSprite : public Resource {
 public:
  /// Loads TEX resource `id` through `manager` and parses it; a missing or damaged
  /// payload leaves a sprite without loops.
  TSprite(int32_t type, int32_t id, ResourceManager* manager);
  ~TSprite() override;

  int32_t GetLoopCount() const { return static_cast<int32_t>(loops_.size()); }
  int32_t GetCelCount(int32_t loop) const;
  int32_t GetCelWidth(int32_t loop, int32_t cel) const;
  int32_t GetCelHeight(int32_t loop, int32_t cel) const;
  int32_t GetCelOffsetX(int32_t loop, int32_t cel) const;
  int32_t GetCelOffsetY(int32_t loop, int32_t cel) const;
  /// The cel, or null for indices out of range.
  const TexCel* GetCel(int32_t loop, int32_t cel) const;

  /// Draws the source rectangle of the cel (cel coordinates) into the destination
  /// rectangle of the buffer (buffer coordinates); both have the same size and are
  /// clipped together.
  void DrawCel(int32_t loop, int32_t cel, PixelBuffer* buffer, const qorRECT& dest,
               const qorRECT& source) const;
  /// The cel pixel at (x, y) belongs to an opaque or fill run.
  bool HitTest(int32_t loop, int32_t cel, int32_t x, int32_t y) const;
  /// The pixel's colour (red in the low byte, then green, blue, alpha) and run kind.
  void GetPixel(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t* colour,
                int32_t* kind) const;
  /// The gamma-corrected frame colour of a palette index.
  uint32_t GetColour(int32_t index) const { return colours_[index & 0xff]; }
  uint32_t GetRawColour(int32_t index) const { return rawColours_[index & 0xff]; }
  const uint32_t* GetColours() const { return colours_; }
  /// Recomputes the colours from the stored ones with this gamma.
  void ApplyGamma(double gamma);
  /// Differs from every earlier stamp of any sprite once its colours change:
  /// a picture made from this sprite's colours is still right while it holds.
  uint64_t GetColourStamp() const { return colourStamp_; }

  /// The unpacked cel kept for (loop, cel), or null.
  const DecodedCel* GetDecodedCel(int32_t loop, int32_t cel) const;
  /// Gives back every unpacked cel of this sprite.
  void DropDecodedCels() const;

  /// A kept cel: the program's list of them runs from the most recently drawn.
  struct KeptCel {
    const TSprite* sprite;
    size_t index;
  };
  using KeptList = std::list<KeptCel>;

 private:
  struct CelSlot {
    std::unique_ptr<DecodedCel> cel;
    KeptList::iterator kept;
    size_t bytes = 0;
    size_t refused = 0;  // the size of an unpacking too large for the budget
    bool drawn = false;
  };
  /// The slot of a cel that exists.
  CelSlot& SlotOf(int32_t loop, int32_t cel) const;
  friend void DropKeptCel(const KeptCel& kept);

  std::vector<TexLoop> loops_;
  std::vector<size_t> firstSlot_;  // by loop
  mutable std::vector<CelSlot> slots_;
  uint32_t colours_[256] = {};
  uint32_t rawColours_[256] = {};
  uint64_t colourStamp_ = 0;
};

/// Gives back every unpacked cel of every sprite (memory is short).
void DropAllDecodedCels();

/// Gamma-corrects 256 frame colours into `out`.
void GammaCorrectColours(const uint32_t raw[256], double gamma, uint32_t out[256]);
/// Draws the source rectangle of a parsed cel into a buffer, as TSprite::DrawCel.
void DrawTexCel(const TexCel& cel, const uint32_t* colours, PixelBuffer* buffer,
                const qorRECT& dest, const qorRECT& source);
