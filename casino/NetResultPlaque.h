#pragma once
// The net result plaque: after a roll or a spin it flips over a player's name
// plaque to show two lines (the outcome and the amount), then flips back. Two
// cycles turn it and hand control back to the game's script when they end.

#include <cstdint>

#include "framework/qorCycle.h"
#include "framework/qorProp.h"

class qorText;

class CasinoNetPlaque : public qorProp {
 public:
  /// The plaque lies this many priorities over the name plaque; its lines 4 over itself.
  static constexpr int32_t kOverNamePlaque = 12;
  static constexpr int32_t kLinePriority = 4;
  static constexpr int32_t kLineX = 6;
  static constexpr int32_t kLine1Y = 12;
  static constexpr int32_t kLine2Y = 29;
  static constexpr int32_t kLineHeight = 20;
  static constexpr int32_t kLineFont = 4;

  CasinoNetPlaque() = default;
  /// Deletes both lines.
  ~CasinoNetPlaque() override;

  /// The prop, then its two lines (made once, hidden).
  void Init() override;
  /// Hides both lines, then the picture.
  void Hide() override;
  /// Shows the picture only; the lines come when it has turned.
  void Show() override;
  /// Each line takes its text cut to fit; shown at once when the plaque is.
  void SetText(const char* line1, const char* line2);
  void ShowLines();
  void HideLines();
  qorText* GetLine(int32_t which) const { return which == 0 ? line1_ : line2_; }

 private:
  qorText* line1_ = nullptr;
  qorText* line2_ = nullptr;
};

/// Turns the plaque open: from cel 0 to the last, then the lines show on cel 0.
class CasinoShowNetPlaqueCycle : public qorEndLoop {
 public:
  explicit CasinoShowNetPlaqueCycle(qorScript* caller) : qorEndLoop(caller) {}
  void Attach(qorProp* prop) override;
  void FinishCycle() override;
};

/// Turns the plaque shut: lines hidden, cel 0 to the last, then hidden.
class CasinoHideNetPlaqueCycle : public qorEndLoop {
 public:
  explicit CasinoHideNetPlaqueCycle(qorScript* caller) : qorEndLoop(caller) {}
  void Attach(qorProp* prop) override;
  void FinishCycle() override;
};
