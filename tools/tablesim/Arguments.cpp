/*
 * Matches the words of a command line against a table of options and keeps the accepted ones as
 * name and value pairs, which the lookups search in order. Read has to succeed first, because it
 * empties and refills the list the other methods share. Number and Choice parse a value only when
 * asked for it, so "--seed 5abc" passes Read and is refused later by the mode that wants the
 * number. Values are kept as pointers into argv, so argv must outlive the object.
 */
#include "tools/tablesim/Arguments.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tablesim {

namespace {

/// A whole decimal number (digits and nothing else: no sign, no blank) that fits.
bool WholeNumber(const char* text, int64_t* out) {
  // strtoll would skip leading blanks and take a sign, so the first character is checked by hand;
  // an empty text fails here too.
  if (text == nullptr || *text < '0' || *text > '9') return false;
  // strtoll sets errno on overflow but never clears it, so a stale ERANGE would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE) return false;
  *out = v;
  return true;
}

// A bare "--" or a word such as "-5" does not count, so either can still be taken as a value.
bool IsOptionWord(const char* word) { return std::strncmp(word, "--", 2) == 0 && word[2] != '\0'; }

}  // namespace

bool Arguments::Read(std::span<const Option> options, int argc, char** argv, std::string* error) {
  given_.clear();
  for (int i = 0; i < argc; ++i) {
    const char* word = argv[i];
    if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
      *error = "the options are";
      for (const Option& o : options) *error += std::string(" ") + o.name + (o.takesValue ? " VALUE" : "");
      return false;
    }
    const Option* option = nullptr;
    for (const Option& o : options) {
      if (std::strcmp(word, o.name) == 0) option = &o;
    }
    if (option == nullptr) {
      *error = std::string(IsOptionWord(word) ? "unknown option \"" : "unexpected argument \"") + word + "\"";
      return false;
    }
    if (Has(option->name)) {
      *error = std::string(option->name) + " is given twice";
      return false;
    }
    const char* value = nullptr;
    if (option->takesValue) {
      if (i + 1 >= argc || IsOptionWord(argv[i + 1])) {
        *error = std::string(option->name) + " wants a value";
        return false;
      }
      value = argv[++i];
    }
    // A flag without a value is stored with null, which Text turns into the fallback; only Has can
    // tell that it was given.
    given_.emplace_back(option->name, value);
  }
  return true;
}

bool Arguments::Has(const char* flag) const {
  for (const auto& [name, value] : given_) {
    if (name == flag) return true;
  }
  return false;
}

const char* Arguments::Text(const char* flag, const char* fallback) const {
  for (const auto& [name, value] : given_) {
    if (name == flag) return value ? value : fallback;
  }
  return fallback;
}

bool Arguments::Number(const char* flag, int64_t low, int64_t high, int64_t* value, std::string* error) const {
  const char* text = Text(flag, nullptr);
  if (text == nullptr) return true;
  int64_t v = 0;
  // The range is tested only after the text has parsed, and *value is written only when both pass.
  if (!WholeNumber(text, &v) || v < low || v > high) {
    *error = std::string(flag) + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not \"" + text + "\"";
    return false;
  }
  *value = v;
  return true;
}

bool Arguments::Choice(const char* flag, std::initializer_list<int64_t> choices, int64_t* value,
                       std::string* error) const {
  const char* text = Text(flag, nullptr);
  if (text == nullptr) return true;
  std::string list;
  for (int64_t c : choices) list += (list.empty() ? "" : ", ") + std::to_string(c);
  int64_t v = 0;
  if (WholeNumber(text, &v)) {
    for (int64_t c : choices) {
      if (c == v) {
        *value = v;
        return true;
      }
    }
  }
  *error = std::string(flag) + " wants one of " + list + ", not \"" + text + "\"";
  return false;
}

}  // namespace tablesim
