#pragma once
// The casino's game object: the eight player records (record 0 is the person at
// the keyboard and carries every setting), the player files, the keno history,
// the progressive jackpots and the vehicle prize, the table stakes and machine
// choices; it chooses the first room and builds rooms by number.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "casino/RoomNumbers.h"
#include "casino/money/Money.h"
#include "casino/records/ChatSettings.h"
#include "casino/records/Jackpots.h"
#include "casino/records/KenoHistory.h"
#include "casino/records/MoneyJournal.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorGame.h"

class Character;
class CasinoRoomLink;
class qorRoom;

/// One line of the room table: a room number and what builds that room.
struct RoomTableEntry {
  int32_t number;
  const char* name;
  qorRoom* (*build)();
};

/// Table stakes values.
inline constexpr int32_t kStakesHigh = 0;
inline constexpr int32_t kStakesTournament = -1;


/// The caption over the message that a game's room is not open yet.
inline constexpr const char* kClosedRoomCaption = "Casino";

/// RoomName needs at least this many bytes.
inline constexpr int32_t kRoomNameSize = 15;

/// Caption of the box that says a player file could not be written.
inline constexpr const char* kFileErrorCaption = "File Error";

class Game : public qorGame {
 public:
  /// The type of a seated character (0..9 computer, 100 human, 101 open seat);
  /// the characters install it.
  using CharacterTypeQuery = int32_t (*)(const Character*);
  /// Tells the player that a file could not be written; the default shows the
  /// "File Error" message box. Tests install their own.
  using FileErrorReporter = std::function<void(const std::string& path, const std::string& reason)>;

  Game();
  ~Game() override;

  // ---- frame and rooms ----------------------------------------------------
  void Step() override;
  /// In internet mode a request for the casino floor becomes the network
  /// waiting room. A room the table doesn't have is refused with a trace and no
  /// change.
  void RequestRoom(int32_t room) override;
  /// A room the table lists without a builder yet is an empty room, as is a
  /// first room the table lacks, so the window still answers.
  void BuildRoom(int32_t room) override;
  /// Music goes on only between the casino floor and keno.
  bool KeepsSongAcross(int32_t from, int32_t to) const override;

  /// The rooms that can be built; the table is not copied and must outlive the game.
  static void SetRoomTable(const RoomTableEntry* entries, size_t count);
  static const RoomTableEntry* FindRoom(int32_t number);
  static bool HasRoom(int32_t number) { return FindRoom(number) != nullptr; }
  /// Whether the room can be entered: the table lists it with a builder.
  static bool IsRoomOpen(int32_t number);
  /// What a player is told who asks for a game whose room is not open yet.
  std::string ClosedRoomMessage(int32_t room) const;

  /// The display name of a room (-1: the current room); "???" for others.
  /// `out` holds at least kRoomNameSize bytes.
  void RoomName(int32_t room, char* out) const;
  int32_t IsInGameRoom() const { return IsGameRoom(GetCurrentRoom()) ? 1 : 0; }
  int32_t IsCurrentRoom(int32_t room) const { return GetCurrentRoom() == room ? 1 : 0; }
  int32_t WasInGameRoom() const { return IsGameRoom(GetPreviousRoom()) ? 1 : 0; }

  /// Quits at once when forced, else asks the player first; a game room being
  /// left settles its table.
  int32_t RequestQuit(int32_t force);
  /// Sets the check mark of "Fill Screen" in a casino room.
  void UpdateFillScreenCheck(int32_t fullScreen);
  int32_t GetFillScreenCheck() const { return fillScreen_; }

  /// Hooks of the face maker; saving a face outside the sign-in dialog changes
  /// no record.
  void* OnFaceSavedCheck() { return nullptr; }
  void OnFaceSaved() {}
  void OnFaceSavedWith(const char* /*name*/) {}

  /// The current room as a casino room, or null.
  CasinoRoomLink* GetRoomLink() const;

  // ---- internet mode and machine facts ------------------------------------
  /// Internet mode: set by the session while it exists.
  void SetInternetMode(int32_t on) { internet_ = on; }
  int32_t IsInternetMode() const { return internet_; }
  /// Ends the internet session, if one exists, with what the shell installed
  /// (the offline records and the display come back as they were).
  static void SetSessionEnder(void (*ender)());
  void EndInternetSession();
  static void SetCharacterTypeQuery(CharacterTypeQuery query);
  void SetFileErrorReporter(FileErrorReporter reporter) { fileErrorReporter_ = std::move(reporter); }
  /// Where the game's notices go (caption, text) instead of a message box.
  using NoticeReporter = std::function<void(const std::string& caption, const std::string& text)>;
  void SetNoticeReporter(NoticeReporter reporter) { noticeReporter_ = std::move(reporter); }
  /// The settings file was saved or not: a failure is told once, until a
  /// save works again; play goes on with the settings chosen.
  void ReportSettingsSave(const char* path, bool saved, const char* reason);
  /// The settings file is there but cannot be read: said once; play goes on
  /// with the default settings and the file is left alone.
  void ReportSettingsUnreadable(const char* path, const char* reason);
  /// The same, from a reader that may run before the game object exists: the
  /// game then tells it once it can show a message.
  static void NoteSettingsUnreadable(const char* path, const char* reason);
  /// Runs `notice` (a message to the player) on the first frame with a room up,
  /// or at once when one is up and no notice waits before it.
  void TellWhenShown(std::function<void()> notice);
  /// The folder of the casino's files (player files, keno history, chat
  /// settings), ending in '/'.
  const std::string& GetFileFolder() const { return fileFolder_; }
  void SetFileFolder(const std::string& folder);
  std::string FilePath(const char* name) const { return fileFolder_ + name; }

  // ---- settings read at construction --------------------------------------
  int32_t GetShowFirstChoice() const { return showFirstChoice_; }
  void SetShowFirstChoice(int32_t on) { showFirstChoice_ = on; }
  int32_t GetMegaHabits() const { return megaHabits_; }
  int32_t GetMegaBlinks() const { return megaBlinks_; }
  int32_t GetNoHabits() const { return noHabits_; }
  int32_t GetAutoReturnRoom() const { return autoReturnRoom_; }
  void SetAutoReturnRoom(int32_t room) { autoReturnRoom_ = room; }

  // ---- player records (records and files) ---------------------------------
  void InitPlayer(int32_t seat, PlayerRecord* record);
  /// The game is made before the window reads its "Gamma" setting, so the
  /// seats' first records took the brightness of no setting (1.0): once the
  /// window has read it, the seats nobody holds yet take the window's value,
  /// as a new record does, and the rooms built before anyone signs in are not
  /// darker than the window.
  void TakeWindowGamma();
  void InitPlayerRecord(int32_t seat, PlayerRecord* record);
  void InitGameBlocks(int32_t seat, PlayerRecord* record);
  static void ClearGameStats(int32_t game, GameBlock* block);

  /// The seat's record; null outside 0..7.
  PlayerRecord* GetPlayerRecord(int32_t seat);
  const PlayerRecord* GetPlayerRecord(int32_t seat) const;
  /// All eight, for the code that copies them whole (the internet session).
  PlayerRecord* GetPlayerRecords() { return records_; }
  int32_t FindSeatByName(const char* name, int32_t humansOnly) const;
  PlayerRecord* FindRecordByName(const char* name, int32_t humansOnly);
  int32_t FindSeatByCharacter(const Character* character) const;
  PlayerRecord* FindRecordByCharacter(const Character* character);
  int32_t IsPlayerSeated(const char* name, int32_t humansOnly) const;
  /// The block of game 0..11 of the seat's record; null for other numbers.
  GameBlock* GetGameBlock(int32_t game, int32_t seat);

  /// Writes the record to `path`. In internet mode writes nothing and succeeds.
  /// A failure leaves the old file whole, tells the player once ("File Error")
  /// and returns 0.
  int32_t SavePlayer(const PlayerRecord* record, const char* path);
  /// A file of `path` could not be written: the installed reporter hears it,
  /// or the player reads `what` and `outcome` around the file and the reason
  /// ("File Error").
  void ShowFileError(const std::string& path, const std::string& reason, const char* what, const char* outcome);
  /// 1 when a whole record was read from `path` into `record`; else 0 and
  /// `record` is untouched.
  int32_t LoadPlayer(PlayerRecord* record, const char* path);
  static void SyncSameNamedRecord(int32_t i, int32_t j, PlayerRecord records[kSeatCount]);
  /// Brings the other seats of the same person in line and writes a real
  /// person's record to "user%d.log" (only that form, N 0..99, is ever written:
  /// a record whose file name is anything else gets its own file or a free one).
  int32_t SaveSeat(int32_t seat);
  int32_t SavePlayerByName(const char* name);
  /// The first "user%d.log" whose record has that name into `pathOut` (a file
  /// name of the casino's folder, at least kFileNameSize bytes), else "".
  void FindPlayerFile(const char* name, char* pathOut);
  /// The first N whose "user%d.log" does not exist (a new player's file), or -1.
  int32_t FreePlayerFileNumber() const;
  void ResetSeats();
  int32_t CountSeatsNamed(const char* name) const;
  int32_t CountPlayers(int32_t humansOnly) const;
  int32_t CountDistinctPlayers() const;
  static void GetSeatLimits(int32_t game, int32_t* maxPlayers, int32_t* minPlayers, int32_t* maxHumans);
  int32_t AllowsOpenSeats(int32_t room) const;

  // ---- settings, looks and names ------------------------------------------
  int32_t AnimationsEnabled() const;
  int32_t BackgroundAudioEnabled() const;
  int32_t SoundEffectsEnabled() const;
  int32_t SpeechEnabled() const;
  /// The music plays loud while the characters' speech is off, and in the
  /// credits, where nobody speaks.
  bool MusicPlaysLoud() const { return SpeechEnabled() == 0 || GetCurrentRoom() == kRoomCredits; }
  int32_t IsTutorialMode() const;
  int32_t IsTutorialOptionOn() const;
  int32_t AnnouncerEnabled() const;
  int32_t GetSpeed() const;
  int32_t GetPlaySpeed(int32_t /*ignored*/ = 0) const { return GetSpeed(); }
  int32_t GetAttitude() const;
  double GetGamma() const;
  int32_t CharactersEnabled() const;
  int32_t GetPlayerCharacter() const;
  static void GetCharacterName(int32_t type, char* out);
  Character* FindComputerOfType(int32_t type) const;
  int32_t GetLookBodyView(int32_t code, int32_t pose, int32_t side) const;
  int32_t GetLookCel(int32_t code, int32_t pose, int32_t side) const;
  /// The online cel of a look (the networked clients' name for GetLookCel).
  int32_t GetLookHeadView(int32_t code, int32_t pose, int32_t side) const { return GetLookCel(code, pose, side); }
  static int32_t IsLookGroupA(int32_t look);
  static int32_t IsLookGroupB(int32_t look);

  // ---- banks, statistics, credit and loans --------------------------------
  void GetPlayerBank(const char* name, int32_t humansOnly, Money* out);
  void SetPlayerBank(const char* name, int32_t humansOnly, const Money* bank, int32_t keno, int32_t tournament,
                     int32_t noStatistics);
  void RecordBankChange(int32_t seat, const Money* oldBank, const Money* newBank, int32_t game);
  /// Pays a tournament's winner once: the real bank + prize, booked as
  /// tournament winnings of the current room. Tournament money is the
  /// tournament's own: while a tournament runs a human's real bank is kept
  /// aside and no tournament win or loss is stored into it, so this payment is
  /// the one change a tournament makes to a real bank (losers keep theirs).
  void PayTournamentPrize(const char* name, const Money* prize);
  int32_t ResetPlayer(const char* name, int32_t confirmed);
  int32_t LoanAmount(const char* name) const;
  int32_t QualifiesForNextCredit(int32_t seat) const;
  void GrantLoan(int32_t seat);
  int32_t NeedsLoanRepayment(int32_t seat, int32_t force);
  int32_t PromoteCreditLevel(int32_t seat);

  // ---- stakes, limits and machines ----------------------------------------
  void SetTableStakes(int32_t stakes) { tableStakes_ = stakes; }
  int32_t GetTableStakes() const;
  int32_t GetRawTableStakes() const { return tableStakes_; }
  void GetTableLimits(int32_t* minimum, int32_t* maximum) const;
  /// The standard bankroll of the current table (a computer player's bank).
  void GetTournamentEntry(Money* out) const;
  /// The same, under the name the gamblers use.
  void GetComputerBankroll(Money* out) const { GetTournamentEntry(out); }
  void SetTournamentInProgress(int32_t on) { tournamentInProgress_ = on; }
  int32_t IsTournamentInProgress() const { return tournamentInProgress_; }
  /// The navigator's machine choices, also kept in seat 0's record.
  void SetSlotMachine(int32_t type, int32_t denomination, int32_t argument);
  void SetSpecialMachine(int32_t denomination);
  void SetVideoPokerMachine(int32_t type, int32_t denomination);
  int32_t slotMachineType = 0;
  int32_t slotDenomination = 3;
  int32_t slotMachineArgument = 0;
  int32_t videoPokerType = 0;
  int32_t videoPokerDenomination = 3;
  int32_t machineDenomination = 3;

  // ---- jackpots and the vehicle prize -------------------------------------
  void ResetJackpot(int32_t key) { jackpots_.ResetJackpot(key); }
  void DrawVehiclePrize() { vehiclePrize_ = ::DrawVehiclePrize(); }
  int32_t GetJackpot(int32_t index) const { return jackpots_.Get(index); }
  Jackpots& GetJackpots() { return jackpots_; }
  const VehiclePrize& GetVehiclePrize() const { return vehiclePrize_; }

  // ---- keno -----------------------------------------------------------------
  void LoadKenoHistory();
  void SaveKenoHistory();
  void DrawKenoGame();
  void NextKenoGame();
  int32_t PreviousKenoGame() const { return kenoHistory_.PreviousGame(); }
  int32_t GetKenoGameNumber() const { return static_cast<int32_t>(kenoHistory_.nextGame); }
  const KenoHistory& GetKenoHistory() const { return kenoHistory_; }
  /// The history itself, for the keno room's board (and tests that set a drawing).
  KenoHistory& GetKenoHistory() { return kenoHistory_; }
  /// The 20 numbers of game `game` (1..1000), or null.
  const uint8_t* GetKenoDraw(int32_t game) const;
  void SettleAllKenoTickets();
  void SettleKenoTickets(const char* name, KenoTicketRecord tickets[kKenoTicketCount]);
  int32_t KenoTicketPayout(const KenoTicketRecord* ticket) const;
  int32_t KenoTicketWin(const KenoTicketRecord* ticket) const { return KenoTicketPayout(ticket); }
  static int32_t KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price);
  int32_t StoreKenoTicket(const char* name, const KenoTicketRecord* ticket, int32_t index, int32_t amount);
  void CopyKenoTickets(const char* name, KenoTicketRecord* out, int32_t index);
  void DeleteKenoTicket(const char* name, int32_t index);
  void CollectKenoWinnings(int32_t seat);
  int32_t GetKenoInterval() const;
  /// Tick of the next background keno game (-1 until first set); kept by the
  /// casino rooms' keno clock.
  int32_t kenoNextGameTime = -1;

  // ---- money in play ----------------------------------------------------------
  /// The named person (seated, offline) has `held` out of their bank at
  /// `place`; `bankChange` follows at once. Written to the money journal first.
  void HoldAside(const char* name, AsidePlace place, const Money& held, const Money& bankChange);
  /// Returns to the banks what the journal says was in play when the program
  /// last ended, and tells the player (done when the game object is made).
  void ReturnMoneyInPlay();
  const MoneyJournal& GetMoneyJournal() const { return journal_; }

  // ---- chat settings --------------------------------------------------------
  void LoadChatSettings(ChatSettings* out);
  void SaveChatSettings(const ChatSettings* in);

 private:
  /// Reports a file that could not be written, once until a save works again.
  void ReportSaveFailure(const std::string& path, const std::string& reason);
  /// A file error told to the player (the reporter, else a "File Error" box).
  void TellFileError(const std::string& path, const std::string& reason, const std::string& text);
  /// The game after the last one settled of every open ticket on file (1 when none).
  int32_t GameAfterSettledTickets() const;
  void ShowNotices();
  /// The money journal could not be written: told once.
  void ReportJournalFailure();
  /// The seated real person's record of that name, else it loaded from the
  /// player file into `loaded` (whose file name goes to `path`); null when neither.
  PlayerRecord* RecordOrFile(const char* name, PlayerRecord* loaded, std::string* path);
  /// Settles one person's tickets; `file` names the player file to store into
  /// (empty: the seated record, else the person's file).
  void SettleTickets(const char* name, KenoTicketRecord tickets[kKenoTicketCount], const std::string& file);
  /// Ticket `index` := ticket, and the pending winnings += amount (capped).
  static void PutKenoTicket(PlayerRecord* record, const KenoTicketRecord& ticket, int32_t index, int32_t amount);
  /// Removes ticket `index`, the later ones moving up, slot 99 unused.
  static void RemoveKenoTicket(PlayerRecord* record, int32_t index);
  /// Writes `record` to the file its file name gives; a name not of the form
  /// "user%d.log" (0..99) is replaced by the person's file or a free one.
  int32_t SaveToOwnFile(PlayerRecord* record);
  /// The tutorial or practice flag of the current game room (rooms 8..11 have none).
  int32_t CurrentRoomFlag(const uint8_t flags[kTutorialGames]) const;

  PlayerRecord records_[kSeatCount];
  KenoHistory kenoHistory_;
  MoneyJournal journal_;
  bool journalFailureShown_ = false;
  VehiclePrize vehiclePrize_;
  Jackpots jackpots_;
  int32_t nextJackpotTick_ = 0;
  int32_t tableStakes_ = 5;
  int32_t tournamentInProgress_ = 0;

  int32_t internet_ = 0;
  int32_t fillScreen_ = 0;
  int32_t autoReturnRoom_ = 0;
  int32_t showFirstChoice_ = 1;
  int32_t megaHabits_ = 0;
  int32_t megaBlinks_ = 0;
  int32_t noHabits_ = 0;
  std::string fileFolder_;
  FileErrorReporter fileErrorReporter_;
  NoticeReporter noticeReporter_;
  bool saveFailureShown_ = false;
  bool settingsFailureShown_ = false;
  bool kenoHistoryFailureShown_ = false;
  std::vector<std::string> settingsUnreadableTold_;
  std::vector<std::function<void()>> notices_;
};

/// The casino's game object while it exists, else null.
Game* GetCasinoGame();

