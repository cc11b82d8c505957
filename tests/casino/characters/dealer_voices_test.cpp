// The dealers' voices as the build made them: every line group the blackjack
// dealer, the craps stickman and the roulette croupier can ask for is in the
// common speech archive, each line a real recording with its mouth timeline.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "casino/characters/CharacterResources.h"
#include "casino/money/Money.h"
#include "games/blackjack/rules/BjHand.h"
#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/CrapsLayout.h"
#include "games/craps/rules/StickmanCalls.h"
#include "games/roulette/RouletteSounds.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/SoundData.h"
#include "tools/data/ImaEncoder.h"

namespace {

using namespace characters;

constexpr int32_t kStickmanBase = 51000;

/// The archives the dealers' lines go to; every room's manager opens both.
constexpr const char* kDealerArchives[] = {kCommonSpeechArchive, "bjcraps.prf"};

std::vector<uint8_t> Read(int32_t type, int32_t id) {
  std::vector<uint8_t> out;
  for (const char* archive : kDealerArchives) {
    PRF prf;
    prf.Open((std::string(TAVLO_DATA_DIR) + "/" + archive).c_str(), "rb");
    if (prf.IsOpen() && prf.ReadBytes(ResourceTag(type), static_cast<uint32_t>(id), &out) && !out.empty()) break;
  }
  return out;
}

uint16_t U16(const std::vector<uint8_t>& d, size_t at) { return static_cast<uint16_t>(d[at] | d[at + 1] << 8); }

/// The blackjack dealer's groups: the fixed ones of the round, and the totals
/// he calls for every hand a player or he can hold (one card after a split up
/// to as many cards as stay under 22), found by dealing them.
std::map<int32_t, std::string> BlackjackGroups() {
  std::map<int32_t, std::string> groups = {
      {52050, "greeting"},      {52150, "insurance"},   {52225, "player wins"}, {52175, "push"},
      {52075, "player loses"},  {52200, "dealer natural"}, {52100, "no natural"}, {52125, "dealer busts"},
      {52325, "player busts"},  {52250, "double down"}};
  std::vector<int32_t> ranks;
  auto deal = [&](auto&& self, int32_t lowest) -> void {
    if (!ranks.empty()) {
      bj::Hand hand;
      for (int32_t r : ranks) {
        bj::Card card;
        card.rank = static_cast<int8_t>(r);
        card.faceUp = true;
        hand.AddCard(0, card);
      }
      const int32_t best = hand.BestTotal(), hard = hand.HardTotal();
      if (best > 21) return;
      // Soft totals up to 19 are called as such; everything else by the best total.
      const int32_t group = hard != best && best <= 19 ? 52017 + hard : 51997 + best;
      groups[group] = "total " + std::to_string(best) + (hard != best ? " soft" : "");
    }
    if (ranks.size() >= 11) return;
    for (int32_t r = lowest; r <= 14; ++r) {
      ranks.push_back(r);
      self(self, r);
      ranks.pop_back();
    }
  };
  deal(deal, 2);
  return groups;
}

/// The stickman's groups (his base added): prompts, dice out, every roll call
/// for every roll with and without a point and a come bet, the winners' calls
/// of both tables and the returned come odds.
std::map<int32_t, std::string> StickmanGroups() {
  std::map<int32_t, std::string> groups;
  auto add = [&](int32_t g, const std::string& what) {
    if (g >= 0) groups[kStickmanBase + g] = what;
  };
  for (int32_t point : {0, 4, 5, 6, 8, 9, 10}) {
    add(craps::DiceOutGroup(point), "dice out, point " + std::to_string(point));
    for (int32_t streak : {0, 3})
      for (bool same : {false, true})
        for (int32_t decision = 0; decision <= 4; ++decision)
          for (int32_t rolls : {0, 1}) {
            craps::PromptState s;
            s.humanBetting = true;
            s.shooterStreak = streak;
            s.sameShooter = same;
            s.activePlayers = 2;
            s.lastDecision = decision;
            s.shooterRolls = rolls;
            add(craps::PromptGroup(s, point), "prompt");
          }
    for (bool come : {false, true}) {
      craps::Purse wallet(MakeMoney(1000, 0));
      craps::BetTable table;
      craps::TableSeat seat;
      seat.wallet = &wallet;
      seat.character = 100;
      table.SetSeat(0, seat);
      table.SetPoint(point);
      if (come) table.SetSeatBet(craps::FirstAreaOfKind(craps::kCome), 0, MakeMoney(5, 0));
      for (int32_t a = 1; a <= 6; ++a)
        for (int32_t b = 1; b <= 6; ++b) {
          table.SetDice(a, b);
          add(craps::RollCallGroup(table), "roll " + std::to_string(a) + "+" + std::to_string(b));
        }
    }
  }
  for (int32_t i = 0; i < craps::kCallTableACount; ++i) add(craps::kCallTableA[i].group, "winners, table A");
  for (int32_t i = 0; i < craps::kCallTableBCount; ++i) add(craps::kCallTableB[i].group, "winners, table B");
  add(3500, "come odds returned");
  return groups;
}

/// The croupier's groups: the numbers 1 to 36, zero and double zero, the call
/// to bet and the no-more-bets lines.
std::map<int32_t, std::string> CroupierGroups() {
  std::map<int32_t, std::string> groups = {{50072, "zero and double zero"}, {50100, "place your bets"},
                                           {50125, "no more bets"}};
  for (int32_t pocket = 0; pocket <= 37; ++pocket)
    groups[roulette::DealerCallFor(pocket).group] = "pocket " + std::to_string(pocket);
  return groups;
}

double Rms(const PcmSound& s) {
  double sum = 0;
  for (uint32_t i = 0; i < s.length; ++i) {
    int16_t v;
    std::memcpy(&v, s.pcm.data() + 2 * i, 2);
    sum += double(v) * v;
  }
  return s.length ? std::sqrt(sum / s.length) : 0;
}

/// Checks every line of a group: a recorded sound of speech length with energy,
/// and a mouth timeline as long as the voice. Returns the line count (0 when
/// the group is missing or damaged).
int32_t CheckGroup(int32_t group, const std::string& what, std::set<uint16_t>& sounds) {
  const std::vector<uint8_t> sync = Read(kResSync, group);
  EXPECT_GE(sync.size(), 2u) << "no SYNC " << group << " (" << what << ")";
  if (sync.size() < 2) return 0;
  const int32_t count = U16(sync, 0);
  size_t at = 2;
  for (int32_t i = 0; i < count; ++i) {
    if (at + 6 > sync.size()) {
      ADD_FAILURE() << "SYNC " << group << " ends inside record " << i;
      return 0;
    }
    const uint16_t sound = U16(sync, at), frames = U16(sync, at + 4);
    if (at + 6 + 4u * frames > sync.size()) {
      ADD_FAILURE() << "SYNC " << group << " ends inside the frames of record " << i;
      return 0;
    }
    int32_t ticks = 0;
    for (uint16_t f = 0; f < frames; ++f) ticks += U16(sync, at + 6 + 4 * f + 2);
    at += 6 + 4u * frames;
    sounds.insert(sound);
    const std::vector<uint8_t> cmp = Read(kResCompressed, sound);
    PcmSound pcm;
    EXPECT_TRUE(DecodeCmpPayload(cmp.data(), cmp.size(), pcm)) << what << ": sound " << sound;
    const double seconds = pcm.length / 22050.0;
    EXPECT_GT(seconds, 0.2) << what << " line " << i;
    EXPECT_LT(seconds, 5.0) << what << " line " << i;
    EXPECT_GT(Rms(pcm), 800.0) << what << " line " << i << " is near silence";
    EXPECT_NEAR(ticks, seconds * 60, 3) << what << " line " << i << ": the mouth and the voice part";
  }
  EXPECT_EQ(at, sync.size()) << "SYNC " << group << " has bytes after its records";
  return count;
}

struct DealerCase {
  const char* name;
  std::map<int32_t, std::string> (*groups)();
  size_t expectedAtLeast;  // guards the enumeration itself
};

class DealerVoices : public ::testing::TestWithParam<DealerCase> {};

TEST_P(DealerVoices, EveryGroupTheDealerAsksForIsRecorded) {
  const DealerCase& c = GetParam();
  const std::map<int32_t, std::string> groups = c.groups();
  EXPECT_GE(groups.size(), c.expectedAtLeast);
  std::set<uint16_t> sounds;
  size_t lines = 0;
  for (const auto& [group, what] : groups) {
    const int32_t count = CheckGroup(group, what, sounds);
    EXPECT_GE(count, 1) << what;
    lines += static_cast<size_t>(count);
  }
  // Groups of the same dealer are different recordings, not one line reused.
  EXPECT_GE(sounds.size(), groups.size());
  EXPECT_GE(lines, sounds.size());
}

INSTANTIATE_TEST_SUITE_P(Dealers, DealerVoices,
                         ::testing::Values(DealerCase{"blackjack", BlackjackGroups, 38},
                                           DealerCase{"craps", StickmanGroups, 60},
                                           DealerCase{"roulette", CroupierGroups, 39}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DealerLines, GroupsWhoseLinesAreAskedForByNumberAreLongEnough) {
  // The croupier says line 2 of the no-more-bets group as betting closes and
  // any of its first ten while the ball spins; zero is line 0 and double zero
  // line 1 of their group.
  const struct {
    int32_t group;
    int32_t lines;
  } cases[] = {{50125, 10}, {50072, 2}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> sync = Read(kResSync, c.group);
    ASSERT_GE(sync.size(), 2u) << c.group;
    EXPECT_GE(U16(sync, 0), c.lines) << c.group;
  }
}

TEST(DealerLines, TheBlackjackDealerHasSeveralLinesWhereHePicks) {
  for (int32_t group : {52050, 52150, 52225, 52175, 52075, 52200, 52100, 52125, 52325, 52250}) {
    const std::vector<uint8_t> sync = Read(kResSync, group);
    ASSERT_GE(sync.size(), 2u) << group;
    EXPECT_GE(U16(sync, 0), 3) << group;
  }
}

TEST(DealerLines, EveryWrittenGroupIsOneADealerAsksFor) {
  // A mistyped group number would be spoken and stored but never heard.
  std::set<int32_t> asked;
  for (auto* groups : {BlackjackGroups, StickmanGroups, CroupierGroups})
    for (const auto& entry : groups()) asked.insert(entry.first);
  int32_t written = 0;
  for (const char* file : {"games/blackjack/voices/dealer.txt", "games/craps/voices/stickman.txt",
                           "games/roulette/voices/croupier.txt"}) {
    std::ifstream in(std::string(TAVLO_SOURCE_DIR) + "/" + file);
    ASSERT_TRUE(in) << file;
    std::string line;
    int32_t base = 0;
    while (std::getline(in, line)) {
      if (line.compare(0, 5, "base ") == 0) base = std::atoi(line.c_str() + 5);
      if (line.empty() || line[0] != '@') continue;
      const int32_t group = base + std::atoi(line.c_str() + 1);
      ++written;
      EXPECT_TRUE(asked.count(group)) << file << ": group " << group << " is never asked for";
    }
  }
  EXPECT_EQ(static_cast<size_t>(written), asked.size());
}

}  // namespace
