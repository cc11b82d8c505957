/*
 * Serialises a palette's 256 colours into the bytes of a RIFF PAL resource, field by field with
 * the low byte first, so the result is 1048 bytes whatever the colours are.
 */
#include "tools/data/PaletteFile.h"

#include "tools/data/ArtCatalogue.h"

std::vector<uint8_t> EncodePalette(const ArtPalette& palette) {
  std::vector<uint8_t> out;
  out.reserve(kPalHeaderSize + 4 * 256);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
  };
  constexpr uint32_t kEntries = 256;
  constexpr uint32_t kDataSize = 4 + 4 * kEntries;  // version, count, entries
  text("RIFF");
  // Counts what follows this field: 4 + 8 + 1028 = 1040, so the whole resource is 8 + 1040 = 1048
  // bytes.
  u32(4 + 8 + kDataSize);  // "PAL " and the data chunk
  text("PAL ");
  text("data");
  u32(kDataSize);
  u16(0x300);
  u16(kEntries);
  for (uint32_t i = 0; i < kEntries; ++i) {
    out.push_back(palette.colours[i][0]);
    out.push_back(palette.colours[i][1]);
    out.push_back(palette.colours[i][2]);
    out.push_back(0);
  }
  return out;
}
