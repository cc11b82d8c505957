#pragma once
// The books of one poker hand: the ante round, the fixed-limit betting rounds
// with their cap on raises, all-ins, the return of an uncalled bet, the order of
// showing, the cut of the pot into levels (side pots) and the split of each level
// to the best hand of one side or half high, half low. It holds and moves no
// money: the scripts move the money and report each action; the manager answers
// with the position that acts next or an end code.
//
// Positions are the players of the hand in betting order, 0..n-1 (the table
// turns them into seats); amounts are whole bet units. A position's bets are its
// total over the hand, never reset between rounds.

#include <array>
#include <cstdint>

#include "poker/eval/HandValue.h"

namespace poker {

/// Answers of the acting operations besides a position (0 or more).
enum PotAnswer : int16_t {
  kRoundComplete = -1,   // the betting (or ante) round is complete
  kOnePlayerLeft = -2,   // one position has not folded: it takes the pot
  kNoMoreBetting = -3,   // fewer than two can act; the uncalled bet is back
  kTie = -4,             // the level is tied / more than one half winner
  kNoWinner = -5,        // no half winner
};

inline constexpr int16_t kMaxPotPositions = 8;
inline constexpr int32_t kHighSide = 1;
inline constexpr int32_t kLowSide = 0;

class PotManager {
 public:
  PotManager() = default;

  // --- Life cycle ---
  /// Opens the books of a hand of n positions (at most 8; more are cut to 8).
  void Init(int16_t n);
  void ResetHandCounters();
  bool IsInitialised() const { return initialised_ != 0; }
  int16_t GetPositionCount() const { return count_; }

  // --- Ante round and all-in marks ---
  void StartAnteRound(int32_t amount, int16_t first);
  int16_t PostAnte();
  /// As PostAnte with `amount` (0: the ante), and the position is all in.
  int16_t PostAnteAllIn(int32_t amount);
  /// Marks a position all in: -3 (uncalled bet returned) when exactly one
  /// position can still act, else -1.
  int16_t MarkAllIn(int16_t position);

  // --- Betting; each acts for the current position ---
  void StartBettingRound(int16_t first, int16_t mostRaises);
  int16_t Check();
  int16_t Bet(int32_t amount);
  int16_t BetAllIn(int32_t amount);
  int16_t Call();
  /// `amount` 0 calls the whole amount to call.
  int16_t CallAllIn(int32_t amount);
  /// Raises by `amount` on top of the call.
  int16_t Raise(int32_t amount);
  int16_t RaiseAllIn(int32_t amount);
  /// A blind or bring-in: not counted as a raise; with reopen the poster acts
  /// again when the round comes back to it.
  int16_t BlindBet(int32_t amount, int32_t reopen);
  int16_t BlindRaise(int32_t amount, int32_t reopen);
  int16_t Fold();

  // --- Queries ---
  int32_t CanCheck() const;
  int32_t FacesBet() const;
  int32_t CanRaise() const;
  int32_t GetAmountToCall() const;
  int32_t GetPot() const { return pot_; }
  int16_t GetRoundRaises(int16_t position) const { return Count(roundRaises_, position); }
  int16_t GetRoundCalls(int16_t position) const { return Count(roundCalls_, position); }
  int16_t GetRoundChecks(int16_t position) const { return Count(roundChecks_, position); }
  int16_t GetHandRaises(int16_t position) const { return Count(handRaises_, position); }
  int16_t GetHandCalls(int16_t position) const { return Count(handCalls_, position); }
  int16_t GetHandChecks(int16_t position) const { return Count(handChecks_, position); }
  int16_t CountActive() const;
  int16_t CountUnfolded() const;
  int16_t FirstUnfoldedSeat() const;
  /// The position's bets while the books are open and a round runs, else 0.
  int32_t GetBetTotal(int16_t position) const;
  /// The position's bets, whatever runs (what is left of them in the pot).
  int32_t GetBets(int16_t position) const { return Valid(position) ? bets_[position] : 0; }
  int32_t GetReturnedBet() const { return returnedBet_; }
  /// The position (not the seat) the uncalled bet went back to; the table pays
  /// the player at that position.
  int16_t GetReturnedBetSeat() const { return returnedBetPosition_; }
  int16_t GetCurrentPosition() const { return current_; }
  bool IsRoundOpen() const { return roundOpen_ != 0; }
  bool IsAnteRoundOpen() const { return anteRoundOpen_ != 0; }
  int32_t GetBetToMatch() const { return betToMatch_; }
  int16_t GetRaisesLeft() const { return raisesLeft_; }
  bool HasFolded(int16_t position) const { return Valid(position) && folded_[position]; }
  bool IsAllIn(int16_t position) const { return Valid(position) && allIn_[position]; }

  // --- Showdown ---
  /// 1 when a level is left to show down, 0 when the pot is empty (the books
  /// are then closed).
  int32_t StartShowdown();
  int16_t NextShowdownSeat();
  void SetShownHand(int16_t position, HandValue value);
  void SetShownHands(int16_t position, HandValue high, HandValue low, int32_t declaration);
  /// The single winner of the level (side 1 high, 0 low), or -4 on a tie.
  int16_t FindPotWinner(int32_t side);
  /// Splits the level half high, half low; a low takes part only when at most
  /// the qualifier.
  void SplitPot(HandValue lowQualifier);
  int32_t GetWinnings(int16_t position) const { return Valid(position) ? winnings_[position] : 0; }
  int32_t GetHalfWinnings(int16_t position, int32_t side) const;
  int16_t NextPaidSeat();
  int16_t CountHalfWinners(int32_t side) const;
  int16_t TakeHalfWinner(int32_t side);
  /// The bets total of the level being shown down.
  int32_t GetLevelBets() const { return levelBets_; }

 private:
  using Flags = std::array<int32_t, kMaxPotPositions>;
  using Counts = std::array<int16_t, kMaxPotPositions>;

  bool Valid(int16_t position) const { return position >= 0 && position < count_; }
  int16_t Count(const Counts& counts, int16_t position) const {
    return Valid(position) ? counts[position] : 0;
  }
  bool Active(int16_t p) const { return !folded_[p] && !allIn_[p]; }
  void Put(int32_t amount);
  void CountAction(Counts& round, Counts& hand);
  void TakeAggression();
  // How a bet or raise marks its position: plain (acted, counted), all in
  // (counted), raised all in (acted, all in, counted), or a blind (not counted;
  // with reopen the poster keeps its turn).
  enum class Kind { kPlain, kAllIn, kRaiseAllIn, kBlind, kBlindReopen };
  void Mark(Kind kind);
  int16_t OpenBet(int32_t amount, Kind kind);
  int16_t RaiseBy(int32_t amount, Kind kind);
  int16_t AdvanceToNextActor();
  int16_t AdvanceAnteSeat();
  int16_t RoundCompleteTest(int16_t next);
  int16_t CloseAndReturn();
  void ReturnUncalledBet();
  int32_t SplitSidePot();
  int16_t LastAggressor(const Flags& among) const;

  int32_t initialised_ = 0;
  int32_t roundOpen_ = 0;
  int32_t anteRoundOpen_ = 0;
  int16_t count_ = 0;
  int16_t current_ = 0;
  int32_t pot_ = 0;
  int32_t betToMatch_ = 0;
  int32_t anteAmount_ = 0;
  int32_t returnedBet_ = 0;
  int16_t returnedBetPosition_ = -1;
  int32_t levelBets_ = 0;
  int16_t nextAggression_ = 0;
  int16_t firstToShow_ = -1;
  Flags folded_{};
  Flags allIn_{};
  Flags acted_{};
  Flags shown_{};
  Flags tiePending_{};
  Flags highWin_{};
  Flags lowWin_{};
  Counts aggression_{};
  Counts roundRaises_{}, roundCalls_{}, roundChecks_{};
  Counts handRaises_{}, handCalls_{}, handChecks_{};
  std::array<int32_t, kMaxPotPositions> bets_{};
  std::array<int32_t, kMaxPotPositions> winnings_{};
  std::array<int32_t, kMaxPotPositions> highWinnings_{};
  std::array<int32_t, kMaxPotPositions> lowWinnings_{};
  std::array<HandValue, kMaxPotPositions> highValue_{};
  std::array<HandValue, kMaxPotPositions> lowValue_{};
  std::array<int32_t, kMaxPotPositions> declaration_{};
  int16_t raisesLeft_ = 0;
};

}  // namespace poker
