/*
 * Wraps, places and draws a string inside a box, and maps points in the box to caret positions.
 * WrapLine is the single source of line breaks: measuring, layout and the caret search all go
 * through it, so they agree on where lines fall. Draw paints the background and then either
 * replays a kept picture of the glyphs or lays them out and draws them one by one. Layout also
 * records the caret's place, which caret drawing and the up and down requests use afterwards, so
 * it has to run before them. Coordinates inside the box become plane coordinates through rect_,
 * and buffer coordinates through the plane's own position.
 */
#include "framework/qorText.h"

#include <algorithm>
#include <cstring>

#include "framework/qorPlane.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TSprite.h"
#include "platform/resources/TexFormat.h"

namespace {
constexpr uint8_t kBlank = ' ';
constexpr uint8_t kNewline = '\n';
constexpr uint8_t kCaretGlyph = '|';

ResourceManager* DefaultResources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

// Unsigned, so that character codes above 127 index the glyph table at 128 to 255 and not below
// its start.
uint8_t At(const char* text, int32_t i) { return static_cast<uint8_t>(text[i]); }

bool gKeepGlyphs = true;
}  // namespace

void qorText::SetKeepGlyphs(bool on) { gKeepGlyphs = on; }
bool qorText::KeepsGlyphs() { return gKeepGlyphs; }

qorText::qorText() {
  SetWidth(kDefaultWidth);
  SetHeight(kDefaultHeight);
  SetFont(kDefaultFont);
}

qorText::~qorText() { ReleaseGlyphs(); }

void qorText::ReleaseGlyphs() {
  if (!glyphPicture_) return;
  if (ResourceManager* manager = glyphPicture_->GetManager()) manager->Release(glyphPicture_);
  glyphPicture_ = nullptr;
}

void qorText::Init() {
  qorFeature::Init();
  Invalidate();
}

void qorText::InitWithText(int32_t font, const char* text, int32_t width, int32_t height, int32_t x, int32_t y,
                           int32_t priority, int32_t justify) {
  SetFont(font);
  SetText(text);
  InitAt(x, y, priority);
  SetWidth(width);
  SetHeight(height);
  SetJustify(justify);
}

void qorText::SetText(const char* text) {
  if (!text) text = "";
  // Done before the equality test, so setting an empty text again still brings the caret back to
  // the start.
  if (*text == 0) caretIndex_ = 0;
  // hasText_ is tested too because text_ starts out empty: without it a first SetText("") would
  // count as unchanged, and Draw would go on skipping the background.
  if (hasText_ && text_ == text) return;
  text_ = text;
  hasText_ = true;
  Invalidate();
}

const char* qorText::GetText() { return hasText_ ? text_.c_str() : ""; }

void qorText::SetTextFitted(const char* text) {
  SetText(text);
  if (!text || std::strlen(text) >= kFittedMaxLength) return;
  // A width equal to the box is already too wide: in a box of 100, a text of 100 loses its last
  // character. The test for an empty text ends the loop in a box of width 0 or less.
  while (!text_.empty() && GetRawTextWidth() >= boxWidth_) {
    std::string shorter = text_.substr(0, text_.size() - 1);
    SetText(shorter.c_str());
  }
}

void qorText::SetFont(int32_t font) {
  if (font == font_) return;
  ResourceManager* resources = DefaultResources();
  auto load = [&](int32_t number) {
    Resource* resource = resources ? resources->Get(qorFontMetrics::kFontType, number) : nullptr;
    bool ok = false;
    if (resource && resource->Data()) ok = metrics_.Parse(resource->Bytes(), resource->GetSize());
    if (resource) resources->Release(resource);
    return ok;
  };
  if (!load(font)) {
    if (font != kDefaultFont) resource_audit::RecordFontFallback(font);
    font = kDefaultFont;
    if (!load(font)) metrics_.Clear();
  }
  // The number kept is that of the font used, so after a fallback it is 2, and asking for the
  // missing font again tries to load it again.
  font_ = font;
  ReleaseGlyphs();
  if (resources && metrics_.header.picture != 0) {
    glyphPicture_ = static_cast<TSprite*>(resources->Get(kResTexture, metrics_.header.picture));
  }
  // Applied to the freshly loaded metrics. An override set afterwards waits for a change of font,
  // because SetFont returns early for the font already in use.
  if (lineHeightOverride_ != -1) metrics_.header.lineHeight = static_cast<int16_t>(lineHeightOverride_);
  Invalidate();
}

void qorText::SetWidth(int32_t width) {
  // Invalidated before and after the change, so that the area of the old box is redrawn as well as
  // that of the new one.
  Invalidate();
  boxWidth_ = width;
  qorFeature::SetWidth(width);
  Invalidate();
}

void qorText::SetHeight(int32_t height) {
  Invalidate();
  boxHeight_ = height;
  qorFeature::SetHeight(height);
  Invalidate();
}

void qorText::SetJustify(int32_t flags) {
  justify_ = flags;
  Invalidate();
}

void qorText::SetTextOffset(int32_t dx, int32_t dy) {
  xOffset_ = dx;
  yOffset_ = dy;
  Invalidate();
}

void qorText::SetBackColour(uint8_t red, uint8_t green, uint8_t blue) {
  SetFillColour(red, green, blue);
  backRed_ = red;
  backGreen_ = green;
  backBlue_ = blue;
  Invalidate();
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x102030 gives 16, 32,
// 48.
void qorText::SetBackColourValue(uint32_t rgb) {
  SetBackColour(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

void qorText::SetOpacity(uint8_t opacity) {
  qorRect::SetOpacity(opacity);
  textOpacity_ = opacity;
}

int32_t qorText::GetRawTextWidth() {
  int32_t width = 0;
  for (const char ch : text_) {
    const uint8_t c = static_cast<uint8_t>(ch);
    width += metrics_.Advance(c == kNewline ? kBlank : c);
  }
  return width;
}

// Word wrap, with `wrapWidth` as the limit. Blanks at the start of every line
// but the first are skipped. A blank records a break point (the line without
// it); a newline ends the line after it; a character that would make the line
// wider than the limit ends it before that character, at the last break point
// when there is one of width above 0. A character wider than the limit on its
// own still makes a line of its own.
void qorText::WrapLine(const char* text, const qorFontMetrics& metrics, int32_t wrapWidth, int32_t start,
                       int32_t& lineStart, int32_t& lineEnd, int32_t& lineWidth) {
  int32_t i = start;
  if (start > 0) {
    while (At(text, i) == kBlank) ++i;
  }
  lineStart = i;
  lineWidth = 0;
  if (At(text, i) == 0) {
    lineEnd = i;
    return;
  }
  // The first character belongs to the line whatever its width. This guarantees that lineEnd lies
  // beyond start, without which the loops that feed lineEnd back as the next start would never
  // finish.
  lineEnd = i + 1;
  int32_t breakEnd = 0, breakWidth = 0;
  for (; At(text, i) != 0; ++i) {
    const uint8_t c = At(text, i);
    const int32_t candidate = lineWidth + metrics.Advance(c);
    if (c == kBlank) {
      breakEnd = lineEnd;
      breakWidth = lineWidth;
    }
    if (c == kNewline) {
      lineEnd = i + 1;
      return;
    }
    // With every advance 10 and a limit of 50, "abc def" breaks at the blank with end 3 and width
    // 30; "d" reaches 50 and still fits, "e" would reach 60, so the line ends at 3. The next call
    // starts at 3, skips the blank and begins at "d".
    if (candidate > wrapWidth) {
      if (breakWidth > 0) {
        lineEnd = breakEnd;
        lineWidth = breakWidth;
      }
      return;
    }
    lineEnd = i + 1;
    lineWidth = candidate;
  }
}

void qorText::NextLine(int32_t start, int32_t& lineStart, int32_t& lineEnd, int32_t& lineWidth) {
  WrapLine(text_.c_str(), metrics_, boxWidth_, start, lineStart, lineEnd, lineWidth);
}

void qorText::MeasureText(const char* text, int32_t& width, int32_t& height) {
  if (!text) text = "";
  int32_t lines = 0, widest = 0;
  for (int32_t start = 0;;) {
    int32_t lineStart, lineEnd, lineWidth;
    WrapLine(text, metrics_, boxWidth_, start, lineStart, lineEnd, lineWidth);
    // A line that starts at the terminator is no line, so trailing blanks left over by a wrap, or
    // a newline at the very end, add no height.
    if (At(text, lineStart) == 0) break;
    ++lines;
    widest = std::max(widest, lineWidth);
    start = lineEnd;
  }
  // For an empty text `widest` is 0, so the width is minus the extra width, while the height is
  // still one line.
  width = widest - metrics_.header.extraWidth;
  height = std::max(lines, 1) * metrics_.header.lineHeight;
}

int32_t qorText::GetTextWidth() {
  int32_t width, height;
  MeasureText(text_.c_str(), width, height);
  return width;
}

int32_t qorText::GetTextHeight() {
  int32_t width, height;
  MeasureText(text_.c_str(), width, height);
  return height;
}

int32_t qorText::LineX(int32_t width) const {
  int32_t x = 0;
  // Left wins when several flags are set, and no flag acts as left. In a box of 128 a line of 40
  // starts at 44 when centred and at 88 when right justified.
  if (justify_ & kJustifyLeft) x = 0;
  else if (justify_ & kJustifyRight) x = boxWidth_ - width;
  else if (justify_ & kJustifyCentre) x = (boxWidth_ - width) / 2;
  return x + xOffset_;
}

int32_t qorText::BlockY(int32_t height) const {
  int32_t y = 0;
  if (justify_ & kJustifyTop) y = 0;
  else if (justify_ & kJustifyBottom) y = boxHeight_ - height;
  else if (justify_ & kJustifyMiddle) y = (boxHeight_ - height) / 2;
  return y + yOffset_;
}

qorRECT qorText::GlyphSource(uint8_t c) const {
  const qorGlyphBox& box = metrics_.glyphs[c];
  // The box's right and bottom are inclusive, hence the + 1: left 10 and right 17 make 8 columns
  // before the extra width.
  return qorRECT(box.left, box.top, box.right + 1 + metrics_.header.extraWidth,
                 box.bottom + 1 + metrics_.header.extraHeight);
}

void qorText::DrawGlyph(uint8_t c, int32_t x, int32_t y, const qorRECT& clip) {
  if (!metrics_.HasGlyph(c) || !glyphPicture_ || !plane_) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  if (!frame) return;
  qorRECT source = GlyphSource(c);
  const int32_t left = rect_.left + x, top = rect_.top + y;
  qorRECT dest(left, top, left + source.Width(), top + source.Height());
  const qorRECT pictureBounds(0, 0, glyphPicture_->GetCelWidth(0, 0), glyphPicture_->GetCelHeight(0, 0));
  // Clipping is done in plane coordinates, which rect_ and `clip` share; only the result is moved
  // to the buffer. The source is trimmed along with the destination.
  ClipBlitRects(dest, clip, source, pictureBounds);
  if (dest.IsEmpty()) return;
  DrawOpacity = textOpacity_;
  glyphPicture_->DrawCel(0, 0, frame, dest.Offset(plane_->GetLeft(), plane_->GetTop()), source);
  // DrawOpacity is shared by all drawing, so it goes back to full for whatever is drawn next.
  DrawOpacity = 255;
}

// Must hold every value the layout depends on; one left out would let an outdated picture be
// drawn. Opacity and the box's position are absent because they are applied when the kept picture
// is drawn.
qorText::GlyphPlacing qorText::CurrentPlacing() const {
  GlyphPlacing p;
  p.text = text_;
  p.picture = glyphPicture_;
  p.colourStamp = glyphPicture_ ? glyphPicture_->GetColourStamp() : 0;
  p.font = font_;
  p.width = rect_.Width();
  p.height = rect_.Height();
  p.boxWidth = boxWidth_;
  p.boxHeight = boxHeight_;
  p.justify = justify_;
  p.xOffset = xOffset_;
  p.yOffset = yOffset_;
  p.caretIndex = caretIndex_;
  p.lineHeight = metrics_.header.lineHeight;
  p.extraWidth = metrics_.header.extraWidth;
  p.extraHeight = metrics_.header.extraHeight;
  p.spacing = metrics_.header.spacing;
  return p;
}

// Both the direct draw and the building of the kept picture go through this, which keeps their
// glyph positions identical. Blanks and newlines are passed to `glyph` too, so the callback has to
// cope with characters that have no glyph.
template <class Glyph>
void qorText::LayOutGlyphs(Glyph&& glyph) {
  const char* text = text_.c_str();
  int32_t y = BlockY(GetTextHeight());
  const int32_t lineHeight = metrics_.header.lineHeight;
  const qorGlyphBox& caretBox = metrics_.glyphs[kCaretGlyph];
  const int32_t caretRoom = caretBox.right - caretBox.left - metrics_.header.extraWidth + metrics_.header.spacing;
  caretX_ = caretY_ = 0;
  for (int32_t start = 0;;) {
    int32_t lineStart, lineEnd, lineWidth;
    NextLine(start, lineStart, lineEnd, lineWidth);
    if (At(text, lineStart) == 0) break;
    lastLineWidth_ = lineWidth;
    int32_t x = LineX(lineWidth);
    for (int32_t i = lineStart; i < lineEnd; ++i) {
      glyph(At(text, i), x, y);
      x += metrics_.Advance(At(text, i));
      // Index 0 never matches here, so its caret place stays (0, 0) and DrawCaret works out x
      // itself. The room is made whether or not the caret is showing, so the text does not shift
      // as it blinks.
      if (caretIndex_ == i + 1) {
        caretX_ = x;
        caretY_ = y;
        x += caretRoom;  // the following characters make room for the caret
      }
    }
    y += lineHeight;
    start = lineEnd;
  }
}

bool qorText::DrawKeptGlyphs(const qorRECT& clip) {
  // An edit box's caret moves with every key: it is drawn glyph by glyph.
  if (!gKeepGlyphs || caretEnabled_ || caretUp_ || caretDown_ || !plane_) return false;
  GlyphPlacing placing = CurrentPlacing();
  // The first draw with a new placing only notes it, the second builds the picture, and later ones
  // replay it.
  if (!(placing == keptPlacing_)) {
    keptPlacing_ = std::move(placing);
    keptBuilt_ = false;
    keptGlyphs_.Reset(0, 0);
    return false;  // a text drawn once may change before it is drawn again
  }
  if (!keptBuilt_) {
    const DecodedCel* sheet = glyphPicture_->GetDecodedCel(0, 0);
    if (!sheet) return false;  // unpacked by the glyphs' next draw
    keptGlyphs_.Reset(rect_.Width(), rect_.Height());
    const qorRECT box(0, 0, rect_.Width(), rect_.Height());
    const qorRECT sheetBounds(0, 0, sheet->width, sheet->height);
    // Clipped to the whole box and not to the dirty part, because the picture must serve later
    // draws of other parts.
    LayOutGlyphs([&](uint8_t c, int32_t x, int32_t y) {
      if (!metrics_.HasGlyph(c)) return;
      qorRECT source = GlyphSource(c);
      qorRECT dest(x, y, x + source.Width(), y + source.Height());
      ClipBlitRects(dest, box, source, sheetBounds);
      if (!dest.IsEmpty()) keptGlyphs_.Add(*sheet, dest, source);
    });
    // A replay skips the layout, so the caret's place is kept with the picture and put back below.
    keptCaretX_ = caretX_;
    keptCaretY_ = caretY_;
    keptBuilt_ = true;
  }
  caretX_ = keptCaretX_;
  caretY_ = keptCaretY_;
  if (PixelBuffer* frame = qorPlane::GetFrameBuffer()) {
    DrawOpacity = textOpacity_;
    // The same clip is given in buffer and in box coordinates: with rect_.left 50 and the plane at
    // 100, columns 60 to 80 go to 160 to 180 and come from 10 to 30.
    keptGlyphs_.Draw(frame, clip.Offset(plane_->GetLeft(), plane_->GetTop()), clip.Offset(-rect_.left, -rect_.top));
    DrawOpacity = 255;
  }
  return true;
}

void qorText::Draw(const qorRECT& dirty) {
  if (!hasText_ || !inited_ || !glyphPicture_ || glyphPicture_->GetCel(0, 0) == nullptr) return;
  qorRect::Draw(dirty);
  const qorRECT clip = rect_.Intersection(dirty);
  if (clip.IsEmpty()) return;
  if (DrawKeptGlyphs(clip)) return;
  lastLineWidth_ = 0;
  LayOutGlyphs([&](uint8_t c, int32_t x, int32_t y) { DrawGlyph(c, x, y, clip); });
  const int32_t lineHeight = metrics_.header.lineHeight;
  // Requests wait until here because they need the caret's place from the layout just done. The
  // point aimed at is the middle of the neighbouring line: with line height 16 and the caret at y
  // 32, up looks at 24 and down at 56. No caret is drawn this time, and where no such line exists
  // the index stays.
  if (caretUp_) {
    caretUp_ = 0;
    SetCaretFromPoint(caretX_, caretY_ - lineHeight / 2);
  } else if (caretDown_) {
    caretDown_ = 0;
    SetCaretFromPoint(caretX_, caretY_ + lineHeight * 3 / 2);
  } else {
    DrawCaret(caretX_, caretY_, clip, lastLineWidth_);
  }
}

void qorText::DrawCaret(int32_t x, int32_t y, const qorRECT& clip, int32_t lastLineWidth) {
  // For index 0 the start of a line of the given width is used, so an empty centred text in a box
  // of 128 shows its caret at 64.
  x = caretIndex_ == 0 ? LineX(lastLineWidth) : x - 1;
  if (caretEnabled_ && caretVisible_) DrawGlyph(kCaretGlyph, x, y, clip);
}

void qorText::DisableCaret() {
  // A caret on screen goes at once rather than at the text's next redraw.
  if (caretVisible_) Invalidate();
  caretEnabled_ = 0;
  caretVisible_ = 0;
}

void qorText::SetCaretVisible(int32_t visible) {
  // Keeps a blink script that is still running from bringing back a caret that has been disabled.
  if (!caretEnabled_) return;
  caretVisible_ = visible;
  Invalidate();
}

void qorText::SetCaretFromPoint(int32_t px, int32_t py) {
  if (!hasText_ || text_.empty()) return;
  const char* text = text_.c_str();
  const int32_t length = static_cast<int32_t>(text_.size());
  const int32_t lineHeight = metrics_.header.lineHeight;
  int32_t y = BlockY(GetTextHeight());
  for (int32_t start = 0;; y += lineHeight) {
    int32_t lineStart, lineEnd, lineWidth;
    NextLine(start, lineStart, lineEnd, lineWidth);
    if (At(text, lineStart) == 0) return;
    start = lineEnd;
    // Both edges count, so a point on the border of two lines belongs to the upper one.
    if (py < y || py > y + lineHeight) continue;
    int32_t x = LineX(lineWidth);
    for (int32_t i = lineStart; i < lineEnd; ++i) {
      const uint8_t c = At(text, i);
      const int32_t end = x + metrics_.DrawnWidth(c);
      if (px >= x && px <= end) {
        // The nearer side of the glyph wins: for one drawn from 20 to 30, x 24 puts the caret
        // before it and 25 after it.
        caretIndex_ = px < (x + end) / 2 ? i : i + 1;
        return;
      }
      // Only the end of the whole text catches points to its right; beyond the end of an earlier
      // line the caret stays where it was.
      if (i == length - 1 && px > end) {
        caretIndex_ = i + 1;
        return;
      }
      x += metrics_.Advance(c);
    }
    return;  // only the first line whose band holds the point is searched
  }
}

// State 0 shows the caret and any other state hides it and names 0 as the next, which closes the
// loop.
void CaretScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  if (state == 0) {
    if (text_) text_->SetCaretVisible(1);
    WakeAfter(kBlinkTicks);
  } else {
    if (text_) text_->SetCaretVisible(0);
    WakeAfter(kBlinkTicks);
    SetNextState(0);
  }
}
