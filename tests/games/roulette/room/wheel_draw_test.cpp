// The close-up of the spin drawn as the player sees it: the bowl left out
// where the turning head paints over it whole, and the room left out under the
// solid bowl, change no pixel of any step, drawn step by step or anew over a
// frame of a colour no picture has.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/controls/qorButton.h"
#include "games/roulette/RouletteDialogs.h"
#include "platform/system/StartupValues.h"
#include "tests/games/roulette/room/RouletteWorld.h"
#include "tests/support/Redrawn.h"

namespace roulette_test {
namespace {

constexpr uint32_t kStale = 0xff00ff;

std::vector<uint32_t> FrameNow() {
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < frame->GetHeight(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(frame->GetRow(y));
    pixels.insert(pixels.end(), row, row + frame->GetWidth());
  }
  return pixels;
}

class RouletteWheelDrawTest : public RouletteWorld {
 protected:
  ~RouletteWheelDrawTest() override { Startup().dataOnHardDisk = onHardDisk_; }
  /// The spin is animated only for a game played from its disc.
  const int32_t onHardDisk_ = std::exchange(Startup().dataOnHardDisk, 0);
};

TEST_F(RouletteWheelDrawTest, EveryStepDrawsAsTheWholeBowlUnderTheHeadWould) {
  Persons({{"Alice", 1000}});
  game_->GetPlayerRecord(0)->animations = 1;
  ReviewDialog(false);
  EnterRoulette();
  ASSERT_TRUE(RunToPersonsTurn());
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  R()->GetDoneDialog()->GetButton()->Activate();
  RouletteWheelBackground* bowl = R()->WheelBackground();
  const qorView* head = bowl->GetHead();
  ASSERT_NE(head, nullptr);
  ASSERT_LT(RunUntil([&] { return bowl->IsVisible(); }, 2000), 2000);
  EXPECT_FALSE(bowl->OpaqueCover(bowl->GetCelRect()).IsEmpty()) << "the close-up is solid all over";
  int32_t checked = 0;
  for (int32_t frame = 0; frame < 2000 && bowl->IsVisible(); ++frame) {
    Frame();
    if (frame % 40 != 0 || !bowl->IsVisible()) continue;
    SCOPED_TRACE(testing::Message() << "head cel " << head->GetCel());
    const std::vector<uint32_t> stepped = FrameNow();
    EXPECT_TRUE(stepped == test_redraw::Redrawn(kStale)) << "drawn step by step, then anew";
    bowl->SetHead(nullptr);
    EXPECT_TRUE(stepped == test_redraw::Redrawn(kStale)) << "the bowl drawn whole under the head";
    bowl->SetHead(head);
    ++checked;
  }
  EXPECT_GE(checked, 8);
}

}  // namespace
}  // namespace roulette_test
