/*
 * Queues the recorded lines of one race call at a time and steps a script through them. A call
 * method fills the queue through Begin, which sets the state to enter next and the delay.
 * EnterState then returns what to play in that state, and LinePlayed moves on to the following
 * one. Entering a call's end state clears the talking flag, which lets the next call in.
 */
#include "games/horse/rules/HorseAnnouncer.h"

#include "platform/system/Random.h"

namespace horse {
namespace {

int32_t R(int32_t n) { return static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))); }

// The states of the calls that alternate their lines between the two
// announcer channels: first state, number of lines; the end state follows.
struct Alternating {
  int32_t first;
  int32_t lines;
};
// Each call takes up lines + 1 consecutive states, so a changed line count also shifts the states
// in the header. The order call runs from 5 to 14 and ends in 15, just before the early call at
// 16.
constexpr Alternating kAlternating[] = {
    {kOrderCall, 10}, {kEarlyCall, 4}, {kMidRaceCall, 4}, {kLateCall, 4}, {kSurgeCall, 2}, {kResultsCall, 6},
};

}  // namespace

// Indexed by AnnouncerSlot, so the rows must keep the order of that enum.
const SlotLines kSlotLines[kSlotCount] = {
    {15, 3}, {18, 3}, {21, 3}, {24, 3}, {33, 3},                     // start A, B; early, mid-race, late
    {36, 4}, {40, 4}, {44, 4}, {48, 4}, {52, 4},                     // the order call's links
    {61, 5}, {71, 5}, {76, 3}, {79, 5}, {84, 5}, {89, 5},            // tied, surge, photo; win, place, show
};

HorseAnnouncer::HorseAnnouncer() { queue_.fill(kNoLine); }

void HorseAnnouncer::PrepareRace(bool on) {
  on_ = on;
  talking_ = false;
  PickVoice();
}

void HorseAnnouncer::PickVoice() {
  voice_ = R(2) == 0 ? 0 : 1;
  PickClips();
}

void HorseAnnouncer::PickClips() {
  for (int32_t s = 0; s < kSlotCount; ++s) slots_[s] = kSlotLines[s].first + R(kSlotLines[s].variants);
}

// Writes 16 slot lines and then 5 result numbers, so `out` needs room for 21 entries.
int32_t HorseAnnouncer::LinesToPreload(int32_t* out) const {
  int32_t n = 0;
  for (int32_t s = 0; s < kSlotCount; ++s) out[n++] = slots_[s];
  for (int32_t h = 0; h < kHorseCount; ++h) out[n++] = ResultNumberLine(h);
  return n;
}

void HorseAnnouncer::Silence() {
  talking_ = false;
  queue_.fill(kNoLine);
  state_ = kIdle;  // a line still sounding no longer moves the script
  next_ = kIdle;
  wake_ = 0;
}

void HorseAnnouncer::SetQueue(std::initializer_list<int32_t> lines) {
  queue_.fill(kNoLine);
  int32_t k = 0;
  // Lines beyond the queue's ten entries are dropped; the order call fills it exactly.
  for (int32_t line : lines) {
    if (k == kQueueLength) break;
    queue_[k++] = line;
  }
}

// Leaves state_ alone: the call's first state becomes current only when EnterState is given it.
bool HorseAnnouncer::Begin(int32_t firstState, std::initializer_list<int32_t> lines, int32_t delay) {
  if (!CanTalk()) return false;
  talking_ = true;
  SetQueue(lines);
  next_ = firstState;
  wake_ = delay;
  return true;
}

// A horse outside the field yields kNoLine, which keeps its place in the queue so the later lines
// stay matched to their states.
static int32_t Name(int32_t horse) { return horse >= 0 && horse < kHorseCount ? NameLine(horse) : kNoLine; }

bool HorseAnnouncer::CallStart() {
  return Begin(kStartCall, {kStartSignal, slots_[kSlotStartA], kStartSound, slots_[kSlotStartB]}, kStartDelay);
}

bool HorseAnnouncer::CallThree(AnnouncerSlot intro, int32_t firstState, const std::array<int32_t, 3>& h) {
  return Begin(firstState, {slots_[intro], Name(h[0]), Name(h[1]), Name(h[2])});
}

bool HorseAnnouncer::CallEarly(const std::array<int32_t, 3>& h) { return CallThree(kSlotEarly, kEarlyCall, h); }
bool HorseAnnouncer::CallMidRace(const std::array<int32_t, 3>& h) { return CallThree(kSlotMidRace, kMidRaceCall, h); }
bool HorseAnnouncer::CallLate(const std::array<int32_t, 3>& h) { return CallThree(kSlotLate, kLateCall, h); }

bool HorseAnnouncer::CallOrder(const std::array<int32_t, kHorseCount>& h) {
  return Begin(kOrderCall, {Name(h[0]), slots_[kSlotOrder1], Name(h[1]), slots_[kSlotOrder2], Name(h[2]),
                            slots_[kSlotOrder3], Name(h[3]), slots_[kSlotOrder4], Name(h[4]), slots_[kSlotOrder5]});
}

bool HorseAnnouncer::CallTiedLeaders() { return Begin(kTiedLeadersCall, {slots_[kSlotTiedLeaders]}); }

void HorseAnnouncer::CallSurge(int32_t horse) {
  // Clears the talking flag, so Begin can refuse the surge only when the announcer is off for the
  // race.
  Silence();
  Begin(kSurgeCall, {Name(horse), slots_[kSlotSurge]});
}

bool HorseAnnouncer::CallPhotoFinish() { return Begin(kPhotoCall, {slots_[kSlotPhotoFinish]}); }

bool HorseAnnouncer::CallResults(int32_t first, int32_t second, int32_t third) {
  auto number = [](int32_t h) { return h >= 0 && h < kHorseCount ? ResultNumberLine(h) : kNoLine; };
  return Begin(kResultsCall, {number(first), slots_[kSlotResultWin], number(second), slots_[kSlotResultPlace],
                              number(third), slots_[kSlotResultShow]});
}

AnnouncerAction HorseAnnouncer::EnterState(int32_t state) {
  AnnouncerAction a;
  state_ = state;
  next_ = state;
  // Waits for a cued line by default; LinePlayed sets the delay back to 0.
  wake_ = -1;
  auto play = [&](int32_t slot, AnnouncerChannel channel, int32_t k, bool cue) {
    a.plays[slot] = AnnouncerPlay{channel, queue_[k], cue};
  };
  auto end = [&] { talking_ = false; };
  switch (state) {
    case kIdle:
      return a;
    case 1: play(0, AnnouncerChannel::kRoom1, 0, true); return a;
    case 2: play(0, AnnouncerChannel::kVoice1, 1, true); return a;
    case 3:
      play(0, AnnouncerChannel::kRoom2, 2, false);
      // Only the voice carries the cue, so the end of the start sound played beside it does not
      // advance the script.
      play(1, AnnouncerChannel::kVoice2, 3, true);
      a.startRace = true;
      return a;
    case 4: end(); return a;
    case kPhotoCall:
      a.resultButton = 0;
      play(0, AnnouncerChannel::kVoice1, 0, true);
      return a;
    case kPhotoCall + 1:
      end();
      a.resultButton = 1;
      return a;
    case kTiedLeadersCall: play(0, AnnouncerChannel::kVoice1, 0, true); return a;
    case kTiedLeadersCall + 1: end(); return a;
    default: break;
  }
  for (const Alternating& call : kAlternating) {
    // k is both the queue index and the channel choice. State 18 gives k = 2 in the early call:
    // the second horse's name, on kVoice1.
    const int32_t k = state - call.first;
    if (k < 0 || k > call.lines) continue;
    if (k == call.lines) {
      end();
    } else {
      play(0, k % 2 == 0 ? AnnouncerChannel::kVoice1 : AnnouncerChannel::kVoice2, k, true);
    }
    return a;
  }
  return a;  // outside the script: nothing
}

void HorseAnnouncer::LinePlayed() {
  // After Silence the state is kIdle, so a late report from a cut-off line changes nothing.
  if (state_ == kIdle || state_ > kLastState) return;
  next_ = state_ + 1;
  wake_ = 0;
}

}  // namespace horse
