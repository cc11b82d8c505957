#pragma once
// The simulator's command line, read the same way for every mode: each word is
// one of the mode's options, an option that takes a value has one (not another
// option), none is given twice; every number is read whole (a sign, a blank or
// anything after the digits is refused) and checked against the range the mode
// can play, and a refusal names the option.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tablesim {

/// One option a mode takes: "--rounds" with a value, "--exact" without.
struct Option {
  const char* name;
  bool takesValue;
};

/// A mode's arguments once read against its options.
class Arguments {
 public:
  /// Reads `argc` words of `argv` against `options`. False, with the reason in
  /// `*error`, for "--help", a word that is no option of the mode, an option
  /// without its value, or an option given twice.
  bool Read(std::span<const Option> options, int argc, char** argv, std::string* error);

  /// Whether the option was given.
  bool Has(const char* flag) const;
  /// The option's value, or `fallback` when it was not given.
  const char* Text(const char* flag, const char* fallback) const;
  /// Reads the option's value as a whole decimal number from `low` to `high`
  /// into `*value`; an absent option leaves `*value` as it is. False, with the
  /// reason in `*error` ("--unit wants a whole number from 100 to 1000000, not
  /// "5abc""), for a value that is not wholly a number or one out of the range.
  bool Number(const char* flag, int64_t low, int64_t high, int64_t* value, std::string* error) const;
  /// The same for a value that must be one of `choices`.
  bool Choice(const char* flag, std::initializer_list<int64_t> choices, int64_t* value, std::string* error) const;

 private:
  std::vector<std::pair<std::string, const char*>> given_;
};

/// Says why the mode's arguments were refused, with the mode's usage, on the
/// error output; returns the exit code of a refusal, 2.
int Refuse(const char* mode, const std::string& error);

/// The most rounds, rolls or spins a run takes.
inline constexpr int64_t kMaxRounds = 1000000000000;
/// Seeds are the generator's 32 bits.
inline constexpr int64_t kMaxSeed = 4294967295;
/// The exit code of a refused command line.
inline constexpr int kRefused = 2;

}  // namespace tablesim
