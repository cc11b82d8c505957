/*
 * Moves single values between a byte buffer and typed variables, at an offset the caller gives.
 * Wider types are built on narrower ones: money is two signed 32-bit values, and those go through
 * the unsigned form. No function knows the buffer's length, so the caller must first make sure
 * that the offset plus the field's width fits.
 */
#pragma once
// Little-endian reads and writes of the casino's file images, byte by byte, so
// the layout never depends on the compiler's structure layout or byte order.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "casino/money/Money.h"

namespace codec {

inline void PutU8(uint8_t* out, size_t offset, uint8_t value) { out[offset] = value; }
inline void PutU16(uint8_t* out, size_t offset, uint16_t value) {
  out[offset] = static_cast<uint8_t>(value);
  out[offset + 1] = static_cast<uint8_t>(value >> 8);
}
inline void PutU32(uint8_t* out, size_t offset, uint32_t value) {
  // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
  for (size_t i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void PutI32(uint8_t* out, size_t offset, int32_t value) { PutU32(out, offset, static_cast<uint32_t>(value)); }
inline void PutF64(uint8_t* out, size_t offset, double value) {
  uint64_t bits = 0;
  // Copying the bit pattern keeps the double exact and avoids reading it through a pointer of
  // another type.
  std::memcpy(&bits, &value, sizeof bits);
  for (size_t i = 0; i < 8; ++i) out[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}
inline void PutMoney(uint8_t* out, size_t offset, Money value) {
  PutI32(out, offset, value.dollars);
  PutI32(out, offset + 4, value.cents);
}
/// The text into a field of `size` bytes, NUL-padded; the last byte is always NUL.
inline void PutText(uint8_t* out, size_t offset, size_t size, const char* text) {
  // A size of 8 keeps at most 7 characters and a NUL; size must be at least 1, or the subtraction
  // wraps.
  size_t n = strnlen(text, size - 1);
  std::memcpy(out + offset, text, n);
  std::memset(out + offset + n, 0, size - n);
}

inline uint8_t GetU8(const uint8_t* in, size_t offset) { return in[offset]; }
inline int8_t GetI8(const uint8_t* in, size_t offset) { return static_cast<int8_t>(in[offset]); }
inline uint16_t GetU16(const uint8_t* in, size_t offset) {
  return static_cast<uint16_t>(in[offset] | (in[offset + 1] << 8));
}
inline uint32_t GetU32(const uint8_t* in, size_t offset) {
  uint32_t value = 0;
  // Widened before the shift, since a byte promoted to int would reach the sign bit at 24.
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{in[offset + i]} << (8 * i);
  return value;
}
inline int32_t GetI32(const uint8_t* in, size_t offset) { return static_cast<int32_t>(GetU32(in, offset)); }
inline double GetF64(const uint8_t* in, size_t offset) {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t{in[offset + i]} << (8 * i);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline Money GetMoney(const uint8_t* in, size_t offset) { return Money{GetI32(in, offset), GetI32(in, offset + 4)}; }
}  // namespace codec
