#pragma once
// A small shadowed label: the amount over a bet when the mouse rests on its
// chips, the "Erase Bet" hint and the games' own bet labels.

#include <cstdint>

#include "framework/qorText.h"

class BetTag : public qorText {
 public:
  /// The shadow lies this far right and down, two priorities below the tag.
  static constexpr int32_t kShadowOffset = 2;
  static constexpr int32_t kShadowBelow = 2;
  static constexpr uint32_t kTagColour = 0xffffcc;

  BetTag() = default;
  /// Deletes the shadow.
  ~BetTag() override;

  /// Shows the text; makes the shadow on the first show, then sizes and places it.
  void Show() override;
  /// Opacity back to 255; the text and the shadow hidden.
  void Hide() override;
  /// Moves the text and the shadow.
  void SetPosition(int32_t x, int32_t y) override;
  /// The text's opacity; the shadow shows only at 255.
  void SetAlpha(uint8_t alpha);
  /// Takes the text and sizes the label to it: as wide as its widest line
  /// (measured at `measureWidth`) plus `margin`, `lineHeight` per line.
  void FitText(const char* text, int32_t lineHeight, int32_t margin, int32_t measureWidth = 300);
  qorRect* GetShadow() const { return shadow_; }

 private:
  qorRect* shadow_ = nullptr;
};
