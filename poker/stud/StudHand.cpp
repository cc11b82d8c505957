// A stud hand's stepping, the table its decisions read, the uncalled bet and
// the opponent statistics; its deal, betting, streets and showdown have files
// of their own.

#include "poker/stud/StudHand.h"

#include "platform/system/Random.h"
#include "poker/game/SeatBets.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

int32_t StudR(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

void StudHand::EnterState(int32_t state) {
  if (state < kHandStart) {
    EnterDealState(state);
  } else if (state < kLevelStart) {
    EnterPlayState(state);
  } else {
    EnterEndState(state);
  }
}

bool StudHand::HiLo() const { return Game().GetHighLow() == kHighLowSplit; }

bool StudHand::IsComputer(int32_t seat) const { return IsComputerSeat(Game(), seat); }

bool StudHand::Say(int32_t seat, TalkRemark remark) {
  if (Remark(seat, remark)) return true;
  WakeAfter(0);
  return false;
}

StudTable StudHand::DecisionTable() {
  PokerGame& game = Game();
  StudTable t;
  for (int32_t s = 0; s < kSeatCount; ++s) t.seats[s] = game.IsPresent(s) ? game.GetPlayer(s) : nullptr;
  t.currentSeat = game.GetCurrentSeat();
  t.pot = &game.GetPotManager();
  t.spreadLimit = game.GetSpreadLimit() != 0;
  t.wildRule = game.GetWildRule();
  t.splitRule = game.GetSplitRule();
  t.highLow = game.GetHighLow();
  return t;
}

// --- The deal ---

// The current seat becomes the first seat after the dealer that is in the hand
// (or all in too); it stays where it is when there is none.
void StudHand::FirstSeatAfterDealer(bool allInToo) {
  int32_t seat = Game().GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const int32_t playing = Game().GetPlayer(seat)->IsPlaying();
    if (playing == kInHand || (allInToo && playing == kAllInPlaying)) {
      Game().SetCurrentSeat(seat);
      return;
    }
  }
}

void StudHand::ReturnUncalledBet() {
  int32_t dollars = 0;
  const int32_t seat = poker::ReturnUncalledBet(Game(), dollars);
  if (seat >= 0) View().OnChipsToSeat(seat, dollars);
}

// --- The opponent statistics ---

void StudHand::Record(int32_t moment, int32_t seat) {
  const OpponentBlock block = HiLo() ? OpponentBlock::kSevenStudVariant : OpponentBlock::kSevenStud;
  const auto players = static_cast<int16_t>(hand_.playersDealt);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    if (!Game().IsPresent(o)) continue;
    PokerPlayer& observer = *Game().GetPlayer(o);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto subject = static_cast<int16_t>(s);
      if (moment == kRecordDeal) {
        if (Game().IsPresent(s) && Game().GetPlayer(s)->IsPlaying() != kNotPlaying) {
          observer.RecordDeal(block, subject, players);
        }
      } else if (s == seat) {
        if (moment == kRecordShowdown) {
          observer.RecordShowdown(block, subject, players);
        } else {
          observer.RecordUncontestedWin(block, subject, players);
        }
      }
    }
  }
}

std::unique_ptr<PokerFamilyScript> MakeStudScript() { return std::make_unique<StudHand>(); }

}  // namespace poker
