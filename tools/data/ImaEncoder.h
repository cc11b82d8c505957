#pragma once
// IMA ADPCM encoding for "CMP " speech resources: the inverse of the game's
// decoder (platform/sound/ImaAdpcm.h), one continuous stream of 4-bit codes,
// low nibble first, starting from a zero predictor and step index.

#include <cstdint>
#include <vector>

/// A "CMP " payload (its 32-byte header, then the codes) of 16-bit mono samples
/// at 22050 per second.
std::vector<uint8_t> EncodeCmpPayload(const std::vector<int16_t>& samples);
