#include "server/tables/CrapsTable.h"

#include <algorithm>
#include <cstring>

#include "net/proto/Frame.h"
#include "server/SecureRandom.h"
#include "server/Server.h"

namespace tabled {
namespace {

/// Presentation steps (times --pace) the clients take between the messages:
/// the reset before the call for bets, the last "done" before the dice, and
/// the dice, the winnings and the chips before the next roll.
constexpr double kResetSteps = 1;
constexpr double kDoneSteps = 1;
constexpr double kRollSteps = 5;

}  // namespace

CrapsTable::CrapsTable(Server& server, net::GameKind game, int stake, int64_t id)
    : GameTable(server, game, stake, id, offsetof(net::CrapsSeatRecord, partialBank)),
      game_(CrapsLimitsFor(stake)) {
  for (int s = 0; s < net::kTableSeats; ++s) ClearSeatFields(s);
  WriteTable();
}

int32_t CrapsTable::TimerSeconds() const {
  // A second less than the table waits, so that a client's own timer says
  // "done" before the table has to answer for it.
  return std::max(1, server_.Options().decisionMs / 1000 - 1);
}

void CrapsTable::ClearSeatFields(int seat) {
  net::CrapsSeatRecord& r = Record().seats[seat];
  std::fill(std::begin(r.area), std::end(r.area), net::kEmptySlot);
  std::fill(std::begin(r.amount), std::end(r.amount), 0);
  std::fill(std::begin(r.result), std::end(r.result), 0);
}

void CrapsTable::WriteSeat(int seat) {
  if (game_.Present(seat)) game_.FillSeat(seat, &Record().seats[seat]);
}

void CrapsTable::WriteTable() {
  net::CrapsTableState& t = Record();
  t.die1 = static_cast<uint8_t>(game_.Die(0));
  t.die2 = static_cast<uint8_t>(game_.Die(1));
  t.point = static_cast<int8_t>(game_.Point() ? game_.Point() : -1);
  for (int s = 0; s < net::kTableSeats; ++s) WriteSeat(s);
}

// ---- seats -------------------------------------------------------------------------

void CrapsTable::OnSeated(int player) {
  if (player >= net::kTableSeats) return;
  if (!game_.Present(player)) {
    const int32_t bank = static_cast<int32_t>(std::max<int64_t>(MoneyCents(player), 0) / 100);
    game_.Sit(player, bank);
    told_[player] = bank;
    WriteSeat(player);
  }
  if (!running_) return StartRound();
  // A player sitting down mid-round learns which line bets are open now.
  SendReset(player);
}

void CrapsTable::SendReset(int player) {
  const int32_t pointOn = game_.Point() != 0 ? 1 : 0;
  const int32_t shooter = game_.Shooter();
  const uint32_t flags = shooter >= 0 ? 1u << shooter : 0u;
  if (player >= 0) {
    net::PlayMessage play{};
    play.subCode = kResetRound;
    play.value = play.value2 = pointOn;
    for (int s = 0; s < net::kTableSeats; ++s) play.seats[s] = (flags >> s) & 1u;
    return SendTo(player, net::kPlay, &play, sizeof play, Captain());
  }
  SendPlayAll(kResetRound, pointOn, flags, pointOn);
}

void CrapsTable::OnSeatLeaving(int player) {
  if (!game_.Present(player)) return;
  // What may come down goes back to the bank; the change since the last
  // commit is the seat's last round at the store.
  const int64_t bank = game_.Stand(player);
  const int64_t delta = bank - told_[player];
  told_[player] = 0;
  if (delta != 0) Settle(++round_, {{player, delta * 100}}, [](bool) {});
  bool anyone = false;
  for (int s = 0; s < net::kTableSeats; ++s) anyone = anyone || game_.Present(s);
  if (!anyone) {
    StopDecisions();
    SetPhase(kIdle);
    running_ = false;
    return;
  }
  if (Phase() == kBetting && game_.AllDone()) Later(kDoneSteps, [this] { RollDice(); });
}

bool CrapsTable::CanChangeMoney(int seat) const {
  // Money may change only while none of it is at stake or waiting for the
  // store: while a roll is being committed the bank the table holds from the
  // store is the one before the roll, and taking it would undo the roll.
  if (!game_.Present(seat)) return true;
  return !committing_ && game_.OnTable(seat) == 0 && game_.Bank(seat) == told_[seat];
}

void CrapsTable::OnBankChanged(int player) {
  GameTable::OnBankChanged(player);
  if (player >= net::kTableSeats || !game_.Present(player) || !CanChangeMoney(player)) return;
  const int32_t bank = static_cast<int32_t>(std::max<int64_t>(MoneyCents(player), 0) / 100);
  game_.SetBank(player, bank);
  told_[player] = bank;
  WriteSeat(player);
  if (!running_) StartRound();
}

void CrapsTable::OnPlay(int player, const std::vector<uint8_t>& bytes) {
  GameTable::OnPlay(player, bytes);
  if (player >= net::kTableSeats || !game_.Present(player) || !CanChangeMoney(player)) return;
  const int32_t bank = static_cast<int32_t>(std::max<int64_t>(MoneyCents(player), 0) / 100);
  if (bank == told_[player]) return;
  game_.SetBank(player, bank);
  told_[player] = bank;
  WriteSeat(player);
}

// ---- a roll -------------------------------------------------------------------------

void CrapsTable::StartRound() {
  bool anyone = false;
  for (int s = 0; s < net::kTableSeats; ++s) anyone = anyone || (Seated(s) && game_.Present(s));
  running_ = anyone;
  if (!anyone) {
    SetPhase(kIdle);
    return;
  }
  SetPhase(kIdle);
  WriteTable();
  SendReset(-1);
  Later(kResetSteps, [this] { RequestBets(); });
}

void CrapsTable::RequestBets() {
  uint32_t flags = 0;
  for (int s = 0; s < net::kTableSeats; ++s)
    if (Seated(s) && game_.Present(s)) flags |= 1u << s;
  if (!flags) return StartRound();
  game_.OpenBetting();
  SetPhase(kBetting);
  AskDecisions(flags);
  WriteTable();
  SendPlayAll(kRequestBet, TimerSeconds(), flags);
}

void CrapsTable::OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>&) {
  if (play.subCode != kBet || Phase() != kBetting) return RefuseTurn();
  if (play.value == kDoneArea) return TakeDone(player);
  CrapsBetMove move;
  if (game_.Bet(player, play.value, play.value2, &move) != CrapsRefusal::kNone) return RefuseTurn();
  WriteSeat(player);
  SendPlayAll(kBet, move.area, 1u << player, move.change);
}

void CrapsTable::TakeDone(int seat) {
  if (game_.Done(seat) != CrapsRefusal::kNone || !TakeAnswer(seat)) return RefuseTurn();
  WriteSeat(seat);
  // The clients read a done whose amount is 0 as nothing.
  SendPlayAll(kBet, kDoneArea, 1u << seat, 1);
  if (game_.AllDone()) Later(kDoneSteps, [this] { RollDice(); });
}

void CrapsTable::DefaultDecision(int seat) { TakeDone(seat); }

void CrapsTable::RollDice() {
  if (Phase() != kBetting) return;
  StopDecisions();
  SetPhase(kRolling);
  const int32_t d1 = SecureRandom::Range(1, 6);
  const int32_t d2 = SecureRandom::Range(1, 6);
  const CrapsRollOutcome outcome = game_.Roll(d1, d2);
  std::vector<int> seats;
  for (int s = 0; s < net::kTableSeats; ++s)
    if (game_.Present(s)) seats.push_back(s);
  Commit(seats, [this, outcome](bool ok) { Rolled(outcome, ok); });
}

void CrapsTable::Commit(std::vector<int> seats, std::function<void(bool)> done) {
  std::vector<std::pair<int, int64_t>> results;
  for (int s : seats) {
    const int64_t bank = game_.Bank(s);
    if (bank != told_[s]) results.emplace_back(s, (bank - told_[s]) * 100);
    told_[s] = bank;
  }
  committing_ = true;
  Settle(++round_, results, [this, done = std::move(done)](bool ok) {
    committing_ = false;
    done(ok);
  });
}

void CrapsTable::Rolled(const CrapsRollOutcome& outcome, bool committed) {
  if (!committed) {
    // The store refused the round: the table goes on from what it holds.
    for (int s = 0; s < net::kTableSeats; ++s)
      if (game_.Present(s)) told_[s] = MoneyCents(s) / 100;
  }
  net::CrapsTableState& t = Record();
  WriteTable();
  t.die1 = static_cast<uint8_t>(outcome.die1);
  t.die2 = static_cast<uint8_t>(outcome.die2);
  for (int s = 0; s < net::kTableSeats; ++s) {
    if (!game_.Present(s)) continue;
    net::CrapsSeatRecord& r = t.seats[s];
    r.bank = outcome.banks[s];
    for (int i = 0; i < net::kBetSlots; ++i) {
      r.area[i] = outcome.slots[s].area[i];
      r.amount[i] = outcome.slots[s].amount[i];
      r.result[i] = outcome.slots[s].result[i];
    }
  }
  SendStateEach(net::kPlay, kRoll, -1);
  // Then the table as the next roll finds it: the decided bets gone, the come
  // bets on their numbers, every client's copy replaced.
  WriteTable();
  SendStateEach(net::kTableState, 0, -1);
  Later(kRollSteps, [this] { StartRound(); });
}

}  // namespace tabled
