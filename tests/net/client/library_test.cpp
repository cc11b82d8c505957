// The network and validation libraries as the program uses them: loaded by
// full path, every entry point found by name, and driven against a real
// tavlo-tabled on 127.0.0.1 with a fresh store (SQLite, and PostgreSQL where it
// is installed).

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Params.h"
#include "net/proto/Records.h"
#include "tests/net/client/net_support.h"

namespace {

using nettest::WaitFor;
// An upper bound, not a delay: WaitFor returns as soon as its condition holds, so the full 20
// seconds are spent only when something expected never happens.
constexpr int kDeadlineMs = 20'000;

/// Both libraries, loaded by full path from the build folder.
class Libraries {
 public:
  // RTLD_NOW makes an unresolved function fail at load instead of in the middle of a test, and
  // RTLD_LOCAL keeps the symbols reachable through the handle alone. A failed load leaves a null
  // pointer, which SetUp turns into a failure through Loaded().
  Libraries() {
    validation_ = dlopen((nettest::BuildDir() + net::kValidationLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    network_ = dlopen((nettest::BuildDir() + net::kNetworkLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  // CloseDLL has to run while the library is still mapped, since its address is invalid after
  // dlclose. Some tests have already called it by then, so it must bear being called again.
  ~Libraries() {
    if (network_) {
      if (auto close = Get<net::CloseDLLFn>("CloseDLL")) close();
      dlclose(network_);
    }
    if (validation_) dlclose(validation_);
  }
  bool Loaded() const { return validation_ && network_; }
  template <class F>
  F Get(const char* name) const {
    // The cast is unchecked: the caller must pair each name with its own function type. An absent
    // name gives null.
    return reinterpret_cast<F>(dlsym(network_, name));
  }
  net::ZKWValidateFn Validate() const {
    return reinterpret_cast<net::ZKWValidateFn>(dlsym(validation_, "ZKWValidate"));
  }

 private:
  void* validation_ = nullptr;
  void* network_ = nullptr;
};

// One run of the suite: the name becomes the test's suffix, and the flag picks the store the
// server is started on.
struct Backend {
  const char* name;
  bool postgres;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Backend's namespace.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

// Gives each test its own folder, store, server process and freshly loaded libraries, so accounts
// and seats never carry over from one test to the next.
class NetworkLibraryTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    std::string db = folder_.Path() + "/bank.db";
    if (GetParam().postgres) {
      // Skipping inside SetUp also keeps the test body from running, so a machine without
      // PostgreSQL reports these runs as skipped, not failed.
      if (!nettest::PgCluster::Installed()) GTEST_SKIP() << "PostgreSQL is not installed";
      cluster_ = std::make_unique<nettest::PgCluster>();
      std::string why;
      ASSERT_TRUE(cluster_->Start(&why)) << why;
      db = cluster_->Url();
    }
    std::string why;
    ASSERT_TRUE(server_.Start(db, {}, &why)) << why;
    ASSERT_TRUE(libs_.Loaded()) << dlerror();
    // Comes after the server's start because the server picks its own port, which is not known
    // before then.
    WriteSettings("Ann", "127.0.0.1:" + std::to_string(server_.Port()), "Ledger Test $25");
  }

  void WriteSettings(const std::string& user, const std::string& server, const std::string& table) {
    // Opening the stream truncates the file, so each call replaces all three settings. The stream
    // closes on return, so the text is on file before the next validation reads it.
    std::ofstream ini(folder_.Path() + "/quarro4.ini");
    ini << "[Settings]\nnetserver=" << server << "\nNetUser=" << user << "\nNetTable=" << table << "\n";
  }

  /// Validation and connection as the session does them; true once seated.
  bool Connect() {
    uint8_t block[net::kValidationBlockSize] = {};
    int32_t first = 0, second = 0;
    const std::string folder = folder_.Path() + "/";
    // A negative result is a refusal. The folder has a trailing slash here and none in the
    // validation test, so both spellings have to work.
    if (libs_.Validate()("TavloCasino", block, &first, &second, folder.c_str(), "/x/tavlo-casino -startNetGame",
                         nullptr) < 0)
      return false;
    // The block and the two integers form one ticket and must come from the same validation call;
    // UnpackTicket needs all three to read it back.
    if (Fn<net::InitializeDLLFn>("InitializeDLL")(block, first, second) != 1) return false;
    // Status 0 means still connecting, so the wait ends on success and on failure alike, and the
    // second call tells them apart: 1 gives true, -1 gives false.
    return WaitFor([&] { return Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() != 0; }, kDeadlineMs) &&
           Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() >= 1;
  }

  template <class F>
  F Fn(const char* name) {
    F f = libs_.Get<F>(name);
    // EXPECT, unlike ASSERT, may be used in a function that returns a value. It puts the missing
    // name in the output but still returns the null pointer.
    EXPECT_TRUE(f) << name;
    return f;
  }

  /// A second player at the same table, through a connection of its own.
  std::unique_ptr<net::NetClient> Join(const std::string& name) {
    // The library's entry points take no connection handle, so a second player needs a NetClient
    // object compiled into the test program.
    auto c = std::make_unique<net::NetClient>();
    net::ConnectRequest r;
    r.port = server_.Port();
    r.user = name;
    r.game = net::GameKind::kLedger;
    r.patch = "4.1.0.7";
    EXPECT_TRUE(c->Connect(r));
    // Ends on any answer, a refusal included, so callers check MyNumber() or later traffic to
    // learn whether the player was seated.
    EXPECT_TRUE(WaitFor([&] { return c->Status() != 0; }, kDeadlineMs));
    return c;
  }

  /// Takes the next frame the library holds from `player`: its bytes.
  std::vector<uint8_t> Take(int player) {
    // An empty vector means that nothing arrived before the deadline. Callers check the size
    // before they index into the frame.
    std::vector<uint8_t> frame(net::kPeekBufferSize);
    if (!WaitFor([&] { return Fn<net::CheckForAnyTCPMessageFn>("CheckForAnyTCPMessage")() == 0 &&
                              Fn<net::PeekForTCPMessageFn>("PeekForTCPMessage")(frame.data(), 1024, player) >= 0; },
                 kDeadlineMs))
      return {};
    // Peeking leaves the frame queued and returns its size. RecvTCPMessage is then given exactly
    // that size and removes the frame, so a later peek sees the next one.
    const int size = Fn<net::PeekForTCPMessageFn>("PeekForTCPMessage")(frame.data(), 1024, player);
    const int got = Fn<net::RecvTCPMessageFn>("RecvTCPMessage")(frame.data(), size, player);
    EXPECT_EQ(got, size);
    frame.resize(size_t(got));
    return frame;
  }

  int SendFrame(uint8_t type, const void* payload, size_t length) {
    // The last argument fills the header slot where FakeServer::Say puts the sending player's
    // number; frames from a client carry 'L' there.
    const auto frame = net::EncodeFrame(type, payload, length, 'L');
    return Fn<net::SendTCPMessageFn>("SendTCPMessage")(frame.data(), int32_t(frame.size()));
  }
  int SendParams(uint8_t type, const net::ParamBuilder& p) {
    const auto payload = p.Payload();
    return SendFrame(type, payload.data(), payload.size());
  }

  // Members are destroyed in reverse order, and the order matters: the libraries disconnect first,
  // then the server is killed, then the PostgreSQL cluster stops, and the folder with the database
  // file goes last.
  nettest::TempFolder folder_;
  std::unique_ptr<nettest::PgCluster> cluster_;
  nettest::ServerProcess server_;
  Libraries libs_;
};

TEST_P(NetworkLibraryTest, EveryEntryPointIsFoundByName) {
  for (const char* name : net::kNetworkEntryPoints) EXPECT_TRUE(libs_.Get<void*>(name)) << name;
  EXPECT_TRUE(libs_.Validate());
  // The capital C matters: dlsym on a handle also searches the library's dependencies, and the C
  // library has a function called connect.
  EXPECT_FALSE(libs_.Get<void*>("Connect")) << "nothing but the entry points is exported";
}

TEST_P(NetworkLibraryTest, ValidationReadsTheSettingsAndTheRelaunchLine) {
  uint8_t block[net::kValidationBlockSize] = {};
  int32_t first = 0, second = 0;
  const std::string folder = folder_.Path();
  // The temporary stream closes at the end of this statement, so the patch version is on file
  // before the validation below reads it.
  std::ofstream(folder + "/pelmar.inf") << "[Ident]\nPatchVersion=4.1.0.7\n";
  ASSERT_EQ(libs_.Validate()("TavloCasino", block, &first, &second, folder.c_str(), "tavlo -startNetGame", nullptr), 0);
  auto t = net::UnpackTicket(block, first, second);
  EXPECT_STREQ(t.user, "Ann");
  EXPECT_EQ(t.port, server_.Port());
  EXPECT_EQ(t.address[0], 127);
  EXPECT_EQ(t.address[3], 1);
  EXPECT_EQ(t.game, uint8_t(net::GameKind::kLedger));
  // The stake is an index, not an amount: "$25" gives 0 here, while "$500" gives 2 and "$2500"
  // gives 3 in the cases below.
  EXPECT_EQ(t.stake, 0);
  EXPECT_EQ(t.patch, (4u << 24) | (1u << 16) | 7u);
  // The server named on the command line wins over the one in the settings file, which still holds
  // the real server's port. Nothing connects here, so 4321 need not be open.
  ASSERT_EQ(libs_.Validate()("TavloCasino", block, &first, &second, folder.c_str(),
                             "tavlo -startNetGame --server localhost:4321", nullptr),
            0);
  EXPECT_EQ(net::UnpackTicket(block, first, second).port, 4321);

  // The first table name contains two games and must come out as Lowball. The refused name has 16
  // letters, and port 99999 is beyond 65535. In refused rows game and stake are fillers that are
  // never compared.
  struct Case {
    const char* what;
    std::string user, server, table;
    int result;
    int game, stake;
  } cases[] = {
      {"lowball before draw", "Ann", "127.0.0.1:1", "5-Card Draw Lowball $2500", 0, int(net::GameKind::kLowball), 3},
      {"the last stake wins", "Ann", "127.0.0.1:1", "Craps $100 $500", 0, int(net::GameKind::kCraps), 2},
      {"no user", "", "127.0.0.1:1", "Craps", -1, 0, 0},
      {"a name too long", "Abcdefghijklmnop", "127.0.0.1:1", "Craps", -1, 0, 0},
      {"a port that is none", "Ann", "127.0.0.1:99999", "Craps", -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSettings(c.user, c.server, c.table);
    const int r = libs_.Validate()("TavloCasino", block, &first, &second, folder.c_str(), "", nullptr);
    EXPECT_EQ(r, c.result);
    // The ticket is unpacked only after success, because block, first and second are shared by all
    // rows and could still hold an earlier row's values.
    if (r == 0) {
      t = net::UnpackTicket(block, first, second);
      EXPECT_EQ(t.game, c.game);
      EXPECT_EQ(t.stake, c.stake);
    }
  }
}

TEST_P(NetworkLibraryTest, ASeatTheTableOptionAndAnAccountOpenedOnlyAsTheHouseAllows) {
  ASSERT_TRUE(Connect());
  EXPECT_EQ(Fn<net::GetMyPlayerNumberFn>("GetMyPlayerNumber")(), 0);
  EXPECT_EQ(Fn<net::WasGameRunningFn>("WasGameRunning")(), 1);
  char option[256];
  Fn<net::GetGameOptionFn>("GetGameOption")("game", option);
  EXPECT_STREQ(option, "Ledger Test $25");
  // An unknown option must overwrite the buffer with an empty string; otherwise the table name
  // from the call before would still be there.
  Fn<net::GetGameOptionFn>("GetGameOption")("other", option);
  EXPECT_STREQ(option, "");
  char name[64];
  EXPECT_NE(Fn<net::GetPlayerXNameFn>("GetPlayerXName")(name, 0), 0);
  EXPECT_STREQ(name, "Ann");
  EXPECT_EQ(Fn<net::GetPlayerXNameFn>("GetPlayerXName")(name, 1), 0);

  auto get = Fn<net::GetUserGameDataFn>("GetUserGameData");
  char bank[32] = {};
  EXPECT_EQ(get(bank, 30, net::kOnlineBankKey, 1), -1) << "a new account holds nothing";
  EXPECT_EQ(get(bank, 30, "some other key", 1), -1);
  Fn<net::SaveUserGameDataFn>("SaveUserGameData")("5000", 4, net::kOnlineBankKey, 1);
  // Saving does not wait for the server's answer, so the figure is polled until the read returns a
  // positive length. This first deposit is accepted because the account held nothing.
  ASSERT_TRUE(WaitFor([&] { return get(bank, 30, net::kOnlineBankKey, 1) > 0; }, kDeadlineMs));
  EXPECT_EQ(std::string(bank, 4), "5000");

  // Claims of money are not money: a saved figure, and a seat record's bank.
  Fn<net::SaveUserGameDataFn>("SaveUserGameData")("999999", 6, net::kOnlineBankKey, 1);
  // The record claims a bank of 1,000,000, yet the table state that comes back must show the 5000
  // the server holds. The other fields stay zero, and the name in the state still has to be Ann's.
  net::LedgerSeatRecord seat{};
  seat.head.version = 1;
  seat.bank = 1'000'000;
  ASSERT_EQ(SendFrame(net::kMySeat, &seat, sizeof seat), 1);
  const auto state = Take(0);
  ASSERT_EQ(state.size(), net::kFrameHeaderSize + sizeof(net::LedgerTableState));
  EXPECT_EQ(state[3], 0) << "the program reads offset 3 as part of the length";
  net::LedgerTableState table;
  // Copied instead of cast, since the state starts right after the header, at an offset that need
  // not suit the struct's alignment.
  std::memcpy(&table, state.data() + net::kFrameHeaderSize, sizeof table);
  EXPECT_EQ(table.seats[0].bank, 5000);
  EXPECT_EQ(table.seats[0].head.updateMarker, 1);
  EXPECT_STREQ(table.seats[0].head.name, "Ann");
  // Cleared first, so the "5000" left by the earlier read cannot make the next comparison pass.
  std::memset(bank, 0, sizeof bank);
  EXPECT_EQ(get(bank, 30, net::kOnlineBankKey, 1), 4);
  EXPECT_EQ(std::string(bank, 4), "5000");
}

TEST_P(NetworkLibraryTest, PlayersJoiningAndLeavingAreReportedAsTheSessionAsks) {
  ASSERT_TRUE(Connect());
  auto status = Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus");
  auto bob = Join("Bob");
  EXPECT_EQ(bob->MyNumber(), 1);
  ASSERT_TRUE(WaitFor([&] { return status() >= 2; }, kDeadlineMs));
  // A status of 2 or more announces a newcomer and this call gives the number. Until
  // ActivateNewPlayerX acknowledges that number the status stays raised; afterwards it is 1 again
  // and the index is -1.
  EXPECT_EQ(Fn<net::GetNewPlayersIndexFn>("GetNewPlayersIndex")(), 1);
  char name[64];
  EXPECT_NE(Fn<net::GetPlayerXNameFn>("GetPlayerXName")(name, 1), 0);
  EXPECT_STREQ(name, "Bob");
  Fn<net::ActivateNewPlayerXFn>("ActivateNewPlayerX")(1);
  EXPECT_EQ(status(), 1);
  EXPECT_EQ(Fn<net::GetNewPlayersIndexFn>("GetNewPlayersIndex")(), -1);
  char scratch[256];
  EXPECT_EQ(Fn<net::GetNumberOfPlayersFn>("GetNumberOfPlayers")(scratch), 2);
  auto playerStatus = Fn<net::CheckPlayerConnectStatusFn>("CheckPlayerConnectStatus");
  EXPECT_GE(playerStatus(1), 0);
  EXPECT_EQ(playerStatus(5), -1);
  EXPECT_EQ(playerStatus(99), -1);
  bob->Close();
  // Bob's leaving reaches Ann's library through the server, so it is polled. His name is checked
  // only once his status has dropped to -1.
  ASSERT_TRUE(WaitFor([&] { return playerStatus(1) == -1; }, kDeadlineMs));
  EXPECT_EQ(Fn<net::GetPlayerXNameFn>("GetPlayerXName")(name, 1), 0);
  // The seat is free again: the next player takes number 1.
  auto cid = Join("Cid");
  EXPECT_EQ(cid->MyNumber(), 1);
}

TEST_P(NetworkLibraryTest, PlayersMessagesAreRelayedOnlyAsTheirRulesSay) {
  ASSERT_TRUE(Connect());
  auto bob = Join("Bob");
  ASSERT_TRUE(WaitFor([&] { return Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() >= 2; }, kDeadlineMs));

  // Bob's chat line reaches Ann in Bob's queue, with its exact size.
  const char hello[] = "hello";
  const auto chat = net::EncodeFrame(net::kChatText, hello, sizeof hello, 'L');
  ASSERT_TRUE(bob->SendFrame(chat.data(), chat.size()));
  auto got = Take(1);
  ASSERT_EQ(got.size(), net::kFrameHeaderSize + sizeof hello);
  // The length counts the payload with its terminating NUL and not the header: "hello" gives 6.
  // The type is at offset 4 and the text starts at 5.
  EXPECT_EQ(got[0], sizeof hello);
  EXPECT_EQ(got[4], net::kChatText);
  EXPECT_STREQ(reinterpret_cast<const char*>(got.data() + 5), "hello");
  EXPECT_EQ(Fn<net::PeekForTCPMessageFn>("PeekForTCPMessage")(got.data(), 1024, 1), -1) << "taken once";

  // Ann's remote-debug request and trace are never relayed; her chat line behind
  // them is, so Bob's first frame from Ann is the line.
  net::ParamBuilder debug;
  debug.AddInt("PLAYERNUM", 1);
  ASSERT_EQ(SendParams(net::kRemoteDebugRequest, debug), 1);
  net::ParamBuilder trace;
  trace.Add("STRING", "secret");
  ASSERT_EQ(SendParams(net::kRemoteTrace, trace), 1);
  // An eject fares the same: the library accepts it with 1, but Bob, whom it names, sees the chat
  // line first and keeps his seat for the steps below.
  net::ParamBuilder eject;
  eject.AddInt("PLAYERNUM", 1);
  eject.AddInt("COUNT", 0);
  ASSERT_EQ(SendParams(net::kEject, eject), 1);
  const char line[] = "after";
  ASSERT_EQ(SendFrame(net::kChatText, line, sizeof line), 1);
  ASSERT_TRUE(bob->WaitForFrame(kDeadlineMs));
  uint8_t frame[1024];
  // The last argument picks the sender's queue: Ann is player 0, so her frames wait for Bob in
  // queue 0, and his wait for her in queue 1.
  ASSERT_TRUE(WaitFor([&] { return bob->Peek(frame, 1024, 0) > 0; }, kDeadlineMs));
  bob->Recv(frame, 1024, 0);
  EXPECT_EQ(frame[4], net::kChatText);
  EXPECT_STREQ(reinterpret_cast<const char*>(frame + 5), "after");
  // Ann's own line comes back to her too (her program skips it).
  got = Take(0);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[4], net::kChatText);

  // A ping goes to its target only, and its answer to the one who pinged.
  net::ParamBuilder ping;
  ping.AddInt("PLAYERNUM", 1);
  ASSERT_EQ(SendParams(net::kPing, ping), 1);
  ASSERT_TRUE(WaitFor([&] { return bob->Peek(frame, 1024, 0) > 0; }, kDeadlineMs));
  bob->Recv(frame, 1024, 0);
  EXPECT_EQ(frame[4], net::kPing);
  const uint8_t empty = 0;
  const auto answer = net::EncodeFrame(net::kPingAnswer, &empty, 1, 'L');
  ASSERT_TRUE(bob->SendFrame(answer.data(), answer.size()));
  got = Take(1);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[4], net::kPingAnswer);

  // A version request is answered from what Bob's program said at connect.
  net::ParamBuilder version;
  version.AddInt("PLAYERNUM", 1);
  ASSERT_EQ(SendParams(net::kVersionRequest, version), 1);
  // The reply arrives in Bob's queue although his client sends nothing here. The version is the
  // patch that Join put in his connect request.
  got = Take(1);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[4], net::kVersionReply);
  EXPECT_EQ(net::GetStringParameter(got.data() + 5, got.size() - 5, "VERSION"), "4.1.0.7");

  // The library itself refuses frames that break the size table.
  const uint8_t shortSeat[10] = {};
  // Ten bytes are not a whole seat record, so the result is 0; a full LedgerSeatRecord sent the
  // same way returns 1.
  EXPECT_EQ(SendFrame(net::kMySeat, shortSeat, sizeof shortSeat), 0);
  const uint8_t unterminated[3] = {'a', 'b', 'c'};
  EXPECT_EQ(SendFrame(net::kChatText, unterminated, sizeof unterminated), 0);
  // The frame is valid as encoded, with no payload and so a length of 0. Changing that one byte
  // makes the header promise seven bytes that do not follow.
  auto frameBytes = net::EncodeFrame(net::kAcknowledge, nullptr, 0);
  frameBytes[0] = 7;  // a length that is not the frame's
  EXPECT_EQ(Fn<net::SendTCPMessageFn>("SendTCPMessage")(frameBytes.data(), int32_t(frameBytes.size())), 0);
}

TEST_P(NetworkLibraryTest, StatusTextsSayWhyThereIsNoTable) {
  auto text = [&] {
    char buffer[128];
    Fn<net::GetNetStatusTextFn>("GetNetStatusText")(buffer, sizeof buffer);
    return std::string(buffer);
  };
  ASSERT_TRUE(Connect());
  EXPECT_EQ(text(), "");
  const uint16_t port = server_.Port();
  // SIGKILL leaves the server no chance to say goodbye, so the client must notice the loss from
  // the broken connection alone.
  server_.Stop(SIGKILL);
  ASSERT_TRUE(WaitFor([&] { return Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() < 0; }, kDeadlineMs));
  EXPECT_EQ(text(), "The connection to the table server was lost.");
  Fn<net::CloseDLLFn>("CloseDLL")();
  // The settings still name the dead server's port, so validation succeeds and the failure comes
  // from the connection attempt, which is what the next text reports.
  EXPECT_EQ(Connect(), false);
  EXPECT_EQ(text(), "No table server answers at 127.0.0.1:" + std::to_string(port) + ".");
  EXPECT_EQ(Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")(), -1);
  char small[8];
  // The return value tells how long the whole text is, not how much was copied: it exceeds 8 while
  // the buffer gets "No tabl" and a NUL.
  EXPECT_GT(Fn<net::GetNetStatusTextFn>("GetNetStatusText")(small, sizeof small), 8);
  EXPECT_EQ(std::strlen(small), 7u) << "cut to the buffer";
}

// The library takes a plain function pointer, so the callback can reach the test only through
// these globals. Each round resets them before it connects.
std::thread::id gCalledOn;
int gAnswer = 1;
std::string gOffered;
int GameAttempted(const char* game) {
  gCalledOn = std::this_thread::get_id();
  // Copied into a string, so the check does not depend on how long the library keeps its pointer
  // valid.
  gOffered = game;
  return gAnswer;
}

TEST_P(NetworkLibraryTest, TheTableIsOfferedToTheProgramOnItsOwnThread) {
  // Both answers run on one loaded library: 1 accepts the table and 0 declines it. CloseDLL at the
  // end of each round lets the next one connect afresh.
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    gAnswer = answer;
    gCalledOn = {};
    gOffered.clear();
    ASSERT_TRUE(Connect());
    Fn<net::TellMeGameAttemptedFn>("TellMeGameAttempted")(1, GameAttempted, 0, 0);
    EXPECT_TRUE(gOffered.empty()) << "nothing runs until the program polls";
    // This one poll must run the callback before it returns, because the checks that follow do not
    // wait.
    Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")();
    EXPECT_EQ(gOffered, "Ledger Test $25");
    EXPECT_EQ(gCalledOn, std::this_thread::get_id());
    if (answer == 0) {
      ASSERT_TRUE(WaitFor([&] { return Fn<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() < 0; },
                          kDeadlineMs));
      char buffer[128];
      Fn<net::GetNetStatusTextFn>("GetNetStatusText")(buffer, sizeof buffer);
      EXPECT_STREQ(buffer, "This program cannot play Ledger Test $25.");
    }
    Fn<net::CloseDLLFn>("CloseDLL")();
  }
}

// The lambda's result ends the test name, as in "/sqlite", and GoogleTest requires such names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, NetworkLibraryTest,
                         ::testing::Values(Backend{"sqlite", false}, Backend{"postgresql", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// A server that says whatever the test wants, on 127.0.0.1 port 0.
class FakeServer {
 public:
  // The zeroed address leaves the port at 0, so the system picks a free one and getsockname reads
  // it back. Listening already here lets a client connect before Accept is called.
  FakeServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listen_, 1);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~FakeServer() {
    if (peer_ >= 0) close(peer_);
    close(listen_);
  }
  uint16_t Port() const { return port_; }
  bool Accept() {
    pollfd p{listen_, POLLIN, 0};
    // Bounds the wait, since accept alone would block forever if the client never came.
    if (poll(&p, 1, kDeadlineMs) != 1) return false;
    peer_ = accept(listen_, nullptr, nullptr);
    return peer_ >= 0;
  }
  void Say(uint8_t type, const void* payload, size_t length, uint8_t from = 0) {
    auto f = net::EncodeFrame(type, payload, length, from);
    // MSG_NOSIGNAL turns a send to a closed peer into an error instead of a signal that would end
    // the test program. A failed ASSERT leaves only this function, not the calling test.
    ASSERT_EQ(send(peer_, f.data(), f.size(), MSG_NOSIGNAL), ssize_t(f.size()));
  }
  void SayParams(uint8_t type, const net::ParamBuilder& p, uint8_t from = 0) {
    const auto payload = p.Payload();
    Say(type, payload.data(), payload.size(), from);
  }
  // Sends the bytes as they are, without EncodeFrame, so a test can state a length that the frame
  // does not have.
  void SayRaw(const std::vector<uint8_t>& bytes) { send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

 private:
  int listen_ = -1;
  int peer_ = -1;
  uint16_t port_ = 0;
};

TEST(NetClient, FramesFromTheServerAreCheckedAsClosely) {
  FakeServer server;
  net::NetClient client;
  net::ConnectRequest r;
  r.port = server.Port();
  r.user = "Ann";
  r.game = net::GameKind::kCraps;
  ASSERT_TRUE(client.Connect(r));
  ASSERT_TRUE(server.Accept());
  net::ParamBuilder welcome;
  welcome.AddInt("PLAYERNUM", 2);
  welcome.Add("OPTION", "Craps $25");
  welcome.Add("BANK", "-1");
  server.SayParams(net::kWelcome, welcome);
  ASSERT_TRUE(WaitFor([&] { return client.Status() == 1; }, kDeadlineMs));
  EXPECT_EQ(client.MyNumber(), 2);

  // The sizes follow the game in the connect request, here Craps, so one buffer is a byte too
  // short and the other exact.
  std::vector<uint8_t> wrong(sizeof(net::CrapsTableState) - 1, 0), right(sizeof(net::CrapsTableState), 0);
  server.Say(net::kTableState, wrong.data(), wrong.size());           // a byte short
  server.Say(net::kSeat, right.data(), sizeof(net::CrapsSeatRecord) + 4);  // no seat is that long
  server.Say(0x7A, nullptr, 0);                                       // a type nobody sends
  server.Say(net::kChatText, "x", 1, 9);                              // no player 9, and no NUL
  // The one good frame goes last, so once it can be peeked the four before it have been dealt with
  // and the refusal count is final.
  server.Say(net::kTableState, right.data(), right.size(), 1);
  uint8_t frame[1024];
  ASSERT_TRUE(WaitFor([&] { return client.Peek(frame, 1024, 1) > 0; }, kDeadlineMs));
  EXPECT_EQ(client.Recv(frame, 1024, 1), int(net::kFrameHeaderSize + right.size()));
  EXPECT_EQ(frame[4], net::kTableState);
  // Here 1 means that no queue holds a frame; Take relies on 0 meaning that one does.
  EXPECT_EQ(client.CheckForAny(), 1) << "nothing else was queued";
  EXPECT_EQ(client.RefusedFromServer(), 4);

  // A length the frame cannot hold ends the connection, read no further.
  server.SayRaw({0x00, 0x10, 0x00, 0x00, net::kChatText});
  // The low length byte comes first, so 0x00 0x10 announces 4096 bytes. Unlike the four frames
  // refused above, which left the connection open, this one ends it.
  ASSERT_TRUE(WaitFor([&] { return client.Status() < 0; }, kDeadlineMs));
  EXPECT_EQ(client.StatusText(), "The connection to the table server was lost.");
}

}  // namespace
