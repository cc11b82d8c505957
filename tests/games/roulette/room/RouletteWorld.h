#pragma once
// The roulette room's test world: the casino room world whose room 5 is the
// real roulette room (the floor a plain table), with helpers that run the
// table's script until a state comes and that add up the money at the table.

#include <set>

#include "casino/GamblersBank.h"
#include "casino/records/PlayerRecord.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace roulette_test {

inline const RoomTableEntry kRouletteRooms[] = {
    {kRoomRoulette, "Roulette", BuildRouletteRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class RouletteWorld : public room_test::RoomWorld {
 protected:
  RouletteWorld() { Game::SetRoomTable(kRouletteRooms, std::size(kRouletteRooms)); }

  /// Player 0's roulette options: the review dialog switched on or off.
  void ReviewDialog(bool on) {
    GameBlock* block = game_->GetGameBlock(kRoomRoulette, 0);
    ASSERT_NE(block, nullptr);
    block->bytes[Roulette::kContinueButtonByte] = on ? 1 : 0;
  }
  RouletteRoom* EnterRoulette() {
    game_->RequestRoom(kRoomRoulette);
    Frame();
    return TheRouletteRoom();
  }
  Roulette* R() { return TheRoulette(); }
  int32_t State() {
    RouletteRoom* room = TheRouletteRoom();
    return room && room->GetScript() ? room->GetScript()->GetState() : -1;
  }
  /// Runs until the person at the current seat has its betting turn.
  bool RunToPersonsTurn(int32_t limit = 20000) {
    return RunUntil(
               [&] {
                 Roulette* r = R();
                 return r && State() == roulette::kStatePlaceBets && r->CurrentPlayer() &&
                        r->CurrentPlayer()->IsHuman();
               },
               limit) < limit;
  }
  /// Every bank at the table (a shared bank once), the undecided stakes on
  /// the layout and the house's win, less what fresh computers brought.
  int64_t MoneyAtTable() {
    Roulette* r = R();
    std::set<GamblersBank*> banks;
    int64_t cents = 0;
    for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
      RoulettePlayer* p = r->GetPlayer(s);
      if (p && p->GetBank() && banks.insert(p->GetBank()).second) cents += MoneyToCents(p->GetBank()->GetMoney());
      cents += MoneyToCents(r->Table().Bets().AmountOnTable(s));
    }
    return cents + r->HouseNetCents() - r->InjectedCents();
  }
};

}  // namespace roulette_test
