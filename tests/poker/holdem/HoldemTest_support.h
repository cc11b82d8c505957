#pragma once
// The hold'em tests' own judge of a showdown, written apart from the table's
// evaluator: the best five-card high hand of a holding and a board (Texas: any
// five of the seven; Omaha: exactly two hole and three board cards) and the best
// eight-or-better low, as vectors that compare lexicographically.

#include <algorithm>
#include <array>
#include <vector>

#include "poker/players/CardCodes.h"
#include "poker/players/PokerPlayer.h"

namespace poker::test {

// A table card: number = suit x 13 + rank, rank 0 the ace.
struct TestCard {
  int rank;  // 2..14, the ace 14
  int suit;
};

inline TestCard FromNumber(int32_t number) {
  const int r = number % 13;
  return {r == 0 ? 14 : r + 1, number / 13};
}

inline std::vector<TestCard> CardsOf(const PokerPlayer& p) {
  std::vector<TestCard> out;
  for (const Card* c : p.GetCards()) out.push_back(FromNumber(c->GetValue()));
  return out;
}

// Category first (0 high card .. 8 straight flush), then the ranks that break ties.
inline std::vector<int> RateFive(const std::array<TestCard, 5>& h) {
  std::array<int, 15> count{};
  for (const TestCard& c : h) ++count[c.rank];
  bool flush = true;
  for (const TestCard& c : h) flush = flush && c.suit == h[0].suit;
  std::vector<int> ranks;  // by count, then rank, descending
  for (int n = 4; n >= 1; --n) {
    for (int r = 14; r >= 2; --r) {
      if (count[r] == n) ranks.insert(ranks.end(), n, r);
    }
  }
  int straightTop = 0;
  if (count[14] + count[2] + count[3] + count[4] + count[5] == 5 && ranks[0] == 14 && ranks[1] == 5) straightTop = 5;
  for (int top = 14; top >= 6 && !straightTop; --top) {
    bool run = true;
    for (int r = top - 4; r <= top; ++r) run = run && count[r] == 1;
    if (run) straightTop = top;
  }
  std::vector<int> v;
  const auto with = [&](int category) {
    v.push_back(category);
    v.insert(v.end(), ranks.begin(), ranks.end());
    return v;
  };
  if (straightTop && flush) return {8, straightTop};
  if (ranks[0] == ranks[3]) return with(7);
  if (ranks[0] == ranks[2] && ranks[3] == ranks[4]) return with(6);
  if (flush) return with(5);
  if (straightTop) return {4, straightTop};
  if (ranks[0] == ranks[2]) return with(3);
  if (ranks[0] == ranks[1] && ranks[2] == ranks[3]) return with(2);
  if (ranks[0] == ranks[1]) return with(1);
  return with(0);
}

// The eight-or-better low of five cards (ace 1), highest card first; empty when
// it does not qualify. Smaller is better.
inline std::vector<int> LowFive(const std::array<TestCard, 5>& h) {
  std::vector<int> r;
  for (const TestCard& c : h) r.push_back(c.rank == 14 ? 1 : c.rank);
  std::sort(r.rbegin(), r.rend());
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] > 8 || (i > 0 && r[i] == r[i - 1])) return {};
  }
  return r;
}

// Every five-card hand of the holding under the game's rule.
template <typename F>
void ForEachFive(bool omaha, const std::vector<TestCard>& hole, const std::vector<TestCard>& board, F f) {
  if (omaha) {
    for (size_t a = 0; a < hole.size(); ++a)
      for (size_t b = a + 1; b < hole.size(); ++b)
        for (size_t x = 0; x < board.size(); ++x)
          for (size_t y = x + 1; y < board.size(); ++y)
            for (size_t z = y + 1; z < board.size(); ++z) f({hole[a], hole[b], board[x], board[y], board[z]});
    return;
  }
  std::vector<TestCard> all = hole;
  all.insert(all.end(), board.begin(), board.end());
  const size_t n = all.size();
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      for (size_t c = b + 1; c < n; ++c)
        for (size_t d = c + 1; d < n; ++d)
          for (size_t e = d + 1; e < n; ++e) f({all[a], all[b], all[c], all[d], all[e]});
}

inline std::vector<int> BestHigh(bool omaha, const std::vector<TestCard>& hole, const std::vector<TestCard>& board) {
  std::vector<int> best;
  ForEachFive(omaha, hole, board, [&](const std::array<TestCard, 5>& h) { best = std::max(best, RateFive(h)); });
  return best;
}

inline std::vector<int> BestLow(const std::vector<TestCard>& hole, const std::vector<TestCard>& board) {
  std::vector<int> best;
  ForEachFive(true, hole, board, [&](const std::array<TestCard, 5>& h) {
    const std::vector<int> low = LowFive(h);
    if (!low.empty() && (best.empty() || low < best)) best = low;
  });
  return best;
}

}  // namespace poker::test
