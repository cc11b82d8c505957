#pragma once
// What the house dialogs (the game options and its tabs, the money dialogs,
// the credit card, the hall of fame, the tutorial panel) and the chip buttons
// ask of the room they open over. The casino room implements it; the room
// itself builds the dialogs, so they know it through this view only.

#include <cstdint>

#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"

class BetAmountControls;
class CreditCardDialog;
class Gambler;
class SeatedCharacter;
class qorSound;

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // --- the room and its table -------------------------------------------------
  /// The room number of the game.
  virtual int32_t GetRoomNumber() const = 0;
  virtual Money GetTableMaximum() = 0;
  /// The gambler of the current seat or turn, null for none.
  virtual Gambler* GetCurrentGambler() = 0;
  /// The gambler seated as that figure.
  virtual Gambler* GetGamblerOf(SeatedCharacter* character) = 0;
  /// The room's effect sounds (0 chips and keys, 1 the second channel).
  virtual qorSound* GetSound(int32_t which) const = 0;
  /// The chip buttons of the chip tables, null elsewhere.
  virtual BetAmountControls* GetBetAmountControls() const = 0;
  /// Greys or enables a command of the room's bar.
  virtual void EnableCommand(int32_t command, bool enabled) = 0;
  /// The Controls tab's brightness for the room's pictures.
  virtual void ApplyGamma(double gamma) = 0;
  /// Rooms with ambient sounds of their own stop or restart them.
  virtual void BackgroundAudioSwitched(bool on) = 0;

  // --- players and seats -----------------------------------------------------
  /// The game options' records are the players now.
  virtual void ApplyPlayers(PlayerRecord records[kSeatCount]) = 0;
  virtual void BeginSeatEdit(PlayerRecord* record) = 0;
  virtual PlayerRecord* GetSeatEditRecord() const = 0;
  /// The sign-in dialog on the working record of the Players tab.
  virtual void OpenSignInForSeat(PlayerRecord* record) = 0;

  // --- tournaments ----------------------------------------------------------------
  virtual int32_t IsTournamentRunning() const = 0;
  virtual int32_t GetTournamentDecks() const = 0;
  /// No winner yet; the games then begin their first round.
  virtual void ResetTournament() = 0;

  // --- money, loans, the hall of fame and the hint ----------------------------------
  virtual bool CanOfferLoan(const char* name) = 0;
  virtual bool CanRepayLoan(const char* name) = 0;
  virtual void OnLoanGranted() = 0;
  virtual void BuyCredits(int32_t credits) = 0;
  /// The turn goes on after a dialog that stopped it.
  virtual void ResumeTurn() = 0;
  virtual CreditCardDialog* GetCreditCardDialog() const = 0;
  virtual void ForgetCreditCardDialog() = 0;
  virtual void ShowHallOfFame() = 0;
  /// Writes the name into the first free place of the Hall of Fame.
  virtual void AddHallOfFameName(const char* name) = 0;
  /// The strategy hint for the current human.
  virtual void ShowHint(int32_t ignored) = 0;
};

/// The room in front as its dialogs see it; null outside a casino room.
DialogHost* CurrentDialogHost();
