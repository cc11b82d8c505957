/*
 * Turns a betting decision of the current seat into a payment, a caption and one call to the pot
 * manager, counted in whole bet units. An action measures the stack first, picks the full-size or
 * the all-in form, and passes both the sizes and the pot manager call to Act. The talk code, the
 * measured stack and the code table are held by reference, so they must outlive the object.
 */
#include "poker/game/SeatBets.h"

#include <algorithm>
#include <utility>

namespace poker {

int32_t ReturnUncalledBet(PokerGame& game, int32_t& dollars) {
  const int32_t units = game.GetPotManager().GetReturnedBet();
  if (units <= 0) return -1;
  // Written only when a bet comes back: 3 units at a bet unit of 5 give 15. With nothing to
  // return, `dollars` keeps its old value.
  dollars = units * game.GetBetUnit();
  const int32_t seat = game.PayReturnedBet();
  if (seat >= 0) game.GetPlayer(seat)->OnMoneyChanged();
  return seat;
}

SeatBets::SeatBets(PokerGame& game, const ActionTalkCodes& codes, int32_t& talk, int32_t& stackUnits, PayToPot pay)
    : game_(game), codes_(codes), talk_(talk), stackUnits_(stackUnits), pay_(std::move(pay)) {}

int32_t SeatBets::StackUnits() {
  // Whole units only: 57 dollars at a bet unit of 10 count as 5.
  stackUnits_ = game_.GetCurrentPlayer()->GetMoney() / game_.GetBetUnit();
  return stackUnits_;
}

// One action: in a trial only the talk code is set; otherwise the seat pays
// `units`, shows the caption (all in: the All-In caption and play state) and
// the books hear it.
template <typename Tell>
int32_t SeatBets::Act(int32_t trial, int32_t talk, int32_t units, int32_t caption, int32_t captionUnits, Tell tell) {
  // Set before the trial exit, so a trial and the real action leave the same code.
  talk_ = talk;
  if (trial) return kTrialAction;
  PokerPlayer& p = *game_.GetCurrentPlayer();
  pay_(p, units);
  p.ShowActionCaption(caption, captionUnits * game_.GetBetUnit());
  if (caption == kCaptionAllIn) p.SetPlaying(kAllInPlaying);
  return tell(game_.GetPotManager());
}

int32_t SeatBets::Call(int32_t trial) {
  const int32_t s = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  // The comparison is strict: a call of 5 with a stack of 5 is already an all-in.
  if (toCall < s) return Act(trial, codes_.call, toCall, kCaptionCall, toCall, [](PotManager& m) { return m.Call(); });
  return Act(trial, codes_.allIn, s, kCaptionAllIn, s, [s](PotManager& m) { return m.CallAllIn(s); });
}

int32_t SeatBets::Bet(int32_t trial, int32_t amount, int32_t caption) {
  const int32_t s = StackUnits();
  if (amount < s) {
    return Act(trial, codes_.bet, amount, caption, amount, [amount](PotManager& m) { return m.Bet(amount); });
  }
  return Act(trial, codes_.allIn, s, kCaptionAllIn, s, [s](PotManager& m) { return m.BetAllIn(s); });
}

int32_t SeatBets::Raise(int32_t trial, int32_t amount) {
  const int32_t s = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  if (toCall >= s) return Call(trial);
  // With 4 to call and a raise of 6, a stack of 12 pays 10 and shows 6; a stack of 9 goes all in
  // as a raise of 5.
  if (toCall + amount < s) {
    return Act(trial, codes_.raise, toCall + amount, kCaptionRaise, amount,
               [amount](PotManager& m) { return m.Raise(amount); });
  }
  return Act(trial, codes_.allIn, s, kCaptionAllIn, s, [s, toCall](PotManager& m) { return m.RaiseAllIn(s - toCall); });
}

int32_t SeatBets::BlindBet(int32_t amount) {
  const int32_t s = StackUnits();
  if (amount < s) {
    return Act(0, codes_.nothing, amount, kCaptionBlindOpen, amount,
               [amount](PotManager& m) { return m.BlindBet(amount, 1); });
  }
  return Act(0, codes_.allIn, s, kCaptionAllIn, s, [s](PotManager& m) { return m.BetAllIn(s); });
}

int32_t SeatBets::BlindRaise(int32_t total) {
  const int32_t s = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  // `total` includes the call: 10 with 4 to call raises by 6. A stack of 8 raises all in by 4, a
  // stack of 3 only calls all in.
  const int32_t raise = total - toCall;
  if (toCall < s && raise + toCall < s) {
    return Act(0, codes_.nothing, raise + toCall, kCaptionBlindRaise, raise,
               [raise](PotManager& m) { return m.BlindRaise(raise, 1); });
  }
  return Act(0, codes_.allIn, s, kCaptionAllIn, s, [s, toCall](PotManager& m) {
    return toCall < s ? m.RaiseAllIn(s - toCall) : m.CallAllIn(s);
  });
}

int32_t SeatBets::RaiseCap(int32_t fixed) const {
  const int32_t stack = game_.GetCurrentPlayer()->GetMoney() / game_.GetBetUnit();
  const int32_t left = stack - game_.GetPotManager().GetAmountToCall();
  // With 10 units, 4 to call and `fixed` 8, the cap is 6 units; a stack short of the call gives 0.
  return std::max(fixed < left ? fixed : left, 0) * game_.GetBetUnit();
}

}  // namespace poker
