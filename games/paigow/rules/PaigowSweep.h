#pragma once
// The exhaustive check of the house way: every seven-card holding of the
// 53-card deck is set, and each split is checked (two distinct cards of the
// holding, a legal split, a hand type in 0..72). The work is spread over
// threads; the holdings are numbered by their two lowest deck indices.

#include <cstdint>

#include "games/paigow/rules/PaigowAI.h"

namespace paigow {

/// What went wrong with one holding's split (0 = nothing).
enum HoldingFault : uint32_t {
  kFaultNone = 0,
  kFaultNotInHolding = 1,  // a two-card byte is no card of the holding
  kFaultSameCard = 2,      // both two-card bytes are the same card
  kFaultIllegal = 4,       // the two-card hand beats the five-card hand
  kFaultHandType = 8,      // the hand type lies outside 0..72
};

/// Sets `cards` (hand order) by the house way and checks the split.
uint32_t CheckHolding(PaigowAI& ai, const CardByte* cards, int32_t* handType);

struct SweepReport {
  int64_t holdings = 0;
  int64_t faulty = 0;
  int64_t faults[4] = {};  // by fault bit: not in holding, same card, illegal, hand type
  int64_t typeCounts[kHandTypeCount] = {};
  int64_t faultsByType[kHandTypeCount] = {};
  /// The first faulty holdings found (hand order), for the report.
  static constexpr int32_t kExamples = 8;
  int32_t exampleCount = 0;
  CardByte examples[kExamples][kHoldingSize] = {};
  CardByte exampleSplit[kExamples][2] = {};
  int32_t exampleType[kExamples] = {};
};

/// Checks every holding whose lowest deck index lies in [firstLow, lastLow]
/// (0..46 covers the deck; C(53, 7) = 154,143,080 holdings), or, with
/// `sampleEvery` above 1, every sampleEvery-th of them, on `threads` threads.
SweepReport SweepHoldings(int32_t threads, int32_t firstLow = 0, int32_t lastLow = kDeckSize - kHoldingSize,
                          int64_t sampleEvery = 1);

}  // namespace paigow
