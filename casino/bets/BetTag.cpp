/*
 * Keeps a text label and a separate rectangle behind it in step when shown, hidden, moved or
 * faded. The shadow takes the label's size in Show alone, so a resized label has to be shown
 * again.
 */
#include "casino/bets/BetTag.h"

#include "casino/Tethered.h"

BetTag::~BetTag() { DeleteTethered(shadow_); }

void BetTag::Show() {
  qorText::Show();
  if (!shadow_) {
    shadow_ = new Tethered<qorRect>(&shadow_);
    if (plane_) shadow_->SetPlane(plane_);
    shadow_->Init();
    shadow_->SetPriority(GetPriority() - kShadowBelow);
    shadow_->SetFillColour(1, 1, 1);
    shadow_->SetFrameColour(0, 0, 0);
  }
  shadow_->SetSize(GetWidth(), GetHeight());
  shadow_->SetPosition(rect_.left + kShadowOffset, rect_.top + kShadowOffset);
  if (GetTextOpacity() == 255)
    shadow_->Show();
  else
    shadow_->Hide();
}

void BetTag::Hide() {
  // Undoes a fade, so that the next Show brings the shadow back too.
  qorText::SetOpacity(255);
  qorText::Hide();
  if (shadow_) shadow_->Hide();
}

void BetTag::SetPosition(int32_t x, int32_t y) {
  qorText::SetPosition(x, y);
  if (shadow_) shadow_->SetPosition(x + kShadowOffset, y + kShadowOffset);
}

void BetTag::SetAlpha(uint8_t alpha) {
  qorText::SetOpacity(alpha);
  // A hidden tag must not get a shadow on its own.
  if (shadow_ && IsVisible()) {
    if (alpha < 255)
      shadow_->Hide();
    else
      shadow_->Show();
  }
}

void BetTag::FitText(const char* text, int32_t lineHeight, int32_t margin, int32_t measureWidth) {
  int32_t lines = 1;
  // One line more than the line breaks: two breaks at a lineHeight of 15 give a height of 45.
  for (const char* c = text; *c; ++c) lines += *c == '\n';
  int32_t width = 0, height = 0;
  SetWidth(measureWidth);
  MeasureText(text, width, height);
  SetWidth(width + margin);
  SetHeight(lineHeight * lines);
  SetText(text);
}
