/*
 * Keeps a ticket as typed text until Submit turns it into fixed bets and winnings. Until then the
 * amounts are read from the boxes through AmountValue, and an empty box means no bet. Submit
 * copies the bets and their winnings into bet_ and winnings_, charges the wallet and sets
 * submitted_, which locks Type, SetKind and FixUp. Payout and Pay read only those stored figures
 * and the kinds, so later odds do not change what is paid. Clear opens the ticket again.
 */
#include "games/horse/rules/HorseTicket.h"

namespace horse {

TicketMessage RefusalMessage(TicketResult result) {
  switch (result) {
    case TicketResult::kNoBets:
      return {"You must place a bet to enter the race", "No bets made"};
    case TicketResult::kBankExceeded:
      return {"You do not have enough money to place this bet", "Bank exceeded"};
    case TicketResult::kIncompleteTicket:
      return {"Choose Win, Place, or Show for all horses you have bets on.", "Incomplete Ticket"};
    case TicketResult::kAccepted:
    case TicketResult::kAlreadyTaken:
      break;
  }
  // Both pointers are null when there is nothing to tell, so callers must test them before showing
  // a box.
  return {nullptr, nullptr};
}

int32_t AmountValue(const std::string& text) {
  int32_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Reading stops at the first character that is not a digit, so "12a" gives 12. The bound below
    // keeps v far from overflow.
    v = v * 10 + (c - '0');
    if (v > 100000) break;  // boxes hold four digits; a bound all the same
  }
  return v;
}

bool AmountAccepts(const std::string& text, int32_t ch) {
  if (ch == 8) return true;
  const int32_t value = AmountValue(text);
  if (value > 100) return false;
  // After "100" a "0" makes 1000, the largest amount that can be typed; "99" still takes any digit
  // and can become 999.
  if (value == 100 && ch != '0') return false;
  if (ch < '0' || ch > '9') return false;
  return static_cast<int32_t>(text.size()) < kAmountLength;
}

void HorseTicket::Clear() {
  for (int32_t i = 0; i < kHorseCount; ++i) {
    amount_[i].clear();
    kind_[i] = kNoKind;
    bet_[i] = 0;
    winnings_[i] = 0;
  }
  submitted_ = false;
}

bool HorseTicket::Type(int32_t horse, int32_t ch) {
  if (submitted_) return false;
  std::string& a = amount_[horse];
  if (!AmountAccepts(a, ch)) return false;
  if (ch == 8) {
    if (!a.empty()) a.pop_back();
  } else {
    a.push_back(static_cast<char>(ch));
  }
  return true;
}

void HorseTicket::SetKind(int32_t horse, int32_t kind) {
  // A taken ticket is paid as it was taken: its winnings were reckoned at
  // these kinds' odds.
  if (submitted_ || kind < kNoKind || kind > kShow || kind_[horse] == kind) return;
  // Only the exact text "1" is raised here; FixUp goes by value and so also turns "01" into "2".
  if (amount_[horse] == "1") amount_[horse] = "2";
  kind_[horse] = kind;
}

void HorseTicket::FixUp(int32_t horse) {
  if (submitted_ || amount_[horse].empty()) return;
  const int32_t v = AmountValue(amount_[horse]);
  if (v == 0) amount_[horse].clear();
  if (v == 1) amount_[horse] = "2";
}

int32_t HorseTicket::TotalBet() const {
  int32_t total = 0;
  for (int32_t i = 0; i < kHorseCount; ++i) total += BetAmount(i);
  return total;
}

int32_t HorseTicket::PossibleWin(int32_t horse, const FieldOdds& odds) const {
  if (kind_[horse] == kNoKind) return 0;
  return OddsPayout(BetAmount(horse), odds[horse].kind[kind_[horse]]);
}

int32_t HorseTicket::TotalPossibleWin(const FieldOdds& odds) const {
  int32_t total = 0;
  for (int32_t i = 0; i < kHorseCount; ++i) total += PossibleWin(i, odds);
  return total;
}

bool HorseTicket::NeedsKind() const {
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (!amount_[i].empty() && kind_[i] == kNoKind) return true;
  return false;
}

TicketResult HorseTicket::Submit(Wallet& wallet, const FieldOdds& odds) {
  if (submitted_) return TicketResult::kAlreadyTaken;
  // Zeros must be emptied before the check for a missing kind, or a box left with "0" would make
  // the ticket incomplete.
  for (int32_t i = 0; i < kHorseCount; ++i) FixUp(i);
  const int32_t total = TotalBet();
  if (total == 0) return TicketResult::kNoBets;
  // Cents do not count towards covering the ticket.
  if (wallet.GetMoney().dollars < total) return TicketResult::kBankExceeded;
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (!amount_[i].empty() && kind_[i] == kNoKind) return TicketResult::kIncompleteTicket;
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (amount_[i].empty()) continue;
    bet_[i] = BetAmount(i);
    // At 3 - 2 a bet of 10 stores 10 x 3 / 2 = 15.
    winnings_[i] = OddsPayout(bet_[i], odds[i].kind[kind_[i]]);
  }
  wallet.AddMoney(MakeMoney(-total, 0));
  submitted_ = true;
  return TicketResult::kAccepted;
}

int32_t HorseTicket::Payout(int32_t horse, int32_t place) const {
  if (kind_[horse] == kNoKind || bet_[horse] == 0 || place < 0) return 0;
  // A kind's value is also the last place it pays: kShow is 2, so third place (2) pays and fourth
  // (3) does not. An unsubmitted ticket has bet_ at 0 and pays nothing.
  return place <= kind_[horse] ? winnings_[horse] : 0;
}

// places is indexed by horse and holds its place, unlike FinishingOrder, which is indexed by
// place. No payment is recorded, so call this once per race.
int32_t HorseTicket::Pay(Wallet& wallet, const std::array<int32_t, kHorseCount>& places) const {
  int32_t sum = 0;
  for (int32_t i = 0; i < kHorseCount; ++i) sum += Payout(i, places[i]);
  if (sum > 0) wallet.AddMoney(MakeMoney(sum, 0));
  return sum;
}

}  // namespace horse
