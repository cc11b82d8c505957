#pragma once
// The simulator's command-line numbers: every value is read whole (a number
// with anything after it is refused) and checked against the range the mode
// can play, and a refusal names the flag.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace tablesim {

/// The value of "--flag VALUE" in argv, or `fallback` when the flag is absent.
const char* FlagValue(int argc, char** argv, const char* flag, const char* fallback);

/// Whether the bare flag stands anywhere in argv.
bool HasFlag(int argc, char** argv, const char* flag);

/// Reads "--flag N" as a whole decimal number from `low` to `high` into
/// `*value`; an absent flag leaves `*value` as it is. False, with the reason in
/// `*error` ("--unit wants a whole number from 100 to 1000000, not "5abc""),
/// for a flag without a value, a value that is not wholly a number, or one out
/// of the range.
bool ReadNumber(int argc, char** argv, const char* flag, int64_t low, int64_t high, int64_t* value,
                std::string* error);
/// The same for a value that must be one of `choices`.
bool ReadChoice(int argc, char** argv, const char* flag, std::initializer_list<int64_t> choices, int64_t* value,
                std::string* error);

/// The most rounds, rolls or spins a run takes.
inline constexpr int64_t kMaxRounds = 1000000000000;
/// Seeds are the generator's 32 bits.
inline constexpr int64_t kMaxSeed = 4294967295;

}  // namespace tablesim
