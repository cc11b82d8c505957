/*
 * Turns mouse events over a painted shape into navigator actions and a delayed tool tip.
 * HandleEvent only notes whether the pointer is over the shape; Step counts from that flag and
 * creates or removes the tip, so a label needs both to keep running. The spot owns its tip, which
 * goes when hovering ends or the spot is destroyed.
 */
#include "floor/HotSpot.h"

#include <cstring>

#include "casino/bets/BetTag.h"
#include "floor/Navigator.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"

namespace {
FaceMakerOpenQuery g_faceMakerOpen = nullptr;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kCentredBothWays = 0x30;
}  // namespace

void SetFaceMakerOpenQuery(FaceMakerOpenQuery query) { g_faceMakerOpen = query; }

HotSpot::HotSpot(Navigator* navigator, int32_t action, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                 const char* label)
    : action_(action), a1_(a1), a2_(a2), a3_(a3), a4_(a4), navigator_(navigator) {
  if (label) std::snprintf(label_, sizeof label_, "%s", label);
  labelLength_ = static_cast<int32_t>(std::strlen(label_));
  SetPixelHit(1);
}

HotSpot::~HotSpot() { HideTip(); }

int32_t HotSpot::HandleEvent(qorEvent* event) {
  // An event already claimed elsewhere also ends hovering, so the tip goes at the next Step.
  if (IsHidden() || event->claimed || (g_faceMakerOpen && g_faceMakerOpen())) {
    hovering_ = 0;
    return 0;
  }
  if (event->type == MOUSE_MOVE && labelLength_ > 0) hovering_ = ContainsEvent(event) ? 1 : 0;
  if (event->type == MOUSE_UP && ContainsEvent(event)) {
    if (action_ == Navigator::kActionLoans) HideTip();
    event->claimed = 1;
    navigator_->DoAction(action_, a1_, a2_, a3_, a4_);
    return 1;
  }
  return event->claimed;
}

void HotSpot::Step() {
  qorProp::Step();
  if (labelLength_ == 0) return;
  if (!hovering_) {
    hoverTicks_ = 0;
    if (tip_) HideTip();
    return;
  }
  // The tip appears on the 20th hovering step in a row; after that ShowTip returns at once.
  if (++hoverTicks_ >= kTipDelay) ShowTip();
}

void HotSpot::ShowTip() {
  if (tip_) return;
  tip_ = std::make_unique<BetTag>();
  tip_->SetText(label_);
  tip_->Init();
  tip_->SetFont(kTipFont);
  tip_->SetJustify(kCentredBothWays);
  tip_->SetBackColourValue(kTipColour);
  tip_->SetPriority(GetPriority() + kTipPriorityAbove);
  const int32_t w = tip_->GetTextWidth() + kTipPadding;
  const int32_t h = tip_->GetTextHeight();
  tip_->SetWidth(w);
  tip_->SetHeight(h);
  int32_t x = 0, y = 0;
  if (qorGame* game = GetGame()) {
    if (qorRoom* room = game->GetRoom()) {
      if (qorPlane* plane = room->GetBottomPlane()) {
        x = plane->GetMouseX();
        y = plane->GetMouseY();
      }
    }
  }
  // For a pointer at y 100 and a tip 16 high, top is 66; near the upper edge it stops at 0.
  int32_t top = y - h - kTipRise;
  if (top < 0) top = 0;
  if (top + h > kScreenHeight) top = kScreenHeight - h;
  int32_t left = x < 0 ? 0 : x;
  // A tip 100 wide at x 600 is moved left to 540.
  if (left + w > kScreenWidth) left = kScreenWidth - w;
  tip_->SetPosition(left, top);
  tip_->Show();
}

void HotSpot::HideTip() {
  if (!tip_) return;
  tip_->Hide();
  tip_.reset();
}
