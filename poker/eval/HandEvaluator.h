#pragma once
// Evaluation of a run of card codes into a `HandValue` under a set of rule flags.
// `CardSet`'s evaluation operations call these; the analysis routines may call them
// directly on card arrays of their own.

#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandKey.h"
#include "poker/eval/HandRules.h"
#include "poker/eval/HandValue.h"

namespace poker {

namespace detail {

/// How the inline roads call out of line: on x86-64, with the registers that the
/// callee keeps that Windows' convention has (xmm6..xmm15, rsi and rdi besides
/// the usual), so that a caller's loop keeps its sums in vector registers across
/// the rare call instead of storing and loading them again every time round.
#if defined(__x86_64__) && defined(__GNUC__)
#define TAVLO_EVAL_OUT_OF_LINE __attribute__((ms_abi))
#else
#define TAVLO_EVAL_OUT_OF_LINE
#endif

/// EvaluateCards(...).Packed() for what its inline road does not take.
TAVLO_EVAL_OUT_OF_LINE uint32_t PackedValueOfCards(const CardCode* cards, int count, const HandRules& rules);

}  // namespace detail

/// The value of `count` cards under `rules`. Natural hands of up to seven cards
/// are looked up in tables (made when the program is built for the four rule sets
/// of the game, else built once, on first use); everything else (wild cards, the
/// special hands, duplicates, more cards) follows the evaluation steps.
inline HandValue EvaluateCards(const CardCode* cards, int count, const HandRules& rules) {
  // Inline, so that a caller's loop keeps the tables in registers: distinct
  // natural cards of a built rule set by their hand key, checked by the sum of
  // their mask bits that comes with it.
  uint32_t packed;
  if (static_cast<unsigned>(count - 1) < 7u) {
    const int built = kBuiltRuleIndex[rules.Bits()];
    const HandKey k = HandKey::SumOf(cards, count);
    if (built >= 0 && k.SumOfDistinctNatural(count) && BuiltValues(built, rules).Takes(k)) [[likely]] {
      packed = BuiltValues(built, rules).PackedValueOf(k);
    } else {
      // A copy goes out of line, so that the caller's cards do not escape: an
      // enumeration keeps them, and the sums of the cards that stay, in registers.
      CardCode copy[7];
      for (int i = 0; i < count; ++i) copy[i] = cards[i];
      packed = detail::PackedValueOfCards(copy, count, rules);
    }
  } else {
    packed = detail::PackedValueOfCards(cards, count, rules);
  }
  return HandValue::FromPackedValue(packed);
}

/// Builds now the tables that evaluations under these rules would otherwise build
/// on their first use (a millisecond or two for each of the four rule sets whose
/// values were made when the program was built, some five for any other, and a
/// few more for the maps all rule sets share the first time); nothing when they
/// exist or the rules have none. A poker room may call it while it loads.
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
