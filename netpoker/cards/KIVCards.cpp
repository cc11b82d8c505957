#include "netpoker/cards/KIVCards.h"

#include <cstdio>
#include <cstring>

namespace netpoker {

namespace {

const KIVCardValue kWild{kKIVWildRank, kKIVWildSuit};

struct CategoryName {
  uint8_t code;
  const char* name;
};
// The names the seats show, in the order of the codes.
constexpr CategoryName kCategoryNames[] = {
    {0x10, "High Card"}, {0x20, "Pair"},           {0x30, "Four Flush"},  {0x40, "Two Pair"},
    {0x50, "3 of a Kind"}, {0x60, "Straight"},     {0x70, "Dog"},         {0x80, "Tiger"},
    {0x90, "Flush"},     {0xA0, "Full House"},     {0xB0, "4 of a Kind"}, {0xC0, "Straight Flush"},
    {kKIVRoyalFlushByte, "Royal Flush"},           {0xD0, "Dog Flush"},   {0xE0, "Tiger Flush"},
    {0xF0, "5 of a Kind"},
};

}  // namespace

KIVCardValue KIVCardToCodeThreesNinesWild(KIVCardValue card) {
  if (card.GetRank() == kKIVThree || card.GetRank() == kKIVNine) return kWild;
  return KIVCardToCode(card);
}

KIVCardValue KIVCardToCodeSpadeQueenWild(KIVCardValue card) {
  if (card.GetRank() == kKIVQueen && card.GetSuit() == kKIVSpades) return kWild;
  return KIVCardToCode(card);
}

char KIVRankLetter(KIVHandRank rank) {
  const uint8_t r = rank.value;
  if (r == 0) return 'x';
  if (r >= 2 && r <= 9) return static_cast<char>('0' + r);
  switch (r) {
    case 10: return 'T';
    case 11: return 'J';
    case 12: return 'Q';
    case 13: return 'K';
    case 1:
    case 14: return 'A';
    default: return '?';
  }
}

const char* KIVHandCategoryName(KIVHandCategory category) {
  // The first equal code gives the name; 206 is a whole head byte, never a
  // category, so an ace-high straight flush reads "Straight Flush".
  for (const CategoryName& entry : kCategoryNames) {
    if (entry.code == category.value) return entry.name;
  }
  return nullptr;
}

void KIVHandValueCaption(KIVHandValue value, bool aceLast, char* out, int32_t size) {
  if (!out || size <= 0) return;
  out[0] = '\0';
  if (value.GetCategory() != kKIVHighCard) {
    const char* name = KIVHandCategoryName(value.GetCategory());
    std::snprintf(out, static_cast<size_t>(size), "%s", name ? name : "");
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%c-%c-%c-%c-%c", KIVRankLetter(value.GetTopRank()),
                KIVRankLetter(value.GetKicker1()), KIVRankLetter(value.GetKicker2()),
                KIVRankLetter(value.GetKicker3()), KIVRankLetter(value.GetKicker4()));
  if (aceLast && text[0] == 'A') {
    // An ace shown first moves to the end: A-7-5-3-2 reads 7-5-3-2-A.
    char moved[16];
    std::snprintf(moved, sizeof moved, "%s-A", text + 2);
    std::memcpy(text, moved, sizeof text);
  }
  std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

}  // namespace netpoker
