// The frame reader on any byte stream: it never reads past what it was given,
// never holds a frame over the limit, and cuts the same frames however the
// stream is split.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/proto/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::vector<uint8_t>> whole, split;
  for (auto* out : {&whole, &split}) {
    net::FrameReader reader;
    const size_t step = out == &whole ? size : 7;
    size_t at = 0;
    while (at < size && reader.Status() != net::FrameStatus::kTooLong) {
      const size_t n = std::min(step ? step : 1, size - at);
      const size_t used = reader.Feed(data + at, n);
      if (reader.Status() == net::FrameStatus::kFrame) {
        if (reader.PayloadLength() > net::kMaxPayload) std::abort();
        out->emplace_back(reader.Bytes(), reader.Bytes() + reader.Size());
      }
      if (used == 0 && reader.Status() != net::FrameStatus::kTooLong) std::abort();
      at += used;
    }
  }
  if (whole != split) std::abort();
  return 0;
}
