// A player at the server's pai gow table, message by message: a two-card hand
// naming a card that is not the player's is refused and moves nothing, an
// illegal split is set by the house way instead, a hand not set in time gets
// the house way, and three decisions missed in a row stand the player up.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"
#include "net/proto/Records.h"
#include "server/tables/PaigowRound.h"
#include "tests/net/client/net_support.h"

namespace {

using namespace tabled::paigowwire;

/// One person at the table, reading its frames one by one.
class Player {
 public:
  explicit Player(uint16_t port) {
    net::ConnectRequest r;
    r.port = port;
    r.user = "Hands";
    r.game = net::GameKind::kPaigow;
    ok_ = client_.Connect(r, 10'000) &&
          nettest::WaitFor([&] { return client_.WaitForFrame(10), client_.Status() != 0; }, 10'000) &&
          client_.Status() > 0;
    if (!ok_) return;
    client_.SaveData(net::kOnlineBankKey, "5000", 4);
    net::PaigowSeatRecord seat{};
    seat.head.version = 1;
    seat.head.present = 1;
    seat.head.seat = static_cast<int8_t>(client_.MyNumber());
    seat.bank = net::kNoBank;
    Send(net::kMySeat, &seat, sizeof seat);
  }
  bool Ok() const { return ok_; }
  int Me() { return client_.MyNumber(); }

  void Send(uint8_t type, const void* payload, size_t size) {
    const auto frame = net::EncodeFrame(type, payload, size, net::InfoOf(net::GameKind::kPaigow).tableCodes[0]);
    client_.SendFrame(frame.data(), frame.size());
  }
  void Play(int32_t subCode, int32_t value, int32_t value2 = 0) {
    net::PaigowPlayMessage play{};
    play.subCode = subCode;
    play.value = value;
    play.value2 = value2;
    Send(net::kMyPlay, &play, sizeof play);
  }

  /// The next play message with `subCode` (a showdown is sub-code 6), skipping
  /// others; nothing after `timeoutMs`.
  std::optional<net::PaigowPlayMessage> Next(int32_t subCode, int timeoutMs = 10'000) {
    std::optional<net::PaigowPlayMessage> found;
    nettest::WaitFor(
        [&] {
          Pump();
          while (!found && !plays_.empty()) {
            if (plays_.front().subCode == subCode) found = plays_.front();
            plays_.pop_front();
          }
          return found.has_value();
        },
        timeoutMs);
    return found;
  }
  bool Ejected(int timeoutMs) {
    return nettest::WaitFor([&] { return Pump(), ejected_; }, timeoutMs);
  }

 private:
  void Pump() {
    client_.WaitForFrame(5);
    uint8_t buffer[net::kPeekBufferSize];
    while (client_.CheckForAny() == 0) {
      for (int p = 0; p < net::kMaxPlayers; ++p) {
        const int size = client_.Peek(buffer, sizeof buffer, p);
        if (size < 0 || client_.Recv(buffer, sizeof buffer, p) != size) continue;
        const uint8_t type = buffer[net::kTypeOffset];
        const uint8_t* payload = buffer + net::kFrameHeaderSize;
        const size_t n = size_t(size) - net::kFrameHeaderSize;
        if (type == net::kEject) ejected_ = true;
        net::PaigowPlayMessage play{};
        if (type == net::kPlay && n == sizeof play) {
          std::memcpy(&play, payload, sizeof play);
          plays_.push_back(play);
        } else if (type == net::kPlay && n == sizeof(net::PaigowTableState)) {
          play.subCode = kShowdown;
          plays_.push_back(play);
        }
      }
    }
    while (client_.NewPlayer() >= 0) client_.Activate(client_.NewPlayer());
  }

  net::NetClient client_;
  bool ok_ = false;
  bool ejected_ = false;
  std::deque<net::PaigowPlayMessage> plays_;
};

/// The seven cards a deal gives `me`, in hand order.
std::vector<paigow::CardByte> MyCards(const net::PaigowPlayMessage& deal, int me) {
  const int block = (me - deal.value + kPlaces) % kPlaces;
  paigow::CardByte ordered[7];
  paigow::ToHandOrder(deal.cards + block * 7, ordered);
  return {ordered, ordered + 7};
}

std::set<int32_t> Pair(int32_t a, int32_t b) { return {a, b}; }

TEST(PaigowHands, ForeignCardsAreRefusedIllegalSplitsAndMissedHandsGetTheHouseWay) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--pace", "0", "--decision-ms", "1500"}, &why)) << why;
  Player me(server.Port());
  ASSERT_TRUE(me.Ok());
  paigow::PaigowAI ai;
  ai.SetSecondHighestWheel(1);

  // Rounds until one deals a holding with an illegal split to try.
  bool triedIllegal = false;
  for (int round = 0; round < 20 && !triedIllegal; ++round) {
    ASSERT_TRUE(me.Next(kRequestBet));
    me.Play(kBet, 25);
    const auto deal = me.Next(kDeal);
    ASSERT_TRUE(deal);
    const auto cards = MyCards(*deal, me.Me());
    ASSERT_TRUE(me.Next(kRequestHand));
    int32_t bad1 = -1, bad2 = -1;
    for (int i = 0; i < 7 && bad1 < 0; ++i)
      for (int j = i + 1; j < 7 && bad1 < 0; ++j)
        if (!ai.IsLegalSplit(cards.data(), cards[i], cards[j])) bad1 = cards[i], bad2 = cards[j];
    paigow::CardByte w1, w2;
    ai.HouseWay(cards.data(), &w1, &w2);
    if (bad1 < 0) {
      me.Play(kSetHand, w1, w2);
      ASSERT_TRUE(me.Next(kShowdown));
      continue;
    }
    triedIllegal = true;
    // A card of another place (or none at all) is refused: no hand is announced.
    paigow::CardByte foreign = 0;
    while (std::find(cards.begin(), cards.end(), foreign) != cards.end()) ++foreign;
    me.Play(kSetHand, cards[0], foreign);
    me.Play(kSetHand, cards[0], cards[0]);
    me.Play(kSetHand, cards[0], tabled::kHiddenCard);
    // The illegal split is answered with the house way.
    me.Play(kSetHand, bad1, bad2);
    const auto set = me.Next(kSetHand, 1000);
    ASSERT_TRUE(set) << "the illegal split was not answered before the decision time";
    EXPECT_EQ(set->seats[me.Me()], 1);
    EXPECT_EQ(Pair(set->value, set->value2), Pair(w1, w2));
    EXPECT_NE(Pair(set->value, set->value2), Pair(bad1, bad2));
    ASSERT_TRUE(me.Next(kShowdown));
  }
  ASSERT_TRUE(triedIllegal) << "no holding of twenty had an illegal split";

  // A hand left unset: the decision time passes and the house way sets it.
  ASSERT_TRUE(me.Next(kRequestBet));
  me.Play(kBet, 25);
  const auto deal = me.Next(kDeal);
  ASSERT_TRUE(deal);
  const auto cards = MyCards(*deal, me.Me());
  paigow::CardByte w1, w2;
  ai.HouseWay(cards.data(), &w1, &w2);
  const auto set = me.Next(kSetHand);
  ASSERT_TRUE(set);
  EXPECT_EQ(Pair(set->value, set->value2), Pair(w1, w2));
  ASSERT_TRUE(me.Next(kShowdown));
  // Two bets missed after it: the third miss in a row stands the player up.
  EXPECT_TRUE(me.Ejected(15'000));
}

}  // namespace
