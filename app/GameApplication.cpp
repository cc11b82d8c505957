#include "app/GameApplication.h"

#include "app/CasinoShell.h"
#include "app/RoomTable.h"
#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "floor/Navigator.h"
#include "floor/RoomIntro.h"
#include "games/blackjack/net/BlackjackVELK.h"
#include "games/craps/net/CrapsVELK.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketsDialog.h"
#include "games/paigow/net/PaigowVELK.h"
#include "games/roulette/net/RouletteVELK.h"
#include "net/NetHooks.h"
#include "net/RoomVELK.h"
#include "netpoker/online/PokerVELK.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Window.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Services.h"
#include "players/PlayersRoomDialogs.h"
#include "players/faces/FaceHooks.h"
#include "poker/draw/DrawFamily.h"
#include "poker/holdem/HoldemFamily.h"
#include "poker/stud/StudFamily.h"

namespace {
/// The poker tables the network client plays, by their option names.
constexpr const char* kPokerGames[] = {"5-Card Draw", "5-Card Draw Lowball", "7-Card Stud", "Texas Hold'em"};
}  // namespace

void InstallShellHooks() {
  Game::SetRoomTable(kRoomTable, kRoomTableSize);
  InstallCasinoShell();
  // The house dialogs answer the room; signing a person in is the players'.
  GetHouseDialogs().SetSignInDialogs(&players::GetPlayersRoomDialogs());
  GetHouseDialogs().SetKenoDialogs(&keno::GetKenoRoomDialogs());
  KenoRoom::SetFloorEntranceHook([] { Navigator::SetCurrentArea(Navigator::kAreaEntrance); });
  faces::InstallFaceHooks();
  // The poker table's families deal their games from here on.
  poker::InstallHoldemFamily();
  poker::InstallDrawFamily();
  poker::InstallStudFamily();
  netplay::InstallSessionHooks();
  // The network waiting room creates the clients of the games above it.
  SetNetworkGameCreator("Blackjack", &BlackjackVELK::Make);
  SetNetworkGameCreator("Craps", &CrapsVELK::Make);
  SetNetworkGameCreator("Pai Gow", &PaigowVELK::Make);
  SetNetworkGameCreator("Roulette", &RouletteVELK::Make);
  for (const char* poker : kPokerGames) SetNetworkGameCreator(poker, &PokerVELK::Make);
}

void RemoveShellHooks() {
  SetNetworkGameCreator("Roulette", nullptr);
  SetNetworkGameCreator("Blackjack", nullptr);
  SetNetworkGameCreator("Craps", nullptr);
  SetNetworkGameCreator("Pai Gow", nullptr);
  for (const char* poker : kPokerGames) SetNetworkGameCreator(poker, nullptr);
  netplay::RemoveSessionHooks();
  faces::RemoveFaceHooks();
  GetHouseDialogs().SetSignInDialogs(nullptr);
  GetHouseDialogs().SetKenoDialogs(nullptr);
  KenoRoom::SetFloorEntranceHook(nullptr);
  RemoveCasinoShell();
  Game::SetRoomTable(nullptr, 0);
}

int32_t GameApplication::Run() {
  InstallShellHooks();
  StartServices(true);
  auto* game = new Game();
  // The intro movie's player gets ready while the window opens.
  if (host::Host* h = host::Host::Get(); h && h->HasMovieDevice() && game->GetRequestedRoom() == kRoomIntroMovie) {
    if (const std::string movie = RoomIntro::FindMovie(); !movie.empty()) h->PrepareMovie(movie);
  }
  window_->Create();
  game->TakeWindowGamma();
  // The game came first: it learns now whether the window opened full screen.
  game->UpdateFillScreenCheck(window_->IsFullScreen() ? 1 : 0);
  game->Play();
  sounder_.reset();
  // A session still open ends while the game it restores exists.
  netplay::RemoveSessionHooks();
  delete game;
  StopServices();
  RemoveShellHooks();
  return exitCode_;
}
