// The hold advice on the hands where the lists' order matters: what each
// routine holds, its advice index, and the dealt straight and royal flushes
// that stand on the natural and joker machines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "tests/games/videopoker/rules/VPCardsText_support.h"

namespace {

using videopoker::VPBestHandAI;

// One row of the table: the machine type, the five cards in deal order, the expected advice index
// and the cards that advice keeps. Index 0 with an empty held string is the case where no advice
// matches and all five cards are drawn.
struct AdviceCase {
  const char* name;
  int32_t type;
  const char* hand;
  int32_t index;
  const char* held;  // the held cards, in any order
};

// Splits at spaces and sorts the words, so a case may name its held cards in any order. An empty
// text gives an empty list, which is what a hold of nothing must equal.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    // Skips the empty word that a leading or doubled space would give. After the last word the
    // next line moves past the end of the text, which stops the loop.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  std::sort(words.begin(), words.end());
  return words;
}

class Advice : public testing::TestWithParam<AdviceCase> {};

// Advise must run before HeldHandMask on the same object, since the mask describes the hand just
// judged. Index, held cards and text are checked separately, so a right index with a wrong hold
// still fails.
TEST_P(Advice, HoldsTheCardsOfTheFirstMatchingTest) {
  const AdviceCase& c = GetParam();
  const videopoker::VPHand hand = vptest::ParseHand(c.hand);
  VPBestHandAI ai;
  EXPECT_EQ(ai.Advise(c.type, hand), c.index) << c.hand;
  std::vector<std::string> held;
  // Bit i stands for the card at index i of the rank-sorted hand, not for the position it was
  // dealt to. "Jc 3d 6h 8s Kd" sorts to 3d 6h 8s Jc Kd, so holding Jc and Kd is bits 3 and 4, a
  // mask of 24.
  const uint32_t mask = ai.HeldHandMask();
  for (int32_t i = 0; i < hand.Count(); ++i) {
    if ((mask >> i) & 1U) held.push_back(vptest::CardText(hand.At(i)));
  }
  // Sorted as text, the same way Words sorts, because the mask yields the cards in rank order: "Jc
  // Jd" agrees by luck, but Ts Js Qs Ks comes out as Js Ks Qs Ts.
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, Words(c.held)) << c.hand;
  // Index 0 needs a text too: the hand that matches no advice also passes through this check.
  EXPECT_STRNE(videopoker::AdviceText(c.type, c.index), "");
}

// Some hands appear on more than one machine to pin down a difference between their lists. 5h 6h
// 7h 8h Kh breaks the flush for four to a straight flush on type 0 (index 9) but stands on type 1
// (index 1).
const AdviceCase kCases[] = {
    // The natural machines.
    {"PatFlushDrawsToStraightFlushType0", 0, "5h 6h 7h 8h Kh", 9, "5h 6h 7h 8h"},
    {"PatFlushStandsType1", 1, "5h 6h 7h 8h Kh", 1, "5h 6h 7h 8h Kh"},
    {"OutsideHighStraightBeforePairType0", 0, "Jc Qd Kh As 3c", 32, "Jc Qd Kh As"},
    {"FourToRoyalType0", 0, "Ts Js Qs Ks 3d", 2, "Ts Js Qs Ks"},
    {"NoAdviceDrawsFive", 0, "2c 4d 7h 9s 3d", 0, ""},
    {"HighPairType0", 0, "Jc Jd 4h 7s 9c", 43, "Jc Jd"},
    {"LowPairType1", 1, "5c 5d 9h Js Kc", 45, "5c 5d"},
    {"TwoPairType3", 3, "5c 5d 9h 9s Kc", 42, "5c 5d 9h 9s"},
    {"HighCardsType0", 0, "Jc 3d 6h 8s Kd", 52, "Jc Kd"},
    {"TensAreHighType3", 3, "Tc 3d 6h 8s Kd", 52, "Tc Kd"},
    {"ThreeToRoyalType1", 1, "Th Qh Kh 3c 7d", 5, "Th Qh Kh"},
    {"FourFlushType2", 2, "3h 7h 9h Qh Kc", 35, "3h 7h 9h Qh"},
    // Dealt straight and royal flushes stand on the natural and joker machines.
    {"DealtRoyalStandsType0", 0, "Ts Js Qs Ks As", 1, "Ts Js Qs Ks As"},
    {"DealtStraightFlushStandsType0", 0, "9h Th Jh Qh Kh", 1, "9h Th Jh Qh Kh"},
    {"DealtStraightFlushStandsType1", 1, "9h Th Jh Qh Kh", 1, "9h Th Jh Qh Kh"},
    {"DealtStraightFlushStandsType2", 2, "9d Td Jd Qd Kd", 1, "9d Td Jd Qd Kd"},
    {"DealtStraightFlushStandsType4", 4, "9c Tc Jc Qc Kc", 1, "9c Tc Jc Qc Kc"},
    {"DealtStraightFlushStandsType8", 8, "9h Th Jh Qh Kh", 1, "9h Th Jh Qh Kh"},
    {"DealtWildRoyalStandsType8", 8, "Jk Td Jd Qd Kd", 1, "Jk Td Jd Qd Kd"},
    {"DealtWildStraightFlushStandsType9", 9, "Jk 9c Tc Jc Qc", 1, "Jk 9c Tc Jc Qc"},
    // On the deuces machines the four to a natural royal is the stronger play.
    {"StraightFlushBrokenForRoyalType5", 5, "9h Th Jh Qh Kh", 2, "Th Jh Qh Kh"},
    // Deuces wild.
    {"OneDeuceAlone", 5, "2c 5d 8h Js Kd", 49, "2c"},
    {"TwoDeucesToRoyal", 6, "2s 2d Kh Ah 7c", 3, "2s 2d Kh Ah"},
    {"ThreeDeucesAlone", 7, "2s 2d 2h 7c 9d", 41, "2s 2d 2h"},
    {"TwoDeucesAlone", 5, "2s 2d 5h 9c Kd", 47, "2s 2d"},
    {"DeuceAndPair", 5, "2s 5d 5h 9c Kd", 40, "2s 5d 5h"},
    {"WildFourKeepsFour", 6, "2s 2d 9h 9c Kd", 21, "2s 2d 9h 9c"},
    {"FourDeucesStand", 5, "2s 2d 2h 2c Kd", 1, "2s 2d 2h 2c Kd"},
    {"NaturalFourOfAKindDeuces", 7, "9s 9d 9h 9c Kd", 19, "9s 9d 9h 9c"},
    // Joker poker, kings or better.
    {"AceKingType8", 8, "Ac Kd 3h 6s 8d", 50, "Ac Kd"},
    {"AceAloneType8", 8, "Ac 3h 6s 8d 9h", 51, "Ac"},
    {"JokerAndAce", 8, "Jk As 4d 7h 9c", 44, "Jk As"},
    {"JokerAlone", 8, "Jk 3s 6d 9h Qc", 49, "Jk"},
    {"JokerFourOfAKind", 8, "Jk 7s 7d 7h 3c", 20, "Jk 7s 7d 7h"},
    // Joker's wild, two pair or better.
    {"JokerAndQueenType9", 9, "Jk Qs 3h 6d 8c", 44, "Jk Qs"},
    {"JokerAndGarbageType9", 9, "Jk 3s 6h 9d 4c", 34, "Jk 3s 6h 4c"},
    // Deuces and joker.
    {"FourDeucesType10", 10, "2s 2d 2h 2c 7h", 22, "2s 2d 2h 2c"},
    {"FourDeucesAndJokerStand", 10, "Jk 2s 2d 2h 2c", 1, "Jk 2s 2d 2h 2c"},
    {"TwoPairType10", 10, "5c 5d 9h 9s Kc", 42, "5c 5d 9h 9s"},
};

// The name field becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hands, Advice, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AdviceCase>& info) { return std::string(info.param.name); });

// A search with rfind from position 0 can match only at the start, so a result of 0 means the text
// begins with the phrase. Index 43 is asked on types 3, 0 and 8 and must open differently on each.
TEST(AdviceText, VariesByMachineWhereTheTextsDo) {
  EXPECT_EQ(std::string(videopoker::AdviceText(3, 43)).rfind("Pair of 10's or better", 0), 0U);
  EXPECT_EQ(std::string(videopoker::AdviceText(0, 43)).rfind("Pair of Jacks or better", 0), 0U);
  EXPECT_EQ(std::string(videopoker::AdviceText(8, 43)).rfind("Two Kings or two Aces", 0), 0U);
  EXPECT_EQ(std::string(videopoker::AdviceText(8, 36)).rfind("Four cards to a Joker Flush:", 0), 0U);
  EXPECT_EQ(std::string(videopoker::AdviceText(9, 44)).rfind("Joker plus Jack or better", 0), 0U);
  // The layout is checked as well: index 13 has a single line break before the reason, index 2 a
  // blank line.
  EXPECT_NE(std::string(videopoker::AdviceText(0, 13)).find("Draw two cards.\nReason:"), std::string::npos);
  EXPECT_NE(std::string(videopoker::AdviceText(0, 2)).find("Draw one card.\n\nReason:"), std::string::npos);
  // Index 52 still has a text on type 0, as the table above shows. Index 53 must give an empty
  // string and not null, which STREQ would reject.
  EXPECT_STREQ(videopoker::AdviceText(0, 53), "");
}

}  // namespace
