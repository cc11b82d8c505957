#include "app/RoomTable.h"

#include "games/blackjack/BjRoom.h"
#include "games/craps/CrapsRoom.h"

// The one list of rooms. A room whose builder is still null is not built yet:
// an empty room stands in for it (see Game::BuildRoom).
const RoomTableEntry kRoomTable[] = {
    {kRoomBlackjack, "blackjack", &BuildBlackjackRoom},
    {kRoomCraps, "craps", &BuildCrapsRoom},
    {kRoomKeno, "keno", nullptr},
    {kRoomPaiGow, "pai gow poker", nullptr},
    {kRoomPoker, "poker", nullptr},
    {kRoomRoulette, "roulette", nullptr},
    {kRoomSlots, "slot machines", nullptr},
    {kRoomVideoPoker, "video poker", nullptr},
    {kRoomHorseRacing, "horse racing", nullptr},
    {kRoomDizizAdizid, "Diziz Adizid", nullptr},
    {kRoomDoroVezad, "Doro Vezad", nullptr},
    {kRoomDovurOdeRova, "Dovur ode Rova", nullptr},
    {kRoomSpeechTest, "character speech test", nullptr},
    {kRoomCasinoFloor, "casino floor", nullptr},
    {kRoomIntroMovie, "intro movie", nullptr},
    {kRoomEndScreen, "end screen", nullptr},
    {kRoomCredits, "credits", nullptr},
    {kRoomNetworkWaiting, "network waiting room", nullptr},
    {kRoomFirstChoice, "first choice", nullptr},
};

const size_t kRoomTableSize = sizeof kRoomTable / sizeof kRoomTable[0];
