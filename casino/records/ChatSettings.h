#pragma once
// The chat settings of internet play: which of the chat log and the balloons
// is shown, how balloons behave, and where the log sits in each room, kept in
// "chatinfo.log" (168 bytes, little-endian).

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int32_t kChatRooms = 15;
inline constexpr size_t kChatSettingsSize = 168;
inline constexpr const char* kChatSettingsFileName = "chatinfo.log";
inline constexpr int32_t kChatLinesMin = 1;
inline constexpr int32_t kChatLinesMax = 25;
inline constexpr int32_t kChatLinesDefault = 5;

struct ChatSettings {
  uint32_t logShown = 0;
  uint32_t balloonsShown = 1;
  uint32_t fade = 0;
  uint16_t logScrollDelay = 30;
  uint16_t balloonTime = 5;
  struct Position {
    int32_t x = -1;
    int32_t y = -1;
  } logPosition[kChatRooms];
  uint16_t logLines[kChatRooms] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

  /// Whether the log has a saved place in room r (an x within 0..640).
  bool IsPlaced(int32_t room) const;
};

void EncodeChatSettings(const ChatSettings& settings, uint8_t* out);
/// A short buffer is refused (false, `out` untouched); line counts outside
/// 1..25 become 5.
bool DecodeChatSettings(const uint8_t* data, size_t size, ChatSettings* out);
/// Defaults when the file is missing or short.
bool LoadChatSettingsFile(const std::string& path, ChatSettings* out);
bool SaveChatSettingsFile(const ChatSettings& settings, const std::string& path, std::string* error = nullptr);
