/*
 * Drives a two-line result plaque whose text stays out of sight while the picture turns. The show
 * cycle starts the turn and calls ShowLines when it finishes; the hide cycle hides the lines first
 * and the whole plaque at the end. Both cycles cast their prop to CasinoNetPlaque, so they must be
 * attached to nothing else.
 */
#include "casino/NetResultPlaque.h"

#include "casino/Tethered.h"
#include "framework/qorText.h"

CasinoNetPlaque::~CasinoNetPlaque() {
  DeleteTethered(line1_);
  DeleteTethered(line2_);
}

void CasinoNetPlaque::Init() {
  qorProp::Init();
  qorText** lines[] = {&line1_, &line2_};
  const int32_t ys[] = {kLine1Y, kLine2Y};
  for (int32_t i = 0; i < 2; ++i) {
    qorText*& line = *lines[i];
    if (line) continue;
    // The address of the member itself goes in, so line1_ or line2_ becomes null if the plane
    // deletes the line first; hence the null tests elsewhere.
    line = new Tethered<qorText>(lines[i]);
    if (plane_) line->SetPlane(plane_);
    line->SetFont(kLineFont);
    line->InitAt(GetX() + kLineX, GetY() + ys[i], GetPriority() + kLinePriority);
    line->SetWidth(GetWidth() - kLineX);
    line->SetHeight(kLineHeight);
    line->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
    line->Hide();
  }
}

void CasinoNetPlaque::SetText(const char* line1, const char* line2) {
  const char* texts[] = {line1, line2};
  qorText* lines[] = {line1_, line2_};
  for (int32_t i = 0; i < 2; ++i) {
    if (!lines[i]) continue;
    lines[i]->SetTextFitted(texts[i] ? texts[i] : "");
    // Text set while the plaque is hidden waits for ShowLines.
    if (IsVisible()) lines[i]->Show();
  }
}

void CasinoNetPlaque::ShowLines() {
  if (line1_) line1_->Show();
  if (line2_) line2_->Show();
}

void CasinoNetPlaque::HideLines() {
  if (line1_) line1_->Hide();
  if (line2_) line2_->Hide();
}

void CasinoNetPlaque::Hide() {
  HideLines();
  qorProp::Hide();
}

void CasinoNetPlaque::Show() { qorProp::Show(); }

void CasinoShowNetPlaqueCycle::Attach(qorProp* prop) {
  prop->SetCel(0);
  prop->Show();
  qorEndLoop::Attach(prop);
}

void CasinoShowNetPlaqueCycle::FinishCycle() {
  auto* plaque = static_cast<CasinoNetPlaque*>(client_);
  plaque->ShowLines();
  plaque->SetCel(0);
  qorEndLoop::FinishCycle();
}

void CasinoHideNetPlaqueCycle::Attach(qorProp* prop) {
  prop->SetCel(0);
  static_cast<CasinoNetPlaque*>(prop)->HideLines();
  qorEndLoop::Attach(prop);
}

void CasinoHideNetPlaqueCycle::FinishCycle() {
  client_->Hide();
  qorEndLoop::FinishCycle();
}
