#pragma once
// The betting ticket: an amount and a kind (win, place or show) per horse, the
// entry rule of the amount boxes, the submission with its refusals and the
// charge, and the payment of the winning bets. Amounts are whole dollars.

#include <array>
#include <cstdint>
#include <string>

#include "casino/money/Wallet.h"
#include "games/horse/rules/HorseOdds.h"

namespace horse {

/// The smallest bet: an amount of 1 is raised to it.
inline constexpr int32_t kMinimumBet = 2;
/// An amount box holds at most this many characters (so at most 1000).
inline constexpr int32_t kAmountLength = 4;

/// How a submitted ticket fared.
enum class TicketResult {
  kAccepted,
  kNoBets,            ///< nothing to bet
  kBankExceeded,      ///< the bank's whole dollars fall short of the total
  kIncompleteTicket,  ///< an amount without a kind
  kAlreadyTaken,      ///< this ticket was taken already: nothing is charged again
};

/// The message box of a refusal: its text and its caption (null for kAccepted
/// and for kAlreadyTaken, which the player is not told of).
struct TicketMessage {
  const char* text;
  const char* caption;
};
TicketMessage RefusalMessage(TicketResult result);

/// Whether an amount box holding `text` takes the typed character `ch`
/// (backspace is always taken): only digits; after a value above 100 nothing,
/// after exactly 100 only "0"; never a fifth character.
bool AmountAccepts(const std::string& text, int32_t ch);

/// The value of an amount box: 0 when it is empty.
int32_t AmountValue(const std::string& text);

class HorseTicket {
 public:
  /// Every box empty, no kinds, nothing submitted.
  void Clear();

  std::string& Amount(int32_t horse) { return amount_[horse]; }
  const std::string& Amount(int32_t horse) const { return amount_[horse]; }
  /// Types one character into a horse's box (the entry rule decides);
  /// backspace removes the last one. Returns whether it was taken.
  bool Type(int32_t horse, int32_t ch);
  int32_t Kind(int32_t horse) const { return kind_[horse]; }
  /// Chooses a kind for a horse; an amount of 1 becomes 2 when the kind
  /// changes. Typing, kinds and fix-ups change nothing once the ticket is taken.
  void SetKind(int32_t horse, int32_t kind);
  /// A box left with "1" gets "2", one left with "0" is emptied.
  void FixUp(int32_t horse);

  int32_t BetAmount(int32_t horse) const { return AmountValue(amount_[horse]); }
  int32_t TotalBet() const;
  /// What the horse's bet would win at its kind's odds; 0 without a kind.
  int32_t PossibleWin(int32_t horse, const FieldOdds& odds) const;
  int32_t TotalPossibleWin(const FieldOdds& odds) const;
  /// True while some horse has an amount but no kind.
  bool NeedsKind() const;

  /// Submits the ticket: zeros are emptied and ones raised to 2, then the
  /// refusals in order (nothing bet, bank short, a bet without a kind); an
  /// accepted ticket records each bet and its winnings and charges the total
  /// to the wallet. A refused ticket changes nothing but those fix-ups. A
  /// ticket is taken once: submitting it again (a second press of the button
  /// before the race starts) changes and charges nothing.
  TicketResult Submit(Wallet& wallet, const FieldOdds& odds);
  bool Submitted() const { return submitted_; }

  /// Whole dollars bet on the horse at submission.
  int32_t Bet(int32_t horse) const { return bet_[horse]; }
  /// What the horse's submitted bet pays when it wins (stake not included).
  int32_t Winnings(int32_t horse) const { return winnings_[horse]; }
  /// What the horse's bet pays for its place (0 first): its winnings when the
  /// place is within its kind (win: first; place: first two; show: first
  /// three), else 0.
  int32_t Payout(int32_t horse, int32_t place) const;
  /// Pays every winning bet of the finishing places into the wallet; returns
  /// the sum paid.
  int32_t Pay(Wallet& wallet, const std::array<int32_t, kHorseCount>& places) const;

 private:
  std::array<std::string, kHorseCount> amount_;
  std::array<int32_t, kHorseCount> kind_{kNoKind, kNoKind, kNoKind, kNoKind, kNoKind};
  std::array<int32_t, kHorseCount> bet_{};
  std::array<int32_t, kHorseCount> winnings_{};
  bool submitted_ = false;
};

}  // namespace horse
