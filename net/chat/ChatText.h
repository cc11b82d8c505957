#pragma once
// The chat's rules for text and numbers, with no presentation: what a chat
// line from the wire may hold, the canned phrases, the balloons' fade and the
// game buy-in of the internet preferences.

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/proto/Protocol.h"

namespace chat {

/// A finished line goes out cut to this many characters (and its NUL).
inline constexpr size_t kMaxSentLine = net::kMaxChatLine;
/// Chat text from the network library itself is cut to this many characters.
inline constexpr size_t kMaxServiceLine = 200;
/// A row holds at most this many characters, name and text together.
inline constexpr size_t kMaxRowText = 255;
/// A typed line takes no more characters than this.
inline constexpr size_t kMaxTypedLine = 254;

/// The chat line of a 0x80 payload: the text before its terminating NUL, as
/// text only (see CleanText), cut to kMaxSentLine. False, and `out` emptied,
/// for a payload that holds no NUL (it is refused whole).
bool ReadWireLine(const uint8_t* payload, size_t length, std::string* out);

/// `text` with every control byte (0x00-0x1F, 0x7F and 0x80-0x9F) dropped,
/// cut to `limit` characters.
std::string CleanText(const char* text, size_t length, size_t limit);

/// The canned phrases: Alt+0 .. Alt+9 send sound 202 .. 211.
inline constexpr int32_t kFirstPhraseSound = 202;
inline constexpr int32_t kPhraseCount = 10;
/// The phrase of a sound id, or null for an id outside 202..211.
const char* PhraseText(int32_t soundId);

/// Balloon times the chat offers (seconds), and the one a stored value outside
/// them becomes.
inline constexpr int32_t kBalloonTimes[] = {2, 5, 10};
inline constexpr int32_t kDefaultBalloonTime = 5;
inline constexpr int32_t kScrollDelays[] = {5, 20, 40};
inline constexpr int32_t kDefaultScrollDelay = 20;
/// The opacity a balloon shows at, and how much a fade takes off over its time.
inline constexpr int32_t kBalloonOpacity = 200;
inline constexpr int32_t kBalloonFadeTotal = 150;
bool IsBalloonTime(int32_t seconds);
bool IsScrollDelay(int32_t seconds);
/// The seconds a balloon stays: a stored time below 1 (a file not rewritten)
/// counts as the default, so nothing ever divides by it.
int32_t UsableBalloonTime(int32_t stored);
/// Opacity removed per second over `stored` seconds.
int32_t FadeStep(int32_t stored);

/// The game buy-in typed in the preferences: the digits of the entry, in
/// order, read as whole dollars.
struct BuyIn {
  enum Outcome { kNothing, kMoved, kRefused } outcome = kNothing;
  int32_t bank = 0;     // the table bank after it
  int32_t reserve = 0;  // the reserve bank after it
  std::string message;  // why it was refused
};
/// No digits, or the whole bank: nothing moves. An amount from 1 to below the
/// bank keeps that much at the table and the rest in reserve; 0 or more than
/// the bank is refused with the reason. The total never changes.
BuyIn ApplyBuyIn(const std::string& entry, int32_t bank, int32_t reserve);

/// Whole dollars with a dollar sign and comma groups ($1,500).
std::string Dollars(int64_t dollars);

}  // namespace chat
