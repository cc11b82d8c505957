#pragma once
// The craps room's test world: the characters' world (headless host, the built
// data, the casino's game object) whose room 1 is the real craps room. Message
// boxes are answered by a hook that records them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsScripts.h"
#include "tests/casino/characters/CharacterWorld.h"

namespace craps_test {

inline const RoomTableEntry kCrapsRooms[] = {
    {kRoomCraps, "Craps", &BuildCrapsRoom},
    {kRoomCasinoFloor, "Casino", characters_test::BuildTable},
};

inline std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}
/// Records the box; answers Yes (6) to questions, OK (1) otherwise.
inline int32_t RecordMessage(const char* text, const char* caption, uint32_t flags) {
  Messages().push_back(std::string(caption) + ": " + text);
  return (flags & 0xf) == 0x4 ? 6 : 1;
}

// The money of the table, counted three ways: for a table that keeps every
// dollar, banks + table + house change only by what came in from outside.

/// The money in the present seats' banks.
inline int64_t BanksCents(Craps* c) {
  int64_t cents = 0;
  for (int32_t s = 0; s < craps::kSeatCount; ++s) {
    CrapsPlayer* p = c->GetPlayer(s);
    if (p && p->IsPresent() && p->GetBank()) cents += MoneyToCents(p->GetBank()->GetMoney());
  }
  return cents;
}

/// Stakes and Buy/Lay commissions still riding on the table.
inline int64_t TableCents(const craps::BetTable& t) {
  int64_t cents = MoneyToCents(t.UndecidedTotal());
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    for (const craps::SeatBet& bet : t.Area(a).rows) {
      const bool decided = bet.result == craps::kResultWin || bet.result == craps::kResultLose ||
                           bet.result == craps::kResultReturn;
      if (bet.bettor >= 0 && !decided) cents += int64_t{bet.commission} * 100;
    }
  }
  return cents;
}

/// What the house has kept of the stakes, by the bets' tallies.
inline int64_t HouseCents(const craps::BetTable& t) {
  int64_t cents = 0;
  for (int32_t k = 0; k < craps::kKindCount; ++k) cents += t.Tally(k).staked - t.Tally(k).returned;
  return cents;
}

class CrapsWorld : public characters_test::CharacterWorld {
 protected:
  CrapsWorld() {
    Game::SetRoomTable(kCrapsRooms, std::size(kCrapsRooms));
    CasinoRoom::SetMessageBoxHook(RecordMessage);
    Messages().clear();
    game_->SetTableStakes(5);
  }
  ~CrapsWorld() override { CasinoRoom::SetMessageBoxHook(nullptr); }

  /// `persons` people (Alice, Bob...) with computers beside them or not; the
  /// play at speed 0 with the stickman silent and the players quiet.
  void Seat(int32_t persons, bool computers, int32_t bank = 1000) {
    People(persons, computers ? 1 : 0);
    for (int32_t i = 0; i < persons; ++i) game_->GetPlayerRecord(i)->bank = MakeMoney(bank, 0);
    PlayerRecord* r = game_->GetPlayerRecord(0);
    r->speed = 0;
    r->attitude = 0;
    if (GameBlock* block = game_->GetGameBlock(kRoomCraps, 0)) {
      block->SetByte(Craps::kVoiceByte, 0);
      block->SetByte(Craps::kContinueByte, 0);
      block->SetByte(Craps::kDiceSelectionByte, 0);
    }
  }
  Craps* Enter() {
    game_->RequestRoom(kRoomCraps);
    Frame();
    return TheCraps();
  }
  CrapsRoomScript* Script() { return TheCraps() ? TheCraps()->Script() : nullptr; }
  int32_t State() { return Script() ? Script()->GetState() : -1; }
  /// Runs until the script has entered `state` (true) or `limit` frames passed.
  bool RunToState(int32_t state, int32_t limit = 20000) {
    return RunUntil([&] { return State() == state; }, limit) < limit;
  }
};

}  // namespace craps_test
