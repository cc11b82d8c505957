// Keno: the pay-table lookup, catches on tickets and regions, the history file,
// and the settlement's return checked against an independent hypergeometric
// computation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "casino/records/KenoHistory.h"

namespace {

// Builds a ticket whose picks are the lowest numbers, which lets `DrawingWith` choose the number
// of catches exactly. Price and special are narrowed to one byte; the largest price used here is
// 70.
KenoTicketRecord Picked(int picks, int price, int special = 0) {
  KenoTicketRecord t;
  t.kind = kKenoPicked;
  t.price = static_cast<uint8_t>(price);
  t.special = static_cast<uint8_t>(special);
  t.firstGame = 1;
  for (int i = 0; i < picks; ++i) t.picks[i] = static_cast<uint8_t>(i + 1);  // picks 1..picks
  return t;
}

/// 20 distinct numbers of which exactly `catches` are among 1..picks and the
/// rest lie above every pick.
std::vector<uint8_t> DrawingWith(int picks, int catches) {
  std::vector<uint8_t> drawn;
  for (int i = 0; i < catches; ++i) drawn.push_back(static_cast<uint8_t>(i + 1));
  // Fills up from 80 downward. With 3 catches the drawing is 1, 2, 3 and then 80 down to 64.
  for (int n = 80; static_cast<int>(drawn.size()) < 20; --n) drawn.push_back(static_cast<uint8_t>(n));
  // The lowest filler is 61 + catches and must lie above the highest pick, or it would count as
  // one more catch. The tightest case here, 20 picks and no catch, gives 61 against 21. `catches`
  // must not exceed `picks`.
  EXPECT_GE(80 - (20 - catches) + 1, picks + 1);
  return drawn;
}

// Multiplies before dividing, so each step is itself a binomial coefficient and no large factorial
// is needed: for 5 over 2, r goes 1, 4, 10. An impossible choice counts as 0 ways, which gives an
// impossible catch count no chance.
double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

/// P(exactly k of the 20 drawn numbers lie in a set of `size` of the 80).
double Hypergeometric(int size, int k) { return Choose(size, k) * Choose(80 - size, 20 - k) / Choose(80, 20); }

TEST(KenoPayout, ExamplesOfTheTables) {
  // `pays` is in whole dollars for the full ticket price. The region kinds 4 to 6 have no picks;
  // for them `catches` is how many drawn numbers fall in the region.
  struct Case {
    const char* name;
    int kind, picks, catches, special, price, pays;
  };
  const Case cases[] = {
      {"20 picks $5, no catch", 0, 20, 0, 0, 5, 500},
      {"20 picks $5, 5 catches", 0, 20, 5, 0, 5, 0},
      {"20 picks $10, 20 catches", 3, 20, 20, 0, 10, 100000},
      {"1 pick $1 caught", 0, 1, 1, 0, 1, 3},
      {"4 picks special $14, 3 catches", 0, 4, 3, 1, 14, 40},
      {"4 picks special $70, 4 catches", 0, 4, 4, 1, 70, 13600},
      {"6 picks special $70, 6 catches", 0, 6, 6, 1, 70, 100000},
      {"The Edge, 20 on the border", 4, 0, 20, 0, 5, 250000},
      {"The Edge, none on the border", 4, 0, 0, 0, 5, 25000},
      {"Top/Bottom, 10 in the top half", 5, 0, 10, 0, 5, 1},
      {"Left/Right, 0 in the left half", 6, 0, 0, 0, 5, 250000},
      {"15 picks $20, 15 catches", 1, 15, 15, 0, 20, 100000},
      {"8 picks $5, 8 catches", 2, 8, 8, 0, 5, 100000},
      {"10 picks $2, 5 catches", 0, 10, 5, 0, 2, 4},
      {"5 picks $1, 2 catches (below the table)", 0, 5, 2, 0, 1, 0},
      {"16 picks pay nothing", 0, 16, 16, 0, 5, 0},
      {"0 picks pay nothing", 0, 0, 0, 0, 5, 0},
      {"special with 7 picks pays nothing", 0, 7, 7, 1, 14, 0},
      {"unknown kind", 9, 5, 5, 0, 5, 0},
      {"unknown price reads the first column", 0, 1, 1, 0, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KenoPayout(c.kind, c.picks, c.catches, c.special, c.price), c.pays) << c.name;
  }
}

TEST(KenoTickets, RegionsHoldTheirNumbers) {
  int edge = 0, top = 0, left = 0;
  for (int n = 1; n <= 80; ++n) {
    // The board has ten numbers to a row, so the last digit gives the column: 1 is the left edge
    // and 0 the right.
    const bool border = n <= 10 || n >= 71 || n % 10 == 1 || n % 10 == 0;
    EXPECT_EQ(IsInKenoRegion(kKenoEdge, n), border) << n;
    EXPECT_EQ(IsInKenoRegion(kKenoTopBottom, n), n <= 40) << n;
    EXPECT_EQ(IsInKenoRegion(kKenoLeftRight, n), n % 10 >= 1 && n % 10 <= 5) << n;
    edge += IsInKenoRegion(kKenoEdge, n);
    top += IsInKenoRegion(kKenoTopBottom, n);
    left += IsInKenoRegion(kKenoLeftRight, n);
  }
  // Two full rows of ten and the two ends of the six rows between them: 20 + 12.
  EXPECT_EQ(edge, 32);
  EXPECT_EQ(top, 40);
  EXPECT_EQ(left, 40);
  // 0 and 81 would pass the border formula above, so the region test needs its own check of the
  // range 1 to 80.
  EXPECT_FALSE(IsInKenoRegion(kKenoEdge, 0));
  EXPECT_FALSE(IsInKenoRegion(kKenoEdge, 81));
}

TEST(KenoTickets, PicksEndAtTheFirstZero) {
  KenoTicketRecord t = Picked(6, 1);
  t.picks[3] = 0;  // 1, 2, 3, then the end; 5 and 6 are not read
  EXPECT_EQ(CountKenoPicks(t), 3);
  const std::vector<uint8_t> drawn = DrawingWith(6, 6);
  // The drawing holds 1 to 6, so reading on past the zero would also catch 5 and 6.
  EXPECT_EQ(CountKenoCatches(t, drawn.data()), 3);
  // The payout uses the shortened count too: this is 3 of 3 at $1, not 3 of 6.
  EXPECT_EQ(KenoTicketPayout(t, drawn.data()), 42);
}

TEST(KenoTickets, RunsAcrossTheWrapOfGameNumbers) {
  KenoTicketRecord t = Picked(1, 1);
  t.firstGame = 995;
  t.games = 10;
  std::vector<int> covered;
  for (int g = 1; g <= 1000; ++g) {
    if (KenoTicketCovers(t, g)) covered.push_back(g);
  }
  const std::vector<int> expected{1, 2, 3, 4, 995, 996, 997, 998, 999, 1000};
  EXPECT_EQ(covered, expected);
  // The run ends at its last game in playing order, 4, not at the highest number it covers.
  EXPECT_TRUE(KenoTicketEndsAt(t, 4));
  EXPECT_FALSE(KenoTicketEndsAt(t, 1000));
}

TEST(KenoSettlement, ReturnMatchesTheHypergeometricOdds) {
  // For every ticket the settlement pays on a drawing with c catches, weighted
  // by the chance of c catches, gives the ticket's return per dollar. Each
  // table is built to return about 70% (less where a top prize is capped at
  // $100,000): a misplaced entry in a row that matters moves it out of range.
  struct Price {
    // `column` is the place of the price in the pay table and selects the lower bound below.
    int price, column;
  };
  for (int picks = 1; picks <= 20; ++picks) {
    // Tickets of 16 to 19 picks pay nothing, so they have no return to measure.
    if (picks > 15 && picks < 20) continue;
    std::vector<Price> prices;
    // The first column costs $1 below 10 picks and $2 from 10 on; 20 picks have two prices only.
    if (picks == 20) prices = {{5, 0}, {10, 1}};
    else prices = {{picks < 10 ? 1 : 2, 0}, {5, 1}, {10, 2}, {20, 3}};
    for (const Price& p : prices) {
      const KenoTicketRecord t = Picked(picks, p.price);
      double ret = 0, total = 0;
      for (int c = 0; c <= std::min(picks, 20); ++c) {
        const std::vector<uint8_t> drawn = DrawingWith(picks, c);
        // Makes sure that the drawing has the catches whose chance weights it; otherwise the
        // return would be summed from the wrong rows.
        ASSERT_EQ(CountKenoCatches(t, drawn.data()), c);
        const double chance = Hypergeometric(picks, c);
        total += chance;
        ret += chance * KenoTicketPayout(t, drawn.data());
      }
      // The catch counts exclude each other and cover every drawing, so their chances must add up
      // to 1.
      ASSERT_NEAR(total, 1.0, 1e-9);
      const double perDollar = ret / p.price;
      SCOPED_TRACE(std::to_string(picks) + " picks at $" + std::to_string(p.price));
      // Higher prices get a lower floor because a capped prize returns less per dollar the more
      // the ticket costs.
      if (p.column == 0) {
        EXPECT_GT(perDollar, 0.69);
      } else {
        EXPECT_GT(perDollar, 0.63);
      }
      EXPECT_LT(perDollar, 0.76);
    }
  }
  const int specialPrices[] = {7, 14, 28, 70};
  for (int picks = 4; picks <= 6; ++picks) {
    for (int price : specialPrices) {
      const KenoTicketRecord t = Picked(picks, price, 1);
      double ret = 0;
      // The temporary drawing lives until the end of the full expression, so its data pointer
      // stays valid during the payout call.
      for (int c = 0; c <= picks; ++c) ret += Hypergeometric(picks, c) * KenoTicketPayout(t, DrawingWith(picks, c).data());
      SCOPED_TRACE("special " + std::to_string(picks) + " picks at $" + std::to_string(price));
      // Six of six comes about once in 7,753 drawings, and at $70 it pays the capped $100,000:
      // about 0.18 of the return per dollar, hence the lower floor.
      EXPECT_GT(ret / price, picks == 6 && price == 70 ? 0.5 : 0.70);
      EXPECT_LT(ret / price, 0.73);
    }
  }
  // The region tickets: the chance of c drawn numbers in a region of 32 or 40.
  struct Region {
    int kind, size;
    double low, high;
  };
  const Region regions[] = {{kKenoEdge, 32, 0.70, 0.75}, {kKenoTopBottom, 40, 0.72, 0.78}, {kKenoLeftRight, 40, 0.72, 0.78}};
  for (const Region& r : regions) {
    double ret = 0;
    // Both regions hold more than 20 numbers, so all 20 drawn can fall inside and c runs the whole
    // way.
    for (int c = 0; c <= 20; ++c) ret += Hypergeometric(r.size, c) * KenoPayout(r.kind, 0, c, 0, 5);
    EXPECT_GT(ret / 5, r.low) << r.kind;
    EXPECT_LT(ret / 5, r.high) << r.kind;
  }
}

TEST(KenoHistoryFile, ImageRoundTripAndDamage) {
  KenoHistory h;
  h.nextGame = 777;
  for (int i = 0; i < 20; ++i) h.draws[776][i] = static_cast<uint8_t>(80 - i);
  std::vector<uint8_t> image(kKenoHistorySize);
  EncodeKenoHistory(h, image.data());
  // 777 is 0x0309, stored low byte first as 0x09, 0x03.
  EXPECT_EQ(image[0], 777 & 0xFF);
  EXPECT_EQ(image[1], 777 >> 8);
  // A 4-byte header comes before rows of 20 bytes, one byte for each number, so row 776 starts at
  // byte 15,524.
  EXPECT_EQ(image[4 + 776 * 20], 80);
  EXPECT_EQ(image[4 + 776 * 20 + 19], 61);
  KenoHistory back;
  // Starts at -1 so that the 0 expected below must have been written by the decoder.
  int32_t repairs = -1;
  ASSERT_TRUE(DecodeKenoHistory(image.data(), image.size(), &back, &repairs));
  EXPECT_EQ(repairs, 0);
  EXPECT_EQ(back.nextGame, 777u);
  EXPECT_EQ(0, std::memcmp(back.draws, h.draws, sizeof h.draws));

  // Short: refused. Out-of-range game number and damaged rows: mended.
  EXPECT_FALSE(DecodeKenoHistory(image.data(), image.size() - 1, &back));
  image[0] = 0xE9, image[1] = 0x03;                      // next game 1001
  image[4 + 5 * 20] = 81;                                // a number above 80
  image[4 + 6 * 20] = 7, image[4 + 6 * 20 + 1] = 7;      // a repeated number
  ASSERT_TRUE(DecodeKenoHistory(image.data(), image.size(), &back, &repairs));
  // One repair for the game number and one for each damaged row.
  EXPECT_EQ(repairs, 3);
  EXPECT_EQ(back.nextGame, 1u);
  // A damaged row is cleared whole, not just its bad number, and the sound row 776 stays as it
  // was.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(back.draws[5][i], 0);
    EXPECT_EQ(back.draws[6][i], 0);
    EXPECT_EQ(back.draws[776][i], 80 - i);
  }
}

TEST(KenoHistoryFile, GameNumbersWrapAfterAThousand) {
  KenoHistory h;
  h.nextGame = 1000;
  EXPECT_EQ(h.PreviousGame(), 999);
  h.Advance();
  EXPECT_EQ(h.nextGame, 1u);
  // Before game 1 comes game 1000, never 0.
  EXPECT_EQ(h.PreviousGame(), 1000);
  h.Advance();
  EXPECT_EQ(h.PreviousGame(), 1);
}

}  // namespace
