/*
 * Keeps a local record of an online craps table in step with the server's messages and passes the
 * changes on to the Craps controller that shows them. Bets and round changes arrive one at a time
 * through OnPlay and are applied to the record, while a roll arrives through OnStatePlay as a
 * whole new record. After a roll the room script leads through ShowRollResult, AnimateBetResults
 * and SettleBets, which read the results from that record. The controller may be absent, so the
 * handlers update the record first and touch the screen only if there is one.
 */
#include "games/craps/net/CrapsVELK.h"

#include <algorithm>
#include <cstring>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/room/RoomHelpers.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/rules/CrapsLayout.h"
#include "net/VELK.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

namespace {

// The client constructed last; Detach clears it only while it still points to the client being
// detached.
CrapsVELK* gClient = nullptr;

// Each row holds the stakes, the minimum and the maximum bet: stakes of 100 allow 100 to 5000.
constexpr int32_t kLimits[4][3] = {{25, 25, 1000}, {100, 100, 5000}, {500, 500, 25000}, {2500, 2500, 1000000}};
// What a roll did to the bet in a slot. Any other value, such as the 0 written by OnSeatCleared,
// leaves the bet where it stands.
constexpr uint8_t kResultWon = 1, kResultLost = 2, kResultMoves = 3, kResultReturned = 4;

bool IsArea(int32_t area) { return area >= 0 && area < CrapsVELK::kAreaCount; }

net::CrapsSeatRecord& SeatOf(net::CrapsTableState& t, int32_t seat) { return t.seats[seat]; }

/// The slot of the seat record holding the area, -1 none.
int32_t SlotOf(const net::CrapsSeatRecord& r, int32_t area) {
  // The first match wins. DoBet also passes kEmptySlot as the area to find a free slot.
  for (int32_t i = 0; i < net::kBetSlots; ++i)
    if (r.area[i] == area) return i;
  return -1;
}

/// The buy and lay bets' commission on a positive amount.
int32_t Commission(int32_t area, int32_t amount) {
  // The area indexes the layout table directly, so callers must have checked it with IsArea.
  const int32_t kind = craps::kAreaLayouts[area].kind;
  if (amount <= 0 || kind < craps::kBuy4 || kind > craps::kLay4 + 5) return 0;
  // The division rounds down, so the commission rounds up: 100 gives 100 - 95 = 5, and 25 gives 25
  // - 23 = 2.
  return amount - amount * 95 / 100;
}

}  // namespace

CrapsVELK::CrapsVELK(VELK* session)
    : TableClientVELK(session, net::GameKind::kCraps, offsetof(net::CrapsSeatRecord, partialBank)) {
  gClient = this;
  SetCrapsNet(this);
  ResetGameFields();
}

CrapsVELK::~CrapsVELK() { Detach(); }

GameVELK* CrapsVELK::Make(VELK* session) { return new CrapsVELK(session); }

CrapsVELK* CrapsVELK::Current() { return gClient; }

void CrapsVELK::Detach() {
  // A newer client may have registered itself meanwhile, so both pointers are cleared only if they
  // still name this one.
  if (gClient == this) gClient = nullptr;
  if (CrapsNet() == this) SetCrapsNet(nullptr);
  TableClientVELK::Detach();
}

// Gives "my-bet" only while bets are open and this seat has been asked and has not finished.
// SendDoneBetting sets didIt, which ends the wait at once.
const char* CrapsVELK::WaitingFor() const {
  const int32_t me = MySeat();
  if (me < 0 || Phase() != 1) return "";
  const net::SeatHeader& h = Table().seats[me].head;
  return h.present && h.doIt && !h.didIt ? "my-bet" : "";
}

// Reads the bank on display, not the seat record. The two differ after a roll: DoRoll replaces the
// record at once, but SettleBets brings the display up to date only when the chips have come to
// rest.
int32_t CrapsVELK::ShownBank() const {
  Craps* c = TheCraps();
  CrapsPlayer* p = c ? c->GetPlayer(MySeat()) : nullptr;
  GamblersBank* bank = p ? p->GetBank() : nullptr;
  return bank ? bank->GetMoney().dollars : 0;
}

// Stakes without a row of their own get the limits of the first row, 25 to 1000.
void CrapsVELK::LimitsFor(int32_t stakes, int32_t* minimum, int32_t* maximum) {
  for (const auto& row : kLimits) {
    if (row[0] != stakes) continue;
    *minimum = row[1];
    *maximum = row[2];
    return;
  }
  *minimum = kLimits[0][1];
  *maximum = kLimits[0][2];
}

bool CrapsVELK::ControllerExists() const { return TheCraps() != nullptr; }

bool CrapsVELK::ControllerReady() const { return TheCraps() && TheCraps()->readyForMessages; }

void CrapsVELK::ResetGameFields() {
  // The seats can be reached as craps records only if the state buffer has exactly that size.
  if (State().size() != sizeof(net::CrapsTableState)) return;
  for (auto& seat : Mutable().seats) {
    std::fill(std::begin(seat.area), std::end(seat.area), net::kEmptySlot);
    // A free slot is told by its area, not its amount: here the amount is -1, in OnSeatCleared it
    // is 0.
    std::fill(std::begin(seat.amount), std::end(seat.amount), -1);
  }
}

void CrapsVELK::TableOpened() {
  OpenTableChatBySeats(
      [](int32_t seat) -> SeatedCharacter* {
        Craps* c = TheCraps();
        CrapsPlayer* p = c ? c->GetPlayer(seat) : nullptr;
        return p ? p->GetCharacter() : nullptr;
      },
      net::kTableSeats);
  if (Craps* c = TheCraps()) c->readyForMessages = true;
  ResetTable();
  SendMySeat();
}

// ---- seats ------------------------------------------------------------------------

void CrapsVELK::OnSeatApplied(int32_t seat) {
  Craps* c = TheCraps();
  const net::CrapsSeatRecord& r = Table().seats[seat];
  if (c) c->SeatPersonOnline(seat, r.head.name, r.head.character, r.bank);
}

void CrapsVELK::OnSeatCleared(int32_t seat) {
  net::CrapsSeatRecord& r = SeatOf(Mutable(), seat);
  std::fill(std::begin(r.area), std::end(r.area), net::kEmptySlot);
  std::fill(std::begin(r.amount), std::end(r.amount), 0);
  std::fill(std::begin(r.result), std::end(r.result), 0);
  if (Craps* c = TheCraps()) c->OpenSeatOnline(seat);
}

void CrapsVELK::OnCharacterChanged(int32_t seat) { OnSeatApplied(seat); }

// The bank reaches the controller only together with name and character, so a changed bank seats
// the person again.
void CrapsVELK::OnPartialBank(int32_t seat) { OnSeatApplied(seat); }

// Puts the chips of a present seat back on the table from its record; slots without a valid area
// are skipped.
void CrapsVELK::RebuildSeat(int32_t seat) {
  Craps* c = TheCraps();
  const net::CrapsSeatRecord& r = Table().seats[seat];
  if (!c || !r.head.present) return;
  for (int32_t i = 0; i < net::kBetSlots; ++i) {
    if (IsArea(r.area[i])) c->ShowSeatBet(r.area[i], seat, r.amount[i]);
  }
}

void CrapsVELK::EndRebuild() {
  if (Craps* c = TheCraps()) c->TakeOnlinePoint(Table().point);
}

// ---- the player's messages ------------------------------------------------------------

void CrapsVELK::SendBet(int32_t area, int32_t amount) {
  if (Phase() != 1) return;
  const int32_t me = MySeat();
  // A negative amount skips the limits and the chip pile and is sent as it is. The seat record
  // stays untouched here; DoBet changes it when a bet message comes in.
  if (amount >= 0) {
    int32_t minimum, maximum;
    LimitsFor(Stakes(), &minimum, &maximum);
    amount = std::clamp(amount, minimum, maximum);
    // The bank is applied after the limits and so overrides the minimum: at stakes of 100, a bet
    // of 40 becomes 100, but with 60 in the bank it becomes 60.
    if (me >= 0) amount = std::min(amount, std::max(SeatBank(me), 0));
    Craps* c = TheCraps();
    if (CrapsPlayer* p = c ? c->GetPlayer(me) : nullptr) {
      p->SetBetAmount(amount, 0);
      const Money pile = MakeMoney(amount, 0);
      p->ShowChipPile(&pile, false);
    }
  }
  SendPlay(kBet, area, amount);
}

void CrapsVELK::SendDoneBetting() {
  const int32_t me = MySeat();
  if (me >= 0) SeatOf(Mutable(), me).head.didIt = 1;
  // The random number is no stake: for kDoneArea, DoBet only marks the seat as done.
  SendPlay(kBet, kDoneArea, static_cast<int32_t>(RandomRange(kDoneNoise)));
}

void CrapsVELK::UpdateDoneIndicators() {
  Craps* c = TheCraps();
  if (!c) return;
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    const net::SeatHeader& h = Table().seats[s].head;
    if (!h.present) continue;
    // Outside the betting phase this passes false, which takes down markers left from the betting.
    c->ShowDoneMarker(s, Phase() == 1 && h.didIt);
  }
}

// ---- the server's play messages ----------------------------------------------------------

void CrapsVELK::OnPlay(const net::PlayMessage& play) {
  switch (play.subCode) {
    case kResetRound: DoResetRound(play); break;
    case kRequestBet: DoRequestBet(play); break;
    case kBet: DoBet(play); break;
    default: break;  // a roll comes as a whole table state
  }
}

void CrapsVELK::OnStatePlay(int32_t subCode, const uint8_t* state) {
  if (subCode == kRoll) DoRoll(state);
}

void CrapsVELK::DoResetRound(const net::PlayMessage& play) {
  for (auto& seat : Mutable().seats) {
    // DoRequestBet sets doIt but does not clear didIt, so without this reset a seat that finished
    // last round would still count as done.
    seat.head.doIt = 0;
    seat.head.didIt = 0;
  }
  Craps* c = TheCraps();
  if (!c) return;
  c->ShowAreasForRound(play.value, play.value2);
  // The table names its shooter with the seat flag.
  const int32_t shooter = FirstFlagged(play);
  if (shooter >= 0) c->SetShooter(shooter);
}

void CrapsVELK::DoRequestBet(const net::PlayMessage& play) {
  SetPhase(1);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    net::SeatHeader& h = SeatOf(Mutable(), s).head;
    // The message decides who is present, overriding what the record said before.
    h.present = play.seats[s];
    if (h.present) h.doIt = 1;
  }
  if (Craps* c = TheCraps()) c->OpenOnlineBetting(play.value);
}

void CrapsVELK::DoBet(const net::PlayMessage& play) {
  const int32_t area = play.value;
  // A signed change to the bet, not its new total; negative takes chips down.
  const int32_t m = play.value2;
  if (m == 0) return;
  const int32_t seat = FirstFlagged(play);
  if (seat < 0) return SendAcknowledge();
  net::CrapsSeatRecord& r = SeatOf(Mutable(), seat);
  if (area == kDoneArea) {
    r.head.didIt = 1;
    return;
  }
  if (!IsArea(area)) return;
  Craps* c = TheCraps();
  // The stake on display is read from the controller and kept apart from the amount in the record.
  const int32_t current = c ? c->Table().StakeOf(area, seat).dollars : 0;
  int32_t shown = 0;
  const int32_t slot = SlotOf(r, area);
  if (slot >= 0) {
    r.amount[slot] += m;
    // A bet of 100 changed by -100 falls to 0, which frees the slot for another area.
    if (r.amount[slot] < 1) {
      r.area[slot] = net::kEmptySlot;
      r.amount[slot] = 0;
    }
    shown = std::max(current + m, 0);
  } else {
    // Only a positive change may open a slot. Taking down a bet that is not held, or betting with
    // the slots full, ends here with the bank unchanged.
    const int32_t empty = m > 0 ? SlotOf(r, net::kEmptySlot) : -1;
    if (empty < 0) return;
    r.area[empty] = static_cast<uint8_t>(area);
    r.amount[empty] = m;
    shown = m;
  }
  // A buy bet of 100 costs 105. Taking it down gives a cost of -100, so the stake comes back but
  // the commission does not.
  const int32_t cost = m + Commission(area, m);
  r.bank -= cost;
  if (seat == MySeat()) {
    if (VELK* s = GetSession()) s->SaveOnlineBank(r.bank);
  }
  if (!c) return;
  c->ShowSeatBet(area, seat, shown);
  c->PlayTableSound(kChipSound);
  if (CrapsPlayer* p = c->GetPlayer(seat)) {
    if (GamblersBank* bank = p->GetBank()) {
      // The displayed bank is moved by the same cost; SettleBets later sets it outright from the
      // record.
      const Money delta = MakeMoney(-cost, 0);
      bank->AddMoney(&delta);
    }
  }
}

void CrapsVELK::DoRoll(const uint8_t* state) {
  Craps* c = TheCraps();
  // Stays false through the dice and chip animations until SettleBets has finished.
  if (c) c->readyForMessages = false;
  // The state that comes with the dice holds the point after them.
  const int32_t thrownOn = Table().point;
  // Overwrites the point, seats, bets and results together, so the old point must be read before
  // this. The state must hold at least a full table record.
  std::memcpy(MutableState().data(), state, sizeof(net::CrapsTableState));
  const net::CrapsTableState& t = Table();
  const int32_t me = MySeat();
  if (me >= 0 && t.seats[me].head.present && t.seats[me].bank >= 0) {
    if (VELK* s = GetSession()) s->SaveOnlineBank(t.seats[me].bank);
  }
  if (!c) return;
  if (t.die1 < 1 || t.die1 > 6 || t.die2 < 1 || t.die2 > 6) {
    // No dice to show: the results stand without the tumble.
    if (CrapsRoomScript* script = c->Script()) script->GoTo(CRAPS_VELK_ROLLDONE);
    return;
  }
  c->StartOnlineRoll(t.die1, t.die2, thrownOn);
}

// ---- after the roll (the room script's states 21, 22, 23) --------------------------------

void CrapsVELK::ShowRollResult() {
  Craps* c = TheCraps();
  if (!c) return;
  c->TakeOnlinePoint(Table().point);
  c->ShowPuck(Table().point);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    const net::CrapsSeatRecord& r = Table().seats[s];
    // Summed in 64 bits so that several large bets cannot overflow; the text is capped at
    // INT32_MAX.
    int64_t winnings = 0;
    for (int32_t i = 0; i < net::kBetSlots; ++i)
      if (r.result[i] == kResultWon && IsArea(r.area[i])) winnings += r.amount[i];
    CrapsPlayer* p = c->GetPlayer(s);
    if (winnings <= 0 || !p || !r.head.present) continue;
    c->PlayTableSound(kWinSound);
    const std::string text = FormatMoney(static_cast<int32_t>(std::min<int64_t>(winnings, INT32_MAX)));
    p->FlipNetPlaque(nullptr, "Winnings", text.c_str());
  }
  if (CrapsRoomScript* script = c->Script()) {
    script->SetNextState(CRAPS_VELK_PLAQUEFLIPSDONE);
    script->WakeAfter(kResultTicks);
  }
}

void CrapsVELK::AnimateBetResults() {
  Craps* c = TheCraps();
  if (!c) return;
  const int32_t total = Table().die1 + Table().die2;
  bool lost = false, won = false;
  for (int32_t area = 0; area < kAreaCount; ++area) {
    for (int32_t s = 0; s < net::kTableSeats; ++s) {
      // Goes by the chips still on display, so this must run before SettleBets clears them.
      if (c->Table().StakeOf(area, s).dollars <= 0) continue;
      const int32_t slot = SlotOf(Table().seats[s], area);
      if (slot < 0) continue;
      const uint8_t result = Table().seats[s].result[slot];
      c->SendChipsOnline(area, s, result, total);
      lost = lost || result == kResultLost;
      won = won || result == kResultWon;
    }
  }
  // One won bet at the table silences the losing sound; ShowRollResult has already played the
  // winning one.
  if (lost && !won) c->PlayTableSound(kLoseSound);
  if (CrapsRoomScript* script = c->Script()) script->GoTo(CRAPS_VELK_CHIPSDONE);
}

void CrapsVELK::SettleBets() {
  Craps* c = TheCraps();
  if (!c) return;
  CrapsRoomScript* script = c->Script();
  // While chips are moving, the script is told to come back to the same state after 2 ticks, and
  // nothing is settled yet.
  if (c->AreChipsMoving()) {
    if (script) {
      script->SetNextState(CRAPS_VELK_CHIPSDONE);
      script->WakeAfter(2);
    }
    return;
  }
  const int32_t total = Table().die1 + Table().die2;
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    const net::CrapsSeatRecord& r = Table().seats[s];
    for (int32_t i = 0; i < net::kBetSlots; ++i) {
      const int32_t area = r.area[i];
      if (!IsArea(area)) continue;
      const uint8_t result = r.result[i];
      if (result == kResultWon || result == kResultLost || result == kResultReturned) {
        c->ShowSeatBet(area, s, 0);
      } else if (result == kResultMoves) {
        const int32_t kind = craps::kAreaLayouts[area].kind;
        // Only Come and Don't Come bets travel, to the area of the number just thrown: dice of 2
        // and 4 send a Come bet to ComePointArea(6).
        const int32_t to = kind == craps::kCome ? craps::ComePointArea(total)
                           : kind == craps::kDontCome ? craps::DontComePointArea(total) : -1;
        if (to < 0) continue;  // nowhere to go: the bet stays
        c->ShowSeatBet(area, s, 0);
        c->ShowSeatBet(to, s, r.amount[i]);
      }
    }
  }
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    CrapsPlayer* p = c->GetPlayer(s);
    if (!p) continue;
    const net::CrapsSeatRecord& r = Table().seats[s];
    if (r.head.present && r.bank >= 0) {
      if (GamblersBank* bank = p->GetBank()) {
        const Money money = MakeMoney(r.bank, 0);
        // Sets the bank to the record's figure, replacing what the single bet changes had added up
        // to.
        bank->SetMoney(&money, true, true);
      }
    }
    if (p->GetNetPlaque()) p->UnflipNetPlaque(nullptr);
  }
  // Comes last, once bets and banks on display match the record; the early return above leaves it
  // false while chips move.
  c->readyForMessages = true;
}
