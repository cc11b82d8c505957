/*
 * Holds the casino's shared state: the current room, the seat records, the jackpots, the keno
 * history and the journal of money in play. Step runs one frame, RequestRoom and BuildRoom change
 * the room, and the game talks back to a room through GetRoomLink, whose null result callers test
 * for. Money operations work on the seated record of a person, or on their player file when they
 * are away, and reach disk through SavePlayer, which brackets the file write with two journal
 * calls. The record of seat 0 also serves as the store for settings such as sound, speed and
 * gamma. During an internet session saves report success without writing, and several settings
 * come from the settings file instead.
 */
#include "casino/Game.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/CasinoRoomLink.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerFile.h"
#include "casino/room/TableQuestions.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "games/keno/rules/KenoOdds.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"

namespace {

// Set by SetCharacterTypeQuery; while it is null, FindComputerOfType finds nobody.
Game::CharacterTypeQuery g_characterType = nullptr;
// Borrowed, not copied: the table given to SetRoomTable must stay alive as long as rooms are
// looked up.
const RoomTableEntry* g_rooms = nullptr;
size_t g_roomCount = 0;

constexpr int32_t kSkipMovieTextSize = 64;
constexpr int32_t kNetSoundsDefault = 1;
constexpr int32_t kNetCharacterDefault = 32;
// Highest character number taken from NetCharacter. A value outside 0 to 45 becomes 0, not the
// default 32, which stands in just for a missing setting.
constexpr int32_t kNetCharacterMax = 45;
// Both values are negative so that they cannot be mistaken for a game number. RecordBankChange
// turns kBookTournament into the current room, while kBookNothing fails its range check and
// nothing is booked.
constexpr int32_t kBookNothing = -1;
constexpr int32_t kBookTournament = -2;

// Indexed directly by room number in RoomName, so the order of the names must follow the room
// numbers.
constexpr const char* kRoomNames[] = {"Blackjack",    "Craps",       "Keno",         "Pai Gow Poker", "Poker",
                                      "Roulette",     "Slots",       "Video Poker",  "Horse Racing",  "Diziz Adizid",
                                      "Doro Vezad",   "Dovur ode Rova", "Sync Viewer"};

constexpr const char* kResetQuestion =
    "Are you sure you want to reset all of your statistics and set your bank to $5,000?";
constexpr const char* kResetCaption = "Reset Player";

// Null when there is no application yet or it has no settings; SettingInt then answers with the
// fallback.
IniFile* Settings() {
  VApplication* app = GetApplication();
  return app ? app->GetSettings() : nullptr;
}

int32_t SettingInt(const char* key, int32_t fallback) {
  IniFile* ini = Settings();
  return ini ? ini->GetInt(key, fallback) : fallback;
}

// Compares at most kNameSize characters and minds upper and lower case. A null name matches
// nobody, but an empty name matches a record whose name is empty, as ResetSeats leaves it.
bool SameName(const PlayerRecord& r, const char* name) {
  return name != nullptr && std::strncmp(r.name, name, kNameSize) == 0;
}

/// Blocks of a game number: the three special machines book in block 9.
int32_t BlockOfGame(int32_t game) { return game >= kGameSpecialMachines ? kGameSpecialMachines : game; }

}  // namespace

// The cast gives null both when no game exists and when the running game is of another class, so
// callers must test the result.
Game* GetCasinoGame() { return dynamic_cast<Game*>(GetGame()); }

bool Game::KeepsSongAcross(int32_t from, int32_t to) const {
  return (from == kRoomCasinoFloor && to == kRoomKeno) || (from == kRoomKeno && to == kRoomCasinoFloor);
}

// A null table forces the count to 0, so the loop in FindRoom does not touch the pointer whatever
// count was passed.
void Game::SetRoomTable(const RoomTableEntry* entries, size_t count) {
  g_rooms = entries;
  g_roomCount = entries ? count : 0;
}

// Linear search; if two entries share a number, the first one wins.
const RoomTableEntry* Game::FindRoom(int32_t number) {
  for (size_t i = 0; i < g_roomCount; ++i) {
    if (g_rooms[i].number == number) return &g_rooms[i];
  }
  return nullptr;
}

void Game::SetCharacterTypeQuery(CharacterTypeQuery query) { g_characterType = query; }

namespace {
/// Settings found unreadable before the game object existed: told by it.
std::vector<std::pair<std::string, std::string>>& EarlySettingsReports() {
  // A local static is built on first use, so a report can be stored however early in the program's
  // start it arrives.
  static std::vector<std::pair<std::string, std::string>> reports;
  return reports;
}
}  // namespace

Game::Game() {
  autoReturnRoom_ = Startup().autoReturnRoom;
  // The startup value wins; 0 there means none was given, and the settings file is asked instead.
  if (autoReturnRoom_ == 0) autoReturnRoom_ = SettingInt("VELKAutoReturnRoom", 0);
  char skipMovie[kSkipMovieTextSize] = "No";
  // Without settings the buffer keeps "No", whatever the win32s flag says, since that flag merely
  // picks the default of the lookup.
  if (IniFile* ini = Settings()) ini->GetString("SkipMovie", Startup().win32s ? "Yes" : "No", skipMovie, sizeof skipMovie);
  // "Yes" in any case skips the movie; a number other than 0 does too.
  const bool skip = strcasecmp(skipMovie, "Yes") == 0 || std::atoi(skipMovie) != 0;
  // An auto-return room also skips the movie, because the player is on the way to a given room.
  RequestRoom(skip || autoReturnRoom_ != 0 ? kRoomCasinoFloor : kRoomIntroMovie);
  showFirstChoice_ = SettingInt("ShowRoom0Minus1", 1);
  // The window opened before the game: a full-screen start checks "Fill Screen".
  if (VApplication* app = GetApplication()) {
    if (const Window* window = app->GetWindow()) fillScreen_ = window->IsFullScreen() ? 1 : 0;
  }
  megaHabits_ = SettingInt("MegaHabits", 0);
  megaBlinks_ = SettingInt("MegaBlinks", 0);
  noHabits_ = Startup().dataOnHardDisk ? 1 : SettingInt("NoHabits", 0);

  for (int32_t seat = 0; seat < kSeatCount; ++seat) InitPlayer(seat, nullptr);
  // The folder has to be known before the journal path is set, money is returned and the keno
  // history is read, as these steps build their paths with FilePath.
  fileFolder_ = Startup().programFolder;
  for (const auto& report : EarlySettingsReports()) {
    // The report is captured by value: the notice may run frames later, while the list it came
    // from is emptied right after this loop.
    TellWhenShown([this, report] { ReportSettingsUnreadable(report.first.c_str(), report.second.c_str()); });
  }
  EarlySettingsReports().clear();
  journal_.SetPath(FilePath(kMoneyJournalFileName));
  ReturnMoneyInPlay();
  LoadKenoHistory();
  nextJackpotTick_ = 0;
  DrawVehiclePrize();
  for (const JackpotRule& rule : kJackpotRules) ResetJackpot(rule.key);
  // The first regular jackpot tick comes one full interval after startup.
  nextJackpotTick_ = GetTime() + kJackpotTickInterval;

  // The query looks the game up at each call instead of capturing this, and answers yes while
  // there is no game.
  qorSound::SetEffectsQuery([] {
    const Game* game = GetCasinoGame();
    return game == nullptr || game->SoundEffectsEnabled() != 0;
  });
}

Game::~Game() {
  // The room goes while the game object is whole: a casino room's destructor
  // resets and saves the seats.
  qorGame::BuildRoom(-1);
  // Removed after the room is gone, so sounds asked for during the room's teardown still go
  // through the query.
  qorSound::SetEffectsQuery(nullptr);
}

// Adds the closing slash when it is missing; an empty folder stays empty. The journal is pointed
// at the new folder but not read from it here: reading is done by ReturnMoneyInPlay.
void Game::SetFileFolder(const std::string& folder) {
  fileFolder_ = folder;
  if (!fileFolder_.empty() && fileFolder_.back() != '/') fileFolder_ += '/';
  journal_.SetPath(FilePath(kMoneyJournalFileName));
}

// ---- frame and rooms --------------------------------------------------------

CasinoRoomLink* Game::GetRoomLink() const { return dynamic_cast<CasinoRoomLink*>(room_); }

// The base step runs first, so a room change made there is already in effect when the notices and
// the room tick look at room_.
void Game::Step() {
  qorGame::Step();
  // Notices queued before there was a room, such as those from the constructor, come up in the
  // first frame that has one.
  if (!notices_.empty() && room_) ShowNotices();
  // Online, neither the room tick nor the jackpots advance from here.
  if (internet_) return;
  if (CasinoRoomLink* link = GetRoomLink()) link->RoomTick();
  if (GetTime() > nextJackpotTick_) {
    jackpots_.Tick(GetTime());
    // Counted from now and not from the missed time, so a long stall brings one tick instead of a
    // burst of late ones.
    nextJackpotTick_ = GetTime() + kJackpotTickInterval;
  }
}

namespace {
void (*g_sessionEnder)() = nullptr;
}  // namespace

void Game::SetSessionEnder(void (*ender)()) { g_sessionEnder = ender; }

// The hook runs while internet_ is still set, so it sees the session as open. Once the flag is
// cleared, a request for the casino floor is no longer turned into the waiting room.
void Game::EndInternetSession() {
  if (g_sessionEnder) g_sessionEnder();
  internet_ = 0;
}

// Negative numbers pass through unchecked, and so does any number while no room exists yet, which
// lets the constructor ask for its first room. The order of the two tests matters: an unknown room
// becomes the casino floor first, and online that floor then becomes the network waiting room.
void Game::RequestRoom(int32_t room) {
  // A number the room table does not know leads to the casino floor.
  if (room >= 0 && room_ != nullptr && !HasRoom(room)) {
    DebugPrint("There is no room %d; the casino floor instead\n", room);
    room = kRoomCasinoFloor;
  }
  if (internet_ && room == kRoomCasinoFloor) room = kRoomNetworkWaiting;
  qorGame::RequestRoom(room);
}

// Replaces the current room with the one of the given number. A negative number stops after the
// base call, which takes the old room down without putting up a new one.
void Game::BuildRoom(int32_t room) {
  if (room_) room_->ApplyGamma(GetGamma());
  BeginBusy();
  qorGame::BuildRoom(room);
  if (room < 0) return;
  // With ShowRoom0Minus1 set to 0 this room is passed over: the floor is requested and the method
  // ends before a room object is made.
  if (room == kRoomFirstChoice && showFirstChoice_ == 0) {
    RequestRoom(kRoomCasinoFloor);
    return;
  }
  // Changes the stored setting in seat 0's record, not a temporary copy, so background audio stays
  // off after leaving until something sets it again.
  if (room == kRoomSpeechTest) records_[0].backgroundAudio = 0;
  const RoomTableEntry* entry = FindRoom(room);
  // Null in three cases: the number is not in the table, the entry has no build function, or that
  // function returned null.
  room_ = entry && entry->build ? entry->build() : nullptr;
  if (room_ == nullptr) {
    // A room of the table that is not built yet (or a first room the table
    // lacks) is an empty room, so the window still answers.
    DebugPrint("Room %d (%s) is not built; an empty room stands in\n", room, entry ? entry->name : "unknown");
    room_ = new qorRoom();
  }
  // The network waiting room takes the auto-return room once.
  if (room == kRoomNetworkWaiting) autoReturnRoom_ = 0;
  // Runs after room_ is set, so that code in Init which asks the game for its room reaches the new
  // one.
  room_->Init();
}

void Game::RoomName(int32_t room, char* out) const {
  if (room == -1) room = GetCurrentRoom();
  const char* name = room >= 0 && room <= kRoomSpeechTest ? kRoomNames[room] : "???";
  std::snprintf(out, kRoomNameSize, "%s", name);
}

// Being listed is not enough: an entry without a build function counts as closed.
bool Game::IsRoomOpen(int32_t number) {
  const RoomTableEntry* entry = FindRoom(number);
  return entry != nullptr && entry->build != nullptr;
}

// Room 2, for example, gives "Keno is closed for now. Please try another game."
std::string Game::ClosedRoomMessage(int32_t room) const {
  char name[kRoomNameSize] = "";
  RoomName(room, name);
  return std::string(name) + " is closed for now. Please try another game.";
}

int32_t Game::RequestQuit(int32_t force) {
  const int32_t quitting = Quit(force);
  // Bets are settled once Quit has agreed. If quitting is refused, play goes on and the table must
  // stay as it is.
  if (quitting && IsInGameRoom()) {
    if (CasinoRoomLink* link = GetRoomLink()) link->SettleBeforeLeaving();
  }
  return quitting;
}

void Game::UpdateFillScreenCheck(int32_t fullScreen) {
  fillScreen_ = fullScreen;
  if (CasinoRoomLink* link = GetRoomLink()) link->SetFillScreenCheck(fullScreen);
}

// ---- player records ---------------------------------------------------------

void Game::InitPlayer(int32_t seat, PlayerRecord* record) {
  // A null record stands for the seat's own; each of the two calls resolves that by itself, so the
  // pointer is passed on unchanged.
  InitPlayerRecord(seat, record);
  InitGameBlocks(seat, record);
}

// Refreshes the default gamma of the empty seats. A throwaway record is filled with current
// defaults and just its gamma is copied, so the other fields of the seat, and the seats in use,
// keep their values.
void Game::TakeWindowGamma() {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PlayerRecord& r = records_[seat];
    if (r.kind != kRecordEmpty) continue;
    const PlayerRecord fresh = [seat] {
      PlayerRecord made;
      InitRecordGeneral(&made, seat);
      return made;
    }();
    r.gamma = fresh.gamma;
  }
}

void Game::InitPlayerRecord(int32_t seat, PlayerRecord* record) {
  if (!record) record = GetPlayerRecord(seat);
  if (record) InitRecordGeneral(record, seat);
}

void Game::InitGameBlocks(int32_t seat, PlayerRecord* record) {
  if (!record) record = GetPlayerRecord(seat);
  if (record) InitRecordGameBlocks(record);
}

// The leading :: picks the free function; without it the method would call itself without end.
void Game::ClearGameStats(int32_t game, GameBlock* block) { ::ClearGameStats(game, block); }

// The range check is relied on by the lookups below: they pass a search result straight in, and a
// seat of -1 for "not found" comes out as null.
PlayerRecord* Game::GetPlayerRecord(int32_t seat) {
  return seat >= 0 && seat < kSeatCount ? &records_[seat] : nullptr;
}

const PlayerRecord* Game::GetPlayerRecord(int32_t seat) const {
  return seat >= 0 && seat < kSeatCount ? &records_[seat] : nullptr;
}

// The lowest matching seat wins when several seats carry the name. Without humansOnly, computer
// players and empty seats are compared too.
int32_t Game::FindSeatByName(const char* name, int32_t humansOnly) const {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const PlayerRecord& r = records_[seat];
    if ((!humansOnly || r.kind == kRecordPerson) && SameName(r, name)) return seat;
  }
  return -1;
}

PlayerRecord* Game::FindRecordByName(const char* name, int32_t humansOnly) {
  return GetPlayerRecord(FindSeatByName(name, humansOnly));
}

int32_t Game::FindSeatByCharacter(const Character* character) const {
  // Needed because seats without a figure hold a null character and would otherwise match a null
  // argument.
  if (!character) return -1;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (records_[seat].character == character) return seat;
  }
  return -1;
}

PlayerRecord* Game::FindRecordByCharacter(const Character* character) {
  return GetPlayerRecord(FindSeatByCharacter(character));
}

int32_t Game::IsPlayerSeated(const char* name, int32_t humansOnly) const {
  return FindSeatByName(name, humansOnly) != -1 ? 1 : 0;
}

// Returns a pointer into the seat record itself, so changes are made in place; a bad seat or game
// number gives null.
GameBlock* Game::GetGameBlock(int32_t game, int32_t seat) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r || game < 0 || game >= kGameCount) return nullptr;
  return &r->games[game];
}

void Game::ReportSaveFailure(const std::string& path, const std::string& reason) {
  DebugPrint("Player file %s not saved: %s\n", path.c_str(), reason.c_str());
  // One message per run of failures. Three failed saves in a row show one box; SavePlayer clears
  // the flag on the next success, so a later failure is told again.
  if (saveFailureShown_) return;
  saveFailureShown_ = true;
  ShowFileError(path, reason, "Your progress", "Play goes on, and your last saved progress is kept.");
}

// Called after each attempt, good or bad: a success rearms the message, as with saveFailureShown_
// for player files.
void Game::ReportSettingsSave(const char* path, bool saved, const char* reason) {
  if (saved) {
    settingsFailureShown_ = false;
    return;
  }
  if (settingsFailureShown_) return;
  settingsFailureShown_ = true;
  ShowFileError(path ? path : "", reason ? reason : "", "Your settings", "Play goes on with the settings you chose.");
}

void Game::ReportSettingsUnreadable(const char* path, const char* reason) {
  const std::string file = path ? path : "";
  // Every read of the file finds it unreadable again: the player hears it once.
  if (std::find(settingsUnreadableTold_.begin(), settingsUnreadableTold_.end(), file) != settingsUnreadableTold_.end())
    return;
  settingsUnreadableTold_.push_back(file);
  const std::string why = reason ? reason : "";
  TellFileError(file, why,
                "Your settings could not be read: the file " + file + " (" + why +
                    ").\nPlay goes on with the default settings, and the file is left as it is.");
}

// Static, so that it can be called before the game exists. In that case the texts are copied into
// the early list, which the constructor turns into notices.
void Game::NoteSettingsUnreadable(const char* path, const char* reason) {
  if (Game* game = GetCasinoGame()) {
    game->ReportSettingsUnreadable(path, reason);
    return;
  }
  // Null is replaced because a std::string must not be built from a null pointer.
  EarlySettingsReports().emplace_back(path ? path : "", reason ? reason : "");
}

void Game::TellWhenShown(std::function<void()> notice) {
  notices_.push_back(std::move(notice));
  // Shown at once if it is the sole notice and a room is up. If others are already waiting, it
  // stays behind them and Step shows them in order.
  if (room_ && notices_.size() == 1) ShowNotices();
}

void Game::ShowNotices() {
  // A notice may open a message box that runs frames: take them off first.
  std::vector<std::function<void()>> notices;
  // The swap leaves the member list empty, so a notice that queues another one while it runs adds
  // to that list and does not disturb the loop below.
  notices.swap(notices_);
  for (auto& notice : notices) notice();
}

// A reporter, if set, replaces the message box and gets the bare path and reason, not the finished
// text.
void Game::TellFileError(const std::string& path, const std::string& reason, const std::string& text) {
  if (fileErrorReporter_) {
    fileErrorReporter_(path, reason);
    return;
  }
  ShowMessageBox(nullptr, text.c_str(), kFileErrorCaption, host::MB_TASKMODAL);
}

// Builds the sentence from its parts: what is the subject, as in "Your settings could not be
// saved", and outcome must be a full sentence because it stands on its own line.
void Game::ShowFileError(const std::string& path, const std::string& reason, const char* what,
                         const char* outcome) {
  TellFileError(path, reason,
                std::string(what) + " could not be saved: the file " + path + " could not be written (" + reason +
                    ").\n" + outcome);
}

// Writes one record to a numbered player file, with the journal told before and after. Returns 1
// when the file was written, and also online, where nothing is written; 0 for a null record, a
// refused file name or a failed write.
int32_t Game::SavePlayer(const PlayerRecord* record, const char* path) {
  if (internet_) return 1;
  if (!record || PlayerFileNumber(path) < 0) {
    DebugPrint("Player file name \"%.13s\" refused: only user0.log .. user99.log are written\n", path ? path : "");
    return 0;
  }
  std::string error;
  const std::string full = FilePath(path);
  // Money in play follows the bank it goes with: the journal first.
  const int64_t bank = MoneyToCents(record->bank);
  // A journal failure is reported but does not hold back the save: the bank itself matters more
  // than the record of money in play.
  if (!journal_.BankSaving(path, bank)) ReportJournalFailure();
  if (!SavePlayerFile(*record, full, &error)) {
    ReportSaveFailure(full, error);
    return 0;
  }
  saveFailureShown_ = false;
  // Reached after a good write only. If the file could not be written, the journal is not told
  // that the new bank is on disk.
  if (!journal_.BankSaved(path, bank)) ReportJournalFailure();
  return 1;
}

// A path starting with a slash is taken as it is, others are looked up through FilePath. Unlike
// SavePlayer it does not require a numbered player file name.
int32_t Game::LoadPlayer(PlayerRecord* record, const char* path) {
  if (!record || !path || !*path) return 0;
  const std::string full = path[0] == '/' ? std::string(path) : FilePath(path);
  return LoadPlayerFile(full, record) == FileLoad::kLoaded ? 1 : 0;
}

// Copies seat j over seat i when both hold the same kind of player under the same name. Seat
// number and character are put back afterwards, because they belong to the place at the table and
// not to the person.
void Game::SyncSameNamedRecord(int32_t i, int32_t j, PlayerRecord records[kSeatCount]) {
  if (i == j || i < 0 || j < 0 || i >= kSeatCount || j >= kSeatCount) return;
  PlayerRecord& target = records[i];
  const PlayerRecord& source = records[j];
  if (target.kind != source.kind || std::strncmp(target.name, source.name, kNameSize) != 0) return;
  Character* link = target.character;
  target = source;
  target.seat = static_cast<int8_t>(i);
  target.character = link;
}

// Saves under the record's own file name, after giving it a valid one if needed. The order of
// choice is a file that already holds the name, then a free number, then failure.
int32_t Game::SaveToOwnFile(PlayerRecord* record) {
  if (internet_) return 1;
  if (PlayerFileNumber(record->fileName) < 0) {
    // The file name came from a file and never chooses the path written: the
    // person gets the file that already holds their name, else the first free one.
    char file[kFileNameSize] = "";
    FindPlayerFile(record->name, file);
    if (!file[0]) CopyRecordText(file, sizeof file, PlayerFileName(FreePlayerFileNumber()).c_str());
    // Still empty means that no file holds the name and FreePlayerFileNumber found no free one.
    // Nothing is overwritten to make room.
    if (!file[0]) {
      const std::string files = FilePath(PlayerFileName(0).c_str()) + " to " + PlayerFileName(kPlayerFileCount - 1);
      ReportSaveFailure(files, "every player file from " + PlayerFileName(0) + " to " +
                                   PlayerFileName(kPlayerFileCount - 1) + " holds another player");
      return 0;
    }
    DebugPrint("Player %.16s had file name \"%.13s\"; now %s\n", record->name, record->fileName, file);
    // Each seat of this person gets the new name, so that their records do not go on pointing at
    // different files.
    for (PlayerRecord& same : records_) {
      if (same.kind == record->kind && SameName(same, record->name)) CopyRecordText(same.fileName, kFileNameSize, file);
    }
    // The record passed in need not be one of the seats, so the loop above may not have reached
    // it.
    CopyRecordText(record->fileName, kFileNameSize, file);
  }
  return SavePlayer(record, record->fileName);
}

// The given seat is the master copy: it is first copied over other seats of the same player, so
// that a later save from one of them cannot bring back old values. The file is written for a
// person only; other kinds return 0 after the copying.
int32_t Game::SaveSeat(int32_t seat) {
  PlayerRecord* record = GetPlayerRecord(seat);
  if (!record) return 0;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (i != seat) SyncSameNamedRecord(i, seat, records_);
  }
  return record->kind == kRecordPerson ? SaveToOwnFile(record) : 0;
}

int32_t Game::SavePlayerByName(const char* name) {
  const int32_t seat = FindSeatByName(name, 1);
  return seat == -1 ? 0 : SaveSeat(seat);
}

// Reads the player files in number order until one holds the name, which can mean loading each of
// them. pathOut receives the bare file name without folder, or an empty text if none fits, and
// needs kFileNameSize characters.
void Game::FindPlayerFile(const char* name, char* pathOut) {
  pathOut[0] = 0;
  if (!name) return;
  PlayerRecord record;
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    const std::string file = PlayerFileName(n);
    if (LoadPlayerFile(FilePath(file.c_str()), &record) == FileLoad::kLoaded && SameName(record, name)) {
      CopyRecordText(pathOut, kFileNameSize, file.c_str());
      return;
    }
  }
}

int32_t Game::FreePlayerFileNumber() const {
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    struct stat st;
    // Free means proven absent. A file that exists but is damaged, or whose state cannot be read
    // for another reason, counts as taken and is not offered for writing.
    if (stat(FilePath(PlayerFileName(n).c_str()).c_str(), &st) != 0 && errno == ENOENT) return n;
  }
  return -1;
}

// Clears the character links and leaves only persons seated, each name once. The first pass
// empties the seats of other kinds, the second removes doubles.
void Game::ResetSeats() {
  auto empty = [this](int32_t seat) {
    PlayerRecord& r = records_[seat];
    r.kind = kRecordEmpty;
    r.figureType = kFigureOpenSeat;
    r.name[0] = 0;
    // Writes no file, since the kind is no longer a person; it just brings other empty, nameless
    // seats into line with this one.
    SaveSeat(seat);
  };
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    records_[seat].character = nullptr;
    if (records_[seat].kind != kRecordPerson) empty(seat);
  }
  for (int32_t i = 0; i < kSeatCount; ++i) {
    for (int32_t j = i + 1; j < kSeatCount; ++j) {
      const PlayerRecord& a = records_[i];
      const PlayerRecord& b = records_[j];
      // The lower seat stays: with the same person in seats 0 and 2, seat 2 is emptied.
      if (a.kind == kRecordPerson && b.kind == kRecordPerson && SameName(b, a.name)) empty(j);
    }
  }
}

int32_t Game::CountSeatsNamed(const char* name) const {
  int32_t count = 0;
  for (const PlayerRecord& r : records_) count += SameName(r, name) ? 1 : 0;
  return count;
}

// With humansOnly persons are counted; without it, each seat that is not empty.
int32_t Game::CountPlayers(int32_t humansOnly) const {
  int32_t count = 0;
  for (const PlayerRecord& r : records_) {
    if (humansOnly ? r.kind == kRecordPerson : r.kind != kRecordEmpty) ++count;
  }
  return count;
}

int32_t Game::CountDistinctPlayers() const {
  if (CountPlayers(1) == 1) return 1;
  int32_t count = 0;
  const char* last = nullptr;
  for (const PlayerRecord& r : records_) {
    if (r.kind != kRecordPerson) continue;
    if (!last || std::strncmp(r.name, last, kNameSize) != 0) ++count;
    last = r.name;
  }
  return count;
}

// Four players, all of them possibly human, unless the game says otherwise: poker seats eight with
// one human, and the machine games seat one. Each output pointer may be null.
void Game::GetSeatLimits(int32_t game, int32_t* maxPlayers, int32_t* minPlayers, int32_t* maxHumans) {
  int32_t most = 4, least = 1, humans = 4;
  if (game == kGamePoker) {
    most = 8;
    humans = 1;
  } else if (game >= kGameSlots && game <= kRoomDovurOdeRova) {
    most = 1;
    humans = 1;
  }
  if (maxPlayers) *maxPlayers = most;
  if (minPlayers) *minPlayers = least;
  if (maxHumans) *maxHumans = humans;
}

// Keno, slots and video poker allow open seats and poker does not, whatever the settings;
// elsewhere it depends on whether seat 0 has computer characters switched off.
int32_t Game::AllowsOpenSeats(int32_t room) const {
  if (room == kRoomKeno || room == kRoomSlots || room == kRoomVideoPoker) return 1;
  if (room == kRoomPoker) return 0;
  return records_[0].charactersOn == 0 ? 1 : 0;
}

// ---- settings, looks and names ----------------------------------------------

int32_t Game::AnimationsEnabled() const {
  // The two startup flags and online play override the player's choice, which counts only when
  // none of them applies.
  if (Startup().dataOnHardDisk || Startup().lowMemory || internet_) return 0;
  return records_[0].animations ? 1 : 0;
}

int32_t Game::BackgroundAudioEnabled() const { return Startup().dataOnHardDisk ? 0 : records_[0].backgroundAudio; }

int32_t Game::SoundEffectsEnabled() const {
  if (internet_) {
    const int32_t value = SettingInt("NetSounds", kNetSoundsDefault);
    // A missing setting means sounds on, but a number other than 0 or 1 means off: NetSounds=2
    // gives 0.
    return value == 0 || value == 1 ? value : 0;
  }
  return records_[0].soundEffects;
}

int32_t Game::SpeechEnabled() const { return records_[0].speech; }

// The room number is the index, so flags needs kTutorialGames entries; rooms beyond them, or no
// room, count as off.
int32_t Game::CurrentRoomFlag(const uint8_t flags[kTutorialGames]) const {
  const int32_t room = GetCurrentRoom();
  return room >= 0 && room < kTutorialGames ? flags[room] : 0;
}

int32_t Game::IsTutorialMode() const {
  if (internet_ || !IsInGameRoom() || tournamentInProgress_) return 0;
  return CurrentRoomFlag(records_[0].tutorialOn);
}

// The option has no effect by itself: it counts only while IsTutorialMode holds for the same room.
int32_t Game::IsTutorialOptionOn() const {
  if (!IsTutorialMode()) return 0;
  return CurrentRoomFlag(records_[0].practiceOn);
}

int32_t Game::AnnouncerEnabled() const { return Startup().dataOnHardDisk ? 0 : records_[0].announcer; }

int32_t Game::GetSpeed() const { return internet_ ? 0 : records_[0].speed; }

int32_t Game::GetAttitude() const { return records_[0].attitude; }

double Game::GetGamma() const { return records_[0].gamma; }

int32_t Game::CharactersEnabled() const { return records_[0].charactersOn; }

int32_t Game::GetPlayerCharacter() const {
  if (internet_) {
    const int32_t value = SettingInt("NetCharacter", kNetCharacterDefault);
    return value >= 0 && value <= kNetCharacterMax ? value : 0;
  }
  // Read as a signed byte, so the default look 255 comes out as -1.
  return static_cast<int8_t>(records_[0].look);
}

void Game::GetCharacterName(int32_t type, char* out) {
  out[0] = 0;
  if (type >= 0 && type < kComputerCharacters) CopyRecordText(out, kCharacterNameSize, kCharacterNames[type]);
}

// Returns the first seated computer player whose figure has the type; records without a figure are
// passed over.
Character* Game::FindComputerOfType(int32_t type) const {
  if (!g_characterType) return nullptr;
  for (const PlayerRecord& r : records_) {
    if (r.kind == kRecordComputer && r.character && g_characterType(r.character) == type) return r.character;
  }
  return nullptr;
}

// The pose has no influence. Online every figure shares one view; offline the look picks the row
// and the side the column.
int32_t Game::GetLookBodyView(int32_t code, int32_t /*pose*/, int32_t side) const {
  if (internet_) return kOnlineBodyView;
  int32_t look = code - kLookCodeOffset;
  // A figure without a look of the table (the default look 255 included) gets
  // the first look's picture.
  if (look < 0 || look >= kOfflineLooks) look = 0;
  // A nonzero side picks column 0 here, while the online table in GetLookCel uses column 1 for it.
  return kOfflineBodyViews[look][side ? 0 : 1];
}

int32_t Game::GetLookCel(int32_t code, int32_t /*pose*/, int32_t side) const {
  if (internet_) {
    const int32_t look = code - kLookCodeOffset;
    return look >= 0 && look < kOnlineLooks ? kOnlineLookCels[look][side ? 1 : 0] : 0;
  }
  // Codes from kLookCodeOffset up already are the result and go back unchanged. Lower ones index
  // kOfflineLookCels, which therefore needs an entry for each code below the offset; negative
  // codes give 0.
  if (code >= kLookCodeOffset) return code;
  return code >= 0 ? kOfflineLookCels[code] : 0;
}

int32_t Game::IsLookGroupA(int32_t look) { return ::IsLookGroupA(look) ? 1 : 0; }
int32_t Game::IsLookGroupB(int32_t look) { return ::IsLookGroupB(look) ? 1 : 0; }

// ---- banks, statistics, credit and loans ------------------------------------

PlayerRecord* Game::RecordOrFile(const char* name, PlayerRecord* loaded, std::string* path) {
  // The seated record comes first because it can be newer than the file. Otherwise the file is
  // read into loaded and path gets its name. Callers compare the result with &loaded to learn
  // which save is right, and path stays untouched in the seated case.
  if (PlayerRecord* seated = FindRecordByName(name, 1)) return seated;
  char file[kFileNameSize];
  FindPlayerFile(name, file);
  if (!file[0] || !LoadPlayer(loaded, file)) return nullptr;
  *path = file;
  return loaded;
}

// Gives the bank of the seated person, else of the file holding the name; an unknown name yields
// zero and no error.
void Game::GetPlayerBank(const char* name, int32_t humansOnly, Money* out) {
  *out = Money{};
  if (IsPlayerSeated(name, 1)) {
    if (const PlayerRecord* r = FindRecordByName(name, humansOnly)) *out = r->bank;
    return;
  }
  PlayerRecord loaded;
  std::string path;
  if (const PlayerRecord* r = RecordOrFile(name, &loaded, &path)) *out = r->bank;
}

// Sets the bank to an absolute amount, books the difference in the statistics and saves. For
// someone who is not seated the work is done on their player file.
void Game::SetPlayerBank(const char* name, int32_t humansOnly, const Money* bank, int32_t keno, int32_t tournament,
                         int32_t noStatistics) {
  if (IsPlayerSeated(name, 1)) {
    const int32_t seat = FindSeatByName(name, humansOnly);
    PlayerRecord* r = GetPlayerRecord(seat);
    if (!r) return;
    const Money old = r->bank;
    int32_t game = IsInGameRoom() ? GetCurrentRoom() : kBookNothing;
    if (tournament) game = kBookTournament;
    // Tested last, so keno wins over the tournament flag and over the room the player is in.
    if (keno) game = kGameKeno;
    // Must run before the next line overwrites the bank; the old value is passed as a copy.
    if (!noStatistics) RecordBankChange(seat, &old, bank, game);
    r->bank = *bank;
    SavePlayerByName(name);
    return;
  }
  Money old;
  GetPlayerBank(name, 1, &old);
  const Money change = MoneySubtract(*bank, old);
  // An unchanged bank ends here and saves rewriting the file.
  if (MoneyToCents(change) == 0) return;
  PlayerRecord loaded;
  std::string path;
  if (!RecordOrFile(name, &loaded, &path)) return;
  // A player on file books every change as keno: only keno pays the absent.
  loaded.games[kGameKeno].AddMoney(block::kMachineNet, change);
  loaded.bank = *bank;
  SavePlayer(&loaded, path.c_str());
}

// Books a gain or loss in the statistics and leaves the bank alone. A change from 500 to 450 is
// booked as -50; no change books nothing.
void Game::RecordBankChange(int32_t seat, const Money* oldBank, const Money* newBank, int32_t game) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r) return;
  const Money change = MoneySubtract(*newBank, *oldBank);
  if (MoneyToCents(change) == 0) return;
  const bool tournament = game == kBookTournament;
  if (tournament) game = GetCurrentRoom();
  // This is where kBookNothing drops out, as does a tournament booking made from a room without
  // game statistics.
  if (game < 0 || game > kRoomDovurOdeRova) return;
  GameBlock& b = r->games[BlockOfGame(game)];
  switch (game) {
    case kGameBlackjack: {
      if (tournament) {
        b.AddMoney(block::kBjTournamentWinnings, change);
        break;
      }
      // Each normal blackjack change is booked twice, in the total and in one of three parts
      // chosen by the sign of the count. A loss of 50 at a negative count lowers kBjNet and
      // kBjNetCountNegative by 50 each. A room that keeps no count books under zero.
      b.AddMoney(block::kBjNet, change);
      const auto* counted = dynamic_cast<const TrueCountTable*>(room_);
      const int32_t sign = counted ? counted->GetTrueCountSign() : 0;
      b.AddMoney(sign < 0 ? block::kBjNetCountNegative : sign == 0 ? block::kBjNetCountZero : block::kBjNetCountPositive,
                 change);
      break;
    }
    case kGameCraps: b.AddMoney(tournament ? block::kCrapsTournamentWinnings : block::kCrapsNet, change); break;
    case kGamePaiGow: b.AddMoney(tournament ? block::kPaiGowTournamentWinnings : block::kPaiGowNet, change); break;
    case kGamePoker: b.AddMoney(tournament ? block::kPokerTournamentWinnings : block::kPokerNet, change); break;
    case kGameRoulette:
      b.AddMoney(tournament ? block::kRouletteTournamentWinnings : block::kRouletteNet, change);
      break;
    // Keno and the machine games end here; they make no difference between tournament and normal
    // play.
    default: b.AddMoney(block::kMachineNet, change); break;
  }
}

void Game::PayTournamentPrize(const char* name, const Money* prize) {
  if (!name || !*name) return;
  Money bank;
  GetPlayerBank(name, 1, &bank);
  const Money paid = MoneyAdd(bank, *prize);
  // The tournament argument is set, so at a table game the prize is booked as tournament winnings
  // and not in the normal net result.
  SetPlayerBank(name, 1, &paid, 0, 1, 0);
}

// Closes the gap, because loops over the tickets stop at the first one with firstGame 0. Removing
// index 1 from A, B, C leaves A, C and an empty slot, so indexes above the removed one shift down.
void Game::RemoveKenoTicket(PlayerRecord* record, int32_t index) {
  if (index < 0 || index >= kKenoTicketCount) return;
  for (int32_t i = index; i + 1 < kKenoTicketCount; ++i) record->kenoTickets[i] = record->kenoTickets[i + 1];
  ClearKenoTicket(&record->kenoTickets[kKenoTicketCount - 1]);
}

// Returns 0 only when the player declines the question; an unknown name also gives 1, though
// nothing is reset.
int32_t Game::ResetPlayer(const char* name, int32_t confirmed) {
  if (!confirmed && ShowMessageBox(nullptr, kResetQuestion, kResetCaption, host::MB_TASKMODAL | host::MB_YESNO) != host::IDYES) return 0;
  PlayerRecord loaded;
  std::string path;
  PlayerRecord* r = RecordOrFile(name, &loaded, &path);
  if (!r) return 1;
  const bool seated = r != &loaded;
  for (int32_t g = 0; g < kGameCount; ++g) ClearGameStats(g, &r->games[g]);
  CasinoRoomLink* link = IsInGameRoom() ? GetRoomLink() : nullptr;
  if (seated && link) {
    // The same person may sit in more than one seat, and each of their figures keeps its own net
    // result in the room.
    for (const PlayerRecord& other : records_) {
      if (other.kind == kRecordPerson && SameName(other, name) && other.character) link->ClearGamblerNets(other.character);
    }
  }
  r->creditLevel = 0;
  r->loanOut = 0;
  r->bank = MakeMoney(kStartingBank, 0);
  r->kenoPending = 0;
  for (KenoTicketRecord& t : r->kenoTickets) ClearKenoTicket(&t);
  if (seated) SavePlayerByName(name);
  else SavePlayer(r, path.c_str());
  // The room keeps its own copy of a gambler's money, so it is told the new bank as well.
  if (link) link->ResetGamblerByName(name, r->bank);
  return 1;
}

int32_t Game::LoanAmount(const char* name) const {
  const PlayerRecord* r = GetPlayerRecord(FindSeatByName(name, 1));
  if (!r) return 0;
  // A level outside the table is treated as level 0, so the array is not read past its ends.
  const int32_t level = r->creditLevel >= 0 && r->creditLevel < kCreditLevels ? r->creditLevel : 0;
  return kLoanAmounts[level];
}

int32_t Game::QualifiesForNextCredit(int32_t seat) const {
  const PlayerRecord* r = GetPlayerRecord(seat);
  if (!r || r->creditLevel < 0 || r->creditLevel >= kTopPromotedLevel) return 0;
  // Measured in whole dollars against the threshold of the next level; cents do not count.
  return r->bank.dollars >= kCreditThresholds[r->creditLevel + 1] ? 1 : 0;
}

// Adds the loan of the current credit level to the bank, passes the new bank to the room and saves
// the seat.
void Game::GrantLoan(int32_t seat) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r) return;
  // At the top level a loan is a gift: no repayment ever falls due.
  if (r->creditLevel != kGiftCreditLevel) r->loanOut = 1;
  r->bank = MoneyAdd(r->bank, MakeMoney(LoanAmount(r->name), 0));
  if (r->character) {
    if (CasinoRoomLink* link = GetRoomLink()) link->SetGamblerBank(r->character, r->bank, true);
  }
  SaveSeat(seat);
}

// Does more than its name says: if repayment is due it takes the amount from the bank, saves, and
// returns 1. Due means a loan is out and the bank has reached the next threshold; force skips both
// tests.
int32_t Game::NeedsLoanRepayment(int32_t seat, int32_t force) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r) return 0;
  if (!force && (r->loanOut == 0 || !QualifiesForNextCredit(seat))) return 0;
  // Cleared here so that a PromoteCreditLevel call that follows can succeed, since it refuses
  // while a loan is out.
  r->loanOut = 0;
  r->bank = MoneySubtract(r->bank, MakeMoney(LoanAmount(r->name), 0));
  if (r->character) {
    if (CasinoRoomLink* link = GetRoomLink()) link->SetGamblerBank(r->character, r->bank, false);
  }
  SaveSeat(seat);
  return 1;
}

// May climb several levels at once. From level 0, with a bank above thresholds 1 and 2 but below
// 3, n runs from 1 to 3 and the level becomes 2. The loop stops at kGiftCreditLevel, so that level
// is not reached this way.
int32_t Game::PromoteCreditLevel(int32_t seat) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r || !QualifiesForNextCredit(seat) || r->loanOut || r->creditLevel == kGiftCreditLevel) return 0;
  int32_t n = r->creditLevel + 1;
  while (n < kGiftCreditLevel && r->bank.dollars >= kCreditThresholds[n]) ++n;
  r->creditLevel = static_cast<int8_t>(n - 1);
  SaveSeat(seat);
  return 1;
}

// ---- stakes, limits and machines --------------------------------------------

int32_t Game::GetTableStakes() const {
  const int16_t stakes = static_cast<int16_t>(tableStakes_);
  // kStakesHigh is a marker and not an amount; it is reported as 100, the table minimum
  // GetTableLimits uses for it.
  return stakes == kStakesHigh ? 100 : stakes;
}

// Works out the lowest and highest bet for the current room. Machines come first, since their
// limits hold online too, then the online stakes, then the offline ones. For poker the pair is a
// small and a big bet. Either pointer may be null.
void Game::GetTableLimits(int32_t* minimum, int32_t* maximum) const {
  int32_t low = 0, high = 0;
  const int32_t room = GetCurrentRoom();
  const bool poker = room == kRoomPoker;
  if (room == kRoomSlots || room == kRoomVideoPoker) {
    low = 1;
    high = kOfflineBankCap;
  } else if (internet_) {
    switch (tableStakes_) {
      case 100: low = 100, high = 5000; break;
      case 500: low = 500, high = 25000; break;
      case 2500: low = 2500, high = 1000000; break;
      // Online, an unknown stake falls back to 25 and 1000; offline, it leaves both limits at 0.
      default: low = 25, high = 1000; break;
    }
  } else {
    switch (tableStakes_) {
      case 5: low = 5, high = 1000; break;
      case 10: low = poker ? 25 : 10, high = 2000; break;
      case 25: low = poker ? 250 : 25, high = 3000; break;
      case kStakesHigh: low = poker ? 1000 : 100, high = kOfflineBankCap; break;
      case kStakesTournament:
        // Tournament stakes without a running tournament play like the 5 table.
        if (!tournamentInProgress_) {
          low = 5, high = 1000;
          break;
        }
        {
          const CasinoRoomLink* link = GetRoomLink();
          const int32_t bankroll = link ? link->GetTournamentLevel() : 0;
          const auto* pokerRoom = dynamic_cast<const PokerFamilyTable*>(room_);
          const int32_t family = pokerRoom ? pokerRoom->GetPokerFamily() : -1;
          for (const TournamentLimits& t : kTournamentLimits) {
            // The row is found by the tournament level the room reports; if none fits, both limits
            // stay 0.
            if (t.bankroll != bankroll) continue;
            if (!poker) low = t.minimum, high = t.bankroll;
            else if (family == 0) low = t.drawSmall, high = t.drawBig;
            else low = t.pokerSmall, high = t.pokerBig;
          }
        }
        break;
      default: break;
    }
  }
  if (minimum) *minimum = low;
  if (maximum) *maximum = high;
}

// Works backwards from the table minimum to the entry sum. Stakes of 10 give a minimum of 10 at a
// table and 25 at poker, and both lead to 5000. A minimum not listed gives zero.
void Game::GetTournamentEntry(Money* out) const {
  int32_t minimum = 0;
  GetTableLimits(&minimum, nullptr);
  struct Entry {
    int32_t minimum, bankroll;
  };
  // The minimums in these two lists must agree with the offline ones set in GetTableLimits, or the
  // search finds no entry.
  static constexpr Entry kTables[] = {{5, 1000}, {10, 5000}, {25, 25000}, {100, 100000}};
  static constexpr Entry kPoker[] = {{5, 1000}, {25, 5000}, {250, 25000}, {1000, 100000}};
  const Entry* entries = GetCurrentRoom() == kRoomPoker ? kPoker : kTables;
  *out = Money{};
  for (int32_t i = 0; i < 4; ++i) {
    if (entries[i].minimum == minimum) *out = MakeMoney(entries[i].bankroll, 0);
  }
}

void Game::SetSlotMachine(int32_t type, int32_t denomination, int32_t argument) {
  slotMachineType = type;
  slotDenomination = denomination;
  slotMachineArgument = argument;
}

void Game::SetSpecialMachine(int32_t denomination) { machineDenomination = denomination; }

void Game::SetVideoPokerMachine(int32_t type, int32_t denomination) {
  videoPokerType = type;
  videoPokerDenomination = denomination;
}

// ---- keno --------------------------------------------------------------------

void Game::LoadKenoHistory() {
  const std::string path = FilePath(kKenoHistoryFileName);
  const KenoHistoryLoad load = ReadKenoHistoryFile(path, &kenoHistory_);
  if (load == KenoHistoryLoad::kLoaded) return;
  // Without its history the numbering goes on past every game a ticket was
  // settled for, so no open ticket waits through games it already played.
  kenoHistory_.nextGame = static_cast<uint32_t>(GameAfterSettledTickets());
  // A file that is damaged or cannot be read is told to the player; other outcomes go on silently
  // with the number just worked out.
  if (load != KenoHistoryLoad::kUnreadable) return;
  const std::string reason = "it is damaged or cannot be read";
  TellWhenShown([this, path, reason] {
    TellFileError(path, reason,
                  "The keno history could not be read: the file " + path + " (" + reason +
                      ").\nKeno goes on from game " + std::to_string(kenoHistory_.nextGame) +
                      "; no ticket is paid again for a game it was paid for.");
  });
}

// Searches the tickets in all readable player files for the highest game number that follows a
// settled one. No tickets at all means starting at game 1.
int32_t Game::GameAfterSettledTickets() const {
  int32_t latest = 0;
  auto record = std::make_unique<PlayerRecord>();
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    if (LoadPlayerFile(FilePath(PlayerFileName(n).c_str()), record.get()) != FileLoad::kLoaded) continue;
    for (const KenoTicketRecord& t : record->kenoTickets) {
      if (t.firstGame == 0) break;
      latest = std::max(latest, KenoGameAfterSettled(t));
    }
  }
  return latest == 0 ? 1 : WrapKenoGame(latest);
}

// A failed save is told once until one succeeds, and play goes on with the history in memory.
void Game::SaveKenoHistory() {
  std::string error;
  const std::string path = FilePath(kKenoHistoryFileName);
  if (SaveKenoHistoryFile(kenoHistory_, path, &error)) {
    kenoHistoryFailureShown_ = false;
    return;
  }
  DebugPrint("Keno history not saved: %s\n", error.c_str());
  if (kenoHistoryFailureShown_) return;
  kenoHistoryFailureShown_ = true;
  ShowFileError(path, error, "The keno history",
                "Keno goes on; the tickets keep what they were paid for, so none is paid twice.");
}

// Game numbers start at 1 and index the draws directly; numbers outside the range give null.
const uint8_t* Game::GetKenoDraw(int32_t game) const {
  return game >= 1 && game <= kKenoGames ? kenoHistory_.draws[game] : nullptr;
}

// Draws the numbers for the next game and either hands the drawing to the keno room or completes
// the game at once.
void Game::DrawKenoGame() {
  keno::DrawGame(ApplicationRandom(), kenoHistory_.draws[kenoHistory_.nextGame]);
  CasinoRoomLink* link = GetRoomLink();
  const bool inKenoRoom = IsCurrentRoom(kRoomKeno);
  // When the room takes the drawing over, the method ends before NextKenoGame: the game number has
  // not moved on and no ticket is settled yet.
  if (inKenoRoom && link && !link->IsKenoTicketsDialogOpen() && link->BeginKenoDrawing()) return;
  NextKenoGame();
  if (!inKenoRoom) return;
  // Winnings move into the banks here only while the keno room is showing; elsewhere they stay in
  // kenoPending.
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (records_[seat].kind == kRecordPerson) CollectKenoWinnings(seat);
  }
}

void Game::NextKenoGame() {
  // Must come before settling, which reads PreviousKenoGame(): after game 41 is drawn, nextGame
  // becomes 42 and 41 is the game the tickets are paid for.
  kenoHistory_.Advance();
  SaveKenoHistory();
  SettleAllKenoTickets();
  CasinoRoomLink* link = GetRoomLink();
  if (link && link->IsKenoTicketsDialogOpen()) link->ReloadKenoTickets();
}

void Game::SettleAllKenoTickets() {
  // One pass over the files. Only a person's own file is settled (the seated
  // record's file, else the first file holding the name), so a second file
  // under the same name never pays its tickets into the first.
  std::vector<std::string> settled;
  auto owned = std::make_unique<PlayerRecord>();
  PlayerRecord* record = owned.get();
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    const std::string file = PlayerFileName(n);
    int32_t repairs = 0;
    if (LoadPlayerFile(FilePath(file.c_str()), record, &repairs) != FileLoad::kLoaded) continue;
    // Copied, because the record is reused and the next load overwrites its name.
    const std::string name(record->name);
    if (std::find(settled.begin(), settled.end(), name) != settled.end()) continue;
    settled.push_back(name);
    const PlayerRecord* seated = FindRecordByName(record->name, 1);
    if (seated && file != seated->fileName) continue;
    // A damaged file of someone away is not rewritten with its mended fields:
    // its tickets wait until its owner signs in.
    if (!seated && repairs > 0) {
      DebugPrint("Player file %s was damaged: its keno tickets wait for its owner\n", file.c_str());
      continue;
    }
    // An empty file name lets SettleTickets find the record by name, which gives the seated one;
    // for someone away it works on exactly this file.
    SettleTickets(record->name, record->kenoTickets, seated ? std::string() : file);
  }
}

void Game::SettleKenoTickets(const char* name, KenoTicketRecord tickets[kKenoTicketCount]) {
  SettleTickets(name, tickets, std::string());
}

void Game::SettleTickets(const char* name, KenoTicketRecord tickets[kKenoTicketCount], const std::string& file) {
  // The results of all of a person's tickets are stored together and the
  // record is written once: the same end as storing ticket by ticket, with one
  // save per person and game instead of one per ticket.
  PlayerRecord loaded;
  std::string path = file;
  PlayerRecord* target = nullptr;
  const int32_t last = PreviousKenoGame();
  for (int32_t i = 0; i < kKenoTicketCount; ++i) {
    KenoTicketRecord& t = tickets[i];
    // The tickets have no gaps, so the first empty slot ends the list.
    if (t.firstGame == 0) break;
    if (!KenoTicketSettlesGame(t, last)) continue;
    const int32_t win = KenoTicketPayout(&t);
    t.net = KenoTicketNetPlus(t.net, win);
    // The mark is stored with the ticket, so the check above refuses it if the same game is
    // settled again.
    MarkKenoTicketSettled(&t, last);
    // The record is fetched when the first ticket needs it, so a person without a ticket in this
    // game costs no further read and no save.
    if (!target) {
      if (!file.empty()) target = LoadPlayer(&loaded, file.c_str()) ? &loaded : nullptr;
      else target = RecordOrFile(name, &loaded, &path);
      if (!target) return;
    }
    PutKenoTicket(target, t, i, win);
  }
  if (!target) return;
  if (target != &loaded) SavePlayerByName(name);
  else SavePlayer(target, path.c_str());
}

int32_t Game::KenoTicketPayout(const KenoTicketRecord* ticket) const {
  // Pays against the most recently completed game, so the history must have advanced past the draw
  // first.
  return ::KenoTicketPayout(*ticket, kenoHistory_.draws[PreviousKenoGame()]);
}

int32_t Game::KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t special, int32_t price) {
  return ::KenoPayout(kind, picks, catches, special, price);
}

// Puts a ticket into the given slot and adds amount to the uncollected winnings, for a seated
// person or one on file. Returns the result of the save, or 0 if the index or name does not fit.
int32_t Game::StoreKenoTicket(const char* name, const KenoTicketRecord* ticket, int32_t index, int32_t amount) {
  if (!ticket || index < 0 || index >= kKenoTicketCount) return 0;
  PlayerRecord loaded;
  std::string path;
  PlayerRecord* r = RecordOrFile(name, &loaded, &path);
  if (!r) return 0;
  PutKenoTicket(r, *ticket, index, amount);
  if (r != &loaded) return SavePlayerByName(name);
  return SavePlayer(r, path.c_str());
}

void Game::PutKenoTicket(PlayerRecord* record, const KenoTicketRecord& ticket, int32_t index, int32_t amount) {
  record->kenoTickets[index] = ticket;
  // Summed in 64 bits, so the cap is applied before anything can overflow. Amounts below zero
  // count as nothing: 300 pending with an amount of -20 stays 300.
  const int64_t pending = int64_t{record->kenoPending} + (amount > 0 ? amount : 0);
  record->kenoPending = static_cast<uint32_t>(pending >= kKenoPendingCap ? kKenoPendingCap : pending);
}

void Game::CopyKenoTickets(const char* name, KenoTicketRecord* out, int32_t index) {
  const PlayerRecord* r = FindRecordByName(name, 1);
  if (!r || !out) return;
  // Here out must hold kKenoTicketCount tickets; with a single index one is enough, as the ticket
  // goes to out[0].
  if (index == -1) {
    for (int32_t i = 0; i < kKenoTicketCount; ++i) out[i] = r->kenoTickets[i];
  } else if (index >= 0 && index < kKenoTicketCount) {
    out[0] = r->kenoTickets[index];
  }
}

void Game::DeleteKenoTicket(const char* name, int32_t index) {
  PlayerRecord* r = FindRecordByName(name, 1);
  if (!r || index < 0 || index >= kKenoTicketCount) return;
  RemoveKenoTicket(r, index);
  SavePlayerByName(name);
}

// Moves the pending winnings into the bank and books them. Both fields change before the one save,
// so the file does not hold the same money as pending and as banked.
void Game::CollectKenoWinnings(int32_t seat) {
  PlayerRecord* r = GetPlayerRecord(seat);
  if (!r || r->kind != kRecordPerson || r->kenoPending == 0) return;
  const Money old = r->bank;
  r->bank = MoneyAdd(r->bank, MakeMoney(static_cast<int32_t>(r->kenoPending), 0));
  r->kenoPending = 0;
  // The winnings count in the keno statistics, as the tickets' cost did.
  RecordBankChange(seat, &old, &r->bank, kGameKeno);
  SaveSeat(seat);
  CasinoRoomLink* link = GetRoomLink();
  // Repayment goes before promotion, because an open loan blocks a higher level. In both lines the
  // link is tested second, so the money and level change even when no room can show the dialog.
  if (NeedsLoanRepayment(seat, 0) && link) link->ShowRepayLoanDialog(r->name);
  if (PromoteCreditLevel(seat) && link) link->ShowCreditCardDialog(r->name);
  if (link && link->IsKenoTicketsDialogOpen()) link->RefreshKenoTickets();
}

int32_t Game::GetKenoInterval() const { return records_[0].kenoInterval; }

// ---- money in play ---------------------------------------------------------------

namespace {
constexpr const char* kMoneyReturnedCaption = "Money in Play";
}  // namespace

void Game::ReportJournalFailure() {
  // Told once; unlike saveFailureShown_, this flag is not cleared by a good save in SavePlayer.
  if (journalFailureShown_) return;
  journalFailureShown_ = true;
  ShowFileError(journal_.Path(), "the disk refused it", "The record of your money in play",
                "Play goes on; what is on a machine, in a pot or in a bet is safe until the program ends.");
}

// Notes in the journal the money that has left the bank but is still in play. It needs a seated
// person with a valid player file, because the file name is the key by which ReturnMoneyInPlay
// finds the entry.
void Game::HoldAside(const char* name, AsidePlace place, const Money& held, const Money& bankChange) {
  if (internet_ || !name) return;
  const PlayerRecord* r = FindRecordByName(name, 1);
  if (!r || PlayerFileNumber(r->fileName) < 0) return;
  if (!journal_.Hold(r->fileName, r->name, place, MoneyToCents(held), MoneyToCents(r->bank), MoneyToCents(bankChange)))
    ReportJournalFailure();
}

// Run at startup to settle what an interrupted game left in the journal. For each entry it checks
// the player file, works out the refund, notes it in the journal and then saves the bank. Messages
// are queued, as no room may be up yet.
void Game::ReturnMoneyInPlay() {
  if (internet_) return;
  const bool whole = journal_.Load();
  std::string told;
  // A copy, since dropping entries and saving players change the journal while the loop runs.
  const std::vector<AsideEntry> entries = journal_.Entries();
  auto record = std::make_unique<PlayerRecord>();
  for (const AsideEntry& e : entries) {
    if (LoadPlayerFile(FilePath(e.file.c_str()), record.get()) != FileLoad::kLoaded ||
        std::strncmp(record->name, e.name.c_str(), kNameSize) != 0) {
      // The file is gone or holds someone else now: nothing to return it to.
      DebugPrint("Money journal: %s no longer holds %s; entry dropped\n", e.file.c_str(), e.name.c_str());
      journal_.Drop(e.file);
      continue;
    }
    const int64_t saved = MoneyToCents(record->bank);
    // No value means the bank no longer fits the entry. Otherwise the refund may be negative: with
    // -30000 cents due and 12000 in the bank, the limit below makes it -12000 and the bank ends at
    // 0.
    const std::optional<int64_t> due = e.RefundFor(saved);
    // A hand's winnings go back out no further than the bank holds.
    const int64_t refund = due ? std::max(*due, -saved) : 0;
    if (refund == 0) {
      if (!due) DebugPrint("Money journal: %s was changed since; nothing returned\n", e.file.c_str());
      journal_.Drop(e.file);
      continue;
    }
    // The journal learns of the refund before the bank gets it, so a crash
    // in between returns it once, never twice.
    if (!journal_.Returned(e.file, saved, refund)) {
      ReportJournalFailure();
      // Without the note on disk nothing is paid out, and the entry is not dropped here.
      continue;
    }
    record->bank = MoneyFromCents(saved + refund);
    // Through the one save: the journal entry, done, is dropped with it.
    if (!SavePlayer(record.get(), e.file.c_str())) continue;
    char amount[32] = "$";
    // The sign is taken off for display; the text that follows says whether the money was returned
    // or taken back.
    const Money back = MoneyFromCents(refund < 0 ? -refund : refund);
    AppendMoneyText(amount, &back, false, true);
    told += refund > 0 ? "\n" + std::string(amount) + " back in " + e.name + "'s bank."
                       : "\n" + std::string(amount) + " won in a poker hand that was not finished taken back from " +
                             e.name + "'s bank.";
  }
  // Damage does not stop the refunds: the readable entries were handled above, and this notice is
  // queued ahead of the one listing the amounts.
  if (!whole) {
    const std::string path = journal_.Path();
    TellWhenShown([this, path] {
      TellFileError(path, "it is damaged",
                    "The record of money in play could not be read whole: the file " + path +
                        ". What could be read was returned to the banks.");
    });
  }
  if (told.empty()) return;
  TellWhenShown([this, told] {
    const std::string text =
        "The game ended while money was in play (credits on a machine, chips in a pot or bets not yet "
        "settled). It has been returned:" + told;
    // A reporter, if set, takes the place of the message box and gets the same caption and text.
    if (noticeReporter_) {
      noticeReporter_(kMoneyReturnedCaption, text);
      return;
    }
    ShowMessageBox(nullptr, text.c_str(), kMoneyReturnedCaption, host::MB_TASKMODAL);
  });
}

// ---- chat settings -------------------------------------------------------------

void Game::LoadChatSettings(ChatSettings* out) { LoadChatSettingsFile(FilePath(kChatSettingsFileName), out); }

void Game::SaveChatSettings(const ChatSettings* in) {
  std::string error;
  // A null argument is ignored. A failed save goes to the debug output and is not shown to the
  // player.
  if (in && !SaveChatSettingsFile(*in, FilePath(kChatSettingsFileName), &error)) {
    DebugPrint("Chat settings not saved: %s\n", error.c_str());
  }
}
