/*
 * Turns card text into codes and codes back into text, formats hand values, and ranks five natural
 * cards without calling the evaluator. Card, Deck and Text have to agree on one encoding: a rank
 * index from 0 for the deuce to 12 for the ace, and a suit value of 16 times its place, counted
 * from 1. StandardRank goes from rank counts through tie order and category to a packed key that
 * compares as a plain integer.
 */
#include "tests/poker/eval/EvalTest_support.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace poker::test {

namespace {
constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "cdhs";  // 0x10 .. 0x40
}  // namespace

CardCode Card(std::string_view text) {
  if (text == "W") return kWildCard;
  if (text == "B") return kWildAceCard;
  if (text.size() != 2) throw std::invalid_argument(std::string(text));
  const auto rank = kRankLetters.find(text[0]);
  const auto suit = kSuitLetters.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos)
    throw std::invalid_argument(std::string(text));
  // "9h" finds its letters at 7 and 2, which gives rank index 7 and suit (2 + 1) * 16 = 0x30.
  return CardCode(CardRank(static_cast<uint8_t>(rank)), CardSuit(static_cast<uint8_t>((suit + 1) * 16)));
}

CardSet Cards(std::string_view text) {
  CardSet set;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = text.find(' ', i);
    // The last card has no space after it, so it runs to the end of the text.
    if (j == std::string_view::npos) j = text.size();
    set.Add(Card(text.substr(i, j - i)));
    i = j;
  }
  return set;
}

std::string Text(const CardSet& set) {
  std::string out;
  for (int i = 0; i < set.GetCount(); ++i) {
    const CardCode c = set.GetCard(i);
    if (!out.empty()) out += ' ';
    if (c == kWildCard) {
      out += 'W';
    } else if (c == kWildAceCard) {
      out += 'B';
    } else if (c.IsNatural()) {
      out += kRankLetters[c.GetRank().index];
      out += kSuitLetters[(c.GetSuit().value >> 4) - 1];
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c.code);
      out += hex;
    }
  }
  return out;
}

std::string Describe(const HandValue& v) {
  // Indexed by the category value shifted right by four, so the order here must follow the
  // category codes.
  static const char* const kNames[16] = {
      "None",       "High Card", "Pair",       "Four Flush",     "Two Pair",  "Three of a Kind",
      "Straight",   "Dog",       "Tiger",      "Flush",          "Full House", "Four of a Kind",
      "Straight Flush", "Dog Flush", "Tiger Flush", "Five of a Kind"};
  char text[96];
  std::snprintf(text, sizeof text, "%s %d; %d %d %d %d", kNames[v.GetCategory().value >> 4],
                v.GetTopRank().value, v.GetKicker1().value, v.GetKicker2().value,
                v.GetKicker3().value, v.GetKicker4().value);
  return text;
}

HandValue Value(HandCategory category, int top, int k1, int k2, int k3, int k4) {
  auto r = [](int x) { return HandRank(static_cast<uint8_t>(x)); };
  return HandValue(category, r(top), r(k1), r(k2), r(k3), r(k4));
}

CardCode Deck(int i) {
  // Card 13 is the deuce of diamonds: rank index 0, suit 2 * 16 = 0x20.
  return CardCode(CardRank(static_cast<uint8_t>(i % 13)), CardSuit(static_cast<uint8_t>((i / 13 + 1) * 16)));
}

uint32_t StandardRank(const CardCode five[5], bool aceLow, bool straightsFlushes) {
  // Slots 1 to 14 are ranks; slot 1 is filled only when the ace counts low.
  int count[15] = {};
  bool flush = straightsFlushes;
  for (int i = 0; i < 5; ++i) {
    const int rank = five[i].GetRank().index + 2;
    ++count[aceLow && rank == 14 ? 1 : rank];
    flush = flush && five[i].GetSuit() == five[0].GetSuit();
  }
  // Ranks ordered by how many of them, then by rank: the tie-break order.
  int order[5], n = 0;
  // K K 7 7 2 gives 13, 7, 2 and n = 3.
  for (int c = 4; c >= 1; --c)
    for (int r = 14; r >= 1; --r)
      if (count[r] == c) order[n++] = r;
  int straightTop = 0;
  // Five different ranks in falling order are consecutive exactly when the first and last differ
  // by 4.
  if (n == 5 && straightsFlushes) {
    if (order[0] - order[4] == 4) straightTop = order[0];
    if (order[0] == 14 && order[1] == 5 && !aceLow) straightTop = 5;  // the wheel, A-2-3-4-5
  }
  int category;
  if (straightTop && flush) category = 8;
  else if (count[order[0]] == 4) category = 7;
  else if (count[order[0]] == 3 && count[order[1]] == 2) category = 6;
  else if (flush) category = 5;
  else if (straightTop) category = 4;
  else if (count[order[0]] == 3) category = 3;
  else if (count[order[0]] == 2 && count[order[1]] == 2) category = 2;
  else if (count[order[0]] == 2) category = 1;
  else category = 0;
  uint32_t key = static_cast<uint32_t>(category);
  // The top card alone separates straights: a nine-high one gives 0x490000.
  if (straightTop) return key << 20 | static_cast<uint32_t>(straightTop) << 16;
  // Unused places become zero, so the category always ends up at bit 20: K K 7 7 2 packs to
  // 0x2D7200.
  for (int i = 0; i < 5; ++i) key = key << 4 | static_cast<uint32_t>(i < n ? order[i] : 0);
  return key;
}

}  // namespace poker::test
