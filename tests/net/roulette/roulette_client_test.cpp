// The roulette table's client on a session of the test's own library: what it
// sends for my chips and my Done, and how the server's bets, resets and spin
// records move its copy of the table (slots, banks, the winning number).

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "games/roulette/net/RouletteVELK.h"
#include "net/NetHooks.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/fake_network.h"

namespace {

int32_t NoBox(const char*, const char*, uint32_t) { return host::IDOK; }

class RouletteClientTest : public characters_test::CharacterWorld {
 protected:
  RouletteClientTest() {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    CasinoRoom::SetMessageBoxHook(NoBox);
    wire_.me = 2;
    wire_.option = "Roulette $25";
    session_ = new VELK(wire_.Entries());
    client_ = new RouletteVELK(session_);
    session_->SetGame(client_);
    session_->RefreshPlayers();
    // Two players at the table, I at seat 2 with $300.
    net::RouletteTableState t{};
    for (int s = 0; s < 4; ++s) {
      t.seats[s].head.seat = static_cast<int8_t>(s);
      t.seats[s].bank = -1;
      std::memset(t.seats[s].area, net::kEmptySlot, sizeof t.seats[s].area);
    }
    std::memset(t.history, net::kEmptySlot, sizeof t.history);
    for (int s : {0, 2}) {
      t.seats[s].head.present = 1;
      t.seats[s].head.version = 1;
      t.seats[s].bank = s == 2 ? 300 : 5000;
    }
    Deliver('P', &t, sizeof t);
    wire_.sent.clear();
  }
  ~RouletteClientTest() override {
    delete session_;
    netplay::RemoveSessionHooks();
    CasinoRoom::SetMessageBoxHook(nullptr);
  }
  void Deliver(char type, const void* payload, size_t length) {
    session_->GetGame()->HandleServerMessage(0, type, static_cast<const uint8_t*>(payload), int32_t(length));
  }
  void Play(int32_t subCode, int32_t value, int32_t value2, std::vector<uint8_t> seats) {
    net::PlayMessage p{subCode, value, value2, {}};
    for (size_t i = 0; i < seats.size() && i < 4; ++i) p.seats[i] = seats[i];
    Deliver('Q', &p, sizeof p);
  }
  void OpenBetting() {
    Play(RouletteVELK::kResetRound, 0, 0, {});
    Play(RouletteVELK::kRequestBet, 20, 0, {1, 0, 1, 0});
  }
  /// The play messages sent, as {sub-code, value, value2}; a bare 0x41 as {-1, 0, 0}.
  std::vector<std::vector<int32_t>> Sent() const {
    std::vector<std::vector<int32_t>> out;
    for (const auto& f : wire_.sent) {
      const uint8_t type = f[net::kTypeOffset];
      if (type == net::kAcknowledge) out.push_back({-1, 0, 0});
      if (type != net::kMyPlay) continue;
      int32_t v[3];
      std::memcpy(v, f.data() + net::kFrameHeaderSize, sizeof v);
      out.push_back({v[0], v[1], v[2]});
    }
    return out;
  }
  const net::RouletteSeatRecord& Seat(int s) const { return client_->Table().seats[s]; }
  net_test::FakeNetwork wire_;
  VELK* session_ = nullptr;
  RouletteVELK* client_ = nullptr;
};

TEST_F(RouletteClientTest, MyChipsGoOutWithinTheLimitsAndMyBankOnlyWhileIBet) {
  client_->SendBet(17, 100);
  EXPECT_TRUE(Sent().empty()) << "no bet before the table asks";
  OpenBetting();
  client_->SendBet(17, 0);      // a chip of nothing is the table minimum
  client_->SendBet(20, 5000);   // cut to the table maximum, then to my bank
  client_->SendBet(9, 10);      // below the minimum: raised to it
  client_->SendBet(17, -4000);  // a take-back goes as it is
  client_->SendDoneBetting();
  client_->SendBet(3, 25);      // after Done nothing goes
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0], (std::vector<int32_t>{2, 17, 25}));
  EXPECT_EQ(sent[1], (std::vector<int32_t>{2, 20, 300}));
  EXPECT_EQ(sent[2], (std::vector<int32_t>{2, 9, 25}));
  EXPECT_EQ(sent[3], (std::vector<int32_t>{2, 17, -4000}));
  EXPECT_EQ(sent[4][0], 2);
  EXPECT_EQ(sent[4][1], 255);
  EXPECT_GE(sent[4][2], 0);
  EXPECT_LE(sent[4][2], 37);
  EXPECT_EQ(Seat(2).head.didIt, 1);
}

TEST_F(RouletteClientTest, TheServersBetsMoveTheSlotsAndTheBankAndOddOnesChangeNothing) {
  OpenBetting();
  EXPECT_EQ(client_->Phase(), 1);
  EXPECT_EQ(Seat(0).head.doIt, 1);
  Play(RouletteVELK::kBet, 17, 50, {0, 0, 1, 0});
  Play(RouletteVELK::kBet, 17, 25, {0, 0, 1, 0});
  Play(RouletteVELK::kBet, 153, 25, {0, 0, 1, 0});
  EXPECT_EQ(Seat(2).area[0], 17);
  EXPECT_EQ(Seat(2).amount[0], 75);
  EXPECT_EQ(Seat(2).area[1], 153);
  EXPECT_EQ(Seat(2).bank, 200);
  EXPECT_EQ(session_->GetOnlineBank(), 200) << "my bank is saved as the online bank";
  // Taken back below 1: the slot empties.
  Play(RouletteVELK::kBet, 17, -75, {0, 0, 1, 0});
  EXPECT_EQ(Seat(2).area[0], net::kEmptySlot);
  EXPECT_EQ(Seat(2).amount[0], 0);
  EXPECT_EQ(Seat(2).bank, 275);

  const auto before = client_->Table();
  Play(RouletteVELK::kBet, 40, 0, {0, 0, 1, 0});        // amount 0
  Play(RouletteVELK::kBet, 255, 0, {1, 0, 0, 0});       // a done of amount 0
  Play(RouletteVELK::kBet, 158, 25, {1, 0, 0, 0});      // past the layout
  Play(RouletteVELK::kBet, 60, -25, {1, 0, 0, 0});      // taking back what is not there
  EXPECT_EQ(std::memcmp(&before, &client_->Table(), sizeof before), 0);
  EXPECT_EQ(Seat(0).head.didIt, 0) << "a done with amount 0 does not mark the seat done";
  Play(RouletteVELK::kBet, 40, 25, {0, 0, 0, 0});       // no seat flagged
  EXPECT_EQ(Sent(), (std::vector<std::vector<int32_t>>{{-1, 0, 0}}));
  Play(RouletteVELK::kBet, 255, 3, {1, 0, 0, 0});
  EXPECT_EQ(Seat(0).head.didIt, 1);

  // The 26th spot of a seat is passed over.
  for (int spot = 0; spot < 25; ++spot) Play(RouletteVELK::kBet, spot, 1, {1, 0, 0, 0});
  const int32_t bank = Seat(0).bank;
  Play(RouletteVELK::kBet, 100, 25, {1, 0, 0, 0});
  EXPECT_EQ(Seat(0).bank, bank);
  // A new spin empties every slot.
  Play(RouletteVELK::kResetRound, 0, 0, {});
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(Seat(s).area[0], net::kEmptySlot);
    EXPECT_EQ(Seat(s).amount[0], -1);
    EXPECT_EQ(Seat(s).head.didIt, 0);
  }
}

TEST_F(RouletteClientTest, ASpinRecordReplacesTheTableAndNamesTheLastNumberOfItsHistory) {
  struct Case {
    const char* what;
    int filled;  // history entries
    int32_t winning;
  };
  const Case cases[] = {{"an empty history", 0, 0}, {"three numbers", 3, 2}, {"all twenty-six", 26, 25 % 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net::RouletteTableState spin = client_->Table();
    spin.subCode = RouletteVELK::kSpin;
    spin.phase = 2;
    std::memset(spin.history, net::kEmptySlot, sizeof spin.history);
    for (int i = 0; i < c.filled; ++i) spin.history[i] = static_cast<uint8_t>(i % 38);
    spin.seats[2].bank = 1234;
    Deliver('Q', &spin, sizeof spin);
    EXPECT_EQ(client_->WinningNumber(), c.winning);
    EXPECT_EQ(Seat(2).bank, 1234);
    EXPECT_EQ(session_->GetOnlineBank(), 1234);
  }
}

}  // namespace
