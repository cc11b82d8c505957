// The chat settings file: its layout, its defaults and damaged files.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "casino/records/ChatSettings.h"
#include "tests/platform/system/TempFolder.h"

namespace {

// Puts the value together byte by byte, lowest first, so the check does not depend on the byte
// order of the host. The widths used are 2 and 4; the caller keeps the offset within the image.
uint32_t ReadLE(const std::vector<uint8_t>& image, size_t offset, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint32_t{image[offset + i]} << (8 * i);
  return value;
}

void ExpectDefaults(const ChatSettings& s) {
  EXPECT_EQ(s.logShown, 0u);
  EXPECT_EQ(s.balloonsShown, 1u);
  EXPECT_EQ(s.fade, 0u);
  EXPECT_EQ(s.logScrollDelay, 30);
  EXPECT_EQ(s.balloonTime, 5);
  for (int r = 0; r < kChatRooms; ++r) {
    EXPECT_FALSE(s.IsPlaced(r));
    EXPECT_EQ(s.logLines[r], 5);
  }
}

TEST(ChatSettingsFile, EveryFieldSitsAtItsOffset) {
  // Each field gets a value other than its default, so one that is not written or read back shows
  // up.
  ChatSettings s;
  s.logShown = 1;
  s.balloonsShown = 0;
  s.fade = 1;
  s.logScrollDelay = 40;
  s.balloonTime = 2;
  for (int r = 0; r < kChatRooms; ++r) {
    s.logPosition[r] = {100 + r, 200 + r};
    s.logLines[r] = static_cast<uint16_t>(1 + r);
  }
  std::vector<uint8_t> image(kChatSettingsSize);
  EncodeChatSettings(s, image.data());
  EXPECT_EQ(ReadLE(image, 0, 4), 1u);
  EXPECT_EQ(ReadLE(image, 4, 4), 0u);
  EXPECT_EQ(ReadLE(image, 8, 4), 1u);
  EXPECT_EQ(ReadLE(image, 12, 2), 40u);
  EXPECT_EQ(ReadLE(image, 14, 2), 2u);
  EXPECT_EQ(ReadLE(image, 16, 4), 100u);
  EXPECT_EQ(ReadLE(image, 20, 4), 200u);
  // Positions take 8 bytes a room from offset 16, so room 14 starts at 128 and its x is 100 + 14.
  EXPECT_EQ(ReadLE(image, 16 + 8 * 14, 4), 114u);
  EXPECT_EQ(ReadLE(image, 136, 2), 1u);
  EXPECT_EQ(ReadLE(image, 136 + 2 * 14, 2), 15u);
  EXPECT_EQ(ReadLE(image, 166, 2), 0u);
  ChatSettings back;
  ASSERT_TRUE(DecodeChatSettings(image.data(), image.size(), &back));
  std::vector<uint8_t> again(kChatSettingsSize);
  EncodeChatSettings(back, again.data());
  // Comparing the second image with the first checks every encoded field of every room, not just
  // the ones read above.
  EXPECT_EQ(again, image);
}

TEST(ChatSettingsFile, MissingShortAndDamagedFiles) {
  TempFolder folder("chat");
  const std::string path = folder.Path() + "/chatinfo.log";
  ChatSettings s;
  // A value other than the default shows that a failed load resets the caller's settings rather
  // than leaving them alone.
  s.logShown = 1;
  EXPECT_FALSE(LoadChatSettingsFile(path, &s));
  ExpectDefaults(s);

  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::vector<uint8_t> hundred(100, 0x55);
  std::fwrite(hundred.data(), 1, hundred.size(), f);
  std::fclose(f);
  EXPECT_FALSE(LoadChatSettingsFile(path, &s));
  ExpectDefaults(s);

  ChatSettings placed;
  // Bad values do not refuse the file: the load succeeds, each bad field falls back to its
  // default, and the good position of room 4 is kept.
  placed.logPosition[3] = {700, 50};
  placed.logPosition[4] = {320, 50};
  placed.logLines[5] = 40;
  ASSERT_TRUE(SaveChatSettingsFile(placed, path));
  ASSERT_TRUE(LoadChatSettingsFile(path, &s));
  EXPECT_FALSE(s.IsPlaced(3));  // x = 700 lies off the screen
  EXPECT_TRUE(s.IsPlaced(4));
  EXPECT_EQ(s.logLines[5], 5);  // 40 lines cannot be shown
  // Rooms run from 0 to 14, so 15 is past the last one and must read as not placed.
  EXPECT_FALSE(s.IsPlaced(15));
}

}  // namespace
