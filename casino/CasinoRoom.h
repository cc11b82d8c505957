#pragma once
// The base of the casino floor and of every game room. On top of the board
// room's seated characters it keeps the menu bar along the bottom of the screen
// and its tab, the chip buttons and the "Bet:" display of the chip tables, the
// bank text on every seat's plaque, the seat menu and seat editing with the
// banks that one person's seats share, the tournament state with its set-up,
// status and winner dialogs, the launchers of the house dialogs with the loan
// decisions, the Hall of Fame file and the background keno clock.
//
// The games override the virtual operations below; the base answers as a room
// without a table.

#include <cstdint>
#include <memory>

#include "casino/BankObserver.h"
#include "casino/CasinoRoomLink.h"
#include "casino/RoomMessages.h"
#include "casino/characters/BoardRoom.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/menus/CasinoMenuHost.h"
#include "casino/menus/MenuArt.h"
#include "casino/menus/MenuCommands.h"
#include "casino/money/Money.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/CasinoMenuBar.h"
#include "casino/tournament/Tournament.h"
#include "casino/tournament/TournamentHost.h"

class BetAmountControls;
class BoardCharacter;
class CasinoBet;
class CasinoMenuBarButton;
class CasinoRoom;
class CreditCardDialog;
class Gambler;
class PlayersPopUpMenu;
class RepayLoanDialog;
class SeatedCharacter;
class TournDialog;
class TournStatusDialog;
class TournWinnerDialog;
class qorSound;
class qorText;

class CasinoRoom : public BoardRoom,
                   public CasinoRoomLink,
                   public CasinoMenuHost,
                   public BankObserver,
                   public TournamentHost,
                   public DialogHost {
 public:
  /// Sounds of the room's effects (chips, keys) and of its second channel.
  static constexpr int32_t kRoomSounds = 2;
  /// Where the bar, its tab and the "Bet:" texts sit.
  static constexpr int32_t kMenuBarY = 450;
  static constexpr int32_t kMenuBarPriority = 1000;
  static constexpr int32_t kMenuTabPriority = 1001;
  static constexpr int32_t kMenuTabHiddenX = -234;
  static constexpr int32_t kMenuBarView = kMenuBarTablePicture;
  static constexpr int32_t kMachineMenuBarView = kMenuBarMachinePicture;
  static constexpr int32_t kBetLabelX = 600, kBetLabelY = 445;
  static constexpr int32_t kBetFont = 32;
  static constexpr int32_t kBetPriority = 1001;
  /// Messages shown by the room.
  using MessageBoxHook = roommessages::MessageBoxHook;

  CasinoRoom();
  /// Deletes the bar, the seat menu, the chip controls, the texts and the open
  /// tournament dialogs; when a game room is left the seats' records lose their
  /// characters and the computer seats become empty seats.
  ~CasinoRoom() override;

  /// The board room, the bar and its tab, the "Loans..." and tournament
  /// greying, the chip controls and "Bet:" in the chip tables, the end of a
  /// tournament outside game rooms, the tutorial panel, the bar shown.
  void Init() override;
  /// A press or a key first releases a tutorial panel held open.
  int32_t HandleEvent(qorEvent* event) override;
  void OnModalStart() override;
  void OnModalEnd() override;

  // --- virtual operations the games override ---------------------------------
  /// 1 when no round is in progress, so the room may be left or players
  /// changed without asking (the board room's and the menu bar's question).
  int32_t CanLeaveNow() override { return 1; }
  /// ResetTable comes from the board room; ApplyGameOptions too, also asked
  /// for through the menus' view of the room.
  void ApplyGameOptions() override { BoardRoom::ApplyGameOptions(); }
  void ApplyPlayers(PlayerRecord records[kSeatCount]) override;
  /// The gambler of the current seat or turn.
  Gambler* GetCurrentGambler() override { return nullptr; }
  /// The seat's gambler, null for an empty or missing seat; the lookups below
  /// search the seats through it.
  Gambler* GetGamblerAt(int32_t) override { return nullptr; }
  /// The gambler seated as that figure.
  Gambler* GetGamblerOf(SeatedCharacter* character) override;
  /// The person of that name at one of the seats.
  Gambler* GetGamblerByName(const char* name) override;
  void ResumeTurn() override {}
  /// Machine rooms zero their meters after that gambler's statistics were reset.
  virtual void ResetMachineMeters(Gambler*) {}
  /// 1 when that player is not seated or has nothing on the table.
  virtual int32_t CanChangePlayer(const char*) { return 1; }
  virtual void ClearAllBets() {}
  /// The table minimum in dollars.
  virtual int32_t GetMinimumBet();
  /// Every bet area hides the tags of all bets but `keep`.
  virtual void HideBetTagsExcept(CasinoBet*) {}
  /// 1 when that seat may change its bet now.
  virtual int32_t CanSeatBetNow(int32_t) { return 0; }
  /// A human player's bet changed.
  virtual void OnBetPlaced() {}
  /// What the seat has in bets on the table (the base leaves `out` alone).
  void GetAmountOnTable(int32_t, Money*) override {}
  /// 1 when amount tags are shown over bets.
  virtual int32_t AreBetTagsShown() { return 1; }
  void BuyCredits(int32_t) override {}
  void OnLoanGranted() override {}
  /// The occupant of the gambler's seat changed.
  virtual void SeatVacated(Gambler*) {}
  virtual void RestartRound() {}
  /// The gambler (null: the current one) cannot cover the minimum.
  virtual int32_t IsOutOfMoney(Gambler* = nullptr) { return 0; }
  void SettleBeforeLeaving() override {}
  virtual int32_t GetTableSeatCount() { return 4; }
  virtual void HighlightPlayerBets(SeatedCharacter*) {}
  /// Where the tutorial panel goes.
  virtual void GetTutorialPosition(int32_t* x, int32_t* y) { *x = 0, *y = 0; }
  /// The strategy hint for the current human.
  void ShowHint(int32_t) override {}
  virtual void RefreshAllChips() {}
  /// 1 when the seat's chips are kept from view: during a tournament, between
  /// rounds, for a computer player or when several persons share the table.
  int32_t IsBetHidden(int32_t seat) override;
  /// The game seats the tournament's players.
  void StartTournament() override {}
  /// Before a tournament: an open seat takes a random computer player, and a
  /// person sitting at several seats keeps only the first (the later ones
  /// become computers). `figures` are the seats' figures in seat order, null
  /// where a seat has none.
  static void PrepareTournamentSeats(BoardCharacter* const* figures, int32_t count);
  /// No winner yet; the games then begin their first round.
  void ResetTournament() override { tournament_.SetWinner(-1); }
  virtual int32_t GetLeaderBank() { return 0; }
  virtual int32_t GetLeadMargin() { return 0; }
  virtual int32_t GetRoundsPlayed() { return 0; }

  // --- what the game object asks of the room --------------------------------
  void RoomTick() override;
  void SetFillScreenCheck(int32_t on) override;
  void SetGamblerBank(Character* character, const Money& bank, bool clearSkip) override;
  void ClearGamblerNets(Character* character) override;
  void ResetGamblerByName(const char* name, const Money& bank) override;
  /// The running tournament's bankroll choice in dollars, 0 without one.
  int32_t GetTournamentLevel() const override { return IsTournamentRunning() ? tournament_.GetLevel() : 0; }
  bool IsKenoTicketsDialogOpen() const override { return kenoTicketsOpen_; }
  /// The open keno tickets dialog follows the settlement and the payments.
  void ReloadKenoTickets() override;
  void RefreshKenoTickets() override;

  // --- what the banks report --------------------------------------------------
  /// The plaques (and in machine rooms the bar and the chip buttons) show it.
  void BankChanged(Gambler* owner, bool forceDisplay) override { UpdateBankDisplay(owner, forceDisplay); }
  /// The "Bet:" amount of the current gambler follows.
  void BetChanged(Gambler*) override { UpdateBetDisplay(nullptr); }
  void OfferLoanRepayment(const char* name) override { ShowRepayLoanDialog(name); }
  void OfferCreditCard(const char* name) override { ShowCreditCardDialog(name); }

  // --- turn, bank and bet displays --------------------------------------------
  /// The turn passes to the gambler (null: nobody).
  void SetActiveGambler(Gambler* gambler, bool highlight);
  /// Refreshes the bank text on the plaques of every seat of that person
  /// (between tournament rounds only when forced) and, in machine rooms, the
  /// bar's name and the chip buttons.
  void UpdateBankDisplay(Gambler* gambler, bool forceDisplay);
  /// Refreshes the "Bet:" amount of that gambler (null: the current one).
  void UpdateBetDisplay(Gambler* gambler);
  qorText* GetBetLabel() const { return betLabel_; }
  qorText* GetBetAmountText() const { return betAmount_; }

  // --- menu bar -----------------------------------------------------------------
  int32_t GetMenuBarView() const;
  int32_t GetMenuBarX(bool menuShown) const;
  void ToggleMenuBar(int32_t ignored = 0) override;
  /// View 0 keeps the bar's picture.
  void ShowMenuBar(int32_t view);
  void HideMenuBar();
  CasinoMenuBar* GetMenuBar() const { return menuBar_.get(); }
  CasinoMenuBarButton* GetMenuTab() const { return menuTab_; }
  /// Greys or enables a command of the bar (nothing without a bar).
  void EnableCommand(int32_t command, bool enabled) override;

  // --- pop-ups ------------------------------------------------------------------
  void ShowGamblerStats(BoardCharacter* character);
  void CloseGamblerStats();
  void CloseAllPopUps() override;
  /// The hint, unless a tournament runs.
  bool ShowHint() override;

  // --- limits -------------------------------------------------------------------
  int32_t GetMaximumBet();
  Money GetTableMinimum();
  Money GetTableMaximum() override;

  // --- seating, player changes and shared banks ---------------------------------
  bool PlayersChanged(const PlayerRecord records[kSeatCount]) const;
  void ReseatPlayers(PlayerRecord records[kSeatCount]);
  /// Every seated gambler gets a bank of its own with the same money.
  void SplitBanks();
  /// Later seats of one person take the bank of that person's first seat.
  void ShareBanks();
  void ShowSeatMenu(Gambler* gambler, int32_t x, int32_t y);
  void CloseSeatMenu(bool clearEdit);
  /// Ends the seat edit, unless the game options or the sign-in dialog goes
  /// on with it.
  void DropSeatEdit();
  PlayersPopUpMenu* GetSeatMenu() const { return seatMenu_; }
  /// The seat menu's choice (after it checked that no round runs).
  void HandleSeatChoice(int32_t command);
  void BeginSeatEdit(PlayerRecord* record) override;
  void CommitSeatEdit();
  void HandleSeatMenuCommand(int32_t command);
  void ClearSeat();
  static void GetCharacterName(int32_t type, char* out);
  void FillOpenSeats();
  void RemoveComputers();
  void ReplaceComputerPlayer(BoardCharacter* character);
  PlayerRecord* GetSeatEditRecord() const override { return seatEditRecord_; }
  PlayerRecord* GetSeatEditBuffer() { return &seatEditBuffer_; }
  /// The gambler sitting for that record (by its figure), or null.
  Gambler* GamblerOfRecord(const PlayerRecord& record);

  // --- tournaments ----------------------------------------------------------------
  /// 1 while this room plays a tournament.
  int32_t IsTournamentRunning() const override { return tournament_.IsRunning(); }
  /// The tournament's bankroll keeps the seats' banks while it runs.
  BankStore* GetRunningTournament() override { return IsTournamentRunning() ? &tournament_ : nullptr; }
  /// Starts or ends the tournament state with its starting bankroll (the
  /// bankroll is also the level the limits follow).
  void SetTournament(bool running, const Money& bankroll) override;
  /// The set-up dialog's choice: rounds, bankroll and level, blackjack decks.
  void SetTournamentSettings(int32_t rounds, int32_t bankrollDollars, int32_t decks) override;
  int32_t TournamentRoomNumber() const override { return GetRoomNumber(); }
  void ShowTournDialog();
  void ShowTournStatus(int32_t round);
  /// Fanfare and the winner dialog, which blocks until the player closes it.
  void ShowTournWinner(const char* name, const Money* amount);
  int32_t GetTournamentRounds() const { return tournament_.GetRounds(); }
  void GetTournamentBankroll(Money* out) const { *out = tournament_.GetBankroll(); }
  int32_t GetTournamentDecks() const override { return tournament_.GetDecks(); }
  void SetTournamentWinner(int32_t seat) { tournament_.SetWinner(seat); }
  int32_t GetTournamentWinner() const { return tournament_.GetWinner(); }
  int32_t ArePlayersConfirmed() const { return tournament_.ArePlayersConfirmed(); }
  void SetPlayersConfirmed() { tournament_.SetPlayersConfirmed(); }
  /// Ends the tournament once: the bets come off the table without refund, the
  /// winner (a seat, or -1) is paid the bankroll into the real bank, the flag
  /// is cleared and every seat's bank is its real bank again. Returns whether
  /// this call paid (a second call pays nothing).
  bool FinishTournament(int32_t winnerSeat);
  TournDialog* GetTournDialog() const { return tournDialog_; }
  TournStatusDialog* GetTournStatusDialog() const { return tournStatusDialog_; }
  TournWinnerDialog* GetTournWinnerDialog() const { return tournWinnerDialog_; }

  // --- dialogs, loans, hall of fame ----------------------------------------------
  /// The game options on a tab, unless a round or a tournament refuses it.
  /// False when no options dialog can open at all (none in this build).
  bool OpenGameDialog(int32_t ignored, int32_t tab, bool allowDuringTournament);
  bool OpenGameDialog(int32_t tab, int32_t allowDuringTournament) override {
    return OpenGameDialog(0, tab, allowDuringTournament != 0);
  }
  bool CanOfferLoan(const char* name) override;
  bool CanRepayLoan(const char* name) override;
  /// Makes and runs the loan dialog (it blocks until "Agreed.").
  void ShowRepayLoanDialog(const char* name) override;
  /// Makes and runs the credit-card dialog unless one (or the options) is open.
  void ShowCreditCardDialog(const char* name) override;
  void ShowCreditDialog();
  void ShowOutOfMoneyDialog(Gambler* gambler);
  bool ShowCashierDialog() override;
  bool ShowKenoTickets() override;
  void ShowHallOfFame() override;
  /// Writes the name into the first free place of the Hall of Fame.
  void AddHallOfFameName(const char* name) override;
  bool UpdateTutorialMode() override;
  void ShowSaveFaceDialog(int32_t mode);
  void CloseSaveFaceDialog();
  void ShowFaceMakerDialog(const char* faceFile);
  bool ShowFaceMakerDialog() override;
  void CloseFaceMakerDialog();

  BetAmountControls* GetBetAmountControls() const override { return betControls_.get(); }
  /// The room's effect sounds (0 chips and keys, 1 the second channel).
  qorSound* GetSound(int32_t which) const override;
  CreditCardDialog* GetCreditCardDialog() const override { return creditCardDialog_; }
  void ForgetCreditCardDialog() override { creditCardDialog_ = nullptr; }
  /// The sign-in dialog on the Players tab's working record.
  void OpenSignInForSeat(PlayerRecord* record) override;
  /// The room's pictures take the Controls tab's brightness.
  void ApplyGamma(double gamma) override { BoardRoom::ApplyGamma(gamma); }
  /// The background audio hook hears of the Controls tab's switch.
  void BackgroundAudioSwitched(bool on) override;
  /// The loan letter while it runs.
  RepayLoanDialog* GetRepayLoanDialog() const { return repayLoanDialog_.get(); }
  /// The keno tickets dialog is open (bank changes are booked to keno).
  bool IsKenoTicketDialogOpen() const { return kenoTicketsOpen_; }
  void SetKenoTicketDialogOpen(bool open) { kenoTicketsOpen_ = open; }
  /// The game options dialog is open (no credit card is shown over it).
  bool IsGameDialogOpen() const;
  void SetGameDialogOpen(bool open) { gameDialogOpen_ = open; }

  /// The room number of the game (the current room's number by default).
  int32_t GetRoomNumber() const override;
  /// The gambler seated as the figure the records know, among the table's seats.
  Gambler* FindGamblerOfCharacter(const Character* character);

  /// Installs the message box the room shows its notices in (null: the game's).
  static void SetMessageBoxHook(MessageBoxHook hook);
  static int32_t ShowMessage(const char* text, const char* caption);
  /// The same with the box's buttons and icon (a question answers Yes or No).
  static int32_t ShowMessage(const char* text, const char* caption, uint32_t flags);

 private:
  /// "Loans..." greyed or enabled for this room and turn.
  void UpdateLoansCommand(bool humanTurn);
  /// Writes the bank text on one figure's plaque.
  static void SetPlaqueBank(SeatedCharacter* character, const char* text);
  /// What a seat's gambler had before the players changed.
  struct SeatNets {
    bool present = false;
    Money session{};
    int32_t skipping = 0;
  };
  /// A changed seat takes the session net and skip flag its occupant had at
  /// another seat, or starts at zero.
  void CarryOverStatistics(const PlayerRecord records[kSeatCount], const SeatNets before[kSeatCount], int32_t seat);
  void RedressSeat(const PlayerRecord& record, int32_t seat);

  std::unique_ptr<CasinoMenuBar> menuBar_;
  CasinoMenuBarButton* menuTab_ = nullptr;  // tethered: also in the plane's cast
  PlayersPopUpMenu* seatMenu_ = nullptr;    // tethered plane
  std::unique_ptr<BetAmountControls> betControls_;
  qorText* betAmount_ = nullptr;  // tethered
  qorText* betLabel_ = nullptr;   // tethered
  TournWinnerDialog* tournWinnerDialog_ = nullptr;  // tethered planes
  TournDialog* tournDialog_ = nullptr;
  TournStatusDialog* tournStatusDialog_ = nullptr;
  PlayerRecord* seatEditRecord_ = nullptr;
  PlayerRecord seatEditBuffer_{};
  Tournament tournament_;
  /// The room number this room was built for (the room being left when it goes).
  int32_t builtRoom_ = -1;

  CreditCardDialog* creditCardDialog_ = nullptr;
  std::unique_ptr<RepayLoanDialog> repayLoanDialog_;
  /// Runs of the loan letter under way (one may start inside another).
  int32_t loanLetterRuns_ = 0;
  bool kenoTicketsOpen_ = false;
  bool gameDialogOpen_ = false;
  /// The seats a table can have (the records' eight).
  static constexpr int32_t kMaxSeats = kSeatCount;
};

/// The current room when it is a casino room, else null.
CasinoRoom* GetCasinoRoom();
/// Room numbers of the machine rooms (slots to the three special machines).
bool IsMachineRoom(int32_t room);
