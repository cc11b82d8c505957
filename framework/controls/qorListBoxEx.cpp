/*
 * Builds a list box from one record that tells which optional parts exist, where they lie and how
 * the rows look. Init makes the parts in a fixed order because later steps use earlier results: a
 * background picture replaces the width and height, the scroll bar then supplies the arrow width,
 * and rowWidth_ and visible_ are worked out from these. Rows added afterwards through AddRow take
 * their look from the completed record. Scrolling and selection are left to the base list.
 */
#include "framework/controls/qorListBoxEx.h"

#include "framework/controls/qorPart.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"

namespace {
constexpr int32_t kDefaultRowHeight = 15;
}  // namespace

// The bar copies the plane here, so the list must have its plane before Init makes the bar.
ListBoxScrollEx::ListBoxScrollEx(qorListBoxEx* list) : ListBoxScroll(list) { SetPlane(list->GetPlane()); }

// The scroll bar and the rows are deleted by the base list's destructor.
qorListBoxEx::~qorListBoxEx() {
  qorDeletePart(framePicture_);
  qorDeletePart(backgroundPicture_);
  qorDeletePart(backgroundRect_);
  qorDeletePart(selectionBar_);
  qorDeletePart(title_);
}

// Gives 0 until the bar has its first button, so BuildScrollBar initialises the bar before it asks
// for this width.
int32_t qorListBoxEx::ArrowWidth() const {
  return scroll_ && scroll_->GetFirstButton() ? scroll_->GetFirstButton()->GetWidth() : 0;
}

void qorListBoxEx::Init(const ListBoxExConfig* config) {
  qorFeature::Init();
  // A null config keeps the record already held. Missing values are filled in on this copy, so the
  // owner's record stays as it was.
  if (config) config_ = *config;
  // Rows are laid out by their height: a record without one gets the usual 15.
  if (config_.rowHeight <= 0) config_.rowHeight = kDefaultRowHeight;
  BuildBackground();
  if (config_.frameView != ListBoxExConfig::kNone && !framePicture_) {
    framePicture_ = new qorPart<qorProp>(&framePicture_);
    framePicture_->SetPlane(plane_);
    framePicture_->InitWithView(config_.frameView, config_.frameX, config_.frameY, kFramePriority);
  }
  BuildScrollBar();
  if (config_.selectionBarView != ListBoxExConfig::kNone && !selectionBar_) {
    selectionBar_ = new qorPart<qorProp>(&selectionBar_);
    selectionBar_->SetPlane(plane_);
    selectionBar_->InitWithView(config_.selectionBarView, 0, 0, kSelectionBarPriority);
  }
  BuildTitle();
  // A bar inside the list takes its width from the rows: width 200 with arrows 16 wide leaves 184.
  rowWidth_ = config_.width - (config_.scrollBarInside ? ArrowWidth() : 0);
  const bool framedPicture = config_.frameView != ListBoxExConfig::kNone && config_.framed == 1;
  // Only whole rows count. Height 150 with rows of 15 gives 10, but with a frame picture and
  // framed set it is 148 / 15, which gives 9.
  visible_ = (framedPicture ? config_.height - 2 : config_.height) / config_.rowHeight;
  if (visible_ < 0) visible_ = 0;
  EnsureRows();
}

void qorListBoxEx::BuildBackground() {
  if (config_.backgroundView != ListBoxExConfig::kNone) {
    if (!backgroundPicture_) {
      backgroundPicture_ = new qorPart<qorProp>(&backgroundPicture_);
      backgroundPicture_->SetPlane(plane_);
      backgroundPicture_->InitWithView(config_.backgroundView, config_.x, config_.y, kBackgroundPriority);
    }
    // Copied at each Init, even when the picture exists already, since a new record brings its own
    // width and height.
    config_.width = backgroundPicture_->GetWidth();
    config_.height = backgroundPicture_->GetHeight();
    return;
  }
  if (!backgroundRect_) {
    backgroundRect_ = new qorPart<qorRect>(&backgroundRect_);
    backgroundRect_->SetPlane(plane_);
    backgroundRect_->Init();
  }
  backgroundRect_->SetSize(config_.width, config_.height);
  backgroundRect_->SetFill(config_.backgroundColour.Packed());
  // With a frame picture the rectangle's own frame would lie under it: it takes
  // the fill colour, which does not show.
  const bool framed = config_.framed == 1 && config_.frameView == ListBoxExConfig::kNone;
  backgroundRect_->SetFrame(framed ? config_.backgroundFrameColour.Packed() : config_.backgroundColour.Packed());
  backgroundRect_->SetPosition(config_.x, config_.y);
}

void qorListBoxEx::BuildScrollBar() {
  if (!scroll_) scroll_ = new ListBoxScrollEx(this);
  scroll_->SetViews(config_.upView, config_.downView, config_.thumbView);
  scroll_->Init();
  const bool framed = config_.framed == 1 && config_.frameView == ListBoxExConfig::kNone;
  scroll_->SetSize(ArrowWidth(), framed ? config_.height - 1 : config_.height);
  scroll_->SetPriority(kScrollPriority);
  // With x 10, width 200 and arrows 16 wide, the bar starts at 194 when inside and at 210 when
  // outside.
  if (config_.scrollBarInside) scroll_->SetPosition(config_.x + config_.width - ArrowWidth(), config_.y);
  else scroll_->SetPosition(config_.x + config_.width, config_.y);
  scroll_->SetFill(config_.scrollFillOn == 1 ? config_.scrollFillColour.Packed() : 0);
  scroll_->SetFrame(config_.scrollFrameOn == 1 ? config_.scrollFrameColour.Packed() : 0);
}

void qorListBoxEx::BuildTitle() {
  if (title_ || config_.title[0] == '\0') return;
  config_.title[ListBoxExConfig::kTitleLength - 1] = '\0';  // an owner's record may lack the end
  // Zero means not given. The height must be settled before titleY uses it: with y 100 and rows of
  // 15, the title goes to 100 - 15 - 2 = 83.
  if (config_.titleHeight == 0) config_.titleHeight = config_.rowHeight;
  if (config_.titleWidth == 0) config_.titleWidth = config_.width;
  if (config_.titleFont == ListBoxExConfig::kNone) config_.titleFont = config_.normalFont;
  if (config_.titleX == 0) config_.titleX = config_.x;
  if (config_.titleY == 0) config_.titleY = config_.y - config_.titleHeight - 2;
  title_ = new qorPart<qorText>(&title_);
  title_->SetPlane(plane_);
  title_->InitWithText(config_.titleFont, config_.title, config_.titleWidth, config_.titleHeight, config_.titleX,
                       config_.titleY, kTitlePriority, kTitleJustify);
}

// Init gives the parts fixed priorities of their own, so this reaches them only when called after
// it. Priority 10 puts the frame picture at 10, the background at 11 and the scroll bar at 14.
void qorListBoxEx::SetPriority(int32_t priority) {
  qorFeature::SetPriority(priority);
  if (framePicture_) framePicture_->SetPriority(priority);
  if (backgroundPicture_) backgroundPicture_->SetPriority(priority + 1);
  if (backgroundRect_) backgroundRect_->SetPriority(priority + 1);
  if (scroll_) scroll_->SetPriority(priority + 4);
}

void qorListBoxEx::Show() {
  qorFeature::Show();
  if (framePicture_) framePicture_->Show();
  if (backgroundPicture_) backgroundPicture_->Show();
  if (backgroundRect_) backgroundRect_->Show();
  if (scroll_) scroll_->Show();
  if (title_) title_->Show();
  ShowWindow();
}

void qorListBoxEx::Hide() {
  qorFeature::Hide();
  if (framePicture_) framePicture_->Hide();
  if (backgroundPicture_) backgroundPicture_->Hide();
  if (backgroundRect_) backgroundRect_->Hide();
  if (scroll_) scroll_->Hide();
  if (title_) title_->Hide();
  HideRows();
}

int32_t qorListBoxEx::AddRow(qorListTextEx* row) {
  // With a selection bar picture set, the row keeps the selection colour it already has.
  if (config_.selectionBarView == ListBoxExConfig::kNone)
    row->SetSelectionColour(config_.selectionColour.red, config_.selectionColour.green, config_.selectionColour.blue);
  // AppendRow counts the overflow against visible_, so Init must have worked that out before the
  // first row is added.
  const int32_t index = AppendRow(row);
  row->SetFonts(config_.normalFont, config_.selectedFont, config_.thirdFont);
  row->SetWidth(rowWidth_);
  // The rows are one row high: a row as high as the list would paint its
  // highlight over every row below it.
  row->SetHeight(config_.rowHeight);
  row->SetTextOffset(config_.textOffset, 0);
  return index;
}
