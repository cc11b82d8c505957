// Drawn rectangles: fill, inside frame, clipping of the frame to the dirty
// area, opacity and gamma.

#include <gtest/gtest.h>

#include "framework/qorDrawnRect.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/VWindow.h"
#include "tests/support/World.h"

namespace {

using world::WorldTest;

class DrawnRectTest : public WorldTest {
 protected:
  /// A shown rectangle of the base plane at (x, y), w x h.
  qorRect* Make(int32_t x, int32_t y, int32_t w, int32_t h, int32_t priority = 0) {
    auto* rect = new qorRect();
    rect->Init();
    rect->SetPosition(x, y);
    rect->SetSize(w, h);
    rect->SetPriority(priority);
    rect->Show();
    return rect;
  }
};

TEST_F(DrawnRectTest, FrameLiesInsideAndIsDrawnOverTheFill) {
  qorRect* rect = Make(10, 20, 6, 4);
  rect->SetFill(0x112233);
  rect->SetFrame(0x445566);
  Flush();
  // Rows 20..23, columns 10..15: the outer ring is frame, the inside fill.
  for (int32_t y = 20; y < 24; ++y) {
    for (int32_t x = 10; x < 16; ++x) {
      const bool edge = y == 20 || y == 23 || x == 10 || x == 15;
      EXPECT_EQ(FramePixel(x, y), edge ? 0x445566u : 0x112233u) << x << "," << y;
    }
  }
  // The right edge is exclusive: 10 + 6 = 16 is the first column past the rectangle and 9 the last
  // before it, and both must stay black.
  EXPECT_EQ(FramePixel(16, 21), 0u);
  EXPECT_EQ(FramePixel(9, 21), 0u);
}

TEST_F(DrawnRectTest, DirtyAreaInsideRedrawsOnlyFill) {
  qorRect* rect = Make(0, 0, 20, 20);
  rect->SetFill(0x00ff00);
  rect->SetFrame(0xff0000);
  Flush();
  // Paint over, then redraw a part that touches no edge and one that touches the left edge.
  Window()->GetFrameBuffer()->FillRect(0, 0, 19, 19, MakeColour(0, 0, 255), kBlendAlpha);
  // Draw is called directly, so only the given area is repainted over the blue. The edges lie at 0
  // and 19, so this patch must hold no frame colour: 5 x 5 = 25 fill pixels.
  rect->Draw(qorRECT(5, 5, 10, 10));
  EXPECT_EQ(CountPixels(qorRECT(5, 5, 10, 10), 0x00ff00), 25);
  // Columns 0..2 and rows 12..13 touch the left edge only: column 0 is frame, column 1 fill, and
  // row 11 keeps the blue.
  rect->Draw(qorRECT(0, 12, 3, 14));
  EXPECT_EQ(FramePixel(0, 12), 0xff0000u);
  EXPECT_EQ(FramePixel(1, 12), 0x00ff00u);
  EXPECT_EQ(FramePixel(0, 11), 0x0000ffu) << "outside the dirty area";
}

TEST_F(DrawnRectTest, BlackFillIsNoFillButBlackFrameIsDrawn) {
  qorRect* under = Make(0, 0, 10, 10, 0);
  under->SetFill(0xffffff);
  qorRect* rect = Make(0, 0, 10, 10, 1);
  // The fill is switched on first, so the later false proves that black turned it off.
  rect->SetFillColour(9, 9, 9);
  EXPECT_TRUE(rect->IsFillOn());
  rect->SetFillColour(0, 0, 0);
  EXPECT_FALSE(rect->IsFillOn());
  rect->SetFrameColour(0, 0, 0);
  EXPECT_TRUE(rect->IsFrameOn());
  Flush();
  // The white rectangle shows through inside, while the black frame must hide it at the left edge.
  EXPECT_EQ(FramePixel(5, 5), 0xffffffu);
  EXPECT_EQ(FramePixel(0, 5), 0u);
}

TEST_F(DrawnRectTest, HalfOpacityShowsWhatLiesBelowAtHalfStrength) {
  Make(0, 0, 10, 10, 0)->SetFill(0xffffff);
  qorRect* rect = Make(0, 0, 10, 10, 1);
  rect->SetFill(0xff0000);
  rect->SetOpacity(128);
  Flush();
  const uint32_t pixel = FramePixel(4, 4);
  // Red is full in both layers and stays 255. Green and blue keep 255 * (255 - 128) / 255 = 127 of
  // the white, give or take rounding.
  EXPECT_EQ(pixel >> 16, 0xffu);
  EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xff), 127, 1);
  EXPECT_NEAR(static_cast<int>(pixel & 0xff), 127, 1);
}

TEST_F(DrawnRectTest, HiddenRectangleDrawsNothingAndShowingInvalidates) {
  qorRect* rect = Make(0, 0, 8, 8);
  rect->SetFill(0x808080);
  rect->Hide();
  Flush();
  EXPECT_EQ(FramePixel(3, 3), 0u);
  rect->Show();
  // Checked before the flush, since flushing empties the queue.
  EXPECT_GT(Window()->GetDirtyCount(), 0);
  Flush();
  EXPECT_EQ(FramePixel(3, 3), 0x808080u);
}

TEST_F(DrawnRectTest, GammaIsAppliedAfreshFromTheColoursAsSet) {
  Window()->GetPalette()->SetGamma(1.5);
  qorRect* rect = Make(0, 0, 4, 4);
  rect->SetFill(0x406080);
  rect->SetFrame(0x102030);
  EXPECT_EQ(rect->GetFillDrawn(), qorRect::GammaCorrected(0x406080, 1.5));
  EXPECT_NE(rect->GetFillDrawn(), 0x406080u);
  // Correcting the already corrected colours would compound 1.5 with 1.2 and differ from the fresh
  // rectangle below, which only ever sees 1.2.
  rect->ApplyGamma(1.2);

  Window()->GetPalette()->SetGamma(1.2);
  qorRect* fresh = Make(0, 0, 4, 4);
  fresh->SetFill(0x406080);
  fresh->SetFrame(0x102030);
  EXPECT_EQ(rect->GetFillDrawn(), fresh->GetFillDrawn());
  EXPECT_EQ(rect->GetFrameDrawn(), fresh->GetFrameDrawn());
  EXPECT_EQ(rect->GetFillSet(), 0x406080u);
}

}  // namespace
