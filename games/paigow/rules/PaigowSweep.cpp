// The exhaustive check of the house way over every seven-card holding.

#include "games/paigow/rules/PaigowSweep.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "games/paigow/rules/PaigowSettlement.h"

namespace paigow {

// Returns a mask in which several fault bits can be set together. The hand type is handed back
// even when it is out of range, so callers must check it before using it as an index.
uint32_t CheckHolding(PaigowAI& ai, const CardByte* cards, int32_t* handType) {
  CardByte low1 = kNoCard, low2 = kNoCard;
  const int32_t type = ai.SetHand(cards, &low1, &low2);
  *handType = type;
  uint32_t fault = kFaultNone;
  bool in1 = false, in2 = false;
  for (int32_t i = 0; i < kHoldingSize; ++i) {
    in1 = in1 || cards[i] == low1;
    in2 = in2 || cards[i] == low2;
  }
  if (!in1 || !in2) fault |= kFaultNotInHolding;
  if (low1 == low2) fault |= kFaultSameCard;
  // Legality is asked only about two different cards from the holding; otherwise the earlier bits
  // already tell why the split failed.
  if (fault == kFaultNone && ai.IsLegalSplit(cards, low1, low2) != 1) fault |= kFaultIllegal;
  if (type < 0 || type >= kHandTypeCount) fault |= kFaultHandType;
  return fault;
}

namespace {

// One per thread. The AI keeps the analysed holding in its members, so sharing one between threads
// would mix up their results; separate reports also need no lock.
struct Worker {
  SweepReport report;
  PaigowAI ai;
};

/// Every holding whose lowest two deck indices are a < b.
void SweepPair(Worker& w, int32_t a, int32_t b, int64_t sampleEvery, int64_t* serial) {
  CardByte deck[kDeckSize];
  for (int32_t i = 0; i < kDeckSize; ++i) deck[i] = DeckCard(i);
  CardByte raw[kHoldingSize], hand[kHoldingSize];
  raw[0] = deck[a];
  raw[1] = deck[b];
  // Each index starts above the one before, so a set of seven cards comes up once and not in its
  // other orders.
  for (int32_t c = b + 1; c < kDeckSize; ++c) {
    raw[2] = deck[c];
    for (int32_t d = c + 1; d < kDeckSize; ++d) {
      raw[3] = deck[d];
      for (int32_t e = d + 1; e < kDeckSize; ++e) {
        raw[4] = deck[e];
        for (int32_t f = e + 1; f < kDeckSize; ++f) {
          raw[5] = deck[f];
          for (int32_t g = f + 1; g < kDeckSize; ++g) {
            // The serial counts skipped holdings too: from 0 with a sample of 100, holdings 0, 100
            // and 200 are checked. A sampleEvery of 1 or less checks all of them.
            if (sampleEvery > 1 && (*serial)++ % sampleEvery != 0) continue;
            raw[6] = deck[g];
            // Deck order is not hand order, and the AI's position searches depend on equal ranks
            // being neighbours.
            ToHandOrder(raw, hand);
            int32_t type = -1;
            const uint32_t fault = CheckHolding(w.ai, hand, &type);
            SweepReport& r = w.report;
            ++r.holdings;
            if (type >= 0 && type < kHandTypeCount) ++r.typeCounts[type];
            if (fault == kFaultNone) continue;
            ++r.faulty;
            // A holding counts once in faulty but once per bit here, so these four counters can
            // add up to more than faulty.
            for (int32_t bit = 0; bit < 4; ++bit) {
              if (fault & (1u << bit)) ++r.faults[bit];
            }
            if (type >= 0 && type < kHandTypeCount) ++r.faultsByType[type];
            bool seenType = false;
            // Keeps the first faulty holding of each type, so one frequent fault cannot fill all
            // the example places.
            for (int32_t i = 0; i < r.exampleCount; ++i) seenType = seenType || r.exampleType[i] == type;
            if (!seenType && r.exampleCount < SweepReport::kExamples) {
              std::copy(hand, hand + kHoldingSize, r.examples[r.exampleCount]);
              CardByte l1 = kNoCard, l2 = kNoCard;
              // CheckHolding does not return the split, so the hand is set again to record it.
              w.ai.SetHand(hand, &l1, &l2);
              r.exampleSplit[r.exampleCount][0] = l1;
              r.exampleSplit[r.exampleCount][1] = l2;
              r.exampleType[r.exampleCount] = type;
              ++r.exampleCount;
            }
          }
        }
      }
    }
  }
}

}  // namespace

SweepReport SweepHoldings(int32_t threads, int32_t firstLow, int32_t lastLow, int64_t sampleEvery) {
  if (threads < 1) threads = 1;
  firstLow = std::max(firstLow, 0);
  // The lowest index needs six higher ones in the deck. A range left empty by the clamping gives
  // no work items and a report of zeros.
  lastLow = std::min(lastLow, kDeckSize - kHoldingSize);
  // The work items: (a, b) pairs, handed out one at a time.
  std::vector<std::pair<int32_t, int32_t>> items;
  for (int32_t a = firstLow; a <= lastLow; ++a) {
    // Five indices must still fit above b, so it may go one further than a.
    for (int32_t b = a + 1; b <= kDeckSize - (kHoldingSize - 1); ++b) items.emplace_back(a, b);
  }
  std::atomic<size_t> next{0};
  // Sized before any thread starts, because the threads hold references to elements that must not
  // move.
  std::vector<Worker> workers(static_cast<size_t>(threads));
  std::vector<std::thread> pool;
  for (int32_t t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      Worker& w = workers[static_cast<size_t>(t)];
      int64_t serial = t;  // the sample's phase differs per thread, its rate does not
      // The atomic increment gives an index to one thread only. Pairs with low indices have far
      // more holdings, so taking the next pair when free spreads the load better than fixed
      // shares. Which thread gets a pair varies between runs, and with it the sampled holdings.
      for (size_t i = next++; i < items.size(); i = next++) SweepPair(w, items[i].first, items[i].second, sampleEvery, &serial);
    });
  }
  // The reports are plain data, so they may be read only after their threads have finished.
  for (std::thread& th : pool) th.join();
  SweepReport total;
  for (const Worker& w : workers) {
    const SweepReport& r = w.report;
    total.holdings += r.holdings;
    total.faulty += r.faulty;
    for (int32_t i = 0; i < 4; ++i) total.faults[i] += r.faults[i];
    for (int32_t i = 0; i < kHandTypeCount; ++i) {
      total.typeCounts[i] += r.typeCounts[i];
      total.faultsByType[i] += r.faultsByType[i];
    }
    // Examples are taken in worker order until the places are full. The limit of one per type
    // holds within a worker, so the total can show a type more than once.
    for (int32_t i = 0; i < r.exampleCount && total.exampleCount < SweepReport::kExamples; ++i) {
      std::copy(r.examples[i], r.examples[i] + kHoldingSize, total.examples[total.exampleCount]);
      total.exampleSplit[total.exampleCount][0] = r.exampleSplit[i][0];
      total.exampleSplit[total.exampleCount][1] = r.exampleSplit[i][1];
      total.exampleType[total.exampleCount] = r.exampleType[i];
      ++total.exampleCount;
    }
  }
  return total;
}

}  // namespace paigow
