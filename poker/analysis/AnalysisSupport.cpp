/*
 * Builds the small counts and checks that the hand analyses work from, each in one pass over an
 * array or a set. The rank tallies skip whatever RankIndexOf rejects and differ in the end or ends
 * at which a card counts; the suit tally skips cards for which SuitOrderOf finds no natural suit.
 */
#include "poker/analysis/AnalysisSupport.h"

namespace poker::analysis {

// Repeats are caught by collecting each card's mask bit in seen. On failure, or with more than
// seven cards, key stays as passed.
bool NaturalAndDistinct(const CardCode* cards, int count, HandKey* key) {
  HandKey k;
  uint64_t seen = 0;
  for (int i = 0; i < count; ++i) {
    const uint64_t bit = HandKey::kCards[cards[i].code].mask;
    if (!cards[i].IsNatural() || (seen & bit) != 0) return false;
    seen |= bit;
    if (i < 7) k.Add(cards[i]);
  }
  if (count <= 7) *key = k;
  return true;
}

RankTally TallyHighWithLowAce(const CardSet& set) {
  RankTally t;
  for (int i = 0; i < set.GetCount(); ++i) {
    const int index = RankIndexOf(set.GetCard(i));
    if (index < 0) continue;
    ++t.count[CardRank(static_cast<uint8_t>(index)).HighValue().value];
    if (index == kRankAce.index) ++t.count[kHandRankLowAce.value];
  }
  return t;
}

RankTally TallyLow(const CardSet& set) {
  RankTally t;
  for (int i = 0; i < set.GetCount(); ++i) {
    const int index = RankIndexOf(set.GetCard(i));
    if (index >= 0) ++t.count[CardRank(static_cast<uint8_t>(index)).LowValue().value];
  }
  return t;
}

RankTally TallyBothEnds(const CardSet& set) {
  RankTally t;
  for (int i = 0; i < set.GetCount(); ++i) {
    const int index = RankIndexOf(set.GetCard(i));
    if (index < 0) continue;
    const CardRank rank(static_cast<uint8_t>(index));
    ++t.count[rank.LowValue().value];
    // The comparison keeps a card whose two values agree from counting twice; a fully wild card
    // differs (13 and 14) and counts at both.
    if (rank.HighValue() != rank.LowValue()) ++t.count[rank.HighValue().value];
  }
  return t;
}

int SuitTally::Largest() const {
  int most = 0;
  for (int n : count) most = n > most ? n : most;
  return most;
}

int SuitTally::Used() const {
  int used = 0;
  for (int n : count) used += n > 0;
  return used;
}

// The match is exact: with counts 3, 0, 0, 2, asking for 2 gives index 3 and asking for 1 gives
// -1.
int SuitTally::FirstWith(int n) const {
  for (int s = 0; s < 4; ++s)
    if (count[s] == n) return s;
  return -1;
}

int SuitOrderOf(CardCode card) {
  if (!card.IsNatural()) return -1;
  for (int s = 0; s < 4; ++s)
    if (card.GetSuit() == kNaturalSuits[s]) return s;
  return -1;
}

SuitTally TallySuits(const CardSet& set) {
  SuitTally t;
  for (int i = 0; i < set.GetCount(); ++i)
    if (const int s = SuitOrderOf(set.GetCard(i)); s >= 0) ++t.count[s];
  return t;
}

}  // namespace poker::analysis
