/*
 * Walks a RIFF buffer in two steps: DescendForm checks the outer header and yields its body, and
 * Descend scans such a body chunk by chunk, handing back pointers into the caller's buffer, not
 * copies.
 */
#include "platform/sound/RiffReader.h"

namespace {
constexpr uint32_t kRiffId = FourCC('R', 'I', 'F', 'F');
constexpr size_t kChunkHeader = 8;
}  // namespace

RiffError RiffReader::DescendForm(uint32_t form, RiffChunk& body) const {
  if (data_ == nullptr || size_ < kChunkHeader + 4 || ReadLe32(data_) != kRiffId) {
    return RiffError::NotRiff;
  }
  if (ReadLe32(data_ + 8) != form) return RiffError::WrongForm;
  const uint32_t stated = ReadLe32(data_ + 4);
  // The stated size counts the four form bytes, so less than 4 would make the subtraction below
  // wrap; 60 gives a 56-byte body.
  if (stated < 4 || stated > size_ - kChunkHeader) return RiffError::Truncated;
  body.id = form;
  body.data = data_ + kChunkHeader + 4;
  body.size = stated - 4;
  return RiffError::None;
}

RiffError RiffReader::Descend(const RiffChunk& parent, uint32_t id, RiffChunk& out) {
  size_t at = 0;
  // `at` never passes `parent.size`, so this unsigned difference cannot wrap.
  while (parent.size - at >= kChunkHeader) {
    const uint8_t* header = parent.data + at;
    const uint32_t chunkId = ReadLe32(header);
    const uint32_t chunkSize = ReadLe32(header + 4);
    const size_t left = parent.size - at - kChunkHeader;
    if (chunkSize > left) return chunkId == id ? RiffError::Truncated : RiffError::Missing;
    if (chunkId == id) {
      out.id = chunkId;
      out.data = header + kChunkHeader;
      out.size = chunkSize;
      return RiffError::None;
    }
    // The pad byte of an odd-sized chunk may be missing at the very end.
    const size_t step = kChunkHeader + chunkSize + (chunkSize & 1u);
    if (step > parent.size - at) break;
    at += step;
  }
  return RiffError::Missing;
}
