#pragma once
// Evaluation of a run of card codes into a `HandValue` under a set of rule flags.
// `CardSet`'s evaluation operations call these; the analysis routines may call them
// directly on card arrays of their own.

#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandValue.h"

namespace poker {

/// The seven rule flags of every evaluation, in their order; any non-zero value
/// turns a flag on. Held as one bit per flag.
class HandRules {
 public:
  enum Flag : uint8_t {
    kHigh = 1,               // best high hand; off: best low hand (smaller is better)
    kAceHigh = 2,            // a natural ace counts 14
    kAceLow = 4,             // a natural ace counts 1
    kStraightsFlushes = 8,   // straights and flushes are recognised
    kFourFlush = 16,         // four of a suit make a Four Flush
    kTiger = 32,             // Tiger and Tiger Flush are recognised
    kDog = 64,               // Dog and Dog Flush are recognised
  };
  static constexpr int kCombinations = 128;

  constexpr HandRules(int high, int aceHigh, int aceLow, int straightsFlushes, int fourFlush,
                      int tiger, int dog)
      : bits_(static_cast<uint8_t>((high != 0) * kHigh | (aceHigh != 0) * kAceHigh |
                                   (aceLow != 0) * kAceLow |
                                   (straightsFlushes != 0) * kStraightsFlushes |
                                   (fourFlush != 0) * kFourFlush | (tiger != 0) * kTiger |
                                   (dog != 0) * kDog)) {}
  static constexpr HandRules FromBits(int bits) {
    HandRules r(0, 0, 0, 0, 0, 0, 0);
    r.bits_ = static_cast<uint8_t>(bits & (kCombinations - 1));
    return r;
  }

  constexpr int Bits() const { return bits_; }
  constexpr bool Has(Flag f) const { return (bits_ & f) != 0; }
  constexpr bool High() const { return Has(kHigh); }
  constexpr bool AceHigh() const { return Has(kAceHigh); }
  constexpr bool AceLow() const { return Has(kAceLow); }
  constexpr bool StraightsFlushes() const { return Has(kStraightsFlushes); }
  constexpr bool FourFlush() const { return Has(kFourFlush); }
  constexpr bool Tiger() const { return Has(kTiger); }
  constexpr bool Dog() const { return Has(kDog); }
  /// The same rules with one flag set or cleared.
  constexpr HandRules With(Flag f, bool on) const {
    return FromBits(on ? (bits_ | f) : (bits_ & ~f));
  }

  constexpr bool operator==(const HandRules&) const = default;

 private:
  uint8_t bits_;
};

/// The four rule sets the poker game plays with.
inline constexpr HandRules kHighRules{1, 1, 1, 1, 0, 0, 0};
inline constexpr HandRules kAceToFiveLowRules{0, 0, 1, 0, 0, 0, 0};
inline constexpr HandRules kLowAceEitherRules{0, 1, 1, 0, 0, 0, 0};
inline constexpr HandRules kLowStraightsFlushesCountRules{0, 1, 1, 1, 0, 0, 0};

/// The value of `count` cards under `rules`. Natural hands of up to seven cards
/// are looked up in tables built once, on first use; everything else (wild cards,
/// the special hands, duplicates, more cards) follows the evaluation steps.
HandValue EvaluateCards(const CardCode* cards, int count, const HandRules& rules);

/// Builds now the tables that evaluations under these rules would otherwise build
/// on their first use (some twenty milliseconds, and eighty more for the
/// hash that all rule sets share the first time); nothing when they exist or the
/// rules have none. A poker room may call it while it loads.
void PrepareTables(const HandRules& rules);

/// Positions (into `cards`) of the five cards that give the best value (highest for
/// high, lowest for low), searched in `CardCombination` order, the first of equal
/// subsets kept. Needs count > 5. Returns 0 when no subset beats the search's
/// starting value (the position array is then untouched), else 1.
int FindBestFive(const CardCode* cards, int count, const HandRules& rules, int best[5]);

/// The best Omaha hand: two hole cards and three board cards (all of them when the
/// board holds three or fewer).
struct OmahaPick {
  int hole[2] = {-1, -1};
  int board[3] = {-1, -1, -1};
  int boardCount = 0;
  HandValue value;
};

/// Tries every hole pair with every board triple (`CardCombination` order, pairs
/// outside) and keeps the first strictly best. Returns 0 when no candidate beats
/// the search's starting value (the pick is then untouched), else 1.
int FindBestOmaha(const CardCode* hole, int holeCount, const CardCode* board, int boardCount,
                  const HandRules& rules, OmahaPick* pick);

namespace detail {

/// The evaluation steps themselves, without any table: the reference that the
/// tables are built from and checked against.
HandValue EvaluateBySteps(const CardCode* cards, int count, const HandRules& rules);

}  // namespace detail

}  // namespace poker
