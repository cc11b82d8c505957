#pragma once
// What a bank, and the store its money is kept in, ask of the seat the bank
// belongs to: which seat, who sits there, and to tell whoever shows the seat
// that its bank changed. The gambler implements it, so neither the bank nor a
// store knows the gambler's bets, chips or plaques.

#include <cstdint>

class SeatedCharacter;

class BankOwner {
 public:
  virtual ~BankOwner() = default;
  virtual int32_t OwnerSeat() const = 0;
  /// The seated character's name; "" without one.
  virtual const char* OwnerName() const = 0;
  /// A person sits here (a computer's bank is no person's money).
  virtual bool OwnerIsHuman() const = 0;
  /// The seated character, or null.
  virtual SeatedCharacter* OwnerCharacter() const = 0;
  /// The bank changed (`forceDisplay`: shown even between the rounds of a
  /// tournament): the owner reports it to the bank observer.
  virtual void ReportBankChange(bool forceDisplay) = 0;
};
