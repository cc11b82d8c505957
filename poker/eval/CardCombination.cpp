#include "poker/eval/CardCombination.h"

#include <new>

namespace poker {

CardCombination::CardCombination(int n, int k) : n_(n), k_(k), indices_(nullptr) {
  // A k of 0 must not touch the (empty) index array; a k that cannot be taken from n
  // positions, or storage that cannot be had, leaves an enumeration with no subset.
  if (k <= 0 || n < 0 || k > n) {
    if (k != 0 || n < 0) k_ = -1;
    return;
  }
  indices_ = new (std::nothrow) int32_t[k]();
  if (indices_ == nullptr) {
    k_ = -1;
    return;
  }
  indices_[0] = -1;
}

CardCombination::~CardCombination() { delete[] indices_; }

int CardCombination::Next() {
  if (k_ <= 0) {
    if (k_ < 0 || emptyTaken_) return 0;
    emptyTaken_ = true;
    return 1;
  }
  if (indices_[0] == -1) {
    for (int i = 0; i < k_; ++i) indices_[i] = i;
    return 1;
  }
  // Rightmost position that can still grow: position i may reach n - k + i.
  int i = k_ - 1;
  int limit = n_;
  while (i >= 0 && indices_[i] + 1 == limit) {
    limit = indices_[i];
    --i;
  }
  if (i < 0) return 0;
  ++indices_[i];
  for (int j = i + 1; j < k_; ++j) indices_[j] = indices_[i] + (j - i);
  return 1;
}

}  // namespace poker
