// The table server's rules seen from the clients: matchmaking, one sign-in
// per name, relayed and refused players' messages, the decision timer, and
// hostile clients refused and counted while honest ones are served.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/LedgerBot.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Records.h"
#include "tests/net/client/net_support.h"

namespace {

using nettest::WaitFor;
constexpr int kDeadlineMs = 20'000;

class TableServerTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& extra = {}) {
    std::string why;
    ASSERT_TRUE(server_.Start(folder_.Path() + "/bank.db", extra, &why)) << why;
  }
  std::unique_ptr<net::NetClient> Join(const std::string& name, net::GameKind game = net::GameKind::kLedger,
                                       int stake = 0) {
    auto c = std::make_unique<net::NetClient>();
    net::ConnectRequest r;
    r.port = server_.Port();
    r.user = name;
    r.game = game;
    r.stake = stake;
    EXPECT_TRUE(c->Connect(r));
    EXPECT_TRUE(WaitFor([&] { return c->Status() != 0; }, kDeadlineMs));
    return c;
  }
  std::unique_ptr<net::LedgerBot> Bot(const std::string& name) {
    net::ConnectRequest r;
    r.port = server_.Port();
    r.user = name;
    auto b = std::make_unique<net::LedgerBot>(r, 99);
    EXPECT_TRUE(b->Start(kDeadlineMs));
    return b;
  }
  static void SendParams(net::NetClient& c, uint8_t type, const net::ParamBuilder& p) {
    const auto payload = p.Payload();
    const auto frame = net::EncodeFrame(type, payload.data(), payload.size());
    ASSERT_TRUE(c.SendFrame(frame.data(), frame.size()));
  }
  static void Send(net::NetClient& c, uint8_t type, const void* payload, size_t length) {
    const auto frame = net::EncodeFrame(type, payload, length);
    ASSERT_TRUE(c.SendFrame(frame.data(), frame.size()));
  }
  /// The next frame `c` holds from `player` (empty when none came in time).
  static std::vector<uint8_t> Next(net::NetClient& c, int player) {
    std::vector<uint8_t> f(net::kPeekBufferSize);
    if (!WaitFor([&] { return c.Peek(f.data(), 1024, player) > 0; }, kDeadlineMs)) return {};
    f.resize(size_t(c.Recv(f.data(), 1024, player)));
    return f;
  }
  /// The server's refusal counts.
  std::map<std::string, long long> Stats(net::NetClient& c) {
    c.SendControl(net::kServerStats, net::ParamBuilder().Payload());
    const auto p = c.WaitControl(net::kServerStats, kDeadlineMs);
    std::map<std::string, long long> m;
    for (const char* k : {"REFUSED", "OVERSIZED", "WRONGSIZE", "UNKNOWN", "OUTOFTURN", "FLOODED", "NOTRELAYED",
                          "SETTLED", "EJECTED"})
      m[k] = std::atoll(net::GetStringParameter(p.data(), p.size(), k).c_str());
    return m;
  }

  nettest::TempFolder folder_;
  nettest::ServerProcess server_;
};

TEST_F(TableServerTest, PlayersAreSeatedByGameAndStakeAtTheFirstTableWithRoom) {
  Start();
  std::vector<std::unique_ptr<net::NetClient>> four;
  for (int i = 0; i < 4; ++i) {
    four.push_back(Join("P" + std::to_string(i)));
    EXPECT_EQ(four.back()->MyNumber(), i);
    EXPECT_EQ(four.back()->Option(), "Ledger Test $25");
  }
  ASSERT_TRUE(WaitFor([&] { return four[0]->PlayerCount() == 4; }, kDeadlineMs));
  auto fifth = Join("P4");
  EXPECT_EQ(fifth->MyNumber(), 0) << "a full table opens another";
  auto high = Join("P5", net::GameKind::kLedger, 1);
  EXPECT_EQ(high->MyNumber(), 0);
  EXPECT_EQ(high->Option(), "Ledger Test $100");
  auto poker = Join("P6", net::GameKind::kHoldem, 3);
  EXPECT_EQ(poker->Option(), "Texas Hold'em $2,500");
  EXPECT_EQ(fifth->PlayerCount(), 1);
  // The same name cannot sit twice.
  auto again = Join("P1");
  EXPECT_LT(again->Status(), 0);
  EXPECT_EQ(again->StatusText(), "That name is already playing at a table.");
  auto badName = Join("*house*");
  EXPECT_EQ(badName->StatusText(), "That player name cannot be used at the tables.");
}

TEST_F(TableServerTest, AnOldProtocolIsRefusedAtConnect) {
  Start();
  net::NetClient c;
  net::ConnectRequest r;
  r.port = server_.Port();
  r.user = "Old";
  r.game = net::GameKind::kLedger;
  r.version = -3;
  ASSERT_TRUE(c.Connect(r));
  ASSERT_TRUE(WaitFor([&] { return c.Status() != 0; }, kDeadlineMs));
  EXPECT_EQ(c.StatusText(), "Your program speaks an older protocol than this table server.");
}

TEST_F(TableServerTest, ASeatRecordIsTheServersNameBankAndAVersionNoOneTakesForNewer) {
  Start();
  auto ann = Join("Ann", net::GameKind::kBlackjack);
  auto bob = Join("Bob", net::GameKind::kBlackjack);
  net::BlackjackSeatRecord claim{};
  claim.head.version = 50;  // would close every other player's game
  claim.head.seat = 3;      // not Bob's
  std::strcpy(claim.head.name, "Mallory");
  claim.bank = 999'999;
  claim.head.character = 200;
  Send(*bob, net::kMySeat, &claim, sizeof claim);
  const auto f = Next(*ann, 0);
  ASSERT_EQ(f.size(), net::kFrameHeaderSize + sizeof claim);
  ASSERT_EQ(f[4], net::kSeat);
  net::BlackjackSeatRecord seen;
  std::memcpy(&seen, f.data() + 5, sizeof seen);
  EXPECT_EQ(seen.head.version, 10);
  EXPECT_EQ(seen.head.seat, 1);
  EXPECT_STREQ(seen.head.name, "Bob");
  EXPECT_EQ(seen.bank, net::kNoBank) << "Bob's account holds nothing yet";
  EXPECT_EQ(seen.head.character, 45);
  // Bob himself gets the whole table with his seat marked.
  const auto mine = Next(*bob, 0);
  ASSERT_EQ(mine.size(), net::kFrameHeaderSize + sizeof(net::BlackjackTableState));
  net::BlackjackTableState table;
  std::memcpy(&table, mine.data() + 5, sizeof table);
  EXPECT_EQ(table.tableCode, '2');
  EXPECT_EQ(table.seats[1].head.updateMarker, 1);
  EXPECT_EQ(table.seats[0].head.updateMarker, 0);
}

TEST_F(TableServerTest, PlayersMessagesPassOnlyUnderTheirRules) {
  Start();
  auto ann = Join("Ann");
  auto bob = Join("Bob");
  // A ping from Ann to Bob marks the place: whatever Bob gets from Ann before it
  // was relayed, and nothing refused may come before it.
  auto marker = [&] {
    net::ParamBuilder p;
    p.AddInt("PLAYERNUM", 1);
    SendParams(*ann, net::kPing, p);
  };
  struct Case {
    const char* what;
    uint8_t type;
    std::string payload;  // with its NUL
    bool relayed;
  } cases[] = {
      {"a chat line", net::kChatText, std::string("hello") + '\0', true},
      {"a chat line with a bell", net::kChatText, std::string("ding\x07") + '\0', false},
      {"a chat line with a line feed", net::kChatText, std::string("a\nb") + '\0', false},
      {"a known chat sound", net::kChatSound, std::string("SOUND\x01" "205") + '\0', true},
      {"an unknown chat sound", net::kChatSound, std::string("SOUND\x01" "150") + '\0', false},
      {"a remote-debug request", net::kRemoteDebugRequest, std::string("PLAYERNUM\x01" "1") + '\0', false},
      {"a trace text", net::kRemoteTrace, std::string("STRING\x01x") + '\0', false},
      {"an ejection by a captain", net::kEject, std::string("PLAYERNUM\x01" "1\x01" "COUNT\x01" "0") + '\0', false},
      {"a version reply", net::kVersionReply, std::string("VERSION\x01" "9.9") + '\0', false},
      {"a ping to oneself", net::kPing, std::string("PLAYERNUM\x01" "0") + '\0', false},
      {"a ping answer nobody asked for", net::kPingAnswer, std::string(1, '\0'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Send(*ann, c.type, c.payload.data(), c.payload.size());
    marker();
    auto f = Next(*bob, 0);
    ASSERT_FALSE(f.empty());
    if (c.relayed) {
      EXPECT_EQ(f[4], c.type);
      f = Next(*bob, 0);
    }
    EXPECT_EQ(f[4], net::kPing) << "the marker comes next";
  }
  // Five chat lines in ten seconds, then no more (the first case sent one).
  for (int i = 0; i < 5; ++i) {
    const char line[] = "again";
    Send(*ann, net::kChatText, line, sizeof line);
  }
  marker();
  int lines = 0;
  for (auto f = Next(*bob, 0); !f.empty() && f[4] != net::kPing; f = Next(*bob, 0)) lines += f[4] == net::kChatText;
  EXPECT_EQ(lines, 3) << "two sounds and a line were sent already";
  const auto s = Stats(*ann);
  EXPECT_GE(s.at("NOTRELAYED"), 8);
  EXPECT_GE(s.at("FLOODED"), 2);
}

TEST_F(TableServerTest, ASeatThatMissesThreeDecisionsIsStoodUpByTheServer) {
  Start({"--decision-ms", "150"});
  auto sleeper = Bot("Sleepy");
  sleeper->Hold(true);
  auto player = Bot("Awake");
  ASSERT_TRUE(WaitFor([&] {
    sleeper->Pump();
    player->Pump();
    return sleeper->Ejected();
  }, kDeadlineMs));
  EXPECT_GE(sleeper->BetRequests(), 3);
  ASSERT_TRUE(WaitFor([&] {
    player->Pump();
    return player->Client().PlayerStatus(sleeper->Player()) == -1;
  }, kDeadlineMs));
  // The table goes on with the one who answers.
  const int settled = player->RoundsSettled();
  ASSERT_TRUE(WaitFor([&] {
    player->Pump();
    return player->RoundsSettled() >= settled + 3;
  }, kDeadlineMs));
  EXPECT_GE(Stats(player->Client()).at("EJECTED"), 1);
}

/// A client that speaks the frame by hand.
class RawClient {
 public:
  explicit RawClient(uint16_t port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~RawClient() { close(fd_); }
  bool Connected() const { return connected_; }
  bool Write(const std::vector<uint8_t>& bytes) {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  void Hello(const std::string& name) {
    net::ParamBuilder p;
    p.Add("USER", name.c_str());
    p.AddInt("VERSION", 1);
    p.Add("GAME", "Ledger Test");
    p.AddInt("STAKE", 25);
    const auto payload = p.Payload();
    Write(net::EncodeFrame(net::kHello, payload.data(), payload.size()));
  }
  /// True once the server has closed the connection (reading what it sent).
  bool ClosedByServer(int timeoutMs) {
    return WaitFor([&] {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return false;
      char buffer[4096];
      return recv(fd_, buffer, sizeof buffer, 0) <= 0;
    }, timeoutMs);
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

TEST_F(TableServerTest, HostileClientsAreRefusedAndCountedWhileHonestOnesPlay) {
  // The cheat below sits at the honest players' table and never answers: the
  // table waits for it a short while only.
  Start({"--decision-ms", "300"});
  auto honest1 = Bot("Honest1");
  auto honest2 = Bot("Honest2");
  std::atomic<bool> stop{false};
  std::thread play([&] {
    while (!stop) {
      honest1->PumpWait(20);
      honest2->Pump();
    }
  });
  struct Join {
    std::atomic<bool>& stop;
    std::thread& t;
    ~Join() {
      stop = true;
      if (t.joinable()) t.join();
    }
  } joiner{stop, play};
  const auto before = Stats(honest1->Client());

  {
    // A header naming more than a frame may hold: the stream is dropped.
    RawClient c(server_.Port());
    ASSERT_TRUE(c.Connected());
    c.Hello("Huge");
    c.Write({0xFF, 0xFF, 0xFF, 0x00, net::kChatText});
    EXPECT_TRUE(c.ClosedByServer(kDeadlineMs));
  }
  {
    // Talking before saying who it is.
    RawClient c(server_.Port());
    const char line[] = "hi";
    c.Write(net::EncodeFrame(net::kChatText, line, sizeof line));
    EXPECT_TRUE(c.ClosedByServer(kDeadlineMs));
  }
  {
    // Undersized and oversized records, an unknown type, a table's own message:
    // each refused, the connection kept.
    RawClient c(server_.Port());
    c.Hello("Shorty");
    std::vector<uint8_t> seat(10, 0), big(net::kMaxPayload, 1);
    c.Write(net::EncodeFrame(net::kMySeat, seat.data(), seat.size()));
    c.Write(net::EncodeFrame(net::kMyPlay, big.data(), big.size()));
    c.Write(net::EncodeFrame(0x99, nullptr, 0));
    c.Write(net::EncodeFrame(net::kTableState, big.data(), 156));
    EXPECT_FALSE(c.ClosedByServer(200));
  }
  {
    // A flood: refused past the rate, and cut off when nothing else comes.
    RawClient c(server_.Port());
    c.Hello("Flood");
    const char line[] = "spam";
    const auto f = net::EncodeFrame(net::kChatText, line, sizeof line);
    std::vector<uint8_t> burst;
    for (int i = 0; i < 3000; ++i) burst.insert(burst.end(), f.begin(), f.end());
    c.Write(burst);
    EXPECT_TRUE(c.ClosedByServer(kDeadlineMs));
  }
  // Out of turn: bets nobody asked for, over the limit, beyond the bank.
  auto cheat = Bot("Cheat");
  cheat->Hold(true);
  for (int32_t amount : {25, 1'000'000, -50}) cheat->SendBet(amount);

  // The cheat's bets reach its table on the table's own strand: wait for them.
  std::map<std::string, long long> after;
  EXPECT_TRUE(WaitFor([&] {
    after = Stats(honest1->Client());
    return after.at("OUTOFTURN") - before.at("OUTOFTURN") >= 2;
  }, kDeadlineMs, 100));
  EXPECT_GE(after.at("OVERSIZED") - before.at("OVERSIZED"), 1);
  EXPECT_GE(after.at("WRONGSIZE") - before.at("WRONGSIZE"), 2);
  EXPECT_GE(after.at("UNKNOWN") - before.at("UNKNOWN"), 3);
  EXPECT_GE(after.at("FLOODED") - before.at("FLOODED"), 50) << "counted until the flood is cut off";
  EXPECT_GE(after.at("OUTOFTURN") - before.at("OUTOFTURN"), 2);
  // The honest players were served all along and still are.
  const int settled = honest1->RoundsSettled();
  EXPECT_TRUE(WaitFor([&] { return honest1->RoundsSettled() >= settled + 10; }, kDeadlineMs));
  stop = true;
  play.join();
  EXPECT_FALSE(honest1->Lost());
  EXPECT_FALSE(honest2->Ejected());
}

}  // namespace
