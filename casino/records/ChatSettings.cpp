/*
 * Converts chat settings to and from a fixed-size image and keeps that image in a file. Saving
 * encodes into a buffer and hands it to WriteCasinoFile; loading reads the bytes, decodes them and
 * falls back to defaults when either step fails. Encoder and decoder share the offsets below, so
 * changing one of them changes the file format for both.
 */
#include "casino/records/ChatSettings.h"

#include <vector>

#include "casino/records/ByteCodec.h"
#include "casino/records/PlayerFile.h"
#include "platform/system/Debug.h"

namespace {
constexpr size_t kLogShown = 0;
constexpr size_t kBalloonsShown = 4;
constexpr size_t kFade = 8;
constexpr size_t kScrollDelay = 12;
constexpr size_t kBalloonTime = 14;
// Eight bytes for each of 15 rooms, x then y, so the line counts begin at 16 + 15 * 8 = 136.
constexpr size_t kPositions = 16;
constexpr size_t kLines = 136;
constexpr int32_t kScreenWidth = 640;
}  // namespace

bool ChatSettings::IsPlaced(int32_t room) const {
  if (room < 0 || room >= kChatRooms) return false;
  // Only x decides; the default of -1 therefore counts as not placed.
  return logPosition[room].x >= 0 && logPosition[room].x <= kScreenWidth;
}

void EncodeChatSettings(const ChatSettings& s, uint8_t* out) {
  using namespace codec;
  // The line counts end at byte 166, so this also zeroes the last two bytes, which no field
  // writes.
  std::fill(out, out + kChatSettingsSize, 0);
  PutU32(out, kLogShown, s.logShown);
  PutU32(out, kBalloonsShown, s.balloonsShown);
  PutU32(out, kFade, s.fade);
  PutU16(out, kScrollDelay, s.logScrollDelay);
  PutU16(out, kBalloonTime, s.balloonTime);
  for (int32_t r = 0; r < kChatRooms; ++r) {
    PutI32(out, kPositions + 8 * r, s.logPosition[r].x);
    PutI32(out, kPositions + 8 * r + 4, s.logPosition[r].y);
    PutU16(out, kLines + 2 * r, s.logLines[r]);
  }
}

bool DecodeChatSettings(const uint8_t* in, size_t size, ChatSettings* out) {
  using namespace codec;
  if (in == nullptr || size < kChatSettingsSize) return false;
  // Filled aside and copied at the end, so out changes only on success.
  ChatSettings s;
  // Any nonzero value counts as on and is brought to 1.
  s.logShown = GetU32(in, kLogShown) ? 1 : 0;
  s.balloonsShown = GetU32(in, kBalloonsShown) ? 1 : 0;
  s.fade = GetU32(in, kFade) ? 1 : 0;
  // The chat log brings a delay or balloon time it does not know to its own
  // default when it opens.
  s.logScrollDelay = GetU16(in, kScrollDelay);
  s.balloonTime = GetU16(in, kBalloonTime);
  for (int32_t r = 0; r < kChatRooms; ++r) {
    s.logPosition[r].x = GetI32(in, kPositions + 8 * r);
    s.logPosition[r].y = GetI32(in, kPositions + 8 * r + 4);
    const uint16_t lines = GetU16(in, kLines + 2 * r);
    if (lines < kChatLinesMin || lines > kChatLinesMax) {
      DebugPrint("Chat settings: %u lines in room %d, now %d\n", lines, r, kChatLinesDefault);
      s.logLines[r] = kChatLinesDefault;
    } else {
      s.logLines[r] = lines;
    }
  }
  *out = s;
  return true;
}

bool LoadChatSettingsFile(const std::string& path, ChatSettings* out) {
  std::string data;
  if (ReadSmallFile(path, kChatSettingsSize, &data) &&
      DecodeChatSettings(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out)) {
    return true;
  }
  if (!data.empty()) DebugPrint("Chat settings %s short (%zu bytes): defaults\n", path.c_str(), data.size());
  *out = ChatSettings{};
  return false;
}

bool SaveChatSettingsFile(const ChatSettings& settings, const std::string& path, std::string* error) {
  std::vector<uint8_t> image(kChatSettingsSize);
  EncodeChatSettings(settings, image.data());
  return WriteCasinoFile(path, image.data(), image.size(), error);
}
