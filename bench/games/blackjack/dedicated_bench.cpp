// The table simulator's loop against a dedicated simulator of the same house
// rules: one seat playing the basic strategy chart at $10 a round, the same
// shoe, shuffle and generator, the Hi-Lo count at each round's start, and the
// totals booked by its sign. The dedicated one keeps point values in arrays and
// plays a round in one function, with no seats, wallets or phases; before the
// timing both play the same rounds and must book the same totals.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "casino/money/Money.h"
#include "games/blackjack/rules/BjAI.h"
#include "games/blackjack/rules/BjAutoRound.h"
#include "games/blackjack/rules/BjCardCount.h"
#include "games/blackjack/rules/BjRules.h"
#include "games/blackjack/rules/BjTable.h"
#include "platform/system/Random.h"

namespace {

constexpr int64_t kBetCents = 1000;
constexpr uint32_t kSeed = 7;
constexpr int64_t kCheckRounds = 200000;
// Both the size of hand_ and the limit CanSplit checks; the two must agree, or a split would write
// past the array.
constexpr int32_t kMaxHands = 4;
constexpr int32_t kMaxHandCards = 25;
// An ace is kept as 11 in the card values; SubHand::Add counts it as 1 in the hard total.
constexpr int32_t kAce = 11;

/// What a run booked: money staked and returned, sub-hands by outcome, and the
/// nets by the sign of the round's starting count.
struct Totals {
  // Every field must stay an int64_t: operator== compares raw bytes, so padding would break it,
  // and SameTotals walks the struct as an array of 17 numbers.
  int64_t staked = 0, returned = 0;
  int64_t hands = 0, blackjacks = 0, wins = 0, pushes = 0, losses = 0, busts = 0, surrenders = 0;
  int64_t doubles = 0, splits = 0, dealerNaturals = 0, dealerBusts = 0, reshuffles = 0;
  int64_t nets[3] = {};  // count < 0, = 0, > 0
  bool operator==(const Totals& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

/// One sub-hand: its points, hard total and ace.
struct SubHand {
  int8_t values[kMaxHandCards];
  int32_t count = 0, hard = 0;
  bool ace = false, done = false;
  bool bustMarked = false;  // a later split clears the table's outcome markers
  int64_t stake = 0;
  // The best total: ace and 6 have hard 7 and give 17; with a ten added, hard is 17 and the ace
  // stays at 1, so the result is 17 again.
  int32_t Soft() const { return ace && hard + 10 <= 21 ? hard + 10 : hard; }
  // The ace stays at 11 even past 21: ace, 6 and ten give 27. Row and DoubleRuleAllows use a total
  // above 21 to tell that the ace has to count as 1.
  int32_t SoftRaw() const { return ace ? hard + 10 : hard; }
  // At most one ace can count 11, so a flag is enough: ace, ace and 9 add up to hard 11, and Soft
  // makes that 21.
  void Add(int32_t v) {
    values[count++] = static_cast<int8_t>(v);
    hard += v == kAce ? 1 : v;
    ace = ace || v == kAce;
  }
};

class DedicatedSim {
 public:
  DedicatedSim(const bj::Rules& rules, uint32_t seed) : rules_(rules) {
    Random table;
    table.Seed(seed);
    // The shoe's generator is seeded with the first number drawn from a generator holding the
    // given seed. The cards agree with the table's only while both derive this seed alike.
    random_.Seed(table.Next());
    cards_ = rules.decks * bj::kCardsPerDeck;
    for (int32_t id = 0; id < cards_; ++id) {
      // Ids run rank by rank through each suit: id 0 is an ace, ids 9 to 12 are worth ten, and id
      // 13 is the next ace.
      const int32_t low = id % bj::kRanksPerSuit + 1;
      const int32_t value = low == 1 ? kAce : (low >= 10 ? 10 : low);
      values_[id] = static_cast<int8_t>(value);
      hiLo_[id] = static_cast<int8_t>(value <= 6 ? 1 : (value >= 10 ? -1 : 0));
      // The starting order is reversed, with id 0 in the last slot. Shuffle permutes whatever
      // order it finds, so this affects all later deals.
      order_[cards_ - 1 - id] = id;
    }
    // A percentage of the shoe: 312 cards at 75 give 234. It is tested only between rounds, so a
    // round under way is played out past it.
    shufflePoint_ = static_cast<int32_t>(cards_ * rules.shufflePoint / 100.0);
    Shuffle();
  }

  void PlayRound(Totals& t) {
    if (next_ >= shufflePoint_) {
      Shuffle();
      ++t.reshuffles;
    }
    // Read after a possible shuffle and before the first card, so the round is booked under the
    // count a player would have when betting.
    const int32_t countSign = StartCount();
    const int64_t before = net_;
    t.staked += kBetCents;
    net_ -= kBetCents;
    hands_ = 1;
    hand_[0] = SubHand{};
    hand_[0].stake = kBetCents;
    SubHand dealer;
    // Player, hole card (face down), player, up card.
    hand_[0].Add(Deal(true));
    dealer.Add(Deal(false));
    // Deal returns only the point value, so the card's id is fetched from the slot just passed,
    // for the count below.
    hole_ = order_[next_ - 1];
    hand_[0].Add(Deal(true));
    dealer.Add(Deal(true));
    const int32_t up = dealer.values[1];
    // Counting the hole card this early changes nothing in play, as running_ and seen_ are read
    // only by StartCount.
    running_ += hiLo_[hole_];  // the hole card is shown before the round ends
    ++seen_;
    const bool dealerNatural = dealer.count == 2 && dealer.SoftRaw() == 21;
    const bool natural = hand_[0].SoftRaw() == 21;
    if (dealerNatural) {
      ++t.dealerNaturals;
      ++t.hands;
      if (natural) {
        ++t.pushes;
        Pay(t, kBetCents);
      } else {
        ++t.losses;
      }
      Book(t, countSign, before);
      return;
    }
    if (natural) {
      ++t.hands;
      ++t.blackjacks;
      // Stake back plus three to two: 1000 + 1500 = 2500 cents. Only the first two cards can earn
      // this; 21 after a split is paid as a plain win.
      Pay(t, kBetCents + kBetCents * 3 / 2);
      Book(t, countSign, before);
      return;
    }
    PlayHands(t, up);
    bool live = false;
    // The dealer draws only if a hand is still standing. One flag covers surrender, because Choose
    // allows it only before any split.
    for (int32_t h = 0; h < hands_; ++h) live = live || (!surrendered_ && hand_[h].hard <= 21);
    if (live) {
      // Soft 17 is an ace counted as 11: ace and 6 have hard 7, and 7 + 10 is 17, so the rule
      // makes the dealer draw. Ace, 6 and ten have hard 17 and stand.
      while (dealer.Soft() < 17 || (rules_.dealerHitsSoft17 && dealer.Soft() == 17 && dealer.ace &&
                                    dealer.hard + 10 == 17)) {
        dealer.Add(Deal(true));
      }
    }
    const int32_t house = dealer.Soft();
    if (house > 21) ++t.dealerBusts;
    for (int32_t h = 0; h < hands_; ++h) {
      ++t.hands;
      const SubHand& s = hand_[h];
      if (surrendered_) {
        ++t.surrenders;
      } else if (s.hard > 21) {
        // A bust followed by another split has lost its mark: it still counts in hands and its
        // stake is gone, but no outcome is booked. This keeps the totals equal to the table's.
        if (s.bustMarked) ++t.busts;
      } else if (house <= 21 && house > s.Soft()) {
        ++t.losses;
      } else if (house == s.Soft()) {
        ++t.pushes;
        Pay(t, s.stake);
      } else {
        ++t.wins;
        // The stake was taken when it was placed, so a win returns it twice: a doubled hand with
        // 2000 staked gets 4000 and nets 2000.
        Pay(t, 2 * s.stake);
      }
    }
    Book(t, countSign, before);
  }

  // Once set this stays set, and SameTotals then rejects the comparison, since the two shoes would
  // have parted.
  bool RanOut() const { return ranOut_; }

 private:
  int32_t Deal(bool shown) {
    if (next_ >= cards_) {
      ranOut_ = true;  // the shoe's recycling of the discards is not played here
      next_ = 0;
    }
    const int32_t id = order_[next_++];
    if (shown) {
      running_ += hiLo_[id];
      ++seen_;
    }
    return values_[id];
  }

  // Each pass draws all its partners first, then swaps slot by slot. The order is not reset
  // beforehand, so a shuffle depends on the ones before it; changing the number or sequence of
  // draws would part the cards from the table's.
  void Shuffle() {
    const int32_t n = cards_;
    const uint32_t partners = static_cast<uint32_t>(n - 1);
    uint32_t drawn[bj::Shoe::kMaxCards];
    for (int32_t pass = 0; pass < bj::Shoe::kShufflePasses; ++pass) {
      random_.RangeMany(partners, drawn, n);
      for (int32_t i = 0; i < n; ++i) {
        const int32_t j = static_cast<int32_t>(drawn[i]);
        const int32_t k = order_[i];
        order_[i] = order_[j];
        order_[j] = k;
      }
    }
    next_ = 0;
    running_ = 0;
    seen_ = 0;
  }

  /// The sign of the true count (running count over the half decks left, rounded).
  int32_t StartCount() const {
    if (seen_ >= cards_) return 1;
    // Six decks with 52 cards seen leave 12 - 2 = 10 half decks. A running count of 4 gives 0.4
    // and rounds to zero; 5 gives 0.5 and rounds to 1. The floor below keeps the divisor from
    // nearing zero.
    double halfDecks = 2.0 * rules_.decks - seen_ / 26.0;
    if (halfDecks < 0.25) halfDecks = 0.25;
    const double q = running_ / halfDecks;
    const int32_t count = static_cast<int32_t>(q >= 0 ? q + 0.5 : q - 0.5);
    // The result is an index into Totals::nets, not the sign itself: 0 below zero, 1 for zero, 2
    // above.
    return count < 0 ? 0 : (count == 0 ? 1 : 2);
  }

  void Pay(Totals& t, int64_t cents) {
    t.returned += cents;
    net_ += cents;
  }
  void Stake(Totals& t, SubHand& s) {
    t.staked += kBetCents;
    net_ -= kBetCents;
    s.stake += kBetCents;
  }
  void Book(Totals& t, int32_t sign, int64_t before) { t.nets[sign] += net_ - before; }

  /// The chart's row for a sub-hand, as the advisor classifies a person's hand.
  int32_t Row(const SubHand& s) const {
    const int32_t soft = s.SoftRaw(), hard = s.hard;
    // Pairs go by point value, so a king and a ten are a pair. When no further split is open, the
    // hand falls through to the rows for its total.
    if (s.count == 2 && s.values[0] == s.values[1] && hands_ < rules_.splitLimit + 1) {
      if (s.values[0] == kAce) return rules_.resplitAces || hands_ <= 1 ? bj::kRowPairAces : bj::kRowSoft13;
      // Two eights give 16 / 2 = 8. Aces must be handled before this, since their 12 would land on
      // the row of the sixes.
      return bj::kRowPairOffset + soft / 2;
    }
    if (soft == 21 || hard == 21) return bj::kRowStand;
    // For soft hands the row number is the total: ace and 7 use row 18. Soft 12, two aces that
    // cannot be split, borrows the row of 13.
    if (soft < 21 && soft != hard) return soft == 12 ? bj::kRowSoft13 : soft;
    if (soft < 8) return bj::kRowHardLow;
    if (s.count == 2) {
      const int32_t a = s.values[0], b = s.values[1];
      if ((a == 5 && b == 3) || (a == 3 && b == 5)) return bj::kRowFiveThree;
      if ((a == 6 && b == 2) || (a == 2 && b == 6)) return bj::kRowSixTwo;
    }
    // No ace counts as 11 from here on, so this is the hard total: 12 uses row 8.
    if (soft < 17) return soft - 4;
    if (soft < 22) return bj::kRowStand;
    if (hard < 8) return bj::kRowHardLow;
    // Here the ace has to count as 1: ace, 5 and 8 have a raw total of 24, so hard 14 picks row
    // 10.
    return hard < 17 ? hard - 4 : bj::kRowStand;
  }

  bool DoubleRuleAllows(const SubHand& s) const {
    const int32_t soft = s.SoftRaw(), hard = s.hard;
    switch (rules_.doubleDownRule) {
      case bj::kDoubleOn11: return soft == 11;
      // The hard total is tested as well, so ace and 9, soft 20 but hard 10, passes.
      case bj::kDoubleOn10And11: return soft == 11 || soft == 10 || hard == 10;
      case bj::kDoubleOn9To11: return soft == 11 || soft == 10 || soft == 9 || hard == 10 || hard == 9;
      case bj::kDoubleHardOnly: return soft == hard || soft > 21;
      default: return true;
    }
  }

  bool CanSplit(const SubHand& s) const {
    if (rules_.splitLimit == bj::kSplitNever || s.count != 2 || s.values[0] != s.values[1]) return false;
    // Aces already split stay as they are unless the rules let them split again.
    if (!rules_.resplitAces && splitAces_ && hands_ > 1) return false;
    if (rules_.splitLimit == bj::kSplitOnce) return hands_ == 1;
    return hands_ < kMaxHands;
  }

  /// The action for sub-hand h, after the chart's fallbacks and what is open.
  int32_t Choose(const SubHand& s, int32_t up) const {
    const int32_t row = Row(s);
    // The up card's value runs from 2 to 11, so the columns are 0 for a two, 8 for a ten and 9 for
    // an ace.
    const int32_t column = up - 2;
    int32_t action = bj::kActionHit;
    switch (bj::kBasicStrategyTable[row][column]) {
      case bj::kStand: action = bj::kActionStand; break;
      case bj::kDouble:
        if (s.count > 2 || (hands_ > 1 && !rules_.doubleAfterSplit) || !DoubleRuleAllows(s)) {
          // Where the chart wants a double that is not open, soft 18 stands and all other rows
          // hit.
          action = row == bj::kRowSoft18 ? bj::kActionStand : bj::kActionHit;
        } else {
          action = bj::kActionDouble;
        }
        break;
      case bj::kSplit: action = bj::kActionSplit; break;
      case bj::kSurrender:
        action = s.count > 2 || hands_ > 1 || !rules_.surrender ? bj::kActionHit : bj::kActionSurrender;
        break;
      default: break;
    }
    // What the table refuses is played as a hit.
    if (action == bj::kActionDouble &&
        ((hands_ > 1 && (!rules_.doubleAfterSplit || splitAces_)) || s.count >= 3 || !DoubleRuleAllows(s))) {
      return bj::kActionHit;
    }
    if (action == bj::kActionSplit && !CanSplit(s)) return bj::kActionHit;
    return action;
  }

  /// A sub-hand that takes no decision after its card: split aces that may
  /// not split again, or 21 in a shoe of more than one deck.
  bool DoneAfterCard(const SubHand& s) const {
    if (splitAces_ && !CanSplit(s)) return true;
    return rules_.decks > 1 && s.Soft() == 21;
  }

  // Plays the sub-hands from the newest back to hand 0. A split moves play to the new hand and
  // leaves the old one with a single card until its turn comes.
  void PlayHands(Totals& t, int32_t up) {
    surrendered_ = false;
    splitAces_ = false;
    int32_t current = 0;
    for (;;) {
      SubHand& s = hand_[current];
      // Stand, double and surrender end the hand by leaving this set; only a hit or a split can
      // clear it.
      bool finished = true;
      if (!DoneAfterCard(s)) {
        const int32_t action = Choose(s, up);
        switch (action) {
          case bj::kActionHit:
            s.Add(Deal(true));
            s.bustMarked = s.hard > 21;
            finished = s.hard > 21 || DoneAfterCard(s);
            break;
          case bj::kActionDouble:
            ++t.doubles;
            Stake(t, s);
            s.Add(Deal(true));
            s.bustMarked = s.hard > 21;
            break;
          case bj::kActionSplit: {
            ++t.splits;
            SubHand& fresh = hand_[hands_];
            fresh = SubHand{};
            Stake(t, fresh);
            // Both cards must be read before the hand is cleared below.
            const int32_t second = s.values[1];
            const int32_t first = s.values[0];
            s = SubHand{};
            // The first bet was already taken, so it is set here without Stake; only the new
            // hand's bet is charged.
            s.stake = kBetCents;
            s.Add(first);
            fresh.Add(second);
            current = hands_++;
            for (int32_t h = 0; h < hands_; ++h) hand_[h].bustMarked = false;
            if (second == kAce) splitAces_ = true;
            hand_[current].Add(Deal(true));
            finished = DoneAfterCard(hand_[current]) || hand_[current].Soft() == 21;
            break;
          }
          case bj::kActionSurrender:
            surrendered_ = true;
            // Half of the 1000 cents comes back, so the round nets -500.
            Pay(t, kBetCents / 2);
            break;
          default:
            break;
        }
      }
      if (!finished) continue;
      hand_[current].done = true;
      // Hand 0 is the last to finish, so once it is done all the others are too.
      if (hand_[0].done) return;
      // Steps down to the nearest unfinished hand. If hand 0 splits again after hand 1 is done,
      // hand 2 is played and then hand 1 is skipped.
      while (current > 0 && hand_[--current].done) {
      }
      // An unfinished hand reached this way holds only the card its split left it, and gets its
      // second one now.
      hand_[current].Add(Deal(true));
    }
  }

  bj::Rules rules_;
  Random random_;
  int8_t values_[bj::Shoe::kMaxCards];
  int8_t hiLo_[bj::Shoe::kMaxCards];
  int32_t order_[bj::Shoe::kMaxCards];
  int32_t cards_ = 0, next_ = 0, shufflePoint_ = 0, hole_ = 0;
  int32_t running_ = 0, seen_ = 0;
  SubHand hand_[kMaxHands];
  int32_t hands_ = 1;
  bool surrendered_ = false, splitAces_ = false, ranOut_ = false;
  // Running net in cents over all rounds; only differences across a round are used, so it may go
  // negative.
  int64_t net_ = 0;
};

/// tablesim's loop: the table's rounds with its bank, tally and nets by count.
class TableRun {
 public:
  TableRun(const bj::Rules& rules, uint32_t seed) : table_(rules, seed), bank_(MakeMoney(100000, 0)) {
    bj::Seat& seat = table_.GetSeat(0);
    seat.SetPresent(true);
    seat.SetHuman(true);
    seat.SetWallet(&bank_);
    table_.SetMinimumBet(MakeMoney(10, 0));
    plan_.bets[0] = MakeMoney(10, 0);
  }
  void PlayRound() {
    // Refills below $1,000. A round risks at most $80, four hands doubled at $10, so the bank
    // cannot run short in mid-round. The balance is read after the refill, which keeps it out of
    // the round's net.
    if (bank_.BalanceCents() < 100000) bank_.Refill(MakeMoney(100000, 0));
    const int64_t before = bank_.BalanceCents();
    bj::PlayRound(table_, plan_, &tally_);
    nets_.BookCents(bank_.BalanceCents() - before, table_.GetCount().RoundStartCount());
  }
  Totals Booked() const {
    Totals t;
    t.staked = bank_.StakedCents();
    t.returned = bank_.ReturnedCents();
    t.hands = tally_.hands;
    t.blackjacks = tally_.blackjacks;
    t.wins = tally_.wins;
    t.pushes = tally_.pushes;
    t.losses = tally_.losses;
    t.busts = tally_.busts;
    t.surrenders = tally_.surrenders;
    t.doubles = tally_.doubles;
    t.splits = tally_.splits;
    t.dealerNaturals = tally_.dealerNaturals;
    t.dealerBusts = tally_.dealerBusts;
    t.reshuffles = tally_.reshuffles;
    // The same order as the indexes StartCount returns.
    t.nets[0] = nets_.negativeCents;
    t.nets[1] = nets_.zeroCents;
    t.nets[2] = nets_.positiveCents;
    return t;
  }

 private:
  bj::Table table_;
  bj::MeteredWallet bank_;
  bj::RoundPlan plan_;
  bj::RoundTally tally_;
  bj::CountNets nets_;
};

/// Both simulators play the same rounds first; false when their totals differ.
bool SameTotals(const bj::Rules& rules, benchmark::State& state) {
  TableRun table(rules, kSeed);
  // Equal seeds and rules give both the same cards, so a difference in any total means that they
  // played or booked a round differently.
  DedicatedSim dedicated(rules, kSeed);
  Totals mine;
  for (int64_t r = 0; r < kCheckRounds; ++r) {
    table.PlayRound();
    dedicated.PlayRound(mine);
  }
  const Totals theirs = table.Booked();
  if (dedicated.RanOut() || !(theirs == mine)) {
    // Field by field, the table's and the dedicated one's.
    const auto* a = reinterpret_cast<const int64_t*>(&theirs);
    const auto* b = reinterpret_cast<const int64_t*>(&mine);
    std::string text = "the dedicated simulator and the table booked different totals:";
    for (size_t i = 0; i < sizeof(Totals) / sizeof(int64_t); ++i) {
      // The number in brackets is the field's position in Totals: 0 is staked, 7 busts, 14 to 16
      // the nets.
      if (a[i] != b[i]) text += " [" + std::to_string(i) + "] " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    }
    state.SkipWithError(text.c_str());
    return false;
  }
  return true;
}

void BM_TablesimRound(benchmark::State& state) {
  const bj::Rules rules = bj::PresetRules(static_cast<int32_t>(state.range(0)));
  if (!SameTotals(rules, state)) return;
  // A new run, so the timing begins at the seed's first round and leaves out the check.
  TableRun run(rules, kSeed);
  for (auto _ : state) run.PlayRound();
  benchmark::DoNotOptimize(run.Booked().hands);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DedicatedRound(benchmark::State& state) {
  const bj::Rules rules = bj::PresetRules(static_cast<int32_t>(state.range(0)));
  if (!SameTotals(rules, state)) return;
  DedicatedSim sim(rules, kSeed);
  Totals t;
  for (auto _ : state) sim.PlayRound(t);
  benchmark::DoNotOptimize(t.hands);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Both benchmarks take the same presets, so their times can be compared pair by pair.
BENCHMARK(BM_TablesimRound)->ArgName("preset")->Arg(bj::kPresetLasVegasStrip)->Arg(bj::kPresetAtlanticCity);
BENCHMARK(BM_DedicatedRound)->ArgName("preset")->Arg(bj::kPresetLasVegasStrip)->Arg(bj::kPresetAtlanticCity);

}  // namespace
