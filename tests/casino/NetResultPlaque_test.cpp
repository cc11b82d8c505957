// The net result plaque: it flips open over the name plaque with its two
// lines, refuses a second flip, flips shut, and without a seated character
// there is no plaque and every caller goes on at once.

#include "casino/NetResultPlaque.h"

#include <gtest/gtest.h>

#include "casino/bets/BetArt.h"
#include "framework/qorText.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

class PlaqueTest : public CasinoWorldTest {
 protected:
  PlaqueTest() {
    MakeStandardFont(4, 64004);
    MakePicture(kNetPlaqueView, std::vector<CelSpec>(kNetPlaqueCels, CelSpec{104, 50, 0xf3ead2}));
    MakePicture(kNamePlaqueView, {{104, 50, 0xd9a520}});
    namePlaque_ = new qorView();
    namePlaque_->InitWithView(kNamePlaqueView, 140, 300, 112);
    namePlaque_->Show();
  }
  Gambler& Seated() {
    Gambler& g = Seat(1, 5, "Moe", MakeMoney(100, 0));
    static_cast<casino_test::TestCharacter*>(g.GetCharacter())->plaque = namePlaque_;
    g.ShowNetPlaque();
    return g;
  }
  /// Runs frames until the caller has been cued `cues` times (at most `limit` frames).
  void FramesUntilCued(int32_t cues, int32_t limit = 200) {
    for (int32_t n = 0; n < limit && caller_.cues < cues; ++n) Frame();
  }
  qorView* namePlaque_;
  world::CueCounter caller_;
};

TEST_F(PlaqueTest, FlipsOpenShowsTheLinesAndFlipsShut) {
  Gambler& g = Seated();
  CasinoNetPlaque* plaque = g.GetNetPlaque();
  ASSERT_NE(plaque, nullptr);
  EXPECT_TRUE(plaque->IsHidden());
  EXPECT_EQ(plaque->GetX(), 140);
  EXPECT_EQ(plaque->GetY(), 300);
  EXPECT_EQ(plaque->GetPriority(), 112 + 12);
  EXPECT_EQ(plaque->GetLine(0)->GetX(), 146);
  EXPECT_EQ(plaque->GetLine(1)->GetY(), 329);

  g.FlipNetPlaque(&caller_, "Winner", "$150");
  EXPECT_TRUE(plaque->IsVisible());
  EXPECT_TRUE(plaque->GetLine(0)->IsHidden()) << "the lines wait until it has turned";
  FramesUntilCued(1);
  EXPECT_EQ(caller_.cues, 1);
  EXPECT_EQ(plaque->GetCel(), 0);
  EXPECT_TRUE(plaque->GetLine(0)->IsVisible());
  EXPECT_STREQ(plaque->GetLine(0)->GetText(), "Winner");
  EXPECT_STREQ(plaque->GetLine(1)->GetText(), "$150");

  // A second flip finds it open: the caller goes on at once.
  g.FlipNetPlaque(&caller_, "Again", "$1");
  EXPECT_EQ(caller_.cues, 2);
  EXPECT_STREQ(plaque->GetLine(0)->GetText(), "Winner");

  g.UnflipNetPlaque(&caller_);
  EXPECT_TRUE(plaque->GetLine(0)->IsHidden());
  FramesUntilCued(3);
  EXPECT_EQ(caller_.cues, 3);
  EXPECT_TRUE(plaque->IsHidden());
  // Shut already: unflip only cues.
  g.UnflipNetPlaque(&caller_);
  EXPECT_EQ(caller_.cues, 4);
}

TEST_F(PlaqueTest, NoCharacterNoPlaque) {
  Gambler& open = At(3);
  open.ShowNetPlaque();
  EXPECT_EQ(open.GetNetPlaque(), nullptr);
  open.FlipNetPlaque(&caller_, "Loser", "$5");
  open.UnflipNetPlaque(&caller_);
  EXPECT_EQ(caller_.cues, 2);
  open.FlipNetPlaque(nullptr, "x", "y");  // no caller is fine
}

TEST_F(PlaqueTest, LongLinesAreCutToFit) {
  Gambler& g = Seated();
  g.FlipNetPlaque(nullptr, "A line far too long for the little plaque", "$1,000,000,000.00");
  qorText* line = g.GetNetPlaque()->GetLine(0);
  EXPECT_LT(line->GetRawTextWidth(), line->GetBoxWidth());
  EXPECT_EQ(std::string("A line far too long for the little plaque").find(line->GetText()), 0u);
  EXPECT_LT(std::string(line->GetText()).size(), 41u);
}

}  // namespace
