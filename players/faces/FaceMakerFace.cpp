/*
 * Turns a FaceData into layered props: each piece has a run of features, and each feature is one
 * prop in the plane. Init makes the features and leaves them hidden; Rebuild then gives them
 * views, cels and positions through BuildPiece. SetPieceView, SetSkinCel, Nudge and Clear rebuild
 * at once, while SetData and SetOrigin show nothing until the next Rebuild. ClampOffsets writes
 * its limits back into data_, so a rebuild can change the face as well as draw it. Both the plane
 * and the face can delete a feature, and the feature's slot keeps that from happening twice.
 */
#include "players/faces/FaceMakerFace.h"

#include <algorithm>

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Character.h"
#include "casino/characters/SeatMenuHooks.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"

namespace faces {
namespace {

constexpr int32_t kFeatureCount[kPieceCount] = {2, 1, 2, 3, 3, 2, 3, 3, 3, 3, 1, 1};
// The running sum of kFeatureCount: piece 3 starts at 2 + 1 + 2 = 5. The two tables must change
// together, and the counts must add up to kFaceFeatures.
constexpr int32_t kFirstFeature[kPieceCount] = {0, 2, 3, 5, 8, 11, 13, 16, 19, 22, 25, 26};
/// Added to the base priority: higher is drawn in front.
constexpr int32_t kPriorityOffset[kFaceFeatures] = {10, 1,  15, 20, 2,  62, 61, 60, 62, 61, 60, 110, 6, 32,
                                                    31, 30, 52, 51, 50, 45, 44, 43, 42, 41, 40, 80,  120};
constexpr int32_t kGlassesFeature = 26;
constexpr int32_t kBackLayerCel = 4;
constexpr int32_t kBackHairCel = 1;
constexpr int32_t kGlintSpeed = 10;
constexpr int32_t kStillSpeed = 4;

bool ValidPiece(int32_t piece) { return piece >= 0 && piece < kPieceCount; }

}  // namespace

FacialFeature::FacialFeature(Character* owner, std::unique_ptr<FacialFeature>* slot) : owner_(owner), slot_(slot) {
  SetPixelHit(1);
}

FacialFeature::~FacialFeature() {
  // The plane deletes its cast when it goes before the face: the face's hold lets go.
  if (slot_ && slot_->get() == this) (void)slot_->release();
}

int32_t FacialFeature::HandleEvent(qorEvent* event) {
  if (event->claimed || passive_) return event->claimed;
  if (event->type == MOUSE_DOWN && !pressed_ && IsVisible() && Contains(event->x, event->y)) {
    auto* seat = dynamic_cast<BoardCharacter*>(owner_);
    if (seat && seat->GetType() != Character::kOpenSeat) {
      if (event->modifiers & MOD_RIGHT_BUTTON) {
        GetSeatMenuHooks().HighlightPlayerBets(seat);
      } else {
        GetSeatMenuHooks().ShowGamblerStats(seat);
      }
    }
    // The press is claimed even without a seated owner, as in a preview; only the hooks depend on
    // the owner.
    pressed_ = 1;
    event->claimed = 1;
  } else if (event->type == MOUSE_UP && pressed_) {
    // The release ends the press wherever the pointer is by now, and undoes both displays without
    // asking which button began it.
    GetSeatMenuHooks().CloseGamblerStats();
    GetSeatMenuHooks().HighlightPlayerBets(nullptr);
    if (event->modifiers & MOD_RIGHT_BUTTON) event->claimed = 1;
    pressed_ = 0;
  }
  return event->claimed;
}

FaceMakerFace::~FaceMakerFace() {
  for (std::unique_ptr<FacialFeature>& f : features_) {
    // The slot is empty when Init never ran or when the plane deleted the feature first.
    if (!f) continue;
    f->Untether();
    f->Hide();
    f.reset();
  }
}

void FaceMakerFace::Init(qorPlane* plane, Character* owner, bool passive) {
  for (std::unique_ptr<FacialFeature>& f : features_) {
    // The feature keeps the address of its slot inside features_, so the face must not move in
    // memory while its features live.
    if (!f) f = std::make_unique<FacialFeature>(owner, &f);
    f->SetPassive(passive);
    if (plane) f->SetPlane(plane);
    if (!f->IsInited()) f->Init();
    f->Hide();
  }
  SetPriority(base_);
}

// Before Init this only stores the base, which Init then applies. With base 10 the back hair gets
// 16, in front of the back of the head at 12 and behind the front of the torso at 20.
void FaceMakerFace::SetPriority(int32_t base) {
  base_ = base;
  for (int32_t i = 0; i < kFaceFeatures; ++i) {
    if (features_[static_cast<size_t>(i)]) features_[static_cast<size_t>(i)]->SetPriority(base + kPriorityOffset[i]);
  }
}

int32_t FaceMakerFace::PieceFeatureCount(int32_t piece) { return ValidPiece(piece) ? kFeatureCount[piece] : 0; }
int32_t FaceMakerFace::PieceFirstFeature(int32_t piece) { return ValidPiece(piece) ? kFirstFeature[piece] : 0; }

FacialFeature* FaceMakerFace::GetFeature(int32_t index) const {
  return index >= 0 && index < kFaceFeatures ? features_[static_cast<size_t>(index)].get() : nullptr;
}
// Gives null for an invalid piece, whereas PieceFirstFeature gives 0, which is also a valid index.
FacialFeature* FaceMakerFace::GetFirstFeature(int32_t piece) const {
  return ValidPiece(piece) ? GetFeature(kFirstFeature[piece]) : nullptr;
}

void FaceMakerFace::Rebuild() {
  for (int32_t piece = 0; piece < kPieceCount; ++piece) BuildPiece(piece);
}

void FaceMakerFace::Hide() {
  for (const std::unique_ptr<FacialFeature>& f : features_) {
    if (f) f->Hide();
  }
}

void FaceMakerFace::SetPieceView(int32_t piece, int32_t view) {
  if (!ValidPiece(piece)) return;
  data_.pieceView[static_cast<size_t>(piece)] = view;
  Rebuild();
}

int32_t FaceMakerFace::GetPieceView(int32_t piece) const {
  return ValidPiece(piece) ? data_.pieceView[static_cast<size_t>(piece)] : 0;
}

void FaceMakerFace::SetSkinCel(int32_t cel) {
  // Stored unsigned but read back signed: -1 is kept as 255 and comes out as -1 again in
  // GetSkinCel and BuildPiece.
  data_.skinCel = static_cast<uint8_t>(cel);
  Rebuild();
}

int32_t FaceMakerFace::GetPieceDx(int32_t piece) const {
  return ValidPiece(piece) ? data_.dx[static_cast<size_t>(piece)] : 0;
}
int32_t FaceMakerFace::GetPieceDy(int32_t piece) const {
  return ValidPiece(piece) ? data_.dy[static_cast<size_t>(piece)] : 0;
}

void FaceMakerFace::Nudge(int32_t piece, bool horizontal, bool positive) {
  if (!ValidPiece(piece)) return;
  int8_t& value = horizontal ? data_.dx[static_cast<size_t>(piece)] : data_.dy[static_cast<size_t>(piece)];
  // Added in 32 bits, so 127 + 1 is clamped to 127 instead of wrapping to -128.
  const int32_t moved = value + (positive ? 1 : -1);
  value = static_cast<int8_t>(std::clamp(moved, -128, 127));
  Rebuild();
}

void FaceMakerFace::Clear() {
  data_.pieceView.fill(0);
  data_.dx.fill(0);
  data_.dy.fill(0);
  // This also does the rebuild, which hides the pieces now that their views are 0.
  SetSkinCel(1);
}

// Works in two passes: the first gives the layers their views and cels, the second places and
// shows them. The clamp has to sit between them, because it measures the cels just chosen and
// settles the offsets used for the position.
void FaceMakerFace::BuildPiece(int32_t piece) {
  if (!ValidPiece(piece)) return;
  const int32_t view = data_.pieceView[static_cast<size_t>(piece)];
  const int32_t first = kFirstFeature[piece];
  const int32_t skin = static_cast<int8_t>(data_.skinCel);
  for (int32_t k = 0; k < kFeatureCount[piece]; ++k) {
    FacialFeature* f = features_[static_cast<size_t>(first + k)].get();
    if (!f) continue;
    if (view == 0) {
      f->Hide();
      f->SetView(0);
      continue;
    }
    // A negative view leaves the layers as they were: neither changed, moved nor shown.
    if (view < 0) continue;
    // The second layer of these pieces is their back: it shares the view of the first and differs
    // by its cel. Other layers take consecutive views, so an eye with view V uses V, V + 1 and V +
    // 2.
    if (k == 1 && (piece == kTorso || piece == kHead || piece == kHair)) {
      f->SetView(view);
      f->SetCel(piece == kHair ? kBackHairCel : kBackLayerCel);
    } else {
      f->SetView(view + k);
      if (piece == kTorso || piece == kHead) f->SetCel(skin);
    }
    if (first + k == kGlassesFeature) {
      // Glasses with more than one cel get a cycle. One already running is kept, so a rebuild
      // caused by another piece does not restart it.
      if (f->LastCel() > 0) {
        if (!f->GetCycle()) {
          f->cycleSpeed = kGlintSpeed;
          f->SetCycle(new qorForward());
        }
      } else {
        f->cycleSpeed = kStillSpeed;
        f->SetCycle(nullptr);
      }
    }
  }
  ClampOffsets(piece);
  if (view <= 0) return;
  const int32_t x = originX_ + data_.dx[static_cast<size_t>(piece)];
  const int32_t y = originY_ + data_.dy[static_cast<size_t>(piece)];
  for (int32_t k = 0; k < kFeatureCount[piece]; ++k) {
    FacialFeature* f = features_[static_cast<size_t>(first + k)].get();
    if (!f) continue;
    f->SetPosition(x, y);
    f->Show();
  }
}

// Each extreme is taken on its own, so maxH may come from another layer than maxY. With no cel to
// measure, the extent stays all 0 and any stays false.
FaceMakerFace::Extent FaceMakerFace::Measure(int32_t piece) const {
  Extent e;
  if (!ValidPiece(piece)) return e;
  const int32_t first = kFirstFeature[piece];
  for (int32_t k = 0; k < kFeatureCount[piece]; ++k) {
    const FacialFeature* f = features_[static_cast<size_t>(first + k)].get();
    if (!f || !f->HasCel()) continue;
    const int32_t x = f->GetCelOffsetX(), y = f->GetCelOffsetY();
    const qorRECT& r = f->GetCelRect();
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    // The first cel seeds the extremes; starting from 0 would lose a smallest offset above 0.
    if (!e.any) {
      e = Extent{x, x, y, y, w, h, true};
    } else {
      e.minX = std::min(e.minX, x);
      e.maxX = std::max(e.maxX, x);
      e.minY = std::min(e.minY, y);
      e.maxY = std::max(e.maxY, y);
      e.maxW = std::max(e.maxW, w);
      e.maxH = std::max(e.maxH, h);
    }
  }
  return e;
}

int32_t FaceMakerFace::MinDy(int32_t piece) const { return -Measure(piece).minY; }
// Pairs the lowest top with the greatest height, so no layer passes the bottom edge: maxY 40 and
// maxH 20 allow 84 - 40 - 20 = 24. A piece too tall for the area gets 0, not a negative bound.
int32_t FaceMakerFace::MaxDy(int32_t piece) const {
  const Extent e = Measure(piece);
  return std::max(0, kFaceHeight - e.maxY - e.maxH);
}
int32_t FaceMakerFace::MinDx(int32_t piece) const { return -Measure(piece).maxX; }
int32_t FaceMakerFace::MaxDx(int32_t piece) const {
  const Extent e = Measure(piece);
  return std::max(0, kFaceWidth - e.minX - e.maxW);
}

void FaceMakerFace::ClampOffsets(int32_t piece) {
  // Torso and clothing have no bounds in the face area; Nudge limits them only to the range of
  // int8_t.
  if (!ValidPiece(piece) || piece == kTorso || piece == kClothing) return;
  if (data_.pieceView[static_cast<size_t>(piece)] == 0) return;
  int32_t dy = data_.dy[static_cast<size_t>(piece)];
  int32_t dx = data_.dx[static_cast<size_t>(piece)];
  dy = std::max(dy, MinDy(piece));
  // The upper bound is applied last, so it wins if the two cross. With bounds -30 and 24, an
  // offset of 60 becomes 24.
  dy = std::min(dy, MaxDy(piece));
  dx = std::max(dx, MinDx(piece));
  dx = std::min(dx, MaxDx(piece));
  data_.dy[static_cast<size_t>(piece)] = static_cast<int8_t>(std::clamp(dy, -128, 127));
  data_.dx[static_cast<size_t>(piece)] = static_cast<int8_t>(std::clamp(dx, -128, 127));
}

}  // namespace faces
