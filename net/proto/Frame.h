#pragma once
// The frame every message travels in between the program, the network library
// and the table server: a 32-bit little-endian payload length, the table code
// (the high byte of that length as the program writes it, always 0 when it
// reads), the message type and the payload.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace net {

/// Bytes before the payload: length (3, plus the table code), type.
inline constexpr size_t kFrameHeaderSize = 5;
/// The program peeks a frame into a 1,024-byte buffer, so no frame may be longer.
inline constexpr size_t kPeekBufferSize = 1024;
/// The longest payload any peer may send or receive.
inline constexpr size_t kMaxPayload = kPeekBufferSize - kFrameHeaderSize;

inline constexpr size_t kTableCodeOffset = 3;
inline constexpr size_t kTypeOffset = 4;

/// Message types of the frame (the program's and the library's own).
enum MessageType : uint8_t {
  kNewState = 0x10,
  kPrevState = 0x11,
  kWaitingForYourMove = 0x12,
  kPlayAgain = 0x13,
  kReadGameState = 0x14,
  kActivatePlayer = 0x15,
  kRemoveMeNow = 0x16,
  kAuxMessage = 0x17,
  // The client's messages to the table.
  kMySeat = 0x40,
  kAcknowledge = 0x41,
  kMyPlay = 0x42,
  kPlayerLeftRecord = 0x43,
  // The table's messages to the client.
  kTableState = 0x50,  // 'P'
  kPlay = 0x51,        // 'Q'
  kSeat = 0x52,        // 'R'
  // The players' own messages.
  kChatText = 0x80,
  kPeerMessage = 0x81,
  kVersionRequest = 0x82,
  kVersionReply = 0x83,
  kRemoteDebugRequest = 0x84,
  kRemoteTrace = 0x85,
  kChatSound = 0x86,
  kEject = 0x87,
  kPing = 0x88,
  kPingAnswer = 0x89,
  // Between the network library and the table server only; never handed to the
  // program. Their payloads are text parameters.
  kHello = 0xC0,       // library: USER, VERSION, GAME, STAKE
  kWelcome = 0xC1,     // server: PLAYERNUM, OPTION, BANK (cents), ACCOUNT
  kRefused = 0xC2,     // server: STRING (why the connection is refused)
  kJoined = 0xC3,      // server: PLAYERNUM, STRING (name)
  kLeft = 0xC4,        // server: PLAYERNUM
  kBank = 0xC5,        // server: BANK (cents, as the store committed it)
  kSaveData = 0xC6,    // library: KEY, STRING
  kGameClose = 0xC7,   // library: the game client closed; the seat is given up
  kServiceChat = 0xC8, // server: PLAYERNUM, STRING
  kAudit = 0xC9,       // both: the store's totals (TOTAL, HOUSE, ROUNDS, ACCOUNTS)
  kServerStats = 0xCA, // both: refused frame counts (REFUSED, ...)
};

/// Writes a frame: length little-endian at 0, `tableCode` at 3, `type` at 4, the
/// payload from 5. Fails (empty result) for a payload over kMaxPayload.
std::vector<uint8_t> EncodeFrame(uint8_t type, const void* payload, size_t length, uint8_t tableCode = 0);

/// The header of a frame as read from the wire.
struct FrameHeader {
  uint32_t payloadLength = 0;  // the whole 32-bit field
  uint8_t tableCode = 0;       // byte 3 (also the length's high byte)
  uint8_t type = 0;
};

/// Reads a header from 5 bytes. The length is the low 24 bits and the table code
/// byte 3; `rawLength` is all 32 bits as the program reads them.
FrameHeader DecodeFrameHeader(const uint8_t* bytes);
uint32_t RawLength(const uint8_t* bytes);

/// The outcome of feeding bytes to a frame reader.
enum class FrameStatus { kNeedMore, kFrame, kTooLong };

/// Cuts frames out of a byte stream without trusting the length: a header whose
/// payload length exceeds kMaxPayload is refused before anything is allocated
/// for it. The reader then stays refused (the stream has lost its framing).
class FrameReader {
 public:
  /// Takes up to `length` bytes; returns how many were consumed. After it
  /// returns with Status() == kFrame, Header() and Payload() hold the frame until
  /// the next call.
  size_t Feed(const uint8_t* bytes, size_t length);
  FrameStatus Status() const { return status_; }
  const FrameHeader& Header() const { return header_; }
  const uint8_t* Payload() const { return buffer_ + kFrameHeaderSize; }
  size_t PayloadLength() const { return header_.payloadLength; }
  /// The whole frame (header and payload) as received.
  const uint8_t* Bytes() const { return buffer_; }
  size_t Size() const { return kFrameHeaderSize + header_.payloadLength; }

 private:
  uint8_t buffer_[kPeekBufferSize] = {};
  size_t have_ = 0;
  FrameHeader header_;
  FrameStatus status_ = FrameStatus::kNeedMore;
};

}  // namespace net
