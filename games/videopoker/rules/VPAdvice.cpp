// The hold advice: the primitives over the dealt hand and the ordered list of
// tests of each machine family. Holds are hand indices written into five
// slots from slot 0 up; a slot not written keeps what an earlier test left
// there until the advice is cleared.

#include <array>

#include "games/videopoker/rules/VPBestHandAI.h"
#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {
namespace {

// For a window of five ranks (bit k: rank low + k present) and a length n:
// whether the running count, which starts again after a gap unless it has
// reached n, ends at exactly n.
constexpr std::array<std::array<bool, 32>, 6> MakeRunTable() {
  std::array<std::array<bool, 32>, 6> table{};
  for (int32_t n = 0; n <= 5; ++n) {
    for (uint32_t pattern = 0; pattern < 32; ++pattern) {
      int32_t count = 0;
      for (int32_t k = 0; k < 5; ++k) {
        // A rank after a complete run still counts: for n = 3, pattern 0b10111 reaches 3, keeps it
        // over the gap, then ends at 4 and fails. Ranks before a gap are forgotten: 0b11101 ends
        // at 3 and passes, though four ranks are present.
        if ((pattern >> k) & 1U) ++count;
        else if (count != n) count = 0;
      }
      table[static_cast<size_t>(n)][pattern] = count == n;
    }
  }
  return table;
}
constexpr auto kRunInWindow = MakeRunTable();

// Bits set in a word (the build does not assume a popcount instruction).
constexpr int32_t Bits(uint32_t v) {
  // Adds neighbouring counts in widening fields: pairs, then nibbles, then bytes, which the
  // multiplication sums into the top byte. For 0b10111 the pairs hold 1, 1 and 2, the nibbles 1
  // and 3, and the result is 4.
  v = v - ((v >> 1) & 0x55555555U);
  v = (v & 0x33333333U) + ((v >> 2) & 0x33333333U);
  return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0FU) * 0x01010101U) >> 24);
}

constexpr uint32_t Window(uint32_t bits, int32_t low) { return (bits >> low) & 31U; }
bool RunInWindow(uint32_t bits, int32_t n, int32_t low) {
  // The last window is 10..14, so a low of 11 or more is refused. n indexes the table and must lie
  // in 0..5.
  return low < 11 && kRunInWindow[static_cast<size_t>(n)][Window(bits, low)];
}
bool CountInWindow(uint32_t bits, int32_t n, int32_t low) {
  return low < 11 && Bits(Window(bits, low)) == n;
}
// The ace has rank 14 but also stands at the bottom of the window that starts at 1.
bool RankInWindow(int32_t rank, int32_t low) { return (rank >= low && rank <= low + 4) || (low == 1 && rank == 14); }

}  // namespace

void VPBestHandAI::ClearAdvice() {
  holds_.fill(kNoHold);
  adviceIndex_ = 0;
}

// The first nonzero index stays until it is reset, so a list can set its decision early and run on
// through later SetAdvice calls without losing it.
void VPBestHandAI::SetAdvice(int32_t i) {
  if (i == 0) adviceIndex_ = 0;
  else if (adviceIndex_ == 0) adviceIndex_ = i;
}

void VPBestHandAI::Write(int32_t slot, int32_t handIndex) {
  // Slots past the last are dropped, so callers can go on counting slot++ without a check.
  if (slot >= 0 && slot < kHandSize) holds_[static_cast<size_t>(slot)] = static_cast<uint8_t>(handIndex);
}

int32_t VPBestHandAI::SlotRank(int32_t slot) const {
  const uint8_t h = holds_[static_cast<size_t>(slot)];
  // An empty slot gives 0: it fails a test such as > 10 but passes one such as < 11.
  return h < kHandSize ? rank_[h] : 0;
}

int32_t VPBestHandAI::SlotEffectiveRank(int32_t slot) const {
  const uint8_t h = holds_[static_cast<size_t>(slot)];
  return h < kHandSize ? effective_[h] : 0;
}

bool VPBestHandAI::IsSuitCount(int32_t s, int32_t n) const {
  // The mask leaves out bit 1, the ace's second place for the A-5 window, so that an ace is not
  // counted twice.
  return Bits(suitBits_[static_cast<size_t>(s)] & 0x7FFCU) == n;  // ranks 2..14
}

// Looks for n cards of one suit within five ranks, with first <= low < end. An unbroken run in any
// suit is taken before cards with gaps; after that the lower suit number wins, then the lower
// window. A match writes the natural cards from slot 0 in hand order and leaves the slots behind
// them as they were; a failure writes nothing. The advice index is left to the caller.
bool VPBestHandAI::HoldStraightFlushDraw(int32_t n, int32_t first, int32_t end) {
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t s = 0; s < 4; ++s) {
      for (int32_t low = first; low < end; ++low) {
        const uint32_t bits = suitBits_[static_cast<size_t>(s)];
        if (!(pass == 0 ? RunInWindow(bits, n, low) : CountInWindow(bits, n, low))) continue;
        int32_t slot = 0;
        for (int32_t i = 0; i < kHandSize; ++i) {
          if (!IsWild(i) && suit_[static_cast<size_t>(i)] == s && RankInWindow(rank_[static_cast<size_t>(i)], low))
            Write(slot++, i);
        }
        return true;
      }
    }
  }
  return false;
}

bool VPBestHandAI::HoldStraightDraw(int32_t n, int32_t first, int32_t end) {
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t low = first; low < end; ++low) {
      if (!(pass == 0 ? RunInWindow(rankBits_, n, low) : CountInWindow(rankBits_, n, low))) continue;
      int32_t slot = 0;
      for (int32_t i = 0; i < kHandSize; ++i) {
        if (!IsWild(i) && RankInWindow(rank_[static_cast<size_t>(i)], low)) Write(slot++, i);
      }
      return true;
    }
  }
  return false;
}

// Wild cards are not filtered out; the lists that handle wild cards call this only when wilds_ is
// 0.
bool VPBestHandAI::HoldFourFlush() {
  for (int32_t s = 0; s < 4; ++s) {
    if (!IsSuitCount(s, 4)) continue;
    int32_t slot = 0;
    for (int32_t i = 0; i < kHandSize; ++i) {
      if (suit_[static_cast<size_t>(i)] == s) Write(slot++, i);
    }
    return true;
  }
  return false;
}

bool VPBestHandAI::HoldLowestPair() {
  const int32_t r = LowestPairRank();
  if (r == 0) return false;
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (rank_[static_cast<size_t>(i)] == r) Write(slot++, i);
  }
  return true;
}

void VPBestHandAI::HoldAll() {
  for (int32_t i = 0; i < kHandSize; ++i) Write(i, i);
}

void VPBestHandAI::HoldRepeated() {
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (CountRank(rank_[static_cast<size_t>(i)]) > 1) Write(slot++, i);
  }
}

void VPBestHandAI::HoldRepeatedOrWild() {
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (CountRank(rank_[static_cast<size_t>(i)]) >= 2 || IsWild(i)) Write(slot++, i);
  }
}

void VPBestHandAI::HoldWilds() {
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) Write(slot++, i);
  }
}

// Continues at the first empty slot, so the slots must hold only the current draw: leftovers of an
// earlier test would push the wild cards back.
void VPBestHandAI::AppendWilds() {
  int32_t slot = 0;
  while (slot < kHandSize && holds_[static_cast<size_t>(slot)] != kNoHold) ++slot;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) Write(slot++, i);
  }
}

void VPBestHandAI::HoldSuitAndWild(int32_t s) {
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (!IsWild(i) && suit_[static_cast<size_t>(i)] == s) Write(slot++, i);
  }
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) Write(slot++, i);
  }
}

// Overwrites the given slot. Callers pass the number of cards the draw has just written, 3 after a
// three-card draw.
void VPBestHandAI::PutFirstWildInSlot(int32_t slot) {
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) {
      Write(slot, i);
      return;
    }
  }
}

// Compares neighbouring slots as written, so the cards must lie in rising rank; a comparison with
// an empty slot is skipped. The ace counts only as 14, so 2 3 4 A fails at 4 + 1 != 14.
bool VPBestHandAI::AreHeldRanksConsecutive() const {
  for (int32_t i = 0; i + 1 < kHandSize; ++i) {
    const uint8_t a = holds_[static_cast<size_t>(i)];
    const uint8_t b = holds_[static_cast<size_t>(i + 1)];
    if (a >= kHandSize || b >= kHandSize) continue;
    if (rank_[a] + 1 != rank_[b]) return false;
  }
  return true;
}

bool VPBestHandAI::IsWideThreeCardDraw() const {
  bool ace = false;
  bool five = false;
  for (int32_t slot = 0; slot < 3; ++slot) {
    const int32_t r = SlotRank(slot);
    ace = ace || r == 14;
    five = five || r == 5;
  }
  // With the ace at 14 the span test below misses the A-5 window: 3 5 A needs its own check, since
  // 3 + 4 is not 14.
  if (ace && five) return true;
  // 6 8 10 is wide (6 + 4 = 10), 6 7 9 is not.
  return SlotRank(0) + 4 == SlotRank(2);
}

// Writes before it judges the count, so on false (no such card, or more than three) the caller has
// to clear the slots.
bool VPBestHandAI::HoldHighCards(int32_t above) {
  int32_t slot = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (effective_[static_cast<size_t>(i)] > above) Write(slot++, i);
  }
  return slot >= 1 && slot <= 3;
}

// A dealt royal flush (natural or wild) or straight flush stands on the
// machines whose lists would otherwise break it for a four-card draw.
bool VPBestHandAI::DealtStraightFlushIsPat() {
  // Suited 9 10 J Q K, for example, has exactly four cards in 10..A, so a test for four to a royal
  // flush would drop the nine. payRow_ must already be set.
  bool pat = false;
  switch (MachineTypeOf(machineType_).family) {
    case Family::kJacksOrBetter:
    case Family::kQuadsByRank:
    case Family::kTensOrBetter: pat = payRow_ == 0 || payRow_ == 1; break;
    case Family::kJokerWild: pat = payRow_ == 0 || payRow_ == 2 || payRow_ == 3; break;
    default: break;
  }
  if (!pat) return false;
  HoldAll();
  SetAdvice(1);
  return true;
}

int32_t VPBestHandAI::Advise(int32_t machineType, const VPHand& hand) {
  machineType_ = machineType;
  ClearAdvice();
  payRow_ = Evaluate(machineType, hand);
  if (!IsValidType(machineType) || hand.Count() != kHandSize) return 0;
  if (!DealtStraightFlushIsPat()) {
    switch (machineType) {
      case 0: AdviseType0(); break;
      case 1: AdviseType1Or2(false); break;
      case 2: AdviseType1Or2(true); break;
      case 3:
      case 4: AdviseTypes3And4(); break;
      case 5:
      case 6:
      case 7: AdviseTypes5To7(); break;
      case 8: AdviseType8(); break;
      case 9: AdviseType9(); break;
      default: AdviseType10(); break;
    }
  }
  // A list that ends without a decision draws five.
  if (adviceIndex_ == 0) holds_.fill(kNoHold);
  return adviceIndex_;
}

}  // namespace videopoker
