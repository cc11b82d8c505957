// What each command of the casino menu bar does. A command arrives through
// CasinoPopUpMenu::ItemChosen on the menu that holds the item, after the item
// was chosen with the mouse or its hot key and before the menu chain closes.

#include "casino/menus/CasinoMenuCommands.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/menus/MenuCommands.h"
#include "framework/controls/MBDialog.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/system/Debug.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"
#include "platform/system/Utilities.h"

namespace {

// Commands with a meaning of their own.
constexpr int32_t kInternetGames = 96;
constexpr int32_t kFaceMaker = 95;
constexpr int32_t kKenoTickets = 93;
constexpr int32_t kHorseRacing = 94;
constexpr int32_t kVideoSlots = 1200;
constexpr int32_t kExitCasino = 163;
using roomcommand::kControls;
using roomcommand::kPlayers;
using roomcommand::kSetup;
using roomcommand::kStatistics;
constexpr int32_t kPreferences = 1003;
using roomcommand::kFillScreen;
using roomcommand::kLoans;
constexpr int32_t kCredits = 107;
using roomcommand::kHint;
using roomcommand::kTutorialMode;
constexpr int32_t kSetupWizard = 132;
constexpr int32_t kFirstTutorialCharacter = 601;
constexpr int32_t kLastTutorialCharacter = 610;
constexpr int32_t kTournamentEntry = 1000;
constexpr int32_t kSeatCountAll = 8;

/// The tutorial characters' numbers by item 601..610.
constexpr int32_t kTutorialCharacterOfItem[10] = {7, 0, 9, 1, 2, 4, 8, 3, 5, 6};

// Pairs a menu command with the value it selects. The tables below are searched from the front by
// Lookup, so their rows need no particular order.
struct Code {
  int32_t command;
  int32_t value;
};
// Each group of stakes items runs through 5, 10, 25 and 0 (highest). The number after each group's
// last item (14, 19, 24, 29, 63) is its tournament item, kept in kTournamentItems because it sets
// a flag as well as the stakes.
constexpr Code kStakes[] = {{10, 5},  {15, 5},  {20, 5},  {25, 5},  {59, 5},  {11, 10}, {16, 10},
                            {21, 10}, {26, 10}, {60, 10}, {12, 25}, {17, 25}, {22, 25}, {27, 25},
                            {61, 25}, {13, 0},  {18, 0},  {23, 0},  {28, 0},  {62, 0}};
constexpr int32_t kTournamentItems[] = {14, 19, 24, 29, 63};
// The values are not a plain offset from the command: 77 gives 11 but 1100 gives 13, and no item
// gives 12.
constexpr Code kSlotTypes[] = {{30, 0},    {31, 1},    {32, 2},    {33, 3},    {46, 4},    {47, 5},
                               {48, 6},    {49, 7},    {50, 8},    {75, 9},    {76, 10},   {77, 11},
                               {1100, 13}, {1101, 14}, {1102, 15}, {1103, 16}, {1104, 17}, {1105, 18},
                               {1106, 19}, {1107, 20}, {1108, 21}, {1109, 22}};
constexpr Code kVideoPokerTypes[] = {{64, 0}, {35, 1}, {65, 2}, {34, 3}, {66, 4}, {68, 5},
                                     {67, 6}, {36, 7}, {37, 8}, {69, 9}, {38, 10}};
// The denominations have gaps (3, 4, 6, 8), so they need a table where the slot and special
// machines can subtract a base.
constexpr Code kVideoPokerDenominations[] = {{71, 3}, {72, 4}, {73, 6}, {74, 8}};
constexpr Code kSpecialMachines[] = {{1201, kRoomDizizAdizid}, {1202, kRoomDoroVezad}, {1203, kRoomDovurOdeRova}};

// The fallback must be a value the table cannot hold. The default -1 suits machine types and
// rooms, but stakes use -1 for a tournament and 0 for highest, so the stakes lookup passes
// kNoStakes instead.
template <size_t N>
int32_t Lookup(const Code (&codes)[N], int32_t command, int32_t fallback = -1) {
  for (const Code& c : codes) {
    if (c.command == command) return c.value;
  }
  return fallback;
}

// Both ends are included.
bool InRange(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

bool IsSpecialMachineRoom(int32_t room) { return room >= kRoomDizizAdizid && room <= kRoomDovurOdeRova; }
// DoGamesCommand asks this twice: once to warn that the others will be signed out, and again after
// the answer to do it.
bool AdmitsOnlyOnePerson(int32_t room) {
  return room == kRoomPoker || room == kRoomSlots || room == kRoomVideoPoker || IsSpecialMachineRoom(room);
}

/// A message box over the game; open bar menus close first.
int32_t Ask(CasinoMenu* bar, const char* text, const char* caption, uint32_t flags) {
  // The menus close before the box opens, so none stays popped up behind the modal question.
  if (bar) bar->CloseMenus();
  return ShowMessageBoxSimple(text, caption, flags);
}

}  // namespace

void LeaveRoomFor(Game& game, CasinoMenuHost* host, int32_t room) {
  // Without a host nothing is settled and the room is simply requested.
  if (host) host->SettleBeforeLeaving();
  game.RequestRoom(room);
}

// --- the table of services ----------------------------------------------------------

CasinoMenuServices& MenuServices() {
  // Built on the first call and shared by every caller, so a part can install its entry at any
  // time without depending on the order in which globals are constructed.
  static CasinoMenuServices services;
  return services;
}

std::string InternetGamesShortcutPath() {
  std::string folder = Startup().programFolder;
  // Only an absolute folder is accepted, since a relative one would be resolved against the
  // working folder. The empty test also has to come before back() below, which needs at least one
  // character.
  if (folder.empty() || folder[0] != '/') return "";
  // "/a/b" and "/a/b/" therefore give the same path.
  if (folder.back() != '/') folder += '/';
  return folder + kInternetGamesShortcut;
}

bool OpenInternetGamesShortcut() {
  const std::string path = InternetGamesShortcutPath();
  struct stat st;
  // The path must name an existing regular file; a directory of that name is turned down before
  // the desktop is asked.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ShellOpen(path.c_str());
}

void RefuseMenuCommand(int32_t command, const char* what) {
  DebugPrint("Menu command %d refused: %s is not here yet\n", command, what);
  // The hook is optional and is told only after the trace has been written.
  if (MenuServices().refused) MenuServices().refused(command, what);
}

int32_t HelpContextOfCommand(int32_t command) {
  // The contexts in the table are all positive, so the -1 below cannot be mistaken for one and the
  // caller can test for context >= 0.
  for (const HelpCommand& h : kHelpCommands) {
    if (h.command == command) return h.context;
  }
  return -1;
}

// Works from the three numbers alone and touches no game state, so a choice can be dropped at any
// later question without undoing anything. Fields the command does not set keep their "none"
// values.
GameChoice DecodeGameChoice(int32_t command, int32_t gameItem, int32_t above) {
  GameChoice choice;
  // Items 1 to 8 of the games menu stand for rooms 0 to 7. Any other item leaves the room at -1
  // unless a branch below sets it.
  if (InRange(gameItem, 1, 8)) choice.room = gameItem - 1;
  else if (gameItem == kHorseRacing) choice.room = kRoomHorseRacing;
  choice.stakes = Lookup(kStakes, command, GameChoice::kNoStakes);
  // Tournament items are absent from kStakes, so the lookup above gave kNoStakes for them and this
  // loop replaces it.
  for (int32_t t : kTournamentItems) {
    if (t == command) {
      choice.tournament = true;
      choice.stakes = kStakesTournament;
    }
  }
  // Slot denominations: command 82 chosen under item 33 gives denomination 3 and machine 3.
  if (InRange(command, 79, 89)) {
    choice.denomination = command - 79;
    choice.machine = Lookup(kSlotTypes, above);
  } else if (InRange(command, 71, 74)) {
    // Video poker: command 73 chosen under item 36 gives denomination 6 and machine 7.
    choice.denomination = Lookup(kVideoPokerDenominations, command);
    choice.machine = Lookup(kVideoPokerTypes, above);
  } else if (InRange(command, 1206, 1216)) {
    // Special machines: command 1210 under item 1202 gives denomination 4. Here the item above
    // picks the room rather than a machine type, because 1200 is outside 1 to 8 and has left the
    // room at -1.
    choice.denomination = command - 1206;
    if (gameItem == kVideoSlots) choice.room = Lookup(kSpecialMachines, above);
  } else if (InRange(command, 59, 63)) {
    // Poker: command 61 under item 53 gives stakes 25 from the table above and variant 2 here.
    if (InRange(above, 51, 57)) choice.machine = above - 51;
  }
  // Keno and horse racing take no table stakes. Clearing them makes DoGamesCommand leave the
  // stored stakes as they are.
  if (choice.room == kRoomKeno || choice.room == kRoomHorseRacing) choice.stakes = GameChoice::kNoStakes;
  return choice;
}

// --- confirmations ---------------------------------------------------------------------

bool CasinoPopUpMenu::AnyBetOnTable() {
  CasinoMenu* bar = GetBar();
  CasinoMenuHost* host = bar ? bar->GetHost() : nullptr;
  // With no host to ask, no bet is known, so ConfirmLeaveGame lets the player leave a table
  // without a question.
  if (!host) return false;
  for (int32_t seat = 0; seat < kSeatCountAll; ++seat) {
    Money onTable{};
    host->GetAmountOnTable(seat, &onTable);
    // Compared in cents, so a bet of less than a dollar counts too.
    if (MoneyToCents(onTable) != 0) return true;
  }
  return false;
}

bool CasinoPopUpMenu::ConfirmLeaveGame() {
  Game* game = GetCasinoGame();
  CasinoMenu* bar = GetBar();
  const int32_t room = bar ? bar->GetRoom() : -1;
  char name[kRoomNameSize] = "";
  if (game) game->RoomName(room, name);
  // Keno and the machine rooms always get the question, with a text that does not speak of
  // forfeited bets. The test relies on the machine rooms being numbered consecutively from
  // kRoomSlots to kRoomDovurOdeRova.
  const bool machine = room == kRoomKeno || (room >= kRoomSlots && room <= kRoomDovurOdeRova);
  // At a table, a round whose bets are all settled (the "Next Hand" pause, the
  // review of the layout) has nothing left to forfeit: the player just goes.
  if (!machine && !AnyBetOnTable()) return true;
  char text[256];
  std::snprintf(text, sizeof text,
                machine ? "You have a game of %s in progress.  Are you sure you want to leave?"
                        : "You have a game of %s in progress.  Leaving now would forfeit any bets currently on "
                          "the table.  Are you sure you want to leave?",
                name);
  // Only Yes counts as consent; any other result of the box keeps the player in the room.
  return Ask(bar, text, "Leaving", host::MB_YESNO | host::MB_TASKMODAL) == host::IDYES;
}

bool CasinoPopUpMenu::CanAffordTournament() {
  Game* game = GetCasinoGame();
  CasinoMenu* bar = GetBar();
  if (!game || !game->GetPlayerRecord(0)) return false;
  const char* name = game->GetPlayerRecord(0)->name;
  Money total{};
  game->GetPlayerBank(name, 1, &total);
  CasinoMenuHost* host = bar ? bar->GetHost() : nullptr;
  // Money on the table is counted only when the room may be left now, because then settling
  // returns it to the bank. During a running round it could still be lost.
  if (host && IsGameRoom(bar->GetRoom()) && host->CanLeaveNow()) {
    if (Gambler* gambler = host->GetGamblerByName(name)) {
      Money onTable{};
      host->GetAmountOnTable(gambler->GetSeat(), &onTable);
      total = MoneyAdd(total, onTable);
    }
  }
  // Only whole dollars are compared.
  return total.dollars >= kTournamentEntry;
}

// --- exit ----------------------------------------------------------------------------------

void CasinoPopUpMenu::DoExitCommand(int32_t command) {
  Game* game = GetCasinoGame();
  CasinoMenu* bar = GetBar();
  if (!game || !bar) return;
  // Quitting is handled before the mode is looked at, so it works the same offline and in internet
  // mode.
  if (command == kExitCasino) {
    bar->CloseMenus();
    game->RequestQuit(0);
    return;
  }
  if (!game->IsInternetMode()) {
    CasinoMenuHost* host = bar->GetHost();
    // The question is asked only when the host does not already allow leaving, or when there is no
    // host.
    if ((host && host->CanLeaveNow()) || ConfirmLeaveGame()) LeaveRoomFor(*game, host, kRoomCasinoFloor);
    return;
  }
  // Leaving in internet mode takes two steps: from any other room back to the waiting room, and
  // from there out of the session.
  if (bar->GetRoom() != kRoomNetworkWaiting) {
    game->RequestRoom(kRoomNetworkWaiting);
    return;
  }
  // "Leave Network": the session ends, so the floor is not turned back here.
  game->EndInternetSession();
  game->RequestRoom(kRoomCasinoFloor);
}

// --- games ---------------------------------------------------------------------------------

void CasinoPopUpMenu::DoGamesCommand(int32_t command) {
  Game* game = GetCasinoGame();
  CasinoMenu* bar = GetBar();
  qorPopUpButton* button = GetOwnerButton();
  // The command may come from a submenu several levels down, while the game's own item is in the
  // menu that hangs from the bar button. Its highlighted item tells which game the submenu belongs
  // to.
  qorPopUpMenu* root = button ? button->GetMenu() : nullptr;
  if (!game || !bar || !root) return;
  const int32_t gameItem = root->GetHighlightedValue();
  if (gameItem < 0) return;
  CasinoMenuHost* host = bar->GetHost();
  if (command == kFaceMaker) {
    if (!host || !host->ShowFaceMakerDialog()) RefuseMenuCommand(command, "the face maker");
    return;
  }
  if (command == kInternetGames) {
    if (!OpenInternetGamesShortcut()) DebugPrint("Could not open %s\n", kInternetGamesShortcut);
    return;
  }
  if (command == kKenoTickets) {
    if (!host || !host->ShowKenoTickets()) RefuseMenuCommand(command, "the keno tickets dialog");
    return;
  }
  // This menu may itself be a submenu; the item it cascades from carries the machine type, poker
  // variant or special room. -1 means it is the top menu.
  const int32_t above = GetParentItem() ? GetParentItem()->GetValue() : -1;
  const GameChoice choice = DecodeGameChoice(command, gameItem, above);
  if (choice.room < 0) return;
  // A game whose room is not open yet says so, as on the floor, and changes
  // nothing: entering it would leave the player before an empty room.
  if (!Game::IsRoomOpen(choice.room)) {
    Ask(bar, game->ClosedRoomMessage(choice.room).c_str(), kClosedRoomCaption, host::MB_OK | host::MB_TASKMODAL);
    return;
  }

  const int32_t here = bar->GetRoom();
  // From here to the last question nothing is changed, so a No or a lack of money leaves the room,
  // the bets and the seats as they were.
  if (!game->IsInternetMode() && IsGameRoom(here) && host && !host->CanLeaveNow()) {
    if (!ConfirmLeaveGame()) return;
  }
  if (choice.tournament && !CanAffordTournament()) {
    Ask(bar, "You need at least $1,000 to play in a tournament.", "Tournament Play", host::MB_OK | host::MB_TASKMODAL);
    return;
  }
  if (AdmitsOnlyOnePerson(choice.room) && game->CountPlayers(1) > 1) {
    char name[kRoomNameSize] = "";
    game->RoomName(choice.room, name);
    char text[256];
    std::snprintf(text, sizeof text, "Only %s can play %s. Other players will be signed out. Do you wish to continue?",
                  game->GetPlayerRecord(0)->name, name);
    if (Ask(bar, text, "Too Many Players", host::MB_YESNO | host::MB_TASKMODAL) != host::IDYES) return;
  }
  // Settling comes before the sign-out below, so bets and credits are paid back while their owners
  // still hold their seats.
  if (host) host->SettleBeforeLeaving();
  if (AdmitsOnlyOnePerson(choice.room)) {
    // Seat 0 is skipped: that person is the one who goes on to play.
    for (int32_t seat = 1; seat < kSeatCountAll; ++seat) game->InitPlayer(seat, nullptr);
  }
  if (choice.room == kRoomPoker) {
    SetPokerVariant(choice.machine);
  } else if (choice.room == kRoomSlots) {
    game->SetSlotMachine(choice.machine, choice.denomination, 0);
  } else if (choice.room == kRoomVideoPoker) {
    game->SetVideoPokerMachine(choice.machine, choice.denomination);
  } else if (IsSpecialMachineRoom(choice.room)) {
    game->SetSpecialMachine(choice.denomination);
  }
  // Written for every choice, so a normal game also clears the flag left by an earlier tournament.
  game->SetTournamentInProgress(choice.tournament ? 1 : 0);
  if (choice.stakes != GameChoice::kNoStakes) game->SetTableStakes(choice.stakes);
  game->RequestRoom(choice.room);
}

void CasinoPopUpMenu::SetPokerVariant(int32_t variant) {
  Game* game = GetCasinoGame();
  // A choice without a variant arrives as -1. It must stop here, since the cast below would store
  // it as 65535.
  if (!game || variant < 0) return;
  if (GameBlock* block = game->GetGameBlock(kRoomPoker, 0)) {
    block->SetU16(block::kPokerVariation, static_cast<uint16_t>(variant));
    game->SaveSeat(0);
  }
}

// --- options -------------------------------------------------------------------------------

void CasinoPopUpMenu::DoOptionsCommand(int32_t command) {
  CasinoMenu* bar = GetBar();
  if (!bar) return;
  if (command == kPreferences) {
    Game* game = GetCasinoGame();
    if (!game || !game->IsInternetMode()) return;
    if (!MenuServices().openPreferences || !MenuServices().openPreferences())
      RefuseMenuCommand(command, "the internet preferences");
    return;
  }
  constexpr Code kTabs[] = {{kControls, 0}, {kSetup, 1}, {kPlayers, 2}, {kStatistics, 3}};
  const int32_t tab = Lookup(kTabs, command);
  if (tab < 0) return;
  const int32_t room = bar->GetRoom();
  // These rooms have no setup page; the command is dropped without a refusal.
  if (command == kSetup && (room == kRoomSlots || room == kRoomVideoPoker || room == kRoomHorseRacing)) return;
  CasinoMenuHost* host = bar->GetHost();
  if (!host || !host->OpenGameDialog(tab, 0)) RefuseMenuCommand(command, "the game options dialog");
  // Runs after a refusal as well, so the button is usable again whether or not the dialog opened.
  if (qorPopUpButton* button = GetOwnerButton()) button->Enable();
}

// --- game actions --------------------------------------------------------------------------

void CasinoPopUpMenu::DoGameActionCommand(int32_t command) {
  CasinoMenu* bar = GetBar();
  if (!bar) return;
  CasinoMenuHost* host = bar->GetHost();
  if (command == kLoans) {
    if (!host || !host->ShowCashierDialog()) RefuseMenuCommand(command, "the cashier");
    return;
  }
  if (command == kFillScreen) {
    VApplication* app = GetApplication();
    Window* window = app ? app->GetWindow() : nullptr;
    // The check mark, not the window, holds the current state: the new state is its opposite. The
    // mark and the hook below are updated even when there is no window.
    const bool full = !IsItemChecked(kFillScreen);
    bar->SetCommandChecked(kFillScreen, full);
    if (window) {
      if (full) window->GoFullScreen();
      else window->GoWindowed(1);
    }
    if (Hooks().fullScreenChanged) Hooks().fullScreenChanged(full ? 1 : 0);
    return;
  }
  // Every command not handled above belongs to the room, which answers false when it does not know
  // it.
  if (!host || !host->DoGameAction(command)) RefuseMenuCommand(command, "this game action");
}

// --- help ----------------------------------------------------------------------------------

void CasinoPopUpMenu::UncheckTutorialCharacters() {
  CasinoMenu* bar = GetBar();
  for (int32_t item = kFirstTutorialCharacter; item <= kLastTutorialCharacter; ++item) {
    // The bar finds the item in whichever menu holds it; without a bar only this menu can be
    // searched.
    if (bar) bar->SetCommandChecked(item, false);
    else UncheckItem(item);
  }
}

void CasinoPopUpMenu::DoHelpCommand(int32_t command) {
  CasinoMenu* bar = GetBar();
  Game* game = GetCasinoGame();
  CasinoMenuHost* host = bar ? bar->GetHost() : nullptr;
  // Help topics come first because they need neither a game nor a bar.
  if (const int32_t context = HelpContextOfCommand(command); context >= 0) {
    ShowHelpTopic(context);
    return;
  }
  if (command == kCredits) {
    if (game) game->RequestRoom(kRoomCredits);
    return;
  }
  if (command == kTutorialMode) {
    const int32_t room = bar ? bar->GetRoom() : -1;
    PlayerRecord* human = game ? game->GetPlayerRecord(0) : nullptr;
    // The room number indexes the human's tutorialOn array, so rooms outside 0 to kTutorialGames -
    // 1 must be turned away before the toggle.
    if (!human || room < 0 || room >= kTutorialGames) return;
    human->tutorialOn[room] = human->tutorialOn[room] ? 0 : 1;
    // Saved before the room is told, so the new setting is kept even if the room has no tutorial
    // display.
    game->SaveSeat(0);
    if (!host || !host->UpdateTutorialMode()) {
      // Without the room's tutorial display the check mark still follows.
      if (bar) bar->SetCommandChecked(kTutorialMode, game->IsTutorialMode() != 0);
      RefuseMenuCommand(command, "the tutorial display");
    }
    return;
  }
  if (command == kHint) {
    if (!IsItemEnabled(kHint)) return;
    if (!host || !host->ShowHint()) RefuseMenuCommand(command, "the room's hint");
    return;
  }
  if (command == kSetupWizard) {
    if (!MenuServices().showWizard || !MenuServices().showWizard()) RefuseMenuCommand(command, "the setup wizard");
    return;
  }
  if (InRange(command, kFirstTutorialCharacter, kLastTutorialCharacter)) {
    // The ten items act as a radio group: all marks are cleared first, then the chosen one is set.
    UncheckTutorialCharacters();
    if (bar) bar->SetCommandChecked(command, true);
    else CheckItem(command);
    // Item 603 has index 2 and gives character 9.
    const int32_t character = kTutorialCharacterOfItem[command - kFirstTutorialCharacter];
    // The choice goes into seat 0's poker block before the host is asked, so it is remembered for
    // the next poker game even when the current room cannot use it.
    if (GameBlock* block = game ? game->GetGameBlock(kRoomPoker, 0) : nullptr) {
      block->SetU16(block::kPokerTutorialCharacter, static_cast<uint16_t>(character));
      game->SaveSeat(0);
    }
    if (!host || !host->SetTutorialCharacter(character)) RefuseMenuCommand(command, "the poker game");
  }
}

// --- chat ----------------------------------------------------------------------------------

void CasinoPopUpMenu::DoChatCommand(int32_t command) {
  Game* game = GetCasinoGame();
  if (!game || !game->IsInternetMode()) return;
  for (const ChatCommand& c : kChatCommands) {
    // The table translates the menu's number into the window's, for example 1008 into 40088. A
    // command not listed ends the loop and is ignored without a refusal.
    if (c.command != command) continue;
    if (!MenuServices().chatCommand || !MenuServices().chatCommand(c.windowCommand))
      RefuseMenuCommand(command, "the chat");
    return;
  }
}
