#pragma once
// Which lines of their sync groups a speaker has said lately: the seated
// characters and the table dealers each keep one. It remembers up to 100 groups
// (a full cache throws a random one away) and the first 30 lines of each. A
// line is drawn among the first m lines of its group so that lines rarely
// repeat: m draws that all land on lines already said reset the group first.

#include <cstdint>

class SpeechLineCache {
 public:
  static constexpr int32_t kBlocks = 100;
  /// The lines of a group the cache remembers; a longer group is heard in its
  /// first kMaxLines lines.
  static constexpr int32_t kMaxLines = 30;
  /// A quiet player mostly hears only the first lines of a group.
  static constexpr int32_t kQuietLines = 5;
  /// The top of the player's talk setting (0..16).
  static constexpr int32_t kMaxTalk = 16;

  /// Every block free.
  void Clear();
  void ClearBlock(int32_t block);
  /// The first free block, or -1.
  int32_t FindFreeBlock() const;
  /// The block of `group`: the first free or matching one is given the group;
  /// when all hold other groups a random one is thrown away and given it.
  int32_t FindBlock(int32_t group);
  /// The group a block holds (-1 free).
  int32_t GetBlockGroup(int32_t block) const;
  bool IsLineUsed(int32_t block, int32_t line) const;
  void MarkUsed(int32_t block, int32_t line);
  /// Draws a line among the first `m` of the block's group (m is held to
  /// 1..kMaxLines): m draws, and when none lands on an unused line the group
  /// is reset; then, from the last draw, draws again while the line is used.
  /// The line is not marked.
  int32_t DrawLine(int32_t block, int32_t m);
  /// How many of a group's `n` lines take part for the talk setting `talk`:
  /// all of them, but a quiet player (with the chance (16 - talk) / 16) hears
  /// only the first kQuietLines of a longer group.
  static int32_t LinesHeard(int32_t n, int32_t talk);

 private:
  struct Block {
    int32_t group = -1;
    int32_t used[kMaxLines] = {};
  };
  Block blocks_[kBlocks];
};
