// The roulette room played through its controller as a person plays it: the
// seat of a lone person, chips on straight up, split, corner, dozen and red,
// the spin, the settlement against an independent table of what each spot
// covers, the banks shown and saved, the dolly and the board of numbers,
// removals and refusals, "Place Last Bets", the review dialog and its "Don't
// ask me again", and a whole tournament to its winner and the floor.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/CasinoRoom.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorProp.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "platform/host/WinMessages.h"
#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

using namespace roulette;

// The spots of the test and the pockets each covers, read off the layout.
struct Spot {
  // Spot numbers index the table's layout. A straight-up bet has the number of its pocket, as 17
  // does below.
  int32_t spot;
  std::set<int32_t> covers;
  // Winnings per dollar staked, not counting the stake itself.
  int32_t pays;
};
// Written out here instead of taken from the game, so that settlement is checked against a second
// source. The review test also derives black from it.
const std::set<int32_t> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
const Spot kStraight17{17, {17}, 35};
const Spot kFirstDozen{kSpotFirstDozen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2};
const Spot kRedSpot{kSpotRed, kRed, 1};

// The net of one spin in cents, for the same stake on each spot, measured from the bank before the
// bets went down. With 10 dollars on each of the five spots used below and pocket 4 drawn, 17 and
// red lose 10 each, while the split wins 170, the corner 80 and the dozen 20: 250 dollars, so
// 25000.
int64_t NetOf(const std::vector<Spot>& spots, int32_t dollars, int32_t pocket) {
  int64_t net = 0;
  for (const Spot& s : spots) net += s.covers.count(pocket) ? dollars * s.pays : -dollars;
  return net * 100;
}

class RouletteRoomTest : public RouletteWorld {
 protected:
  /// Alice alone at the table with the chosen chip.
  RoulettePlayer* SeatAlice(int32_t bank, int32_t chip) {
    Persons({{"Alice", bank}});
    ReviewDialog(false);
    EnterRoulette();
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. Callers check the returned player for null instead.
    EXPECT_TRUE(RunToPersonsTurn());
    RoulettePlayer* p = R()->CurrentPlayer();
    if (p) p->SetBetAmount(chip, 0);
    return p;
  }
  /// Presses the betting dialog's button and runs until the spin is over and
  /// the next betting pass has begun.
  void SpinAndSettle() {
    ASSERT_NE(R()->GetDoneDialog(), nullptr);
    ASSERT_NE(R()->GetDoneDialog()->GetButton(), nullptr);
    // Read before the button is pressed, so that the wait below ends on this spin and not on an
    // earlier one.
    const int32_t spins = R()->SpinsDone();
    R()->GetDoneDialog()->GetButton()->Activate();
    // RunUntil returning the limit itself means the condition was never met, so each wait is
    // asserted to end below its limit.
    ASSERT_LT(RunUntil([&] { return R()->SpinsDone() > spins; }, 20000), 20000);
    // Either state will do, so the person's turn may not have come yet. A test that goes on to bet
    // calls RunToPersonsTurn first.
    ASSERT_LT(RunUntil([&] { return State() == kStateBeginBetting || State() == kStatePlaceBets; }, 20000), 20000);
  }
  int64_t SavedBank(const char* name) {
    const PlayerRecord* r = game_->FindRecordByName(name, 1);
    // No record gives -1, which can't be mistaken for an empty bank of 0.
    return r ? MoneyToCents(r->bank) : -1;
  }
};

TEST_F(RouletteRoomTest, ALonePersonSitsLastAndSpins) {
  RoulettePlayer* alice = SeatAlice(1000, 10);
  ASSERT_NE(alice, nullptr);
  // Seats count from 0, so 3 is the last one. The chip lookups in the tests below pass this same 3
  // as Alice's seat.
  EXPECT_EQ(alice->GetSeat(), 3);
  EXPECT_STREQ(alice->GetName(), "Alice");
  for (int32_t s = 0; s < 3; ++s) EXPECT_FALSE(R()->GetPlayer(s)->IsPresent()) << "play alone: seat " << s;
  EXPECT_STREQ(R()->GetDoneDialog()->GetButton()->GetLabel(), "Spin");
  EXPECT_TRUE(R()->GetDoneDialog()->IsShown());
}

TEST_F(RouletteRoomTest, FiveBetsSettleAgainstTheDrawnPocketAndTheBankIsSaved) {
  RoulettePlayer* alice = SeatAlice(1000, 10);
  ASSERT_NE(alice, nullptr);
  // Straight up 17, the split 4/7, the corner 1-2-4-5, the first dozen, red.
  const std::vector<Spot> spots = {kStraight17, {44, {4, 7}, 17}, {111, {1, 2, 4, 5}, 8}, kFirstDozen, kRedSpot};
  for (const Spot& s : spots) {
    // Ties the test's table to the game's own. The set is ordered, so only the lowest pocket of
    // each spot is tried: 17, 4, 1, 1 and 1.
    EXPECT_TRUE(SpotCovers(s.spot, *s.covers.begin())) << s.spot;
    EXPECT_TRUE(R()->PlaceHumanBet(s.spot, true)) << s.spot;
    ASSERT_NE(R()->ChipOf(s.spot, 3), nullptr) << s.spot;
    const SpotPoint at = kSpotChipPoints[s.spot];
    // Allows the chip's left edge to lie anywhere from 20 pixels left of the spot's point up to
    // the point itself. Only the x position is checked.
    EXPECT_NEAR(R()->ChipOf(s.spot, 3)->GetX() + 10, at.x, 10) << s.spot;
  }
  // Stakes leave the bank as they are placed: 1000 less five chips of 10 is 950 dollars.
  EXPECT_EQ(MoneyToCents(alice->GetBank()->GetMoney()), 95000);
  EXPECT_EQ(SavedBank("Alice"), 95000) << "every bank change is saved";
  SpinAndSettle();
  const int32_t pocket = R()->Table().History().At(0);
  ASSERT_TRUE(IsValidPocket(pocket));
  // Counts from the 100000 held before betting, not from 95000, because NetOf already takes off
  // the lost stakes. Pocket 4 would give 125000.
  const int64_t expected = 100000 + NetOf(spots, 10, pocket);
  EXPECT_EQ(MoneyToCents(alice->GetBank()->GetMoney()), expected) << "pocket " << pocket;
  EXPECT_EQ(SavedBank("Alice"), expected);
  Money net;
  alice->GetLastNet(&net);
  EXPECT_EQ(MoneyToCents(net), NetOf(spots, 10, pocket));
  alice->GetSessionNet(&net);
  // Equal to the last spin's net only because this is the first spin of the session.
  EXPECT_EQ(MoneyToCents(net), NetOf(spots, 10, pocket)) << "the session's net, as the statistics pop-up shows it";
  for (const Spot& s : spots) EXPECT_EQ(R()->ChipOf(s.spot, 3), nullptr) << "the table is cleared";
  EXPECT_EQ(MoneyToCents(R()->Table().Bets().ChipsOnTable(3)), 0);
}

TEST_F(RouletteRoomTest, TheDollyLandsOnTheNumberAndTheBoardKeepsTheNewestFirst) {
  ASSERT_NE(SeatAlice(1000, 10), nullptr);
  std::vector<int32_t> drawn;
  for (int32_t round = 0; round < 3; ++round) {
    ASSERT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
    const int32_t spins = R()->SpinsDone();
    R()->GetDoneDialog()->GetButton()->Activate();
    ASSERT_LT(RunUntil([&] { return R()->SpinsDone() > spins; }, 20000), 20000);
    const int32_t pocket = R()->Table().WinningNumber();
    // Inserted at the front, so that drawn[i] lines up with the history, where index 0 is the
    // newest.
    drawn.insert(drawn.begin(), pocket);
    qorActor* dolly = R()->Marker();
    ASSERT_TRUE(dolly->IsVisible());
    // The pocket's number serves as its straight-up spot. The foot offset is taken off because the
    // actor is placed by its corner, while its foot must stand on the point.
    EXPECT_EQ(dolly->GetX(), kSpotChipPoints[pocket].x - kDollyFootX);
    EXPECT_EQ(dolly->GetY(), kSpotChipPoints[pocket].y - kDollyFootY);
    ASSERT_TRUE(RunToPersonsTurn());
    EXPECT_FALSE(dolly->IsVisible()) << "the dolly goes when the round ends";
  }
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(R()->Table().History().At(i), drawn[i]);
    qorView* v = R()->HistoryView(i);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->IsVisible());
    EXPECT_EQ(v->GetCel(), drawn[i]);
    EXPECT_EQ(v->GetX(), kHistoryFirstX + kHistoryColumnStep * i);
  }
  // Three spins fill views 0 to 2, so the fourth has nothing to show yet.
  EXPECT_FALSE(R()->HistoryView(3)->IsVisible());
}

TEST_F(RouletteRoomTest, ChipsComeOffWithTheirMoneyAndRefusalsAreSaid) {
  RoulettePlayer* alice = SeatAlice(100, 25);
  ASSERT_NE(alice, nullptr);
  EXPECT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
  EXPECT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
  // Two chips of 25 on one spot add up: 100 less 50. Taking off one chip then returns 25 and
  // leaves the other, for 75.
  EXPECT_EQ(MoneyToCents(alice->GetBank()->GetMoney()), 5000);
  EXPECT_TRUE(R()->PlaceHumanBet(kSpotRed, false));
  EXPECT_EQ(MoneyToCents(alice->GetBank()->GetMoney()), 7500);
  EXPECT_EQ(SavedBank("Alice"), 7500);
  // Emptied so that the count below covers the refusal alone.
  room_test::Messages().clear();
  alice->SetBetAmount(500, 0);
  EXPECT_FALSE(R()->PlaceHumanBet(17, true));
  ASSERT_EQ(room_test::Messages().size(), 1u);
  EXPECT_EQ(room_test::Messages()[0], "Bank Exceeded: You don't have enough money to place this bet.");
  EXPECT_EQ(R()->ChipOf(17, 3), nullptr);
}

TEST_F(RouletteRoomTest, PlaceLastBetsRepeatsTheRound) {
  RoulettePlayer* alice = SeatAlice(1000, 10);
  ASSERT_NE(alice, nullptr);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  // A different chip for the second bet, so that the repeat has to restore each spot's own amount:
  // 10 on 17 and 15 on red.
  alice->SetBetAmount(15, 0);
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
  SpinAndSettle();
  ASSERT_TRUE(RunToPersonsTurn());
  // Taken after the settlement, so the result of the first spin doesn't matter. The repeat then
  // costs 10 plus 15, or 2500 cents.
  const int64_t before = MoneyToCents(alice->GetBank()->GetMoney());
  host_->PostMessage(host::WM_CHAR, ' ', 0);
  Frames(3);
  EXPECT_EQ(R()->Table().Bets().Bet(3, 17)->amount.dollars, 10);
  EXPECT_EQ(R()->Table().Bets().Bet(3, kSpotRed)->amount.dollars, 15);
  EXPECT_EQ(MoneyToCents(alice->GetBank()->GetMoney()), before - 2500);
}

TEST_F(RouletteRoomTest, TheReviewWaitsForContinueAndDontAskAgainIsSaved) {
  // Seated by hand, since SeatAlice turns the review dialog off.
  Persons({{"Alice", 1000}});
  ReviewDialog(true);
  EnterRoulette();
  ASSERT_TRUE(RunToPersonsTurn());
  R()->CurrentPlayer()->SetBetAmount(10, 0);
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotBlack, true));
  R()->GetDoneDialog()->GetButton()->Activate();
  ASSERT_LT(RunUntil([&] { return R()->GetContinueDialog() && R()->GetContinueDialog()->IsShown(); }, 20000),
            20000);
  const int32_t spins = R()->SpinsDone();
  // Many frames pass with no answer, and neither the phase nor the spin count may move on.
  Frames(300);
  EXPECT_TRUE(R()->GetContinueDialog()->IsShown()) << "the table waits for the review";
  EXPECT_EQ(R()->Table().GetPhase(), kPhaseSweepWinners);
  EXPECT_EQ(R()->SpinsDone(), spins);
  const int32_t pocket = R()->Table().WinningNumber();
  // Black is what remains after 0, 37 and the reds: 17 wins, 18 loses. The marker must be there
  // exactly when black won.
  const bool won = pocket != 0 && pocket != 37 && !kRed.count(pocket);
  EXPECT_EQ(R()->Table().Bets().HasMarker(kSpotBlack), won) << "the winners wait under their marker";
  RoulContinueDialog* review = R()->GetContinueDialog();
  ASSERT_NE(review->GetCheckBox(), nullptr);
  // The box is checked before the button is pressed, because the button closes the dialog and the
  // review pointer must not be used after that.
  review->GetCheckBox()->Check();
  review->GetButton()->Activate();
  EXPECT_EQ(R()->GetContinueDialog(), nullptr);
  EXPECT_FALSE(R()->Options().continueButton);
  // The choice has to reach the player's saved game block as well as the options of the running
  // table.
  EXPECT_EQ(game_->GetGameBlock(kRoomRoulette, 0)->bytes[Roulette::kContinueButtonByte], 0);
  ASSERT_TRUE(RunToPersonsTurn());
}

class RouletteTournament : public RouletteWorld {};

TEST_F(RouletteTournament, TenSpinsToAWinnerThenTheFloor) {
  Persons({{"Alice", 5000}});
  ReviewDialog(false);
  game_->GetPlayerRecord(0)->charactersOn = 1;
  // Stakes and the tournament flag are set before entering, because the room shows the set-up
  // dialog on arrival in place of the bets.
  game_->SetTableStakes(kStakesTournament);
  game_->SetTournamentInProgress(1);
  RouletteRoom* room = EnterRoulette();
  ASSERT_NE(room, nullptr);
  Frames(3);
  TournDialog* dialog = room->GetTournDialog();
  ASSERT_NE(dialog, nullptr) << "the set-up dialog comes instead of the bets";
  dialog->GetButton(TournButton::kOk)->Activate();
  Frames(2);
  ASSERT_TRUE(room->IsTournamentRunning());
  Money bankroll;
  room->GetTournamentBankroll(&bankroll);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
    ASSERT_TRUE(R()->GetPlayer(s)->IsPresent()) << "open seats are filled: " << s;
    EXPECT_EQ(MoneyToCents(R()->GetPlayer(s)->GetBank()->GetMoney()), MoneyToCents(bankroll)) << s;
    // The controller's player and the table's own seat are read separately, so both must show the
    // bankroll.
    EXPECT_EQ(R()->Table().Seat(s)->BankMoney().dollars, bankroll.dollars) << s;
  }
  EXPECT_GT(bankroll.dollars, 0);
  EXPECT_EQ(R()->Table().Tournament().roundCounter, 1);
  // The highest round seen is kept outside the loop, since the table can no longer be asked once
  // the room has changed.
  int32_t maxRound = 0;
  const int32_t limit = 200000;
  const int32_t frames = RunUntil(
      [&] {
        // Tested before the controller is used, since reaching the floor is what ends the run. A
        // null controller on the way there just waits another frame.
        if (game_->GetCurrentRoom() == kRoomCasinoFloor) return true;
        Roulette* r = R();
        if (!r) return false;
        maxRound = std::max(maxRound, r->Table().Tournament().roundCounter);
        // The game options dialog the tournament opens on its Players tab: OK.
        if (CasinoGameDialog* options = GetCasinoGameDialog()) options->GetButton(GameDlgButton::kOk)->Activate();
        // The winner's dialog closes at the first mouse release it sees.
        if (maxRound >= 10 && host_->Queue().Empty())
          host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(300, 200));
        if (State() == kStatePlaceBets && r->CurrentPlayer() && r->CurrentPlayer()->IsHuman() &&
            r->GetDoneDialog()->IsShown()) {
          r->CurrentPlayer()->SetBetAmount(25, 0);
          // The result is ignored on purpose: if the bank can't cover 25 the bet is refused, and
          // the button still moves the round on.
          r->PlaceHumanBet(kSpotOdd, true);
          r->GetDoneDialog()->GetButton()->Activate();
        }
        return false;
      },
      limit);
  ASSERT_LT(frames, limit);
  EXPECT_GE(maxRound, 10);
  EXPECT_FALSE(game_->IsTournamentInProgress());
}

}  // namespace
}  // namespace roulette_test
