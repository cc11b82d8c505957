// The networked table's card model, hand values and their texts: the card
// byte's halves and face cels, the hand values of the house rules' examples
// through the table's evaluator (and the step-by-step rules beside it), and
// the captions the seats show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netpoker/KIVPokerDeck.h"
#include "netpoker/cards/KIVCards.h"
#include "tests/netpoker/cards/ReferenceEvaluator_support.h"

namespace {

using namespace netpoker;

/// A card from text: rank letter then suit letter (s 0x40, h 0x30, d 0x20, c 0x10).
KIVCardValue C(const char* text) {
  // A letter's place in the string is its index: "As" gives rank 12 and suit (3 + 1) * 0x10,
  // together the byte 0x4C. The text must use letters from these two strings.
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "cdhs";
  const auto r = ranks.find(text[0]);
  const auto s = suits.find(text[1]);
  return KIVCardValue(KIVCardRank(static_cast<uint8_t>(r)), KIVCardSuit(static_cast<uint8_t>((s + 1) * 0x10)));
}

// Cards are added in the order given and duplicates aren't removed.
KIVCardSet Set(std::initializer_list<const char*> cards) {
  KIVCardSet set;
  for (const char* c : cards) set.Add(C(c));
  return set;
}

// Packs four kickers into 16 bits with the highest in the top four, so a plain number comparison
// ranks them. A missing kicker is 0: a lone king is 13, 0, 0, 0, or 0xD000.
uint32_t Nibbles(int k1, int k2, int k3, int k4) { return static_cast<uint32_t>(k1 << 12 | k2 << 8 | k3 << 4 | k4); }

// Each suit takes 13 pictures, in the order spades, clubs, diamonds, hearts, and the ace comes
// first in its block. The king of spades is therefore 12, the deuce of clubs 13 + 1 = 14 and the
// ace of hearts 39.
TEST(KIVCards, FaceCelsFollowTheCardPictureBlocks) {
  struct Case {
    uint8_t value;
    int16_t cel;
  } cases[] = {{0x4C, 0}, {0x4B, 12}, {0x10, 14}, {0x3C, 39}, {0x20, 27}, {0x1C, 13}};
  for (const Case& c : cases) EXPECT_EQ(KIVFaceCel(c.value), c.cel) << std::hex << int(c.value);
}

// A rank index runs from 0 for the deuce to 12 for the ace, and the high value is the index plus
// 2, so index 11 is 13. Only the ace has a different low value, 1.
TEST(KIVCards, RankScalesAndTheNoCardByte) {
  EXPECT_EQ(kKIVAce.HighValue().value, 14);
  EXPECT_EQ(kKIVAce.LowValue().value, 1);
  EXPECT_EQ(kKIVDeuce.HighValue().value, 2);
  EXPECT_EQ(kKIVDeuce.LowValue().value, 2);
  EXPECT_EQ(KIVCardRank(11).HighValue().value, 13);
  // Both values of the ace lead back to index 12, so the way from value to index doesn't depend on
  // the scale used.
  EXPECT_EQ(KIVHandRank(1).ToIndex().index, 12);
  EXPECT_EQ(KIVHandRank(14).ToIndex().index, 12);
  // A card without a value is the byte 255. Its halves, 15 and 0xF0, match no rank or suit of the
  // deck.
  const KIVPokerCard none;
  EXPECT_EQ(none.GetValue(), 255);
  EXPECT_EQ(none.GetRank().index, 15);
  EXPECT_EQ(none.GetSuit().value, 0xF0);
  EXPECT_TRUE(none == KIVPokerCard());
  // Card codes: a value copy, and the two wild rules.
  EXPECT_EQ(KIVCardToCode(KIVCardValue::FromByte(0x4C)).code, 0x4C);
  EXPECT_EQ(KIVCardToCode(KIVCardValue::FromByte(0x11)).code, 0x11);
  // 0x11 is the three of clubs and 0x17 the nine; under this rule both become the wild code 0x6E.
  // The plain conversion just above leaves 0x11 unchanged.
  EXPECT_EQ(KIVCardToCodeThreesNinesWild(KIVCardValue::FromByte(0x11)).code, 0x6E);
  EXPECT_EQ(KIVCardToCodeThreesNinesWild(KIVCardValue::FromByte(0x17)).code, 0x6E);
  EXPECT_EQ(KIVCardToCodeSpadeQueenWild(KIVCardValue::FromByte(0x4A)).code, 0x6E);
  // Only the queen of spades, 0x4A, is wild; the queen of hearts keeps its own code.
  EXPECT_EQ(KIVCardToCodeSpadeQueenWild(KIVCardValue::FromByte(0x3A)).code, 0x3A);
  // Only the deck's 52 bytes pass the check a server's card goes through.
  int deckBytes = 0;
  // The counter is an int because an 8-bit one would wrap at 255 and never end the loop.
  for (int b = 0; b < 256; ++b) deckBytes += IsDeckCardValue(static_cast<uint8_t>(b)) ? 1 : 0;
  EXPECT_EQ(deckBytes, 52);
}

// The head byte holds the category in its upper half and the top rank in its lower half: 0x2D is a
// pair of kings, and 206 is 0xCE, a straight flush up to the ace. The kickers are the packed form
// that Nibbles makes.
struct ValueCase {
  const char* name;
  std::vector<const char*> cards;
  bool lowball;
  uint8_t head;
  uint32_t kickers;
};

// The house rules' examples, high hands and ace-to-five lowball.
const ValueCase kValueCases[] = {
    {"empty set", {}, false, 0x10, 0},
    {"royal flush", {"As", "Ks", "Qs", "Js", "Ts"}, false, 206, 0},
    {"wheel mixed", {"5c", "4d", "3h", "2s", "Ac"}, false, 0x65, 0},
    {"wheel suited", {"5c", "4c", "3c", "2c", "Ac"}, false, 0xC5, 0},
    {"ace-high straight of seven", {"Ac", "Kd", "Qh", "Js", "Tc", "9d", "8h"}, false, 0x6E, 0},
    {"three pairs", {"Kc", "Kd", "9h", "9s", "4c", "4d", "2h"}, false, 0x4D, Nibbles(9, 4, 0, 0)},
    {"two triples", {"Kc", "Kd", "Kh", "9s", "9c", "9d", "2h"}, false, 0xAD, Nibbles(9, 0, 0, 0)},
    {"six of a suit", {"2h", "5h", "7h", "9h", "Jh", "Kh"}, false, 0x9D, Nibbles(11, 9, 7, 5)},
    {"flush beside a straight", {"2h", "5h", "7h", "9h", "Jh", "8c", "6d"}, false, 0x9B, Nibbles(9, 7, 5, 2)},
    {"quads of four", {"7c", "7d", "7h", "7s"}, false, 0xB7, 0},
    {"quads of five", {"7c", "7d", "7h", "7s", "Kd"}, false, 0xB7, Nibbles(13, 0, 0, 0)},
    {"pair of aces of two", {"Ac", "Ad"}, false, 0x2E, 0},
    {"ace-king", {"Ac", "Kd"}, false, 0x1E, Nibbles(13, 0, 0, 0)},
    {"four suited, four to a straight", {"5h", "6h", "7h", "8h"}, false, 0x18, Nibbles(7, 6, 5, 0)},
    {"pair of kings", {"Kc", "Kd", "Ah", "9s", "4c"}, false, 0x2D, Nibbles(14, 9, 4, 0)},
    {"lowball wheel", {"5c", "4d", "3h", "2s", "Ac"}, true, 0x15, Nibbles(4, 3, 2, 1)},
    {"lowball wheel suited", {"5c", "4c", "3c", "2c", "Ac"}, true, 0x15, Nibbles(4, 3, 2, 1)},
    {"lowball seven-five", {"7c", "5d", "4h", "3s", "Ac"}, true, 0x17, Nibbles(5, 4, 3, 1)},
    {"lowball pair of aces", {"Ac", "Ad", "9h", "7s", "3c"}, true, 0x21, Nibbles(9, 7, 3, 0)},
    {"lowball best five of seven", {"Kc", "Qd", "7h", "5s", "4c", "3d", "Ah"}, true, 0x17, Nibbles(5, 4, 3, 1)},
};

// Each example is checked against fixed numbers and also against a second evaluator. A failure of
// only one of the two checks tells whether the table's evaluator or the reference is off.
TEST(KIVCards, HandValuesOfTheHouseRulesExamples) {
  for (const ValueCase& c : kValueCases) {
    KIVCardSet set;
    for (const char* card : c.cards) set.Add(C(card));
    const KIVHandValue v = c.lowball ? set.EvaluateLowball() : set.EvaluateHigh();
    EXPECT_EQ(v.categoryAndTop, c.head) << c.name;
    EXPECT_EQ(v.kickers, c.kickers) << c.name;
    // Three of the reference's switches are on for high hands and off for lowball, matching the
    // choice of evaluator above. They have to change together with it.
    const KIVHandValue r = netpoker_test::ReferenceEvaluate(set.Cards(), set.GetCount(), !c.lowball, !c.lowball, true,
                                                            !c.lowball);
    EXPECT_EQ(r, v) << c.name << ": the step-by-step rules disagree";
  }
  // A royal flush reads as a straight flush; a low value is better when smaller.
  EXPECT_EQ(Set({"As", "Ks", "Qs", "Js", "Ts"}).EvaluateHigh().GetCategory(), kKIVStraightFlush);
  // Both hands have the head 0x17, so the kickers decide: 5-4-3-1 is smaller than 6-4-3-2 and thus
  // the better low hand.
  EXPECT_LT(Set({"7c", "5d", "4h", "3s", "Ac"}).EvaluateLowball(), Set({"7c", "6d", "4h", "3s", "2c"}).EvaluateLowball());
  // The category outranks the cards: a pair of deuces is larger, so worse in lowball, than a hand
  // that is only king high.
  EXPECT_GT(Set({"2c", "2d", "3h", "4s", "5c"}).EvaluateLowball(), Set({"Kc", "Qd", "Jh", "9s", "8c"}).EvaluateLowball());
  // The order of the cards never changes the value.
  EXPECT_EQ(Set({"Kc", "9d", "Kh", "4s", "9c"}).EvaluateHigh(), Set({"4s", "9c", "9d", "Kc", "Kh"}).EvaluateHigh());
}

// The flag matters only where the caption lists ranks: the ace, stored as 14 or as 1, then goes to
// the end. Made hands show their category name, and an empty rank is written as x.
TEST(KIVCards, CaptionsOfHandValues) {
  struct Case {
    KIVHandValue value;
    bool aceLast;
    const char* text;
  } cases[] = {
      {KIVHandValue(kKIVHighCard, KIVHandRank(14), KIVHandRank(7), KIVHandRank(5), KIVHandRank(3), KIVHandRank(2)),
       true, "7-5-3-2-A"},
      {KIVHandValue(kKIVHighCard, KIVHandRank(14), KIVHandRank(7), KIVHandRank(5), KIVHandRank(3), KIVHandRank(2)),
       false, "A-7-5-3-2"},
      {KIVHandValue(kKIVHighCard, KIVHandRank(8), KIVHandRank(6), KIVHandRank(4), KIVHandRank(3), KIVHandRank(1)),
       true, "8-6-4-3-A"},
      {KIVHandValue(kKIVHighCard, KIVHandRank(13), KIVHandRank(12), KIVHandRank(11), KIVHandRank(10), KIVHandRank(0)),
       true, "K-Q-J-T-x"},
      {Set({"As", "Ks", "Qs", "Js", "Ts"}).EvaluateHigh(), true, "Straight Flush"},
      {Set({"Kc", "Kd", "Kh", "9s", "9c"}).EvaluateHigh(), true, "Full House"},
      {Set({"7c", "7d", "7h", "3s", "9c"}).EvaluateHigh(), true, "3 of a Kind"},
  };
  for (const Case& c : cases) {
    char text[32];
    KIVHandValueCaption(c.value, c.aceLast, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  EXPECT_STREQ(KIVHandCategoryName(KIVHandCategory(0x40)), "Two Pair");
  // A value that is no category has no name, so callers must be ready for a null pointer.
  EXPECT_EQ(KIVHandCategoryName(KIVHandCategory(0x05)), nullptr);
  EXPECT_EQ(KIVRankLetter(KIVHandRank(15)), '?');
}

// The set is a plain list of cards: the suit count takes the largest suit, here the ace, king and
// deuce of spades, and Contains needs both rank and suit to match.
TEST(KIVCards, CardSetsCompareValuesAndCountSuits) {
  KIVCardSet set = Set({"As", "Ks", "2s", "4c", "7c"});
  EXPECT_EQ(set.MaxSuitCount(), 3);
  EXPECT_TRUE(set.Contains(KIVCardToCode(KIVCardValue::FromByte(0x4C))));
  EXPECT_FALSE(set.Contains(C("Ah")));
  set.Add(C("As"));
  EXPECT_EQ(set.GetCount(), 6);  // the same card twice is kept twice
  // An empty set has no largest suit and reports 0.
  EXPECT_EQ(KIVCardSet().MaxSuitCount(), 0);
}

}  // namespace
