#include "poker/room/PotPile.h"

#include <algorithm>
#include <map>

#include "framework/qorPlane.h"
#include "platform/resources/TSprite.h"

qorRECT PotPile::ChipRectAt(int32_t cel, int32_t x, int32_t y) const {
  if (!HasCel()) return qorRECT();
  cel = std::max(0, std::min(cel, lastCel_));
  const int32_t left = x + picture_->GetCelOffsetX(0, cel), top = y + picture_->GetCelOffsetY(0, cel);
  return qorRECT(left, top, left + picture_->GetCelWidth(0, cel), top + picture_->GetCelHeight(0, cel));
}

void PotPile::AddChip(int32_t cel, int32_t x, int32_t y) {
  if (!HasCel()) return;
  cel = std::max(0, std::min(cel, lastCel_));
  const qorRECT rect = ChipRectAt(cel, x, y);
  chips_.push_back({cel, rect});
  rect_ = celRect_ = chips_.size() == 1 ? rect : celRect_.Union(rect);
  built_ = false;
  if (IsVisible()) InvalidateRect(rect);
  Show();
}

void PotPile::Clear() {
  Hide();
  chips_.clear();
  pile_.clear();
  built_ = false;
  rect_ = celRect_ = qorRECT();
}

void PotPile::Build() {
  // The sprite's kept cels serve as they are; a chip not kept yet is unpacked
  // here for the pile.
  std::map<int32_t, DecodedCel> unpacked;
  std::vector<PlacedCel> draws;
  draws.reserve(chips_.size());
  for (const Chip& chip : chips_) {
    const DecodedCel* cel = picture_->GetDecodedCel(0, chip.cel);
    if (!cel) {
      auto [at, fresh] = unpacked.try_emplace(chip.cel);
      if (fresh) at->second = DecodeCel(*picture_->GetCel(0, chip.cel), picture_->GetColours());
      cel = &at->second;
    }
    draws.push_back(PlacedCel{cel, chip.rect.Offset(-celRect_.left, -celRect_.top), qorRECT(0, 0, cel->width, cel->height)});
  }
  // Chips are drawn at full opacity: what a later chip's solid pixels hide
  // needs no drawing, and the colour of a solid pixel needs working out once.
  pile_ = FlattenCels(celRect_.Width(), celRect_.Height(), draws);
  builtStamp_ = picture_->GetColourStamp();
  built_ = true;
}

void PotPile::Draw(const qorRECT& dirty) {
  if (chips_.empty() || !HasCel() || !plane_ || !IsVisible() || opacity_ == 0) return;
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty()) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  if (!frame) return;
  DrawOpacity = opacity_;
  if (opacity_ == 255) {
    if (!built_ || builtStamp_ != picture_->GetColourStamp()) Build();
    const qorRECT dest = part.Offset(plane_->GetLeft(), plane_->GetTop());
    const qorRECT source = part.Offset(-celRect_.left, -celRect_.top);
    for (const DecodedCel& layer : pile_) DrawDecodedCel(layer, frame, dest, source);
  } else {
    // See-through chips show the ones they lie on: each is drawn.
    for (const Chip& chip : chips_) {
      const qorRECT piece = chip.rect.Intersection(part);
      if (piece.IsEmpty()) continue;
      picture_->DrawCel(0, chip.cel, frame, piece.Offset(plane_->GetLeft(), plane_->GetTop()),
                        piece.Offset(-chip.rect.left, -chip.rect.top));
    }
  }
  DrawOpacity = 255;
}
