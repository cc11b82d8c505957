// The frame: its header as the program writes and reads it, and the reader that
// cuts frames out of a stream without trusting a length from the wire.

#include <gtest/gtest.h>

#include <vector>

#include "net/proto/Frame.h"

namespace {

// Five header bytes and 16 of payload make 21. The length sits in the first three bytes, lowest
// first, then the table code, then the type.
TEST(Frame, APlayMessageOfSixteenBytesMakesATwentyOneByteFrame) {
  std::vector<uint8_t> play(16, 0xAB);
  const auto frame = net::EncodeFrame(net::kMyPlay, play.data(), play.size(), '3');
  ASSERT_EQ(frame.size(), 21u);
  EXPECT_EQ(frame[0], 16);
  EXPECT_EQ(frame[1], 0);
  EXPECT_EQ(frame[2], 0);
  EXPECT_EQ(frame[3], '3');
  EXPECT_EQ(frame[4], 0x42);
  EXPECT_EQ(frame[5], 0xAB);
  const auto h = net::DecodeFrameHeader(frame.data());
  EXPECT_EQ(h.payloadLength, 16u);
  EXPECT_EQ(h.tableCode, '3');
  // '3' is 0x33, so the four bytes read together give 0x33000010, not 16. Code that wants the
  // payload's size has to use the decoded header's length.
  EXPECT_EQ(h.type, 0x42);
  // The program reads all four bytes as the length: the table code is part of it.
  EXPECT_EQ(net::RawLength(frame.data()), 16u + ('3' << 24));
}

// An empty result is the only sign of refusal here. The largest payload, 1019 bytes, and the five
// of the header fill the peek buffer exactly, so raising one limit without the other breaks this.
TEST(Frame, PayloadsOverTheLimitAreNotEncoded) {
  std::vector<uint8_t> big(net::kMaxPayload + 1);
  EXPECT_TRUE(net::EncodeFrame(net::kChatText, big.data(), big.size()).empty());
  EXPECT_EQ(net::EncodeFrame(net::kChatText, big.data(), net::kMaxPayload).size(), net::kPeekBufferSize);
  EXPECT_EQ(net::EncodeFrame(net::kAcknowledge, nullptr, 0).size(), net::kFrameHeaderSize);
}

// The three frames are 11, 5 and 905 bytes. Steps of 3 put a frame's end inside a chunk, and the
// last step hands over the entire stream at once.
TEST(FrameReader, CutsFramesFedOneByteAtATimeAndAllAtOnce) {
  std::vector<uint8_t> stream;
  const char hello[] = "hello";
  for (auto f : {net::EncodeFrame(net::kChatText, hello, sizeof hello), net::EncodeFrame(net::kAcknowledge, nullptr, 0),
                 net::EncodeFrame(net::kTableState, std::vector<uint8_t>(900, 7).data(), 900)})
    stream.insert(stream.end(), f.begin(), f.end());
  for (size_t step : {size_t(1), size_t(3), stream.size()}) {
    SCOPED_TRACE(step);
    net::FrameReader reader;
    std::vector<std::pair<int, size_t>> got;
    size_t at = 0;
    while (at < stream.size()) {
      const size_t n = std::min(step, stream.size() - at);
      size_t used = 0;
      while (used < n) {
        // Feed may take less than it is offered: it stops at a frame's end so that the frame can
        // be read before the next one begins. The loop offers the rest again, and would not end if
        // Feed took nothing.
        used += reader.Feed(stream.data() + at + used, n - used);
        if (reader.Status() == net::FrameStatus::kFrame) got.push_back({reader.Header().type, reader.PayloadLength()});
      }
      at += n;
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::make_pair(0x80, sizeof hello));
    EXPECT_EQ(got[1], std::make_pair(0x41, size_t(0)));
    EXPECT_EQ(got[2], std::make_pair(0x50, size_t(900)));
  }
}

// Lengths are lowest byte first: 0xFB + 3 * 256 = 1019 passes and 0xFC + 3 * 256 = 1020 does not.
// No payload byte is fed before the verdict, so an oversized length is refused before its data
// arrives.
TEST(FrameReader, RefusesALengthOverTheLimitFromTheHeaderAlone) {
  struct Case {
    const char* name;
    uint8_t header[5];
    bool refused;
  } cases[] = {
      {"largest allowed", {0xFB, 0x03, 0, 0, 0x80}, false},  // 1019
      {"one more", {0xFC, 0x03, 0, 0, 0x80}, true},
      {"24-bit maximum", {0xFF, 0xFF, 0xFF, 0, 0x80}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    net::FrameReader reader;
    // All five header bytes count as taken even when the length is refused; only later calls
    // return 0.
    EXPECT_EQ(reader.Feed(c.header, 5), 5u);
    EXPECT_EQ(reader.Status() == net::FrameStatus::kTooLong, c.refused);
    if (c.refused) {
      const uint8_t more[8] = {};
      EXPECT_EQ(reader.Feed(more, sizeof more), 0u) << "a refused stream takes nothing more";
    }
  }
}

}  // namespace
