#pragma once
// A reader of RIFF files held in memory: finds a form and the chunks inside it,
// never reading outside the buffer it was given.

#include <cstddef>
#include <cstdint>

/// Four characters as one little-endian word, the way RIFF stores chunk ids.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

/// One chunk: its id and the bytes of its body.
struct RiffChunk {
  uint32_t id = 0;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

/// Why a lookup failed.
enum class RiffError { None, NotRiff, WrongForm, Missing, Truncated };

/// Read-only view of a RIFF file in memory.
class RiffReader {
 public:
  RiffReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  /// Descends into the outer "RIFF" chunk when its form type is `form`: `body`
  /// then holds the sub-chunks (the form type itself skipped).
  RiffError DescendForm(uint32_t form, RiffChunk& body) const;
  /// Finds the first sub-chunk `id` among the chunks that fill `parent`. Chunks
  /// are padded to even sizes; a chunk whose stated size runs past the parent is
  /// reported as truncated when it is the one asked for, and ends the search
  /// otherwise.
  static RiffError Descend(const RiffChunk& parent, uint32_t id, RiffChunk& out);

 private:
  const uint8_t* data_;
  size_t size_;
};

/// Little-endian words read from unaligned bytes.
inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void WriteLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void WriteLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
