#pragma once
// The race caller's side of the announcer: which recorded lines make up each
// call, which variant of each line is heard this race, the one call that may
// play at a time (a call asked for while another plays is dropped; the surge
// call silences the one in progress) and the states its script steps through,
// one line per state, each state entered when the line before has played.
//
// Lines are numbered as recorded for one voice; the room turns a line and the
// race's voice into the sound that plays. The start signal and the start
// sound are the room's own sounds, the same for both voices.

#include <array>
#include <cstdint>

#include "games/horse/rules/HorseOdds.h"
#include "games/horse/rules/HorseRace.h"

namespace horse {

/// Not a recorded line: the bell that starts the race and the crowd's roar
/// that follows it.
inline constexpr int32_t kStartSignal = -1;
inline constexpr int32_t kStartSound = -2;
/// Recorded lines run 0 .. kAnnouncerLines - 1 per voice.
inline constexpr int32_t kAnnouncerLines = 99;
inline constexpr int32_t kVoices = 2;
inline constexpr int32_t kQueueLength = 10;
/// An empty queue entry: nothing plays and the script goes on at once.
inline constexpr int32_t kNoLine = -100;

/// The line of a horse's name during the race, and of its number in the results.
constexpr int32_t NameLine(int32_t horse) { return 12 - 3 * horse; }
constexpr int32_t ResultNumberLine(int32_t horse) { return 98 - horse; }

/// The parts of the calls that come in variants, one drawn per race.
enum AnnouncerSlot : int32_t {
  kSlotStartA,
  kSlotStartB,
  kSlotEarly,
  kSlotMidRace,
  kSlotLate,
  kSlotOrder1,
  kSlotOrder2,
  kSlotOrder3,
  kSlotOrder4,
  kSlotOrder5,
  kSlotTiedLeaders,
  kSlotSurge,
  kSlotPhotoFinish,
  kSlotResultWin,
  kSlotResultPlace,
  kSlotResultShow,
  kSlotCount,
};

/// A slot's recorded variants: lines first .. first + variants - 1.
struct SlotLines {
  int32_t first;
  int32_t variants;
};
extern const SlotLines kSlotLines[kSlotCount];

/// The first state of each call.
enum AnnouncerState : int32_t {
  kIdle = 0,
  kStartCall = 1,
  kOrderCall = 5,
  kEarlyCall = 16,
  kMidRaceCall = 21,
  kLateCall = 26,
  kSurgeCall = 31,
  kPhotoCall = 34,
  kResultsCall = 36,
  kTiedLeadersCall = 43,
  kLastState = 44,
};

/// Where a line plays: the two announcer channels or the room's two channels.
enum class AnnouncerChannel : int32_t { kNone, kVoice1, kVoice2, kRoom1, kRoom2 };

/// One line to play; `cue` when the script goes on to its next state once it
/// has played.
struct AnnouncerPlay {
  AnnouncerChannel channel = AnnouncerChannel::kNone;
  int32_t line = 0;
  bool cue = false;
};

/// What entering a state asks of the room.
struct AnnouncerAction {
  std::array<AnnouncerPlay, 2> plays{};
  bool startRace = false;     ///< the race may begin now
  int32_t resultButton = -1;  ///< 0 disable, 1 enable the photo's result button
};

class HorseAnnouncer : public RaceCaller {
 public:
  HorseAnnouncer();

  /// A new race: whether the announcer speaks in it, then a voice and a
  /// variant of every slot drawn.
  void PrepareRace(bool on);
  void PickVoice();
  void PickClips();

  bool On() const { return on_; }
  int32_t Voice() const { return voice_; }
  bool Talking() const { return talking_; }
  int32_t SlotLine(AnnouncerSlot slot) const { return slots_[slot]; }
  /// The lines to have ready for this race: every slot's and the five result
  /// numbers; `out` gets at most kSlotCount + kHorseCount of them. Returns the count.
  int32_t LinesToPreload(int32_t* out) const;
  /// On for the race and not in the middle of a call.
  bool CanTalk() const { return on_ && !talking_; }
  /// Stops the call in progress (its remaining lines are dropped).
  void Silence();

  /// The calls; each is dropped (false) unless CanTalk. The start call's
  /// script is woken 15 ticks late (StartDelay).
  bool CallStart();
  bool CallEarly(const std::array<int32_t, 3>& horses) override;
  bool CallMidRace(const std::array<int32_t, 3>& horses) override;
  bool CallOrder(const std::array<int32_t, kHorseCount>& horses) override;
  bool CallLate(const std::array<int32_t, 3>& horses) override;
  bool CallTiedLeaders() override;
  void CallSurge(int32_t horse) override;
  bool CallPhotoFinish();
  bool CallResults(int32_t first, int32_t second, int32_t third);

  /// The state the script enters next, and how many ticks until it does (-1:
  /// it waits for a line to play).
  int32_t NextState() const { return next_; }
  int32_t WakeDelay() const { return wake_; }
  static constexpr int32_t kStartDelay = 15;

  /// Enters a state: the lines it plays and what else it does. Ending a call
  /// clears the talking flag; a line with a cue moves the script on when it
  /// has played (LinePlayed).
  AnnouncerAction EnterState(int32_t state);
  /// A cued line has played (or could not): the next state, at once.
  void LinePlayed();
  int32_t State() const { return state_; }
  const std::array<int32_t, kQueueLength>& Queue() const { return queue_; }

 private:
  void SetQueue(std::initializer_list<int32_t> lines);
  bool Begin(int32_t firstState, std::initializer_list<int32_t> lines, int32_t delay = 0);
  bool CallThree(AnnouncerSlot intro, int32_t firstState, const std::array<int32_t, 3>& horses);

  bool on_ = true;
  int32_t voice_ = 0;
  bool talking_ = false;
  std::array<int32_t, kSlotCount> slots_{};
  std::array<int32_t, kQueueLength> queue_{};
  int32_t state_ = kIdle;
  int32_t next_ = kIdle;
  int32_t wake_ = 0;
};

}  // namespace horse
