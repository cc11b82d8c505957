#pragma once
// Text parameters: the payload of the players' own messages and of the
// library's talk with the table server. Name/value pairs separated by 0x01,
// the whole NUL-terminated:  NAME1 0x01 VALUE1 0x01 NAME2 0x01 VALUE2 ... NUL.
// The program, the network library and the table server share this one codec.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace net {

inline constexpr char kParamSeparator = 0x01;
/// Tokens are read at most this many characters long.
inline constexpr size_t kMaxToken = 127;
/// A caller's buffer for a value holds a token and its NUL.
inline constexpr size_t kTokenBufferSize = kMaxToken + 1;
/// The builder grows its buffer by this many bytes at a time.
inline constexpr int32_t kParamGrowth = 1000;

/// Builds one parameter text. Length counts the terminating NUL; capacity grows
/// in steps of kParamGrowth bytes.
class ParamBuilder {
 public:
  /// Appends one pair. Returns false (the builder unchanged) when the buffer
  /// cannot grow, or when the name or value holds a 0x01 byte, which would
  /// change the text's pairs.
  bool Add(const char* name, const char* value);
  bool AddInt(const char* name, int32_t value);
  void Clear();
  int32_t Length() const { return length_; }
  int32_t Capacity() const { return static_cast<int32_t>(buffer_.size()); }
  const char* Text() const { return buffer_.empty() ? "" : buffer_.data(); }
  /// The payload to send: the text with its NUL, or the one byte 0 when empty.
  std::vector<uint8_t> Payload() const;

 private:
  std::vector<char> buffer_;
  int32_t length_ = 0;
};

/// Reads one token of `text` (bounded by `length`; the end counts as a NUL) from
/// `position` up to the next NUL or 0x01, copying at most kMaxToken characters and
/// a NUL into `out` when given. Returns the position after the token's 0x01, or
/// the position of the NUL (or the end) that ends the text.
size_t ReadToken(const uint8_t* text, size_t length, size_t position, char* out);

/// Looks `name` up in a payload: the first pair whose text begins with the name
/// (case-sensitive; a longer name with the same start matches too). With `buffer`
/// (kTokenBufferSize bytes) the value is copied there and the result is 0; without,
/// the result is the value's decimal integer (leading blanks, a sign, digits;
/// clamped to 32 bits). Not found: empty buffer, result 0, `found` false.
int32_t GetParameter(const uint8_t* payload, size_t length, const char* name, char* buffer,
                     bool* found = nullptr);

/// The value as text (at most kMaxToken characters); empty when missing.
std::string GetStringParameter(const uint8_t* payload, size_t length, const char* name);

/// The integer value when it lies in min..max, else min (a missing one reads 0
/// first).
int32_t GetIntParameter(const uint8_t* payload, size_t length, const char* name, int32_t min, int32_t max);

/// The decimal value of a text as the reader takes it (leading blanks, sign,
/// digits), clamped to 32 bits; 0 without digits.
int32_t DecimalValue(const char* text);

/// True when the payload is one well-formed parameter text: NUL-terminated at its
/// last byte and holding no other NUL.
bool IsParameterText(const uint8_t* payload, size_t length);

}  // namespace net
