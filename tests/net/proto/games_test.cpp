// The table of exact payload sizes: each game's records as its clients send and
// receive them, and every other size refused.

#include <gtest/gtest.h>

#include <vector>

#include "net/proto/Frame.h"
#include "net/proto/Games.h"
#include "net/proto/Records.h"

namespace {

// The payload is filled with ones and ends in a zero, so a rule that wants a terminated text is
// met too and only the size decides. An empty vector has no last element, hence the check on
// `length`.
bool Fits(net::GameKind g, net::Sender s, uint8_t type, size_t length) {
  std::vector<uint8_t> payload(length, 1);
  if (length) payload.back() = 0;
  return net::PayloadFits(net::RuleFor(g, s, type), payload.data(), payload.size());
}

// Sizes are in bytes. A `left` of 0 means that the game has no such record, not that an empty one
// is accepted.
TEST(MessageSizes, EachGameTakesItsOwnRecordsAndNoOtherSize) {
  struct Case {
    net::GameKind game;
    size_t seat, table, play, left;
  } cases[] = {
      {net::GameKind::kBlackjack, 140, 900, 16, 140}, {net::GameKind::kCraps, 184, 748, 16, 0},
      {net::GameKind::kRoulette, 160, 672, 16, 0},    {net::GameKind::kPaigow, 52, 280, 52, 0},
      {net::GameKind::kDraw, 80, 720, 100, 80},        {net::GameKind::kHoldem, 80, 720, 100, 80},
      {net::GameKind::kLedger, 36, 156, 16, 0},
  };
  using net::Sender;
  for (const auto& c : cases) {
    SCOPED_TRACE(net::InfoOf(c.game).name);
    EXPECT_TRUE(Fits(c.game, Sender::kClient, net::kMySeat, c.seat));
    // One byte short and one byte over are both tried, since a rule that only set a minimum or a
    // maximum would pass one of them.
    EXPECT_FALSE(Fits(c.game, Sender::kClient, net::kMySeat, c.seat - 1));
    EXPECT_FALSE(Fits(c.game, Sender::kClient, net::kMySeat, c.seat + 1));
    EXPECT_TRUE(Fits(c.game, Sender::kClient, net::kMyPlay, c.play));
    EXPECT_FALSE(Fits(c.game, Sender::kClient, net::kMyPlay, c.table)) << "a client never sends a table state";
    EXPECT_TRUE(Fits(c.game, Sender::kClient, net::kAcknowledge, 0));
    EXPECT_FALSE(Fits(c.game, Sender::kClient, net::kAcknowledge, 1));
    // Where `left` is 0 this asks about an empty payload and expects a refusal, so the message
    // type itself has to be refused for those games.
    EXPECT_EQ(Fits(c.game, Sender::kClient, net::kPlayerLeftRecord, c.left), c.left != 0);
    EXPECT_TRUE(Fits(c.game, Sender::kServer, net::kTableState, c.table));
    EXPECT_TRUE(Fits(c.game, Sender::kServer, net::kPlay, c.play));
    // The server's play message has two valid sizes, the short play record and the whole table;
    // blackjack takes 16 or 900 bytes. The client's play takes only the first.
    EXPECT_TRUE(Fits(c.game, Sender::kServer, net::kPlay, c.table));
    // Four bytes over the play size matches neither valid size in any row: 20 is not 900, and pai
    // gow's 56 is not 280.
    EXPECT_FALSE(Fits(c.game, Sender::kServer, net::kPlay, c.play + 4));
    EXPECT_TRUE(Fits(c.game, Sender::kServer, net::kSeat, c.seat));
    EXPECT_FALSE(Fits(c.game, Sender::kServer, net::kTableState, c.table - 1));
  }
}

// A text has no fixed size, so its last byte and the upper limit take the place of an exact
// length. A text of length 0 fails because it has no room for the NUL.
TEST(MessageSizes, TextsNeedTheirNulAndTypesNobodySendsAreRefused) {
  const auto g = net::GameKind::kCraps;
  const uint8_t chat[] = {'h', 'i', 0};
  const uint8_t unterminated[] = {'h', 'i'};
  EXPECT_TRUE(net::PayloadFits(net::RuleFor(g, net::Sender::kClient, net::kChatText), chat, 3));
  EXPECT_FALSE(net::PayloadFits(net::RuleFor(g, net::Sender::kClient, net::kChatText), unterminated, 2));
  EXPECT_FALSE(net::PayloadFits(net::RuleFor(g, net::Sender::kClient, net::kChatText), chat, 0));
  // The rule is looked up for the sender as well as the type: 0x50 is the table state, valid from
  // the server and refused from a client.
  for (uint8_t type : {0x00, 0x10, 0x16, 0x50, 0x51, 0x52, 0x81, 0x8A, 0xFF}) {
    SCOPED_TRACE(int(type));
    EXPECT_EQ(net::RuleFor(g, net::Sender::kClient, type).kind, net::PayloadKind::kRefused);
  }
  // The text ends in its NUL, so its size, one byte over the limit, is the only ground for
  // refusing it.
  std::vector<uint8_t> big(net::kMaxPayload + 1, 'a');
  big.back() = 0;
  EXPECT_FALSE(net::PayloadFits(net::RuleFor(g, net::Sender::kClient, net::kChatText), big.data(), big.size()));
}

// Stakes are indexed 0 to 3 for $25, $100, $500 and $2,500. Names must match in case, and an
// amount that is no stake, such as 50, gives -1.
TEST(GameInfo, OptionTextsNameTheGameAndStake) {
  EXPECT_EQ(net::OptionText(net::GameKind::kBlackjack, 1), "Blackjack $100");
  EXPECT_EQ(net::OptionText(net::GameKind::kHoldem, 3), "Texas Hold'em $2,500");
  EXPECT_EQ(net::OptionText(net::GameKind::kPaigow, 0), "Pai Gow $25");
  net::GameKind k;
  EXPECT_TRUE(net::GameByName("7-Card Stud", &k));
  EXPECT_EQ(k, net::GameKind::kStud);
  EXPECT_FALSE(net::GameByName("blackjack", &k));
  EXPECT_EQ(net::StakeIndex(500), 2);
  EXPECT_EQ(net::StakeIndex(50), -1);
}

}  // namespace

#include "net/proto/Protocol.h"

namespace {

// A missing colon means the default port, but a colon must be followed by a whole number from 1 to
// 65535 with nothing after it.
TEST(ServerAddress, HostAndPortAsPeopleTypeThem) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  } cases[] = {
      {"127.0.0.1:5000", true, "127.0.0.1", 5000},
      {"tables.example:1", true, "tables.example", 1},
      {"localhost", true, "localhost", net::kDefaultServerPort},
      {":5000", false, "", 0},
      {"host:", false, "", 0},
      {"host:0", false, "", 0},
      {"host:65536", false, "", 0},
      {"host:12x", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string host;
    uint16_t port = 0;
    EXPECT_EQ(net::ParseServerAddress(c.text, &host, &port), c.ok);
    // Host and port are compared only after a success; a caller should not count on their contents
    // after a refusal.
    if (c.ok) {
      EXPECT_EQ(host, c.host);
      EXPECT_EQ(port, c.port);
    }
  }
  // Without a server the arguments come back unchanged; with one, the option is appended after a
  // space.
  EXPECT_EQ(net::RelaunchArguments(" -startNetGame", ""), " -startNetGame");
  EXPECT_EQ(net::RelaunchArguments(" -startNetGame", "10.0.0.2:7"), " -startNetGame --server 10.0.0.2:7");
}

}  // namespace
