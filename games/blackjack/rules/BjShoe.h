#pragma once
// The shoe: one or more full decks in dealing order, the shuffle point, the
// reshuffle flag and the recycling of the discards when the shoe runs out in
// the middle of a deal. Cards have a fixed id (0 .. CardCount()-1) for the life
// of the shoe; the dealing order is a list of ids, shuffled by the shoe's own
// generator so that a seed gives the same order every time.

#include <cstdint>

#include "games/blackjack/rules/BjCard.h"
#include "platform/system/Random.h"

namespace bj {

class Shoe {
 public:
  static constexpr int32_t kMaxDecks = 8;
  static constexpr int32_t kMaxCards = kMaxDecks * kCardsPerDeck;
  /// Passes over the list that one shuffle makes.
  static constexpr int32_t kShufflePasses = 5;
  /// The shuffle point is a percentage.
  static constexpr double kPercent = 100.0;

  /// A shoe of `decks` decks (clamped to 1..kMaxDecks), not yet in dealing order:
  /// its reshuffle flag is set, so its first deal starts from a shuffle. The
  /// generator is seeded with `seed`.
  Shoe(int32_t decks, uint32_t seed);

  int32_t CardCount() const { return count_; }
  int32_t DeckCount() const { return decks_; }

  /// The card of id `id`; the first card for an id outside the shoe.
  const Card& GetCard(int32_t id) const { return cards_[IsCard(id) ? id : 0]; }
  Card& GetCard(int32_t id) { return cards_[IsCard(id) ? id : 0]; }
  bool IsCard(int32_t id) const { return id >= 0 && id < count_; }
  /// The card of an id known to be in the shoe (IsCard, or dealt from it).
  Card& DealtCard(int32_t id) { return cards_[id]; }
  /// The point value and the hand byte of such a card, made with the shoe.
  int32_t DealtValue(int32_t id) const { return values_[id]; }
  uint8_t DealtHandByte(int32_t id) const { return handBytes_[id]; }
  /// The id of the card at list position i, kNoCard outside the list.
  int32_t CardAt(int32_t i) const { return i >= 0 && i < count_ ? order_[i] : kNoCard; }

  /// The card at the next index, marked as taken; the index advances. Dealing
  /// never hands out a card still on the table: past the last card it answers
  /// kNoCard (the caller recycles with ReshuffleIfExhausted).
  int32_t DealCard() {
    if (next_ >= limit_) return kNoCard;
    const int32_t id = order_[next_++];
    cards_[id].owner = kTaken;
    return id;
  }
  /// DealCard `count` times when at least that many cards are left: the ids,
  /// in dealing order, go to `ids`. False (nothing dealt) when fewer are left.
  bool DealCards(int32_t* ids, int32_t count) {
    const int32_t first = next_;
    if (limit_ - first < count) return false;
    // Every id is read before any card is marked: the marks are bytes, which
    // the compiler cannot tell from the list.
    for (int32_t k = 0; k < count; ++k) ids[k] = order_[first + k];
    next_ = first + count;
    for (int32_t k = 0; k < count; ++k) cards_[ids[k]].owner = kTaken;
    return true;
  }
  /// The first card in list order with the card byte's rank and suit that is in
  /// the shoe (owner kInShoe), marked as taken; kNoCard when none is left or the
  /// byte names no card.
  int32_t FindCard(uint8_t cardByte);

  /// Arranges the next cards to deal: the cards named by the bytes, taken from
  /// the cards not yet dealt, come next in that order (fixed deals for tests and
  /// for a server that chose the cards). False, with the order unchanged past the
  /// cards already placed, when a byte names no card left to deal.
  bool StackNext(const uint8_t* cardBytes, int32_t count);

  /// The shuffle point as a percentage of the shoe.
  void SetShufflePoint(double percent) {
    shufflePercent_ = percent;
    shuffleIndex_ = static_cast<int32_t>(count_ * shufflePercent_ / kPercent);
  }
  double GetShufflePoint() const { return shufflePercent_; }
  /// The list index at which the shoe is due a reshuffle: cards x percent / 100,
  /// truncated.
  int32_t ShufflePoint() const { return shuffleIndex_; }
  /// The reshuffle flag is set, or the next index has reached the shuffle point.
  bool NeedsShuffle() const { return reshuffle_ || next_ >= shuffleIndex_; }
  bool GetReshuffleFlag() const { return reshuffle_; }
  int32_t GetNextIndex() const { return next_; }
  /// Cards left to deal before the shoe runs out.
  int32_t CardsLeft() const { return limit_ - next_; }

  /// When every dealable card has been dealt, puts the cards that are neither on
  /// the table nor taken this deal back into play: they move to the front of the
  /// list in their order, lose their count and double-down flags and are shuffled
  /// among themselves; dealing goes on from index 0 and the reshuffle flag is
  /// set, so the next deal starts from a full shuffle. Returns whether it did so
  /// (the caller then resets its count and recounts the table). When no card is
  /// free to recycle it does nothing and answers false.
  bool ReshuffleIfExhausted();
  /// A fresh shoe: every card back (BjCard's reset), the whole list shuffled,
  /// next index 0, the reshuffle flag cleared. The caller resets its count.
  void Reshuffle();
  /// Every card back in the shoe, face down, its flags cleared; the order stays.
  void ResetCards();
  /// Puts one card back in the shoe (owner kInShoe, face down, flags cleared).
  void ResetCard(int32_t id) {
    if (IsCard(id)) PutBack(cards_[id]);
  }

  Random& GetRandom() { return random_; }

 private:
  /// Five passes over the first n ids of the list: each position swaps with a
  /// position drawn from 0..n-2 (the last position is never drawn as partner).
  void ShuffleFirst(int32_t n);
  static void PutBack(Card& card) {
    card.owner = kInShoe;
    card.faceUp = false;
    card.counted = false;
    card.doubled = false;
  }

  Card cards_[kMaxCards];
  int8_t values_[kMaxCards];      // PointValue of each card
  uint8_t handBytes_[kMaxCards];  // HandByte of each card
  int32_t order_[kMaxCards];
  int32_t count_ = 0;
  int32_t decks_ = 1;  // count_ in whole decks, kept so dealing never divides
  int32_t next_ = 0;
  int32_t limit_ = 0;  // positions at or past it hold cards kept out of play
  bool reshuffle_ = true;
  double shufflePercent_ = 80.0;
  int32_t shuffleIndex_ = 0;  // ShufflePoint() of the percentage
  Random random_;
};

}  // namespace bj
