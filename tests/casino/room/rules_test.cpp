// The casino room's decisions without a screen: changed seats, the seat menus
// and their placement, character commands, statistics places, the "Bet:" text,
// tournament lengths and leaders, and the loan offer and repayment rules from
// their worked examples.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/RoomNumbers.h"
#include "casino/room/RoomRules.h"
#include "casino/room/SeatMenus.h"

namespace {

using namespace roomrules;

// The other fields keep their defaults, so two records made here differ in name and type at most.
PlayerRecord Seat(const char* name, int32_t type) {
  PlayerRecord r;
  std::snprintf(r.name, sizeof r.name, "%s", name);
  r.figureType = type;
  return r;
}

TEST(RoomRules, OnlyNameAndCharacterTypeChangeASeat) {
  const PlayerRecord alice = Seat("Alice", kFigureHuman);
  PlayerRecord next = alice;
  next.look = 7;
  next.bank = MakeMoney(1, 0);
  std::snprintf(next.faceName, sizeof next.faceName, "smile");
  EXPECT_FALSE(IsSeatChanged(alice, next)) << "looks, faces and banks are no change";
  EXPECT_TRUE(IsSeatChanged(alice, Seat("alice", kFigureHuman))) << "names compare case-sensitively";
  EXPECT_TRUE(IsSeatChanged(alice, Seat("Alice", 3)));
  PlayerRecord old[kSeatCount], same[kSeatCount];
  // Seat 0 is Alice and the other seats are open with an empty name. Changing seat 7 alone must
  // then be enough for PlayersChanged.
  for (int32_t i = 0; i < kSeatCount; ++i) old[i] = same[i] = Seat(i ? "" : "Alice", i ? kFigureOpenSeat : kFigureHuman);
  EXPECT_FALSE(PlayersChanged(old, same));
  same[7] = Seat("Leo", 3);
  EXPECT_TRUE(PlayersChanged(old, same));
}

TEST(RoomRules, SeatMenuVariants) {
  struct Case {
    int32_t room, seat, type, menu;
  };
  // The fixed seat is 1 at blackjack, 3 at craps and roulette, 2 at pai gow and 5 at poker. An
  // open seat is decided first, then the fixed seat, then a plain occupied one, so poker's seat 5
  // gets kPokerOpen when open and the common kHost when taken. A computer character at the fixed
  // seat gets kHost too, as craps with type 2 shows.
  const Case cases[] = {
      {kRoomBlackjack, 0, 3, seatmenu::kOccupied},
      {kRoomBlackjack, 1, kFigureHuman, seatmenu::kHost},
      {kRoomBlackjack, 1, kFigureOpenSeat, seatmenu::kOpen},  // the open seat wins over the host seat
      {kRoomCraps, 3, 2, seatmenu::kHost},
      {kRoomRoulette, 3, kFigureHuman, seatmenu::kHost},
      {kRoomPaiGow, 2, kFigureHuman, seatmenu::kHost},
      {kRoomPoker, 5, kFigureHuman, seatmenu::kHost},
      {kRoomPoker, 1, 4, seatmenu::kPokerOccupied},
      {kRoomPoker, 5, kFigureOpenSeat, seatmenu::kPokerOpen},
      {kRoomHorseRacing, 0, kFigureHuman, seatmenu::kOccupied},  // no host seat there
  };
  for (const Case& c : cases) EXPECT_EQ(SeatMenuId(c.room, c.seat, c.type), c.menu) << c.room << "/" << c.seat;
}

TEST(RoomRules, TheSeatMenusTable) {
  struct Expected {
    int32_t id, items;
    const char* nine;  // the ninth character's text, or null
  };
  // The counts include the separators: kOccupied has 6 entries besides the characters, 6 + 10 =
  // 16, kOpen 4 + 10 = 14, and the poker menus 4 + 10 and 2 + 10.
  const Expected expected[] = {{seatmenu::kOccupied, 16, "Rebecca"},     {seatmenu::kHost, 3, nullptr},
                               {seatmenu::kOpen, 14, "Rebbecca"},        {seatmenu::kPokerOccupied, 14, "Rebecca"},
                               {seatmenu::kPokerOpen, 12, "Rebbecca"}};
  for (const Expected& e : expected) {
    const MenuDefinition* d = FindMenuDefinition(kSeatMenus, e.id);
    ASSERT_NE(d, nullptr) << e.id;
    EXPECT_EQ(d->itemWidth, 91);
    EXPECT_EQ(d->itemHeight, 14);
    EXPECT_EQ(d->font, 47);
    EXPECT_EQ(d->CountItems(), e.items) << e.id;
    int32_t characters = 0;
    for (int32_t i = 0; i < d->CountItems(); ++i) {
      const MenuItemDefinition& item = d->items[i];
      if (item.command < seatmenu::kFirstCharacter || item.command > seatmenu::kLastCharacter) continue;
      EXPECT_EQ(item.command, seatmenu::kFirstCharacter + characters) << "the characters in command order";
      // 309 is the ninth character because the commands start at 301: 301 + 8 = 309. The menus for
      // open seats spell this name differently, and the test holds each menu to its own spelling.
      if (item.command == 309) { EXPECT_STREQ(item.text, e.nine) << e.id; }
      ++characters;
    }
    EXPECT_EQ(characters, e.nine ? 10 : 0) << e.id;
  }
  const MenuDefinition* occupied = FindMenuDefinition(kSeatMenus, seatmenu::kOccupied);
  EXPECT_EQ(occupied->items[0].command, seatmenu::kRealPerson);
  EXPECT_EQ(occupied->items[1].command, MenuDefinition::kMenuSeparator);
  EXPECT_EQ(occupied->items[2].command, seatmenu::kPlayers);
  EXPECT_EQ(occupied->items[4].command, seatmenu::kClear);
  EXPECT_STREQ(FindMenuDefinition(kSeatMenus, seatmenu::kPokerOpen)->items[0].text, "Players");
}

TEST(RoomRules, CharacterCommandsAndNames) {
  const char* const names[] = {"Anna", "Bart", "Carlos", "Elayne", "Ethel", "Jasper", "Kathryn", "Leo", "Rebecca", "Rick"};
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t type = CharacterOfCommand(seatmenu::kFirstCharacter + i);
    // A fatal check, so that CharacterName is not asked about -1 here. The type is not the
    // command's offset: in the seat menu tests command 308, offset 7, gives Leo, who is type 3.
    ASSERT_GE(type, 0);
    EXPECT_STREQ(CharacterName(type), names[i]) << "command " << seatmenu::kFirstCharacter + i;
  }
  for (int32_t command : {300, 311, 320, -1}) EXPECT_EQ(CharacterOfCommand(command), -1);
  for (int32_t type : {-1, 10, 100, 101, 255}) EXPECT_STREQ(CharacterName(type), "");
}

TEST(RoomRules, TheSeatMenuStaysOnTheScreen) {
  int32_t x = 0, y = 0;
  // The menu's bottom right corner goes to the given point: 400 - 91 = 309 and 300 - 120 = 180.
  PlaceSeatMenu(400, 300, 91, 120, &x, &y);
  EXPECT_EQ(x, 309);
  EXPECT_EQ(y, 180);
  // 50 - 91 = -41 and 60 - 120 = -60 would leave the screen, so both are held at 0.
  PlaceSeatMenu(50, 60, 91, 120, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // 700 - 91 = 609 is past 639 - 91 = 548, and 600 - 120 = 480 is past 479 - 120 = 359, so the
  // limits win.
  PlaceSeatMenu(700, 600, 91, 120, &x, &y);
  EXPECT_EQ(x, 639 - 91);
  EXPECT_EQ(y, 479 - 120);
}

TEST(RoomRules, StatisticsPlaces) {
  int32_t x = 0, y = 0;
  ASSERT_TRUE(StatsPopUpPosition(kRoomBlackjack, 2, &x, &y));
  EXPECT_EQ(x, 134);
  EXPECT_EQ(y, 219);
  ASSERT_TRUE(StatsPopUpPosition(kRoomRoulette, 0, &x, &y));
  EXPECT_EQ(x, 371);
  ASSERT_TRUE(StatsPopUpPosition(kRoomPoker, 7, &x, &y));
  EXPECT_EQ(y, 170);
  EXPECT_FALSE(StatsPopUpPosition(kRoomBlackjack, 4, &x, &y)) << "a seat the table has no place for";
  // Poker has a place for seat 7 and none for 8, so this is the first index past its places.
  EXPECT_FALSE(StatsPopUpPosition(kRoomPoker, 8, &x, &y));
  EXPECT_FALSE(StatsPopUpPosition(kRoomCraps, -1, &x, &y));
  EXPECT_FALSE(StatsPopUpPosition(kRoomSlots, 0, &x, &y));
}

TEST(RoomRules, TheBetTextGrowsToTheLeft) {
  struct Case {
    Money bet;
    int32_t room;
    const char* text;
    int32_t x;
  };
  // The x values fit 623 less 8 for each digit, with sign, comma and point not counted: $25 gives
  // 623 - 16 = 607, $25.00 and $1,250 both give 623 - 32 = 591, and $-5 gives 615. In these rows
  // cents appear at the slots and for a bet of zero; the rest show whole dollars.
  const Case cases[] = {
      {MakeMoney(25, 0), kRoomBlackjack, "$25", 607},
      {MakeMoney(25, 0), kRoomSlots, "$25.00", 591},
      {MakeMoney(0, 0), kRoomCraps, "$0.00", 599},
      {MakeMoney(0, 0), kRoomSlots, "$0.00", 599},
      {MakeMoney(1250, 0), kRoomRoulette, "$1,250", 591},
      {MakeMoney(-5, 0), kRoomBlackjack, "$-5", 615},
  };
  for (const Case& c : cases) {
    char text[32];
    int32_t x = 0;
    BetText(c.bet, c.room, text, &x);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(x, c.x) << c.text;
  }
}

TEST(RoomRules, TournamentLengthsAndTexts) {
  EXPECT_EQ(TournamentRounds(kRoomBlackjack), 25);
  EXPECT_EQ(TournamentRounds(kRoomCraps), 4);
  EXPECT_EQ(TournamentRounds(kRoomPaiGow), 25);
  EXPECT_EQ(TournamentRounds(kRoomPoker), 16);
  EXPECT_EQ(TournamentRounds(kRoomRoulette), 10);
  EXPECT_EQ(TournamentRounds(kRoomSlots), 0);
  EXPECT_STREQ(TournamentTitleSuffix(kRoomRoulette), " -- 10 Spins");
  EXPECT_STREQ(TournamentTitleSuffix(kRoomCraps), " -- 4 Turns");
  EXPECT_EQ(WinnerPictureCel(kRoomPoker), 3);
  EXPECT_EQ(WinnerPictureCel(kRoomKeno), 0);
  char text[16];
  TournamentStatusText(25, 25, text);
  EXPECT_STREQ(text, "25/25");
  // Round 26 of 25 lies past the planned length, so the count gives way to the tie text.
  TournamentStatusText(26, 25, text);
  EXPECT_STREQ(text, "Tie Breaker");
  for (int32_t b : {1000, 5000, 25000, 100000, 500000}) EXPECT_TRUE(IsTournamentBankroll(b));
  for (int32_t b : {0, 999, 2500, 1000000, -1000}) EXPECT_FALSE(IsTournamentBankroll(b));
}

TEST(RoomRules, TheLeaderHoldsTheLargestBankAlone) {
  const int32_t banks[] = {500, 900, 900, 100};
  const bool all[] = {true, true, true, true};
  // 900 stands at indexes 1 and 2, and a tie gives -1 rather than the first of the two. Taking
  // index 2 out below leaves 1 as the leader.
  EXPECT_EQ(TournamentLeader(banks, all, 4), -1) << "two share the lead";
  const bool without2[] = {true, true, false, true};
  EXPECT_EQ(TournamentLeader(banks, without2, 4), 1);
  const bool none[] = {false, false, false, false};
  EXPECT_EQ(TournamentLeader(banks, none, 4), -1);
  const int32_t one[] = {0};
  const bool alone[] = {true};
  // A bank of 0 has to win when nobody else plays, so the search cannot start with 0 as the amount
  // to beat.
  EXPECT_EQ(TournamentLeader(one, alone, 1), 0) << "a broke player alone still leads";
}

TEST(RoomRules, LoanOffers) {
  struct Case {
    const char* name;
    int32_t level;
    bool loanOut, tournament;
    Money bank, onTable;
    bool offered;
  };
  // Level 7 is offered a loan in spite of an outstanding loan, a tournament or a large bank. The
  // lower levels here need no loan outstanding, no tournament, and bank plus table under $1,000:
  // 998 + 1 = 999 passes, 999 + 1 = 1,000 does not, and $999.99 passes by one cent.
  const Case cases[] = {
      {"999 in the bank and 1 on the table", 0, false, false, MakeMoney(999, 0), MakeMoney(1, 0), false},
      {"998 and 1", 0, false, false, MakeMoney(998, 0), MakeMoney(1, 0), true},
      {"$999.99 with nothing on the table", 2, false, false, MakeMoney(999, 99), Money{}, true},
      {"$1,000.00 exactly", 2, false, false, MakeMoney(1000, 0), Money{}, false},
      {"a loan outstanding", 0, true, false, MakeMoney(10, 0), Money{}, false},
      {"during a tournament", 0, false, true, MakeMoney(10, 0), Money{}, false},
      {"the top level with a loan outstanding", 7, true, false, MakeMoney(50000, 0), Money{}, true},
      {"the top level in a tournament", 7, false, true, MakeMoney(50000, 0), Money{}, true},
      {"a broke player", 1, false, false, MakeMoney(0, 0), Money{}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(LoanOffered(c.level, c.loanOut, c.tournament, c.bank, c.onTable), c.offered) << c.name;
}

TEST(RoomRules, LoanRepayment) {
  EXPECT_TRUE(LoanRepayable(true, false, MakeMoney(1000, 0), 1000)) << "a bank equal to the loan pays it off";
  EXPECT_FALSE(LoanRepayable(true, false, MakeMoney(999, 99), 1000));
  // Both cases from here on have $90,000 against a loan of 1,000, so the refusal comes from the
  // flags and not from the amount.
  EXPECT_FALSE(LoanRepayable(false, false, MakeMoney(90000, 0), 1000)) << "no loan";
  EXPECT_FALSE(LoanRepayable(true, true, MakeMoney(90000, 0), 1000)) << "not during a tournament";
}

}  // namespace
