// The split operations the house-way rules share: singletons and pairs, the
// cards that can leave a straight or a flush, the straight and flush splits,
// and whether a pair can go to the two-card hand without breaking either.

#include "games/paigow/rules/PaigowAI.h"

namespace paigow {

namespace {

/// Fills the first result while it is empty, else the second; true when the
/// second was filled (the search ends).
bool Pick(int32_t pos, int32_t* p1, int32_t* p2) {
  // A negative position marks an empty result, so callers set both to -1 before the first call.
  if (*p1 < 0) {
    *p1 = pos;
    return false;
  }
  *p2 = pos;
  return true;
}

}  // namespace

// Counts from k = 1 in position order. When fewer than k singletons exist, the outputs keep
// whatever the caller had in them.
bool PaigowAI::NthSingleton(int32_t k, int32_t* rank, int32_t* position) const {
  int32_t seen = 0;
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    if (IsPaired(RankAt(pos))) continue;
    if (++seen == k) {
      *rank = RankAt(pos);
      *position = pos;
      return true;
    }
  }
  return false;
}

// Relies on hand order, where equal ranks are neighbours. Either output may be null, and rank 0
// means that there is no pair.
int32_t PaigowAI::PairPosition(Which which, int32_t* p1, int32_t* p2) const {
  if (which == Which::kHighest) {
    for (int32_t k = 0; k + 1 < kHoldingSize; ++k) {
      if (!IsPaired(RankAt(k))) continue;
      if (p1) *p1 = k;
      if (p2) *p2 = k + 1;
      return RankAt(k);
    }
    return 0;
  }
  // Searching from the back meets the second card of the lowest pair first, so here *p1 is the
  // later position and *p2 the earlier one, the reverse of the search above.
  for (int32_t k = kHoldingSize - 1; k > 0; --k) {
    if (!IsPaired(RankAt(k))) continue;
    if (p1) *p1 = k;
    if (p2) *p2 = k - 1;
    return RankAt(k);
  }
  return 0;
}

void PaigowAI::HighestPair(int32_t* p1, int32_t* p2, int32_t* rank) const {
  for (int32_t k = 0; k + 1 < kHoldingSize; ++k) {
    if (!IsPaired(RankAt(k))) continue;
    // A joker in the pair is reported second, so *p1 is the natural card.
    const bool joker = IsJokerAt(k);
    *p1 = joker ? k + 1 : k;
    *p2 = joker ? k : k + 1;
    *rank = RankAt(k);
    return;
  }
  *p1 = *p2 = -1;
  *rank = 0;
}

// Gathers up to two cards the run can do without, in a fixed order: aces, ranks above the run,
// duplicates inside it, ranks below it. The search stops when both results are filled; a result
// that finds no card stays -1.
void PaigowAI::StraightSpareCards(int32_t* p1, int32_t* p2) const {
  *p1 = *p2 = -1;
  const PaigowRun& run = straightRun;
  const int32_t top = run.Top(), jk = run.jokerRank;
  // True when an end of the run is an ace and the joker is not the card standing for it. One
  // natural ace must then stay behind.
  const bool usesNaturalAce = (run.lowRank == kAceLowRank && jk != kAceLowRank) || (top == kAceRank && jk != kAceRank);
  const int32_t aces = RankCount(kAceRank);
  if (usesNaturalAce) {
    if (!hasJoker) {
      if (aces == 2) {
        *p1 = 0;
      } else if (aces == 3) {
        *p1 = 0;
        *p2 = 1;
      }
    } else if (aces == 3) {
      // With a joker in the holding only one ace is given up here, and the joker itself is passed
      // over because the run may need it.
      for (int32_t pos = 0; pos <= 2; ++pos) {
        if (!IsJokerAt(pos)) {
          *p1 = pos;
          break;
        }
      }
    }
  } else {
    // The run needs no natural ace, so each one is spare.
    for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
      if (!IsJokerAt(pos) && RankAt(pos) == kAceRank && Pick(pos, p1, p2)) return;
    }
  }
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    const int32_t r = RankAt(pos);
    if (r < kAceRank && r > top && Pick(pos, p1, p2)) return;
  }
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    const int32_t r = RankAt(pos);
    if (r >= kAceRank || r < run.lowRank || r > top || RankCount(r) < 2) continue;
    // Keeps a pair from giving up both cards: with 9s at positions 2 and 3, position 2 is picked
    // and position 3 is skipped, so a 9 stays in the run.
    if (*p1 >= 0 && RankAt(*p1) == r) continue;
    if (RankCount(r) == 2) {
      if (Pick(pos, p1, p2)) return;
    } else {
      // Three or more of a rank can spare two cards and still leave one in the run. If an ace or a
      // high card already took the first result, only one is needed.
      if (*p1 < 0) {
        *p1 = pos;
        *p2 = pos + 1;
      } else {
        *p2 = pos;
      }
      return;
    }
  }
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    const int32_t r = RankAt(pos);
    if (r < kAceRank && r < run.lowRank && Pick(pos, p1, p2)) return;
  }
}

// Chooses by run length: seven ranks can lose two from the ends, six can lose one end besides the
// spare card, and five can lose only cards outside the run.
void PaigowAI::StraightSplit(int32_t* p1, int32_t* p2) const {
  const PaigowRun& run = straightRun;
  const int32_t jk = run.jokerRank;
  *p1 = *p2 = -1;
  if (run.length >= 7) {
    const bool aceLow = run.R(0) == kAceLowRank;
    if (hasJoker && jk == run.R(5) && aceLow) {
      // Ace to seven with the joker as the six: the two top cards are the ace
      // and the joker, and taking them breaks the straight. The two top ranks
      // of the run go up instead (the joker and the seven), the wheel stays.
      for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
        if (IsJokerAt(pos)) *p1 = pos;
        else if (*p2 < 0 && RankAt(pos) == run.R(6)) *p2 = pos;
      }
      return;
    }
    // The two front cards can go. With ace to seven and no joker they are the ace and the seven,
    // which leaves two to six.
    if (!hasJoker || jk == run.R(6) || jk == run.R(5)) {
      *p1 = 0;
      *p2 = 1;
      return;
    }
    // With the joker at position 0 or 1, the picks n and 2 both pass it by. For a run of 4 to 10
    // with the joker as the 7, the 10 and the 9 go up and the joker still fills the gap in 4 to 8.
    const int32_t n = IsJokerAt(0) ? 1 : 0;
    if (jk == run.R(2) || jk == run.R(3) || jk == run.R(4)) {
      *p1 = n;
      *p2 = 2;
    } else if (run.R(0) == kAceLowRank) {
      *p1 = 0;
      *p2 = 1;
    } else if (run.R(6) == kAceRank) {
      *p1 = n;
      *p2 = 2;
    } else {
      *p1 = 0;
      *p2 = 6;
    }
    return;
  }
  if (run.length == 6) {
    int32_t spare = -1, unused = -1;
    StraightSpareCards(&spare, &unused);
    *p1 = spare;
    for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
      // Skipping the spare matters when it has the same rank as the run's end. With 9, 9, 8, 7, 6,
      // 5, 4 the first 9 is the spare and the second is the end card, leaving 4 to 8.
      if (pos == spare) continue;
      // The card that stands for the rank left out: the joker only where it
      // stands for that rank (taking it out otherwise breaks the straight).
      const int32_t leftOut = run.R(0) == kAceLowRank ? kAceLowRank : run.R(5);
      const bool match = IsJokerAt(pos) ? jk == leftOut : RankAt(pos) == (leftOut == kAceLowRank ? kAceRank : leftOut);
      if (match) {
        *p2 = pos;
        break;
      }
    }
    return;
  }
  StraightSpareCards(p1, p2);
}

void PaigowAI::NonFlushCards(int32_t* p1, int32_t* p2) const {
  *p1 = *p2 = -1;
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    // The joker counts towards the flush, so it is never offered as a card outside it.
    if (!IsJokerAt(pos) && SuitAt(pos) != flushSuit && Pick(pos, p1, p2)) return;
  }
}

void PaigowAI::FlushCards(int32_t* p1, int32_t* p2) const {
  *p1 = *p2 = -1;
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    if ((IsJokerAt(pos) || SuitAt(pos) == flushSuit) && Pick(pos, p1, p2)) return;
  }
}

// With n of 7 every card fits the flush and the first two in hand order go. With 6, the one card
// outside goes up with the first flush card, the higher rank first, and five remain.
void PaigowAI::FlushSplit(int32_t* p1, int32_t* p2) const {
  const int32_t n = flushCount + (hasJoker ? 1 : 0);
  if (n >= 7) {
    FlushCards(p1, p2);
  } else if (n == 6) {
    int32_t off = -1, off2 = -1, on = -1, on2 = -1;
    NonFlushCards(&off, &off2);
    FlushCards(&on, &on2);
    const bool flushLeads = RankAt(off) < RankAt(on);
    *p1 = flushLeads ? on : off;
    *p2 = flushLeads ? off : on;
  } else {
    NonFlushCards(p1, p2);
  }
}

bool PaigowAI::PairKeepsStraight(int32_t r, int32_t p1, int32_t p2, int32_t* q1, int32_t* q2) const {
  const PaigowRun& run = straightRun;
  const int32_t L = run.length, jk = run.jokerRank;
  const int32_t R0 = run.R(0), R4 = run.R(4), R5 = run.R(5), R6 = run.R(6);
  bool yes = false;
  if (!hasJoker) {
    // A pair above or below the run's first five ranks leaves those five whole. Aces are excepted
    // when the run starts with the ace, because they rank high but are needed low.
    yes = (r > R4 || r < R0) && !(r == kAceRank && R0 == kAceLowRank);
    // Six ranks can lose a whole end rank: with 4 to 9 and a pair of 4s, 5 to 9 remains.
    if (L == 6 && (r == R0 || r == R5 || (r == kAceRank && R0 == kAceLowRank))) yes = true;
  } else if (L == 5) {
    yes = r != kAceRank && (r > R4 || r < R0);
  } else if (L == 6) {
    bool decided = false;
    if (r == kAceRank) {
      if (R0 == kAceLowRank || R5 == kAceRank) {
        // Settles the answer as no. Without the flag, a run ending in the ace would pass the test
        // r == R5 below.
        decided = true;
      } else if (jk == R0 || jk == R5) {
        yes = decided = true;
      }
    }
    if (!decided) yes = r == R0 || r == R5 || ((jk == R0 || jk == R5) && r > R0 && r < R5);
  } else if (L >= 7) {
    // The pair's rank is not consulted here: only the run's ace end and the joker's place in it
    // decide.
    yes = (R0 == kAceLowRank && (jk == 7 || jk == 2)) || (R6 == kAceRank && (jk == 8 || jk == 13));
  }
  *q1 = yes ? p1 : -1;
  *q2 = yes ? p2 : -1;
  return yes;
}

bool PaigowAI::PairKeepsFlush(int32_t r, int32_t p1, int32_t p2, int32_t* q1, int32_t* q2) const {
  bool yes = false;
  if (flushCount == 6) {
    // Two cards of one rank cannot share a suit, so a pair takes at most one card of the flush
    // suit and five are left, even if its other card is the joker.
    yes = true;
  } else if (!hasJoker || flushCount == 4) {
    // There are no flush cards to spare here, so neither card of the pair may be of the flush suit
    // or the joker.
    yes = !IsFlushCard(p1) && !IsJokerAt(p1) && !IsFlushCard(p2) && !IsJokerAt(p2);
  } else {
    // Five suited cards and the joker make six, so a natural pair can take one and leave five.
    // Aces get a stricter test: neither may be a flush card.
    yes = r == kAceRank ? !IsFlushCard(p1) && !IsFlushCard(p2) : true;
  }
  *q1 = yes ? p1 : -1;
  *q2 = yes ? p2 : -1;
  return yes;
}

void PaigowAI::StraightOrPairSplit(int32_t* p1, int32_t* p2) const {
  for (int32_t k = 0; k + 1 < kHoldingSize; ++k) {
    // Hand order makes this try the highest pair first. A refused pair sets both results to -1,
    // and the next try or StraightSplit writes them again.
    if (RankAt(k) == RankAt(k + 1) && PairKeepsStraight(RankAt(k), k, k + 1, p1, p2)) return;
  }
  StraightSplit(p1, p2);
}

void PaigowAI::FlushOrPairSplit(int32_t* p1, int32_t* p2) const {
  for (int32_t k = 0; k + 1 < kHoldingSize; ++k) {
    // The first pair that leaves the flush whole wins, even if a lower pair would also do.
    if (RankAt(k) == RankAt(k + 1) && PairKeepsFlush(RankAt(k), k, k + 1, p1, p2)) return;
  }
  FlushSplit(p1, p2);
}

}  // namespace paigow
