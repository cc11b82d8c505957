// tablesim paigow --hands N [--seed S] [--banker house|player]: one player and
// the dealer each set seven cards by the house way, hand after hand, and the
// seat is settled against the banker as the table settles it (the house's
// commission included); prints the outcomes, the return and the hand types.
//
// tablesim paigow --all-holdings [--threads T]: sets every seven-card holding
// of the 53-card deck by the house way on all cores and checks every split.

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "casino/money/Wallet.h"
#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowSweep.h"
#include "games/paigow/rules/PaigowTables.h"
#include "platform/system/Random.h"
#include "tools/tablesim/Modes.h"

namespace tablesim {

namespace {

constexpr int32_t kBetDollars = 100;
// Ten billion hands at 10,000 cents each stake 10^14 cents, well inside the int64_t used for the
// totals in RunHands().
constexpr int64_t kMaxHands = 10000000000LL;

struct Options {
  // Lies outside the 1..kMaxHands range, so it cannot be typed. A run without --hands reaches the
  // loop only if ReadOptions() lets it, which it does not.
  int64_t hands = -1;
  uint32_t seed = 1;
  bool playerBanks = false;
  bool allHoldings = false;
  // 0 means that no count was given, and RunAllHoldings() then takes one thread per core. The
  // option itself starts at 1, so 0 cannot be asked for.
  int32_t threads = 0;
};

/// The run's options, or a refusal naming the option (the exit code in `*refused`).
bool ReadOptions(const Arguments& args, Options* o, int* refused) {
  // Number() writes 64-bit values, so the fields pass through wider copies that start with the
  // defaults. They are stored back, narrowed, only after all three reads have succeeded.
  int64_t hands = o->hands, seed = o->seed, threads = o->threads;
  std::string error;
  if (!args.Number("--hands", 1, kMaxHands, &hands, &error) || !args.Number("--seed", 0, kMaxSeed, &seed, &error) ||
      !args.Number("--threads", 1, 1024, &threads, &error)) {
    *refused = Refuse("paigow", error);
    return false;
  }
  o->hands = hands;
  o->seed = static_cast<uint32_t>(seed);
  o->threads = static_cast<int32_t>(threads);
  const std::string banker = args.Text("--banker", "house");
  if (banker != "house" && banker != "player") {
    *refused = Refuse("paigow", "--banker must be \"house\" or \"player\", not \"" + banker + "\"");
    return false;
  }
  o->playerBanks = banker == "player";
  o->allHoldings = args.Has("--all-holdings");
  // Checks the options against each other once each is valid by itself. For example, "--hands 10
  // --threads 4" stops at the second case and "--banker player" alone at the third. At most one
  // message is chosen, the first that applies.
  const char* wrong = nullptr;
  if (o->allHoldings && (args.Has("--hands") || args.Has("--banker"))) {
    wrong = "--all-holdings takes no --hands or --banker";
  } else if (!o->allHoldings && args.Has("--threads")) {
    wrong = "--threads goes with --all-holdings";
  } else if (!o->allHoldings && !args.Has("--hands")) {
    wrong = "--hands N or --all-holdings is required";
  }
  if (wrong) {
    *refused = Refuse("paigow", wrong);
    return false;
  }
  return true;
}

// Gives two characters for a card. The low four bits index the rank text from the ace at 0, and
// the suit number is added to 'a', so low bits 9 with suit 2 give "Tc". The suit letter is a plain
// index, not the initial of a suit. A byte that is no card gives "--", which lets RunAllHoldings()
// print a faulty split without reading past the rank text.
std::string CardName(paigow::CardByte card) {
  if (card == paigow::kJoker) return "Jk";
  if (!paigow::IsCardByte(card)) return "--";
  static const char kRanks[] = "A23456789TJQK";
  std::string s(1, kRanks[card & 0x0F]);
  s += static_cast<char>('a' + paigow::CardSuit(card));
  return s;
}

// Prints every type, including those with no holdings. The array must have kHandTypeCount entries,
// and a total of 0 prints shares of 0 instead of dividing by it.
void PrintTypes(const int64_t* counts, int64_t total) {
  std::printf("%-4s %-78s %12s %9s\n", "type", "hand type", "holdings", "share");
  for (int32_t t = 0; t < paigow::kHandTypeCount; ++t) {
    std::printf("%-4d %-78s %12" PRId64 " %8.4f%%\n", t, paigow::kHandTypeTexts[t].name, counts[t],
                total > 0 ? 100.0 * static_cast<double>(counts[t]) / static_cast<double>(total) : 0.0);
  }
}

// Part of whole in percent: 1 of 8 gives 12.5, and an empty whole gives 0.
double Percent(int64_t part, int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Plays the sampled form. The generator is seeded once and the deck carries its order from one
// hand into the next shuffle, so the same seed and options repeat the same hands. Adding or moving
// a random draw inside the loop changes each later hand.
int RunHands(const Options& o) {
  Random random;
  random.Seed(o.seed);
  paigow::PaigowAI ai;
  // Set before any hand is arranged, because the same object both chooses the splits and ranks the
  // five-card hands. The report's first line states that this rule is on and must change with it.
  ai.SetSecondHighestWheel(1);
  paigow::CardByte deck[paigow::kDeckSize];
  for (int32_t i = 0; i < paigow::kDeckSize; ++i) deck[i] = paigow::DeckCard(i);
  const Money stake = MakeMoney(kBetDollars, 0);
  // The player's money: staked and returned, in cents.
  Purse player(MakeMoney(0, 0));
  Purse house(MakeMoney(0, 0));
  int64_t wins = 0, losses = 0, pushes = 0, copies = 0;
  int64_t types[paigow::kHandTypeCount] = {};
  int64_t holdings = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int64_t h = 0; h < o.hands; ++h) {
    // Five passes, each card swapped with a random one, as the table shuffles.
    for (int32_t pass = 0; pass < 5; ++pass) {
      for (int32_t i = 0; i < paigow::kDeckSize; ++i) {
        // One draw per card and pass: with the 53-card deck, five passes use 265 draws a hand.
        const int32_t j = static_cast<int32_t>(random.Range(paigow::kDeckSize));
        std::swap(deck[i], deck[j]);
      }
    }
    paigow::SetHand seats[2];
    for (int32_t s = 0; s < 2; ++s) {
      // The player takes deck positions 0 to 6 and the dealer 7 to 13, so no card can be in both
      // hands. The cards are put in hand order first, then SetHand() picks the two low cards that
      // the comparisons below read.
      paigow::ToHandOrder(deck + 7 * s, seats[s].cards);
      const int32_t type = ai.SetHand(seats[s].cards, &seats[s].low1, &seats[s].low2);
      // The range check protects the array index. A type outside the range still counts as a
      // holding, so the shares are always of all the hands set, two per round.
      if (type >= 0 && type < paigow::kHandTypeCount) ++types[type];
      ++holdings;
    }
    // Seat 0 is the player, seat 1 the dealer; the banker is compared with the other.
    const paigow::SetHand& banker = o.playerBanks ? seats[0] : seats[1];
    const paigow::SetHand& bettor = o.playerBanks ? seats[1] : seats[0];
    // The result is told from the bettor's side. That is the player when the house banks and the
    // dealer when the player banks.
    const paigow::SeatResult result = paigow::CompareWithBanker(ai, banker, bettor);
    // A copy: both hands of the bettor tie the banker's.
    paigow::PaigowHandValue bt, bf, st, sf;
    paigow::PaigowAI::TwoCardValue(banker.low1, banker.low2, &bt);
    paigow::PaigowAI::TwoCardValue(bettor.low1, bettor.low2, &st);
    ai.FiveCardValue(banker.cards, banker.low1, banker.low2, &bf);
    ai.FiveCardValue(bettor.cards, bettor.low1, bettor.low2, &sf);
    // One comparison cannot tell a tie from a win, so each pair is asked in both directions and
    // ties when both answers are true.
    const bool twoTie = paigow::PaigowAI::CompareTwoCard(bt, st) && paigow::PaigowAI::CompareTwoCard(st, bt);
    const bool fiveTie = ai.CompareFiveCard(bf, sf) && ai.CompareFiveCard(sf, bf);
    // A copy is counted besides its win, loss or push, so the copies line overlaps the other three
    // and must not be added to them.
    if (twoTie && fiveTie) ++copies;
    // The player's side of the result.
    const paigow::SeatResult mine = o.playerBanks ? static_cast<paigow::SeatResult>(2 - result) : result;
    if (mine == paigow::kResultWon) ++wins;
    else if (mine == paigow::kResultLost) ++losses;
    else ++pushes;
    if (o.playerBanks) {
      // The house bets against the banking player at even money.
      paigow::SettleWithPlayerBanker(nullptr, player, stake, result, paigow::kHouseBetRatio);
    } else {
      // The $100 stake leaves the purse before settlement, so the purse ends holding the net
      // result and not the gross payments. The other branch takes no stake beforehand.
      player.AddMoney(MoneySubtract(Money{}, stake));
      paigow::SettleWithHouse(player, stake, result, paigow::kSeatRatio);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // In cents, to match the net: 1,000 hands stake 10,000,000. A net of -270,000 would then print
  // as -2.700% and a return of 97.300%.
  const int64_t staked = o.hands * kBetDollars * 100;
  const int64_t net = MoneyToCents(player.GetMoney());
  std::printf("pai gow: %" PRId64 " hands, seed %u, banker %s, $%d a hand, house way against house way, "
              "\"A - 5 is second-highest Straight\" on\n",
              o.hands, o.seed, o.playerBanks ? "the player (the house bets against it at even money)"
                                             : "the house (5% commission on wins)",
              kBetDollars);
  std::printf("%-10s %12" PRId64 "\n", "hands", o.hands);
  std::printf("%-10s %12" PRId64 "  %7.3f%%\n", "wins", wins, Percent(wins, o.hands));
  std::printf("%-10s %12" PRId64 "  %7.3f%%\n", "losses", losses, Percent(losses, o.hands));
  std::printf("%-10s %12" PRId64 "  %7.3f%%\n", "pushes", pushes, Percent(pushes, o.hands));
  std::printf("%-10s %12" PRId64 "  %7.3f%%  (both hands tie; the banker takes them)\n", "copies", copies,
              Percent(copies, o.hands));
  std::printf("%-10s %+.3f%% of the money staked (return %.3f%% per unit staked)\n", "player net",
              100.0 * static_cast<double>(net) / static_cast<double>(staked),
              100.0 + 100.0 * static_cast<double>(net) / static_cast<double>(staked));
  std::printf("hand types of the %" PRId64 " holdings set (player and dealer):\n", holdings);
  PrintTypes(types, holdings);
  std::printf("%.2f s, %.0f ns a hand\n", seconds, o.hands > 0 ? seconds * 1e9 / static_cast<double>(o.hands) : 0.0);
  return 0;
}

// Runs the sweep and turns its report into text and an exit code. The counting and checking happen
// in SweepHoldings(); nothing here is random, so no seed is used.
int RunAllHoldings(const Options& o) {
  // hardware_concurrency() may return 0 when the count is unknown, so at least one thread is used.
  const int32_t threads = o.threads > 0 ? o.threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  const auto start = std::chrono::steady_clock::now();
  const paigow::SweepReport r = paigow::SweepHoldings(threads);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("pai gow: every seven-card holding set by the house way, %d threads\n", threads);
  // C(53, 7) is 133,784,560 holdings without the joker plus 20,358,520 with it, 154,143,080
  // together. A different count means that holdings were skipped or repeated.
  std::printf("%-34s %12" PRId64 "%s\n", "holdings", r.holdings, r.holdings == 154143080 ? " (all of C(53, 7))" : " (NOT C(53, 7))");
  std::printf("%-34s %12" PRId64 "\n", "two-card bytes not in the holding", r.faults[0]);
  std::printf("%-34s %12" PRId64 "\n", "two-card hand one card twice", r.faults[1]);
  std::printf("%-34s %12" PRId64 "\n", "illegal splits", r.faults[2]);
  std::printf("%-34s %12" PRId64 "\n", "hand types outside 0..72", r.faults[3]);
  int32_t occurring = 0;
  // Counts the types reached by at least one holding, however many holdings that is.
  for (int64_t c : r.typeCounts) occurring += c > 0 ? 1 : 0;
  std::printf("%-34s %12d of %d\n", "hand types that occur", occurring, paigow::kHandTypeCount);
  for (int32_t t = 0; t < paigow::kHandTypeCount; ++t) {
    if (r.faultsByType[t] > 0) std::printf("  type %d: %" PRId64 " faulty splits\n", t, r.faultsByType[t]);
  }
  for (int32_t i = 0; i < r.exampleCount; ++i) {
    std::printf("  e.g.");
    for (paigow::CardByte c : r.examples[i]) std::printf(" %s", CardName(c).c_str());
    std::printf("  -> two-card %s %s, type %d\n", CardName(r.exampleSplit[i][0]).c_str(),
                CardName(r.exampleSplit[i][1]).c_str(), r.exampleType[i]);
  }
  PrintTypes(r.typeCounts, r.holdings);
  std::printf("%s; %.2f s on %d threads (%u cores)\n", r.faulty == 0 ? "every split is sound" : "FAULTY SPLITS FOUND",
              seconds, threads, std::thread::hardware_concurrency());
  // Both conditions are needed: a sweep that stopped short could report no faulty split and still
  // must not pass.
  return r.faulty == 0 && r.holdings == 154143080 ? 0 : 1;
}

}  // namespace

// The refusal code is set only when ReadOptions() returns false, so it is read only then.
int RunPaigow(const Arguments& args) {
  Options o;
  int refused = 0;
  if (!ReadOptions(args, &o, &refused)) return refused;
  return o.allHoldings ? RunAllHoldings(o) : RunHands(o);
}

}  // namespace tablesim
