#pragma once
// Byte order of stored data. Resource payloads are little-endian; an archive
// written on a machine of the other byte order stores its header and directory
// words reversed. Every function works in place on one word in memory, which
// need not be aligned.

#include <cstdint>
#include <cstring>

/// Reverses the two bytes of the 16-bit word at `word`.
inline void SwapShort(void* word) {
  auto* b = static_cast<uint8_t*>(word);
  const uint8_t t = b[0];
  b[0] = b[1];
  b[1] = t;
}

/// Reverses the four bytes of the 32-bit word at `word`: the two halves change
/// places and each half is reversed.
inline void SwapLong(void* word) {
  auto* b = static_cast<uint8_t*>(word);
  SwapShort(b);
  SwapShort(b + 2);
  uint8_t t[2];
  std::memcpy(t, b, 2);
  std::memcpy(b, b + 2, 2);
  std::memcpy(b + 2, t, 2);
}

/// True on a host that keeps the low byte of a word first.
inline constexpr bool kHostIsLittleEndian =
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    false;
#else
    true;
#endif

/// Turns a stored (little-endian) 16-bit word into host order.
inline void ShortToHost(void* word) {
  if constexpr (!kHostIsLittleEndian) SwapShort(word);
}

/// Turns a stored (little-endian) 32-bit word into host order.
inline void LongToHost(void* word) {
  if constexpr (!kHostIsLittleEndian) SwapLong(word);
}

/// Little-endian loads and stores of unaligned words, for parsers and writers.
inline uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LoadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void StoreU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
