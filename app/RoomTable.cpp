#include "app/RoomTable.h"

#include "floor/Room0.h"
#include "floor/RoomChar.h"
#include "floor/RoomIntro.h"
#include "floor/SpecialRooms.h"
#include "games/blackjack/BjRoom.h"
#include "games/craps/CrapsRoom.h"
#include "games/diziz/SultanRoom.h"
#include "games/doro/RoadKillRoom.h"
#include "games/dovur/BankRoom.h"
#include "games/horse/HorseRoom.h"
#include "games/keno/KenoRoom.h"
#include "games/paigow/PaigowRoom.h"
#include "games/roulette/RouletteRoom.h"
#include "games/slots/SlotsRoom.h"
#include "games/videopoker/VPokerRoom.h"
#include "net/LedgerVELK.h"
#include "net/RoomVELK.h"
#include "poker/room/PokerRoom.h"

// The one list of rooms. A room whose builder is still null is not built yet:
// an empty room stands in for it (see Game::BuildRoom).
const RoomTableEntry kRoomTable[] = {
    {kRoomBlackjack, "blackjack", &BuildBlackjackRoom},
    {kRoomCraps, "craps", &BuildCrapsRoom},
    {kRoomKeno, "keno", &BuildKenoRoom},
    {kRoomPaiGow, "pai gow poker", &BuildPaigowRoom},
    {kRoomPoker, "poker", &BuildPokerRoom},
    {kRoomRoulette, "roulette", &BuildRouletteRoom},
    {kRoomSlots, "slot machines", &BuildSlotsRoom},
    {kRoomVideoPoker, "video poker", &BuildVideoPokerRoom},
    {kRoomHorseRacing, "horse racing", &BuildHorseRoom},
    {kRoomDizizAdizid, "Diziz Adizid", &BuildSultanRoom},
    {kRoomDoroVezad, "Doro Vezad", &BuildRoadKillRoom},
    {kRoomDovurOdeRova, "Dovur ode Rova", &BuildBankRoom},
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
