/*
 * Runs a headless game in which every room is a FakeRoom, and lets tests step it, change rooms and
 * put players in seats or on file. The host, folder, application and room table must be in place
 * before the game is built, and the game is the first to go at the end. The game and the file
 * helpers share one temporary folder, so a record saved by a helper lies where the game looks.
 */
#include "tests/casino/CasinoTestSupport.h"

#include <fstream>
#include <iterator>

#include "platform/host/Host.h"
#include "platform/system/StartupValues.h"

namespace casinotest {

FakeRoom* FakeRoom::current = nullptr;

FakeRoom::FakeRoom() { current = this; }
FakeRoom::~FakeRoom() {
  // A newer room may already have taken over the pointer, so a room clears it only while it is
  // still the one named.
  if (current == this) current = nullptr;
}

namespace {
qorRoom* BuildFake() { return new FakeRoom(); }

const RoomTableEntry kTestRooms[] = {
    {0, "Blackjack", BuildFake},    {1, "Craps", BuildFake},       {2, "Keno", BuildFake},
    {3, "Pai Gow Poker", BuildFake}, {4, "Poker", BuildFake},       {5, "Roulette", BuildFake},
    {6, "Slots", BuildFake},        {7, "Video Poker", BuildFake}, {8, "Horse Racing", BuildFake},
    {9, "Diziz Adizid", BuildFake}, {10, "Doro Vezad", BuildFake}, {11, "Dovur ode Rova", BuildFake},
    {12, "Sync Viewer", BuildFake}, {9000, "Casino floor", BuildFake}, {9002, "Intro", BuildFake},
    {9004, "End", BuildFake},       {9006, "Credits", BuildFake},  {9008, "Network", BuildFake},
    {9014, "First choice", BuildFake},
};
}  // namespace

GameTest::GameTest() {
  harness::InstallHeadlessHost();
  folder_ = std::make_unique<harness::TempProgramFolder>("casino_game");
  app_ = std::make_unique<harness::HarnessApplication>(false);
  Game::SetRoomTable(kTestRooms, std::size(kTestRooms));
  Rebuild();
  Enter(kRoomCasinoFloor);
}

void GameTest::Rebuild() { Rebuild([] {}); }

void GameTest::Rebuild(const std::function<void()>& between) {
  game_.reset();
  // Runs with no game alive, so files or startup values changed here are met only by the new game.
  between();
  game_ = std::make_unique<Game>();
  game_->SetFileFolder(Folder());
  game_->SetFileErrorReporter([this](const std::string& path, const std::string& reason) {
    fileErrors_.push_back(path + ": " + reason);
  });
}

GameTest::~GameTest() {
  game_.reset();
  app_.reset();
  Game::SetRoomTable(nullptr, 0);
  folder_.reset();
  // Startup values are global and would carry over into the next test.
  Startup().dataOnHardDisk = 0;
  Startup().lowMemory = 0;
  host::Host::Uninstall();
}

std::string GameTest::Folder() const { return folder_->Path() + "/"; }

void GameTest::Frame() {
  host::Host::Get()->Sleep(17);
  game_->Step();
}

void GameTest::Enter(int32_t room) {
  game_->RequestRoom(room);
  for (int i = 0; i < 10 && game_->GetCurrentRoom() != room; ++i) Frame();
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(game_->GetCurrentRoom(), room);
}

PlayerRecord* GameTest::Seat(int32_t seat, const char* name, int8_t kind, int32_t dollars, int32_t fileNumber) {
  PlayerRecord* r = game_->GetPlayerRecord(seat);
  // Comes first, because the fields below are set over its defaults.
  game_->InitPlayer(seat, nullptr);
  r->kind = kind;
  CopyRecordText(r->name, kNameSize, name);
  // A negative number leaves the file name as InitPlayer set it.
  if (fileNumber >= 0) CopyRecordText(r->fileName, kFileNameSize, PlayerFileName(fileNumber).c_str());
  r->figureType = kind == kRecordPerson ? kFigureHuman : 3;
  r->bank = MakeMoney(dollars, 0);
  return r;
}

PlayerRecord GameTest::OnFile(const char* name, int32_t dollars, int32_t fileNumber) {
  PlayerRecord r;
  game_->InitPlayer(0, &r);
  r.kind = kRecordPerson;
  r.seat = -1;
  CopyRecordText(r.name, kNameSize, name);
  CopyRecordText(r.fileName, kFileNameSize, PlayerFileName(fileNumber).c_str());
  r.bank = MakeMoney(dollars, 0);
  EXPECT_TRUE(SavePlayerFile(r, Folder() + PlayerFileName(fileNumber)));
  return r;
}

PlayerRecord GameTest::LoadFile(int32_t fileNumber) {
  PlayerRecord r;
  EXPECT_EQ(LoadPlayerFile(Folder() + PlayerFileName(fileNumber), &r), FileLoad::kLoaded) << fileNumber;
  return r;
}

std::vector<uint8_t> GameTest::ReadBytes(const std::string& name) const {
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream in(Folder() + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace casinotest
