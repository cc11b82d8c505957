#pragma once
// A drawn rectangle: a feature that fills and/or frames its rectangle in its
// plane with an opacity and a blend mode. Dialog, list box and menu
// backgrounds, separators, highlight bars and the backgrounds of texts are
// drawn rectangles. Colours are kept as set and, corrected for the display
// gamma, as drawn; a gamma change corrects them afresh from the colours as set.

#include <cstdint>

#include "framework/qorFeature.h"

/// The framework's greys (0xRRGGBB): the face of dialogs, group boxes and
/// menus, and the light and dark lines of their etched frames.
struct qorGreys {
  static constexpr uint32_t kFace = 0xdddddd;
  static constexpr uint32_t kHighlight = 0xfbfbfb;
  static constexpr uint32_t kShadow = 0xa1a1a1;
};

class qorRect : public qorFeature {
 public:
  qorRect();

  void Hide() override;
  void Show() override;
  /// Fills, then frames, the part of the rectangle inside `dirty`.
  void Draw(const qorRECT& dirty) override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;
  /// Corrects both colours afresh from the colours as set, with `gamma`.
  void ApplyGamma(double gamma) override;

  void SetFillColour(uint8_t red, uint8_t green, uint8_t blue);
  /// Fills with a packed 0xRRGGBB colour. Black turns the fill off: black
  /// means no fill (draw (1, 1, 1) for a black one).
  void SetFill(uint32_t rgb);
  void SetFrameColour(uint8_t red, uint8_t green, uint8_t blue);
  /// Frames with a packed 0xRRGGBB colour, black included.
  void SetFrame(uint32_t rgb);

  /// The alpha of both colours when drawing.
  void SetOpacity(uint8_t opacity);
  uint8_t GetOpacity() const { return opacity_; }
  void SetBlendMode(int32_t mode) { blendMode_ = mode; }
  int32_t GetBlendMode() const { return blendMode_; }

  bool IsFillOn() const { return fillOn_ != 0; }
  bool IsFrameOn() const { return frameOn_ != 0; }
  /// The colours as set (0xRRGGBB) and as drawn (gamma-corrected).
  uint32_t GetFillSet() const { return fillSet_; }
  uint32_t GetFrameSet() const { return frameSet_; }
  uint32_t GetFillDrawn() const { return fillColour_; }
  uint32_t GetFrameDrawn() const { return frameColour_; }

  /// A 0xRRGGBB colour corrected by `gamma`.
  static uint32_t GammaCorrected(uint32_t rgb, double gamma);
  /// The gamma of the window's palette (the program's gamma without a window).
  static double CurrentGamma();

 private:
  uint8_t fillOn_ = 0;
  uint8_t frameOn_ = 0;
  uint32_t fillColour_ = 0;
  uint32_t frameColour_ = 0;
  uint8_t opacity_ = 255;
  int32_t blendMode_ = 4;
  uint32_t fillSet_ = 0;
  uint32_t frameSet_ = 0;
};
