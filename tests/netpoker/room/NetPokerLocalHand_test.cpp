// The local game of the networked table played through its room as a player
// plays it: hands from the ante to the closing remark, the person's turns by
// clicks, the draw, the showdown's payment, the money of the table kept whole
// and no card in two hands, to the end of the game and its standings.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVPokerCharacter.h"
#include "netpoker/KIVStandingsDialog.h"
#include "platform/system/Random.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/netpoker/room/NetPokerLocalWorld.h"

namespace {

using namespace netpoker;

using netpoker_test::NetPokerLocalHand;

TEST_F(NetPokerLocalHand, ComputerPlayersPlayHandsAmongThemselvesWhileThePersonSitsOut) {
  KIVRoomPoker* room = EnterLocal(5, 1);
  ASSERT_NE(room, nullptr);
  const int64_t money = TableMoney();
  ASSERT_EQ(money, 5 * 5000);
  for (int32_t hand = 0; hand < 6; ++hand) {
    ASSERT_TRUE(PlayHand(room, {.sitOut = true}, money)) << "hand " << hand;
    ASSERT_EQ(TableMoney(), money) << "hand " << hand;
    EXPECT_EQ(Seat(kLocalHumanSeat)->GetBank(), 5000);
    EXPECT_EQ(room->GetScript()->GetSubScript(), nullptr);
  }
  EXPECT_EQ(Table()->GetHandsPlayed(), 6);
}

TEST_F(NetPokerLocalHand, ThePersonPlaysByClicksFromTheAnteToThePayment) {
  KIVRoomPoker* room = EnterLocal(3, 1);
  ASSERT_NE(room, nullptr);
  const int64_t money = TableMoney();
  for (const Person& p : {Person{.play = kAnswerCheckCall, .discards = 3}, Person{.play = kAnswerOpenRaise, .discards = 1},
                          Person{.play = kAnswerFold}, Person{.play = kAnswerCheckCall}}) {
    ASSERT_TRUE(PlayHand(room, p, money));
    ASSERT_EQ(TableMoney(), money);
  }
  EXPECT_EQ(Table()->GetHandsPlayed(), 4);
  Shot("netpoker_local_hand");
}

TEST_F(NetPokerLocalHand, TwentyFiveHandsEndInTheStandingsAndOkStartsANewGame) {
  KIVRoomPoker* room = EnterLocal(4, 1);
  ASSERT_NE(room, nullptr);
  const int64_t money = TableMoney();
  bool standings = false;
  int32_t hands = 0;
  while (!standings && hands < 30) {
    ASSERT_TRUE(PlayHand(room, {.sitOut = true}, money, &standings)) << "hand " << hands;
    if (!standings) ++hands;
  }
  ASSERT_TRUE(standings);
  EXPECT_EQ(Table()->GetHandsPlayed(), 25);
  KIVPokerStandingsDialog* d = Table()->GetStandingsDialog();
  int32_t richest = 0;
  for (int32_t s : {0, 1, 2}) richest = std::max(richest, Seat(s)->GetBank());
  EXPECT_EQ(TextOf(d->GetTitle()), richest > 5000 ? "Game Over" : "You Win!");
  EXPECT_EQ(TextOf(d->GameLine()), "Hand 25 of 25");
  EXPECT_EQ(TextOf(d->LimitLine(0)).rfind("Minimum bet: $", 0), 0u);
  // Four rows, richest first, then four empty ones.
  int32_t last = INT32_MAX;
  for (int32_t i = 0; i < 4; ++i) {
    const std::string row = TextOf(d->Row(i));
    const int32_t seat = Table()->SortSeatsByBank()[static_cast<size_t>(i)];
    ASSERT_GE(seat, 0);
    EXPECT_LE(Seat(seat)->GetBank(), last);
    last = Seat(seat)->GetBank();
    EXPECT_NE(row.find(": $"), std::string::npos) << row;
  }
  for (int32_t i = 4; i < 8; ++i) EXPECT_EQ(TextOf(d->Row(i)), "");
  Shot("netpoker_standings");
  ClickOn(d, d->OkButton());
  Frame();  // the room steps after the click
  EXPECT_EQ(Table()->GetStandingsDialog(), nullptr) << "the hidden dialog goes at the room's next step";
  EXPECT_EQ(Table()->GetHandsPlayed(), 0);
  for (int32_t s : {0, 1, 2, 5}) EXPECT_EQ(Seat(s)->GetBank(), 5000) << s;
  EXPECT_TRUE(Shown(room->AnteDialog()));
  // The next game plays on from its first ante.
  ASSERT_TRUE(PlayHand(room, {.sitOut = true}, TableMoney()));
  EXPECT_EQ(Table()->GetHandsPlayed(), 1);
}

TEST_F(NetPokerLocalHand, TheGameEndsWhenThePersonIsBrokeOrTakesItAll) {
  struct Case {
    const char* title;
    bool personBroke;
    uint16_t length;
  };
  for (const Case& c : {Case{"You are Out of Money -- Game Over", true, 0}, Case{"You Win!", false, 2}}) {
    KIVRoomPoker* room = EnterLocal(3, c.length);
    ASSERT_NE(room, nullptr);
    if (c.personBroke) {
      Seat(kLocalHumanSeat)->SetBank(0);
    } else {
      Seat(0)->SetBank(0);
      Seat(1)->SetBank(0);
    }
    bool standings = false;
    ASSERT_TRUE(PlayHand(room, {}, TableMoney(), &standings)) << c.title;
    if (!standings) { ASSERT_TRUE(PlayHand(room, {}, TableMoney(), &standings)) << c.title; }
    ASSERT_TRUE(standings) << c.title;
    EXPECT_EQ(TextOf(Table()->GetStandingsDialog()->GetTitle()), c.title);
    EXPECT_EQ(TextOf(Table()->GetStandingsDialog()->GameLine()), c.length ? "Hand 1 of 50" : "Take it all to win.");
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(2);
  }
}

TEST_F(NetPokerLocalHand, ACancelledBetAsksAgainAndPutsNothingIn) {
  KIVRoomPoker* room = EnterLocal(2, 1);
  ASSERT_NE(room, nullptr);
  ClickOn(room->AnteDialog(), room->AnteDialog()->AnteButton());
  ASSERT_LT(RunUntil([&] { return Shown(room->MakePlayDialog()); }, kHandFrames), kHandFrames);
  const int32_t pot = Table()->PotManager().GetUnawarded();
  const int32_t bank = Seat(kLocalHumanSeat)->GetBank();
  ClickOn(room->MakePlayDialog(), room->MakePlayDialog()->RaiseOpenButton());
  ASSERT_LT(RunUntil([&] { return Shown(room->BetDialog()); }, 10), 10);
  ClickOn(room->BetDialog(), room->BetDialog()->CancelButton());
  ASSERT_LT(RunUntil([&] { return Shown(room->MakePlayDialog()); }, 10), 10);
  EXPECT_TRUE(Shown(room->MakePlayDialog())) << "the same decision again";
  EXPECT_FALSE(Shown(room->BetDialog()));
  EXPECT_EQ(Table()->PotManager().GetUnawarded(), pot);
  EXPECT_EQ(Seat(kLocalHumanSeat)->GetBank(), bank);
}

TEST_F(NetPokerLocalHand, EveryTalkWakesItsCallerExactlyOnce) {
  KIVRoomPoker* room = EnterLocal(4, 1);
  ASSERT_NE(room, nullptr);
  KIVPokerCharacter* talker = KIVCharacterOf(Seat(1));
  ASSERT_NE(talker, nullptr);
  Seat(2)->SetBank(0);  // a broke computer player at the table speaks on pots instead
  Seat(2)->SetPlaying(kFolded);
  using Event = void (KIVPokerCharacter::*)(qorScript*);
  const Event events[] = {&KIVPokerCharacter::TalkFold,          &KIVPokerCharacter::TalkFoldBigPot,
                          &KIVPokerCharacter::TalkCheck,         &KIVPokerCharacter::TalkBet,
                          &KIVPokerCharacter::TalkRaise,         &KIVPokerCharacter::TalkCall,
                          &KIVPokerCharacter::TalkAllIn,         &KIVPokerCharacter::TalkStandPat,
                          &KIVPokerCharacter::ReactDrawMany,     &KIVPokerCharacter::TalkWinShowdown,
                          &KIVPokerCharacter::TalkWinStrongHand, &KIVPokerCharacter::TalkWinUncontested,
                          &KIVPokerCharacter::TalkSplitPot,      &KIVPokerCharacter::ReactHumanWin,
                          &KIVPokerCharacter::ReactLoseWithStrongHand, &KIVPokerCharacter::ReactHumanWinUncontested};
  for (size_t i = 0; i < std::size(events); ++i) {
    characters_test::Waiter caller;
    (talker->*events[i])(&caller);
    RunUntil([&] { return caller.cues > 0; }, 3000);
    Frames(120);
    EXPECT_EQ(caller.cues, 1) << "event " << i;
  }
  for (uint32_t close : {0u, 1u}) {
    characters_test::Waiter caller;
    talker->TalkLeading(&caller, close);
    RunUntil([&] { return caller.cues > 0; }, 3000);
    Frames(120);
    EXPECT_EQ(caller.cues, 1) << "leading " << close;
  }
  // What says nothing goes on at once.
  characters_test::Waiter quiet;
  talker->TalkAllIn(&quiet);
  EXPECT_EQ(quiet.cues, 1);
  EXPECT_EQ(quiet.lastTicks, 0);
}

TEST_F(NetPokerLocalHand, AComputerTurnShowsThinkingThePersonsDoesNot) {
  KIVRoomPoker* room = EnterLocal(8, 1);
  ASSERT_NE(room, nullptr);
  ClickOn(room->AnteDialog(), room->AnteDialog()->AnteButton());
  std::set<int32_t> thinking;
  for (int32_t frame = 0; frame < kHandFrames && !Shown(room->MakePlayDialog()); ++frame) {
    Frame();
    for (int32_t s = 0; s < kTableSeats; ++s) {
      if (TextOf(Seat(s)->CaptionLine(1)) == "Thinking...") thinking.insert(s);
    }
  }
  ASSERT_TRUE(Shown(room->MakePlayDialog()));
  EXPECT_EQ(thinking.count(kLocalHumanSeat), 0u);
  EXPECT_NE(TextOf(Seat(kLocalHumanSeat)->CaptionLine(1)), "Thinking...");
  // Every computer player that acted before the person was seen thinking first.
  for (int32_t s = 0; s < kTableSeats; ++s) {
    const std::string shown = TextOf(Seat(s)->CaptionLine(1));
    if (s != kLocalHumanSeat && !shown.empty() && shown != "All-In") { EXPECT_EQ(thinking.count(s), 1u) << s << " " << shown; }
  }
  EXPECT_FALSE(thinking.empty());
}

}  // namespace

// A session empties the eight records (their names kept) before the table is
// built; the person's seat still shows the signed-in player, and the computer
// players take the other records, each character once.
TEST_F(NetPokerLocalHand, ThePersonsSeatShowsTheSignedInPlayerAndNoCharacterSitsTwice) {
  Persons({{"Alice", 5000}});
  game_->GetGameBlock(kGamePoker, 0)->SetU16(block::kPokerTableSize, 8);
  for (int32_t i = 0; i < kSeatCount; ++i) Record(i)->kind = kRecordEmpty;
  game_->RequestRoom(kRoomPoker);
  Frames(2);
  ASSERT_NE(TheKIVRoom(), nullptr);
  BoardCharacter* me = Seat(kLocalHumanSeat)->Figure();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->GetType(), kCharacterHuman);
  EXPECT_STREQ(me->GetName(), "Alice");
  ASSERT_NE(me->GetPlaqueObject(), nullptr);
  EXPECT_EQ(TextOf(me->GetPlaqueObject()->GetNameLine()), "Alice");
  EXPECT_EQ(me->GetLook(), game_->GetPlayerCharacter());
  EXPECT_STREQ(Record(0)->name, "Alice");
  std::set<std::string> names;
  std::set<int32_t> types;
  for (int32_t s = 0; s < kTableSeats; ++s) {
    BoardCharacter* figure = Seat(s)->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(names.insert(figure->GetName()).second) << "seat " << s << " repeats " << figure->GetName();
    if (s != kLocalHumanSeat) {
      EXPECT_TRUE(types.insert(figure->GetType()).second) << "seat " << s;
    }
  }
}

// Headless, as a script drives the program, the local table's deck is seeded
// by the program's generator: the script's seed deals the same hands, which end
// on the same frame, on every run; another seed deals others.
TEST_F(NetPokerLocalHand, TheProgramsSeedDealsTheSameHandsOnTheSameFrames) {
  struct Run {
    std::vector<int32_t> banks;
    std::vector<int32_t> handEnds;
    std::vector<uint8_t> deck;
    bool operator==(const Run&) const = default;
  };
  auto play = [&](uint32_t seed) {
    Run run;
    ApplicationRandom().Seed(seed);
    KIVRoomPoker* room = EnterLocal(8, 1);
    if (!room) {
      ADD_FAILURE() << "no room for seed " << seed;
      return run;
    }
    const int32_t start = game_->GetTime();
    const int64_t money = TableMoney();
    for (const Person& p : {Person{.sitOut = true}, Person{.play = kAnswerOpenRaise, .discards = 2}}) {
      EXPECT_TRUE(PlayHand(room, p, money)) << "seed " << seed;
      run.handEnds.push_back(game_->GetTime() - start);
    }
    for (int32_t seat = 0; seat < kTableSeats; ++seat) run.banks.push_back(Seat(seat)->GetBank());
    for (int32_t i = 0; i < Table()->Deck()->Size(); ++i) run.deck.push_back(Table()->Deck()->At(i)->GetValue());
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(2);
    return run;
  };
  const Run first = play(11);
  EXPECT_TRUE(play(11) == first) << "the same seed dealt other hands";
  const Run other = play(12);
  EXPECT_NE(other.deck, first.deck) << "another seed dealt the same cards";
}

// While a session lasts the program's clock keeps pace with the wall clock, as
// waits on the table server need; the local table waits on no server, so its
// game runs on the program's own clock, and the wall clock is followed again
// once the room is left. Online the table keeps to the wall clock.
TEST_F(NetPokerLocalHand, TheLocalTableRunsOnTheProgramsOwnClock) {
  for (const bool online : {false, true}) {
    host_->FollowWallClock(true);
    if (online) ASSERT_NE(Enter(true), nullptr);
    else ASSERT_NE(EnterLocal(3, 1), nullptr);
    EXPECT_EQ(host_->FollowsWallClock(), online) << (online ? "online" : "locally");
    game_->RequestRoom(kRoomCasinoFloor);
    Frames(2);
    EXPECT_TRUE(host_->FollowsWallClock()) << "after the room, " << (online ? "online" : "locally");
    netpoker::SetPokerClient(nullptr);
  }
  host_->FollowWallClock(false);
}
