#include "games/roulette/net/RouletteVELK.h"

#include <algorithm>
#include <cstring>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetArt.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteSounds.h"
#include "net/VELK.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

using roulette::kSpotCount;

namespace {

RouletteVELK* g_client = nullptr;

/// Ticks the winnings plaques show before the chips move.
constexpr int32_t kPlaqueTicks = 60;

BoardCharacter* BoardAt(Roulette* r, int32_t seat) {
  RoulettePlayer* p = r ? r->GetPlayer(seat) : nullptr;
  return p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
}

bool IsArea(int32_t area) { return area >= 0 && area < kSpotCount; }

RouletteRoomScript* ScriptOf(Roulette* r) { return r ? static_cast<RouletteRoomScript*>(r->Script()) : nullptr; }

}  // namespace

RouletteVELK::RouletteVELK(VELK* session)
    : TableClientVELK(session, net::GameKind::kRoulette, offsetof(net::RouletteSeatRecord, partialBank)) {
  g_client = this;
  SetRouletteNet(this);
  ResetGameFields();
}

RouletteVELK::~RouletteVELK() { Detach(); }

GameVELK* RouletteVELK::Make(VELK* session) { return new RouletteVELK(session); }
RouletteVELK* RouletteVELK::Current() { return g_client; }

void RouletteVELK::Detach() {
  if (g_client != this) return;
  g_client = nullptr;
  if (TheRouletteNet() == this) SetRouletteNet(nullptr);
}

bool RouletteVELK::ControllerExists() const { return TheRoulette() != nullptr; }
bool RouletteVELK::ControllerReady() const { return TheRoulette() && TheRoulette()->IsReadyForMessages(); }

int32_t RouletteVELK::WinningNumber() const {
  int32_t last = 0;
  for (uint8_t h : Table().history) {
    if (h == net::kEmptySlot) break;
    last = h;
  }
  return last;
}

void RouletteVELK::ResetGameFields() {
  net::RouletteTableState& t = Mutable();
  std::memset(t.history, net::kEmptySlot, sizeof t.history);
  for (auto& seat : t.seats) {
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    for (int32_t& a : seat.amount) a = kNoAmount;
  }
}

// ---- the room's operations ----------------------------------------------------------

void RouletteVELK::StartTable() {
  OpenTableChatBySeats(
      [](int32_t seat) -> SeatedCharacter* {
        Roulette* r = TheRoulette();
        RoulettePlayer* p = r ? r->GetPlayer(seat) : nullptr;
        return p ? p->GetCharacter() : nullptr;
      },
      net::kTableSeats);
  ResetTable();
  if (Roulette* r = TheRoulette()) r->LoadLimits();
  SendMySeat();
}

void RouletteVELK::SendBet(int32_t spot, int32_t amount) {
  const int32_t me = MySeat();
  Roulette* r = TheRoulette();
  if (me < 0 || Phase() != 1 || Table().seats[me].head.didIt) return;
  if (amount >= 0) {
    int32_t minimum = 0, maximum = INT32_MAX;
    if (Game* game = GetCasinoGame()) game->GetTableLimits(&minimum, &maximum);
    amount = std::clamp(amount, minimum, std::max(minimum, maximum));
    amount = std::min(amount, std::max(Table().seats[me].bank, 0));
    if (RoulettePlayer* p = r ? r->GetPlayer(me) : nullptr) {
      p->SetBetAmount(amount, 0);
      const Money pile = MakeMoney(amount, 0);
      p->ShowChipPile(&pile, false);
    }
  }
  SendPlay(kBet, spot, amount);
}

void RouletteVELK::SendDoneBetting() {
  const int32_t me = MySeat();
  if (me < 0) return;
  SeatOf(me).head.didIt = 1;
  SendPlay(kBet, kDoneArea, static_cast<int32_t>(RandomRange(roulette::kPocketCount)));
}

void RouletteVELK::UpdateDoneIndicators() {
  Roulette* r = TheRoulette();
  if (!r) return;
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    RoulettePlayer* p = r->GetPlayer(s);
    if (!p || !p->IsPresent()) continue;
    const auto& head = Table().seats[s].head;
    r->ShowSeatBadges(s, head.present != 0, Phase() == 1 && head.didIt);
  }
}

void RouletteVELK::ShowSpinResult() {
  Roulette* r = TheRoulette();
  if (!r) return;
  r->PushOnlineHistory(WinningNumber());
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    const auto& seat = Table().seats[s];
    int64_t winnings = 0;
    for (int i = 0; i < net::kBetSlots; ++i)
      if (IsArea(seat.area[i]) && seat.amount[i] > 0) winnings += seat.amount[i];
    RoulettePlayer* p = r->GetPlayer(s);
    if (winnings <= 0 || !p) continue;
    r->PlayOnlineEffect(kNetWinningsSound);
    char amount[kMoneyTextSize];
    FormatMoney(static_cast<int32_t>(std::min<int64_t>(winnings, INT32_MAX)), amount);
    p->FlipNetPlaque(nullptr, "Winnings", amount);
  }
  if (RouletteRoomScript* script = ScriptOf(r)) {
    script->SetNextState(roulette::kStateNetPlaqueFlipsDone);
    script->WakeAfter(kPlaqueTicks);
  }
}

void RouletteVELK::AnimateBetResults() {
  Roulette* r = TheRoulette();
  if (!r) return;
  bool anyBet = false, anyWin = false;
  for (int32_t area = 0; area < kSpotCount; ++area) {
    for (int32_t s = 0; s < net::kTableSeats; ++s) {
      const roulette::SpotBet* bet = r->Table().Bets().Bet(s, area);
      if (!bet || !bet->HasChip()) continue;
      const auto& seat = Table().seats[s];
      int slot = -1;
      for (int i = 0; i < net::kBetSlots && slot < 0; ++i)
        if (seat.area[i] == area) slot = i;
      if (slot < 0) continue;
      const bool won = seat.amount[slot] > 0;
      anyBet = true;
      anyWin = anyWin || won;
      r->SendChipHome(area, s, won);
    }
  }
  if (anyBet && !anyWin) r->PlayOnlineEffect(kNetNoWinnerSound);
  if (RouletteRoomScript* script = ScriptOf(r)) script->GoTo(roulette::kStateNetChipsDone);
}

void RouletteVELK::SettleBets() {
  Roulette* r = TheRoulette();
  if (!r) return;
  RouletteRoomScript* script = ScriptOf(r);
  if (script) script->SetNextState(roulette::kStateNetChipsDone);
  if (r->AnyChipMoving()) return;  // each arrival enters this state again
  for (int32_t s = 0; s < net::kTableSeats; ++s)
    if (Table().seats[s].head.present) ShowSeatBank(s);
  if (r->Marker()) r->Marker()->Hide();
  for (int32_t s = 0; s < net::kTableSeats; ++s)
    if (RoulettePlayer* p = r->GetPlayer(s)) p->UnflipNetPlaque(nullptr);
  ++spinsSettled_;
  r->SetReadyForMessages(true);
}

// ---- the table's seats ---------------------------------------------------------------

void RouletteVELK::ShowSeatBank(int32_t seat) {
  Roulette* r = TheRoulette();
  RoulettePlayer* p = r ? r->GetPlayer(seat) : nullptr;
  if (!p || !p->GetBank()) return;
  const Money bank = MakeMoney(std::max(Table().seats[seat].bank, 0), 0);
  p->GetBank()->SetMoney(&bank, true, true);
}

void RouletteVELK::OnSeatApplied(int32_t seat) {
  Roulette* r = TheRoulette();
  BoardCharacter* c = BoardAt(r, seat);
  if (!c) return;
  const auto& head = Table().seats[seat].head;
  c->SetType(Character::kHuman, 1);
  c->SetName(head.name);
  if (c->GetPlaqueObject()) c->GetPlaqueObject()->SetName(head.name);
  c->SetLook(head.character);
  ShowSeatBank(seat);
  r->ShowSeatBadges(seat, true, false);
}

void RouletteVELK::OnSeatCleared(int32_t seat) {
  Roulette* r = TheRoulette();
  auto& rec = SeatOf(seat);
  std::memset(rec.area, net::kEmptySlot, sizeof rec.area);
  std::memset(rec.amount, 0, sizeof rec.amount);
  if (!r) return;
  r->RemoveOnlineBetsOf(seat);
  r->ShowSeatBadges(seat, false, false);
  if (BoardCharacter* c = BoardAt(r, seat)) {
    c->SetType(Character::kOpenSeat, 0);
    c->HideFigure(1);
  }
  if (RoulettePlayer* p = r->GetPlayer(seat); p && p->GetBank()) {
    const Money none{};
    p->GetBank()->SetMoney(&none, true, true);
  }
}

void RouletteVELK::OnCharacterChanged(int32_t seat) {
  if (BoardCharacter* c = BoardAt(TheRoulette(), seat)) c->SetLook(Table().seats[seat].head.character);
}

void RouletteVELK::OnPartialBank(int32_t seat) { ShowSeatBank(seat); }

void RouletteVELK::BeginRebuild() {
  Roulette* r = TheRoulette();
  if (!r) return;
  int32_t n = 0;
  while (n < net::kRouletteHistory && Table().history[n] != net::kEmptySlot) ++n;
  r->SetOnlineHistory(Table().history, n);
}

void RouletteVELK::RebuildSeat(int32_t seat) {
  Roulette* r = TheRoulette();
  if (!r) return;
  const auto& rec = Table().seats[seat];
  for (int i = 0; i < net::kBetSlots; ++i)
    if (IsArea(rec.area[i])) r->SetOnlineBet(seat, rec.area[i], rec.amount[i]);
}

// ---- the server's play messages ----------------------------------------------------------

void RouletteVELK::OnPlay(const net::PlayMessage& play) {
  switch (play.subCode) {
    case kResetRound: return DoResetRound();
    case kRequestBet: return DoRequestBet(play);
    case kBet: return DoBet(play);
    default: return;
  }
}

void RouletteVELK::OnStatePlay(int32_t subCode, const uint8_t* state) {
  if (subCode == kSpin) DoSpin(state);
}

void RouletteVELK::DoResetRound() {
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    auto& rec = SeatOf(s);
    rec.head.doIt = 0;
    rec.head.didIt = 0;
    std::memset(rec.area, net::kEmptySlot, sizeof rec.area);
    for (int32_t& a : rec.amount) a = kNoAmount;
  }
  if (Roulette* r = TheRoulette()) r->ClearOnlineBets();
}

void RouletteVELK::DoRequestBet(const net::PlayMessage& play) {
  SetPhase(1);
  for (int32_t s = 0; s < net::kTableSeats; ++s) {
    auto& head = SeatOf(s).head;
    head.present = play.seats[s] ? 1 : 0;
    if (head.present) head.doIt = 1;
  }
  if (Roulette* r = TheRoulette()) r->OpenOnlineBetting(play.value);
}

void RouletteVELK::DoBet(const net::PlayMessage& play) {
  const int32_t area = play.value, m = play.value2;
  if (m == 0) return;
  const int32_t seat = FirstFlagged(play);
  if (seat < 0) return SendAcknowledge();
  auto& rec = SeatOf(seat);
  if (area == kDoneArea) {
    rec.head.didIt = 1;
    return;
  }
  if (!IsArea(area)) return;
  Roulette* r = TheRoulette();
  const roulette::SpotBet* bet = r ? r->Table().Bets().Bet(seat, area) : nullptr;
  const int32_t current = bet ? bet->amount.dollars : 0;
  int slot = -1;
  for (int i = 0; i < net::kBetSlots && slot < 0; ++i)
    if (rec.area[i] == area) slot = i;
  int32_t shown;
  if (slot >= 0) {
    rec.amount[slot] += m;
    if (rec.amount[slot] < 1) {
      rec.area[slot] = net::kEmptySlot;
      rec.amount[slot] = 0;
    }
    shown = std::max(current + m, 0);
  } else if (m > 0) {
    for (int i = 0; i < net::kBetSlots && slot < 0; ++i)
      if (rec.area[i] == net::kEmptySlot) slot = i;
    if (slot < 0) return;  // a 26th spot
    rec.area[slot] = static_cast<uint8_t>(area);
    rec.amount[slot] = m;
    shown = m;
  } else {
    return;
  }
  rec.bank -= m;
  if (seat == MySeat())
    if (VELK* s = GetSession()) s->SaveOnlineBank(rec.bank);
  if (!r) return;
  r->SetOnlineBet(seat, area, shown);
  r->PlayOnlineEffect(kChipSound);
  if (RoulettePlayer* p = r->GetPlayer(seat); p && p->GetBank()) {
    const Money delta = MakeMoney(-m, 0);
    p->GetBank()->AddMoney(&delta);
  }
}

void RouletteVELK::DoSpin(const uint8_t* state) {
  Roulette* r = TheRoulette();
  if (r) r->SetReadyForMessages(false);
  std::memcpy(MutableState().data(), state, MutableState().size());
  const int32_t pocket = WinningNumber();
  if (r) r->OnlineSpin(pocket);
  const int32_t me = MySeat();
  if (me >= 0 && Table().seats[me].head.present && Table().seats[me].bank >= 0)
    if (VELK* s = GetSession()) s->SaveOnlineBank(Table().seats[me].bank);
}
