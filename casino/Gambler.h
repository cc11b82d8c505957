#pragma once
// One player at one seat of a table or machine: the seated character, the bank
// it plays from, the bet it has chosen with the chip buttons, its streak and
// net results, the pile of chips beside the seat that shows the chosen bet,
// and for computer characters the personality that sets how boldly they bet.
// Every game derives its own player class and answers who leads or trails.

#include <cstdint>

#include "casino/BankOwner.h"
#include "casino/money/Money.h"
#include "framework/qorObject.h"

class CasinoNetPlaque;
class GamblersBank;
class SeatedCharacter;
class qorScript;
class qorView;

/// One computer character's personality.
struct PersonalityRow {
  int16_t type;
  int16_t normal, midPack, leading, trailing;
  float multiplier;
};
extern const PersonalityRow kPersonalityTable[];
extern const int32_t kPersonalityRows;

/// The chip denominations, largest first.
inline constexpr int32_t kChipDenominationCount = 17;
inline constexpr int32_t kChipDenominations[kChipDenominationCount] = {
    100000000, 10000000, 1000000, 500000, 100000, 50000, 25000, 10000, 5000, 1000, 500, 100, 50, 25, 10, 5, 1};
/// The most chips a stack or pile shows.
inline constexpr int32_t kMaxStackChips = 30;

/// How many chips of each denomination a stack of `dollars` takes, cut greedily
/// from the largest down; at most kMaxStackChips in all. Returns the chip count.
int32_t CutChips(int32_t dollars, int32_t counts[kChipDenominationCount]);

class Gambler : public qorObject, public BankOwner {
 public:
  /// Where the pile stands from the seat, how far each chip rises, priorities.
  static constexpr int32_t kPileOffsetX = 75;
  static constexpr int32_t kPileOffsetY = 80;
  static constexpr int32_t kPileStep = 2;
  static constexpr int32_t kPilePriority = 201;

  explicit Gambler(int32_t seat);
  /// Deletes the character, releases the bank, empties both piles, deletes the plaque.
  ~Gambler() override;
  Gambler(const Gambler&) = delete;
  Gambler& operator=(const Gambler&) = delete;

  /// Replaces the pile beside the seat by chips of the amount's dollars (with
  /// `bankPile` nothing happens).
  virtual void ShowChipPile(const Money* amount, bool bankPile);
  virtual void ClearBankChips();
  virtual void ClearChipPile();
  /// 1..10: how boldly a computer character bets now.
  virtual int32_t GetRiskLevel();
  virtual int32_t IsTrailing() { return 0; }
  virtual int32_t IsLeading() { return 0; }
  virtual int32_t IsMidPack() { return !IsLeading() && !IsTrailing(); }
  virtual int32_t IsInFinalRounds() { return 0; }
  virtual float GetBetMultiplier();

  /// Seats a character (owned; the old one is deleted).
  void SetCharacter(SeatedCharacter* character);
  SeatedCharacter* GetCharacter() const { return character_; }
  GamblersBank* GetBank() const { return bank_; }
  /// Someone (not an open seat) sits here.
  bool IsPresent() const;
  /// A person sits here.
  bool IsHuman() const;
  /// The character's name; "" without a character.
  const char* GetName() const;
  int32_t GetSeat() const { return seat_; }
  bool CanCoverMinimum() const;
  bool IsLookGroupA() const;

  void ReleaseBank();
  void ShareBank(GamblersBank* bank);
  void MakeOwnBank();

  void SetBet(const Money* amount);
  void SetBetAmount(int32_t dollars, int32_t cents);
  void ClearBet() { SetBetAmount(0, 0); }
  void AddToBet(const Money* amount);
  void GetBet(Money* out) const { *out = bet_; }
  const Money& GetBet() const { return bet_; }
  int32_t GetBetDollars() const { return bet_.dollars; }

  void ClearSessionNet() { sessionNet_ = Money{}; }
  void SetSessionNet(const Money* net) { sessionNet_ = *net; }
  void GetSessionNet(Money* out) const { *out = sessionNet_; }
  bool IsSessionNetNegative() const { return IsNegative(sessionNet_); }
  void ClearLastNet() { lastNet_ = Money{}; }
  void SetLastNet(const Money* net) { lastNet_ = *net; }
  /// A settled round's net: the last net, and added to the session's.
  void RecordRoundNet(const Money* net) {
    lastNet_ = *net;
    sessionNet_ = MoneyAdd(sessionNet_, *net);
  }
  void GetLastNet(Money* out) const { *out = lastNet_; }
  void AddToLastNet(const Money* delta) { lastNet_ = MoneyAdd(lastNet_, *delta); }
  bool IsLastNetNegative() const { return IsNegative(lastNet_); }
  /// Both nets change by `delta` (losses come negative).
  void AddWinnings(const Money* delta);

  int32_t GetStreak() const { return streak_; }
  void SetStreak(int32_t streak) { streak_ = streak; }
  /// A win: a losing run ends, the winning run grows.
  void CountWin() { streak_ = (streak_ < 0 ? 0 : streak_) + 1; }
  /// A loss: a winning run ends, the losing run grows.
  void CountLoss() { streak_ = (streak_ > 0 ? 0 : streak_) - 1; }
  int32_t IsSkipping() const { return skipping_; }
  void SetSkipping(int32_t skipping) { skipping_ = skipping; }
  int32_t GetGameWord() const { return gameWord_; }
  void SetGameWord(int32_t word) { gameWord_ = word; }

  /// The chips of the bet pile (null past the last).
  qorView* GetPileChip(int32_t index) const;

  /// Makes the net plaque over the name plaque (only with a character).
  void ShowNetPlaque();
  /// Flips the plaque open with the two lines; the caller is cued when it has
  /// turned, at once when it cannot flip.
  void FlipNetPlaque(qorScript* caller, const char* line1, const char* line2);
  /// Flips it shut; the caller is cued when it has turned.
  void UnflipNetPlaque(qorScript* caller);
  CasinoNetPlaque* GetNetPlaque() const { return netPlaque_; }

 private:
  // The seat as its bank sees it.
  int32_t OwnerSeat() const override { return GetSeat(); }
  const char* OwnerName() const override { return GetName(); }
  bool OwnerIsHuman() const override { return IsHuman(); }
  SeatedCharacter* OwnerCharacter() const override { return GetCharacter(); }
  /// Tells the bank observer, with this gambler.
  void ReportBankChange(bool forceDisplay) override;

  static bool IsNegative(const Money& m) { return m.dollars < 0 || (m.dollars == 0 && m.cents < 0); }
  /// The personality row of the character's type, or null.
  const PersonalityRow* Personality() const;
  static void ClearPile(qorView* (&pile)[kMaxStackChips]);

  GamblersBank* bank_ = nullptr;
  SeatedCharacter* character_ = nullptr;
  qorView* bankChips_[kMaxStackChips] = {};
  qorView* betChips_[kMaxStackChips] = {};
  int32_t skipping_ = 0;
  int32_t seat_;
  int32_t gameWord_ = 0;
  int32_t streak_ = 0;
  Money bet_{};
  Money sessionNet_{};
  Money lastNet_{};
  CasinoNetPlaque* netPlaque_ = nullptr;
};
