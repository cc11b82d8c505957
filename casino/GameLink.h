#pragma once
// What the money, bet, chip and credit classes ask of the casino's game object
// and its player records, gathered in one place: the bank of a named player,
// loans and credit levels, the table limits, the talk setting and the
// machines' coin sizes. The answers come from the game object; a test (or a
// tool without one) installs services of its own.

#include <cstdint>
#include <string>

#include "casino/money/Money.h"
#include "casino/money/MoneyAside.h"

class SeatedCharacter;

namespace gamelink {

/// What the credit card shows of a seated person.
struct CardHolder {
  std::string cardNumber;
  int32_t creditLevel = 0;
};

/// The services behind the functions below.
class CasinoServices {
 public:
  virtual ~CasinoServices() = default;
  virtual bool IsInternetMode() = 0;
  virtual int32_t CountHumans() = 0;
  virtual Money GetPlayerBank(const char* name) = 0;
  virtual void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics) = 0;
  virtual void SetCharacterBank(SeatedCharacter* character, const Money& bank) = 0;
  virtual bool NeedsLoanRepayment(const char* name) = 0;
  virtual bool PromoteCreditLevel(const char* name) = 0;
  virtual Money GetComputerBankroll() = 0;
  virtual void GetTableLimits(int32_t* minimum, int32_t* maximum) = 0;
  virtual int32_t GetAttitude() = 0;
  virtual bool IsLookGroupA(int32_t look) = 0;
  virtual bool FindCardHolder(const char* name, CardHolder* out) = 0;
  virtual void AddHallOfFameName(const char* name) = 0;
  virtual void ResetPlayer(const char* name) = 0;
  virtual int32_t GetSlotDenominationIndex() = 0;
  virtual int32_t GetVideoPokerDenominationIndex() = 0;
  /// The named person's money in play (Wallet::HoldAside); kept by the game's
  /// journal, nothing by default.
  virtual void HoldAside(const char* /*name*/, AsidePlace /*place*/, const Money& /*held*/,
                         const Money& /*bankChange*/) {}
};

/// Installs services in place of the game object's (null: the game object's again).
void InstallServices(CasinoServices* services);

/// The program plays over the internet (the online service holds the banks).
bool IsInternetMode();
/// The number of seats held by real persons.
int32_t CountHumans();
/// The named person's bank: the seated record's, else the player file's.
Money GetPlayerBank(const char* name);
/// Stores the named person's bank, booking the change in the statistics of the
/// current game (of keno with `toKeno`; none with `noStatistics`).
void SetPlayerBank(const char* name, const Money& bank, bool toKeno, bool noStatistics);
/// The named person has `held` out of their bank at `place`; `bankChange`
/// follows at once (written down first, so a crash loses neither).
void HoldAside(const char* name, AsidePlace place, const Money& held, const Money& bankChange);
/// Writes a computer player's bank into the record bound to its character.
void SetCharacterBank(SeatedCharacter* character, const Money& bank);
/// The named person's loan was due and has just been taken off their bank.
/// A person is asked by name: the seat a gambler takes at a table is not the
/// place of their record among the game's records.
bool NeedsLoanRepayment(const char* name);
/// The named person's credit level has just been raised.
bool PromoteCreditLevel(const char* name);
/// A computer gambler's starting bank at this table.
Money GetComputerBankroll();
/// The table limits in dollars for the current room and stakes.
void GetTableLimits(int32_t* minimum, int32_t* maximum);
/// The talk setting of the person at the keyboard, 0..16.
int32_t GetAttitude();
/// The look belongs to group A of the human looks.
bool IsLookGroupA(int32_t look);
/// False when no seated person has that name.
bool FindCardHolder(const char* name, CardHolder* out);
/// Writes the name into the first free place of the Hall of Fame.
void AddHallOfFameName(const char* name);
/// Clears the person's statistics and credit level and starts the bank over.
void ResetPlayer(const char* name);
/// The denomination indexes of the slot machine and of the video-poker machine.
int32_t GetSlotDenominationIndex();
int32_t GetVideoPokerDenominationIndex();

}  // namespace gamelink
