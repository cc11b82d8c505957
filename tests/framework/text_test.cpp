// Texts and fonts: word wrap, measuring, font loading and its bounds,
// justification, background, clipping, the caret and its placement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/qorText.h"
#include "tests/support/World.h"

namespace {

using world::WorldTest;

constexpr int32_t kFont = 2;
constexpr int32_t kGlyphPicture = 5000;
constexpr uint32_t kGlyph = world::kGlyphColour;

/// Metrics of the standard test font without any resource: printable
/// characters 4 wide, ' ' 2, 'W' 8, '\n' 0.
qorFontMetrics StandardMetrics() {
  // A box's right edge is inclusive, so the advance is right - left + 1. For 'a' that is 13 - 10 +
  // 1 = 4, and for '\n' the right edge is 9, one before the left, which gives 0.
  qorFontMetrics m;
  m.header.glyphCount = 128;
  m.header.lineHeight = 10;
  for (int c = 0; c < 128; ++c) {
    const int width = c == ' ' ? 2 : c == 'W' ? 8 : c == '\n' ? 0 : 4;
    m.glyphs[c] = qorGlyphBox{0, 10, 5, static_cast<uint16_t>(10 + width - 1)};
  }
  return m;
}

/// The lines of `text` wrapped at `width`.
std::vector<std::string> Wrap(const char* text, int32_t width) {
  // Each entry is the line's characters, a slash and its width. The next search starts at lineEnd,
  // and WrapLine moves lineStart past dropped blanks, so the end of the text is tested at
  // lineStart. The loop ends only if each line takes at least one character.
  const qorFontMetrics m = StandardMetrics();
  std::vector<std::string> lines;
  for (int32_t start = 0;;) {
    int32_t lineStart, lineEnd, lineWidth;
    qorText::WrapLine(text, m, width, start, lineStart, lineEnd, lineWidth);
    if (text[lineStart] == 0) break;
    lines.push_back(std::string(text + lineStart, text + lineEnd) + "/" + std::to_string(lineWidth));
    start = lineEnd;
  }
  return lines;
}

TEST(WordWrapTest, Table) {
  struct Case {
    const char* name;
    const char* text;
    int32_t width;
    std::vector<std::string> lines;
  };
  // Widths sit at the limits. "abc def" needs 12 + 2 + 12 = 26 and fits in exactly 26; at 18 there
  // is room for 12 + 2 + 4, but the break goes back to the blank. A newline belongs to the line it
  // ends and adds no width. A 'W' (8) in a box of 6 still gets a line, with width 0, so wrapping
  // moves on.
  const Case cases[] = {
      // Wide enough for "abc", the blank and one letter: the blank is dropped at the wrap.
      {"blank at the wrap", "abc def", 18, {"abc/12", "def/12"}},
      {"everything fits", "abc def", 26, {"abc def/26"}},
      {"word longer than the box", "abcdefgh", 10, {"ab/8", "cd/8", "ef/8", "gh/8"}},
      {"long word after a short one", "ab cdefghij", 12, {"ab/8", "cde/12", "fgh/12", "ij/8"}},
      {"newline whatever the width", "ab\ncd", 100, {"ab\n/8", "cd/8"}},
      {"leading blanks of the first line stay", "  ab cd", 13, {"  ab/12", "cd/8"}},
      {"leading blanks after a wrap go", "ab   cd", 8, {"ab/8", "cd/8"}},
      {"blanks after a newline go too", "ab\n  cd", 100, {"ab\n/8", "cd/8"}},
      {"a character wider than the box", "aWa", 6, {"a/4", "W/0", "a/4"}},
      {"break at the last blank", "a b c d", 14, {"a b/10", "c d/10"}},
      {"trailing newline makes no line", "ab\n", 100, {"ab\n/8"}},
      {"empty text", "", 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.name;
}

class TextTest : public WorldTest {
 protected:
  // The font must exist before a text is made, because a text whose font is missing falls back to
  // another.
  TextTest() { MakeStandardFont(kFont, kGlyphPicture); }

  /// A shown text of the base plane at (x, y) with box w x h.
  qorText* Make(const char* text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t justify = 5) {
    auto* t = new qorText();
    t->InitWithText(kFont, text, w, h, x, y, 0, justify);
    t->Show();
    return t;
  }

  /// The bounding box of the glyph-coloured pixels in `area`; empty when none.
  qorRECT GlyphBounds(const qorRECT& area) {
    // The rectangle starts inside out so the first hit sets all four edges. Right and bottom are
    // exclusive, hence the + 1; a right edge still at -1 means no pixel matched.
    qorRECT r(10000, 10000, -1, -1);
    for (int32_t y = area.top; y < area.bottom; ++y) {
      for (int32_t x = area.left; x < area.right; ++x) {
        if (FramePixel(x, y) != kGlyph) continue;
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
    }
    return r.right < 0 ? qorRECT() : r;
  }
};

TEST_F(TextTest, JustificationPlacesTheTextInItsBox) {
  struct Case {
    const char* name;
    int32_t justify;
    int32_t x, y;  // top-left of the drawn "ab" (8 x 6) in a 40 x 30 box at (100, 100)
  };
  // The expected places follow from the box and the text: right is 100 + 40 - 8 = 132, centre 100
  // + (40 - 8) / 2 = 116. Vertically the line height of 10 counts, not the 6 glyph rows: middle is
  // 100 + (30 - 10) / 2 = 110 and bottom 100 + 30 - 10 = 120.
  const Case cases[] = {
      {"left top", 0x05, 100, 100},     {"right top", 0x06, 132, 100},  {"left middle", 0x11, 100, 110},
      {"right middle", 0x12, 132, 110}, {"centre top", 0x24, 116, 100}, {"centre both", 0x30, 116, 110},
      {"left bottom", 0x09, 100, 120},
  };
  for (const Case& c : cases) {
    qorText* text = Make("ab", 100, 100, 40, 30, c.justify);
    Redraw();
    EXPECT_EQ(GlyphBounds(qorRECT(90, 90, 150, 140)), qorRECT(c.x, c.y, c.x + 8, c.y + 6)) << c.name;
    // Hiding and flushing before the delete clears the pixels, so the next row measures only its
    // own text.
    text->Hide();
    Flush();
    delete text;
  }
}

TEST_F(TextTest, OffsetsShiftTheTextAndTheBoxClipsIt) {
  qorText* text = Make("ab", 100, 100, 40, 30);
  text->SetTextOffset(3, 27);
  Flush();
  // Rows 127..132 would be drawn; the box ends at 130.
  EXPECT_EQ(GlyphBounds(qorRECT(90, 90, 150, 140)), qorRECT(103, 127, 111, 130));
}

TEST_F(TextTest, WrappedLinesDrawOneBelowTheOther) {
  Make("ab   cd", 0, 0, 8, 40);
  Flush();
  EXPECT_EQ(GlyphBounds(qorRECT(0, 0, 40, 9)), qorRECT(0, 0, 8, 6));
  // The second line starts one line height (10) down, and the three blanks at the wrap leave no
  // indent.
  EXPECT_EQ(GlyphBounds(qorRECT(0, 9, 40, 40)), qorRECT(0, 10, 8, 16));
}

TEST_F(TextTest, LeadingBlanksOfTheTextAreDrawn) {
  Make("  ab", 0, 0, 60, 20);
  Flush();
  // Two blanks of 2 move the first glyph to x = 4.
  EXPECT_EQ(GlyphBounds(qorRECT(0, 0, 60, 20)), qorRECT(4, 0, 12, 6));
}

TEST_F(TextTest, BackgroundOnlyOnceAStringIsGiven) {
  // Set up piece by piece, because InitWithText would already give it a string.
  auto* text = new qorText();
  text->SetFont(kFont);
  text->Init();
  text->SetWidth(20);
  text->SetHeight(12);
  text->SetBackColour(0x30, 0x60, 0x90);
  text->Show();
  Flush();
  EXPECT_EQ(FramePixel(5, 5), 0u) << "never given a string: nothing drawn";
  text->SetText(nullptr);  // null is the empty string
  EXPECT_TRUE(text->HasText());
  Flush();
  EXPECT_EQ(FramePixel(5, 5), 0x306090u);
  EXPECT_EQ(FramePixel(19, 11), 0x306090u);
  // The box is 20 x 12, so column 19 is its last and column 20 lies outside.
  EXPECT_EQ(FramePixel(20, 11), 0u);
  text->SetBackColourValue(0);
  Redraw();
  EXPECT_EQ(FramePixel(5, 5), 0u) << "black is no background";
}

TEST_F(TextTest, OpacityZeroDrawsNoGlyphs) {
  qorText* text = Make("ab", 0, 0, 40, 20);
  text->SetOpacity(0);
  Flush();
  EXPECT_EQ(CountPixels(qorRECT(0, 0, 40, 20), kGlyph), 0);
  text->SetOpacity(255);
  Flush();
  // Two glyphs of 4 x 6 pixels make 48.
  EXPECT_EQ(CountPixels(qorRECT(0, 0, 40, 20), kGlyph), 48);
}

TEST_F(TextTest, MeasuringWrappedAndEmptyTexts) {
  MakeFont(7, 5001, {{'a', 4}, {' ', 2}}, 6, 11, 0, 3);
  qorText text;
  text.SetFont(7);
  text.SetWidth(18);
  int32_t w = -1, h = -1;
  text.MeasureText("aa aa aa", w, h);
  // The third "aa" would need 18 + 2 + 8 = 28, so it wraps and the height is two lines of 11.
  EXPECT_EQ(w, 18 - 3);  // "aa aa" is 18 wide, less the extra width
  EXPECT_EQ(h, 22);
  text.MeasureText("", w, h);
  // The extra width is taken off even when there is nothing to measure, so an empty text answers 0
  // - 3, and still one line of height. Callers must expect a negative width.
  EXPECT_EQ(w, -3);
  EXPECT_EQ(h, 11);
  text.SetText("aa");
  EXPECT_EQ(text.GetTextWidth(), 5);
  EXPECT_EQ(text.GetTextHeight(), 11);
}

TEST_F(TextTest, RawWidthCountsANewlineAsABlank) {
  qorText text;
  text.SetFont(kFont);
  text.SetText("ab\ncd");
  // Four letters make 16 and the newline adds the 2 of a blank, although wrapping gives it no
  // width.
  EXPECT_EQ(text.GetRawTextWidth(), 18);
}

TEST_F(TextTest, SetTextFittedShortensFromTheEnd) {
  qorText text;
  text.SetFont(kFont);
  text.SetWidth(20);
  text.SetTextFitted("abcdefgh");
  EXPECT_STREQ(text.GetText(), "abcd");  // "abcde" is 20 wide: not below the box width
  // At 300 characters the text is kept whole, though it is far wider than the box: fitting is not
  // applied to a text this long.
  const std::string longText(300, 'x');
  text.SetTextFitted(longText.c_str());
  EXPECT_EQ(std::string(text.GetText()), longText);
}

TEST_F(TextTest, MissingFontLoadsFontTwoAndTheSameFontLoadsNothing) {
  MakeFont(9, 5002, {{'a', 7}}, 6, 14);
  qorText text;
  EXPECT_EQ(text.GetFont(), 2);
  text.SetFont(9);
  EXPECT_EQ(text.GetFont(), 9);
  EXPECT_EQ(text.GetLineHeight(), 14);
  text.SetLineHeight(30);
  text.SetFont(9);  // already loaded: the override waits for the next load
  EXPECT_EQ(text.GetLineHeight(), 14);
  // The fallback to font 2 is itself a load, so it picks up the waiting height of 30.
  text.SetFont(44);  // there is no font 44
  EXPECT_EQ(text.GetFont(), 2);
  EXPECT_EQ(text.GetLineHeight(), 30);
}

TEST_F(TextTest, FontPayloadBounds) {
  using Bytes = std::vector<uint8_t>;
  // Builds a payload of a 12-byte header, with the claimed count in its last two bytes, low byte
  // first, then 8 bytes for each box. Count and boxes are separate arguments so that the header
  // can claim more than follows.
  auto font = [](uint16_t count, uint32_t boxes) {
    Bytes f = {0x88, 0x13, 0, 0, 0, 0, 0, 0, 10, 0, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
    for (uint32_t i = 0; i < boxes; ++i) {
      const uint8_t box[8] = {0, 0, 0, 0, 5, 0, static_cast<uint8_t>(i % 7), 0};  // left 0, right i % 7
      f.insert(f.end(), box, box + 8);
    }
    return f;
  };
  qorFontMetrics m;
  Bytes big = font(300, 300);
  ASSERT_TRUE(m.Parse(big.data(), static_cast<uint32_t>(big.size())));
  EXPECT_EQ(m.header.glyphCount, 256) << "only character codes 0 to 255 are used";
  EXPECT_EQ(m.Advance(255), 255 % 7 + 1);
  Bytes cut = font(100, 10);
  // 12 + 80 - 3 = 89 bytes leave 77 after the header, which is nine whole boxes; the tenth is cut
  // and so advances 0.
  ASSERT_TRUE(m.Parse(cut.data(), static_cast<uint32_t>(cut.size() - 3)));
  EXPECT_EQ(m.header.glyphCount, 9) << "only the boxes the payload holds";
  EXPECT_EQ(m.Advance(9), 0);
  // One byte short of a header: Parse fails and also clears the count left by the parse before.
  EXPECT_FALSE(m.Parse(cut.data(), 11));
  EXPECT_EQ(m.header.glyphCount, 0);
}

TEST_F(TextTest, CharacterWithoutGlyphDrawsAndAdvancesNothing) {
  // The last argument ends the glyphs at 'b', so codes 0x7f and 0xc8 have none.
  MakeFont(8, 5003, {{'a', 4}, {'b', 4}}, 6, 10, 0, 0, 'b' + 1);
  qorText* text = new qorText();
  // The literal is split before "b" because a hex escape takes every hex digit that follows it.
  text->InitWithText(8, "a\xc8\x7f" "b", 60, 20, 0, 0, 0, 5);
  text->Show();
  EXPECT_EQ(text->GetRawTextWidth(), 8);
  Flush();
  EXPECT_EQ(GlyphBounds(qorRECT(0, 0, 60, 20)), qorRECT(0, 0, 8, 6));
}

TEST_F(TextTest, CaretFromAPoint) {
  qorText* text = Make("abcd\nef", 0, 0, 60, 40);
  struct Case {
    int32_t x, y, index;
  };
  // Character i spans x 4i .. 4i + 4 (inclusive); the left half puts the caret before it.
  const Case cases[] = {{1, 3, 0}, {3, 3, 1}, {4, 3, 1}, {9, 0, 2}, {14, 10, 4}, {1, 12, 5},
                        {6, 15, 7}, {30, 15, 7}, {30, 3, 7}, {5, 35, 7}};
  for (const Case& c : cases) {
    text->SetCaretFromPoint(c.x, c.y);
    EXPECT_EQ(text->GetCaretIndex(), c.index) << c.x << "," << c.y;
  }
  // An index no match at this point would give, so an unchanged caret can be told from a moved
  // one.
  text->SetCaretIndex(3);
  text->SetCaretFromPoint(30, 5);  // beyond a line that is not the last of the text: no match
  EXPECT_EQ(text->GetCaretIndex(), 3);
}

TEST_F(TextTest, CaretIsDrawnWhenEnabledAndVisible) {
  // Two blanks leave columns 4 to 7 free of letters, so any glyph pixel there is the caret's.
  qorText* text = Make("a  b", 0, 0, 60, 20);
  text->SetCaretIndex(2);
  Flush();
  EXPECT_EQ(CountPixels(qorRECT(0, 0, 60, 20), kGlyph), 48);
  text->SetCaretVisible(1);  // not enabled: ignored
  EXPECT_FALSE(text->IsCaretVisible());
  // Enabling must come first, as a request to show a disabled caret is dropped, not remembered.
  text->EnableCaret();
  text->SetCaretVisible(1);
  Flush();
  // "a" 0..3, blanks 4..7, caret glyph one left of the pen after the first blank.
  EXPECT_EQ(text->GetCaretX(), 6);
  EXPECT_EQ(GlyphBounds(qorRECT(4, 0, 8, 20)), qorRECT(5, 0, 6, 6));
  text->DisableCaret();
  Redraw();
  EXPECT_EQ(GlyphBounds(qorRECT(4, 0, 8, 20)), qorRECT());
}

TEST_F(TextTest, CaretAtIndexZeroOfAMiddledTextIsAtTheTop) {
  qorText* text = Make("ab", 0, 0, 40, 30, 0x11);
  text->EnableCaret();
  text->SetCaretVisible(1);
  Flush();
  // The text line is centred at row 10, while the caret at index 0 stands at row 0. The two areas
  // meet at row 8 to measure them apart.
  EXPECT_EQ(GlyphBounds(qorRECT(0, 0, 40, 8)), qorRECT(0, 0, 1, 6));
  EXPECT_EQ(GlyphBounds(qorRECT(0, 8, 40, 30)), qorRECT(0, 10, 8, 16));
}

TEST_F(TextTest, CaretUpAndDownRequestsMoveBetweenLines) {
  qorText* text = Make("abcd\nefgh", 0, 0, 60, 40);
  text->SetCaretIndex(7);  // before "g"
  // The request is carried out by the time the text has been drawn, so the index is read only
  // after Flush. "g" and "c" both start at x = 8, hence 7 becomes 2 and later 7 again.
  text->RequestCaretUp();
  Flush();
  EXPECT_EQ(text->GetCaretIndex(), 2);
  text->RequestCaretDown();
  // The text has been drawn by now, so it is invalidated to have the second request handled in a
  // new drawing.
  text->Invalidate();
  Flush();
  EXPECT_EQ(text->GetCaretIndex(), 7);
}

TEST_F(TextTest, CaretScriptBlinksEveryHalfSecond) {
  qorText* text = Make("ab", 0, 0, 40, 20);
  // Without this the script's calls to show the caret would be ignored and every sample would be
  // 0.
  text->EnableCaret();
  CaretScript script(text);
  script.Attach(text);
  std::vector<int32_t> seen;
  // Step comes before Frame, so seen[i] is the state after i frames. 95 rounds reach the third
  // change, at 90.
  for (int32_t i = 0; i < 95; ++i) {
    script.Step();
    seen.push_back(text->IsCaretVisible());
    Frame();
  }
  // Visible from the first step for 30 ticks, hidden for 30, then visible again.
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[29], 1);
  EXPECT_EQ(seen[30], 0);
  EXPECT_EQ(seen[59], 0);
  EXPECT_EQ(seen[60], 1);
  EXPECT_EQ(seen[90], 0);
}

}  // namespace
