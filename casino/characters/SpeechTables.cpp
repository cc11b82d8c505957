/*
 * Maps a situation number to a sync group by adding a table offset to one of three bases that
 * belong to the character. IsMappedSituation filters first, so the table lookups after it stay
 * within their arrays.
 */
#include "casino/characters/SpeechTables.h"

namespace characters {

bool IsMappedSituation(int32_t s) {
  return (s >= kBoardFirst && s <= kBoardLast) || (s >= kPokerFirst && s <= kPokerLast) ||
         (s >= kCommonFirst && s <= kCommonLast) || s >= kFirstDirectGroup;
}

int32_t SituationToSync(int32_t s, int32_t bBase, int32_t pBase, int32_t nBase) {
  if (!IsMappedSituation(s)) return 0;
  // Upper bounds are enough here because numbers in the gaps, such as 150, have already returned
  // 0. Situation 205 fails this test, passes the next and gives pBase + kPokerOffsets[5].
  if (s <= kBoardLast) {
    // The table's -1 means "no group", not "the base minus one".
    const int32_t offset = kBoardOffsets[s - kBoardFirst];
    return offset == kNoOffset ? 0 : bBase + offset;
  }
  if (s <= kPokerLast) return pBase + kPokerOffsets[s - kPokerFirst];
  if (s <= kCommonLast) return nBase + kCommonOffsets[s - kCommonFirst];
  return s;
}

}  // namespace characters
