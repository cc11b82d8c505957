#pragma once
// A text box: a drawn rectangle (its background) that draws a string with a
// bitmap font, wrapped at word boundaries to the width of its box and justified
// horizontally and vertically; it can show a caret for editing and measures
// texts for layout. Button labels, dialog texts, list rows, menu items and the
// edit box are texts. CaretScript blinks a text's caret.

#include <cstdint>
#include <string>

#include "framework/qorDrawnRect.h"
#include "framework/qorFont.h"
#include "framework/qorScript.h"
#include "framework/qorSpanPicture.h"

class ResourceManager;
class TSprite;

class qorText : public qorRect {
 public:
  // Justify flags: one horizontal and one vertical.
  static constexpr int32_t kJustifyLeft = 1;
  static constexpr int32_t kJustifyRight = 2;
  static constexpr int32_t kJustifyTop = 4;
  static constexpr int32_t kJustifyBottom = 8;
  static constexpr int32_t kJustifyMiddle = 0x10;
  static constexpr int32_t kJustifyCentre = 0x20;
  /// The font every text starts with, and the one a missing font falls back to.
  static constexpr int32_t kDefaultFont = 2;
  static constexpr int32_t kDefaultWidth = 128;
  static constexpr int32_t kDefaultHeight = 64;
  /// SetTextFitted shortens only texts shorter than this.
  static constexpr size_t kFittedMaxLength = 255;

  /// No text, box 128 x 64, left and top justified, font 2 loaded.
  qorText();
  /// Releases the glyph picture.
  ~qorText() override;

  /// Joins the plane and invalidates the box.
  void Init() override;
  /// Background, then the wrapped lines, then the caret.
  void Draw(const qorRECT& dirty) override;
  /// Copies the string (null is taken as ""); an equal string changes nothing.
  virtual void SetText(const char* text);
  /// The text, or "" when there is none.
  virtual const char* GetText();
  bool HasText() const { return hasText_; }

  /// SetFont, SetText, InitAt, SetWidth, SetHeight, SetJustify, in this order.
  void InitWithText(int32_t font, const char* text, int32_t width, int32_t height, int32_t x, int32_t y,
                    int32_t priority, int32_t justify);
  /// Sets the text, then (for strings under 255 characters) drops characters
  /// from its end while its one-line width is not below the box width.
  void SetTextFitted(const char* text);

  /// Loads FONT resource `font` and its glyph picture from the default resource
  /// manager; a missing font loads font 2 instead. Nothing when already loaded.
  void SetFont(int32_t font);
  int32_t GetFont() const { return font_; }
  /// A line height that replaces the font's at the next SetFont (-1: none).
  void SetLineHeight(int32_t height) { lineHeightOverride_ = height; }
  int32_t GetLineHeight() const { return metrics_.header.lineHeight; }
  const qorFontMetrics& GetMetrics() const { return metrics_; }

  /// The box size; the wrap width is the box width.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  int32_t GetBoxWidth() const { return boxWidth_; }
  int32_t GetBoxHeight() const { return boxHeight_; }
  void SetJustify(int32_t flags);
  int32_t GetJustify() const { return justify_; }
  /// Shifts the text inside its box.
  void SetTextOffset(int32_t dx, int32_t dy);

  /// The background colour; black means none.
  void SetBackColour(uint8_t red, uint8_t green, uint8_t blue);
  void SetBackColourValue(uint32_t rgb);
  /// Opacity of the background and of the glyphs.
  void SetOpacity(uint8_t opacity);
  uint8_t GetTextOpacity() const { return textOpacity_; }

  /// The width of the whole text on one line (a newline counts as a blank).
  int32_t GetRawTextWidth();
  /// Word wrap of the stored text from `start`: the next line's first and
  /// one-past-last character and its width.
  void NextLine(int32_t start, int32_t& lineStart, int32_t& lineEnd, int32_t& lineWidth);
  /// The widest wrapped line of `text` less the font's extra width, and the
  /// number of lines (at least 1) times the line height.
  void MeasureText(const char* text, int32_t& width, int32_t& height);
  int32_t GetTextWidth();
  int32_t GetTextHeight();

  void EnableCaret() { caretEnabled_ = 1; }
  void DisableCaret();
  void SetCaretVisible(int32_t visible);
  int32_t IsCaretEnabled() const { return caretEnabled_; }
  int32_t IsCaretVisible() const { return caretVisible_; }
  /// The index of the character the caret stands before.
  void SetCaretIndex(int32_t index) { caretIndex_ = index; }
  int32_t GetCaretIndex() const { return caretIndex_; }
  /// The next draw moves the caret to the line above / below.
  void RequestCaretUp() { caretUp_ = 1; }
  void RequestCaretDown() { caretDown_ = 1; }
  /// Draws the caret ('|') at (x, y) of the box when enabled and visible.
  void DrawCaret(int32_t x, int32_t y, const qorRECT& clip, int32_t lastLineWidth);
  /// Puts the caret before the character under (x, y) of the box.
  void SetCaretFromPoint(int32_t x, int32_t y);
  /// The caret's place in the box as the latest draw found it.
  int32_t GetCaretX() const { return caretX_; }
  int32_t GetCaretY() const { return caretY_; }

  /// Whether texts keep a picture of their glyphs between changes (on unless
  /// turned off; off draws every glyph every time, the same pixels).
  static void SetKeepGlyphs(bool on);
  static bool KeepsGlyphs();

  /// Word wrap of any string with these metrics and this wrap width.
  static void WrapLine(const char* text, const qorFontMetrics& metrics, int32_t wrapWidth, int32_t start,
                       int32_t& lineStart, int32_t& lineEnd, int32_t& lineWidth);

 protected:
  /// Start of a line of `width` in the box by the horizontal flag, plus the offset.
  int32_t LineX(int32_t width) const;
  /// Start of a block of `height` by the vertical flag, plus the offset.
  int32_t BlockY(int32_t height) const;
  /// Draws the glyph of `c` at (x, y) of the box, clipped to `clip`.
  void DrawGlyph(uint8_t c, int32_t x, int32_t y, const qorRECT& clip);
  /// The glyph's rectangle in the glyph picture, its extra width and height in.
  qorRECT GlyphSource(uint8_t c) const;
  void ReleaseGlyphs();

 private:
  /// What places the glyphs: while none of it changes, the glyphs drawn last
  /// are drawn again from the picture kept of them.
  struct GlyphPlacing {
    std::string text;
    const TSprite* picture = nullptr;
    uint64_t colourStamp = 0;
    int32_t font = -1, width = 0, height = 0, boxWidth = 0, boxHeight = 0, justify = 0, xOffset = 0, yOffset = 0;
    int32_t caretIndex = 0, lineHeight = 0, extraWidth = 0, extraHeight = 0, spacing = 0;
    bool operator==(const GlyphPlacing&) const = default;
  };
  GlyphPlacing CurrentPlacing() const;
  /// Calls `glyph(c, x, y)` for every character of the wrapped lines, where it
  /// stands in the box, and records the caret's place.
  template <class Glyph>
  void LayOutGlyphs(Glyph&& glyph);
  /// Draws the clipped part from the kept picture of the glyphs (made on the
  /// second draw with the same placing); false to draw glyph by glyph.
  bool DrawKeptGlyphs(const qorRECT& clip);

  GlyphPlacing keptPlacing_;
  qorSpanPicture keptGlyphs_;
  bool keptBuilt_ = false;
  int32_t keptCaretX_ = 0;
  int32_t keptCaretY_ = 0;
  int32_t lastLineWidth_ = 0;

 protected:

  uint8_t backRed_ = 0;
  uint8_t backGreen_ = 0;
  uint8_t backBlue_ = 0;
  int32_t boxWidth_ = 0;
  int32_t boxHeight_ = 0;
  std::string text_;
  bool hasText_ = false;
  qorFontMetrics metrics_;
  int32_t justify_ = kJustifyLeft | kJustifyTop;
  int32_t font_ = -1;
  int32_t lineHeightOverride_ = -1;
  TSprite* glyphPicture_ = nullptr;
  uint8_t textOpacity_ = 255;
  int32_t xOffset_ = 0;
  int32_t yOffset_ = 0;
  int32_t caretEnabled_ = 0;
  int32_t caretVisible_ = 0;
  int32_t caretIndex_ = 0;
  int32_t caretUp_ = 0;
  int32_t caretDown_ = 0;
  int32_t caretX_ = 0;
  int32_t caretY_ = 0;
};

/// Blinks a text's caret: shown for half a second, hidden for half a second,
/// for as long as the script runs.
class CaretScript : public qorScript {
 public:
  static constexpr int32_t kBlinkTicks = 30;

  explicit CaretScript(qorText* text) : text_(text) {}
  void EnterState(int32_t state) override;
  qorText* GetText() const { return text_; }

 private:
  qorText* text_;
};
