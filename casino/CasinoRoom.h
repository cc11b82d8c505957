#pragma once
// The base of the casino floor and of every game room: the room's gamblers,
// bets and tables are reached through its virtual operations, which the games
// override; the base answers as a room without a table. It owns the chip
// buttons, the two sounds of the room's effects and the open credit-card and
// loan dialogs, and knows whether a tournament is played here.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoomLink.h"
#include "casino/money/Money.h"
#include "framework/qorRoom.h"

class BetAmountControls;
class CasinoBet;
class CreditCardDialog;
class Gambler;
class RepayLoanDialog;
class SeatedCharacter;
class qorSound;

class CasinoRoom : public qorRoom, public CasinoRoomLink {
 public:
  /// Sounds of the room's effects (chips, keys) and of its second channel.
  static constexpr int32_t kRoomSounds = 2;

  CasinoRoom();
  ~CasinoRoom() override;

  /// The base plane, then the chip buttons (made and built once).
  void Init() override;

  // --- virtual operations the games override ---------------------------------
  /// 1 when no round is in progress, so that the room can be left without asking.
  virtual int32_t CanLeaveNow() { return 1; }
  /// The gambler of the current seat or turn.
  virtual Gambler* GetCurrentGambler() { return nullptr; }
  virtual Gambler* GetGamblerOf(SeatedCharacter*) { return nullptr; }
  virtual Gambler* GetGamblerAt(int32_t) { return nullptr; }
  virtual Gambler* GetGamblerByName(const char*) { return nullptr; }
  /// What the seat has in bets on the table.
  virtual void GetAmountOnTable(int32_t, Money* out) { *out = Money{}; }
  /// The table minimum in dollars.
  virtual int32_t GetMinimumBet();
  /// The largest craps odds bet in dollars.
  virtual int32_t GetMaxOddsBet() { return 0; }
  /// Every bet area hides the tags of all bets but `keep`.
  virtual void HideBetTagsExcept(CasinoBet*) {}
  /// 1 when that seat may change its bet now.
  virtual int32_t CanSeatBetNow(int32_t) { return 0; }
  /// A human player's bet changed.
  virtual void OnBetPlaced() {}
  /// 1 when amount tags are shown over bets.
  virtual int32_t AreBetTagsShown() { return 1; }
  /// 1 when the seat's chips are kept from view: during a tournament, between
  /// rounds, for a computer player or when several persons share the table.
  virtual int32_t IsBetHidden(int32_t seat);
  virtual int32_t IsOptionB() { return 1; }
  virtual int32_t GetTableSeatCount() { return 4; }
  virtual int32_t IsOutOfMoney() { return 0; }
  virtual void HighlightPlayerBets(SeatedCharacter*) {}
  void SettleBeforeLeaving() override {}
  virtual void ResumeTurn() {}
  virtual void ClearAllBets() {}
  virtual void OnLoanGranted() {}
  virtual void RestartRound() {}
  virtual void RefreshAllChips() {}
  virtual void StartTournament() {}

  // --- what the game object asks of the room --------------------------------
  /// The gambler seated as that figure takes the bank (no statistics: the
  /// record holds it already); `clearSkip` also ends its sitting out.
  void SetGamblerBank(Character* character, const Money& bank, bool clearSkip) override;
  void ClearGamblerNets(Character* character) override;
  /// After a reset: the gambler of that name takes the bank and plays again.
  void ResetGamblerByName(const char* name, const Money& bank) override;
  /// The running tournament's bankroll in dollars, 0 without one.
  int32_t GetTournamentLevel() const override { return tournamentRunning_ ? tournamentBankroll_.dollars : 0; }

  // --- operations of every casino room -----------------------------------------
  /// 1 while this room plays a tournament.
  int32_t IsTournamentRunning() const { return tournamentRunning_; }
  /// Starts or ends the tournament state with its starting bankroll.
  void SetTournament(bool running, const Money& bankroll);
  void GetTournamentBankroll(Money* out) const { *out = tournamentBankroll_; }
  /// Refreshes the bank shown for that person (during a tournament round only
  /// when forced) and, in machine rooms, the chip buttons.
  void UpdateBankDisplay(Gambler* gambler, bool forceDisplay);
  /// Refreshes the "Bet:" amount of that gambler (null: the current one).
  void UpdateBetDisplay(Gambler* gambler);
  /// The table maximum in dollars.
  int32_t GetMaximumBet();
  /// {table maximum, 0}.
  Money GetTableMaximum();
  /// Makes and runs the loan dialog (it blocks until "Agreed.").
  void ShowRepayLoanDialog(const char* name) override;
  /// Makes and runs the credit-card dialog unless one (or the options) is open.
  void ShowCreditCardDialog(const char* name) override;
  /// Writes the name into the first free place of the Hall of Fame.
  void AddHallOfFameName(const char* name);
  /// Opens the Hall of Fame; the base has no dialog for it (rooms that show it override).
  virtual void ShowHallOfFame() {}

  BetAmountControls* GetBetAmountControls() const { return betControls_.get(); }
  /// The room's effect sounds (0 chips and keys, 1 the second channel).
  qorSound* GetSound(int32_t which) const;
  CreditCardDialog* GetCreditCardDialog() const { return creditCardDialog_; }
  void ForgetCreditCardDialog() { creditCardDialog_ = nullptr; }
  RepayLoanDialog* GetRepayLoanDialog() const { return repayLoanDialog_; }
  void ForgetRepayLoanDialog() { repayLoanDialog_ = nullptr; }
  /// The keno tickets dialog is open (bank changes are booked to keno).
  bool IsKenoTicketDialogOpen() const { return kenoTicketsOpen_; }
  bool IsKenoTicketsDialogOpen() const override { return kenoTicketsOpen_; }
  void SetKenoTicketDialogOpen(bool open) { kenoTicketsOpen_ = open; }
  /// The game options dialog is open (no credit card is shown over it).
  bool IsGameDialogOpen() const { return gameDialogOpen_; }
  void SetGameDialogOpen(bool open) { gameDialogOpen_ = open; }

  /// The room number of the game (the current room's number by default).
  int32_t GetRoomNumber() const;
  /// The gambler seated as the figure the records know, among the table's seats.
  Gambler* FindGamblerOfCharacter(const Character* character);

 private:
  std::unique_ptr<BetAmountControls> betControls_;
  std::unique_ptr<qorSound> sounds_[kRoomSounds];
  CreditCardDialog* creditCardDialog_ = nullptr;
  RepayLoanDialog* repayLoanDialog_ = nullptr;
  bool kenoTicketsOpen_ = false;
  bool gameDialogOpen_ = false;
  /// The seats a table can have (the records' eight).
  static constexpr int32_t kMaxSeats = 8;
  int32_t tournamentRunning_ = 0;
  Money tournamentBankroll_{};
};

/// The current room when it is a casino room, else null.
CasinoRoom* GetCasinoRoom();
/// 1 while the current room plays a tournament.
int32_t IsTournamentRunning();
/// Room numbers of the machine rooms (slots to the three special machines).
bool IsMachineRoom(int32_t room);
