/*
 * Rates Omaha holdings under the rule that a hand uses exactly two hole cards and three board
 * cards. The outs counters run through the ways the board can be completed, weight each by the
 * number of card combinations behind it, and sort it into nothing possible, nut hand, lesser hand
 * or possible only for others. Quads, full houses, straights and lows depend on ranks alone and
 * share ForEachCompletion, while flushes need suits and go through FlushCount. Separate routines
 * rate a finished holding against every unseen pair and describe the hole cards before the flop.
 */
#include "poker/analysis/OmahaAnalysis.h"

#include <algorithm>

#include "poker/analysis/AnalysisSupport.h"
#include "poker/eval/CardCombination.h"

namespace poker {

using analysis::RankTally;

namespace {

constexpr int kLowestLowRank = 1, kHighestLowRank = 8;

int DistinctLows(const RankTally& t) {
  int n = 0;
  // The tally must hold the ace at 1; a second copy at 14 lies outside this range and cannot be
  // counted twice.
  for (int r = kLowestLowRank; r <= kHighestLowRank; ++r) n += t.Has(r);
  return n;
}

int DistinctLowsOfEither(const RankTally& a, const RankTally& b) {
  int n = 0;
  for (int r = kLowestLowRank; r <= kHighestLowRank; ++r) n += a.Has(r) || b.Has(r);
  return n;
}

// Expects the ranks in ascending order, because the highest is passed first as the top rank.
HandValue LowOfRanks(const int r[5]) {
  const auto rank = [r](int i) { return HandRank(static_cast<uint8_t>(r[i])); };
  return HandValue(kHighCard, rank(4), rank(3), rank(2), rank(1), rank(0));
}

/// A low no better than "no qualifying low" counts as none.
HandValue Qualified(const HandValue& low) { return low >= kNoOmahaLow ? kNoOmahaLow : low; }

/// Calls visit(future, weight) for every board completion: the rank completions
/// (one card each of 5 - n distinct ranks), then for a three-card board the paired
/// ones; with a full board one completion with nothing to come. The tallies count
/// the ace at 1 and 14.
template <typename Visit>
void ForEachCompletion(const RankTally& hole, const RankTally& board, int boardCount, Visit visit) {
  if (boardCount >= 5) {
    visit(RankTally{}, 1);
    return;
  }
  // With four hole cards and a flop, 45 cards are unseen, and the weights of the unpaired and
  // paired completions together add up to 45 * 44 / 2 = 990.
  const int toCome = 5 - boardCount;
  CardCombination ranks(13, toCome);
  while (ranks.Next()) {
    RankTally future;
    int32_t weight = 1;
    for (int i = 0; i < toCome && weight > 0; ++i) {
      const int r = ranks.Get(i) + 1;  // ace 1 .. king 13
      future.count[r] = 1;
      // Copies held or on the board cannot come again. If a rank has none left, the weight drops
      // to 0 and the half-filled completion is skipped below.
      const int available = 4 - hole.count[r] - board.count[r];
      weight = available > 0 ? weight * available : 0;
    }
    if (weight == 0) continue;
    // The ace is copied to 14 so that the sum with the board tally has it at both ends, as the
    // straight and full house tests need.
    future.count[14] = future.count[1];
    visit(future, weight);
  }
  if (boardCount != 3) return;
  // Both cards to come share a rank here, which the combinations of distinct ranks above cannot
  // produce. With three copies left there are 3 * 2 / 2 = 3 such pairs.
  for (int r = 1; r <= 13; ++r) {
    const int available = 4 - hole.count[r] - board.count[r];
    if (available < 2) continue;  // no pair of this rank left
    RankTally future;
    future.count[r] = 2;
    future.count[14] = future.count[1];
    visit(future, available * (available - 1) / 2);
  }
}

RankTally Completed(const RankTally& board, const RankTally& future) {
  RankTally c;
  for (int r = 1; r <= 14; ++r) c.count[r] = board.count[r] + future.count[r];
  return c;
}

enum class Made { kNone, kNut, kLesser, kAgainst };

void Add(Made made, int32_t weight, int32_t& none, int32_t& nut, int32_t& lesser,
         int32_t& against) {
  switch (made) {
    case Made::kNone: none += weight; break;
    case Made::kNut: nut += weight; break;
    case Made::kLesser: lesser += weight; break;
    case Made::kAgainst: against += weight; break;
  }
}

// A board pair needs both other cards in the hole, and board trips need one. The scan runs from
// the ace at 14 down and stops at the first rank that matches, so each completion adds to exactly
// one counter.
void CountQuads(const RankTally& hole, const RankTally& c, int32_t weight, OmahaOuts& outs) {
  for (int r = 14; r >= 2; --r) {
    if (c.count[r] == 2 && hole.count[r] == 2) {
      outs.quads += weight;
      return;
    }
    if (c.count[r] == 3) {
      (hole.count[r] >= 1 ? outs.quads : outs.boardTrips) += weight;
      return;
    }
  }
  outs.noQuads += weight;
}

// Tries trips t over pair p from the strongest down, so the first combination the board allows is
// the nut one and our first match is our best. On K-K-7-3-2 the nut is kings over sevens: K-7 in
// the hole makes it, while 7-7 makes sevens over kings, a lesser one.
Made FullHouseMade(const RankTally& hole, const RankTally& c) {
  bool possible = false;
  int bestT = 0, bestP = 0;
  for (int t = 14; t >= 2; --t)
    for (int p = 14; p >= 2; --p) {
      if (p == t) continue;
      // Capped at what a full house can use, so a fourth card of t or a third of p does not pass
      // for board support.
      const int bt = std::min(c.count[t], 3), bp = std::min(c.count[p], 2);
      if (bt + bp < 3) continue;  // the board does not allow t over p
      if (!possible) possible = true, bestT = t, bestP = p;
      const int ht = hole.count[t], hp = hole.count[p];
      // The last condition makes two hole cards take part; without it, trips on the board with a
      // pair beside them would count as ours.
      if (bt + ht >= 3 && hp + bp >= 2 && ht + hp >= 2)
        return t == bestT && p == bestP ? Made::kNut : Made::kLesser;
    }
  return possible ? Made::kAgainst : Made::kNone;
}

// Goes from the ace-high window down to 5-4-3-2-A, which reads the ace at 1. On 9-8-7-2-2 the best
// window is jack high; a hole with 10-6 fails there with one rank, then fills the ten-high window
// and counts as lesser.
Made StraightMade(const RankTally& hole, const RankTally& c) {
  int best = 0;
  for (int v = 14; v >= 5; --v) {
    int boardRanks = 0, holeRanks = 0, covered = 0;
    for (int q = v - 4; q <= v; ++q) {
      boardRanks += c.Has(q);
      holeRanks += hole.Has(q);
      covered += c.Has(q) || hole.Has(q);
    }
    if (boardRanks < 3) continue;  // the board does not allow this straight
    if (best == 0) best = v;
    // Three board ranks, two hole ranks and all five covered are enough to split the window into
    // two hole cards and three board cards, even when some ranks are on both sides.
    if (holeRanks >= 2 && covered == 5) return v == best ? Made::kNut : Made::kLesser;
  }
  return best != 0 ? Made::kAgainst : Made::kNone;
}

/// Card number k (0 .. 51) of the flush count: suit k / 13 in walking order, rank
/// k % 13 with 0 the ace, 1 the deuce .. 12 the king.
CardCode CardOfNumber(int k) {
  // Rank indexes start at the deuce, so the ace needs its own case and the others shift down by
  // one.
  const int r = k % 13;
  return CardCode(CardRank(static_cast<uint8_t>(r == 0 ? kRankAce.index : r - 1)),
                  kNaturalSuits[k / 13]);
}

/// The flush counters over every set of specific cards that completes the board,
/// counted by how many cards each suit receives: only the flush suit's own cards
/// decide between the nut and a lesser flush, so the other suits' cards are counted
/// by their number of combinations.
class FlushCount {
 public:
  // Keeps a reference to the caller's counters, which must outlive the object. The suit index k /
  // 13 used here must agree with SuitOrderOf in AddCard, since both address the same per-suit
  // arrays.
  FlushCount(const CardSet& hole, const CardSet& board, OmahaOuts& outs) : outs_(outs) {
    for (int k = 0; k < 52; ++k) {
      const CardCode card = CardOfNumber(k);
      if (hole.Contains(card) || board.Contains(card)) continue;
      const int suit = k / 13;
      free_[suit][freeCount_[suit]++] = static_cast<uint8_t>(card.GetRank().HighValue().value);
    }
    for (int i = 0; i < board.GetCount(); ++i) AddCard(board.GetCard(i), boardCount_, boardRanks_);
    for (int i = 0; i < hole.GetCount(); ++i) AddCard(hole.GetCard(i), holeCount_, holeRanks_);
    toCome_ = std::max(0, 5 - board.GetCount());
  }

  void Run() {
    int perSuit[4];
    Distribute(0, toCome_, perSuit);
  }

 private:
  static void AddCard(CardCode card, int* count, unsigned* ranks) {
    const int suit = analysis::SuitOrderOf(card);
    if (suit < 0) return;
    ++count[suit];
    ranks[suit] |= 1u << card.GetRank().HighValue().value;
  }

  // Multiplies before dividing so that each division is exact: for 10 over 2, r goes 1, 9, then 9
  // * 10 / 2 = 45.
  static int32_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    int32_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  }

  /// Every way of giving the cards to come to the four suits.
  void Distribute(int suit, int left, int* perSuit) {
    // The last suit takes whatever is left, so the four numbers always add up to the cards to
    // come; a split asking for more cards than that suit has is dropped.
    if (suit == 3) {
      perSuit[3] = left;
      if (left <= freeCount_[3]) CountDistribution(perSuit);
      return;
    }
    for (int k = 0; k <= left && k <= freeCount_[suit]; ++k) {
      perSuit[suit] = k;
      Distribute(suit + 1, left - k, perSuit);
    }
  }

  void CountDistribution(const int* perSuit) {
    // A completed board has five cards, so at most one suit can reach three and the first one
    // found is the only one.
    int flushSuit = -1;
    for (int s = 0; s < 4 && flushSuit < 0; ++s)
      if (boardCount_[s] + perSuit[s] >= 3) flushSuit = s;
    int32_t others = 1;  // combinations of the suits that do not decide
    for (int s = 0; s < 4; ++s)
      if (s != flushSuit) others *= Choose(freeCount_[s], perSuit[s]);
    if (flushSuit < 0) {
      outs_.noFlush += others;
      return;
    }
    // No flush for us with fewer than two suited hole cards, whichever cards of the suit arrive,
    // so they can be counted in bulk instead of listed.
    if (holeCount_[flushSuit] < 2) {
      outs_.flushAgainst += others * Choose(freeCount_[flushSuit], perSuit[flushSuit]);
      return;
    }
    EachSubset(flushSuit, 0, perSuit[flushSuit], boardRanks_[flushSuit], others);
  }

  /// The flush suit's own cards, subset by subset: the nut card is the highest of
  /// ace .. ten not on the completed board, the nine when all five are.
  void EachSubset(int suit, int from, int left, unsigned ranks, int32_t weight) {
    // With A-K-4 of the suit on the board the nut card is the queen, so a hole with Q-3 of that
    // suit adds to nutFlush and one with J-3 to flush.
    if (left == 0) {
      int nut = 9;
      for (int r = 14; r >= 10; --r)
        if (!(ranks >> r & 1)) {
          nut = r;
          break;
        }
      (holeRanks_[suit] >> nut & 1 ? outs_.nutFlush : outs_.flush) += weight;
      return;
    }
    // Starting each level after the card just taken visits every subset once, and the upper bound
    // leaves enough cards to fill the remaining places.
    for (int i = from; i <= freeCount_[suit] - left; ++i)
      EachSubset(suit, i + 1, left - 1, ranks | 1u << free_[suit][i], weight);
  }

  OmahaOuts& outs_;
  uint8_t free_[4][13];  // the unseen ranks of each suit (spades first), as high values
  int freeCount_[4] = {};
  int boardCount_[4] = {}, holeCount_[4] = {};
  unsigned boardRanks_[4] = {}, holeRanks_[4] = {};
  int toCome_ = 0;
};

}  // namespace

HandValue BestOmahaLow(const CardSet& hole, CardSet board) {
  const RankTally h = analysis::TallyLow(hole), b = analysis::TallyLow(board);
  // Needs two low ranks in the hole, three on the board and five between them; otherwise no legal
  // low exists.
  if (DistinctLows(h) < 2 || DistinctLows(b) < 3 || DistinctLowsOfEither(h, b) < 5)
    return kNoOmahaLow;
  // Ranks held on both sides wait in either until one side's quota forces a decision. Hole A-3
  // with board 3-4-6-7 takes A from the hole, 3 as shared, then 4, 6 and 7 from the board; the 7
  // fills the board's three, so the 3 becomes a hole card and the low is 7-6-4-3-A.
  int either = 0, fromHole = 0, fromBoard = 0;
  int chosen[5], n = 0;
  for (int r = kLowestLowRank; r <= kHighestLowRank && n < 5; ++r) {
    if (h.Has(r) && b.Has(r)) {
      chosen[n++] = r;
      ++either;
    } else if (h.Has(r) && fromHole < 2) {
      chosen[n++] = r;
      ++fromHole;
      while (fromHole + either >= 3) --either, ++fromBoard;
    } else if (b.Has(r) && fromBoard < 3) {
      chosen[n++] = r;
      ++fromBoard;
      while (fromBoard + either >= 4) --either, ++fromHole;
    }
  }
  return n == 5 ? LowOfRanks(chosen) : kNoOmahaLow;
}

void RateOmahaHand(const CardSet& hole, CardSet board, int32_t& losses, int32_t& ties,
                   int32_t& wins, int32_t high) {
  // The three counters add up to the number of unseen pairs: with four hole cards and a full
  // board, 43 cards remain and make 903 pairs.
  losses = ties = wins = 0;
  const HandValue ours = high ? hole.EvaluateOmahaHand(board, kHighRules)
                              : Qualified(hole.EvaluateOmahaHand(board, kAceToFiveLowRules));
  CardMask mask;
  mask.Fill();
  mask.RemoveSet(hole);
  mask.RemoveSet(board);
  CardSet pair = {CardCode(), CardCode()};
  OmahaPick pick;
  analysis::ForEachCombination(analysis::UnseenCards(mask), 2, [&](const CardCode* cards, int) {
    int cmp;  // above 0: theirs is better
    if (high) {
      const HandValue theirs =
          FindBestOmaha(cards, 2, board.Cards(), board.GetCount(), kHighRules, &pick)
              ? pick.value
              : CardSet().EvaluateHand(kHighRules);
      // For high hands the greater value wins, while for lows the smaller one does, hence the
      // reversed test below. Both lows pass through Qualified, so two hands without a low tie.
      cmp = theirs > ours ? 1 : theirs == ours ? 0 : -1;
    } else {
      pair.Clear();
      pair.Add(cards[0]);
      pair.Add(cards[1]);
      const HandValue theirs = Qualified(BestOmahaLow(pair, board));
      cmp = theirs < ours ? 1 : theirs == ours ? 0 : -1;
    }
    if (cmp > 0) {
      ++losses;
    } else if (cmp == 0) {
      ++ties;
    } else {
      ++wins;
    }
  });
}

void CountOmahaDraws(const CardSet& hole, uint16_t& straightFlops, uint16_t& pairExtra,
                     uint16_t& highPair, uint16_t& secondPair, uint16_t& highCard,
                     uint16_t& secondCard, uint16_t& suitExtra, uint16_t& suitHigh1,
                     uint16_t& suitHigh2) {
  straightFlops = pairExtra = highPair = secondPair = highCard = secondCard = 0;
  suitExtra = suitHigh1 = suitHigh2 = 0;
  const RankTally t = analysis::TallyBothEnds(hole);

  // Counts flops of three different ranks that complete a straight with two hole cards. The total
  // cannot exceed 286 * 64 = 18,304, so it fits in 16 bits.
  CardCombination flops(13, 3);
  while (flops.Next()) {
    bool chosen[15] = {};
    int weight = 1;
    for (int i = 0; i < 3; ++i) {
      const int r = flops.Get(i) + 1;
      chosen[r] = true;
      // Hole cards reduce what can flop: with J-10 held, 9-8-7 counts 4 * 4 * 4 = 64, but only 48
      // when the hole also has a nine.
      weight *= 4 - t.count[r];
    }
    chosen[14] = chosen[1];
    for (int v = 14; v >= 5; --v) {
      int inWindow = 0, fromHole = 0;
      for (int q = v - 4; q <= v; ++q) {
        if (chosen[q]) {
          ++inWindow;
        } else {
          fromHole += t.Has(q);
        }
      }
      // With three window ranks on the flop, the other two must both come from the hole. The break
      // counts a flop once even if it fits several windows.
      if (inWindow == 3 && fromHole == 2) {
        straightFlops = static_cast<uint16_t>(straightFlops + weight);
        break;
      }
    }
  }

  bool pairFound = false;
  // Stops at 2 because the ace is already met at 14. pairExtra belongs to the highest pair only, 1
  // for trips and 2 for four alike; highCard and secondCard are distinct ranks, so A-A-K-Q gives
  // 14 and 13.
  for (int r = 14; r >= 2; --r) {
    if (t.count[r] >= 2) {
      if (!pairFound) {
        pairFound = true;
        pairExtra = static_cast<uint16_t>(t.count[r] - 2);
        highPair = static_cast<uint16_t>(r);
      } else if (secondPair == 0) {
        secondPair = static_cast<uint16_t>(r);
      }
    }
    if (t.Has(r)) {
      if (highCard == 0) {
        highCard = static_cast<uint16_t>(r);
      } else if (secondCard == 0) {
        secondCard = static_cast<uint16_t>(r);
      }
    }
  }

  int suitsFound = 0;
  for (int s = 0; s < 4; ++s) {
    int n = 0, top = 0;
    for (int i = 0; i < hole.GetCount(); ++i) {
      const CardCode card = hole.GetCard(i);
      if (analysis::SuitOrderOf(card) != s) continue;
      ++n;
      top = std::max<int>(top, card.GetRank().HighValue().value);
    }
    if (n < 2) continue;
    // The last suit with two or more cards sets this value; with four hole cards, two such suits
    // hold two each and both give 0. The two suit highs follow suit order, not rank.
    suitExtra = static_cast<uint16_t>(n - 2);
    if (suitsFound == 0) suitHigh1 = static_cast<uint16_t>(top);
    if (suitsFound == 1) suitHigh2 = static_cast<uint16_t>(top);
    ++suitsFound;
  }
}

void CountOmahaHiLoDraws(const CardSet& hole, uint16_t& straightFlops, uint16_t& pairExtra,
                         uint16_t& highPair, uint16_t& secondPair, uint16_t& highCard,
                         uint16_t& secondCard, uint16_t& suitExtra, uint16_t& suitHigh1,
                         uint16_t& suitHigh2, uint16_t& lowCount, uint16_t& lowest,
                         uint16_t& secondLowest) {
  CountOmahaDraws(hole, straightFlops, pairExtra, highPair, secondPair, highCard, secondCard,
                  suitExtra, suitHigh1, suitHigh2);
  lowCount = lowest = secondLowest = 0;
  const RankTally t = analysis::TallyLow(hole);
  for (int r = kLowestLowRank; r <= kHighestLowRank; ++r) {
    if (!t.Has(r)) continue;
    ++lowCount;
    if (lowest == 0) {
      lowest = static_cast<uint16_t>(r);
    } else if (secondLowest == 0) {
      secondLowest = static_cast<uint16_t>(r);
    }
  }
  // One low rank cannot make a low, so it is reported as none; secondLowest is still 0 at this
  // point.
  if (lowCount < 2) lowCount = lowest = 0;
}

OmahaOuts CountOmahaOuts(const CardSet& hole, const CardSet& board) {
  OmahaOuts outs;
  const RankTally h = analysis::TallyBothEnds(hole), b = analysis::TallyBothEnds(board);
  // Every completion adds its weight to one quads, one full house and one straight counter, so
  // each of these groups sums to the same total.
  ForEachCompletion(h, b, board.GetCount(), [&](const RankTally& future, int32_t weight) {
    const RankTally c = Completed(b, future);
    CountQuads(h, c, weight, outs);
    Add(FullHouseMade(h, c), weight, outs.noFullHouse, outs.nutFullHouse, outs.fullHouse,
        outs.fullHouseAgainst);
    Add(StraightMade(h, c), weight, outs.noStraight, outs.nutStraight, outs.straight,
        outs.straightAgainst);
  });
  // Suits are not known to the rank completions, so the flush counters are filled by a separate
  // pass over actual unseen cards.
  FlushCount(hole, board, outs).Run();
  return outs;
}

void CountOmahaOuts(const CardSet& hole, CardSet board, int32_t& noQuads, int32_t& quads,
                    int32_t& boardTrips, int32_t& noFullHouse, int32_t& nutFullHouse,
                    int32_t& fullHouse, int32_t& fullHouseAgainst, int32_t& noFlush,
                    int32_t& nutFlush, int32_t& flush, int32_t& flushAgainst, int32_t& noStraight,
                    int32_t& nutStraight, int32_t& straight, int32_t& straightAgainst) {
  const OmahaOuts o = CountOmahaOuts(hole, board);
  noQuads = o.noQuads, quads = o.quads, boardTrips = o.boardTrips;
  noFullHouse = o.noFullHouse, nutFullHouse = o.nutFullHouse, fullHouse = o.fullHouse;
  fullHouseAgainst = o.fullHouseAgainst;
  noFlush = o.noFlush, nutFlush = o.nutFlush, flush = o.flush, flushAgainst = o.flushAgainst;
  noStraight = o.noStraight, nutStraight = o.nutStraight, straight = o.straight;
  straightAgainst = o.straightAgainst;
}

OmahaLowOuts CountOmahaLowOuts(const CardSet& hole, const CardSet& board) {
  OmahaLowOuts outs;
  const RankTally h = analysis::TallyBothEnds(hole), b = analysis::TallyBothEnds(board);
  ForEachCompletion(h, b, board.GetCount(), [&](const RankTally& future, int32_t weight) {
    const RankTally c = Completed(b, future);
    // Fewer than three low ranks on the finished board rule out a low for everybody. The next test
    // covers boards that allow one which our hole cards cannot make.
    if (DistinctLows(c) < 3) {
      outs.noLow += weight;
      return;
    }
    if (DistinctLowsOfEither(h, c) < 5 || DistinctLows(h) < 2) {
      outs.lowAgainst += weight;
      return;
    }
    // The best low the board allows: every low rank on it, and up to two others.
    int chosen = 0, others = 0, inHole = 0;
    // On 3-6-8-Q-K the walk takes A and 2 as the two ranks off the board, skips 4, 5 and 7, and
    // ends with A-2-3-6-8. A hole with A-2 holds two of them and counts as nutLow, one with A-4
    // holds one and counts as low.
    for (int r = 1; r <= 13 && chosen < 5; ++r) {
      if (!c.Has(r)) {
        if (others == 2) continue;
        ++others;
      }
      ++chosen;
      inHole += h.Has(r);
    }
    (inHole >= 2 ? outs.nutLow : outs.low) += weight;
  });
  return outs;
}

void CountOmahaHiLoOuts(const CardSet& hole, CardSet board, int32_t& noLow, int32_t& nutLow,
                        int32_t& low, int32_t& lowAgainst, int32_t& noQuads, int32_t& quads,
                        int32_t& boardTrips, int32_t& noFullHouse, int32_t& nutFullHouse,
                        int32_t& fullHouse, int32_t& fullHouseAgainst, int32_t& noFlush,
                        int32_t& nutFlush, int32_t& flush, int32_t& flushAgainst,
                        int32_t& noStraight, int32_t& nutStraight, int32_t& straight,
                        int32_t& straightAgainst) {
  // The high and low counts come from independent passes, so one completion can add to counters on
  // both sides.
  CountOmahaOuts(hole, board, noQuads, quads, boardTrips, noFullHouse, nutFullHouse, fullHouse,
                 fullHouseAgainst, noFlush, nutFlush, flush, flushAgainst, noStraight, nutStraight,
                 straight, straightAgainst);
  const OmahaLowOuts o = CountOmahaLowOuts(hole, board);
  noLow = o.noLow, nutLow = o.nutLow, low = o.low, lowAgainst = o.lowAgainst;
}

}  // namespace poker
