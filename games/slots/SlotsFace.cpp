/*
 * Draws the cabinet's face by copying rows from a kept picture, with qorView::Draw as the
 * fallback. Draw and OpaqueCover both rest on KeptReady, which compares the two layers as they are
 * now with keptLayers_ and calls Build on a difference. DrawnUnder then splits the dirty part into
 * the rectangle with features below and the bands round it that CopyKept fills. Both methods must
 * go by the same tests, because the backdrop may be left out wherever OpaqueCover says so.
 */
#include "games/slots/SlotsFace.h"

#include <algorithm>
#include <cstring>

#include "framework/qorPlane.h"
#include "platform/graphics/VWindow.h"
#include "platform/resources/TSprite.h"

namespace {
bool gKeepPicture = true;
}  // namespace

void SlotsFace::SetKeepPicture(bool on) { gKeepPicture = on; }

// Only entries after this face in the cast count, as the list is read from front to back. The
// result is one rectangle, so it takes in gaps too: pieces at x 0 to 10 and 50 to 60 give 0 to 60.
qorRECT SlotsFace::DrawnUnder(const qorRECT& part) const {
  const qorListOf<qorFeature>& cast = plane_->GetCast();
  qorRECT under;
  bool below = false;
  for (int32_t i = 0; i < cast.Size(); ++i) {
    const qorFeature* feature = cast.At(i);
    if (feature == this) {
      below = true;
      continue;
    }
    if (!below || !feature || !feature->IsVisible()) continue;
    const qorRECT piece = feature->GetRect().Intersection(part);
    if (!piece.IsEmpty()) under = under.IsEmpty() ? piece : under.Union(piece);
  }
  return under;
}

void SlotsFace::CopyKept(PixelBuffer* frame, const qorRECT& part) {
  if (part.IsEmpty()) return;
  // The kept picture's corner is the face's corner: with the plane at 20 and the face at 100, a
  // part at x 130 is read from column 30 and written to column 150. Both rectangles must be cut to
  // their buffers before memcpy, which checks no bounds.
  qorRECT d = part.Offset(plane_->GetLeft(), plane_->GetTop()), s = part.Offset(-celRect_.left, -celRect_.top);
  ClipBlitRects(d, qorRECT(0, 0, frame->GetWidth(), frame->GetHeight()), s,
                qorRECT(0, 0, kept_->GetWidth(), kept_->GetHeight()));
  for (int32_t y = 0; y < s.Height(); ++y)
    std::memcpy(frame->GetRow(d.top + y) + 4 * static_cast<intptr_t>(d.left),
                kept_->GetRow(s.top + y) + 4 * static_cast<intptr_t>(s.left), static_cast<size_t>(s.Width()) * 4);
  if (!s.IsEmpty()) drewKept_ = true;
}

bool SlotsFace::Build(const Layers& layers) {
  // Noted before a test can fail, so that KeptReady answers the same layers with the stored false
  // instead of decoding the backdrop again.
  keptLayers_ = layers;
  keptGood_ = false;
  const qorRECT& face = layers.faceRect;
  // The backdrop must be solid under the whole face: then what lies under it
  // never shows, and the kept picture holds every pixel of the face's place.
  const TexCel* backdrop = layers.backdrop->GetCel(layers.backdropLoop, layers.backdropCel);
  if (!backdrop || !layers.backdropRect.ContainsRect(face)) return false;
  const DecodedCel solid = DecodeCel(*backdrop, layers.backdrop->GetColours());
  for (int32_t y = face.top; y < face.bottom; ++y) {
    const int32_t row = y - layers.backdropRect.top;
    // The first column not yet known to be solid. For a face over columns 10 to 50, copied spans 0
    // to 30 and 30 to 60 move it to 30, then 60, and the row passes; a second span starting at 35
    // leaves it at 30, and Build fails.
    int32_t covered = face.left - layers.backdropRect.left;
    const int32_t end = face.right - layers.backdropRect.left;
    for (uint32_t s = solid.rowStart[static_cast<size_t>(row)]; s < solid.rowStart[static_cast<size_t>(row) + 1]; ++s) {
      const DecodedSpan& span = solid.spans[s];
      if (span.x > covered || covered >= end) break;
      if (span.kind == DecodedSpan::kCopy || span.kind == DecodedSpan::kFill)
        covered = std::max(covered, span.x + span.count);
      else if (span.x + span.count > covered)
        break;
    }
    if (covered < end) return false;
  }
  if (!kept_ || kept_->GetWidth() != face.Width() || kept_->GetHeight() != face.Height())
    kept_ = std::make_unique<PixelBuffer>(face.Width(), face.Height(), 4);
  const qorRECT whole(0, 0, face.Width(), face.Height());
  DrawOpacity = 255;
  // The backdrop goes first and overwrites every pixel, so a reused buffer needs no clearing.
  layers.backdrop->DrawCel(layers.backdropLoop, layers.backdropCel, kept_.get(), whole,
                           whole.Offset(face.left - layers.backdropRect.left, face.top - layers.backdropRect.top));
  layers.face->DrawCel(layers.faceLoop, layers.faceCel, kept_.get(), whole, whole);
  keptGood_ = true;
  return true;
}

bool SlotsFace::KeptReady() {
  // A hidden or fading layer is turned away before keptLayers_ is touched, so the picture still
  // serves when the layer comes back unchanged.
  if (!gKeepPicture || !HasCel() || !plane_ || !IsVisible() || opacity_ != 255) return false;
  const qorView* backdrop = plane_->GetBackground();
  if (!backdrop || !backdrop->HasCel() || !backdrop->IsVisible() || backdrop->GetOpacity() != 255) return false;
  Layers layers;
  layers.backdrop = backdrop->GetPicture();
  layers.backdropStamp = layers.backdrop->GetColourStamp();
  layers.backdropLoop = backdrop->GetLoop();
  layers.backdropCel = backdrop->GetCel();
  layers.backdropRect = backdrop->GetCelRect();
  layers.face = picture_;
  layers.faceStamp = picture_->GetColourStamp();
  layers.faceLoop = loop_;
  layers.faceCel = cel_;
  layers.faceRect = celRect_;
  if (layers == keptLayers_) return keptGood_;
  return Build(layers);
}

qorRECT SlotsFace::OpaqueCover(const qorRECT& dirty) {
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty() || !qorPlane::GetFrameBuffer() || !KeptReady()) return qorRECT();
  const qorRECT under = DrawnUnder(part);
  if (under.IsEmpty()) return part;
  // Only the bands round what lies under the face are copied whole.
  qorRECT bands[4];
  const int count = part.Subtract(under, bands);
  // Just one rectangle can be returned, so the largest band wins: 400 by 50 beats 150 by 100,
  // 20000 pixels to 15000.
  qorRECT widest;
  for (int i = 0; i < count; ++i) {
    if (static_cast<int64_t>(bands[i].Width()) * bands[i].Height() >
        static_cast<int64_t>(widest.Width()) * widest.Height())
      widest = bands[i];
  }
  return widest;
}

void SlotsFace::Draw(const qorRECT& dirty) {
  // Cleared before the early returns, so DrewKept tells of the latest call only.
  drewKept_ = false;
  if (!HasCel() || !plane_ || !IsVisible() || opacity_ == 0) return;
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty()) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  if (!frame) return;
  if (!KeptReady()) {
    qorView::Draw(dirty);
    return;
  }
  // What is drawn under the face shows through it there: that part is drawn
  // the ordinary way, the bands round it copied.
  const qorRECT under = DrawnUnder(part);
  if (under.IsEmpty()) {
    CopyKept(frame, part);
    return;
  }
  qorView::Draw(under);
  qorRECT bands[4];
  const int count = part.Subtract(under, bands);
  for (int i = 0; i < count; ++i) CopyKept(frame, bands[i]);
}
