#pragma once
// The one table of what the menu commands reach outside the room (the setup
// wizard, internet play's preferences and chat). Each part installs its entry
// when it exists; a command whose entry is missing, or whose room operation
// (CasinoMenuHost) answers false, is refused with a trace and changes nothing.

#include <cstdint>
#include <string>

class CasinoMenuHost;
class Game;

/// Leaves the room for `room` as the menus do: the room's table is settled
/// first (a machine's credits and the bets still on a table go back to the
/// banks), then the room is requested. No question is asked.
void LeaveRoomFor(Game& game, CasinoMenuHost* host, int32_t room);

struct CasinoMenuServices {
  /// 132 "Setup Wizard...": the modal wizard for the human's record, unless
  /// one is open.
  bool (*showWizard)() = nullptr;
  /// Told of every refused command (tests count them); the trace is written
  /// in any case.
  void (*refused)(int32_t command, const char* what) = nullptr;
  /// Internet play's chat: a chat command (the window's number, 40078 ..);
  /// 1003 "Preferences"; Alt and a digit (the canned phrase). Installed by
  /// the session's side of the program.
  bool (*chatCommand)(int32_t windowCommand) = nullptr;
  bool (*openPreferences)() = nullptr;
  bool (*cannedPhrase)(int32_t digit) = nullptr;
};

CasinoMenuServices& MenuServices();

/// Traces that `command` cannot reach `what` yet, and tells the refusal hook.
void RefuseMenuCommand(int32_t command, const char* what);

/// The file the "Internet Games" item and the first-choice screen open with
/// the desktop; it lies in the program folder.
inline constexpr const char* kInternetGamesShortcut = "Play Tavlo Games Online.url";
/// The shortcut's path in the program folder (never the working folder, where
/// any file of that name could be waiting); "" without a program folder.
std::string InternetGamesShortcutPath();
/// Opens the shortcut with the desktop; false when it is not a file of the
/// program folder or the desktop could not open it.
bool OpenInternetGamesShortcut();
/// The help context of each About item and of F1.
struct HelpCommand {
  int32_t command;
  int32_t context;
};
inline constexpr HelpCommand kHelpCommands[] = {
    {106, 1},  {111, 2},  {113, 3},  {115, 4},  {117, 5},  {119, 6},
    {123, 7},  {125, 30}, {131, 31}, {121, 32}, {127, 32}, {129, 32}, {138, 33},
};
/// The help context of a command, or -1.
int32_t HelpContextOfCommand(int32_t command);

/// The chat commands of the menu and the window's chat-menu numbers.
struct ChatCommand {
  int32_t command;
  int32_t windowCommand;
};
inline constexpr ChatCommand kChatCommands[] = {{1005, 40078}, {1006, 40079}, {1007, 40080}, {1008, 40088},
                                                {1011, 40085}, {1012, 40086}, {1013, 40087}, {1014, 40089}};

/// What a games command asks for, decoded from the command and the items it
/// was chosen under (the game's item of the games menu and the item above the
/// command's own menu); room -1 when the command names no game.
struct GameChoice {
  int32_t room = -1;
  /// 5, 10, 25, 0 (highest) or -1 (tournament); kNoStakes when none is set.
  int32_t stakes = kNoStakes;
  bool tournament = false;
  int32_t denomination = -1;
  /// The slot or video poker machine type, or the poker variant; -1 none.
  int32_t machine = -1;
  static constexpr int32_t kNoStakes = -100;
};
/// `gameItem` is the highlighted item of the games menu, `above` the item the
/// command's menu cascades from (-1 for an item of the games menu itself).
GameChoice DecodeGameChoice(int32_t command, int32_t gameItem, int32_t above);
