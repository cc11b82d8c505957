// The ordered advice lists of the machine families. Each test either decides
// (sets the advice index and stops) or, where it says so, clears what it
// held and lets the next test look.

#include "games/videopoker/rules/VPBestHandAI.h"

namespace videopoker {
namespace {

// Shorthand windows: toward a royal flush only the window 10..A; toward any
// straight (flush) every window from A-5 up to 10-A.
constexpr int32_t kRoyalLow = 10;
constexpr int32_t kFirstLow = 1;
// Exclusive: the last window tried starts at 10, so (kRoyalLow, kEnd) tries that one alone.
constexpr int32_t kEnd = 11;

}  // namespace

// Two suited cards with two wild ones, or three with one: four to a (royal
// or any) straight flush.
bool VPBestHandAI::HoldWildDraw(int32_t first) {
  // Only the natural cards are written; the caller adds the wild ones. With three or more wild
  // cards both halves fail and the slots stay as they were.
  return (wilds_ == 2 && HoldStraightFlushDraw(2, first, kEnd)) ||
         (wilds_ == 1 && HoldStraightFlushDraw(3, first, kEnd));
}

// The held argument is the result of a draw test that has already filled the slots. A refusal
// empties them, so the next test does not inherit stale cards, and also resets the advice index.
bool VPBestHandAI::KeepIfConsecutive(bool held, int32_t advice) {
  if (!held) return false;
  if (AreHeldRanksConsecutive()) return SetAdvice(advice), true;
  ClearAdvice();
  return false;
}

// Keeps three cards that span at most four ranks, as 6 7 9 does, and refuses those that need both
// ends of the window, as 6 8 10 does.
bool VPBestHandAI::KeepIfNarrow(bool held, int32_t advice) {
  if (!held) return false;
  if (!IsWideThreeCardDraw()) return SetAdvice(advice), true;
  ClearAdvice();
  return false;
}

void VPBestHandAI::AdviseType0() {
  if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
  // Stands before the pay rows, so a paying hand can be broken for it: suited 5 6 7 8 K keeps only
  // 5 6 7 8.
  if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
  if (payRow_ >= 0 && payRow_ <= 5) return HoldAll(), SetAdvice(1);
  // These rows pay for matching ranks alone, so the remaining cards are drawn again.
  if (payRow_ >= 6 && payRow_ <= 8) return HoldRepeated(), SetAdvice(payRow_ == 6 ? 39 : payRow_ == 7 ? 42 : 43);
  if (KeepIfNarrow(HoldStraightFlushDraw(3, kRoyalLow, kEnd), 5)) return;
  if (HoldFourFlush()) return SetAdvice(35);
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // The same draw is tried several times in this list, each time accepting a weaker form, so
    // that other holds can rank in between. Here 10 J Q K passes (slot 1 is 11), while 9 10 J Q
    // has 10 there and waits until after the pair test.
    if (AreHeldRanksConsecutive() && SlotRank(1) > 10) return SetAdvice(32);
    ClearAdvice();
  }
  if (HoldLowestPair()) return SetAdvice(45);
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // Takes the lower runs left over from above, such as 9 10 J Q or 5 6 7 8.
    if (AreHeldRanksConsecutive() && SlotRank(1) < 11) return SetAdvice(31);
    ClearAdvice();
  }
  if (KeepIfConsecutive(HoldStraightFlushDraw(3, kFirstLow, kEnd), 13)) return;
  if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return SetAdvice(7);
  // Unbroken runs were taken by advice 13, so this picks up three cards with one gap, ranked below
  // two to a royal flush.
  if (KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 14)) return;
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // Gaps are allowed now, but only the lowest card may be under a jack: 9 J Q K passes with 11
    // in slot 1.
    if (SlotRank(1) > 10) return SetAdvice(33);
    ClearAdvice();
  }
  if (HoldHighCards(10)) return SetAdvice(52);
  ClearAdvice();
}

// Type 1, and type 2 whose two extra four-of-a-kind rows move every lower row
// down by two and which tries a three-card straight flush before high cards.
void VPBestHandAI::AdviseType1Or2(bool quads) {
  // For type 1 rows 0..5 stand and 6..8 hold the repeated cards; for type 2 these become 0..7 and
  // 8..10, with the same advice numbers.
  const int32_t shift = quads ? 2 : 0;
  if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
  if (payRow_ >= 0 && payRow_ <= 5 + shift) return HoldAll(), SetAdvice(1);
  if (payRow_ >= 6 + shift && payRow_ <= 8 + shift) {
    HoldRepeated();
    return SetAdvice(payRow_ == 6 + shift ? 39 : payRow_ == 7 + shift ? 42 : 43);
  }
  // Unlike in AdviseType0, this comes after the pay rows, so a hand in the standing rows is not
  // broken for it.
  if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
  if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
  if (HoldFourFlush()) return SetAdvice(35);
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // One card fewer needs to be high than in AdviseType0: 9 10 J Q passes because slot 2 holds
    // 11, while 8 9 10 J has 10 there and falls to advice 29 below the pair.
    if (AreHeldRanksConsecutive() && (SlotRank(1) > 10 || SlotRank(2) > 10)) return SetAdvice(28);
    ClearAdvice();
  }
  if (HoldLowestPair()) return SetAdvice(45);
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    if (AreHeldRanksConsecutive() && SlotRank(2) < 11) return SetAdvice(29);
    ClearAdvice();
  }
  if (KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 12)) return;
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // Cards lie in rising rank, so an ace is in the last slot whether it ends the draw high (10 J
    // K A) or low (2 3 4 A).
    if (SlotRank(3) == 14) return SetAdvice(30);
    ClearAdvice();
  }
  if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return SetAdvice(7);
  if (HoldStraightDraw(4, kFirstLow, kEnd)) {
    // What still passes has no ace, such as 9 J Q K.
    if (SlotRank(1) > 10) return SetAdvice(33);
    ClearAdvice();
  }
  // Only wide draws such as 6 8 10 are left here, since the narrow ones were taken by advice 12.
  if (quads && HoldStraightFlushDraw(3, kFirstLow, kEnd)) return SetAdvice(15);
  if (HoldHighCards(10)) return SetAdvice(52);
  ClearAdvice();
}

void VPBestHandAI::AdviseTypes3And4() {
  if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
  if (payRow_ >= 0 && payRow_ <= 5) return HoldAll(), SetAdvice(1);
  if (payRow_ >= 6 && payRow_ <= 8) return HoldRepeated(), SetAdvice(payRow_ == 6 ? 39 : payRow_ == 7 ? 42 : 43);
  if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
  if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
  if (HoldFourFlush()) return SetAdvice(35);
  // Starting at window 7..J, this accepts runs topped by J, Q or K, from 8 9 10 J to 10 J Q K. J Q
  // K A has 14 on top and is left to advice 24, below the pair.
  if (HoldStraightDraw(4, 7, kEnd)) {
    const int32_t top = SlotEffectiveRank(3);
    if (AreHeldRanksConsecutive() && top >= 11 && top <= 13) return SetAdvice(26);
    ClearAdvice();
  }
  if (HoldLowestPair()) return SetAdvice(45);
  if (HoldStraightFlushDraw(3, 6, kEnd)) {
    // Takes three suited cards topped by a ten or jack, such as 8 9 10 or 8 9 J; other narrow ones
    // wait for advice 12 near the end of the list.
    if (!IsWideThreeCardDraw() && (SlotRank(2) == 10 || SlotRank(2) == 11)) return SetAdvice(16);
    ClearAdvice();
  }
  if (KeepIfConsecutive(HoldStraightDraw(4, kFirstLow, kEnd), 24)) return;
  if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) {
    // Slot 1 holds the higher card, so 10 J or Q K passes and a pair of cards topped by an ace is
    // cleared.
    if (SlotRank(1) >= 11 && SlotRank(1) <= 13) return SetAdvice(8);
    ClearAdvice();
  }
  if (HoldStraightDraw(4, 10, kEnd)) {
    // J Q K A already went to advice 24, so this takes the draws with a gap, such as 10 J Q A.
    if (SlotRank(3) == 14) return SetAdvice(27);
    ClearAdvice();
  }
  if (KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 12)) return;
  // The limit is one lower than in the lists above, so tens are kept too.
  if (HoldHighCards(9)) return SetAdvice(52);
  ClearAdvice();
}

void VPBestHandAI::AdviseTypes5To7() {
  const int32_t w = wilds_;
  if (w == 0) {
    if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
    if (payRow_ == 0 || payRow_ == 4 || payRow_ == 6 || payRow_ == 7 || payRow_ == 8) return HoldAll(), SetAdvice(1);
    if (payRow_ == 5 || payRow_ == 9) return HoldRepeated(), SetAdvice(payRow_ == 5 ? 19 : 39);
    if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
    if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
    if (KeepIfConsecutive(HoldStraightFlushDraw(3, kFirstLow, kEnd), 13)) return;
    if (HoldFourFlush()) return SetAdvice(35);
    if (HoldLowestPair()) return SetAdvice(46);
    if (KeepIfConsecutive(HoldStraightDraw(4, kFirstLow, kEnd), 24)) return;
    if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) {
      // An ace, which would be in slot 1 as the higher card, rules the two-card draw out.
      if (SlotRank(1) != 14) return SetAdvice(7);
      ClearAdvice();
    }
    // The result can be ignored: on failure the slots are empty and the index is 0, which Advise
    // returns as a draw of five.
    KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 14);
    return;
  }

  // With deuces the pay row picks where the list starts.
  const auto royalDraw = [this] { return HoldWildDraw(kRoyalLow); };
  const auto straightFlushDraw = [this] { return HoldWildDraw(kFirstLow); };
  enum Step { kA, kB, kC } start = kC;
  if ((payRow_ >= 0 && payRow_ <= 4) || (payRow_ >= 6 && payRow_ <= 8)) return HoldAll(), SetAdvice(1);
  if (payRow_ == 5) {
    // Set before any card is held. Because SetAdvice keeps the first index, the steps below can
    // neither replace it nor need to know it, short of a ClearAdvice.
    SetAdvice(w == 3 ? 41 : 21);
    start = kB;
  } else if (payRow_ == 9) {
    start = kA;
  }
  if (start == kA && royalDraw()) return SetAdvice(3), AppendWilds();
  // The enum order matters: row 9 (kA) and row 5 (kB) both enter here, and the other rows go
  // straight on to the last part.
  if (start <= kB) {
    // ClearAdvice would not do here: it zeroes the index, and the tests below compare the 41 or 21
    // set for row 5.
    EmptySlots();
    if (straightFlushDraw()) {
      // With 21 the draw is passed over in favour of the hold already chosen. 41 does not get this
      // far, since HoldWildDraw fails with three wild cards.
      if (adviceIndex_ != 21) return SetAdvice(11), AppendWilds();
    } else {
      EmptySlots();
      if (adviceIndex_ == 41 || adviceIndex_ == 21) {
        // on to C
      } else if (payRow_ == 9 && w >= 2) {
        SetAdvice(47);
      } else {
        // Reached by row 9 with a single wild card, which is held with the cards it matches.
        return HoldRepeatedOrWild(), SetAdvice(40);
      }
    }
  }
  // Neither return sets an index. They rely on the 41 or 21 set above, because Advise empties the
  // slots when the index is 0.
  if (IsWildFourOfAKind() && w == 3) return HoldWilds();
  if (IsWildFourOfAKind()) return HoldRepeatedOrWild();
  if (royalDraw()) return AppendWilds(), SetAdvice(3);
  ClearAdvice();
  if (straightFlushDraw()) return SetAdvice(11), AppendWilds();
  ClearAdvice();
  // The 47 set above for row 9 was dropped by ClearAdvice, so it is set again. Only the two wild
  // cards are held, not the card they match.
  if (IsWildThreeOfAKind() && w == 2) return SetAdvice(47), HoldWilds();
  // The two natural cards fill slots 0 and 1, so the wild card goes in slot 2.
  if (w == 1 && HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return PutFirstWildInSlot(2), SetAdvice(6);
  HoldWilds();
  if (w == 0) return ClearAdvice();
  SetAdvice(49);
}

void VPBestHandAI::AdviseType8() {
  if (wilds_ == 0) {
    if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
    if (payRow_ == 0 || payRow_ == 3 || payRow_ == 5 || payRow_ == 6 || payRow_ == 7) return HoldAll(), SetAdvice(1);
    if (payRow_ == 4 || (payRow_ >= 8 && payRow_ <= 10)) {
      HoldRepeated();
      return SetAdvice(payRow_ == 4 ? 19 : payRow_ == 8 ? 39 : payRow_ == 9 ? 42 : 43);
    }
    if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
    if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
    if (HoldFourFlush()) return SetAdvice(35);
    if (HoldLowestPair()) return SetAdvice(46);
    if (KeepIfConsecutive(HoldStraightFlushDraw(3, kFirstLow, kEnd), 13)) return;
    if (KeepIfConsecutive(HoldStraightDraw(4, kFirstLow, kEnd), 23)) return;
    if (KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 14)) return;
    if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return SetAdvice(7);
    // Reads cards 4 and 3 as the two highest, so the hand must be in rising rank. K A keeps both
    // cards, otherwise a lone ace or king is kept; with neither, all five are drawn.
    if (rank_[4] == 14) {
      if (rank_[3] == 13) return Write(0, 3), Write(1, 4), SetAdvice(50);
      return Write(0, 4), SetAdvice(51);
    }
    if (rank_[4] == 13) return Write(0, 4), SetAdvice(51);
    return ClearAdvice();
  }

  // Tried before the pay rows, so a paying hand gives way to four to a royal flush, except for the
  // rows DealtStraightFlushIsPat has already taken.
  if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(4);
  if (payRow_ == 0 || payRow_ == 1 || payRow_ == 2 || payRow_ == 3 || payRow_ == 5 || payRow_ == 6 || payRow_ == 7)
    return HoldAll(), SetAdvice(1);
  if (payRow_ == 4) return HoldRepeatedOrWild(), SetAdvice(20);
  if (payRow_ == 8) {
    // Three suited cards within five ranks plus the wild one outrank the matching cards of row 8.
    if (HoldStraightFlushDraw(3, kFirstLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(10);
    return HoldRepeatedOrWild(), SetAdvice(40);
  }
  if (HoldStraightFlushDraw(3, kFirstLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(10);
  for (int32_t s = 0; s < 4; ++s) {
    // Three suited cards with a king or ace are taken here. Without one they wait for advice 36,
    // behind the two-card draws, a high card and the straight draw.
    if (IsSuitCount(s, 3) && (HasSuitedRank(s, 13) || HasSuitedRank(s, 14))) return HoldSuitAndWild(s), SetAdvice(37);
  }
  if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return PutFirstWildInSlot(2), SetAdvice(6);
  if (HoldStraightFlushDraw(2, kFirstLow, kEnd)) return PutFirstWildInSlot(2), SetAdvice(17);
  // The ace is tried first, so a hand with both A and K keeps only the ace beside the wild card.
  for (int32_t high : {14, 13}) {
    if (!HasRank(high)) continue;
    int32_t slot = 0;
    for (int32_t i = 0; i < kHandSize; ++i) {
      if (rank_[static_cast<size_t>(i)] == high || IsWild(i)) Write(slot++, i);
    }
    return SetAdvice(44);
  }
  if (HoldStraightDraw(3, kFirstLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(34);
  for (int32_t s = 0; s < 4; ++s) {
    if (IsSuitCount(s, 3)) return HoldSuitAndWild(s), SetAdvice(36);
  }
  HoldWilds();
  SetAdvice(49);
}

void VPBestHandAI::AdviseType9() {
  if (wilds_ == 0) {
    if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
    if (payRow_ == 0 || payRow_ == 3 || payRow_ == 5 || payRow_ == 6 || payRow_ == 7) return HoldAll(), SetAdvice(1);
    if (payRow_ == 4 || payRow_ == 8 || payRow_ == 9)
      return HoldRepeated(), SetAdvice(payRow_ == 4 ? 19 : payRow_ == 8 ? 39 : 42);
    if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
    if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
    if (KeepIfConsecutive(HoldStraightFlushDraw(3, kFirstLow, kEnd), 13)) return;
    if (HoldFourFlush()) return SetAdvice(35);
    if (HoldLowestPair()) return SetAdvice(46);
    if (KeepIfNarrow(HoldStraightFlushDraw(3, kFirstLow, kEnd), 14)) return;
    if (KeepIfConsecutive(HoldStraightDraw(4, kFirstLow, kEnd), 24)) return;
    // Three suited cards the two earlier tests refused, such as 6 8 10, are accepted here without
    // a condition.
    if (HoldStraightFlushDraw(3, kFirstLow, kEnd)) return SetAdvice(15);
    if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return SetAdvice(7);
    if (KeepIfNarrow(HoldStraightDraw(4, kFirstLow, kEnd), 25)) return;
    if (KeepIfConsecutive(HoldStraightFlushDraw(2, kFirstLow, kEnd), 18)) return;
    for (int32_t s = 0; s < 4; ++s) {
      // There are no wild cards in this branch, so just the three suited cards are written.
      if (IsSuitCount(s, 3)) return HoldSuitAndWild(s), SetAdvice(38);
    }
    return ClearAdvice();
  }

  if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(4);
  if (payRow_ == 0 || payRow_ == 1 || payRow_ == 2 || payRow_ == 3 || payRow_ == 5 || payRow_ == 6 || payRow_ == 7)
    return HoldAll(), SetAdvice(1);
  if (payRow_ == 4 || payRow_ == 8) return HoldRepeatedOrWild(), SetAdvice(payRow_ == 4 ? 20 : 40);
  if (HoldStraightFlushDraw(3, kFirstLow, kEnd)) {
    // The draw test has already written three cards, so with a different number of wild cards they
    // must be cleared before the next test.
    if (wilds_ == 1) return PutFirstWildInSlot(3), SetAdvice(10);
    ClearAdvice();
  }
  if (HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return PutFirstWildInSlot(2), SetAdvice(6);
  if (HoldStraightFlushDraw(2, kFirstLow, kEnd)) return PutFirstWildInSlot(2), SetAdvice(17);
  if (HoldStraightDraw(3, kFirstLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(34);
  int32_t slot = 0;
  // Goes from the highest hand index down and leaves slot at the first free place, which the next
  // loop uses for one natural card.
  for (int32_t i = kHandSize - 1; i >= 0; --i) {
    if (IsWild(i)) Write(slot++, i);
  }
  for (int32_t i = kHandSize - 1; i >= 0; --i) {
    // Picks the highest natural card if it is a jack or better. With none, the wild cards written
    // above are the whole hold.
    if (!IsWild(i) && rank_[static_cast<size_t>(i)] > 10) return Write(slot, i), SetAdvice(44);
  }
  SetAdvice(49);
}

void VPBestHandAI::AdviseType10() {
  const int32_t w = wilds_;
  if (w == 0) {
    if (HoldStraightFlushDraw(4, kRoyalLow, kEnd)) return SetAdvice(2);
    if (payRow_ == 1 || payRow_ == 5 || payRow_ == 7 || payRow_ == 8 || payRow_ == 9) return HoldAll(), SetAdvice(1);
    if (payRow_ == 6 || payRow_ == 10) return HoldRepeated(), SetAdvice(payRow_ == 6 ? 19 : 39);
    if (HoldStraightFlushDraw(4, kFirstLow, kEnd)) return SetAdvice(9);
    if (HoldStraightFlushDraw(3, kRoyalLow, kEnd)) return SetAdvice(5);
    if (HoldFourFlush()) return SetAdvice(35);
    // Found by shape and not by pay row, and ranked below the four-card flush.
    if (IsTwoPair()) {
      int32_t slot = 0;
      for (int32_t i = 0; i < kHandSize; ++i) {
        if (CountRank(rank_[static_cast<size_t>(i)]) == 2) Write(slot++, i);
      }
      return SetAdvice(42);
    }
    if (HoldStraightFlushDraw(3, kFirstLow, kEnd)) {
      // Tests the span alone, so 6 8 10 is cleared, but suited 3 5 A is kept, which KeepIfNarrow
      // would refuse.
      if (SlotRank(0) + 4 != SlotRank(2)) return SetAdvice(12);
      ClearAdvice();
    }
    if (HoldLowestPair()) return SetAdvice(46);
    // Pairs are already gone, so exactly four cards are written; gaps are accepted without a
    // further test.
    if (HoldStraightDraw(4, kFirstLow, kEnd)) return SetAdvice(23);
    return ClearAdvice();
  }

  const auto royalDraw = [this] { return HoldWildDraw(kRoyalLow); };
  switch (payRow_) {
    case 0:
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 9: return HoldAll(), SetAdvice(1);
    case 2: return HoldWilds(), SetAdvice(22);
    // Four wild cards are held alone and the fifth card is drawn again; with fewer, the matching
    // natural cards stay as well.
    case 4: return w == 4 ? (HoldWilds(), SetAdvice(22)) : (HoldRepeatedOrWild(), SetAdvice(1));
    // Three wild cards are kept without the card they match, while one or two are kept together
    // with their matching cards.
    case 6: return w == 3 ? (HoldWilds(), SetAdvice(41)) : (HoldRepeatedOrWild(), SetAdvice(21));
    case 10:
      if (royalDraw()) return AppendWilds(), SetAdvice(3);
      ClearAdvice();
      // Two wild cards are held alone. With one, the natural cards it matches are held too.
      return w == 2 ? (HoldWilds(), SetAdvice(47)) : (HoldRepeatedOrWild(), SetAdvice(40));
    default: break;
  }
  if (royalDraw()) return AppendWilds(), SetAdvice(3);
  ClearAdvice();
  // From here on the draws need exactly one wild card; a hand with more that reaches this point
  // holds its wild cards alone.
  if (w == 1 && HoldStraightFlushDraw(3, kFirstLow, kEnd)) return AppendWilds(), SetAdvice(10);
  ClearAdvice();
  if (w == 1 && HoldStraightFlushDraw(2, kRoyalLow, kEnd)) return AppendWilds(), SetAdvice(6);
  ClearAdvice();
  if (w == 1 && HoldStraightDraw(3, kFirstLow, kEnd)) return PutFirstWildInSlot(3), SetAdvice(34);
  ClearAdvice();
  if (w == 1) {
    for (int32_t s = 0; s < 4; ++s) {
      if (IsSuitCount(s, 3)) return HoldSuitAndWild(s), SetAdvice(36);
    }
  }
  if (w == 1 && HoldStraightFlushDraw(2, kFirstLow, kEnd)) return AppendWilds(), SetAdvice(17);
  HoldWilds();
  SetAdvice(49);
}

}  // namespace videopoker
