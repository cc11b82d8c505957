/*
 * Keeps one flag per line of each remembered speech group and uses these flags to pick lines that
 * were not heard lately. FindBlock gives a group its block, DrawLine picks a line from that block,
 * and the caller then reports it through MarkUsed, since drawing alone leaves the flags of used
 * lines as they are. A group of -1 marks a free block, which is also what a default Block holds,
 * so resetting a block frees it.
 */
#include "casino/characters/SpeechLineCache.h"

#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {
// Guards the public calls that take a block number, so the -1 that FindFreeBlock returns for a
// full cache can be passed on: it reads as group -1, as no used line, and marks nothing.
bool ValidBlock(int32_t block) { return block >= 0 && block < SpeechLineCache::kBlocks; }
bool ValidLine(int32_t line) { return line >= 0 && line < SpeechLineCache::kMaxLines; }
}  // namespace

void SpeechLineCache::Clear() {
  for (Block& b : blocks_) b = Block{};
}

void SpeechLineCache::ClearBlock(int32_t block) {
  if (ValidBlock(block)) blocks_[block] = Block{};
}

int32_t SpeechLineCache::FindFreeBlock() const {
  for (int32_t b = 0; b < kBlocks; ++b)
    if (blocks_[b].group == -1) return b;
  return -1;
}

int32_t SpeechLineCache::FindBlock(int32_t group) {
  for (int32_t b = 0; b < kBlocks; ++b) {
    if (blocks_[b].group == -1 || blocks_[b].group == group) {
      // Only the group is written, so a block that already held it keeps its used flags.
      blocks_[b].group = group;
      DebugPrint("Found situation %d in cache-block %d.\n", group, b);
      return b;
    }
  }
  const int32_t b = static_cast<int32_t>(RandomRange(kBlocks));
  DebugPrint("No free situation cache-blocks. Throwing away cache-block %d, sync %d.\n", b, blocks_[b].group);
  // The flags belong to the group thrown away; left in place, they would count against the new
  // group's lines.
  blocks_[b] = Block{};
  blocks_[b].group = group;
  return b;
}

int32_t SpeechLineCache::GetBlockGroup(int32_t block) const { return ValidBlock(block) ? blocks_[block].group : -1; }

bool SpeechLineCache::IsLineUsed(int32_t block, int32_t line) const {
  return ValidBlock(block) && ValidLine(line) && blocks_[block].used[line] != 0;
}

void SpeechLineCache::MarkUsed(int32_t block, int32_t line) {
  if (ValidBlock(block) && ValidLine(line)) blocks_[block].used[line] = 1;
}

int32_t SpeechLineCache::DrawLine(int32_t block, int32_t m) {
  if (!ValidBlock(block)) return 0;
  if (m > kMaxLines) m = kMaxLines;
  if (m < 1) m = 1;
  Block& b = blocks_[block];
  int32_t line = 0;
  bool open = false;
  for (int32_t i = 0; i < m; ++i) {
    line = static_cast<int32_t>(RandomRange(m));
    if (!b.used[line]) open = true;
  }
  // The reset may come while a line is still unused (every draw missed it);
  // it is what makes the search below end.
  if (!open) {
    DebugPrint("No open lines. Resetting group.\n");
    const int32_t group = b.group;
    b = Block{};
    b.group = group;
  }
  while (b.used[line]) {
    DebugPrint("Picked a used line. Trying again.\n");
    line = static_cast<int32_t>(RandomRange(m));
  }
  return line;
}

int32_t SpeechLineCache::LinesHeard(int32_t n, int32_t talk) {
  // With n = 12 and talk = 4, a draw of 4..15 out of 0..15 gives 5 lines, so 12 times in 16. At
  // talk = 16 or above the group stays whole and no random number is drawn.
  if (n > kQuietLines && talk < kMaxTalk && static_cast<int32_t>(RandomRange(kMaxTalk)) >= talk) return kQuietLines;
  return n;
}
