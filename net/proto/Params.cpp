/*
 * Writes and reads the separator-delimited parameter texts. ParamBuilder appends pairs to a
 * growing buffer that stays NUL-terminated after each successful Add, and Payload copies it out
 * for sending. On the reading side ReadToken is the one scanner: GetParameter walks the pairs with
 * it, and the string and integer getters rest on GetParameter. Nothing is cached, so each lookup
 * scans from the start.
 */
#include "net/proto/Params.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

namespace net {

bool ParamBuilder::Add(const char* name, const char* value) {
  if (std::strchr(name, kParamSeparator) || std::strchr(value, kParamSeparator)) return false;
  const size_t nameLength = std::strlen(name);
  const size_t valueLength = std::strlen(value);
  // The first pair's NUL is counted in the growth; a later pair reuses the NUL
  // of the text before it as its leading separator.
  const size_t grow = nameLength + 2 + valueLength;
  // Adding A=1 needs 1 + 2 + 1 = 4 bytes; adding B=22 then needs 5 more, 9 in all with a single
  // NUL.
  const size_t needed = (length_ == 0 ? grow : length_ + grow);
  // Leaves room for one growth step, so the rounded-up capacity still fits the int32_t that
  // Capacity returns.
  if (needed > static_cast<size_t>(std::numeric_limits<int32_t>::max() - kParamGrowth)) return false;
  if (needed > buffer_.size()) {
    size_t capacity = buffer_.size();
    while (capacity < needed) capacity += kParamGrowth;
    try {
      // The larger buffer is filled before the swap, so a failed allocation leaves the old text
      // intact.
      std::vector<char> bigger(capacity);
      if (length_) std::memcpy(bigger.data(), buffer_.data(), length_);
      buffer_.swap(bigger);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  size_t at = 0;
  if (length_) {
    at = length_ - 1;  // over the NUL
    buffer_[at++] = kParamSeparator;
  }
  std::memcpy(&buffer_[at], name, nameLength);
  at += nameLength;
  buffer_[at++] = kParamSeparator;
  std::memcpy(&buffer_[at], value, valueLength);
  at += valueLength;
  buffer_[at] = 0;
  length_ = static_cast<int32_t>(needed);
  return true;
}

bool ParamBuilder::AddInt(const char* name, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return Add(name, text);
}

void ParamBuilder::Clear() {
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<char>().swap(buffer_);
  length_ = 0;
}

std::vector<uint8_t> ParamBuilder::Payload() const {
  if (length_ == 0) return {0};
  return std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + length_);
}

size_t ReadToken(const uint8_t* text, size_t length, size_t position, char* out) {
  size_t copied = 0;
  while (position < length && text[position] != 0 && text[position] != kParamSeparator) {
    // A token over the limit is cut in `out`, yet the position still moves past all of it, so the
    // next read starts at the right token.
    if (out && copied < kMaxToken) out[copied++] = static_cast<char>(text[position]);
    ++position;
  }
  if (out) out[copied] = 0;
  // A NUL is not stepped over, which lets GetParameter's loop see the end of the text.
  if (position < length && text[position] == kParamSeparator) ++position;
  return position;
}

int32_t DecimalValue(const char* text) {
  while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = (*text++ == '-');
  int64_t value = 0;
  while (*text >= '0' && *text <= '9') {
    value = value * 10 + (*text++ - '0');
    // Clamping at 2147483648 after each digit keeps the 64-bit product from overflowing, and the
    // one above the maximum lets -2147483648 survive the negation.
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) value = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int32_t GetParameter(const uint8_t* payload, size_t length, const char* name, char* buffer, bool* found) {
  if (buffer) buffer[0] = 0;
  if (found) *found = false;
  if (!payload) return 0;
  const size_t nameLength = std::strlen(name);
  size_t at = 0;
  while (at < length && payload[at] != 0) {
    if (at + nameLength <= length && std::memcmp(payload + at, name, nameLength) == 0) {
      char scratch[kTokenBufferSize];
      char* value = buffer ? buffer : scratch;
      // The first read skips the name, including any rest beyond the matched start; the second
      // reads the value after it.
      at = ReadToken(payload, length, at, nullptr);
      ReadToken(payload, length, at, value);
      if (found) *found = true;
      return buffer ? 0 : DecimalValue(value);
    }
    // Skips name and value together, so a value that looks like the wanted name is not matched.
    at = ReadToken(payload, length, at, nullptr);
    at = ReadToken(payload, length, at, nullptr);
  }
  return 0;
}

std::string GetStringParameter(const uint8_t* payload, size_t length, const char* name) {
  char value[kTokenBufferSize];
  GetParameter(payload, length, name, value);
  return value;
}

// A missing value with the range 1..8 gives 1, but with -5..5 it gives 0.
int32_t GetIntParameter(const uint8_t* payload, size_t length, const char* name, int32_t min, int32_t max) {
  const int32_t value = GetParameter(payload, length, name, nullptr);
  return (value < min || value > max) ? min : value;
}

bool IsParameterText(const uint8_t* payload, size_t length) {
  if (!payload || length == 0 || payload[length - 1] != 0) return false;
  // The lone 0 byte an empty builder sends passes, as no bytes are left to search.
  return std::memchr(payload, 0, length - 1) == nullptr;
}

}  // namespace net
