/*
 * Maps a remark to a situation and an importance through one table, then passes the line to the
 * speaker. SayRemark relies on ChooseTalk, which answers nothing for a remark without a situation.
 * The table is indexed by the enumeration's value, so entries must be added or moved in both
 * places together.
 */
#include "poker/game/TableTalk.h"

#include <array>

#include "platform/system/Random.h"

namespace poker {
namespace {

constexpr int32_t kNone = -1;
constexpr int16_t kSilent = 0;

// By remark, in the order of the enumeration.
constexpr std::array<TalkEntry, static_cast<size_t>(TalkRemark::kCount)> kTalk{{
    {200, kNone, 4}, {200, kNone, 1}, {201, kNone, 2}, {202, kNone, 4}, {338, kNone, 2}, {338, kNone, 2},
    {203, kNone, 2}, {204, kNone, 2}, {206, kNone, 2}, {208, kNone, 5}, {236, kNone, 2}, {234, kNone, 2},
    {235, kNone, 2}, {208, kNone, 2}, {232, kNone, 2}, {233, kNone, 2}, {227, kNone, 2},
    {222, kNone, 2}, {223, kNone, 2}, {kNone, kNone, kSilent}, {224, kNone, 2}, {225, kNone, 2},
    {kNone, kNone, kSilent},
    {209, 315, 2}, {210, 315, 2}, {211, 315, 2}, {212, 315, 2}, {213, 315, 2}, {219, kNone, 2}, {226, kNone, 2},
    {228, kNone, 2}, {214, 316, 2}, {215, 316, 2}, {216, 316, 2}, {217, 316, 2}, {218, 316, 2}, {229, kNone, 2},
    {317, 220, 2}, {317, 221, 2}, {317, 340, 2},
    {230, kNone, 2}, {231, kNone, 2}, {321, kNone, 2}, {325, kNone, 3}, {326, kNone, 3},
}};

}  // namespace

double TalkImportance(int16_t mode) {
  switch (mode) {
    case 2: return 0.75;
    case 3: return 1.0;
    case 4: return 0.25;
    case 5: return 0.125;
    default: return 0.5;
  }
}

// Does no range check: the remark must be below kCount.
const TalkEntry& TalkTableEntry(TalkRemark remark) { return kTalk[static_cast<size_t>(remark)]; }

std::optional<TalkLine> ChooseTalk(TalkRemark remark) {
  // kCount is also the value of an unset remark, and must be stopped before the lookup.
  if (remark >= TalkRemark::kCount) return std::nullopt;
  const TalkEntry& e = TalkTableEntry(remark);
  if (e.first == kNone) return std::nullopt;
  TalkLine line;
  // kWinPot draws between 209 and 315; an unpaired remark uses up no random number.
  line.situation = e.second == kNone ? e.first : (RandomRange(2) == 0 ? e.first : e.second);
  line.importance = TalkImportance(e.mode);
  return line;
}

bool SayRemark(TableSpeaker* speaker, int32_t seat, TalkRemark remark) {
  // The line is chosen before the speaker is tested, so a paired remark draws its random number
  // even without a speaker.
  const std::optional<TalkLine> line = ChooseTalk(remark);
  if (!line || !speaker) return false;
  speaker->Speak(seat, *line);
  return true;
}

}  // namespace poker
