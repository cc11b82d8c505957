// The analysis of a seven-card holding, the five-card and two-card values,
// their compares and the legality of a split.

#include <cstring>

#include "games/paigow/rules/PaigowAI.h"

namespace paigow {

namespace {

// Sorts a seven-card holding from high to low, derives its groups, flush, straight and straight
// flush, and turns these into a category, into values for both sides of a split and into an answer
// on legality. Analyse fills the fields in a fixed order: sorted cards, rank table, suit facts,
// runs, groups; later steps read earlier ones. GetCategory and ValueOfRest use those fields
// without refreshing them, so they speak for the holding last analysed. FiveCardValue and
// IsLegalSplit run Analyse themselves and so replace that state. The joker counts as an ace in the
// rank table but is taken out for the straight searches.
constexpr int32_t kRankTableSize = 15;

/// True when `counts` holds `rank` (rank 1 is the ace counted low).
bool Held(const int32_t* counts, int32_t rank) { return rank >= 1 && rank <= 14 && counts[rank] > 0; }

/// The last stretch of consecutive ranks first..last for which `held(rank)`
/// holds that reaches five or more (start, length); length 0 when none.
template <typename Held>
void FiveOrMore(int32_t first, int32_t last, Held held, int32_t* bestStart, int32_t* bestLength) {
  int32_t start = 0, length = 0;
  *bestStart = *bestLength = 0;
  for (int32_t rank = first; rank <= last; ++rank) {
    if (!held(rank)) {
      length = 0;
      continue;
    }
    if (length == 0) start = rank;
    ++length;
    // Written again while the stretch grows: ranks 5..10 record (5, 5) first and then (5, 6).
    if (length >= 5) {
      *bestStart = start;
      *bestLength = length;
    }
  }
}

void FillRun(PaigowRun* run) {
  for (int32_t i = 0; i < 7; ++i) run->ranks[i] = i < run->length ? run->lowRank + i : 0;
}

}  // namespace

// A negative suit, which CardSuit gives for the joker, reads the joker's own flag slot. The joker
// therefore never shows up as a card of a natural suit.
bool PaigowAI::HasCard(int32_t rank, int32_t suit) const {
  const PaigowRankEntry& e = table_[Entry(rank)];
  return e.count > 0 && e.suitPresent[suit < 0 ? kJokerSuitSlot : suit] != 0;
}

int32_t PaigowAI::CardPosition(int32_t rank, int32_t j) const {
  // Five positions are enough for any rank, as the largest group is the four aces with the joker.
  if (j < 0 || j >= 5) return -1;
  return table_[Entry(rank)].positions[j];
}

// Keeps cards_ in descending rank order. A card that equals or beats the first one goes to the
// front, while one that ties a lower rank goes behind its equals. Two top kings therefore end up
// in reverse order of arrival, but two nines below them keep theirs. For the same reason the joker
// may stand before or after a natural ace.
void PaigowAI::Insert(CardByte card) {
  const int32_t rank = CardRank(card);
  int32_t at = 0;
  if (inserted_ > 0 && rank < CardRank(cards_[0])) {
    // Directly after the last card whose rank is at least this one's.
    at = inserted_;
    while (at > 0 && CardRank(cards_[at - 1]) < rank) --at;
  }
  // Moves from the back, so that no card is overwritten before it has been copied.
  for (int32_t i = inserted_; i > at; --i) cards_[i] = cards_[i - 1];
  cards_[at] = card;
  ++inserted_;
}

// Expects exactly seven cards and rebuilds the analysis from nothing, so one object can serve many
// holdings in turn. category_ stays -1 until GetCategory runs.
void PaigowAI::Analyse(const CardByte* cards) {
  for (PaigowRankEntry& e : table_) e = PaigowRankEntry{};
  inserted_ = 0;
  category_ = -1;
  std::memset(suitCounts_, 0, sizeof suitCounts_);
  hasJoker = hasNaturalAce = false;
  naturalFlush = jokerFlush = flush = false;
  naturalStraight = jokerStraight = straight = false;
  naturalStraightFlush = jokerStraightFlush = straightFlush = false;
  quadsRank = tripsRank = secondTripsRank = thirdPairRank = secondPairRank = pairRank = 0;
  flushSuit = -1;
  flushCount = 0;
  straightRun = alternativeRun = straightFlushRun = PaigowRun{};

  for (int32_t i = 0; i < kHoldingSize; ++i) Insert(cards[i]);

  for (int32_t i = 0; i < kHoldingSize; ++i) {
    const CardByte card = cards_[i];
    const int32_t rank = CardRank(card);
    const int32_t slot = card == kJoker ? kJokerSuitSlot : CardSuit(card);
    ++table_[rank].count;
    table_[rank].suitPresent[slot] = 1;
    // The ace is entered again at rank 1, so the searches find A 2 3 4 5 without a special case.
    // The joker ranks as an ace and is entered twice as well.
    if (rank == kAceRank) {
      ++table_[kAceLowRank].count;
      table_[kAceLowRank].suitPresent[slot] = 1;
    }
    if (card == kJoker) {
      hasJoker = true;
    } else {
      ++suitCounts_[kSuitSlot[CardSuit(card)]];
    }
  }
  // The positions of each rank, ascending (rank 1: every ace and the joker).
  int32_t listed[kRankTableSize] = {};
  // Positions can be listed only once all seven cards are in, because Insert moves cards already
  // placed.
  for (int32_t pos = 0; pos < kHoldingSize; ++pos) {
    const int32_t rank = RankAt(pos);
    if (listed[rank] < 5) table_[rank].positions[listed[rank]++] = pos;
    if (rank == kAceRank && listed[kAceLowRank] < 5) table_[kAceLowRank].positions[listed[kAceLowRank]++] = pos;
  }

  const int32_t aces = table_[kAceRank].count;
  // The joker is part of the ace count, so with a joker held a single natural ace shows as 2.
  hasNaturalAce = hasJoker ? aces >= 2 : aces >= 1;
  for (int32_t suit = 0; suit < 4; ++suit) {
    if (SuitCount(suit) >= 5) {
      naturalFlush = true;
      flushSuit = suit;
      flushCount = SuitCount(suit);
    }
  }
  if (hasJoker && !naturalFlush) {
    for (int32_t suit = 0; suit < 4; ++suit) {
      // The joker supplies the fifth card. flushCount still says 4, because it counts natural
      // cards only; RuleJokerFlushPair relies on that to tell a flush that needs the joker from
      // one that does not.
      if (SuitCount(suit) == 4) {
        jokerFlush = true;
        flushSuit = suit;
        flushCount = 4;
      }
    }
  }
  flush = naturalFlush || jokerFlush;

  // The straight searches see the natural cards only.
  int32_t counts[kRankTableSize];
  for (int32_t r = 0; r < kRankTableSize; ++r) counts[r] = table_[r].count;
  // The joker was entered at both ace ranks and must come off both. Left in, joker 2 3 4 5 would
  // pass for a natural straight.
  if (hasJoker) {
    --counts[kAceLowRank];
    --counts[kAceRank];
  }
  FindNaturalStraight(counts);
  if (hasJoker && !naturalStraight) FindJokerStraight(counts);
  straight = naturalStraight || jokerStraight;
  // The straight flush searches come last because they read flushSuit, and the natural one also
  // reads straightRun.
  if (naturalStraight && naturalFlush) FindNaturalStraightFlush();
  if (hasJoker && !naturalStraightFlush && flush && straight) FindJokerStraightFlush();
  straightFlush = naturalStraightFlush || jokerStraightFlush;

  // Ranks go upward, so the first field of a kind holds the lowest: pairs of threes, nines and
  // kings give pairRank 3, secondPairRank 9 and thirdPairRank 13. A lone ace beside the joker is a
  // pair of rank 14. A group of five matches no branch here, and GetCategory tests for it by
  // count.
  for (int32_t rank = 2; rank <= kAceRank; ++rank) {
    const int32_t n = table_[rank].count;
    if (n == 4 && quadsRank == 0) {
      quadsRank = rank;
    } else if (n == 3) {
      if (tripsRank == 0) tripsRank = rank;
      else if (secondTripsRank == 0) secondTripsRank = rank;
    } else if (n == 2) {
      if (pairRank == 0) pairRank = rank;
      else if (secondPairRank == 0) secondPairRank = rank;
      else if (thirdPairRank == 0) thirdPairRank = rank;
    }
  }
}

void PaigowAI::FindNaturalStraight(const int32_t* counts) {
  int32_t bestStart = 0, bestLength = 0;
  FiveOrMore(kAceLowRank, kAceRank, [&](int32_t rank) { return Held(counts, rank); }, &bestStart, &bestLength);
  if (bestLength == 0) return;
  naturalStraight = true;
  PaigowRun& run = straightRun;
  run.lowRank = bestStart;
  run.length = bestLength;
  if (hasJoker) {
    // A card two ranks below the run is joined through the joker: 5 7 8 9 10 J becomes 5..J with
    // jokerRank 6 and length 7.
    if (run.lowRank >= 3 && Held(counts, run.lowRank - 2)) {
      run.lowRank -= 2;
      run.jokerRank = run.lowRank + 1;
      run.length += 1;
    } else if (run.lowRank + run.length - 1 == kAceRank) {
      // Nothing ranks above the ace, so the joker goes below: 10..A becomes 9..A.
      run.lowRank -= 1;
      run.jokerRank = run.lowRank;
    } else {
      // Otherwise the joker goes on top, and a card just past it joins too: 5..9 with a jack
      // becomes 5..J, length 7.
      run.jokerRank = run.lowRank + run.length;
      if (run.jokerRank < kAceRank && Held(counts, run.jokerRank + 1)) run.length += 1;
    }
    run.length += 1;
  }
  FillRun(&run);
}

// Walks upward and lets one missing rank stand for the joker. At a second gap it restarts just
// after the first, so overlapping runs are found as well. For 5 6 7 8 with no near neighbours it
// closes 4..8 with the joker at 4, then restarts at 5 and reaches 5..9 with the joker at 9. The
// last run found becomes straightRun, and the first one closed becomes alternativeRun, which
// SetHand tries as a second choice.
void PaigowAI::FindJokerStraight(const int32_t* counts) {
  struct Walk {
    int32_t start = 0, length = 0, gap = 0;
  };
  Walk run, best, alternative;
  bool haveAlternative = false;
  int32_t rank = 1;
  while (rank <= kAceRank) {
    if (Held(counts, rank)) {
      if (run.length == 0) run.start = rank;
      ++run.length;
      if (run.length >= 5) best = run;
    } else if (run.gap == 0) {
      run.gap = rank;
      if (run.length == 0) run.start = rank;
      ++run.length;
      if (run.length >= 5) best = run;
    } else {
      if (run.length >= 5 && !haveAlternative) {
        alternative = run;
        haveAlternative = true;
      }
      const Walk ended = run;
      run = Walk{};
      // A walk that began at 10 or above leaves no room for another five ranks, so it is not
      // repeated. The restart lies past the old start, because the gap is never below it, and so
      // the loop ends.
      if (ended.start < 10) {
        rank = ended.gap + 1;
        continue;
      }
    }
    ++rank;
  }
  if (best.length < 5) return;
  jokerStraight = true;
  straightRun.lowRank = best.start;
  straightRun.length = best.length > 7 ? 7 : best.length;
  straightRun.jokerRank = best.gap;
  FillRun(&straightRun);
  // Restarts always move the start upward, so an equal start means the same run and no real
  // alternative.
  if (haveAlternative && alternative.length >= 5 && alternative.start != best.start) {
    alternativeRun.lowRank = alternative.start;
    alternativeRun.length = alternative.length > 7 ? 7 : alternative.length;
    alternativeRun.jokerRank = alternative.gap;
    FillRun(&alternativeRun);
  }
}

// Searches only within straightRun, since the ranks of a straight flush must also form a straight.
void PaigowAI::FindNaturalStraightFlush() {
  int32_t bestStart = 0, bestLength = 0;
  FiveOrMore(straightRun.lowRank, straightRun.Top(), [&](int32_t rank) { return HasCard(rank, flushSuit); }, &bestStart,
             &bestLength);
  if (bestLength == 0) return;
  naturalStraightFlush = true;
  PaigowRun& run = straightFlushRun;
  run.lowRank = bestStart;
  run.length = bestLength;
  if (hasJoker) {
    // With the ace on top the joker can only extend downward, and a suited card just below it then
    // joins too.
    if (run.lowRank + run.length - 1 == kAceRank) {
      run.jokerRank = run.lowRank - 1;
      run.lowRank -= 1;
      if (HasCard(run.jokerRank - 1, flushSuit)) {
        run.lowRank -= 1;
        run.length += 1;
      }
    } else {
      run.jokerRank = run.lowRank + run.length;
      // The ace test stops the lookup from going past rank 14.
      if (run.jokerRank != kAceRank && HasCard(run.jokerRank + 1, flushSuit)) run.length += 1;
    }
    run.length += 1;
    if (run.length > 7) run.length = 7;
  }
  FillRun(&run);
}

// Takes the first window that lacks exactly one rank of the flush suit, and the joker fills that
// rank. Wider windows come first, and within a width higher starts. Suited 5 6 8 9 fill no window
// of seven or six; among the fives, start 6 lacks both 7 and 10, while start 5 lacks only 7 and
// gives 5..9 with jokerRank 7.
void PaigowAI::FindJokerStraightFlush() {
  static constexpr struct {
    int32_t width, firstStart;
  } kWindows[] = {{7, 8}, {6, 9}, {5, 10}};
  for (const auto& w : kWindows) {
    for (int32_t start = w.firstStart; start >= 1; --start) {
      int32_t uncovered = 0, missing = 0;
      for (int32_t rank = start; rank < start + w.width; ++rank) {
        if (!HasCard(rank, flushSuit)) {
          ++uncovered;
          missing = rank;
        }
      }
      if (uncovered == 1) {
        jokerStraightFlush = true;
        straightFlushRun.lowRank = start;
        straightFlushRun.length = w.width;
        straightFlushRun.jokerRank = missing;
        FillRun(&straightFlushRun);
        return;
      }
    }
  }
}

// The first match wins, so narrow tests must stand before the wider ones they would also satisfy:
// trips with two pairs would pass as a plain full house if that came first. The result is stored
// in category_ for ApplyRule, so this must run between Analyse and ApplyRule.
int32_t PaigowAI::GetCategory() {
  const bool S = straight, F = flush, SF = straightFlush, J = hasJoker, A = hasNaturalAce;
  const bool SorF = S || F;
  int32_t c = kCatHighCard;
  if (table_[kAceRank].count == 5) c = kCatFiveAces;
  else if (quadsRank && tripsRank) c = kCatQuadsAndTrips;
  else if (quadsRank && pairRank) c = kCatQuadsAndPair;
  else if (quadsRank && SorF) c = kCatQuadsStraightOrFlush;
  else if (quadsRank) c = kCatQuads;
  else if (secondTripsRank) c = kCatTwoTrips;
  else if (tripsRank && secondPairRank) c = kCatFullHouseAndPair;
  else if (J && A && SorF && tripsRank && pairRank) c = kCatJokerStraightOrFlushFullHouse;
  else if (tripsRank && pairRank) c = kCatFullHouse;
  else if (SorF && tripsRank) c = kCatStraightOrFlushTrips;
  else if (SorF && thirdPairRank) c = kCatStraightOrFlushThreePairs;
  else if (SF && secondPairRank) c = kCatStraightFlushTwoPair;
  else if (F && secondPairRank) c = kCatFlushTwoPair;
  else if (S && secondPairRank) c = kCatStraightTwoPair;
  else if (J && SF && pairRank) c = kCatJokerStraightFlushPair;
  else if (S && F && pairRank) c = kCatStraightFlushAndPair;
  else if (S && F) c = kCatStraightAndFlush;
  else if (J && F && pairRank) c = kCatJokerFlushPair;
  else if (J && S && pairRank) c = kCatJokerStraightPair;
  else if (!J && F && pairRank) c = kCatFlushPair;
  else if (!J && S && pairRank) c = kCatStraightPair;
  else if (F) c = kCatFlush;
  else if (S) c = kCatStraight;
  else if (tripsRank) c = kCatTrips;
  else if (thirdPairRank) c = kCatThreePairs;
  else if (secondPairRank) c = kCatTwoPair;
  else if (pairRank) c = kCatOnePair;
  category_ = c;
  return c;
}

void PaigowAI::FiveCardValue(const CardByte* cards, CardByte low1, CardByte low2, PaigowHandValue* out) {
  Analyse(cards);
  ValueOfRest(cards, low1, low2, out);
}

// Values the five cards left once low1 and low2 are gone. The stored straight and flush flags act
// as a filter, since a holding without a straight cannot leave one behind. `cards` must therefore
// be the holding last analysed; its order affects only the kickers.
void PaigowAI::ValueOfRest(const CardByte* cards, CardByte low1, CardByte low2, PaigowHandValue* out) const {
  *out = PaigowHandValue{};
  // The five, in analysis order (aces and the joker first).
  CardByte five[5];
  int32_t n = 0;
  for (int32_t i = 0; i < kHoldingSize && n < 5; ++i) {
    // Cards are removed by value, which works because no card occurs twice in the deck.
    if (cards_[i] != low1 && cards_[i] != low2) five[n++] = cards_[i];
  }
  int32_t counts[15] = {};
  bool joker = false;
  int32_t naturalAces = 0;
  for (int32_t i = 0; i < n; ++i) {
    ++counts[CardRank(five[i])];
    if (five[i] == kJoker) joker = true;
    else if (CardRank(five[i]) == kAceRank) ++naturalAces;
  }

  bool isFlush = flush && n == 5;
  for (int32_t i = 0; i < n && isFlush; ++i) isFlush = five[i] == kJoker || CardSuit(five[i]) == flushSuit;

  int32_t high = 0;
  if (straight && n == 5) {
    if (naturalAces == 0 && !joker) {
      bool run = true;
      for (int32_t i = 1; i < 5 && run; ++i) run = CardRank(five[i]) == CardRank(five[i - 1]) - 1;
      if (run) high = CardRank(five[0]);
    } else if (naturalAces > 0 && !joker) {
      const int32_t last = CardRank(five[4]);
      bool run = true;
      // five[0] is the ace, so the descending check starts from the second card. K Q J 10 ends at
      // 10 and makes an ace-high straight; 5 4 3 2 ends at 2 and makes the wheel, ranked 5.
      for (int32_t i = 2; i < 5 && run; ++i) run = CardRank(five[i]) == CardRank(five[i - 1]) - 1;
      if (run && last == 10) high = kAceRank;
      if (run && last == 2) high = 5;
    } else if (joker && naturalAces == 0) {
      // The four natural cards: four ranks within a span of five.
      int32_t lo = 99, hi = 0, distinct = 0;
      for (int32_t r = 2; r <= 13; ++r) {
        if (counts[r] == 0) continue;
        ++distinct;
        if (r < lo) lo = r;
        if (r > hi) hi = r;
      }
      // The joker fills an inner gap or else goes on top, so the high rank is lo + 4 either way: 5
      // 6 8 9 give 9, and 6 7 8 9 give 10.
      if (distinct == 4 && hi - lo <= 4) high = lo + 4;
    } else {
      // The joker and a natural ace: three other ranks, all 2..5 or all 10..13.
      int32_t distinct = 0, low = 0, top = 0;
      for (int32_t r = 2; r <= 13; ++r) {
        if (counts[r] == 0) continue;
        ++distinct;
        if (r <= 5) ++low;
        if (r >= 10) ++top;
      }
      // Joker A 4 3 2 counts three low ranks and gives 5. A pair among the other three cards
      // leaves fewer than three distinct ranks and rules the straight out.
      if (naturalAces == 1 && distinct == 3 && low == 3) high = 5;
      if (naturalAces == 1 && distinct == 3 && top == 3) high = kAceRank;
    }
  }

  int32_t quads = 0, trips = 0, pairLow = 0, pairOther = 0, fives = 0;
  for (int32_t r = 2; r <= kAceRank; ++r) {
    if (counts[r] == 5) fives = r;
    if (counts[r] == 4 && !quads) quads = r;
    if (counts[r] == 3 && !trips) trips = r;
    if (counts[r] == 2 && pairLow == 0) pairLow = r;
    else if (counts[r] == 2 && pairOther == 0) pairOther = r;
  }
  // Kickers in the caller's order.
  int32_t k = 0;
  for (int32_t i = 0; i < kHoldingSize && k < 5; ++i) {
    // All five ranks are stored, paired ones included. CompareKickers reads them position by
    // position and IsLegalSplit takes the first two as the highest, so for those uses `cards` must
    // run from high to low.
    if (cards[i] != low1 && cards[i] != low2) out->kickers[k++] = static_cast<int8_t>(CardRank(cards[i]));
  }

  int8_t& cat = out->category;
  if (fives) {
    cat = kFiveAces;
  } else if (high && isFlush) {
    // The high rank ranks straight flushes as it ranks straights.
    cat = kStraightFlush;
    out->rank1 = static_cast<int8_t>(high);
  } else if (quads) {
    cat = kFourOfAKind;
    out->rank1 = static_cast<int8_t>(quads);
  } else if (trips && pairLow) {
    cat = kFullHouse;
    out->rank1 = static_cast<int8_t>(trips);
  } else if (isFlush) {
    cat = kFlush;
  } else if (high) {
    cat = kStraight;
    out->rank1 = static_cast<int8_t>(high);
  } else if (trips) {
    cat = kThreeOfAKind;
    out->rank1 = static_cast<int8_t>(trips);
  } else if (pairOther) {
    cat = kTwoPair;
    // The scan went upward, so pairOther is the higher pair and has to be compared first.
    out->rank1 = static_cast<int8_t>(pairOther);
    out->rank2 = static_cast<int8_t>(pairLow);
  } else if (pairLow) {
    cat = kOnePair;
    out->rank1 = static_cast<int8_t>(pairLow);
  } else {
    cat = kHighCard;
  }
}

void PaigowAI::TwoCardValue(CardByte a, CardByte b, PaigowHandValue* out) {
  *out = PaigowHandValue{};
  const int32_t ra = CardRank(a), rb = CardRank(b);
  out->category = ra == rb ? kTwoCardPair : kTwoCardHigh;
  out->kickers[0] = static_cast<int8_t>(ra > rb ? ra : rb);
  out->kickers[1] = static_cast<int8_t>(ra > rb ? rb : ra);
}

// Answers 1 when `a` is at least as good as `b`, so an exact tie favours the first argument.
int32_t PaigowAI::CompareTwoCard(const PaigowHandValue& a, const PaigowHandValue& b) {
  if (a.category != b.category) return a.category > b.category ? 1 : 0;
  if (a.category == kTwoCardPair) return a.kickers[0] >= b.kickers[0] ? 1 : 0;
  if (a.kickers[0] != b.kickers[0]) return a.kickers[0] > b.kickers[0] ? 1 : 0;
  return a.kickers[1] >= b.kickers[1] ? 1 : 0;
}

namespace {

int32_t CompareKickers(const PaigowHandValue& a, const PaigowHandValue& b) {
  for (int32_t i = 0; i < 5; ++i) {
    if (a.kickers[i] != b.kickers[i]) return a.kickers[i] > b.kickers[i] ? 1 : 0;
  }
  return 1;
}

}  // namespace

int32_t PaigowAI::CompareFiveCard(const PaigowHandValue& a, const PaigowHandValue& b) const {
  if (a.category != b.category) return a.category > b.category ? 1 : 0;
  switch (a.category) {
    case kHighCard:
    case kFlush:
      return CompareKickers(a, b);
    case kOnePair:
      if (a.rank1 != b.rank1) return a.rank1 > b.rank1 ? 1 : 0;
      return CompareKickers(a, b);
    case kTwoPair:
      if (a.rank1 != b.rank1) return a.rank1 > b.rank1 ? 1 : 0;
      if (a.rank2 != b.rank2) return a.rank2 > b.rank2 ? 1 : 0;
      return CompareKickers(a, b);
    case kThreeOfAKind:
    case kFullHouse:
    case kFourOfAKind:
      // Strict, so equal ranks answer 0. Two hands from one deck cannot share such a rank: that
      // would take six cards of it, and the largest group is five.
      return a.rank1 > b.rank1 ? 1 : 0;
    case kStraight:
    case kStraightFlush: {
      if (a.rank1 == b.rank1) return 1;
      if (secondHighestWheel_) {
        // The wheel ranks just below the ace-high straight.
        const auto order = [](int32_t r) { return r == 5 ? 27 : 2 * r; };
        // Doubling leaves an odd slot for the wheel: king-high gives 26, the wheel 27 and ace-high
        // 28. Without the flag the wheel's 5 is the lowest straight.
        return order(a.rank1) > order(b.rank1) ? 1 : 0;
      }
      return a.rank1 > b.rank1 ? 1 : 0;
    }
    default:
      return 0;
  }
}

// Answers 1 when the two-card hand does not outrank the five-card hand, ties included.
int32_t PaigowAI::IsLegalSplit(const CardByte* cards, CardByte low1, CardByte low2) {
  PaigowHandValue two, five;
  TwoCardValue(low1, low2, &two);
  FiveCardValue(cards, low1, low2, &five);
  // Two cards make a pair at best, so two pair or better behind them passes without a closer look.
  if (five.category >= kTwoPair) return 1;
  if (five.category != two.category) return five.category > two.category ? 1 : 0;
  if (five.category == kHighCard) {
    if (two.kickers[0] != five.kickers[0]) return two.kickers[0] < five.kickers[0] ? 1 : 0;
    return two.kickers[1] <= five.kickers[1] ? 1 : 0;
  }
  return two.kickers[0] <= five.rank1 ? 1 : 0;
}

}  // namespace paigow
