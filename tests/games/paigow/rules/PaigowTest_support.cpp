/*
 * Turns card text into card bytes and back, and values hands by counting and trial, so that tests
 * have a second opinion to hold against the rules library. A card byte carries the suit in its
 * high four bits and the rank in its low four, with the ace as 0; the evaluators lift the ace to
 * 14. BruteFive converts the bytes and calls Evaluate, once without a joker and 52 times with one.
 * HoldingDealer goes on shuffling the same deck, so a holding depends on the seed and on the deals
 * before it.
 */
#include "tests/games/paigow/rules/PaigowTest_support.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "games/paigow/rules/PaigowSettlement.h"

namespace paigow::test {

namespace {

// The index here is the low half of the card byte: "Tb" is index 9 and suit 1, so 0x19.
constexpr char kRankChars[] = "A23456789TJQK";

/// A natural card as (rank 2..14, suit 0..3).
struct Plain {
  int32_t rank;
  int32_t suit;
};

// Sorts the ranks into groups and reads the category from the two largest. K K 9 9 4 gives groups
// (2, 13), (2, 9), (1, 4), hence category 3 with ranks 13 13 9 9 4.
BruteValue Evaluate(const Plain* c, bool wheelSecond) {
  std::array<int32_t, 15> count{};
  bool flush = true;
  for (int32_t i = 0; i < 5; ++i) {
    ++count[c[i].rank];
    flush = flush && c[i].suit == c[0].suit;
  }
  // Ranks ordered by (multiplicity, rank), highest first.
  std::vector<std::pair<int32_t, int32_t>> groups;
  for (int32_t r = 14; r >= 2; --r) {
    if (count[r]) groups.emplace_back(count[r], r);
  }
  // The sort must be stable: groups of equal size then stay in falling rank order, as they were
  // added.
  std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
  int32_t straightHigh = 0;
  if (groups.size() == 5) {
    const int32_t top = groups[0].second, bottom = groups[4].second;
    if (top - bottom == 4) straightHigh = top;
    // The wheel spans 14 - 2 = 12, so the test above misses it.
    if (top == 14 && count[2] && count[3] && count[4] && count[5]) straightHigh = 5;
  }
  BruteValue v;
  std::vector<int32_t> order;
  for (auto [n, r] : groups) {
    for (int32_t k = 0; k < n; ++k) order.push_back(r);
  }
  for (int32_t i = 0; i < 5; ++i) v.ranks[i] = order[i];
  const int32_t first = groups[0].first;
  const int32_t second = groups.size() > 1 ? groups[1].first : 0;
  // Doubling leaves an odd number free between two straights: ace-high is 28 and king-high 26, so
  // the wheel fits between them at 27 instead of its usual 10.
  const auto straightKey = [&](int32_t high) { return wheelSecond && high == 5 ? 14 * 2 - 1 : high * 2; };
  if (first == 5) {
    v.category = 10;
  } else if (straightHigh && flush) {
    v.category = 9;
  } else if (first == 4) {
    v.category = 8;
  } else if (first == 3 && second == 2) {
    v.category = 7;
  } else if (flush) {
    v.category = 6;
  } else if (straightHigh) {
    v.category = 5;
  } else if (first == 3) {
    v.category = 4;
  } else if (first == 2 && second == 2) {
    v.category = 3;
  } else if (first == 2) {
    v.category = 2;
  } else {
    v.category = 1;
  }
  if (v.category == 5 || v.category == 9) {
    v.high = straightHigh;
    // The ranks are replaced by one key, or the wheel's ace would put it above a king-high
    // straight.
    v.ranks = {straightKey(straightHigh), 0, 0, 0, 0};
  } else {
    v.high = v.ranks[0];
  }
  return v;
}

}  // namespace

std::vector<CardByte> Cards(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  std::vector<CardByte> out;
  while (in >> word) {
    if (word == "Jk") {
      out.push_back(kJoker);
      continue;
    }
    const char* r = word.size() == 2 ? std::strchr(kRankChars, word[0]) : nullptr;
    if (!r || word[1] < 'a' || word[1] > 'd') throw std::invalid_argument("bad card " + word);
    const int32_t index = static_cast<int32_t>(r - kRankChars);
    out.push_back(static_cast<CardByte>(((word[1] - 'a') << 4) | index));
  }
  return out;
}

std::array<CardByte, kHoldingSize> Seven(const std::string& text) {
  const std::vector<CardByte> v = Cards(text);
  // Checked before the copy, which would otherwise run past the seven places.
  if (v.size() != kHoldingSize) throw std::invalid_argument("seven cards expected: " + text);
  std::array<CardByte, kHoldingSize> out{};
  std::copy(v.begin(), v.end(), out.begin());
  return out;
}

std::array<CardByte, kHoldingSize> Hand(const std::string& text) {
  const auto seven = Seven(text);
  std::array<CardByte, kHoldingSize> hand{};
  ToHandOrder(seven.data(), hand.data());
  return hand;
}

std::string Name(CardByte card) {
  if (card == kJoker) return "Jk";
  if (card == kNoCard) return "--";
  return std::string(1, kRankChars[card & 0x0F]) + static_cast<char>('a' + (card >> 4));
}

std::string Names(const CardByte* cards, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += (i ? " " : "") + Name(cards[i]);
  return s;
}

BruteValue BruteFive(const CardByte* five, bool wheelSecond) {
  Plain plain[5];
  int32_t joker = -1;
  for (int32_t i = 0; i < 5; ++i) {
    if (five[i] == kJoker) {
      joker = i;
      plain[i] = {14, 0};
      continue;
    }
    const int32_t low = five[i] & 0x0F;
    plain[i] = {low == 0 ? 14 : low + 1, five[i] >> 4};
  }
  if (joker < 0) return Evaluate(plain, wheelSecond);
  BruteValue best;
  for (int32_t rank = 2; rank <= 14; ++rank) {
    for (int32_t suit = 0; suit < 4; ++suit) {
      // May repeat a card already held, which is how four aces and the joker become five of a
      // kind.
      plain[joker] = {rank, suit};
      BruteValue v = Evaluate(plain, wheelSecond);
      // Other than as an ace the joker only completes a straight or a flush.
      const bool allowed = rank == 14 || v.category == 5 || v.category == 6 || v.category == 9;
      // With 9 9 5 3 and the joker, a third nine is refused, so the best is a pair of nines with
      // an ace.
      if (allowed && v > best) best = v;
    }
  }
  return best;
}

std::array<int32_t, 3> BruteTwo(CardByte a, CardByte b) {
  const auto rank = [](CardByte c) {
    if (c == kJoker) return 14;
    const int32_t low = c & 0x0F;
    return low == 0 ? 14 : low + 1;
  };
  const int32_t ra = rank(a), rb = rank(b);
  // The pair flag comes first, so deuces {1, 2, 2} beat ace-king {0, 14, 13}.
  return {ra == rb ? 1 : 0, std::max(ra, rb), std::min(ra, rb)};
}

HoldingDealer::HoldingDealer(uint32_t seed) {
  random_.Seed(seed);
  for (int32_t i = 0; i < kDeckSize; ++i) deck_[i] = DeckCard(i);
}

void HoldingDealer::Deal(CardByte* hand) {
  for (int32_t i = 0; i < kHoldingSize; ++i) std::swap(deck_[i], deck_[i + random_.Range(kDeckSize - i)]);
  ToHandOrder(deck_, hand);
}

PaigowHandValue ValueOfFive(PaigowAI& ai, const CardByte* five) {
  CardByte raw[kHoldingSize];
  std::copy(five, five + 5, raw);
  int32_t n = 5;
  for (int32_t i = 0; n < kHoldingSize; ++i) {
    const CardByte c = DeckCard(i);
    if (std::find(five, five + 5, c) == five + 5) raw[n++] = c;
  }
  CardByte hand[kHoldingSize];
  ToHandOrder(raw, hand);
  PaigowHandValue v;
  // The fillers are named by card, so it does not matter where ToHandOrder put them.
  ai.FiveCardValue(hand, raw[5], raw[6], &v);
  return v;
}

int32_t HighOf(const PaigowHandValue& v) {
  return v.category == kHighCard || v.category == kFlush ? v.kickers[0] : v.rank1;
}

}  // namespace paigow::test
