#include "poker/eval/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "poker/eval/CardSet.h"
#include "poker/eval/HandKey.h"
#include "poker/eval/HandTables.h"

namespace poker {

namespace {

bool Better(const HandRules& rules, const HandValue& a, const HandValue& b) {
  return rules.High() ? a > b : a < b;
}

HandValue StartValue(const HandRules& rules) {
  return rules.High() ? kWorstHighValue : kWorstLowValue;
}

/// Calls visit(positions, counts) for every five-card subset of `count` cards in
/// `CardCombination` order, with the subset's summary word.
template <typename Visit>
void ForEachFive(const CardCode* cards, int count, Visit visit) {
  constexpr int kOnStack = 16;
  uint64_t onStack[kOnStack];
  std::vector<uint64_t> onHeap;
  uint64_t* c = onStack;
  if (count > kOnStack) c = (onHeap.resize(count), onHeap.data());
  for (int i = 0; i < count; ++i) c[i] = tables::kCardCounts[cards[i].code];
  int p[5];
  for (p[0] = 0; p[0] < count - 4; ++p[0])
    for (p[1] = p[0] + 1; p[1] < count - 3; ++p[1])
      for (p[2] = p[1] + 1; p[2] < count - 2; ++p[2]) {
        const uint64_t three = c[p[0]] + c[p[1]] + c[p[2]];
        for (p[3] = p[2] + 1; p[3] < count - 1; ++p[3])
          for (p[4] = p[3] + 1; p[4] < count; ++p[4])
            visit(static_cast<const int*>(p), three + c[p[3]] + c[p[4]]);
      }
}

/// Evaluates five-card hands picked from a larger one: straight from the tables
/// when the larger hand is natural and holds no card twice, and the five hold no
/// flush suit; the long way otherwise.
class FiveCardPicker {
 public:
  FiveCardPicker(const CardCode* cards, int count, const HandRules& rules)
      : cards_(cards), rules_(rules) {
    if (tables::HasTables(rules) && tables::AllDistinctNatural(cards, count)) {
      const tables::RuleTables& t = tables::TablesFor(rules);
      five_ = t.bySize[5];
      quick_ = true;
      flushes_ = t.flushValues != nullptr;
    }
  }

  HandValue Evaluate(const int* p, uint64_t counts) const {
    if (quick_ && !(flushes_ && tables::FlushSuit(counts) >= 0))
      return HandValue::FromPacked(five_.Value(counts & tables::kRankCountsMask));
    const CardCode five[5] = {cards_[p[0]], cards_[p[1]], cards_[p[2]], cards_[p[3]], cards_[p[4]]};
    return EvaluateCards(five, 5, rules_);
  }

 private:
  const CardCode* cards_;
  const HandRules rules_;
  tables::SizeTable five_;
  bool quick_ = false;
  bool flushes_ = false;
};

/// A low hand of more than five cards is its lowest five-card subset.
HandValue LowestFive(const CardCode* cards, int count, const HandRules& rules) {
  HandValue best = kWorstLowValue;
  const FiveCardPicker picker(cards, count, rules);
  ForEachFive(cards, count, [&](const int* p, uint64_t counts) {
    best = std::min(best, picker.Evaluate(p, counts));
  });
  return best;
}

/// Everything that the short road of EvaluateCards does not take: building the
/// tables, flushes, wild cards, cards held twice, larger hands.
[[gnu::noinline]] HandValue EvaluateCardsFully(const CardCode* cards, int count,
                                               const HandRules& rules) {
  if (count > 0 && count <= tables::kMaxTableCards && tables::HasTables(rules)) {
    const uint64_t counts = tables::SumCounts(cards, count);
    if (tables::CountsUsable(counts)) {
      const uint32_t value = tables::LookUp(tables::TablesFor(rules), counts, count, [&](int suit) {
        return tables::SuitRanks(cards, count, suit);
      });
      if (value != 0) return HandValue::FromPacked(value);
    }
  }
  if (!rules.High() && count > 5) return LowestFive(cards, count, rules);
  return detail::EvaluateBySteps(cards, count, rules);
}

}  // namespace

TAVLO_EVAL_OUT_OF_LINE uint32_t detail::PackedValueOfCards(const CardCode* cards, int count, const HandRules& rules) {
  // The short road of the rule sets whose tables are built on first use: a
  // natural hand of up to seven cards without a flush by the rank counts of its
  // size (which also tell cards that are no natural cards and five of a rank).
  if (static_cast<unsigned>(count - 1) < tables::kMaxTableCards && tables::HasTables(rules)) {
    const tables::RuleTables* t =
        tables::g_builtTables[rules.Bits()].load(std::memory_order_acquire);
    if (t != nullptr) {
      const uint64_t counts = tables::SumCounts(cards, count);
      if (tables::CountsUsable(counts) &&
          (t->flushValues == nullptr || tables::FlushSuit(counts) < 0))
        return t->bySize[count].Value(counts & tables::kRankCountsMask);
    }
  }
  return EvaluateCardsFully(cards, count, rules).Packed();
}

const KeyTables* NaturalEvaluator::TablesOf(const HandRules& rules) {
  return tables::HasTables(rules) ? &tables::TablesFor(rules).keys : nullptr;
}

void PrepareTables(const HandRules& rules) {
  if (tables::HasTables(rules)) tables::TablesFor(rules);
}

int FindBestFive(const CardCode* cards, int count, const HandRules& rules, int best[5]) {
  HandValue bestValue = StartValue(rules);
  int found = 0;
  const FiveCardPicker picker(cards, count, rules);
  ForEachFive(cards, count, [&](const int* p, uint64_t counts) {
    const HandValue v = picker.Evaluate(p, counts);
    if (!Better(rules, v, bestValue)) return;
    bestValue = v;
    std::copy(p, p + 5, best);
    found = 1;
  });
  return found;
}

namespace {

/// Some cards of a hand (an Omaha hole pair or board triple) with their summary.
struct Part {
  uint64_t counts;
  int16_t positions[3];
  uint8_t suit;  // bit 1 << suit (clubs 0 .. spades 3) when all its cards share one suit
};

/// Bit 1 << suit (clubs 0 .. spades 3) of each natural card, 0 for any other code.
constexpr std::array<uint8_t, 256> kSuitBits = [] {
  std::array<uint8_t, 256> bits{};
  for (int code = 0; code < 256; ++code) {
    const CardCode card = CardCode::FromByte(static_cast<uint8_t>(code));
    if (card.IsNatural()) bits[code] = static_cast<uint8_t>(1u << ((code >> 4) - 1));
  }
  return bits;
}();

/// The hole pairs, or the board triples (the whole board when it holds three cards
/// or fewer), in `CardCombination` order; at most eight cards. Returns the number
/// of parts.
int CollectParts(const CardCode* cards, int count, int k, Part* parts) {
  uint64_t counts[8];
  uint8_t suits[8];
  for (int i = 0; i < count; ++i) {
    counts[i] = tables::kCardCounts[cards[i].code];
    suits[i] = kSuitBits[cards[i].code];
  }
  auto at = [](int i) { return static_cast<int16_t>(i); };
  int n = 0;
  if (k == 2) {
    for (int a = 0; a < count; ++a)
      for (int b = a + 1; b < count; ++b)
        parts[n++] = Part{counts[a] + counts[b], {at(a), at(b), -1},
                          static_cast<uint8_t>(suits[a] & suits[b])};
  } else if (k == 3 && count > 3) {
    for (int a = 0; a < count; ++a)
      for (int b = a + 1; b < count; ++b)
        for (int c = b + 1; c < count; ++c)
          parts[n++] = Part{counts[a] + counts[b] + counts[c], {at(a), at(b), at(c)},
                            static_cast<uint8_t>(suits[a] & suits[b] & suits[c])};
  } else {
    Part& all = parts[n++];
    all = Part{0, {-1, -1, -1}, 0x0F};
    for (int i = 0; i < count; ++i) {
      all.counts += counts[i];
      all.positions[i] = at(i);
      all.suit &= suits[i];
    }
  }
  return n;
}

/// An Omaha search over hole pairs and board parts: the first strictly best
/// candidate, as (pair, part) indexes; false when none beats the starting value.
class OmahaSearch {
 public:
  OmahaSearch(const CardCode* hole, int holeCount, const CardCode* board, int boardCount,
              const HandRules& rules)
      : hole_(hole), board_(board), boardUsed_(std::min(boardCount, 3)), rules_(rules) {
    // With all cards natural and none held twice every candidate can be looked up
    // unchecked, but for the flushes: a suited pair with a triple of its suit.
    CardCode all[16];  // both hold at most eight cards here
    std::copy(hole, hole + holeCount, all);
    std::copy(board, board + boardCount, all + holeCount);
    natural_ = tables::AllDistinctNatural(all, holeCount + boardCount);
  }

  bool Run(const Part* pairs, int pairCount, const Part* parts, int partCount) {
    const tables::RuleTables* t = tables::HasTables(rules_) ? &tables::TablesFor(rules_) : nullptr;
    if (t != nullptr && boardUsed_ == 3 && pairCount * partCount <= kMostQuickCandidates) {
      const bool high = rules_.High();
      if (natural_)
        return high ? WithTables<true, false>(*t, pairs, pairCount, parts, partCount)
                    : WithTables<false, false>(*t, pairs, pairCount, parts, partCount);
      return high ? WithTables<true, true>(*t, pairs, pairCount, parts, partCount)
                  : WithTables<false, true>(*t, pairs, pairCount, parts, partCount);
    }
    for (int i = 0; i < pairCount; ++i)
      for (int j = 0; j < partCount; ++j) Consider(Candidate(pairs[i], parts[j]), i, j);
    return found_;
  }

  int pair = -1, part = -1;
  HandValue value;

 private:
  static constexpr int kMostQuickCandidates = 28 * 56;  // eight hole cards, eight on the board

  HandValue Candidate(const Part& p, const Part& q) const {
    CardCode cards[5] = {hole_[p.positions[0]], hole_[p.positions[1]]};
    for (int k = 0; k < boardUsed_; ++k) cards[2 + k] = board_[q.positions[k]];
    return EvaluateCards(cards, 2 + boardUsed_, rules_);
  }

  void Consider(const HandValue& v, int i, int j) {
    if (found_ ? !Better(rules_, v, value) : !Better(rules_, v, StartValue(rules_))) return;
    value = v;
    pair = i;
    part = j;
    found_ = true;
  }

  /// Five-card candidates looked up straight in the tables; only the rare ones
  /// (a flush, wild cards, five of a rank) go the long way. First every
  /// value, then the first best: short loops keep the lookup in registers.
  template <bool kHigh, bool kCheckEach>
  bool WithTables(const tables::RuleTables& t, const Part* pairs, int pairCount, const Part* parts,
                  int partCount) {
    uint32_t values[kMostQuickCandidates];
    const tables::SizeTable five = t.bySize[5];
    const bool flushes = t.flushValues != nullptr;
    int n = 0;
    for (int i = 0; i < pairCount; ++i) {
      for (int j = 0; j < partCount; ++j) {
        const uint64_t counts = pairs[i].counts + parts[j].counts;
        const bool quick = kCheckEach ? tables::CountsUsable(counts) &&
                                            !(flushes && tables::FlushSuit(counts) >= 0)
                                      : !(flushes && (pairs[i].suit & parts[j].suit));
        values[n++] = quick ? five.Value(counts & tables::kRankCountsMask) : 0;
      }
    }
    uint32_t best = StartValue(rules_).Packed();
    int bestAt = -1;
    for (int k = 0; k < n; ++k) {
      if (values[k] == 0) values[k] = Candidate(pairs[k / partCount], parts[k % partCount]).Packed();
      const bool better = kHigh ? values[k] > best : values[k] < best;
      best = better ? values[k] : best;
      bestAt = better ? k : bestAt;
    }
    if (bestAt < 0) return false;
    value = HandValue::FromPacked(best);
    pair = bestAt / partCount;
    part = bestAt % partCount;
    return found_ = true;
  }

  const CardCode* hole_;
  const CardCode* board_;
  const int boardUsed_;
  const HandRules rules_;
  bool natural_ = false;  // every card natural, none held twice
  bool found_ = false;
};

/// Omaha hands of any size, each candidate made and evaluated as it comes.
int FindBestOmahaOneByOne(const CardCode* hole, int holeCount, const CardCode* board,
                          int boardCount, const HandRules& rules, OmahaPick* pick) {
  const int boardUsed = std::min(boardCount, 3);
  int found = 0;
  auto consider = [&](int a, int b, int c, int d, int e) {
    CardCode cards[5] = {hole[a], hole[b]};
    const int at[3] = {c, d, e};
    for (int k = 0; k < boardUsed; ++k) cards[2 + k] = board[at[k]];
    const HandValue v = EvaluateCards(cards, 2 + boardUsed, rules);
    if (!Better(rules, v, found ? pick->value : StartValue(rules))) return;
    *pick = OmahaPick{{a, b}, {boardUsed > 0 ? c : -1, boardUsed > 1 ? d : -1, boardUsed > 2 ? e : -1},
                      boardUsed, v};
    found = 1;
  };
  for (int a = 0; a < holeCount; ++a)
    for (int b = a + 1; b < holeCount; ++b) {
      if (boardCount <= 3) {
        consider(a, b, 0, 1, 2);
        continue;
      }
      for (int c = 0; c < boardCount; ++c)
        for (int d = c + 1; d < boardCount; ++d)
          for (int e = d + 1; e < boardCount; ++e) consider(a, b, c, d, e);
    }
  return found;
}

}  // namespace

int FindBestOmaha(const CardCode* hole, int holeCount, const CardCode* board, int boardCount,
                  const HandRules& rules, OmahaPick* pick) {
  constexpr int kMostCards = 8;  // 28 hole pairs, 56 board triples
  if (holeCount > kMostCards || boardCount > kMostCards)
    return FindBestOmahaOneByOne(hole, holeCount, board, boardCount, rules, pick);
  const int boardUsed = std::min(boardCount, 3);  // the whole board when it is small
  Part pairs[28], parts[56];
  const int pairCount = CollectParts(hole, holeCount, 2, pairs);
  const int partCount = CollectParts(board, boardCount, boardUsed, parts);

  OmahaSearch search(hole, holeCount, board, boardCount, rules);
  if (!search.Run(pairs, pairCount, parts, partCount)) return 0;
  pick->hole[0] = pairs[search.pair].positions[0];
  pick->hole[1] = pairs[search.pair].positions[1];
  for (int k = 0; k < 3; ++k) pick->board[k] = parts[search.part].positions[k];
  pick->boardCount = boardUsed;
  pick->value = search.value;
  return 1;
}

// --- the operations of CardSet that search for the best hand ---------------------

CardSet CardSet::BestOmahaCards(const CardSet& board, const HandRules& rules) const {
  CardSet best;
  OmahaPick pick;
  if (FindBestOmaha(Cards(), count_, board.Cards(), board.count_, rules, &pick)) {
    best.Add(GetCard(pick.hole[0]));
    best.Add(GetCard(pick.hole[1]));
    for (int k = 0; k < pick.boardCount; ++k) best.Add(board.GetCard(pick.board[k]));
  }
  return best;
}

HandValue CardSet::EvaluateOmahaHand(const CardSet& board, const HandRules& rules) const {
  OmahaPick pick;
  if (FindBestOmaha(Cards(), count_, board.Cards(), board.count_, rules, &pick)) return pick.value;
  return CardSet().EvaluateHand(rules);  // no candidate: the value of the empty best hand
}

}  // namespace poker
