#pragma once
// The pictures and sounds of the chat: the window's frame, rows and input
// strip, the seat balloons, the internet preferences' picture frame, and the
// canned phrases' sounds.

#include <cstdint>

/// The window: the title frame, one row, the input strip under the rows.
inline constexpr int32_t kChatFramePicture = 25059;
inline constexpr int32_t kChatRowPicture = 25058;
inline constexpr int32_t kChatBottomPicture = 25057;
inline constexpr int32_t kChatWidth = 280;
inline constexpr int32_t kChatFrameHeight = 24;
inline constexpr int32_t kChatRowHeight = 16;
inline constexpr int32_t kChatBottomHeight = 22;
/// The panel is drawn this opaque over the table.
inline constexpr uint8_t kChatOpacity = 64;

/// The balloons: styles 0-5 are the cels of one picture, each with its tail
/// towards the speaker; style 6 (the poker seats) is a picture of its own.
inline constexpr int32_t kChatBalloonPicture = 25042;
inline constexpr int32_t kChatBalloonStyles = 6;
inline constexpr int32_t kChatBalloonWidth = 240, kChatBalloonHeight = 150;
inline constexpr int32_t kChatPokerBalloonPicture = 25159;
inline constexpr int32_t kChatPokerBalloonStyle = 6;
inline constexpr int32_t kChatPokerBalloonWidth = 200, kChatPokerBalloonHeight = 130;
/// Each balloon's text box.
inline constexpr int32_t kChatBalloonTextWidth = 124, kChatBalloonTextHeight = 73;
/// The text box's top-left from the balloon's position, by style.
struct ChatBalloonOffset {
  int32_t dx, dy;
};
inline constexpr ChatBalloonOffset kChatBalloonOffsets[7] = {{54, 60}, {42, 54}, {55, 48}, {67, 47},
                                                              {76, 55}, {67, 60}, {54, 47}};
inline constexpr int32_t kChatBalloonTextRaise = 10;

/// The preferences' frame round the player's picture.
inline constexpr int32_t kPreferencesFramePicture = 25256;
inline constexpr int32_t kPreferencesFrameWidth = 110, kPreferencesFrameHeight = 94;

/// The canned phrases' sounds are sounds 202 to 211 (spoken at build time).
inline constexpr int32_t kChatPhraseSoundBase = 200;
