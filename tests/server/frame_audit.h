#pragma once
// Reads the frame log of a table server started with --frame-log FILE: every
// frame sent to each player, in the order sent, by table. The card tables'
// audits walk each recipient's frames and fail on any card that recipient
// could not yet see (server/GameTable.h: kHiddenCard is what a card it may not
// see travels as).

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

struct LoggedFrame {
  uint8_t type = 0;
  uint8_t from = 0;
  std::vector<uint8_t> payload;
};

/// (table, player) -> that player's frames in the order the server sent them.
using FrameLogByRecipient = std::map<std::pair<int64_t, int>, std::vector<LoggedFrame>>;

/// False (with `why`) when the file cannot be read or a record is cut short
/// anywhere but at its end (a server killed mid-write leaves a short last record,
/// which is dropped).
bool ReadFrameLog(const std::string& path, FrameLogByRecipient* out, std::string* why);

/// The card byte is one a recipient may see (neither no card nor the hidden code).
bool IsShownCard(uint8_t cardByte);

}  // namespace nettest
