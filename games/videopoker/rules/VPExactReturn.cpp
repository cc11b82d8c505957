/*
 * Computes a machine type's return by exact counting. SupersetCounts first ranks all five-card
 * hands, then adds each hand's row to the tables of its smaller subsets. ComputeExactReturn then
 * walks the deals again, asks AdvisedHoldMask for the hold and lets CountDraws combine those
 * tables by inclusion-exclusion. Worker threads split both walks by highest card and are joined
 * before their results are read. Card sets must be ascending, because Colex turns them into table
 * indices.
 */
#include "games/videopoker/rules/VPExactReturn.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPCards.h"

namespace videopoker {
namespace {

constexpr int32_t kMaxDeck = 53;

// Pascal's triangle up to 53 choose 5, built at compile time. Row n = 0 is handled apart because
// it has no row above it; entries with k > n come out as 0, which Colex relies on.
struct Binomials {
  int64_t c[kMaxDeck + 1][6] = {};
  constexpr Binomials() {
    for (int32_t n = 0; n <= kMaxDeck; ++n) {
      c[n][0] = 1;
      for (int32_t k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
};
constexpr Binomials kBinomials;

// The colexicographic rank of an ascending set of card indices.
inline int64_t Colex(const int32_t* cards, int32_t n) {
  // Ranks run without gaps from 0: {0,1,2,3,4} gives 0, {0,1,2,3,5} gives C(5,5) = 1, and
  // {47,...,51} gives 2598959, the last slot for 52 cards. Unsorted input would land on another
  // set's slot.
  int64_t index = 0;
  for (int32_t i = 0; i < n; ++i) index += kBinomials.c[cards[i]][i + 1];
  return index;
}

unsigned __int128 Gcd(unsigned __int128 a, unsigned __int128 b) {
  // Euclid's algorithm. With a = 0 it returns b, so a return of nothing reduces to 0/1.
  while (b != 0) {
    const unsigned __int128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

int32_t DeckSizeOf(int32_t type) { return MachineTypeOf(type).joker ? 53 : 52; }

}  // namespace

int64_t Choose(int32_t n, int32_t k) {
  // The table stops at k = 5, so a larger k gives 0 here even where the true binomial is not 0.
  if (n < 0 || k < 0 || k > 5 || n > kMaxDeck) return 0;
  return kBinomials.c[n][k];
}

std::string ToDecimal(unsigned __int128 value) {
  // The loop below would leave an empty text for zero.
  if (value == 0) return "0";
  std::string text;
  while (value != 0) {
    text.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  }
  std::reverse(text.begin(), text.end());
  return text;
}

double ExactReturn::ReturnPercent() const {
  return 100.0 * static_cast<double>(returnNumerator) / static_cast<double>(returnDenominator);
}

double ExactReturn::RowProbability(int32_t row) const {
  return static_cast<double>(rowNumerators[row]) / static_cast<double>(denominator);
}

uint32_t AdvisedHoldMask(int32_t type, const int32_t* dealt) {
  VPHand hand;
  for (int32_t i = 0; i < kHandSize; ++i) hand.AddSorted(Card::FromIndex(dealt[i]), i);
  VPBestHandAI advisor;
  advisor.Advise(type, hand);
  const uint32_t handMask = advisor.HeldHandMask();
  uint32_t mask = 0;
  // The advisor's mask counts cards in the sorted hand; PositionAt turns each bit back into an
  // index of the dealt array.
  for (int32_t i = 0; i < kHandSize; ++i) {
    if ((handMask >> i) & 1U) mask |= 1U << hand.PositionAt(i);
  }
  return mask;
}

SupersetCounts::SupersetCounts(int32_t type, int32_t threads)
    : type_(type), deckSize_(DeckSizeOf(type)), rowCount_(MachineTypeOf(type).rowCount), stride_(rowCount_ + 1) {
  fiveRows_.assign(static_cast<size_t>(Choose(deckSize_, 5)), 0);
  for (int32_t k = 0; k <= 4; ++k) counts_[k].assign(static_cast<size_t>(Choose(deckSize_, k) * stride_), 0);

  // Rows of every five-card hand, in parallel by the top card.
  const int32_t workers = std::max(1, threads);
  std::vector<std::thread> pool;
  for (int32_t w = 0; w < workers; ++w) {
    pool.emplace_back([this, w, workers] {
      VPBestHandAI eval;
      Card cards[5];
      ForEveryHand(
          deckSize_,
          [&](const int32_t* c) {
            for (int32_t i = 0; i < 5; ++i) cards[i] = Card::FromIndex(c[i]);
            const int32_t row = eval.EvaluateSorted(type_, cards);
            // A losing hand is stored as rowCount_, since the slot is unsigned and also serves as
            // a column of the count tables.
            fiveRows_[static_cast<size_t>(Colex(c, 5))] = static_cast<uint8_t>(row < 0 ? rowCount_ : row);
          },
          4 + w, workers);
    });
  }
  for (std::thread& t : pool) t.join();

  // Every proper subset of every hand counts that hand's row.
  ForEveryHand(deckSize_, [this](const int32_t* c) {
    // This pass stays on one thread because different hands increment the same counters. Mask 31,
    // the full hand, is left out as fiveRows_ already holds it; mask 0 counts the hands of the
    // whole deck by row.
    const int32_t row = fiveRows_[static_cast<size_t>(Colex(c, 5))];
    for (uint32_t mask = 0; mask < 31; ++mask) {
      int32_t sub[5];
      int32_t n = 0;
      for (int32_t i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U) sub[n++] = c[i];
      }
      ++counts_[n][static_cast<size_t>(Colex(sub, n) * stride_ + row)];
    }
  });
}

int32_t SupersetCounts::RowOf(const int32_t* cards) const { return fiveRows_[static_cast<size_t>(Colex(cards, 5))]; }

const uint32_t* SupersetCounts::CountsOf(const int32_t* cards, int32_t n) const {
  return &counts_[n][static_cast<size_t>(Colex(cards, n) * stride_)];
}

DrawCounts SupersetCounts::CountDraws(const int32_t* dealt, uint32_t heldMask) const {
  DrawCounts out;
  const uint32_t discarded = ~heldMask & 31U;
  const int32_t held = __builtin_popcount(heldMask);
  // With 52 cards and two held, this is C(47, 3) = 16215 draws.
  out.outcomes = Choose(deckSize_ - 5, 5 - held);
  // Every subset T of the discarded cards, with the sign of its size.
  for (uint32_t t = discarded;; t = (t - 1) & discarded) {
    // Steps through the submasks of the discards downwards: 101, 100, 001, 000. Holding four
    // cards, t = the discard subtracts the dealt hand itself and t = 0 adds the 48 hands
    // containing the four, which leaves 47 draws.
    const uint32_t set = heldMask | t;
    int32_t cards[5];
    int32_t n = 0;
    for (int32_t i = 0; i < 5; ++i) {
      if ((set >> i) & 1U) cards[n++] = dealt[i];
    }
    const int64_t sign = (__builtin_popcount(t) & 1) ? -1 : 1;
    if (n == 5) {
      out.rows[RowOf(cards)] += sign;
    } else {
      const uint32_t* counts = CountsOf(cards, n);
      for (int32_t r = 0; r < stride_; ++r) out.rows[r] += sign * counts[r];
    }
    // The empty subset must be counted before leaving, so the test stands at the end; going on
    // from 0 would wrap round to the full mask again.
    if (t == 0) break;
  }
  return out;
}

ExactReturn ComputeExactReturn(int32_t type, int32_t coins, int32_t threads) {
  ExactReturn result;
  result.type = IsValidType(type) ? type : 0;
  result.coins = std::clamp(coins, 1, kMaxCoins);
  const int32_t workers = std::max(1, threads);
  const SupersetCounts table(result.type, workers);
  const int32_t deck = table.DeckSize();
  const int32_t stride = table.RowCount() + 1;

  // A common multiple of every hold's number of draws weights the deals.
  int64_t lcm = 1;
  // For 52 cards the draw counts 1, 47, 1081, 16215, 178365 and 1533939 give 7669695.
  for (int32_t k = 0; k <= 5; ++k) lcm = std::lcm(lcm, Choose(deck - 5, k));

  std::vector<std::array<unsigned __int128, kMaxPayRows + 1>> partial(static_cast<size_t>(workers));
  std::vector<std::thread> pool;
  for (int32_t w = 0; w < workers; ++w) {
    pool.emplace_back([&, w] {
      // Each worker adds to its own array, so no lock is needed; the arrays are merged after the
      // joins.
      auto& sums = partial[static_cast<size_t>(w)];
      sums.fill(0);
      ForEveryHand(
          deck,
          [&](const int32_t* c) {
            const DrawCounts counts = table.CountDraws(c, AdvisedHoldMask(result.type, c));
            // Deals are equally likely but their holds have different numbers of draws. Scaling by
            // lcm / outcomes makes each deal add exactly lcm in total, e.g. 473 per outcome for a
            // two-card hold from 52 cards, and the division leaves no remainder.
            const int64_t weight = lcm / counts.outcomes;
            for (int32_t r = 0; r < stride; ++r)
              sums[static_cast<size_t>(r)] += static_cast<unsigned __int128>(counts.rows[r]) * weight;
          },
          4 + w, workers);
    });
  }
  for (std::thread& t : pool) t.join();

  result.deals = Choose(deck, 5);
  result.denominator = static_cast<unsigned __int128>(lcm) * static_cast<unsigned __int128>(result.deals);
  unsigned __int128 returned = 0;
  for (int32_t r = 0; r < stride; ++r) {
    for (const auto& sums : partial) result.rowNumerators[r] += sums[static_cast<size_t>(r)];
    // The last slot holds the losing hands, which count towards the probabilities but pay nothing.
    if (r < table.RowCount())
      returned += result.rowNumerators[r] * static_cast<unsigned>(PayoutCredits(result.type, r, result.coins));
  }
  // Payouts are for the whole bet, so dividing by the coins gives the return per coin.
  unsigned __int128 denominator = result.denominator * static_cast<unsigned>(result.coins);
  const unsigned __int128 g = Gcd(returned, denominator);
  result.returnNumerator = g == 0 ? 0 : returned / g;
  result.returnDenominator = g == 0 ? 1 : denominator / g;
  return result;
}

}  // namespace videopoker
