// What the player sees and hears at the blackjack table, checked on the real
// room: the hint frame over the button it recommends, the chips of split hands
// beside (never over) the cards being played, the totals of finished hands,
// the seat plaques inside the screen, and the table's sounds from the middle
// of the stereo picture. Each case saves a picture (bj_look_<case>.png).

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "casino/characters/Plaque.h"
#include "games/blackjack/BjScripts.h"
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

// --- the hint frame -----------------------------------------------------------------------

// Practice mode lays the hint frame over the button the advisor recommends:
// "No" at the insurance question, "Hit" on 10+3 against a 7. The frame covers
// the whole button, its rim included, and the player sees every pixel of the
// button's outline change when it comes up.
TEST_F(BjTableLookTest, TheHintFrameCoversTheButtonItRecommends) {
  struct Case {
    const char* name;
    std::vector<uint8_t> cards;
    bool insurance;
  };
  const Case cases[] = {
      {"insurance_no", {C(10), C(13, 2), C(9, 1), C(1, 3)}, true},
      {"action_hit", {C(10), C(9, 2), C(3, 1), C(7, 3), C(10, 1)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) TearDown();  // a fresh table for each case
    Options o;
    o.practice = true;
    StartRound(c.cards, o);
    qorPlane* dialog = nullptr;
    qorButton* button = nullptr;
    qorView* hint = nullptr;
    if (c.insurance) {
      ASSERT_TRUE(RunUntil([&] { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }));
      BjInsuranceDialog* d = B()->GetInsuranceDialog();
      dialog = d, button = d->GetNo(), hint = d->GetHint();
    } else {
      ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
      ActionDialog* d = B()->GetActionDialog();
      ActionButton* hit = d->GetButton(bj::kActionHit);
      dialog = d, button = hit, hint = hit->GetHighlight();
    }
    ASSERT_NE(hint, nullptr);
    Frames(2);
    app_->GetWindow()->FlushDirty();
    const std::vector<uint32_t> before = host_->Screen();
    // A wrong first answer ("Yes", "Stand") brings the hint up.
    if (c.insurance) {
      ClickButton(dialog, static_cast<BjInsuranceDialog*>(dialog)->GetYes());
    } else {
      ClickAction(bj::kActionStand);
    }
    Frames(2);
    ASSERT_TRUE(hint->IsVisible());
    Shot(std::string("bj_look_hint_") + c.name);
    const qorRECT& b = button->GetCelRect();
    const qorRECT& h = hint->GetCelRect();
    EXPECT_LE(h.left, b.left);
    EXPECT_LE(h.top, b.top);
    EXPECT_GE(h.right, b.right);
    EXPECT_GE(h.bottom, b.bottom);
    app_->GetWindow()->FlushDirty();
    const std::vector<uint32_t>& after = host_->Screen();
    const int32_t x0 = dialog->GetLeft() + b.left, y0 = dialog->GetTop() + b.top;
    const int32_t x1 = dialog->GetLeft() + b.right - 1, y1 = dialog->GetTop() + b.bottom - 1;
    int32_t unchanged = 0;
    auto at = [](int32_t x, int32_t y) { return static_cast<size_t>(y) * 640 + static_cast<size_t>(x); };
    for (int32_t x = x0 + 4; x <= x1 - 4; ++x) {
      unchanged += before[at(x, y0)] == after[at(x, y0)];
      unchanged += before[at(x, y1)] == after[at(x, y1)];
    }
    for (int32_t y = y0 + 4; y <= y1 - 4; ++y) {
      unchanged += before[at(x0, y)] == after[at(x0, y)];
      unchanged += before[at(x1, y)] == after[at(x1, y)];
    }
    EXPECT_EQ(unchanged, 0) << "outline pixels of the button left bare by the frame";
  }
}

// --- totals -------------------------------------------------------------------------------

// A hand still in play shows both counts of a soft total; once it is finished
// (stood, a natural, the dealer's final hand) only its best total is left.
TEST_F(BjTableLookTest, FinishedHandsShowTheirBestTotal) {
  struct Case {
    const char* name;
    std::vector<uint8_t> cards;
    const char* playing;  // the person's total while asked to act, "" when not asked
    const char* person;   // at the end of the round
    const char* dealer;
  };
  const Case cases[] = {
      {"natural", {C(1), C(9, 2), C(13, 1), C(7, 3)}, "", "21", "16"},
      {"dealer_soft_twenty", {C(10), C(1, 2), C(8, 1), C(9, 3)}, "18", "18", "20"},
      {"soft_seventeen_stands", {C(1), C(9, 2), C(6, 1), C(10, 3)}, "17/7", "17", "19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) TearDown();
    StartRound(c.cards);
    ASSERT_TRUE(RunUntil([&] { return WaitingForAction() || RoundOver(); }));
    if (WaitingForAction()) {
      EXPECT_STREQ(B()->TotalText(kSeat, 0)->GetText(), c.playing);
      ClickAction(bj::kActionStand);
    } else {
      EXPECT_STREQ("", c.playing) << "the person was not asked";
    }
    ASSERT_TRUE(RunUntil([&] { return RoundOver(); }));
    Shot(std::string("bj_look_totals_") + c.name);
    EXPECT_STREQ(B()->TotalText(kSeat, 0)->GetText(), c.person);
    EXPECT_TRUE(B()->TotalText(kSeat, 0)->IsVisible());
    EXPECT_STREQ(B()->TotalText(bj::kDealerSeat, 0)->GetText(), c.dealer);
    EXPECT_TRUE(B()->TotalText(bj::kDealerSeat, 0)->IsVisible());
  }
}

// --- split hands --------------------------------------------------------------------------

bool Overlap(const qorRECT& a, const qorRECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// 8+8 split against a 6: the second hand (8+2) stands, then the first is
// played with three cards (8+3+9). The second hand's chips lie where the first
// hand's cards fan out; the cards being played stay whole: drawn over the
// chips, so hiding the chips changes nothing inside those cards.
TEST_F(BjTableLookTest, SplitHandsChipsLieUnderTheCardsBeingPlayed) {
  StartRound({C(8), C(10, 2), C(8, 1), C(6, 3), C(2, 2), C(3), C(9, 1), C(10, 3)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionSplit);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ASSERT_EQ(Hand().CurrentSubHand(), 1);
  ClickAction(bj::kActionStand);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ASSERT_EQ(Hand().CurrentSubHand(), 0);
  ClickAction(bj::kActionHit);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ASSERT_EQ(Hand().CardCount(), 3);
  Shot("bj_look_split_playing");
  const auto& cards = B()->CardViews(kSeat);
  const auto& chips = B()->ChipViews(kSeat);
  ASSERT_EQ(chips.size(), 2u) << "one $5 chip on each hand's spot";
  int32_t overlaps = 0;
  for (int32_t k = 0; k < Hand().CardCount(); ++k) {
    const qorView* card = cards[static_cast<size_t>(Hand().SubHandPosition(0, k))].get();
    for (const auto& chip : chips) {
      if (!Overlap(card->GetRect(), chip->GetRect())) continue;
      ++overlaps;
      EXPECT_GT(card->GetPriority(), chip->GetPriority()) << "card " << k << " under a chip";
    }
  }
  EXPECT_GT(overlaps, 0) << "the layout no longer lays a chip where the cards fan out";
  // What the player sees of the cards being played, with and without the chips.
  app_->GetWindow()->FlushDirty();
  const std::vector<uint32_t> shown = host_->Screen();
  for (const auto& chip : chips) chip->Hide();
  app_->GetWindow()->FlushDirty();
  const std::vector<uint32_t>& bare = host_->Screen();
  int32_t covered = 0;
  for (int32_t k = 0; k < Hand().CardCount(); ++k) {
    const qorRECT r = cards[static_cast<size_t>(Hand().SubHandPosition(0, k))]->GetRect();
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, 480); ++y)
      for (int32_t x = std::max(r.left, 0); x < std::min(r.right, 640); ++x)
        covered += shown[static_cast<size_t>(y) * 640 + x] != bare[static_cast<size_t>(y) * 640 + x];
  }
  EXPECT_EQ(covered, 0) << "pixels of the cards being played covered by chips";
}

// --- plaques -------------------------------------------------------------------------------

// Every seat's plaque hangs under its figure inside the screen: no opaque pixel
// of any plaque lies beyond an edge (seat 3, at the left, hangs closest).
TEST_F(BjTableLookTest, EverySeatsPlaqueIsWhollyOnTheScreen) {
  Open(Options{});
  Enter();
  Frames(2);
  Shot("bj_look_plaques");
  for (int32_t seat = 0; seat < bj::kPlayerSeats; ++seat) {
    SCOPED_TRACE(seat);
    auto* figure = dynamic_cast<BoardCharacter*>(B()->GetPlayer(seat)->GetCharacter());
    ASSERT_NE(figure, nullptr);
    qorView* plaque = figure->GetPlaque();
    ASSERT_NE(plaque, nullptr);
    ASSERT_TRUE(plaque->IsVisible());
    ASSERT_TRUE(plaque->GetPixelHit());
    const qorRECT& r = plaque->GetRect();
    EXPECT_TRUE(plaque->Contains((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    int32_t outside = 0;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
      for (int32_t x = r.left; x <= r.right; ++x) {
        const bool onScreen = x >= 0 && x < 640 && y >= 0 && y < 480;
        if (!onScreen && plaque->Contains(x, y)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << "opaque plaque pixels off the screen; the plaque's box is " << r.left << "," << r.top
                          << " - " << r.right << "," << r.bottom;
  }
}

// --- the bet spot -------------------------------------------------------------------------

// The person's spot takes one bet on the person's own betting turn, which the
// table shows (the plaque's highlight, the chosen chips beside the seat); the
// bet shows at once as chips on the circle and on the plaque's bank line. A
// click before the turn comes round (the dealer greets, the computer at seat 0
// bets) or after the bet (the turn has passed on) neither bets nor refuses:
// no chips, no money and no message box.
TEST_F(BjTableLookTest, TheSpotTakesOneBetOnThePersonsTurnAndShowsIt) {
  Options o;
  o.computers = true;
  Open(o);
  Enter();
  auto* figure = dynamic_cast<BoardCharacter*>(B()->GetPlayer(kSeat)->GetCharacter());
  ASSERT_NE(figure, nullptr);
  Plaque* plaque = figure->GetPlaqueObject();
  ASSERT_NE(plaque, nullptr);
  std::string error;
  ASSERT_TRUE(host_->Script().Load("wait 1000000\n", "no_boxes.tvs", error)) << error;
  auto clickCircle = [&] { Click(363, 310); };
  ASSERT_TRUE(RunUntil([&] { return B()->CurrentSeat() == 0 && B()->IsPhase(bj::kPhaseBetting); }));
  clickCircle();  // seat 0's turn
  EXPECT_EQ(BankCents(kSeat), 100000);
  EXPECT_TRUE(B()->ChipViews(kSeat).empty());
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  Frames(2);
  EXPECT_NE(plaque->GetHighlight(), nullptr) << "the turn is shown on the plaque";
  Click(500, 452);  // $5 chosen
  clickCircle();
  EXPECT_EQ(BankCents(kSeat), 99500);
  ASSERT_EQ(B()->ChipViews(kSeat).size(), 1u);
  EXPECT_TRUE(B()->ChipViews(kSeat)[0]->IsVisible());
  ASSERT_NE(plaque->GetBankLine(), nullptr);
  EXPECT_STREQ(plaque->GetBankLine()->GetText(), "$995.00");
  Shot("bj_look_bet_placed");
  clickCircle();  // the turn has moved on
  EXPECT_EQ(BankCents(kSeat), 99500);
  EXPECT_EQ(B()->ChipViews(kSeat).size(), 1u);
  EXPECT_EQ(host_->Script().LastMessage(), "") << "no refusal for a click out of turn";
}

}  // namespace
