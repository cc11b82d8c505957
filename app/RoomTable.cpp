#include "app/RoomTable.h"

#include "floor/Room0.h"
#include "floor/RoomChar.h"
#include "floor/RoomIntro.h"
#include "floor/SpecialRooms.h"
#include "games/blackjack/BjRoom.h"
#include "games/craps/CrapsRoom.h"
#include "games/diziz/DizizRoom.h"
#include "games/doro/DoroRoom.h"
#include "games/dovur/DovurRoom.h"
#include "games/horse/HorseRoom.h"
#include "games/keno/KenoRoom.h"
#include "games/paigow/PaigowRoom.h"
#include "games/roulette/RouletteRoom.h"
#include "games/slots/SlotsRoom.h"
#include "games/videopoker/VPokerRoom.h"
#include "net/LedgerVELK.h"
#include "net/RoomVELK.h"
#include "netpoker/KIVRoomPoker.h"
#include "poker/room/PokerRoom.h"

namespace {

/// Room 4 is the networked poker table while a network session exists (the
/// session sets the game's internet mode), the offline table otherwise.
qorRoom* BuildRoomFour() {
  Game* game = dynamic_cast<Game*>(GetGame());
  return game && game->IsInternetMode() ? netpoker::BuildNetPokerRoom() : BuildPokerRoom();
}

}  // namespace

// The one list of rooms. A room whose builder is still null is not built yet:
// an empty room stands in for it (see Game::BuildRoom).
const RoomTableEntry kRoomTable[] = {
    {kRoomBlackjack, "blackjack", &BuildBlackjackRoom},
    {kRoomCraps, "craps", &BuildCrapsRoom},
    {kRoomKeno, "keno", &BuildKenoRoom},
    {kRoomPaiGow, "pai gow poker", &BuildPaigowRoom},
    {kRoomPoker, "poker", &BuildRoomFour},
    {kRoomRoulette, "roulette", &BuildRouletteRoom},
    {kRoomSlots, "slot machines", &BuildSlotsRoom},
    {kRoomVideoPoker, "video poker", &BuildVideoPokerRoom},
    {kRoomHorseRacing, "horse racing", &BuildHorseRoom},
    {kRoomDizizAdizid, "Diziz Adizid", &BuildDizizRoom},
    {kRoomDoroVezad, "Doro Vezad", &BuildDoroRoom},
    {kRoomDovurOdeRova, "Dovur ode Rova", &BuildDovurRoom},
    {kRoomSpeechTest, "character speech test", &BuildSpeechTestRoom},
    {kRoomCasinoFloor, "casino floor", &BuildCasinoFloor},
    {kRoomIntroMovie, "intro movie", &BuildIntroRoom},
    {kRoomEndScreen, "end screen", &BuildEndRoom},
    {kRoomCredits, "credits", &BuildCreditsRoom},
    {kRoomNetworkWaiting, "network waiting room", &BuildNetworkWaitingRoom},
    {kRoomNetTestTable, "test table", &BuildNetTestRoom},
    {kRoomFirstChoice, "first choice", &BuildFirstChoiceRoom},
};

const size_t kRoomTableSize = sizeof kRoomTable / sizeof kRoomTable[0];
