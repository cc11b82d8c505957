// The chat through a live table server started by the test: the program (Alice,
// at the test table with its chat window and balloons) and a second client at
// the same table (Bob) exchange lines both ways; a line longer than any program
// sends arrives cut; a flood gets only the table's rate through while a
// computer player goes on playing; the game buy-in leaves the store's total as
// it was.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/RoomNumbers.h"
#include "floor/Room0.h"
#include "framework/controls/EditBox.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "net/LedgerVELK.h"
#include "net/NetHooks.h"
#include "net/RoomVELK.h"
#include "net/VELK.h"
#include "net/chat/ChatBalloon.h"
#include "net/chat/ChatLog.h"
#include "net/chat/ChatText.h"
#include "net/chat/ControlsDialog.h"
#include "net/client/LedgerBot.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "platform/host/WinMessages.h"
#include "platform/system/StartupValues.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/client/net_support.h"

namespace {

int32_t AnswerOk(const char*, const char*, uint32_t) { return host::IDOK; }

const RoomTableEntry kRooms[] = {
    {kRoomCasinoFloor, "casino floor", BuildCasinoFloor},
    {kRoomNetworkWaiting, "network waiting room", BuildNetworkWaitingRoom},
    {kRoomNetTestTable, "test table", BuildNetTestRoom},
};

constexpr int32_t kFrameLimit = 900;  // 15 s of frames at most, on the wall clock

// The service's chat notices Bob's library hands on.
std::mutex g_noticeLock;
std::vector<std::string> g_notices;
void OnNotice(const char* text, int32_t) {
  std::lock_guard l(g_noticeLock);
  g_notices.emplace_back(text);
}

class ChatLiveTest : public characters_test::CharacterWorld {
 protected:
  ChatLiveTest() {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    CasinoRoom::SetMessageBoxHook(AnswerOk);
    netplay::InstallSessionHooks();
    VELK::SetLibraryFolder(nettest::BuildDir());
    std::ofstream(Startup().programFolder + "quarro4.ini") << "[Settings]\nNetUser=Alice\nNetTable=Ledger Test $25\n";
    People(1);
    g_notices.clear();
  }
  ~ChatLiveTest() override {
    bob_.Close();
    game_->EndInternetSession();
    netplay::RemoveSessionHooks();
    VELK::SetLibraryFolder("");
    CasinoRoom::SetMessageBoxHook(nullptr);
    Startup().netServer.clear();
  }
  /// The server, Alice at the test table, and Bob beside her.
  void SitDown() {
    std::string why;
    ASSERT_TRUE(server_.Start(folder_.Path() + "/bank.db", {"--decision-ms", "2000"}, &why)) << why;
    Startup().netServer = "127.0.0.1:" + std::to_string(server_.Port());
    game_->RequestRoom(kRoomNetworkWaiting);
    ASSERT_LT(RunUntil([&] { return VELK::Current() && VELK::Current()->GetChatLog(); }, kFrameLimit), kFrameLimit);
    session_ = VELK::Current();
    bob_.SetChatCallback(OnNotice);
    ASSERT_TRUE(bob_.Connect(Request("Bob")));
    ASSERT_TRUE(nettest::WaitFor([&] { return bob_.Status() >= 1; }, 5000));
    ASSERT_LT(RunUntil([&] { return Present("Bob") >= 0; }, kFrameLimit), kFrameLimit);
    alice_ = session_->GetMyPlayerNumber();
    bob_.Status();  // runs the library's waiting callbacks
  }
  net::ConnectRequest Request(const char* user) const {
    net::ConnectRequest r;
    r.port = server_.Port();
    r.user = user;
    r.game = net::GameKind::kLedger;
    return r;
  }
  int32_t Present(const char* name) const {
    for (int32_t p = 0; p < VELK::kPlayers; ++p)
      if (session_->IsPlayerPresent(p) && std::strcmp(session_->PlayerName(p), name) == 0) return p;
    return -1;
  }
  void BobSays(const std::string& text) {
    std::vector<uint8_t> payload(text.begin(), text.end());
    payload.push_back(0);
    const auto frame = net::EncodeFrame(net::kChatText, payload.data(), payload.size());
    ASSERT_TRUE(bob_.SendFrame(frame.data(), frame.size()));
  }
  /// Lines that reached Bob from `from` (his library's queue emptied).
  std::vector<std::string> BobHeard(int32_t from) {
    uint8_t buffer[net::kPeekBufferSize];
    while (bob_.CheckForAny() == 0) {
      bool got = false;
      for (int32_t p = 0; p < VELK::kPlayers; ++p) {
        const int n = bob_.Peek(buffer, sizeof buffer, p);
        if (n < 0) continue;
        bob_.Recv(buffer, n, p);
        got = true;
        if (buffer[net::kTypeOffset] == net::kChatText)
          heard_[p].emplace_back(reinterpret_cast<const char*>(buffer + net::kFrameHeaderSize));
      }
      if (!got) break;
    }
    return heard_[from];
  }
  std::vector<std::string> Rows() {
    ChatLog* log = session_->GetChatLog();
    std::vector<std::string> rows;
    for (int32_t i = 0; i < ChatLog::kRows; ++i)
      if (log->RowText(i)[0]) rows.emplace_back(log->RowText(i));
    return rows;
  }
  int32_t RowsFrom(const std::string& prefix) {
    int32_t n = 0;
    for (const auto& r : Rows()) n += r.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  void Key(uint8_t key) {
    qorEvent e;
    e.type = KEY_CHAR;
    e.key = key;
    if (qorFeature* focus = GetGame()->GetFocus()) focus->HandleEvent(&e);
    else session_->GetChatLog()->HandleEvent(&e);
  }
  int64_t StoreTotal(net::NetClient& auditor) {
    auditor.SendControl(net::kAudit, net::ParamBuilder().Payload());
    const auto p = auditor.WaitControl(net::kAudit, 20'000);
    return std::stoll("0" + net::GetStringParameter(p.data(), p.size(), "TOTAL"));
  }

  nettest::ServerProcess server_;
  VELK* session_ = nullptr;
  int32_t alice_ = 0;
  net::NetClient bob_;
  std::vector<std::string> heard_[VELK::kPlayers];
};

TEST_F(ChatLiveTest, ALineTypedAtOneTableReachesTheOtherWindowAndBalloon) {
  SitDown();
  const int32_t bob = Present("Bob");
  // The server tells the table who sat down.
  EXPECT_LT(RunUntil([&] { return RowsFrom("Bob sat down at the table.") == 1; }, kFrameLimit), kFrameLimit);
  BobSays("Hello Alice");
  ASSERT_LT(RunUntil([&] { return RowsFrom("Bob: Hello Alice") == 1; }, kFrameLimit), kFrameLimit);
  ChatBalloon* balloon = session_->GetChatBalloon(bob);
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->IsVisible());
  EXPECT_STREQ(balloon->Text()->GetText(), "Hello Alice");
  // Alice types her answer; Bob's program gets it, with its end, from her.
  Key(13);
  for (char c : std::string("Hi Bob")) Key(static_cast<uint8_t>(c));
  Key(13);
  EXPECT_TRUE(nettest::WaitFor([&] { return !BobHeard(alice_).empty(); }, 5000));
  EXPECT_EQ(BobHeard(alice_), std::vector<std::string>{"Hi Bob"});
  EXPECT_EQ(RowsFrom("Alice: Hi Bob"), 1) << "shown once, not again from the server";
  // A line longer than any program sends arrives cut to the longest.
  BobSays(std::string(300, 'x'));
  ASSERT_LT(RunUntil([&] { return RowsFrom("Bob: xxx") == 1; }, kFrameLimit), kFrameLimit);
  EXPECT_EQ(std::string(balloon->Text()->GetText()), std::string(chat::kMaxSentLine, 'x'));
  // The server cut it: Bob's own copy comes back cut too.
  EXPECT_TRUE(nettest::WaitFor([&] { return BobHeard(bob).size() >= 2; }, 5000)) << "his two lines";
  EXPECT_EQ(BobHeard(bob).back(), std::string(net::kMaxChatLine, 'x'));
  const std::string row = Rows().back();
  EXPECT_LT(row.size(), 60u) << "cut at the row's right edge";
  // A control byte refuses the line at the server.
  BobSays("bell\x07");
  BobSays("after");
  ASSERT_LT(RunUntil([&] { return RowsFrom("Bob: after") == 1; }, kFrameLimit), kFrameLimit);
  EXPECT_EQ(RowsFrom("Bob: bell"), 0);
}

TEST_F(ChatLiveTest, AFloodGetsOnlyTheTablesRateThroughAndTheTableKeepsPlaying) {
  SitDown();
  net::LedgerBot dave(Request("Dave"), 7);
  ASSERT_TRUE(dave.Start(5000));
  std::atomic<bool> stop{false};
  std::thread player([&] {
    while (!stop) dave.PumpWait(20);
  });
  const int32_t roundBefore = LedgerVELK::Current()->Round();
  const int settledBefore = dave.RoundsSettled();
  // Twenty lines a second for two seconds, while Alice's program runs.
  constexpr int kLines = 40;
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < kLines; ++i) {
    BobSays("spam " + std::to_string(i));
    next += std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < next) Frame();
  }
  // The first five pass; the rest are refused, and Bob is told once.
  ASSERT_LT(RunUntil([&] { return RowsFrom("Bob: spam") >= net::kChatLinesPerWindow; }, kFrameLimit), kFrameLimit);
  net::NetClient auditor;
  ASSERT_TRUE(auditor.Connect(Request("Auditor")));
  auditor.SendControl(net::kServerStats, net::ParamBuilder().Payload());
  const auto stats = auditor.WaitControl(net::kServerStats, 5000);
  EXPECT_EQ(net::GetStringParameter(stats.data(), stats.size(), "FLOODED"), std::to_string(kLines - 5));
  Frames(30);
  EXPECT_EQ(RowsFrom("Bob: spam"), net::kChatLinesPerWindow);
  for (int i = 0; i < net::kChatLinesPerWindow; ++i) EXPECT_EQ(RowsFrom("Bob: spam " + std::to_string(i)), 1) << i;
  EXPECT_TRUE(nettest::WaitFor(
      [&] {
        bob_.Status();
        std::lock_guard l(g_noticeLock);
        return !g_notices.empty();
      },
      5000));
  {
    std::lock_guard l(g_noticeLock);
    EXPECT_EQ(std::count(g_notices.begin(), g_notices.end(),
                         std::string("Chat is limited to 5 lines in 10 seconds: a line was not sent.")),
              1);
  }
  // The table plays on: Dave's rounds settle and Alice's table counts them.
  EXPECT_LT(RunUntil([&] { return dave.RoundsSettled() >= settledBefore + 2; }, kFrameLimit), kFrameLimit);
  EXPECT_LT(RunUntil([&] { return LedgerVELK::Current()->Round() > roundBefore + 1; }, kFrameLimit), kFrameLimit);
  EXPECT_GE(bob_.Status(), 1) << "Bob is still seated";
  stop = true;
  player.join();
}

TEST_F(ChatLiveTest, TheBuyInLeavesTheStoresTotalAndRefusesMoreThanTheBank) {
  SitDown();
  net::NetClient auditor;
  ASSERT_TRUE(auditor.Connect(Request("Auditor")));
  const int64_t before = StoreTotal(auditor);
  ASSERT_EQ(session_->GetOnlineBank(), 5000);
  auto buyIn = [&](const char* entry) {
    ControlsDialog::Open();
    ControlsDialog* d = ControlsDialog::Current();
    if (!d || !d->Entry()) return false;
    d->Entry()->SetText(entry);
    d->OkButton()->Activate();
    if (ControlsDialog::Current()) ControlsDialog::Current()->CancelButton()->Activate();
    Frame();
    return true;
  };
  ASSERT_TRUE(buyIn("5,001"));
  EXPECT_EQ(session_->GetOnlineBank(), 5000) << "more than the bank is refused";
  EXPECT_EQ(session_->GetReserveBank(), 0);
  ASSERT_TRUE(buyIn("$2,000"));
  EXPECT_EQ(session_->GetOnlineBank(), 2000);
  EXPECT_EQ(session_->GetReserveBank(), 3000);
  // Rounds go on; the table's figure is the whole account, of which the
  // reserve stays aside.
  const int32_t round = LedgerVELK::Current()->Round();
  EXPECT_LT(RunUntil([&] { return LedgerVELK::Current()->Round() >= round + 2; }, kFrameLimit), kFrameLimit);
  EXPECT_EQ(session_->GetOnlineBank(), 2000);
  EXPECT_EQ(session_->GetReserveBank(), 3000);
  EXPECT_EQ(StoreTotal(auditor), before);
}

}  // namespace
