// tablesim blackjack: one seat plays the advisor's basic strategy for N rounds
// under a rule preset, through the blackjack rules, and the totals are printed.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "casino/money/Money.h"
#include "games/blackjack/rules/BjAutoRound.h"
#include "games/blackjack/rules/BjRules.h"
#include "games/blackjack/rules/BjTable.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {

namespace {

// The seat index is used both for the table's seat and for its entry in the round plan, so the two
// must stay the same.
constexpr int32_t kSimSeat = 0;
constexpr int32_t kBetDollars = 10;
// The seat never runs dry: its bank is topped up whenever it falls below this.
constexpr int32_t kBankFloorDollars = 1000;
constexpr int32_t kBankTopUpDollars = 100000;
// The two-sided 95% point of the normal distribution; it scales the standard error of the mean
// into the printed interval.
constexpr double kZ95 = 1.96;
// The options that set one rule of a Custom table.
constexpr const char* kCustomRules[] = {"--decks", "--shuffle", "--h17",    "--surrender", "--splits",
                                        "--das",   "--rsa",     "--double", "--insurance"};

/// Reads "--flag N" into a rule field when present, within its choices.
bool ReadRule(const Arguments& args, const char* flag, std::initializer_list<int64_t> choices, int32_t* field,
              std::string* error) {
  // Starting from the field's present value means an absent option writes that same value back, so
  // the preset's own setting stands.
  int64_t value = *field;
  if (!args.Choice(flag, choices, &value, error)) return false;
  *field = static_cast<int32_t>(value);
  return true;
}

bool ReadRule(const Arguments& args, const char* flag, bool* field, std::string* error) {
  // The switch goes through the integer overload so that only 0 and 1 are accepted; "--h17 yes" is
  // refused there and the field keeps its value.
  int32_t value = *field ? 1 : 0;
  if (!ReadRule(args, flag, {0, 1}, &value, error)) return false;
  *field = value != 0;
  return true;
}

// The share is of hands, not of rounds: 4800 of 100000 hands prints 4.80%. With no hands at all it
// prints 0.00% instead of dividing by zero.
void PrintOutcome(const char* name, int64_t count, int64_t hands) {
  std::printf("  %-16s %12lld  %6.2f%%\n", name, static_cast<long long>(count),
              hands > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(hands) : 0.0);
}

void PrintMoney(const char* label, int64_t cents) {
  // The buffer must start as an empty string, since the money text is appended to whatever it
  // holds.
  char text[32] = "";
  const Money amount = MoneyFromCents(cents);
  AppendMoneyText(text, &amount, true, true);
  std::printf("%-16s $%s\n", label, text);
}

}  // namespace

// Checks all the options before any table is built, then plays the rounds and prints the report.
// Returns the code from Refuse for a bad option, or 0 once the report is out.
int RunBlackjack(const Arguments& args) {
  int64_t rounds = 0;
  int64_t seed = 1;
  std::string error;
  const char* presetName = args.Text("--preset", "Las Vegas Strip");
  if (!args.Number("--rounds", 1, kMaxRounds, &rounds, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("blackjack", error);
  }
  // Number refuses an explicit 0, because its low bound is 1, so a 0 left here can only mean that
  // the option was absent.
  if (rounds == 0) {
    return Refuse("blackjack", "--rounds N is required");
  }
  const int32_t preset = bj::FindPreset(presetName);
  if (preset < 0) {
    std::string presets;
    // Each name is quoted because a preset name can contain blanks, and must then reach the
    // program as one word.
    for (int32_t i = 0; i < bj::kPresetCount; ++i) presets += std::string(" \"") + bj::PresetName(i) + "\"";
    return Refuse("blackjack", std::string("no rule preset \"") + presetName + "\"; the presets are" + presets);
  }
  bj::Rules rules = bj::PresetRules(preset);
  if (preset != bj::kPresetCustom) {
    // A preset is its rules: a rule option would be ignored, so it is refused.
    for (const char* rule : kCustomRules) {
      if (args.Has(rule)) return Refuse("blackjack", std::string(rule) + " goes with --preset Custom");
    }
  } else {
    // The shuffle point is not an integer field, so it is read through this local and stored in
    // the rules only after every option has passed.
    int32_t shufflePoint = static_cast<int32_t>(rules.shufflePoint);
    // The choices the options dialog offers for a Custom table.
    const bool ok =
        ReadRule(args, "--decks", {1, 2, 4, 6}, &rules.decks, &error) &&
        ReadRule(args, "--shuffle", {10, 20, 30, 40, 50, 60, 70, 80}, &shufflePoint, &error) &&
        ReadRule(args, "--h17", &rules.dealerHitsSoft17, &error) &&
        ReadRule(args, "--surrender", &rules.surrender, &error) &&
        ReadRule(args, "--splits", {bj::kSplitNever, bj::kSplitOnce, bj::kSplitThreeTimes}, &rules.splitLimit,
                 &error) &&
        ReadRule(args, "--das", &rules.doubleAfterSplit, &error) &&
        ReadRule(args, "--rsa", &rules.resplitAces, &error) &&
        ReadRule(args, "--double", {bj::kDoubleOn11, bj::kDoubleOn10And11, bj::kDoubleOn9To11,
                                          bj::kDoubleHardOnly, bj::kDoubleAnything},
                 &rules.doubleDownRule, &error) &&
        ReadRule(args, "--insurance", &rules.insurance, &error);
    if (!ok || !bj::IsDeckChoice(rules.decks)) {
      return Refuse("blackjack", error);
    }
    rules.shufflePoint = shufflePoint;
  }

  // The cast loses nothing, as the seed was already held to 0 through 4294967295.
  bj::Table table(rules, static_cast<uint32_t>(seed));
  bj::MeteredWallet bank(MakeMoney(kBankTopUpDollars, 0));
  bj::Seat& seat = table.GetSeat(kSimSeat);
  seat.SetPresent(true);
  seat.SetHuman(true);
  // The seat gets the address of the bank, and the loop below reads the same object to see what
  // each round did to the balance. The bank must therefore stay alive until the last round is
  // played.
  seat.SetWallet(&bank);
  table.SetMinimumBet(MakeMoney(kBetDollars, 0));

  bj::RoundPlan plan;
  // The bet is set once, before the loop, and the loop never alters it, so the running count has
  // no influence on the stake.
  plan.bets[kSimSeat] = MakeMoney(kBetDollars, 0);
  bj::RoundTally tally;
  bj::CountNets nets;
  // Sums of the round's net and its square, in bets, for the interval.
  double sum = 0.0;
  double sumSquares = 0.0;
  // One bet in cents, here 1000, so a round that nets 1500 cents counts as +1.5 bets.
  const double betCents = kBetDollars * 100.0;
  // The steady clock is used because an adjustment of the system time during a long run cannot
  // distort it.
  const auto start = std::chrono::steady_clock::now();
  for (int64_t r = 0; r < rounds; ++r) {
    // The top-up has to come before the balance is noted; a refill between the two readings would
    // be booked as the round's winnings.
    if (bank.BalanceCents() < int64_t{kBankFloorDollars} * 100) bank.Refill(MakeMoney(kBankTopUpDollars, 0));
    const int64_t before = bank.BalanceCents();
    bj::PlayRound(table, plan, &tally);
    const int64_t net = bank.BalanceCents() - before;
    // The net is filed under the count reported for the round's start, which feeds the three lines
    // by sign of the count at the end of the report.
    nets.BookCents(net, table.GetCount().RoundStartCount());
    const double x = static_cast<double>(net) / betCents;
    sum += x;
    sumSquares += x * x;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // These totals come from the wallet's own metering, not from the nets summed in the loop.
  const int64_t staked = bank.StakedCents();
  const int64_t returned = bank.ReturnedCents();
  const double n = static_cast<double>(rounds > 0 ? rounds : 1);
  const double mean = sum / n;
  // Sample variance from the running sums, so no round has to be stored. Nets of +1, -1 and +1.5
  // bets give sum 1.5 and squares 4.25, hence (4.25 - 0.75) / 2 = 1.75. A single round has no
  // spread to estimate and gives 0.
  const double variance = rounds > 1 ? (sumSquares - sum * sum / n) / (n - 1.0) : 0.0;
  // The standard error shrinks with the square root of the rounds, so four times as many halve the
  // interval. For the three rounds above it is 1.96 * sqrt(1.75 / 3), about 1.50 bets.
  const double halfWidth = kZ95 * std::sqrt(variance / n);
  std::printf("blackjack, rules \"%s\": %d deck(s), shuffle at %.0f%%, dealer %s soft 17, surrender %s, "
              "splits %d, double after split %s, resplit aces %s, double down rule %d, insurance %s\n",
              bj::PresetName(rules.preset), rules.decks, rules.shufflePoint, rules.dealerHitsSoft17 ? "hits" : "stands",
              rules.surrender ? "late" : "never", rules.splitLimit, rules.doubleAfterSplit ? "on" : "off",
              rules.resplitAces ? "on" : "off", rules.doubleDownRule, rules.insurance ? "offered (declined)" : "off");
  std::printf("seed %lld, one seat betting $%d, basic strategy by the advisor\n", static_cast<long long>(seed),
              kBetDollars);
  std::printf("%-16s %lld\n", "rounds", static_cast<long long>(rounds));
  PrintMoney("total staked", staked);
  PrintMoney("total returned", returned);
  // This percentage is of all the money staked, while the edge on the next line is of the initial
  // bet, so the two are not complements of each other whenever a round stakes more than its first
  // bet.
  std::printf("%-16s %.3f%% of the money staked\n", "return", staked > 0 ? 100.0 * returned / staked : 0.0);
  std::printf("%-16s %+.3f%% of the initial bet per round, 95%% interval %+.3f%% .. %+.3f%%\n", "player edge",
              100.0 * mean, 100.0 * (mean - halfWidth), 100.0 * (mean + halfWidth));
  std::printf("outcomes of %lld hands:\n", static_cast<long long>(tally.hands));
  PrintOutcome("blackjack", tally.blackjacks, tally.hands);
  PrintOutcome("win", tally.wins, tally.hands);
  PrintOutcome("push", tally.pushes, tally.hands);
  PrintOutcome("lose", tally.losses, tally.hands);
  PrintOutcome("bust", tally.busts, tally.hands);
  PrintOutcome("surrender", tally.surrenders, tally.hands);
  std::printf("actions: %lld doubles, %lld splits; dealer: %lld naturals, %lld busts; %lld reshuffles, "
              "%lld shoes run out mid-deal\n",
              static_cast<long long>(tally.doubles), static_cast<long long>(tally.splits),
              static_cast<long long>(tally.dealerNaturals), static_cast<long long>(tally.dealerBusts),
              static_cast<long long>(tally.reshuffles), static_cast<long long>(tally.midDealRecycles));
  PrintMoney("net, count < 0", nets.negativeCents);
  PrintMoney("net, count = 0", nets.zeroCents);
  PrintMoney("net, count > 0", nets.positiveCents);
  // Seconds become nanoseconds per round: 2 s over 1000000 rounds prints 2000 ns.
  std::printf("%.2f s, %.0f ns a round\n", seconds, rounds > 0 ? seconds * 1e9 / n : 0.0);
  return 0;
}

}  // namespace tablesim
