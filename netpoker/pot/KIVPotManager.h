#pragma once
// The betting state of one hand of the networked table: who has folded, who is
// all in, who has acted in the round, what each position has put in, the pot,
// the bet to match and the raises left; after each action the next position to
// act or the end of the round, the betting or the hand; at the showdown the pot
// taken apart level by level (side pots) with each level's winner or tied
// winners and the odd chips. Positions are the betting positions 0..n-1 of the
// hand; amounts are in bet units. It knows nothing of players or pictures.
//
// This is not the offline table's pot manager: the networked table numbers its
// positions from the caller's betting order, posts its forced bets as a blind
// round, lets heads-up raising run without a cap and pays odd chips to the last
// raiser, so it is kept apart.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "netpoker/cards/KIVCards.h"

namespace netpoker {

/// What an action answers beyond the next position.
inline constexpr int16_t kRoundComplete = -1;
inline constexpr int16_t kUncontested = -2;
inline constexpr int16_t kBettingOver = -3;
inline constexpr int16_t kTiedWinners = -4;

class KIVPotManager {
 public:
  KIVPotManager() = default;
  ~KIVPotManager() { FreeArrays(); }

  /// A new hand of n positions (1..kMaxPositions; anything else makes an empty hand).
  void Init(int16_t n);
  void FreeArrays();

  // --- the blind round --------------------------------------------------------------
  void StartBlinds(int32_t amount, int16_t firstPosition);
  int16_t PostBlind();
  int16_t PostBlindAllIn(int32_t amount);

  // --- a betting round ----------------------------------------------------------
  void StartBettingRound(int16_t firstPosition, uint16_t maxRaises);
  int16_t Check();
  int16_t Bet(int32_t amount);
  int16_t BetAllIn(int32_t amount);
  int16_t BlindBet(int32_t amount, uint32_t reopen);
  int16_t Call();
  int16_t CallAllIn(int32_t amount);
  int16_t Raise(int32_t amount);
  int16_t RaiseAllIn(int32_t amount);
  int16_t BlindRaise(int32_t amount, uint32_t reopen);
  int16_t Fold();
  void SetFolded(int16_t position);

  uint32_t CanCheck() const;
  uint32_t FacesBet() const;
  uint32_t CanRaise() const;
  int32_t GetAmountToCall() const;
  int32_t GetPot() const { return initialised_ ? pot_ : 0; }
  int32_t GetReturnedBet() const { return returnedBet_; }
  /// The uncalled amount handed back to its position's seat: the books then
  /// owe it no more (what GetReturnedBet answers until then).
  int32_t TakeReturnedBet() {
    const int32_t r = returnedBet_;
    returnedBet_ = 0;
    return r;
  }
  int16_t GetReturnedBetSeat() const { return returnedBetPosition_; }
  int16_t FirstUnfoldedSeat() const;
  int16_t CountActive() const;
  int16_t CountUnfolded() const;
  int16_t GetRoundRaises(int16_t position) const { return Valid(position) ? at(position).roundBets : 0; }
  int16_t GetRoundCalls(int16_t position) const { return Valid(position) ? at(position).roundCalls : 0; }
  int16_t GetRoundChecks(int16_t position) const { return Valid(position) ? at(position).roundChecks : 0; }
  int16_t GetHandRaises(int16_t position) const { return Valid(position) ? at(position).handBets : 0; }
  int16_t GetHandCalls(int16_t position) const { return Valid(position) ? at(position).handCalls : 0; }
  int16_t GetHandChecks(int16_t position) const { return Valid(position) ? at(position).handChecks : 0; }

  // --- the showdown -------------------------------------------------------------
  uint32_t StartShowdown();
  int16_t NextShowdownSeat();
  void SetShownHand(int16_t position, KIVHandValue value);
  int16_t FindPotWinner(uint32_t high);
  int32_t GetWinnings(int16_t position) const { return Valid(position) ? at(position).winnings : 0; }
  int16_t NextPaidSeat();
  /// The whole pot goes to the last position not folded, without a showdown:
  /// the amount, which the books then count as awarded (the hand closes).
  int32_t AwardUncontested();

  // --- state for the table and the tests --------------------------------------------
  static constexpr int16_t kMaxPositions = 8;
  int16_t GetPositionCount() const { return count_; }
  int16_t GetCurrentPosition() const { return current_; }
  int32_t GetBetToMatch() const { return betToMatch_; }
  int32_t GetBets(int16_t position) const { return Valid(position) ? at(position).bets : 0; }
  uint32_t IsFolded(int16_t position) const { return Valid(position) ? at(position).folded : 0; }
  uint32_t IsAllIn(int16_t position) const { return Valid(position) ? at(position).allIn : 0; }
  uint32_t IsRoundOpen() const { return roundOpen_; }
  uint32_t IsInitialised() const { return initialised_; }
  int16_t GetRaisesLeft() const { return raisesLeft_; }
  /// Everything put in and neither awarded nor handed back, whether or not the
  /// hand is still open (GetPot answers 0 once it is closed).
  int32_t GetUnawarded() const { return pot_; }

 private:
  struct Position {
    uint32_t folded = 0, allIn = 0, acted = 0, shown = 0, announced = 0;
    int16_t raiseOrder = 0;
    uint16_t roundBets = 0, roundCalls = 0, roundChecks = 0;
    uint16_t handBets = 0, handCalls = 0, handChecks = 0;
    int32_t bets = 0, antes = 0, winnings = 0;
    KIVHandValue highValue, lowValue;
  };
  bool Valid(int16_t position) const { return position >= 0 && position < count_; }
  Position& at(int16_t position) { return positions_[static_cast<size_t>(position)]; }
  const Position& at(int16_t position) const { return positions_[static_cast<size_t>(position)]; }
  bool Active(int16_t position) const { return !at(position).folded && !at(position).allIn; }
  /// The current position as it stands; false when there is no hand to act in.
  bool HasActor() const { return Valid(current_); }
  int16_t AdvanceToNextActor();
  int16_t AdvanceBlindSeat();
  int16_t PostForced(int32_t amount, bool allIn);
  /// A bet (or, with `raise`, the call and a raise of `amount`) by the current position.
  int16_t PutIn(int32_t amount, bool raise, bool allIn);
  int16_t PostBlindBet(int32_t amount, bool raise, uint32_t reopen);
  void CountBetOrRaise(Position& p);
  void ReturnUncalledBet();
  int32_t SplitSidePot();
  int16_t CloseRound(int16_t result);

  uint32_t initialised_ = 0, roundOpen_ = 0, blindRoundOpen_ = 0, showdownOpen_ = 0;
  int16_t count_ = 0;
  int16_t current_ = 0;
  int32_t pot_ = 0, antePool_ = 0, betToMatch_ = 0, blindAmount_ = 0;
  int32_t returnedBet_ = 0;
  int16_t returnedBetPosition_ = 0;
  int32_t levelBets_ = 0, levelAntes_ = 0;
  int16_t raiseCounter_ = 0;
  int16_t firstShower_ = -1;
  int16_t raisesLeft_ = 0;
  std::vector<Position> positions_;
};

}  // namespace netpoker
