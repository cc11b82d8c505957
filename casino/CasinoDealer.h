#pragma once
// The figure behind a table game: an actor whose mouth is a prop of its own,
// driven by lip-sync data, and who comments on the play. Each comment is a
// situation, a lip-sync resource of several alternative lines; the dealer
// picks a line it has not used lately, remembers the lines of up to 100
// situations, and speaks as often as the player's talk setting allows. A
// mouse release anywhere in its plane cuts it short.

#include <cstdint>

#include "casino/characters/SpeechLineCache.h"
#include "framework/qorProp.h"

class qorRailCycle;
class qorScript;

class CasinoDealer : public qorActor {
 public:
  static constexpr int32_t kCacheBlocks = SpeechLineCache::kBlocks;
  /// The lines of a situation the cache remembers; lines beyond are never said.
  static constexpr int32_t kMaxLines = SpeechLineCache::kMaxLines;
  static constexpr int32_t kMaxTalkLevel = SpeechLineCache::kMaxTalk;

  CasinoDealer() = default;
  /// Deletes the mouth.
  ~CasinoDealer() override;

  /// The actor, the mouth (made once) and an empty cache.
  void Init() override;
  /// A mouse release anywhere stops the line being said.
  int32_t HandleEvent(qorEvent* event) override;
  /// Whether to speak now: never with talk off, always while alwaysTalk is
  /// set, else with the probability of the talk setting.
  virtual bool ShouldTalk();
  /// Says a line of the situation not used lately; the caller is cued when
  /// it ends, or after `wakeTicks` when the dealer stays silent.
  virtual void SayRandomLine(int32_t situation, qorScript* caller, int32_t wakeTicks);
  /// Says that line of the situation.
  virtual void Say(int32_t situation, int32_t line, qorScript* caller, int32_t wakeTicks);
  /// Raises situations below 10,000 to the room's own lines first.
  void SayForGame(int32_t room, int32_t situation, qorScript* caller, int32_t wakeTicks);

  /// Ends the line being said; its caller is cued at once.
  void StopSpeech();
  bool SetAlwaysTalk(bool always);
  void SetTalkOn(bool on) { talkOn_ = on ? 1 : 0; }
  void SetSyncBase(int32_t base) { syncBase_ = base; }
  int32_t GetSyncBase() const { return syncBase_; }
  qorProp* GetMouth() const { return mouth_; }

  void ClearSituationCache() { lines_.Clear(); }
  void ClearCacheBlock(int32_t block) { lines_.ClearBlock(block); }
  int32_t FindFreeCacheBlock() const { return lines_.FindFreeBlock(); }
  /// The block of the situation: the first free or matching one, else a
  /// random block thrown away.
  int32_t FindCacheBlock(int32_t situation) { return lines_.FindBlock(situation); }
  /// The situation a block holds (-1 free) and whether a line is marked.
  int32_t GetBlockSituation(int32_t block) const { return lines_.GetBlockGroup(block); }
  bool IsLineUsed(int32_t block, int32_t line) const { return lines_.IsLineUsed(block, line); }

 private:
  /// The lines of a situation (at most kMaxLines).
  int32_t LineCount(int32_t situation);

  int32_t syncBase_ = 0;
  qorProp* mouth_ = nullptr;
  int32_t talkOn_ = 1;
  int32_t alwaysTalk_ = 1;
  SpeechLineCache lines_;
};
