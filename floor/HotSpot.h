#pragma once
// One clickable thing painted in a floor area: an invisible prop whose shape is
// one cel of a picture, hit pixel by pixel. A release over it hands its action
// to the navigator; resting the pointer on it shows its label as a tool tip.

#include <cstdint>
#include <memory>

#include "framework/qorProp.h"

class BetTag;
class Navigator;

class HotSpot : public qorProp {
 public:
  static constexpr int32_t kLabelSize = 256;
  /// Hover steps before the tip shows.
  static constexpr int32_t kTipDelay = 20;
  static constexpr int32_t kTipFont = 37;
  static constexpr int32_t kTipPriorityAbove = 5000;
  static constexpr int32_t kTipPadding = 10;
  static constexpr int32_t kTipRise = 18;
  static constexpr uint32_t kTipColour = 0xffffcc;

  HotSpot(Navigator* navigator, int32_t action, int32_t a1, int32_t a2, int32_t a3, int32_t a4, const char* label);
  ~HotSpot() override;

  int32_t HandleEvent(qorEvent* event) override;
  void Step() override;
  void ShowTip();
  void HideTip();

  int32_t GetAction() const { return action_; }
  const char* GetLabel() const { return label_; }
  bool IsHovering() const { return hovering_ != 0; }
  int32_t GetHoverTicks() const { return hoverTicks_; }
  BetTag* GetTip() const { return tip_.get(); }

 private:
  int32_t action_;
  int32_t a1_, a2_, a3_, a4_;
  int32_t labelLength_ = 0;
  int32_t hovering_ = 0;
  int32_t hoverTicks_ = 0;
  char label_[kLabelSize] = {};
  std::unique_ptr<BetTag> tip_;
  Navigator* navigator_;
};

/// Whether the face maker is open (the floor's hot spots then ignore input);
/// the players' code installs it.
using FaceMakerOpenQuery = bool (*)();
void SetFaceMakerOpenQuery(FaceMakerOpenQuery query);
