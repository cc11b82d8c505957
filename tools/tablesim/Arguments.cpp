#include "tools/tablesim/Arguments.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tablesim {

namespace {

/// The flag's text: null when absent; `*missing` when it is the last argument.
const char* FlagText(int argc, char** argv, const char* flag, bool* missing) {
  *missing = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    if (i + 1 >= argc) {
      *missing = true;
      return nullptr;
    }
    return argv[i + 1];
  }
  return nullptr;
}

/// A whole decimal number (an optional sign, digits, nothing else) that fits.
bool WholeNumber(const char* text, int64_t* out) {
  if (text == nullptr || *text == '\0') return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE) return false;
  // strtoll takes leading blanks; a value is written without them.
  if (text[0] == ' ' || text[0] == '\t' || text[0] == '+') return false;
  *out = v;
  return true;
}

}  // namespace

const char* FlagValue(int argc, char** argv, const char* flag, const char* fallback) {
  bool missing = false;
  const char* text = FlagText(argc, argv, flag, &missing);
  return text ? text : fallback;
}

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

bool ReadNumber(int argc, char** argv, const char* flag, int64_t low, int64_t high, int64_t* value,
                std::string* error) {
  bool missing = false;
  const char* text = FlagText(argc, argv, flag, &missing);
  if (missing) {
    *error = std::string(flag) + " wants a value";
    return false;
  }
  if (text == nullptr) return true;
  int64_t v = 0;
  if (!WholeNumber(text, &v) || v < low || v > high) {
    *error = std::string(flag) + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not \"" + text + "\"";
    return false;
  }
  *value = v;
  return true;
}

bool ReadChoice(int argc, char** argv, const char* flag, std::initializer_list<int64_t> choices, int64_t* value,
                std::string* error) {
  int64_t low = INT64_MAX, high = INT64_MIN;
  for (int64_t c : choices) low = c < low ? c : low, high = c > high ? c : high;
  int64_t v = *value;
  std::string list;
  for (int64_t c : choices) list += (list.empty() ? "" : ", ") + std::to_string(c);
  bool missing = false;
  const char* text = FlagText(argc, argv, flag, &missing);
  if (!ReadNumber(argc, argv, flag, low, high, &v, error)) {
    if (!missing) *error = std::string(flag) + " wants one of " + list + ", not \"" + text + "\"";
    return false;
  }
  for (int64_t c : choices) {
    if (c == v) {
      *value = v;
      return true;
    }
  }
  *error = std::string(flag) + " wants one of " + list + ", not \"" + text + "\"";
  return false;
}

}  // namespace tablesim
