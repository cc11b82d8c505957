/*
 * Runs the casino game in-process on a headless host so that tests can sign players in, press
 * dialog buttons and inspect player files. Construction sets the startup values, installs the
 * host, then builds the application and the game and enters room 9000; destruction undoes this in
 * reverse. Input helpers send events straight to the game and then step one frame, so their effect
 * can be checked on return. File helpers work on names inside Folder(), while message box answers
 * go through the host's script driver.
 */
#include "tests/players/PlayersWorld.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "casino/CasinoRoom.h"
#include "casino/dialogs/WizardDialog.h"
#include "casino/records/PlayerFile.h"
#include "framework/qorEvent.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"
#include "platform/system/StartupValues.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"

namespace playerstest {
namespace {

qorRoom* BuildCasinoRoom() { return new CasinoRoom(); }

// All five ids share one builder, so changing rooms here changes the id but not the type of room
// built.
const RoomTableEntry kRooms[] = {
    {0, "Blackjack", BuildCasinoRoom}, {3, "Pai Gow Poker", BuildCasinoRoom}, {5, "Roulette", BuildCasinoRoom},
    {9000, "Casino floor", BuildCasinoRoom}, {9004, "End", BuildCasinoRoom},
};

// Null while no application exists: LastLogin then returns an empty string and SetLastLogin does
// nothing.
IniFile* Settings() { return GetApplication() ? GetApplication()->GetSettings() : nullptr; }

}  // namespace

PlayersWorld::PlayersWorld() : folder_("tavlo-players-") {
  Startup().programFolder = Folder();
  Startup().dataFolder = TAVLO_DATA_DIR "/";
  Startup().cdDriveLetter = 0;
  Startup().dataOnHardDisk = 1;
  // The host has to be in place before the first Frame, which Enter may call below and which
  // sleeps on it.
  harness::InstallHeadlessHost();
  app_ = std::make_unique<harness::HarnessApplication>(false);
  Game::SetRoomTable(kRooms, std::size(kRooms));
  game_ = std::make_unique<Game>();
  game_->SetFileFolder(Folder());
  // Set before Enter steps the game, so errors from the first frames are collected too. The
  // callback holds this; the destructor drops game_ while fileErrors_ is still alive.
  game_->SetFileErrorReporter(
      [this](const std::string& path, const std::string& reason) { fileErrors_.push_back(path + ": " + reason); });
  Enter(9000);
  // Message boxes are answered as a headless script answers them (unanswered:
  // OK, No or Cancel), never waited on.
  Answers("");
}

// The long bank entry switch is outside this object, so it is turned off for the next test. The
// game goes before the room table it was given, and the host goes last.
PlayersWorld::~PlayersWorld() {
  players::SetLongBankEntry(false);
  game_.reset();
  Game::SetRoomTable(nullptr, 0);
  app_.reset();
  host::Host::Uninstall();
}

std::string PlayersWorld::FilePath(int32_t n) const { return Folder() + PlayerFileName(n); }

void PlayersWorld::Frame() {
  host::Host::Get()->Sleep(17);
  game_->Step();
}

// Allows a requested room up to 10 frames to become current; if it already is, no frame runs. A
// failed assertion returns from this function only, so the caller carries on.
void PlayersWorld::Enter(int32_t room) {
  game_->RequestRoom(room);
  for (int i = 0; i < 10 && game_->GetCurrentRoom() != room; ++i) Frame();
  ASSERT_EQ(game_->GetCurrentRoom(), room);
}

// Starts from the InitPlayer defaults and overwrites the fields tests care about. The record is
// returned even if saving fails, which is reported as a non-fatal failure.
PlayerRecord PlayersWorld::WritePlayer(int32_t n, const char* name, int32_t dollars, int8_t look) {
  PlayerRecord r;
  game_->InitPlayer(-1, &r);
  r.kind = kRecordPerson;
  r.figureType = kFigureHuman;
  CopyRecordText(r.name, kNameSize, name);
  CopyRecordText(r.fileName, kFileNameSize, PlayerFileName(n).c_str());
  CopyRecordText(r.cardText, kCardTextSize, "7777  0001  0002  0003");
  // The signed argument is stored as an unsigned byte, so a look of -1 becomes 255.
  r.look = static_cast<uint8_t>(look);
  r.bank = MakeMoney(dollars, 0);
  EXPECT_TRUE(SavePlayerFile(r, FilePath(n)));
  return r;
}

void PlayersWorld::WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(Folder() + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened gives an empty vector, just as an empty file does; Exists tells them
// apart.
std::vector<uint8_t> PlayersWorld::ReadBytes(const std::string& name) const {
  std::ifstream in(Folder() + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool PlayersWorld::Exists(const std::string& name) const { return std::filesystem::exists(Folder() + name); }

PlayerRecord PlayersWorld::LoadPlayer(int32_t n) {
  PlayerRecord r;
  EXPECT_EQ(LoadPlayerFile(FilePath(n), &r), FileLoad::kLoaded) << PlayerFileName(n);
  return r;
}

std::string PlayersWorld::LastLogin() {
  char value[32] = "";
  if (IniFile* ini = Settings()) ini->GetString(players::kLastLoginKey, "", value, sizeof value);
  return value;
}

void PlayersWorld::SetLastLogin(const char* name) {
  if (IniFile* ini = Settings()) ini->PutString(players::kLastLoginKey, name);
}

players::LoginDialog* PlayersWorld::Open(players::SignInMode mode, PlayerRecord* target,
                                         players::LoginDialog::CommitAction action) {
  players::LoginDialog* dialog = players::ShowSignInDialog(mode, target, std::move(action));
  Frame();
  return dialog;
}

// Takes a point relative to the dialog's top left corner: with the dialog at (100, 50), (20, 10)
// is sent as (120, 60). Both events use the point computed beforehand, so the release lands where
// the press did.
void PlayersWorld::Click(int32_t x, int32_t y, int32_t modifiers) {
  players::LoginDialog* d = Dialog();
  ASSERT_NE(d, nullptr);
  const int32_t sx = d->GetLeft() + x, sy = d->GetTop() + y;
  harness::SendMouse(*game_, MOUSE_DOWN, sx, sy, MOD_LEFT_BUTTON | modifiers);
  harness::SendMouse(*game_, MOUSE_UP, sx, sy, MOD_LEFT_BUTTON | modifiers);
  Frame();
}

void PlayersWorld::ClickButton(int32_t index) {
  players::LoginDialog* d = Dialog();
  ASSERT_NE(d, nullptr);
  qorButton* b = d->GetButton(index);
  const qorRECT& r = b->GetRect();
  Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // A player created in sign-in mode is walked through the setup wizard (its
  // own tests drive it): here it is finished at once with its Done button.
  if (WizardDialog* wizard = GetWizardDialog()) {
    qorButton* done = wizard->GetButton(WizButton::kDone);
    const qorRECT& d = done->GetRect();
    // Click measures from Dialog(), so the wizard's button centre is worked out here from the
    // wizard's own corner.
    const int32_t sx = wizard->GetLeft() + (d.left + d.right) / 2, sy = wizard->GetTop() + (d.top + d.bottom) / 2;
    harness::SendMouse(*game_, MOUSE_DOWN, sx, sy, MOD_LEFT_BUTTON);
    harness::SendMouse(*game_, MOUSE_UP, sx, sy, MOD_LEFT_BUTTON);
    Frame();
    ++wizardsFinished_;
  }
}

void PlayersWorld::Type(const std::string& text) {
  // The cast keeps characters above 127 positive: byte 0xE9 is sent as 233, not -23 where char is
  // signed. The whole text goes out before the single frame.
  for (char c : text) harness::SendKey(*game_, KEY_CHAR, static_cast<uint8_t>(c), 0);
  Frame();
}

void PlayersWorld::Backspace(int32_t times) {
  for (int32_t i = 0; i < times; ++i) harness::SendKey(*game_, KEY_CHAR, 8, 0);
  Frame();
}

// Turns each word into a script line: "yes no" becomes "answer yes" and "answer no". The cast
// below relies on the headless host installed by the constructor.
void PlayersWorld::Answers(const std::string& answers) {
  std::istringstream words(answers);
  std::string script, word;
  while (words >> word) script += "answer " + word + "\n";
  auto* h = static_cast<host::HeadlessHost*>(host::Host::Get());
  // A fresh driver each time: the answers of a finished script are not read again.
  h->Script() = host::ScriptDriver();
  std::string error;
  ASSERT_TRUE(h->Script().Load(script, "answers.tvs", error)) << error;
  h->Script().Run(h->Milliseconds(), h->Queue(), *h);
}

std::string PlayersWorld::LastMessage() {
  return static_cast<host::HeadlessHost*>(host::Host::Get())->Script().LastMessage();
}

// Returns no rows both when no dialog is open and when its list is empty.
std::vector<std::string> PlayersWorld::Rows() {
  std::vector<std::string> names;
  if (!Dialog()) return names;
  for (int32_t i = 0; i < Dialog()->GetList()->GetCount(); ++i) names.push_back(Dialog()->GetList()->TextAt(i));
  return names;
}

}  // namespace playerstest
