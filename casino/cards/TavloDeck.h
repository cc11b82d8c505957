#pragma once
// A list of cards with a random generator of its own that shuffles and deals.
// The list does not own its cards; the subclass that builds them deletes them.

#include <cstdint>
#include <memory>

#include "casino/cards/TavloCard.h"
#include "framework/qorList.h"
#include "platform/system/Random.h"

inline constexpr int32_t kShufflePasses = 5;

class TavloDeck : public qorListOf<TavloCard> {
 public:
  TavloDeck();
  ~TavloDeck() override;

  /// Puts the card at the front, sets its rank (14 for an ace when aceHigh),
  /// suit, face view and back view, and runs its Init.
  void AddCard(TavloCard* card, int32_t rank, int32_t suit, int32_t aceHigh);
  /// The card at the top index (null outside the list); the index goes down by one.
  TavloCard* Deal();
  void SetTop(int32_t index) { top_ = index; }
  int32_t GetTop() const { return top_; }
  /// Five passes over the whole list: each card swaps with one of the first n - 1.
  virtual void Shuffle();
  /// The same passes over the first k cards only.
  void ShuffleFirst(int32_t k);

  /// The deck's generator; the subclass seeds it (with the time, or a test's seed).
  Random& GetRandom() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }

 protected:
  std::unique_ptr<Random> random_;
  int32_t top_ = -1;
};
