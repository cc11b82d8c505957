/*
 * Gives the opening hooks defaults that trace a refusal and open nothing, and hands out the hooks
 * in force. GetRoomDialogs answers the installed object or, while there is none, one shared
 * refusing default, so callers need no null check.
 */
#include "casino/room/RoomDialogs.h"

#include "platform/system/Debug.h"

namespace {
// Borrowed, not owned: the installed object has to stay alive until another, or null, is set in
// its place.
RoomDialogs* g_installed = nullptr;

bool Refuse(const char* dialog) {
  DebugPrint("No %s dialog in this build; nothing opens\n", dialog);
  return false;
}
}  // namespace

bool RoomDialogs::OpenGameDialog(CasinoRoom*, int32_t tab) {
  DebugPrint("Game options tab %d requested\n", tab);
  return Refuse("game options");
}
void RoomDialogs::OpenSignInForSeat(CasinoRoom*, PlayerRecord*) { Refuse("sign-in"); }
void RoomDialogs::ShowOutOfMoney(CasinoRoom*, Gambler*) { Refuse("out-of-money"); }
bool RoomDialogs::ShowCashier(CasinoRoom*) { return Refuse("cashier"); }
void RoomDialogs::ShowCredit(CasinoRoom*) { Refuse("credit"); }
bool RoomDialogs::OpenKenoTickets(CasinoRoom*) { return Refuse("keno tickets"); }
void RoomDialogs::ShowHallOfFame(CasinoRoom*) { Refuse("hall of fame"); }
void RoomDialogs::ShowGamblerStats(CasinoRoom*, Gambler*, int32_t, int32_t) { Refuse("gambler statistics"); }
void RoomDialogs::UpdateTutorialPanel(CasinoRoom*, bool shown, int32_t, int32_t) {
  // Hiding the panel opens nothing, so only a request to show it is traced.
  if (shown) Refuse("tutorial");
}
void RoomDialogs::ShowSaveFace(CasinoRoom*, int32_t) { Refuse("save face"); }
bool RoomDialogs::ShowFaceMaker(CasinoRoom*, const char*) { return Refuse("face maker"); }

void SetRoomDialogs(RoomDialogs* dialogs) { g_installed = dialogs; }

RoomDialogs& GetRoomDialogs() {
  static RoomDialogs refusing;
  return g_installed ? *g_installed : refusing;
}
