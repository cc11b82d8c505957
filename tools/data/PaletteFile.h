#pragma once
// PAL resources: the 24-byte header of a RIFF palette file ("RIFF", size, "PAL ",
// "data", size, version 0x300, 256 entries), then 256 entries of red, green,
// blue and a flags byte.

#include <cstddef>
#include <cstdint>
#include <vector>

struct ArtPalette;

/// Bytes of the header in front of the entries.
inline constexpr size_t kPalHeaderSize = 24;

std::vector<uint8_t> EncodePalette(const ArtPalette& palette);
