// Rounds at the blackjack room played through real clicks at the table's
// places, each with the cards it needs stacked in the shoe: hit and stand with
// a dealer bust, a double down, splits and a resplit, surrender, insurance
// taken and declined, a natural, a push, and practice mode refusing a wrong
// choice with the advisor's Strategy page. Each case saves a picture of the table
// (bj_<case>.png in the tests' build folder) and checks the bank in the
// person's saved record. Last, the table's dialogs opened and closed round
// after round, and left up as the person leaves, leave nothing alive.

#include <cstring>
#include <functional>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/TutorialDialog.h"
#include "framework/qorText.h"
#include "casino/tournament/TournamentDialogs.h"
#include "games/blackjack/BlackjackResources.h"
#include "platform/host/headless/ScriptDriver.h"
#include "tests/games/blackjack/BjWorld.h"
#include "tests/support/LiveObjects.h"

namespace {

using bjworld::BjWorld;
using bjworld::C;
using bjworld::Options;

constexpr int32_t kSeat = 1;      // the person's seat (the host seat)
constexpr int64_t kStart = 100000;  // $1,000 in cents
constexpr int64_t kBet = 500;

class BjRoomTest : public BjWorld {
 protected:
  void StartRound(std::vector<uint8_t> cards, const Options& o = Options{}) {
    Open(o);
    Enter();
    ASSERT_NE(B(), nullptr);
    ASSERT_TRUE(B()->GetPlayer(kSeat)->IsHuman());
    BetFive();
    ASSERT_EQ(BankCents(kSeat), kStart - kBet);
    Stack(std::move(cards));
  }
  bool RoundOver() { return B()->IsPhase(bj::kPhaseRoundOver); }
  void Finish() { ASSERT_TRUE(RunUntil([&] { return RoundOver(); })); }
  void ExpectBank(int64_t cents) {
    EXPECT_EQ(BankCents(kSeat), cents);
    EXPECT_EQ(MoneyToCents(SavedBank()), cents) << "the record on disk";
  }
  const bj::Hand& Hand() { return B()->GetTable().GetSeat(kSeat).GetHand(); }

  // For the dialogs' tests: what a round leaves alive, and rounds that play
  // alike again and again.

  /// The end-of-hand dialog on.
  static Options Continuing() {
    Options o;
    o.continueButton = true;
    return o;
  }
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    liveobjects::ExpectNothingLeftBy(what, round, [this] { Frame(); });
  }
  bool InsuranceShown() { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }
  bool DoneShown() { return B()->GetDoneDialog() && B()->GetDoneDialog()->IsShown(); }
  /// The count switched on as the options' OK does it.
  void ShowCardCount() {
    game_->GetGameBlock(kRoomBlackjack, 0)->SetByte(Bj::kCardCountByte, 1);
    ASSERT_NE(TheBjRoom(), nullptr);
    TheBjRoom()->ApplyGameOptions();
    ASSERT_TRUE(B()->GetCardCountDialog() && B()->GetCardCountDialog()->IsShown());
  }
  /// The table entered with $5 chosen, the bet each round places.
  void EnterWithFiveChosen() {
    Enter();
    ASSERT_NE(B(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
    if (MoneyToCents(B()->GetPlayer(kSeat)->GetBet()) != kBet) Click(500, 452);  // the $5 chip
    ASSERT_EQ(MoneyToCents(B()->GetPlayer(kSeat)->GetBet()), kBet);
  }
  /// The chosen bet placed on the person's circle, and these ranks stacked in
  /// suits that turn each round (the shoe holds a few of each card only).
  void Deal(std::vector<int32_t> ranks) {
    ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
    const int64_t before = BankCents(kSeat);
    Click(363, 310);
    ASSERT_EQ(BankCents(kSeat), before - kBet);
    std::vector<uint8_t> cards;
    for (size_t i = 0; i < ranks.size(); ++i) cards.push_back(C(ranks[i], static_cast<int32_t>((i + deals_) % 4)));
    ++deals_;
    Stack(std::move(cards));
  }
  /// 10+9 against the dealer's ace over an 8: the insurance question comes,
  /// and standing pushes, so every round starts alike.
  void DealToInsurance() {
    Deal({10, 8, 9, 1});
    ASSERT_TRUE(RunUntil([&] { return InsuranceShown(); }));
  }
  void LeaveTheTable() {
    game_->RequestRoom(kRoomCasinoFloor);
    ASSERT_TRUE(RunUntil([&] { return TheBj() == nullptr && game_->GetCurrentRoom() == kRoomCasinoFloor; }, 600));
  }
  int32_t deals_ = 0;
};

TEST_F(BjRoomTest, HitThenStandAndTheDealerBusts) {
  // Alice 10+3, dealer 9 in the hole and 7 up; Alice hits a 2, stands on 15;
  // the dealer's 16 draws a king.
  StartRound({C(10), C(9, 2), C(3, 1), C(7, 3), C(2, 2), C(13, 1)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ActionDialog* d = B()->GetActionDialog();
  EXPECT_TRUE(d->GetButton(bj::kActionHit)->IsEnabled());
  EXPECT_TRUE(d->GetButton(bj::kActionStand)->IsEnabled());
  EXPECT_TRUE(d->GetButton(bj::kActionDouble)->IsEnabled());
  EXPECT_FALSE(d->GetButton(bj::kActionSplit)->IsEnabled());
  EXPECT_TRUE(d->GetButton(bj::kActionSurrender)->IsEnabled());
  ClickAction(bj::kActionHit);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_EQ(Hand().CardCount(), 3);
  EXPECT_FALSE(d->GetButton(bj::kActionSurrender)->IsEnabled()) << "surrender only on the first two cards";
  EXPECT_FALSE(d->GetButton(bj::kActionDouble)->IsEnabled()) << "no double on three cards";
  ClickAction(bj::kActionStand);
  Finish();
  Shot("bj_dealer_bust");
  EXPECT_TRUE(B()->GetTable().DealerHand().IsBusted());
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerWin);
  ExpectBank(kStart + kBet);
}

TEST_F(BjRoomTest, DoubleDownTakesOneCardForTwiceTheStake) {
  // Alice 6+5 against a 6 (a ten in the hole); the double's card is a 9; the
  // dealer's 16 draws a ten and busts.
  StartRound({C(6), C(10, 2), C(5, 1), C(6, 3), C(9, 2), C(10, 1)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionDouble);
  Finish();
  Shot("bj_double");
  EXPECT_EQ(Hand().CardCount(), 3);
  EXPECT_TRUE(B()->GetTable().GetShoe().GetCard(Hand().CardAt(2)).doubled);
  ExpectBank(kStart + 2 * kBet);
}

TEST_F(BjRoomTest, SplitAndResplitPlayEachHand) {
  // 8+8 against a 6 (ten in the hole): split, the new hand draws an 8 and is
  // split again; the hands end 8+2, 8+3, 8+9, all standing; the dealer busts.
  StartRound({C(8), C(10, 2), C(8, 1), C(6, 3), C(8, 2), C(2), C(3, 1), C(9, 3), C(10, 1)});
  for (int32_t decisions = 0; decisions < 8 && !RoundOver(); ++decisions) {
    ASSERT_TRUE(RunUntil([&] { return WaitingForAction() || RoundOver(); }));
    if (RoundOver()) break;
    ActionDialog* d = B()->GetActionDialog();
    if (d->GetButton(bj::kActionSplit)->IsEnabled()) {
      ClickAction(bj::kActionSplit);
    } else {
      if (Hand().SubHandCount() == 3 && Hand().CurrentSubHand() == 2 && decisions == 2) {
        Shot("bj_split");
        EXPECT_EQ(B()->ChipViews(kSeat).size(), 3u) << "one $5 chip on each split hand's spot";
      }
      ClickAction(bj::kActionStand);
    }
  }
  Finish();
  EXPECT_EQ(Hand().SubHandCount(), 3);
  for (int32_t sub = 0; sub < 3; ++sub) EXPECT_EQ(Hand().MarkerOf(sub), bj::kMarkerWin) << sub;
  ExpectBank(kStart + 3 * kBet);
}

TEST_F(BjRoomTest, SurrenderGivesBackHalf) {
  StartRound({C(10), C(9, 2), C(6, 1), C(10, 3)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionSurrender);
  Finish();
  Shot("bj_surrender");
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerSurrender);
  ExpectBank(kStart - kBet / 2);
}

TEST_F(BjRoomTest, InsuranceTakenAgainstADealerNatural) {
  // Alice 10+9, the dealer a king in the hole and an ace up: insured, the main
  // bet loses and the insurance pays 2:1, so Alice is even.
  StartRound({C(10), C(13, 2), C(9, 1), C(1, 3)});
  ASSERT_TRUE(RunUntil([&] { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }));
  Shot("bj_insurance_offer");
  BjInsuranceDialog* d = B()->GetInsuranceDialog();
  ClickButton(d, d->GetYes());
  Finish();
  Shot("bj_insurance_taken");
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerLose);
  ExpectBank(kStart);
}

TEST_F(BjRoomTest, InsuranceDeclinedAndTheRoundGoesOn) {
  // The dealer shows an ace over a 5: declined with the "n" key, Alice stands
  // on 19, the dealer's soft 16 draws a 4 to 20 and wins.
  StartRound({C(10), C(5, 2), C(9, 1), C(1, 3), C(4, 2)});
  ASSERT_TRUE(RunUntil([&] { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }));
  harness::SendKey(*game_, KEY_CHAR, 'n', 0);
  Frame();
  EXPECT_EQ(B()->GetInsuranceDialog(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionStand);
  Finish();
  Shot("bj_insurance_declined");
  EXPECT_FALSE(B()->GetTable().GetSeat(kSeat).HasInsurance());
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerLose);
  ExpectBank(kStart - kBet);
}

TEST_F(BjRoomTest, ANaturalPaysThreeToTwo) {
  StartRound({C(1), C(9, 2), C(13, 1), C(7, 3)});
  Finish();
  Shot("bj_blackjack");
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerBlackjack);
  ExpectBank(kStart + kBet * 3 / 2);
}

// The person sits at table seat 1 but is the game's first record: a win that
// takes her bank past the next credit level earns her the card there and then,
// on her own record (the computer character's record at index 1 is no one's).
TEST_F(BjRoomTest, AWinPastTheNextCreditLevelEarnsThePersonTheCardAtTheTable) {
  Options o;
  o.bank = 9995;
  Open(o);
  Enter();
  ASSERT_NE(B(), nullptr);
  ASSERT_TRUE(B()->GetPlayer(kSeat)->IsHuman());
  BetFive();
  Stack({C(1), C(9, 2), C(13, 1), C(7, 3)});
  auto card = [&] { return TheBjRoom() ? TheBjRoom()->GetCreditCardDialog() : nullptr; };
  // The natural is paid and the card comes while the table waits for its OK.
  ASSERT_TRUE(RunUntil([&] { return card() != nullptr || RoundOver(); })) << "the round stands still";
  ASSERT_NE(card(), nullptr) << "the card is offered at the table";
  EXPECT_STREQ(card()->GetPlayerName(), "Alice");
  EXPECT_EQ(BankCents(kSeat), 999500 + kBet * 3 / 2);
  const PlayerRecord* alice = game_->GetPlayerRecord(0);
  ASSERT_STREQ(alice->name, "Alice");
  EXPECT_EQ(alice->creditLevel, 1) << "promoted past $10,000";
  ASSERT_TRUE(RunUntil([&] { return card()->GetButton() && card()->GetButton()->IsVisible(); })) << "the name typed";
  ClickButton(card(), card()->GetButton());
  Finish();
  EXPECT_EQ(card(), nullptr);
}

TEST_F(BjRoomTest, TheRoundsNetIsAddedToTheSessionNetThePopUpShows) {
  StartRound({C(1), C(9, 2), C(13, 1), C(7, 3)});
  BjPlayer* alice = B()->GetPlayer(kSeat);
  auto net = [&](bool session) {
    Money m{};
    if (session) alice->GetSessionNet(&m);
    else alice->GetLastNet(&m);
    return MoneyToCents(m);
  };
  ASSERT_TRUE(RunUntil([&] { return net(false) != 0; })) << "the round is booked on the seat";
  EXPECT_EQ(net(false), kBet * 3 / 2);
  EXPECT_EQ(net(true), BankCents(kSeat) - kStart) << "the session's net is the bank's change";
}

TEST_F(BjRoomTest, EqualTotalsPush) {
  StartRound({C(10), C(10, 2), C(8, 1), C(8, 3)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionStand);
  Finish();
  Shot("bj_push");
  EXPECT_EQ(Hand().MarkerOf(0), bj::kMarkerPush);
  ExpectBank(kStart);
}

TEST_F(BjRoomTest, PracticeModeRefusesAWrongChoiceOnceWithTheTip) {
  // 10+3 against a 7: basic strategy hits. Standing is refused once with the
  // tutorial's Strategy page and the hint frame on "Hit"; standing again is
  // carried out.
  Options o;
  o.practice = true;
  StartRound({C(10), C(9, 2), C(3, 1), C(7, 3), C(10, 1)}, o);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionStand);
  Frames(5);
  Shot("bj_practice_tip");
  EXPECT_TRUE(WaitingForAction()) << "the wrong choice is not taken";
  EXPECT_EQ(B()->GetTable().GetSeat(kSeat).GetAction(), bj::kActionNone);
  ASSERT_NE(GetTutorialDialog(), nullptr);
  const char* advice = GetTutorialDialog()->GetCurrentRecord().pages[tutorial::kStrategyPage].text;
  EXPECT_NE(std::strstr(advice, "Recommendation: Hit\n"), nullptr) << advice;
  EXPECT_TRUE(tutorial::IsHeld());
  EXPECT_TRUE(B()->GetActionDialog()->GetButton(bj::kActionHit)->GetHighlight()->IsVisible());
  ClickAction(bj::kActionStand);
  Finish();
  EXPECT_EQ(Hand().CardCount(), 2);
}

TEST_F(BjRoomTest, TheEndOfHandDialogHoldsTheRoundUntilContinue) {
  Options o;
  o.continueButton = true;
  StartRound({C(1), C(9, 2), C(13, 1), C(7, 3)}, o);
  ASSERT_TRUE(RunUntil([&] { return B()->GetDoneDialog() && B()->GetDoneDialog()->IsShown(); }));
  Frames(300);
  EXPECT_TRUE(RoundOver()) << "the round waits for Continue";
  Shot("bj_next_hand");
  BjDoneDialog* d = B()->GetDoneDialog();
  ClickButton(d, d->GetCheckBox());
  ClickButton(d, d->GetContinue());
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  EXPECT_EQ(game_->GetGameBlock(kRoomBlackjack, 0)->GetByte(Bj::kContinueByte), 0) << "Don't ask me again";
}

TEST_F(BjRoomTest, ARefusedBetSaysWhyAndTakesNothing) {
  Open(Options{});
  Enter();
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  // The refusal's box is answered by a script, as in the end-to-end runs.
  std::string error;
  ASSERT_TRUE(host_->Script().Load("answer ok\nwait 1000000\n", "answers.tvs", error)) << error;
  host_->Script().Run(host_->Milliseconds(), host_->Queue(), *host_);
  Click(363, 310);  // no chips chosen: below the minimum
  EXPECT_NE(host_->Script().LastMessage().find("The minimum bet is $5."), std::string::npos)
      << host_->Script().LastMessage();
  EXPECT_TRUE(WaitingForBet());
  EXPECT_EQ(BankCents(kSeat), kStart);
}

}  // namespace

namespace {

TEST_F(BjRoomTest, TheBetSpotPlacesOnTheReleaseAndARightClickTakesBackOnlyAStake) {
  Open(Options{});
  Enter();
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  Click(500, 452);  // $5 chosen
  Click(363, 310, MOD_RIGHT_BUTTON);
  EXPECT_EQ(BankCents(kSeat), kStart) << "a right click takes back a stake; there is none";
  EXPECT_TRUE(WaitingForBet());
  harness::SendMouse(*game_, MOUSE_DOWN, 363, 310, MOD_LEFT_BUTTON);
  Frame();
  EXPECT_EQ(BankCents(kSeat), kStart) << "a press alone places nothing";
  harness::SendMouse(*game_, MOUSE_UP, 380, 330, MOD_LEFT_BUTTON);
  Frame();
  EXPECT_EQ(BankCents(kSeat), kStart - kBet) << "the release of a press on the spot places it";
  EXPECT_FALSE(WaitingForBet());
}

// The program ends with a bet on the spot and the cards out: the next start
// gives the bet back to the bank on disk, once, and says so; a round played
// to its end leaves nothing to give back.
TEST_F(BjRoomTest, ARoundCutShortGivesTheBetBackAtTheNextStartOnce) {
  StartRound({C(10), C(9, 2), C(3, 1), C(7, 3), C(2, 2), C(13, 1)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_EQ(MoneyToCents(SavedBank()), kStart - kBet) << "the bet is out of the bank on disk";
  ASSERT_EQ(game_->GetMoneyJournal().Entries().size(), 1u);
  EXPECT_EQ(game_->GetMoneyJournal().Entries()[0].HeldCents(), kBet);
  TearDown();  // ended without settling
  notices_.clear();
  Open(Options{});
  Frames(2);
  EXPECT_EQ(MoneyToCents(SavedBank()), kStart);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_NE(notices_[0].find("$5.00 back in Alice's bank"), std::string::npos) << notices_[0];
  EXPECT_TRUE(game_->GetMoneyJournal().Entries().empty());
  // The round played out this time: nothing is journaled, nothing returned.
  Enter();
  BetFive();
  Stack({C(10), C(9, 2), C(3, 1), C(7, 3), C(2, 2), C(13, 1)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  ClickAction(bj::kActionStand);
  Finish();
  EXPECT_TRUE(game_->GetMoneyJournal().Entries().empty()) << "a settled bet leaves nothing in play";
  TearDown();
  notices_.clear();
  Open(Options{});
  Frames(2);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(BjRoomTest, TheSpaceBarPlacesTheChosenBet) {
  Open(Options{});
  Enter();
  ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  Click(500, 452);  // $5 chosen
  harness::SendKey(*game_, KEY_CHAR, ' ', 0);
  Frame();
  EXPECT_EQ(BankCents(kSeat), kStart - kBet);
  EXPECT_FALSE(WaitingForBet());
}

TEST_F(BjRoomTest, TheCardCountDialogFollowsTheCardsAndClosingItSwitchesItOff) {
  Options o;
  Open(o);
  game_->GetGameBlock(kRoomBlackjack, 0)->SetByte(Bj::kCardCountByte, 1);
  Enter();
  BetFive();
  Stack({C(5), C(9, 2), C(3, 1), C(2, 3)});  // 5, 3 and 2 seen: +3 (the hole card is down)
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  BjCardCountDialog* d = B()->GetCardCountDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsShown());
  EXPECT_STREQ(d->GetRow(0)->GetText(), "Running Count: 3");
  Shot("bj_card_count");
  harness::SendKey(*game_, KEY_CHAR, 13, 0);  // the close button's Enter
  Frame();
  EXPECT_FALSE(d->IsShown());
  EXPECT_EQ(game_->GetGameBlock(kRoomBlackjack, 0)->GetByte(Bj::kCardCountByte), 0);
}

TEST_F(BjRoomTest, TheDealersArmsRestBetweenDealsAndGiveWayToTheDealingArm) {
  Options o;
  o.animations = true;
  o.speed = 5;
  Open(o);
  Enter();
  qorProp* resting = B()->DealerRestingArms();
  ASSERT_NE(resting, nullptr);
  BetFive();
  EXPECT_TRUE(resting->IsVisible()) << "his hands on the rack and the shoe while she bets";
  Stack({C(10), C(9, 2), C(8, 1), C(7, 3)});
  // Never two right arms: whenever a dealing view shows, the resting arms are gone.
  int32_t dealingFrames = 0;
  ASSERT_TRUE(RunUntil([&] {
    const bool dealing = B()->DealerReach()->IsVisible() || B()->DealerBase()->IsVisible();
    if (dealing) {
      ++dealingFrames;
      EXPECT_FALSE(resting->IsVisible());
    }
    return WaitingForAction();
  }));
  EXPECT_GT(dealingFrames, 0) << "the deal was animated";
  EXPECT_TRUE(resting->IsVisible()) << "back at rest for her turn";
}

TEST_F(BjRoomTest, TwoPeopleAreDealtInSeatOrderAndAClickSkipsTheAnimation) {
  Options o;
  o.persons = 2;
  o.animations = true;
  o.speed = 5;
  Open(o);
  Enter();
  ASSERT_TRUE(B()->GetPlayer(1)->IsHuman());
  ASSERT_TRUE(B()->GetPlayer(2)->IsHuman());
  BetFive(1);
  BetFive(2);
  // Seat 1, seat 2, the dealer, and again.
  Stack({C(2), C(3), C(4), C(5), C(6), C(7)});
  ASSERT_TRUE(RunUntil([&] { return B()->DealerReach()->IsVisible(); }, 600));
  Shot("bj_dealing");
  ASSERT_TRUE(RunUntil([&] { return B()->GetTable().CardsOnTable() >= 1; }, 600));
  Click(320, 120);  // a click in the room: the rest of the deal without the arm
  ASSERT_TRUE(RunUntil([&] { return B()->GetTable().DealerHand().ListCount() == 2; }, 100))
      << "the cards come at once after the click";
  const bj::Shoe& shoe = B()->GetTable().GetShoe();
  auto rank = [&](int32_t seat, int32_t k) { return shoe.GetCard(B()->GetTable().GetSeat(seat).GetHand().CardAt(k)).rank; };
  EXPECT_EQ(rank(1, 0), 2);
  EXPECT_EQ(rank(2, 0), 3);
  EXPECT_EQ(rank(4, 0), 4);
  EXPECT_EQ(rank(1, 1), 5);
  EXPECT_EQ(rank(2, 1), 6);
  EXPECT_EQ(rank(4, 1), 7);
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  EXPECT_FALSE(B()->fastDeal) << "cleared at the end of the deal";
}

}  // namespace

namespace {

TEST_F(BjRoomTest, HandSignalsWithTheMouse) {
  // A sideways left drag stands on 10+8 against a 7 over a 9; the dealer's 16
  // draws a ten.
  StartRound({C(10), C(9, 2), C(8, 1), C(7, 3), C(10, 1)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  harness::SendMouse(*game_, MOUSE_DOWN, 100, 120, MOD_LEFT_BUTTON);
  Frame();
  harness::SendMouse(*game_, MOUSE_UP, 180, 125, MOD_LEFT_BUTTON);
  Frame();
  EXPECT_EQ(B()->GetTable().GetSeat(kSeat).GetAction(), bj::kActionStand);
  Finish();
  EXPECT_EQ(Hand().CardCount(), 2);
  ExpectBank(kStart + kBet);
}

}  // namespace

namespace {

TEST_F(BjRoomTest, FlatCardsWhenPerspectiveIsOff) {
  Open(Options{});
  game_->GetGameBlock(kRoomBlackjack, 0)->SetByte(Bj::kPerspectiveByte, 0);
  Enter();
  BetFive();
  Stack({C(10), C(9, 2), C(8, 1), C(7, 3)});
  ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
  for (int32_t seat : {kSeat, bj::kDealerSeat}) {
    ASSERT_EQ(B()->CardViews(seat).size(), 2u);
    for (const auto& v : B()->CardViews(seat)) EXPECT_EQ(v->GetView(), bj::kFlatCardView) << seat;
  }
  Shot("bj_flat_cards");
}

TEST_F(BjRoomTest, ADamagedRulesBlockOpensTheTableWithSoundRules) {
  Open(Options{});
  GameBlock* block = game_->GetGameBlock(kRoomBlackjack, 0);
  block->SetByte(1, 99);   // decks
  block->SetByte(6, 200);  // split limit
  block->SetByte(9, 77);   // double-down rule
  Enter();
  const bj::Rules& rules = B()->GetTable().GetRules();
  EXPECT_TRUE(bj::IsDeckChoice(rules.decks));
  EXPECT_TRUE(rules.splitLimit == 0 || rules.splitLimit == 1 || rules.splitLimit == 3);
  EXPECT_GE(rules.doubleDownRule, 0);
  EXPECT_LE(rules.doubleDownRule, 4);
  BetFive();
  EXPECT_EQ(BankCents(kSeat), kStart - kBet);
}

TEST_F(BjRoomTest, PracticeModeHintsBeforeTakingInsurance) {
  Options o;
  o.practice = true;
  StartRound({C(10), C(13, 2), C(9, 1), C(1, 3)}, o);
  ASSERT_TRUE(RunUntil([&] { return B()->GetInsuranceDialog() && B()->GetInsuranceDialog()->IsShown(); }));
  BjInsuranceDialog* d = B()->GetInsuranceDialog();
  ClickButton(d, d->GetYes());
  EXPECT_EQ(B()->GetInsuranceDialog(), d) << "the first Yes only shows the hint";
  EXPECT_TRUE(d->hintShown);
  EXPECT_FALSE(B()->GetTable().GetSeat(kSeat).HasInsurance());
  ClickButton(d, d->GetYes());
  Finish();
  ExpectBank(kStart);  // insured against the natural
}

}  // namespace

namespace {

TEST_F(BjRoomTest, ATournamentCountsItsRoundsOnTheTournamentBankroll) {
  Open(bjworld::ComputersOnly());
  game_->SetTournamentInProgress(1);
  Enter();
  auto* room = dynamic_cast<BjRoom*>(game_->GetRoom());
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->IsTournamentRunning());
  // The set-up dialog waits; its OK (clicked through the room's planes) starts it.
  TournDialog* setup = nullptr;
  for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) {
    if (auto* d = dynamic_cast<TournDialog*>(room->GetPlanes().At(i))) setup = d;
  }
  ASSERT_NE(setup, nullptr);
  Frames(30);
  EXPECT_EQ(B()->GetTable().CardsOnTable(), 0) << "no round before the set-up";
  ClickButton(setup, setup->GetButton(TournButton::kOk));
  // The game options dialog opens on its Players tab, where the line-up may
  // still change; its OK begins the first round.
  CasinoGameDialog* options = GetCasinoGameDialog();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetSelectedTab(), CasinoGameDialog::kPlayersTab);
  ClickButton(options, options->GetButton(GameDlgButton::kOk));
  ASSERT_TRUE(room->IsTournamentRunning());
  Money bankroll{};
  room->GetTournamentBankroll(&bankroll);
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    ASSERT_TRUE(B()->GetPlayer(s)->IsPresent());
    EXPECT_EQ(MoneyToCents(Bank(s)), MoneyToCents(bankroll)) << s;
  }
  EXPECT_EQ(B()->GetRoundsPlayed(), 1);
  EXPECT_EQ(B()->GetTable().GetRules().decks, room->GetTournamentDecks());
  // Two rounds later the third is counted.
  for (int32_t round = 2; round <= 3; ++round) {
    ASSERT_TRUE(RunUntil([&] { return B()->GetRoundsPlayed() == round; }, 50000)) << round;
  }
  EXPECT_TRUE(room->IsTournamentRunning());
  EXPECT_EQ(room->GetRoundsPlayed(), 3);
  int64_t sum = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) sum += MoneyToCents(Bank(s)) + MoneyToCents(B()->AmountOnTable(s));
  EXPECT_EQ(sum + B()->HouseNetCents(), 4 * MoneyToCents(bankroll)) << "tournament money is kept too";
  EXPECT_GT(room->GetLeaderBank(), 0);
}

}  // namespace

namespace {

TEST_F(BjRoomTest, ComputerPlayersTalkWithLipSync) {
  Options o = bjworld::ComputersOnly();
  Open(o);
  game_->GetPlayerRecord(0)->attitude = 16;  // the chattiest table
  Enter();
  bool talked = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int32_t s = 0; s < bj::kPlayerSeats && !talked; ++s) {
          if (auto* c = dynamic_cast<BoardCharacter*>(B()->GetPlayer(s)->GetCharacter())) talked = c->IsTalking();
        }
        return talked;
      },
      30000));
  Shot("bj_table_talk");
}

}  // namespace

namespace {

// A computer player who cannot cover the minimum leaves at its betting turn: a
// fresh character sits down with a new bank of the table's bankroll (the
// casino makes the seat a bank of its own and drops the old one), and the
// seat's money in the rules follows it: the new character's bet comes out of
// the new bank and the round's settlement goes back into it.
TEST_F(BjRoomTest, ABrokeComputerIsReplacedAndTheSeatBetsFromTheNewBank) {
  Options o;
  o.computers = true;
  o.speed = 0;
  Open(o);
  Enter();
  ASSERT_NE(B(), nullptr);
  constexpr int32_t kBroke = 2;
  BjPlayer* broke = B()->GetPlayer(kBroke);
  ASSERT_TRUE(broke->IsPresent());
  ASSERT_FALSE(broke->IsHuman());
  const Money none{};
  broke->GetBank()->SetMoney(&none, false, false);
  Money bankroll{};
  game_->GetComputerBankroll(&bankroll);
  ASSERT_GT(MoneyToCents(bankroll), 0);
  // The person bets, so the round waits at the person's seat (1) before the
  // broke one's (2) is reached.
  BetFive();
  ASSERT_TRUE(RunUntil([&] { return B()->InjectedCents() != 0; }));
  EXPECT_EQ(B()->InjectedCents(), MoneyToCents(bankroll)) << "the fresh bankroll is booked";
  ASSERT_TRUE(RunUntil([&] { return B()->IsPhase(bj::kPhasePlayersTurns); }));
  const bj::Seat& seat = B()->GetTable().GetSeat(kBroke);
  ASSERT_TRUE(seat.HasBet()) << "the new character bets";
  EXPECT_EQ(BankCents(kBroke) + MoneyToCents(seat.MainBet()), MoneyToCents(bankroll)) << "out of the new bank";
  EXPECT_EQ(MoneyToCents(seat.Bank()), BankCents(kBroke)) << "the seat reads the bank the gambler holds now";
  // The person stands on every hand.
  for (int32_t turn = 0; turn < 8 && !RoundOver(); ++turn) {
    ASSERT_TRUE(RunUntil([&] { return WaitingForAction() || RoundOver(); }));
    if (WaitingForAction()) ClickAction(bj::kActionStand);
  }
  ASSERT_TRUE(RunUntil([&] { return RoundOver(); }));
  EXPECT_EQ(BankCents(kBroke), MoneyToCents(bankroll) + MoneyToCents(seat.RoundNet())) << "settled into the new bank";
  EXPECT_EQ(MoneyToCents(seat.Bank()), BankCents(kBroke));
}

}  // namespace

// The table's dialogs own their controls: opened and closed by clicks round
// after round, and left open when the person leaves the table, each leaves the
// live-object count where it stood.
namespace {

TEST_F(BjRoomTest, TheDialogsAnsweredByClicksRoundAfterRoundLeaveNothing) {
  Open(Continuing());
  EnterWithFiveChosen();
  ExpectNothingLeftBy("No, Stand, Continue", [&] {
    DealToInsurance();
    BjInsuranceDialog* insurance = B()->GetInsuranceDialog();
    ClickButton(insurance, insurance->GetNo());
    ASSERT_EQ(B()->GetInsuranceDialog(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
    ClickAction(bj::kActionStand);
    ASSERT_TRUE(RunUntil([&] { return DoneShown(); }));
    ClickButton(B()->GetDoneDialog(), B()->GetDoneDialog()->GetContinue());
    ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
  });
  EXPECT_EQ(BankCents(kSeat), kStart) << "every round a push";
  ExpectNothingLeftBy("the card count shown and closed by its button", [&] {
    ShowCardCount();
    BjCardCountDialog* count = B()->GetCardCountDialog();
    ClickButton(count, count->GetClose());
    ASSERT_FALSE(count->IsShown());
    ASSERT_EQ(game_->GetGameBlock(kRoomBlackjack, 0)->GetByte(Bj::kCardCountByte), 0);
  });
}

TEST_F(BjRoomTest, TheTableLeftWhileADialogIsUpLeavesNothing) {
  Open(Continuing());
  const std::vector<liveobjects::Visit> visits = {
      {"the insurance question", [&] { DealToInsurance(); }},
      {"the actions",
       [&] {
         DealToInsurance();
         ClickButton(B()->GetInsuranceDialog(), B()->GetInsuranceDialog()->GetNo());
         ASSERT_TRUE(RunUntil([&] { return WaitingForAction(); }));
       }},
      {"the next hand",
       [&] {
         Deal({1, 9, 13, 7});  // a natural: the hand is over at once
         ASSERT_TRUE(RunUntil([&] { return DoneShown(); }));
       }},
      {"the card count", [&] { ShowCardCount(); }},
  };
  liveobjects::ExpectVisitsLeaveNothing(
      visits, [&] { EnterWithFiveChosen(); }, [&] { LeaveTheTable(); }, [this] { Frame(); });
}

}  // namespace
