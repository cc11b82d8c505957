// Gamblers: chip stacks cut greedily (checked against a minimum-chip search),
// the pile beside the seat, personalities in and out of tournaments, streaks
// and nets.

#include "casino/Gambler.h"

#include <gtest/gtest.h>

#include <vector>

#include "casino/bets/BetArt.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

/// The fewest chips that make each amount up to `limit`, by dynamic programming.
std::vector<int32_t> FewestChips(int32_t limit) {
  // 1 << 30 marks an amount not reached yet; it is larger than any real chip count, and adding 1
  // to it still fits in an int32_t.
  std::vector<int32_t> fewest(limit + 1, 1 << 30);
  fewest[0] = 0;
  // Amounts go upward so that fewest[amount - d] is already final when it is read. For $39, taking
  // the $25 chip looks up fewest[14] = 5 (10 + 1 + 1 + 1 + 1) and gives 6.
  for (int32_t amount = 1; amount <= limit; ++amount)
    for (int32_t d : kChipDenominations)
      if (d <= amount && fewest[amount - d] + 1 < fewest[amount]) fewest[amount] = fewest[amount - d] + 1;
  return fewest;
}

// The count is widened before the multiplication, because many chips of a large denomination can
// exceed 32 bits.
int64_t StackValue(const int32_t counts[kChipDenominationCount]) {
  int64_t value = 0;
  for (int32_t i = 0; i < kChipDenominationCount; ++i) value += int64_t{counts[i]} * kChipDenominations[i];
  return value;
}

TEST(ChipStacks, GreedyStacksAreTheFewestChipsAndSumToTheAmount) {
  constexpr int32_t kLimit = 1200000;
  const std::vector<int32_t> fewest = FewestChips(kLimit);
  // One uninitialised array serves each call, so CutChips has to write every entry, zeros
  // included, or StackValue would add up leftovers.
  int32_t counts[kChipDenominationCount];
  for (int32_t amount = 0; amount <= kLimit; ++amount) {
    const int32_t chips = CutChips(amount, counts);
    ASSERT_LE(chips, kMaxStackChips) << amount;
    // An amount that fits the chip limit must be cut exactly and with the fewest chips. Any other
    // amount must fill the stack to the limit and stay below its value, since no permitted stack
    // can reach it.
    if (fewest[amount] <= kMaxStackChips) {
      ASSERT_EQ(chips, fewest[amount]) << "$" << amount << " takes more chips than it needs";
      ASSERT_EQ(StackValue(counts), amount) << amount;
    } else {
      ASSERT_EQ(chips, kMaxStackChips) << amount;
      ASSERT_LT(StackValue(counts), amount) << amount;
    }
  }
  // Large amounts, sampled: a stack never shows more than the amount.
  for (int64_t amount = 1; amount <= 2000000000; amount = amount * 7 + 3) {
    // The amounts run 1, 10, 73, 514 and so on. The loop counts in 64 bits because the step past
    // the last sample would overflow 32 bits; the samples themselves fit the cast.
    const int32_t chips = CutChips(static_cast<int32_t>(amount), counts);
    EXPECT_LE(chips, kMaxStackChips);
    EXPECT_LE(StackValue(counts), amount);
  }
}

TEST(ChipStacks, ThirtyChipsAtMost) {
  int32_t counts[kChipDenominationCount];
  EXPECT_EQ(CutChips(999999999, counts), 30);
  // Nine of each of the three largest, one $500,000, two $100,000.
  const int32_t expected[kChipDenominationCount] = {9, 9, 9, 1, 2};
  // 9 + 9 + 9 + 1 + 2 is already 30, so the limit ends the cut there. The entries left out of the
  // initialiser are zero, which checks that no smaller chip was counted.
  for (int32_t i = 0; i < kChipDenominationCount; ++i) EXPECT_EQ(counts[i], expected[i]) << kChipDenominations[i];
}

class GamblerTest : public CasinoWorldTest {};

TEST_F(GamblerTest, PileBesideTheSeat) {
  MakePicture(kChipPileView, std::vector<CelSpec>(kChipPileCels, CelSpec{20, 12, 0xc0141f}));
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(5000, 0));
  const int32_t x = 100 + Gambler::kPileOffsetX, y = 100 + Gambler::kPileOffsetY;
  struct Case {
    const char* name;
    Money amount;
    std::vector<int32_t> denominations;
  };
  const Case cases[] = {
      {"$1,260", {1260, 0}, {1000, 100, 100, 50, 10}},
      {"$39", {39, 0}, {25, 10, 1, 1, 1, 1}},
      {"cents only", {0, 50}, {}},
      {"zero", {0, 0}, {}},
  };
  // The pile's cels by denomination index: $1 cel 0, $5 cels 1-3 ... $25,000 28-30.
  auto celRange = [](int32_t value, int32_t cel) {
    // Indexes run from the largest denomination down to $1 at 16. The six largest share two cels,
    // so for them the check can't tell neighbouring denominations apart.
    for (int32_t i = 0; i < kChipDenominationCount; ++i) {
      if (kChipDenominations[i] != value) continue;
      if (i == 16) return cel == 0;
      if (i <= 2) return cel == kPileTopCel;
      if (i <= 5) return cel == kPileHighCel;
      // Three cels per denomination, any of which is accepted: index 15 ($5) gives 1-3, index 6
      // ($25,000) gives 28-30.
      const int32_t first = (16 - i) * 3 - 2;
      return cel >= first && cel <= first + 2;
    }
    return false;
  };
  for (const Case& c : cases) {
    // The same gambler shows each case in turn, so the two empty cases also prove that the $39
    // pile before them was removed.
    g.ShowChipPile(&c.amount, false);
    int32_t n = 0;
    for (; g.GetPileChip(n); ++n) {
      qorView* chip = g.GetPileChip(n);
      // Stops the test before an extra chip would index past the end of the expected
      // denominations.
      ASSERT_LT(n, static_cast<int32_t>(c.denominations.size())) << c.name;
      EXPECT_EQ(chip->GetView(), kChipPileView);
      EXPECT_TRUE(celRange(c.denominations[n], chip->GetCel())) << c.name << " chip " << n << " cel " << chip->GetCel();
      EXPECT_EQ(chip->GetX(), x) << c.name;
      // Chips stack upward by 2 and each is drawn over the one below: the fifth chip of $1,260 has
      // n = 4, so y - 8 and priority 205.
      EXPECT_EQ(chip->GetY(), y - 2 * n) << c.name;
      EXPECT_EQ(chip->GetPriority(), 201 + n) << c.name;
      EXPECT_TRUE(chip->IsVisible());
    }
    EXPECT_EQ(n, static_cast<int32_t>(c.denominations.size())) << c.name;
  }
  const Money big = MakeMoney(999999999, 0);
  g.ShowChipPile(&big, false);
  EXPECT_NE(g.GetPileChip(29), nullptr);
  // The bank pile flag leaves the pile alone.
  const Money small = MakeMoney(5, 0);
  // Had this call rebuilt the pile, $5 would leave a single chip and index 29 would be null.
  g.ShowChipPile(&small, true);
  EXPECT_NE(g.GetPileChip(29), nullptr);
}

/// A gambler that leads, trails or neither, as the test says.
class Contender : public Gambler {
 public:
  explicit Contender(int32_t seat) : Gambler(seat) {}
  // GetRiskLevel reaches these overrides through virtual calls, so the test picks the standing
  // without setting up rival banks.
  int32_t IsLeading() override { return leading; }
  int32_t IsTrailing() override { return trailing; }
  int32_t leading = 0, trailing = 0;
};

TEST_F(GamblerTest, PersonalityInAndOutOfTournaments) {
  struct Case {
    int32_t type;
    int32_t normal, midPack, leading, trailing;
    float multiplier;
  };
  // Independent of the generated table: the rows of the house personalities, written out again.
  const Case cases[] = {{0, 8, 8, 4, 8, 1.5f},  {1, 10, 10, 10, 10, 4.0f}, {2, 2, 2, 8, 5, 1.0f},
                        {3, 1, 1, 1, 5, 1.0f},  {4, 5, 5, 5, 5, 1.5f},     {5, 5, 5, 10, 2, 1.0f},
                        {6, 8, 8, 10, 8, 3.0f}, {7, 4, 4, 6, 4, 2.0f},     {8, 6, 6, 10, 4, 1.0f},
                        {9, 10, 10, 10, 10, 4.0f}};
  for (const Case& c : cases) {
    Contender g(1);
    g.SetCharacter(new casino_test::TestCharacter(c.type, "Cpu"));
    Table().SetTournament(false, Money{});
    // Leading is set while no tournament runs, to show that the standing is ignored then. Type 5
    // goes through 5 (normal), 10 (leading), 5 (mid-pack) and 2 (trailing).
    g.leading = 1;
    EXPECT_EQ(g.GetRiskLevel(), c.normal) << c.type;
    EXPECT_FLOAT_EQ(g.GetBetMultiplier(), c.multiplier) << c.type;
    Table().SetTournament(true, MakeMoney(1000, 0));
    EXPECT_EQ(g.GetRiskLevel(), c.leading) << c.type;
    g.leading = 0;
    EXPECT_EQ(g.GetRiskLevel(), c.midPack) << c.type;
    g.trailing = 1;
    EXPECT_EQ(g.GetRiskLevel(), c.trailing) << c.type;
    EXPECT_FLOAT_EQ(g.GetBetMultiplier(), c.multiplier) << c.type;
  }
  Table().SetTournament(false, Money{});
  Gambler plain(2);
  EXPECT_TRUE(plain.IsMidPack());
  EXPECT_EQ(plain.GetRiskLevel(), 0) << "no character, no personality";
}

TEST_F(GamblerTest, PresenceNamesAndCoverage) {
  Gambler& open = At(3);
  EXPECT_FALSE(open.IsPresent());
  EXPECT_STREQ(open.GetName(), "");
  // Having a character is not enough to be present: one of type 101 leaves the seat counted as
  // empty.
  open.SetCharacter(new casino_test::TestCharacter(101, "Open"));
  EXPECT_FALSE(open.IsPresent());
  EXPECT_FALSE(open.IsHuman());
  Gambler& person = Seat(0, 100, "Ann", MakeMoney(4, 99));
  EXPECT_TRUE(person.IsPresent());
  EXPECT_TRUE(person.IsHuman());
  Fake().minimum = 5;
  // $4.99 is one cent short of the $5 minimum; the added cent must carry into the dollars for the
  // next check to pass.
  EXPECT_FALSE(person.CanCoverMinimum());
  const Money cent = MakeMoney(0, 1);
  person.GetBank()->AddMoney(&cent);
  EXPECT_TRUE(person.CanCoverMinimum());
  // The fake services put looks 0, 2-5 and 8-11 in the group, so 4 is inside and 6 outside.
  static_cast<casino_test::TestCharacter*>(person.GetCharacter())->look = 4;
  EXPECT_TRUE(person.IsLookGroupA());
  static_cast<casino_test::TestCharacter*>(person.GetCharacter())->look = 6;
  EXPECT_FALSE(person.IsLookGroupA());
}

TEST_F(GamblerTest, NetsAndSigns) {
  Gambler& g = At(0);
  // The loss has zero dollars and its sign only in the cents, so a sign test on dollars alone
  // would miss it.
  const Money loss = MakeMoney(0, -25);
  g.AddWinnings(&loss);
  EXPECT_TRUE(g.IsSessionNetNegative());
  EXPECT_TRUE(g.IsLastNetNegative());
  // Only the last net is cleared. The session net keeps its -$0.25, which is why the $1 win below
  // brings it to $0.75.
  g.ClearLastNet();
  EXPECT_FALSE(g.IsLastNetNegative());
  const Money win = MakeMoney(1, 0);
  g.AddWinnings(&win);
  Money net;
  g.GetSessionNet(&net);
  EXPECT_EQ(net, MakeMoney(0, 75));
  g.AddToBet(&win);
  g.AddToBet(&win);
  EXPECT_EQ(g.GetBetDollars(), 2);
}

}  // namespace
