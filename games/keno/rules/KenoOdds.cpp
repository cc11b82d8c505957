/*
 * Measures what keno tickets return, once by exact counting and once by play. AllPlans supplies
 * the tickets on sale; ExactPlanReturn weighs a plan's payouts by how many drawings give each
 * catch, while Simulate turns the plans into tickets and sends them through DrawGame and
 * TicketPayout. Both routes end in Payout, so returned over staked in a long run should come close
 * to the exact value.
 */
#include "games/keno/rules/KenoOdds.h"

#include <cstdio>

#include "casino/money/Wallet.h"
#include "games/keno/rules/KenoPay.h"
#include "platform/system/Random.h"

namespace keno {

namespace {

constexpr int32_t kRegionPrice = 5;
constexpr int32_t kTwentyPrices[] = {5, 10};
constexpr int32_t kPlainPrices[] = {1, 5, 10, 20};
constexpr int32_t kSpecialPrices[] = {7, 14, 28, 70};

// The constructor must write exactly kPlanCount entries: 15 * 4 + 2 + 3 * 4 + 3 = 77. A price or
// pick count added here needs the same change in kPlanCount, or the list overflows.
struct Plans {
  TicketPlan list[kPlanCount];
  Plans() {
    int32_t n = 0;
    for (int32_t picks = 1; picks <= kKenoNormalPicksMax; ++picks) {
      // From 10 picks on the cheapest ticket costs $2 instead of $1; PriceColumn puts both in
      // column 0.
      for (int32_t price : kPlainPrices) list[n++] = {kKenoPicked, picks, false, price == 1 && picks >= 10 ? 2 : price};
    }
    for (int32_t price : kTwentyPrices) list[n++] = {kKenoPicked, kKenoPicksMax, false, price};
    for (int32_t picks = 4; picks <= 6; ++picks) {
      for (int32_t price : kSpecialPrices) list[n++] = {kKenoPicked, picks, true, price};
    }
    for (int32_t kind = kKenoEdge; kind <= kKenoLeftRight; ++kind) list[n++] = {kind, 0, false, kRegionPrice};
  }
};

// Multiplies before it divides, so each division is exact: after step i, r is C(n - k + i, i).
// Choose(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
unsigned __int128 Choose(int32_t n, int32_t k) {
  if (k < 0 || k > n) return 0;
  unsigned __int128 r = 1;
  for (int32_t i = 1; i <= k; ++i) r = r * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
  return r;
}

// Euclid's algorithm. With one argument 0 it returns the other, so a return of zero reduces to
// 0/1.
unsigned __int128 Gcd(unsigned __int128 a, unsigned __int128 b) {
  while (b != 0) {
    const unsigned __int128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

int32_t RegionSize(const TicketPlan& plan) {
  if (IsPickedKind(plan.kind)) return plan.picks;
  uint8_t numbers[kKenoNumbers];
  return RegionNumbers(plan.kind, numbers);
}

}  // namespace

// A repeated number is thrown away and drawn again without advancing count, which keeps the 20
// distinct and in drawing order. The flags are indexed by the number itself, hence the extra slot.
void DrawGame(Random& random, uint8_t out[kKenoDrawn]) {
  bool drawn[kKenoNumbers + 1] = {};
  for (int32_t count = 0; count < kKenoDrawn;) {
    const int32_t n = static_cast<int32_t>(random.Range(kKenoNumbers)) + 1;
    if (drawn[n]) continue;
    drawn[n] = true;
    out[count++] = static_cast<uint8_t>(n);
  }
}

const TicketPlan* AllPlans() {
  static const Plans plans;
  return plans.list;
}

std::string PlanName(const TicketPlan& plan) {
  char text[64];
  switch (plan.kind) {
    case kKenoEdge: std::snprintf(text, sizeof text, "The Edge $%d", plan.price); break;
    case kKenoTopBottom: std::snprintf(text, sizeof text, "Top/Bottom $%d", plan.price); break;
    case kKenoLeftRight: std::snprintf(text, sizeof text, "Left/Right $%d", plan.price); break;
    default:
      std::snprintf(text, sizeof text, "%d spot%s%s $%d", plan.picks, plan.picks == 1 ? "" : "s",
                    plan.special ? " special" : "", plan.price);
  }
  return text;
}

KenoTicketRecord PlanTicket(const TicketPlan& plan) {
  KenoTicketRecord t = FreshTicket();
  if (IsRegionKind(plan.kind)) {
    SetKind(&t, plan.kind);
  } else {
    for (int32_t n = 1; n <= plan.picks; ++n) TogglePick(&t, n);
    if (plan.special) {
      t.price = static_cast<uint8_t>(PlainPrice(plan.price));
      SetSpecial(&t, true);
    }
  }
  // Set last, so the plan's own price stands whatever the editing calls above left in the ticket.
  t.price = static_cast<uint8_t>(plan.price);
  return t;
}

unsigned __int128 AllDrawings() { return Choose(kKenoNumbers, kKenoDrawn); }

// The catches come from the region and the other drawn numbers from outside it. For one number
// caught, C(1, 1) * C(79, 19) is a quarter of all drawings, as 20 / 80 demands.
unsigned __int128 DrawingsWithCatches(int32_t size, int32_t catches) {
  return Choose(size, catches) * Choose(kKenoNumbers - size, kKenoDrawn - catches);
}

// Sums ways times pay in integers over C(80, 20) * price, so the fraction is exact; only the
// variance goes through double. That is the mean square of the return per dollar minus the square
// of its mean, and so has to wait until r can give Value().
ExactReturn ExactPlanReturn(const TicketPlan& plan) {
  const int32_t size = RegionSize(plan);
  const int32_t picks = IsPickedKind(plan.kind) ? plan.picks : 0;
  unsigned __int128 ways = 0;
  double second = 0;
  const double all = static_cast<double>(AllDrawings());
  for (int32_t c = 0; c <= kKenoDrawn && c <= size; ++c) {
    const unsigned __int128 w = DrawingsWithCatches(size, c);
    const int32_t pay = Payout(plan.kind, picks, c, plan.special ? 1 : 0, plan.price);
    ways += w * static_cast<unsigned>(pay);
    const double perDollar = static_cast<double>(pay) / plan.price;
    second += static_cast<double>(w) / all * perDollar * perDollar;
  }
  ExactReturn r{ways, AllDrawings() * static_cast<unsigned>(plan.price), 0};
  const unsigned __int128 g = Gcd(r.numerator, r.denominator);
  if (g > 1) {
    r.numerator /= g;
    r.denominator /= g;
  }
  r.variance = second - r.Value() * r.Value();
  return r;
}

// The digits come out lowest first and are reversed at the end. The do loop lets 0 print as "0",
// and 48 places hold the 39 digits of the largest value.
std::string Int128Text(unsigned __int128 value) {
  char digits[48];
  int32_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::string text(static_cast<size_t>(n), '0');
  for (int32_t i = 0; i < n; ++i) text[static_cast<size_t>(i)] = digits[n - 1 - i];
  return text;
}

// All plans share each drawing, so their results within one run are not independent of each other.
// The tickets are built once and only read afterwards.
SimulationRun Simulate(int64_t games, uint32_t seed) {
  SimulationRun run;
  run.games = games;
  Random random;
  random.Seed(seed);
  KenoTicketRecord tickets[kPlanCount];
  Purse purses[kPlanCount];
  const TicketPlan* plans = AllPlans();
  for (int32_t i = 0; i < kPlanCount; ++i) tickets[i] = PlanTicket(plans[i]);
  uint8_t drawn[kKenoDrawn];
  for (int64_t g = 0; g < games; ++g) {
    DrawGame(random, drawn);
    for (int32_t i = 0; i < kPlanCount; ++i) {
      const int32_t price = tickets[i].price;
      purses[i].AddMoney(MakeMoney(-price, 0));
      const int32_t win = TicketPayout(tickets[i], drawn);
      purses[i].AddMoney(MakeMoney(win, 0));
      run.plans[i].staked += price;
      run.plans[i].returned += win;
    }
  }
  for (int32_t i = 0; i < kPlanCount; ++i) {
    const int64_t net = run.plans[i].returned - run.plans[i].staked;
    // Compares two separate accounts of the same play: the purse in cents and the whole-dollar
    // totals, hence the factor 100.
    if (MoneyToCents(purses[i].GetMoney()) != net * 100) run.moneyConserved = false;
  }
  return run;
}

}  // namespace keno
