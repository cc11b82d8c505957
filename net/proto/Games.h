#pragma once
// The games a table server runs, their option texts and stakes, and the one
// table of the exact payload size each message type may have at each game.

#include <cstddef>
#include <cstdint>
#include <string>

namespace net {

enum class GameKind : uint8_t {
  kBlackjack,
  kCraps,
  kRoulette,
  kPaigow,
  kDraw,
  kLowball,
  kStud,
  kHoldem,
  kLedger,  // the test table that deals nothing and moves money by a script
  kCount,
};
inline constexpr int kGameCount = static_cast<int>(GameKind::kCount);
inline constexpr int kStakeCount = 4;

struct GameInfo {
  GameKind kind;
  const char* name;  // as it stands in the table's option text
  uint16_t seatSize;
  uint16_t tableSize;
  uint16_t playSize;
  uint16_t leftRecordSize;  // the 0x43 record, 0 where the game sends a bare 0x41
  uint16_t bankOffset;      // of the 32-bit bank in the seat record
  uint8_t seats;
  int8_t tableCodes[kStakeCount];
  int8_t maxVersion;  // the highest seat version a client of this game accepts
  int8_t clientVersion;
};

const GameInfo& InfoOf(GameKind kind);
/// The game whose name is exactly `name`; false when none is.
bool GameByName(const std::string& name, GameKind* kind);

/// The table stakes in dollars and their texts ("$25" ... "$2,500").
inline constexpr int32_t kStakes[kStakeCount] = {25, 100, 500, 2500};
const char* StakeText(int stakeIndex);
/// The index of a stake in dollars; -1 when it is none of the four.
int StakeIndex(int32_t dollars);

/// The table's option text, "<game> <stake>", e.g. "Blackjack $100".
std::string OptionText(GameKind kind, int stakeIndex);

/// Who sends a frame.
enum class Sender : uint8_t { kClient, kServer };

/// What a frame's payload must be.
enum class PayloadKind : uint8_t {
  kRefused,  // the type never comes from this sender
  kExact,    // exactly `size` bytes (or `size2` when non-zero)
  kText,     // NUL-terminated text of at least one byte
  kParams,   // a parameter text (NUL-terminated, no NUL inside)
};
struct PayloadRule {
  PayloadKind kind = PayloadKind::kRefused;
  uint16_t size = 0;
  uint16_t size2 = 0;
};

/// The rule for a frame of `type` from `sender` at a table of `game`.
PayloadRule RuleFor(GameKind game, Sender sender, uint8_t type);
/// True when a payload of `length` bytes keeps the rule (and, for texts, holds
/// its NUL where the rule says).
bool PayloadFits(const PayloadRule& rule, const uint8_t* payload, size_t length);

}  // namespace net
