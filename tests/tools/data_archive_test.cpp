// The data the build made (build/data/quarro4.prf): every font the game's texts
// ask for, each fitting the boxes it is laid out in, and the pictures the
// framework's controls draw, with the cels they use and sized for their labels
// and the places the dialogs give them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/data/GlyphFont.h"
#include "tools/data/PictureCodec.h"

namespace {

class DataArchive : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    archive_ = new PRF;
    archive_->Open(TAVLO_DATA_DIR "/quarro4.prf", "rb");
  }
  static void TearDownTestSuite() {
    delete archive_;
    archive_ = nullptr;
  }
  static std::vector<uint8_t> Payload(int32_t type, int32_t id) {
    std::vector<uint8_t> out;
    archive_->ReadBytes(ResourceTag(type), static_cast<uint32_t>(id), &out);
    return out;
  }
  static FontHeader Font(int32_t id) {
    FontHeader h;
    EXPECT_TRUE(ReadFontPayload(Payload(kResFont, id), &h)) << "FONT " << id;
    return h;
  }
  static int32_t Width(const FontHeader& h, const std::string& text) {
    int32_t w = 0;
    for (unsigned char c : text) w += c < h.boxes.size() ? h.boxes[c].right - h.boxes[c].left + 1 + h.spacing : 0;
    return w;
  }
  static int32_t BoxHeight(const FontHeader& h) { return h.boxes.empty() ? 0 : h.boxes[' '].bottom - h.boxes[' '].top + 1; }
  static PRF* archive_;
};
PRF* DataArchive::archive_ = nullptr;

/// Every FONT number the game's texts, labels, rows and menus use.
constexpr int32_t kGameFonts[] = {1,  2,  3,  4,  5,  31, 32, 33, 35, 36, 37, 40, 42, 43, 44, 45, 46,
                                  47, 48, 49, 50, 51, 52, 53, 55, 56, 58, 59, 60, 61, 62, 64, 108, 110};

TEST_F(DataArchive, EveryFontExistsWithItsGlyphSheet) {
  ASSERT_TRUE(archive_->IsOpen()) << "the data build did not write " TAVLO_DATA_DIR "/quarro4.prf";
  for (int32_t id : kGameFonts) {
    SCOPED_TRACE("FONT " + std::to_string(id));
    const FontHeader h = Font(id);
    ASSERT_EQ(h.boxes.size(), 256u);
    EXPECT_GT(h.lineHeight, 0);
    TexLayout sheet;
    ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, h.glyphPicture), &sheet)) << "glyph sheet " << h.glyphPicture;
    ASSERT_EQ(sheet.loops.size(), 1u);
    ASSERT_EQ(sheet.loops[0].size(), 1u);
    for (const GlyphBox& b : h.boxes) {
      ASSERT_LT(b.right + h.extraWidth, sheet.loops[0][0].width);
      ASSERT_LT(b.bottom + h.extraHeight, sheet.loops[0][0].height);
    }
    // The caret is the '|' glyph: it must draw.
    EXPECT_GT(h.boxes['|'].right, h.boxes['|'].left - 1);
  }
}

TEST_F(DataArchive, FontsFitTheBoxesTheyAreLaidOutIn) {
  struct Case {
    int32_t font;
    int32_t boxHeight;      // the text boxes' height in that font
    const char* text;       // a text the game sets in it
    int32_t boxWidth;       // the room the text has
  };
  const Case cases[] = {
      {35, 23, "Surrender", 58},           // a blackjack action on the 62-pixel push button
      {35, 23, "Duplicate", 58},           // a keno dialog button
      {36, 23, "Continue", 58},
      {51, 23, "Delete", 58},
      {37, 15, "Reset my character and clear my statistics", 300},  // check-box label on one row
      {49, 15, "Rebecca", 120},            // a selected list row, rows 15 apart
      // Menu items: the item's width less the text's offset of 10 (and the cascade
      // arrow's 10 for items with a submenu).
      {47, 20, "Start Chat Line   [Enter]", 115 - 10},
      {47, 20, "Place Last Bets  Space", 133 - 10},
      {47, 20, "About Pai Gow Poker...", 138 - 10},
      {58, 20, "About Dovur Ode Rova...", 154 - 10},
      {64, 20, "Double Red, White & Blue", 175 - 20},
      {47, 20, "Tutorial Character", 138 - 20},
      {47, 85, "Are you sure you want to quit", 187},  // the message box's text
      {32, 20, "Setup Wizard for Rebecca", 224 - 20},  // title on the drag bar
      {4, 15, "$1,000,000", 65},           // a bet tag
      {4, 15, "Amount to Call:", 90},
      {40, 15, "1234 5678 9012 3456", 200},  // the credit card's number
      {2, 25, "Hold", 55},
      {5, 20, "..Holdem Tutorial Hint Text goes here..", 640},
      {56, 20, "$1,000,000", 83},          // a seat's caption line
      {61, 15, "$100,000", 110},           // horse race bet amount
      {62, 15, "99-1", 85},                // odds board
      {31, 15, "$250,000", 140},           // keno pay-table row
      {42, 25, "1000000", 80},             // video poker credit count
      {43, 27, "$100", 88},                // keno ticket cost
      {44, 17, "1 - 100", 107},            // keno game range
      {45, 20, "Jasper", 82},
      {33, 23, "12/99", 100},
      {52, 25, "1 - 100", 130},
      {55, 24, "100", 50},
      {59, 34, "Rebecca Morgan", 102},            // a hall of fame name
      {60, 35, "WON $25,000,000", 400},
      {108, 15, "Saved face", 262},
      {110, 15, "Saved face", 262},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("FONT " + std::to_string(c.font) + " \"" + c.text + "\"");
    const FontHeader h = Font(c.font);
    EXPECT_LE(BoxHeight(h), c.boxHeight) << "the letters are taller than their box";
    EXPECT_LE(Width(h, c.text), c.boxWidth) << "the text is wider than its room";
  }
  // Slot meter digits: each in its own 12 x 18 box.
  const FontHeader meter = Font(46);
  for (char d = '0'; d <= '9'; ++d) EXPECT_LE(Width(meter, std::string(1, d)), 12) << d;
  EXPECT_LE(BoxHeight(meter), 18);
}

TEST_F(DataArchive, FontsOfOneTextInItsStatesShareTheirWidths) {
  // A label or row changes font with its state; its text must not move or reflow.
  const std::pair<int32_t, int32_t> pairs[] = {{35, 36}, {35, 51}, {37, 48}, {37, 49},
                                               {37, 50}, {47, 58}, {47, 64}, {2, 3}};
  for (auto [a, b] : pairs) {
    const FontHeader fa = Font(a), fb = Font(b);
    ASSERT_EQ(fa.boxes.size(), fb.boxes.size());
    for (size_t c = 0; c < fa.boxes.size(); ++c)
      ASSERT_EQ(fa.boxes[c].right - fa.boxes[c].left, fb.boxes[c].right - fb.boxes[c].left)
          << "FONT " << a << " and " << b << ", code " << c;
    EXPECT_EQ(fa.lineHeight, fb.lineHeight);
  }
}

TEST_F(DataArchive, ControlPicturesHaveTheCelsTheControlsUse) {
  struct Case {
    int32_t view;
    size_t cels;  // cels of loop 0
    int32_t width, height;  // of every cel; 0 = not checked
  };
  const Case cases[] = {
      {1003, 8, 62, 23},   // push button: 0-3 plain, 4-7 default button
      {1001, 8, 13, 13},   // check box: 0-3 unchecked, 4-7 checked
      {1063, 8, 13, 13},   // radio button
      {1004, 8, 64, 15},   // page tab in its row: 0 normal, 1 disabled; 4, 5 the same selected
      {1060, 8, 66, 19},   // selected page tab: 4 normal, 5 disabled
      {1048, 4, 123, 17},  {6003, 4, 88, 17},   // drop buttons
      {1085, 1, 224, 170}, // message box
      {25022, 4, 16, 16},  {25019, 4, 16, 16}, {25021, 1, 16, 0},  // vertical scroll bar
      {25098, 4, 16, 16},  {25099, 4, 16, 16}, {25100, 1, 0, 16},  // horizontal scroll bar
      {1055, 1, 0, 0},     {1084, 1, 0, 0},    {1082, 1, 0, 0},    // menu cascade arrows
      {1248, 4, 0, 0},     // menu check mark: cels 0, 2 and 3 are used
      {1009, 1, 0, 0},     {1059, 1, 0, 0},    // slider knob and track
      {1256, 1, 0, 0},     // loading picture
      {2, 1, 0, 0},        // the edit box's caret holder
      {103, 3, 0, 0},      // window icon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("TEX " + std::to_string(c.view));
    TexLayout layout;
    ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, c.view), &layout));
    ASSERT_EQ(layout.loops.size(), 1u);
    ASSERT_EQ(layout.loops[0].size(), c.cels);
    for (const auto& cel : layout.loops[0]) {
      if (c.width) {
        EXPECT_EQ(cel.width, c.width);
      }
      if (c.height) {
        EXPECT_EQ(cel.height, c.height);
      }
    }
  }
  // The three menu arrows replace each other in one place.
  TexLayout a, b, d;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1055), &a));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1084), &b));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1082), &d));
  EXPECT_EQ(a.loops[0][0].width, b.loops[0][0].width);
  EXPECT_EQ(a.loops[0][0].height, d.loops[0][0].height);
  // The arrow sits 8 pixels from the item's right edge; the check mark fits the
  // 10 pixels before the item's text and the 20-pixel item below y + 5.
  EXPECT_LE(a.loops[0][0].width, 8);
  TexLayout mark;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1248), &mark));
  EXPECT_LE(mark.loops[0][0].width, 9);
  EXPECT_LE(mark.loops[0][0].height, 15);
  // The slider's track covers the longest travel (172 pixels) plus the knob.
  TexLayout knob, track;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1009), &knob));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1059), &track));
  EXPECT_GE(track.loops[0][0].width, 172 + knob.loops[0][0].width);
  // The palette of 8-bit screens.
  EXPECT_EQ(Payload(kResPalette, 1002).size(), 24u + 1024u);
}

TEST_F(DataArchive, TabsStandInTheirRowAndTheSelectedTabJoinsThePage) {
  TexLayout row, selected;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1004), &row));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1060), &selected));
  const TexLayout::Cel& tab = row.loops[0][0];
  const TexLayout::Cel& front = selected.loops[0][4];
  // The dialogs place tabs 63 pixels apart: neighbours meet or share a column.
  EXPECT_GE(tab.width, 63);
  EXPECT_LE(tab.width, 64);
  // The selected tab, placed a pixel left, covers a column more on each side,
  // stands no lower and reaches below the row onto the page's edge.
  EXPECT_EQ(front.width, tab.width + 2);
  EXPECT_EQ(front.xOffset, 0);
  EXPECT_LE(front.yOffset, 0);
  EXPECT_GT(front.yOffset + front.height, tab.height);
  // No line under the selected tab: its rows over the page's edge are the page's
  // face grey in the middle.
  RgbaImage cel;
  ASSERT_TRUE(DecodeTexCel(Payload(kResTexture, 1060), 0, 4, &cel));
  for (int32_t y = tab.height - front.yOffset; y < front.height; ++y) {
    const uint8_t* p = cel.At(front.width / 2, y);
    EXPECT_EQ((p[0] << 16) | (p[1] << 8) | p[2], 0xdddddd) << "row " << y;
  }
  // The labels fit inside the outline, in the tabs' font.
  const FontHeader font = Font(37);
  EXPECT_LE(BoxHeight(font), tab.height);
  for (const char* label : {"Controls", "Players", "Setup", "Stats"}) EXPECT_LE(Width(font, label), tab.width - 4) << label;
}

TEST_F(DataArchive, DropButtonsShowTheirLongestChoicesClearOfTheArrow) {
  struct Case {
    int32_t view;
    std::vector<const char*> choices;  // what the lists opened from it show on it
  };
  const Case cases[] = {
      {1048, {"Las Vegas Strip", "Downtown Vegas", "Omaha Hold'em Hi-Lo", "5 Card Draw Lowball", "Pai Gow Poker"}},
      {6003, {"Hard Hands Only", "9, 10 & 11", "3 Times", "Replace", "Disabled", "10X"}},
  };
  const FontHeader font = Font(37);
  constexpr int32_t kLabelOffset = 5;  // the pop-up button's label starts this far in
  for (const Case& c : cases) {
    SCOPED_TRACE("TEX " + std::to_string(c.view));
    TexLayout layout;
    ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, c.view), &layout));
    const int32_t w = layout.loops[0][0].width, h = layout.loops[0][0].height;
    // The label's line fits; with its caption 14 pixels above, a button fits
    // rows of drop lists 32 pixels apart.
    EXPECT_LE(BoxHeight(font), h);
    EXPECT_LT(h + 14, 32);
    // The arrow: the first column of ink right of the label's start.
    RgbaImage cel;
    ASSERT_TRUE(DecodeTexCel(Payload(kResTexture, c.view), 0, 0, &cel));
    int32_t arrow = w;
    for (int32_t x = kLabelOffset; x < w - 2 && arrow == w; ++x) {
      for (int32_t y = 2; y < h - 2; ++y) {
        const uint8_t* p = cel.At(x, y);
        if (p[3] == 255 && p[0] < 0x30 && p[1] < 0x30 && p[2] < 0x30) arrow = x;
      }
    }
    ASSERT_LT(arrow, w) << "no drop arrow";
    for (const char* choice : c.choices) EXPECT_LE(kLabelOffset + Width(font, choice), arrow) << choice;
  }
  // The wide button is as wide as its lists (121-pixel items in a frame); two
  // narrow ones stand side by side 104 pixels apart.
  TexLayout wide, narrow;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1048), &wide));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 6003), &narrow));
  EXPECT_GE(wide.loops[0][0].width, 121 + 2);
  EXPECT_LT(narrow.loops[0][0].width, 104);
}

TEST_F(DataArchive, MessageBoxHoldsItsButtonsAndText) {
  TexLayout box, button;
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1085), &box));
  ASSERT_TRUE(ReadTexLayout(Payload(kResTexture, 1003), &button));
  const int32_t w = box.loops[0][0].width, h = box.loops[0][0].height;
  const int32_t bw = button.loops[0][0].width, bh = button.loops[0][0].height;
  // Two buttons at x 45 and 115, one at x 81, all at y 135.
  EXPECT_LT(45 + bw, 115);
  EXPECT_LE(115 + bw, w - 3);
  EXPECT_EQ(81 * 2 + bw, w) << "a single button is centred";
  EXPECT_LE(135 + bh, h - 3);
  // The text box (18, 38) 187 x 85 lies inside, under the title.
  EXPECT_LE(18 + 187, w - 3);
  EXPECT_LE(38 + 85, 135);
  // The label of a button fills its opaque part: the whole cel.
  RgbaImage cel;
  ASSERT_TRUE(DecodeTexCel(Payload(kResTexture, 1003), 0, 0, &cel));
  for (int32_t x : {0, bw - 1}) EXPECT_EQ(cel.At(x, bh / 2)[3], 255) << "column " << x;
  for (int32_t y : {0, bh - 1}) EXPECT_EQ(cel.At(bw / 2, y)[3], 255) << "row " << y;
}

}  // namespace
