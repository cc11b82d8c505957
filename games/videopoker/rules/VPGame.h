#pragma once
// One video poker machine's play without presentation: its credits and coins
// bet (in the casino's machine meters), the deck, the five cards on the screen
// and their holds, and the road of a hand from the bet to the payout. Money
// comes from and goes to the seat's wallet; the room animates what this
// decides.

#include <array>
#include <cstdint>

#include "casino/money/MachineMeters.h"
#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPCards.h"

namespace videopoker {

enum class Phase : int32_t { kBetting = 0, kHolding = 1, kDrawn = 2 };

/// What one settled hand paid.
struct HandResult {
  int32_t row = -1;
  int32_t coins = 0;
  int32_t win = 0;        // credits
  bool cashedOut = false; // the win pushed the credits over the cap
};

/// The meters hold at most $100,000,000 in credits: a purchase is cut to it
/// (and refused once the machine holds that much), and a win past it cashes
/// the credits out. Bets and purchases take whole coin values from the bank.
class VPGame : public MachineMeters {
 public:
  /// A machine of `machineType` taking coins of `coinValue` dollars ($1, $5,
  /// $10, $25, $50, $100, $500 or $1000; any other plays $1 coins).
  VPGame(int32_t machineType, int32_t coinValue, Wallet& wallet, uint32_t seed);

  int32_t MachineType() const { return type_; }
  int32_t CoinValue() const { return coinValue_; }
  Phase GetPhase() const { return phase_; }

  /// Whether a coin can be bet now: betting phase, fewer than five coins and
  /// credits or a bank of one coin value.
  bool CanBet() const;
  bool BankCoversCoin() const;
  /// One coin from the credits, or from the bank with no credits. True when it
  /// was the fifth coin (the deal starts at once).
  bool BetOne();
  /// Fills the bet to five coins from the credits, then the bank, as far as
  /// whole coins go. True when five coins are bet.
  bool BetMax();
  bool CanDeal() const { return phase_ == Phase::kBetting && CoinsBet() > 0; }
  /// BuyCredits(n) buys up to n credits from the bank within the machine's
  /// cap and returns the number bought (0 also when the machine is full, see
  /// IsFull).
  bool IsFull() const { return int64_t{Credits()} * coinValue_ >= kMachineMaxDollars; }
  bool CanCashOut() const { return phase_ == Phase::kBetting && Credits() > 0; }
  /// Moves the credits to the bank (the coins bet stay); returns the credits
  /// moved.
  int32_t CashOut();

  /// Shuffles and deals five cards to the positions; the machine holds. False
  /// when no coin is bet or a hand is under way.
  bool Deal();
  /// The machine's demonstration: five fresh cards judged as one coin, with
  /// no money moved and the machine still betting. Returns the pay row.
  int32_t DealDemonstration();
  /// Toggles the hold of a screen position while holding.
  bool ToggleHold(int32_t position);
  void SetHeld(int32_t position, bool held);
  bool IsHeld(int32_t position) const { return held_[static_cast<size_t>(position)]; }
  /// Holds exactly the advised cards.
  void HoldAdvised();
  /// Whether the holds are exactly the advice's.
  bool HoldsMatchAdvice() const;
  /// Replaces every card not held and settles the hand: the win goes to the
  /// credits, the bet is cleared, credits above the cap are cashed out.
  HandResult Draw();
  /// Leaving the machine: a dealt hand is drawn with its holds as they stand
  /// and paid, then every credit goes to the bank. Returns the hand's result
  /// (row -1, no coins, when no hand was dealt).
  HandResult SettleBeforeLeaving();
  /// Money on the machine: credits and coins bet at the coin value.
  Money AmountOnTable() const { return MoneyInMachine(); }

  /// The card at a screen position.
  Card CardAt(int32_t position) const { return screen_[static_cast<size_t>(position)]; }
  const VPHand& Hand() const { return hand_; }
  /// The advice for the dealt hand (valid while holding).
  const VPBestHandAI& Advisor() const { return advisor_; }
  /// Screen positions of the advised holds as a mask (bit p: position p).
  uint32_t AdvisedPositions() const;
  /// The pay row of the current hand.
  int32_t CurrentRow() { return advisor_.Evaluate(type_, hand_); }
  VPDeck& Deck() { return deck_; }

 protected:
  bool Busy() const override { return phase_ != Phase::kBetting; }
  Purchase PlanPurchase(int32_t n) const override;

 private:
  int32_t type_;
  int32_t coinValue_;
  VPDeck deck_;
  VPHand hand_;
  VPBestHandAI advisor_;
  std::array<Card, kHandSize> screen_{};
  std::array<bool, kHandSize> held_{};
  Phase phase_ = Phase::kBetting;
};

}  // namespace videopoker
