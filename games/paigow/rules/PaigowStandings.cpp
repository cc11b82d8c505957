// The tournament standing tests, in whole numbers: (L - S) / L >= 1/4 is
// 4 (L - S) >= L, and (L - m) / L >= 1/2 is 2 (L - m) >= L, for L above 0.

#include "games/paigow/rules/PaigowStandings.h"

namespace paigow {

bool IsFarAhead(int64_t bank, int64_t leaderBank, int64_t secondBank) {
  if (leaderBank <= 0) return false;
  return bank >= leaderBank && 4 * (leaderBank - secondBank) >= leaderBank;
}

bool IsFarBehind(int64_t bank, int64_t leaderBank) {
  if (leaderBank <= 0) return false;
  return bank < leaderBank && 2 * (leaderBank - bank) >= leaderBank;
}

}  // namespace paigow
