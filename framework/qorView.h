#pragma once
// A view: a feature that shows one cel of a TEX picture. Its origin is its
// position in the plane; the cel's offset (hot spot) is added to place the
// rectangle the cel occupies. Props, actors, buttons and cards are views.

#include <cstdint>

#include "framework/qorFeature.h"

class ResourceManager;
class TSprite;

class qorView : public qorFeature {
 public:
  /// Resource type code of pictures.
  static constexpr int32_t kTexType = 8;

  qorView();
  /// Releases the picture.
  ~qorView() override;

  /// Joins the plane, then loads the picture (when the view number is not 0),
  /// clamps loop and cel to it and places the cel rectangle.
  void Init() override;
  /// Inside the rectangle and, with pixel hit on, on a solid pixel of the cel.
  int32_t Contains(int32_t x, int32_t y) override;
  /// Whether the picture is solid at (x, y) in the plane's coordinates (a view
  /// without a picture is solid all over its rectangle).
  bool IsSolidAt(int32_t x, int32_t y);
  void Hide() override;
  void Show() override;
  void Draw(const qorRECT& dirty) override;
  /// Moves the origin; the cel rectangle follows with the cel's offset.
  void SetPosition(int32_t x, int32_t y) override;
  /// The origin.
  int32_t GetX() override { return originX_; }
  int32_t GetY() override { return originY_; }
  void ApplyGamma(double gamma) override;

  /// SetView, then InitAt.
  void InitWithView(int32_t view, int32_t x, int32_t y, int32_t priority);
  /// A new picture; an initialised view loads it at once.
  void SetView(int32_t view);
  /// A new loop, clamped to the picture; the cel is clamped to the new loop and
  /// the view placed again, so the rectangle fits the new loop's cel.
  void SetLoop(int32_t loop);
  /// A new cel; before Init it is only stored, after it is clamped.
  void SetCel(int32_t cel);
  int32_t GetView() const { return view_; }
  int32_t GetLoop() const { return loop_; }
  int32_t GetCel() const { return cel_; }
  int32_t LastCel() const { return lastCel_; }
  int32_t LastLoop() const { return lastLoop_; }

  /// 0 draws nothing (the view still takes part in hit tests), 255 opaque.
  void SetOpacity(uint8_t opacity);
  uint8_t GetOpacity() const { return opacity_; }
  void SetPixelHit(int32_t on) { pixelHit_ = on; }
  int32_t GetPixelHit() const { return pixelHit_; }

  int32_t GetCelOffsetX() const;
  int32_t GetCelOffsetY() const;
  /// Whole transparent columns from the left, rows from the top, rows from the
  /// bottom and columns from the right of the current cel (no pixel of alpha 255).
  void GetTransparentMargins(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const;
  /// The cel's opaque part in cel coordinates: {left margin, top margin, width -
  /// right margin, height - bottom margin}.
  qorRECT& GetOpaqueRect(qorRECT& out) const;

  /// The rectangle the cel occupies (and last invalidated), plane coordinates.
  const qorRECT& GetCelRect() const { return celRect_; }
  TSprite* GetPicture() const { return picture_; }
  /// A picture with the current cel in it is held.
  bool HasCel() const;
  ResourceManager* GetResourceManager() const { return resources_; }
  /// The manager the picture comes from (before Init).
  void SetResourceManager(ResourceManager* resources) { resources_ = resources; }

 protected:
  void ReleasePicture();

  ResourceManager* resources_ = nullptr;
  int32_t view_ = 0;
  int32_t loop_ = 0;
  int32_t cel_ = 0;
  TSprite* picture_ = nullptr;
  qorRECT celRect_{};
  int32_t lastCel_ = 0;
  int32_t lastLoop_ = 0;
  uint8_t opacity_ = 255;
  int32_t pixelHit_ = 0;
  int32_t originX_ = 0;
  int32_t originY_ = 0;
};
