#pragma once
// Tournament standings the computer seats bet by: far ahead of the field or
// far behind the leader, from the banks in dollars.

#include <cstdint>

namespace paigow {

/// `bank` is at least the leader's bank and the leader is ahead of the second
/// bank by a quarter of the leader's bank or more. With no bank above 0 there
/// is no lead to measure: false (the ratio would divide by 0).
bool IsFarAhead(int64_t bank, int64_t leaderBank, int64_t secondBank);

/// `bank` is below the leader's and at most half of it. False when the
/// leader's bank is not above 0.
bool IsFarBehind(int64_t bank, int64_t leaderBank);

}  // namespace paigow
