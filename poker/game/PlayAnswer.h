#pragma once
// The play dialog's buttons and the betting actions they stand for, as the
// human's turn reads them in every family.

#include <cstdint>

namespace poker {

/// The button the play dialog suggests for an advised action (kNoButton for
/// anything that is no action).
int32_t SuggestedButton(int32_t advice);
/// The action the dialog's answer stands for: check or call, bet or raise (by
/// whether the seat may check), fold; kHumanToChoose while it has no answer.
int32_t AnsweredAction(int32_t answer, bool canCheck);

}  // namespace poker
