/*
 * Brings the table session up and down, and relays questions about the connection and the players
 * to the network library. Construction runs Begin, then Connect, which first obtains a ticket from
 * the validation library and then hands it to the network library's InitializeDLL. Later calls go
 * through the entries_ table, whose optional slots are tested before use and which is empty again
 * after UnloadNetworkDLL. The polling side reports joins, departures and refreshed player lists to
 * the one client the session owns. The destructor undoes what Begin changed in the game, the
 * window and the clock.
 */
#include "net/VELK.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "framework/qorPlane.h"
#include "net/GameVELK.h"
#include "net/proto/Protocol.h"
#include "platform/host/Host.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Window.h"
#include "platform/system/Debug.h"
#include "platform/system/StartupValues.h"

namespace {

VELK* g_session = nullptr;
bool g_validationBusy = false;
std::string g_libraryFolder;

int32_t Box(const char* text, const char* caption, uint32_t flags = host::MB_OK) {
  return CasinoRoom::ShowMessage(text, caption, flags | host::MB_TASKMODAL);
}

/// The folder the libraries lie in, ending in '/': the program file's own.
std::string LibraryFolder() {
  // A folder set by SetLibraryFolder wins. Otherwise the program path is cut after its last slash:
  // "/opt/casino/play" gives "/opt/casino/". A path without a slash leaves the folder empty, which
  // OpenLibrary refuses.
  std::string folder = g_libraryFolder;
  if (folder.empty()) {
    const std::string& path = Startup().programPath;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) folder = path.substr(0, slash + 1);
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void* OpenLibrary(const std::string& folder, const char* file) {
  // Only ever by full path: a bare name would let the loader search elsewhere.
  if (folder.empty() || folder.front() != '/') return nullptr;
  // RTLD_NOW makes a library with unresolved functions fail here rather than at a later call;
  // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded afterwards.
  return dlopen((folder + file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

VELK* VELK::Current() { return g_session; }
void VELK::SetLibraryFolder(const std::string& folder) { g_libraryFolder = folder; }
bool IsValidationBusy() { return g_validationBusy; }

void VELK::Begin() {
  g_session = this;
  Game* game = GetCasinoGame();
  if (game) game->SetInternetMode(1);
  if (Window* window = qorPlane::GetWindow()) {
    wasFullScreen_ = window->IsFullScreen();
    if (wasFullScreen_) window->GoWindowed(0);
  }
  // The copy is taken before any table can alter the records. Without a game it stays empty, and
  // the destructor then writes nothing back.
  if (game) {
    const PlayerRecord* records = game->GetPlayerRecords();
    savedRecords_.assign(records, records + kPlayers);
  }
  // The server keeps its own time; while a session exists the program's clock
  // follows the wall clock, so waits on the server are waits in real time.
  if (host::Host* h = host::Host::Get()) h->FollowWallClock(true);
  Reset();
}

VELK::VELK(const char* gameName, const char* relaunchArguments) {
  Begin();
  Connect(gameName ? gameName : "", relaunchArguments ? relaunchArguments : "");
}

VELK::VELK(const NetworkEntries& entries) {
  Begin();
  entries_ = entries;
  connected_ = 1;
}

void VELK::Connect(const char* gameName, const char* relaunchArguments) {
  const std::string folder = LibraryFolder();
  validationLibrary_ = OpenLibrary(folder, net::kValidationLibraryFile);
  if (!validationLibrary_) {
    Box("Internet features can't be found.  Re-run Setup.", kProgramTitle);
    UnloadNetworkDLL();
    return;
  }
  auto validate = reinterpret_cast<net::ZKWValidateFn>(dlsym(validationLibrary_, "ZKWValidate"));
  // The relaunch command line and the program folder are built to their
  // length, however long the path.
  std::string command = Startup().programPath;
  // Exactly one separator is needed, so arguments that already start with a space get no second
  // one.
  if (relaunchArguments[0] != ' ') command += ' ';
  command += relaunchArguments;
  command = net::RelaunchArguments(command, Startup().netServer);
  const std::string programFolder = Startup().programFolder;
  uint8_t block[net::kValidationBlockSize] = {};
  int32_t first = 0, second = 0;
  g_validationBusy = true;
  // A library without ZKWValidate counts as -1 and takes the same path as missing settings. The
  // results -2 and -1 end the attempt; any other goes on to the network library.
  const int32_t result = validate ? validate(gameName, block, &first, &second, programFolder.c_str(), command.c_str(),
                                             nullptr)
                                  : -1;
  g_validationBusy = false;
  // The validation library is finished with once it has answered, since the ticket lies in local
  // variables. The handle is cleared so that UnloadNetworkDLL does not close it a second time.
  dlclose(validationLibrary_);
  validationLibrary_ = nullptr;
  // This result asks the whole program to quit, without a message box.
  if (result == -2) {
    UnloadNetworkDLL();
    if (Game* game = GetCasinoGame()) game->RequestQuit(1);
    return;
  }
  if (result == -1) {
    // Nothing would say why internet play did not start.
    Box("Internet play is not set up: the settings must name the player (NetUser) and may name the table "
        "server (NetServer).",
        kNetworkErrorTitle);
    UnloadNetworkDLL();
    return;
  }
  networkLibrary_ = OpenLibrary(folder, net::kNetworkLibraryFile);
  if (!networkLibrary_) {
    Box("PelmarNW.DLL could not be found.", kNetworkErrorTitle);
    UnloadNetworkDLL();
    return;
  }
  if (!LoadNetworkLibrary()) {
    UnloadNetworkDLL();
    return;
  }
  // The ticket is kept before its first use because Reconnect presents the same block and both
  // numbers again.
  std::memcpy(ticket_, block, sizeof ticket_);
  ticketFirst_ = first;
  ticketSecond_ = second;
  if (entries_.InitializeDLL(block, first, second) == 1) {
    connected_ = 1;
    remoteDebug_ = -1;
    return;
  }
  ReportLost("No table server answers.");
  UnloadNetworkDLL();
}

bool VELK::LoadNetworkLibrary() {
  // The structure is filled as an array of pointers, so its members must stay in the order of
  // kNetworkEntryPoints; the assertion catches a differing count but not a swapped order. A
  // missing name below kRequiredEntryPoints fails the load, while a later one just leaves its slot
  // null.
  void** slots = reinterpret_cast<void**>(&entries_);
  static_assert(sizeof(NetworkEntries) == sizeof(void*) * net::kNetworkEntryPointCount);
  for (int i = 0; i < net::kNetworkEntryPointCount; ++i) {
    slots[i] = dlsym(networkLibrary_, net::kNetworkEntryPoints[i]);
    if (!slots[i] && i < net::kRequiredEntryPoints) return false;
  }
  return true;
}

VELK::~VELK() {
  // Current() answers null from here on, also while the client is being detached.
  if (g_session == this) g_session = nullptr;
  if (connected_) {
    // CloseDLL has to run while the library is still loaded. The client is dropped only after the
    // unload, so a session call made during its Detach finds empty entries.
    if (entries_.CloseDLL) entries_.CloseDLL();
    UnloadNetworkDLL();
  }
  params_.Clear();
  DropClient();
  Game* game = GetCasinoGame();
  if (game && savedRecords_.size() == kPlayers) {
    std::memcpy(static_cast<void*>(game->GetPlayerRecords()), savedRecords_.data(), sizeof(PlayerRecord) * kPlayers);
  }
  if (game) game->SetInternetMode(0);
  if (host::Host* h = host::Host::Get()) h->FollowWallClock(false);
  if (wasFullScreen_) {
    if (Window* window = qorPlane::GetWindow()) window->GoFullScreen();
  }
}

void VELK::Reset() {
  CloseGame();
  me_ = 0;
  for (int32_t p = 0; p < kPlayers; ++p) {
    present_[p] = 0;
    names_[p][0] = 0;
  }
  stateNumber_ = 0;
  params_.Clear();
  onlineBank_ = reserveBank_ = 0;
  // The room's plane owns the window and the balloons: they are forgotten,
  // not deleted.
  chatLog_ = nullptr;
  for (ChatBalloon*& b : balloons_) b = nullptr;
}

void VELK::Reconnect() {
  // After an unload connected_ is 0, so a session that failed or was lost stops here.
  if (!connected_ || !entries_.InitializeDLL) return;
  if (entries_.CloseDLL) entries_.CloseDLL();
  if (lostReported_) {
    // The connection was lost, and the player told: it is not tried again.
    UnloadNetworkDLL();
    return;
  }
  // Messages still waiting belong to the table that was left and must not reach the next client.
  queue_.clear();
  lostReported_ = false;
  if (entries_.InitializeDLL(ticket_, ticketFirst_, ticketSecond_) == 1) return;
  ReportLost("No table server answers.");
  UnloadNetworkDLL();
}

void VELK::SetGame(GameVELK* client) {
  // Setting the same client again must change nothing, because DropClient would delete the very
  // object about to be stored. The session owns whatever is passed in.
  if (client_ == client) return;
  DropClient();
  client_ = client;
}

void VELK::DropClient() {
  // The member is cleared before Detach, so a call back into the session meets no client and
  // cannot delete it twice.
  GameVELK* client = client_;
  client_ = nullptr;
  if (!client) return;
  client->Detach();
  delete client;
}

void VELK::ReadName(int32_t p) {
  present_[p] = 0;
  names_[p][0] = 0;
  // Any nonzero answer is stored as 1. The last byte is then forced to zero, which limits a name
  // to 63 characters.
  if (entries_.GetPlayerXName) present_[p] = entries_.GetPlayerXName(names_[p], static_cast<int16_t>(p)) ? 1 : 0;
  names_[p][kNameSlot - 1] = 0;
}

void VELK::CloseGame() {
  if (!client_) return;
  // The library is told only when a client exists, so a second CloseGame does nothing.
  if (entries_.GameClose) entries_.GameClose();
  DropClient();
}

void VELK::Poll() {
  if (client_ && client_->IsGameActive()) ReceiveMessages();
}

std::string VELK::StatusText() {
  if (!entries_.GetNetStatusText) return "";
  char text[256] = {};
  entries_.GetNetStatusText(text, sizeof text);
  return text;
}

void VELK::ReportLost(const char* fallback) {
  if (lostReported_) return;
  // The flag goes up before the box is shown, so a further report is silent. Reconnect also reads
  // it to decide against another try.
  lostReported_ = true;
  std::string text = StatusText();
  if (text.empty()) text = fallback;
  Box(text.c_str(), kNetworkErrorTitle);
}

// Status 0 is waiting, 1 running and a negative one lost. Anything greater announces a new player:
// status 2 with index 3 calls PlayerJoined(3) and answers kRunning. An index of -1 is asked for
// once more, and a second -1 answers kLost.
int32_t VELK::CheckGameConnection() {
  if (!entries_.CheckGameConnectStatus) return kLost;
  const int32_t s = entries_.CheckGameConnectStatus();
  if (s == 0) return kWaiting;
  if (s == 1) return kRunning;
  if (s < 0) {
    ReportLost("The connection to the table server was lost.");
    return kLost;
  }
  int32_t i = entries_.GetNewPlayersIndex ? entries_.GetNewPlayersIndex() : -1;
  if (i == -1) {
    Box("A new player joined the game, but was not initialized properly.  Will now attempt re-initialization.",
        kNetworkErrorTitle);
    i = entries_.GetNewPlayersIndex ? entries_.GetNewPlayersIndex() : -1;
    if (i == -1) {
      Box("Unable to initialize the new player.  You are out of sync and will be disconnected.", kNetworkErrorTitle);
      return kLost;
    }
  }
  if (i >= 0 && i < kPlayers) PlayerJoined(i);
  return kRunning;
}

void VELK::RefreshPlayers() {
  char scratch[256] = {};
  if (entries_.GetNumberOfPlayers) entries_.GetNumberOfPlayers(scratch);
  if (entries_.GetMyPlayerNumber) {
    const int32_t me = entries_.GetMyPlayerNumber();
    // A number outside 0..7 becomes 0, so me_ can index the player arrays.
    me_ = me >= 0 && me < kPlayers ? me : 0;
  }
  for (int32_t p = 0; p < kPlayers; ++p) ReadName(p);
  if (entries_.WasGameRunning) entries_.WasGameRunning();
  // The client is told last, when my number and all names are already up to date.
  if (client_) client_->OnPlayersKnown();
}

int32_t VELK::PlayerJoined(int32_t p) {
  if (p < 0 || p >= kPlayers) return 1;
  ReadName(p);
  if (entries_.ActivateNewPlayerX) entries_.ActivateNewPlayerX(p);
  if (client_) client_->OnPlayerJoined(p);
  return 1;
}

void VELK::PlayerLeft(int32_t p) {
  if (p < 0 || p >= kPlayers) return;
  // A client that answers nonzero keeps the player's name and presence in place; with 0, or
  // without a client, the slot is emptied.
  if (!client_ || client_->OnPlayerLeft(p) == 0) {
    present_[p] = 0;
    names_[p][0] = 0;
  }
}

void VELK::CheckPlayer(int32_t p) {
  if (p < 0 || p >= kPlayers || !present_[p] || p == me_) return;
  // Without this entry point the player counts as connected and is not removed.
  const int32_t r = entries_.CheckPlayerConnectStatus ? entries_.CheckPlayerConnectStatus(p) : 0;
  if (r == -2) {
    Box("CheckPlayerConnectStatus() returned -2.", kProgramTitle);
  } else if (r == -1) {
    char text[64];
    std::snprintf(text, sizeof text, "VELK: player is no longer connected: %d\n", p);
    Trace(text);
    // A queued state message postpones the removal. The player stays marked present, so a later
    // check can still remove him.
    if (!HasQueuedStateMessage()) {
      std::snprintf(text, sizeof text, "VELK: removing player: %d\n", p);
      Trace(text);
      PlayerLeft(p);
    }
  }
}

int32_t VELK::IsPlayerPresent(int32_t p) const { return p >= 0 && p < kPlayers ? present_[p] : 0; }

const char* VELK::PlayerName(int32_t p) const { return p >= 0 && p < kPlayers ? names_[p] : ""; }

// The captain is the lowest present number: with players 2 and 5 present it is 2. An empty table
// also gives 0, so the answer alone does not prove that player 0 is there.
int32_t VELK::CaptainPlayer() const {
  for (int32_t p = 0; p < kPlayers; ++p)
    if (present_[p]) return p;
  return 0;
}

void VELK::GetGameOption(const char* key, char* buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  if (entries_.GetGameOption) entries_.GetGameOption(key, buffer);
  // The buffer must hold all 256 bytes, since the last one is written even when the option is
  // short or absent.
  buffer[kOptionBuffer - 1] = 0;
}

void VELK::UnloadNetworkDLL() {
  if (networkLibrary_) dlclose(networkLibrary_);
  if (validationLibrary_) dlclose(validationLibrary_);
  networkLibrary_ = validationLibrary_ = nullptr;
  // The pointers lead into the library just closed and must go with it. A repeated call finds null
  // handles and closes nothing.
  entries_ = NetworkEntries{};
  connected_ = 0;
}

void VELK::SaveUserGameData(const void* data, int32_t length, const char* key) {
  if (entries_.SaveUserGameData) entries_.SaveUserGameData(data, length, key, 1);
}

int32_t VELK::GetUserGameData(void* buffer, int32_t size, const char* key) {
  return entries_.GetUserGameData ? entries_.GetUserGameData(buffer, size, key, 1) : -1;
}

void VELK::TellMeGameAttempted(net::GameAttemptedCallback callback) {
  if (entries_.TellMeGameAttempted) entries_.TellMeGameAttempted(1, callback, 0, 0);
}

void VELK::LeaveTable() {
  Game* game = GetCasinoGame();
  if (!game) return;
  // Leaving goes one step back: from the waiting room to the casino floor, from any other room to
  // the waiting room.
  game->RequestRoom(game->GetCurrentRoom() == kRoomNetworkWaiting ? kRoomCasinoFloor : kRoomNetworkWaiting);
}
