#pragma once
// A saved face drawn: 27 layered props in one plane, inside a face area of
// 100 x 84 pixels whose top-left corner is the face's origin. The face maker
// draws the face being edited with it, the dialogs their previews, and the
// tables the faces of seated players.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/qorProp.h"
#include "players/faces/FaceData.h"

class Character;
class qorPlane;

namespace faces {

inline constexpr int32_t kFaceFeatures = 27;
inline constexpr int32_t kFaceWidth = 100;
inline constexpr int32_t kFaceHeight = 84;

/// One layer of a face. A press on it opens its owner's statistics (left) or
/// shows only the owner's bets (right) until the release.
class FacialFeature : public qorProp {
 public:
  /// `slot` (the face's hold on this feature) lets go of it when the plane
  /// deletes the feature first.
  FacialFeature(Character* owner, std::unique_ptr<FacialFeature>* slot);
  ~FacialFeature() override;
  int32_t HandleEvent(qorEvent* event) override;
  /// The face is about to delete the feature: the feature leaves its slot alone.
  void Untether() { slot_ = nullptr; }
  Character* GetOwner() const { return owner_; }
  /// A passive feature leaves every event to what lies under it (a seat's
  /// click area does the seat's work).
  void SetPassive(bool passive) { passive_ = passive; }

 private:
  Character* owner_;
  std::unique_ptr<FacialFeature>* slot_;
  int32_t pressed_ = 0;
  bool passive_ = false;
};

class FaceMakerFace {
 public:
  static constexpr int32_t kDefaultBase = 10;

  FaceMakerFace() = default;
  /// Hides and deletes the features the plane has not deleted already.
  ~FaceMakerFace();
  FaceMakerFace(const FaceMakerFace&) = delete;
  FaceMakerFace& operator=(const FaceMakerFace&) = delete;

  /// Makes the features (an existing one keeps its owner), puts them in the
  /// plane (the current room's first plane for null) and gives them their
  /// priorities. Must come before every call below but the setters of origin
  /// and data.
  void Init(qorPlane* plane, Character* owner, bool passive = false);
  void SetOrigin(int32_t x, int32_t y) {
    originX_ = x;
    originY_ = y;
  }
  int32_t GetOriginX() const { return originX_; }
  int32_t GetOriginY() const { return originY_; }
  void SetPriority(int32_t base);
  int32_t GetPriority() const { return base_; }

  FaceData& Data() { return data_; }
  const FaceData& Data() const { return data_; }
  void SetData(const FaceData& data) { data_ = data; }

  void Rebuild();
  void Hide();
  void SetPieceView(int32_t piece, int32_t view);
  int32_t GetPieceView(int32_t piece) const;
  void SetSkinCel(int32_t cel);
  int32_t GetSkinCel() const { return static_cast<int8_t>(data_.skinCel); }
  int32_t GetPieceDx(int32_t piece) const;
  int32_t GetPieceDy(int32_t piece) const;
  /// Moves a piece by one pixel; the rebuild keeps it inside its bounds.
  void Nudge(int32_t piece, bool horizontal, bool positive);
  /// Every piece absent, skin cel 1, no offsets.
  void Clear();

  static int32_t PieceFeatureCount(int32_t piece);
  static int32_t PieceFirstFeature(int32_t piece);
  FacialFeature* GetFirstFeature(int32_t piece) const;
  FacialFeature* GetFeature(int32_t index) const;

  /// The bounds of a piece's offsets inside the face area (for its pictures
  /// as they are shown now).
  int32_t MinDy(int32_t piece) const;
  int32_t MaxDy(int32_t piece) const;
  int32_t MinDx(int32_t piece) const;
  int32_t MaxDx(int32_t piece) const;

  void BuildPiece(int32_t piece);
  void ClampOffsets(int32_t piece);

 private:
  struct Extent {
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0, maxW = 0, maxH = 0;
    bool any = false;
  };
  Extent Measure(int32_t piece) const;

  int32_t originX_ = 0;
  int32_t originY_ = 0;
  int32_t base_ = kDefaultBase;
  FaceData data_;
  /// The layers, owned here while they sit in the plane's cast.
  std::array<std::unique_ptr<FacialFeature>, kFaceFeatures> features_{};
};

}  // namespace faces
