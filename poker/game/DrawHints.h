#pragma once
// The human's choice of discards in the draw, as the discard dialog keeps it
// (window-free): five card marks by button 1..5 (button k shows hand position
// 5 - k), a limit on the marks, the computer logic's suggestion for the hint,
// and the draw advice of the tutorial panel's strategy page.

#include <array>
#include <cstdint>
#include <string>

#include "poker/eval/CardSet.h"

namespace poker {

inline constexpr int32_t kDiscardButtons = 5;

class DiscardChoice {
 public:
  /// A new draw: nothing marked; at most `mostDiscards` marks; the suggestion
  /// by hand position 0..4 (non-zero: throw that card away).
  void Start(int32_t mostDiscards, const std::array<int32_t, kDiscardButtons>& suggested);
  /// A click on card button k (1..5): unmarks a marked card, marks another one
  /// while below the limit; answers k in every case (0 for no such button).
  int32_t Toggle(int32_t button);
  /// The hint: the suggested cards are marked and the others held, first to
  /// fifth button, never more than the limit.
  void ApplyHint();
  bool IsMarked(int32_t button) const { return Valid(button) && marked_[button - 1] != 0; }
  /// The label under card button k: "Discard" or "Hold".
  const char* Label(int32_t button) const { return IsMarked(button) ? "Discard" : "Hold"; }
  int32_t GetMarkedCount() const { return count_; }
  int32_t GetMostDiscards() const { return most_; }
  /// Whether the card at hand position 0..4 is to be thrown away.
  bool DiscardsPosition(int32_t position) const { return IsMarked(kDiscardButtons - position); }

 private:
  static bool Valid(int32_t button) { return button >= 1 && button <= kDiscardButtons; }
  std::array<int32_t, kDiscardButtons> marked_{};
  std::array<int32_t, kDiscardButtons> suggested_{};
  int32_t most_ = 0;
  int32_t count_ = 0;
};

/// The strategy page of the discarding tips for the human's hand (high/low
/// mode 1: the lowball text, whatever the hand).
std::string DrawAdviceText(const CardSet& hand, int32_t highLow);

/// The first page of the discarding tips.
inline constexpr const char* kDiscardingTips =
    "Click on each card you want to discard to mark it with an X (you can discard up to three cards).\n\nIf you "
    "change your mind, click on an X to remove it.\n\nClick OK when you are finished.";

}  // namespace poker
