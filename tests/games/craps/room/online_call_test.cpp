// The craps room at an online table: the server's dice are called against
// the point they were thrown on, as the offline table calls its own.

#include <algorithm>
#include <cstring>
#include <string>

#include "games/craps/CrapsOnline.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace {

using craps_test::CrapsWorld;

/// The table's client as far as the room sees it: the roll's result is only
/// counted.
class FakeLink : public CrapsNetLink {
 public:
  int32_t MySeat() const override { return 2; }
  void TableOpened() override {}
  void SendBet(int32_t, int32_t) override {}
  void SendDoneBetting() override {}
  void UpdateDoneIndicators() override {}
  void ShowRollResult() override { ++results; }
  void AnimateBetResults() override {}
  void SettleBets() override {}
  int results = 0;
};

class CrapsOnlineCall : public CrapsWorld {
 protected:
  CrapsOnlineCall() {
    Seat(1, false);
    game_->SetInternetMode(1);
    SetCrapsNet(&link_);
  }
  ~CrapsOnlineCall() override { SetCrapsNet(nullptr); }
  FakeLink link_;
};

TEST_F(CrapsOnlineCall, TheStickmanCallsTheServersDiceAgainstThePointTheyWereThrownOn) {
  Craps* c = Enter();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->GetCallText(), nullptr);
  struct Case {
    int32_t die1, die2, point;
    const char* call;
  } const cases[] = {
      {1, 2, 0, "Three, craps!"},
      {5, 5, -1, "Ten the hard way, the point is ten."},  // the table's record says no point with -1
      {1, 2, 6, "Three."},
      {3, 4, 0, "Seven, front line winner!"},
      {3, 4, 6, "Seven, seven out, line away!"},
      {5, 3, 0, "Eight, the point is eight."},
      {5, 3, 6, "Eight."},
      {4, 2, 6, "Six, the point, winner!"},
      {3, 3, 8, "Six the hard way!"},
  };
  for (const Case& k : cases) {
    const int before = link_.results;
    c->StartOnlineRoll(k.die1, k.die2, k.point);
    ASSERT_TRUE(RunUntil([&] { return link_.results > before; }, 2000) < 2000) << k.call;
    EXPECT_STREQ(c->GetCallText()->GetText(), k.call)
        << k.die1 << "+" << k.die2 << " on point " << k.point;
    EXPECT_EQ(c->Table().GetPoint(), std::max(k.point, 0)) << "the roll is settled by the server";
  }
}

}  // namespace
