// Fuzzes the TEX parser and the row decoder: a payload either parses into rows
// that decode inside the cel's own buffer, or is refused; the decoder alone is
// also given raw rows it has never seen checked.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/resources/TexFormat.h"

namespace {

void DrawRow(const TexRow& row, int32_t width, const uint32_t* colours) {
  std::vector<uint32_t> line(static_cast<size_t>(width) + 1, 0);
  for (uint8_t opacity : {uint8_t{255}, uint8_t{100}}) {
    DrawOpacity = opacity;
    DecodeTexRow(line.data(), row, 0, width, colours);
    if (width > 2) DecodeTexRow(line.data(), row, width / 2, width - width / 2, colours);
  }
  DrawOpacity = 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t colours[256];
  for (uint32_t i = 0; i < 256; ++i) colours[i] = i * 0x010101u;
  std::vector<uint8_t> payload(data, data + size);
  std::vector<TexLoop> loops;
  if (ParseTexture(payload.data(), payload.size(), &loops)) {
    int budget = 4096;  // rows drawn per input
    for (const TexLoop& loop : loops) {
      for (const TexCel& cel : loop.cels) {
        if (cel.rows.size() != static_cast<size_t>(cel.height)) __builtin_trap();
        for (int32_t y = 0; y < cel.height && budget > 0; ++y, --budget) {
          DrawRow(cel.rows[static_cast<size_t>(y)], cel.width, colours);
          DecodeTexPixel(cel, cel.width - 1, y);
          IsTexPixelSolid(cel, cel.width / 2, y);
        }
      }
    }
  }
  // The same bytes as one unchecked row, drawn 64 pixels wide.
  const TexRow raw{payload.data(), static_cast<uint16_t>(payload.size() > 0xffff ? 0xffff : payload.size())};
  DrawRow(raw, 64, colours);
  return 0;
}
