// The poker tables through the real server: eight bots play a thousand hands
// of hold'em and of draw with the money on the store constant and each bot's
// bank the store's; every showdown pays what the side pots worked out the
// plain way give; no player is ever sent a card or a hand text of another seat
// it may not see (every frame the server sent, read back from its log); the
// table's checks of bets and discards.

#include <chrono>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/client/PokerBot.h"
#include "net/proto/Frame.h"
#include "netpoker/cards/KIVCards.h"
#include "server/GameTable.h"
#include "server/store/BankStore.h"
#include "server/tables/PokerTable.h"
#include "tests/net/client/net_support.h"
#include "tests/server/frame_audit.h"
#include "tests/server/store_audit.h"

namespace {

namespace pp = tabled::pokerplay;
using nettest::WaitFor;
constexpr uint8_t kHidden = tabled::kHiddenCard;

// ---- the rules --------------------------------------------------------------------------

TEST(PokerRules, BetsAreCheckedAgainstWhatIsToCallTheLimitsAndTheBank) {
  // toCall, bank, canRaise, action, amount, raise, legal
  struct Case {
    int32_t toCall, bank;
    bool canRaise;
    int8_t action;
    int32_t amount, raise;
    bool legal;
    const char* what;
  } cases[] = {
      {0, 500, true, pp::kCheck, 0, 0, true, "a check with nothing to call"},
      {25, 500, true, pp::kCheck, 0, 0, false, "a check facing a bet"},
      {0, 500, true, pp::kOpen, 25, 0, true, "an open at the least bet"},
      {0, 500, true, pp::kOpen, 24, 0, false, "an open below the least bet"},
      {0, 500, true, pp::kOpen, 101, 0, false, "an open above the most"},
      {0, 10, true, pp::kOpen, 10, 0, true, "all in for less than the least bet"},
      {0, 10, true, pp::kOpen, 11, 0, false, "more than the bank"},
      {25, 500, true, pp::kOpen, 25, 0, false, "an open facing a bet"},
      {25, 500, true, pp::kCall, 25, 0, true, "a call"},
      {25, 500, true, pp::kCall, 20, 0, false, "a call short of the bet"},
      {25, 10, true, pp::kCall, 10, 0, true, "a call all in for less"},
      {25, 500, true, pp::kRaise, 50, 25, true, "a raise"},
      {25, 500, false, pp::kRaise, 50, 25, false, "a raise past the cap"},
      {25, 500, true, pp::kRaise, 60, 25, false, "a raise whose amount is not call plus raise"},
      {25, 500, true, pp::kRaise, 125, 100, true, "the largest raise"},
      {25, 500, true, pp::kRaise, 126, 101, false, "a raise above the most"},
      {25, 40, true, pp::kRaise, 40, 15, true, "a raise all in for less"},
      {25, 25, true, pp::kRaise, 25, 0, false, "a raise with only the call in the bank"},
      {25, 500, true, pp::kFold, 0, 0, true, "a fold"},
      {0, 500, true, 7, 0, 0, false, "no such action"},
      {25, 500, true, pp::kRaise, INT32_MAX, INT32_MAX - 25 + 1, false, "an amount that overflows"},
  };
  for (const Case& c : cases) {
    pp::BetContext ctx{c.toCall, c.bank, 25, 100, c.canRaise};
    EXPECT_EQ(pp::LegalBet(ctx, c.action, c.amount, c.raise), c.legal) << c.what;
  }
}

TEST(PokerRules, DiscardsMustBeDistinctCardsOfTheHand) {
  const uint8_t hand[7] = {0x1C, 0x2C, 0x33, 0x44, 0x45, 0, 0};
  struct Case {
    uint8_t discards[6];
    bool legal;
    int count;
  } cases[] = {
      {{0}, true, 0},
      {{0x1C, 0x45}, true, 2},
      {{0x1C, 0x2C, 0x33, 0x44, 0x45}, true, 5},
      {{0x1C, 0x1C}, false, 0},
      {{0x1D}, false, 0},
      {{kHidden}, false, 0},
      {{0x1C, 0, 0x2C}, true, 1},
  };
  for (const Case& c : cases) {
    int n = -1;
    EXPECT_EQ(pp::DiscardsInHand(hand, c.discards, &n), c.legal);
    if (c.legal) { EXPECT_EQ(n, c.count); }
  }
}

// ---- the frame audit ----------------------------------------------------------------------

bool Visible(uint8_t c) { return nettest::IsShownCard(c); }

/// Walks one player's frames: another seat's cards only where everybody sees
/// them (stud up cards, the board) or in a hand shown at the showdown, its hand
/// text only when shown, the deck only as far as it was dealt and only with
/// cards on the table; the bet and draw requests' hand text only to the seat
/// asked; another seat's discards and replacements hidden.
std::vector<std::string> AuditPokerFrames(pp::Family family, const nettest::FrameLogByRecipient& log,
                                          int* checked) {
  std::vector<std::string> problems;
  auto bad = [&](const std::string& why, int64_t table, int who, size_t at) {
    problems.push_back(why + " (table " + std::to_string(table) + ", player " + std::to_string(who) + ", frame " +
                       std::to_string(at) + ")");
  };
  for (const auto& [key, frames] : log) {
    const int me = key.second;
    int cards[net::kPokerSeats] = {};
    std::set<uint8_t> mine;  // the cards dealt to me this hand
    for (size_t f = 0; f < frames.size(); ++f) {
      const auto& fr = frames[f];
      const uint8_t* p = fr.payload.data();
      if ((fr.type == net::kTableState || fr.type == net::kPlay) && fr.payload.size() == sizeof(net::PokerTableState)) {
        ++*checked;
        net::PokerTableState t;
        std::memcpy(&t, p, sizeof t);
        const bool showdown = t.phase == pp::kPhaseShowdown;
        std::set<uint8_t> onTable;
        for (int s = 0; s < net::kPokerSeats; ++s) {
          const auto& r = t.seats[s];
          for (int i = 0; i < 7; ++i) {
            if (!Visible(r.cards[i])) continue;
            onTable.insert(r.cards[i]);
            if (s != me && !pp::PublicCard(family, i) && !(showdown && r.handShown))
              bad("another seat's card in a table state", key.first, me, f);
          }
          if (s != me && r.handText[0] && !(showdown && r.handShown))
            bad("another seat's hand text in a table state", key.first, me, f);
        }
        for (int i = 0; i < pp::kDeckCards; ++i) {
          if (!Visible(t.deck[i])) continue;
          // Cards in the hands may follow the undealt ones after a reshuffle.
          if (!mine.count(t.deck[i]) && !onTable.count(t.deck[i]))
            bad(i >= t.deckIndex ? "an undealt card of the deck" : "a dealt card neither on the table nor mine",
                key.first, me, f);
        }
        continue;
      }
      if (fr.type == net::kSeat && fr.payload.size() == sizeof(net::PokerSeatRecord)) {
        net::PokerSeatRecord r;
        std::memcpy(&r, p, sizeof r);
        if (r.head.seat == me) continue;
        for (int i = 0; i < 7; ++i)
          if (Visible(r.cards[i]) && !pp::PublicCard(family, i)) bad("another seat's card in a record", key.first, me, f);
        if (r.handText[0]) bad("another seat's hand text in a record", key.first, me, f);
        continue;
      }
      if (fr.type != net::kPlay || fr.payload.size() != sizeof(net::PokerPlayMessage)) continue;
      ++*checked;
      net::PokerPlayMessage m;
      std::memcpy(&m, p, sizeof m);
      int marked = -1;
      for (int s = 0; s < net::kPokerSeats && marked < 0; ++s)
        if (m.seats[s] == 1) marked = s;
      auto hiddenFrom = [&](int from, const char* why) {
        for (int i = std::max(from, 0); i < pp::kDeckCards; ++i)
          if (Visible(m.deck[i]) && !mine.count(m.deck[i])) return bad(why, key.first, me, f);
      };
      switch (m.subCode) {
        case pp::kRequestDeal: {
          int index = 0;
          mine.clear();
          for (int s = 0; s < net::kPokerSeats; ++s) {
            cards[s] = 0;
            if (m.seats[s] != 1) continue;
            for (int k = 0; k < pp::DealCards(family); ++k, ++index, ++cards[s])
              if (s == me) mine.insert(m.deck[index]);
              else if (Visible(m.deck[index]) && !pp::PublicCard(family, k))
                bad("another seat's card in the deal", key.first, me, f);
          }
          hiddenFrom(index, "an undealt card in the deal");
          break;
        }
        case pp::kRequestAddCards: {
          int index = m.value2;
          for (int s = 0; s < net::kPokerSeats; ++s) {
            if (m.seats[s] != 1) continue;
            const int at = cards[s]++;
            if (family != pp::Family::kStud) continue;
            if (s == me) mine.insert(m.deck[index]);
            if (s != me && Visible(m.deck[index]) && !pp::PublicCard(family, at))
              bad("another seat's down card added", key.first, me, f);
            ++index;
          }
          hiddenFrom(family == pp::Family::kStud ? index : m.value2 + 1, "an undealt card with the added cards");
          break;
        }
        case pp::kDiscard: {
          int n = 0;
          while (n < 5 && m.discards[n]) ++n;
          if (marked != me) {
            for (int i = 0; i < n; ++i)
              if (Visible(m.discards[i])) bad("another seat's discard", key.first, me, f);
            hiddenFrom(m.value2, "another seat's replacement cards");
          } else {
            for (int i = 0; i < n; ++i) mine.insert(m.deck[m.value2 + i]);
            hiddenFrom(m.value2 + n, "an undealt card with my replacements");
          }
          break;
        }
        case pp::kRequestBet:
        case pp::kRequestDiscards:
          if (marked != me && m.handText[0]) bad("the acting seat's hand text sent to another", key.first, me, f);
          break;
        case pp::kBet:
          if (m.deck[0] == pp::kFold && marked >= 0) cards[marked] = 0;
          break;
        default: break;
      }
    }
  }
  return problems;
}

TEST(PokerFrameAudit, FindsAWholeDeckAnotherSeatsCardsAndAHandTextSentToAll) {
  net::PokerPlayMessage deal{};
  deal.subCode = pp::kRequestDeal;
  deal.seats[0] = deal.seats[1] = 1;
  for (int i = 0; i < pp::kDeckCards; ++i) deal.deck[i] = static_cast<uint8_t>(((i / 13 + 1) << 4) | (i % 13));
  auto frame = [](uint8_t type, const void* what, size_t n) {
    nettest::LoggedFrame f;
    f.type = type;
    f.payload.assign(static_cast<const uint8_t*>(what), static_cast<const uint8_t*>(what) + n);
    return f;
  };
  net::PokerPlayMessage masked = deal;
  for (int i = 2; i < pp::kDeckCards; ++i) masked.deck[i] = kHidden;
  net::PokerPlayMessage bet{};
  bet.subCode = pp::kRequestBet;
  bet.seats[1] = 1;
  std::strcpy(bet.handText, "Pair of Aces");
  net::PokerTableState state{};
  state.phase = pp::kPhaseBetting;
  state.deckIndex = 4;
  state.seats[1].cards[0] = 0x1C;
  struct Case {
    std::vector<nettest::LoggedFrame> frames;
    size_t problems;
    const char* what;
  } cases[] = {
      {{frame(net::kPlay, &masked, sizeof masked)}, 0, "a hold'em deal showing only my two cards"},
      {{frame(net::kPlay, &deal, sizeof deal)}, 2 + 1, "the whole deck in the deal"},
      {{frame(net::kPlay, &bet, sizeof bet)}, 1, "another seat's hand text with its bet request"},
      {{frame(net::kTableState, &state, sizeof state)}, 1, "another seat's hole card in a table state"},
  };
  for (const Case& c : cases) {
    nettest::FrameLogByRecipient log;
    log[{1, 0}] = c.frames;
    int checked = 0;
    EXPECT_EQ(AuditPokerFrames(pp::Family::kHoldem, log, &checked).size(), c.problems) << c.what;
  }
}

// ---- the pots --------------------------------------------------------------------------------

/// Each seat's least and most winnings by side pots worked out the plain way:
/// each level of what the unfolded seats put in, sliced from everybody, to the
/// best hand among those who reached it, a tie shared with the odd chips to one.
void PlainShares(const net::PokerShowdownRecord& r, bool lowball, int32_t lowest[8], int32_t highest[8]) {
  netpoker::KIVHandValue value[8];
  std::set<int32_t> levels;
  int unfolded = 0;
  for (int s = 0; s < 8; ++s) {
    if (r.state[s] != pp::kStateInHand) continue;
    ++unfolded;
    netpoker::KIVCardSet set;
    for (uint8_t c : r.cards[s])
      if (c) set.Add(poker::CardCode::FromByte(c));
    value[s] = lowball ? set.EvaluateLowball() : set.EvaluateHigh();
    if (r.put[s] > 0) levels.insert(r.put[s]);
  }
  if (unfolded == 1) {
    for (int s = 0; s < 8; ++s)
      if (r.state[s] == pp::kStateInHand) lowest[s] = highest[s] = r.pot;
    return;
  }
  int32_t below = 0;
  for (int32_t level : levels) {
    int32_t slice = 0;
    for (int s = 0; s < 8; ++s) slice += std::min(r.put[s], level) - std::min(r.put[s], below);
    if (level == *levels.rbegin())
      for (int s = 0; s < 8; ++s) slice += std::max(r.put[s] - level, 0);
    std::vector<int> holders;
    for (int s = 0; s < 8; ++s) {
      if (r.state[s] != pp::kStateInHand || r.put[s] < level) continue;
      const bool better = holders.empty() || (lowball ? value[s] < value[holders[0]] : value[s] > value[holders[0]]);
      if (better) holders.assign(1, s);
      else if (value[s] == value[holders[0]]) holders.push_back(s);
    }
    const int32_t n = static_cast<int32_t>(holders.size());
    for (int h : holders) lowest[h] += slice / n, highest[h] += slice / n + slice % n;
    below = level;
  }
}

std::vector<std::unique_ptr<net::PokerBot>> StartBots(uint16_t port, net::GameKind game, int count,
                                                       const std::string& prefix) {
  std::vector<std::unique_ptr<net::PokerBot>> bots;
  for (int b = 0; b < count; ++b) {
    net::ConnectRequest r;
    r.port = port;
    r.user = prefix + std::to_string(b);
    r.game = game;
    bots.push_back(std::make_unique<net::PokerBot>(r, 977u + b));
    EXPECT_TRUE(bots.back()->Start(20'000)) << bots.back()->Client().StatusText();
  }
  return bots;
}

class PokerTableGame : public testing::TestWithParam<net::GameKind> {};

TEST_P(PokerTableGame, EightBotsPlayAThousandHandsMoneyConservedPotsPaidAndNoCardShownEarly) {
  const net::GameKind game = GetParam();
  const pp::Family family = pp::FamilyOf(game);
  nettest::TempFolder folder;
  const std::string db = folder.Path() + "/bank.db";
  const std::string frames = folder.Path() + "/frames.log";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(db, {"--pace", "0", "--decision-ms", "2000", "--frame-log", frames}, &why)) << why;
  auto bots = StartBots(server.Port(), game, 8, "Pkr");
  constexpr int kHands = 1000;
  nettest::PlayerThreads players;
  for (auto& b : bots)
    players.threads.emplace_back([&, bot = b.get()] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
      while (!players.stop && bot->RoundsSettled() < kHands && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
      // Then it answers nothing more and waits to be asked once: no hand of
      // its settles after that, so its bank is final.
      bot->Hold(true);
      const int asked = bot->Requests();
      while (!players.stop && bot->Requests() == asked && std::chrono::steady_clock::now() < deadline)
        bot->PumpWait(50);
    });
  auto auditor = nettest::ConnectAuditor(server.Port());
  int audits = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  for (bool done = false; !done && std::chrono::steady_clock::now() < deadline;) {
    const int next = bots[0]->RoundsSettled() + 50;
    WaitFor([&] { return bots[0]->RoundsSettled() >= next || bots[0]->RoundsSettled() >= kHands; }, 60'000);
    done = true;
    for (auto& b : bots) done = done && (b->RoundsSettled() >= kHands || b->Client().Status() < 0);
    const auto a = nettest::AuditStore(*auditor);
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.total, tabled::kHouseFloatCents) << "after " << audits << " audits";
    ASSERT_TRUE(a.agrees);
    ++audits;
  }
  players.Join();
  ASSERT_EQ(nettest::AuditStore(*auditor).total, tabled::kHouseFloatCents);
  int raises = 0, allIns = 0, sidePots = 0, splits = 0, checkedHands = 0;
  for (auto& b : bots) {
    EXPECT_GE(b->RoundsSettled(), kHands);
    EXPECT_FALSE(b->Ejected());
    EXPECT_EQ(b->MirrorMismatches(), 0) << "a hand of its own unlike the showdown's";
    EXPECT_EQ(b->HiddenOwnCards(), 0);
    EXPECT_EQ(nettest::QueryStoreInt(db, "SELECT cents FROM accounts WHERE name = 'Pkr" +
                                             std::to_string(&b - &bots[0]) + "'"),
              b->Client().BankCents())
        << "each bot's bank is the store's";
    raises += b->Raises(), allIns += b->AllIns();
  }
  // The showdowns as the first bot saw them: every pot paid as the side pots give.
  for (const auto& r : bots[0]->Showdowns()) {
    if (r.seatsChanged) continue;
    int32_t lowest[8] = {}, highest[8] = {}, put = 0;
    std::set<int32_t> levels;
    int winners = 0;
    for (int s = 0; s < 8; ++s) {
      put += r.put[s];
      if (r.state[s] == pp::kStateInHand) levels.insert(r.put[s]);
      winners += r.winner[s];
    }
    ASSERT_EQ(put, r.pot) << "the pot is what the seats put in";
    PlainShares(r, family == pp::Family::kLowball, lowest, highest);
    for (int s = 0; s < 8; ++s) {
      if (r.state[s] != pp::kStateInHand && r.state[s] != pp::kStateFolded) continue;
      if (r.bankBefore[s] < 0) continue;
      const int32_t won = r.bankAfter[s] - r.bankBefore[s] + r.put[s];
      std::string hand;
      for (int q = 0; q < 8; ++q) {
        hand += "\n seat " + std::to_string(q) + " state " + std::to_string(r.state[q]) + " put " +
                std::to_string(r.put[q]) + " before " + std::to_string(r.bankBefore[q]) + " after " +
                std::to_string(r.bankAfter[q]) + " shown " + std::to_string(r.shown[q]) + " cards";
        for (uint8_t c : r.cards[q]) hand += " " + std::to_string(c);
      }
      EXPECT_GE(won, lowest[s]) << "seat " << s << hand;
      EXPECT_LE(won, highest[s]) << "seat " << s << hand;
    }
    sidePots += levels.size() > 1 ? 1 : 0;
    splits += winners > 1 ? 1 : 0;
    ++checkedHands;
  }
  EXPECT_GT(checkedHands, kHands / 2);
  EXPECT_GT(raises, 0);
  EXPECT_GT(allIns, 0);
  EXPECT_GT(sidePots, 0) << "some hands had side pots";
  EXPECT_GT(splits, 0) << "some pots were split";
  nettest::FrameLogByRecipient log;
  ASSERT_TRUE(nettest::ReadFrameLog(frames, &log, &why)) << why;
  int checked = 0;
  const auto problems = AuditPokerFrames(family, log, &checked);
  EXPECT_GT(checked, 8 * kHands * 5);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

net::PokerPlayMessage BetPlay(int8_t action, int32_t amount, int32_t raise = 0) {
  net::PokerPlayMessage m{};
  m.subCode = pp::kBet;
  m.value = amount;
  m.value2 = raise;
  m.deck[0] = static_cast<uint8_t>(action);
  return m;
}

net::PokerPlayMessage DiscardPlay(std::initializer_list<uint8_t> cards) {
  net::PokerPlayMessage m{};
  m.subCode = pp::kDiscard;
  int i = 0;
  for (uint8_t c : cards) m.discards[i++] = c;
  return m;
}

/// Two players at one table of a server of the test's own, each answering
/// only what the test sends.
class TwoAtATable : public testing::Test {
 protected:
  /// Starts the server with `decisionMs` for a decision.
  void StartServer(int decisionMs = 600'000, int paceMs = 0) {
    db_ = folder_.Path() + "/bank.db";
    std::string why;
    ASSERT_TRUE(server_.Start(db_, {"--pace", std::to_string(paceMs), "--decision-ms", std::to_string(decisionMs)}, &why))
        << why;
  }
  /// Seats two new players (the second's program of `secondVersion` when given).
  void Seat(net::GameKind game, const std::string& first, const std::string& second, uint32_t seed,
            int secondVersion = 0) {
    net::ConnectRequest r;
    r.port = server_.Port();
    r.game = game;
    r.user = first;
    a_ = std::make_unique<net::PokerBot>(r, seed);
    r.user = second;
    b_ = std::make_unique<net::PokerBot>(r, seed + 1);
    a_->Hold(true);
    b_->Hold(true);
    if (secondVersion) b_->SetSeatVersion(secondVersion);
    ASSERT_TRUE(a_->Start(20'000)) << "the server seats players";
    ASSERT_TRUE(b_->Start(20'000));
  }
  /// Pumps both until `until` holds (a failure after `timeoutMs`).
  void PumpBoth(const std::function<bool()>& until, int timeoutMs = 20'000) {
    EXPECT_TRUE(WaitFor(
        [&] {
          a_->PumpWait(5);
          b_->PumpWait(5);
          return until();
        },
        timeoutMs));
  }
  void WaitForAntes() {
    PumpBoth([&] { return A().Mirror().phase == pp::kPhaseAntes && B().Mirror().phase == pp::kPhaseAntes; });
  }
  static void Ante(net::PokerBot& p) {
    net::PokerPlayMessage ante{};
    ante.subCode = pp::kAnte;
    ante.value = 1;
    p.SendPlay(ante);
  }
  net::PokerBot& A() { return *a_; }
  net::PokerBot& B() { return *b_; }
  nettest::StoreAudit Audit() {
    auto auditor = nettest::ConnectAuditor(server_.Port());
    return nettest::AuditStore(*auditor);
  }

  nettest::TempFolder folder_;
  nettest::ServerProcess server_;
  std::string db_;
  std::unique_ptr<net::PokerBot> a_, b_;
};

TEST_F(TwoAtATable, PlaysOutOfTurnBeyondTheLimitsOrNotInTheHandMoveNothingAndTheVersionIsTheServers) {
  StartServer();
  Seat(net::GameKind::kDraw, "Ann", "Bob", 1, /*secondVersion=*/100);  // a newer program than Ann's
  net::PokerBot& a = A();
  net::PokerBot& b = B();
  const int sa = a.Client().MyNumber(), sb = b.Client().MyNumber();
  PumpBoth([&] { return a.Mirror().phase == pp::kPhaseAntes && a.Mirror().seats[sb].head.present == 1; });
  EXPECT_LE(a.Mirror().seats[sb].head.version, 29) << "Ann's program is not told of a version it cannot read";
  Ante(a);
  Ante(b);
  PumpBoth([&] { return a.Mirror().phase == pp::kPhaseBetting && b.Mirror().phase == pp::kPhaseBetting; });
  const int actor = a.Mirror().seatToAct;
  ASSERT_TRUE(actor == sa || actor == sb);
  net::PokerBot& act = actor == sa ? a : b;
  net::PokerBot& other = actor == sa ? b : a;
  other.SendPlay(BetPlay(pp::kOpen, 50));       // not its turn
  act.SendPlay(BetPlay(pp::kOpen, 101));        // above the most
  act.SendPlay(BetPlay(pp::kOpen, 24));         // below the least
  act.SendPlay(BetPlay(pp::kRaise, 50, 25));    // nothing to raise
  act.SendPlay(BetPlay(pp::kCheck, 5));         // a check that puts money in
  act.SendPlay(BetPlay(pp::kOpen, 9'000));      // more than the bank
  act.SendPlay(BetPlay(pp::kOpen, 25));
  PumpBoth([&] { return other.Mirror().seatToAct == other.Client().MyNumber(); });
  other.SendPlay(BetPlay(pp::kCall, 25));
  PumpBoth([&] { return a.Mirror().phase == pp::kPhaseDiscarding && b.Mirror().phase == pp::kPhaseDiscarding; });
  for (net::PokerBot* p : {&a, &b}) {
    EXPECT_EQ(p->Mirror().pot, 2 * 5 + 2 * 25) << "only the open and the call were taken";
    EXPECT_EQ(p->Mirror().seats[sa].seatBet, 30);
    EXPECT_EQ(p->Mirror().seats[sb].seatBet, 30);
  }
  const int drawer = a.Mirror().seatToAct;
  net::PokerBot& d = drawer == sa ? a : b;
  net::PokerBot& w = drawer == sa ? b : a;
  uint8_t mine[5], theirs[5];
  std::memcpy(mine, d.Mirror().seats[drawer].cards, 5);
  std::memcpy(theirs, w.Mirror().seats[w.Client().MyNumber()].cards, 5);
  d.SendPlay(DiscardPlay({theirs[0]}));          // another seat's card
  d.SendPlay(DiscardPlay({mine[1], mine[1]}));   // one card twice
  d.SendPlay(DiscardPlay({kHidden}));            // a card back
  w.SendPlay(DiscardPlay({theirs[2]}));          // not its draw
  d.SendPlay(DiscardPlay({mine[0]}));
  PumpBoth([&] { return w.Mirror().seatToAct == w.Client().MyNumber(); });
  const uint8_t* now = d.Mirror().seats[drawer].cards;
  EXPECT_EQ(std::count(now, now + 5, mine[0]), 0) << "the one card drawn is gone";
  for (int i = 1; i < 5; ++i) EXPECT_EQ(std::count(now, now + 5, mine[i]), 1) << "the others are kept";
  EXPECT_TRUE(std::equal(theirs, theirs + 5, w.Mirror().seats[w.Client().MyNumber()].cards))
      << "the other seat's hand did not move";
}

TEST_F(TwoAtATable, AMissedDecisionChecksWhenItCanAndThreeInARowStandThePlayerUpWithTheMoneyKept) {
  StartServer(300);
  Seat(net::GameKind::kHoldem, "Cat", "Dan", 3);
  WaitForAntes();
  Ante(A());
  Ante(B());
  // Neither answers again: the table checks for each, round after round, until
  // the third miss in a row stands each up.
  PumpBoth([&] { return A().Ejected() && B().Ejected(); });
  EXPECT_GE(A().ChecksSeen(), 3);
  EXPECT_EQ(A().FoldsSeen(), 0) << "nothing was ever to call";
  const auto audit = Audit();
  ASSERT_TRUE(audit.ok);
  EXPECT_EQ(audit.total, tabled::kHouseFloatCents) << "the antes of the players stood up stay with the store";
}

TEST_F(TwoAtATable, ADecisionAskedWhileTheCardsAreStillFlyingCountsFromWhenTheyLanded) {
  // A person's program deals the cards one by one (the shuffle's pause, then a
  // sound and a flight per card) and sees the first bet request only then: the
  // table's clock for that decision starts when the cards have been shown.
  StartServer(300, /*paceMs=*/1);
  Seat(net::GameKind::kHoldem, "Cat", "Dan", 3);
  WaitForAntes();
  const auto anted = std::chrono::steady_clock::now();
  Ante(A());
  Ante(B());
  PumpBoth([&] { return A().ChecksSeen() > 0; });
  // The shuffle (1.5 s) and two hole cards to each of two seats (0.45 s each)
  // before the 300 ms decision runs out: a lower bound, whatever the load.
  EXPECT_GE(std::chrono::steady_clock::now() - anted, std::chrono::milliseconds(1'500 + 4 * 450 + 300));
}

TEST_F(TwoAtATable, APlayerGoneDuringTheAntesLeavesNoHandWaitingAndTheAnteGoesBack) {
  StartServer();
  Seat(net::GameKind::kStud, "Eve", "Fay", 5);
  net::PokerBot& a = A();
  const int sa = a.Client().MyNumber();
  WaitForAntes();
  const int32_t bank = a.Mirror().seats[sa].bank;
  Ante(a);
  PumpBoth([&] { return B().Mirror().pot == 5; });
  B().Client().Close();
  // With one player left no hand is dealt: the ante is handed back at once
  // rather than the table waiting for an answer that cannot come.
  EXPECT_TRUE(WaitFor(
      [&] {
        a.PumpWait(5);
        return a.Mirror().phase == pp::kPhaseNone && a.Mirror().pot == 0 && a.Mirror().seats[sa].bank == bank;
      },
      20'000));
}

TEST_F(TwoAtATable, EveryPlayerGoneMidHandLeavesTheServerServingOthers) {
  StartServer();
  for (int round = 0; round < 20; ++round) {
    Seat(net::GameKind::kHoldem, "Gil" + std::to_string(round), "Hal" + std::to_string(round), 7);
    WaitForAntes();
    Ante(A());
    Ante(B());
    PumpBoth([&] { return A().Mirror().phase == pp::kPhaseBetting; });
    // Both leave with their antes in the pot: the hand ends with nobody to pay.
    A().Client().Close();
    B().Client().Close();
  }
  const auto audit = Audit();
  ASSERT_TRUE(audit.ok);
  EXPECT_EQ(audit.total, tabled::kHouseFloatCents);
}

std::string GameName(const testing::TestParamInfo<net::GameKind>& info) {
  static const char* const kNames[] = {"Draw", "Lowball", "Stud", "Holdem"};
  return kNames[int(info.param) - int(net::GameKind::kDraw)];
}

INSTANTIATE_TEST_SUITE_P(Games, PokerTableGame,
                         testing::Values(net::GameKind::kHoldem, net::GameKind::kDraw, net::GameKind::kLowball,
                                         net::GameKind::kStud),
                         GameName);

}  // namespace
