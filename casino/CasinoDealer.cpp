/*
 * Turns a situation number into a spoken line on the dealer's mouth. SayForGame shifts the number
 * for the room, SayRandomLine picks a line through the cache, and Say decides whether to speak and
 * queues the lip-sync with its sound. Init must run first, since without a mouth each request
 * stays silent and merely wakes its caller after the given ticks.
 */
#include "casino/CasinoDealer.h"

#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/Tethered.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorRailCycle.h"
#include "framework/qorScript.h"
#include "framework/qorSound.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

namespace {

/// Situation numbers below this are raised to a room's own lines.
constexpr int32_t kRoomLinesBelow = 10000;

void Wake(qorScript* caller, int32_t ticks) {
  if (caller) caller->WakeAfter(ticks);
}

qorSound* SpeechSound() {
  qorGame* game = GetGame();
  return game ? game->ForcedSound() : nullptr;
}

}  // namespace

CasinoDealer::~CasinoDealer() {
  DeleteTethered(mouth_);
  // The index of the first free block serves as the number used; a negative result means that all
  // are taken.
  const int32_t free = FindFreeCacheBlock();
  DebugPrint("\nDealer used %d out of %d available cache-blocks\n", free < 0 ? kCacheBlocks : free, kCacheBlocks);
}

void CasinoDealer::Init() {
  qorActor::Init();
  // A repeated Init keeps the existing mouth but still empties the cache.
  if (!mouth_) {
    mouth_ = new Tethered<qorProp>(&mouth_);
    if (plane_) mouth_->SetPlane(plane_);
    mouth_->Init();
  }
  ClearSituationCache();
}

int32_t CasinoDealer::HandleEvent(qorEvent* event) {
  if (event->type == MOUSE_UP) StopSpeech();
  return qorActor::HandleEvent(event);
}

void CasinoDealer::StopSpeech() {
  if (!mouth_) return;
  auto* cycle = dynamic_cast<qorRailCycle*>(mouth_->GetCycle());
  // Leaving here while nothing is being said matters because the sound comes from the game, not
  // the dealer: stopping it regardless could cut off someone else's.
  if (!cycle || !cycle->IsBusy()) return;
  if (qorSound* sound = SpeechSound()) sound->Stop();
  cycle->Stop();
}

bool CasinoDealer::SetAlwaysTalk(bool always) {
  // The former setting is returned so that a caller can put it back.
  const bool old = alwaysTalk_ != 0;
  alwaysTalk_ = always ? 1 : 0;
  return old;
}

bool CasinoDealer::ShouldTalk() {
  if (!talkOn_) return false;
  if (alwaysTalk_) return true;
  const int32_t level = gamelink::GetAttitude();
  if (level <= 0) return false;
  if (level >= kMaxTalkLevel) return true;
  return static_cast<int32_t>(RandomRange(kMaxTalkLevel)) < level;
}

int32_t CasinoDealer::LineCount(int32_t situation) {
  qorRailCycle probe;
  const int32_t count = probe.GetSyncCount(syncBase_ + situation, mouth_ ? mouth_->GetResourceManager() : nullptr);
  // The cache marks at most kMaxLines lines of a situation; a longer group is
  // cut there rather than marking past its flags.
  return count > kMaxLines ? kMaxLines : count;
}

void CasinoDealer::SayRandomLine(int32_t situation, qorScript* caller, int32_t wakeTicks) {
  int32_t lines = LineCount(situation);
  if (lines <= 0) {
    Wake(caller, wakeTicks);
    return;
  }
  const int32_t block = FindCacheBlock(situation);
  // The talk setting is applied to the count before the draw, so it also bears on which lines can
  // be chosen.
  lines = SpeechLineCache::LinesHeard(lines, gamelink::GetAttitude());
  const int32_t line = lines_.DrawLine(block, lines);
  Say(situation, line, caller, wakeTicks);
}

void CasinoDealer::Say(int32_t situation, int32_t line, qorScript* caller, int32_t wakeTicks) {
  auto* cycle = new qorRailCycle(caller);
  // The silent path discards the unused cycle and marks no line as used, and Wake keeps a waiting
  // script from hanging.
  if (!ShouldTalk() || !mouth_) {
    delete cycle;
    Wake(caller, wakeTicks);
    return;
  }
  DebugPrint("\nDealer playing sync: %d sub %d\n", syncBase_ + situation, line);
  lines_.MarkUsed(FindCacheBlock(situation), line);
  mouth_->SetCycle(cycle);
  cycle->SetSound(SpeechSound());
  cycle->QueueSync(syncBase_ + situation, line);
}

void CasinoDealer::SayForGame(int32_t room, int32_t situation, qorScript* caller, int32_t wakeTicks) {
  // Situation 120 becomes 51120 in craps, while 10000 and above pass unchanged; syncBase_ is added
  // later in either case.
  if (situation < kRoomLinesBelow) {
    if (room == kRoomBlackjack || room == kRoomPaiGow) situation += 52000;
    if (room == kRoomCraps) situation += 51000;
    if (room == kRoomRoulette) situation += 50000;
  }
  SayRandomLine(situation, caller, wakeTicks);
}
