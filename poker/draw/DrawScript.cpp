// A draw hand's stepping, the table its decisions read and the opponent
// statistics; its deal, betting rounds, draw and showdown have files of their
// own.

#include "poker/draw/DrawScript.h"

#include "platform/system/Random.h"
#include "poker/draw/DrawStates.h"

namespace poker {

using namespace drawstate;

int32_t drawstate::DrawR(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

std::unique_ptr<PokerFamilyScript> MakeDrawScript() { return std::make_unique<DrawScript>(); }

void DrawScript::Next(int32_t state, int32_t ticks) {
  SetNextState(state);
  WakeAfter(ticks);
}

bool DrawScript::IsHigh() const { return Game().GetHighLow() == kHighWins; }

bool DrawScript::IsComputer(int32_t seat) const { return IsComputerSeat(Game(), seat); }

void DrawScript::EnterState(int32_t state) {
  if (state < kPlay) {
    DealState(state);
  } else if (state < kPlay + 14 || state == kPlay + 3) {
    PlayState(state - kPlay);
  } else if (state < DrawEnd(kEndLevelStart)) {
    DrawState(state - kPlay);
  } else {
    EndState(state - kPlay);
  }
}

void DrawScript::FirstSeatAfterDealer(bool (*wanted)(const PokerPlayer&)) {
  int32_t seat = Game().GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    if (wanted(*Game().GetPlayer(seat))) {
      Game().SetCurrentSeat(seat);
      return;
    }
  }
  Game().SetCurrentSeat(-1);
}

// What the draw decisions read of the table, for the seat to decide.
DrawTable DrawScript::TableFor(int32_t seat) const {
  PokerGame& game = Game();
  DrawTable table;
  for (int32_t s = 0; s < kSeatCount; ++s) table.seats[s] = game.IsPresent(s) ? game.GetPlayer(s) : nullptr;
  table.currentSeat = seat;
  table.pot = &game.GetPotManager();
  table.spreadLimit = game.GetSpreadLimit() != 0;
  table.earlyBet = game.GetEarlyBet();
  return table;
}

// --- The opponent statistics (the draw block, for both games) ---

void DrawScript::Record(int32_t subjectSeat, int32_t kind) {
  PokerGame& game = Game();
  const auto players = static_cast<int16_t>(hand_.playersInHand);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    PokerPlayer& observer = *game.GetPlayer(o);
    if (observer.GetKind() == kEmptySeat) continue;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto seat = static_cast<int16_t>(s);
      if (kind == kRecordDeal) {
        if (game.GetPlayer(s)->IsPlaying() == kInHand) observer.RecordDeal(OpponentBlock::kDraw, seat, players);
      } else if (s == subjectSeat) {
        if (kind == kRecordShowdown) {
          observer.RecordShowdown(OpponentBlock::kDraw, seat, players);
        } else {
          observer.RecordUncontestedWin(OpponentBlock::kDraw, seat, players);
        }
      }
    }
  }
}

}  // namespace poker
