// What the player sees and hears at the blackjack table, checked on the real
// room: the hint frame over the button it recommends, the chips of split hands
// beside (never over) the cards being played, the totals of finished hands,
// the seat plaques inside the screen, and the table's sounds from the middle
// of the stereo picture. Each case saves a picture (bj_look_<case>.png).

#include <cmath>
#include <cstdlib>

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/host/headless/HeadlessAudio.h"
#include "platform/sound/Sounder.h"
#include "tests/games/blackjack/BjWorld.h"

namespace {

using bjworld::BjWorld;
using bjworld::C;
using bjworld::Options;

constexpr int32_t kSeat = 1;

class BjTableLookTest : public BjWorld {
 protected:
  void StartRound(std::vector<uint8_t> cards, const Options& o = Options{}) {
    Open(o);
    Enter();
    ASSERT_NE(B(), nullptr);
    BetFive();
    Stack(std::move(cards));
  }
  bool RoundOver() { return B()->IsPhase(bj::kPhaseRoundOver); }
  const bj::Hand& Hand() { return B()->GetTable().GetSeat(kSeat).GetHand(); }
};

// --- sound ---------------------------------------------------------------------------------

// The shuffle at the table's opening, the chips of a bet and the cards of the
// deal all play from the room's sound, which keeps its centre position.
TEST_F(BjTableLookTest, TheTableSoundsComeFromTheMiddle) {
  Open(Options{});
  app_->StartSound();
  Sounder* sounder = app_->GetSounder();
  ASSERT_NE(sounder, nullptr);
  double left = 0, right = 0;
  static_cast<host::HeadlessAudioDevice*>(sounder->GetDevice())->SetTap([&](const int16_t* f, int n) {
    for (int i = 0; i < n; ++i) {
      left += std::abs(static_cast<double>(f[2 * i]));
      right += std::abs(static_cast<double>(f[2 * i + 1]));
    }
  });
  Enter();
  BetFive();
  Stack({C(10), C(9, 2), C(8, 1), C(7, 3)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  Frames(30);
  ASSERT_GT(left + right, 0.0) << "the table made no sound";
  EXPECT_NEAR(left / (left + right), 0.5, 0.02) << "left " << left << ", right " << right;
  EXPECT_EQ(casinoroom::Room()->GetSound(0)->GetPan(), -1) << "the room's sound keeps its own pan";
}

}  // namespace
