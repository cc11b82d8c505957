/*
 * Picks at most one remark for a moment of the round by plain case tables. ChooseRemark hands the
 * facts to the function for their kind, and the order of the tests there decides which remark wins
 * when several fit. An empty Remark, with situation -1, means silence. Nothing is kept between
 * calls, and only the result of a seat draws on the random source; the chances are returned for
 * the caller to apply.
 */
#include "games/blackjack/BjTalk.h"

#include "games/blackjack/rules/BjHand.h"
#include "games/blackjack/rules/BjRules.h"

namespace bjtalk {

namespace {

constexpr int32_t kTwentyOne = 21;
constexpr int32_t kLongHand = 5;

Remark Make(int32_t situation, int32_t shared, double chance, double importance) {
  return Remark{situation, shared, chance, importance};
}

Remark Announced(const Facts& f) {
  // Tested before the human check: standing on a natural is the one announced action of a person
  // that gets a remark.
  if (f.action == bj::kActionStand && f.natural) return Make(f.human ? 113 : 107, -1, 0, 0.75);
  if (f.human) return {};
  switch (f.action) {
    case bj::kActionStand:
      // A total of 16 gives 101, 17 to 19 give 115, and 20 or more 116.
      if (f.total < 17) return Make(101, -1, 0, 1.0);
      if (f.total < 20) return Make(115, -1, 0, 1.0);
      return Make(116, -1, 0, 1.0);
    case bj::kActionHit:
      return Make(100, -1, 0, 1.0);
    case bj::kActionDouble:
      return Make(102, -1, 0, 1.0);
    case bj::kActionSplit:
      return Make(103, -1, 0, 1.0);
    default:
      return {};
  }
}

Remark Response(const Facts& f) {
  // Comes first, so a bust gets the same remark whatever action caused it.
  if (f.busted) return f.human ? Make(112, 341, 0.5, 0.5) : Make(106, 340, 0.5, 0.5);
  switch (f.action) {
    case bj::kActionHit:
      if (!f.human) return f.total == kTwentyOne ? Make(338, -1, 0, 0.75) : Remark{};
      // Tested before the totals: an unsplit five-card 16 gives 114, not 109.
      if (f.cards >= kLongHand && !f.split) return Make(114, -1, 0, 0.5);
      if (f.total >= 12 && f.total <= 16) return Make(109, 341, 0.4, 0.5);
      if (f.total >= 17 && f.total <= 20) return Make(108, 339, 0.4, 0.5);
      // Left for totals of 11 or less and for 21.
      return Make(108, 339, 0.67, 0.75);
    case bj::kActionDouble:
      if (!f.human) return f.total == kTwentyOne ? Make(338, -1, 0, 0.75) : Remark{};
      if (f.total == kTwentyOne) return Make(110, -1, 0, 0.75);
      if (f.total < 17) return Make(111, -1, 0, 0.5);
      return {};
    case bj::kActionSplit:
      if (f.splitAces && f.total == kTwentyOne) return Make(f.human ? 339 : 338, -1, 0, 0.75);
      return {};
    default:
      return {};
  }
}

Remark Result(const Facts& f, Random& random) {
  // In a split hand a bust or surrender of the last sub-hand counts as lost too. Unsplit, those
  // two markers get no remark here.
  const bool lost = f.lastMarker == bj::kMarkerLose ||
                    (f.split && (f.lastMarker == bj::kMarkerBust || f.lastMarker == bj::kMarkerSurrender));
  if (!f.split && f.lastMarker == bj::kMarkerWin) {
    if (f.human) return Make(316, 339, 0.5, 0.5);
    const int32_t shared = random.Range(3) == 0 ? 315 : 338;
    return Make(105, shared, 0.75, 0.5);
  }
  if (!lost) return {};
  // A bank running low takes precedence over the plain loss remark: at stakes of 5, that is 6 to
  // 49 dollars.
  if (f.human && f.bankDollars > f.stakes && f.bankDollars < 10 * f.stakes) return Make(319, -1, 0, 0.75);
  if (f.bankEmpty) return Make(f.human ? 336 : 335, -1, 0, 0.75);
  if (f.split) return {};
  return f.human ? Make(318, 341, 0.5, 0.5) : Make(317, 340, 0.5, 0.5);
}

}  // namespace

Remark ChooseRemark(const Facts& facts, Random& random) {
  switch (facts.kind) {
    case 0:
      return facts.human ? Remark{} : Make(104, -1, 0, 0.75);
    case 1:
      return Announced(facts);
    case 2:
      return Response(facts);
    case 3:
      return Result(facts, random);
    default:
      return {};
  }
}

}  // namespace bjtalk
