// The craps table at a real table server: four bots play 1,000 rolls at pace
// 0, some of their bets meant to be refused. Every bet the table took and
// every roll it threw, as it told the players, is replayed through the craps
// rules alone: each roll's banks must be the ones the rules give, a refused
// bet must never appear, and the store must hold what each bot's table bank
// says when they leave, the money of the store unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <string>

#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "server/tables/CrapsGame.h"
#include "tests/net/client/net_support.h"
#include "tests/server/craps_support.h"
#include "tests/server/frame_audit.h"

namespace {

constexpr int kRolls = 1000;

std::string RunCommand(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  *status = pclose(pipe);
  return out;
}

template <class T>
T As(const std::vector<uint8_t>& bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

TEST(CrapsTable, BotsRollsReplayThroughTheRulesAndTheStoreAgrees) {
  nettest::TempFolder folder;
  const std::string log = folder.Path() + "/frames.log";
  nettest::ServerProcess server;
  std::string why;
  ASSERT_TRUE(server.Start(folder.Path() + "/bank.db", {"--pace", "0", "--frame-log", log}, &why)) << why;
  int status = -1;
  const std::string out = RunCommand(nettest::BuildDir() + "/tools/netbot --server 127.0.0.1:" +
                                  std::to_string(server.Port()) + " --game craps --bots 4 --rounds " +
                                  std::to_string(kRolls) + " --timeout 240 2>&1",
                              &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find(": conserved"), std::string::npos) << out;
  // Each bot leaves with its table bank on the store.
  const std::regex line(R"(bot \d+: player (\d+), (\d+) rounds, bank \$([\d,]+)\.00, table bank \$(-?\d+), (\d+) bets taken, (\d+) sent to be refused)");
  int bots = 0, illegal = 0;
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    ++bots;
    std::string stored = (*it)[3];
    stored.erase(std::remove(stored.begin(), stored.end(), ','), stored.end());
    EXPECT_EQ(stored, (*it)[4].str()) << it->str();
    EXPECT_GE(std::stoi((*it)[2]), kRolls);
    EXPECT_GT(std::stoi((*it)[5]), 100);
    illegal += std::stoi((*it)[6]);
  }
  EXPECT_EQ(bots, 4) << out;
  EXPECT_GT(illegal, 100);
  const std::smatch refused = [&] {
    std::smatch m;
    std::regex_search(out, m, std::regex(R"(refused (\d+) frames \((\d+) out of turn)"));
    return m;
  }();
  ASSERT_FALSE(refused.empty()) << out;
  EXPECT_GE(std::stoi(refused[2]), illegal);
  server.Stop(SIGTERM);

  nettest::FrameLogByRecipient frames;
  ASSERT_TRUE(nettest::ReadFrameLog(log, &frames, &why)) << why;
  ASSERT_FALSE(frames.empty());
  // Seat 0 sat first and saw every seat's bets and every roll.
  const auto& seen = frames.begin()->second;
  nettest::CrapsReplay replay(tabled::CrapsLimitsFor(0));
  bool present[4] = {};
  bool staked[4] = {};
  int rolls = 0, bets = 0;
  auto takeSeat = [&](const net::CrapsSeatRecord& r) {
    const int s = r.head.seat;
    if (s < 0 || s >= 4) return;
    // A seat's bank is the record's only when it sits down or is filled while
    // nothing of it is on the table; afterwards only the rules move it.
    if (r.head.present && r.bank >= 0 && (!present[s] || (!staked[s] && replay.Bank(s) == 0))) {
      replay.Sit(s, r.bank);
      present[s] = true;
    }
  };
  for (const nettest::LoggedFrame& f : seen) {
    if (f.type == net::kTableState && f.payload.size() == sizeof(net::CrapsTableState)) {
      const auto t = As<net::CrapsTableState>(f.payload);
      for (const auto& r : t.seats) takeSeat(r);
    } else if (f.type == net::kSeat && f.payload.size() == sizeof(net::CrapsSeatRecord)) {
      takeSeat(As<net::CrapsSeatRecord>(f.payload));
    } else if (f.type == net::kPlay && f.payload.size() == sizeof(net::PlayMessage)) {
      const auto play = As<net::PlayMessage>(f.payload);
      if (play.subCode != 2 || play.value == 255) continue;
      int seat = -1;
      for (int s = 0; s < 4 && seat < 0; ++s)
        if (play.seats[s] == 1) seat = s;
      ASSERT_GE(seat, 0);
      ASSERT_LT(play.value, 84) << "a bet on no area was taken";
      ASSERT_NE(play.value2, 0);
      replay.Bet(seat, play.value, play.value2);
      staked[seat] = true;
      ++bets;
    } else if (f.type == net::kPlay && f.payload.size() == sizeof(net::CrapsTableState)) {
      const auto t = As<net::CrapsTableState>(f.payload);
      ASSERT_EQ(t.subCode, 3);
      ASSERT_TRUE(t.die1 >= 1 && t.die1 <= 6 && t.die2 >= 1 && t.die2 <= 6);
      replay.Roll(t.die1, t.die2);
      ++rolls;
      for (int s = 0; s < 4; ++s) {
        if (!t.seats[s].head.present || !present[s]) continue;
        ASSERT_EQ(t.seats[s].bank, replay.Bank(s)) << "roll " << rolls << " seat " << s;
        staked[s] = false;
        for (int i = 0; i < net::kBetSlots; ++i) {
          const uint8_t result = t.seats[s].result[i];
          staked[s] = staked[s] || (t.seats[s].area[i] != net::kEmptySlot && (result == 0 || result == 3));
        }
      }
      ASSERT_EQ(t.point > 0 ? t.point : 0, replay.Point()) << "roll " << rolls;
    }
  }
  EXPECT_GE(rolls, kRolls);
  EXPECT_GT(bets, 1000);
}

}  // namespace
