#pragma once
// Helpers of the poker evaluation tests: cards written as text, values printed
// readably, and an independent ranking of five-card hands to check against.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "poker/eval/CardSet.h"

namespace poker::test {

/// "As" (ace of spades), "Td", "9h", "2c"; "W" the fully wild card 0x6E, "B" the
/// ace-like wild card 0x5D.
CardCode Card(std::string_view text);
/// Cards separated by spaces: "As Kd W".
CardSet Cards(std::string_view text);
std::string Text(const CardSet& set);

/// "Pair 14; 13 12 11 0" (category name, top, kickers).
std::string Describe(const HandValue& v);

HandValue Value(HandCategory category, int top, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0);

/// Runs work(i) for i = 0 .. count-1 on a few threads.
template <typename Work>
void InParallel(int count, Work work) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i; (i = next.fetch_add(1)) < count;) work(i);
    });
  for (auto& th : pool) th.join();
}

/// The 52 natural cards, deuce of clubs first.
CardCode Deck(int i);

/// The standard ranking of five distinct natural cards, computed here from the
/// rules of poker alone: category 0 (high card) .. 8 (straight flush) in the top
/// digit, then the ranks that break ties, in order of importance. With aceLow the
/// ace ranks 1 instead of 14 (and a wheel is no longer special); without
/// straightsFlushes those two categories do not exist.
uint32_t StandardRank(const CardCode five[5], bool aceLow = false, bool straightsFlushes = true);
/// Category 0 .. 8 of a StandardRank.
inline int StandardCategory(uint32_t rank) { return static_cast<int>(rank >> 20); }

}  // namespace poker::test

namespace poker {
inline void PrintTo(const HandValue& v, std::ostream* os) { *os << test::Describe(v); }
inline void PrintTo(const CardSet& s, std::ostream* os) { *os << "{" << test::Text(s) << "}"; }
inline bool operator==(const CardSet& a, const CardSet& b) {
  if (a.GetCount() != b.GetCount()) return false;
  for (int i = 0; i < a.GetCount(); ++i)
    if (a.GetCard(i) != b.GetCard(i)) return false;
  return true;
}
}  // namespace poker
