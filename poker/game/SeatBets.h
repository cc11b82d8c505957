#pragma once
// The betting actions of the table's current seat as every family sizes them
// in whole bet units: a call, an opening bet, a raise on top of the call, a
// blind (or bring-in) and the blind raise, each going all in when the seat's
// stack is too short. A trial only sets the talk code of the action it would
// be (for the remark before it); otherwise the seat pays, shows the action's
// caption and the pot manager hears it.

#include <cstdint>
#include <functional>

#include "poker/game/PokerGame.h"

namespace poker {

/// A family's talk codes of the betting actions.
struct ActionTalkCodes {
  int32_t nothing = 0;
  int32_t call = 0;
  int32_t bet = 0;
  int32_t raise = 0;
  int32_t allIn = 0;
};

/// What a trial answers in place of the pot manager's answer.
inline constexpr int32_t kTrialAction = -99;

/// The uncalled bet goes back to its seat when fewer than two can still bet:
/// answers the seat paid (its money told it changed) and the dollars, or -1
/// when no bet was left uncalled.
int32_t ReturnUncalledBet(PokerGame& game, int32_t& dollars);

class SeatBets {
 public:
  /// Moves units of the seat's money into the pot the family's way.
  using PayToPot = std::function<void(PokerPlayer& player, int32_t units)>;

  /// `talk` is the family's talk code of the last action, `stackUnits` where
  /// it keeps the seat's stack as last measured.
  SeatBets(PokerGame& game, const ActionTalkCodes& codes, int32_t& talk, int32_t& stackUnits, PayToPot pay);

  int32_t Call(int32_t trial);
  /// An opening bet of `amount` units shown with `caption` (before the first
  /// card of a round after the blinds it shows as a raise).
  int32_t Bet(int32_t trial, int32_t amount, int32_t caption);
  /// A raise by `amount` units on top of the call; a call when the stack does
  /// not reach past it.
  int32_t Raise(int32_t trial, int32_t amount);
  /// A blind or bring-in of `amount` units: the poster acts again when the
  /// round comes back to it.
  int32_t BlindBet(int32_t amount);
  /// The blind raise, up to `total` units in all.
  int32_t BlindRaise(int32_t total);
  /// Dollars the human may raise: `fixed` units, or what is left after calling.
  int32_t RaiseCap(int32_t fixed) const;

 private:
  int32_t StackUnits();
  template <typename Tell>
  int32_t Act(int32_t trial, int32_t talk, int32_t units, int32_t caption, int32_t captionUnits, Tell tell);

  PokerGame& game_;
  const ActionTalkCodes& codes_;
  int32_t& talk_;
  int32_t& stackUnits_;
  PayToPot pay_;
};

}  // namespace poker
