/*
 * Takes the player from the casino to a network table, or back to the floor when that fails. The
 * script builds the panel and the session, checks the connection on each wake until a seat is
 * given, then creates the client and requests its room; its remaining state leaves the network.
 * The option text picks a row of the table list, which supplies both the room and the client's
 * creator. The panel and status pointers are shared at file level and cleared with the room, after
 * which SetStatus() does nothing.
 */
#include "net/RoomVELK.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "net/GameVELK.h"
#include "net/LedgerVELK.h"
#include "net/VELK.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"
#include "platform/system/StartupValues.h"

namespace {

// The panel and the text belong to the room's owned features; these pointers are borrowed and must
// not be deleted through.
RoomVELK* g_room = nullptr;
qorView* g_panel = nullptr;
qorText* g_status = nullptr;

enum State : int32_t { kEnter = 0, kWait = 1, kStart = 2, kLeave = 3 };

/// Ends the session and goes to the casino floor (not turned into this room,
/// the session being gone).
void LeaveNetwork() {
  if (VELK* session = VELK::Current()) delete session;
  RoomVELK::SetStatus("Leaving network...");
  if (Game* game = GetCasinoGame()) game->RequestRoom(kRoomCasinoFloor);
}

}  // namespace

// Rows are matched by substring and the first hit wins. An option holding "5-Card Draw Lowball"
// also contains "5-Card Draw", so with those two rows swapped it would open the wrong game. A row
// with a null creator becomes playable once SetNetworkGameCreator() installs one.
const NetworkGame kNetworkGames[] = {
    {"5-Card Draw Lowball", kRoomPoker, nullptr},
    {"5-Card Draw", kRoomPoker, nullptr},
    {"7-Card Stud", kRoomPoker, nullptr},
    {"Texas Hold'em", kRoomPoker, nullptr},
    {"Blackjack", kRoomBlackjack, nullptr},
    {"Pai Gow", kRoomPaiGow, nullptr},
    {"Craps", kRoomCraps, nullptr},
    {"Roulette", kRoomRoulette, nullptr},
    {LedgerVELK::kTableName, kRoomNetTestTable, &LedgerVELK::Make},
};
const int32_t kNetworkGameCount = sizeof kNetworkGames / sizeof kNetworkGames[0];

namespace {

using Creator = GameVELK* (*)(VELK*);
// Runs parallel to kNetworkGames: the same index means the same row, and null means nothing is
// installed.
Creator g_installed[sizeof kNetworkGames / sizeof kNetworkGames[0]] = {};

}  // namespace

bool SetNetworkGameCreator(const char* name, Creator make) {
  for (int32_t i = 0; i < kNetworkGameCount; ++i) {
    // The whole name must match here, unlike in FindNetworkGame(): "Blackjack" is accepted,
    // "Blackjack $100" is not.
    if (std::strcmp(kNetworkGames[i].name, name) != 0) continue;
    g_installed[i] = make;
    return true;
  }
  return false;
}

Creator NetworkGameCreator(const NetworkGame* row) {
  if (!row) return nullptr;
  // The index is a pointer difference, so the row must be an element of kNetworkGames itself and
  // not a copy.
  const Creator installed = g_installed[row - kNetworkGames];
  return installed ? installed : row->make;
}

const NetworkGame* FindNetworkGame(const char* option) {
  if (!option) return nullptr;
  for (const NetworkGame& g : kNetworkGames)
    if (std::strstr(option, g.name)) return &g;
  return nullptr;
}

int32_t IsKnownNetworkGame(const char* name) {
  const NetworkGame* g = FindNetworkGame(name);
  // A listed table without a creator also gives 0: "Craps" is unknown until its client is
  // installed.
  return NetworkGameCreator(g) ? 1 : 0;
}

qorRoom* BuildNetworkWaitingRoom() {
  Game* game = GetCasinoGame();
  const int32_t target = game ? game->GetAutoReturnRoom() : kRoomCasinoFloor;
  // Cleared after reading, so the return room serves one visit.
  if (game) game->SetAutoReturnRoom(0);
  return new RoomVELK(target);
}

RoomVELK::RoomVELK(int32_t room) : targetRoom_(room) {
  g_room = this;
  char title[64];
  std::snprintf(title, sizeof title, "Network %s", AppFlags().patchVersion);
  if (qorGame* game = GetGame()) game->SetTitle(title);
  SetPic(kPicture);
}

RoomVELK::~RoomVELK() {
  if (qorGame* game = GetGame()) game->SetTitle(nullptr);
  // If a newer room has already registered itself, the shared pointers are left alone.
  if (g_room == this) {
    g_room = nullptr;
    g_panel = nullptr;
    g_status = nullptr;
  }
}

void RoomVELK::Init() {
  CasinoRoom::Init();
  SetScript(new RoomVELKScript());
}

RoomVELK* RoomVELK::Current() { return g_room; }
qorView* RoomVELK::Panel() { return g_panel; }
qorText* RoomVELK::Status() { return g_status; }

void RoomVELK::SetStatus(const char* text) {
  if (!g_status) return;
  g_status->SetText(text);
  g_status->Show();
}

GameVELK* RoomVELK::CreateGameClient(VELK* session, bool* known) {
  char option[VELK::kOptionBuffer] = {};
  if (session) session->GetGameOption("game", option);
  const NetworkGame* g = FindNetworkGame(option);
  if (known) *known = g != nullptr;
  const Creator make = NetworkGameCreator(g);
  if (!make) return nullptr;
  // Reached only with a creator, which implies a row, so g is not null here. A listed table
  // without a client therefore returns null with known set to true and the target room untouched.
  targetRoom_ = g->room;
  return make(session);
}

void RoomVELKScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Game* game = GetCasinoGame();
  RoomVELK* room = RoomVELK::Current();
  switch (state) {
    case kEnter: {
      qorView* panel = room ? room->Owned().Make<qorView>() : nullptr;
      qorText* status = room ? room->Owned().Make<qorText>() : nullptr;
      if (!panel || !status) break;
      panel->Init();
      panel->SetView(RoomVELK::kPanelView);
      panel->SetPriority(1);
      panel->Center();
      panel->Show();
      status->Init();
      status->SetPriority(10);
      status->SetFont(RoomVELK::kStatusFont);
      status->SetWidth(RoomVELK::kStatusWidth);
      status->SetHeight(RoomVELK::kStatusHeight);
      status->SetJustify(qorText::kJustifyCentre | qorText::kJustifyMiddle);
      status->SetText("Waiting for network game...");
      status->Center();
      status->Show();
      g_panel = panel;
      g_status = status;
      VELK* session = VELK::Current();
      if (!session) {
        session = new VELK("TavloCasino", " -startNetGame");
        session->CheckGameConnection();
      } else {
        // Back from a table: the seat there is given up and a new one asked for.
        session->Reset();
        session->Reconnect();
      }
      // On a lost connection the callback is not registered; the wait state then sees the loss and
      // leaves.
      if (session->CheckGameConnection() != VELK::kLost) session->TellMeGameAttempted(&IsKnownNetworkGame);
      waitedTicks_ = 0;
      WakeAfter(0);
      break;
    }
    case kWait: {
      VELK* session = VELK::Current();
      const int32_t c = session ? session->CheckGameConnection() : VELK::kLost;
      // The counter rises only while the state is kWaiting, and entering the room resets it. With
      // a limit of 300, the 300th waiting check still waits and the 301st shows the message and
      // leaves.
      if (c == VELK::kWaiting && ++waitedTicks_ > RoomVELK::kSeatWaitTicks) {
        // A server that takes the connection but never seats the player
        // counts as none.
        CasinoRoom::ShowMessage("The table server did not seat you at a table.", VELK::kNetworkErrorTitle,
                                host::MB_OK | host::MB_TASKMODAL);
        SetNextState(kLeave);
      } else if (c == VELK::kWaiting) {
        SetNextState(kWait);
      } else if (c == VELK::kRunning) {
        session->PurgeMessages(-1);
        SetNextState(kStart);
      } else {
        SetNextState(kLeave);
      }
      WakeAfter(0);
      break;
    }
    case kStart: {
      VELK* session = VELK::Current();
      if (!game || !session || !room) break;
      // Seat records left from earlier play are emptied before the new table's client exists.
      for (int32_t seat = 0; seat < VELK::kPlayers; ++seat) {
        if (PlayerRecord* r = game->GetPlayerRecord(seat)) r->kind = kRecordEmpty;
      }
      bool known = false;
      GameVELK* client = room->CreateGameClient(session, &known);
      if (!client) {
        // A table this program does not play yet: said plainly, and the
        // player goes back to the floor.
        char option[VELK::kOptionBuffer] = {};
        session->GetGameOption("game", option);
        // The session's own status text is preferred. Without one, an option "Craps" gives "This
        // program cannot play Craps."
        std::string text = session->StatusText();
        if (text.empty())
          text = std::string("This program cannot play ") + (option[0] ? option : "the table the server chose") + ".";
        CasinoRoom::ShowMessage(text.c_str(), VELK::kNetworkGameTitle, host::MB_OK | host::MB_TASKMODAL);
        SetNextState(kLeave);
        WakeAfter(0);
        break;
      }
      // The client has to be installed before the players are refreshed, because the checks below
      // judge the outcome of the bank load that its OnPlayersKnown() starts.
      session->SetGame(client);
      session->RefreshPlayers();
      // The bank could not be read (the connection is gone), or the player
      // would not open an account: there is nothing to play with, so the
      // network is left rather than asked again and again.
      if (!session->IsConnected() || game->GetRequestedRoom() == kRoomNetworkWaiting) {
        LeaveNetwork();
        break;
      }
      RoomVELK::SetStatus("Starting game...");
      // CreateGameClient() has by now replaced the auto-return room with the room of the chosen
      // table.
      game->RequestRoom(room->GameRoom());
      break;
    }
    default:
      LeaveNetwork();
      break;
  }
}
