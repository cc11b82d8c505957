// The sign-in dialog's side of the player files: the list, the exclusions, the
// count, free names, creating and deleting a player.

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <strings.h>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/WizardDialog.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/MBDialog.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "players/LoginDialog.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"
#include "players/LoginPictureScroll.h"

namespace players {
namespace {

constexpr const char* kDuplicateName = "This name is already used. Please choose another.";
constexpr const char* kDuplicateNameCaption = "Duplicate Name";
constexpr const char* kInvalidName =
    "You must enter a name, or select a name from the list, to create or sign-in a player.";
constexpr const char* kInvalidNameCaption = "Invalid Name";
constexpr const char* kTooMany =
    "There are too many players to create another.  Delete an old player in order to create a new one.";
constexpr const char* kTooManyCaption = "New Player";
constexpr const char* kCannotCreate = "Unable to create the new player.";
constexpr const char* kCannotCreateCaption = "Error";
constexpr int32_t kBlackjackRoom = 0;
constexpr int32_t kPaiGowRoom = 3;
constexpr int32_t kPaiGowSameNameLimit = 2;

void Tell(const char* text, const char* caption) { ShowMessageBox(nullptr, text, caption, host::MB_TASKMODAL); }

IniFile* Settings() {
  VApplication* app = GetApplication();
  return app ? app->GetSettings() : nullptr;
}

std::string Folder() {
  Game* game = GetCasinoGame();
  return game ? game->GetFileFolder() : std::string();
}

/// A name the sign-in could have made: it starts with a letter or digit and holds
/// no control characters. A file of the right size holding anything else is
/// damaged; it is left as it is and offered to nobody.
bool IsReadableName(const char* name) {
  const auto first = static_cast<unsigned char>(name[0]);
  if (!first || !std::isalnum(first)) return false;
  for (const char* c = name; *c; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace

void LoginDialog::FillPlayerList() {
  list_->RemoveAllRows();
  bool named[kPlayerFileCount] = {};
  ForEachPlayerFile(Folder(), [this, &named](int32_t n, const PlayerRecord& record) {
    // A record without a name (a damaged file) has nobody to sign in as.
    if (!record.name[0]) {
      DebugPrint("Player file %d holds no name; not listed\n", n);
      return;
    }
    if (!IsReadableName(record.name)) {
      DebugPrint("Player file %d holds no readable name (a damaged file); not listed\n", n);
      return;
    }
    named[n] = true;
    if (!IsListExcluded(record.name, record.bank.dollars)) list_->AddPlayerRow(record);
  });
  list_->SortRows(CompareRowNames);
  TellUnreadablePlayerFiles(named);
}

void LoginDialog::TellUnreadablePlayerFiles(const bool named[kPlayerFileCount]) {
  // Each file that is there but holds no player is told once a run: it is
  // left as it is (it may be a player's only copy), and nobody is left to
  // wonder where its player went.
  static std::set<std::string> told;
  std::string files;
  for (int32_t n = 0; n < kPlayerFileCount; ++n) {
    const std::string path = Folder() + PlayerFileName(n);
    struct stat st;
    if (named[n] || ::lstat(path.c_str(), &st) != 0 || !told.insert(path).second) continue;
    files += (files.empty() ? "" : ", ") + PlayerFileName(n);
  }
  if (files.empty()) return;
  const std::string text = "These player files could not be read, so their players are not listed: " + files +
                           ".\nThe files are left as they are.";
  Tell(text.c_str(), kFileErrorCaption);
}

int32_t LoginDialog::IsListExcluded(const char* name, int32_t bankDollars) {
  if (signIn_) return 0;
  Game* game = GetCasinoGame();
  if (!game) return 0;
  const int32_t tournament = IsTournamentRunning();
  if (IsSeated(name)) {
    if (tournament) return 1;
    if (strcasecmp(name, working_.name) == 0 && working_.kind == kRecordPerson) return 0;
    const int32_t room = game->GetCurrentRoom();
    if (room == kBlackjackRoom) return 0;
    if (room == kPaiGowRoom) {
      int32_t same = 0;
      for (int32_t s = 0; s < kSeatCount; ++s) {
        const PlayerRecord* r = SeatRecord(s);
        if (r && r->kind == kRecordPerson && std::strncmp(r->name, name, kNameSize) == 0) ++same;
      }
      return same == kPaiGowSameNameLimit ? 1 : 0;
    }
    return 1;
  }
  if (!tournament) return 0;
  const CasinoRoom* room = GetCasinoRoom();
  return room && bankDollars < room->GetTournamentLevel() ? 1 : 0;
}

const PlayerRecord* LoginDialog::SeatRecord(int32_t seat) const {
  // While the game options dialog is open its working records are the seats.
  if (CasinoGameDialog* options = GetCasinoGameDialog()) return options->GetPlayerRecord(seat);
  Game* game = GetCasinoGame();
  return game ? game->GetPlayerRecord(seat) : nullptr;
}

bool LoginDialog::IsSeated(const char* name) const {
  if (CasinoGameDialog* options = GetCasinoGameDialog()) return options->IsNameSeated(name) != 0;
  Game* game = GetCasinoGame();
  return game && game->IsPlayerSeated(name, 1);
}

int32_t LoginDialog::IsNameInUse() {
  const char* typed = nameBox_->GetText();
  if (RowIndexOf(typed) >= 0) return 1;
  Game* game = GetCasinoGame();
  return game && game->IsPlayerSeated(typed, 1) ? 1 : 0;
}

int32_t LoginDialog::CountPlayerFiles() {
  int32_t count = 0;
  ForEachPlayerFile(Folder(), [&count](int32_t, const PlayerRecord&) { ++count; });
  return count;
}

bool LoginDialog::NextFreeFileName() {
  newFileName_[0] = 0;
  newFileStem_[0] = 0;
  Game* game = GetCasinoGame();
  // Any file that exists, whatever it holds, keeps its name.
  const int32_t n = game ? game->FreePlayerFileNumber() : -1;
  if (n < 0) return false;
  const std::string name = PlayerFileName(n);
  CopyRecordText(newFileName_, kFileNameSize, name.c_str());
  CopyRecordText(newFileStem_, kFileNameSize, name.substr(0, name.size() - 4).c_str());
  return true;
}

int32_t LoginDialog::CreatePlayer() {
  Game* game = GetCasinoGame();
  if (!game) return 0;
  const char* typedBank = bankBox_->GetText();
  const bool defaultBank = bankGroup_->GetCheckedValue() != BankRadioButton::kOther || !typedBank[0];

  PlayerRecord record;
  game->InitPlayer(-1, &record);
  CopyRecordText(record.name, kNameSize, nameBox_->GetText());
  CopyRecordText(record.cardText, kCardTextSize, cardNumber_);
  if (IsStandardPicture() || !chooser_) record.faceName[0] = 0;
  else CopyRecordText(record.faceName, kFaceNameSize, chooser_->SavedFaces()[chooser_->GetIndex()].c_str());
  record.look = static_cast<uint8_t>(chooser_ ? chooser_->GetIndex() : 0);
  record.kind = kRecordPerson;
  record.figureType = kFigureHuman;
  record.creditLevel = 0;
  int32_t dollars = kStartingBank;
  if (!defaultBank) {
    // The box holds at most ten digits; the bank never passes the casino's cap.
    const long long typed = std::strtoll(typedBank, nullptr, 10);
    dollars = static_cast<int32_t>(typed > kOfflineBankCap ? kOfflineBankCap : typed);
  }
  record.bank = MakeMoney(dollars, 0);

  if (!NextFreeFileName()) return 0;
  CopyRecordText(record.fileName, kFileNameSize, newFileName_);
  // Written through the atomic writer: a failure is told ("File Error") and
  // leaves no half-written file behind.
  if (!game->SavePlayer(&record, newFileName_)) return 0;

  const int8_t seat = working_.seat;
  Character* link = working_.character;
  working_ = record;
  working_.seat = seat;
  working_.character = link;
  // A new player is walked through the setup wizard on the working copy.
  if (signIn_ && !GetWizardDialog()) ShowWizardDialog(&working_, &LoginDialog::FinishAfterWizard);
  return 1;
}

int32_t LoginDialog::DeletePlayerFile(const char* name) {
  Game* game = GetCasinoGame();
  if (!game) return 0;
  char path[kFileNameSize] = "";
  game->FindPlayerFile(name, path);
  if (!path[0]) return 0;
  if (IniFile* ini = Settings()) {
    char last[kLastLoginLength] = "";
    ini->GetString(kLastLoginKey, "", last, sizeof last);
    if (std::strcmp(last, name) == 0) ini->PutString(kLastLoginKey, "");
  }
  if (LoginListText* row = SelectedRow()) list_->RemoveRowByIndex(row->GetIndex());
  if (std::remove(game->FilePath(path).c_str()) != 0) DebugPrint("Player file %s not deleted\n", path);
  return 1;
}

int32_t LoginDialog::AddPlayer() {
  const char* typed = nameBox_->GetText();
  if (IsNameInUse()) {
    Tell(kDuplicateName, kDuplicateNameCaption);
    return 0;
  }
  const unsigned char first = static_cast<unsigned char>(typed[0]);
  if (!first || !(std::isalnum(first))) {
    Tell(kInvalidName, kInvalidNameCaption);
    return 0;
  }
  if (CountPlayerFiles() >= kPlayerFileCount) {
    Tell(kTooMany, kTooManyCaption);
    return 0;
  }
  if (!CreatePlayer()) {
    Tell(kCannotCreate, kCannotCreateCaption);
    return 0;
  }
  list_->AddPlayerRow(working_);
  SortAndSelect(working_.name);
  return 1;
}

void LoginDialog::SortAndSelect(const char* name) {
  const std::string keep = name;
  list_->SortRows(CompareRowNames);
  const int32_t row = RowIndexOf(keep.c_str());
  if (row >= 0) list_->SelectIndex(row);
}

}  // namespace players
