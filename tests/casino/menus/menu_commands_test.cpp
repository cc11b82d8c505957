// The commands of the menu bar: each reaches its room operation, dialog, help
// topic or room change with its checks and messages, and a command whose room
// or dialog is missing is refused without a change.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casino/help/HelpTopics.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "platform/runtime/Window.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"
#include "platform/system/Utilities.h"
#include "tests/platform/system/TempFolder.h"
#include "tests/casino/menus/MenuTestSupport.h"

namespace {

using menutest::MenuRoom;
using menutest::MenuTest;

// Sends menu commands to a bar inside a fake room and reads the effect from what the room logged,
// the refusals, the help topics, the last message box or the game's state. Enter() builds the room
// and its bar, so modes and flags that shape the bar are set first. Room() and Bar() refer to the
// current room: once a command has led to a new one, the old log is gone, so it is read before
// Settle(). Message box answers are queued ahead of the command that asks. The free-standing tests
// at the end check the help pages and the shortcut without a room.
class MenuCommands : public MenuTest {
 protected:
  /// Runs frames until a requested room is built.
  void Settle() {
    // A room change is only requested by a command and carried out over the following frames.
    // Tests expecting no change run these frames too, so that a wrongly requested room has time to
    // appear.
    for (int i = 0; i < 4; ++i) Frame();
  }
};

TEST_F(MenuCommands, EachRoomCommandReachesItsOperation) {
  struct Case {
    int32_t room;
    int32_t kind;
    int32_t command;
    std::string call;  // "" when nothing is asked of the room
  };
  // The character commands do not follow the characters' numbers: 601 is character 7 and 610 is
  // character 6, so they need a table and not a subtraction.
  const Case cases[] = {
      {0, kMenuKindOptions, 102, "dialog 0"},    {0, kMenuKindOptions, 103, "dialog 1"},
      {0, kMenuKindOptions, 104, "dialog 2"},    {0, kMenuKindOptions, 134, "dialog 3"},
      {6, kMenuKindOptions, 102, "dialog 0"},    {0, kMenuKindGameActions, 423, "cashier"},
      {0, kMenuKindGameActions, 425, "action 425"}, {0, kMenuKindGameActions, 429, "action 429"},
      {1, kMenuKindGameActions, 536, "action 536"}, {4, kMenuKindGameActions, 502, "action 502"},
      {5, kMenuKindGameActions, 531, "action 531"}, {6, kMenuKindGameActions, 522, "action 522"},
      {7, kMenuKindGameActions, 511, "action 511"}, {10, kMenuKindGameActions, 545, "action 545"},
      {9000, kMenuKindGames, 95, "face maker"},  {9000, kMenuKindGames, 93, "keno tickets"},
      {0, kMenuKindHelp, 109, "hint"},           {0, kMenuKindHelp, 108, "tutorial display"},
      {4, kMenuKindHelp, 601, "tutorial character 7"}, {4, kMenuKindHelp, 610, "tutorial character 6"},
  };
  for (const Case& c : cases) {
    Enter(c.room);
    // Drops whatever entering the room logged, so that the last entry can only come from the
    // command.
    Room().log.clear();
    Choose(c.kind, c.command);
    ASSERT_FALSE(Room().log.empty()) << c.command << " in room " << c.room;
    EXPECT_EQ(Room().log.back(), c.call) << c.command << " in room " << c.room;
    // None of these commands may leave the room.
    EXPECT_EQ(G().GetCurrentRoom(), c.room);
  }
  EXPECT_TRUE(refusals_.empty());
}

TEST_F(MenuCommands, ARoomWithoutTheDialogRefusesTheCommand) {
  Enter(kRoomBlackjack);
  // Note() still logs each call but now answers false, which is how a room says that it lacks the
  // operation.
  Room().hasDialogs = false;
  for (const auto& [kind, command] : std::vector<std::pair<int32_t, int32_t>>{
           {kMenuKindOptions, 102}, {kMenuKindGameActions, 423}, {kMenuKindGameActions, 427}, {kMenuKindHelp, 109},
           {kMenuKindGames, 95}}) {
    Choose(kind, command);
  }
  // A refusal is the command number and what was missing. The order is that of the choices above.
  EXPECT_EQ(refusals_, (std::vector<std::string>{"102 the game options dialog", "423 the cashier",
                                                 "427 this game action", "109 the room's hint", "95 the face maker"}));
  // The options button is enabled again after the dialog.
  EXPECT_TRUE(Bar().GetButton(2)->IsEnabled());
  // The setup wizard is not there until its part installs it.
  Choose(kMenuKindHelp, 132);
  EXPECT_EQ(refusals_.back(), "132 the setup wizard");
  // Static, because a lambda without a capture can reach no ordinary local variable.
  static int wizards = 0;
  MenuServices().showWizard = [] {
    ++wizards;
    return true;
  };
  Choose(kMenuKindHelp, 132);
  EXPECT_EQ(wizards, 1);
}

TEST_F(MenuCommands, SetupIsIgnoredInTheMachineRooms) {
  Enter(kRoomSlots);
  Room().log.clear();
  // Sent straight to the menu, past the path a player would take with the mouse, so the command's
  // own check is what stops it. At a table the same 103 opens a dialog.
  Bar().GetMenu(2)->ItemChosen(103);
  EXPECT_TRUE(Room().log.empty());
}

TEST_F(MenuCommands, HintActsOnlyWhileEnabled) {
  Enter(kRoomCraps);
  Bar().DisableCommand(109);
  Room().log.clear();
  // The item is chosen directly although it is disabled, so the handler itself must look at the
  // state and not rely on the menu.
  Bar().GetMenu(4)->ItemChosen(109);
  EXPECT_TRUE(Room().log.empty());
}

TEST_F(MenuCommands, AboutItemsOpenTheirHelpContexts) {
  Enter(kRoomBlackjack);
  Choose(kMenuKindHelp, 106);
  Choose(kMenuKindHelp, 111);
  Enter(kRoomDizizAdizid);
  Choose(kMenuKindHelp, 127);
  Enter(kRoomHorseRacing);
  Choose(kMenuKindHelp, 138);
  // One context for each of the four choices, in order: 106, 111, 127 and 138.
  EXPECT_EQ(helpTopics_, (std::vector<int32_t>{1, 2, 32, 33}));
  for (const HelpCommand& h : kHelpCommands) EXPECT_EQ(HelpContextOfCommand(h.command), h.context);
  // Command 108 switches the tutorial mode and has no help context, which is reported as -1.
  EXPECT_EQ(HelpContextOfCommand(108), -1);
}

TEST_F(MenuCommands, TutorialModeFlipsTheHumansFlagAndSavesIt) {
  Enter(kRoomRoulette);
  // The room number serves as the index into tutorialOn here.
  const uint8_t before = G().GetPlayerRecord(0)->tutorialOn[kRoomRoulette];
  Choose(kMenuKindHelp, 108);
  EXPECT_NE(G().GetPlayerRecord(0)->tutorialOn[kRoomRoulette], before);
  Choose(kMenuKindHelp, 108);
  EXPECT_EQ(G().GetPlayerRecord(0)->tutorialOn[kRoomRoulette], before);
}

TEST_F(MenuCommands, TutorialCharacterIsStoredAndCheckedAlone) {
  // Set before entering, because the bar is built together with its room.
  G().GetPlayerRecord(0)->tutorialOn[kRoomPoker] = 1;
  Enter(kRoomPoker);
  Choose(kMenuKindHelp, 603);
  Choose(kMenuKindHelp, 605);
  // The characters exclude each other: choosing 605 has to take the mark away from 603.
  EXPECT_FALSE(Bar().GetMenu(4)->IsItemChecked(603));
  EXPECT_TRUE(Bar().GetMenu(4)->IsItemChecked(605));
  EXPECT_EQ(G().GetGameBlock(kRoomPoker, 0)->GetU16(block::kPokerTutorialCharacter), 2) << "Ethel is character 2";
}

TEST_F(MenuCommands, DecodingTheGamesMenu) {
  // `command` is the chosen item, `gameItem` the game's item on the games menu and `above` the
  // item whose submenu holds the command. The last two are equal when there is one submenu level,
  // and `above` is -1 for an item directly on the games menu.
  struct Case {
    int32_t command, gameItem, above;
    int32_t room, stakes;
    bool tournament;
    int32_t denomination, machine;
  };
  // Kept apart from real stakes: 28 decodes to stakes 0, while 94 carries no stakes at all.
  constexpr int32_t kNone = GameChoice::kNoStakes;
  // The same command number needs its parent to be understood. For poker, `machine` holds the
  // variant taken from `above`: 53 gives 2 and 57 gives 6. For the machines, the command gives the
  // denomination: 79 is 0 and 89 is 10 on the slots, 1206 is 0 and 1216 is 10 in the 1200 group.
  const Case cases[] = {
      {10, 1, 1, 0, 5, false, -1, -1},       {16, 2, 2, 1, 10, false, -1, -1},
      {22, 4, 4, 3, 25, false, -1, -1},      {28, 6, 6, 5, 0, false, -1, -1},
      {14, 1, 1, 0, -1, true, -1, -1},       {92, 3, 3, 2, kNone, false, -1, -1},
      {94, 94, -1, 8, kNone, false, -1, -1}, {61, 5, 53, 4, 25, false, -1, 2},
      {63, 5, 57, 4, -1, true, -1, 6},       {79, 7, 30, 6, kNone, false, 0, 0},
      {89, 7, 1109, 6, kNone, false, 10, 22}, {73, 8, 64, 7, kNone, false, 6, 0},
      {74, 8, 38, 7, kNone, false, 8, 10},   {1206, 1200, 1201, 9, kNone, false, 0, -1},
      {1216, 1200, 1203, 11, kNone, false, 10, -1},
  };
  for (const Case& c : cases) {
    const GameChoice g = DecodeGameChoice(c.command, c.gameItem, c.above);
    EXPECT_EQ(g.room, c.room) << c.command;
    EXPECT_EQ(g.stakes, c.stakes) << c.command;
    EXPECT_EQ(g.tournament, c.tournament) << c.command;
    EXPECT_EQ(g.denomination, c.denomination) << c.command;
    EXPECT_EQ(g.machine, c.machine) << c.command;
  }
}

TEST_F(MenuCommands, ChangingStakesDuringARoundAsksFirst) {
  Enter(kRoomCraps);
  // A running round alone is not enough for this question; the 25 dollars on the table are what
  // would be forfeited.
  Room().canLeave = 0;
  Room().onTable = MakeMoney(25, 0);
  // Taken in order: No for the first choice of 17, Yes for the second.
  Answer({"no", "yes"});
  Choose(kMenuKindGames, 17);
  EXPECT_EQ(LastMessage(),
            "You have a game of Craps in progress.  Leaving now would forfeit any bets currently on the table.  Are "
            "you sure you want to leave?");
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCraps);
  // After No the bets must still be untouched, so nothing may be settled before the answer is
  // known.
  EXPECT_EQ(std::count(Room().log.begin(), Room().log.end(), "settle"), 0);
  Choose(kMenuKindGames, 17);
  EXPECT_EQ(Room().log.back(), "settle");
  // The new stakes are in place before the room is rebuilt, so the new table can start with them.
  EXPECT_EQ(G().GetRawTableStakes(), 25);
  MenuRoom* before = &Room();
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCraps);
  EXPECT_NE(&Room(), before) << "the craps room is built anew";
}

TEST_F(MenuCommands, TournamentEntryCountsTheChipsOnTheTableBetweenRounds) {
  Seat(0, "Robin", kRecordPerson, 900);
  Enter(kRoomBlackjack);
  // The bank of 900 is below the 1,000 needed, but the 200 on the table go back to the player
  // between rounds: 900 + 200 = 1,100.
  Room().onTable = MakeMoney(200, 0);
  Choose(kMenuKindGames, 14);
  EXPECT_EQ(G().GetRawTableStakes(), kStakesTournament);
  EXPECT_EQ(G().IsTournamentInProgress(), 1);
  Settle();
  // During a round the same chips are forfeit.
  G().SetTournamentInProgress(0);
  // Set again because entering the tournament built a new room, whose table starts empty.
  Room().onTable = MakeMoney(200, 0);
  Room().canLeave = 0;
  // Yes accepts the loss of the bets, then OK closes the refusal: without the 200 only 900 count.
  Answer({"yes", "ok"});
  Choose(kMenuKindGames, 19);
  EXPECT_EQ(LastMessage(), "You need at least $1,000 to play in a tournament.");
  EXPECT_EQ(G().IsTournamentInProgress(), 0);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomBlackjack);
}

TEST_F(MenuCommands, OnePersonMachinesSignTheOthersOut) {
  Seat(1, "Sam", kRecordPerson, 5000);
  qorPopUpMenuItem* doro = Bar().GetMenu(1)->FindItemByValue(1202);
  // Item 1210 occurs in the submenu of several machines, so the test goes through the wanted
  // parent and highlights and chooses the item by hand.
  qorPopUpMenuItem* fiveDollars = doro->GetSubmenu()->FindItemByValue(1210);
  Answer({"no", "yes"});
  fiveDollars->Highlight();
  fiveDollars->Choose();
  EXPECT_EQ(LastMessage(), "Only Robin can play Doro Vezad. Other players will be signed out. Do you wish to continue?");
  // No keeps Sam signed in. The items found above stay usable, as the room and its bar have not
  // changed.
  EXPECT_EQ(G().CountPlayers(1), 2);
  fiveDollars->Highlight();
  fiveDollars->Choose();
  // Signing out and storing the coin happen with the choice itself, before the new room is built.
  EXPECT_EQ(G().CountPlayers(1), 1);
  EXPECT_EQ(G().machineDenomination, 4);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomDoroVezad);
}

TEST_F(MenuCommands, AGameNotOpenYetSaysSoAndChangesNothing) {
  // From a table: nothing is asked about leaving it, nobody is signed out, the
  // machine's coin stays and the player stays at the table.
  Enter(kRoomBlackjack);
  Seat(1, "Sam", kRecordPerson, 5000);
  CloseRoom(kRoomDizizAdizid);
  Room().canLeave = 0;
  // Differs from the 4 that item 1210 stands for, so a coin stored too early would show.
  G().machineDenomination = 3;
  qorPopUpMenuItem* fiveDollars = Bar().GetMenu(1)->FindItemByValue(1201)->GetSubmenu()->FindItemByValue(1210);
  // The OK closes the notice. Answers can be set once a test, so the Yes for the second half is
  // queued here as well.
  Answer({"ok", "yes"});
  fiveDollars->Highlight();
  fiveDollars->Choose();
  // The closed room is noticed before any other question. A question about leaving or signing out
  // would have replaced this message.
  EXPECT_EQ(LastMessage(), "Diziz Adizid is closed for now. Please try another game.");
  EXPECT_EQ(G().CountPlayers(1), 2);
  EXPECT_EQ(G().machineDenomination, 3);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomBlackjack);
  // An open machine of the same submenu still goes ahead.
  Room().canLeave = 1;
  qorPopUpMenuItem* dovur = Bar().GetMenu(1)->FindItemByValue(1203)->GetSubmenu()->FindItemByValue(1210);
  dovur->Highlight();
  dovur->Choose();
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomDovurOdeRova);
  EXPECT_EQ(G().machineDenomination, 4);
}

TEST_F(MenuCommands, SlotAndVideoPokerChoicesAreStored) {
  Choose(kMenuKindGames, 81);  // 25 cents on the first machine of the list
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomSlots);
  // Denominations count from item 79 as 0, so 81 is 2. The stored machine type is not the place in
  // the list: the first machine is type 10.
  EXPECT_EQ(G().slotDenomination, 2);
  EXPECT_EQ(G().slotMachineType, 10);
  Enter(kRoomCasinoFloor);
  qorPopUpMenuItem* hundred = Bar().GetMenu(1)->FindItemByValue(37)->GetSubmenu()->FindItemByValue(74);  // Joker Poker
  hundred->Highlight();
  hundred->Choose();
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomVideoPoker);
  // The type comes from the parent item and the denomination from the item itself. Parent 37 is
  // type 8, while 38 decodes to 10, so types do not simply count up.
  EXPECT_EQ(G().videoPokerType, 8);
  EXPECT_EQ(G().videoPokerDenomination, 8);
}

TEST_F(MenuCommands, PokerStoresTheVariant) {
  qorPopUpMenuItem* tens = Bar().GetMenu(1)->FindItemByValue(55)->GetSubmenu()->FindItemByValue(60);  // 7 Card Stud Hi-Lo
  tens->Highlight();
  tens->Choose();
  // Variant and stakes are stored by the choice, ahead of the room change, so the poker room finds
  // them when it is built.
  EXPECT_EQ(G().GetGameBlock(kRoomPoker, 0)->GetU16(block::kPokerVariation), 4);
  EXPECT_EQ(G().GetRawTableStakes(), 10);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomPoker);
}

TEST_F(MenuCommands, HorseRacingSetsNoStakesAndClearsTheTournament) {
  // Values left from an earlier game. The race has no stakes of its own, so the 10 must survive,
  // while the tournament must end.
  G().SetTableStakes(10);
  G().SetTournamentInProgress(1);
  Choose(kMenuKindGames, 94);
  EXPECT_EQ(G().GetRawTableStakes(), 10);
  EXPECT_EQ(G().IsTournamentInProgress(), 0);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomHorseRacing);
}

TEST_F(MenuCommands, KenoTicketsNeverLeaveAndNeverAsk) {
  Enter(kRoomCraps);
  // Would make a command that leaves the table ask first. The tickets open over the room, so the
  // running round does not matter.
  Room().canLeave = 0;
  Choose(kMenuKindGames, 93);
  EXPECT_EQ(Room().log.back(), "keno tickets");
  EXPECT_EQ(LastMessage(), "");
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCraps);
}

TEST_F(MenuCommands, LeavingTheTable) {
  Enter(kRoomRoulette);
  Choose(kMenuKindExit, 170);
  // Read before Settle(), which replaces this room and its log. Settling has to come while the old
  // table still exists.
  EXPECT_EQ(Room().log.back(), "settle");
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCasinoFloor);
  Enter(kRoomKeno);
  Room().canLeave = 0;
  Answer({"no"});
  Choose(kMenuKindExit, 167);
  // Keno's question speaks of no forfeited bets, unlike the one at the craps table.
  EXPECT_EQ(LastMessage(), "You have a game of Keno in progress.  Are you sure you want to leave?");
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomKeno);
}

// A table's round whose bets are all settled (pai gow's "Next Hand", the
// roulette layout under review) still runs, but leaving forfeits nothing:
// the player goes without the question. A bet on the table is asked about.
TEST_F(MenuCommands, LeavingAsksOnlyWhileABetIsOnTheTable) {
  struct Case {
    const char* name;
    int32_t room;
    int32_t leaveCommand;
    int32_t dollarsOnTable;
    bool asks;
  } const cases[] = {
      {"pai gow, hand settled", kRoomPaiGow, 168, 0, false},
      {"roulette, reviewing", kRoomRoulette, 170, 0, false},
      {"blackjack, hand settled", kRoomBlackjack, 164, 0, false},
      {"pai gow, bet on the spot", kRoomPaiGow, 168, 25, true},
      {"roulette, bet on the layout", kRoomRoulette, 170, 5, true},
      {"keno, drawing", kRoomKeno, 167, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.room);
    // A round is running in every case, so only the money on the table and the game decide. Keno
    // is the exception that asks with nothing on the table.
    Room().canLeave = 0;
    Room().onTable = MakeMoney(c.dollarsOnTable, 0);
    // Asked, the answer is No and the player stays.
    Answer({"no"});
    Choose(kMenuKindExit, c.leaveCommand);
    // Kept in a variable now, because after Settle() Room() may be the casino floor with a log of
    // its own.
    const bool settled = !Room().log.empty() && Room().log.back() == "settle";
    Settle();
    EXPECT_EQ(G().GetCurrentRoom(), c.asks ? c.room : kRoomCasinoFloor);
    EXPECT_EQ(settled, !c.asks);
    if (c.asks) { EXPECT_NE(LastMessage().find("Are you sure you want to leave?"), std::string::npos) << LastMessage(); }
  }
}

TEST_F(MenuCommands, ExitAsksTheQuitQuestionNotLeaving) {
  Enter(kRoomBlackjack);
  Room().canLeave = 0;
  Answer({"no"});
  Choose(kMenuKindExit, 163);
  // Leaving the program has a question of its own. The player must not be asked about the table
  // first, even with a round running.
  EXPECT_EQ(LastMessage().find("You have a game"), std::string::npos) << LastMessage();
  EXPECT_FALSE(G().IsQuitting());
}

TEST_F(MenuCommands, InternetLeaveGoesToTheWaitingRoomThenHome) {
  // Comes before Enter(), since the bar is built for the mode in force at that moment.
  G().SetInternetMode(1);
  Enter(kRoomBlackjack);
  Room().canLeave = 0;
  Choose(kMenuKindExit, 1026);
  EXPECT_EQ(LastMessage(), "");
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomNetworkWaiting);
  // "Leave Network" ends the session through what the shell installed, and the
  // floor it asks for is the floor, not this room again.
  static int ended = 0;
  // A static keeps its value when the test is repeated in the same process, so it is reset here.
  ended = 0;
  Game::SetSessionEnder([] { ++ended; });
  Choose(kMenuKindExit, 1001);
  Game::SetSessionEnder(nullptr);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(refusals_.empty());
  // The installed function only counts, so the mode is switched off outside it. Were it still on,
  // the request for the floor would lead back to the waiting room.
  EXPECT_EQ(G().IsInternetMode(), 0);
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCasinoFloor);
}

TEST_F(MenuCommands, InternetCommandsAreRefusedWithoutInternetPlay) {
  G().SetInternetMode(1);
  Enter(kRoomCraps);
  // Menu numbers are places in the bar and change with the mode: here 1 holds the internet options
  // and 2 the chat, while the normal bar has the games at 1 and the options at 2.
  Bar().GetMenu(1)->ItemChosen(1003);  // the internet bar's own options menu
  std::vector<std::string> expected = {"1003 the internet preferences"};
  for (const ChatCommand& c : kChatCommands) {
    Bar().GetMenu(2)->ItemChosen(c.command);
    expected.push_back(std::to_string(c.command) + " the chat");
  }
  EXPECT_EQ(refusals_, expected);
  // The room is not rebuilt, so its bar still has the chat menu. The commands therefore reach
  // their handler, which has to check the mode itself.
  G().SetInternetMode(0);
  // Outside internet mode the chat commands do nothing at all.
  for (const ChatCommand& c : kChatCommands) Bar().GetMenu(2)->ItemChosen(c.command);
  EXPECT_EQ(refusals_, expected);
}

TEST_F(MenuCommands, FillScreenTogglesItsCheckMark) {
  Enter(kRoomBlackjack);
  Choose(kMenuKindGameActions, 504);
  EXPECT_TRUE(Bar().GetMenu(3)->IsItemChecked(504));
  Choose(kMenuKindGameActions, 504);
  EXPECT_FALSE(Bar().GetMenu(3)->IsItemChecked(504));
}

TEST_F(MenuCommands, CreditsAreARoom) {
  Choose(kMenuKindHelp, 107);
  // The credits are reached by a room request like a table, so they need the same frames.
  Settle();
  EXPECT_EQ(G().GetCurrentRoom(), kRoomCredits);
}

TEST(HelpTopics, EveryContextTheProgramOpensHasAPage) {
  std::vector<int32_t> contexts = {1, 8};  // F1 and the face maker's help
  for (const HelpCommand& h : kHelpCommands) contexts.push_back(h.context);
  for (int32_t context : contexts) {
    const char* page = HelpPageOfContext(context);
    ASSERT_NE(page, nullptr) << context;
    // A page name carries an anchor, so that help opens at the topic and not at the top of a page.
    EXPECT_NE(std::string(page).find(".html#"), std::string::npos) << page;
  }
  EXPECT_EQ(HelpPageOfContext(9), nullptr);
}

TEST(HelpTopics, TheUrlNamesThePageInTheDataFolder) {
  const std::string saved = Startup().dataFolder;
  Startup().dataFolder = "/opt/tavlo/data";
  // The page name comes through this hook. For context 3 it gives "craps.html#about", which is
  // appended to the data folder and "/help/".
  Hooks().helpPage = &HelpPageOfContext;
  EXPECT_EQ(HelpTopicUrl(3), "file:///opt/tavlo/data/help/craps.html#about");
  // A context without a page opens the index.
  EXPECT_EQ(HelpTopicUrl(99), "file:///opt/tavlo/data/help/index.html");
  // Both the hook and the folder are shared by the whole process and are put back for later tests.
  Hooks().helpPage = nullptr;
  Startup().dataFolder = saved;
}


TEST(InternetGamesShortcut, IsTheProgramFoldersFileNeverTheWorkingFolders) {
  TempFolder program("shortcut-program"), working("shortcut-working"), tools("shortcut-tools");
  const std::string opener = tools.Path() + "/opener", args = tools.Path() + "/args";
  // Stands in for the system's opener: the script writes its first argument to a file, which shows
  // exactly which path was passed.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" << args << "\"\n";
  chmod(opener.c_str(), 0755);
  SetShellOpenProgram(opener.c_str());
  const std::string before = Startup().programFolder;
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(working.Path());
  // A decoy under the same name. Looking the file up by its bare name would find this one.
  std::ofstream(working.Path() + "/" + kInternetGamesShortcut) << "[InternetShortcut]\nURL=file:///elsewhere\n";
  Startup().programFolder = program.Path() + "/";
  struct Case {
    const char* what;
    bool inProgramFolder;
  } cases[] = {{"only the working folder has one", false}, {"both folders have one", true}};
  // The order matters: the file made for the second case stays in the program folder, so the case
  // without it has to run first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the path noted in an earlier pass. If the opener is not started the file stays
    // absent, the read fails and `opened` remains empty.
    std::filesystem::remove(args);
    if (c.inProgramFolder) std::ofstream(program.Path() + "/" + kInternetGamesShortcut) << "[InternetShortcut]\n";
    EXPECT_EQ(OpenInternetGamesShortcut(), c.inProgramFolder);
    std::ifstream in(args);
    std::string opened;
    std::getline(in, opened);
    EXPECT_EQ(opened, c.inProgramFolder ? program.Path() + "/" + kInternetGamesShortcut : "");
  }
  // The working folder belongs to the whole process, so it is restored, as are the program folder
  // and the opener.
  std::filesystem::current_path(here);
  Startup().programFolder = before;
  SetShellOpenProgram(nullptr);
}

}  // namespace
