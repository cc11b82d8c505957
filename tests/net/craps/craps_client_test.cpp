// The craps table's client on a session of the test's own library: what it
// sends for the player's bets and "done", and how the table's bet messages
// move its copy of the table (the slots, the bank with the buy and lay
// commission, the done flags).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "games/craps/net/CrapsVELK.h"
#include "games/craps/rules/CrapsLayout.h"
#include "net/NetHooks.h"
#include "net/VELK.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "platform/host/WinMessages.h"
#include "tests/casino/characters/CharacterWorld.h"
#include "tests/net/fake_network.h"

namespace {

constexpr int kMe = 2;

int32_t AnswerOk(const char*, const char*, uint32_t) { return host::IDOK; }

class CrapsClientTest : public characters_test::CharacterWorld {
 protected:
  CrapsClientTest() {
    // The frame step polls the session, as the program's shell has it.
    netplay::InstallSessionHooks();
    CasinoRoom::SetMessageBoxHook(AnswerOk);
    wire_.me = kMe;
    wire_.option = "Craps $25";
    session_ = new VELK(wire_.Entries());
    client_ = static_cast<CrapsVELK*>(CrapsVELK::Make(session_));
    session_->SetGame(client_);
    session_->RefreshPlayers();
  }
  ~CrapsClientTest() override {
    delete session_;
    netplay::RemoveSessionHooks();
    CasinoRoom::SetMessageBoxHook(nullptr);
  }
  /// The table with me (seat 2) and seat 0 sitting, betting open.
  void SitAndOpen(int32_t myBank) {
    net::CrapsTableState t{};
    for (int s = 0; s < 4; ++s) {
      t.seats[s].head.seat = static_cast<int8_t>(s);
      t.seats[s].bank = -1;
      std::memset(t.seats[s].area, net::kEmptySlot, sizeof t.seats[s].area);
    }
    for (int s : {0, kMe}) {
      t.seats[s].head.present = 1;
      t.seats[s].head.version = 1;
      t.seats[s].bank = s == kMe ? myBank : 900;
    }
    Deliver(net::kTableState, &t, sizeof t);
    Play(CrapsVELK::kRequestBet, 15, 0, 0b0101);
    wire_.sent.clear();
  }
  void Deliver(uint8_t type, const void* payload, size_t length) {
    session_->GetGame()->HandleServerMessage(0, static_cast<char>(type), static_cast<const uint8_t*>(payload),
                                             int32_t(length));
  }
  void Play(int32_t sub, int32_t value, int32_t value2, uint32_t flags) {
    net::PlayMessage p{};
    p.subCode = sub;
    p.value = value;
    p.value2 = value2;
    for (int s = 0; s < 4; ++s) p.seats[s] = (flags >> s) & 1u;
    Deliver(net::kPlay, &p, sizeof p);
  }
  /// The play messages sent, as {sub-code, value, second value}.
  std::vector<std::array<int32_t, 3>> SentPlays() const {
    std::vector<std::array<int32_t, 3>> plays;
    for (const auto& f : wire_.sent) {
      if (f.size() != net::kFrameHeaderSize + sizeof(net::PlayMessage) || f[net::kTypeOffset] != net::kMyPlay) continue;
      net::PlayMessage p;
      std::memcpy(&p, f.data() + net::kFrameHeaderSize, sizeof p);
      plays.push_back({p.subCode, p.value, p.value2});
    }
    return plays;
  }
  int Acknowledgements() const {
    int n = 0;
    for (const auto& f : wire_.sent) n += f.size() == net::kFrameHeaderSize && f[net::kTypeOffset] == net::kAcknowledge;
    return n;
  }
  const net::CrapsSeatRecord& Seat(int s) const { return client_->Table().seats[s]; }

  net_test::FakeNetwork wire_;
  VELK* session_ = nullptr;
  CrapsVELK* client_ = nullptr;
};

TEST_F(CrapsClientTest, BetsAreRaisedToTheMinimumCutToTheMaximumAndTheBankAndTakeBacksGoAsTheyAre) {
  struct Case {
    int32_t bank, amount, sent;
  };
  const Case cases[] = {
      {5000, 0, 25},        // no chosen bet: the table minimum
      {5000, 10, 25},
      {5000, 4000, 1000},   // the $25 table's maximum
      {300, 500, 300},      // my bank
      {5000, -75, -75},     // a take-back goes unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    SitAndOpen(c.bank);
    client_->SendBet(craps::kAreaField, c.amount);
    const auto plays = SentPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], (std::array<int32_t, 3>{2, craps::kAreaField, c.sent}));
  }
  // Outside the betting nothing goes.
  SitAndOpen(5000);
  Play(CrapsVELK::kResetRound, 0, 0, 0);
  client_->ResetTable();
  wire_.sent.clear();
  client_->SendBet(craps::kAreaField, 25);
  EXPECT_TRUE(SentPlays().empty());
}

TEST_F(CrapsClientTest, DoneSendsTheDoneAreaAndOnlyANonZeroDoneMarksASeat) {
  SitAndOpen(5000);
  client_->SendDoneBetting();
  const auto plays = SentPlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0][0], 2);
  EXPECT_EQ(plays[0][1], CrapsVELK::kDoneArea);
  EXPECT_TRUE(plays[0][2] >= 0 && plays[0][2] < CrapsVELK::kDoneNoise);
  EXPECT_EQ(Seat(kMe).head.didIt, 1);
  Play(CrapsVELK::kBet, CrapsVELK::kDoneArea, 0, 0b0001);
  EXPECT_EQ(Seat(0).head.didIt, 0);
  Play(CrapsVELK::kBet, CrapsVELK::kDoneArea, 7, 0b0001);
  EXPECT_EQ(Seat(0).head.didIt, 1);
  // A bet that names no seat is answered with a bare acknowledgement.
  Play(CrapsVELK::kBet, craps::kAreaField, 25, 0);
  EXPECT_EQ(Acknowledgements(), 1);
}

TEST_F(CrapsClientTest, TheTablesBetMessagesMoveTheSlotsAndTheBankWithTheCommission) {
  SitAndOpen(5000);
  const int32_t buy4 = craps::FirstAreaOfKind(craps::kBuy4);
  struct Step {
    int32_t area, amount, bank;
  };
  const Step steps[] = {
      {buy4, 25, 4973},                  // a buy of 25 costs 27
      {buy4, 100, 4868},                 // one of 100 more costs 105
      {buy4, -125, 4993},                // taken back: the bets, not the commission
      {craps::kAreaField, 50, 4943},
      {craps::kAreaField, 0, 4943},      // nothing
      {84, 50, 4943},                    // no such area
  };
  for (const Step& s : steps) {
    Play(CrapsVELK::kBet, s.area, s.amount, 1u << kMe);
    EXPECT_EQ(Seat(kMe).bank, s.bank) << s.area << " " << s.amount;
  }
  // The buy bet's slot emptied and the Field took the first empty slot.
  EXPECT_EQ(Seat(kMe).area[0], craps::kAreaField);
  EXPECT_EQ(Seat(kMe).amount[0], 50);
  EXPECT_EQ(Seat(kMe).area[1], net::kEmptySlot);
  EXPECT_EQ(session_->GetOnlineBank(), 4943);
  // A 26th bet finds no slot and changes nothing.
  for (int32_t a = 0; Seat(0).area[net::kBetSlots - 1] == net::kEmptySlot; ++a) Play(CrapsVELK::kBet, a, 25, 0b0001);
  const int32_t bank = Seat(0).bank;
  Play(CrapsVELK::kBet, 60, 25, 0b0001);
  EXPECT_EQ(Seat(0).bank, bank);
}

}  // namespace
