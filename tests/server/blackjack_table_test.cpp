// The blackjack table through the real server: four bots play a thousand
// rounds with the money on the store constant at every audit and each bot's
// bank the store's, no player ever shown a card before the message that deals
// it; the seat record's bank and version are the server's; a player who stops
// answering is answered for and stood up; a client gone mid-round leaves the
// others playing.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/BlackjackBot.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "server/GameTable.h"
#include "server/store/BankStore.h"
#include "tests/net/client/net_support.h"
#include "tests/server/frame_audit.h"
#include "tests/server/store_audit.h"

namespace {

namespace bp = net::bjplay;
using nettest::WaitFor;

/// Bots betting from the table's stake up to `mostStakes` times it.
std::vector<std::unique_ptr<net::BlackjackBot>> StartBots(uint16_t port, int count, const char* prefix,
                                                          int mostStakes = 4) {
  std::vector<std::unique_ptr<net::BlackjackBot>> bots;
  for (int b = 0; b < count; ++b) {
    net::ConnectRequest r;
    r.port = port;
    r.user = std::string(prefix) + std::to_string(b);
    bots.push_back(std::make_unique<net::BlackjackBot>(r, 4321u + b, mostStakes));
    EXPECT_TRUE(bots.back()->Start(20'000)) << bots.back()->Client().StatusText();
  }
  return bots;
}

int ShownFrom(const net::BlackjackTableState& t, int from) {
  int n = 0;
  for (int i = from; i < net::kShoeCards; ++i) n += nettest::IsShownCard(t.shoe[i]) ? 1 : 0;
  return n;
}

/// Every card each player was sent, in order: a card of the shoe beyond the
/// next index only in the state right before the message that deals it, no
/// more of them than that message can deal, and the hole card (in the
/// dealer's hand or in the shoe) only from the dealer's turn on. Returns the
/// problems found, and counts the checks made.
std::vector<std::string> AuditBlackjackFrames(const nettest::FrameLogByRecipient& log, int* statesChecked) {
  std::vector<std::string> problems;
  for (const auto& [who, frames] : log) {
    bool holeOpen = false;
    int holePlace = -1;
    int lastNext = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      const bool state = f.payload.size() == sizeof(net::BlackjackTableState) &&
                         (f.type == net::kTableState || f.type == net::kPlay);
      const bool play = f.type == net::kPlay && f.payload.size() == sizeof(net::PlayMessage);
      const std::string where = "table " + std::to_string(who.first) + " player " + std::to_string(who.second) +
                                " frame " + std::to_string(i);
      if (play) {
        net::PlayMessage p;
        std::memcpy(&p, f.payload.data(), sizeof p);
        if (p.subCode == bp::kResetRound) holeOpen = false, holePlace = -1;
        if (p.subCode == bp::kRequestAction && p.value) holeOpen = true;
        if (p.subCode == bp::kRequestDeal) {
          int players = 0;
          for (int s = 0; s < 4; ++s) players += p.seats[s] == 1;
          holePlace = lastNext + players;
        }
        continue;
      }
      if (!state) continue;
      ++*statesChecked;
      net::BlackjackTableState t;
      std::memcpy(&t, f.payload.data(), sizeof t);
      lastNext = t.nextCard;
      // What the next frame deals, if it deals.
      int canDeal = 0;
      bool dealerTurn = false;
      if (f.type == net::kTableState && i + 1 < frames.size() && frames[i + 1].type == net::kPlay &&
          frames[i + 1].payload.size() == sizeof(net::PlayMessage)) {
        net::PlayMessage next;
        std::memcpy(&next, frames[i + 1].payload.data(), sizeof next);
        if (next.subCode == bp::kRequestDeal) canDeal = 10;
        if (next.subCode == bp::kAction) canDeal = 2;
        if (next.subCode == bp::kRequestAction && next.value) canDeal = 15, dealerTurn = true;
      }
      const int ahead = ShownFrom(t, t.nextCard);
      if (ahead > canDeal) problems.push_back(where + ": " + std::to_string(ahead) + " cards to come shown");
      const bool holeMayShow = holeOpen || dealerTurn;
      if (nettest::IsShownCard(t.dealer[0]) && !holeMayShow) problems.push_back(where + ": the hole card shown");
      if (holePlace >= 0 && holePlace < t.nextCard && nettest::IsShownCard(t.shoe[holePlace]) && !holeMayShow)
        problems.push_back(where + ": the hole card shown in the shoe");
    }
  }
  return problems;
}

nettest::LoggedFrame StateFrame(uint8_t type, const net::BlackjackTableState& t) {
  nettest::LoggedFrame f;
  f.type = type;
  f.payload.resize(sizeof t);
  std::memcpy(f.payload.data(), &t, sizeof t);
  return f;
}
nettest::LoggedFrame PlayFrame(int32_t subCode, int32_t value, uint8_t seat0) {
  net::PlayMessage p{subCode, value, 0, {seat0, 0, 0, 0}};
  nettest::LoggedFrame f;
  f.type = net::kPlay;
  f.payload.resize(sizeof p);
  std::memcpy(f.payload.data(), &p, sizeof p);
  return f;
}

TEST(BlackjackFrameAudit, FindsAWholeShoeAHoleCardAndCardsShownAMessageEarly) {
  net::BlackjackTableState hidden{};
  std::memset(hidden.shoe, tabled::kHiddenCard, sizeof hidden.shoe);
  net::BlackjackTableState whole = hidden;
  for (int i = 0; i < net::kShoeCards; ++i) whole.shoe[i] = 0x11 + i % 12;
  net::BlackjackTableState dealt = hidden;  // the deal's four cards shown, the hole among them
  for (int i = 0; i < 4; ++i) dealt.shoe[i] = 0x19;
  net::BlackjackTableState afterDeal = dealt;
  afterDeal.nextCard = 4;
  afterDeal.dealer[0] = tabled::kHiddenCard;
  afterDeal.dealer[1] = 0x19;
  net::BlackjackTableState holeInShoe = afterDeal;
  net::BlackjackTableState holeInHand = afterDeal;
  holeInHand.shoe[1] = tabled::kHiddenCard;
  holeInHand.dealer[0] = 0x19;
  afterDeal.shoe[1] = tabled::kHiddenCard;
  net::BlackjackTableState oneAhead = afterDeal;
  oneAhead.shoe[4] = 0x12;
  struct Case {
    const char* what;
    std::vector<nettest::LoggedFrame> frames;
    size_t problems;
  };
  const Case cases[] = {
      {"the cards of a deal, shown just before it", {StateFrame(net::kTableState, dealt), PlayFrame(3, 0, 1),
                                                     StateFrame(net::kTableState, afterDeal)}, 0},
      {"the whole shoe", {StateFrame(net::kTableState, whole), PlayFrame(3, 0, 1)}, 1},
      {"the hole card in the dealer's hand", {StateFrame(net::kTableState, dealt), PlayFrame(3, 0, 1),
                                              StateFrame(net::kTableState, holeInHand)}, 1},
      {"the hole card in the shoe", {StateFrame(net::kTableState, dealt), PlayFrame(3, 0, 1),
                                     StateFrame(net::kTableState, holeInShoe)}, 1},
      {"the hole card at the dealer's turn", {StateFrame(net::kTableState, dealt), PlayFrame(3, 0, 1),
                                              StateFrame(net::kTableState, holeInHand), PlayFrame(6, 1, 0)}, 0},
      {"a card a message early", {StateFrame(net::kTableState, oneAhead), PlayFrame(6, 0, 1)}, 1},
      {"a card to come in a showdown", {StateFrame(net::kPlay, oneAhead)}, 1},
  };
  for (const Case& c : cases) {
    nettest::FrameLogByRecipient log;
    log[{1, 0}] = c.frames;
    int states = 0;
    EXPECT_EQ(AuditBlackjackFrames(log, &states).size(), c.problems) << c.what;
  }
}

TEST(BlackjackTable, FourBotsPlayAThousandRoundsMoneyConservedAndNoCardShownEarly) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  const std::string frames = folder.Path() + "/frames.log";
  nettest::ServerProcess server;
  std::string why;
  // The held bots at the end are answered for after two seconds.
  // Bots at pace 0 answer faster than the rate a person's program is held to.
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "2000", "--frames-per-second", "5000", "--frame-log",
                                frames},
                           &why))
      << why;
  // The bots bet the table's least: betting up to four stakes, all four of
  // them now and then lost their $5,000 within the thousand rounds, and a
  // table where nobody can bet deals no more.
  auto bots = StartBots(server.Port(), 4, "Bjk", 1);
  constexpr int kRounds = 1000;
  // A thousand rounds at pace 0 take seconds; a busy machine may take minutes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  nettest::PlayerThreads players;
  for (auto& b : bots)
    players.threads.emplace_back([&, bot = b.get()] {
      while (!players.stop && bot->RoundsSettled() < kRounds && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
      // Then it answers nothing more and waits for a bet request: no round
      // of its settles after that, so its bank is final.
      bot->Hold(true);
      const int asked = bot->BetRequests();
      while (!players.stop && bot->BetRequests() == asked && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
    });
  auto auditor = nettest::ConnectAuditor(server.Port());
  auto seats = [&] {
    std::string text;
    for (auto& b : bots)
      text += "; " + std::to_string(b->RoundsSettled()) + " rounds, bank " + std::to_string(b->BankCents()) + " cents";
    return text;
  };
  int audits = 0;
  for (bool done = false; !done;) {
    ASSERT_TRUE(std::chrono::steady_clock::now() < deadline)
        << "the table stopped dealing before every bot played " << kRounds << " rounds" << seats();
    const int next = bots[0]->RoundsSettled() + 10;
    WaitFor([&] { return bots[0]->RoundsSettled() >= next || bots[0]->RoundsSettled() >= kRounds; }, 60'000);
    done = true;
    for (auto& b : bots) done = done && (b->RoundsSettled() >= kRounds || b->Lost());
    const auto a = nettest::AuditStore(*auditor);
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.total, tabled::kHouseFloatCents) << "after " << audits << " audits";
    ASSERT_TRUE(a.agrees);
    ++audits;
  }
  players.Join();
  EXPECT_GT(audits, 10);
  auditor->SendControl(net::kServerStats, net::ParamBuilder().Payload());
  const auto stats = auditor->WaitControl(net::kServerStats, 10'000);
  auto stat = [&](const char* name) { return net::GetStringParameter(stats.data(), stats.size(), name); };
  // A bot held up past the decision time on a busy machine is answered for;
  // its own answer, when it comes, is refused as late, which is no fault.
  EXPECT_EQ(stat("REFUSED"), stat("LATE")) << "no bot ever played out of turn (out of turn " << stat("OUTOFTURN")
                                           << ", over the rate " << stat("FLOODED") << ", late " << stat("LATE")
                                           << ")";
  ASSERT_EQ(nettest::AuditStore(*auditor).total, tabled::kHouseFloatCents);
  int doubles = 0, splits = 0, surrenders = 0;
  for (auto& b : bots) {
    EXPECT_GE(b->RoundsSettled(), kRounds);
    EXPECT_FALSE(b->Ejected());
    EXPECT_EQ(b->MirrorMismatches(), 0) << "a replay dealt other cards than the server";
    EXPECT_EQ(b->CardsShownEarly(), 0);
    EXPECT_EQ(nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = 'Bjk" +
                                             std::to_string(&b - &bots[0]) + "'"),
              b->BankCents())
        << "each bot's bank is the store's";
    doubles += b->Doubles(), splits += b->Splits(), surrenders += b->Surrenders();
  }
  EXPECT_GT(doubles, 0);
  EXPECT_GT(splits, 0);
  EXPECT_GT(surrenders, 0);
  EXPECT_EQ(nettest::QueryStoreInt(db, "SELECT COUNT(*) FROM (SELECT round_id FROM entries GROUP BY round_id "
                                       "HAVING SUM(delta) <> 0 AND round_id > 1)"),
            0)
      << "every round's entries, the house's with them, sum to nothing";
  nettest::FrameLogByRecipient log;
  ASSERT_TRUE(nettest::ReadFrameLog(frames, &log, &why)) << why;
  int states = 0;
  const auto problems = AuditBlackjackFrames(log, &states);
  EXPECT_GT(states, 4 * kRounds * 3);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

/// The next frame of `type` and exactly `size` bytes of payload, as a raw
/// client reads it; frames of other kinds are passed over.
bool NextFrame(net::NetClient& c, uint8_t type, void* out, size_t size, int timeoutMs) {
  uint8_t buffer[net::kPeekBufferSize];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    c.WaitForFrame(20);
    while (c.CheckForAny() == 0) {
      for (int p = 0; p < net::kMaxPlayers; ++p) {
        if (c.Peek(buffer, sizeof buffer, p) < 0) continue;
        const int got = c.Recv(buffer, sizeof buffer, p);
        if (got == int(net::kFrameHeaderSize + size) && buffer[net::kTypeOffset] == type) {
          std::memcpy(out, buffer + net::kFrameHeaderSize, size);
          return true;
        }
      }
    }
  }
  return false;
}

/// A table state frame of the blackjack table, as a raw client reads it.
bool NextState(net::NetClient& c, net::BlackjackTableState* out, int timeoutMs) {
  return NextFrame(c, net::kTableState, out, sizeof *out, timeoutMs);
}

/// A frame sent as a player's program sends it.
void SendRaw(net::NetClient& c, uint8_t type, const void* payload, size_t n) {
  const auto f = net::EncodeFrame(type, payload, n, '2');
  ASSERT_TRUE(c.SendFrame(f.data(), f.size()));
}

/// `name` at the blackjack table, a new account given its $5,000.
void ConnectFunded(net::NetClient& c, uint16_t port, const char* name) {
  net::ConnectRequest r;
  r.port = port;
  r.user = name;
  r.game = net::GameKind::kBlackjack;
  ASSERT_TRUE(c.Connect(r)) << c.StatusText();
  ASSERT_TRUE(WaitFor([&] { return c.Status() > 0 && c.MyNumber() >= 0; }, 10'000)) << c.StatusText();
  c.SaveData(net::kOnlineBankKey, "5000", 4);
  ASSERT_TRUE(WaitFor([&] { return c.BankCents() >= 0; }, 10'000));
}

TEST(BlackjackTable, TheSeatRecordsBankAndVersionAreTheServersAndAPartialBankIsCheckedAgainstTheStore) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--decision-ms", "600000"}, &why)) << why;
  net::NetClient c;
  ASSERT_NO_FATAL_FAILURE(ConnectFunded(c, server.Port(), "Claimer"));
  auto send = [&](uint8_t type, const void* p, size_t n) { SendRaw(c, type, p, n); };
  net::BlackjackSeatRecord mine{};
  mine.head.seat = static_cast<int8_t>(c.MyNumber());
  mine.head.version = 50;
  mine.head.character = 200;
  std::snprintf(mine.head.name, sizeof mine.head.name, "Someone Else");
  mine.bank = 999'999;
  mine.bet = 77;
  send(net::kMySeat, &mine, sizeof mine);
  net::BlackjackTableState t;
  ASSERT_TRUE(NextState(c, &t, 10'000));
  const auto& seat = t.seats[c.MyNumber()];
  EXPECT_EQ(seat.bank, 5000) << "the stored bank, not the claim";
  EXPECT_EQ(seat.head.version, 10);
  EXPECT_EQ(seat.head.character, 45);
  EXPECT_STREQ(seat.head.name, "Claimer");
  EXPECT_EQ(seat.bet, 0);
  EXPECT_EQ(seat.head.updateMarker, 1);
  // The cards to come are the hidden code.
  for (int i = 0; i < net::kShoeCards; ++i) ASSERT_EQ(t.shoe[i], tabled::kHiddenCard) << i;

  // A partial bank over the stored bank is refused; one under it taken.
  auto refusals = [&] {
    c.SendControl(net::kServerStats, net::ParamBuilder().Payload());
    const auto s = c.WaitControl(net::kServerStats, 10'000);
    return std::stoll("0" + net::GetStringParameter(s.data(), s.size(), "OUTOFTURN"));
  };
  long long before = refusals();
  // A seat without a bank is asked nothing. Every program answers a request
  // with "nothing", asked or not: from it that is no fault; a bet is refused.
  net::NetClient pauper;
  net::ConnectRequest r;
  r.port = server.Port();
  r.game = net::GameKind::kBlackjack;
  r.user = "Pauper";
  ASSERT_TRUE(pauper.Connect(r));
  ASSERT_TRUE(WaitFor([&] { return pauper.Status() > 0 && pauper.MyNumber() >= 0; }, 10'000));
  net::BlackjackSeatRecord theirs{};
  theirs.head.seat = static_cast<int8_t>(pauper.MyNumber());
  theirs.head.version = 1;
  auto sendAs = [&](net::NetClient& who, uint8_t type, const void* p, size_t n) { SendRaw(who, type, p, n); };
  sendAs(pauper, net::kMySeat, &theirs, sizeof theirs);
  net::PlayMessage nothing{bp::kInsurance, 0, 0, {}};
  sendAs(pauper, net::kMyPlay, &nothing, sizeof nothing);
  nothing.subCode = bp::kBet;
  sendAs(pauper, net::kMyPlay, &nothing, sizeof nothing);
  net::PlayMessage bet{bp::kBet, 25, 0, {}};
  sendAs(pauper, net::kMyPlay, &bet, sizeof bet);
  EXPECT_TRUE(WaitFor([&] { return refusals() >= before + 1; }, 10'000));
  EXPECT_EQ(refusals(), before + 1) << "only the bet";
  before = refusals();
  net::PlayMessage partial{net::kSubPartialBank, 5001, 0, {}};
  send(net::kMyPlay, &partial, sizeof partial);
  EXPECT_TRUE(WaitFor([&] { return refusals() == before + 1; }, 10'000));
  partial.value = 1200;
  send(net::kMyPlay, &partial, sizeof partial);
  mine.head.version = 1;
  send(net::kMySeat, &mine, sizeof mine);  // the table answers with the state
  ASSERT_TRUE(NextState(c, &t, 10'000));
  EXPECT_EQ(t.seats[c.MyNumber()].bank, 1200);
  EXPECT_EQ(t.seats[c.MyNumber()].partialBank, 1);
  EXPECT_EQ(refusals(), before + 1);
}

/// `name` at the blackjack table with its account filled, its seat record sent.
void SitDown(net::NetClient& c, uint16_t port, const char* name) {
  ASSERT_NO_FATAL_FAILURE(ConnectFunded(c, port, name));
  net::BlackjackSeatRecord mine{};
  mine.head.seat = static_cast<int8_t>(c.MyNumber());
  mine.head.version = 1;
  SendRaw(c, net::kMySeat, &mine, sizeof mine);
}

void SendPlay(net::NetClient& c, int32_t subCode, int32_t value) {
  const net::PlayMessage play{subCode, value, 0, {}};
  SendRaw(c, net::kMyPlay, &play, sizeof play);
}

/// The server's counts of refused plays: (late, out of turn).
std::pair<long long, long long> LateAndOutOfTurn(net::NetClient& c) {
  c.SendControl(net::kServerStats, net::ParamBuilder().Payload());
  const auto p = c.WaitControl(net::kServerStats, 10'000);
  auto n = [&](const char* k) { return std::stoll("0" + net::GetStringParameter(p.data(), p.size(), k)); };
  return {n("LATE"), n("OUTOFTURN")};
}

/// Waits for a play message of `subCode` that flags `seat`.
bool NextPlayFor(net::NetClient& c, int32_t subCode, int seat, net::PlayMessage* play, int timeoutMs) {
  return WaitFor([&] { return NextFrame(c, net::kPlay, play, sizeof *play, 100) && play->subCode == subCode &&
                              play->seats[seat] == 1; },
                 timeoutMs);
}

// A program too slow to answer is answered for by the table; what it sends
// afterwards is refused and counted as late until it next answers in turn. A
// play from a seat the table never answered for is out of turn.
TEST(BlackjackTable, APlayAfterTheTableAnsweredForTheSeatIsCountedLateNotOutOfTurn) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--decision-ms", "1500"}, &why)) << why;

  net::NetClient sleeper;
  ASSERT_NO_FATAL_FAILURE(SitDown(sleeper, server.Port(), "Sleeper"));
  // It is asked for a bet and says nothing: the table bets nothing for it.
  net::PlayMessage play{};
  ASSERT_TRUE(NextPlayFor(sleeper, bp::kBet, sleeper.MyNumber(), &play, 20'000))
      << "the table answered for the silent seat";
  // Its hit, now, has no hand in any phase: refused, and late.
  SendPlay(sleeper, bp::kAction, bp::kHit);
  EXPECT_TRUE(WaitFor([&] { return LateAndOutOfTurn(sleeper).first == 1; }, 10'000));
  EXPECT_EQ(LateAndOutOfTurn(sleeper), std::pair(1LL, 0LL));

  net::NetClient eager;
  ASSERT_NO_FATAL_FAILURE(SitDown(eager, server.Port(), "Eager"));
  SendPlay(eager, bp::kAction, bp::kHit);
  EXPECT_TRUE(WaitFor([&] { return LateAndOutOfTurn(eager).second == 1; }, 10'000));
  EXPECT_EQ(LateAndOutOfTurn(eager), std::pair(1LL, 1LL)) << "a seat never answered for plays out of turn";
}

// Every program says "no insurance" to each insurance request, the seats left
// out of it too. A slow program's "no" may come in only once the next round
// asks its seat for a bet: it answers nothing asked, so it is no fault and
// moves nothing, and the bet that follows is taken. A "yes" then is refused.
TEST(BlackjackTable, ANoInsuranceThatComesInWhileTheSeatIsAskedForItsBetIsNoFaultAndTheBetIsTaken) {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--decision-ms", "600000"}, &why)) << why;
  net::NetClient c;
  ASSERT_NO_FATAL_FAILURE(SitDown(c, server.Port(), "Dawdler"));
  const int me = c.MyNumber();
  net::PlayMessage play{};
  ASSERT_TRUE(NextPlayFor(c, bp::kRequestBet, me, &play, 20'000)) << "the table asks the seat for a bet";
  SendPlay(c, bp::kInsurance, 0);
  SendPlay(c, bp::kInsurance, 1);
  // The plays of one program are taken in order: the "yes" counted, the "no" was passed over.
  ASSERT_TRUE(WaitFor([&] { return LateAndOutOfTurn(c).second >= 1; }, 10'000));
  EXPECT_EQ(LateAndOutOfTurn(c), std::pair(0LL, 1LL)) << "the yes alone is refused";
  SendPlay(c, bp::kBet, 25);
  ASSERT_TRUE(NextPlayFor(c, bp::kBet, me, &play, 10'000));
  EXPECT_EQ(play.value, 25) << "the seat's bet is its own";
}

TEST(BlackjackTable, ASeatThatStopsAnsweringIsAnsweredForThenStoodUpAndAClientGoneMidRoundLeavesTheOthersPlaying) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "300"}, &why)) << why;
  auto bots = StartBots(server.Port(), 4, "Gon");
  auto pumpAll = [&] {
    for (auto& b : bots)
      if (b) b->Pump();
  };
  ASSERT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[0]->RoundsSettled() >= 20;
  }, 120'000));
  // Seat 3 stops answering: the table bets nothing for it, three times, then
  // stands it up; the others play on.
  bots[3]->Hold(true);
  EXPECT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[3]->Ejected();
  }, 60'000));
  // Seat 1's program is gone mid-round (its connection drops at once).
  const int at = bots[0]->RoundsSettled();
  ASSERT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[1]->BetRequests() > 0 && bots[0]->RoundsSettled() > at;
  }, 60'000));
  bots[1]->Client().Close();
  const int rounds = bots[0]->RoundsSettled();
  EXPECT_TRUE(WaitFor([&] {
    pumpAll();
    return bots[0]->RoundsSettled() >= rounds + 30 && bots[2]->RoundsSettled() >= rounds + 30;
  }, 120'000));
  auto auditor = nettest::ConnectAuditor(server.Port());
  const auto a = nettest::AuditStore(*auditor);
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.total, tabled::kHouseFloatCents);
  EXPECT_TRUE(a.agrees);
}

/// A player's program cut down to what the tests of leaving need: it keeps its
/// copy of the table as the table's messages play it, and says what came in.
struct MirrorSeat {
  net::NetClient c;
  net::BlackjackTableState table{};
  std::vector<net::PlayMessage> plays;  // the play messages not yet looked at
  std::vector<net::PlayMessage> held;   // calls to act not yet answered
  int showdowns = 0;
  int lefts = 0;  // seats the table has shown emptied

  int Me() { return c.MyNumber(); }
  const net::BlackjackSeatRecord& Mine() { return table.seats[Me()]; }
  void Pump() {
    c.TakeFrames([&](const uint8_t* f, size_t n) {
      if (n < net::kFrameHeaderSize) return;
      const uint8_t type = f[net::kTypeOffset];
      const uint8_t* p = f + net::kFrameHeaderSize;
      const size_t len = n - net::kFrameHeaderSize;
      if (type == net::kSeat && len == sizeof(net::BlackjackSeatRecord)) {
        net::BlackjackSeatRecord seat;
        std::memcpy(&seat, p, sizeof seat);
        if (!seat.head.present) ++lefts;
      }
      if ((type == net::kTableState || type == net::kPlay) && len == sizeof table) {
        std::memcpy(&table, p, sizeof table);
        if (type == net::kPlay) ++showdowns;
      } else if (type == net::kPlay && len == sizeof(net::PlayMessage)) {
        net::PlayMessage play;
        std::memcpy(&play, p, sizeof play);
        uint32_t flags = 0;
        for (int s = 0; s < net::kTableSeats; ++s) flags |= play.seats[s] ? 1u << s : 0;
        for (int s = 0; s < net::kTableSeats; ++s)
          if (play.subCode == bp::kAction && play.seats[s]) bp::ApplyAction(table, s, play.value);
        if (play.subCode == bp::kRequestDeal) bp::Deal(table, flags);
        plays.push_back(play);
      }
    });
  }
  /// Answers a call for a bet, or for insurance (never taken), of its seat;
  /// true when `play` was one.
  bool AnswerBetOrInsurance(const net::PlayMessage& play) {
    if (!play.seats[Me()]) return false;
    if (play.subCode == bp::kRequestBet) SendPlay(c, bp::kBet, 25);
    else if (play.subCode == bp::kRequestInsurance) SendPlay(c, bp::kInsurance, 0);
    else return false;
    return true;
  }
  bool AskedToAct(const net::PlayMessage& play) {
    return play.subCode == bp::kRequestAction && play.value == 0 && play.seats[Me()];
  }
  void Stand() { SendPlay(c, bp::kAction, bp::IsNatural(Mine()) ? bp::kNoAction : bp::kStand); }
};

int64_t StoredCents(const std::string& db, const std::string& name) {
  return nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = '" + name + "'");
}

/// What a two-card hand stood at $25 wins against the dealer's finished hand,
/// by the house rules (a natural pays 3 to 2; a dealer's natural beats all
/// else; a tie is a push), in cents.
int64_t StoodHandCents(const net::BlackjackSeatRecord& seat, const net::BlackjackTableState& t) {
  const bool natural = bp::IsNatural(seat), dealerNatural = bp::DealerHasNatural(t);
  const int mine = bp::HandTotal(seat, 0), dealer = bp::DealerTotal(t);
  if (natural) return dealerNatural ? 0 : 25'00 * 3 / 2;
  if (dealerNatural || (dealer <= 21 && mine < dealer)) return -25'00;
  return dealer > 21 || mine > dealer ? 25'00 : 0;
}

// A player who leaves once its stake is in play does not take it back: the
// round is played on for its seat and settled as for everyone. One who busts
// and goes loses the stake; one who goes at its turn has its hand stood and
// settled against the dealer's. The name is its own again once the round is
// settled, and the store's sum never changes.
TEST(BlackjackTable, APlayerWhoLeavesMidRoundIsSettledAsIfItHadStayed) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "600000"}, &why)) << why;
  // The one who stays sits first: the table's messages come in its queue
  // throughout. One who sits after the leaver, once the leaver has busted,
  // acts only when the table has told it the leaver left: the round waits
  // for the leave.
  MirrorSeat stayer, holder;
  ASSERT_NO_FATAL_FAILURE(SitDown(stayer.c, server.Port(), "Stayer"));
  int leftsBefore = 0, leaverSeat = -1;
  auto waitsForTheLeave = [&] {
    return holder.lefts == leftsBefore && holder.table.seats[leaverSeat].handState[0] == bp::kBust;
  };
  auto othersPlay = [&] {
    for (MirrorSeat* seat : {&stayer, &holder}) {
      seat->Pump();
      for (const auto& play : seat->plays)
        if (!seat->AnswerBetOrInsurance(play) && seat->AskedToAct(play)) seat->held.push_back(play);
      seat->plays.clear();
      if (seat == &stayer || !waitsForTheLeave()) {
        for (size_t i = 0; i < seat->held.size(); ++i) seat->Stand();
        seat->held.clear();
      }
    }
  };

  enum class Goes { kAfterBusting, kAtItsTurn };
  for (const Goes goes : {Goes::kAfterBusting, Goes::kAtItsTurn}) {
    const std::string name = goes == Goes::kAfterBusting ? "Buster" : "Walker";
    SCOPED_TRACE(name);
    MirrorSeat leaver;
    ASSERT_NO_FATAL_FAILURE(SitDown(leaver.c, server.Port(), name.c_str()));
    if (goes == Goes::kAfterBusting) {
      ASSERT_NO_FATAL_FAILURE(SitDown(holder.c, server.Port(), "Holder"));
    }
    const int seat = leaver.Me();
    ASSERT_LT(seat, holder.Me()) << "the one who waits plays after the leaver";
    // It plays until it can go as it means to: the one who busts stands on a
    // 21 and plays the next round; neither acts when the dealer has a natural.
    net::BlackjackSeatRecord leftWith{};
    bool gone = false;
    leftsBefore = holder.lefts;
    leaverSeat = seat;
    ASSERT_TRUE(WaitFor([&] {
      othersPlay();
      leaver.Pump();
      for (const auto& play : leaver.plays) {
        if (gone || leaver.AnswerBetOrInsurance(play)) continue;
        const bool bust = play.subCode == bp::kAction && play.seats[seat] && leaver.Mine().handState[0] == bp::kBust;
        if (goes == Goes::kAfterBusting && bust) gone = true;
        if (!leaver.AskedToAct(play)) continue;
        if (goes == Goes::kAtItsTurn) gone = true;
        else if (bp::HandTotal(leaver.Mine(), 0) < 21 && !bp::IsNatural(leaver.Mine())) SendPlay(leaver.c, bp::kAction, bp::kHit);
        else leaver.Stand();
      }
      leaver.plays.clear();
      if (gone) leftWith = leaver.Mine();
      return gone;
    }, 120'000));
    const int64_t before = StoredCents(db, name);
    const int showdowns = stayer.showdowns;
    leaver.c.Close();
    // The others play the round out; its showdown shows the dealer's hand.
    ASSERT_TRUE(WaitFor([&] {
      othersPlay();
      return stayer.showdowns > showdowns;
    }, 60'000));
    EXPECT_EQ(stayer.table.seats[seat].bet, 0) << "the others see the seat empty";
    if (goes == Goes::kAfterBusting) {
      EXPECT_EQ(StoredCents(db, name), before - 25'00) << "a bust is lost though its player left";
    } else {
      EXPECT_EQ(StoredCents(db, name), before + StoodHandCents(leftWith, stayer.table))
          << "total " << bp::HandTotal(leftWith, 0) << " against the dealer's " << bp::DealerTotal(stayer.table);
    }
    // The name sits down again once its round is settled.
    net::NetClient back;
    ASSERT_NO_FATAL_FAILURE(ConnectFunded(back, server.Port(), name.c_str()));
    back.Close();
  }
  auto auditor = nettest::ConnectAuditor(server.Port());
  const auto a = nettest::AuditStore(*auditor);
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.total, tabled::kHouseFloatCents);
  EXPECT_TRUE(a.agrees);
}


// A partial bank asked for while the seat's bet is in play waits for the
// round's end: it is no fault, the round plays on with the whole bank, and
// once the hand is settled the table takes the part and tells everyone.
TEST(BlackjackTable, APartialBankAskedForDuringAHandIsTakenOnceTheHandIsSettled) {
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "600000"}, &why)) << why;
  MirrorSeat me;
  ASSERT_NO_FATAL_FAILURE(SitDown(me.c, server.Port(), "Midhand"));
  const int seat = me.Me();
  bool asked = false;
  int showdownsAtAsk = 0;
  net::PlayMessage taken{};
  ASSERT_TRUE(WaitFor([&] {
    me.Pump();
    for (const auto& play : me.plays) {
      if (play.subCode == net::kSubPartialBank && play.seats[seat]) {
        taken = play;
        return true;
      }
      if (me.AnswerBetOrInsurance(play)) continue;
      if (!me.AskedToAct(play)) continue;
      if (!asked) {
        // My bet is on the table and my hand dealt: the money is at stake.
        net::PlayMessage partial{net::kSubPartialBank, 1200, 0, {}};
        SendRaw(me.c, net::kMyPlay, &partial, sizeof partial);
        asked = true;
        showdownsAtAsk = me.showdowns;
      }
      me.Stand();
    }
    me.plays.clear();
    return false;
  }, 120'000));
  ASSERT_TRUE(asked) << "the seat was asked to act before the part was taken";
  EXPECT_GT(me.showdowns, showdownsAtAsk) << "taken only after the hand's showdown";
  EXPECT_EQ(taken.value, 1200);
  EXPECT_EQ(LateAndOutOfTurn(me.c), std::pair(0LL, 0LL)) << "no refusal";
  // The next hand is played with the part: its showdown's record shows it,
  // moved by that hand's $25 alone, and the store holds the whole bank still.
  const int showdownsAtTaken = me.showdowns;
  ASSERT_TRUE(WaitFor([&] {
    me.Pump();
    for (const auto& play : me.plays)
      if (!me.AnswerBetOrInsurance(play) && me.AskedToAct(play)) me.Stand();
    me.plays.clear();
    return me.showdowns > showdownsAtTaken;
  }, 120'000));
  EXPECT_EQ(me.Mine().partialBank, 1);
  EXPECT_NEAR(me.Mine().bank, 1200, 40);
  EXPECT_GT(StoredCents(db, "Midhand"), 4900 * 100) << "the part brought is not taken from the store";
}

}  // namespace
