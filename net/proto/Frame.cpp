/*
 * Builds frames and cuts them back out of a byte stream. EncodeFrame lays down the five header
 * bytes that DecodeFrameHeader reads back, and FrameReader gathers input in its own buffer until
 * one frame is whole. Feed stops at a frame's end, so its caller must offer the unconsumed bytes
 * again.
 */
#include "net/proto/Frame.h"

#include <algorithm>
#include <cstring>

namespace net {

std::vector<uint8_t> EncodeFrame(uint8_t type, const void* payload, size_t length, uint8_t tableCode) {
  if (length > kMaxPayload) return {};
  std::vector<uint8_t> frame(kFrameHeaderSize + length);
  frame[0] = static_cast<uint8_t>(length);
  frame[1] = static_cast<uint8_t>(length >> 8);
  frame[2] = static_cast<uint8_t>(length >> 16);
  frame[kTableCodeOffset] = tableCode;
  frame[kTypeOffset] = type;
  if (length) std::memcpy(frame.data() + kFrameHeaderSize, payload, length);
  return frame;
}

uint32_t RawLength(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

FrameHeader DecodeFrameHeader(const uint8_t* bytes) {
  FrameHeader h;
  // The mask drops the table code, which shares the 32-bit field: bytes 05 00 00 32 (hex) give 5,
  // not 0x32000005.
  h.payloadLength = RawLength(bytes) & 0xFFFFFFu;
  h.tableCode = bytes[kTableCodeOffset];
  h.type = bytes[kTypeOffset];
  return h;
}

size_t FrameReader::Feed(const uint8_t* bytes, size_t length) {
  if (status_ == FrameStatus::kTooLong) return 0;
  if (status_ == FrameStatus::kFrame) {
    have_ = 0;
    status_ = FrameStatus::kNeedMore;
  }
  size_t used = 0;
  if (have_ < kFrameHeaderSize) {
    const size_t take = std::min(kFrameHeaderSize - have_, length);
    std::memcpy(buffer_ + have_, bytes, take);
    have_ += take;
    used += take;
    if (have_ < kFrameHeaderSize) return used;
    header_ = DecodeFrameHeader(buffer_);
    // This bound keeps the copy below inside buffer_: at most 5 + 1019 = 1024 bytes.
    if (header_.payloadLength > kMaxPayload) {
      status_ = FrameStatus::kTooLong;
      return used;
    }
  }
  const size_t want = kFrameHeaderSize + header_.payloadLength;
  const size_t take = std::min(want - have_, length - used);
  std::memcpy(buffer_ + have_, bytes + used, take);
  have_ += take;
  used += take;
  if (have_ == want) status_ = FrameStatus::kFrame;
  return used;
}

}  // namespace net
