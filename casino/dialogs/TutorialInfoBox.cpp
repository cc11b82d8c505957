/*
 * Shows one page of the panel's current record in a window of its own. Build makes the frames,
 * text and pictures once; ShowPage then fills them, measures the text and sizes the window around
 * the result, and Close hides it all. The window reaches its panel only through the TutorialPanel
 * interface and tests panel_ before use, because ForgetPanel may have cut the link.
 */
#include "casino/dialogs/TutorialInfoBox.h"

#include <algorithm>

#include "casino/dialogs/TutorialControls.h"
#include "casino/dialogs/TutorialPanel.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/system/Debug.h"

namespace {
constexpr int32_t kLeftTop = qorText::kJustifyLeft | qorText::kJustifyTop;
/// Below the text a picture leaves this much room (a fitted window grows by
/// the picture's height and this).
constexpr int32_t kPictureGap = 30;
}  // namespace

TutorialInfoBox::TutorialInfoBox(TutorialPanel* panel) : qorPlane(0), panel_(panel) { SetDragHeight(-1); }

TutorialInfoBox::~TutorialInfoBox() {
  // The panel holds this window in a unique_ptr. Telling it to release the pointer keeps it from
  // deleting the window a second time.
  if (panel_) panel_->ForgetInfoBox(this);
}

void TutorialInfoBox::Build() {
  SetSize(kBuildSize, kBuildSize);
  // The outermost line, which the frames leave open at the top and left.
  SetFillColour(kFrameColours[0]);
  for (int32_t i = 0; i < kFrames; ++i) {
    frames_[i] = owned_.Make<qorRect>();
    frames_[i]->SetPlane(this);
    frames_[i]->Init();
    frames_[i]->SetFill(kFrameColours[i]);
    frames_[i]->SetFrame(kFrameColours[i]);
    frames_[i]->SetPriority(kFramePriority + i);
    frames_[i]->Hide();
  }
  text_ = owned_.Make<qorText>();
  text_->SetPlane(this);
  text_->SetLineHeight(kLineHeight);
  text_->InitWithText(kTextFont, "", kBuildSize, kBuildSize, kMargin, kMargin, kTextPriority, kLeftTop);
  text_->Hide();
  for (qorView*& picture : pictures_) {
    picture = owned_.Make<qorView>();
    picture->SetPlane(this);
    picture->Init();
    picture->Hide();
  }
}

int32_t TutorialInfoBox::HandleEvent(qorEvent* event) {
  if (event->type == MOUSE_DOWN && IsShown() && event->x >= 0 && event->y >= 0 && event->x < GetWidth() &&
      event->y < GetHeight()) {
    // The hold goes before Refresh, which would otherwise still lay the panel out as held.
    if (panel_) panel_->ClearHeld();
    Close();
    if (panel_) panel_->Refresh();
  }
  return qorPlane::HandleEvent(event);
}

bool TutorialInfoBox::IsPointerInside() const {
  return IsShown() && mouseX_ >= 1 && mouseX_ < GetWidth() && mouseY_ >= 1 && mouseY_ < GetHeight();
}

// Does nothing before Build, without a panel or for a page out of range; the page shown before
// then stays.
void TutorialInfoBox::ShowPage(int32_t page) {
  if (!panel_ || !text_ || page < 0 || page >= tutorial::kPages) return;
  const tutorial::TutorialPage& p = panel_->GetCurrentRecord().pages[page];
  if (!IsShown()) qorPlane::Show();
  for (int32_t i = 0; i < TutorialPanel::kTitles; ++i) {
    // The practice and Hint pages, 9 and 10, match no title, so all titles turn plain for them.
    if (TutorialTitle* title = panel_->GetTopicTitle(i)) title->SetHighlight(i == page);
  }
  pageShown_ = static_cast<int16_t>(page);

  const bool fit = p.boxHeight == tutorial::kFitHeight;
  const int32_t w = std::max<int32_t>(p.boxWidth, 0);
  const int32_t h = fit ? kFitLayoutHeight : std::max<int32_t>(p.boxHeight, 0);
  InvalidateAll();
  SetSize(w, h);
  text_->SetWidth(std::max(w - 2 * kMargin, 0));
  text_->SetHeight(fit ? kFitLayoutHeight : std::max(h - 2 * kMargin, 0));
  text_->SetPriority(kTextPriority);
  text_->SetPosition(kMargin, kMargin);
  text_->SetText(p.text);
  text_->Show();
  // Measured after the width and the text are set, since both decide how many lines there are.
  const int32_t textHeight = text_->GetTextHeight();
  if (fit) SetSize(w, textHeight + 2 * kMargin);

  if (p.view1 == 0) {
    for (qorView* picture : pictures_) picture->Hide();
  } else {
    pictures_[0]->SetView(p.view1);
    pictures_[0]->SetPosition(kMargin, textHeight + 2 * kMargin);
    pictures_[0]->SetPriority(kPicturePriority);
    pictures_[0]->Show();
    if (p.view2 != 0) {
      pictures_[1]->SetView(p.view2);
      pictures_[1]->SetPosition(kMargin + p.view2dx, textHeight + 2 * kMargin + p.view2dy);
      pictures_[1]->SetPriority(kSecondPicturePriority);
      pictures_[1]->Show();
    } else {
      pictures_[1]->Hide();
    }
    // Text 120 high with a picture 60 high gives 210: the picture starts at 140, ends at 200 and
    // leaves the margin of 10 below. The second picture adds nothing to the height.
    if (fit) SetSize(w, textHeight + kPictureGap + pictures_[0]->GetCelRect().Height());
  }

  for (int32_t i = 0; i < kFrames; ++i) {
    // Insets run 1, 1, 2, 2, 3, 3 while the sizes shrink by 1 to 6. Frames therefore give way in
    // turn at the right and bottom, then at the left and top, which leaves the bevel's lines
    // visible. This needs the window's final size.
    const int32_t inset = (i + 2) / 2;
    frames_[i]->SetPriority(kFramePriority + i);
    frames_[i]->SetPosition(inset, inset);
    frames_[i]->SetSize(std::max(GetWidth() - (i + 1), 0), std::max(GetHeight() - (i + 1), 0));
    frames_[i]->Show();
  }
  InvalidateAll();
  DebugPrint("width: %d, height: %d\n", static_cast<int>(GetWidth()), static_cast<int>(GetHeight()));
}

// Does not lay the panel out; callers follow with Refresh where the panel's state changes. Missing
// controls are skipped, so it may run before Build.
void TutorialInfoBox::Close() {
  qorPlane::Hide();
  if (panel_) {
    for (int32_t i = 0; i < TutorialPanel::kTitles; ++i) {
      if (TutorialTitle* title = panel_->GetTopicTitle(i)) title->SetHighlight(false);
    }
  }
  pageShown_ = -1;
  for (qorRect* frame : frames_)
    if (frame) frame->Hide();
  if (text_) text_->Hide();
  for (qorView* picture : pictures_)
    if (picture) picture->Hide();
}
