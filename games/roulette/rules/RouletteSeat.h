#pragma once
// One seat of the roulette table as the rules see it: who sits there, the wallet
// bets move money in and out of (its own purse unless the table is handed the
// seated gambler's), the bets remembered for "Place Last Bets", the kinds of bet
// a computer player made this round (its talk refers to them) and the run of
// winning rounds.

#include <cstdint>
#include <string>

#include "games/roulette/rules/RouletteBets.h"

namespace roulette {

/// Character types: 0..9 the computer characters, then a human and an open seat.
inline constexpr int32_t kCharacterHuman = 100;
inline constexpr int32_t kCharacterOpenSeat = 101;
inline constexpr int32_t kComputerCharacters = 10;

/// The five bets the table talk knows: index into RouletteSeat::special.
enum SpecialBetIndex : int32_t {
  kSpecialRed = 0,
  kSpecialBlack = 1,
  kSpecialEven = 2,
  kSpecialOdd = 3,
  kSpecialNumbers = 4,
};
inline constexpr int32_t kSpecialBetCount = 5;
/// Their speech situations and trace names, by index.
inline constexpr int16_t kSpecialBetSituations[kSpecialBetCount] = {313, 314, 311, 312, 310};
inline constexpr const char* kSpecialBetNames[kSpecialBetCount] = {"RSL_RED", "RSL_BLACK", "RSL_EVEN", "RSL_ODD",
                                                                   "RSL_NUMBER"};

struct SpecialBet {
  bool made = false;
  int16_t situation = 0;
};

struct RouletteSeat {
  explicit RouletteSeat(int32_t seat = 0);

  /// Seats a human, a computer character (type 0..9) or an open seat; the
  /// remembered bets and the streak start afresh.
  void SeatCharacter(int32_t type, const std::string& name);

  bool IsPresent() const { return characterType != kCharacterOpenSeat; }
  bool IsHuman() const { return characterType == kCharacterHuman; }
  bool IsComputer() const { return characterType >= 0 && characterType < kComputerCharacters; }
  /// Bank dollars at or above the table minimum.
  bool CanCoverMinimum(int32_t minimum) const { return BankMoney().dollars >= minimum; }

  /// The money behind the seat: the wallet it was handed, else its own purse.
  Wallet& Bank() {
    if (wallet_) return *wallet_;
    return purse_;
  }
  const Wallet& Bank() const {
    if (wallet_) return *wallet_;
    return purse_;
  }
  Money BankMoney() const { return Bank().GetMoney(); }
  /// The bank made exactly `money` (a tournament's bankroll, a fresh seat).
  void SetBank(Money money) { Bank().AddMoney(MoneySubtract(money, Bank().GetMoney())); }
  /// Puts a wallet behind the seat, which must outlive the seat's use of it; null
  /// gives the seat its own purse back.
  void UseWallet(Wallet* wallet) { wallet_ = wallet; }

  /// Clears the five made flags (a computer player's new betting turn).
  void ClearSpecialBets();

  int32_t seat;
  int32_t characterType = kCharacterOpenSeat;
  std::string name;
  /// The character's risk level and bet multiplier of the moment (the seat's
  /// owner keeps them up to date from the personality).
  int32_t riskLevel = 1;
  float betMultiplier = 1.0f;
  /// "Skip me when it's my turn" from the out-of-money dialog.
  bool skip = false;

  SeatStats stats;
  /// Dollars on each spot when the player last finished betting; 0 = none.
  int32_t lastAmounts[kSpotCount] = {};
  SpecialBet special[kSpecialBetCount];
  /// Rounds in a row with a positive net.
  int16_t winStreak = 0;

 private:
  Purse purse_;
  Wallet* wallet_ = nullptr;
};

}  // namespace roulette
