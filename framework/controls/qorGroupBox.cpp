/*
 * Draws an etched, titled border around a group of controls from two offset rectangles and a text.
 * Colours, font, title and priority are stored in the box and passed on to a part only once it
 * exists, so the setters work before and after Init. Init makes the missing parts, lays them out
 * from the box's rectangle, then sends the stored colours and priority through the same setters.
 * The plane must be set before Init, as new parts are handed it there.
 */
#include "framework/controls/qorGroupBox.h"

#include "framework/qorDrawnRect.h"
#include "framework/qorText.h"

namespace {
/// The title sits this far right of the box's left edge and above its top.
constexpr int32_t kTitleInset = 10;
constexpr int32_t kTitleRise = 5;
/// Room around the title's text, and what the box keeps free beside it.
constexpr int32_t kTitlePadding = 8;
constexpr int32_t kTitleMargin = 15;

uint32_t Pack(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
}
}  // namespace

qorGroupBox::qorGroupBox()
    : face_(qorGreys::kFace), highlight_(qorGreys::kHighlight), shadow_(qorGreys::kShadow) {}

qorGroupBox::~qorGroupBox() = default;

void qorGroupBox::Init() {
  qorFeature::Init();
  const int32_t x = rect_.left, y = rect_.top, w = GetWidth(), h = GetHeight();
  if (!first_) {
    first_ = new qorRect();
    first_->SetPlane(plane_);
  }
  if (!second_) {
    second_ = new qorRect();
    second_->SetPlane(plane_);
  }
  if (!titleText_) {
    titleText_ = new qorText();
    titleText_->SetPlane(plane_);
    // The title is measured in its own font: set it before measuring.
    if (titleFont_ != -1) titleText_->SetFont(titleFont_);
  }
  // For a box 100 wide both frames get width 99, one at x and one at x + 1, so the offset pair
  // stays within the box.
  first_->SetSize(w - 1, h - 1);
  first_->SetPosition(x, y);
  first_->Init();
  second_->SetSize(w - 1, h - 1);
  second_->SetPosition(x + 1, y + 1);
  second_->Init();
  titleText_->SetPosition(x + kTitleInset, y - kTitleRise);
  MeasureTitle();
  titleText_->SetBackColourValue(face_);
  titleText_->SetJustify(kTitleJustify);
  if (titleFont_ != -1) titleText_->SetFont(titleFont_);
  titleText_->Init();
  SetFaceColourRGB(face_);
  SetHighlightColourRGB(highlight_);
  SetShadowColourRGB(shadow_);
  SetPriority(priority_);
  // A box made visible before Init had no parts to show at that time, so Show runs again for them.
  if (IsVisible()) Show();
}

void qorGroupBox::MeasureTitle() {
  if (!titleText_ || !hasTitle_) return;
  titleText_->SetText(title_.c_str());
  // Text 100 wide gets 108 in a box 200 wide, but only 75 in a box 90 wide.
  const int32_t width = titleText_->GetRawTextWidth() + kTitlePadding;
  const int32_t widest = GetWidth() - kTitleMargin;
  titleText_->SetWidth(width < widest ? width : widest);
  titleText_->SetHeight(titleText_->GetLineHeight() + 1);
}

void qorGroupBox::SetTitle(const char* title) {
  hasTitle_ = title != nullptr;
  title_ = title ? title : "";
  if (!titleText_) return;
  // MeasureTitle returns early when there is no title, so this call is what empties the text after
  // a null.
  titleText_->SetText(title_.c_str());
  MeasureTitle();
}

void qorGroupBox::SetTitleFont(int32_t font) {
  titleFont_ = font;
  if (titleText_ && font != -1) titleText_->SetFont(font);
}

void qorGroupBox::SetPriority(int32_t priority) {
  qorFeature::SetPriority(priority);
  if (first_) first_->SetPriority(priority + 1);
  if (second_) second_->SetPriority(priority);
  if (titleText_) titleText_->SetPriority(priority + 2);
}

void qorGroupBox::Show() {
  qorFeature::Show();
  if (first_) first_->Show();
  if (second_) second_->Show();
  if (titleText_ && hasTitle_) titleText_->Show();
}

void qorGroupBox::Hide() {
  qorFeature::Hide();
  if (first_) first_->Hide();
  if (second_) second_->Hide();
  // There is no test of hasTitle_ here, because SetTitle with null empties a shown title text
  // without hiding it.
  if (titleText_) titleText_->Hide();
}

void qorGroupBox::SetFaceColour(uint8_t red, uint8_t green, uint8_t blue) {
  face_ = Pack(red, green, blue);
  if (second_) second_->SetFill(face_);
  if (titleText_) titleText_->SetBackColourValue(face_);
}

void qorGroupBox::SetHighlightColour(uint8_t red, uint8_t green, uint8_t blue) {
  highlight_ = Pack(red, green, blue);
  if (first_) {
    first_->SetFrame(highlight_);
    first_->SetFill(0);
  }
}

void qorGroupBox::SetShadowColour(uint8_t red, uint8_t green, uint8_t blue) {
  shadow_ = Pack(red, green, blue);
  if (second_) {
    second_->SetFrame(shadow_);
    second_->SetFill(face_);
  }
}

// The casts keep the low byte of each shift: 0x123456 gives 0x12, 0x34 and 0x56, and bits above
// the lowest 24 are dropped.
void qorGroupBox::SetFaceColourRGB(uint32_t rgb) {
  SetFaceColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

void qorGroupBox::SetHighlightColourRGB(uint32_t rgb) {
  SetHighlightColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

void qorGroupBox::SetShadowColourRGB(uint32_t rgb) {
  SetShadowColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}
