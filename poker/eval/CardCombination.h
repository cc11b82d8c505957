#pragma once
// Enumerates the k-element subsets of n positions in lexicographic order:
// {0,1,2,3,4}, {0,1,2,3,5} ... for n = 7, k = 5. Searches that keep the first best
// subset therefore prefer subsets made of earlier cards.

#include <cstdint>

namespace poker {

class CardCombination {
 public:
  /// Prepares the enumeration; the first `Next` yields {0 .. k-1}. With k = 0 there
  /// is exactly one, empty, subset; with k < 0, n < 0 or k > n there is none.
  CardCombination(int n, int k);
  ~CardCombination();
  CardCombination(const CardCombination&) = delete;
  CardCombination& operator=(const CardCombination&) = delete;

  /// Advances to the next subset: 1 while there is one, 0 after the last.
  int Next();
  /// Entry i of the current subset (a position 0 .. n-1); -1 outside 0 .. k-1.
  int Get(int i) const { return i >= 0 && i < k_ ? indices_[i] : -1; }

  int GetN() const { return n_; }
  int GetK() const { return k_; }

 private:
  int32_t n_;
  int32_t k_;
  int32_t* indices_;    // the current subset, ascending; entry 0 is -1 before the first
  bool emptyTaken_ = false;  // k = 0: the one empty subset has been handed out
};

}  // namespace poker
