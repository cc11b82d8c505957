#pragma once
// The speech tables of the seated characters (speech_tables.cpp, transcribed by
// tools/characters/make_speech_tables.py): which sync group voices a situation,
// which gesture goes with it and which partners answer a remark.

#include <cstdint>

namespace characters {

/// Situations 0..117 use the b table, 200..241 the p table, 300..341 the n
/// table; 400 and above are sync groups already; -1 is none.
inline constexpr int32_t kBoardFirst = 0, kBoardLast = 117;
inline constexpr int32_t kPokerFirst = 200, kPokerLast = 241;
inline constexpr int32_t kCommonFirst = 300, kCommonLast = 341;
inline constexpr int32_t kFirstDirectGroup = 400;
inline constexpr int32_t kNoSituation = -1;
/// A b-table entry that names no group.
inline constexpr int32_t kNoOffset = -1;

extern const int32_t kBoardOffsets[kBoardLast - kBoardFirst + 1];
extern const int32_t kPokerOffsets[kPokerLast - kPokerFirst + 1];
extern const int32_t kCommonOffsets[kCommonLast - kCommonFirst + 1];

/// The gesture of a situation, as indexes of the character's 12 gesture values.
struct GestureRow {
  int32_t situation;
  int32_t leftView;
  int32_t rightView;
  int32_t sync;
};
extern const GestureRow kGestureRows[6];

/// Partners answering a remark, by the speaker's computer type: two first
/// partners, then two second partners (-1: none).
extern const int32_t kPartners[10][4];

/// The sync group of a situation for a character with these bases; 0 when the
/// situation has no group (none, out of the tables' ranges, or a b-table entry
/// of -1).
int32_t SituationToSync(int32_t situation, int32_t bBase, int32_t pBase, int32_t nBase);

/// Whether a situation lies in a range the tables map (or is a group already).
bool IsMappedSituation(int32_t situation);

}  // namespace characters
