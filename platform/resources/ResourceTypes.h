#pragma once
// Resource type codes with their archive tags and loose-file extensions.

#include <cstdint>

/// Builds a type tag from its four characters, the first in the lowest byte: the
/// word the four characters make in file order.
constexpr uint32_t MakeTag(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24);
}

inline constexpr int32_t kResWave = 1;
inline constexpr int32_t kResPalette = 2;
inline constexpr int32_t kResSync = 3;
inline constexpr int32_t kResFont = 4;
inline constexpr int32_t kResPlayer = 5;
inline constexpr int32_t kResCompressed = 6;
inline constexpr int32_t kResSong = 7;
inline constexpr int32_t kResTexture = 8;
inline constexpr int32_t kResCharacter = 9;
inline constexpr int32_t kResTypeCount = 10;  // codes 1..9; entry 0 is empty

inline constexpr uint32_t kTagSymbols = MakeTag("SYMB");

/// Archive tag of a type code; 0 for codes outside 1..9.
uint32_t ResourceTag(int32_t type);
/// Loose-file extension of a type code ("WAV", ...); "" for codes outside 1..9.
const char* ResourceExtension(int32_t type);
/// The type code whose tag is `tag`, or 0.
int32_t ResourceTypeOfTag(uint32_t tag);
/// The four characters of a tag, for messages ("????" bytes are kept as they are).
struct TagText {
  char text[5];
};
TagText TagToText(uint32_t tag);
