// Every five-card hand of every machine's deck judged by the machine and by a
// plain evaluator written here: the wild cards take every rank in the suit of
// the first natural card, the concrete hands are classed the usual way, and
// the machine's row order picks the best.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPExactReturn.h"
#include "games/videopoker/rules/VPMachineTypes.h"

namespace {

using videopoker::Card;

// Classes of a hand once its wild cards have been given ranks. The values are not pay rows and are
// not compared by size; RowOfClass maps them for each machine. Five of a kind can arise only from
// wild cards.
enum Class { kHigh, kPair, kTwoPair, kThree, kStraight, kFlush, kFull, kFour, kStraightFlush, kRoyal, kFive };

// pairRank is filled only for kPair and fourRank only for kFour; both are 0 for the other classes.
struct Classed {
  Class cls;
  int32_t pairRank;  // the pair of a one-pair hand
  int32_t fourRank;
};

// Needs ranks 2 to 14, since they index counts directly. PlainRow therefore replaces the joker
// before calling this.
Classed ClassOf(const std::array<Card, 5>& hand) {
  int32_t counts[15] = {};
  bool flush = true;
  for (const Card& c : hand) {
    ++counts[c.rank];
    flush = flush && c.suit == hand[0].suit;
  }
  // groups[n] is how many ranks occur exactly n times. 5 5 5 K K gives groups[3] = 1 and groups[2]
  // = 1, a full house.
  int32_t groups[6] = {};
  int32_t pairRank = 0;
  int32_t fourRank = 0;
  uint32_t present = 0;
  for (int32_t r = 2; r <= 14; ++r) {
    ++groups[counts[r]];
    if (counts[r] == 2) pairRank = r;
    if (counts[r] == 4) fourRank = r;
    if (counts[r] > 0) present |= 1U << r;
  }
  // Tested before the flush because the wild cards take the suit of a natural card: Kc with four
  // wild kings is also all clubs.
  if (groups[5] == 1) return {kFive, 0, 0};
  bool straight = false;
  int32_t low = 0;
  if (groups[1] == 5) {
    for (int32_t l = 2; l <= 10; ++l) {
      // Five set bits from l upwards are five ranks in a row. 9 T J Q K sets bits 9 to 13 and
      // matches at l = 9; l = 10 reaches the ace at bit 14.
      if (((present >> l) & 31U) == 31U) straight = true, low = l;
    }
    // The ace has only bit 14, so A 2 3 4 5 needs its own test. Its low of 1 keeps a suited one
    // from being taken for a royal.
    if (present == ((1U << 14) | (1U << 2) | (1U << 3) | (1U << 4) | (1U << 5))) straight = true, low = 1;
  }
  if (straight && flush) return {low == 10 ? kRoyal : kStraightFlush, 0, 0};
  // Four of a kind and the full house come before the flush, as replaced wild cards may repeat a
  // natural one: Kc Kc Kc Kc 5c is one suit but counts as four kings.
  if (groups[4] == 1) return {kFour, 0, fourRank};
  if (groups[3] == 1 && groups[2] == 1) return {kFull, 0, 0};
  if (flush) return {kFlush, 0, 0};
  if (straight) return {kStraight, 0, 0};
  if (groups[3] == 1) return {kThree, 0, 0};
  if (groups[2] == 2) return {kTwoPair, 0, 0};
  if (groups[2] == 1) return {kPair, pairRank, 0};
  return {kHigh, 0, 0};
}

// The machine's row for one concrete hand (-1 none); `natural` when no card
// was wild.
int32_t RowOfClass(int32_t type, const Classed& c, bool natural) {
  switch (type) {
    case 0:
    case 1:
    case 3:
    case 4: {
      // The lowest paying pair is tens on types 3 and 4, jacks on types 0 and 1.
      const int32_t pairMin = type >= 3 ? 10 : 11;
      switch (c.cls) {
        case kRoyal: return 0;
        case kStraightFlush: return 1;
        case kFour: return 2;
        case kFull: return 3;
        case kFlush: return 4;
        case kStraight: return 5;
        case kThree: return 6;
        case kTwoPair: return 7;
        case kPair: return c.pairRank >= pairMin ? 8 : -1;
        default: return -1;
      }
    }
    case 2:
      switch (c.cls) {
        case kRoyal: return 0;
        case kStraightFlush: return 1;
        // Four of a kind has three rows here: aces, then jacks to kings, then tens and lower.
        case kFour: return c.fourRank == 14 ? 2 : c.fourRank >= 11 ? 3 : 4;
        case kFull: return 5;
        case kFlush: return 6;
        case kStraight: return 7;
        case kThree: return 8;
        case kTwoPair: return 9;
        case kPair: return c.pairRank >= 11 ? 10 : -1;
        default: return -1;
      }
    case 5:
    case 6:
    case 7:
    case 10: {
      // Type 10 has one more row at the top, for the joker with four deuces, which pushes the
      // others down by one: a natural royal is row 0 on type 5 and row 1 on type 10.
      const int32_t shift = type == 10 ? 1 : 0;
      switch (c.cls) {
        case kRoyal: return natural ? shift : 2 + shift;
        case kFive: return 3 + shift;
        case kStraightFlush: return 4 + shift;
        case kFour: return 5 + shift;
        case kFull: return 6 + shift;
        case kFlush: return 7 + shift;
        case kStraight: return 8 + shift;
        case kThree: return 9 + shift;
        default: return -1;
      }
    }
    default:
      switch (c.cls) {
        // Five of a kind ranks above a wild royal on types 8 and 9, the reverse of the deuces
        // machines.
        case kRoyal: return natural ? 0 : 2;
        case kFive: return 1;
        case kStraightFlush: return 3;
        case kFour: return 4;
        case kFull: return 5;
        case kFlush: return 6;
        case kStraight: return 7;
        case kThree: return 8;
        case kTwoPair: return 9;
        // The one difference between types 8 and 9: a pair of kings or aces is row 10 on type 8
        // and pays nothing on type 9.
        case kPair: return type == 8 && c.pairRank >= 13 ? 10 : -1;
        default: return -1;
      }
  }
}

// The lower row is the better one, but -1 means no row and must not win as the smallest number: -1
// and 8 give 8.
int32_t Better(int32_t a, int32_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

// Tries every rank for every wild card and keeps the best row. One suit is enough: if the natural
// cards share a suit the wild cards join it, and if they do not, no flush is possible whatever
// suit is chosen.
int32_t PlainRow(int32_t type, const std::array<Card, 5>& hand) {
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(type);
  std::array<Card, 5> concrete{};
  int32_t wild[5];
  int32_t wilds = 0;
  int32_t deuces = 0;
  int8_t suit = -1;
  for (int32_t i = 0; i < 5; ++i) {
    const bool isWild = hand[static_cast<size_t>(i)].IsJoker() || (mt.deucesWild && hand[static_cast<size_t>(i)].rank == 2);
    if (hand[static_cast<size_t>(i)].rank == 2 && mt.deucesWild) ++deuces;
    if (isWild) wild[wilds++] = i;
    else if (suit < 0) suit = hand[static_cast<size_t>(i)].suit;
    concrete[static_cast<size_t>(i)] = hand[static_cast<size_t>(i)];
  }
  if (suit < 0) suit = 0;
  // Hand-wide rows the classes do not see.
  if (type == 10 && deuces == 4 && wilds == 5) return 0;
  // Must follow the test for all five wild, which would otherwise get row 2. Returning here also
  // leaves at most four wild cards to expand, 28561 combinations.
  if (deuces == 4) return type == 10 ? 2 : 1;
  int32_t best = -1;
  int32_t combos = 1;
  for (int32_t i = 0; i < wilds; ++i) combos *= 13;
  for (int32_t k = 0; k < combos; ++k) {
    // Reads k as base-13 digits, one for each wild card. With two wild cards, k = 15 gives digits
    // 2 and 1, so ranks 4 and 3. With none there is a single pass over the hand as dealt.
    int32_t code = k;
    for (int32_t i = 0; i < wilds; ++i) {
      concrete[static_cast<size_t>(wild[i])] = Card{static_cast<int8_t>(2 + code % 13), suit};
      code /= 13;
    }
    best = Better(best, RowOfClass(type, ClassOf(concrete), wilds == 0));
  }
  return best;
}

class EveryHand : public testing::TestWithParam<int32_t> {};

TEST_P(EveryHand, MachineRowsMatchThePlainEvaluator) {
  const int32_t type = GetParam();
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(type);
  const int32_t deck = mt.joker ? 53 : 52;
  // The extra slot counts hands that pay nothing, stored at index rowCount.
  int64_t rows[videopoker::kMaxPayRows + 1] = {};
  int64_t hands = 0;
  int64_t mismatches = 0;
  videopoker::VPBestHandAI ai;
  videopoker::ForEveryHand(deck, [&](const int32_t* c) {
    std::array<Card, 5> hand;
    for (int32_t i = 0; i < 5; ++i) hand[static_cast<size_t>(i)] = Card::FromIndex(c[i]);
    const int32_t row = ai.EvaluateSorted(type, hand.data());
    const int32_t plain = PlainRow(type, hand);
    // Every mismatch is counted, but only the first five are printed.
    if (row != plain && mismatches++ < 5) {
      ADD_FAILURE() << "type " << type << " cards " << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " "
                    << c[4] << ": machine row " << row << ", plain row " << plain;
    }
    ++rows[row < 0 ? mt.rowCount : row];
    ++hands;
  });
  EXPECT_EQ(mismatches, 0);
  // The number of ways to choose 5 cards from 52 or from 53.
  EXPECT_EQ(hands, deck == 52 ? 2598960 : 2869685);
  // Deal counts every reader can check.
  if (type == 0 || type == 1) {
    // Each hand counts once, on its best row, so the 5108 flushes leave out the 40 straight and
    // royal flushes.
    const int64_t published[] = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};
    for (int32_t r = 0; r < 9; ++r) EXPECT_EQ(rows[r], published[r]) << "row " << mt.rowNames[r];
  }
  if (type == 2) {
    // Four of one rank leave 48 choices for the fifth card: 48 for aces, 3 x 48 = 144 for the next
    // three ranks and 9 x 48 = 432 for the rest.
    EXPECT_EQ(rows[2], 48);   // four aces
    EXPECT_EQ(rows[3], 144);  // four kings, queens or jacks
    EXPECT_EQ(rows[4], 432);
  }
  if (type == 3) {
    // Paying tens adds a fifth rank to the four of jacks or better, at 84480 hands a rank.
    EXPECT_EQ(rows[8], 337920 + 84480);
  }
  if (mt.deucesWild && !mt.joker) {
    EXPECT_EQ(rows[0], 4);   // natural royal flushes
    EXPECT_EQ(rows[1], 48);  // four deuces and any fifth card
  }
  if (mt.joker && !mt.deucesWild) {
    EXPECT_EQ(rows[0], 4);   // natural royal flushes
    EXPECT_EQ(rows[1], 13);  // the joker with four of a kind
    // Four suits, each with five ways to leave out one card of the royal.
    EXPECT_EQ(rows[2], 20);  // the joker with four cards of a royal flush
  }
  if (type == 10) {
    EXPECT_EQ(rows[0], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, EveryHand, testing::Range(0, videopoker::kMachineTypeCount));

}  // namespace
