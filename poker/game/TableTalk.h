#pragma once
// The computer players' remarks at the poker table: each kind of remark has its
// situation (the group of lines in the speaking character's speech bank) and an
// importance that makes the character more or less likely to speak. Some remarks
// pick one of two situations at random; some say nothing. The play scripts say
// when a remark is due and who makes it; the room's characters speak it.

#include <cstdint>
#include <optional>

namespace poker {

enum class TalkRemark : int16_t {
  kFold, kFoldLastRound, kFoldBigPot, kCheck, kBet, kBetLastRound, kRaise, kRaiseLastRound, kAllIn, kCall,
  kCallEarly, kCallAfterFlop, kCallLastRound, kCallLowBoard, kRaiseStrongBoard, kRaiseWeakBoard, kRaiseLowBoard,
  kDrawSingle, kStandPat, kDrawMany, kHumanDrawsOne, kHumanStandsPat, kHumanDrawsMany,
  kWinPot, kWinUncontested, kWinStrongHand, kWinSmallPot, kWinBigPot, kShareHigh, kSplitHighLow, kScoop,
  kHumanWinsPot, kHumanWinsUncontested, kHumanWinsStrongHand, kHumanWinsSmallPot, kHumanWinsBigPot,
  kHumanScoops, kLostWithStrongHand, kLostWithNothing, kLostShowdown,
  kOpenPair, kHumanOpenPair, kTournamentLead, kTournamentWin, kTournamentLost,
  kCount
};

/// One remark to speak: the situation and how much it matters (0..1).
struct TalkLine {
  int32_t situation = -1;
  double importance = 0.5;
};

/// The importance of a mode: 1 0.5, 2 0.75, 3 1.0, 4 0.25, 5 0.125, else 0.5.
double TalkImportance(int16_t mode);

/// The line of a remark; a paired remark draws RandomRange(2) once (0 the
/// first situation). Nothing for the silent remarks (the caller goes on at once).
std::optional<TalkLine> ChooseTalk(TalkRemark remark);

/// What a remark may say: its first and second situation (-1: none) and mode.
struct TalkEntry {
  int32_t first;
  int32_t second;
  int16_t mode;
};
const TalkEntry& TalkTableEntry(TalkRemark remark);

/// Who speaks for the table: the room's seated characters. Speak wakes the
/// caller when the speech is over, or at once when the character keeps quiet.
class TableSpeaker {
 public:
  virtual ~TableSpeaker() = default;
  virtual void Speak(int32_t seat, const TalkLine& line) = 0;
};

/// Has the seat make the remark through the speaker; answers whether a line
/// went to the character (false for the silent remarks and no speaker).
bool SayRemark(TableSpeaker* speaker, int32_t seat, TalkRemark remark);

}  // namespace poker
