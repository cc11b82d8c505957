#pragma once
// The pot's chips as one view: each chip a cel of the pot chips' picture at
// its place on the table, drawn in the order the chips went in. The pile is
// kept flattened (FlattenCels): the colour of every pixel a chip's solid part
// covers worked out once, what shows the table through kept as blends, and
// made again only when a chip goes in or the pot is cleared, so a pot of any
// size draws in about one pass with the very pixels of its chips drawn one by
// one.

#include <cstdint>
#include <vector>

#include "framework/qorView.h"
#include "platform/resources/DecodedCel.h"

class PotPile : public qorView {
 public:
  /// A chip of cel `cel` (clamped to the picture's cels) with its origin at
  /// (x, y), as a view of that cel placed there; shows the pile.
  void AddChip(int32_t cel, int32_t x, int32_t y);
  /// The rectangle (plane coordinates) a chip of cel `cel` (clamped as
  /// AddChip does) with its origin at (x, y) takes; empty without a picture.
  qorRECT ChipRectAt(int32_t cel, int32_t x, int32_t y) const;
  /// No chips; the pile hides.
  void Clear();
  int32_t ChipCount() const { return static_cast<int32_t>(chips_.size()); }
  /// The rectangle of chip `i` (plane coordinates).
  const qorRECT& ChipRect(int32_t i) const { return chips_[static_cast<size_t>(i)].rect; }
  int32_t ChipCel(int32_t i) const { return chips_[static_cast<size_t>(i)].cel; }

  void Draw(const qorRECT& dirty) override;

 private:
  struct Chip {
    int32_t cel;
    qorRECT rect;
  };
  void Build();

  std::vector<Chip> chips_;
  /// The flattened pile, drawn layer after layer.
  std::vector<DecodedCel> pile_;
  bool built_ = false;
  uint64_t builtStamp_ = 0;
};
