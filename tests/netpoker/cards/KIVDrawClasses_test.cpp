// The five-card draw classes and discards of the table's computer players,
// the house rules' examples: the class of the hand as it stands, the draw it
// holds and the cards it throws away for a class and a draw override.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netpoker/cards/KIVCards.h"

namespace {

using namespace netpoker;

KIVCardValue C(const std::string& text) {
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  return KIVCardValue(KIVCardRank(static_cast<uint8_t>(ranks.find(text[0]))),
                      KIVCardSuit(static_cast<uint8_t>((suits.find(text[1]) + 1) * 0x10)));
}

struct Case {
  const char* name;
  std::vector<const char*> cards;
  int16_t pat, drawing;
  int16_t useClass;  // the class the discards are chosen for
  int16_t override;
  std::vector<int32_t> flags;
};

const Case kCases[] = {
    {"royal flush stands pat", {"As", "Ks", "Qs", "Js", "Ts"}, 28, -1, 28, -1, {0, 0, 0, 0, 0}},
    {"four of a kind draws one", {"7c", "7d", "Kh", "7s", "7h"}, 27, -1, 27, -1, {0, 0, 1, 0, 0}},
    {"four of a kind may stand pat", {"7c", "7d", "Kh", "7s", "7h"}, 27, -1, 27, 0, {0, 0, 0, 0, 0}},
    {"the straight draw of a pair throws an eight", {"5c", "6d", "7h", "8s", "8c"}, 11, 30, 30, -1, {0, 0, 0, 1, 0}},
    {"wheel draw keeps the low ace", {"Ac", "2d", "3h", "4s", "Kc"}, 4, 31, 31, -1, {0, 0, 0, 0, 1}},
    {"broadway draw", {"Jc", "Qd", "Kh", "Ac", "3s"}, 4, 31, 31, -1, {0, 0, 0, 0, 1}},
    {"the later window wins", {"5c", "6d", "7h", "9s", "Tc"}, 0, 31, 31, -1, {1, 0, 0, 0, 0}},
    {"a made straight holds no draw", {"5c", "6d", "7h", "8s", "9c"}, 24, -1, 24, -1, {0, 0, 0, 0, 0}},
    {"a straight with four of a suit", {"5c", "6c", "7c", "8c", "9d"}, 24, 29, 29, -1, {0, 0, 0, 0, 1}},
    {"three of a kind keeps the higher side card", {"9c", "9d", "9h", "Ks", "4c"}, 21, -1, 21, -1, {0, 0, 0, 0, 1}},
    {"three of a kind drawing two", {"9c", "9d", "9h", "Ks", "4c"}, 21, -1, 21, 2, {0, 0, 0, 1, 1}},
    {"three aces", {"Ac", "Ad", "Ah", "Ks", "4c"}, 23, -1, 23, -1, {0, 0, 0, 0, 1}},
    {"two pair throws the odd card", {"Jc", "Jd", "4h", "4s", "Ac"}, 19, -1, 19, -1, {0, 0, 0, 0, 1}},
    {"aces up", {"Ac", "Ad", "4h", "4s", "9c"}, 20, -1, 20, -1, {0, 0, 0, 0, 1}},
    {"a pair draws three", {"Qc", "Qd", "4h", "9s", "2c"}, 15, -1, 15, -1, {0, 0, 1, 1, 1}},
    {"a pair keeps its best side card", {"Qc", "Qd", "4h", "9s", "2c"}, 15, -1, 15, 2, {0, 0, 1, 0, 1}},
    {"a pair keeps two side cards", {"Qc", "Qd", "4h", "9s", "2c"}, 15, -1, 15, 1, {0, 0, 0, 0, 1}},
    {"pair of deuces", {"2c", "2d", "4h", "9s", "Kc"}, 5, -1, 5, -1, {0, 0, 1, 1, 1}},
    {"ace high keeps two", {"Ac", "Jd", "4h", "9s", "2c"}, 4, -1, 4, -1, {0, 0, 1, 1, 1}},
    {"ace high keeps four", {"Ac", "Jd", "4h", "9s", "2c"}, 4, -1, 4, 1, {0, 0, 0, 0, 1}},
    {"three suited kept on a two-card draw", {"Ac", "Jc", "4c", "9s", "2d"}, 4, -1, 4, 2, {0, 0, 0, 1, 1}},
    {"ten high keeps two", {"Tc", "8d", "4h", "3s", "2c"}, 0, -1, 0, -1, {0, 0, 1, 1, 1}},
    {"four to a flush", {"Ac", "Jc", "4c", "9c", "2d"}, 4, 29, 29, -1, {0, 0, 0, 0, 1}},
};

TEST(KIVDrawClasses, TheHouseRulesExamples) {
  for (const Case& c : kCases) {
    KIVCardSet set;
    for (const char* card : c.cards) set.Add(C(card));
    EXPECT_EQ(set.DrawPatClass(), c.pat) << c.name;
    EXPECT_EQ(set.DrawDrawingClass(), c.drawing) << c.name;
    int32_t flags[5] = {9, 9, 9, 9, 9};
    set.ChooseHighDiscards(c.useClass, flags, c.override);
    EXPECT_EQ(std::vector<int32_t>(flags, flags + 5), c.flags) << c.name;
  }
}

}  // namespace
