#include "server/tables/RouletteTable.h"

#include <algorithm>

#include "games/roulette/rules/RouletteLayout.h"
#include "net/proto/Frame.h"
#include "net/proto/Protocol.h"
#include "server/SecureRandom.h"
#include "server/Server.h"

namespace tabled {

RouletteTable::RouletteTable(Server& server, net::GameKind game, int stake, int64_t id)
    : GameTable(server, game, stake, id, offsetof(net::RouletteSeatRecord, partialBank)),
      round_({MinBet(), MaxBet()}, Record()) {}

void RouletteTable::OnSeated(int) {
  if (step_ == Step::kIdle) {
    step_ = Step::kBetting;  // one opening at a time
    Later(kStepsBeforeSpin, [this] { OpenSpin(); });
  }
}

void RouletteTable::OpenSpin() {
  uint32_t asked = 0;
  std::array<bool, net::kTableSeats> flags{};
  // A seat that cannot cover the least bet is not asked; with nobody to ask
  // the table waits for a bank to change.
  for (int s = 0; s < Seats(); ++s) {
    if (!Seated(s) || MoneyCents(s) < int64_t(MinBet()) * 100) continue;
    asked |= 1u << s;
    flags[s] = true;
  }
  if (!asked) {
    step_ = Step::kIdle;
    return;
  }
  step_ = Step::kBetting;
  round_.ResetRound();
  SendPlayAll(kRouletteResetRound, 0, 0);
  round_.OpenBetting(flags);
  AskDecisions(asked);
  const int seconds = std::max(1, (server_.Options().decisionMs - kSpinTimerGraceMs) / 1000);
  SendPlayAll(kRouletteRequestBet, seconds, asked);
}

void RouletteTable::OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>&) {
  if (play.subCode != kRouletteBet || step_ != Step::kBetting) return RefuseTurn();
  const RouletteBetOutcome out = round_.Bet(player, play.value, play.value2);
  if (out.refusal != RouletteRefusal::kNone) return RefuseTurn();
  if (out.area == kRouletteDoneArea) TakeAnswer(player);
  Announce(player, out);
  if (out.area == kRouletteDoneArea) SpinWhenAllDone();
}

void RouletteTable::DefaultDecision(int seat) {
  // The spin timer ran out: the seat's bets stand as they are.
  const RouletteBetOutcome out = round_.Bet(seat, kRouletteDoneArea, 0);
  TakeAnswer(seat);
  if (out.refusal == RouletteRefusal::kNone) Announce(seat, out);
  SpinWhenAllDone();
}

void RouletteTable::Announce(int seat, const RouletteBetOutcome& out) {
  SendPlayAll(kRouletteBet, out.area, 1u << seat, out.moved);
}

void RouletteTable::SpinWhenAllDone() {
  if (step_ != Step::kBetting || !AllAnswered() || !round_.AllDone()) return;
  step_ = Step::kSpinning;
  StopDecisions();
  Later(kStepsBeforeSpin, [this] { Spin(); });
}

void RouletteTable::Spin() {
  const int32_t pocket = static_cast<int32_t>(SecureRandom::Below(roulette::kPocketCount));
  const RouletteSettlement settlement = round_.Spin(pocket);
  std::vector<std::pair<int, int64_t>> results;
  for (int s = 0; s < net::kTableSeats; ++s)
    if (settlement.played[s]) results.emplace_back(s, settlement.deltaCents[s]);
  ++spins_;
  Settle(spins_, results, [this, settlement](bool ok) { Spun(settlement, ok); });
}

void RouletteTable::Spun(const RouletteSettlement& settlement, bool ok) {
  if (!ok) round_.VoidSpin();
  // A seat that broke even was no store entry: its bank is what it was.
  for (int s = 0; s < net::kTableSeats; ++s)
    if (settlement.played[s] && Seated(s) && settlement.deltaCents[s] == 0)
      round_.Settled(s, static_cast<int32_t>(MoneyCents(s) / 100));
  SendStateEach(net::kPlay, kRouletteSpin, -1);
  // The next spin opens once the players' programs have shown this one.
  Later(kStepsAfterSpin, [this] { OpenSpin(); });
}

void RouletteTable::OnBankChanged(int player) {
  GameTable::OnBankChanged(player);
  OnSeated(player);
}

void RouletteTable::OnSeatLeaving(int player) {
  if (player < 0 || player >= net::kTableSeats) return;
  // Stakes not yet in the store leave with the seat; the spin goes on for the
  // others once they are done.
  if (step_ == Step::kBetting)
    asio::post(strand_, [self = std::static_pointer_cast<RouletteTable>(shared_from_this())] {
      self->SpinWhenAllDone();
    });
}

void RouletteTable::ClearSeatFields(int seat) { round_.ClearSeat(seat); }

bool RouletteTable::CanChangeMoney(int seat) const { return !round_.HasStakes(seat); }

void RouletteTable::OnBankWritten(int seat, int64_t cents) {
  round_.SetStoreBank(seat, cents < 0 ? -1 : static_cast<int32_t>(std::min<int64_t>(cents / 100, INT32_MAX)));
}

}  // namespace tabled
