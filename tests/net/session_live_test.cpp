// The session against a live table server started by the test: the waiting
// room reaches the test table, another player joins and leaves, leaving the
// table comes back to the waiting room, and a server that goes away or never
// answers ends on the casino floor with the offline records as they were.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/RoomNumbers.h"
#include "floor/Room0.h"
#include "net/LedgerVELK.h"
#include "net/NetHooks.h"
#include "net/RoomVELK.h"
#include "net/VELK.h"
#include "net/client/NetClient.h"
#include "platform/host/WinMessages.h"
#include "platform/system/StartupValues.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/client/net_support.h"

namespace {

std::vector<std::string> g_boxes;
int32_t RecordBox(const char* text, const char* caption, uint32_t) {
  g_boxes.push_back(std::string(caption) + ": " + text);
  return host::IDOK;
}

const RoomTableEntry kRooms[] = {
    {kRoomCasinoFloor, "casino floor", BuildCasinoFloor},
    {kRoomNetworkWaiting, "network waiting room", BuildNetworkWaitingRoom},
    {kRoomNetTestTable, "test table", BuildNetTestRoom},
};

constexpr int32_t kFrameLimit = 900;  // 15 s of frames at most, on the wall clock

class SessionLiveTest : public characters_test::CharacterWorld {
 protected:
  SessionLiveTest() {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    CasinoRoom::SetMessageBoxHook(RecordBox);
    netplay::InstallSessionHooks();
    VELK::SetLibraryFolder(nettest::BuildDir());
    g_boxes.clear();
    std::ofstream(Startup().programFolder + "quarro4.ini") << "[Settings]\nNetUser=Alice\nNetTable=Ledger Test $25\n";
    People(1);
    game_->GetPlayerRecord(0)->bank = Money{1234, 56};
    before_.resize(sizeof(PlayerRecord) * 8);
    std::memcpy(before_.data(), game_->GetPlayerRecords(), before_.size());
  }
  ~SessionLiveTest() override {
    netplay::RemoveSessionHooks();
    VELK::SetLibraryFolder("");
    CasinoRoom::SetMessageBoxHook(nullptr);
    Startup().netServer.clear();
  }
  void StartServer() {
    std::string why;
    ASSERT_TRUE(server_.Start(folder_.Path() + "/bank.db", {}, &why)) << why;
    Startup().netServer = "127.0.0.1:" + std::to_string(server_.Port());
  }
  bool ReachRoom(int32_t room) {
    return RunUntil([&] { return game_->GetCurrentRoom() == room && game_->GetRequestedRoom() == -1; }, kFrameLimit) <
           kFrameLimit;
  }
  bool RecordsAsBefore() const { return std::memcmp(before_.data(), game_->GetPlayerRecords(), before_.size()) == 0; }
  bool Said(const std::string& box) const { return std::find(g_boxes.begin(), g_boxes.end(), box) != g_boxes.end(); }

  nettest::ServerProcess server_;
  std::vector<uint8_t> before_;
};

TEST_F(SessionLiveTest, TheWaitingRoomSeatsThePlayerAtTheTestTableAndLeavingComesBack) {
  StartServer();
  game_->RequestRoom(kRoomNetworkWaiting);
  ASSERT_TRUE(ReachRoom(kRoomNetTestTable)) << "room " << game_->GetCurrentRoom();
  VELK* session = VELK::Current();
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(game_->IsInternetMode());
  EXPECT_STREQ(session->PlayerName(session->GetMyPlayerNumber()), "Alice");
  ASSERT_NE(LedgerVELK::Current(), nullptr);
  EXPECT_EQ(LedgerVELK::Current()->Option(), "Ledger Test $25");
  EXPECT_TRUE(Said("Create Bank Account?: Welcome to Tavlo Internet Casino. I cannot find a bank account for you. "
                   "Shall I create one with $5000 in it?"));
  EXPECT_EQ(session->GetOnlineBank(), 5000);

  // Another player sits down at the same table, then goes.
  net::NetClient bob;
  net::ConnectRequest request;
  request.port = server_.Port();
  request.user = "Bob";
  request.game = net::GameKind::kLedger;
  ASSERT_TRUE(bob.Connect(request));
  auto bobPresent = [&] {
    for (int32_t p = 0; p < VELK::kPlayers; ++p)
      if (session->IsPlayerPresent(p) && std::strcmp(session->PlayerName(p), "Bob") == 0) return true;
    return false;
  };
  EXPECT_LT(RunUntil(bobPresent, kFrameLimit), kFrameLimit);
  bob.Close();
  EXPECT_LT(RunUntil([&] { return !bobPresent(); }, kFrameLimit), kFrameLimit);

  // Leaving the table asks for the floor, which is the waiting room online.
  game_->RequestRoom(kRoomCasinoFloor);
  ASSERT_TRUE(ReachRoom(kRoomNetworkWaiting));
  EXPECT_EQ(VELK::Current(), session) << "the session lives on, reset";
  EXPECT_EQ(session->GetGame(), nullptr);
  // The seat is given up and a new one found: the table is reached again.
  ASSERT_TRUE(ReachRoom(kRoomNetTestTable));
  game_->EndInternetSession();
  game_->RequestRoom(kRoomCasinoFloor);
  ASSERT_TRUE(ReachRoom(kRoomCasinoFloor));
  EXPECT_EQ(VELK::Current(), nullptr);
  EXPECT_FALSE(game_->IsInternetMode());
  EXPECT_TRUE(RecordsAsBefore());
}

TEST_F(SessionLiveTest, AServerThatGoesAwayAtTheTableEndsOnTheFloorWithTheRecordsRestored) {
  StartServer();
  game_->RequestRoom(kRoomNetworkWaiting);
  ASSERT_TRUE(ReachRoom(kRoomNetTestTable));
  server_.Stop(SIGKILL);
  ASSERT_TRUE(ReachRoom(kRoomCasinoFloor)) << "room " << game_->GetCurrentRoom();
  EXPECT_TRUE(Said("Network Error: The connection to the table server was lost."));
  EXPECT_EQ(VELK::Current(), nullptr);
  EXPECT_TRUE(RecordsAsBefore());
}

TEST_F(SessionLiveTest, NoServerIsSaidPlainlyAndThePlayerStaysOffline) {
  // A port that was a server's a moment ago: nothing listens there now.
  StartServer();
  const uint16_t port = server_.Port();
  server_.Stop(SIGKILL);
  game_->RequestRoom(kRoomNetworkWaiting);
  ASSERT_TRUE(ReachRoom(kRoomCasinoFloor));
  EXPECT_TRUE(Said("Network Error: No table server answers at 127.0.0.1:" + std::to_string(port) + "."));
  EXPECT_EQ(VELK::Current(), nullptr);
  EXPECT_FALSE(game_->IsInternetMode());
  EXPECT_TRUE(RecordsAsBefore());
}

}  // namespace
