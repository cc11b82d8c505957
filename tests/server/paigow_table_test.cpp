// The pai gow table at the server, played by four netbot bots for a thousand
// hands at pace 0: the money on the store never changes in sum; every frame
// the server sent is read back from its frame log, and no player was ever
// sent a card of another place before the hands were turned; every showdown's
// results are worked out again from its cards by the offline rules, and what
// the house account gained is what those results say, commission included.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Records.h"
#include "server/store/BankStore.h"
#include "server/tables/PaigowRound.h"
#include "tests/net/client/net_support.h"
#include "tests/server/frame_audit.h"
#include "tests/server/store_audit.h"

namespace {

using namespace tabled::paigowwire;
using nettest::LoggedFrame;

constexpr int kHands = 1000;
constexpr int kBots = 4;

bool Shown(uint8_t b) { return paigow::IsCardByte(b); }

const net::PaigowPlayMessage* AsPlay(const LoggedFrame& f) {
  return f.type == net::kPlay && f.payload.size() == sizeof(net::PaigowPlayMessage)
             ? reinterpret_cast<const net::PaigowPlayMessage*>(f.payload.data())
             : nullptr;
}
const net::PaigowTableState* AsState(const LoggedFrame& f) {
  return f.payload.size() == sizeof(net::PaigowTableState)
             ? reinterpret_cast<const net::PaigowTableState*>(f.payload.data())
             : nullptr;
}
bool IsShowdown(const LoggedFrame& f) { return f.type == net::kPlay && AsState(f); }
bool IsHouseHand(const LoggedFrame& f) {
  const auto* p = AsPlay(f);
  return p && p->subCode == kRequestHand && p->value != 0;
}

/// Walks one player's frames in order; every card of another place it was
/// shown before that place's hand was turned is a leak. A table state may show
/// the house's cards just before the house turns them, and every place just
/// before the showdown.
int Leaks(const std::vector<LoggedFrame>& frames, int me, std::string* first) {
  int leaks = 0;
  bool houseTurned = false, allTurned = false;
  const auto leak = [&](const char* what, size_t at) {
    if (!leaks++) *first = std::string(what) + " at frame " + std::to_string(at);
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    const LoggedFrame& f = frames[i];
    // The next of the table's own frames (a bank message may come between).
    const LoggedFrame* next = nullptr;
    for (size_t j = i + 1; j < frames.size() && !next; ++j)
      if (frames[j].type == net::kTableState || frames[j].type == net::kPlay || frames[j].type == net::kSeat)
        next = &frames[j];
    if (const auto* play = AsPlay(f)) {
      if (play->subCode == kResetRound || play->subCode == kRequestBet) houseTurned = allTurned = false;
      if (play->subCode == kDeal)
        for (int k = 0; k < kDealtCards; ++k) {
          const int place = (play->value + k / paigow::kHoldingSize) % kPlaces;
          if (place != me && Shown(play->cards[k])) leak("a dealt card", i);
        }
      if (play->subCode == kSetHand && !allTurned)
        for (int s = 0; s < net::kTableSeats; ++s)
          if (play->seats[s] && s != me && (Shown(uint8_t(play->value)) || Shown(uint8_t(play->value2))))
            leak("a set hand", i);
      if (IsHouseHand(f)) houseTurned = true;
      continue;
    }
    if (IsShowdown(f)) {
      allTurned = true;
      continue;
    }
    const auto* st = f.type == net::kTableState ? AsState(f) : nullptr;
    if (!st || allTurned) continue;
    const bool beforeShowdown = next && IsShowdown(*next);
    const bool houseMay = houseTurned || beforeShowdown || (next && IsHouseHand(*next));
    for (int s = 0; s < net::kTableSeats; ++s) {
      if (s == me || beforeShowdown) continue;
      for (uint8_t c : st->seats[s].cards)
        if (Shown(c)) leak("a seat's card in a table state", i);
      for (uint8_t c : st->seats[s].twoCardHand)
        if (Shown(c)) leak("a seat's two-card hand in a table state", i);
    }
    if (!houseMay)
      for (uint8_t c : st->houseCards)
        if (Shown(c)) leak("a house card in a table state", i);
  }
  return leaks;
}

struct Tally {
  int64_t lostStakes = 0, wonStakes = 0, commission = 0;
  int hands = 0, showdowns = 0, houseWayChecks = 0;
};

/// Checks one showdown by the offline rules: every playing seat's split is
/// legal and of its own cards, and its two results are the rules'.
void CheckShowdown(const net::PaigowTableState& st, paigow::PaigowAI& ai, Tally* money) {
  ++money->showdowns;
  paigow::SetHand house{};
  paigow::ToHandOrder(st.houseCards, house.cards);
  house.low1 = st.houseTwoCard[0];
  house.low2 = st.houseTwoCard[1];
  ASSERT_TRUE(ai.IsLegalSplit(house.cards, house.low1, house.low2));
  paigow::CardByte w1, w2;
  ai.HouseWay(house.cards, &w1, &w2);
  EXPECT_EQ(std::minmax(w1, w2), std::minmax(house.low1, house.low2)) << "the house keeps the house way";
  for (const auto& seat : st.seats) {
    if (seat.bet <= 0) continue;
    ++money->hands;
    paigow::SetHand mine{};
    paigow::ToHandOrder(seat.cards, mine.cards);
    mine.low1 = seat.twoCardHand[0];
    mine.low2 = seat.twoCardHand[1];
    ASSERT_NE(std::find(seat.cards, seat.cards + 7, mine.low1), seat.cards + 7);
    ASSERT_NE(std::find(seat.cards, seat.cards + 7, mine.low2), seat.cards + 7);
    ASSERT_NE(mine.low1, mine.low2);
    EXPECT_TRUE(ai.IsLegalSplit(mine.cards, mine.low1, mine.low2)) << "no hand is played illegally";
    const auto result = paigow::CompareWithBanker(ai, house, mine);
    EXPECT_EQ(int(result), seat.fiveCardWin + seat.twoCardWin);
    const int64_t stake = int64_t{seat.bet} * 100;
    if (result == paigow::kResultWon) {
      const int64_t paid = int64_t{paigow::WinDollars(MakeMoney(seat.bet, 0), paigow::kSeatRatio)} * 100;
      money->wonStakes += stake;
      money->commission += stake - paid;
    } else if (result == paigow::kResultLost) {
      money->lostStakes += stake;
    }
  }
}

/// Runs a program and returns its exit status and what it printed.
int RunProgram(const std::string& command, std::string* out) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) *out += buffer;
  const int status = pclose(pipe.release());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PaigowTable, FourBotsPlayAThousandHandsWithNoForeignCardAndTheCommissionInTheHouse) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  const std::string log = folder.Path() + "/frames.bin";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "5000", "--frame-log", log}, &why)) << why;
  std::string out;
  const int rc = RunProgram(nettest::BuildDir() + "/tools/netbot --server 127.0.0.1:" + std::to_string(server.Port()) +
                         " --game paigow --bots " + std::to_string(kBots) + " --rounds " + std::to_string(kHands) +
                         " --timeout 400",
                     &out);
  server.Stop(SIGTERM);
  ASSERT_EQ(rc, 0) << out;
  EXPECT_NE(out.find(": conserved"), std::string::npos) << out;
  // Each bot counts what it was shown of the other places before the hands were turned.
  const std::regex seen("foreign cards seen ([0-9]+)");
  int bots = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), seen); it != std::sregex_iterator(); ++it, ++bots)
    EXPECT_EQ((*it)[1].str(), "0") << out;
  EXPECT_EQ(bots, kBots) << out;

  nettest::FrameLogByRecipient frames;
  ASSERT_TRUE(nettest::ReadFrameLog(log, &frames, &why)) << why;
  paigow::PaigowAI ai;
  ai.SetSecondHighestWheel(1);
  Tally money;
  int players = 0;
  // Every player at the table is sent a round's showdown, the same bytes to
  // each; one who left before the others was not sent the last ones. Each
  // round is counted once, from whoever was sent it.
  std::set<std::vector<uint8_t>> showdowns;
  for (const auto& [key, stream] : frames) {
    // The audits' connection sits at a table of its own.
    if (std::none_of(stream.begin(), stream.end(), IsShowdown)) continue;
    ++players;
    std::string first;
    EXPECT_EQ(Leaks(stream, key.second, &first), 0) << "player " << key.second << ": " << first;
    for (const LoggedFrame& f : stream)
      if (IsShowdown(f)) showdowns.insert(f.payload);
  }
  for (const auto& showdown : showdowns) {
    net::PaigowTableState st;
    std::memcpy(&st, showdown.data(), sizeof st);
    CheckShowdown(st, ai, &money);
  }
  EXPECT_EQ(players, kBots) << "one table, four players";
  EXPECT_GE(money.showdowns, kHands);
  EXPECT_GT(money.hands, kHands);
  EXPECT_GT(money.commission, 0);
  // The house filled each new account with $5,000, took every lost stake and
  // paid every win less its commission.
  const int64_t house = nettest::QueryStoreInt(db, std::string("SELECT cents FROM accounts WHERE name = '") + tabled::kHouseName + "'");
  const int64_t fills = int64_t{kBots} * 5'000 * 100;
  EXPECT_EQ(house - tabled::kHouseFloatCents + fills, money.lostStakes - money.wonStakes + money.commission);
  const int64_t banks = nettest::QueryStoreInt(db, std::string("SELECT SUM(cents) FROM accounts WHERE name <> '") +
                                         tabled::kHouseName + "'");
  EXPECT_EQ(banks + house, tabled::kHouseFloatCents);
}

/// A pai gow player of the test's: it bets the least, sets its hand the house
/// way, and keeps what it was dealt and shown of the house.
struct Gambler {
  net::NetClient c;
  paigow::PaigowAI ai;
  paigow::SetHand mine{}, house{};
  bool dealt = false;       // it was dealt its seven this round
  bool dealtIn = false;     // it set a hand this round
  bool houseShown = false;  // and has been shown the house's
  int showdowns = 0;
  net::PaigowTableState last{};

  explicit Gambler(uint16_t port, const char* name) {
    ai.SetSecondHighestWheel(1);
    net::ConnectRequest r;
    r.port = port;
    r.user = name;
    r.game = net::GameKind::kPaigow;
    EXPECT_TRUE(c.Connect(r)) << c.StatusText();
    EXPECT_TRUE(nettest::WaitFor([&] { return c.Status() > 0 && c.MyNumber() >= 0; }, 10'000));
    c.SaveData(net::kOnlineBankKey, "5000", 4);
    EXPECT_TRUE(nettest::WaitFor([&] { return c.BankCents() >= 0; }, 10'000));
    net::PaigowSeatRecord seat{};
    seat.head.version = 1;
    seat.head.seat = static_cast<int8_t>(c.MyNumber());
    Send(net::kMySeat, &seat, sizeof seat);
  }
  void Send(uint8_t type, const void* payload, size_t n) {
    const auto f = net::EncodeFrame(type, payload, n, '2');
    EXPECT_TRUE(c.SendFrame(f.data(), f.size()));
  }
  void Play(int32_t subCode, int32_t value, int32_t value2) {
    net::PaigowPlayMessage play{};
    play.subCode = subCode;
    play.value = value;
    play.value2 = value2;
    Send(net::kMyPlay, &play, sizeof play);
  }
  void Pump() {
    const int me = c.MyNumber();
    c.TakeFrames([&](const uint8_t* f, size_t n) {
      if (n < net::kFrameHeaderSize) return;
      const uint8_t type = f[net::kTypeOffset];
      const uint8_t* p = f + net::kFrameHeaderSize;
      const size_t len = n - net::kFrameHeaderSize;
      if (len == sizeof last && (type == net::kTableState || type == net::kPlay)) {
        std::memcpy(&last, p, sizeof last);
        if (type == net::kPlay) ++showdowns;
        return;
      }
      if (type != net::kPlay || len != sizeof(net::PaigowPlayMessage)) return;
      net::PaigowPlayMessage play;
      std::memcpy(&play, p, sizeof play);
      if (play.subCode == kRequestBet && play.seats[me]) Play(kBet, 25, 0);
      if (play.subCode == kResetRound) houseShown = dealtIn = false;
      if (play.subCode == kDeal) {
        uint8_t own[7];
        for (int k = 0, i = 0; k < kDealtCards; ++k)
          if ((play.value + k / paigow::kHoldingSize) % kPlaces == me) own[i++] = play.cards[k];
        paigow::ToHandOrder(own, mine.cards);
        dealt = true;
      }
      if (play.subCode == kRequestHand && play.value == 0 && play.seats[me]) {
        ai.HouseWay(mine.cards, &mine.low1, &mine.low2);
        Play(kSetHand, mine.low1, mine.low2);
        dealtIn = true;
      }
      if (play.subCode == kRequestHand && play.value != 0 && dealtIn) {
        // The house's seven were shown in the table state just before.
        paigow::ToHandOrder(last.houseCards, house.cards);
        house.low1 = play.cards[0];
        house.low2 = play.cards[1];
        houseShown = true;
      }
    });
  }
};

// A player who has seen the house's hand and leaves before the hands are
// turned is settled as its hand and the house's say; the others see its seat
// as one that plays nothing, as before; the store's sum never changes. The
// table shows the house's hand for two steps before it turns the hands: a
// leave that a busy machine lets in only after the showdown is tried again.
TEST(PaigowTable, APlayerWhoLeavesOnceTheHouseHandIsShownIsSettledByTheHands) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "300", "--decision-ms", "600000"}, &why)) << why;
  const auto cents = [&](const std::string& name) {
    return nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = '" + name + "'");
  };
  Gambler stayer(server.Port(), "Stayer");
  for (const std::string name : {"LeaverA", "LeaverB", "LeaverC"}) {
    SCOPED_TRACE(name);
    bool midRound = false;
    for (int attempt = 0; attempt < 5 && !midRound; ++attempt) {
      Gambler leaver(server.Port(), name.c_str());
      const int seat = leaver.c.MyNumber();
      ASSERT_TRUE(nettest::WaitFor([&] {
        stayer.Pump();
        leaver.Pump();
        return leaver.houseShown;
      }, 60'000));
      const int64_t before = cents(name);
      leaver.c.Close();
      const int showdowns = stayer.showdowns;
      ASSERT_TRUE(nettest::WaitFor([&] {
        stayer.Pump();
        return stayer.showdowns > showdowns;
      }, 60'000));
      // A seat whose player is gone is shown playing no hand.
      midRound = stayer.last.seats[seat].bet <= 0;
      if (!midRound) continue;
      for (uint8_t c : leaver.house.cards) ASSERT_TRUE(paigow::IsCardByte(c)) << "the house's seven were shown";
      const auto result = paigow::CompareWithBanker(leaver.ai, leaver.house, leaver.mine);
      const int64_t won = int64_t{paigow::WinDollars(MakeMoney(25, 0), paigow::kSeatRatio)} * 100;
      const int64_t delta = result == paigow::kResultWon ? won : result == paigow::kResultLost ? -25'00 : 0;
      EXPECT_EQ(cents(name), before + delta) << "result " << int(result);
    }
    EXPECT_TRUE(midRound) << "the player never left before the showdown";
  }
  const std::string house = tabled::kHouseName;
  const int64_t banks = nettest::QueryStoreInt(db, "SELECT SUM(cents) FROM accounts WHERE name <> '" + house + "'");
  EXPECT_EQ(banks + nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = '" + house + "'"),
            tabled::kHouseFloatCents);
}

// The only player of a round leaves as soon as it is dealt: nobody is left to
// set a hand, and the round still goes on to its showdown and is settled, so
// the name is free to sit down again, and no money is made or lost.
TEST(PaigowTable, ARoundWhoseEveryPlayerLeftAfterTheDealIsStillSettled) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "300", "--decision-ms", "600000"}, &why)) << why;
  {
    Gambler alone(server.Port(), "Alone");
    ASSERT_TRUE(nettest::WaitFor([&] {
      alone.Pump();
      return alone.dealt;
    }, 60'000));
    alone.c.Close();
  }
  // The name is refused while its round is unsettled, and seated once it is.
  ASSERT_TRUE(nettest::WaitFor([&] {
    net::NetClient again;
    net::ConnectRequest r;
    r.port = server.Port();
    r.user = "Alone";
    r.game = net::GameKind::kPaigow;
    return again.Connect(r) && nettest::WaitFor([&] { return again.Status() != 0; }, 10'000) && again.Status() > 0;
  }, 60'000, 100));
  EXPECT_EQ(nettest::QueryStoreInt(db, "SELECT SUM(cents) FROM accounts"), tabled::kHouseFloatCents);
}

}  // namespace
